#include "framework/tonemap_luts.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "mp_types.h"

alignas(64) float MP_EdgeProtectTable[MP_TM_TABLE_SIZE];
alignas(64) float MP_PowerTable[MP_TM_TABLE_SIZE];
alignas(64) int16_t MP_HDRCurveTable[MP_TM_TABLE_SIZE];

namespace {

// The settings of the last call (-1: none yet). A build that a cancel request
// cut short leaves the key unset, so the next call builds the table again.
float g_edgeExp = -1.0f;
float g_edgeMul = -1.0f;
bool g_edgeBuilt = false;
float g_powerV = -1.0f;
bool g_powerBuilt = false;

int TableBands() { return MP_MinI(16, MP_UI_GetIdealThreadCount()); }

void EdgeProtectRows(float exp, float mul, uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i)
    MP_EdgeProtectTable[i] = 1.0f - powf(float(i) * MP_U16_TO_FLOAT, exp) * mul;
}

void PowerRows(float k, uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i) MP_PowerTable[i] = powf(float(i) * MP_U16_TO_FLOAT, k);
}

void HDRCurveRows(float k, uint32_t first, uint32_t end) {
  constexpr float kStep = 1.0f / 32768.0f;  // 2^-15, exact
  for (uint32_t i = first; i < end; ++i) {
    const float x = float(int(i) - 32768) * kStep;
    float v;
    if (k < 1.0f) v = powf(MP_Fabs(x), k * 0.5f + 0.5f) * (MP_SignF(x) * k) * 32767.0f;
    else v = MP_ClampF(x * k, -1.0f, 1.0f) * 32767.0f;
    // |v| <= 32767 for k in 0..2; a NaN slider value gives 0.
    MP_HDRCurveTable[i] = int16_t(v == v ? int(MP_ClampF(v, -32767.0f, 32767.0f)) : 0);
  }
}

}  // namespace

void MP_CalcEdgeProtectLUT(float exp, float mul) {
  if (g_edgeBuilt && exp == g_edgeExp && mul == g_edgeMul) return;
  g_edgeExp = exp;
  g_edgeMul = mul;
  g_edgeBuilt = true;
  if (!(mul >= 0.001f)) return;
  MP_ParallelBands(MP_TM_TABLE_SIZE, TableBands(),
                   [=](uint32_t first, uint32_t end, uint32_t) { EdgeProtectRows(exp, mul, first, end); });
  if (MP_UI_GetCancelRequest() != 0) g_edgeBuilt = false;
}

void MP_CalcPowerLUT(float v) {
  if (g_powerBuilt && v == g_powerV) return;
  g_powerV = v;
  g_powerBuilt = true;
  const float k = (v * 0.999f + 1.0f) + 0.001f;
  MP_ParallelBands(MP_TM_TABLE_SIZE, TableBands(),
                   [=](uint32_t first, uint32_t end, uint32_t) { PowerRows(k, first, end); });
  if (MP_UI_GetCancelRequest() != 0) g_powerBuilt = false;
}

void MP_CalcHDRCurveLUT(float v) {
  const float k = 2.0f * v;
  MP_ParallelBands(MP_TM_TABLE_SIZE, MP_UI_GetIdealThreadCount(),
                   [=](uint32_t first, uint32_t end, uint32_t) { HDRCurveRows(k, first, end); });
}
