// The RAW development's controls panel: what it builds and activates, how a
// control change reaches the working values and the update code, the group
// presets with their overwrite question, the silent refresh and the group
// states.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/rawmodule/raw_controls.h"

namespace {

using D = SRawModuleData;

class RawControlsPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    m_gui.services.pPrompt = &prompt;
    model.seriesMinSide = [this] { return side; };
    panel = std::make_unique<CRawModuleControls>(nullptr, model);
    panel->resize(600, 800);
    panel->show();
    spy = std::make_unique<QSignalSpy>(panel.get(), &CRawModuleControls::SigUpdate);
    // The dialog's answer to every code with the refresh bit.
    QObject::connect(panel.get(), &CRawModuleControls::SigUpdate, panel.get(), [this](quint32 code) {
      lastControlUpdate = panel->m_bControlUpdate;
      panel->UpdateControls((code & 4) != 0);
    });
    panel->UpdateControls(true);
    spy->clear();
  }

  CRawModuleSlider* Slider(int item) { return dynamic_cast<CRawModuleSlider*>(panel->FindControlByItem(item)); }
  GUI::CComboBox* Presets(int group) {
    for (GUI::CComboBox* b : panel->m_aGroupPresetComboBoxes)
      if (b->UserIndex() == group) return b;
    return nullptr;
  }
  float Value(int id) const { return *model.Current.GetFloatValue(id); }
  void Choose(int group, int preset) {
    GUI::CComboBox* box = Presets(group);
    box->setCurrentIndex(CRawModuleControls::FindGroupPresetIndex(box, preset));
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  int side = -1;
  bool lastControlUpdate = false;
  CRawModuleModel model;
  std::unique_ptr<CRawModuleControls> panel;
  std::unique_ptr<QSignalSpy> spy;
};

}  // namespace

TEST_F(RawControlsPanel, BuildsTheShippedLayoutAndActivatesByImageSize) {
  EXPECT_EQ(g_AvailableItems.size(), 125u);
  EXPECT_EQ(g_AvailableFloatValues.size(), 120u);
  EXPECT_EQ(g_AvailableBoolValues.size(), 2u);
  EXPECT_EQ(g_AvailableGroups.size(), 12u);
  EXPECT_EQ(panel->m_aSliders.size(), 117);
  EXPECT_EQ(panel->m_aSpinBoxes.size(), 3);
  EXPECT_EQ(panel->m_aCheckBoxes.size(), 2);
  EXPECT_EQ(panel->m_aCustomControls.size(), 3);
  EXPECT_EQ(panel->m_aSeperators.size(), 42);
  EXPECT_EQ(panel->m_aHeadlines.size(), 29);
  EXPECT_EQ(panel->m_aGroupDefaultButtons.size(), 11);
  EXPECT_EQ(panel->m_aGroupPresetComboBoxes.size(), 11);
  // The group preset combo boxes: two status items, a separator and the
  // group's entries (presets and separators).
  const int counts[] = {11, 16, 12, 16, 11, 12, 16, 7, 20, 17, 12};
  for (int g = 0; g < 11; ++g) EXPECT_EQ(Presets(g)->count() - 3, counts[g]) << "group " << g;

  // Without a series every control with an image-size limit is inactive; a
  // 400 x 300 series lets the limits up to 300 pass.
  struct SCase {
    int side;
    int item;  // 5: limit 10, 7: 50, 8: 250, 9: 500, 0: none
    bool active;
  } cases[] = {{-1, 0, true},  {-1, 5, false}, {-1, 8, false},  {300, 5, true},
               {300, 7, true}, {300, 8, true}, {300, 9, false}, {600, 9, true}};
  for (const SCase& c : cases) {
    side = c.side;
    panel->PrepareContent();
    EXPECT_EQ(Slider(c.item)->m_bActive, c.active) << c.side << " / " << c.item;
    EXPECT_EQ(CRawModuleContentManagement::Contains(g_ActiveFloatValues, uint32_t(Slider(c.item)->m_Desc.eValue)),
              c.active);
  }
  // An inactive control never shows, whatever opens its group.
  side = -1;
  panel->PrepareContent();
  Slider(9)->setVisible(true);
  EXPECT_FALSE(Slider(9)->isVisible());
  // A separator stands for its controls: inactive when all of them are.
  const CRawModuleLayoutControlSeperator* bandingGap = nullptr;
  for (auto* s : panel->m_aSeperators)
    if (s->m_iGroup == eGRP_DENOISE && s->m_aIds.size() == 3 && s->m_aIds.front() == Slider(9)->m_iId)
      bandingGap = s;
  ASSERT_NE(bandingGap, nullptr);
  EXPECT_TRUE(bandingGap->m_bActive);  // the hot-pixel slider has no limit
}

