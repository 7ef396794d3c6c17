// The mask types and their subtype records (counts, names, order, the
// context menu's entries, activation), the mask parameter records (ranges,
// defaults, comparison), the lazily allocated planes of the other kinds, and
// the parameter pages writing into the selected mask's record.
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/slider.h"
#include "windows/selectivepainter/sp_mask_controls.h"
#include "windows/selectivepainter/sp_masks.h"
#include "windows/selectivepainter/sp_selector.h"

namespace {

// Kinds 1 and 2 made choosable for the test (the program enables none).
class SpMaskKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint32_t> composite, texture;
    for (uint32_t i = 0; i < 8; ++i) composite.push_back(100 + i);
    for (uint32_t i = 0; i < 16; ++i) texture.push_back(200 + i);
    CSePa_MaskContainer::SetEnabledSubTypes(1, composite);
    CSePa_MaskContainer::SetEnabledSubTypes(2, texture);
    ASSERT_TRUE(masks.Allocate(40, 30));
  }
  void TearDown() override {
    CSePa_MaskContainer::SetEnabledSubTypes(1, {});
    CSePa_MaskContainer::SetEnabledSubTypes(2, {});
  }
  SSePa_MaskState& State(uint32_t kind, uint32_t position) {
    return *masks.GetMaskBuffer(CSePa_MaskDescription(kind, CSePa_MaskContainer::GetSubTypeId(kind, position)))
                .pState;
  }
  CSePa_MaskContainer masks;
};

TEST(SpMaskTypes, TheSixTypesWithTheirSubtypeCountsNamesAndMenus) {
  struct SCase {
    const char* name;
    int subtypes, page;
    bool intensity, editable;
    int menu;
  } const cases[6] = {{"StandardMask", 15, 0, true, false, 1},    {"CompositeMask", 8, 1, true, true, 2},
                      {"TextureMask", 16, 2, true, true, 2},      {"3DMask", 1, 0, false, false, 0},
                      {"ColorfilterMask", 10, 0, true, false, 1}, {"ColorizeMask", 8, 0, true, true, 2}};
  CSePa_MaskContainer masks;
  CSePa_MaskTypes types(masks);
  for (int t = 0; t < 6; ++t) {
    const SSePa_MaskTypeInfo& info = CSePa_MaskTypes::Types()[size_t(t)];
    EXPECT_STREQ(info.name, cases[t].name);
    EXPECT_EQ(info.iSubTypes, cases[t].subtypes) << t;
    EXPECT_EQ(int(CSePa_MaskContainer::GetSubTypeCapacity(uint32_t(t))), cases[t].subtypes) << t;
    EXPECT_EQ(info.iParamPage, cases[t].page) << t;
    EXPECT_EQ(info.bIntensity, cases[t].intensity) << t;
    EXPECT_EQ(CSePa_MaskTypes::IsOrderEditable(t), cases[t].editable) << t;
    EXPECT_EQ(types.OrderSize(t), cases[t].subtypes) << t;
    for (int p = 0; p < cases[t].subtypes; ++p) {
      EXPECT_EQ(types.GetOrderEntry(t, p), p);
      EXPECT_EQ(types.GetSubTypeName(t, p), CSePa_MaskTypes::DefaultName(t, p));
      EXPECT_FALSE(types.GetSubTypeName(t, p).isEmpty());
    }
    // The menu: none for the 3D mask, two activation entries for the effect
    // and colour-filter masks, all seven otherwise.
    const std::vector<SSePa_MenuEntry> menu = types.ContextMenuEntries(t, 0, cases[t].subtypes);
    int visible = 0;
    for (const SSePa_MenuEntry& e : menu) visible += e.bVisible ? 1 : 0;
    EXPECT_EQ(visible, cases[t].menu == 0 ? 0 : cases[t].menu == 1 ? 2 : 7) << t;
  }
  EXPECT_EQ(types.GetSubTypeName(6, 0), QStringLiteral("___UNKNOWN___"));
  EXPECT_EQ(types.GetSubTypeName(1, 8), QStringLiteral("___UNKNOWN___"));
  EXPECT_EQ(types.GetOrderEntry(-1, 0), -1);
  // Without enabled identifiers only the effect masks resolve, and no
  // subtype of the other kinds can be listed.
  for (int t = 1; t < 6; ++t) EXPECT_TRUE(types.SelectorItems(t).empty()) << t;
}

