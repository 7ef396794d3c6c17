#include "framework/blend_modes.h"

#include <array>
#include <utility>

namespace {

constexpr size_t kModes = std::size(MP_BLEND_MODES);
constexpr int kLastMode = 83;

// One instantiation per mode of the table, by mode number; 0 (the pure
// opacity mix) for the numbers between.
template <size_t... I>
constexpr std::array<MP_LayerBlendSpanFunc, kLastMode + 1> SpanTable(std::index_sequence<I...>) {
  std::array<MP_LayerBlendSpanFunc, kLastMode + 1> t{};
  for (auto& f : t) f = &MP_detail::LayerBlendSpan<0>;
  ((t[size_t(MP_BLEND_MODES[I].mode)] = &MP_detail::LayerBlendSpan<MP_BLEND_MODES[I].mode>), ...);
  return t;
}

constexpr std::array<MP_LayerBlendSpanFunc, kLastMode + 1> kSpans =
    SpanTable(std::make_index_sequence<kModes>{});

}  // namespace

MP_LayerBlendSpanFunc MP_GetLayerBlendSpan(int mode) {
  return mode > 0 && mode <= kLastMode ? kSpans[size_t(mode)] : kSpans[0];
}

const char* MP_BlendModeLabel(int mode) {
  for (const MP_BlendModeInfo& m : MP_BLEND_MODES)
    if (m.mode == mode) return m.label;
  return nullptr;
}
