#pragma once
// Image stacking: the frame list, the sharpness statistics that choose the
// light frames, the averaging of the stacked sums and the names of the
// result. Plain functions without the engine's pixel work.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

// Kinds of frames a stack is made of.
enum EStackFrameType : int {
  kStackNothing = 0,
  kStackBias = 1,
  kStackDark = 2,
  kStackFlat = 3,
  kStackLight = 4,
  kStackLightUnnamed = 5,  // light frames whose result gets no name suffix
};
// At most this many list entries are examined, measured and stacked; the
// 32-bit sums of that many 16-bit values cannot overflow.
inline constexpr int kStackFrameLimit = 30000;

inline bool IsLightFrameType(int type) { return type == kStackLight || type == kStackLightUnnamed; }

// The frames examined: min(limit, list size).
inline int StackFrameCount(const QStringList& list) {
  return int(std::min<qsizetype>(kStackFrameLimit, list.size()));
}

// Backslashes become slashes and ".txt", ".log" and ".dat" entries leave the
// list (never its last entry), for the first `kStackFrameLimit` entries.
void CleanStackFrameList(QStringList& list);

// The batch size: the engine's ideal thread count clamped to 1..64.
int StackThreadCount();
// Lowers the batch size so that two frames of `frameMB` per thread fit into
// the available memory (at least 1; never raises it).
int StackThreadsForMemory(int threads, double availableMB, double frameMB);

// The sharpness of frame i and whether it could be measured. Frames that
// could not be measured take part neither in the statistics nor in the
// stack.
struct SSharpnessFrame {
  float sharpness = 0.0f;
  float brightness = -1.0f;
  bool measured = false;
};

// Sharpness limit modes.
enum ESharpnessLimit : int {
  kKeepAll = 0,
  kKeep90 = 1,
  kKeep50 = 2,
  kKeep10 = 3,
  kKeepSigma = 4,
};

struct SSharpnessStats {
  int measured = 0;  // frames in the statistics
  float minimum = 0.0f, mean = 0.0f, maximum = 0.0f, spread = 0.0f;
  float sigmaLimit = 0.0f;
  float percentile[3] = {0.0f, 0.0f, 0.0f};  // t(0.1), t(0.5), t(0.9)
  int atSigma = 0;
  int atPercentile[3] = {0, 0, 0};
};

// Normalises the measured sharpness values (by brightness, then by the
// largest) in place and computes the statistics over the measured frames.
// `console` receives one line per frame (may be empty).
SSharpnessStats NormaliseSharpness(std::vector<SSharpnessFrame>& frames, const QStringList& paths,
                                   QStringList* console);
// The limit of a mode (0: none, returned as -infinity; above 4: the mean).
float SharpnessLimitOf(int mode, const SSharpnessStats& stats);
// Whether the frame passes the limit (an unmeasured frame never does).
inline bool PassesSharpnessLimit(const SSharpnessFrame& f, float limit) {
  return f.measured && f.sharpness >= limit;
}
// The table that the console and the log file show.
QStringList SharpnessTable(const std::vector<SSharpnessFrame>& frames, const SSharpnessStats& stats,
                           const QStringList& paths);
// Removes the frames below the limit and the unmeasured ones from the first
// frames.size() entries, from the back; the last remaining entry stays.
void DropUnsharpFrames(QStringList& list, const std::vector<SSharpnessFrame>& frames, float limit);

// Averages the sums of `count` frames: 16-bit (rounded down) and float
// (nominal 0..1). values: width x height x 3.
void AverageStack(const uint32_t* sums, size_t values, int count, uint16_t* result16, float* resultFloat);

// The proposed name of the result: the first frame's file name without its
// extension, "_plus_<count - 1>", and for frame types 1..4 "_" and the
// suffix; `fallback` when no file name is left.
QString StackDefaultName(const QString& firstPath, int count, const QString& suffix, const QString& fallback);

// The preview-brightness correction's exposure value for a frame whose
// embedded preview has brightness q and whose decoded image l0.
float PreviewBrightnessGain(float previewBrightness, float imageBrightness);
