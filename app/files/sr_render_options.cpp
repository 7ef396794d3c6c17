#include "files/sr_render_options.h"

#include <QCoreApplication>

#include "superresolution/sr_memory.h"

ISuperResolutionOptions::~ISuperResolutionOptions() = default;

SRZoomArgs ISuperResolutionOptions::renderArguments(uint16_t* image, int width, int height) const {
  return DefaultSRZoomArgs(image, width, height, 2.0f);
}

QString ISuperResolutionOptions::presetName() const {
  return QCoreApplication::translate("HDRPostProcessingDockWidget", "SR Qualitylevel 5");
}

double ISuperResolutionOptions::memoryEstimateMB(int width, int height) const {
  const SRZoomArgs a = renderArguments(nullptr, width, height);
  return MP_SR_EstimateMemory(a.zoom, width, height, a.SRpr, a.subpixel, a.sharpen, a.sharpenodrv, a.mode, a.SRpmal,
                              a.denoisealias, a.qualityalias, a.gammaalias, a.symalias, a.multiexp);
}

SRZoomArgs DefaultSRZoomArgs(uint16_t* image, int width, int height, float factor) {
  SRZoomArgs a{};
  a.zoom = factor;
  a.tone = 0.5f;
  a.saturation = 0.5f;
  a.SRpcbit = 6;
  a.SRpcmp = 180;
  a.patchtype = 22;
  a.SRpfcd = 512;
  a.SRpdnv = 0.22f;
  a.gammaalias = 32;
  a.gammaadaptive = 192;
  a.gammaaliasps = 99;
  a.SRmse = 17152;
  a.SReq = 1126;
  a.SRbc = 20;
  a.SRpr = 0xF800;
  a.colornorm = 1;
  a.softness = 20;
  a.SRrskp = 1;
  a.patchMetric = 1;
  a.searchMetric = 1;
  a.patchStepping = 0.35f;
  a.SRbpgs = 3;
  a.SRbpvh = 255;
  a.SRbppw = 1;
  a.SRbpbw = 1;
  a.SRbpbm = 5;
  a.SRbpty = 1;
  a.image = image;
  a.width = width;
  a.height = height;
  a.progressId = 28;
  a.sequenceMem = 0;
  a.recalcTable = 1;
  a.splitView = 0;
  return a;
}