TEST(SpMaskTypes, OrderChangesMoveOneEntryAndKeepTheOthersInOrder) {
  CSePa_MaskContainer masks;
  CSePa_MaskTypes types(masks);
  auto order = [&](int t) {
    std::vector<int> v;
    for (int r = 0; r < types.OrderSize(t); ++r) v.push_back(types.GetOrderEntry(t, r));
    return v;
  };
  types.ShiftSubTypeItem(1, 7, +1);
  types.ShiftSubTypeItem(1, 0, -1);
  types.SetSubTypeItemPos(1, 3, 3);
  EXPECT_EQ(order(1), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "nothing to do";
  types.RunMenuAction(1, 2, 3, {});  // "Position Ende"
  EXPECT_EQ(order(1), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 2}));
  types.RunMenuAction(1, 5, 0, {});  // "Position Anfang"
  EXPECT_EQ(order(1), (std::vector<int>{6, 0, 1, 3, 4, 5, 7, 2}));
  types.RunMenuAction(1, 1, 2, {});  // "Position Runter"
  types.RunMenuAction(1, 7, 1, {});  // "Position Hoch"
  EXPECT_EQ(order(1), (std::vector<int>{6, 1, 0, 3, 4, 5, 2, 7}));

  const std::vector<SSePa_MenuEntry> first = types.ContextMenuEntries(1, 0, 8);
  const std::vector<SSePa_MenuEntry> last = types.ContextMenuEntries(1, 7, 8);
  ASSERT_EQ(first.size(), 7u);
  for (int i : {2, 3}) EXPECT_FALSE(first[size_t(i)].bEnabled) << i;
  for (int i : {4, 5}) EXPECT_TRUE(first[size_t(i)].bEnabled) << i;
  for (int i : {4, 5}) EXPECT_FALSE(last[size_t(i)].bEnabled) << i;
  const std::vector<SSePa_MenuEntry> effects = types.ContextMenuEntries(0, 0, 15);
  for (size_t i = 2; i < effects.size(); ++i) EXPECT_FALSE(effects[i].bVisible || effects[i].bEnabled) << i;

  // Renaming: the new name by position; an empty answer keeps the old one.
  EXPECT_TRUE(types.RenameSubItem(1, 0, [](const QString&) { return QStringLiteral("Himmel"); }));
  EXPECT_EQ(types.GetSubTypeName(1, 6), QStringLiteral("Himmel"));
  EXPECT_FALSE(types.RenameSubItem(1, 0, [](const QString&) { return QString(); }));
  EXPECT_EQ(types.GetSubTypeName(1, 6), QStringLiteral("Himmel"));
}

TEST(SpMaskTypes, ActivationEntriesFollowContentAndActiveFlags) {
  CSePa_MaskContainer masks;
  ASSERT_TRUE(masks.Allocate(8, 8));
  CSePa_MaskTypes types(masks);
  auto state = [&](uint32_t p) -> SSePa_MaskState& {
    return *masks.GetMaskBuffer(CSePa_MaskDescription(0, p)).pState;
  };
  EXPECT_FALSE(types.CanActivateThisOnly(0, 2)) << "no content";
  EXPECT_FALSE(types.CanActivateAll(0, 2));
  state(2).bHasContent = state(5).bHasContent = true;
  state(5).bActive = true;
  state(7).bActive = true;  // active without content
  EXPECT_TRUE(types.CanActivateThisOnly(0, 2));
  EXPECT_TRUE(types.CanActivateAll(0, 2));
  types.ActivateAll(0, 2);
  EXPECT_TRUE(state(2).bActive && state(5).bActive);
  EXPECT_FALSE(state(7).bActive);
  EXPECT_FALSE(types.CanActivateAll(0, 2));
  types.ActivateThisOnly(0, 5);
  for (uint32_t p = 0; p < 15; ++p) EXPECT_EQ(state(p).bActive, p == 5) << p;
  EXPECT_FALSE(types.CanActivateThisOnly(0, 5)) << "already the only active one";
}

