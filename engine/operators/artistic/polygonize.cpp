#include "operators/artistic/polygonize.h"

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/relief_tables.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/polygonize_args.h"
#include "framework/operator_args_view.h"
#include "operators/artistic/posterize_wax_args.h"

namespace {

constexpr int kMaxNodes = 44000;
constexpr int kMaxLabels = 88000;
constexpr int kMaxTriangles = 87998;

void Report(float f) { ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale * f); }

struct FreeLarge {
  void operator()(void* p) const { MP_FreeLarge(p); }
};
template <class T>
using Buffer = std::unique_ptr<T[], FreeLarge>;
template <class T>
Buffer<T> Alloc(uint64_t n) {
  return Buffer<T>(MP_AllocLargeArray<T>(n));
}

struct Node {
  float x, y;
};
struct Triangle {
  int32_t a, b, c;
};

// The working storage of one call; every buffer or none.
struct Work {
  Buffer<uint16_t> image;  // the mosaic, RGB48
  Buffer<uint16_t> edge;   // edge strength
  Buffer<float> lum;       // luminance 0..1
  Buffer<int32_t> labels;  // polygon label per pixel
  Buffer<Node> nodes;
  Buffer<Triangle> tris;
  Buffer<float> acc;      // per label: red, green, blue sums and the count
  Buffer<int32_t> table;  // merge target per label
  Buffer<uint16_t> avg;   // per label: red, green, blue, unused
  bool Allocate(uint64_t px) {
    image = Alloc<uint16_t>(px * 3);
    edge = Alloc<uint16_t>(px);
    lum = Alloc<float>(px);
    labels = Alloc<int32_t>(px);
    nodes = Alloc<Node>(kMaxNodes);
    tris = Alloc<Triangle>(kMaxLabels);
    acc = Alloc<float>(uint64_t(kMaxLabels) * 4);
    table = Alloc<int32_t>(kMaxLabels);
    avg = Alloc<uint16_t>(uint64_t(kMaxLabels) * 4);
    return image && edge && lum && labels && nodes && tris && acc && table && avg;
  }
};

// Accumulates the source colours per label and takes the averages of the
// labels [0, count).
void Averages(const uint16_t* src, const int32_t* labels, size_t px, float* acc, uint16_t* avg, int count) {
  for (size_t i = 0; i < px; ++i) {
    float* a = acc + size_t(labels[i]) * 4;
    const uint16_t* s = src + i * 3;
    a[0] += float(s[0]);
    a[1] += float(s[1]);
    a[2] += float(s[2]);
    a[3] += 1.0f;
  }
  for (int k = 0; k < count; ++k) {
    const float* a = acc + size_t(k) * 4;
    uint16_t* v = avg + size_t(k) * 4;
    if (a[3] > 0.0f) {
      const float inv = 1.0f / a[3];
      for (int c = 0; c < 3; ++c) v[c] = uint16_t(MP_TruncToRange(a[c] * inv, 0, 65535));
    } else {
      v[0] = v[1] = v[2] = 0;
    }
  }
}

}  // namespace

