#pragma once
// The dock of the exposure stage, "HDR Algorithmen": the fusion operator from
// the HDR operator definitions with its parameter sliders, the HDR presets,
// the de-ghosting settings (mirrored with the RAW development window), the
// depth map, the HDR dynamics, the fusion method and the plug-in export
// buttons. Only the preset group and, in plug-in mode, the export buttons are
// shown; the hidden groups still hold what the calculation, the project file
// and the RAW development window read and write.

#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "exposure/exposure_services.h"
#include "windows/hdroperator/hdroperator.h"
#include "formats/hdr_operator_definitions.h"
#include "project/project_registry.h"

class HDROperatorDockWidget;
class HDRSlider;
class QAction;
class QCheckBox;
class QGroupBox;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// What the dock asks of the main window; the program's main window
// implements every method.
class IHDROperatorDockHost {
 public:
  virtual ~IHDROperatorDockHost();
  virtual void recalculateDeGhosting() = 0;
  virtual void clearWeightAdjustMaps() = 0;
  virtual void recalculateIfLoaded() = 0;
  virtual void saveDepthMap() = 0;
  virtual void sendResultToHostApplication() = 0;
  virtual void exitProgram() = 0;
  // The RAW development window takes the dock's de-ghosting values.
  virtual void syncRawDevelopmentWindow() = 0;
  // The RAW development window's values (the de-ghosting ones are read).
  virtual SRawDevelopmentOptions rawDevelopmentOptions() const = 0;
  virtual bool securityQueries() const = 0;
  virtual void addToCounter(const QString& counter) = 0;
  // The current series' dynamic range, false without a series.
  virtual bool seriesDynamicRange(float* value) const = 0;
  virtual bool previewMode() const = 0;
  virtual bool previewModeButtonVisible() const = 0;
  virtual void togglePreviewMode() = 0;
  virtual void saveZoomAndScroll() = 0;
  virtual void restoreZoomAndScroll() = 0;
  // The series' HDR result (RGB48), null without one; recalculated by
  // operatorUpdatedForced.
  virtual const uint16_t* hdrImage(int* width, int* height) = 0;
};

// The operator list with a context action that resets an item's operator.
class _QListWidgetWithContextMenu : public QListWidget {
  Q_OBJECT
 public:
  explicit _QListWidgetWithContextMenu(QWidget* parent);
  QAction* m_pResetAction = nullptr;
  QListWidgetItem* m_pContextItem = nullptr;
 Q_SIGNALS:
  void itemContextResetClicked(QListWidgetItem* item);
 public Q_SLOTS:
  void contextClick();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// The de-ghosting gradient preview: its picture is made anew when its size or
// a gradient slider changes, never from its paint handler.
class gradientQLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 Q_SIGNALS:
  void resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

class HDROperatorDockWidget : public IHDROperatorDock, public IProject {
  Q_OBJECT

 public:
  // Reads the shipped definitions.
  HDROperatorDockWidget(const QString& title, QWidget* parent, std::unique_ptr<IHDROperatorDockHost> host,
                        Qt::WindowFlags flags = Qt::WindowFlags());
  // Builds from the given definition bytes.
  HDROperatorDockWidget(const QString& title, QWidget* parent, const QByteArray& definitions,
                        std::unique_ptr<IHDROperatorDockHost> host, Qt::WindowFlags flags = Qt::WindowFlags());
  ~HDROperatorDockWidget() override;

  // Replaces the host (a null one keeps the current host).
  void setHost(std::unique_ptr<IHDROperatorDockHost> host);
  IHDROperatorDockHost& host() const { return *m_pHost; }

  void dockTitle(QString& text) override;
  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;

  // Kernel name and parameter block of the current operator. On the GUI
  // thread they read the widgets; on any other thread (the batch) the
  // snapshot the GUI thread took after its last change.
  QString getCurrentOperatorKernel() const override;
  void getOperatorParameters(float* rows) const override;
  float sigmoidRelativeValue() const override;
  QStringList operatorTexts() const override;
  QString currentOperatorText() const override;
  void selectOperatorText(const QString& text) override;
  std::optional<SDeGhostControls> deGhostControls() const override;

  void resetAllOperators() override;
  void resetOperatorParameters(int row);
  void ResetPreset();
  void SetDeGhostValuesFromRAWDevelopment();
  // The names the main window calls.
  void syncFromRawDevelopmentWindow() override { SetDeGhostValuesFromRAWDevelopment(); }
  void setDefaultHdrPreset() override { ResetPreset(); }
  void resetDepthMap() override;

  void setExportButtonsVisible(const QString& application, const QString& mode) override;
  void SetDynamicStyleSheets();
  void updateParameterAreaStyle();
  void updateDynamicsLabel() override;
  void updateDeGhostLocalComboBoxEnabled();
  void updateHDRModeButtons();
  void updateDynamicsPreview();
  void optimizeDynamics(float exponent);
  bool isPresetModified() const;
  void updateSmoothingComboBox();

  // The preset table: operator row, then slots 0 .. 4; row 0 is no entry.
  static constexpr int kPresetRows = 87;
  static const float kPresets[kPresetRows][6];
  static const char* const kPresetNames[kPresetRows];

