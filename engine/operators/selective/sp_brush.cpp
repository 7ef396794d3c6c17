#include "operators/selective/sp_brush.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "image/box_blur.h"

namespace {

constexpr int N = MP_SP_BRUSH_SIDE;
constexpr int C = MP_SP_BRUSH_CENTRE;
constexpr size_t kPlane = size_t(N) * N;
constexpr int kQueue = 11311;

// The brush's planes, allocated once on first use and kept for the process.
struct Planes {
  uint16_t brush[kPlane];
  uint16_t patch[kPlane * 3];
  uint16_t edge[kPlane];
  uint8_t disc[kPlane];
  uint16_t queueX[2][kQueue];
  uint16_t queueY[2][kQueue];
  uint16_t penalty[65536];
  uint16_t temp[kPlane * 3];  // work plane of the blurs
};

Planes* g_planes = nullptr;
bool g_planesFailed = false;
float g_edgeValue = -1.0f;  // e the penalty table was built for

// The square of the brush plane outside which every brush value is 0 (ends
// exclusive); the work of a dab stays inside the squares it can reach, so a
// small brush costs little on the large plane.
struct Box {
  int y0 = 0, y1 = 0, x0 = 0, x1 = 0;
  bool Empty() const { return y1 <= y0 || x1 <= x0; }
};
Box g_brushBox;

// The square of half side h around the centre, clipped to the plane.
Box AroundCentre(int64_t h) {
  const int lo = int(std::clamp<int64_t>(C - h, 0, N)), hi = int(std::clamp<int64_t>(C + h + 1, 0, N));
  return Box{lo, hi, lo, hi};
}
Box Grown(const Box& b, int g) {
  return Box{MP_MaxI(b.y0 - g, 0), MP_MinI(b.y1 + g, N), MP_MaxI(b.x0 - g, 0), MP_MinI(b.x1 + g, N)};
}

// Zeroes the brush inside its square (everything outside is 0 already).
void ClearBrush(Planes* P) {
  const Box& b = g_brushBox;
  if (!b.Empty())
    for (int y = b.y0; y < b.y1; ++y) std::memset(P->brush + size_t(y) * N + b.x0, 0, size_t(b.x1 - b.x0) * 2);
  g_brushBox = Box{};
}

Planes* GetPlanes() {
  if (!g_planes && !g_planesFailed) {
    void* mem = MP_MallocLarge(sizeof(Planes));
    if (!mem) {
      g_planesFailed = true;
      return nullptr;
    }
    g_planes = static_cast<Planes*>(mem);
    std::memset(g_planes->brush, 0, sizeof(g_planes->brush));
  }
  return g_planes;
}

inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN gives 0

template <class Body>
void Bands(int first, int end, Body&& body) {
  if (end <= first) return;
  MP_BandPlan plan;
  plan.first = uint32_t(first);
  plan.total = uint32_t(end - first);
  plan.bands = MP_UI_GetIdealThreadCount();
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) { body(int(f), int(e)); });
}

inline void AtomicMax(uint16_t* p, uint16_t v) {
  std::atomic_ref<uint16_t> a(*p);
  uint16_t cur = a.load(std::memory_order_relaxed);
  while (cur < v && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
  }
}

// The patch rows and columns that lie inside a picture of width x height for
// the picked pixel (x, y); empty when the pixel is far outside.
struct Area {
  int py0, py1, px0, px1;  // ends exclusive
};
Area ToolArea(int x, int y, int width, int height) {
  auto lo = [](int v) { return int(std::max<int64_t>(C - int64_t(v), 0)); };
  auto hi = [](int v, int size) { return int(std::clamp<int64_t>(int64_t(size) - v + C, 0, N)); };
  return Area{lo(y), hi(y, height), lo(x), hi(x, width)};
}
// The part of the tool area where the brush is not 0.
Area BrushArea(int x, int y, int width, int height) {
  Area a = ToolArea(x, y, width, height);
  const Box& b = g_brushBox;
  a.py0 = MP_MaxI(a.py0, b.y0), a.py1 = MP_MinI(a.py1, b.y1);
  a.px0 = MP_MaxI(a.px0, b.x0), a.px1 = MP_MinI(a.px1, b.x1);
  return a;
}

