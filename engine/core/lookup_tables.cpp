#include "core/lookup_tables.h"

#include <cmath>

#include "core/taskpool.h"

float MP_ExpTable[MP_LUT16_SIZE];
float MP_SqrtTable[MP_LUT16_SIZE];
int32_t MP_SqrtIntTable[MP_LUT16_SIZE];
float MP_CbrtTable[MP_LUT16_SIZE];
float MP_Root4Table[MP_LUT16_SIZE];
float MP_Log2Table[MP_LUT16_SIZE];
float MP_InvNormTable[MP_INVNORM_TABLE_SIZE];
float MP_Pow02Table[MP_POW02_TABLE_SIZE];
float MP_SharedFloatTable3[MP_LUT16_SIZE];
int32_t MP_IntCurveLUT[MP_LUT16_SIZE];
float MP_SharedDiffTable[MP_DIFF_TABLE_SIZE];
float MP_KernelWeightTable[MP_KERNEL_TABLE_STRIDE * MP_KERNEL_TABLE_STRIDE];

namespace {

void Fill16BitTables(uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i) {
    const float u = float(i) / 65535.0f;
    const float q = float(i) / -65535.0f;
    MP_ExpTable[i] = float(std::exp(double(q)));
    const float root = sqrtf(u);
    MP_SqrtTable[i] = root;
    MP_SqrtIntTable[i] = int32_t(root * 65535.0f);
    MP_CbrtTable[i] = powf(u, 0.33333f);
    MP_Root4Table[i] = sqrtf(root);
    const float l = float(std::log(double(u + 1.0f))) / float(std::log(2.0));
    MP_Log2Table[i] = l > 0.0f ? l : 0.001f;
  }
}

void FillInvNormTable(uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i) {
    const float len = sqrtf(float(i) * 3.0f / 196607.0f);
    MP_InvNormTable[i] = 1.0f / (len > 1e-8f ? len : 1e-8f);
  }
}

void FillPow02Table(uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i) {
    const float p = powf(float(i) / 262143.0f, 0.2f) * 2.0f;
    MP_Pow02Table[i] = (p < 1.0f ? p : 1.0f) * 65535.0f;
  }
}

}  // namespace

void MP_BuildLookupTables() {
  // Every entry is a function of its index alone: bands change nothing.
  const int bands = MP_UI_GetIdealThreadCount();
  MP_ParallelBands(MP_LUT16_SIZE, bands,
                   [](uint32_t first, uint32_t end, uint32_t) { Fill16BitTables(first, end); });
  MP_ParallelBands(MP_INVNORM_TABLE_SIZE, bands,
                   [](uint32_t first, uint32_t end, uint32_t) { FillInvNormTable(first, end); });
  MP_ParallelBands(MP_POW02_TABLE_SIZE, bands,
                   [](uint32_t first, uint32_t end, uint32_t) { FillPow02Table(first, end); });
}
