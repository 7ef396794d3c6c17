#include "framework/classification.h"

#include <atomic>
#include <string_view>

#include "core/mathutil.h"
#include "framework/catalogue.h"
#include "framework/classification_tables.h"
#include "mp_params.h"

namespace {

constexpr int kForceCPUCount = int(std::size(MP_ForceCPUKernels));
// Set at start-up, read by the engine job's thread; atomics keep a late
// reader well defined.
std::atomic<uint32_t> g_forceCPU[kForceCPUCount];

int ForceCPUIndex(std::string_view name) {
  for (int i = 0; i < kForceCPUCount; ++i)
    if (MP_ForceCPUKernels[i] == name) return i;
  return -1;
}

std::string_view View(const char* name) { return name ? std::string_view(name) : std::string_view(); }

bool Holds(const MP_NeutralTerm& t, const MP_Params& p) {
  const float v = p.p[t.row][t.col];
  switch (t.op) {
    case MP_NeutralOp::AtMost: return v <= t.a;
    case MP_NeutralOp::AtLeast: return v >= t.a;
    case MP_NeutralOp::Within: return t.a <= v && v <= t.b;
    case MP_NeutralOp::Near: return MP_Fabs(v - t.a) <= 0.001f;
    case MP_NeutralOp::Equal: return MP_Fabs(v - p.p[t.row2][t.col2]) <= 0.001f;
  }
  return false;
}

}  // namespace

int MP_IsOperatorEffective(const char* name, const MP_Params* params) {
  const uint8_t* rule = MP_NeutralTable.find(View(name));
  if (!rule || !params) return 1;
  const MP_NeutralRule& r = MP_NeutralRules[*rule];
  for (int i = 0; i < r.count; ++i)
    if (!Holds(r.terms[i], *params)) return 1;
  return 0;
}

int MP_IsWholeImageOperator(const char* name) { return MP_WholeImageOperators.contains(View(name)) ? 1 : 0; }

int MP_IsCPUOnlyOperator(const char* name) {
  const std::string_view n = View(name);
  if (MP_FindCatalogueIndex(n) < 0) return 0;
  if (MP_DeviceOperators.contains(n)) return 0;
  if (MP_MeasuredDeviceOperators.contains(n) || MP_UnmeasuredDeviceOperators.contains(n))
    return int(MP_GetKernelForceCPU(name));
  return 1;
}

int MP_IsMaskRemoveOperator(const char* name) { return View(name) == MP_MaskRemoveOperator ? 1 : 0; }
int MP_IsMaskOperator(const char* name) { return MP_MaskOperators.contains(View(name)) ? 1 : 0; }
int MP_IsToneMappingOperator(const char* name) { return MP_ToneMappingOperators.contains(View(name)) ? 1 : 0; }
int MP_NeedsOriginalImage(const char* name) { return MP_OriginalImageOperators.contains(View(name)) ? 1 : 0; }

void MP_SetKernelForceCPU(const char* name, uint32_t flag) {
  const int i = ForceCPUIndex(View(name));
  if (i >= 0) g_forceCPU[i].store(flag, std::memory_order_relaxed);
}

uint32_t MP_GetKernelForceCPU(const char* name) {
  const int i = ForceCPUIndex(View(name));
  return i < 0 ? 0u : g_forceCPU[i].load(std::memory_order_relaxed);
}

void MP_ResetKernelForceCPU() {
  for (auto& f : g_forceCPU) f.store(0, std::memory_order_relaxed);
}
