// The selective painter's display controls (opacity overwrite, overlay
// colour and the slider's groove), the navigator following and steering the
// view, and the mask files: a picture loads as the mask only when it reads,
// and saving hands over the selected plane.
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "core/lookup_tables.h"
#include "kit/slider.h"
#include "windows/selectivepainter/selective_painter.h"
#include "support/fresh_tool_hosts.h"
#include "windows/selectivepainter/sp_display.h"
#include "windows/selectivepainter/sp_gradient_dialog.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "windows/selectivepainter/sp_image.h"

namespace {

TEST(SpDisplayControls, TheOverwritePinsTheOpacityAndTogglesAndTheGrooveTakesTheColour) {
  CSePa_MaskDisplayControls c(nullptr);
  c.m_pOpacitySlider->SetRelativeValue(0.3f, false);
  EXPECT_NEAR(c.EffectiveOpacity(), 0.3f, 0.02f);
  struct SStep {
    void (CSePa_MaskDisplayControls::*press)();
    bool on;
    float effective;
  } steps[] = {
      {&CSePa_MaskDisplayControls::OnOpacityOverwriteMin, true, 0.0f},
      {&CSePa_MaskDisplayControls::OnOpacityOverwriteMin, false, c.Opacity()},
      {&CSePa_MaskDisplayControls::OnOpacityOverwriteMin, true, 0.0f},
      {&CSePa_MaskDisplayControls::OnOpacityOverwriteMax, true, 1.0f},
      {&CSePa_MaskDisplayControls::OnOpacityOverwriteMax, false, c.Opacity()},
  };
  int i = 0;
  for (const SStep& s : steps) {
    (c.*s.press)();
    c.Update();
    EXPECT_EQ(c.IsOverwriting(), s.on) << i;
    EXPECT_FLOAT_EQ(c.EffectiveOpacity(), s.effective) << i;
    EXPECT_EQ(c.m_pOpacitySlider->Slider()->isEnabled(), !s.on) << i;
    ++i;
  }
  // Red at three quarters; an index beyond the table is refused.
  EXPECT_EQ(c.GrooveStops(), QStringLiteral("stop:0 #3f3f3f, stop:1 #bf1818"));
  c.OnColor(4);
  EXPECT_EQ(c.ColorIndex(), 4);
  EXPECT_EQ(c.GrooveStops(), QStringLiteral("stop:0 #3f3f3f, stop:1 #189018"));
  c.OnColor(9);
  EXPECT_EQ(c.ColorIndex(), 4);
}

// A picture with the window prepared on it and the exposure mask painted.
struct SpDisplay : ::testing::Test, ISePa_MaskFiles {
  static constexpr int kW = 300, kH = 200;
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(kW) * kH * 3, 20000);
  CSelectivePainter window{nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>()};
  // The mask files' double.
  QString chosen;
  int loadResult = 0, saves = 0, savedWidth = 0, savedHeight = 0;
  const uint16_t* savedPlane = nullptr;
  QString selectImageFile() override { return chosen; }
  int loadImageToGrey16WithProgress(const QString&, int w, int h, uint16_t* plane) override {
    if (loadResult != 0) return loadResult;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) plane[size_t(y) * w + x] = x < w / 2 ? 65535 : 0;
    return 0;
  }
  int gradientIndex = 0, gradientMode = -1, depthResult = 0;
  void createGradientImage(int index, uint16_t* plane, int w, int h, int mode) override {
    gradientIndex = index;
    gradientMode = mode;
    for (int i = 0; i < w * h; ++i) plane[i] = std::max(plane[i], uint16_t(i % w < 10 ? 50000 : 0));
  }
  int copyDepthMapFromFocusFusion(int w, int h, uint16_t* plane) override {
    if (depthResult == 0) std::fill(plane, plane + size_t(w) * h, uint16_t(777));
    return depthResult;
  }
  void saveMaskImage(int w, int h, const uint16_t* plane) override {
    ++saves;
    savedWidth = w;
    savedHeight = h;
    savedPlane = plane;
  }
  TSePa_MaskBuffer& Mask() { return window.Masks().GetMaskBuffer(window.Masks().Selected()); }
  void SetUp() override {
    MP_BuildLookupTables();
    window.m_pMaskFiles = this;
    ASSERT_TRUE(window.Prepare(picture.data(), kW, kH));
    window.m_pEffectBox->setCurrentIndex(2);
  }
};

TEST_F(SpDisplay, TheChosenColourPaintsTheOverlay) {
  std::fill(Mask().data.begin(), Mask().data.end(), uint16_t(65535));
  Mask().pState->bActive = Mask().pState->bHasContent = true;
  window.DisplayControls()->m_pColorBox->setCurrentIndex(6);
  emit window.DisplayControls()->m_pColorBox->activated(6);
  const QRgb px = window.Masks().OverlayImage().pixel(10, 10);
  EXPECT_GT(qBlue(px), 200);
  EXPECT_LT(qRed(px), 80);
}

