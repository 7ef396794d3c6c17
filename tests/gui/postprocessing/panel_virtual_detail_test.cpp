// The virtual-detail panel, its presets and getters, the protection-mask
// list, and the pipeline's micro-structure step run from the panel.

#include <QComboBox>
#include <QLabel>

#include <cstring>
#include <set>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "mp_params.h"
#include "panel_fixture.h"
#include "postprocessing/panel_virtual_detail.h"
#include "services/app_services.h"

namespace {

using panel_test::PanelTest;

TEST(ProtectMaskList, OneHundredTwentyTwoMasksInFortyTwoGroups) {
  QComboBox combo;
  combo.addItem(QStringLiteral("kept"));
  FillProtectMaskComboBox(&combo);
  FillProtectMaskComboBox(nullptr);
  int separators = 0;
  std::set<int> ids;
  for (int i = 1; i < combo.count(); ++i) {
    if (combo.itemText(i).isEmpty()) {
      ++separators;
      continue;
    }
    EXPECT_TRUE(combo.itemText(i).startsWith(QLatin1String("ShProt: "))) << i;
    ids.insert(combo.itemData(i).toInt());
  }
  EXPECT_EQ(combo.itemText(0), QStringLiteral("kept"));  // appended, not cleared
  EXPECT_EQ(combo.itemText(1), QStringLiteral("ShProt: None"));
  EXPECT_EQ(combo.itemData(1).toInt(), 0);
  EXPECT_TRUE(combo.itemText(2).isEmpty());
  EXPECT_EQ(combo.itemData(3).toInt(), 1);
  EXPECT_EQ(separators, 41);
  EXPECT_EQ(ids.size(), 122u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 121);
  EXPECT_EQ(combo.maxVisibleItems(), 80);
}

class VirtualDetailTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    MakeDock();
    p = dock->virtualDetailPanel();
  }
  int ComboIndexOf(int id) const { return p->m_pVirtualDetailComboBox->findData(id); }
  CVirtualDetailPanel* p = nullptr;
};

