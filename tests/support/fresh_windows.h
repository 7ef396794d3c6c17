#pragma once
// The least forms of the windows and docks the main window holds: each
// answers as on a freshly started program whose window is not built (no
// series, no tiles, no operators). The program never builds them; a test
// puts one where it looks at the caller, and derives from it to record.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock_interface.h"
#include "windows/batch/batch.h"
#include "windows/common/child_window.h"
#include "windows/compare/compare.h"
#include "windows/crop/crop.h"
#include "windows/exif/exif.h"
#include "windows/geometry/geometry.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/presets/presets.h"
#include "windows/presets/presets_dock_combine.h"
#include "windows/rawdevelopment/rawdevelopment.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/timeline/timeline.h"

namespace testsupport {

// Fusion operators: none, the rows zero, the dynamics in the middle.
class CFreshHDROperatorDock : public IHDROperatorDock {
 public:
  using IHDROperatorDock::IHDROperatorDock;
  void dockTitle(QString&) override {}
  void resetAllOperators() override {}
  QString getCurrentOperatorKernel() const override { return QString(); }
  void getOperatorParameters(float* rows) const override {
    if (rows) std::memset(rows, 0, sizeof(float) * 11 * 256);
  }
  void syncFromRawDevelopmentWindow() override {}
  void updateDynamicsLabel() override {}
  void setDefaultHdrPreset() override {}
  void resetDepthMap() override {}
  void setExportButtonsVisible(const QString&, const QString&) override {}
  float sigmoidRelativeValue() const override { return 0.5f; }
  QStringList operatorTexts() const override { return {}; }
  QString currentOperatorText() const override { return {}; }
  void selectOperatorText(const QString&) override {}
  std::optional<SDeGhostControls> deGhostControls() const override { return std::nullopt; }
};

// Keeps the exposure it was shown.
class CFreshExifDock : public IExifDock {
 public:
  using IExifDock::IExifDock;
  void dockTitle(QString&) override {}
  void showExposure(CExposure* exposure) override { m_pShown = exposure; }
  void resetSections() override {}
  CExposure* m_pShown = nullptr;
};

// One neutral preset (no operators) as its selected tile, and the preview
// timer.
class CFreshPresetsDock : public IPresetsDock {
 public:
  CFreshPresetsDock(const QString& title, QWidget* parent)
      : IPresetsDock(title, parent), m_pNeutral(std::make_unique<CPostProcessing>()) {
    m_pNeutral->SetDisplayName(QStringLiteral("Neutral"));
    m_previewTimer.setSingleShot(true);
  }
  void dockTitle(QString&) override {}
  void stopPreviewTimer() override { m_previewTimer.stop(); }
  void startPreviewTimer(int ms) override { m_previewTimer.start(ms); }
  bool isPreviewTimerActive() const override { return m_previewTimer.isActive(); }
  void updatePreviews(bool onlySelected) override {
    stopPreviewTimer();
    if (onlySelected && selectedPreset()) Q_EMIT updatePostProcessing(selectedPreset(), selectedTile(), false);
    startPreviewTimer(20);
  }
  void resetCalculatedStates() override {}
  HDRPresetGroupBox* selectedTile() const override { return nullptr; }
  CPostProcessing* selectedPreset() const override { return m_pNeutral.get(); }
  QSize tileLabelSize() const override { return QSize(144, 90); }
  void updateTilePreview(HDRPresetGroupBox*) override {}
  void enableTileEditing(HDRPresetGroupBox*) override {}
  void selectTile(HDRPresetGroupBox*) override {}
  void resetLabelHighlights() override {}
  void reloadAllPresets() override {}
  void clearAllPreviews() override {}
  void setGreyScaleForAllPresets(float, float) override {}
  void setFilmTypeForAllPresets(int) override {}
  void setStructureDetectionForAllPresets(int, float, float, float, float, float, bool, uint32_t, uint32_t,
                                          uint32_t, uint32_t) override {}
  void SetPPIntensity(float) override {}
  std::vector<std::pair<QString, int>> presetTiles() const override { return {}; }
  int presetInUse() const override { return -1; }
  CPostProcessing* presetPipeline(int) const override { return nullptr; }
  // Without the dock's tiles the window combines nothing.
  CChildWindow* createCombineWindow(QWidget* parent) override {
    return new HDRPresetCombineWindow(parent, nullptr);
  }

