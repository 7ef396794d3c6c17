#pragma once
// Image stacking's engine work: the sharpness measurement of light frames
// and the stacking run that reads the frames batch by batch, brings each to
// 16-bit RGB, matches light frames in brightness to the first one, turns
// them back when they lie upside down, aligns them to the first frame and
// adds every frame of the first frame's size to 32-bit sums.
//
// Both run in the calling (GUI) thread inside a progress scope the caller
// has opened; files are read and frames aligned by job pools that the call
// waits for. Console lines go to standard output while the engine log
// switch is on.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

#include "stacking/stack_selection.h"

// Measures the first StackFrameCount(list) frames in batches of `threads`
// loads: MP_EstimateSharpen (block 7) and the mean channel value. Step 1
// of the open scope goes from 0 to 1; `title` is the scope's title.
// `orientation`: frames are turned by their EXIF orientation first.
std::vector<SSharpnessFrame> MeasureStackSharpness(const QStringList& list, int threads, bool orientation,
                                                   const QString& title);

struct SStackRunSettings {
  int frameType = kStackLight;
  float accuracy = 0.5f;          // the alignment's accuracy, relative 0..1
  float searchRadius = 0.5f;      // the alignment's search radius, relative 0..1
  int reduceArtifacts = 0;        // the alignment's interpolation mode
  bool previewBrightness = true;  // correct RAW frames by their preview's brightness
  bool orientation = false;       // turn frames by their EXIF orientation
  int threads = 1;                // batch size before the memory estimate
  QString tempFolder;             // StackingTempFolder(), made again after every batch
};

// The stacking's temporary folder, "LumoraStacking/" of the user's own
// (util/private_folder.h), readied; nothing is written there, its disk is
// measured for the console's estimate. Empty, with a console line, when it
// cannot be used (a link in its place, a folder the program did not make).
QString StackingTempFolder();

// The sums of a run: width x height x 3 values, the frames added and the
// frame that set the size.
struct SStackSums {
  struct SFree {
    void operator()(uint32_t* p) const;
  };
  std::unique_ptr<uint32_t[], SFree> sums;
  int width = 0, height = 0;
  int count = 0;
  QString firstPath;
  int threadsUsed = 0;  // the batch size after the memory estimate
};

// Adjusts the search values of the RAW import options for the stack: a
// value below 0.5 becomes value x 0.6 + 0.2.
float StackAlignValue(float relative);

// Stacks the first StackFrameCount(list) frames of the (sorted) list.
// Reports under step 1 of the open scope; `title` is the scope's title.
SStackSums StackFrames(const QStringList& list, const SStackRunSettings& settings, const QString& title);
