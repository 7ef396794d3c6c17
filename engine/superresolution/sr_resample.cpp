#include "superresolution/sr_resample.h"

#include "core/taskpool.h"
#include "image/samplers.h"

void MP_SR_zoomPreviewPictureSimple(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                                    float y1, const uint16_t* src, uint16_t* dst) {
  // Only a window of exactly the destination's size is copied.
  if (x1 - x0 != dw || y1 - y0 != dh) return;
  MP_CopyPictureRect(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

void MP_SR_MT_zoomPreviewPictureAreaQuantize(float dw, float dh, float ds, float sw, float sh, float x0, float y0,
                                             float x1, float y1, const uint16_t* src, uint16_t* dst) {
  MP_MT_ResamplePictureRectBox(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

void MP_SR_MT_zoomPreviewPictureInterpolate(float dw, float dh, float ds, float sw, float sh, float x0, float y0,
                                            float x1, float y1, const uint16_t* src, uint16_t* dst) {
  MP_MT_ResamplePictureRectBilinear(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

void MP_SR_MT_zoomUpscaledPicture(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                                  float y1, const uint16_t* src, uint16_t* dst) {
  const double start = MP_GetTicks();
  switch (MP_ChooseZoomPath(dw, dh, x0, y0, x1, y1)) {
    case MP_ZoomPath::Copy:
      MP_SR_zoomPreviewPictureSimple(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
      MP_Log("MP_SR_MT_zoomUpscaledPicture - MP_SR_zoomPreviewPictureSimple: %6.3f ms \r\n",
             MP_GetElapsedMs(start));
      break;
    case MP_ZoomPath::Box:
      MP_SR_MT_zoomPreviewPictureAreaQuantize(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
      MP_Log("MP_SR_MT_zoomUpscaledPicture - MP_SR_MT_zoomPreviewPictureAreaQuantize: %6.3f ms \r\n",
             MP_GetElapsedMs(start));
      break;
    case MP_ZoomPath::Bilinear:
      MP_SR_MT_zoomPreviewPictureInterpolate(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
      MP_Log("MP_SR_MT_zoomUpscaledPicture - MP_SR_MT_zoomPreviewPictureInterpolate: %6.3f ms \r\n",
             MP_GetElapsedMs(start));
      break;
  }
}

void MP_SR_SampleBilinear(float out[3], float x, float y, int width, int height, const uint16_t* image) {
  if (out == nullptr) return;
  if (image == nullptr || width <= 0 || height <= 0) {
    out[0] = out[1] = out[2] = 0.0f;
    return;
  }
  MP_SampleRGB48BilinearF(out, x, y, width, height, image);
}
