// Local mesh alignment: control points matched by a diamond-patch search of
// the threshold bitmaps, the field of shifts smoothed, and the exposure
// warped triangle by triangle onto the grid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/align_params.h"
#include "core/taskpool.h"
#include "image/samplers.h"
#include "operators/hdr/align_frame.h"
#include "operators/hdr/align_passes.h"
#include "operators/hdr/threshold_bitmap.h"

namespace {

struct MeshPoint {
  float gx, gy;  // grid position
  float mx, my;  // matched position
};

inline int Clamp(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }
inline int AlternatingOffset(int k) { return (k & 1) ? -((k + 1) / 2) : k / 2; }

struct MeshSearch {
  const uint8_t* ref;
  const uint8_t* bmp;
  int width, height, P, Ns, M;
  std::vector<uint8_t> patch;  // (2P + 1)^2 reference bytes around the point

  uint8_t Ref(int x, int y) const {
    return ref[size_t(Clamp(y, height - 1)) * size_t(width) + size_t(Clamp(x, width - 1))];
  }
  uint8_t Bmp(int x, int y) const {
    return bmp[size_t(Clamp(y, height - 1)) * size_t(width) + size_t(Clamp(x, width - 1))];
  }

  void CopyPatch(int px, int py) {
    const int side = 2 * P + 1;
    for (int dy = -P; dy <= P; ++dy)
      for (int dx = -P; dx <= P; ++dx) patch[size_t((dy + P) * side + dx + P)] = Ref(px + dx, py + dy);
  }

  // Equal diamond samples of the candidate, or -1 once its misses reach Ns - M.
  int Count(int x, int y) const {
    const int side = 2 * P + 1, allowed = Ns - M;
    int count = 0, misses = 0;
    for (int dy = -P; dy <= P; dy += 4) {
      const int h = P - std::abs(dy);
      int rowMisses = 0;
      for (int dx = -h; dx <= h; dx += 4) {
        const bool same = Bmp(x + dx, y + dy) == patch[size_t((dy + P) * side + dx + P)];
        count += same;
        rowMisses += !same;
      }
      misses += rowMisses;
      if (misses >= allowed) return -1;
    }
    return count;
  }