void PaintFlood(Planes* P, int R, int64_t R2, float strength, int T) {
  ClearBrush(P);
  // The fill reads the disc marks one pixel beyond the radius at most.
  const Box d = AroundCentre(int64_t(R) + 2);
  for (int py = d.y0; py < d.y1; ++py)
    for (int px = d.x0; px < d.x1; ++px) {
      const int64_t dx = px - C, dy = py - C;
      P->disc[size_t(py) * N + px] = dx * dx + dy * dy > R2 ? 1 : 0;
    }
  P->brush[size_t(C) * N + C] = uint16_t(int(strength * 65535.0f));
  P->disc[size_t(C) * N + C] = 2;
  int cur = 0, count = 1;
  P->queueX[0][0] = uint16_t(C), P->queueY[0][0] = uint16_t(C);
  const double k = double(strength) * 65535.0 / double(R2);
  static constexpr int kDx[4] = {0, -1, 1, 0}, kDy[4] = {-1, 0, 0, 1};  // above, left, right, below
  for (int64_t gen = 0; gen < int64_t(N) * N && count > 0; ++gen) {
    const int next = 1 - cur;
    int added = 0;
    for (int q = 0; q < count; ++q) {
      const int qx = P->queueX[cur][q], qy = P->queueY[cur][q];
      for (int n = 0; n < 4; ++n) {
        const int nx = qx + kDx[n], ny = qy + kDy[n];
        if (nx < 0 || nx >= N || ny < 0 || ny >= N) continue;
        const size_t i = size_t(ny) * N + nx;
        if (P->disc[i] != 0 || int(P->edge[i]) >= T || added >= kQueue) continue;
        P->disc[i] = 2;
        const int64_t dx = nx - C, dy = ny - C;
        P->brush[i] = uint16_t(std::clamp<int64_t>(int64_t(double(R2 - dx * dx - dy * dy) * k), 0, 65535));
        P->queueX[next][added] = uint16_t(nx), P->queueY[next][added] = uint16_t(ny);
        ++added;
      }
    }
    cur = next, count = added;
  }
  g_brushBox = AroundCentre(int64_t(R) + 1);
}

// How far a ray of length R can run: the decay's rounding lets it outrun
// its length by up to R * R / 65536 steps.
int64_t RayReach(int R) { return int64_t(R) + int64_t(R) * R / 65536 + 8; }

void PaintRays(Planes* P, int R, float strength, int T) {
  ClearBrush(P);
  const int n = int(float(R) * 6.2831855f);
  const int S = int(strength * 16384.0f);
  Bands(0, n, [&](int f, int e) {
    for (int i = f; i < e; ++i) {
      const float a = float(i) / float(n) * 6.2831855f;
      const int dx = -int(sinf(a) * float(R)), dy = -int(cosf(a) * float(R));
      const float L = sqrtf(float(dx * dx + dy * dy));
      const int decay = L > 0.0f ? int(65536.0f / L) : 65536;  // a ray of length 0 writes one step
      const int64_t stepX = L > 0.0f ? int64_t(float(dx) / L * 65536.0f) : 0;
      const int64_t stepY = L > 0.0f ? int64_t(float(dy) / L * 65536.0f) : 0;
      int64_t posX = int64_t(C) << 16, posY = int64_t(C) << 16;
      int E = 65535;
      while (E > 0) {
        const int px = int(posX >> 16), py = int(posY >> 16);
        // Rays that outrun their length by the decay's rounding stop at the patch edge.
        if (px < 0 || px >= N || py < 0 || py >= N) break;
        const uint16_t value = uint16_t((E * S) >> 14);
        AtomicMax(&P->brush[size_t(py) * N + px], value);
        if (py > 0) AtomicMax(&P->brush[size_t(py - 1) * N + px], value);
        if (px > 0) AtomicMax(&P->brush[size_t(py) * N + px - 1], value);
        if (px + 1 < N) AtomicMax(&P->brush[size_t(py) * N + px + 1], value);
        if (py + 1 < N) AtomicMax(&P->brush[size_t(py + 1) * N + px], value);
        const int ev = P->edge[size_t(py) * N + px];
        if (ev > T) E -= P->penalty[ev - T];
        E -= decay;
        posX += stepX, posY += stepY;
      }
    }
  });
  g_brushBox = AroundCentre(RayReach(R) + 1);
}

}  // namespace

uint16_t* MP_GetSPBrushBuffer() {
  Planes* P = GetPlanes();
  return P ? P->brush : nullptr;
}

