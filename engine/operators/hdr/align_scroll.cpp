// The alignment frame, the RGB16 copy and shift row workers, and the shift
// search.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/align_params.h"
#include "core/buffers.h"
#include "operators/hdr/align_frame.h"
#include "operators/hdr/align_passes.h"
#include "operators/hdr/hdr_rows.h"
#include "operators/hdr/threshold_bitmap.h"

void MP_AlignFrame::FreeLarge::operator()(uint8_t* p) const { MP_FreeLarge(p); }

int MP_AlignFrame::Begin(int g, void* workBuffer, const uint16_t* reference, const uint16_t* exposure, int w,
                         int h, const uint8_t* refBitmap) {
  start = MP_GetTicks();
  group = g;
  width = w;
  height = h;
  referenceBitmap = refBitmap;
  if (!exposure || !reference) return MP_ALIGN_NULL;
  if (!refBitmap || w < 1 || h < 1) return MP_ALIGN_NO_MEMORY;
  const size_t n = size_t(w) * size_t(h);
  uint8_t* block = static_cast<uint8_t*>(workBuffer);
  if (!block) {
    own.reset(static_cast<uint8_t*>(MP_MallocLarge(uint64_t(n) * 8u)));
    block = own.get();
    if (!block) return MP_ALIGN_NO_MEMORY;
  }
  bitmap = block;
  scratch = block + n;
  copy = reinterpret_cast<uint16_t*>(block + 2 * n);
  return MP_ALIGN_OK;
}

void MP_AlignFrame::BuildBitmap(const uint16_t* image, bool smooth) {
  MP_CalcMTB(group, image, bitmap, width, height, &low, &mid, &high);
  if (smooth) MP_SmoothMTB(group, 2, width, height, bitmap, scratch);
}

int MP_AlignFrame::CheckInformation() const {
  return (high < 0.001f || low > 0.999f) ? MP_ALIGN_NO_INFORMATION : MP_ALIGN_OK;
}

float MP_AlignFrame::Congruence() const {
  return MP_CalcMTBCongruenceSampled(referenceBitmap, bitmap, width, height);
}

float MP_AlignFrame::CongruenceOfCopy(bool smooth) {
  MP_CalcMTB(group, copy, bitmap, width, height, nullptr, nullptr, nullptr);
  if (smooth) MP_SmoothMTB(group, 2, width, height, bitmap, scratch);
  return Congruence();
}

bool MP_AlignFrame::Improved(float c0, float c1) const {
  return c1 > c0 + MP_align_minimum_improvement && c1 >= MP_def_pic_min_equality;
}

void MP_AlignFrame::Commit(uint16_t* exposure) const {
  MP_MT_CopyRGB16Rows(MP_UI_GetIdealThreadCount(), group, width, height, copy, exposure);
}

int MP_AlignFrame::End(const char* name, int result, float before, float after, float* c0, float* c1) const {
  if (c0) *c0 = before;
  if (c1) *c1 = after;
  MP_Log("%s %f -> %f | Time:%9.2f ms \r\n", name, double(before), double(after), MP_GetElapsedMs(start));
  return result;
}

void MP_MT_CopyRGB16Rows(int, int group, int width, int height, const uint16_t* source, uint16_t* destination) {
  if (!source || !destination || width < 1 || height < 1) return;
  const size_t row = size_t(width) * 3;
  if (group < 0) {
    std::memcpy(destination, source, row * size_t(height) * 2);
    return;
  }
  MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    std::memcpy(destination + first * row, source + first * row, (end - first) * row * 2);
  });
}

void MP_ShiftRGB16Rows(int dx, int dy, int width, int height, int firstRow, int endRow, uint16_t* destination,
                       const uint16_t* source) {
  const size_t row = size_t(width) * 3;
  // Columns whose source lies inside: x + dx in 0 .. width - 1.
  const int inFirst = std::clamp(-dx, 0, width), inEnd = std::clamp(width - dx, 0, width);
  for (int y = firstRow; y < endRow; ++y) {
    const int sy = std::clamp(y + dy, 0, height - 1);
    const uint16_t* s = source + size_t(sy) * row;
    uint16_t* d = destination + size_t(y) * row;
    if (inEnd > inFirst)
      std::memcpy(d + size_t(inFirst) * 3, s + size_t(inFirst + dx) * 3, size_t(inEnd - inFirst) * 6);
    const uint16_t* firstPx = s;
    const uint16_t* lastPx = s + size_t(width - 1) * 3;
    for (int x = 0; x < inFirst; ++x) std::memcpy(d + size_t(x) * 3, firstPx, 6);
    for (int x = inEnd; x < width; ++x) std::memcpy(d + size_t(x) * 3, lastPx, 6);
  }
}

namespace {

// Offsets of one search axis: 0, then -1 .. -R, then 1 .. R.
struct Phase {
  int first, step, count;
};
inline Phase AxisPhase(int phase, int R) {
  if (phase == 0) return {0, 0, 1};
  return phase == 1 ? Phase{-1, -1, R} : Phase{1, 1, R};
}

struct ScrollSearch {
  const uint8_t* ref;
  const uint8_t* bmp;
  int width, height, sx, sy;