 private:
  QTimer m_previewTimer;
  std::unique_ptr<CPostProcessing> m_pNeutral;
};

// A dock without panels: no send-back buttons, no intensity slider; it
// keeps the chain it was given.
class CPanellessPostProcessingDock : public IPostProcessingDock {
 public:
  using IPostProcessingDock::IPostProcessingDock;
  void dockTitle(QString&) override {}
  void SetPostProcessing(CPostProcessing* chain) override { m_pChain = chain; }
  bool IsVirtualDetailActive() const override { return false; }
  bool IsNNActive() const override { return false; }
  void ResetSRZoomPreset() override {}
  void SetSettingsFolder(const QString& folder) override { m_strSettingsFolder = folder; }
  void LoadStencilPainterSettings() override {}
  void SaveStencilPainterSettings() override {}
  void ResetVirtualDetail() override {}
  void ResetSRChangedFlags() override {}
  void ClickFilterAllButton() override {}
  void ActivateColorModule() override {}
  void UpdateSRZoomSlider() override {}
  void SRZoomSliderChanged() override {}
  const ISuperResolutionOptions* superResolutionOptions() const override { return nullptr; }
  void SnapshotPanelState() override {}
  void SetExportButtonsVisible(QString, QString) override {}
  void SetPostProcessingIntensity(float) override {}
  CPostProcessing* m_pChain = nullptr;
};

// Never visible, so it never refreshes.
class CFreshCompareDock : public ICompareDock {
 public:
  using ICompareDock::ICompareDock;
  bool UpdateIfVisible() override { return false; }
  void Reset() override {}
  void SetUpdateLocked(bool locked, bool) override { m_bLocked = locked; }
  void UpdateLayout(bool) override {}
};

// No entries; it keeps the index of the last one added and asks for no
// removal.
class CFreshTimelineDock : public ITimelineDock {
 public:
  using ITimelineDock::ITimelineDock;
  void clear() override {}
  void deselectAll() override {}
  void selectEntry(int) override {}
  void addEntry(const uint16_t*, int index, const QString&, bool) override { m_iLastIndex = index; }
  void removeEntry(int) override {}
  void updateHeader() override {}
  int countEntriesToRemove(int, double) override { return -1; }
  void enforceUndoLimits(int, double, int) override {}
};

// A fresh program's RAW options, confirmed, no subject.
class CFreshRawDevelopmentWindow : public IRawDevelopmentWindow {
 public:
  using IRawDevelopmentWindow::IRawDevelopmentWindow;
  bool isShowAlwaysChecked() const override { return false; }
  bool isConfirmed() const override { return m_bConfirmed; }
  void resetToDefaults() override {}
  SRawDevelopmentOptions options() const override { return SRawDevelopmentOptions(); }
  void syncFromOperatorDock() override {}
  void saveGroupStates() override {}
  void restoreGroupStates() override {}
  void uncheckAllGroups() override {}
  int imageType() const override { return 0; }
};

// Keeps what it is set to and opens nothing.
class CFreshBatchWindow : public IBatchWindow {
 public:
  using IBatchWindow::IBatchWindow;
  void setSourcePath(const QString& path) override { m_strSourcePath = path; }
  void setBrowserMode(int mode) override { m_iBrowserMode = mode; }
  void setPresetSelectorHidden(bool hidden) override { m_bPresetSelectorHidden = hidden; }
  QStringList pathsToOpen() const override { return {}; }
};

// A plain dialog: left without cropping unless accepted.
class CFreshCropWindow : public ICropWindow {
 public:
  using ICropWindow::ICropWindow;
  SCropResult ShowCrop(int) override {
    SCropResult result;
    result.bLeftWithoutCrop = Show() != GUI::eACCEPTED;
    return result;
  }
  void Reset() override { Reset(true, false); }
  void Reset(bool, bool) override {}
  void SetShortcuts(CShortcutManager*) override {}
};

// Never takes a geometry over.
class CFreshGeometryPainter : public IGeometryPainter {
 public:
  using IGeometryPainter::IGeometryPainter;
  void UpdateIfVisible() override {}
  using IGeometryPainter::Show;
  bool Show(HDRPositionPicker*, const QString&) override { return false; }
};

// "Always show" checked.
class CFreshWelcomeWindow : public IWelcomeWindow {
 public:
  using IWelcomeWindow::IWelcomeWindow;
  void resetShowAlways() override {}
  bool isShowAlwaysChecked() const override { return true; }
};

// A plain dialog under the request's title.
class CFreshSRCompareWindow : public ISRCompareWindow {
 public:
  using ISRCompareWindow::ISRCompareWindow;
  using ISRCompareWindow::Show;
  GUI::EDialogResult Show(const SSRCompareData& data) override {
    setWindowTitle(data.pTitle ? QString::fromUtf16(data.pTitle) : QStringLiteral("Compare view"));
    return GUI::CDialog::Show();
  }
  void SetShortcuts(CShortcutManager*) override {}
};

}  // namespace testsupport