void MP_MT_PaintSPBrush(int mode, int x, int y, int width, int height, const uint16_t* picture, float size,
                        float strength, float edgeDetect, float softness) {
  Planes* P = GetPlanes();
  if (!P || !picture || width < 1 || height < 1) return;
  size = Unit(size), strength = Unit(strength), edgeDetect = Unit(edgeDetect), softness = Unit(softness);
  const int R = MP_MaxI(int(size * 705.0f), 1);
  const int64_t R2 = std::max<int64_t>(int64_t(R) * R, 1);
  float e = edgeDetect < 0.001f ? 0.0f : edgeDetect;
  e = powf(e, 0.166f);
  const int T = e < 0.001f ? 65536 : int((1.0f - e) * 16384.0f + (1.0f - 0.99f * e) * 2048.0f);
  if (e != g_edgeValue) {
    Bands(0, 65536, [&](int f, int end) {
      for (int i = f; i < end; ++i)
        P->penalty[i] = uint16_t(MP_MinI(int(powf(float(i) / 65535.0f, 1.0f - 0.25f * e) * e * 65535.0f), 65535));
    });
    g_edgeValue = e;
  }
  // The picture around (x, y), edge-clamped, as far as the brush and the
  // blur feeding its edge plane reach.
  const Box reach = AroundCentre(RayReach(R) + 16);
  Bands(reach.y0, reach.y1, [&](int f, int end) {
    for (int py = f; py < end; ++py) {
      const int sy = int(std::clamp<int64_t>(int64_t(y) + py - C, 0, height - 1));
      const uint16_t* row = picture + size_t(sy) * width * 3;
      uint16_t* out = P->patch + size_t(py) * N * 3;
      for (int px = reach.x0; px < reach.x1; ++px) {
        const int sx = int(std::clamp<int64_t>(int64_t(x) + px - C, 0, width - 1));
        std::memcpy(out + 3 * px, row + 3 * size_t(sx), 6);
      }
    }
  });
  // Only the rows the brush can reach are blurred.
  const int s = MP_MinI(709 - R, C);
  const int blurRows = 2 * (C - s);
  if (blurRows > 0) {
    uint16_t* rows = P->patch + size_t(s) * N * 3;
    MP_MT_BlurRGB48KernelSizeEx(4, 1, N, blurRows, rows, rows, 6, 6, P->temp);
  }
  // Local colour contrast inside the disc, 65535 outside it.
  const int Re = MP_MaxI(int(size * 704.0f), 1);
  Bands(reach.y0, reach.y1, [&](int f, int end) {
    static constexpr int kOff[12][2] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0},
                                        {1, 0},  {2, 0},   {-1, 1}, {0, 1},  {1, 1},  {0, 2}};
    for (int py = f; py < end; ++py) {
      uint16_t* er = P->edge + size_t(py) * N;
      for (int px = reach.x0; px < reach.x1; ++px) er[px] = 65535;
      const int dy = std::abs(py - C);
      if (dy > Re) continue;
      const int hw = int(sqrtf(float(Re * Re - dy * dy)));
      for (int px = C - hw; px <= C - 1 + hw; ++px) {
        const uint16_t* c = P->patch + (size_t(py) * N + px) * 3;
        int best = 0;
        for (const auto& o : kOff) {
          const int qx = MP_ClampI(px + o[0], 0, N - 1), qy = MP_ClampI(py + o[1], 0, N - 1);
          const uint16_t* q = P->patch + (size_t(qy) * N + qx) * 3;
          for (int ch = 0; ch < 3; ++ch) best = MP_MaxI(best, std::abs(int(c[ch]) - int(q[ch])));
        }
        er[px] = uint16_t(best);
      }
    }
  });
  if (mode == 2) PaintFlood(P, R, R2, strength, T);
  else if (mode == 1) PaintRays(P, R, strength, T);
  const int k = int(powf(softness, 1.5f) * float(R) * 0.1f);
  if (k < 1 || g_brushBox.Empty()) return;
  // The blur spreads the brush by at most k; a square around the brush with
  // a zero border of that width blurs exactly as the whole plane does.
  const Box b = Grown(g_brushBox, k + 2);
  const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
  uint16_t* sub = P->temp;
  uint16_t* work = P->temp + kPlane;
  for (int yy = 0; yy < bh; ++yy)
    std::memcpy(sub + size_t(yy) * bw, P->brush + size_t(b.y0 + yy) * N + b.x0, size_t(bw) * 2);
  if (k >= 2) MP_MT_BlurUnsignedShortBufferKernelSizeEx(k, 2, bw, bh, sub, sub, 2, 2, work);
  else MP_MT_BlurUnsignedShortBufferKernelSizeEx(1, 1, bw, bh, sub, sub, 2, 2, work);
  for (int yy = 0; yy < bh; ++yy)
    std::memcpy(P->brush + size_t(b.y0 + yy) * N + b.x0, sub + size_t(yy) * bw, size_t(bw) * 2);
  g_brushBox = b;
}