TEST_F(RawControlsPanel, AControlChangeWritesItsFractionOnceAndAsksForOneUpdate) {
  CRawModuleSlider* ev = Slider(31);  // EV, -10..10 in display units
  ASSERT_NE(ev, nullptr);
  ev->SetValue(5, false);
  ASSERT_EQ(spy->count(), 1);
  EXPECT_EQ(spy->at(0).at(0).toUInt(), 7u);
  EXPECT_FLOAT_EQ(Value(D::eEXPOSE_EV), ev->GetRelativeValue());
  // The refresh that followed moved nothing and sent nothing more.
  EXPECT_EQ(ev->GetValue(), 5);
  // The same position again: nothing is written, nothing is sent.
  spy->clear();
  panel->OnControlUpdated();
  EXPECT_EQ(spy->count(), 0);

  // The auto-fit check box stores its word and marks the control change.
  auto* autofit = dynamic_cast<CRawModuleCheckBox*>(panel->FindControlByItem(117));
  ASSERT_NE(autofit, nullptr);
  const bool before = autofit->IsChecked();
  autofit->SetChecked(!before, false);
  EXPECT_EQ(spy->count(), 1);
  EXPECT_TRUE(lastControlUpdate);
  EXPECT_EQ(model.Current.Values.bAutofit, before ? 0 : 1);
  EXPECT_FALSE(panel->m_bControlUpdate);

  // A refresh without the refresh bit changes no control but clears the flag.
  const SRawModuleData saved = model.Current;
  *model.Current.GetFloatValue(D::eEXPOSE_EV) = 0.9f;
  panel->m_bControlUpdate = true;
  panel->UpdateControls(false);
  EXPECT_EQ(ev->GetValue(), 5);
  EXPECT_FALSE(panel->m_bControlUpdate);
  // The silent refresh moves the controls and changes no value.
  panel->UpdateControls(true);
  EXPECT_EQ(ev->GetValue(), 8);
  EXPECT_FLOAT_EQ(Value(D::eEXPOSE_EV), 0.9f);
  model.Current = saved;
}

