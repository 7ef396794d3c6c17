#include "mainwindow/series_link.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/colormath.h"
#include "core/parameters.h"
#include "series/series_display.h"

ISeriesExposure::~ISeriesExposure() = default;
ISeriesLink::~ISeriesLink() = default;

QString ISeriesExposure::fileName() const { return QFileInfo(filePath()).fileName(); }

QImage ISeriesLink::resultPixmap(bool preview, int maxWidth, int maxHeight) const {
  const int w = preview ? previewWidth() : width();
  const int h = preview ? previewHeight() : height();
  const uint16_t* p = preview ? previewRgb48() : rgb48();
  if (!p || w < 1 || h < 1) return QImage();
  return RenderRGB48ToPixmap(p, w, h, maxWidth > 0 ? maxWidth : w, maxHeight > 0 ? maxHeight : h,
                             false, false, false, false, false);
}

bool DecodeImageFileRGB48(const QString& path, std::vector<uint16_t>& pixels, int* width,
                          int* height, QString* error) {
  auto fail = [&](const char* text) {
    if (error) *error = QCoreApplication::translate("HDRMainWindow", text);
    return false;
  };
  if (!QFileInfo(path).isFile()) return fail("Die Datei wurde nicht gefunden.");
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QImage decoded = reader.read();
  if (decoded.isNull() || decoded.width() < 1 || decoded.height() < 1)
    return fail("Die Datei kann nicht als Bild gelesen werden.");
  const QImage img = decoded.convertToFormat(QImage::Format_RGBX64);
  const int w = img.width(), h = img.height();
  try {
    pixels.assign(size_t(w) * size_t(h) * 3, 0);
  } catch (const std::bad_alloc&) {
    return fail("Nicht genügend Speicher für das Bild.");
  }
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgba64*>(img.constScanLine(y));
    uint16_t* out = pixels.data() + size_t(y) * size_t(w) * 3;
    for (int x = 0; x < w; ++x) {
      out[3 * x] = row[x].red();
      out[3 * x + 1] = row[x].green();
      out[3 * x + 2] = row[x].blue();
    }
  }
  *width = w;
  *height = h;
  return true;
}

namespace {

// A copy of an RGB48 image reduced by the integer factor (box average).
std::vector<uint16_t> Reduce(const std::vector<uint16_t>& src, int w, int h, int factor, int* rw,
                             int* rh) {
  *rw = std::max(1, w / factor);
  *rh = std::max(1, h / factor);
  std::vector<uint16_t> out(size_t(*rw) * size_t(*rh) * 3);
  for (int y = 0; y < *rh; ++y)
    for (int x = 0; x < *rw; ++x)
      for (int c = 0; c < 3; ++c) {
        uint64_t sum = 0;
        int n = 0;
        for (int dy = 0; dy < factor && y * factor + dy < h; ++dy)
          for (int dx = 0; dx < factor && x * factor + dx < w; ++dx, ++n)
            sum += src[(size_t(y * factor + dy) * size_t(w) + size_t(x * factor + dx)) * 3 + c];
        out[(size_t(y) * size_t(*rw) + size_t(x)) * 3 + c] = uint16_t(n ? sum / uint64_t(n) : 0);
      }
  return out;
}

QImage Render(const uint16_t* p, int w, int h, int maxW, int maxH) {
  if (!p || w < 1 || h < 1) return QImage();
  return ScaleRGB48ToPixmap(p, w, h, maxW > 0 ? maxW : w, maxH > 0 ? maxH : h);
}

class CImageExposure : public ISeriesExposure {
 public:
  QString filePath() const override { return m_strPath; }
  const uint16_t* rgb48(bool preview, int* w, int* h) const override {
    const auto& px = preview ? m_preview : m_full;
    if (w) *w = preview ? m_iPreviewWidth : m_iWidth;
    if (h) *h = preview ? m_iPreviewHeight : m_iHeight;
    return px.empty() ? nullptr : px.data();
  }
  QImage pixmap(int maxW, int maxH) const override {
    return Render(m_full.data(), m_iWidth, m_iHeight, maxW, maxH);
  }
  // Without a fusion the weight of a pixel is its distance from the ends of
  // the tonal range: mid-tones weigh most.
  QImage weightMapPixmap(int maxW, int maxH) const override {
    if (m_preview.empty()) return QImage();
    std::vector<uint16_t> weights(m_preview.size());
    for (size_t i = 0; i < m_preview.size(); i += 3) {
      const uint32_t lum = (uint32_t(m_preview[i]) + m_preview[i + 1] + m_preview[i + 2]) / 3;
      const uint32_t w = 65535 - uint32_t(std::abs(int(2 * lum) - 65535));
      weights[i] = weights[i + 1] = weights[i + 2] = uint16_t(std::min<uint32_t>(w, 65535));
    }
    return Render(weights.data(), m_iPreviewWidth, m_iPreviewHeight, maxW, maxH);
  }