void MP_GetSPBrushBounds(int* x0, int* y0, int* x1, int* y1) {
  const Box& b = g_brushBox;
  if (x0) *x0 = b.x0;
  if (y0) *y0 = b.y0;
  if (x1) *x1 = b.x1;
  if (y1) *y1 = b.y1;
}

void MP_SPGrey16BrushToValue(int x, int y, int width, int height, uint16_t* mask, uint16_t value, int direction) {
  Planes* P = GetPlanes();
  if (!P || !mask || width < 1 || height < 1 || (direction != 1 && direction != -1)) return;
  const Area a = BrushArea(x, y, width, height);
  if (a.px1 <= a.px0 || a.py1 <= a.py0) return;
  const int v = value;
  for (int pass = 0; pass < 2; ++pass)
    Bands(a.py0, a.py1, [&](int f, int e) {
      for (int py = f; py < e; ++py) {
        const uint16_t* br = P->brush + size_t(py) * N;
        uint16_t* mr = mask + size_t(int64_t(y) + py - C) * width;
        for (int px = a.px0; px < a.px1; ++px) {
          uint16_t& mv = mr[int64_t(x) + px - C];
          const int b = br[px] >> 3, m = mv;
          if ((direction == 1 && m < v) || (direction == -1 && m > v))
            mv = uint16_t(((16384 - b) * m + v * b) >> 14);
        }
      }
    });
}

void MP_SPGrey16Fill(int x, int y, int width, int height, uint16_t* mask) {
  MP_SPGrey16BrushToValue(x, y, width, height, mask, 65535, 1);
}
void MP_SPGrey16Erase(int x, int y, int width, int height, uint16_t* mask) {
  MP_SPGrey16BrushToValue(x, y, width, height, mask, 0, -1);
}
void MP_SPGrey16FillValue(int x, int y, int width, int height, uint16_t* mask, uint16_t value) {
  MP_SPGrey16BrushToValue(x, y, width, height, mask, value, 1);
}
void MP_SPGrey16EraseValue(int x, int y, int width, int height, uint16_t* mask, uint16_t value) {
  MP_SPGrey16BrushToValue(x, y, width, height, mask, value, -1);
}

void MP_MT_RestoreSPMaskArea(int x, int y, int width, int height, uint16_t* mask) {
  Planes* P = GetPlanes();
  if (!P || !mask || width < 1 || height < 1) return;
  const double mp = double(width) * double(height) / 1000000.0;
  const int k = mp < 8.0 ? 4 : (mp < 33.0 ? 5 : 6);
  auto* snap = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(width) * uint64_t(height) * 2));
  if (!snap) return;
  const Area a = BrushArea(x, y, width, height);
  if (a.px1 <= a.px0 || a.py1 <= a.py0) return;
  // The snapshot covers the brush's pixels and the mean's reach around them.
  auto clampTo = [](int64_t v, int size) { return int(std::clamp<int64_t>(v, 0, size)); };
  const int sx0 = clampTo(int64_t(x) + a.px0 - C - k, width), sx1 = clampTo(int64_t(x) + a.px1 - C + k, width);
  const int sy0 = clampTo(int64_t(y) + a.py0 - C - k, height), sy1 = clampTo(int64_t(y) + a.py1 - C + k, height);
  if (sx1 > sx0)
    for (int yy = sy0; yy < sy1; ++yy)
      std::memcpy(snap + size_t(yy) * width + sx0, mask + size_t(yy) * width + sx0, size_t(sx1 - sx0) * 2);
  Bands(a.py0, a.py1, [&](int f, int e) {
    for (int py = f; py < e; ++py) {
      const int Y = int(int64_t(y) + py - C);
      const int ya = MP_MaxI(Y - k, 0), yb = MP_MinI(Y + k, height - 1);
      const uint16_t* br = P->brush + size_t(py) * N;
      for (int px = a.px0; px < a.px1; ++px) {
        const int b = br[px] >> 3;
        if (b <= 0) continue;
        const int X = int(int64_t(x) + px - C);
        const int xa = MP_MaxI(X - k, 0), xb = MP_MinI(X + k, width - 1);
        int64_t sum = 0;
        for (int yy = ya; yy <= yb; ++yy) {
          const uint16_t* sr = snap + size_t(yy) * width;
          for (int xx = xa; xx <= xb; ++xx) sum += sr[xx];
        }
        const int avg = int(sum / (int64_t(yb - ya + 1) * (xb - xa + 1)));
        uint16_t& m = mask[size_t(Y) * width + X];
        m = uint16_t((avg * b + (16384 - b) * int(m)) >> 14);
      }
    }
  });
}