TEST_F(RawControlsPanel, APresetSetsExactlyItsValuesAndAsksOnlyOverTheUsersOwn) {
  SRawModuleData before = model.Current;
  Choose(0, 0);  // "warm"
  ASSERT_EQ(spy->count(), 1);
  EXPECT_EQ(spy->at(0).at(0).toUInt(), 7u);
  EXPECT_NEAR(Value(D::eWHITEBALANCE_TEMPERATURE), 0.5185185f, 1e-6f);
  for (int id = 1; id < D::eVALUE_FLOAT_COUNT; ++id)
    if (before.GetFloatValue(id)) {
      EXPECT_EQ(Value(id), *before.GetFloatValue(id)) << id;
    }
  EXPECT_TRUE(prompt.asked().empty());
  // After the refresh the box shows the preset and the group is changed.
  EXPECT_EQ(Presets(0)->currentData().toInt(), 0);
  EXPECT_EQ(panel->m_aGroupPreset[0], 0);
  EXPECT_TRUE(panel->m_aGroupDefaultButtons[0]->isEnabled());

  // A control change makes the group the user's own; the refresh that
  // follows it asks nothing.
  Slider(0)->SetValue(9000, false);
  EXPECT_EQ(Presets(0)->currentData().toInt(), int(CRawModuleGroupData::eGP_USER));
  EXPECT_TRUE(prompt.asked().empty());
  // Choosing a preset over the user's own values asks; "Nein" keeps them.
  const float own = Value(D::eWHITEBALANCE_TEMPERATURE);
  spy->clear();
  prompt.queueNo();
  Choose(0, 1);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(spy->at(0).at(0).toUInt(), 4u);
  EXPECT_FLOAT_EQ(Value(D::eWHITEBALANCE_TEMPERATURE), own);
  EXPECT_EQ(Presets(0)->currentData().toInt(), int(CRawModuleGroupData::eGP_USER));
  // "Ja" applies "sehr warm".
  prompt.queueYes();
  Choose(0, 1);
  EXPECT_EQ(prompt.asked().size(), 2u);
  EXPECT_NEAR(Value(D::eWHITEBALANCE_TEMPERATURE), (13000.0f - 1000.0f) / 13500.0f, 1e-6f);

  // Values set from outside (a profile) that equal a preset: the refresh
  // moves the box to the preset without any question.
  Slider(0)->SetValue(9100, false);
  ASSERT_EQ(Presets(0)->currentData().toInt(), int(CRawModuleGroupData::eGP_USER));
  *model.Current.GetFloatValue(D::eWHITEBALANCE_TEMPERATURE) = (4000.0f - 1000.0f) / 13500.0f;
  panel->UpdateControls(true);
  EXPECT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(Presets(0)->currentData().toInt(), 2);  // "kühl"

  // The group's defaults button resets it after asking.
  prompt.queueYes();
  panel->OnGroupDefaults(0);
  EXPECT_FLOAT_EQ(Value(D::eWHITEBALANCE_TEMPERATURE),
                  *model.Defaults.GetFloatValue(D::eWHITEBALANCE_TEMPERATURE));
  EXPECT_EQ(Presets(0)->currentData().toInt(), int(CRawModuleGroupData::eGP_DEFAULTS));
  EXPECT_FALSE(panel->m_aGroupDefaultButtons[0]->isEnabled());
}

TEST_F(RawControlsPanel, GroupSelectionShowsOneGroupAndCopiesOnlyTheGroupsValues) {
  panel->OnGroupSelected(eGRP_EXPOSE);
  EXPECT_FALSE(panel->m_bOpenChangedGroups);
  for (int g = 0; g < eGRP_COUNT; ++g) EXPECT_EQ(panel->m_apGroups[g]->isVisible(), g == eGRP_EXPOSE) << g;
  panel->OnGroupSelected(-1);
  for (int g = 0; g < eGRP_COUNT; ++g)
    EXPECT_EQ(panel->m_apGroups[g]->isVisible(),
              CRawModuleContentManagement::Contains(g_ActiveGroups, uint32_t(g)))
        << g;

  // Group 8 takes the auto-fit switch, not the panorama switch (group 11).
  SRawModuleData target = model.Defaults, source = model.Defaults;
  source.Values.bAutofit = target.Values.bAutofit ? 0 : 1;
  source.Values.bPanorama = 1;
  *source.GetFloatValue(D::eDISTORTION_ZOOM) = 0.8f;
  *source.GetFloatValue(D::eEXPOSE_EV) = 0.8f;
  EXPECT_TRUE(panel->SetGroupData(eGRP_DISTORTION, target, source, false));
  EXPECT_EQ(target.Values.bAutofit, source.Values.bAutofit);
  EXPECT_EQ(target.Values.bPanorama, 0);
  EXPECT_FLOAT_EQ(*target.GetFloatValue(D::eDISTORTION_ZOOM), 0.8f);
  EXPECT_NE(*target.GetFloatValue(D::eEXPOSE_EV), 0.8f);
  EXPECT_FALSE(panel->SetGroupData(eGRP_DISTORTION, target, target, true));
  EXPECT_FALSE(panel->SetGroupData(12, target, source, false));
  // GUI::FindItemDataIndex: the first item whose data is the value.
  QComboBox box;
  EXPECT_EQ(GUI::FindItemDataIndex(&box, 0), -1);
  box.addItem(QStringLiteral("a"), 0);
  box.addItem(QStringLiteral("b"), 3);
  box.addItem(QStringLiteral("c"), 5);
  EXPECT_EQ(GUI::FindItemDataIndex(&box, 5), 2);
  EXPECT_EQ(GUI::FindItemDataIndex(&box, 4), -1);
}
