// The catalogue and every per-operator name table: each table name must be a
// catalogue name, or the table silently never applies.
#include "framework/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classification_tables.h"
#include "framework/kernel_shape_tables.h"
#include "framework/splines_tables.h"

namespace {

bool InCatalogue(std::string_view name) { return MP_FindCatalogueIndex(name) >= 0; }

template <class Table>
std::vector<std::string> NotInCatalogue(const Table& table) {
  std::vector<std::string> bad;
  for (const auto& e : table) {
    std::string_view n;
    if constexpr (requires { e.name; }) n = e.name;
    else n = e;
    if (!InCatalogue(n)) bad.emplace_back(n);
  }
  return bad;
}

}  // namespace

TEST(Catalogue, HoldsTheUniquePrefixedNamesInOrder) {
  std::set<std::string_view> seen;
  for (const auto& e : MP_OperatorCatalogue) {
    EXPECT_TRUE(e.name.starts_with(MP_OPERATOR_PREFIX)) << e.name;
    EXPECT_GT(e.name.size(), MP_OPERATOR_PREFIX.size()) << e.name;
    EXPECT_TRUE(seen.insert(e.name).second) << "duplicate " << e.name;
  }
  EXPECT_EQ(seen.size(), size_t(MP_CATALOGUE_SIZE));
  // Spot checks of the order (1-based entry numbers).
  EXPECT_EQ(MP_OperatorCatalogue[0].name, "MP_calcPixelCombinedPrePass");
  EXPECT_EQ(MP_OperatorCatalogue[155].name, "MP_calcPixelSharpen");
  EXPECT_EQ(MP_OperatorCatalogue[362].name, "MP_calcPixelHDRaverage");
  EXPECT_EQ(MP_OperatorCatalogue[391].name, "MP_calcPixelHDRlinBlurHorVer");
  EXPECT_EQ(MP_OperatorCatalogue[26].area, MP_OperatorArea::Masks);
}

TEST(Catalogue, LookupIsExact) {
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) EXPECT_EQ(MP_FindCatalogueIndex(MP_OperatorCatalogue[i].name), i);
  for (std::string_view n : {"", "MP_calcPixel", "MP_calcPixelsharpen", "MP_calcPixelSharpen ",
                             "MP_calcPixelSharpe", "MP_calcPixelSharpenX", "mp_calcpixelsharpen"})
    EXPECT_EQ(MP_FindCatalogueIndex(n), -1) << '"' << n << '"';
}

TEST(Catalogue, OnlyTheDocumentedEntriesDifferInForm) {
  int passCount = 0, shared = 0;
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i) {
    const auto& e = MP_OperatorCatalogue[i];
    if (e.form == MP_DriverForm::PassCount) {
      ++passCount;
      EXPECT_EQ(e.name, "MP_calcPixelGaussAura");
    }
    if (e.form == MP_DriverForm::SharedDriver) {
      ++shared;
      EXPECT_EQ(e.name, "MP_calcPixelColorDHarmonic");
      EXPECT_EQ(MP_OperatorCatalogue[MP_DriverOwnerIndex(i)].name, "MP_calcPixelColorHarmonic");
    } else {
      EXPECT_EQ(MP_DriverOwnerIndex(i), i);
    }
  }
  EXPECT_EQ(passCount, 1);
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(MP_DriverOwnerIndex(-1), -1);
  EXPECT_EQ(MP_DriverOwnerIndex(MP_CATALOGUE_SIZE), -1);
}

TEST(Catalogue, EveryTableNameIsACatalogueName) {
  EXPECT_EQ(NotInCatalogue(MP_NeutralTable), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_WholeImageOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_DeviceOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_MeasuredDeviceOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_UnmeasuredDeviceOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_MaskOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_ToneMappingOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_OriginalImageOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_ForceCPUKernels), std::vector<std::string>{});
  EXPECT_TRUE(InCatalogue(MP_MaskRemoveOperator));
  EXPECT_EQ(NotInCatalogue(MP_RadiusTable), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_ReducedLoopstepOperators), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_PackOverrideTable), std::vector<std::string>{});
  EXPECT_EQ(NotInCatalogue(MP_SplineRowTable), std::vector<std::string>{});
}

TEST(Catalogue, RadiusTableLeavesOnlyTheGradationCurvesAtTheDefault) {
  std::vector<std::string_view> missing;
  for (const auto& e : MP_OperatorCatalogue)
    if (!MP_RadiusTable.find(e.name)) missing.push_back(e.name);
  EXPECT_EQ(missing,
            (std::vector<std::string_view>{"MP_calcPixelGradationLagrange", "MP_calcPixelGradationHSLLagrange",
                                           "MP_calcPixelGradationHSVLagrange"}));
}

TEST(Catalogue, CpuOnlyListsCoverTwentyTwoNames) {
  EXPECT_EQ(MP_DeviceOperators.size() + MP_MeasuredDeviceOperators.size() + MP_UnmeasuredDeviceOperators.size(),
            22u);  // every other catalogue name is CPU-only
}
