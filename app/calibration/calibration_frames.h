#pragma once
// Dark and flat calibration frames: kept in memory while a series loads and
// applied to every freshly decoded full-size image of the same size.

#include <QString>

#include <cstdint>

#include "operators/hdr/calibration.h"

struct SCalibrationFrames {
  uint16_t* pDark = nullptr;  // RGB48, malloc
  int iDarkWidth = 0, iDarkHeight = 0;
  uint16_t* pFlat = nullptr;
  int iFlatWidth = 0, iFlatHeight = 0;
};

// The program's frames (the main window's in the text).
SCalibrationFrames& CalibrationFrames();

// Load the frame from the path (the RAW import options' one) at the file's
// own size; a path that cannot be read leaves the frame unloaded (size 0)
// and gives the file's name with why it was refused (empty when the frame
// loaded or no path was given). A frame left from before is released.
QString LoadDarkFrameFrom(const QString& path);
QString LoadFlatFrameFrom(const QString& path);
void clearCalibrationFrames();

// Corrects one image in place: the dark frame when it has the image's size,
// then the flat frame of that size (itself dark-corrected in a copy when the
// dark frame applied). Frames of another size are ignored.
void ApplyCalibrationFrames(uint16_t* image, unsigned width, unsigned height);