TEST(SpMaskParam, RangesDefaultsAndComparison) {
  const SSePa_MaskParam fresh;
  EXPECT_EQ(fresh.iParamKind, 0);
  EXPECT_EQ(fresh.iExtraA, -1);
  EXPECT_EQ(fresh.iExtraB, 1);
  EXPECT_EQ(fresh.iTexture, -1);
  EXPECT_FLOAT_EQ(fresh.fMagnification, 0.5f);
  EXPECT_FLOAT_EQ(fresh.fTemperature, 0.35f);
  EXPECT_FLOAT_EQ(fresh.fTexScale, 0.0f);
  EXPECT_FLOAT_EQ(fresh.fTexSpecularity, 0.0f);
  EXPECT_FLOAT_EQ(fresh.fTexStructure, 0.2f);
  EXPECT_FLOAT_EQ(fresh.fTexExtraA, 0.5f);
  EXPECT_EQ(SSePa_MaskParam::CompositeRanges().size(), 15u);
  EXPECT_EQ(SSePa_MaskParam::TextureRanges().size(), 17u);
  for (const SSePa_ParamRange& r : SSePa_MaskParam::CompositeRanges())
    EXPECT_NEAR(r.Value(fresh.*r.field), r.fDefault, 1e-6) << r.name;
  for (const SSePa_ParamRange& r : SSePa_MaskParam::TextureRanges())
    EXPECT_NEAR(r.Value(fresh.*r.field), r.fDefault, 1e-5) << r.name;

  SSePa_MaskParam p = fresh;
  p.fTemperature += 1e-7f;
  p.strFile = QStringLiteral("/x.jpg");
  p.iTexture = 805;
  p.bTiling = true;
  EXPECT_FALSE(SSePa_MaskParam::Differs(p, fresh)) << "file, flags and texture are not compared";
  p.fTexGammaG = 0.9f;
  EXPECT_TRUE(SSePa_MaskParam::Differs(p, fresh));
  p.SetDefaults();
  EXPECT_FALSE(SSePa_MaskParam::Differs(p, fresh));
  EXPECT_EQ(p.iTexture, 805) << "the defaults keep the texture";
  EXPECT_EQ(p.strFile, QStringLiteral("/x.jpg"));
  p.Reset();
  EXPECT_EQ(p.iTexture, -1);
  EXPECT_TRUE(p.strFile.isEmpty());
}

TEST_F(SpMaskKinds, OtherKindsGetTheirPlanesOnFirstUseAndTheirOwnRecords) {
  EXPECT_EQ(masks.AllocatedSlotPlanes(), 15) << "only the effect masks up front";
  const CSePa_MaskDescription texture(2, 203);
  TSePa_MaskBuffer& plane = masks.GetMaskBuffer(texture);
  EXPECT_TRUE(plane.IsValid());
  EXPECT_EQ(plane.iWidth, 40);
  EXPECT_EQ(masks.AllocatedSlotPlanes(), 16);
  EXPECT_EQ(masks.GetMaskParam(texture).iParamKind, 3);
  EXPECT_EQ(masks.GetMaskParam(CSePa_MaskDescription(1, 100)).iParamKind, 2);
  masks.GetMaskParam(texture).fTexScale = 0.75f;
  EXPECT_FLOAT_EQ(masks.GetMaskParam(texture).fTexScale, 0.75f);
  // A description that does not resolve gets a fresh record each time.
  masks.GetMaskParam(CSePa_MaskDescription(2, 999)).fTexScale = 0.9f;
  EXPECT_FLOAT_EQ(masks.GetMaskParam(CSePa_MaskDescription(2, 999)).fTexScale, 0.0f);
  CSePa_MaskTypes types(masks);
  const auto items = types.SelectorItems(2);
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items[3].second, 3);
}

