// The selective painter's brush records and files, the brush strokes
// (spacing, fill to a value), the view's geometry and the window's result:
// a stroke with the exposure effect brightens the picture under the stroke
// only; the tool buttons with their option buttons, sliders and stop key.
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include <QPushButton>

#include "core/lookup_tables.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "windows/selectivepainter/selective_painter.h"
#include "support/fresh_tool_hosts.h"
#include "windows/selectivepainter/sp_color_wheel.h"
#include "windows/selectivepainter/sp_image.h"
#include "windows/selectivepainter/sp_painter.h"
#include "operators/selective/sp_brush.h"
#include "framework/sp_mask_ops.h"

namespace {

TEST(SpPaintParam, TheBrushFollowsTheRangesAndClampsItsPositions) {
  CSePa_PaintParam p;
  p.m_iBrushSizeMin = 10;
  p.m_iBrushSizeMax = 2000;
  p.m_fOpacityMin = 0.2f;
  p.m_fOpacityMax = 0.6f;
  struct SCase {
    float sizeRel;
    uint32_t diameter;
    float relative;
  } cases[] = {{-0.5f, 10, 10.0f / 1414.0f}, {0.5f, 1005, 1005.0f / 1414.0f}, {1.5f, 2000, 1.0f}};
  for (const SCase& c : cases) {
    p.SetBrushSizeRel(c.sizeRel);
    const SSePa_BrushValues b = p.ToBrush();
    EXPECT_EQ(b.uiDiameter, c.diameter) << c.sizeRel;
    EXPECT_FLOAT_EQ(b.fRelativeSize, c.relative) << c.sizeRel;
  }
  p.m_Current.m_fOpacityRel = 0.5f;
  EXPECT_FLOAT_EQ(p.ToBrush().fOpacity, 0.4f);
  p.m_Current.m_bRayCastEnabled = true;
  EXPECT_EQ(p.ToBrush().iBrushType, 1);
  p.m_Defaults.m_fSoftnessRel = 0.25f;
  p.ResetToFallback();
  EXPECT_FALSE(p.m_bValid);
  EXPECT_EQ(p.ToBrush().uiDiameter, 2u);
  EXPECT_FLOAT_EQ(p.m_Current.m_fSoftnessRel, 0.25f);
}

TEST(SpBrushFile, VersionsDecideWhatIsReadAndAnInvalidRecordWritesOnlyTheVersion) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("brush.spb"));
  CSePa_PaintParam saved;
  saved.m_Current.m_fBrushSizeRel = 0.75f;
  saved.m_Current.m_iPickMode = 3;
  ASSERT_TRUE(SaveSePaBrushFile(path, saved));
  CSePa_PaintParam loaded;
  ASSERT_TRUE(LoadSePaBrushFile(path, loaded));
  EXPECT_FLOAT_EQ(loaded.m_Current.m_fBrushSizeRel, 0.75f);
  EXPECT_EQ(loaded.m_Current.m_iPickMode, 3);

  struct SCase {
    int major, minor;
    bool loads;
    int pickMode;
  } cases[] = {{2, 0, true, 2}, {2, 1, true, 3}, {3, 0, false, 1}, {-1, 0, false, 1}};
  for (const SCase& c : cases) {
    {
      QSettings ini(path, QSettings::IniFormat);
      ini.clear();
      if (c.major >= 0) ini.setValue(QStringLiteral("VersionMajor"), c.major);
      ini.setValue(QStringLiteral("VersionMinor"), c.minor);
      ini.setValue(QStringLiteral("PaintParam_User/m_iPickMode"), 3);
      ini.setValue(QStringLiteral("PaintParam_User/m_bPickLuminanceEnabled"), true);
    }
    CSePa_PaintParam r;
    EXPECT_EQ(LoadSePaBrushFile(path, r), c.loads) << c.major << "." << c.minor;
    EXPECT_EQ(r.m_Current.m_iPickMode, c.pickMode) << c.major << "." << c.minor;
  }

  CSePa_PaintParam fallback;
  fallback.ResetToFallback();
  ASSERT_TRUE(SaveSePaBrushFile(path, fallback));
  QSettings ini(path, QSettings::IniFormat);
  EXPECT_EQ(ini.allKeys(), (QStringList{QStringLiteral("VersionMajor"), QStringLiteral("VersionMinor")}));
  EXPECT_EQ(ini.value(QStringLiteral("VersionMinor")).toInt(), 1);
}

