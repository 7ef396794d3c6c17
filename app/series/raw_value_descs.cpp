#include "series/raw_value_descs.h"

#include <algorithm>
#include <cmath>

namespace {

void AddOnce(std::vector<uint32_t>& list, uint32_t id) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it == id) return;
  list.push_back(id);
}

}  // namespace

void CRawModuleContentManagement::AddActiveFloatValue(uint32_t id) { AddOnce(g_ActiveFloatValues, id); }
void CRawModuleContentManagement::AddActiveBoolValue(uint32_t id) { AddOnce(g_ActiveBoolValues, id); }

float SRawModuleValueFloatDesc::Relative(float displayValue) const {
  const float range = float(iMax - iMin);
  if (!(range > 0.0f)) return 0.0f;
  const float r = (displayValue - float(iMin)) / range;
  return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

int32_t SRawModuleValueFloatDesc::Position(float fraction) const {
  const float p = std::round(float(iMin) + float(iMax - iMin) * fraction);
  if (!(p >= float(iMin))) return iMin;
  if (p > float(iMax)) return iMax;
  return int32_t(p);
}
