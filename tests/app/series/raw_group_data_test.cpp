// The built-in group presets: how many each group offers, that each starts
// from the defaults and sets only its own values, and the position-to-fraction
// conversion through the control tables.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "series/raw_group_data.h"
#include "series/raw_value_tables.h"

using D = SRawModuleData;

namespace {

class RawGroupDataTest : public testing::Test {
 protected:
  CRawModuleValueContainer values;
  D defaults = RawModuleDefaultData();
  CRawModuleGroupData groups{values, defaults};
};

// The ids whose value differs between two sets.
std::vector<int> Changed(const D& a, const D& b) {
  std::vector<int> ids;
  for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id)
    if (a.Values.Value(id) != b.Values.Value(id)) ids.push_back(id);
  return ids;
}

}  // namespace

TEST_F(RawGroupDataTest, EachGroupOffersItsPresetsAndChangesOnlyItsOwnValues) {
  groups.CreateBuiltInPresets();
  const int counts[] = {11, 16, 12, 16, 11, 12, 16, 7, 20, 17, 12, 0};
  int presets = 0, separators = 0;
  for (int g = 0; g < eGRP_COUNT; ++g) {
    const QList<CRawModuleGroupData::SGroupPreset>& list = groups.GetPresets(g);
    EXPECT_EQ(list.size(), counts[g]) << g;
    QStringList names;
    for (const CRawModuleGroupData::SGroupPreset& p : list) {
      if (p.bSeparator) {
        ++separators;
        EXPECT_EQ(p.strName, "Unnamed");
        EXPECT_TRUE(p.sData.HasEqualValues(D()));
        continue;
      }
      ++presets;
      EXPECT_FALSE(names.contains(p.strName)) << p.strName.toStdString();  // no entry twice
      names << p.strName;
      EXPECT_TRUE(p.strName.startsWith(QStringLiteral("RAWPreset ")));
      const std::vector<int> changed = Changed(p.sData, defaults);
      EXPECT_FALSE(changed.empty()) << p.strName.toStdString();
      for (int id : changed) EXPECT_EQ(D::GetFloatValueGroup(id), g) << p.strName.toStdString() << " sets " << id;
    }
  }
  EXPECT_EQ(presets, 123);
  EXPECT_EQ(separators, 27);
  EXPECT_TRUE(groups.GetPresets(12).isEmpty());
  EXPECT_TRUE(groups.GetPresets(-1).isEmpty());

  const D& warm = groups.GetPresets(eGRP_WHITEBALANCE)[0].sData;
  EXPECT_EQ(groups.GetPresets(eGRP_WHITEBALANCE)[0].strName, "RAWPreset eGRP_WHITEBALANCE warm");
  EXPECT_NEAR(warm.Values.Value(D::eWHITEBALANCE_TEMPERATURE), 0.5185185f, 1e-7f);
  for (int id : {D::eWHITEBALANCE_RED, D::eWHITEBALANCE_GREEN, D::eWHITEBALANCE_BLUE})
    EXPECT_FLOAT_EQ(warm.Values.Value(id), 1.0f);
  const D& red = groups.GetPresets(eGRP_WHITEBALANCE)[5].sData;
  EXPECT_NEAR(red.Values.Value(D::eWHITEBALANCE_GREEN), 0.96862745f, 1e-7f);
  EXPECT_NEAR(red.Values.Value(D::eWHITEBALANCE_TEMPERATURE), defaults.Values.Value(D::eWHITEBALANCE_TEMPERATURE),
              1e-7f);
  EXPECT_TRUE(warm.Values.Flag(D::eDISTORTION_AUTOFIT));  // the defaults' switch
}