TEST_F(SpMaskKinds, TheParameterPagesWriteIntoTheSelectedMasksRecord) {
  CSePa_MaskParamControls controls(masks, nullptr);
  for (QPushButton* b : {controls.m_pCompositeDefaults, controls.m_pTextureDefaults})
    EXPECT_FALSE(b->text().trimmed().isEmpty());
  const CSePa_MaskDescription texture(2, 201);
  masks.OnSelectMask(texture);
  // The page follows the mask's effective state: that of its kind's
  // primary mask, here the mask itself.
  State(2, 1).bPrimary = 1;
  State(2, 1).bActive = true;
  controls.UpdateTextureParam();
  controls.UpdateFromSelectedMask();
  EXPECT_EQ(controls.Stack()->currentIndex(), 3) << "the texture page";
  for (GUI::CSlider* s : controls.m_apTexture) EXPECT_FALSE(s->Slider()->isEnabled()) << "no texture yet";
  EXPECT_FALSE(controls.m_pTextureDefaults->isEnabled());

  QSignalSpy recalc(&controls, &CSePa_MaskParamControls::SigRecalculate);
  QSignalSpy update(&controls, &CSePa_MaskParamControls::SigUpdate);
  QSignalSpy select(&controls, &CSePa_MaskParamControls::SigSelectTexture);
  controls.TXT_OnTextureClicked();
  ASSERT_EQ(select.count(), 1);
  EXPECT_EQ(select.takeFirst().at(0).toInt(), -1);
  controls.TXT_OnSelect(807);
  EXPECT_EQ(masks.GetMaskParam(texture).iTexture, 807);
  EXPECT_EQ(update.takeLast().at(0).toUInt(), 17u);
  controls.UpdateTextureParam();
  controls.UpdateFromSelectedMask();
  EXPECT_EQ(controls.m_pTextureThumbnail->m_iMode, CSePa_Thumbnail::eModeTexture);
  EXPECT_EQ(controls.m_pTextureThumbnail->Content().iSlot, 807);
  for (GUI::CSlider* s : controls.m_apTexture) EXPECT_TRUE(s->Slider()->isEnabled());

  // Each slider writes its field as the slider's relative value.
  for (size_t i = 0; i < 15; ++i) {
    const int value = 90 - int(i);  // off every default
    controls.m_apTexture[i]->SetValue(value, false);
    EXPECT_NEAR(masks.GetMaskParam(texture).*CSePa_MaskParamControls::TextureFields()[i], value / 100.0, 1e-6)
        << i;
  }
  EXPECT_EQ(recalc.count(), 16);
  controls.UpdateFromSelectedMask();
  EXPECT_TRUE(controls.m_pTextureDefaults->isEnabled());

  // The defaults: "Nein" keeps the values, "Ja" puts them back and keeps the texture.
  GUI::CScopedGuiServices scoped;
  GUI::CScriptedPrompt prompt;
  scoped.services.pPrompt = &prompt;
  prompt.queueNo();
  controls.Common_OnDefaults();
  EXPECT_TRUE(SSePa_MaskParam::Differs(masks.GetMaskParam(texture), SSePa_MaskParam()));
  prompt.queueYes();
  controls.Common_OnDefaults();
  EXPECT_FALSE(SSePa_MaskParam::Differs(masks.GetMaskParam(texture), SSePa_MaskParam()));
  EXPECT_EQ(masks.GetMaskParam(texture).iTexture, 807);
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked()[0].strTitle,
            QCoreApplication::translate("CSePa_MaskControls", "Einstellungen zurücksetzen"));

  // The composite page: without a picture its sliders stay off; with one the
  // aspect slider follows the auto-aspect box.
  const CSePa_MaskDescription composite(1, 102);
  masks.OnSelectMask(composite);
  State(1, 2).bPrimary = 1;
  State(1, 2).bActive = true;
  controls.UpdateFromSelectedMask();
  EXPECT_EQ(controls.Stack()->currentIndex(), 2);
  EXPECT_FALSE(controls.m_apComposite[0]->Slider()->isEnabled());
  masks.GetMaskParam(composite).strFile = QStringLiteral("/sky.jpg");
  controls.UpdateFromSelectedMask();
  EXPECT_TRUE(controls.m_apComposite[0]->Slider()->isEnabled());
  EXPECT_TRUE(controls.m_apComposite[14]->Slider()->isEnabled());
  controls.m_pAutoAspectBox->setChecked(true);
  EXPECT_TRUE(masks.GetMaskParam(composite).bAutoAspect);
  controls.UpdateFromSelectedMask();
  EXPECT_FALSE(controls.m_apComposite[14]->Slider()->isEnabled());
  controls.m_apComposite[8]->SetValue(80, false);
  EXPECT_NEAR(masks.GetMaskParam(composite).fTemperature, 0.8, 1e-6);
  EXPECT_FLOAT_EQ(masks.GetMaskParam(texture).fTemperature, 0.35f) << "another mask's record stays";
  controls.m_pTilingBox->setChecked(true);
  EXPECT_TRUE(masks.GetMaskParam(composite).bTiling);
}

}  // namespace