// A flat grey picture with the window prepared on it.
struct SpWindow : ::testing::Test {
  static constexpr int kW = 300, kH = 200;
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(kW) * kH * 3, 20000);
  CSelectivePainter window{nullptr, std::make_unique<testsupport::CFreshDialogFolderHost>()};
  CSePa_PaintParam* Param() { return window.PaintControls().GetPaintParam(window.Masks().Selected()); }
  void SetUp() override {
    MP_BuildLookupTables();
    ASSERT_TRUE(window.Prepare(picture.data(), kW, kH));
  }
};

TEST_F(SpWindow, StrokeSpacingAndDabDueFollowTheDiameter) {
  window.m_pEffectBox->setCurrentIndex(2);
  CSePa_Painter& painter = window.Painter();
  CSePa_PaintParam* p = Param();
  struct SCase {
    int diameter, spacing;
  } cases[] = {{2, 1}, {12, 3}, {20, 5}, {400, 5}};
  for (const SCase& c : cases) {
    p->m_iBrushSizeMin = p->m_iBrushSizeMax = c.diameter;
    EXPECT_EQ(painter.GetStrokeSpacing(), c.spacing) << c.diameter;
  }
  painter.SetActive(0, 5);
  EXPECT_EQ(painter.DataId(), -1);
  painter.SetActive(1, -1);
  painter.SetStrokeState(1);
  painter.PreviewBrush(QPoint(5, 5), QPoint(100, 100));
  ASSERT_TRUE(painter.PaintStroke());
  for (const QPoint at : {QPoint(104, 100), QPoint(103, 103)}) EXPECT_FALSE(painter.IsDabDue(at)) << at.x();
  EXPECT_TRUE(painter.IsDabDue(QPoint(105, 100)));
}

TEST_F(SpWindow, FillToValueWithHalfOpacityTargetsHalfCoverage) {
  window.m_pEffectBox->setCurrentIndex(2);
  CSePa_PaintParam* p = Param();
  p->m_iBrushSizeMin = p->m_iBrushSizeMax = 40;
  p->m_Current.m_fOpacityRel = 0.5f;
  p->m_Current.m_fSoftnessRel = 0.0f;
  CSePa_Painter& painter = window.Painter();
  painter.SetActive(2, -1);
  painter.SetStrokeState(1);
  const TSePa_MaskBuffer& mask = window.Masks().GetMaskBuffer(window.Masks().Selected());
  // Each dab moves the mask towards the target; repeated dabs reach it and
  // never pass it.
  for (int i = 0; i < 40; ++i) {
    painter.SetStrokeState(0);  // a new stroke: the dab is due at once
    painter.SetStrokeState(1);
    painter.PreviewBrush(QPoint(1, 1), QPoint(150, 100));
    ASSERT_TRUE(painter.PaintStroke());
    ASSERT_LE(mask.data[size_t(100) * kW + 150], 32768);
  }
  EXPECT_GE(mask.data[size_t(100) * kW + 150], 32000);
  EXPECT_EQ(mask.data[size_t(10) * kW + 10], 0);
}

TEST_F(SpWindow, AnExposureStrokeBrightensOnlyUnderItUntilTheMasksAreReset) {
  window.m_pEffectBox->setCurrentIndex(2);  // exposure
  CSePa_PaintParam* p = Param();
  p->m_iBrushSizeMin = p->m_iBrushSizeMax = 30;
  p->m_Current.m_fOpacityRel = 1.0f;
  CSePa_Painter& painter = window.Painter();
  painter.SetActive(1, -1);
  painter.SetStrokeState(1);
  for (int x = 60; x <= 120; x += 6) {
    painter.PreviewBrush(QPoint(1, 1), QPoint(x, 100));
    painter.PaintStroke();
  }
  painter.SetStrokeState(0);
  TSePa_MaskBuffer& mask = window.Masks().GetMaskBuffer(window.Masks().Selected());
  mask.pState->fIntensity = 1.0f;
  std::vector<uint16_t> result = picture;
  ASSERT_TRUE(window.ApplyTo(result.data(), kW, kH));
  EXPECT_GT(result[(size_t(100) * kW + 90) * 3], 20000 + 1000);
  EXPECT_EQ(result[(size_t(20) * kW + 250) * 3], 20000);
  // The pipeline gets nothing while the window holds the effects back.
  window.SetSuspended(true);
  EXPECT_FALSE(window.ApplyTo(result.data(), kW, kH));
  window.SetSuspended(false);
  window.Reset();
  EXPECT_FALSE(window.ApplyTo(result.data(), kW, kH));
}

