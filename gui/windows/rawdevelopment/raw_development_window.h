#pragma once
// The RAW import options window: how RAW files and series are prepared when
// they load (calibration frames, colour space, white balance, RAW options and
// profile, and six hidden sections that keep their state for the loaders),
// kept in "rawdev.ini" of the user folder between runs.

#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "exposure/exposure_services.h"
#include "kit/spinbox.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/rawdevelopment/rawdevelopment.h"

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
class CSpinBox;
}  // namespace GUI
class HDROperatorDockWidget;
class HDRSlider;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

using f32 = float;

// The colour-temperature bar: a press or drag at x of a bar w wide selects
// x / w x 15500 + 1000 kelvin (not clamped here).
class HDRWhiteBalanceLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 Q_SIGNALS:
  void valueSelected(f32 kelvin);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

class HDRWhiteBalanceSpinBox : public GUI::CSpinBox {
  Q_OBJECT
 public:
  using GUI::CSpinBox::CSpinBox;
 Q_SIGNALS:
  void gotFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// What the window asks of the program: the HDR operator dock whose
// de-ghosting values it shares, and the file dialog of a calibration frame.
// Without a host the window keeps to itself and asks through the prompt.
class IRawDevelopmentHost {
 public:
  virtual ~IRawDevelopmentHost();
  // The de-ghosting values of the operator dock the window takes; none
  // without one.
  virtual std::optional<SDeGhostControls> operatorDeGhost() const = 0;
  // Lets the operator dock take the window's de-ghosting values.
  virtual void syncOperatorDock() = 0;
  // The calibration frame the user picked; empty when cancelled.
  virtual QString selectCalibrationFrame(const QString& title) = 0;
};

class HDRRAWDevelopmentWindow : public IRawDevelopmentWindow {
  Q_OBJECT

 public:
  // home: the folder holding "Vexo/rawdev.ini" and the RAW profiles
  // (the user's home by default).
  explicit HDRRAWDevelopmentWindow(QWidget* parent, const QString& home = QString());
  ~HDRRAWDevelopmentWindow() override;

  // The temperature range of the picker.
  static constexpr float kMinimumKelvin = 1000.0f;
  static constexpr float kMaximumKelvin = 16500.0f;

  void setHost(std::unique_ptr<IRawDevelopmentHost> host);

  bool isShowAlwaysChecked() const override;
  bool isConfirmed() const override { return m_bConfirmed; }
  void resetToDefaults() override;
  SRawDevelopmentOptions options() const override;
  void syncFromOperatorDock() override;
  void saveGroupStates() override;
  void restoreGroupStates() override;
  void uncheckAllGroups() override;

  QString settingsPath(const QString& baseName) const;
  void saveSettings(const QString& baseName);
  void loadSettings(const QString& baseName);

  int getImageType() const;
  int imageType() const override { return getImageType(); }
  int getDenoiseQuality() const;
  int getAlignmentQuality() const;
  QString getRAWProfileSelectedName() const { return m_sRAWProfileSelectedName; }
  void SetRAWProfileSelectedName(const QString& name);
  QString getDarkFramePath() const;
  QString getFlatFramePath() const;
  void updateScaleControls();
  void updateRAWProfileComboBox();
  void setWhiteBalanceTemperature(float kelvin);
  // The profile hint is shown once per run; tests put it back.
  static void resetProfileHint();

