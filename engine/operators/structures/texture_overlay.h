#pragma once
// The steps the texture overlay operators share: widening an RGB24 texture to
// RGB48, turning it about its centre, placing it (plainly or through a random
// displacement field) into a rectangle of a black placement image, and
// tinting a texel. Each operator combines them with its own per-pixel rule.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_args_view.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"

// A heap block of one operator call, freed when it goes out of scope.
struct MP_OverlayBlock {
  void* data = nullptr;
  explicit MP_OverlayBlock(uint64_t count, uint64_t elementSize) : data(MP_AllocLarge(count, elementSize)) {}
  ~MP_OverlayBlock() { MP_FreeLarge(data); }
  MP_OverlayBlock(const MP_OverlayBlock&) = delete;
  MP_OverlayBlock& operator=(const MP_OverlayBlock&) = delete;
  uint16_t* u16() const { return static_cast<uint16_t*>(data); }
};

// Every byte of a tw x th RGB24 texture as value << 8 (255 becomes 65280).
void MP_WidenRGB24(const uint8_t* texture, int tw, int th, uint16_t* widened);

// The rectangle a texture of tw x th covers when it is placed with the size S
// (a fraction of the longer image side) about (px * w, py * h): unclamped
// corners and the clamped rows and columns.
struct MP_PlacementRect {
  int x0, x1, y0, y1;
  int x0c, x1c, y0c, y1c;
};
MP_PlacementRect MP_PlacementRectOf(int w, int h, float px, float py, float size, int tw, int th);
// The rectangle with the corners trunc(x0) .. trunc(x1), trunc(y0) .. trunc(y1),
// clamped to the image.
MP_PlacementRect MP_PlacementRectFrom(int w, int h, float x0, float x1, float y0, float y1);

struct MP_PlacementJob {
  int width;
  int height;
  int tw;
  int th;
  MP_PlacementRect rect;
  uint16_t* placement;      // RGB48, width x height
  const uint16_t* texture;  // RGB48, tw x th
  const uint16_t* map;      // displacement codes, RGB48 tw x th (jitter only)
};

inline uint16_t* MP_PlacementPixel(const MP_PlacementJob& job, int x, int y) {
  return job.placement + (size_t(uint32_t(y)) * uint32_t(job.width) + uint32_t(x)) * 3;
}

// The placement pass of rows [y0, y1): texRow(y) and texCol(x) give the
// texture coordinates; a row is drawn when 0 <= ty < th - 1, a column (with
// columnTest) when 0 < tx < tw - 1. Other pixels stay as they are.
template <class TexRow, class TexCol>
inline void MP_PlaceRows(const MP_PlacementJob& job, uint32_t y0, uint32_t y1, TexRow&& texRow, TexCol&& texCol,
                         bool columnTest);

// Placement rows of the band (rows [iFirstRow, iEndRow) of the rectangle's
// clamped rows); pJob is an MP_PlacementJob.
void MP_MT_PlaceTextureWorker(TaskFuncParams p);
void MP_MT_PlaceTextureJitterWorker(TaskFuncParams p);      // up to 5 texels
void MP_MT_PlaceTextureFineJitterWorker(TaskFuncParams p);  // up to 1 texel

// The engine work buffer as `count` (1..3) RGB48 images of width x height,
// one behind the other; false (images null) when it cannot be had.
struct MP_WorkImages {
  uint16_t* image[3] = {nullptr, nullptr, nullptr};
};
bool MP_GetWorkImages(int width, int height, int count, MP_WorkImages* images);

// Clears the placement image and draws the texture into the rectangle with
// `worker` in engine-thread-count bands, then waits.
void MP_PlaceTexture(const MP_PlacementJob& job, MP_TaskFunc worker);

// Reseeds the engine generator, advances it `count` times (0..1000) and fills
// channels 0 and 1 of the displacement map with codes 16384 +- the offsets.
void MP_FillDisplacementMap(int count, uint16_t* map, int tw, int th);

