// Rotation and zoom passes: a grid of candidate centres around the image
// centre, candidate angles crowding near 0 and zoom factors in even steps,
// each scored on a coarse grid of reference samples.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/align_params.h"
#include "image/samplers.h"
#include "operators/hdr/align_frame.h"
#include "operators/hdr/align_passes.h"
#include "operators/hdr/hdr_rows.h"
#include "operators/hdr/threshold_bitmap.h"

namespace {

constexpr float kPi = 3.14159265358979f;

struct Point {
  float x, y;
};

// rot(p) = c + R(angle) (p - c), with the angle's cosine and sine taken once
// per candidate (the same map as turning p's polar angle about c).
struct Turn {
  double ca, sa, cx, cy;
  Turn(float angle, float x, float y) : ca(std::cos(double(angle))), sa(std::sin(double(angle))), cx(x), cy(y) {}
  Point operator()(double px, double py) const {
    const double dx = px - cx, dy = py - cy;
    return {float(cx + dx * ca - dy * sa), float(cy + dx * sa + dy * ca)};
  }
};

inline Point Rotate(float px, float py, float angle, float cx, float cy) { return Turn(angle, cx, cy)(px, py); }

inline bool IsCentre(int width, int height, float cx, float cy) {
  return std::fabs(float(width) * 0.5f - cx) < 0.001f && std::fabs(float(height) * 0.5f - cy) < 0.001f;
}

// Offsets 0, -1, 1, -2, 2, .. up to +-q, as the k-th of 2q + 1.
inline int AlternatingOffset(int k) { return (k & 1) ? -((k + 1) / 2) : k / 2; }

struct Grid {
  int sx, sy, ncols, nrows;
};
inline Grid SampleGrid(int width, int height, int rate) {
  rate = std::max(rate, 1);
  Grid g;
  g.sx = std::max(width / rate, 1);
  g.sy = std::max(height / rate, 1);
  g.ncols = (width + g.sx - 1) / g.sx;
  g.nrows = (height + g.sy - 1) / g.sy;
  return g;
}

inline int RotationRate(int width, int height, float cx, float cy) {
  return IsCentre(width, height, cx, cy) ? MP_align_score_abtastrate : MP_align_rotate_abtastrate;
}
inline int ZoomRate(int width, int height, float cx, float cy) {
  return IsCentre(width, height, cx, cy) ? MP_align_match_abtastrate : MP_align_zoom_abtastrate;
}

// The corner-interpolated source position of every destination pixel.
struct Corners {
  Point p00, pw0, p0h, pwh;
};

// The row workers write every destination pixel: a pixel whose source lies
// outside the image keeps the exposure's own value (read from the source at
// its own position), so the working copy needs no copy of the exposure first.
inline void KeepPixel(const uint16_t* source, int width, int x, int y, uint16_t* d) {
  const uint16_t* s = source + (size_t(y) * size_t(width) + size_t(x)) * 3;
  d[0] = s[0];
  d[1] = s[1];
  d[2] = s[2];
}

void RotateRows(int interpolate, int width, int height, int firstRow, int endRow, const Corners& c,
                uint16_t* destination, const uint16_t* source) {
  for (int y = firstRow; y < endRow; ++y) {
    const float fy = float(y) / float(height);
    const Point l{c.p00.x + (c.p0h.x - c.p00.x) * fy, c.p00.y + (c.p0h.y - c.p00.y) * fy};
    const Point r{c.pw0.x + (c.pwh.x - c.pw0.x) * fy, c.pw0.y + (c.pwh.y - c.pw0.y) * fy};
    uint16_t* d = destination + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x, d += 3) {
      const float fx = float(x) / float(width);
      const float sx = l.x + (r.x - l.x) * fx, sy = l.y + (r.y - l.y) * fx;
      const int ix = int(sx), iy = int(sy);
      if (sx < 0.0f || sy < 0.0f || ix >= width || iy >= height) {
        KeepPixel(source, width, x, y, d);
        continue;
      }
      if (interpolate >= 1) {
        MP_SampleRGB48BilinearTable(sx, sy, width, height, source, d);
      } else {
        const uint16_t* s = source + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
      }
    }
  }
}