  QString m_strPath;
  std::vector<uint16_t> m_full, m_preview;
  int m_iWidth = 0, m_iHeight = 0, m_iPreviewWidth = 0, m_iPreviewHeight = 0;
};

class CImageSeries : public ISeriesLink {
 public:
  bool openImage(const QString& path, QString* error) override {
    auto e = std::make_unique<CImageExposure>();
    if (!DecodeImageFileRGB48(path, e->m_full, &e->m_iWidth, &e->m_iHeight, error)) return false;
    e->m_strPath = path;
    e->m_bMaster = true;
    // The preview keeps at most the engine's preview megapixels.
    const double limit = std::max(0.01, double(MP_UI_GetPreviewMegapixels())) * 1e6;
    int factor = 1;
    while (double(e->m_iWidth / factor) * double(e->m_iHeight / factor) > limit) ++factor;
    if (factor == 1) {
      e->m_preview = e->m_full;
      e->m_iPreviewWidth = e->m_iWidth;
      e->m_iPreviewHeight = e->m_iHeight;
    } else {
      e->m_preview =
          Reduce(e->m_full, e->m_iWidth, e->m_iHeight, factor, &e->m_iPreviewWidth, &e->m_iPreviewHeight);
    }
    m_exposures.clear();
    m_exposures.push_back(std::move(e));
    ++m_uState;
    CalculateHDR(true, false);
    return true;
  }
  int exposureCount() const override { return int(m_exposures.size()); }
  ISeriesExposure* exposure(int i) const override {
    return i >= 0 && i < exposureCount() ? m_exposures[size_t(i)].get() : nullptr;
  }
  ISeriesExposure* master() const override {
    for (const auto& e : m_exposures)
      if (e->m_bMaster) return e.get();
    return nullptr;
  }
  int width() const override { return m_iWidth; }
  int height() const override { return m_iHeight; }
  int previewWidth() const override { return m_iPreviewWidth; }
  int previewHeight() const override { return m_iPreviewHeight; }
  uint16_t* rgb48() const override { return m_result.empty() ? nullptr : const_cast<uint16_t*>(m_result.data()); }
  uint16_t* previewRgb48() const override {
    return m_previewResult.empty() ? nullptr : const_cast<uint16_t*>(m_previewResult.data());
  }
  // The result is the reference exposure itself.
  bool CalculateHDR(bool, bool) override {
    const auto* m = static_cast<const CImageExposure*>(master());
    if (!m) {
      m_result.clear();
      m_previewResult.clear();
      m_iWidth = m_iHeight = m_iPreviewWidth = m_iPreviewHeight = 0;
      return false;
    }
    m_result = m->m_full;
    m_previewResult = m->m_preview;
    m_iWidth = m->m_iWidth;
    m_iHeight = m->m_iHeight;
    m_iPreviewWidth = m->m_iPreviewWidth;
    m_iPreviewHeight = m->m_iPreviewHeight;
    return true;
  }
  void StoreCalculationState() override { m_uSnapshot = m_uState; }
  bool HasCalculationStateChanged(bool reset) override {
    const bool changed = m_uSnapshot != m_uState;
    if (reset) m_uSnapshot = m_uState;
    return changed;
  }
  void SetFusionOperator(const QString& kernel, const float* rows) override {
    m_strFusionKernel = kernel;
    if (rows) std::memcpy(m_afFusion, rows, sizeof(m_afFusion));
  }
  bool Crop(const QRect& rect) override {
    auto* m = static_cast<CImageExposure*>(master());
    if (!m) return false;
    const QRect r = rect.intersected(QRect(0, 0, m->m_iWidth, m->m_iHeight));
    if (r.isEmpty()) return false;
    for (auto& e : m_exposures) {
      std::vector<uint16_t> cut(size_t(r.width()) * size_t(r.height()) * 3);
      for (int y = 0; y < r.height(); ++y)
        std::memcpy(cut.data() + size_t(y) * size_t(r.width()) * 3,
                    e->m_full.data() + (size_t(r.top() + y) * size_t(e->m_iWidth) + size_t(r.left())) * 3,
                    size_t(r.width()) * 6);
      const double fx = double(e->m_iPreviewWidth) / double(e->m_iWidth);
      const double fy = double(e->m_iPreviewHeight) / double(e->m_iHeight);
      e->m_full = std::move(cut);
      e->m_iWidth = r.width();
      e->m_iHeight = r.height();
      const int factor = std::max(1, int(1.0 / std::min(fx, fy) + 0.5));
      if (factor == 1) {
        e->m_preview = e->m_full;
        e->m_iPreviewWidth = e->m_iWidth;
        e->m_iPreviewHeight = e->m_iHeight;
      } else {
        e->m_preview = Reduce(e->m_full, e->m_iWidth, e->m_iHeight, factor, &e->m_iPreviewWidth,
                              &e->m_iPreviewHeight);
      }
    }
    ++m_uState;
    return true;
  }
  const uint16_t* getDepthMap(int* w, int* h) const override {
    if (w) *w = 0;
    if (h) *h = 0;
    return nullptr;
  }
  void CalcAdjustmentMasks(uint16_t*, int, int, int, int, int, int, float) override {}

