// The stencil painter in the program's composition: the dock's button runs
// the real painter on the result, the pipeline applies its corrections to the
// result afterwards, a project keeps them, and a project reset clears them.
#include <QImage>
#include <QFileInfo>
#include <QTest>

#include <cmath>

#include "mainwindow/post_processing_stage.h"
#include "kit/pushbutton.h"
#include "windows/preview/image_preview.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "production_fixture.h"
#include "windows/stencil/stencil_painter.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

constexpr int kW = 160, kH = 120;
const QPointF kSpot(0.5, 0.5);

class StencilPipelineTest : public ProductionMainWindowTest {
 protected:
  // A grey photo with a black spot of 5 pixels at the centre.
  QString dustyPhoto() {
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int v = 150 + ((x * 37 + y * 91) % 23) * 2;
        image.setPixel(x, y, std::hypot(x - kW / 2, y - kH / 2) <= 5 ? qRgb(0, 0, 0) : qRgb(v, v, v));
      }
    const QString path = workPath(QStringLiteral("dusty.png"));
    image.save(path);
    return path;
  }
  // The red level at the spot in the picture the preview shows.
  int resultAtSpot(HDRMainWindow& w) {
    const QImage shown = winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage();
    if (shown.width() != kW || shown.height() != kH) return -1;
    return QColor(shown.pixel(kW / 2, kH / 2)).red();
  }
};

TEST_F(StencilPipelineTest, TheDocksButtonRunsThePainterAndThePipelineFillsTheSpot) {
  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(shownwork::DropFile(w, dustyPhoto()));
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  ASSERT_NE(dock, nullptr);
  auto* painter = qobject_cast<CStencilPainter*>(winlookup::ToolWindow(w, "stencil_painter_window"));
  ASSERT_NE(painter, nullptr);
  EXPECT_TRUE(dock->panelServices().hasStencilPainter());
  EXPECT_TRUE(dock->toolWindowPanels()->m_pStencilOpenButton->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return resultAtSpot(w) >= 0; }, 10000));
  EXPECT_LT(resultAtSpot(w), 10);

  prompt.queueWindow([&](QDialog& d) {
    EXPECT_EQ(&d, painter);
    ASSERT_TRUE(painter->HasImage());
    EXPECT_EQ(painter->ImageWidth(), kW);
    SStencil s;
    s.fPntDstPosRel = kSpot;
    s.fPntSrcPosRel = QPointF(0.25, 0.5);
    s.fRadiusRel = 0.05f;
    s.bFindBestMatch = false;
    painter->SetStencil(0, s);
    painter->m_pFinishButton->click();
  });
  dock->toolWindowPanels()->m_pStencilOpenButton->click();
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_TRUE(dock->toolWindowPanels()->m_pStencilActiveButton->isChecked());
  EXPECT_TRUE(QTest::qWaitFor([&] { return resultAtSpot(w) > 100; }, 10000)) << resultAtSpot(w);
  const SPPRenderValues recipe = CWorkspaceParts::stages(w.workspace()).postProcessing.renderValues();
  ASSERT_NE(recipe.window.stencils, nullptr);
  EXPECT_EQ(recipe.window.stencils->iCount, 1);

  // The dock's switch takes the corrections out of the result again.
  dock->toolWindowPanels()->m_pStencilActiveButton->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return resultAtSpot(w) >= 0 && resultAtSpot(w) < 10; }, 10000))
      << resultAtSpot(w);
  dock->toolWindowPanels()->m_pStencilActiveButton->click();

  // A project keeps the correction; a reset clears it; reopening brings it back.
  const QString project = workPath(QStringLiteral("dusty.vexoProject"));
  prompt.queueText(project);
  winlookup::Action(w, "saveProjectAsAct")->trigger();
  EXPECT_EQ(prompt.pending(), 0u);
  ASSERT_TRUE(QFileInfo(project).isFile());
  winlookup::ToolWindow(w, "stencil_painter_window")->Reset();
  EXPECT_EQ(painter->GetStencilCount(), 0u);
  w.workspace().project().openProject(project);
  ASSERT_EQ(w.workspace().project().projectPath(), project);
  ASSERT_EQ(painter->GetStencilCount(), 1u);
  EXPECT_EQ(painter->GetStencil(0).fPntDstPosRel, kSpot);
  EXPECT_EQ(painter->GetStencil(0).fPntSrcPosRel, QPointF(0.25, 0.5));
  EXPECT_TRUE(QTest::qWaitFor([&] { return resultAtSpot(w) > 100; }, 10000)) << resultAtSpot(w);
}

}  // namespace
}  // namespace mwtest