// Turns a texel (0..1) by `hue` degrees and moves its saturation by `offset`
// (classic hue conversion). With mixBack and offset > 0 bright texels keep
// their own colour. The same with the branch-free hue conversion: grey
// texels get saturation 0 instead of 0.001 / value; otherwise both forms
// agree. Inline: the light passes call them for every pixel.
namespace MP_detail {

// Steps 2 to 4 of the tint from the texel's hue (degrees), saturation and value.
inline void TintFromHSV(const float* in, float h, float s, float v, float hue, float offset, bool mixBack,
                        float* out) {
  s = MP_ClampF(s + offset, 0.001f, 1.0f);
  h += hue;
  if (h < 0.0f) h += 360.0f;
  if (h >= 360.0f) h -= 360.0f;
  const float x = h * 0.016666666f;
  int i = MP_TruncToRange(std::floor(x), 0, 5);
  const float f = x - float(i);
  const float p = v * (1.0f - s), q = v * (1.0f - f * s), k = v * (1.0f - (1.0f - f) * s);
  // The sector picks which of v, q, p, k each channel gets: a table instead
  // of a switch, whose jumps a colourful texture makes unpredictable.
  static constexpr uint8_t kPick[6][3] = {{0, 3, 2}, {1, 0, 2}, {2, 0, 3}, {2, 1, 0}, {3, 2, 0}, {0, 2, 1}};
  const float vqpk[4] = {v, q, p, k};
  const uint8_t* pick = kPick[i];
  out[0] = vqpk[pick[0]], out[1] = vqpk[pick[1]], out[2] = vqpk[pick[2]];
  if (mixBack && offset > 0.0f) {
    const float m = (in[0] + in[1] + in[2]) * 0.33333f;
    for (int ch = 0; ch < 3; ++ch) out[ch] = (1.0f - m) * out[ch] + m * in[ch];
  }
}

}  // namespace MP_detail

inline void MP_TintTexel(const float* in, float hue, float offset, bool mixBack, float* out) {
  const float r = in[0], g = in[1], b = in[2];
  const float mx = MP_MaxF(r, MP_MaxF(g, b));
  const float mn = MP_MinF(r, MP_MinF(g, b));
  float c = mx - mn;
  if (c <= 0.0f) c = 0.001f;
  float h = 0.0f, s = 0.0f, v = 0.0f;
  if (mx != 0.0f) {
    s = c / mx;
    if (r == mx) h = 60.0f * ((g - b) / c);
    else if (g == mx) h = 60.0f * (2.0f + (b - r) / c);
    else h = 60.0f * (4.0f + (r - g) / c);
    if (h < 0.0f) h += 360.0f;
    v = MP_ClampF(mx, 0.0f, 1.0f);
  }
  MP_detail::TintFromHSV(in, h, s, v, hue, offset, mixBack, out);
}

inline void MP_TintTexelBranchFree(const float* in, float hue, float offset, bool mixBack, float* out) {
  float r = in[0], g = in[1], b = in[2];
  float k = 0.0f;
  if (g < b) {
    std::swap(g, b);
    k = -1.0f;
  }
  if (r < g) {
    std::swap(r, g);
    k = -1.0f / 3.0f - k;
  }
  const float c = r - MP_MinF(g, b);
  const float h = 360.0f * std::fabs(k + (g - b) / (6.0f * c + 1e-20f));
  const float s = c / (r + 1e-20f);
  MP_detail::TintFromHSV(in, h, s, r, hue, offset, mixBack, out);
}

// Tiled mapping: the texture repeats over the image with its origin at the
// image centre, one repetition every min(w, h) / size pixels; coordinates
// are x * stepX - offX, y * stepY - offY, sampled with wrap-around.
struct MP_TiledMapping {
  float stepX, stepY, offX, offY;
  float U(int x) const { return float(x) * stepX - offX; }
  float V(int y) const { return float(y) * stepY - offY; }
};
// k = size / min(w, h); the texture offset (ox, oy) moves it by whole
// texture sizes.
MP_TiledMapping MP_TiledMappingOf(int w, int h, int tw, int th, float k, float ox = 0.0f, float oy = 0.0f);

// Keeps a geometry row aside: MP_PrepareGeometry rewrites the row it
// prepares, so a driver that prepares it once per stage restores it first.
struct MP_KeptGeometryRow {
  float values[MP_MAX_PARAMETERSETS];
  explicit MP_KeptGeometryRow(const MP_Params* params, int row) {
    std::memcpy(values, MP_ArgRow(params, row), sizeof(values));
  }
  void Restore(MP_Params* params, int row) const { std::memcpy(MP_ArgRow(params, row), values, sizeof(values)); }
};