 private:
  std::vector<std::unique_ptr<CImageExposure>> m_exposures;
  std::vector<uint16_t> m_result, m_previewResult;
  int m_iWidth = 0, m_iHeight = 0, m_iPreviewWidth = 0, m_iPreviewHeight = 0;
  uint64_t m_uState = 0, m_uSnapshot = ~uint64_t(0);
  QString m_strFusionKernel;
  float m_afFusion[11 * 256] = {};
};

void DrawLine(uint32_t* out, int stride, int width, int height, float x0, float y0, float x1,
              float y1, uint32_t colour) {
  const float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0f) len = 1.0f;
  const int n = std::min(int(len), height);
  for (int k = 0; k < n; ++k) {
    const int x = int(x0 + (float(k) + 0.5f) * dx / len);
    const int y = int(y0 + (float(k) + 0.5f) * dy / len);
    if (x >= 0 && x < width && y >= 0 && y < height) out[size_t(y) * size_t(stride) + size_t(x)] = colour;
  }
}

void DrawGrid(uint32_t* out, int stride, int bins, int height) {
  const int s = height / 5, t = bins / 5;
  if (s < 1 || t < 1) return;
  for (int row = height - 1; row >= 0; row -= s)
    for (int x = 0; x < bins; x += 2) out[size_t(row) * size_t(stride) + size_t(x)] = 0xFF606060u;
  for (int col = 0; col < bins; col += t)
    for (int y = 0; y < height; y += 2) out[size_t(y) * size_t(stride) + size_t(col)] = 0xFF606060u;
}

}  // namespace

std::unique_ptr<ISeriesLink> CreateSeriesLink() { return std::make_unique<CImageSeries>(); }

