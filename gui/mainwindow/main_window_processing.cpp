// The main window's processing slots and image accessors: the work is the
// processing controller's (processing_controller.h).

#include <QAction>

#include "mainwindow/main_window_internal.h"
#include "kit/gui_services.h"
#include "mainwindow/processing_controller.h"
#include "services/app_services.h"

// Built once the docks, the tool windows and the preview are.
void HDRMainWindow::createProcessingController() {
  m_views.imageToolBar = toolBarImage;
  m_pProcessing = std::make_unique<CProcessingController>(*this, *this, *this, *this, m_views, m_actions,
                                                          m_pSettings, AppServices(), GUI::GuiServices());
}

// The docks and windows built before the controller may ask already: no
// series, no image and no stage yet.
bool HDRMainWindow::exposureDockVisible() const { return m_pProcessing && m_pProcessing->seriesStageShown(); }
unsigned HDRMainWindow::getProgressWindowDelay() const {
  return m_pProcessing ? m_pProcessing->progressDelay() : 0;
}

// --- Image accessors ----------------------------------------------------------------------

// Before the processing controller exists (the docks ask while they are
// built) there is no image: the sizes read 0, never what the caller left.
namespace {
uint16_t* NoImage(int* width, int* height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return nullptr;
}
}  // namespace

uint16_t* HDRMainWindow::getCurrentImageData(int* width, int* height) const {
  return m_pProcessing ? m_pProcessing->currentImageData(width, height) : NoImage(width, height);
}
uint16_t* HDRMainWindow::getHDRImageData(int* width, int* height) const {
  return m_pProcessing ? m_pProcessing->resultImageData(width, height) : NoImage(width, height);
}
uint16_t* HDRMainWindow::getMasterImageData(int* width, int* height) const {
  return m_pProcessing ? m_pProcessing->masterImageData(width, height) : NoImage(width, height);
}
uint16_t* HDRMainWindow::getPostProcessingImageData(int* width, int* height) const {
  return m_pProcessing ? m_pProcessing->postProcessingImageData(width, height) : NoImage(width, height);
}
void HDRMainWindow::setPixmapFromImageData(QPixmap& pixmap, const uint16_t* buffer, int width, int height) {
  CProcessingController::setPixmapFromImageData(pixmap, buffer, width, height);
}
QPixmap HDRMainWindow::getSwapPixmap() { return m_pProcessing ? m_pProcessing->swapPixmap() : QPixmap(); }
QPixmap HDRMainWindow::getDisplayedPixmap() {
  return m_pProcessing ? m_pProcessing->displayedPixmap() : QPixmap();
}

// --- Histograms and display ----------------------------------------------------------------

void HDRMainWindow::refreshHistogram(CExposure* exposure, bool fromPostProcessing, int width, int height,
                                     bool intoDock) {
  m_pProcessing->refreshHistogram(exposure, fromPostProcessing, width, height, intoDock);
}
void HDRMainWindow::refreshHistogramOfSeries(int width, int height, bool intoDock) {
  m_pProcessing->refreshHistogramOfSeries(width, height, intoDock);
}
void HDRMainWindow::updateHistogram() { m_pProcessing->updateHistogram(); }
void HDRMainWindow::showHistogram() { m_pProcessing->showHistogram(); }
void HDRMainWindow::updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag) {
  m_pProcessing->updateExposureDisplay(showSelected, updatePreview, dockFlag);
}
void HDRMainWindow::updateDockWidgets(unsigned mode) { m_pProcessing->updateDockWidgets(mode); }
void HDRMainWindow::refreshCompareDock() { m_pProcessing->refreshCompareDock(); }
void HDRMainWindow::displayExposureColour(CExposure* exposure) { m_pProcessing->displayExposure(exposure, true); }
void HDRMainWindow::displayExposureWeightmap(CExposure* exposure) {
  m_pProcessing->displayExposure(exposure, false);
}

// --- Recalculation and post-processing -------------------------------------------------------