void ZoomRows(int interpolate, int width, int height, int firstRow, int endRow, const Corners& c,
              uint16_t* destination, const uint16_t* source, const MP_RowResampleEntry* table) {
  const float X0 = c.p00.x, X1 = c.pw0.x, Y0 = c.p00.y, Y1 = c.p0h.y;
  const float dx = (X1 - X0) / float(width);
  const bool spanInside = X0 >= 0.0f && X1 <= float(width);
  for (int y = firstRow; y < endRow; ++y) {
    const float sy = Y0 + (float(y) / float(height)) * (Y1 - Y0);
    const int iy = int(sy);
    uint16_t* d = destination + size_t(y) * size_t(width) * 3;
    const uint16_t* own = source + size_t(y) * size_t(width) * 3;
    if (sy < 0.0f || iy >= height) {
      std::memcpy(d, own, size_t(width) * 6);
      continue;
    }
    if (interpolate >= 1) {
      if (!spanInside) std::memcpy(d, own, size_t(width) * 6);  // the columns left out keep it
      if (table) {
        if (spanInside) MP_ResampleRowRGB48ByTable(X0, dx, sy, width, height, source, d, table);
        else MP_ResampleRowRGB48InsideByTable(X0, dx, sy, width, height, source, d, table);
      } else if (spanInside) {
        MP_ResampleRowRGB48(X0, dx, sy, width, height, source, d);
      } else {
        MP_ResampleRowRGB48Inside(X0, dx, sy, width, height, source, d);
      }
      continue;
    }
    const uint16_t* srow = source + size_t(iy) * size_t(width) * 3;
    for (int x = 0; x < width; ++x, d += 3) {
      const float sx = X0 + (float(x) / float(width)) * (X1 - X0);
      const int ix = int(sx);
      if (sx < 0.0f || ix >= width) {
        KeepPixel(source, width, x, y, d);
        continue;
      }
      d[0] = srow[size_t(ix) * 3];
      d[1] = srow[size_t(ix) * 3 + 1];
      d[2] = srow[size_t(ix) * 3 + 2];
    }
  }
}

// The frame's steps up to the congruence before; 0 when the search may run.
int PrepareTransformPass(MP_AlignFrame& f, const uint16_t* exposure, bool smooth, float* before) {
  f.BuildBitmap(exposure, false);
  int result = f.CheckInformation();
  if (result != MP_ALIGN_OK) return result;
  if (smooth) MP_SmoothMTB(f.group, 2, f.width, f.height, f.bitmap, f.scratch);
  *before = f.Congruence();
  return *before >= MP_def_pic_percentil_for_equal ? MP_ALIGN_CONGRUENT : MP_ALIGN_OK;
}

inline int CentreSteps(int steps, int pass) {
  return MP_align_pass_reduce == 1 ? std::max(steps - pass + 1, 0) : steps;
}

}  // namespace

float MP_CalcRotationScoreFull(const uint8_t* ref, const uint8_t* bmp, int width, int height, float angle,
                               float cx, float cy) {
  const Grid g = SampleGrid(width, height, RotationRate(width, height, cx, cy));
  const Turn turn(angle, cx, cy);
  int64_t equal = 0, inside = 0;
  for (int y = 0; y < height; y += g.sy)
    for (int x = 0; x < width; x += g.sx) {
      const Point p = turn(x, y);
      const int ix = int(p.x), iy = int(p.y);
      if (p.x < 0.0f || p.y < 0.0f || ix >= width || iy >= height) continue;
      ++inside;
      equal += ref[size_t(y) * size_t(width) + size_t(x)] == bmp[size_t(iy) * size_t(width) + size_t(ix)];
    }
  return inside ? float(equal) / float(inside) : 0.0f;
}

float MP_CalcRotationScore(const uint8_t* ref, const uint8_t* bmp, int width, int height, float angle, float cx,
                           float cy, float minScore) {
  const Grid g = SampleGrid(width, height, RotationRate(width, height, cx, cy));
  const int64_t all = std::max<int64_t>(int64_t(g.ncols) * g.nrows, 1);
  const int64_t limit = minScore > 0.0f ? int64_t(float(all) * minScore) : 0;
  const Turn turn(angle, cx, cy);
  int64_t equal = 0, rows = 0;
  for (int y = 0; y < height; y += g.sy) {
    for (int x = 0; x < width; x += g.sx) {
      const Point p = turn(x, y);
      const int ix = int(p.x), iy = int(p.y);
      if (p.x < 0.0f || p.y < 0.0f || ix >= width || iy >= height) continue;
      equal += ref[size_t(y) * size_t(width) + size_t(x)] == bmp[size_t(iy) * size_t(width) + size_t(ix)];
    }
    ++rows;
    if (minScore > 0.0f && equal + int64_t(g.ncols) * (g.nrows - rows + 2) < limit) break;
  }
  return float(equal) / float(all);
}