TEST_F(SpWindow, CancelRestoresTheMasksAndApplyKeepsThem) {
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  gui.services.pPrompt = &prompt;
  auto paint = [this](QPushButton* finish) {
    return [this, finish](QDialog&) {
      window.m_pEffectBox->setCurrentIndex(2);
      CSePa_Painter& painter = window.Painter();
      painter.SetActive(1, -1);
      painter.SetStrokeState(1);
      painter.PreviewBrush(QPoint(1, 1), QPoint(150, 100));
      painter.PaintStroke();
      painter.SetStrokeState(0);
      finish->click();
    };
  };
  const TSePa_MaskBuffer& mask = window.Masks().GetMaskBuffer(CSePa_MaskDescription(0, 2));
  prompt.queueWindow(paint(window.m_pCancelButton), QDialog::Rejected);
  EXPECT_FALSE(window.Show(picture.data(), kW, kH));
  EXPECT_EQ(mask.data[size_t(100) * kW + 150], 0);
  EXPECT_FALSE(mask.pState->bActive);
  prompt.queueWindow(paint(window.m_pAcceptButton));
  EXPECT_TRUE(window.Show(picture.data(), kW, kH));
  EXPECT_GT(mask.data[size_t(100) * kW + 150], 0);
  EXPECT_TRUE(mask.pState->bActive);
}

// The brush preview renders only the brush's square and clears the last
// one: after a large dab and a small one it is the whole brush rendered.
TEST_F(SpWindow, TheBrushPreviewShowsOnlyTheLastDab) {
  window.m_pEffectBox->setCurrentIndex(2);
  CSePa_Painter& painter = window.Painter();
  painter.SetActive(1, -1);
  CSePa_PaintParam* p = Param();
  for (int diameter : {360, 12}) {
    p->m_iBrushSizeMin = p->m_iBrushSizeMax = diameter;
    painter.PreviewBrush(QPoint(5, 5), QPoint(150, 100));
  }
  const QImage& preview = painter.BrushArea().preview;
  ASSERT_EQ(preview.size(), QSize(MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE));
  std::vector<uint32_t> whole(size_t(MP_SP_BRUSH_SIDE) * MP_SP_BRUSH_SIDE, 0xDEADBEEFu);
  const QColor c = CSePa_MaskContainer::GetOverlayColor(1);
  MP_MT_RenderSPMaskOverlay(MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, 0, 0, MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE,
                            MP_SP_BRUSH_SIDE, MP_SP_BRUSH_SIDE, MP_GetSPBrushBuffer(), whole.data(), 1, 0.25f,
                            c.red(), c.green(), c.blue());
  size_t differing = 0;
  for (int y = 0; y < MP_SP_BRUSH_SIDE; ++y)
    for (int x = 0; x < MP_SP_BRUSH_SIDE; ++x)
      differing += reinterpret_cast<const uint32_t*>(preview.constScanLine(y))[x] !=
                   whole[size_t(y) * MP_SP_BRUSH_SIDE + x];
  EXPECT_EQ(differing, 0u);
  EXPECT_NE(whole[size_t(MP_SP_BRUSH_CENTRE) * MP_SP_BRUSH_SIDE + MP_SP_BRUSH_CENTRE], 0u);
}

