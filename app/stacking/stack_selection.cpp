#include "stacking/stack_selection.h"

#include <cmath>
#include <limits>

#include "core/taskpool.h"

void CleanStackFrameList(QStringList& list) {
  for (int i = StackFrameCount(list) - 1; i >= 0; --i) {
    list[i].replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString& entry = list[i];
    const bool skipped = entry.endsWith(QLatin1String(".txt")) || entry.endsWith(QLatin1String(".log")) ||
                         entry.endsWith(QLatin1String(".dat"));
    if (skipped && list.size() > 1) list.removeAt(i);
  }
}

int StackThreadCount() { return std::clamp(MP_UI_GetIdealThreadCount(), 1, 64); }

int StackThreadsForMemory(int threads, double availableMB, double frameMB) {
  if (!(frameMB > 0.0)) return threads;
  const double fit = availableMB / (frameMB * 2.0);
  const int m = fit >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(fit);
  if (m < threads) threads = std::max(1, std::min(m, threads));
  return threads;
}

namespace {

// The share of measured frames below t.
float ShareBelow(const std::vector<SSharpnessFrame>& frames, float t, int measured) {
  int below = 0;
  for (const SSharpnessFrame& f : frames)
    if (f.measured && f.sharpness < t) ++below;
  return float(below) / float(measured);
}

// The limit that about (1 - p) of the frames reach: a search in steps of
// 0.1 % from the mean, at most 2000 rounds.
float PercentileLimit(const std::vector<SSharpnessFrame>& frames, float mean, float p, int measured) {
  float t = mean;
  for (int round = 0; round < 2000; ++round) {
    const float f = ShareBelow(frames, t, measured);
    if (std::fabs(f - p) <= 0.001f) break;
    if (f > p) t *= 0.999f;
    if (f < p) t *= 1.001f;
  }
  return t;
}

}  // namespace

SSharpnessStats NormaliseSharpness(std::vector<SSharpnessFrame>& frames, const QStringList& paths,
                                   QStringList* console) {
  SSharpnessStats s;
  const auto pathOf = [&](size_t i) { return i < size_t(paths.size()) ? paths[qsizetype(i)] : QString(); };
  for (size_t i = 0; i < frames.size(); ++i) {
    SSharpnessFrame& f = frames[i];
    if (!f.measured) continue;
    const float n = f.sharpness / (f.brightness + 0.00001f);
    if (console)
      *console << QString::asprintf("% 4d - Sharp: %7.5f - Lum: %7.5f - Norm: %8.5f", int(i) + 1,
                                    double(f.sharpness), double(f.brightness), double(n)) +
                      QStringLiteral(" - ") + pathOf(i);
    f.sharpness = n;
    ++s.measured;
  }
  float largest = 1e-11f;
  for (const SSharpnessFrame& f : frames)
    if (f.measured) largest = std::max(largest, f.sharpness);
  float minimum = 1e9f, maximum = 0.0f, sum = 0.0f;
  for (SSharpnessFrame& f : frames) {
    if (!f.measured) continue;
    f.sharpness /= largest;
    minimum = std::min(minimum, f.sharpness);
    maximum = std::max(maximum, f.sharpness);
    sum += f.sharpness;
  }
  const float n = float(std::max(1, s.measured));
  s.minimum = s.measured ? minimum : 0.0f;
  s.maximum = maximum;
  s.mean = sum / n;
  float squares = 0.0f;
  for (const SSharpnessFrame& f : frames)
    if (f.measured) squares += (f.sharpness - s.mean) * (f.sharpness - s.mean);
  s.spread = std::sqrt(squares) / n;
  s.sigmaLimit = s.mean - 2.0f * s.spread;
  const float shares[3] = {0.10000002f, 0.5f, 0.9f};
  for (int k = 0; k < 3; ++k)
    s.percentile[k] = s.measured ? PercentileLimit(frames, s.mean, shares[k], s.measured) : s.mean;
  for (const SSharpnessFrame& f : frames) {
    s.atSigma += PassesSharpnessLimit(f, s.sigmaLimit) ? 1 : 0;
    for (int k = 0; k < 3; ++k) s.atPercentile[k] += PassesSharpnessLimit(f, s.percentile[k]) ? 1 : 0;
  }
  return s;
}

