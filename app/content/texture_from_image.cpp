#include "content/texture_from_image.h"

#include <FreeImage.h>

#include <QCoreApplication>

#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>

#include "content/user_textures.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/bitmap_decode.h"
#include "files/image_files.h"
#include "mp_params.h"
#include "opencl/opencl_manager.h"
#include "operators/masks/stencil_search.h"
#include "operators/masks/stencils.h"
#include "progress/progress.h"
#include "content/texture_loader.h"

namespace {

constexpr int N = kTextureFromImageSide;
constexpr size_t kPixels = size_t(N) * N;

inline uint16_t Blend(uint32_t first, uint32_t second, int32_t w) {
  return uint16_t((first * uint32_t(w) + second * uint32_t(16384 - w)) >> 14);
}

struct SFreeBitmap {
  void operator()(FIBITMAP* b) const {
    if (b) FreeImage_Unload(b);
  }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, SFreeBitmap>;

}  // namespace

void TextureShiftByHalf(const uint16_t* a, uint16_t* b, int dx, int dy) {
  for (int y = 0; y < N; ++y) {
    const uint16_t* src = a + size_t((y + dy) % N) * N * 3;
    uint16_t* dst = b + size_t(y) * N * 3;
    const int split = N - dx;  // x + dx wraps from here on
    std::memcpy(dst, src + size_t(dx) * 3, size_t(split) * 6);
    std::memcpy(dst + size_t(split) * 3, src, size_t(dx) * 6);
  }
}

int TextureMirrorWeight(int x) {
  const float t = x < 512 ? float(x) / 512.0f : 1.0f - float(x - 512) / 512.0f;
  return int((0.5f + 0.5f * std::pow(t, 0.5f)) * 16384.0f);
}

void TextureMirrorBlend(uint16_t* a, uint16_t* b) {
  int w[N];
  for (int x = 0; x < N; ++x) w[x] = TextureMirrorWeight(x);
  for (int y = 0; y < N; ++y) {
    const uint16_t* row = a + size_t(y) * N * 3;
    uint16_t* out = b + size_t(y) * N * 3;
    for (int x = 0; x < N; ++x)
      for (int c = 0; c < 3; ++c) out[x * 3 + c] = Blend(row[x * 3 + c], row[(N - 1 - x) * 3 + c], w[x]);
  }
  ProgressSetValue(1, 0.6f);
  for (int y = 0; y < N; ++y) {
    const uint16_t* row = b + size_t(y) * N * 3;
    const uint16_t* partner = b + size_t(N - 1 - y) * N * 3;
    uint16_t* out = a + size_t(y) * N * 3;
    for (int i = 0; i < N * 3; ++i) out[i] = Blend(row[i], partner[i], w[y]);
  }
}

void TextureRadialBlend(uint16_t* a, uint16_t* b) {
  TextureShiftByHalf(a, b, 512, 512);
  const float quarter = 3.14159265f / 4.0f;
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const int dx = 512 - x, dy = 512 - y;
      const float r = std::sqrt(float(dx * dx + dy * dy)) / 512.0f;
      float ang = std::atan2(float(std::abs(dy)) / 512.0f, float(dx) / 512.0f);
      if (ang < 0.0f) ang = 0.0f;
      if (ang > 3.14159265f / 2.0f) ang = 3.14159265f - ang;
      const float q = std::fabs(quarter - ang) / quarter;
      const float e = 1.5f - 1.35f * q;
      const float f = r < 0.5f ? 1.0f : (r <= 1.0f ? 2.0f * (1.0f - r) : 0.0f);
      const int w = int(std::pow(f, e) * 16384.0f);
      uint16_t* p = a + (size_t(y) * N + x) * 3;
      const uint16_t* s = b + (size_t(y) * N + x) * 3;
      for (int c = 0; c < 3; ++c) p[c] = Blend(p[c], s[c], w);
    }
}

int TextureStencilCount(float s) { return MP_MinI(100, int(1.5f / s * 0.5f)); }

void TextureStencilSeams(uint16_t* a, uint16_t* b, float s) {
  float tx[200], ty[200], rad[200], sx[200], sy[200];
  ProgressSetValue(1, 0.5f);
  TextureShiftByHalf(a, b, 512, 512);
  const int n = TextureStencilCount(s);
  const float h = float(n) * 0.5f;
  for (int i = 0; i < n; ++i) {
    float o = 0.15f * s * (1.0f - std::fabs(h - float(i)) / h);
    if (i % 2 == 0) o = -o;
    const float t = (1.0f - 1.6f * s) * float(i) / float(MP_MaxI(1, n - 1)) + 0.8f * s;
    tx[2 * i] = 0.5f + o;
    ty[2 * i] = t;
    tx[2 * i + 1] = t;
    ty[2 * i + 1] = 0.5f - o;
    rad[2 * i] = rad[2 * i + 1] = s;
  }
  for (int j = 0; j < 2 * n; ++j) {
    MP_SetStencilQuality(100);
    sx[j] = sy[j] = -1.0f;
    MP_StencilFindBestMatch(1.0f, 2 * n, j, tx, ty, rad, N, N, b, &sx[j], &sy[j]);
    ProgressSetValue(1, 0.5f + 0.28f * float(j + 1) / float(2 * n));
  }
  MP_ApplyStencils(2 * n, tx, ty, rad, sx, sy, N, N, b, b);
  TextureShiftByHalf(b, a, 512, 512);
  // The middles of the borders meet at the centre after a shift along one axis.
  const int shifts[2][2] = {{0, 512}, {512, 0}};
  const float progress[2] = {0.79f, 0.8f};
  for (int pass = 0; pass < 2; ++pass) {
    TextureShiftByHalf(a, b, shifts[pass][0], shifts[pass][1]);
    tx[0] = ty[0] = 0.5f;
    rad[0] = s;
    sx[0] = sy[0] = -1.0f;
    MP_SetStencilQuality(100);
    MP_StencilFindBestMatch(1.0f, 1, 0, tx, ty, rad, N, N, b, &sx[0], &sy[0]);
    ProgressSetValue(1, progress[pass]);
    MP_ApplyStencils(1, tx, ty, rad, sx, sy, N, N, b, b);
    TextureShiftByHalf(b, a, shifts[pass][0], shifts[pass][1]);
  }
}

