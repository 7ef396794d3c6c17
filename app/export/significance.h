#pragma once
// The fusion significance check: which exposures of a series contribute next
// to nothing to the fused result. A candidate (active, not synthetic) is
// insignificant when its measure lies below 1 % of the 16-bit range divided
// by the square root of the candidate count.

#include <cstdint>
#include <functional>
#include <vector>

// T = 655.35 / max(1, sqrt N).
double SignificanceThreshold(int candidates);
// Below the threshold; a measure equal to it is significant.
bool IsInsignificant(double measure, double threshold);
// The mean of a weight map over width x height values.
double MeanWeightMapValue(const uint16_t* weights, int width, int height);

struct SSignificanceEntry {
  bool candidate = false;  // active and not synthetic
  double measure = 0.0;    // of the chosen method (candidates only)
};
// The indices of the insignificant candidates, in series order.
std::vector<int> InsignificantExposures(const std::vector<SSignificanceEntry>& entries);
int CountCandidates(const std::vector<SSignificanceEntry>& entries);
