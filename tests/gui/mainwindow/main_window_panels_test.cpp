// The main window's side of the post-processing dock's panels: the services
// the panels reach are the window's, a render started from the running
// program takes the panel's arguments, a render on another thread takes the
// values snapshotted on the GUI thread, and the preview's zoom and the
// super-resolution panel's zoom follow each other.

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QPushButton>

#include <cmath>
#include <thread>

#include "files/sr_render_options.h"
#include "kit/hdrslider.h"
#include "kit/combobox.h"
#include "kit/spinbox.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"
#include "window_lookup.h"
#include "windows/options/options_window.h"
#include "support/shown_work.h"

using namespace mwtest;

namespace {

QSize TiffSize(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  FIBITMAP* b = FreeImage_Load(FIF_TIFF, p.constData(), 0);
  if (!b) return {};
  const QSize s(int(FreeImage_GetWidth(b)), int(FreeImage_GetHeight(b)));
  FreeImage_Unload(b);
  return s;
}

float ZoomPosition(float factor) { return (factor - 0.01f) / 199.99f; }

}  // namespace

class MainWindowPanels : public MainWindowTest {
 protected:
  static HDRPostProcessingDockWidget& dock(HDRMainWindow& w) {
    return dynamic_cast<HDRPostProcessingDockWidget&>(*winlookup::PostProcessingDock(w));
  }
  static CSRPanel& srPanel(HDRMainWindow& w) { return *dock(w).m_pSRPanel; }
};

TEST_F(MainWindowPanels, PanelsReachTheWindowsImageSeriesAndActions) {
  HDRMainWindow& w = build();
  IPPPanelServices& s = dock(w).panelServices();
  EXPECT_EQ(s.exposureSeries(), nullptr);
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  EXPECT_EQ(s.exposureSeries(), &w.workspace().series()->exposureSeries());
  int sw = 0, sh = 0, ww = 0, wh = 0;
  const uint16_t* shown = s.getCurrentImageData(&sw, &sh);
  EXPECT_EQ(shown, CWorkspaceParts::stages(w.workspace()).display.currentImageData(&ww, &wh));
  EXPECT_EQ(sw, 64);
  EXPECT_EQ(sh, 48);
  for (const bool on : {true, false}) {
    winlookup::Action(w, "postProcessingAct")->setChecked(on);
    EXPECT_EQ(s.isPostProcessingActionChecked(), on);
  }
  EXPECT_EQ(s.isPresetsDockVisible(), winlookup::PresetsDock(w)->isVisible());
}

// The panels' event pass is the application's: a queued call runs in it.
TEST_F(MainWindowPanels, PanelsProcessTheApplicationsEvents) {
  HDRMainWindow& w = build();
  bool ran = false;
  QTimer::singleShot(0, &w, [&ran] { ran = true; });
  dock(w).panelServices().processEvents();
  EXPECT_TRUE(ran);
}

// The enlargement panel's training images come through the window's image
// dialog and are read from their files; its patch-cache dialog starts in
// the options' presets folder once they name a results folder.
TEST_F(MainWindowPanels, TrainingImagesAndPatchCacheUseTheWindowsDialogAndFolders) {
  HDRMainWindow& w = build();
  CSRPanel& panel = srPanel(w);
  auto* options = dynamic_cast<HDROptionsWindow*>(winlookup::OptionsWindow(w));
  ASSERT_NE(options, nullptr);
  const QString results = workPath(QStringLiteral("results")), presets = workPath(QStringLiteral("presets"));
  ASSERT_TRUE(QDir().mkpath(results) && QDir().mkpath(presets));
  options->m_pStandardPathEdit[3]->setText(results);
  options->m_pStandardPathEdit[4]->setText(presets);
  EXPECT_GE(panel.host().availableMemoryMB(), 1024.0);
  g_SR.SRpcbit = 5;
  g_SR.SRpclen = 0;
  MP_SR_AllocPatchCacheMemory(1);
  ASSERT_NE(MP_SR_GetPatchCacheValues(), nullptr);
  prompt.queueNo();  // the dialog cancelled: nothing written
  panel.m_pSRPatchCacheMemorySaveButton->click();
  MP_SR_FreePatchCache();
  MP_SR_ResetSettings();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked().back().strValue, presets + QStringLiteral("/PatchCache"));

  const QString train = photo(64, 48);
  prompt.queueText(train);
  panel.SRLoadTrainImageButtonClicked();
  ASSERT_EQ(prompt.asked().size(), 2u);
  EXPECT_EQ(prompt.asked().back().eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_EQ(prompt.asked().back().strTitle, QCoreApplication::translate("HDRMainWindow", "Bilder auswählen"));
  EXPECT_EQ(panel.m_pSRTrainImageNameEdit[0]->text(), train);
  EXPECT_TRUE(MP_SR_IsTrainImageLoaded(0));
  int width = 0, height = 0;
  panel.host().imageFileSize(train, &width, &height);
  EXPECT_EQ(QSize(width, height), QSize(64, 48));
  MP_SR_FreeAllTrainImages();
}