TEST_F(VirtualDetailTest, StartsInactiveWithTheDetailWidgetsHidden) {
  EXPECT_EQ(p->m_pVirtualDetailComboBox->count(), 30);
  EXPECT_FALSE(dock->IsVirtualDetailActive());
  EXPECT_FALSE(p->m_pVirtualDetailResetButton->isEnabled());
  EXPECT_TRUE(p->m_pVirtualDetailStrengthSlider->isHidden());
  EXPECT_TRUE(p->m_pVirtualDetailProtectLabel->isHidden());
  EXPECT_TRUE(p->m_pVirtualDetailProtectComboBox->isHidden());
  for (HDRSlider* s : p->m_pVirtualDetailHueSliders) EXPECT_TRUE(s->isHidden());
  EXPECT_EQ(dock->GetVirtualDetailValues(),
            (std::array<float, 8>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(dock->GetVirtualDetailMaskMode(), 0);
}

TEST_F(VirtualDetailTest, EveryPresetSetsItsCategoriesAndSliders) {
  for (int id = 1; id < PP_VD_PRESETS; ++id) {
    const int before = updates;
    p->m_pVirtualDetailComboBox->setCurrentIndex(ComboIndexOf(id));
    const SVirtualDetailPreset& preset = kVirtualDetailPresets[id];
    EXPECT_EQ(dock->GetVirtualDetailCategories(), preset.uiCategories) << id;
    const std::array<float, 8> v = dock->GetVirtualDetailValues();
    for (int i = 0; i < 8; ++i) {
      // Slider positions are whole percent (strength: of 200).
      const int range = i == 0 ? 200 : 100;
      EXPECT_NEAR(v[size_t(i)], preset.afValues[i], 1.0f / float(range) + 1e-6f) << id << " slider " << i;
    }
    EXPECT_EQ(updates, before + 1) << id;
    EXPECT_TRUE(dock->IsVirtualDetailActive());
  }
  // Tropisch: landscape and flower together.
  p->m_pVirtualDetailComboBox->setCurrentIndex(ComboIndexOf(6));
  EXPECT_EQ(dock->GetVirtualDetailCategories(), (1u << 1) | (1u << 5));
  EXPECT_FALSE(p->m_pVirtualDetailStrengthSlider->isHidden());
  // "Benutzer" changes nothing and still requests an update.
  const std::array<float, 8> kept = dock->GetVirtualDetailValues();
  const int before = updates;
  p->m_pVirtualDetailComboBox->setCurrentIndex(0);
  EXPECT_EQ(dock->GetVirtualDetailCategories(), (1u << 1) | (1u << 5));
  EXPECT_EQ(dock->GetVirtualDetailValues(), kept);
  EXPECT_EQ(updates, before + 1);
}

TEST_F(VirtualDetailTest, HandMadeChangesShowTheUserEntryWithoutReapplyingAPreset) {
  p->m_pVirtualDetailComboBox->setCurrentIndex(ComboIndexOf(24));
  p->m_pVirtualDetailCatButtons[0]->click();
  EXPECT_EQ(p->m_pVirtualDetailComboBox->currentIndex(), 0);
  EXPECT_EQ(dock->GetVirtualDetailCategories(), 129u);  // buttons 1 and 8
  float strength = -1, purple = -1, untouched = -7;
  p->GetVirtualDetailValues(&strength, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &purple);
  EXPECT_FLOAT_EQ(strength, 0.5f);
  EXPECT_FLOAT_EQ(purple, 0.0f);
  EXPECT_EQ(untouched, -7);
  // The reset returns to the initial state and recomputes.
  const int before = updates;
  p->m_pVirtualDetailResetButton->click();
  EXPECT_FALSE(dock->IsVirtualDetailActive());
  EXPECT_EQ(updates, before + 1);
  EXPECT_TRUE(p->m_pVirtualDetailColorLabel->isHidden());
  // The reset called on its own starts nothing.
  p->m_pVirtualDetailCatButtons[2]->click();
  const int now = updates;
  dock->ResetVirtualDetail();
  EXPECT_EQ(updates, now);
}

// Records every operator call of the pipeline's stages.
class RecordingRunner : public IPPKernelRunner {
 public:
  int executeKernel(const char* name, uint32_t, uint32_t, uint16_t*, uint16_t*, int, int, MP_Params* params, int,
                    float, float, bool, bool) override {
    names << QString::fromLatin1(name);
    std::array<float, 9> row{};
    for (int r = 0; r < 9; ++r) row[size_t(r)] = params->p[r][0];
    rows.push_back(row);
    return 0;
  }
  QStringList names;
  std::vector<std::array<float, 9>> rows;
};

TEST_F(VirtualDetailTest, APresetRunsTheDetailOperatorOncePerCheckedCategory) {
  RecordingRunner runner;
  AppServices().pKernelRunner = &runner;
  p->m_pVirtualDetailComboBox->setCurrentIndex(ComboIndexOf(6));  // landscape and flower
  std::vector<uint16_t> image(8 * 6 * 3, 0x4000);
  preset.ProcessMicroStructure(DockRecipe(AppServices().postProcessingDock().RenderValues()), 8, 6, false,
                               image.data(), 8, 6);
  AppServices().pKernelRunner = nullptr;
  ASSERT_EQ(runner.names, (QStringList{"MP_calcPixelAddMicroStructure", "MP_calcPixelAddMicroStructure"}));
  // Category index i (bit i) goes in as i * 7 / 55, the eight values follow.
  EXPECT_FLOAT_EQ(runner.rows[0][0], 7.0f / 55.0f);
  EXPECT_FLOAT_EQ(runner.rows[1][0], 35.0f / 55.0f);
  const std::array<float, 8> v = dock->GetVirtualDetailValues();
  for (int j = 0; j < 8; ++j) EXPECT_FLOAT_EQ(runner.rows[1][size_t(j + 1)], v[size_t(j)]);
  // A preview run adds no detail.
  RecordingRunner none;
  AppServices().pKernelRunner = &none;
  preset.ProcessMicroStructure(DockRecipe(AppServices().postProcessingDock().RenderValues()), 8, 6, true,
                               image.data(), 8, 6);
  AppServices().pKernelRunner = nullptr;
  EXPECT_TRUE(none.names.isEmpty());
}

}  // namespace
