#pragma once
// Region painting: regions of similar colour grown from seeds taken ring by
// ring around the picture centre; every pixel takes its region's mean colour.
//   `pathLength` (the path limit), `tolerance` (the start one), the layer row,
//   `areas`
//
// The region machinery (label map, ring scan, statistics, region colour) is
// shared with the oil picture.

#include <cstdint>
#include <memory>

#include "core/buffers.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"

inline constexpr uint32_t MP_UNLABELLED = 0xFFFFFFFFu;

// Label map, per-region sums (the engine work buffer, three floats per
// region) and counts of one call.
struct MP_RegionMaps {
  int width = 0;
  int height = 0;
  MP_LightBuffer<uint32_t> labels{0};
  float* sums = nullptr;
  MP_LightBuffer<uint32_t> counts{0};
};

// Allocates the label map, the sums and the counts for width x height
// pixels and sets every label to unlabelled; false when any is missing.
bool MP_RegionAllocate(MP_RegionMaps& maps, int width, int height);

// The ring scan: rings k = 0 .. max(w, h) >> 1 of Chebyshev distance k round
// (w >> 1, h >> 1), each in row-major order; every unlabelled pixel becomes
// the seed of the next region: fill(x, y, region). After ring k, when k is a
// multiple of 511, progress k / rings x scale x share + base. Returns the
// number of regions.
template <class Fill>
uint32_t MP_RegionRingScan(const MP_RegionMaps& maps, float share, Fill&& fill) {
  const int w = maps.width, h = maps.height;
  const int cx = w >> 1, cy = h >> 1;
  const int rings = ((w > h ? w : h) >> 1) + 1;
  const uint32_t* labels = maps.labels.get();
  uint32_t region = 0;
  auto visit = [&](int x, int y) {
    if (labels[size_t(y) * size_t(w) + size_t(x)] == MP_UNLABELLED) fill(x, y, region++);
  };
  for (int k = 0; k < rings; ++k) {
    const int x0 = cx - k > 0 ? cx - k : 0, x1 = cx + k < w - 1 ? cx + k : w - 1;
    for (int y = cy - k; y <= cy + k; ++y) {
      if (y < 0 || y >= h) continue;
      if (y == cy - k || y == cy + k) {
        for (int x = x0; x <= x1; ++x) visit(x, y);
      } else {
        if (cx - k >= 0) visit(cx - k, y);
        if (cx + k < w && k > 0) visit(cx + k, y);
      }
    }
    if (k % 511 == 0)
      ProgressUpdate(g_iProgressStepId, float(k) / float(rings) * g_fProgressScale * share + g_fProgressBase);
  }
  return region;
}

// Sums and counts of the first `regions` regions from the source colours,
// pixels in row-major order, single-precision sums.
void MP_RegionStatistics(MP_RegionMaps& maps, const uint16_t* source, uint32_t regions);

// The region colour of every pixel: the plain form trunc(sum x (1 / count)),
// the blending form sum x (1/65535 / count), or with `reciprocalFirst`
// sum x ((1 / count) x 1/65535).
struct MP_RegionColourOp {
  const uint32_t* labels;
  const float* sums;
  const uint32_t* counts;
  int width;
  bool reciprocalFirst;

  const uint32_t* Row(int y) const { return labels + size_t(y) * size_t(width); }
  void Plain(const uint32_t* row, int x, const uint16_t*, uint16_t* d) const {
    const uint32_t n = row[x];
    const float inv = 1.0f / float(counts[n]);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_TruncToRange(sums[size_t(n) * 3 + k] * inv, 0, 65535));
  }
  void Effect(const uint32_t* row, int x, const uint16_t*, const float*, float* E) const {
    const uint32_t n = row[x];
    const float scale =
        reciprocalFirst ? (1.0f / float(counts[n])) * MP_U16_TO_FLOAT : MP_U16_TO_FLOAT / float(counts[n]);
    for (int k = 0; k < 3; ++k) E[k] = sums[size_t(n) * 3 + k] * scale;
  }
};

// The output frame of both region operators: direct output, no progress.
inline constexpr MP_FramePolicy MP_REGION_OUTPUT = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                                    MP_ProgressCadence::Never, MP_FrameOutput::Direct};

// A region never holds a path longer than the limit, so the fill's stack
// holds at most min(limit, pixels) frames.
uint64_t MP_RegionStackFrames(float limit, int width, int height);

int MP_calcPixelPainting(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
