#include "operators/paint/oil_picture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/region_painting.h"
#include "operators/families.h"
#include "operators/paint/oil_picture_args.h"
#include "operators/artistic/posterize_wax_args.h"
#include "framework/operator_args_view.h"

namespace {

// A labelled pixel of the fill with its neighbours still to visit, sorted by
// grey (stable, in the direction order up-left .. down-right).
struct Frame {
  int32_t d;
  int32_t grey;
  int32_t count;
  int32_t next;
  int32_t nx[8];
  int32_t ny[8];
};

constexpr int kDX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

struct OelbildFill {
  const uint16_t* grey;
  uint32_t* labels;
  int width;
  int height;
  int depth;      // D
  int tolerance;  // G
  Frame* stack;

  void operator()(int sx, int sy, uint32_t region) const {
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const size_t w = size_t(width);
    int top = 0;
    // Visits (x, y) at path length d from a pixel of grey q.
    auto visit = [&](int x, int y, int d, int q) {
      if (wrap) x = x < 0 ? x + width : (x >= width ? x - width : x);
      // The seed always joins (a tolerance below 0 would otherwise leave it
      // without a region).
      if (x < 0 || x >= width || y < 0 || y >= height || (d >= depth && d > 0)) return;
      const size_t i = size_t(y) * w + size_t(x);
      if (labels[i] != MP_UNLABELLED) return;
      const int g = grey[i];
      if (d > 0 && std::abs(q - g) > tolerance - d) return;
      labels[i] = region;
      Frame& f = stack[top++];
      f.d = d;
      f.grey = g;
      f.count = 0;
      f.next = 0;
      int greys[8];
      for (int k = 0; k < 8; ++k) {
        int nx = x + kDX[k];
        const int ny = y + kDY[k];
        if (wrap) nx = nx < 0 ? nx + width : (nx >= width ? nx - width : nx);
        if (nx < 0 || nx >= width || ny < 0 || ny >= height) continue;
        const size_t j = size_t(ny) * w + size_t(nx);
        if (labels[j] != MP_UNLABELLED) continue;
        // Insertion keeps equal greys in direction order.
        int at = f.count;
        while (at > 0 && greys[at - 1] > int(grey[j])) {
          greys[at] = greys[at - 1];
          f.nx[at] = f.nx[at - 1];
          f.ny[at] = f.ny[at - 1];
          --at;
        }
        greys[at] = grey[j];
        f.nx[at] = nx;
        f.ny[at] = ny;
        ++f.count;
      }
    };
    visit(sx, sy, 0, grey[size_t(sy) * w + size_t(sx)]);
    while (top > 0) {
      Frame& f = stack[top - 1];
      if (f.next == f.count) {
        --top;
        continue;
      }
      const int k = f.next++;
      visit(f.nx[k], f.ny[k], f.d + 1, f.grey);
    }
  }
};

}  // namespace

int MP_calcPixelOelbild(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  const MP_ArgView<MP_OelbildArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float f = params->previewscalingfactor;
  const float depthF = std::pow(args.get<"depth">(), 1.2f) * 1000.0f * std::pow(f, 2.0f) + 1.0f;
  const int tolerance =
      MP_TruncToRange(args.get<"greyTolerance">() * 0.04f * 3.0f * 65535.0f, INT32_MIN + 1, INT32_MAX);
  int method;
  float opacity;
  MP_FrameLayerRow(params, 4, &method, &opacity);

  MP_RegionMaps maps;
  if (!MP_RegionAllocate(maps, width, height)) return MP_OUTOFMEMORY;
  const MP_LightBuffer<uint16_t> grey(uint64_t(width) * uint64_t(height));
  if (!grey) return MP_OUTOFMEMORY;
  // The fill's depth stays below min(D, G + 1).
  const uint64_t frames =
      MP_RegionStackFrames(MP_MinF(depthF, float(tolerance < 0 ? 0 : tolerance) + 1.0f), width, height);
  const MP_LightBuffer<Frame> stack(frames);
  if (!stack) return MP_OUTOFMEMORY;

  // The wax stage gets the block as it was before the areas were prepared.
  MP_Params wax;
  std::memcpy(&wax, params, sizeof(MP_Params));
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_REGION_OUTPUT,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;

  uint16_t* g = grey.get();
  const size_t w = size_t(width);
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (size_t i = size_t(first) * w; i < size_t(end) * w; ++i) {
      const uint16_t* p = src + i * 3;
      g[i] = uint16_t((uint32_t(p[0]) + 2u * p[1] + p[2]) >> 2);
    }
  });
  const int depth = int(MP_RegionStackFrames(depthF, width, height));
  const OelbildFill fill{g, maps.labels.get(), width, height, depth, tolerance, stack.get()};
  const uint32_t regions = MP_RegionRingScan(maps, 0.5f, fill);
  MP_RegionStatistics(maps, src, regions);
  MP_FrameRunPasses(run, MP_RegionColourOp{maps.labels.get(), maps.sums, maps.counts.get(), width, true});
  ProgressUpdate(g_iProgressStepId, g_fProgressScale * 0.75f + g_fProgressBase);
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;

  // The wax stage keeps the smoothing as its radius.
  const MP_ArgBlock<MP_WaxPaintArgs> stage(&wax);
  stage.set<"strength">(0.5f);
  stage.set<"lightDirectionX">(args.get<"lightDirectionX">() * 0.3f + 0.35f);
  stage.set<"lightDirectionY">(args.get<"lightDirectionY">() * 0.3f + 0.35f);
  stage.setLayer(float(method), opacity * 100.0f);
  stage.copyAreas(MP_ArgView<MP_OelbildArgs>(&wax).areas());
  // A failure of the wax stage leaves the region painting in the destination.
  MP_calcPixelWaxPaint(width, height, dst, dst, srcPixelBytes, dstPixelBytes, &wax);
  return MP_SUCCESS;
}

void MP_RegisterOilPicture() {
  MP_RegisterOperator("MP_calcPixelOelbild", &MP_calcPixelOelbild);
  MP_RegisterOperatorArgs("MP_calcPixelOelbild", MP_OelbildArgs);
}