float MP_CalcRotationScoreSelect(const uint8_t* ref, const uint8_t* bmp, int width, int height, float angle,
                                 float cx, float cy, float minScore) {
  return MP_align_rotate_singleskip ? MP_CalcRotationScore(ref, bmp, width, height, angle, cx, cy, minScore)
                                    : MP_CalcRotationScoreFull(ref, bmp, width, height, angle, cx, cy);
}

float MP_CalcZoomScore(int*, const uint8_t* ref, const uint8_t* bmp, int width, int height, float zoom, float cx,
                       float cy, float minScore) {
  const int rate = ZoomRate(width, height, cx, cy);
  const Grid g = SampleGrid(width, height, rate);
  const int b = int(float(MP_align_score_border_percent) * float(rate) / 100.0f);
  const int bx = b * g.sx, by = b * g.sy;
  if (width < 30000 && height < 30000) {
    // Mapped columns and rows once per candidate: (reference, zoomed) pairs.
    std::vector<int> cols, rows;
    cols.reserve(size_t(g.ncols) * 2);
    rows.reserve(size_t(g.nrows) * 2);
    for (int x = 0; x < width; x += g.sx) {
      const int zx = int((float(x) - cx) * zoom + cx);
      if (zx < bx) continue;
      if (zx >= width - bx) break;
      cols.push_back(x);
      cols.push_back(zx);
    }
    for (int y = 0; y < height; y += g.sy) {
      const int zy = int((float(y) - cy) * zoom + cy);
      if (zy < by) continue;
      if (zy >= height - by) break;
      rows.push_back(y);
      rows.push_back(zy);
    }
    const int64_t total = int64_t(cols.size() / 2) * int64_t(rows.size() / 2);
    if (total == 0) return 0.0f;
    const int64_t allowed = minScore > 0.0f ? int64_t((1.0f - minScore) * float(total)) : total;
    int64_t equal = 0, misses = 0;
    for (size_t r = 0; r < rows.size(); r += 2) {
      const uint8_t* rr = ref + size_t(rows[r]) * size_t(width);
      const uint8_t* br = bmp + size_t(rows[r + 1]) * size_t(width);
      for (size_t c = 0; c < cols.size(); c += 2) {
        const bool same = rr[cols[c]] == br[cols[c + 1]];
        equal += same;
        misses += !same;
      }
      if (misses > allowed) break;
    }
    return float(equal) / float(total);
  }
  int64_t equal = 0, total = 0;
  for (int y = 0; y < height; y += g.sy) {
    const int zy = int((float(y) - cy) * zoom + cy);
    if (zy < by || zy >= height - by) continue;
    for (int x = 0; x < width; x += g.sx) {
      const int zx = int((float(x) - cx) * zoom + cx);
      if (zx < bx || zx >= width - bx) continue;
      ++total;
      equal += ref[size_t(y) * size_t(width) + size_t(x)] == bmp[size_t(zy) * size_t(width) + size_t(zx)];
    }
  }
  return total ? float(equal) / float(total) : 0.0f;
}

