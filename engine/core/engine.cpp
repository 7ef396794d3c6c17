#include "core/engine.h"

#include <cstdlib>
#include <cstring>

#include "core/align_params.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/colorwheel.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_types.h"

uint16_t MP_ColorWheelImage[MP_COLOR_WHEEL_IMAGE_SIZE * MP_COLOR_WHEEL_IMAGE_SIZE * 3];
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

}  // namespace

void MP_CoreInit(const char* texturesPath, int idealThreadCount, int screenWidth, int screenHeight) {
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
}

void MP_CoreInitSettings() {
  MP_sharpen_radius = 50;
  MP_sharpen_level = 93;
  MP_UI_SetAlignQuality(1);
  MP_UI_SetKeepBuffers(0);
}

void MP_CoreInitTables() {
  MP_UI_ClearAllTextures();
  MP_UI_ClearAllAIBuffers();
  MP_BuildLookupTables();
  MP_CalcDirectionTable();
  MP_UI_CalcZoomTable(1);
  FillColorWheelImage();
}

void MP_FreeBrushSpotCache() {
  std::free(MP_BrushSpotCache.pixels);
  MP_BrushSpotCache.pixels = nullptr;
}

const char* MP_UI_GetTexturesPath() { return g_texturesPath; }
int MP_UI_GetScreenWidth() { return g_screenWidth; }
int MP_UI_GetScreenHeight() { return g_screenHeight; }

void MP_UI_SetCalcMode(int mode) {
  switch (mode) {
    case MP_CALCMODE_CPU: g_calcMode = MP_CALCMODE_CPU; break;
    case MP_CALCMODE_OPENCL_CPU:
      g_calcMode = g_maxMemAllocSize[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
      break;
    case MP_CALCMODE_OPENCL_GPU:
      if (g_maxMemAllocSize[3] > 0.0) g_calcMode = MP_CALCMODE_OPENCL_GPU;
      else if (g_maxMemAllocSize[2] > 0.0) g_calcMode = MP_CALCMODE_OPENCL_CPU;
      else g_calcMode = MP_CALCMODE_CPU;
      break;
    default: break;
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
