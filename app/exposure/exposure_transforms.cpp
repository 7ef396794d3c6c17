// Crop, mirror, flip and rotations of one exposure's buffers, run by the
// job runner (one job per exposure, side by side). Everything here is
// single-threaded: jobs run on their own threads and must not share the
// engine's task pool.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "exposure/exposure.h"
#include "exposure/signed_map.h"
#include "image/image_stats.h"
#include "image/resample.h"

namespace {

// Writes `src` (w x h, `n` values a pixel) into `dst` with pixel (x, y)
// moved to map(x, y) in an image of width `outW`.
template <class T, class Map>
void Remap(const T* src, T* dst, int w, int h, int n, int outW, Map map) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int nx = 0, ny = 0;
      map(x, y, &nx, &ny);
      const T* s = src + (size_t(y) * size_t(w) + size_t(x)) * size_t(n);
      T* d = dst + (size_t(ny) * size_t(outW) + size_t(nx)) * size_t(n);
      for (int c = 0; c < n; ++c) d[c] = s[c];
    }
}

enum class ETransform { Mirror, Flip, Left, Right };

template <class T>
void TransformBuffer(T* buffer, int w, int h, int n, ETransform t, void* temporary) {
  if (!buffer || w < 1 || h < 1) return;
  const size_t bytes = size_t(w) * size_t(h) * size_t(n) * sizeof(T);
  T* copy = static_cast<T*>(temporary);
  std::memcpy(copy, buffer, bytes);
  switch (t) {
    case ETransform::Mirror:
      Remap(copy, buffer, w, h, n, w, [w](int x, int y, int* nx, int* ny) {
        *nx = w - 1 - x;
        *ny = y;
      });
      break;
    case ETransform::Flip:
      Remap(copy, buffer, w, h, n, w, [h](int x, int y, int* nx, int* ny) {
        *nx = x;
        *ny = h - 1 - y;
      });
      break;
    case ETransform::Left:
      Remap(copy, buffer, w, h, n, h, [w](int x, int y, int* nx, int* ny) {
        *nx = y;
        *ny = w - 1 - x;
      });
      break;
    case ETransform::Right:
      Remap(copy, buffer, w, h, n, h, [h](int x, int y, int* nx, int* ny) {
        *nx = h - 1 - y;
        *ny = x;
      });
      break;
  }
}

void Transform(CExposure& e, ETransform t) {
  void* temporary =
      MP_MallocLarge(size_t(e.m_iWidth < 1 ? 1 : e.m_iWidth) * size_t(e.m_iHeight < 1 ? 1 : e.m_iHeight) * 6);
  if (!temporary) return;
  TransformBuffer(e.m_pRGB48, e.m_iWidth, e.m_iHeight, 3, t, temporary);
  TransformBuffer(e.m_pWeightAdjust, e.m_iWidth, e.m_iHeight, 1, t, temporary);
  TransformBuffer(e.m_pPreviewRGB48, e.m_iPreviewWidth, e.m_iPreviewHeight, 3, t, temporary);
  TransformBuffer(e.m_pPreviewWeightAdjust, e.m_iPreviewWidth, e.m_iPreviewHeight, 1, t, temporary);
  std::free(temporary);
  if (t == ETransform::Left || t == ETransform::Right) {
    std::swap(e.m_iWidth, e.m_iHeight);
    std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
  }
}

template <class T>
void MoveRect(T* buffer, int width, int x0, int y0, int nw, int nh, int n) {
  if (!buffer) return;
  for (int j = 0; j < nh; ++j)
    std::memmove(buffer + size_t(j) * size_t(nw) * size_t(n),
                 buffer + (size_t(y0 + j) * size_t(width) + size_t(x0)) * size_t(n),
                 size_t(nw) * size_t(n) * sizeof(T));
}

}  // namespace

void CExposure::MirrorBuffers() { Transform(*this, ETransform::Mirror); }
void CExposure::FlipBuffers() { Transform(*this, ETransform::Flip); }
void CExposure::RotateBuffersLeft() { Transform(*this, ETransform::Left); }
void CExposure::RotateBuffersRight() { Transform(*this, ETransform::Right); }

bool CExposure::CropBuffers(int x0, int y0, int x1, int y1, bool rebuildPreview) {
  // The rectangle is held inside the image; an empty one changes nothing.
  auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
  x0 = clamp(x0, 0, m_iWidth);
  x1 = clamp(x1, 0, m_iWidth);
  y0 = clamp(y0, 0, m_iHeight);
  y1 = clamp(y1, 0, m_iHeight);
  const int nw = x1 - x0, nh = y1 - y0;
  if (nw < 1 || nh < 1) return false;

  float fw = 0.0f, fh = 0.0f;
  MP_FitSizeToMegapixels(float(nw), float(nh), MP_UI_GetPreviewMegapixels(), &fw, &fh, nullptr);
  const int pw = int(fw), ph = int(fh);
  // The larger preview buffers come first, so a failure leaves the exposure whole.
  if (int64_t(pw) * ph > int64_t(m_iPreviewWidth) * m_iPreviewHeight) {
    const uint64_t pixels = uint64_t(pw) * uint64_t(ph);
    uint16_t* image = MP_AllocLargeArray<uint16_t>(pixels * 3);
    uint16_t* weights = MP_AllocLargeArray<uint16_t>(pixels);
    int16_t* adjust = MP_AllocLargeArray<int16_t>(pixels);
    if (!image || !weights || !adjust) {
      std::free(image);
      std::free(weights);
      std::free(adjust);
      ReportOutOfMemory();
      return false;
    }
    std::free(m_pPreviewRGB48);
    std::free(m_pPreviewWeightMap);
    std::free(m_pPreviewWeightAdjust);
    m_pPreviewRGB48 = image;
    m_pPreviewWeightMap = weights;
    m_pPreviewWeightAdjust = adjust;
  }
  MoveRect(m_pRGB48, m_iWidth, x0, y0, nw, nh, 3);
  MoveRect(m_pWeightAdjust, m_iWidth, x0, y0, nw, nh, 1);
  m_iWidth = nw;
  m_iHeight = nh;
  m_iPreviewWidth = pw;
  m_iPreviewHeight = ph;
  if (m_pPreviewWeightAdjust) std::memset(m_pPreviewWeightAdjust, 0, size_t(pw) * size_t(ph) * 2);
  if (m_pPreviewWeightMap) std::memset(m_pPreviewWeightMap, 0, size_t(pw) * size_t(ph) * 2);
  if (rebuildPreview) RebuildPreview();
  return true;
}

void CExposure::RebuildPreview() {
  const float w = float(m_iWidth), h = float(m_iHeight);
  const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
  if (m_pRGB48 && m_pPreviewRGB48)
    MP_zoomPictureRect(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pRGB48, m_pPreviewRGB48);
  if (m_pWeightAdjust && m_pPreviewWeightAdjust)
    MP_TransformSigned16Map(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pWeightAdjust, m_pPreviewWeightAdjust);
}

void CExposure::RebuildPreviewInBands() {
  const float w = float(m_iWidth), h = float(m_iHeight);
  const float pw = float(m_iPreviewWidth), ph = float(m_iPreviewHeight);
  if (m_pRGB48 && m_pPreviewRGB48)
    MP_MT_zoomPictureRect(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pRGB48, m_pPreviewRGB48);
  if (m_pWeightAdjust && m_pPreviewWeightAdjust)
    MP_MT_TransformSigned16Map(pw, ph, pw, w, h, 0.0f, 0.0f, w, h, m_pWeightAdjust, m_pPreviewWeightAdjust);
}