void TextureMatchBrightness(uint16_t* a) {
  const int panorama = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(1);
  auto params = std::make_unique<MP_Params>();
  std::memset(params.get(), 0, sizeof(MP_Params));
  params->previewscalingfactor = 1.0f;
  MP_SetBlockEngineSettings(params.get());
  for (int k = 0; k < 5; ++k) {
    params->p[0][0] = 1.0f - float(k) / 5.0f;
    params->p[1][0] = 0.46f;
    for (int i = 0; i < 6; ++i) {
      params->p[2][2 * i] = float(i) * 0.2f;
      params->p[2][2 * i + 1] = 1.0f;
    }
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof(params->p[4]));
    OpenCLManager::instance()->executeKernel("MP_calcPixelSoftContrast", N, N, a, a, 6, 6, params.get(), -1, 0.0f,
                                             0.0f, true, true);
  }
  MP_UI_SetPanoramaMode(panorama);
}

// Loads, scales, works and saves the picture in the progress scope; -1 with
// nothing saved when the picture does not load, scale or convert.
static int WorkAndSave(const QString& name, int slot, CUserTextures& textures,
                       const STextureFromImageChoice& choice, uint16_t* a, uint16_t* b) {
  const CStepProgress progress(1, "Textur erzeugen");
  BitmapPtr loaded(LoadImageToFiBitmap(name, nullptr));
  progress.set(0.25f);
  BitmapPtr scaled(loaded ? FreeImage_Rescale(loaded.get(), N, N, FILTER_CATMULLROM) : nullptr);
  progress.set(0.35f);
  // Nothing reaches the texture file unless the picture was really converted.
  if (!FiBitmapToRGB48Handles(scaled.get()) || FreeImage_GetWidth(scaled.get()) != unsigned(N) ||
      FreeImage_GetHeight(scaled.get()) != unsigned(N))
    return kTextureFromImageNotLoaded;
  FiBitmapToRGB48(scaled.get(), a, false);
  progress.set(0.4f);
  if (choice.matchBrightness) TextureMatchBrightness(a);
  progress.set(0.45f);
  if (MP_UI_GetLogging()) std::cout << "TextureCreate Mode:" << choice.method << std::endl;
  if (choice.method == eEdgeMirror) TextureMirrorBlend(a, b);
  if (choice.method == eEdgeRadial) TextureRadialBlend(a, b);
  if (choice.method == eEdgeStencil) TextureStencilSeams(a, b, choice.structureSize);

  // The old texture file stands until the new one is whole.
  if (!textures.writeUserTextureFile(slot, a)) {
    if (MP_UI_GetLogging())
      std::cout << "TextureCreate: " << textures.lastWriteFailure().toStdString() << std::endl;
    return kTextureFromImageNotWritten;
  }
  progress.set(0.8f);
  MP_UI_ReleaseTexture(slot);
  progress.set(0.85f);
  textures.loadUserTexture(unsigned(slot));
  progress.set(0.99f);
  return kTextureFromImageDone;
}

int CreateUserTextureFromImage(QString name, int slot, CUserTextures& textures,
                               const std::function<bool(STextureFromImageChoice*)>& choose,
                               const std::function<QString()>& selectImage) {
  if (unsigned(slot - MP_USER_TEXTURE_FIRST_SLOT) >= unsigned(kUserTextureCount)) return kTextureFromImageBadSlot;
  if (name.isEmpty() && selectImage) name = selectImage();
  if (name.isEmpty()) return kTextureFromImageNoName;
  STextureFromImageChoice choice;
  if (choose && !choose(&choice)) return kTextureFromImageCancelled;

  auto* a = MP_AllocLargeArray<uint16_t>(kPixels * 3);
  auto* b = MP_AllocLargeArray<uint16_t>(kPixels * 3);
  if (!a || !b) {
    MP_FreeLarge(a);
    MP_FreeLarge(b);
    return kTextureFromImageNoMemory;
  }
  const int result = WorkAndSave(name, slot, textures, choice, a, b);
  MP_FreeLarge(a);
  MP_FreeLarge(b);
  return result;
}