// The stage policy of a staged texture driver: passes of 64 rows per thread
// (or, with singleSet, one set of thread-count bands), no progress inside.
inline constexpr MP_FramePolicy MP_FRAME_TEXTURE_STAGE = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                                          MP_ProgressCadence::Never, MP_FrameOutput::Direct};
inline constexpr MP_FramePolicy MP_FRAME_TEXTURE_STAGE_SINGLE_SET = {
    MP_PassRule::Fixed, 1, MP_BandEndRule::Exact, MP_ProgressCadence::Never, MP_FrameOutput::Direct};

namespace MP_detail {
// Plain rows of a stage whose operator writes whole rows itself.
template <class Op>
void TexturePlainRows(TaskFuncParams p) {
  const auto& t = *static_cast<const FrameTaskJob<Op>*>(p.pJob);
  const size_t rowValues = size_t(uint32_t(t.job->width)) * 3;
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y)
    t.op->PlainRow(int(y), t.job->source + y * rowValues, t.job->destination + y * rowValues);
}
}  // namespace MP_detail

// The passes of a run; an operator with PlainRow(y, s, d) writes its plain
// rows itself (the blending rows still go pixel by pixel through the frame).
template <class Op>
void MP_RunOverlayPasses(const MP_FrameRun& run, const Op& op) {
  if constexpr (requires { op.PlainRow(0, run.args.source, run.args.destination); }) {
    if (!run.empty && !run.blend && run.policy.split == MP_BandSplit::Rows) {
      MP_detail::FrameTaskJob<Op> t{&run.job, &op};
      MP_FrameDispatch(run, &MP_detail::TexturePlainRows<Op>, &t);
      return;
    }
  }
  MP_FrameRunPasses(run, op);
}

// One stage of a halo driver: restores and prepares the geometry row, takes
// the blend decision from the operator's own layer row (the same in every
// stage), then runs `op` from args.source into args.destination. A later
// stage passes userMethod false (layer method 0) and, where it says so,
// userOpacity false (opacity 1). Returns MP_SUCCESS or MP_OUTOFMEMORY.
template <class Op>
int MP_RunTextureStage(const MP_FramePolicy& policy, const MP_FrameArgs& args, const MP_KeptGeometryRow& kept,
                       bool userMethod, bool userOpacity, const Op& op) {
  if (args.geometryRow >= 0) kept.Restore(args.params, args.geometryRow);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS) return rc;
  if (!userMethod) run.job.layerMethod = 0;
  if (!userOpacity) run.job.opacity = 1.0f;
  MP_RunOverlayPasses(run, op);
  return MP_SUCCESS;
}

template <class TexRow, class TexCol>
inline void MP_PlaceRows(const MP_PlacementJob& job, uint32_t y0, uint32_t y1, TexRow&& texRow, TexCol&& texCol,
                         bool columnTest) {
  const MP_PlacementRect& r = job.rect;
  const float tw = float(job.tw), th = float(job.th);
  // A texture column depends on the image column only: its taps and weight
  // (those of MP_SampleRGB48BilinearU16) are worked out once per band.
  struct Column {
    int32_t x, a0, a1, wx;  // image column; value offsets of the two texture columns
  };
  thread_local std::vector<Column> columns;
  columns.clear();
  for (int x = r.x0c; x < r.x1c; ++x) {
    const float tx = texCol(x);
    if (columnTest && !(tx > 0.0f && tx < tw - 1.0f)) continue;
    const MP_detail::Axis a = MP_detail::ClampAxis(tx, job.tw);
    columns.push_back({x, 3 * a.i0, 3 * a.i1, MP_detail::Weight14(a.frac)});
  }
  for (uint32_t y = y0; y < y1; ++y) {
    const float ty = texRow(int(y));
    if (!(ty >= 0.0f && ty < th - 1.0f)) continue;
    const MP_detail::Axis a = MP_detail::ClampAxis(ty, job.th);
    const uint16_t* row0 = job.texture + 3 * (int64_t(a.i0) * job.tw);
    const uint16_t* row1 = job.texture + 3 * (int64_t(a.i1) * job.tw);
    const int32_t wy = MP_detail::Weight14(a.frac);
    uint16_t* out = MP_PlacementPixel(job, 0, int(y));
    for (const Column& c : columns) {
      const uint16_t *p00 = row0 + c.a0, *p01 = row1 + c.a0, *p10 = row0 + c.a1, *p11 = row1 + c.a1;
      uint16_t* d = out + 3 * size_t(uint32_t(c.x));
      for (int ch = 0; ch < 3; ++ch)
        d[ch] = uint16_t(MP_detail::Bilinear16(p00[ch], p01[ch], p10[ch], p11[ch], c.wx, wy));
    }
  }
}
