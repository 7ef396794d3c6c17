#pragma once
// Render arguments as the super-resolution panel gives them after its
// defaults button, and its fastest and heaviest quality presets; the
// enhancement passes neutral unless a test turns them on.

#include <cstdint>

#include "core/taskpool.h"
#include "superresolution/sr_settings.h"

namespace srtest {

// The engine as the render tests want it: no log, four threads, the render
// settings at their defaults; the log switch and thread count come back and
// the settings are reset when the guard goes.
struct EngineStateGuard {
  EngineStateGuard() : logging(MP_UI_GetLogging()), threads(MP_UI_GetIdealThreadCount()) {
    MP_UI_SetLogging(0);
    MP_SetEngineThreadCount(4);
    MP_SR_ResetSettings();
  }
  ~EngineStateGuard() {
    MP_SR_ResetSettings();
    MP_SetEngineThreadCount(threads);
    MP_UI_SetLogging(logging);
  }
  EngineStateGuard(const EngineStateGuard&) = delete;
  EngineStateGuard& operator=(const EngineStateGuard&) = delete;
  int logging, threads;
};

enum class Preset { Fast, Default, Heavy };

inline SRZoomArgs ZoomArgs(uint16_t* image, int w, int h, float zoom, Preset preset = Preset::Default) {
  SRZoomArgs a{};
  a.zoom = zoom;
  a.contrast = 0.0f;
  a.tone = 0.5f;
  a.saturation = 0.5f;
  a.artifacts = 0.0f;
  a.sharpen = 0.0f;
  a.sharpenlocal = 0;
  a.sharpenodrv = 0;
  a.maskedgrain = 0.0f;
  a.maskedgraintx = 0;
  a.grain = 0.0f;
  a.grainspace = 0;
  a.mode = 0;
  a.SRpclen = 0;  // patch cache "aktiv"
  a.SRpcbit = 6;
  a.SRpcmp = 180;  // precision "2.00"
  a.deepSearch = 0;
  a.patchtype = 22;  // quality level 5
  a.SRpfcd = 512;
  a.SRpfcf = 0.0f;
  a.denoisealias = 0;
  a.SRpdnv = 0.22f;
  a.qualityalias = 0;
  a.gammaalias = 32;
  a.gammaadaptive = 192;
  a.gammaaliasps = 99;
  a.symalias = 0;
  a.multiexp = 0;
  a.subpixel = 0;
  a.SRmse = 17152;  // advanced preset "scharfe Kanten"
  a.SReq = 1126;
  a.SRbc = 20;
  a.SRpr = 0xF800;
  a.SRpmthd = 0;
  a.SRpmal = 0;
  a.searchtype = 0;
  a.colornorm = 1;
  a.softness = 20;
  a.SRrefl = 0;
  a.SRrskp = 1;
  a.SRpapr = 0;
  a.SRpgpd = 0;
  a.patchMetric = 1;
  a.searchMetric = 1;
  a.patchStepping = 0.35f;
  a.materials = 0;
  a.SRbps = 0;
  a.SRbpgs = 3;
  a.SRbpvh = 255;
  a.distanceMinimum = 0;
  a.SRbppw = 1;
  a.SRbpbw = 1;
  a.SRbpbm = 5;
  a.SRbpty = 1;
  a.image = image;
  a.width = w;
  a.height = h;
  a.progressId = 28;
  a.sequenceMem = 0;
  a.recalcTable = 1;
  a.splitView = 0;
  if (preset == Preset::Fast) {  // quality level 0
    a.patchtype = 10;
    a.patchStepping = 0.10f;
    a.gammaalias = 1;
    a.gammaadaptive = 512;
  } else if (preset == Preset::Heavy) {  // quality level 9
    a.patchtype = 22;
    a.patchStepping = 0.35f;
    a.gammaalias = 256;
    a.gammaadaptive = 128;
    a.subpixel = 2;
    a.qualityalias = 1;
  }
  return a;
}

// The search settings a pinned case names (searchtype, deep, gammaalias,
// gammaaliasps, pclen, multiexp), set on `a`.
template <class Case>
void SetSearch(SRZoomArgs& a, const Case& k) {
  a.searchtype = k.searchtype;
  a.deepSearch = k.deep;
  a.gammaalias = k.gammaalias;
  a.gammaaliasps = k.gammaaliasps;
  a.SRpclen = k.pclen;
  a.multiexp = k.multiexp;
}

}  // namespace srtest
