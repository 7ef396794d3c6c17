// The pipeline's result images: the normal one (shown, saved, printed) and
// the alternate one (small working images of preview runs).

#include <QCoreApplication>

#include "core/buffers.h"
#include "image/copy_transform.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_internal.h"
#include "services/app_services.h"
#include "exposure/exposure_display.h"

namespace {
PPImageSlot g_normal;
PPImageSlot g_alternate;
}  // namespace

PPImageSlot& PPSlot(bool alternate) { return alternate ? g_alternate : g_normal; }

bool CPostProcessing::AllocImageBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int wantedWidth,
                                       int wantedHeight, bool alternate) {
  // A run works on the slot's pixels: they must not move under it.
  if (IsProcessing() || !source || sourceWidth < 1 || sourceHeight < 1) return false;
  int w = wantedWidth;
  int h = wantedHeight;
  AdjustSizeToAspect(&w, &h, sourceWidth, sourceHeight);
  PPImageSlot& slot = PPSlot(alternate);
  if (!slot.pixels || slot.width != w || slot.height != h) {
    MP_FreeLarge(slot.pixels);
    slot.pixels = MP_AllocLargeArray<uint16_t>(uint64_t(w) * uint64_t(h) * 3);
    if (!slot.pixels) {
      // Unsaved work must survive: report, leave the slot empty and let the
      // caller abandon this run only.
      slot.width = -1;
      slot.height = -1;
      AppServices().mainWindow().showCriticalError(
          QCoreApplication::translate("IExposure", "Kritischer Fehler"),
          QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
      return false;
    }
  }
  if (w == sourceWidth && h == sourceHeight) MP_MT_CopyImage(source, slot.pixels, w, h);
  else
    MP_MT_zoomPictureRect(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f, 0.0f,
                          float(sourceWidth), float(sourceHeight), source, slot.pixels);
  slot.width = w;
  slot.height = h;
  return true;
}

void CPostProcessing::FreeImageBuffers() {
  if (IsProcessing()) return;
  for (PPImageSlot* slot : {&g_normal, &g_alternate}) {
    MP_FreeLarge(slot->pixels);
    slot->pixels = nullptr;
  }
}

uint16_t* CPostProcessing::GetImageBuffer() { return g_normal.pixels; }

void CPostProcessing::GetImageBufferSize(int* width, int* height) {
  if (width) *width = g_normal.width;
  if (height) *height = g_normal.height;
}

uint16_t* CPostProcessing::GetAlternateImageBuffer() { return g_alternate.pixels; }

void CPostProcessing::GetAlternateImageBufferSize(int* width, int* height) {
  if (width) *width = g_alternate.width;
  if (height) *height = g_alternate.height;
}

QImage CPostProcessing::ImageBufferToPixmap(bool measureFrameColor, bool alternate) {
  const PPImageSlot& slot = PPSlot(alternate);
  QImage image = ScaleRGB48ToPixmap(slot.pixels, slot.width, slot.height, slot.width, slot.height);
  if (measureFrameColor && !image.isNull()) {
    MP_GetAverageBorderColor(image.width(), image.height(),
                             reinterpret_cast<const uint8_t*>(g_pExposureWorkBuffer), &g_ucFrameColor[0],
                             &g_ucFrameColor[1], &g_ucFrameColor[2]);
  } else {
    g_ucFrameColor[0] = g_ucFrameColor[1] = g_ucFrameColor[2] = 46;
  }
  return image;
}

QImage CPostProcessing::ImageBufferToImage(int targetWidth, int targetHeight, bool switch1, bool switch2,
                                           bool switch3, bool switch4, bool switch5) {
  return RenderRGB48ToPixmap(g_normal.pixels, g_normal.width, g_normal.height, targetWidth, targetHeight, switch1,
                             switch2, switch3, switch4, switch5);
}
