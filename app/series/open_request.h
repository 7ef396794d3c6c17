#pragma once
// What opening files asks of the series, read from the windows once by the
// code that opens them: the files, the RAW import options, whether the
// program runs as the image editor's filter or on a video's frames, the
// plug-in's source application and the calculation's values. The loading
// reads these and no window while it runs; the series keeps them (without
// the files) for its later calculations, and the windows hand it new values
// when their controls change.

#include <QString>

#include "exposure/image_loader.h"
#include "services/exposure_host.h"

// What a calculation of the series takes from the docks and the options.
struct SSeriesCalculation {
  int weightPreset = -1;  // the exposure dock's preset 0..4; -1 without the dock
  int masterMode = 2;     // the exposure dock's master mode
  float sigmoid = 0.5f;   // the HDR operator dock's sigmoid slider, relative 0..1
  // The options' luminance weights, handed to the engine before each
  // preparation, calculation, alignment and RAW development (none without
  // the options: the engine keeps its weights).
  SLuminanceWeights luminanceWeights;
};

struct SOpenRequest {
  VecSExp files;
  SRawDevelopmentOptions raw;
  bool filterMode = false;    // images are not scaled then
  bool videoLoaded = false;   // a video's frames: no dark/flat calibration
  QString importApplication;  // of the last plug-in hand-over ("Lightroom" sorts names descending)
  SSeriesCalculation calculation;
};

// What the request's exposures decode under.
inline SExposureDecode DecodeOf(const SOpenRequest& request) {
  SExposureDecode decode;
  decode.raw = request.raw;
  decode.filterMode = request.filterMode;
  decode.videoLoaded = request.videoLoaded;
  decode.luminanceWeights = request.calculation.luminanceWeights;
  return decode;
}