  bool QuickTest(int px, int py, int x, int y) const {
    static constexpr int kOff[5][2] = {{0, -2}, {-2, 0}, {0, 0}, {2, 0}, {0, 2}};
    for (const auto& o : kOff)
      if (Bmp(x + o[0], y + o[1]) != Ref(px + o[0], py + o[1])) return false;
    return true;
  }
};

// Fills the destination triangle (grid corners g) from the source under the
// affine map that sends each grid corner to its matched position.
void WarpTriangle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, int interpolate, int width,
                  int height, const uint16_t* source, uint16_t* destination) {
  if (a.gx == a.mx && a.gy == a.my && b.gx == b.mx && b.gy == b.my && c.gx == c.mx && c.gy == c.my) return;
  const float ux = b.gx - a.gx, uy = b.gy - a.gy, vx = c.gx - a.gx, vy = c.gy - a.gy;
  const float det = ux * vy - uy * vx;
  if (det == 0.0f) return;
  // Source = m_a + s (m_b - m_a) + t (m_c - m_a) with (s, t) the triangle
  // coordinates of the destination position.
  auto source_of = [&](float x, float y, float* sx, float* sy) {
    const float px = x - a.gx, py = y - a.gy;
    const float s = (px * vy - py * vx) / det, t = (ux * py - uy * px) / det;
    *sx = a.mx + s * (b.mx - a.mx) + t * (c.mx - a.mx);
    *sy = a.my + s * (b.my - a.my) + t * (c.my - a.my);
  };
  const MeshPoint* v[3] = {&a, &b, &c};
  std::sort(v, v + 3, [](const MeshPoint* p, const MeshPoint* q) { return p->gy < q->gy; });
  const float top = v[0]->gy, bottom = v[2]->gy;
  auto edgeX = [](const MeshPoint* p, const MeshPoint* q, float y) {
    if (q->gy == p->gy) return p->gx;
    return p->gx + (q->gx - p->gx) * (y - p->gy) / (q->gy - p->gy);
  };
  const int rowFirst = int(top), rowLast = int(bottom);
  for (int k = 0; rowFirst + k <= rowLast; ++k) {
    const int row = rowFirst + k;
    const float y = top + float(k);
    if (row < 0 || row >= height || y > bottom) continue;
    const float xl0 = edgeX(v[0], v[2], y);
    const float xl1 = y < v[1]->gy ? edgeX(v[0], v[1], y) : edgeX(v[1], v[2], y);
    const float left = std::min(xl0, xl1), right = std::max(xl0, xl1);
    const int xFirst = std::max(int(std::floor(left)), 0);
    const int xLast = std::min(int(right), width - 1);
    if (xFirst > xLast) continue;
    float sx0, sy0, sx1, sy1;
    source_of(float(xFirst), y, &sx0, &sy0);
    source_of(float(xFirst) + 1.0f, y, &sx1, &sy1);
    const float dsx = sx1 - sx0, dsy = sy1 - sy0;
    if (sy0 < 0.0f || sy0 > float(height)) continue;
    uint16_t* d = destination + (size_t(row) * size_t(width) + size_t(xFirst)) * 3;
    if (interpolate > 0) {
      float sx = sx0, sy = sy0;
      for (int x = xFirst; x <= xLast; ++x, d += 3, sx += dsx, sy += dsy)
        MP_SampleRGB48BilinearTable(sx, sy, width, height, source, d);
    } else {
      int64_t fx = int64_t(sx0 * 16384.0f), fy = int64_t(sy0 * 16384.0f);
      const int64_t ix = int64_t(dsx * 16384.0f), iy = int64_t(dsy * 16384.0f);
      for (int x = xFirst; x <= xLast; ++x, d += 3, fx += ix, fy += iy) {
        const int px = Clamp(int(fx >> 14), width - 1), py = Clamp(int(fy >> 14), height - 1);
        const uint16_t* s = source + (size_t(py) * size_t(width) + size_t(px)) * 3;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
      }
    }
  }
}

}  // namespace