int AlignRotate(int pass, int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
                int height, int interpolate, float, float, float, float* c0, float* c1, int* x0, int* y0, int* x1,
                int* y1, const uint8_t* referenceBitmap) {
  MP_AlignFrame f;
  int result = f.Begin(group, workBuffer, reference, exposure, width, height, referenceBitmap);
  if (result == MP_ALIGN_NULL) return result;
  float before = 0.0f, after = 0.0f;
  if (result == MP_ALIGN_OK) result = PrepareTransformPass(f, exposure, true, &before);
  const float hw = float(width) * 0.5f, hh = float(height) * 0.5f;
  float bestAngle = 0.0f, bcx = hw, bcy = hh, best = 0.0f;
  if (result == MP_ALIGN_OK) {
    const uint8_t* ref = referenceBitmap;
    const uint8_t* bmp = f.bitmap;
    const float baseline = MP_CalcRotationScoreSelect(ref, bmp, width, height, 0.0f, hw, hh, 0.0f);
    if (MP_align_use_self_congruence == 1) before = baseline;
    best = baseline;
    const int Q = CentreSteps(MP_align_rotate_centersteps, pass);
    const int N = std::max(MP_align_rotate_anglesteps, 1);
    const int s = std::max(int(std::pow(float(N), 1.0f / 3.0f) + 0.5f), 1);
    const float span = MP_align_rotate_centerspan;
    auto angleOf = [&](int sign, int i) {
      const float q = float(i) / float(N);
      return float(sign) * q * q * MP_align_rotate_maxangle / 180.0f * kPi;
    };
    for (int ky = 0; ky < 2 * Q + 1; ++ky) {
      const float cy = hh + (float(AlternatingOffset(ky)) / float(Q + 1)) * float(height) * span * 0.5f;
      for (int kx = 0; kx < 2 * Q + 1; ++kx) {
        const float cx = hw + (float(AlternatingOffset(kx)) / float(Q + 1)) * float(width) * span * 0.5f;
        auto consider = [&](float angle) {
          const float score = MP_CalcRotationScoreSelect(ref, bmp, width, height, angle, cx, cy, best);
          if (score > best) {
            best = score;
            bestAngle = angle;
            bcx = cx;
            bcy = cy;
          }
          return score;
        };
        for (int sign = -1; sign <= 1; sign += 2) {
          int iStar = 0, falls = 0;
          float sweepBest = baseline, previous = 0.0f;
          for (int i = s; i <= N; i += s) {
            const float score = consider(angleOf(sign, i));
            if (score > sweepBest) {
              sweepBest = score;
              iStar = i;
            }
            falls = (i > s && score < previous) ? falls + 1 : 0;
            previous = score;
            if (falls >= 3 && score < 0.95f * baseline) break;
          }
          for (int j = std::max(iStar - s + 1, 1); j <= std::min(iStar + s - 1, N); ++j)
            if (j % s != 0) consider(angleOf(sign, j));
        }
      }
    }
    if (std::fabs(bestAngle * 180.0f / kPi) <= 0.0001f) result = MP_ALIGN_NO_IMPROVEMENT;
  }
  Corners c{};
  if (result == MP_ALIGN_OK) {
    const float w = float(width), h = float(height);
    c = {Rotate(0.0f, 0.0f, bestAngle, bcx, bcy), Rotate(w, 0.0f, bestAngle, bcx, bcy),
         Rotate(0.0f, h, bestAngle, bcx, bcy), Rotate(w, h, bestAngle, bcx, bcy)};
    uint16_t* copy = f.copy;
    MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
      RotateRows(interpolate, width, height, int(first), int(end), c, copy, exposure);
    });
    after = MP_align_use_self_congruence == 1 ? best : f.CongruenceOfCopy(true);
    if (f.Improved(before, after)) {
      f.Commit(exposure);
      *x0 = std::max(0, int(std::max(c.p00.x, c.p0h.x)));
      *x1 = std::min(width, int(std::min(c.pw0.x, c.pwh.x)));
      *y0 = std::max(0, int(std::max(c.p00.y, c.pw0.y)));
      *y1 = std::min(height, int(std::min(c.p0h.y, c.pwh.y)));
    } else {
      result = MP_ALIGN_NO_IMPROVEMENT;
    }
  }
  return f.End("AlignRotate", result, before, after, c0, c1);
}

