#include "operators/artistic/mosaics.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/resample.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/mosaics_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kTones[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr int kFotoTiles = 2020;  // capacity: 20 n^2 candidates for n up to 10
constexpr int kThemeTiles = 180;

struct FreeLarge {
  void operator()(void* p) const { MP_FreeLarge(p); }
};
using LargeImage = std::unique_ptr<uint16_t, FreeLarge>;

struct TileStore {
  uint16_t* tiles;
  int tw, th;
  size_t stride;  // tw * th * 3
  int count = 0;
};

// Appends the tone variant g of `tile`, flipped top to bottom and/or left to right.
void AppendTone(TileStore& store, const uint16_t* tile, float g, bool flipV, bool flipH) {
  uint16_t* out = store.tiles + size_t(store.count++) * store.stride;
  for (int y = 0; y < store.th; ++y)
    for (int x = 0; x < store.tw; ++x) {
      const int sy = flipV ? store.th - 1 - y : y, sx = flipH ? store.tw - 1 - x : x;
      const uint16_t* s = tile + (size_t(sy) * size_t(store.tw) + size_t(sx)) * 3;
      uint16_t* d = out + (size_t(y) * size_t(store.tw) + size_t(x)) * 3;
      for (int c = 0; c < 3; ++c)
        d[c] = uint16_t(MP_TruncToRange(std::pow(float(s[c]) * MP_U16_TO_FLOAT, g) * 65535.0f, 0, 65535));
    }
}

struct MosaikJob {
  const uint16_t* src;
  uint16_t* mosaic;
  const TileStore* store;
  int width, height;
  float k;
};

// One row of tiles from image row y: the best candidate (smallest sum of
// absolute differences, dropped as soon as it reaches the best), recoloured.
void MosaikRow(const MosaikJob& J, int y) {
  const TileStore& S = *J.store;
  const int w = J.width, y1 = MP_MinI(y + S.th, J.height);
  for (int x = 0; x < w; x += S.tw) {
    const int x1 = MP_MinI(x + S.tw, w);
    uint32_t best = UINT32_MAX;
    int chosen = 0;
    for (int m = 0; m < S.count; ++m) {
      const uint16_t* tile = S.tiles + size_t(m) * S.stride;
      uint32_t total = 0;
      bool dropped = false;
      for (int j = 0; j < y1 - y && !dropped; ++j) {
        const uint16_t* a = J.src + (size_t(y + j) * size_t(w) + size_t(x)) * 3;
        const uint16_t* b = tile + size_t(j) * size_t(S.tw) * 3;
        uint64_t s = 0;
        for (int i = 0; i < (x1 - x) * 3; ++i) s += uint64_t(std::abs(int(a[i]) - int(b[i])));
        total += uint32_t(s >> 8);
        dropped = total >= best;
      }
      if (!dropped) best = total, chosen = m;
    }
    uint64_t sum[3] = {0, 0, 0};
    for (int j = y; j < y1; ++j) {
      const uint16_t* a = J.src + (size_t(j) * size_t(w) + size_t(x)) * 3;
      for (int i = 0; i < x1 - x; ++i) sum[0] += a[3 * i], sum[1] += a[3 * i + 1], sum[2] += a[3 * i + 2];
    }
    const float count = float(MP_MaxI(1, (x1 - x) * (y1 - y)));
    float mean[3];
    for (int c = 0; c < 3; ++c) mean[c] = float(int64_t(float(sum[c]) / count));
    const float Lb = (mean[0] + mean[1] + mean[2]) / 3.0f * MP_U16_TO_FLOAT;
    const float q = 1.0f / MP_MaxF(0.001f, Lb);
    const uint16_t* tile = S.tiles + size_t(chosen) * S.stride;
    for (int j = y; j < y1; ++j)
      for (int i = 0; i < x1 - x; ++i) {
        const uint16_t* t = tile + (size_t(j - y) * size_t(S.tw) + size_t(i)) * 3;
        uint16_t* d = J.mosaic + (size_t(j) * size_t(w) + size_t(x + i)) * 3;
        const float lt = (float(t[0]) + float(t[1]) + float(t[2])) / 3.0f * MP_U16_TO_FLOAT;
        for (int c = 0; c < 3; ++c) {
          const float col = MP_MinF(65535.0f, mean[c] * lt * q);
          d[c] = uint16_t(MP_TruncToRange(float(t[c]) * (1.0f - J.k) + col * J.k, 0, 65535));
        }
      }
  }
}