TEST_F(RawGroupDataTest, PositionsBecomeFractionsThroughTheControlOfTheItem) {
  D d;
  const struct {
    int item, position, value;
    float fraction;
  } cases[] = {{0, 8000, D::eWHITEBALANCE_TEMPERATURE, 0.5185185f},
               {51, -100, D::eDETAIL_MICRODETAIL, 0.0f},
               {51, -500, D::eDETAIL_MICRODETAIL, 0.0f},
               {3, 128, D::eWHITEBALANCE_BLUE, 128.0f / 255.0f},
               {109, 2000, D::eDISTORTION_ZOOM, 1.0f}};
  for (const auto& c : cases) {
    EXPECT_TRUE(groups.SetPresetValue(d, c.item, c.position)) << c.item;
    EXPECT_NEAR(d.Values.Value(c.value), c.fraction, 1e-7f) << c.item << " at " << c.position;
  }
  const D before = d;
  for (int item : {4, 102, 106, 117, 999}) EXPECT_FALSE(groups.SetPresetValue(d, item, 10)) << item;
  EXPECT_TRUE(d.HasEqualValues(before));
  EXPECT_TRUE(groups.SetPresetBool(d, 142, true));
  EXPECT_TRUE(d.Values.Flag(D::ePANORAMA_MODE));
  EXPECT_FALSE(groups.SetPresetBool(d, 0, true));

  // Appending needs a current group; a name defaults to "Unnamed".
  groups.AddSeparator();
  groups.SetCurrentGroup(12);
  groups.AddPreset(groups.CreatePreset(QString()));
  EXPECT_TRUE(groups.GetPresets(eGRP_GENERAL).isEmpty());
  groups.SetCurrentGroup(eGRP_GENERAL);
  groups.AddPreset(groups.CreatePreset(QString()));
  ASSERT_EQ(groups.GetPresets(eGRP_GENERAL).size(), 1);
  EXPECT_EQ(groups.GetPresets(eGRP_GENERAL)[0].strName, "Unnamed");
  EXPECT_EQ(groups.PresetSlots().size(), 32);
  EXPECT_EQ(groups.PresetSlots().back(), 31);
  EXPECT_EQ(CRawModuleGroupData::GetDefaultsText(), "Defaults");
}

// The layout places 121 items once each: 116 sliders, both check boxes and
// the three custom controls; every group is available.
TEST_F(RawGroupDataTest, TheLayoutPlacesEveryShownControlOnceInItsGroup) {
  std::set<int> placed;
  int sliders = 0, headlines = 0;
  for (int g = 0; g < eGRP_COUNT; ++g) {
    const QList<SRawModuleLayoutItem>& list = groups.GetLayout(g);
    ASSERT_FALSE(list.isEmpty()) << g;
    if (g != eGRP_GENERAL) {
      EXPECT_EQ(list[0].iItem, 170) << g;  // line 0 opens the group
      EXPECT_EQ(list[0].iHeight, 0);
      EXPECT_TRUE(list[0].bLine);
    }
    for (const SRawModuleLayoutItem& e : list) {
      if (e.iItem == 170) continue;
      if (e.iItem == 171) {
        ++headlines;
        EXPECT_FALSE(e.strText.isEmpty());
        continue;
      }
      EXPECT_TRUE(placed.insert(e.iItem).second) << e.iItem;
      if (const SRawModuleSliderDesc* s = values.m_Sliders.FindByItem(e.iItem)) {
        ++sliders;
        EXPECT_EQ(D::GetFloatValueGroup(s->eValue), g) << e.iItem;
      }
    }
  }
  EXPECT_EQ(placed.size(), 121u);
  EXPECT_EQ(sliders, 116);
  EXPECT_EQ(headlines, 29);
  for (int item : {4, 102, 106, 117, 142}) EXPECT_TRUE(placed.count(item)) << item;
  EXPECT_EQ(groups.GetLayout(eGRP_GENERAL).size(), 1);
  EXPECT_EQ(groups.GetLayout(eGRP_DISTORTION).back().iItem, 117);
  EXPECT_EQ(groups.GetLayoutItem(eGRP_DENOISE, 2).iItem, 5);
  EXPECT_EQ(groups.GetLayoutItem(eGRP_DENOISE, 1).strText, QString::fromUtf8("Präzision"));
  EXPECT_EQ(groups.GetLayoutItem(eGRP_DENOISE, 99).iItem, -1);
  EXPECT_EQ(groups.GetLayoutItem(12, 0).iItem, -1);
  std::set<uint32_t> available(g_AvailableGroups.begin(), g_AvailableGroups.end());
  EXPECT_EQ(available.size(), 12u);
  EXPECT_EQ(g_AvailableGroups.size(), 12u);  // a second group data adds none twice
  CRawModuleGroupData again(values, defaults);
  EXPECT_EQ(g_AvailableGroups.size(), 12u);
}

TEST(RawGroupDataLifetime, TheGroupDataSaysWhenItIsReleased) {
  CRawModuleValueContainer values;
  const D defaults = RawModuleDefaultData();
  auto groups = std::make_unique<CRawModuleGroupData>(values, defaults);
  testing::internal::CaptureStdout();
  groups.reset();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRawModuleGroupData::~CRawModuleGroupData\n");
}
