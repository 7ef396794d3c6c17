#pragma once
// The glow direction field shared by the glow operators (Kirlian, Fire,
// Smoke, SoftKirlian, FluidKirlian): an RGB48 image of codes 0..1 stored
// x 65535, 0.5 meaning none. Red is the x-gradient code (below 0.5 where the
// luminance rises toward larger x), blue the y-gradient code, green the
// contrast code (above 0.5 where the pixel is brighter than the mean of its
// kernel). Built from a float luminance plane with the relief weight tables
// (sign(k) * r / (|k| + 1)) over the block's kernel half widths lx.

#include <cstddef>
#include <cstdint>

#include "core/taskpool.h"

struct MP_Params;

// The glow operators' job record: the fields each stage reads.
struct MP_GlowJob {
  int width = 0;
  int height = 0;
  int radius = 1;                     // kernel radius r, 1..500
  const uint16_t* picture = nullptr;  // the picture the field is built from
  const float* plane = nullptr;       // its luminance, width x height
  uint16_t* field = nullptr;          // the direction image written
};

// Task: the direction codes of rows [iFirstRow, iEndRow); pJob an
// MP_GlowJob, pUserC the block (luminance weights and lx).
void MP_MT_GlowDirectionFieldWorker(TaskFuncParams t);

// The stages that build the field from `picture`: its float luminance plane
// (one pass), the relief weights for r and every offset lx reaches, the
// direction codes (banded passes), then, when blur > 0, five box passes of
// half-width blur over the red and blue codes. `plane` holds width x height
// floats, `field` width x height RGB48 pixels.
void MP_BuildGlowField(const uint16_t* picture, int width, int height, int radius, int blur, float* plane,
                       uint16_t* field, MP_Params* params);

// The kernel radius of the glow operators: max(1, trunc(psf * 25 * ukm)),
// at most 500.
int MP_GlowKernelRadius(const MP_Params* params);
// The direction-field blur half-width trunc(sqrt(psf) * v * 25).
int MP_GlowBlurHalfWidth(const MP_Params* params, float v);

// Deposits are 32.32 fixed point; the walk keeps its values finite and far
// below 2^31. A streak's successive deposits on one pixel are summed first
// and added once (the integer sums are the same in any grouping). The sink
// adds plainly: each walk adds only into rows no other task adds into.
template <int Channels = 3>
struct MP_GlowSink {
  int64_t* glow;
  size_t at = SIZE_MAX;
  int64_t sum[Channels] = {};
  void Flush() {
    if (at == SIZE_MAX) return;
    for (int c = 0; c < Channels; ++c) glow[at + c] += sum[c];
    at = SIZE_MAX;
  }
  void Add(size_t i, const float* kc, float wt) {
    if (i != at) {
      Flush();
      at = i;
      for (int64_t& v : sum) v = 0;
    }
    for (int c = 0; c < Channels; ++c) sum[c] += int64_t(kc[c] * wt * 4294967296.0f);
  }
  // The same with the weight already times 2^32.
  void AddScaled(size_t i, const float* kc, float scaledWeight) {
    if (i != at) {
      Flush();
      at = i;
      for (int64_t& v : sum) v = 0;
    }
    for (int c = 0; c < Channels; ++c) sum[c] += int64_t(kc[c] * scaledWeight);
  }
};
