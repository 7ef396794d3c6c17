#include "framework/catalogue.h"

#include <algorithm>
#include <array>

namespace {

// Catalogue indices sorted by name, for a binary search.
constexpr auto kByName = [] {
  std::array<int16_t, MP_CATALOGUE_SIZE> idx{};
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) idx[i] = int16_t(i);
  std::sort(idx.begin(), idx.end(),
            [](int16_t a, int16_t b) { return MP_OperatorCatalogue[a].name < MP_OperatorCatalogue[b].name; });
  return idx;
}();

constexpr int FindIndex(std::string_view name) {
  auto it = std::lower_bound(kByName.begin(), kByName.end(), name,
                             [](int16_t i, std::string_view n) { return MP_OperatorCatalogue[i].name < n; });
  return (it != kByName.end() && MP_OperatorCatalogue[*it].name == name) ? *it : -1;
}

constexpr int kColorHarmonic = FindIndex("MP_calcPixelColorHarmonic");
static_assert(kColorHarmonic == 123, "ColorHarmonic is catalogue entry 124");
static_assert(FindIndex("MP_calcPixelColorDHarmonic") == 127);
static_assert(FindIndex("MP_calcPixelSharpen") == 155);
static_assert(MP_OperatorCatalogue[138].form == MP_DriverForm::PassCount);

constexpr bool NoDuplicates() {
  for (int i = 1; i < MP_CATALOGUE_SIZE; ++i)
    if (MP_OperatorCatalogue[kByName[i]].name == MP_OperatorCatalogue[kByName[i - 1]].name) return false;
  return true;
}
static_assert(NoDuplicates(), "catalogue names are unique");

}  // namespace

int MP_FindCatalogueIndex(std::string_view name) { return FindIndex(name); }

int MP_DriverOwnerIndex(int index) {
  if (index < 0 || index >= MP_CATALOGUE_SIZE) return -1;
  return MP_OperatorCatalogue[index].form == MP_DriverForm::SharedDriver ? kColorHarmonic : index;
}
