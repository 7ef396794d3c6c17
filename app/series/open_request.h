#pragma once
// What opening files asks of the series, read from the windows once by the
// code that opens them: the files, the RAW import options, whether the
// program runs as the image editor's filter, and the exposure dock's weight
// preset and master mode. The loading reads these and no window while it runs.

#include "exposure/image_loader.h"
#include "services/exposure_host.h"

struct SOpenRequest {
  VecSExp files;
  SRawDevelopmentOptions raw;
  bool filterMode = false;  // images are not scaled then
  int weightPreset = -1;    // the exposure dock's preset 0..4; -1 without the dock
  int masterMode = 2;       // the exposure dock's master mode
};
