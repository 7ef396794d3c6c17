#include "export/significance.h"

#include <algorithm>
#include <cmath>

double SignificanceThreshold(int candidates) {
  return 655.35 / std::max(1.0, std::sqrt(double(std::max(candidates, 0))));
}

bool IsInsignificant(double measure, double threshold) { return measure < threshold; }

double MeanWeightMapValue(const uint16_t* weights, int width, int height) {
  if (!weights || width < 1 || height < 1) return 0.0;
  const size_t n = size_t(width) * size_t(height);
  uint64_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += weights[i];
  return double(sum) / double(n);
}

int CountCandidates(const std::vector<SSignificanceEntry>& entries) {
  return int(
      std::count_if(entries.begin(), entries.end(), [](const SSignificanceEntry& e) { return e.candidate; }));
}

std::vector<int> InsignificantExposures(const std::vector<SSignificanceEntry>& entries) {
  const double t = SignificanceThreshold(CountCandidates(entries));
  std::vector<int> out;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].candidate && IsInsignificant(entries[i].measure, t)) out.push_back(int(i));
  return out;
}
