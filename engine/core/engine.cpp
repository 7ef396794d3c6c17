#include "core/engine.h"

#include <cstdlib>
#include <cstring>

#include "colormodule/cm_tables.h"
#include "core/align_params.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/colorwheel.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "mp_types.h"
#include "network/nn_scratch.h"
#include "operators/masks/mask_buffers.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_slots.h"
#include "operators/colour/gradation.h"
#include "operators/denoise/nlm.h"

// Provided by the operator framework.
int MP_calcPixelMandelbrot(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
void MP_FreeGeometryTables();

uint16_t MP_ColorWheelImage[MP_COLOR_WHEEL_IMAGE_SIZE * MP_COLOR_WHEEL_IMAGE_SIZE * 3];
uint16_t MP_MandelbrotImage[MP_MANDELBROT_IMAGE_SIZE * MP_MANDELBROT_IMAGE_SIZE * 3];
MP_BrushSpot MP_BrushSpotCache = {};

namespace {

char g_texturesPath[MP_TEXTURES_PATH_CAPACITY] = {};
int g_screenWidth = 0;
int g_screenHeight = 0;

int g_calcMode = MP_CALCMODE_NONE;
int g_calcForceMode = MP_CALCMODE_NONE;
double g_maxMemAllocSize[4] = {0.0, 0.0, 0.0, 0.0};

bool IsMode(int mode) { return uint32_t(mode) < 4u; }

void StoreTexturesPath(const char* path) {
  const size_t n = path ? strnlen(path, MP_TEXTURES_PATH_CAPACITY - 1) : 0;
  if (n) std::memcpy(g_texturesPath, path, n);
  g_texturesPath[n] = '\0';
}

void FillColorWheelImage() {
  for (int y = 0; y < MP_COLOR_WHEEL_IMAGE_SIZE; ++y)
    for (int x = 0; x < MP_COLOR_WHEEL_IMAGE_SIZE; ++x) {
      float rgb[3];
      MP_ColorWheelToRGB(float(x) / 80.0f, float(y) / 80.0f, &rgb[0], &rgb[1], &rgb[2]);
      uint16_t* px = &MP_ColorWheelImage[(y * MP_COLOR_WHEEL_IMAGE_SIZE + x) * 3];
      for (int c = 0; c < 3; ++c) px[c] = uint16_t(rgb[c] * 65535.0f);
    }
}

void RenderMandelbrotImage() {
  static MP_Params params;  // 13.8 KB: not on the stack
  std::memset(&params, 0, sizeof(params));
  params.p[0][0] = 0.0241f;
  params.p[2][0] = 0.25f;
  params.p[3][0] = 0.25f;
  params.p[4][0] = 0.5f;
  params.p[6][0] = 0.5f;
  params.p[6][1] = 0.5f;
  params.p[7][2] = 0.5f;
  params.p[7][3] = 0.7f;
  params.p[7][4] = 0.7f;
  params.p[8][1] = 100.0f;
  std::memset(MP_MandelbrotImage, 0, sizeof(MP_MandelbrotImage));
  MP_calcPixelMandelbrot(MP_MANDELBROT_IMAGE_SIZE, MP_MANDELBROT_IMAGE_SIZE, MP_MandelbrotImage,
                         MP_MandelbrotImage, 6, 6, &params);
}

}  // namespace

void MP_UI_InitEngine(const char* texturesPath, int idealThreadCount, int screenWidth,
                      int screenHeight) {
  StoreTexturesPath(texturesPath);
  MP_SetEngineThreadCount(idealThreadCount);
  MP_UI_SetCancelRequest(0);
  MP_StartTimer();
  g_screenWidth = screenWidth;
  g_screenHeight = screenHeight;

  MP_UI_SetAlignMTBSize(4);
  MP_InitParameterCells();
  MP_InitLuminanceWeights();
  MP_StencilMatch = {5, 0.75f, 1.0f, 0.25f};
  MP_CM_InitRGBToHSVTable();
  MP_sharpen_radius = 50;
  MP_sharpen_level = 93;
  MP_UI_SetAlignQuality(1);
  MP_UI_SetKeepBuffers(0);
  MP_FreeGeometryTables();
  MP_UI_ClearAllTextures();
  MP_UI_ClearAllAIBuffers();

  MP_BuildLookupTables();
  MP_CalcDirectionTable();
  MP_UI_CalcZoomTable(1);
  FillColorWheelImage();
  RenderMandelbrotImage();
  MP_SR_ClearTrainImageSlots();
  // Every operator family's drivers become reachable by name.
  MP_RegisterAllOperators();
  // The enlargement denoises its scaled copies with the HD denoiser.
  MP_SR_SetDeNoiseHDOperator(&MP_calcPixelDeNoiseHD);
}

void MP_UI_ReleaseEngine() {
  if (MP_UI_GetKeepBuffers() == 0) {
    MP_FreeScratchBuffer();
    MP_CM_FreeBuffers();
    MP_FreeGradationBuffers();
  }
  MP_UI_ReleaseAllTextures();
  MP_FreeGeometryTables();
  std::free(MP_BrushSpotCache.pixels);
  MP_BrushSpotCache.pixels = nullptr;
  MP_UI_ReleaseCreateMaskBuffer();
  MP_UI_ReleaseOperatorMaskBuffer(1);
  MP_SR_FreeAllTrainImages();
  MP_SR_FreePatchCache();
  for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
  MP_NN_FreeScratchBuffer();
}

void MP_ClearAutoAdaptBuffer() {
  if (MP_UI_GetKeepBuffers() == 0) MP_CM_FreeBuffers();
}

const char* MP_UI_GetTexturesPath() { return g_texturesPath; }
int MP_UI_GetScreenWidth() { return g_screenWidth; }
int MP_UI_GetScreenHeight() { return g_screenHeight; }

void MP_UI_SetCalcMode(int mode) {
  switch (mode) {
    case MP_CALCMODE_CPU:
      g_calcMode = MP_CALCMODE_CPU;
      break;
    case MP_CALCMODE_OPENCL_CPU:
      g_calcMode = g_maxMemAllocSize[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
      break;
    case MP_CALCMODE_OPENCL_GPU:
      if (g_maxMemAllocSize[3] > 0.0)
        g_calcMode = MP_CALCMODE_OPENCL_GPU;
      else if (g_maxMemAllocSize[2] > 0.0)
        g_calcMode = MP_CALCMODE_OPENCL_CPU;
      else
        g_calcMode = MP_CALCMODE_CPU;
      break;
    default:
      break;
  }
}

int MP_UI_GetCalcMode() { return g_calcMode; }
void MP_UI_SetCalcForceMode(int mode) { g_calcForceMode = mode; }
int MP_UI_GetCalcForceMode() { return g_calcForceMode; }

void MP_UI_SetMaxMemAllocSize(int mode, double bytes) {
  if (IsMode(mode)) g_maxMemAllocSize[mode] = bytes;
}

double MP_UI_GetMaxMemAllocSize(int mode) { return IsMode(mode) ? g_maxMemAllocSize[mode] : 0.0; }

double MP_UI_GetMaxPictureSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }
