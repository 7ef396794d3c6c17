#pragma once
// Shared by the AI operator files.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "framework/operator_registry.h"

#include "mp_params.h"
#include "operators/frame/entry_check.h"

// One or more RGB48 working images of width x height in one checked
// allocation, freed with the object. data is null when it cannot be had.
struct MP_AIImage {
  uint16_t* data = nullptr;
  uint16_t* second = nullptr;  // the second image when images = 2
  MP_AIImage(int width, int height, int images = 1);
  ~MP_AIImage();
  MP_AIImage(const MP_AIImage&) = delete;
  MP_AIImage& operator=(const MP_AIImage&) = delete;
};

// A zeroed parameter block for the classic steps of an AI operator, with the
// engine defaults: loop step, luminance weights, luminance range 0.1..0.9,
// `previewScaling`, kernel exponent, unit kernel multiplier and, for a
// `radius` of 0 or more, the kernel widths of that radius. The caller sets
// the loop-step multiplier of the operator it runs. Null when not had.
std::unique_ptr<MP_Params> MP_AIPrivateBlock(float previewScaling, int radius);

// Rows of a private block as the classic steps read them.
inline void MP_AISetCurve(float* row, const float (&points)[12]) { std::memcpy(row, points, sizeof(points)); }
// Six points x0, y0 .. x5, y5 at x = 0, 0.2 .. 1 with the given heights.
inline void MP_AISetCurveY(float* row, float y0, float y1, float y2, float y3, float y4, float y5) {
  const float points[12] = {0.0f, y0, 0.2f, y1, 0.4f, y2, 0.6f, y3, 0.8f, y4, 1.0f, y5};
  MP_AISetCurve(row, points);
}
inline void MP_AISetLayer(float* row, float method, float opacityPercent) {
  row[0] = method;
  row[1] = opacityPercent;
}
inline void MP_AIClearRow(float* row) { std::memset(row, 0, sizeof(float) * MP_MAX_PARAMETERSETS); }

// The blend-curve x positions 0, 0.2 .. 1 and the flat heights 1.
extern const float MP_AIFlatX[6];
extern const float MP_AIFlatY[6];

// A classic operator run directly by its catalogue name (not through the
// dispatcher); a name whose operator has not been built is left out.
struct MP_Params;
void MP_AIRunClassic(const char* name, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                     int dstPixelBytes, MP_Params* params);

// Registers a member table's operators: the driver of entry i runs
// op(table[i], width, height, src, dst, srcPixelBytes, dstPixelBytes, params)
// under the catalogue name table[i].name.
template <const auto& Table, auto Op, int I>
int MP_AIMemberDriver(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  return Op(Table[I], width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
template <const auto& Table, auto Op, size_t... I>
void MP_AIRegisterMembers(std::index_sequence<I...>) {
  (MP_RegisterOperator(Table[I].name, &MP_AIMemberDriver<Table, Op, int(I)>), ...);
}
template <const auto& Table, auto Op>
void MP_AIRegisterMembers() {
  MP_AIRegisterMembers<Table, Op>(std::make_index_sequence<std::size(Table)>{});
}

void MP_RegisterAIDenoise();
void MP_RegisterAITwoStage();
void MP_RegisterAIStyles();