// Each tool shows its option buttons and sliders in their places (the others
// stay empty, the panel keeps its size), the option buttons write the
// selected mask's record, Escape puts an active tool down and otherwise
// closes the window, and the picture hands the keys back to the tool.
TEST_F(SpWindow, TheToolsShowTheirOptionsAndEscapePutsTheToolDown) {
  CSePa_PaintControls& c = window.PaintControls();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QSize size = c.size();
  auto shown = [](QStackedWidget* capsule) {
    QWidget* page = capsule->currentWidget();
    return page && page->isEnabled() ? page->objectName() : QString();
  };
  auto click = [&](const char* name) {
    auto* b = window.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  };
  const struct {
    const char* tool;
    int mode;
    QStringList options, sliders;
  } cases[] = {
      {"sp_edit_fill",
       1,
       {"sp_brush_normal", "sp_brush_ray_cast", ""},
       {"sp_brush_size", "sp_opacity", "sp_edge_detect", "sp_softness"}},
      {"sp_edit_smooth",
       5,
       {"sp_brush_normal", "sp_brush_ray_cast", ""},
       {"sp_brush_size", "sp_opacity", "sp_edge_detect", "sp_softness"}},
      {"sp_edit_pick", 6, {"sp_pick_colour", "sp_pick_luminance", "sp_pick_detail"}, {"sp_tolerance", "", "", ""}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.tool);
    click(t.tool);
    EXPECT_EQ(window.Painter().Mode(), t.mode);
    EXPECT_TRUE(c.m_pStopShortcut->isEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(c.m_apOptionCapsules[size_t(i)]), t.options[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(c.m_apSliderCapsules[size_t(i)]), t.sliders[i]) << i;
    EXPECT_EQ(c.size(), size);
  }
  // The option buttons write the record and are checked as it says.
  click("sp_pick_luminance");
  EXPECT_EQ(Param()->m_Current.m_iPickMode, 2);
  click("sp_edit_fill");
  click("sp_brush_ray_cast");
  EXPECT_TRUE(Param()->m_Current.m_bRayCastEnabled);
  EXPECT_FALSE(window.findChild<QAbstractButton*>(QStringLiteral("sp_brush_normal"))->isChecked());
  // The focus a slider took goes back to the tool over the picture.
  c.m_apSliderCapsules[1]->currentWidget()->setFocus();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), window.View()->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(window.View(), &enter);
  EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>(QStringLiteral("sp_edit_fill")));
  // Escape puts the tool down and leaves the window open; then it closes it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(window.Painter().Mode(), 0);
  EXPECT_FALSE(c.m_pStopShortcut->isEnabled());
  for (GUI::CPushButton* b : c.m_apEditButtons) EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
  for (QStackedWidget* capsule : c.m_apOptionCapsules) EXPECT_EQ(shown(capsule), QString());
  EXPECT_TRUE(window.isVisible());
  // A click on the active tool puts it down as well.
  click("sp_edit_erase");
  EXPECT_EQ(window.Painter().Mode(), 3);
  click("sp_edit_erase");
  EXPECT_EQ(window.Painter().Mode(), 0);
  // With the texture selector in the centre, no tool can be taken.
  window.Central()->OnOpenSelector(800);
  for (GUI::CPushButton* b : c.m_apEditButtons) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  window.Central()->OnCloseCentralControls();
  for (GUI::CPushButton* b : c.m_apEditButtons) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SpWindow, TheViewFitsZoomsAndMapsThePointerToPixels) {
  CSePa_Image* view = window.View();
  view->resize(600, 400);
  view->UpdateGeometry();
  EXPECT_EQ(view->ImageRect().size(), QSize(600, 400));
  EXPECT_EQ(view->GetImagePos(QPoint(599, 399)), QPoint(299, 199));
  EXPECT_EQ(view->GetImagePos(QPoint(-1, 10)), QPoint(-1, -1));
  view->SetZoom(0.0, 0.0, 2.0f);
  // Zoomed in at the top-left corner: the image covers the view from there.
  EXPECT_EQ(view->ImageRect().topLeft(), QPoint(0, 0));
  EXPECT_EQ(view->ImageRect().size(), QSize(1200, 800));
  EXPECT_NEAR(view->VisibleRect().width(), 0.5, 1e-9);
  view->SetZoom(0.5, 0.5, 1000.0f);
  EXPECT_FLOAT_EQ(view->Zoom(), view->GetMaxZoom());
  view->SetRelativeZoom(0.0f);
  EXPECT_FLOAT_EQ(view->Zoom(), 1.0f);
}

}  // namespace