void HDRMainWindow::recalculateHDR(bool updateDisplay, bool skipPreviewPass) {
  m_pProcessing->recalculateHDR(updateDisplay, skipPreviewPass);
}
void HDRMainWindow::operatorUpdated() { m_pProcessing->operatorUpdated(false); }
void HDRMainWindow::operatorUpdatedForced() { m_pProcessing->operatorUpdated(true); }
void HDRMainWindow::updateCurrentPostProcessing() { m_pProcessing->updateCurrentPostProcessing(); }
void HDRMainWindow::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly) {
  m_pProcessing->updatePostProcessing(chain, tile, tileOnly);
}
void HDRMainWindow::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile) {
  m_pProcessing->updatePostProcessing(chain, tile);
}
void HDRMainWindow::previewModeToggled(bool previewMode) { m_pProcessing->previewModeToggled(previewMode); }
void HDRMainWindow::realTimeModeToggled(bool realTime) { m_pProcessing->realTimeModeToggled(realTime); }
void HDRMainWindow::refreshClicked() { m_pProcessing->refreshClicked(); }
void HDRMainWindow::showLimitsClicked() { m_pProcessing->showLimitsClicked(); }
void HDRMainWindow::showHeatmapClicked() { m_pProcessing->showHeatmapClicked(); }
void HDRMainWindow::geometryClicked() { m_pProcessing->geometryClicked(); }
void HDRMainWindow::postProcessing() {
  m_pProcessing->postProcessing(sender() == m_actions.postProcessing && !m_actions.postProcessing->isChecked());
}
void HDRMainWindow::editExposureLatitude() { m_pProcessing->editExposureLatitude(); }

// --- Project reset and the state after loading ------------------------------------------------

bool HDRMainWindow::newProject() { return m_pProcessing->newProject(); }
bool HDRMainWindow::newProjectFromAction() { return m_pProcessing->newProjectFromAction(); }
bool HDRMainWindow::resetProject() { return m_pProcessing->resetProject(); }
void HDRMainWindow::updateActionsAfterLoad(bool fromProject, bool postProcessingStage) {
  m_pProcessing->updateActionsAfterLoad(fromProject, postProcessingStage);
}
void HDRMainWindow::installExposureHost() { m_pProcessing->installExposureHost(); }

// --- Exposures and series operations --------------------------------------------------------

void HDRMainWindow::activateExposure(CExposure* exposure, bool active) {
  m_pProcessing->activateExposure(exposure, active);
}
void HDRMainWindow::syntheticExposure(CExposure* exposure) { m_pProcessing->syntheticExposure(exposure); }
void HDRMainWindow::deleteExposure(CExposure* exposure) { m_pProcessing->deleteExposure(exposure); }
void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight) {
  m_pProcessing->globalWeightChanged(exposure, weight);
}
void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float value) {
  m_pProcessing->synExposureValueChanged(exposure, value);
}
void HDRMainWindow::reverseExposureOrder() { m_pProcessing->reverseExposureOrder(); }
void HDRMainWindow::skipImages(int n) { m_pProcessing->skipImages(n); }
void HDRMainWindow::activateAllExposures() { m_pProcessing->activateAllExposures(); }
void HDRMainWindow::Mirror() { m_pProcessing->mirror(); }
void HDRMainWindow::Flip() { m_pProcessing->flip(); }
void HDRMainWindow::RotateLeft() { m_pProcessing->rotateLeft(); }
void HDRMainWindow::RotateRight() { m_pProcessing->rotateRight(); }
void HDRMainWindow::recalculateDeGhosting(bool recalculate) { m_pProcessing->recalculateDeGhosting(recalculate); }
void HDRMainWindow::clearWeightAdjustMaps(bool recalculate) { m_pProcessing->clearWeightAdjustMaps(recalculate); }
void HDRMainWindow::recalculateIfLoaded() { m_pProcessing->recalculateIfLoaded(); }
void HDRMainWindow::rawDevelopExposureSeries(SRawModuleData::ValueBlock values) {
  m_pProcessing->rawDevelopExposureSeries(values);
}
int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) {
  return m_pProcessing->cropRectFromCropData(crop, x0, x1, y0, y1);
}
void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* crop) {
  m_pProcessing->cropSeriesFromCropData(crop);
}
void HDRMainWindow::analyseExposureSeries() { m_pProcessing->analyseExposureSeries(); }
