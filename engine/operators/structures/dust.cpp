#include "operators/structures/dust.h"

#include <cstring>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/samplers.h"
#include "operators/frame/driver_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/structures/dust_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kFirstSlot = 61;
constexpr int kVariants = 7;
constexpr int kTile = 128;
constexpr int kMaxPatches = 128;

struct DustJob {
  int width, height;
  const uint16_t* texture;
  int tw, th;
  int patches;
  int side;
  float size;
  float strength;
  int x[kMaxPatches];
  int y[kMaxPatches];
  bool mark[16][kTile];
  uint16_t* canvas;
};

void DustRows(const DustJob& job, uint32_t first, uint32_t end) {
  const int side = job.side;
  if (side < 1) return;
  const int half = side >> 1;
  const float k = 128.0f / float(side);
  const float s = job.strength;
  const int32_t K = s >= 0.0f ? int32_t(s * 1024.0f) : int32_t(s * -1024.0f);
  const int w = job.width;
  for (int i = 0; i < job.patches; ++i) {
    const int t = i & 15;
    for (int r = 0; r < side; ++r) {
      const int y = job.y[i] - half + r;
      if (y < int(first) || y >= int(end)) continue;
      if (!job.mark[t][MP_ClampI(int(float(r) * k), 0, kTile - 1)]) continue;
      const float ty = float(r) / float(side) * 128.0f + float((t >> 2) * kTile);
      uint16_t* row = job.canvas + size_t(uint32_t(y)) * uint32_t(w) * 3;
      for (int c = 0; c < side; ++c) {
        const int x = job.x[i] - half + c;
        if (x < 0 || x >= w) continue;
        const int32_t v =
            MP_SampleRGB48ChannelBilinear(float(c) * k + float((i & 3) * kTile), ty, job.tw, job.th, job.texture);
        if (v >= 65000) continue;
        uint16_t* p = row + size_t(x) * 3;
        for (int ch = 0; ch < 3; ++ch) {
          const int32_t v0 = p[ch];
          if (s >= 0.0f) {
            const int32_t f = ((v * K) >> 16) - K + 1024;
            p[ch] = uint16_t((v0 * f) >> 10);
          } else {
            const int32_t d = 65000 - v;
            p[ch] = uint16_t(MP_MinI(65535, (((v0 + d) * K) >> 10) + (((1024 - K) * v0) >> 10)));
          }
        }
      }
    }
  }
}

constexpr MP_FramePolicy kBlendPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                         MP_ProgressCadence::Never, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelStructureDust(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_StructureDustArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView texture;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, kFirstSlot, kVariants), 6, &texture));
      !entry.run)
    return entry.code;
  // The tiles' rows are scanned for their marks: the texture must hold the grid.
  if (texture.width < 4 * kTile || texture.height < 4 * kTile) return MP_OUTOFMEMORY;
  const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
  auto* canvas = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!canvas) return MP_OUTOFMEMORY;
  std::memcpy(canvas, src, size_t(bytes));

  static DustJob job;
  job.width = width, job.height = height;
  job.texture = texture.rgb48(), job.tw = texture.width, job.th = texture.height;
  job.canvas = canvas;
  job.patches = MP_TruncToRange(args.get<"count">() * 127.0f + 1.0f, 1, kMaxPatches);
  job.size = float(MP_MaxI(width, height)) * args.get<"size">() / 640.0f;
  job.side = MP_TruncToRange(job.size * 128.0f, 0, 1 << 20);
  job.strength = 2.0f * args.get<"strength">() - 1.0f;

  MP_SetRandomSeed(305419896);
  const int advance = MP_TruncToRange(args.get<"variation">() * 1000.0f, 0, 1000);
  for (int i = 0; i < advance; ++i) {
    const int hi = MP_GetRandom() & 0x7FFF;
    const int lo = MP_GetRandom() & 0x7FFF;
    MP_SetRandomSeed((hi << 16) + lo);
  }
  // Row y of a tile is marked when it or the row below holds a dark texel.
  for (int t = 0; t < 16; ++t) {
    bool dark[kTile];
    for (int y = 0; y < kTile; ++y) {
      dark[y] = false;
      const uint16_t* row =
          job.texture + (size_t((t >> 2) * kTile + y) * uint32_t(job.tw) + size_t((t & 3) * kTile)) * 3;
      for (int x = 0; x < kTile && !dark[y]; ++x) dark[y] = row[size_t(x) * 3 + 1] < 65000;
    }
    for (int y = 0; y < kTile; ++y) job.mark[t][y] = dark[y] || (y + 1 < kTile && dark[y + 1]);
  }
  for (int i = 0; i < job.patches; ++i) {
    const float r1 = float(MP_GetRandom() & 0x7FFF);
    job.x[i] =
        MP_TruncToRange(r1 / 32767.0f * float(width) + float(width) * args.get<"shiftX">(), -(1 << 30), 1 << 30);
    if (job.x[i] >= width) job.x[i] -= width;
    const float r2 = float(MP_GetRandom() & 0x7FFF);
    job.y[i] =
        MP_TruncToRange(r2 / 32767.0f * float(height) + float(height) * args.get<"shiftY">(), -(1 << 30), 1 << 30);
    if (job.y[i] >= height) job.y[i] -= height;
  }
  MP_RunRowPasses(height, [](uint32_t first, uint32_t end, uint32_t) { DustRows(job, first, end); });
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  return MP_FrameBlendResult(kBlendPolicy,
                             MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                          args.LayerRow(), args.AreasRow()},
                             canvas);
}

void MP_RegisterDustStructure() {
  MP_RegisterOperator("MP_calcPixelStructureDust", &MP_calcPixelStructureDust);
  MP_RegisterOperatorArgs("MP_calcPixelStructureDust", MP_StructureDustArgs);
}