// Saving renders with the panel's values: its target width sets the factor
// and its quality, method and colour options reach the engine.
TEST_F(MainWindowPanels, SavingRendersWithThePanelsArguments) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  CSRPanel& panel = srPanel(w);
  panel.m_pSRDestWidthSpinBox->setValue(192);
  panel.m_pSRQualityAliasButton[2]->click();  // "4x"
  panel.m_pSRModeMonoButton->click();
  ASSERT_EQ(panel.GetSRQualityAlias(), 2);
  const QString path = workPath(QStringLiteral("result.tiff"));
  CWorkspaceParts::exportController(w.workspace()).saveResult(path);
  EXPECT_EQ(TiffSize(path), QSize(192, 144));
  EXPECT_EQ(g_SR.qualityalias, 2);
  EXPECT_EQ(g_SR.mode, 1);
  EXPECT_EQ(prompt.asked().size(), 0u);
}

// The batch thread's render reads the values taken before the batch began
// and enlarges by the zoom slider's factor, not by the target width.
TEST_F(MainWindowPanels, BatchRenderOnAnotherThreadUsesTheSnapshotAtTheZoomFactor) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  CSRPanel& panel = srPanel(w);
  panel.m_pSRZoomSlider->setRelativeValue(ZoomPosition(2.0f));
  panel.SRZoomSliderChanged();
  panel.m_pSRQualityAliasButton[1]->click();
  winlookup::PostProcessingDock(w)->SnapshotPanelState();  // as the batch window does when it shows
  // The user changes the panel while the batch runs.
  panel.m_pSRZoomSlider->setRelativeValue(ZoomPosition(3.0f));
  panel.SRZoomSliderChanged();
  panel.m_pSRQualityAliasButton[3]->click();
  int width = 0, height = 0;
  const uint16_t* image = shownwork::WorkingImage(w, &width, &height);
  ASSERT_NE(image, nullptr);
  std::vector<uint16_t> source(image, image + size_t(width) * height * 3);
  SRZoomArgs args{};
  std::thread([&] {
    args =
        CWorkspaceParts::stage(w.workspace()).renderOptions().renderArgumentsAtZoom(source.data(), width, height);
  }).join();
  EXPECT_NEAR(args.zoom, 2.0f, 0.01f);
  EXPECT_EQ(args.qualityalias, 1);
  // On the GUI thread the panel is read as it stands.
  const SRZoomArgs now =
      CWorkspaceParts::stage(w.workspace()).renderOptions().renderArgumentsAtZoom(source.data(), width, height);
  EXPECT_NEAR(now.zoom, 3.0f, 0.01f);
  EXPECT_EQ(now.qualityalias, 3);
}

// Zooming the preview moves the panel's zoom; a zoom chosen in the panel is
// handed to the preview, and the two end in agreement.
TEST_F(MainWindowPanels, PreviewZoomAndPanelZoomFollowEachOther) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  CSRPanel& panel = srPanel(w);
  HDRSlider* preview = winlookup::Preview(w)->m_pZoomSlider;
  preview->setRelativeValue(ZoomPosition(3.0f));
  winlookup::Preview(w)->sliderValueUpdated();
  EXPECT_NEAR(panel.GetSRZoom(), 3.0f, 0.02f);
  EXPECT_EQ(panel.m_pSRDestWidthSpinBox->value(), 192);
  panel.m_pSRZoomSizeButton[3]->click();  // 400 %
  EXPECT_NEAR(winlookup::Preview(w)->zoomFactor(), 4.0f, 0.02f);
  EXPECT_NEAR(panel.GetSRZoom(), 4.0f, 0.02f);
  EXPECT_LE(std::fabs(preview->relativeValue() - panel.m_pSRZoomSlider->relativeValue()), 0.000095f);
  winlookup::Preview(w)->actualSizeClicked();
  EXPECT_NEAR(panel.GetSRZoom(), 1.0f, 0.02f);
}
