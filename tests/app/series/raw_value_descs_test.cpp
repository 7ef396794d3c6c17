// The control descriptors: display units against fractions, the invalid
// descriptor outside a table, lookups by item and the active-value lists.

#include <gtest/gtest.h>

#include "series/raw_value_descs.h"

using D = SRawModuleData;

namespace {

SRawModuleSliderDesc Slider(int item, int value, int min, int max, int def) {
  return SRawModuleSliderDesc({item, -1, value}, min, max, def, "Temperatur", "kalt", "warm", "K",
                              "stop:0 #3f3f3f, stop:1 #bfbfbf",
                              "tooltip Raw Adjust Window Weißabgleich Temperatur");
}

class RawActiveLists : public testing::Test {
 protected:
  void SetUp() override {
    floats = g_ActiveFloatValues;
    bools = g_ActiveBoolValues;
    g_ActiveFloatValues.clear();
    g_ActiveBoolValues.clear();
  }
  void TearDown() override {
    g_ActiveFloatValues = floats;
    g_ActiveBoolValues = bools;
  }
  std::vector<uint32_t> floats, bools;
};

}  // namespace

TEST(RawValueDescs, DisplayUnitsAndFractions) {
  const SRawModuleSliderDesc t = Slider(0, D::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700);
  EXPECT_NEAR(t.DefaultFraction(), 0.348148f, 1e-6f);
  EXPECT_EQ(t.Position(0.5f), 7750);
  EXPECT_EQ(t.strGradient, "stop:0 #3f3f3f, stop:1 #bfbfbf");
  EXPECT_EQ(t.strLabel, "Temperatur");
  EXPECT_EQ(t.strUnit, "K");
  const struct {
    int min, max;
    float value, fraction;
  } cases[] = {{-100, 100, -105, 0}, {-100, 100, 105, 1}, {-100, 100, 0, 0.5f},
               {5, 5, 5, 0},         {5, 5, 100, 0},      {10, 0, 5, 0}};
  for (const auto& c : cases) {
    const SRawModuleSliderDesc d = Slider(1, 0, c.min, c.max, 0);
    EXPECT_FLOAT_EQ(d.Relative(c.value), c.fraction) << c.min << ".." << c.max << " at " << c.value;
  }
  // Positions round halves away from zero and stay in the range.
  const SRawModuleSliderDesc s = Slider(1, 0, -10, 10, 0);
  EXPECT_EQ(s.Position(0.525f), 1);
  EXPECT_EQ(s.Position(0.475f), -1);
  EXPECT_EQ(s.Position(1.5f), 10);
  EXPECT_EQ(s.Position(-1.0f), -10);
}

TEST(RawValueDescs, TablesAnswerByIndexAndItem) {
  CRawModuleDescContainer<SRawModuleSliderDesc> table;
  for (int i = 0; i < 257; ++i) table.Add(Slider(1000 - i, i % 164, 0, 100, i % 100));
  ASSERT_EQ(table.GetCount(), 257);
  EXPECT_EQ(table.GetAt(256).iItem, 744);  // the 257th follows the first 256
  EXPECT_EQ(table.GetAt(255).iItem, 745);
  for (int index : {-1, 257}) {
    const SRawModuleSliderDesc& invalid = table.GetAt(index);
    EXPECT_EQ(invalid.iItem, -1);
    EXPECT_EQ(invalid.iMinImageSize, -1);
    EXPECT_EQ(invalid.eValue, -1);
    EXPECT_EQ(invalid.iMax, 0);
    EXPECT_TRUE(invalid.strLabel.isEmpty());
  }
  ASSERT_NE(table.FindByItem(900), nullptr);
  EXPECT_EQ(table.FindByItem(900)->iDefault, 0);  // row 100
  EXPECT_EQ(table.FindByItem(-1), nullptr);
  EXPECT_EQ(table.FindByItem(1001), nullptr);
}

TEST_F(RawActiveLists, ActivatingAddsTheValueOnceAndOnlyValueControlsActivate) {
  const SRawModuleSliderDesc slider = Slider(31, D::eEXPOSE_EV, -10, 10, 0);
  slider.ActivateValue();
  slider.ActivateValue();
  SRawModuleCheckBoxDesc check;
  check.eValue = D::ePANORAMA_MODE;
  check.ActivateValue();
  check.ActivateValue();
  EXPECT_EQ(g_ActiveFloatValues, std::vector<uint32_t>{D::eEXPOSE_EV});
  EXPECT_EQ(g_ActiveBoolValues, std::vector<uint32_t>{D::ePANORAMA_MODE});
  SRawModuleHeadlineDesc head;
  SRawModuleSeperatorDesc separator;
  SRawModuleCustomControlDesc custom;
  const SRawModuleValueDescBase* plain[] = {&head, &separator, &custom};
  for (const SRawModuleValueDescBase* d : plain) d->ActivateValue();
  SRawModuleSliderDesc invalid;
  invalid.ActivateValue();  // no value id: nothing to activate
  EXPECT_EQ(g_ActiveFloatValues.size(), 1u);
  EXPECT_EQ(g_ActiveBoolValues.size(), 1u);
}
