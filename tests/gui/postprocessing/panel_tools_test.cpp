// The stencil-painter and colour-module panels around their modal windows,
// and the web-animation export.

#include <QPushButton>

#include "core/parameters.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/panel_tools.h"

namespace {

using panel_test::PanelTest;

// The switches the tool windows touch: the recipe's (stencils and colour
// module applied, colour-module window open) and the engine's (tool window
// open and modal).
struct SFlags {
  int stencil, colorModule, colorWindow, open, modal;
  static SFlags Now(const HDRPostProcessingDockWidget& dock) {
    const SPPDockValues v = dock.RenderValues();
    return {v.bStencilActive ? 1 : 0, v.bColorModuleActive ? 1 : 0, v.bColorModuleWindowOpen ? 1 : 0,
            MP_UI_GetToolWindowOpen(), MP_UI_GetToolWindowModal()};
  }
  bool operator==(const SFlags& o) const {
    return stencil == o.stencil && colorModule == o.colorModule && colorWindow == o.colorWindow &&
           open == o.open && modal == o.modal;
  }
};

class ToolsTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    MakeDock();
    p = dock->toolWindowPanels();
    MP_UI_SetToolWindowOpen(0);
    MP_UI_SetToolWindowModal(0);
  }
  CToolWindowPanels* p = nullptr;
};

TEST_F(ToolsTest, StencilPainterRecomputesWithoutCorrectionsAndRestoresTheFlags) {
  p->m_pStencilActiveButton->setChecked(false);
  const SFlags before = SFlags::Now(*dock);
  SFlags whileRecomputing{}, whileShown{};
  host.onToggle = [&] { whileRecomputing = SFlags::Now(*dock); };
  services.onShow = [&] { whileShown = SFlags::Now(*dock); };
  services.windowResult = false;  // cancelled
  p->m_pStencilOpenButton->click();
  // The preview mode was off: switched on for the recomputation, with the
  // corrections off and the tool window marked open and modal.
  EXPECT_EQ(whileRecomputing.stencil, 0);
  EXPECT_EQ(whileRecomputing.open, 1);
  EXPECT_EQ(whileRecomputing.modal, 1);
  EXPECT_EQ(services.eventRuns, 1);
  EXPECT_TRUE(whileShown == before);
  EXPECT_EQ(services.stencilShows, 1);
  EXPECT_TRUE(p->m_pStencilActiveButton->isChecked());
  EXPECT_TRUE(dock->RenderValues().bStencilActive);
  EXPECT_TRUE(host.isPreviewMode());  // cancelled: stays on
  EXPECT_EQ(host.counters, QStringList{"m_iStencilWindowOpened1"});
  EXPECT_EQ(services.undos, 0);
  // Accepting a change switches the preview mode back and recomputes.
  host.m_bPreviewMode = false;
  services.windowResult = true;
  services.autoUndo = true;
  host.onToggle = nullptr;
  p->m_pStencilOpenButton->click();
  EXPECT_FALSE(host.isPreviewMode());
  EXPECT_EQ(services.undos, 1);
  EXPECT_TRUE(preset.m_bChanged);
}

TEST_F(ToolsTest, WithoutAResultImageThePainterDoesNotOpen) {
  services.image.clear();
  p->m_pStencilActiveButton->setChecked(false);
  p->m_pStencilOpenButton->click();
  EXPECT_EQ(services.stencilShows, 0);
  EXPECT_TRUE(p->m_pStencilActiveButton->isChecked());
  EXPECT_TRUE(dock->RenderValues().bStencilActive);
}

TEST_F(ToolsTest, ColourModuleRecomputesWithoutItsResultAndRestoresTheFlags) {
  p->m_pColorModuleActiveButton->setChecked(false);
  const SFlags before = SFlags::Now(*dock);
  SFlags whileShown{}, whileRecomputing{};
  services.onShow = [&] { whileShown = SFlags::Now(*dock); };
  services.onProcessEvents = [&] { whileRecomputing = SFlags::Now(*dock); };
  int updatesBefore = updates;
  p->m_pColorModuleOpenButton->click();
  EXPECT_EQ(updates, updatesBefore + 1);  // the recomputation before the window
  EXPECT_EQ(host.toggles, 0);             // the preview mode is not changed
  // That render goes without the module, the stencils and the LUT.
  EXPECT_EQ(whileRecomputing.colorModule, 0);
  EXPECT_EQ(whileRecomputing.stencil, 0);
  EXPECT_EQ(whileRecomputing.colorWindow, 1);
  EXPECT_EQ(whileRecomputing.open, 1);
  EXPECT_TRUE(whileShown == before);
  EXPECT_TRUE(p->m_pColorModuleActiveButton->isChecked());
  EXPECT_TRUE(dock->RenderValues().bColorModuleActive);
  EXPECT_EQ(host.usage.last(), QStringLiteral("0433_ColorModule"));
  // The on/off buttons set the recipe's switches and recompute.
  updatesBefore = updates;
  p->m_pColorModuleActiveButton->click();
  EXPECT_FALSE(dock->RenderValues().bColorModuleActive);
  p->m_pStencilActiveButton->click();
  EXPECT_FALSE(dock->RenderValues().bStencilActive);
  EXPECT_EQ(updates, updatesBefore + 2);
  // A reset checks the switch, and the next render applies the module again.
  dock->ActivateColorModule();
  EXPECT_TRUE(p->m_pColorModuleActiveButton->isChecked());
  EXPECT_TRUE(dock->RenderValues().bColorModuleActive);
}

TEST_F(ToolsTest, ToolBarTogglesShowTheirSections) {
  dock->show();
  QPushButton* stencil = dock->toolbarButton("m_pToolbarStencilPainterButton");
  QPushButton* colour = dock->toolbarButton("m_pToolbarColorModuleButton");
  ASSERT_TRUE(stencil && colour);
  ASSERT_TRUE(stencil->isVisible());  // offered in the finishing mode
  for (bool on : {true, false}) {
    stencil->setChecked(on);
    colour->setChecked(!on);
    dock->ToolbarButtonClicked();
    EXPECT_EQ(p->m_pStencilGroupBox->isVisible(), on);
    EXPECT_EQ(p->m_pColorModuleGroupBox->isVisible(), !on);
  }
}

TEST_F(ToolsTest, WebAnimationExportsWithTheSliderQuality) {
  EXPECT_EQ(CToolWindowPanels::WebAnimQuality(0.0f), 10);
  EXPECT_EQ(CToolWindowPanels::WebAnimQuality(1.0f), 100);
  EXPECT_EQ(CToolWindowPanels::WebAnimQuality(p->m_pWebAnimQualitySlider->relativeValue()), 80);
  EXPECT_TRUE(p->m_pWebAnimGroupBox->isHidden());
  p->m_pWebAnimSaveButton->click();
  EXPECT_EQ(services.webAnim, (QStringList{"80", "", ""}));
  EXPECT_EQ(host.usage.last(), QStringLiteral("0460_WebAnimAsHtml"));
}

}  // namespace
