#pragma once
// Small images and blocks for the colour operator tests.

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/taskpool.h"
#include "mp_params.h"
#include "mp_types.h"

using Pixels = std::vector<uint16_t>;

inline MP_Params ColourParams() {
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  p.lumr = 0.299f;
  p.lumg = 0.587f;
  p.lumb = 0.114f;
  return p;
}

// Every 16-bit value once in the red channel of a 256 x 256 image, green and
// blue mirrored and shifted, so that all three channels see all values.
inline Pixels AllValues() {
  Pixels img(65536 * 3);
  for (uint32_t i = 0; i < 65536; ++i) {
    img[3 * i] = uint16_t(i);
    img[3 * i + 1] = uint16_t(65535 - i);
    img[3 * i + 2] = uint16_t((i * 40503u) & 0xFFFF);
  }
  return img;
}

inline Pixels Uniform(int pixels, uint16_t r, uint16_t g, uint16_t b) {
  Pixels img(size_t(pixels) * 3);
  for (int i = 0; i < pixels; ++i) {
    img[3 * i] = r;
    img[3 * i + 1] = g;
    img[3 * i + 2] = b;
  }
  return img;
}

using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

// Runs a driver in place and with two buffers; both must agree.
inline Pixels RunBoth(Driver driver, const Pixels& src, int w, int h, MP_Params params,
                      bool* sameInPlace = nullptr) {
  Pixels out(src.size(), 0);
  Pixels in = src;
  MP_Params a = params;
  driver(w, h, in.data(), out.data(), 6, 6, &a);
  Pixels inplace = src;
  MP_Params b = params;
  driver(w, h, inplace.data(), inplace.data(), 6, 6, &b);
  if (sameInPlace) *sameInPlace = inplace == out && in == src;
  return out;
}
