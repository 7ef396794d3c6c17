#pragma once
// The synthetic exposure series: 3 to 11 files that render one picture
// darker and brighter across a chosen range, by gamma curves or by the
// exposure-value operator, numbered "_01", "_02", ... after the chosen name.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct MP_Params;

// One choice of the range question: the gamma ends G0 (darkest) and G1
// (brightest), and the exposure-value parameter ends A and B (0.5 = no change).
struct SSyntheticRange {
  const char* button;
  double g0, g1;
  float a, b;
};
inline constexpr std::array<SSyntheticRange, 4> kSyntheticRanges{{
    {"(-1 .. 0 EV .. +1)", 2.0, 0.5, 0.45f, 0.55f},
    {"(-2 .. 0 EV .. +2)", 3.0, 0.35, 0.4f, 0.6f},
    {"(-4 .. 0 EV .. +4)", 4.0, 0.25, 0.3f, 0.7f},
    {"(-6 .. 0 EV .. +6)", 6.0, 0.12, 0.2f, 0.8f},
}};
// The image counts of the count question ("Drei" .. "Elf").
inline constexpr std::array<int, 5> kSyntheticCounts{3, 5, 7, 9, 11};

enum class ESyntheticMethod { eExposureValue, eGamma };

// t = i / (n - 1) of image i.
double SyntheticPosition(int index, int count);
// g = (1 - sqrt t) G0 + sqrt t G1.
double SyntheticGamma(const SSyntheticRange& range, double t);
// p = A + (B - A) t, and its exposure (p - 0.5) x 2 x 10 EV.
float SyntheticExposureParameter(const SSyntheticRange& range, double t);
float SyntheticExposureEV(float parameter);

// The path split at its last ".": base and ending (without the ".").
void SplitSeriesPath(const QString& path, QString* base, QString* ending);
// "%1_%2.%3": base, index + 1 with two digits at least, ending.
QString SyntheticSeriesFileName(const QString& base, int index, const QString& ending);

// Entry k = trunc((k / 65535)^g x 65535).
void FillGammaTable(double gamma, std::vector<int>& table);

struct SSyntheticJob {
  const uint16_t* source = nullptr;  // RGB48
  int width = 0, height = 0;
  int count = 3;
  int range = 0;
  ESyntheticMethod method = ESyntheticMethod::eExposureValue;
  QString path;  // the chosen name; the files are numbered after it
  float previewScalingFactor = 1.0f;
};

struct SSyntheticHooks {
  // The working buffer of width x height x 3 values; null when it cannot be
  // had (the default asks the system, without throwing).
  std::function<uint16_t*(size_t values)> allocate;
  std::function<void(uint16_t*)> release;
  // Runs "MP_calcPixelExposureValue" with the block on the image in place.
  std::function<int(uint16_t* image, int width, int height, MP_Params* params)> exposureValue;
  // Writes one file; the series goes on when a write fails.
  std::function<void(const QString& path, const uint16_t* image, int width, int height)> write;
  std::function<void(double t)> position;  // the dynamic-range slider follows t
  std::function<void(float value)> progress;
  std::function<void(const QString& line)> log;
};

enum class ESyntheticResult { eDone, eNoSource, eNoMemory };
// Writes the series; `written` receives every file name with native
// separators. Without a working buffer nothing is written (eNoMemory).
ESyntheticResult WriteSyntheticSeries(const SSyntheticJob& job, const SSyntheticHooks& hooks,
                                      QStringList* written);