int MP_calcPixelPolygonize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_PolygonizeArgs> p(params);
  const float psf = params->previewscalingfactor;
  const float ukm = params->unit_kernel_multiplier;
  // The edge window's offsets are held to the weight tables (at most 500).
  const int r = MP_TruncToRange(p.get<"radius">() * 50.0f * psf * ukm, 1, MP_RELIEF_TABLE_HALF);
  const int N = MP_TruncToRange(p.get<"density">() * p.get<"density">() * 195.0f + 5.0f, 5, 200);
  const bool triangles = MP_TruncToRange(p.get<"shape">() + 3.01f, -1000, 1000) == 3;
  const float outline = p.get<"outline">() * psf;
  const float detail = p.get<"detail">();
  const int tolerance = MP_TruncToRange(p.get<"tolerance">() * 16.0f * 256.0f, 0, 65536);

  const uint64_t px = uint64_t(width) * uint64_t(height);
  Work work;
  auto copy = std::make_unique<MP_Params>(*params);
  if (!work.Allocate(px)) return MP_OUTOFMEMORY;
  std::memset(work.image.get(), 0, size_t(px) * 6);
  const int threads = MP_UI_GetIdealThreadCount();

  // Square roots, the luminance plane and the edge weights.
  MP_FillGammaTable(0.5f, threads);
  MP_FrameJob lumJob;
  lumJob.width = width;
  lumJob.height = height;
  lumJob.source = src;
  lumJob.plane = work.lum.get();
  TaskFuncParams t{};
  t.pJob = &lumJob;
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_FloatLuminanceWorker, t, uint32_t(height), threads);
  MP_FillReliefWeights(r, MP_MaxI(r, params->lx_max));

  // Edge plane: the luminance slope over the kernel, e = min(1, |gx| + |gy|), as sqrt(e).
  {
    const MP_KernelWalk walk{width, height, r, 1, params->lx, false};
    const float* plane = work.lum.get();
    uint16_t* edge = work.edge.get();
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    MP_RunRowPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (uint32_t y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x) {
          const uint16_t* s = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
          const float lc = lr * (float(s[0]) * MP_U16_TO_FLOAT) + lg * (float(s[1]) * MP_U16_TO_FLOAT) +
                           lb * (float(s[2]) * MP_U16_TO_FLOAT);
          const MP_ReliefSlope g = MP_ReliefSlopeAt(walk, plane, x, int(y), lc, 5.0f);
          const float e = MP_MinF(1.0f, MP_Fabs(g.sx) + MP_Fabs(g.sy));
          const int i = MP_TruncToRange(e * 65535.0f, 0, 65535);
          edge[size_t(y) * size_t(width) + size_t(x)] =
              uint16_t(MP_TruncToRange(MP_SharedFloatTable[i] * 65535.0f, 0, 65535));
        }
    });
  }
  Report(0.25f);

  // Nodes: a jittered grid, each node moved to the strongest edge in its window.
  MP_SetRandomSeed(0x12345678);
  const float longer = float(MP_MaxI(width, height));
  // A picture so narrow that a side gets no cell still gets one.
  const int nx = MP_MaxI(1, MP_TruncToRange(float(width) / longer * float(N), 0, 200));
  const int ny = MP_MaxI(1, MP_TruncToRange(float(height) / longer * float(N), 0, 200));
  const float wm = float(width - 1), hm = float(height - 1);
  const int jx = MP_MaxI(1, MP_TruncToRange(wm / float(nx) * 0.4f, 0, 1 << 30));
  const int jy = MP_MaxI(1, MP_TruncToRange(hm / float(ny) * 0.4f, 0, 1 << 30));
  const float fx = width > 1 ? wm : 1.0f, fy = height > 1 ? hm : 1.0f;
  const uint16_t* edge = work.edge.get();
  int nodes = 0;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      int x0 = int((float(i) - 0.49f) / float(nx) * wm), x1 = int((float(i) + 0.49f) / float(nx) * wm);
      int y0 = int((float(j) - 0.49f) / float(ny) * hm), y1 = int((float(j) + 0.49f) / float(ny) * hm);
      if (i == 0) x0 = 0, x1 = 1;
      if (i == nx) x0 = width - 1, x1 = width;
      if (j == 0) y0 = 0, y1 = 1;
      if (j == ny) y0 = height - 1, y1 = height;
      int x = MP_ClampI(int(float(i) / float(nx) * wm), 0, width - 1);
      int y = MP_ClampI(int(float(j) / float(ny) * hm), 0, height - 1);
      uint16_t best = edge[size_t(y) * size_t(width) + size_t(x)];
      if (i > 0 && i < nx) x += (MP_GetRandom() & 1) ? MP_GetRandom() % jx : -(MP_GetRandom() % jx);
      if (j > 0 && j < ny) y += (MP_GetRandom() & 1) ? MP_GetRandom() % jy : -(MP_GetRandom() % jy);
      x = MP_ClampI(x, 0, width - 1);
      y = MP_ClampI(y, 0, height - 1);
      x0 = MP_ClampI(x0, 0, width), x1 = MP_ClampI(x1, 0, width);
      y0 = MP_ClampI(y0, 0, height), y1 = MP_ClampI(y1, 0, height);
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          const uint16_t v = edge[size_t(yy) * size_t(width) + size_t(xx)];
          if (v > best) best = v, x = xx, y = yy;
        }
      if (nodes < kMaxNodes) work.nodes[size_t(nodes++)] = {float(x) / fx, float(y) / fy};
    }
  Report(0.3f);

  // Mesh: two triangles per cell.
  int triCount = 0;
  const int stride = nx + 1;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (triCount >= kMaxTriangles) break;
      const int a = j * stride + i;
      work.tris[size_t(triCount++)] = {a, a + 1, a + stride};
      work.tris[size_t(triCount++)] = {a + 1, a + stride + 1, a + stride};
    }

  // Labels: each triangle scan-converted in list order.
  int32_t* labels = work.labels.get();
  std::memset(labels, 0, size_t(px) * 4);
  float* acc = work.acc.get();
  int maxLabel = -1;
  for (int k = 0; k < triCount; ++k) {
    const Triangle& tr = work.tris[size_t(k)];
    int cx[3], cy[3];
    const int idx[3] = {tr.a, tr.b, tr.c};
    for (int v = 0; v < 3; ++v) {
      const Node& n = work.nodes[size_t(idx[v] < nodes ? idx[v] : 0)];
      cx[v] = MP_TruncToRange(float(width) * n.x, -(1 << 28), 1 << 28);
      cy[v] = MP_TruncToRange(float(height) * n.y, -(1 << 28), 1 << 28);
    }
    const int label = triangles ? k : k >> 1;
    const int yMin = MP_ClampI(MP_MinI(cy[0], MP_MinI(cy[1], cy[2])), 0, height);
    const int yMax = MP_ClampI(MP_MaxI(cy[0], MP_MaxI(cy[1], cy[2])), 0, height);
    for (int y = yMin; y < yMax; ++y) {
      int xl = 100000000, xr = -100000000;
      for (int e = 0; e < 3; ++e) {
        int a = e, b = (e + 1) % 3;
        if (cy[a] == cy[b]) continue;
        if (cy[a] > cy[b]) std::swap(a, b);
        if (y < cy[a] || y > cy[b]) continue;
        const int x = int(float(y - cy[a]) * float(cx[b] - cx[a]) / float(cy[b] - cy[a]) + float(cx[a]));
        xl = MP_MinI(xl, x);
        xr = MP_MaxI(xr, x);
      }
      const int from = MP_MaxI(xl, 0), to = MP_MinI(xr, width);
      int32_t* row = labels + size_t(y) * size_t(width);
      for (int x = from; x < to; ++x) row[x] = label;
    }
    maxLabel = MP_MaxI(maxLabel, label);
    std::memset(acc + size_t(k) * 4, 0, 16);
  }
  if (triCount == 0) std::memset(acc, 0, 16);  // label 0 of the uncovered pixels
  Report(0.35f);

  // Colours: the mean of each label, then the merge of similar labels.
  uint16_t* avg = work.avg.get();
  Averages(src, labels, size_t(px), acc, avg, MP_MaxI(triCount, 1));
  Report(0.4f);
  if (tolerance > 0 && maxLabel >= 0) {
    int32_t* table = work.table.get();
    for (int i = 0; i <= maxLabel; ++i) table[i] = i;
    for (int i = 0; i <= maxLabel; ++i) {
      if (table[i] != i) continue;
      const uint16_t* a = avg + size_t(i) * 4;
      for (int k = i + 1; k <= maxLabel; ++k) {
        if (table[k] != k) continue;
        const uint16_t* b = avg + size_t(k) * 4;
        if (std::abs(int(a[0]) - int(b[0])) < tolerance && std::abs(int(a[1]) - int(b[1])) < tolerance &&
            std::abs(int(a[2]) - int(b[2])) < tolerance)
          table[k] = i;
      }
    }
    for (size_t i = 0; i < size_t(px); ++i) labels[i] = table[labels[i]];
    std::memset(acc, 0, size_t(maxLabel + 1) * 16);
    Averages(src, labels, size_t(px), acc, avg, maxLabel + 1);
  }

  // Fill, detail and outlines, in row bands.
  uint16_t* image = work.image.get();
  const size_t w = size_t(width);
  MP_ParallelBands(uint32_t(height), threads, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i)
      std::memcpy(image + i * 3, avg + size_t(labels[i]) * 4, 6);
  });
  Report(0.43f);
  if (detail > 0.0f) {
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    MP_RunRowPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
        const uint16_t* a = src + i * 3;
        uint16_t* b = image + i * 3;
        const float la = lr * float(a[0]) + lg * float(a[1]) + lb * float(a[2]);
        float lbv = lr * float(b[0]) + lg * float(b[1]) + lb * float(b[2]);
        const float T = la * detail + (1.0f - detail) * lbv;
        if (!(lbv > 0.0f)) lbv = 0.001f;
        for (int c = 0; c < 3; ++c) {
          const float v = float(b[c]) * T / lbv;
          b[c] = v >= 65535.0f ? uint16_t(65535) : uint16_t(MP_TruncToRange(v, 0, 65535));
        }
      }
    });
  }
  Report(0.47f);
  if (outline > 0.0f) {
    const int32_t a = MP_TruncToRange((1.0f - outline) * 16384.0f, 0, 16384);
    const float colour[3] = {p.get<"outlineColourRed">(), p.get<"outlineColourGreen">(),
                             p.get<"outlineColourBlue">()};
    int32_t col[3];
    for (int c = 0; c < 3; ++c) col[c] = MP_TruncToRange(colour[c] * 65535.0f, 0, 65535);
    MP_ParallelBands(uint32_t(height), threads, [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (uint32_t y = y0; y < y1; ++y) {
        const int32_t* up = labels + size_t(y > 0 ? y - 1 : 0) * w;
        const int32_t* mid = labels + size_t(y) * w;
        const int32_t* down = labels + size_t(int(y) + 1 < height ? y + 1 : y) * w;
        for (size_t x = 0; x < w; ++x) {
          const int32_t l = mid[x];
          const size_t xl = x > 0 ? x - 1 : 0, xr = x + 1 < w ? x + 1 : x;
          if (up[x] == l && down[x] == l && mid[xl] == l && mid[xr] == l) continue;
          uint16_t* q = image + (size_t(y) * w + x) * 3;
          for (int c = 0; c < 3; ++c) q[c] = uint16_t((int32_t(q[c]) * a + col[c] * (16384 - a)) >> 14);
        }
      }
    });
  }
  Report(0.5f);
  work.edge.reset();
  work.lum.reset();
  work.labels.reset();

  // Wax finish on the mosaic, with a block of its own.
  if (p.get<"wax">() > 0.0f) {
    MP_CalcKernelGeometry(MP_TruncToRange(psf * 12.5f * ukm, 0, 1 << 20), copy.get());
    const MP_ArgBlock<MP_WaxPaintArgs> wax(copy.get());
    wax.set<"radius">(0.25f), wax.set<"strength">(p.get<"wax">());
    wax.set<"lightDirectionX">(0.42f), wax.set<"lightDirectionY">(0.42f);
    wax.setLayer(0.0f, 100.0f);
    wax.clearAreas();
    MP_calcPixelWaxPaint(width, height, image, image, srcPixelBytes, dstPixelBytes, copy.get());
  }
  Report(0.85f);

  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  const int rc = MP_FrameBlendResult(MP_FRAME_ARTISTIC, args, image);
  if (rc != MP_SUCCESS) return rc;
  Report(1.0f);
  return MP_SUCCESS;
}

void MP_RegisterPolygonize() {
  MP_RegisterOperator("MP_calcPixelPolygonize", &MP_calcPixelPolygonize);
  MP_RegisterOperatorArgs("MP_calcPixelPolygonize", MP_PolygonizeArgs);
}
