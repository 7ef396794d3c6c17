#pragma once
// Whole engine images fitted into a window's picture area: the crop view
// (outside the frame greyed), the geometry view (areas over a dimmed
// picture), a texture slot's thumbnail and the super-resolution compare of
// the source and its enlargement. Row bands; display pixels as in
// image/display.h.

#include <cstdint>

#include "core/taskpool.h"

// Draws unless the left, top and right outputs are all given (then only the
// fitted rectangle's fractions are written). 0 for a null destination or
// image (outputs -1).
int MP_MT_RenderCropView(int viewWidth, int viewHeight, uint32_t* destination, int imageWidth, int imageHeight,
                         const uint16_t* image, float left, float top, float right, float bottom, float* outLeft,
                         float* outTop, float* outRight, float* outBottom);
// 0 while a calculation runs or for a null destination or image.
int MP_MT_RenderGeometryView(int viewWidth, int viewHeight, uint32_t* destination, int imageWidth, int imageHeight,
                             const uint16_t* image, const float* geometryRow, int rowValues, float opacity);
// Where the geometry view puts the image: the fitted rectangle of the
// display model in view pixels, right and bottom inclusive. 0 (outputs
// untouched) for a side below 1.
int MP_UI_RenderGeometryOverlay(int viewWidth, int viewHeight, int imageWidth, int imageHeight, int* left,
                                int* top, int* right, int* bottom);
// 0 for a null destination or an empty slot.
int MP_MT_RenderTextureSlot(int viewWidth, int viewHeight, uint32_t* destination, int slot);

struct MP_SRCompareRequest {
  const uint16_t* pImage1;
  int32_t iWidth1, iHeight1;
  const uint16_t* pImage2;
  int32_t iWidth2, iHeight2;
  uint32_t* pDestination;
  int32_t iDestWidth, iDestHeight;
  int32_t iSplit;
  float fTop, fLeft, fBottom, fRight;
  int32_t iMode;
  int32_t iSmooth;
};
// MP_SUCCESS, or MP_ZEROPOINTER for a null destination or image.
int MP_MT_RenderSRCompare(const MP_SRCompareRequest* request);

void MP_MT_RenderCropViewWorker(TaskFuncParams params);
void MP_MT_RenderGeometryViewWorker(TaskFuncParams params);
void MP_MT_RenderTextureSlotWorker(TaskFuncParams params);
void MP_MT_RenderSRCompareWorker(TaskFuncParams params);