  // The share of equal samples under (dx, dy), or -1 once it cannot beat best.
  float Score(int dx, int dy, float best) const {
    const int ry0 = std::max(-dy, 0), ry1 = height - std::max(dy, 0);
    const int rx0 = std::max(-dx, 0), rx1 = width - std::max(dx, 0);
    if (ry1 <= ry0 || rx1 <= rx0) return -1.0f;
    const int nrows = (ry1 - ry0 - 1 + sy) / sy, ncols = (rx1 - rx0 - 1 + sx) / sx;
    const int64_t total = int64_t(ncols) * nrows;
    const int64_t limit = int64_t(float(total) * best);
    int64_t count = 0, done = 0;
    for (int y = ry0; y < ry1; y += sy) {
      const uint8_t* r = ref + size_t(y) * size_t(width);
      const uint8_t* b = bmp + size_t(y + dy) * size_t(width) + dx;
      for (int x = rx0; x < rx1; x += sx) count += r[x] == b[x];
      ++done;
      if (count + (total - done * ncols) < limit) return -1.0f;
    }
    return float(count) > float(total) * best ? float(count) / float(total) : -1.0f;
  }
};

}  // namespace

int AlignScroll(int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width, int height,
                float, float radiusFactor, float* c0, float* c1, int* x0, int* y0, int* x1, int* y1,
                const uint8_t* referenceBitmap) {
  MP_AlignFrame f;
  int result = f.Begin(group, workBuffer, reference, exposure, width, height, referenceBitmap);
  if (result == MP_ALIGN_NULL) return result;
  float before = 0.0f, after = 0.0f;
  *x0 = 0;
  *y0 = 0;
  *x1 = width;
  *y1 = height;
  int bdx = 0, bdy = 0;
  if (result == MP_ALIGN_OK) {
    f.BuildBitmap(exposure, false);
    result = f.CheckInformation();
    if (result == MP_ALIGN_OK && std::abs(f.low - f.mid) < 0.0001f && std::abs(f.high - f.mid) < 0.0001f)
      result = MP_ALIGN_NO_INFORMATION;  // a flat picture
  }
  if (result == MP_ALIGN_OK) {
    MP_SmoothMTB(group, 2, width, height, f.bitmap, f.scratch);
    before = after = f.Congruence();
    if (before >= MP_def_pic_percentil_for_equal) result = MP_ALIGN_CONGRUENT;
  }
  if (result == MP_ALIGN_OK) {
    const int R = int(float(width + height) * 0.5f * MP_align_scroll_radius * radiusFactor);
    const ScrollSearch s{referenceBitmap,
                         f.bitmap,
                         width,
                         height,
                         std::max(width / std::max(MP_align_scroll_abtastrate, 1), 1),
                         std::max(height / std::max(MP_align_scroll_abtastrate, 1), 1)};
    const int vPatience = std::max(MP_align_scroll_steplimit / 2, 1);
    const int hPatience = std::max(MP_align_scroll_repeatlimit / 2, 1);
    float best = 0.0f;
    bool stop = false;
    for (int vp = 0; vp < 3 && !stop; ++vp) {
      const Phase v = AxisPhase(vp, R);
      int vStale = 0;
      for (int vi = 0, dy = v.first; vi < v.count && !stop; ++vi, dy += v.step) {
        const float vBefore = best;
        for (int hp = 0; hp < 3 && !stop; ++hp) {
          const Phase h = AxisPhase(hp, R);
          int hStale = 0;
          for (int hi = 0, dx = h.first; hi < h.count; ++hi, dx += h.step) {
            if (best >= MP_def_pic_percentil_for_equal) {
              stop = true;
              break;
            }
            const float score = s.Score(dx, dy, best);
            if (score >= 0.0f) {
              best = score;
              bdx = dx;
              bdy = dy;
              hStale = 0;
            } else if (++hStale >= hPatience) {
              break;
            }
          }
        }
        if (best != vBefore) vStale = 0;
        else if (++vStale >= vPatience) break;
      }
    }
    if (bdx == 0 && bdy == 0) result = MP_ALIGN_NO_IMPROVEMENT;
  }
  if (result == MP_ALIGN_OK) {
    uint16_t* copy = f.copy;
    MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
      MP_ShiftRGB16Rows(bdx, bdy, width, height, int(first), int(end), copy, exposure);
    });
    after = f.CongruenceOfCopy(true);
    if (f.Improved(before, after)) {
      f.Commit(exposure);
      *x0 -= bdx;
      *y0 -= bdy;
      *x1 -= bdx;
      *y1 -= bdy;
    } else {
      result = MP_ALIGN_NO_IMPROVEMENT;
    }
  }
  return f.End("AlignScroll", result, before, after, c0, c1);
}