TEST_F(SpDisplay, TheNavigatorShowsTheVisiblePartAndCentresTheView) {
  // The view follows the navigator only while it is shown. The window is
  // as tall as its side panels need: wide enough, the view is wider than
  // the picture's proportions, so a zoomed picture overhangs it both ways.
  window.resize(1700, 1000);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  CSePa_Image* view = window.View();
  CSePa_Radar* radar = window.Navigator();
  radar->UpdateImage();
  ASSERT_FALSE(radar->ThumbRect().isEmpty());
  ASSERT_GT(view->GetMaxZoom(), 2.0f);
  view->SetZoom(0.5, 0.5, 2.0f);
  EXPECT_EQ(radar->ZoomArea(), view->VisibleRect());
  EXPECT_LE(radar->ZoomArea().width(), 0.5 + 1e-9);
  // A click at the navigator's bottom-right corner takes the view there:
  // the image's corner meets the view's.
  const QRect t = radar->ThumbRect();
  QTest::mouseClick(radar, Qt::LeftButton, {}, t.bottomRight());
  EXPECT_GT(view->ZoomCenter().x(), 0.6);
  EXPECT_GT(view->ZoomCenter().y(), 0.6);
  EXPECT_EQ(view->ImageRect().bottomRight(), view->GetContentsRect().bottomRight());
  EXPECT_NEAR(radar->ZoomArea().x() + radar->ZoomArea().width(), 1.0, 0.01);
  EXPECT_NEAR(radar->ZoomArea().y() + radar->ZoomArea().height(), 1.0, 0.01);
  // The wheel over the navigator zooms the view.
  const float before = view->Zoom();
  QWheelEvent wheel(QPointF(t.center()), radar->mapToGlobal(QPointF(t.center())), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(radar, &wheel);
  EXPECT_FLOAT_EQ(view->Zoom(), std::min(view->GetMaxZoom(), before * 1.1f));
}

TEST_F(SpDisplay, APictureBecomesTheMaskOnlyWhenItReads) {
  Mask().data.assign(Mask().data.size(), 1234);
  struct SCase {
    QString file;
    int result;
    bool loaded;
  } cases[] = {
      {QString(), 0, false}, {QStringLiteral("/x/mask.png"), -1, false}, {QStringLiteral("/x/mask.png"), 0, true}};
  for (const SCase& c : cases) {
    chosen = c.file;
    loadResult = c.result;
    EXPECT_EQ(window.Masks().LoadToSelectedMask(*this), c.loaded) << c.result;
    if (!c.loaded) {
      EXPECT_EQ(Mask().data[5], 1234);
      EXPECT_FALSE(Mask().pState->bActive);
    }
  }
  EXPECT_EQ(Mask().data[5], 65535);
  EXPECT_EQ(Mask().data[kW - 5], 0);
  EXPECT_TRUE(Mask().pState->bActive && Mask().pState->bHasContent);
  // Through the window's button, with an undo point.
  loadResult = 0;
  window.m_pInvertButton->click();
  EXPECT_EQ(Mask().data[5], 0);
  window.m_pLoadMaskButton->click();
  EXPECT_EQ(Mask().data[5], 65535);
  ASSERT_TRUE(window.m_pUndoButton->isEnabled());
  window.m_pUndoButton->click();
  EXPECT_EQ(Mask().data[5], 0);
}

TEST_F(SpDisplay, SavingHandsTheSelectedPlaneToTheMainWindow) {
  ASSERT_TRUE(window.m_pSaveMaskButton->isEnabled());
  window.m_pSaveMaskButton->click();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(savedWidth, kW);
  EXPECT_EQ(savedHeight, kH);
  EXPECT_EQ(savedPlane, Mask().Data());
  // Without a selection nothing is handed over.
  window.Masks().OnSelectMask(CSePa_MaskDescription::None());
  window.Masks().SaveSelectedMask(*this);
  EXPECT_EQ(saves, 1);
}

TEST_F(SpDisplay, AGradientPickedInItsDialogMergesByTheMaximumAndARejectedOneChangesNothing) {
  for (int outside : {0, 89}) EXPECT_FALSE(window.Masks().AddGradientToSelectedMask(outside, *this)) << outside;
  EXPECT_EQ(gradientIndex, 0);
  Mask().data.assign(Mask().data.size(), 20000);
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  gui.services.pPrompt = &prompt;
  prompt.queueWindow([](QDialog& d) { static_cast<CGradientDialog&>(d).m_pCloseButton->click(); },
                     QDialog::Rejected);
  window.m_pGradientButton->click();
  EXPECT_EQ(gradientIndex, 0);
  EXPECT_FALSE(window.m_pUndoButton->isEnabled());
  prompt.queueWindow([](QDialog& d) { static_cast<CGradientDialog&>(d).Item(17)->click(); });
  window.m_pGradientButton->click();
  EXPECT_EQ(gradientIndex, 17);
  EXPECT_EQ(gradientMode, 1);
  EXPECT_EQ(Mask().data[3], 50000);
  EXPECT_EQ(Mask().data[100], 20000);
  EXPECT_TRUE(Mask().pState->bActive && Mask().pState->bHasContent);
  EXPECT_TRUE(window.m_pUndoButton->isEnabled());
}

TEST_F(SpDisplay, TheFocusFusionDepthMapFillsTheMaskOnlyWhenCopied) {
  for (int declined : {-11, -2}) {
    depthResult = declined;
    window.m_pDepthMapButton->click();
    EXPECT_EQ(Mask().data[3], 0) << declined;
    EXPECT_FALSE(Mask().pState->bActive) << declined;
  }
  depthResult = 0;
  window.m_pDepthMapButton->click();
  EXPECT_EQ(Mask().data[3], 777);
  EXPECT_TRUE(Mask().pState->bActive);
}

}  // namespace
