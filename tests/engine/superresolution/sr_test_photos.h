#pragma once
// The photographs of the enlargement's test data (tests/engine/superresolution/
// data), read with FreeImage as RGB48: 8-bit samples times 257, grey
// photographs on all three channels.

#include <FreeImage.h>

#include <string>

#include "engine/superresolution/sr_photo_pictures.h"

namespace srtest {

// The photograph at `path`; an empty picture when it cannot be read.
inline Picture LoadPhotoFile(const std::string& path) {
  Picture p;
  FreeImage_Initialise(FALSE);
  const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
  FIBITMAP* raw = fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, path.c_str(), 0);
  FIBITMAP* bmp = raw ? FreeImage_ConvertTo24Bits(raw) : nullptr;
  if (raw) FreeImage_Unload(raw);
  if (bmp == nullptr) return p;
  p.w = int(FreeImage_GetWidth(bmp));
  p.h = int(FreeImage_GetHeight(bmp));
  p.px.resize(size_t(p.w) * p.h * 3);
  for (int y = 0; y < p.h; ++y) {
    const BYTE* row = FreeImage_GetScanLine(bmp, p.h - 1 - y);
    for (int x = 0; x < p.w; ++x) {
      uint16_t* o = p.at(x, y);
      o[0] = uint16_t(row[3 * x + FI_RGBA_RED] * 257);
      o[1] = uint16_t(row[3 * x + FI_RGBA_GREEN] * 257);
      o[2] = uint16_t(row[3 * x + FI_RGBA_BLUE] * 257);
    }
  }
  FreeImage_Unload(bmp);
  return p;
}

}  // namespace srtest
