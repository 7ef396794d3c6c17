#pragma once
// Real photographs for the enlargement benchmarks, from the Debian packages
// that scripts/setup-bench installs: the colour sample photograph of
// python-matplotlib-data and scikit-image's sample photographs (python3-skimage:
// the colour astronaut, coffee and chelsea, the grey camera, moon and coins).
// A missing file is left out (the caller prints which photographs it found).
//
// Photo(): one photograph as RGB48 (8-bit samples times 257, grey
// photographs on all three channels). Collage(): 3000 x 2000 of 1000 x 1000
// cells, each filled with one photograph tiled by mirror flips (left-right
// and top-bottom in turn, so every seam continues the picture), without any
// resampling (the x4 collage of 1500 x 1000 in cells of 500 x 500).
#include <FreeImage.h>

#include <string>
#include <vector>

#include "../tests/engine/superresolution/sr_photo_pictures.h"
#include "../tests/engine/superresolution/sr_test_photos.h"

namespace srphotos {

struct Named {
  std::string name;
  srtest::Picture pic;
};

inline const char* const kSkimage = "/usr/lib/python3/dist-packages/skimage/data/";
inline const char* const kMatplotlib = "/usr/share/matplotlib/mpl-data/sample_data/";

// Loads an 8-bit photograph (PNG, JPEG) as RGB48; an empty picture when the
// file is missing or unreadable.
inline srtest::Picture Load(const std::string& path) { return srtest::LoadPhotoFile(path); }

// The photographs that are installed, in a fixed order (colour first).
inline const std::vector<Named>& Photos() {
  static const std::vector<Named> photos = [] {
    const std::pair<const char*, std::string> files[] = {
        {"hopper", std::string(kMatplotlib) + "grace_hopper.jpg"},
        {"astronaut", std::string(kSkimage) + "astronaut.png"},
        {"coffee", std::string(kSkimage) + "coffee.png"},
        {"chelsea", std::string(kSkimage) + "chelsea.png"},
        {"camera", std::string(kSkimage) + "camera.png"},
        {"moon", std::string(kSkimage) + "moon.png"},
        {"coins", std::string(kSkimage) + "coins.png"},
    };
    std::vector<Named> v;
    for (const auto& [name, path] : files) {
      srtest::Picture p = Load(path);
      if (p.w > 0) v.push_back({name, std::move(p)});
    }
    return v;
  }();
  return photos;
}

// Mirror-flip index: 0 .. n-1, then n-1 .. 0, and so on.
inline int Mirror(int i, int n) {
  const int m = i % (2 * n);
  return m < n ? m : 2 * n - 1 - m;
}

// The 3000 x 2000 collage of the first six photographs (fewer installed:
// they repeat) in cells of `cell` pixels; empty when none is installed.
inline srtest::Picture Collage(int w = 3000, int h = 2000, int cell = 1000) {
  const std::vector<Named>& photos = Photos();
  srtest::Picture c;
  if (photos.empty()) return c;
  c = srtest::Picture{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
  const int cw = cell, ch = cell;
  const int cols = (w + cw - 1) / cw;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cell = (y / ch) * cols + x / cw;
      const srtest::Picture& p = photos[size_t(cell) % std::min<size_t>(6, photos.size())].pic;
      const uint16_t* s = p.at(Mirror(x % cw, p.w), Mirror(y % ch, p.h));
      uint16_t* d = c.at(x, y);
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
  return c;
}

// A photograph resampled to w x h (Lanczos3 on 16-bit samples, so the
// enlarged picture has the smooth 16-bit values of a resampled photograph,
// not 8-bit steps); empty when the file is missing or unreadable. The
// benchmarks that need a 24-megapixel photograph take the sample
// photographs this way.
inline srtest::Picture Resized(const std::string& path, int w, int h) {
  srtest::Picture p;
  static const bool init = [] {
    FreeImage_Initialise(FALSE);
    return true;
  }();
  (void)init;
  const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
  if (fif == FIF_UNKNOWN) return p;
  FIBITMAP* raw = FreeImage_Load(fif, path.c_str(), 0);
  if (raw == nullptr) return p;
  FIBITMAP* wide = FreeImage_ConvertToRGB16(raw);
  FreeImage_Unload(raw);
  if (wide == nullptr) return p;
  FIBITMAP* big = FreeImage_Rescale(wide, w, h, FILTER_LANCZOS3);
  FreeImage_Unload(wide);
  if (big == nullptr) return p;
  p.w = w;
  p.h = h;
  p.px.resize(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(big, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      uint16_t* o = p.at(x, y);
      o[0] = row[x].red;
      o[1] = row[x].green;
      o[2] = row[x].blue;
    }
  }
  FreeImage_Unload(big);
  return p;
}

// The colour sample photographs (as Photos() lists them) by name.
inline std::string PhotoPath(const std::string& name) {
  if (name == "hopper") return std::string(kMatplotlib) + "grace_hopper.jpg";
  return std::string(kSkimage) + name + ".png";
}

inline std::string CollageNames() {
  std::string s;
  const std::vector<Named>& photos = Photos();
  for (size_t i = 0; i < photos.size() && i < 6; ++i) s += (i ? "+" : "") + photos[i].name;
  return s;
}

}  // namespace srphotos
