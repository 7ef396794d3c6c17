#include "core/lookup_tables.h"

#include <cmath>

float MP_ExpTable[MP_LUT16_SIZE];
float MP_SqrtTable[MP_LUT16_SIZE];
int32_t MP_SqrtIntTable[MP_LUT16_SIZE];
float MP_CbrtTable[MP_LUT16_SIZE];
float MP_Root4Table[MP_LUT16_SIZE];
float MP_Log2Table[MP_LUT16_SIZE];
float MP_InvNormTable[MP_INVNORM_TABLE_SIZE];
float MP_Pow02Table[MP_POW02_TABLE_SIZE];

void MP_BuildLookupTables() {
  for (int i = 0; i < MP_LUT16_SIZE; ++i) {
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
  for (int i = 0; i < MP_INVNORM_TABLE_SIZE; ++i) {
    const float len = sqrtf(float(i) * 3.0f / 196607.0f);
    MP_InvNormTable[i] = 1.0f / (len > 1e-8f ? len : 1e-8f);
  }
  for (int i = 0; i < MP_POW02_TABLE_SIZE; ++i) {
    const float p = powf(float(i) / 262143.0f, 0.2f) * 2.0f;
    MP_Pow02Table[i] = (p < 1.0f ? p : 1.0f) * 65535.0f;
  }
}
