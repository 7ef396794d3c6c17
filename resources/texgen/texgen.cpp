// Writes the program's system textures: one compressed TIFF per catalogue
// entry, in the layout its readers expect, at a modest size (the loader
// rescales image files to the catalogue size). Deterministic: the same
// output on every run.
//
// Usage: vexo_texgen <output folder>

#include <FreeImage.h>

#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "content/texture_catalogue.h"
#include "texgen_patterns.h"

namespace {

using namespace texgen;

struct SRule {
  const char* prefix;
  Pattern pattern;
};
// The first matching prefix decides.
constexpr SRule kRules[] = {
    {"gr_", Grain},
    {"srg_", Grain},
    {"st_", Micro},
    {"srm_", MaterialStrip},
    {"nn_mat", Picture},
    {"li_bokeh", Shape},
    {"an_Bokeh", Shape},
    {"2d_pbrush", Shape},
    {"2d_bubble", Shape},
    {"2d_Aquarell", Shape},
    {"li_", Light},
    {"an_light", Light},
    {"an_lierr", Light},
    {"an_vignette", Frame},
    {"an_frame", Frame},
    {"an_double", Frame},
    {"an_obscura", Frame},
    {"an_tone", Gradient},
    {"2d_gradtone", Gradient},
    {"2d_harmonic", Gradient},
    {"an_Staub", Dust},
    {"2d_puzzle", Puzzle},
    {"2d_theme", Mosaic},
    {"2d_cubes", Mosaic},
    {"nat_fog", Fog},
    {"nat_moon", Moon},
    {"cd0_", Picture},
    {"cd2_", Picture},
    {"2d_chalk", Slopes},
    {"2d_", Slopes},
    {"an_", Slopes},
};

Pattern PatternFor(const QString& file) {
  for (const SRule& r : kRules)
    if (file.startsWith(QLatin1String(r.prefix))) return r.pattern;
  return Grey50;
}

// The snow sheet: 64 x 64 tiles; columns 0..7 flake shapes of growing size
// per row 0..9, column 8 the matching masks.
void SnowSheet(std::vector<RGB>& px, int w, int h) {
  const int t = 64;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int col = x / t, row = y / t;
      const float fx = float(x % t) / float(t - 1) * 2 - 1, fy = float(y % t) / float(t - 1) * 2 - 1;
      const float radius = 0.15f + 0.08f * float(row);
      const float r = std::sqrt(fx * fx + fy * fy) / std::min(0.95f, radius);
      float g = 1.0f - Smooth(0.5f, 1.0f, r);
      if (col < 8) g *= 0.7f + 0.3f * Rand01(uint32_t(col), uint32_t(row), 14000);
      px[size_t(y) * w + x] = Grey(g);
    }
}

// The entry's generated size. The always-loaded families keep their
// catalogue size, so loading them needs no rescaling; the add-on families,
// loaded only when an add-on supplies them, are kept small (long side 128)
// and rescaled by the loader. The snow sheet keeps its exact cell layout.
void GeneratedSize(const STextureEntry& e, int* w, int* h) {
  const bool gated = TextureFamilies()[size_t(e.family)].gated;
  const int longSide = std::max(e.iWidth, e.iHeight);
  const int cap = gated ? 128 : longSide;
  if (longSide <= cap || e.strFile.startsWith(QLatin1String("nat_snow"))) {
    *w = e.iWidth;
    *h = e.iHeight;
    return;
  }
  *w = std::max(1, e.iWidth * cap / longSide);
  *h = std::max(1, e.iHeight * cap / longSide);
}

int SeriesNumber(const QString& file) {
  QString digits;
  for (QChar c : file.left(file.lastIndexOf(QLatin1Char('.'))))
    if (c.isDigit()) digits += c;
  return digits.right(2).toInt();
}

bool Write(const STextureEntry& e, const QString& folder) {
  int w = 0, h = 0;
  GeneratedSize(e, &w, &h);
  std::vector<RGB> px(size_t(w) * size_t(h));
  if (e.strFile.startsWith(QLatin1String("nat_snow"))) {
    SnowSheet(px, w, h);
  } else {
    const Pattern p = PatternFor(e.strFile);
    const int n = SeriesNumber(e.strFile);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        px[size_t(y) * w + x] = p((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h), n, w, h);
  }
  // Entries reduced to 8 bits after loading are written as 8-bit images.
  FIBITMAP* bmp = e.bTo8Bit ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(FIT_RGB16, w, h);
  if (!bmp) return false;
  for (int y = 0; y < h; ++y) {
    BYTE* line = FreeImage_GetScanLine(bmp, h - 1 - y);  // FreeImage rows run bottom-up
    for (int x = 0; x < w; ++x) {
      const RGB& c = px[size_t(y) * w + x];
      if (e.bTo8Bit) {
        line[x * 3 + FI_RGBA_RED] = BYTE(std::lround(Clamp01(c.r) * 255.0f));
        line[x * 3 + FI_RGBA_GREEN] = BYTE(std::lround(Clamp01(c.g) * 255.0f));
        line[x * 3 + FI_RGBA_BLUE] = BYTE(std::lround(Clamp01(c.b) * 255.0f));
      } else {
        auto* p = reinterpret_cast<FIRGB16*>(line) + x;
        p->red = WORD(std::lround(Clamp01(c.r) * 65535.0f));
        p->green = WORD(std::lround(Clamp01(c.g) * 65535.0f));
        p->blue = WORD(std::lround(Clamp01(c.b) * 65535.0f));
      }
    }
  }
  QString base = e.strFile;
  base.remove(QStringLiteral(".dat"));
  // The large network materials are photographs to their reader: JPEG keeps
  // them small at their full size.
  const bool jpeg = e.family == ETextureFamily::eNn;
  const QByteArray path =
      (folder + QLatin1Char('/') + base + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".tif"))).toLocal8Bit();
  const bool ok = jpeg ? FreeImage_Save(FIF_JPEG, bmp, path.constData(), JPEG_QUALITYGOOD) != 0
                       : FreeImage_Save(FIF_TIFF, bmp, path.constData(), TIFF_ADOBE_DEFLATE) != 0;
  FreeImage_Unload(bmp);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vexo_texgen <output folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "vexo_texgen: cannot create %s\n", argv[1]);
    return 1;
  }
  FreeImage_Initialise(FALSE);
  int failed = 0;
  for (const STextureEntry& e : TextureCatalogue())
    if (!Write(e, folder)) {
      std::fprintf(stderr, "vexo_texgen: cannot write %s\n", e.strFile.toLocal8Bit().constData());
      ++failed;
    }
  FreeImage_DeInitialise();
  return failed ? 1 : 0;
}