  QGroupBox* m_pPresetGroupBox = nullptr;
  GUI::CComboBox* m_pPresetComboBox = nullptr;
  _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
  QGroupBox* m_pSmoothingGroupBox = nullptr;
  GUI::CComboBox* m_pSmoothingComboBox = nullptr;
  QGroupBox* m_pParameterGroupBox = nullptr;
  QStackedWidget* m_pParameterStack = nullptr;
  // One row of 11 slots per listed operator; a slot without a slider is null.
  std::vector<std::array<HDRSlider*, 11>> m_pParameterSliders;
  GUI::CPushButton *m_pExportLRButton = nullptr, *m_pExportPSButton = nullptr, *m_pExportPSEButton = nullptr,
                   *m_pExportCancelButton = nullptr;
  QGroupBox* m_pHDRMethodGroupBox = nullptr;
  GUI::CComboBox* m_pFusionComboBox = nullptr;
  GUI::CPushButton *m_pHDRMode1Button = nullptr, *m_pHDRMode2Button = nullptr;
  QLabel* m_pScenarioLabel = nullptr;
  GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
  QGroupBox* m_pFusionSumGroupBox = nullptr;
  GUI::CPushButton *m_pFusionSum1Button = nullptr, *m_pFusionSum2Button = nullptr, *m_pFusionSum3Button = nullptr,
                   *m_pFusionSharpButton = nullptr;
  QGroupBox* m_pDynamicsGroupBox = nullptr;
  HDRSlider* m_pSigmoidSlider = nullptr;
  QLabel* m_pDynamicsPreviewLabel = nullptr;
  QPushButton *m_pSigmoidDarkButton = nullptr, *m_pSigmoidOptimalButton = nullptr,
              *m_pSigmoidBrightButton = nullptr;
  QLabel* m_pDynamicsLabel = nullptr;
  QGroupBox* m_pDeGhostGroupBox = nullptr;
  QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
  GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
  HDRSlider *m_pDeGhostBlendSlider = nullptr, *m_pDeGhostSlider = nullptr;
  QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
  GUI::CPushButton* m_pDeGhostGradientResetButton = nullptr;
  QLabel* m_pDeGhostGradientTitleLabel = nullptr;
  GUI::CComboBox* m_pDeGhostGradientComboBox = nullptr;
  std::array<GUI::CPushButton*, 8> m_pDeGhostGradientButtons{};
  gradientQLabel* m_pDeGhostGradientLabel = nullptr;
  HDRSlider *m_pDeGhostGradientSlider = nullptr, *m_pDeGhostGradientMinimumSlider = nullptr;
  QGroupBox* m_pDepthMapGroupBox = nullptr;
  HDRSlider *m_pDepthSmoothSlider = nullptr, *m_pDepthErodeSlider = nullptr;
  GUI::CPushButton *m_pDepthInvertButton = nullptr, *m_pDepthSaveButton = nullptr;
  int m_iOperatorCount = 0;

 public Q_SLOTS:
  void comboBoxIndexChanged(int index);
  void operatorSelected(int row);
  void parameterSliderValueChanged();
  void smoothingSelected(int index);
  void itemDoubleClicked(QListWidgetItem* item);
  void listItemEntered(QListWidgetItem* item);
  void deGhostGroupBoxClicked();
  void deGhostLocalCheckBoxClicked();
  void deGhostLocalComboBoxIndexChanged(int index);
  void deGhostPanoramaCheckBoxClicked();
  void deGhostSliderValueChanged();
  void deGhostBlendSliderValueChanged();
  void deGhostGradientButtonClicked();
  void deGhostGradientSliderValueChanged();
  void deGhostGradientMinimumSliderValueChanged();
  void deGhostGradientResetButtonClicked();
  void deGhostGradientComboBoxIndexChanged(int row);
  void deGhostGradientLabelUpdate();
  void depthmapSmoothSliderValueChanged();
  void depthmapErodeSliderValueChanged();
  void depthmapInvertButtonClicked();
  void depthmapSaveButtonClicked();
  void sigmoidSliderValueChanged();
  void sigmoidDarkButtonClicked();
  void sigmoidOptimalButtonClicked();
  void sigmoidBrightButtonClicked();
  void hdrFusionButtonClicked();
  void fusionComboBoxIndexChanged(int index);
  void fusionMetricComboBoxIndexChanged(int index);
  void hdrFusionSumButtonClicked();
  void exportLRButtonClicked();
  void exportPSButtonClicked();
  void exportPSEButtonClicked();
  void exportCancelButtonClicked();

 private:
  void build(const QByteArray& definitions);
  void buildExportButtons();
  void buildFusionGroups();
  void buildOperatorList(const SHDROperatorDefinitions& defs);
  void buildPresetGroup();
  void buildParameterPages(const SHDROperatorDefinitions& defs);
  void buildDeGhostGroup();
  void buildDepthMapGroup();
  void buildDynamicsGroup();
  HDRSlider* slotSlider(int row, int slot) const;
  void computeParameters(QString* kernel, float* rows) const;
  // Takes the snapshot the batch thread reads; called after every change.
  void takeSnapshot();
  // Emits operatorUpdated() after the snapshot.
  void reportChange();
  void leaveModifiedPreset();
  void deGhostChanged(bool toUserGradient);
  QList<QWidget*> deGhostWidgets() const;

  std::unique_ptr<IHDROperatorDockHost> m_pHost;
  mutable QMutex m_snapshotMutex;
  QString m_snapshotKernel;
  std::vector<float> m_snapshotRows;
  float m_snapshotSigmoid = 0.5f;
};
