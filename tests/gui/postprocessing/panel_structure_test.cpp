// The structure-detection panel and the light-effect group of multiple tone
// mapping.

#include <QPushButton>

#include "core/parameters.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/panel_structure.h"

namespace {

using panel_test::PanelTest;

class StructureTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    MakeDock();
    p = dock->structurePanel();
  }
  void SetValues(float a, float b, float c, float d) {
    const float v[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) p->m_pStructureValueSliders[i]->setRelativeValue(v[i]);
    Q_EMIT p->m_pStructureValueSliders[0]->valueUpdated();
  }
  std::array<float, 4> Values() const {
    std::array<float, 4> v{};
    for (int i = 0; i < 4; ++i) v[size_t(i)] = p->m_pStructureValueSliders[i]->relativeValue();
    return v;
  }
  CStructurePanel* p = nullptr;
};

TEST_F(StructureTest, EachTypeKeepsItsOwnStrengths) {
  EXPECT_EQ(p->GetStructureType(), 0);
  EXPECT_FALSE(p->m_pStructureShowButton->isEnabled());
  p->m_pStructureTypeButtons[1]->click();
  EXPECT_EQ(p->GetStructureType(), 1);
  EXPECT_EQ(p->m_pStructureValueSliders[0]->getName(), QStringLiteral("organisch"));
  EXPECT_EQ(p->m_uiStructureColors[1], 0x1f1fdfu);
  SetValues(0.2f, 0.4f, 0.6f, 0.8f);
  p->m_pStructureTypeButtons[3]->click();
  EXPECT_EQ(Values(), (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f}));  // first use of type 3
  p->m_pStructureTypeButtons[1]->click();
  EXPECT_EQ(Values(), (std::array<float, 4>{0.2f, 0.4f, 0.6f, 0.8f}));
  // The current type clicked again stays selected with its values.
  const int reports = services.structureReports;
  p->m_pStructureTypeButtons[1]->click();
  EXPECT_TRUE(p->m_pStructureTypeButtons[1]->isChecked());
  EXPECT_EQ(p->GetStructureType(), 1);
  EXPECT_EQ(Values(), (std::array<float, 4>{0.2f, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ(services.structureReports, reports + 1);
  // Every tile received the set.
  for (auto& t : services.tiles) {
    EXPECT_EQ(t->m_iStructureMode, 1);
    EXPECT_FLOAT_EQ(t->m_afStructureWeights[3], 0.8f);
    EXPECT_FLOAT_EQ(t->m_fStructureValue, 0.25f);
    EXPECT_EQ(t->m_auiStructureColors[0], 0x1fdf1fu);
  }
}

TEST_F(StructureTest, TypesWithThreeClassesHideTheFourthSliderAndStillSendIt) {
  for (int type : {8, 9, 10}) {
    p->m_pStructureTypeButtons[type]->click();
    EXPECT_TRUE(p->m_pStructureValueSliders[3]->isHidden()) << type;
    EXPECT_FALSE(p->m_pStructureValueSliders[2]->isHidden()) << type;
    EXPECT_FLOAT_EQ(services.tiles[0]->m_afStructureWeights[3], p->m_pStructureValueSliders[3]->relativeValue());
  }
  p->m_pStructureTypeButtons[0]->click();
  for (HDRSlider* s : p->m_pStructureValueSliders) EXPECT_TRUE(s->isHidden());
  EXPECT_EQ(services.tiles[0]->m_auiStructureColors[2], 0xffffffu);
  EXPECT_FALSE(p->m_pStructureZeroButton->isEnabled());
}

TEST_F(StructureTest, ShowToggleReportsWithoutTouchingTheTiles) {
  p->m_pStructureTypeButtons[2]->click();
  const int previews = host.previews, before = updates;
  p->m_pStructureShowButton->click();
  EXPECT_TRUE(services.tiles[1]->m_bStructureFlag);
  EXPECT_EQ(services.tiles[1]->m_iStructureMode, 2);
  EXPECT_EQ(updates, before + 1);
  EXPECT_EQ(host.previews, previews);
}

TEST_F(StructureTest, ZeroAndFullOnlyActWhenSomethingChanges) {
  p->m_pStructureTypeButtons[1]->click();
  int reports = services.structureReports, before = updates;
  p->m_pStructureFullButton->click();  // all at 100 already
  EXPECT_EQ(services.structureReports, reports);
  EXPECT_EQ(updates, before);
  p->m_pStructureZeroButton->click();
  EXPECT_EQ(Values(), (std::array<float, 4>{0.0f, 0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(services.structureReports, reports + 1);
  EXPECT_EQ(updates, before + 1);
  p->m_pStructureZeroButton->click();
  EXPECT_EQ(services.structureReports, reports + 1);
  // The double click goes to 50, not to the initial 100.
  p->m_pStructureValueSliders[0]->resetToDefault();
  EXPECT_FLOAT_EQ(p->m_pStructureValueSliders[0]->relativeValue(), 0.5f);
}

TEST_F(StructureTest, LightEffectButtonsSetTheRecipesModeAndRecomputeOnChange) {
  EXPECT_EQ(dock->RenderValues().iTonemappingMultipleMode, 0);
  int before = updates;
  p->m_pTonemappingMultipleDaylightButton->click();
  EXPECT_TRUE(p->m_pTonemappingMultipleDaylightButton->isChecked());
  EXPECT_EQ(updates, before);
  p->m_pTonemappingMultipleNightButton->click();
  EXPECT_EQ(dock->RenderValues().iTonemappingMultipleMode, 2);
  EXPECT_FALSE(p->m_pTonemappingMultipleDaylightButton->isChecked());
  EXPECT_EQ(updates, before + 1);
  // The buttons are the mode: the engine's cell is the run's to set.
  EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
  p->UpdateTonemappingMultipleButtons(1);
  EXPECT_TRUE(p->m_pTonemappingMultipleDuskButton->isChecked());
  EXPECT_FALSE(p->m_pTonemappingMultipleNightButton->isChecked());
  EXPECT_EQ(dock->RenderValues().iTonemappingMultipleMode, 1);
  p->m_pTonemappingEdgeProtectSlider->setRelativeValue(0.5f);
  Q_EMIT p->m_pTonemappingEdgeProtectSlider->valueUpdated();
  EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.5f);
  MP_UI_SetTMEdgeProtect(0.0f);
}

}  // namespace