  // Image type.
  QGroupBox* m_pImageTypeGroupBox = nullptr;
  std::array<GUI::CPushButton*, 9> m_pTypButtons{};
  // Calibration frames.
  QGroupBox* m_pFramesGroupBox = nullptr;
  GUI::CLineEdit* m_pFramesDarkLineEdit = nullptr;
  QPushButton* m_pFramesDarkButton = nullptr;
  GUI::CLineEdit* m_pFramesFlatLineEdit = nullptr;
  QPushButton* m_pFramesFlatButton = nullptr;
  // Scaling.
  QGroupBox* m_pScaleGroupBox = nullptr;
  GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
  GUI::CComboBox* m_pScaleComboBox = nullptr;
  QPushButton *m_pScaleSizeOffButton = nullptr, *m_pScaleSizeSDButton = nullptr, *m_pScaleSizeHDButton = nullptr,
              *m_pScaleSizeUHDButton = nullptr, *m_pScaleSizeUHD2Button = nullptr;
  QCheckBox* m_pScaleWidthCheckBox = nullptr;
  GUI::CSpinBox* m_pScaleWidthSpinBox = nullptr;
  QCheckBox* m_pScaleHeightCheckBox = nullptr;
  GUI::CSpinBox* m_pScaleHeightSpinBox = nullptr;
  // Colour space.
  bool m_bColorspaceGroupState = false;
  QGroupBox* m_pColorspaceGroupBox = nullptr;
  GUI::CComboBox* m_pColorspaceComboBox = nullptr;
  // RAW options and profile.
  bool m_bRAWOptionsGroupState = false;
  QGroupBox* m_pRAWOptionsGroupBox = nullptr;
  QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
  QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
  QCheckBox* m_pOrientationCheckBox = nullptr;
  QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
  QString m_sRAWProfileSelectedName;
  GUI::CComboBox* m_pRAWProfileComboBox = nullptr;
  // White balance.
  bool m_bWhiteBalanceGroupState = false;
  QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
  QListWidget* m_pWhiteBalanceListWidget = nullptr;
  HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
  HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
  float m_fWhiteBalanceTemperature = -1.0f;
  QImage m_WhiteBalanceBar;  // the bar as last rendered (100 x 30)
  // Denoising.
  bool m_bDenoiseGroupState = false;
  QGroupBox* m_pDenoiseGroupBox = nullptr;
  std::array<QPushButton*, 3> m_pDenoiseQualityButtons{};
  HDRSlider* m_pDenoiseSlider = nullptr;
  QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
  QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
  // Exposure optimisation.
  bool m_bOptimizeGroupState = false;
  QGroupBox* m_pOptimizeGroupBox = nullptr;
  QCheckBox *m_pOptimizeExposureCheckBox = nullptr, *m_pOptimizeDarkGreyCheckBox = nullptr,
            *m_pOptimizeLightsCheckBox = nullptr, *m_pOptimizeUseSensorDataCheckBox = nullptr;
  // Alignment.
  bool m_bAlignmentGroupState = false;
  QGroupBox* m_pAlignmentGroupBox = nullptr;
  std::array<QPushButton*, 5> m_pAlignmentQualityButtons{};
  GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
  QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr, *m_pAlignmentRotateCheckBox = nullptr,
            *m_pAlignmentZoomCheckBox = nullptr, *m_pAlignmentDetailCheckBox = nullptr,
            *m_pAlignmentMicroDetailsCheckBox = nullptr;
  HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
  HDRSlider* m_pAlignmentPrecisionSlider = nullptr;
  QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
  QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
  GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
  // De-ghosting.
  bool m_bDeGhostGroupState = false;
  QGroupBox* m_pDeGhostGroupBox = nullptr;
  QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
  GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
  HDRSlider* m_pDeGhostBlendSlider = nullptr;
  HDRSlider* m_pDeGhostSlider = nullptr;
  QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
  std::array<GUI::CPushButton*, 8> m_pDeGhostGradientButtons{};
  HDRSlider* m_pDeGhostGradientSlider = nullptr;
  HDRSlider* m_pDeGhostGradientMinimumSlider = nullptr;
  // Bottom row.
  GUI::CPushButton* m_pConfirmButton = nullptr;
  GUI::CPushButton* m_pDefaultButton = nullptr;
  QCheckBox* m_pShowAgainCheckBox = nullptr;

 Q_SIGNALS:
  void closed();

 public Q_SLOTS:
  void darkFramePathSelected();
  void flatFramePathSelected();
  void whiteBalanceSelected(int row);
  void whiteBalanceSelected(f32 kelvin);
  void whiteBalanceSpinboxUpdated();
  void whiteBalanceSpinboxChanged();
  void RAWProfileComboBoxChanged(int index);
  void alignmentAlgorithmSelected();
  void confirmClicked();
  void defaultClicked();
  void imageTypeClicked();
  void deGhostLocalClicked();
  void scaleCheckBoxToggled();
  void scaleSizeButtonClicked();
  void denoiseQualityClicked();
  void alignQualityClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildImageType(QLayout* row);
  void buildLeftColumn(QLayout* column);
  void buildRightColumn(QLayout* column);
  void buildBottomRow(QLayout* column);
  void applyMTBSize() const;
  void updateDeGhostLocalEnabled();
  QString selectFrame(const char* title) const;
  QString m_sHome;
  int m_iGroupWidth = 550;
  QString m_sSavedInfoText;
  mutable QMutex m_OptionsMutex;
  mutable SRawDevelopmentOptions m_LastOptions;
  std::unique_ptr<IRawDevelopmentHost> m_pHost;
};