int MP_AlignScrollPass(int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
                       int height, int interpolate, float patchFactor, float rangeFactor, int spacing,
                       float matchRatio, float* c0, float* c1, const uint8_t* referenceBitmap) {
  MP_AlignFrame f;
  int result = f.Begin(group, workBuffer, reference, exposure, width, height, referenceBitmap);
  if (result != MP_ALIGN_OK) return result;
  f.BuildBitmap(exposure, false);
  if ((result = f.CheckInformation()) != MP_ALIGN_OK) return result;
  MP_SmoothMTB(group, 2, width, height, f.bitmap, f.scratch);
  const float before = f.Congruence();
  *c0 = before;
  *c1 = before;
  if (before >= MP_def_pic_percentil_for_equal) return MP_ALIGN_CONGRUENT;

  spacing = std::max(spacing, 1);
  const int64_t cells = int64_t(width) * height / (int64_t(spacing) * spacing);
  const int n = std::clamp(int(std::sqrt(double(cells + 1))), 2, 101);
  std::vector<MeshPoint> grid(size_t(n) * size_t(n));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const float x = float(i) * float(width) / float(n - 1);
      const float y = std::clamp(float(j) * float(height) / float(n - 1), 0.0f, float(height - 1));
      grid[size_t(j * n + i)] = {x, y, x, y};
    }
  const float cw = float(width) / float(n), ch = float(height) / float(n);
  const int P = std::min(10 - int(patchFactor * -54.0f), 64);
  int Ns = 0;
  for (int dy = -P; dy <= P; dy += 4) Ns += ((2 * (P - std::abs(dy)) + 1) >> 2) + 1;
  const float ratio = std::clamp(matchRatio, 0.8f, 0.9999999f);
  const int S0 = 4 - int(float(width + height) * -0.5f * 0.01f * rangeFactor);
  const int Sx = std::min(int(cw * 0.25f), S0), Sy = std::min(int(ch * 0.25f), S0);

  MeshSearch s{referenceBitmap, f.bitmap, width, height, P, Ns, int(float(Ns) * ratio), {}};
  s.patch.resize(size_t(2 * P + 1) * size_t(2 * P + 1));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      MeshPoint& p = grid[size_t(j * n + i)];
      const int px = int(p.gx), py = int(p.gy);
      s.CopyPatch(px, py);
      int best = s.M, stale = 0;
      const int ry = (j == 0 || j == n - 1) ? 0 : Sy, rx = (i == 0 || i == n - 1) ? 0 : Sx;
      for (int ky = 0; ky < 2 * ry + 1 && best < Ns; ++ky) {
        const int oy = AlternatingOffset(ky), y = py + oy;
        const int bestBefore = best;
        if (y >= 0 && y < height) {
          for (int kx = 0; kx < 2 * rx + 1 && best < Ns; ++kx) {
            const int ox = AlternatingOffset(kx), x = px + ox;
            if (x < 0 || x >= width || !s.QuickTest(px, py, x, y)) continue;
            const int count = s.Count(x, y);
            if (count > best) {
              best = count;
              // The offset moves the grid position itself, so a match at
              // offset 0 never shifts a point by its fractional part.
              p.mx = p.gx + float(ox);
              p.my = p.gy + float(oy);
            }
          }
        }
        if (best == bestBefore) {
          if (++stale > MP_align_scroll_searchsteps) break;
        } else {
          stale = 0;
        }
      }
    }

  // Smooth the interior displacements with the 1 2 1 / 2 8 2 / 1 2 1 kernel.
  static constexpr float kW[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
  const std::vector<MeshPoint> matched = grid;
  for (int j = 1; j < n - 1; ++j)
    for (int i = 1; i < n - 1; ++i) {
      float sx = 0.0f, sy = 0.0f;
      for (int b = -1; b <= 1; ++b)
        for (int a = -1; a <= 1; ++a) {
          const MeshPoint& q = matched[size_t((j + b) * n + i + a)];
          sx += kW[b + 1][a + 1] * (q.mx - q.gx);
          sy += kW[b + 1][a + 1] * (q.my - q.gy);
        }
      MeshPoint& p = grid[size_t(j * n + i)];
      p.mx = p.gx + 0.05f * sx;
      p.my = p.gy + 0.05f * sy;
    }

  MP_MT_CopyRGB16Rows(MP_UI_GetIdealThreadCount(), group, width, height, exposure, f.copy);
  for (int j = 0; j < n - 1; ++j)
    for (int i = 0; i < n - 1; ++i) {
      const MeshPoint& p00 = grid[size_t(j * n + i)];
      const MeshPoint& p10 = grid[size_t(j * n + i + 1)];
      const MeshPoint& p11 = grid[size_t((j + 1) * n + i + 1)];
      const MeshPoint& p01 = grid[size_t((j + 1) * n + i)];
      WarpTriangle(p00, p10, p11, interpolate, width, height, exposure, f.copy);
      WarpTriangle(p00, p11, p01, interpolate, width, height, exposure, f.copy);
    }
  const float after = f.CongruenceOfCopy(true);
  *c1 = after;
  if (!f.Improved(before, after)) return MP_ALIGN_NO_IMPROVEMENT;
  f.Commit(exposure);
  return MP_ALIGN_OK;
}

int MP_AlignScrollFine(int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
                       int height, int interpolate, float* c0, float* c1, const uint8_t* referenceBitmap) {
  return MP_AlignScrollPass(group, workBuffer, reference, exposure, width, height, interpolate, 0.0f, 0.0f, 10,
                            0.9f, c0, c1, referenceBitmap);
}
