#include "framework/kernel_shape.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/parameters.h"
#include "framework/catalogue.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape_tables.h"
#include "mp_params.h"

// Each catalogue name has its radius row or stands among the default-radius
// operators, never both; the table names nothing else.
static_assert([] {
  int rows = 0;
  for (const MP_CatalogueEntry& e : MP_OperatorCatalogue) {
    const bool row = MP_RadiusTable.find(e.name) != nullptr;
    if (row == MP_DefaultRadiusOperators.contains(e.name)) return false;
    rows += row ? 1 : 0;
  }
  return rows == int(MP_RadiusTable.size());
}());

namespace {
std::string_view View(const char* name) { return name ? std::string_view(name) : std::string_view(); }
}  // namespace

void MP_CalcKernelGeometry(int radius, MP_Params* params) {
  if (!params) return;
  for (short& v : params->lx) v = 0;
  if (radius > MP_KERNEL_SHAPE_HALF) {
    params->lx_max = short(MP_KERNEL_SHAPE_HALF + 1);
    return;
  }
  const float e = params->kernel_exponent;
  const float f = float(radius);
  const float inv = 1.0f / (f >= 1.0f ? f : 1.0f);
  const float k = 2.0f / e;
  int widest = 0;
  for (int i = 0; i <= radius; ++i) {
    const float v = std::pow(1.0f - std::pow(float(i) * inv, k), e * 0.5f) * f;
    int w = MP_TruncToRange(v, 0, MP_KERNEL_SHAPE_HALF + 1);
    if ((w & 1) == 0) w += 1;  // every half width is odd
    params->lx[MP_KERNEL_SHAPE_HALF + i] = short(w);
    params->lx[MP_KERNEL_SHAPE_HALF - i] = short(w);
    if (w > widest) widest = w;
  }
  params->lx_max = short(widest);
}

int MP_calcLoopstep(int loopstep, int kernelsize, const MP_Params* params) {
  const float m = params ? params->cpu_loopstep_mulitplier : 1.0f;
  const int64_t divisor = MP_TruncToRange(m, 1, INT_MAX);
  int64_t step = int64_t(loopstep) + int64_t(kernelsize) / divisor;
  if (step < 1) step = 1;
  if (step > INT_MAX) step = INT_MAX;
  return int(step);
}

int MP_GetOperatorRadius(const char* name, const MP_Params* params) {
  const MP_RadiusRule* rule = MP_RadiusTable.find(View(name));
  if (!rule) return MP_DEFAULT_OPERATOR_RADIUS;
  if (rule->kind == MP_RadiusKind::Fixed) return rule->factor;
  if (!params) return 0;
  const float p00 = params->p[0][0];
  const float psf = params->previewscalingfactor;
  const float f = float(rule->factor);
  float r = 0.0f;
  switch (rule->kind) {
    case MP_RadiusKind::P00Psf: r = p00 * f * psf; break;
    case MP_RadiusKind::P00ThirdPsf: r = p00 * f / 3.0f * psf; break;
    case MP_RadiusKind::Psf: r = psf * f; break;
    case MP_RadiusKind::P00: r = p00; break;
    case MP_RadiusKind::Fixed: break;
  }
  return MP_TruncToRange(r, 0, MP_MAX_OPERATOR_RADIUS);
}

float MP_GetLoopstepFactor(const char* name) {
  return MP_ReducedLoopstepOperators.contains(View(name)) ? 0.9f : 1.0f;
}

int MP_GetKernelWorkSizeOverride(const char* name, const MP_Params* params) {
  const MP_PackGroup* group = MP_PackOverrideTable.find(View(name));
  if (!group || !params) return 0;
  const float p10 = params->p[1][0];
  const int q = MP_TruncToRange(p10 * 9.0f + 0.1f, -1000, 1000) + 1;
  switch (*group) {
    case MP_PackGroup::HD: return q <= 2 ? 64 : q <= 4 ? 32 : q <= 6 ? 16 : q <= 8 ? 8 : 4;
    case MP_PackGroup::UHD: return q <= 3 ? 32 : q <= 6 ? 16 : q <= 10 ? 8 : 4;
    case MP_PackGroup::U2HD: return MP_TruncToRange(p10 * 49.0f + 1.0f + 0.001f, -1000, 1000) < 15 ? 16 : 8;
  }
  return 0;
}

int MP_GetPixelPerKernelPack(const char* name, const MP_Params* params) {
  const float unit = params ? params->unit_kernel_multiplier : 0.0f;
  const float exponent = params ? params->kernel_exponent : 0.0f;
  const int k = MP_TruncToRange(float(MP_GetOperatorRadius(name, params)) * unit, 0, INT_MAX);
  int m = 32;
  for (const MP_PackStep& s : MP_PackSteps)
    if (k <= s.maxRadius) {
      m = s.factor;
      break;
    }
  if (k > 2) m = MP_TruncToRange((exponent + 1.0f) * 0.5f * float(m), 0, 1 << 20);
  const int o = MP_GetKernelWorkSizeOverride(name, params);
  int v = o >= 1 ? o : m;
  v = v < 2 ? 2 : (v > 256 ? 256 : v);
  const int64_t pixels = int64_t(MP_UI_GetMaxPixelPerKernelPack()) * v;
  return int(pixels < 0 ? 0 : (pixels > INT_MAX ? INT_MAX : pixels));
}
