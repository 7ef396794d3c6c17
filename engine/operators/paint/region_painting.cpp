#include "operators/paint/region_painting.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/region_painting_args.h"
#include "framework/operator_args_view.h"

bool MP_RegionAllocate(MP_RegionMaps& maps, int width, int height) {
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  maps.width = width;
  maps.height = height;
  maps.labels = MP_LightBuffer<uint32_t>(pixels);
  if (!maps.labels) return false;
  uint64_t sumBytes;
  if (__builtin_mul_overflow(pixels, uint64_t(12), &sumBytes)) return false;
  maps.sums = static_cast<float*>(MP_GetScratchBuffer(sumBytes));
  if (!maps.sums) return false;
  maps.counts = MP_LightBuffer<uint32_t>(pixels);
  if (!maps.counts) return false;
  std::memset(maps.labels.get(), 0xFF, size_t(pixels) * sizeof(uint32_t));
  return true;
}

void MP_RegionStatistics(MP_RegionMaps& maps, const uint16_t* source, uint32_t regions) {
  float* sums = maps.sums;
  uint32_t* counts = maps.counts.get();
  std::memset(sums, 0, size_t(regions) * 3 * sizeof(float));
  std::memset(counts, 0, size_t(regions) * sizeof(uint32_t));
  const size_t pixels = size_t(maps.width) * size_t(maps.height);
  const uint32_t* labels = maps.labels.get();
  for (size_t i = 0; i < pixels; ++i) {
    const uint32_t n = labels[i];
    const uint16_t* p = source + i * 3;
    float* s = sums + size_t(n) * 3;
    s[0] += float(p[0]);
    s[1] += float(p[1]);
    s[2] += float(p[2]);
    ++counts[n];
  }
}

uint64_t MP_RegionStackFrames(float limit, int width, int height) {
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  if (!(limit < float(pixels))) return pixels;
  return limit >= 1.0f ? uint64_t(limit) : 1u;
}

namespace {

// One frame of the depth-first fill: a labelled pixel, its path length, the
// tolerance its neighbours are tested with and the next neighbour to test
// (0 up, 1 left, 2 right, 3 down, 4 done).
struct Frame {
  int32_t x;
  int32_t y;
  int32_t d;
  float tolerance;
  int32_t next;
};

struct PaintingFill {
  const uint16_t* source;
  uint32_t* labels;
  int width;
  int height;
  int limit;
  float t0;
  Frame* stack;

  // Grows one region from its seed: a pixel joins when its path from the
  // seed is shorter than the limit and each channel lies within the
  // tolerance of the seed's, the tolerance falling by 0.998 per step.
  void operator()(int sx, int sy, uint32_t region) const {
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const size_t w = size_t(width);
    const uint16_t* seed = source + (size_t(sy) * w + size_t(sx)) * 3;
    const int r0 = seed[0], g0 = seed[1], b0 = seed[2];
    int top = 0;
    // The seed always joins (a tolerance below 0 would otherwise leave it
    // without a region).
    auto visit = [&](int x, int y, int d, float tolerance) {
      const bool seedPixel = d == 0;
      if (d >= limit && !seedPixel) return;
      const int t = MP_TruncToRange(tolerance, INT32_MIN + 1, INT32_MAX);
      const size_t i = size_t(y) * w + size_t(x);
      const uint16_t* p = source + i * 3;
      if (!seedPixel &&
          (std::abs(r0 - int(p[0])) > t || std::abs(g0 - int(p[1])) > t || std::abs(b0 - int(p[2])) > t))
        return;
      labels[i] = region;
      stack[top++] = Frame{x, y, d, tolerance * 0.998f, 0};
    };
    visit(sx, sy, 0, t0);
    while (top > 0) {
      Frame& f = stack[top - 1];
      if (f.next == 4) {
        --top;
        continue;
      }
      int x = f.x, y = f.y;
      switch (f.next++) {
        case 0: --y; break;
        case 1: x = x > 0 ? x - 1 : (wrap ? width - 1 : -1); break;
        case 2: x = x + 1 < width ? x + 1 : (wrap ? 0 : width); break;
        default: ++y; break;
      }
      if (x < 0 || x >= width || y < 0 || y >= height) continue;
      if (labels[size_t(y) * w + size_t(x)] != MP_UNLABELLED) continue;
      visit(x, y, f.d + 1, f.tolerance);
    }
  }
};

}  // namespace

int MP_calcPixelPainting(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_PaintingArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float f = params->previewscalingfactor;
  const float limitF = std::pow(args.get<"pathLength">(), 1.2f) * 1000.0f * std::pow(f, 2.0f) + 1.0f;
  const float t0 = args.get<"tolerance">() * 0.6f * 65535.0f;

  MP_RegionMaps maps;
  if (!MP_RegionAllocate(maps, width, height)) return MP_OUTOFMEMORY;
  const uint64_t frames = MP_RegionStackFrames(limitF, width, height);
  const MP_LightBuffer<Frame> stack(frames);
  if (!stack) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_REGION_OUTPUT,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;

  const PaintingFill fill{src, maps.labels.get(), width, height, int(frames), t0, stack.get()};
  const uint32_t regions = MP_RegionRingScan(maps, 1.0f, fill);
  MP_RegionStatistics(maps, src, regions);
  MP_FrameRunPasses(run, MP_RegionColourOp{maps.labels.get(), maps.sums, maps.counts.get(), width, false});
  return MP_SUCCESS;
}

void MP_RegisterRegionPainting() {
  MP_RegisterOperator("MP_calcPixelPainting", &MP_calcPixelPainting);
  MP_RegisterOperatorArgs("MP_calcPixelPainting", MP_PaintingArgs);
}