int AlignZoom(int pass, int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
              int height, int interpolate, float, float, float, float* c0, float* c1, int* x0, int* y0, int* x1,
              int* y1, const uint8_t* referenceBitmap) {
  MP_AlignFrame f;
  int result = f.Begin(group, workBuffer, reference, exposure, width, height, referenceBitmap);
  if (result == MP_ALIGN_NULL) return result;
  const bool smooth = MP_align_zoom_singleskip != 0;
  float before = 0.0f, after = 0.0f;
  if (result == MP_ALIGN_OK) result = PrepareTransformPass(f, exposure, smooth, &before);
  const float hw = float(width) * 0.5f, hh = float(height) * 0.5f;
  float bestZoom = 1.0f, bcx = hw, bcy = hh, best = 0.0f;
  if (result == MP_ALIGN_OK) {
    const uint8_t* ref = referenceBitmap;
    const uint8_t* bmp = f.bitmap;
    auto score = [&](float z, float cx, float cy, float minScore) {
      return MP_CalcZoomScore(nullptr, ref, bmp, width, height, z, cx, cy, minScore);
    };
    const float baseline = score(1.0f, hw, hh, 0.0f);
    if (MP_align_use_self_congruence == 1) before = baseline;
    best = baseline;
    const int Q = CentreSteps(MP_align_zoom_centersteps, pass);
    const int S = std::max(MP_align_zoom_steps, 1);
    const float d = std::pow(MP_align_zoom_span_factor, float(pass - 1));
    const float span = MP_align_zoom_centerspan;
    int direction = 0;
    if (MP_align_zoom_predict_direction == 1) {
      const float A = score(0.99f, hw, hh, 0.0f) + score(0.98f, hw, hh, 0.0f);
      const float B = score(1.01f, hw, hh, 0.0f) + score(1.02f, hw, hh, 0.0f);
      if (B - A >= 0.005f) direction = -1;
      else if (A - B >= 0.005f) direction = 1;
    }
    auto consider = [&](float z, float cx, float cy) {
      const float sc = score(z, cx, cy, best);
      if (sc > best) {
        best = sc;
        bestZoom = z;
        bcx = cx;
        bcy = cy;
      }
    };
    for (int ky = 0; ky < 2 * Q + 1; ++ky) {
      const float cy = hh + (float(AlternatingOffset(ky)) / float(Q + 1)) * float(height) * span * 0.5f;
      for (int kx = 0; kx < 2 * Q + 1; ++kx) {
        const float cx = hw + (float(AlternatingOffset(kx)) / float(Q + 1)) * float(width) * span * 0.5f;
        for (int n = 1; n <= 2 * S; ++n) {
          const int k = AlternatingOffset(n);
          if ((direction == 1 && k < 0) || (direction == -1 && k > 0)) continue;
          consider(1.0f - d * MP_align_zoom_percent * float(k) / float(S), cx, cy);
        }
      }
    }
    const float zStar = bestZoom, rcx = bcx, rcy = bcy;
    for (int n = 1; n <= 2 * (S - 1); ++n) {
      const int k = AlternatingOffset(n);
      consider(zStar - (d * MP_align_zoom_percent * float(k) / float(S)) / float(S), rcx, rcy);
    }
    if (std::fabs(bestZoom - 1.0f) <= 0.0001f) result = MP_ALIGN_NO_IMPROVEMENT;
  }
  if (result == MP_ALIGN_OK) {
    const float z = bestZoom;
    const float X0 = (0.0f - bcx) * z + bcx, X1 = (float(width) - bcx) * z + bcx;
    const float Y0 = (0.0f - bcy) * z + bcy, Y1 = (float(height) - bcy) * z + bcy;
    std::vector<MP_RowResampleEntry> table;
    if (interpolate >= 1) {
      table.resize(size_t(width));
      MP_BuildRowResampleTable(X0, (X1 - X0) / float(width), width, table.data());
    }
    const Corners c{{X0, Y0}, {X1, Y0}, {X0, Y1}, {X1, Y1}};
    uint16_t* copy = f.copy;
    const MP_RowResampleEntry* t = table.empty() ? nullptr : table.data();
    MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
      ZoomRows(interpolate, width, height, int(first), int(end), c, copy, exposure, t);
    });
    after = MP_align_use_self_congruence == 1 ? best : f.CongruenceOfCopy(smooth);
    if (f.Improved(before, after)) {
      f.Commit(exposure);
      if (z > 1.0f) {
        *x0 = int(-X0);
        *y0 = int(-Y0);
        *x1 = width - int(X1 - float(width));
        *y1 = height - int(Y1 - float(height));
      }
    } else {
      result = MP_ALIGN_NO_IMPROVEMENT;
    }
  }
  return f.End("AlignZoom  ", result, before, after, c0, c1);
}
