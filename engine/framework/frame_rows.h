#pragma once
// The row loop of the operator driver frame: the frame's fields of a job
// record and the plain and the blending form of a band's rows, templated on
// the operator (see operators/frame/driver_frame.h for the operator form and
// the passes). It lives in the framework so that the framework's shared row
// workers run their pixels through the same loop as every operator.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "framework/blend_modes.h"
#include "framework/local_adjust.h"
#include "mp_params.h"
#include "mp_types.h"

// The frame's fields of a job record, read by the workers.
struct MP_FrameJob {
  int width = 0;
  int height = 0;
  const uint16_t* source = nullptr;
  uint16_t* destination = nullptr;   // where the workers write
  const uint16_t* result = nullptr;  // a finished result image (geometry blend worker)
  float* plane = nullptr;            // width x height floats (float luminance worker)
  int layerMethod = 0;
  float opacity = 1.0f;
  int geometryRow = -1;  // -1: no areas, whatever geometry_needed says
  MP_Params* params = nullptr;
};

// The blend step of a blending worker for a pixel whose area opacity g is
// above 0: layer method and opacity (clamped to 0..1), then the area mix.
inline void MP_FrameBlendStep(const float* S, float* E, int method, float opacity, float g) {
  MP_calcLayerMethodOpacity(S, E, method, opacity);
  if (g < 1.0f) MP_calcGeometryMethodBlend(S, E, g);
}

// Writes a float colour as 16 bits per channel, trunc(c * 65535) saturated.
inline void MP_FrameStore(uint16_t* d, const float* c) {
  d[0] = MP_FloatToU16(c[0]);
  d[1] = MP_FloatToU16(c[1]);
  d[2] = MP_FloatToU16(c[2]);
}

namespace MP_detail {

template <class Op>
inline void FrameSource(const uint16_t* s, float* S) {
  if constexpr (requires { Op::Source(s, S); }) {
    Op::Source(s, S);
  } else {
    S[0] = float(s[0]) * MP_U16_TO_FLOAT;
    S[1] = float(s[1]) * MP_U16_TO_FLOAT;
    S[2] = float(s[2]) * MP_U16_TO_FLOAT;
  }
}

// Walks the rows [y0, y1) of a band, columns x0, x0 + step, ... below the
// width: pixel(rowState, x, y, s, d) for each source and destination pixel.
template <class Op, class Pixel>
[[gnu::always_inline]] inline void FrameWalk(const MP_FrameJob& job, const Op& op, uint32_t y0, uint32_t y1,
                                             uint32_t x0, uint32_t step, Pixel&& pixel) {
  const uint32_t w = uint32_t(job.width);
  for (uint32_t y = y0; y < y1; ++y) {
    const size_t rowBase = size_t(y) * w * 3;
    const uint16_t* srow = job.source + rowBase;
    uint16_t* drow = job.destination + rowBase;
    const auto rowState = op.Row(int(y));
    for (uint32_t x = x0; x < w; x += step) pixel(rowState, x, y, srow + size_t(x) * 3, drow + size_t(x) * 3);
  }
}

// The blending rows with the layer method fixed at compile time, so the
// mode's formula inlines into the pixel loop instead of being selected for
// every pixel.
template <class Op, int Mode>
void FrameBlendRows(const MP_FrameJob& job, const Op& op, uint32_t y0, uint32_t y1, uint32_t x0, uint32_t step) {
  const MP_Params* params = job.params;
  const bool areas = job.geometryRow >= 0 && params->geometry_needed != 0;
  const float opacity = job.opacity;
  FrameWalk(job, op, y0, y1, x0, step,
            [&](const auto& rowState, uint32_t x, uint32_t y, const uint16_t* s, uint16_t* d) {
              float S[3];
              FrameSource<Op>(s, S);
              const float g = areas ? MP_calcGeometryMethodOpacity(int(x), int(y), job.width, job.height,
                                                                   job.geometryRow, params)
                                    : 1.0f;
              if (!(g > 0.0f)) {  // outside every area: no effect, the pixel gets S
                MP_FrameStore(d, S);
                return;
              }
              float E[3];
              op.Effect(rowState, int(x), s, S, E);
              MP_calcLayerMethodOpacityFixed<Mode>(S, E, opacity);
              if (g < 1.0f) MP_calcGeometryMethodBlend(S, E, g);
              MP_FrameStore(d, E);
            });
}

template <class Op>
using FrameBlendRowsFunc = void (*)(const MP_FrameJob&, const Op&, uint32_t, uint32_t, uint32_t, uint32_t);

inline constexpr int kFrameLastMode = 83;

// One instantiation per mode of the blend-mode table, by mode number; the
// numbers between (and 0) get mode 0, which only mixes by opacity and clamps.
template <class Op, size_t... I>
constexpr std::array<FrameBlendRowsFunc<Op>, kFrameLastMode + 1> FrameBlendTable(std::index_sequence<I...>) {
  std::array<FrameBlendRowsFunc<Op>, kFrameLastMode + 1> t{};
  for (auto& f : t) f = &FrameBlendRows<Op, 0>;
  ((t[size_t(MP_BLEND_MODES[I].mode)] = &FrameBlendRows<Op, MP_BLEND_MODES[I].mode>), ...);
  return t;
}

template <class Op>
inline constexpr std::array<FrameBlendRowsFunc<Op>, kFrameLastMode + 1> kFrameBlendRows =
    FrameBlendTable<Op>(std::make_index_sequence<std::size(MP_BLEND_MODES)>{});

// An operator that writes its plain pixel itself instead of an effect colour.
// Asked outside the row lambda: clang does not see the member from inside it.
template <class Op>
concept FrameHasPlainPixel = requires(const Op& op, const decltype(std::declval<const Op&>().Row(0))& row,
                                      const uint16_t* s, uint16_t* d) {
  op.Plain(row, 0, s, d);
};

// The rows [y0, y1) of a band, columns x0, x0 + step, ... below the width.
// The blending form picks the rows of its layer method once per band.
template <class Op, bool Blend>
inline void FrameRows(const MP_FrameJob& job, const Op& op, uint32_t y0, uint32_t y1, uint32_t x0, uint32_t step) {
  if constexpr (Blend) {
    const int m = job.layerMethod;
    kFrameBlendRows<Op>[m > 0 && m <= kFrameLastMode ? size_t(m) : 0](job, op, y0, y1, x0, step);
  } else {
    FrameWalk(job, op, y0, y1, x0, step,
              [&](const auto& rowState, uint32_t x, uint32_t, const uint16_t* s, uint16_t* d) {
                if constexpr (FrameHasPlainPixel<Op>) {
                  op.Plain(rowState, int(x), s, d);
                } else {
                  float S[3], E[3];
                  FrameSource<Op>(s, S);
                  op.Effect(rowState, int(x), s, S, E);
                  MP_FrameStore(d, E);
                }
              });
  }
}

}  // namespace MP_detail