// Matching in tile-row tasks, at most T at a time, then the blend or copy.
// Started here: the tasks are whole tile rows with a progress report after
// every T of them, not bands of a split.
int Finish(const MosaikJob& J, const MP_FrameArgs& args) {
  const int T = MP_UI_GetIdealThreadCount();
  TaskFuncParams tmpl{};
  tmpl.pJob = const_cast<MosaikJob*>(&J);
  const MP_TaskFunc worker = [](TaskFuncParams t) {
    MosaikRow(*static_cast<const MosaikJob*>(t.pJob), int(t.iFirstRow));
  };
  int started = 0, last = 0;
  for (int y = 0; y < J.height; y += J.store->th) {
    tmpl.iFirstRow = uint32_t(y);
    tmpl.iEndRow = uint32_t(MP_MinI(y + J.store->th, J.height));
    MP_StartTask(worker, &tmpl);
    last = y;
    if (++started % T == 0) {
      MP_WaitForTasks();
      ProgressUpdate(g_iProgressStepId, float(last) / float(J.height) * g_fProgressScale + g_fProgressBase);
    }
  }
  MP_WaitForTasks();
  const int rc = MP_FrameBlendResult(MP_FRAME_ARTISTIC, args, J.mosaic);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

struct Buffers {
  LargeImage mosaic, store, work;
};

bool Allocate(Buffers& b, int width, int height, int tw, int th, int tiles, uint64_t extra) {
  const uint64_t tile = uint64_t(tw) * uint64_t(th) * 3;
  b.mosaic.reset(MP_AllocLargeArray<uint16_t>(uint64_t(width) * uint64_t(height) * 3));
  b.store.reset(MP_AllocLargeArray<uint16_t>(tile * uint64_t(tiles)));
  b.work.reset(MP_AllocLargeArray<uint16_t>(tile + extra));
  return b.mosaic && b.store && b.work;
}

}  // namespace

int MP_calcPixelFotoMosaik(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_FotoMosaikArgs> p(params);
  const float f = (1.0f - p.get<"tileSize">()) * 0.022f + 0.008f;
  const int tw = MP_MaxI(5, MP_TruncToRange(float(width) * f, 0, width));
  const int th = MP_MaxI(5, MP_TruncToRange(float(height) * f, 0, height));
  const int n = MP_ClampI(MP_TruncToRange((p.get<"grid">() + 0.001f) * 9.0f + 1.0f, 1, 10), 1, 10);
  Buffers b;
  if (!Allocate(b, width, height, tw, th, kFotoTiles, 0)) return MP_OUTOFMEMORY;
  TileStore store{b.store.get(), tw, th, size_t(tw) * size_t(th) * 3};
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const float x0 = float(i) / float(n), y0 = float(j) / float(n);
      const float x1 = float(i + 1) / float(n), y1 = float(j + 1) / float(n);
      MP_MT_zoomPictureRect(float(tw), float(th), float(tw), float(width), float(height), float(width) * x0,
                            float(height) * y0, float(width) * x1, float(height) * y1, src, b.work.get());
      for (float g : kTones) {
        AppendTone(store, b.work.get(), g, false, false);
        AppendTone(store, b.work.get(), g, true, false);
        AppendTone(store, b.work.get(), g, false, true);
        AppendTone(store, b.work.get(), g, true, true);
      }
    }
  const MosaikJob J{src, b.mosaic.get(), &store, width, height, p.get<"colourFit">()};
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return Finish(J, args);
}

int MP_calcPixelThemeMosaik(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_ThemeMosaikArgs> p(params);
  MP_TextureView sheet;
  if (!MP_TextureSlotView(MP_VariantSlot(params, MP_THEME_TEXTURE_FIRST_SLOT, MP_THEME_TEXTURES), 6, &sheet) ||
      sheet.width < 6 || sheet.height < 6)
    return MP_OUTOFMEMORY;
  const float f = (1.0f - p.get<"tileSize">()) * 0.026f + 0.004f;
  const int tw = MP_MaxI(5, MP_TruncToRange(float(width) * f, 0, width));
  const int th = MP_MaxI(5, MP_TruncToRange(float(height) * f, 0, height));
  const int pw = sheet.width / 6, ph = sheet.height / 6;
  Buffers b;
  if (!Allocate(b, width, height, tw, th, kThemeTiles, uint64_t(pw) * uint64_t(ph) * 3)) return MP_OUTOFMEMORY;
  uint16_t* picture = b.work.get() + size_t(tw) * size_t(th) * 3;
  TileStore store{b.store.get(), tw, th, size_t(tw) * size_t(th) * 3};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      for (int y = 0; y < ph; ++y)
        std::memcpy(picture + size_t(y) * size_t(pw) * 3,
                    sheet.rgb48() +
                        ((size_t(r) * size_t(ph) + size_t(y)) * size_t(sheet.width) + size_t(c) * size_t(pw)) * 3,
                    size_t(pw) * 6);
      MP_MT_zoomPictureRect(float(tw), float(th), float(tw), float(pw), float(ph), 0.0f, 0.0f, float(pw),
                            float(ph), picture, b.work.get());
      for (float g : kTones) AppendTone(store, b.work.get(), g, false, false);
    }
  const MosaikJob J{src, b.mosaic.get(), &store, width, height, p.get<"colourFit">()};
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return Finish(J, args);
}

void MP_RegisterMosaics() {
  MP_RegisterOperator("MP_calcPixelFotoMosaik", &MP_calcPixelFotoMosaik);
  MP_RegisterOperatorArgs("MP_calcPixelFotoMosaik", MP_FotoMosaikArgs);
  MP_RegisterOperator("MP_calcPixelThemeMosaik", &MP_calcPixelThemeMosaik);
  MP_RegisterOperatorArgs("MP_calcPixelThemeMosaik", MP_ThemeMosaikArgs);
}
