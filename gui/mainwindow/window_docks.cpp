#include "mainwindow/window_docks.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

#include "kit/gui_services.h"
#include "kit/position_picker.h"
#include "kit/style_manager.h"
#include "mainwindow/children.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/window_actions.h"
#include "mainwindow/work_session.h"
#include "postprocessing/pp_dock_interface.h"
#include "windows/common/window_views.h"
#include "windows/compare/compare.h"
#include "windows/exif/exif.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets.h"
#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// A dock of the stages: named, hidden until a stage shows it.
template <class Dock>
Dock* Placed(Dock* dock, const char* objectName) {
  dock->setObjectName(QLatin1String(objectName));
  dock->hide();
  return dock;
}

}  // namespace

// The style's connection reaches these parts; it goes before they do.
CWindowDocks::~CWindowDocks() { QObject::disconnect(m_styleChanged); }

void CWindowDocks::createDocks() {
  QMainWindow* window = &m_p.window;
  // A stage's dock that becomes visible shows its stage's docks.
  auto stageDock = [this, window](QDockWidget* dock, unsigned mode) {
    QObject::connect(dock, &QDockWidget::visibilityChanged, window, [this, mode](bool visible) {
      if (visible) m_p.display.updateDockWidgets(mode);
    });
  };
  TimedStep("createExposureDock", [&] {
    auto* dock = new HDRExposureDockWidget(Tr("Belichtungsreihe"), window,
                                           [this]() { return m_p.session.currentSeries(); });
    m_p.views.exposureDock = Placed(dock, "m_pExposureSeriesDock");
    stageDock(dock, 1);
    HDRExposureGroupBox* box = dock->m_pExposureGroupBox;
    ISeriesOperations& p = m_p.series;
    IDisplayStage& d = m_p.display;
    QObject::connect(box, &HDRExposureGroupBox::activateExposure, window,
                     [&p](CExposure* e, bool active) { p.activateExposure(e, active); });
    QObject::connect(box, &HDRExposureGroupBox::syntheticExposure, window,
                     [&p](CExposure* e) { p.syntheticExposure(e); });
    QObject::connect(box, &HDRExposureGroupBox::deleteExposure, window,
                     [&p](CExposure* e) { p.deleteExposure(e); });
    QObject::connect(box, &HDRExposureGroupBox::displayExposureColour, window,
                     [&d](CExposure* e) { d.displayExposure(e, true); });
    QObject::connect(box, &HDRExposureGroupBox::displayExposureWeightmap, window,
                     [&d](CExposure* e) { d.displayExposure(e, false); });
    QObject::connect(box, &HDRExposureGroupBox::globalWeightChanged, window,
                     [&p](CExposure* e, float weight) { p.globalWeightChanged(e, weight); });
    QObject::connect(box, &HDRExposureGroupBox::synExposureValueChanged, window,
                     [&p](CExposure* e, float value) { p.synExposureValueChanged(e, value); });
    QObject::connect(dock, &HDRExposureDockWidget::analyseExposureSeriesRequested, window, [this] {
      m_p.host.countUse(QStringLiteral("m_iAnalyseExposureSeries"), 1);
      m_p.edits.analyseExposureSeries();
    });
    QObject::connect(dock, &HDRExposureDockWidget::reverseExposureOrderRequested, window,
                     [&p] { p.reverseExposureOrder(); });
    QObject::connect(dock, &HDRExposureDockWidget::skipImagesRequested, window, [&p](int n) { p.skipImages(n); });
    QObject::connect(dock, &HDRExposureDockWidget::activateAllExposuresRequested, window,
                     [&p] { p.activateAllExposures(); });
  });
  TimedStep("createHDROperatorDock", [&] {
    m_p.views.operatorDock =
        Placed(m_p.children.createHDROperatorDock(window, Tr("HDR Algorithmen")), "m_pHDROperatorDock");
    stageDock(m_p.views.operatorDock, 2);
    QObject::connect(m_p.views.operatorDock, &IHDROperatorDock::operatorUpdated, window,
                     [this] { m_p.postProcessing.operatorUpdated(false); });
    QObject::connect(m_p.views.operatorDock, &IHDROperatorDock::operatorUpdatedForced, window,
                     [this] { m_p.postProcessing.operatorUpdated(true); });
  });
  TimedStep("createExifDock", [&] {
    m_p.views.exifDock = Placed(m_p.children.createExifDock(window, Tr("Exif-Informationen")), "m_pExifDock");
    QObject::connect(m_p.views.exifDock, &IExifDock::closeClicked, window,
                     [this] { m_p.actions.showExif->setChecked(false); });
  });
  TimedStep("createHistogramDock", [&] {
    m_p.views.histogramDock = Placed(new HDRHistogramDockWidget(Tr("HDR-Histogramm"), window), "m_pHistogramDock");
    QObject::connect(m_p.views.histogramDock, &HDRHistogramDockWidget::updateHistogram, window,
                     [this] { m_p.display.updateHistogram(); });
    QObject::connect(m_p.views.histogramDock, &HDRHistogramDockWidget::showHistogram, window,
                     [this] { m_p.display.showHistogram(); });
    QObject::connect(m_p.views.histogramDock, &HDRHistogramDockWidget::closeClicked, window, [this] {
      m_p.actions.showHistogram->setChecked(false);
      m_p.actions.showHistogramMenu->setChecked(false);
    });
  });
  TimedStep("createPostProcessingDock", [&] {
    m_p.views.postProcessingDock =
        Placed(m_p.children.createPostProcessingDock(window, Tr("Expertenmodus")), "m_pPostProcessingDockWidget");
    m_p.views.postProcessingDock->SetSettingsFolder(m_p.userFolder);
    m_p.views.postProcessingDock->LoadStencilPainterSettings();
    m_p.views.postProcessingDock->ResetSRZoomPreset();
  });
  TimedStep("createPresetDock", [&] {
    m_p.views.presetsDock =
        Placed(m_p.children.createPresetsDock(window, Tr("Voreinstellungen")), "m_pPresetsDockWidget");
    stageDock(m_p.views.presetsDock, 3);
    QObject::connect(m_p.views.presetsDock, &IPresetsDock::combineClicked, window,
                     [this] { m_p.toolRuns.runPresetCombine(); });
    QObject::connect(m_p.views.presetsDock,
                     qOverload<CPostProcessing*, HDRPresetGroupBox*>(&IPresetsDock::updatePostProcessing), window,
                     [this](CPostProcessing* chain, HDRPresetGroupBox* tile) {
                       m_p.postProcessing.updatePostProcessing(chain, tile);
                     });
    QObject::connect(m_p.views.presetsDock,
                     qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&IPresetsDock::updatePostProcessing),
                     window, [this](CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly) {
                       m_p.postProcessing.updatePostProcessing(chain, tile, tileOnly);
                     });
  });
  stageDock(m_p.views.postProcessingDock, 4);
  QObject::connect(
      m_p.views.postProcessingDock, &IPostProcessingDock::updateCurrentPostProcessing, window,
      [this] { m_p.postProcessing.updateCurrentPostProcessing(); }, Qt::DirectConnection);
  TimedStep("createStartScreen", [this] { m_p.startPage.createStartScreen(); });
  TimedStep("createInfoDock", [&] {
    m_p.views.infoDock = new HDRInfoDockWidget(Tr("Informationen"), window);
    m_p.views.infoDock->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    m_p.views.infoDock->hide();
    QObject::connect(m_p.views.infoDock, &HDRInfoDockWidget::closeClicked, window,
                     [this] { m_p.actions.info->setChecked(false); });
    m_p.gui.pInfoDock = m_p.views.infoDock;
  });
  TimedStep("createInfoDockStart", [&] {
    m_p.views.startInfoDock = new HDRInfoDockWidget(QString(), window);
    m_p.views.startInfoDock->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_p.views.startInfoDock->setVisible(true);
    m_p.views.startInfoDock->setCenteredContentMode(true);
    m_p.views.startInfoDock->setTitleBarWidget(new QWidget());
    m_p.views.startInfoDock->setSizeLocked(false);
  });
  TimedStep("createRAWDevelopmentWindow",
            [&] { m_p.views.rawDevelopment = m_p.children.createRawDevelopmentWindow(window); });
  // The style follows the style manager's announcements: what is drawn over
  // the style's colours is drawn again, so that no view keeps the old
  // background until the pointer next crosses it.
  m_styleChanged = QObject::connect(&GUI::StyleManager(), &GUI::CStyleManager::styleChanged, window, [this] {
    if (m_p.views.preview) m_p.views.preview->restyleFrame();
    // A redraw is no change a project save keeps.
    const bool unsaved = m_p.actions.saveProject->isEnabled(), changed = m_p.session.workChanged();
    IPresetsDock* presets = m_p.views.presetsDock;
    if (presets && !presets->isVisible()) {
      m_p.display.updateExposureDisplay(false, true, false);
    } else if (HDRPresetGroupBox* tile =
                   presets && m_p.postProcessing.currentChain() ? presets->selectedTile() : nullptr) {
      tile->labelClicked();
      tile->setSelected(true);
      tile->repaint();
    }
    m_p.actions.saveProject->setEnabled(unsaved);
    if (!changed) m_p.session.markWorkUnchanged();
    m_p.display.refreshCompareDock();
    m_p.startPage.buildStartPageHtml();
    if (m_p.views.preview && m_p.session.currentSeries()) m_p.views.preview->OnSwapImage(false);
  });
}

void CWindowDocks::createPreview() {
  QMainWindow* window = &m_p.window;
  m_p.views.preview = new HDRImagePreview(window, &m_p.previewOwner, m_p.views.imageToolBar, nullptr);
  window->setCentralWidget(m_p.views.preview);
  PositionPickerContext().pMainPreviewLabel = m_p.views.preview->m_pPreviewLabel;
  m_p.views.preview->hide();
  m_p.views.imageToolBar->hide();
  CPostProcessingStage& p = m_p.postProcessing;
  QObject::connect(m_p.views.preview, &HDRImagePreview::showLimitsClicked, window,
                   [&p] { p.showLimitsClicked(); });
  QObject::connect(m_p.views.preview, &HDRImagePreview::showHeatmapClicked, window,
                   [&p] { p.showHeatmapClicked(); });
  QObject::connect(m_p.views.preview, &HDRImagePreview::geometryClicked, window, [&p] { p.geometryClicked(); });
  QObject::connect(m_p.actions.frameColor, &QAction::toggled, m_p.views.preview,
                   &HDRImagePreview::updateFrameColor);
}