QImage RenderHistogramImage(const uint16_t* src, int sw, int sh, int bins, int height, bool lum,
                            bool red, bool green, bool blue, bool cumulative) {
  if (bins < 1 || height < 1) return QImage();
  QImage image(bins, height, QImage::Format_ARGB32);
  image.fill(0xFF202020u);
  auto* out = reinterpret_cast<uint32_t*>(image.bits());
  const int stride = int(image.bytesPerLine() / 4);
  DrawGrid(out, stride, bins, height);
  if (!src || sw < 1 || sh < 1) return image;

  const int r = bins < 50 ? 0 : std::max(bins / 150, 1);
  std::vector<uint32_t> count[4];  // red, green, blue, luminance
  for (auto& c : count) c.assign(size_t(bins) + 1, 0);
  float lr = 0, lg = 0, lb = 0;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  const int wr = int(lr * 256), wg = int(lg * 256), wb = int(lb * 256);
  const int xs = std::max(sw / 150, 4), ys = std::max(sh / 150, 4);
  for (int y = 0; y < sh; y += ys)
    for (int x = 0; x < sw; x += xs) {
      const uint16_t* p = src + (size_t(y) * size_t(sw) + size_t(x)) * 3;
      const uint32_t R = p[0], G = p[1], B = p[2];
      if (bins < 16384) {
        const uint32_t L = (R * uint32_t(wr) + G * uint32_t(wg) + B * uint32_t(wb)) >> 8;
        ++count[0][(R * uint32_t(bins)) >> 16];
        ++count[1][(G * uint32_t(bins)) >> 16];
        ++count[2][(B * uint32_t(bins)) >> 16];
        ++count[3][std::min<uint64_t>((uint64_t(L) * uint64_t(bins)) >> 16, uint64_t(bins))];
      } else {
        const float fb = float(bins);
        ++count[0][size_t(fb * float(R) / 65536.0f)];
        ++count[1][size_t(fb * float(G) / 65536.0f)];
        ++count[2][size_t(fb * float(B) / 65536.0f)];
        const float l = float(R) / 65536.0f * lr + float(G) / 65536.0f * lg + float(B) / 65536.0f * lb;
        ++count[3][std::min(size_t(fb * l), size_t(bins))];
      }
    }
  if (r > 0) {
    std::vector<uint32_t> work(size_t(bins) + 1);
    for (auto& c : count) {
      for (int i = 0; i < bins; ++i) {
        uint64_t sum = 0;
        for (int j = i - r; j <= i + r; ++j) sum += uint64_t(c[size_t(std::clamp(j, 0, bins - 1))]) * 64;
        work[size_t(i)] = uint32_t(sum / uint64_t(2 * r + 1));
      }
      std::copy(work.begin(), work.begin() + bins, c.begin());
    }
  }
  if (cumulative)
    for (auto& c : count)
      for (int i = 0; i < bins; ++i) c[size_t(i)] += c[size_t(std::max(i - 1, 0))];
  const bool on[4] = {red, green, blue, lum};
  uint32_t m = 1;
  int e = bins - (r + 1);
  if (e <= r + 1) e = r + 2;
  for (int ch = 0; ch < 4; ++ch)
    if (on[ch])
      for (int i = r + 1; i < e && i < bins; ++i) m = std::max(m, count[ch][size_t(i)]);
  auto top = [&](int ch, int x) {
    return on[ch] ? height - int(double(count[ch][size_t(x)]) / double(m) * double(height)) : height;
  };
  for (int x = 0; x < bins; ++x) {
    const int tR = top(0, x), tG = top(1, x), tB = top(2, x), tL = top(3, x);
    const uint32_t v = uint32_t(double(x) / double(bins) * 255.0);
    const int lumTop = lum ? std::max(tL, 0) : height;
    const int start = std::max(std::min({tR, tG, tB, tL}), 0);
    for (int y = start; y < lumTop && y < height; ++y) {
      uint32_t& px = out[size_t(y) * size_t(stride) + size_t(x)];
      uint32_t pr = (px >> 16) & 0xFF, pg = (px >> 8) & 0xFF, pb = px & 0xFF;
      if (y > tR) pr = std::min<uint32_t>(pr + v, 255);
      if (y > tG) pg = std::min<uint32_t>(pg + v, 255);
      if (y > tB) pb = std::min<uint32_t>(pb + v, 255);
      px = 0xFF000000u | (pr << 16) | (pg << 8) | pb;
    }
    for (int y = lumTop; y < height; ++y) out[size_t(y) * size_t(stride) + size_t(x)] = 0xFF000000u | v * 0x010101u;
  }
  static constexpr uint32_t kColours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  for (int ch = 0; ch < 4; ++ch) {
    if (!on[ch]) continue;
    for (int x = 0; x + 1 < bins; ++x) {
      const float y0 = float(height - int(double(count[ch][size_t(x)]) / double(m) * height - 0.9));
      const float y1 = float(height - int(double(count[ch][size_t(x) + 1]) / double(m) * height - 0.9));
      DrawLine(out, stride, bins, height, float(x), y0, float(x + 1), y1, kColours[ch]);
    }
  }
  DrawGrid(out, stride, bins, height);
  return image;
}
