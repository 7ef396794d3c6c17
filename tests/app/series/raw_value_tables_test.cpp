// The control tables of the RAW development: their items and values, their
// ranges, and the default values they give.

#include <gtest/gtest.h>

#include <set>

#include "series/raw_adjust_chain.h"
#include "series/raw_value_tables.h"

using D = SRawModuleData;

TEST(RawValueTables, EveryItemAndValueHasOneControl) {
  const CRawModuleValueContainer c;
  ASSERT_EQ(c.m_Sliders.GetCount(), 158);
  ASSERT_EQ(c.m_SpinBoxes.GetCount(), 3);
  ASSERT_EQ(c.m_CheckBoxes.GetCount(), 2);
  std::set<int> items, floats;
  for (int i = 0; i < c.m_Sliders.GetCount(); ++i) {
    const SRawModuleSliderDesc& s = c.m_Sliders.GetAt(i);
    EXPECT_TRUE(items.insert(s.iItem).second) << s.iItem;
    EXPECT_TRUE(floats.insert(s.eValue).second) << s.eValue;
    EXPECT_LT(s.iMin, s.iMax) << s.iItem;
    EXPECT_GE(s.iDefault, s.iMin) << s.iItem;
    EXPECT_LE(s.iDefault, s.iMax) << s.iItem;
    EXPECT_FALSE(s.strLabel.isEmpty()) << s.iItem;
    EXPECT_TRUE(s.strToolTip.startsWith("tooltip Raw Adjust Window ")) << s.iItem;
    EXPECT_TRUE(s.strGradient.startsWith("stop:0 ")) << s.iItem;
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(items.insert(c.m_SpinBoxes.GetAt(i).iItem).second);
    EXPECT_TRUE(floats.insert(c.m_SpinBoxes.GetAt(i).eValue).second);
  }
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(items.insert(c.m_CheckBoxes.GetAt(i).iItem).second);
  std::set<int> expectedItems, expectedFloats;
  for (int i = 0; i <= 165; ++i)
    if (i != 4 && i != 102 && i != 106) expectedItems.insert(i);
  for (int v = 0; v <= 160; ++v) expectedFloats.insert(v);
  EXPECT_EQ(items, expectedItems);
  EXPECT_EQ(floats, expectedFloats);
  // The custom controls' items are in no table.
  for (int item : {4, 102, 106, 117}) EXPECT_EQ(c.m_Sliders.FindByItem(item), nullptr) << item;
  EXPECT_EQ(c.m_SpinBoxes.FindByItem(4), nullptr);
  ASSERT_NE(c.FindFloatByItem(2), nullptr);
  EXPECT_EQ(c.FindFloatByItem(2)->eValue, D::eWHITEBALANCE_GREEN);
  EXPECT_EQ(c.FindFloatByItem(69)->eValue, D::eCOLOR_HUE);
}

TEST(RawValueTables, RangesAndTextsOfSingleControls) {
  const CRawModuleValueContainer c;
  const SRawModuleSliderDesc* t = c.m_Sliders.FindByItem(0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Position(0.348148f), 5700);
  EXPECT_EQ(t->Position(1.0f), 14500);
  EXPECT_EQ(t->strUnit, "K");
  const SRawModuleSliderDesc* white = c.m_Sliders.FindByItem(43);
  EXPECT_FLOAT_EQ(white->DefaultFraction(), 1.0f);
  EXPECT_EQ(white->Position(0.0f), 50);
  EXPECT_EQ(c.m_Sliders.FindByItem(5)->Position(0.0f), 1);   // quality starts at 1
  EXPECT_EQ(c.m_Sliders.FindByItem(9)->iMinImageSize, 500);  // banding
  EXPECT_EQ(c.m_Sliders.FindByItem(115)->strRight, "rechts ");
  EXPECT_EQ(c.m_Sliders.FindByItem(105)->strUnit, "'");
  EXPECT_EQ(c.m_Sliders.FindByItem(146)->strToolTip,
            QString::fromUtf8("tooltip Raw Adjust Window Farbfilter Gelb-Grün"));
  const SRawModuleSpinBoxDesc& red = c.m_SpinBoxes.GetAt(0);
  EXPECT_TRUE(red.strStyleSheet.contains("border-color: #bf2f2f;"));
  EXPECT_NEAR(red.Relative(128), 0.501961f, 1e-6f);
  EXPECT_EQ(c.m_CheckBoxes.GetAt(0).iParam, 20);
  EXPECT_EQ(c.m_CheckBoxes.GetAt(1).strLabel, "360-Grad Panorama-Modus");
}

// The defaults are the values at which the development changes nothing
// (where the chain reads them), channels full, auto-fit on.
TEST(RawValueTables, TheDefaultValuesDevelopNothing) {
  const D d = RawModuleDefaultData();
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id)
    EXPECT_NEAR(d.Values.Value(id), D::NeutralValue(id), 1e-6f) << D::GetFloatValueName(id).toStdString();
  EXPECT_TRUE(d.Values.Flag(D::eDISTORTION_AUTOFIT));
  EXPECT_FALSE(d.Values.Flag(D::ePANORAMA_MODE));
  EXPECT_TRUE(RawActiveSteps(d.Values).empty());
  EXPECT_FLOAT_EQ(d.Values.Value(D::eWHITEBALANCE_BLUE), 1.0f);
}