float SharpnessLimitOf(int mode, const SSharpnessStats& stats) {
  switch (mode) {
    case kKeepAll: return -std::numeric_limits<float>::infinity();
    case kKeep90: return stats.percentile[0];
    case kKeep50: return stats.percentile[1];
    case kKeep10: return stats.percentile[2];
    case kKeepSigma: return stats.sigmaLimit;
    default: return stats.mean;
  }
}

QStringList SharpnessTable(const std::vector<SSharpnessFrame>& frames, const SSharpnessStats& stats,
                           const QStringList& paths) {
  const QString rule(141, QLatin1Char('-'));
  QStringList t;
  t << rule;
  t << QString::asprintf("Sharpness Minimum  : %9.7f", double(stats.minimum));
  t << QString::asprintf("Sharpness Average  : %9.7f", double(stats.mean));
  t << QString::asprintf("Sharpness Maximum  : %9.7f", double(stats.maximum));
  t << QString::asprintf("Standard Derivation: %9.7f", double(stats.spread));
  t << QString();
  t << QString::asprintf("Sigma-percentil: %9.7f", double(stats.sigmaLimit));
  t << QString::asprintf("90-percentil   : %9.7f", double(stats.percentile[0]));
  t << QString::asprintf("50-percentil   : %9.7f", double(stats.percentile[1]));
  t << QString::asprintf("10-percentil   : %9.7f", double(stats.percentile[2]));
  t << rule << QStringLiteral("     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename") << rule;
  const float limits[4] = {stats.sigmaLimit, stats.percentile[0], stats.percentile[1], stats.percentile[2]};
  for (size_t i = 0; i < frames.size(); ++i) {
    const SSharpnessFrame& f = frames[i];
    // A frame that could not be measured shows no value and no mark.
    QString row = f.measured ? QString::asprintf("% 4d | %9.7f", int(i) + 1, double(f.sharpness))
                             : QString::asprintf("% 4d | %9s", int(i) + 1, "-");
    for (float limit : limits)
      row += PassesSharpnessLimit(f, limit) ? QStringLiteral(" |   +  ") : QStringLiteral(" |      ");
    row += QStringLiteral(" | ") + (i < size_t(paths.size()) ? paths[qsizetype(i)] : QString());
    t << row;
  }
  t << rule;
  return t;
}

void DropUnsharpFrames(QStringList& list, const std::vector<SSharpnessFrame>& frames, float limit) {
  for (qsizetype i = qsizetype(frames.size()) - 1; i >= 0; --i)
    if (!PassesSharpnessLimit(frames[size_t(i)], limit) && list.size() > 1 && i < list.size()) list.removeAt(i);
}

void AverageStack(const uint32_t* sums, size_t values, int count, uint16_t* result16, float* resultFloat) {
  if (!sums || count < 1) return;
  const uint32_t c = uint32_t(count);
  const float fc = float(count);
  for (size_t i = 0; i < values; ++i) {
    const uint32_t v = sums[i];
    // A sum of c 16-bit values: the quotient is at most 65535.
    if (result16) result16[i] = uint16_t(std::min<uint32_t>(v / c, 65535u));
    if (resultFloat) resultFloat[i] = float(v) / 65535.0f / fc;
  }
}

QString StackDefaultName(const QString& firstPath, int count, const QString& suffix, const QString& fallback) {
  QString base = firstPath;
  base.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Only a dot of the file name starts its extension, not one of a folder.
  const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
  if (dot > base.lastIndexOf(QLatin1Char('/'))) base.truncate(dot);
  base += QString::asprintf("_plus_%d", count - 1);
  QString name = base.mid(base.lastIndexOf(QLatin1Char('/')) + 1);
  if (name.isEmpty()) name = fallback;
  if (!suffix.isEmpty()) name += QLatin1Char('_') + suffix;
  return name;
}

float PreviewBrightnessGain(float previewBrightness, float imageBrightness) {
  const float d = previewBrightness - imageBrightness;
  const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
  return std::clamp(sign * 0.5f * std::pow(std::fabs(d), 0.175f) + 0.5f, 0.01f, 1.0f);
}
