#include "series/raw_value_descs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "series/raw_group_data.h"

namespace {

void AddOnce(std::vector<uint32_t>& list, uint32_t id) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it == id) return;
  list.push_back(id);
}

}  // namespace

std::vector<uint32_t> g_AvailableItems;
std::vector<uint32_t> g_ActiveItems;
std::vector<uint32_t> g_AvailableFloatValues;
std::vector<uint32_t> g_AvailableBoolValues;
std::vector<uint32_t> g_ActiveGroups;

void CRawModuleContentManagement::AddActiveFloatValue(uint32_t id) { AddOnce(g_ActiveFloatValues, id); }
void CRawModuleContentManagement::AddAvailableItem(uint32_t id) { AddOnce(g_AvailableItems, id); }
void CRawModuleContentManagement::AddActiveItem(uint32_t id) { AddOnce(g_ActiveItems, id); }
void CRawModuleContentManagement::AddAvailableFloatValue(uint32_t id) { AddOnce(g_AvailableFloatValues, id); }
void CRawModuleContentManagement::AddAvailableBoolValue(uint32_t id) { AddOnce(g_AvailableBoolValues, id); }
void CRawModuleContentManagement::AddActiveGroup(uint32_t id) { AddOnce(g_ActiveGroups, id); }
void CRawModuleContentManagement::ClearActive() {
  g_ActiveItems.clear();
  g_ActiveFloatValues.clear();
  g_ActiveBoolValues.clear();
  g_ActiveGroups.clear();
}
bool CRawModuleContentManagement::Contains(const std::vector<uint32_t>& list, uint32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
void CRawModuleContentManagement::PrintState() {
  auto line = [](const char* what, size_t n, size_t total) {
    std::printf("CRawModuleContentManagement() -> %s: %zu/%zu\n", what, n, total);
  };
  line("Available items", g_AvailableItems.size(), 169);
  line("Active items", g_ActiveItems.size(), g_AvailableItems.size());
  line("Available float-values", g_AvailableFloatValues.size(), 164);
  line("Active float-values", g_ActiveFloatValues.size(), g_AvailableFloatValues.size());
  line("Available bool-values", g_AvailableBoolValues.size(), 2);
  line("Active bool-values", g_ActiveBoolValues.size(), g_AvailableBoolValues.size());
  line("Available groups", g_AvailableGroups.size(), 12);
  line("Active groups", g_ActiveGroups.size(), g_AvailableGroups.size());
  std::fflush(stdout);
}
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
