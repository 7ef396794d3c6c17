#pragma once
// The super-resolution panel of the post-processing dock: target size and
// zoom, print sizes and resolution, the quality, method and photographic
// options, masked grain, materials, training images and the patch cache,
// with an assistant that rates effort and memory. The render reads the
// panel only through its option getters, gathered on the GUI thread into
// one value record (snapshot) before a render starts.

#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "files/sr_render_options.h"

class HDRSlider;
class QLabel;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;
class QWidget;
namespace GUI {
class CComboBox;
class CSpinBox;
class CDoubleSpinBox;
class CLineEdit;
}  // namespace GUI

// What the panel needs of the main window, the image preview and the
// options window.
class ISRPanelHost {
 public:
  virtual ~ISRPanelHost();
  virtual bool hasSeries() const = 0;
  // The size of the image on display (preview or full size); 0 x 0 without
  // a series.
  virtual void currentImageSize(int* width, int* height) const = 0;
  // The master exposure's source resolution (0 when the file has none) and
  // the two setters; nothing without a series.
  virtual int sourceDpi() const = 0;
  virtual void setSourceDpi(int dpi) = 0;
  virtual void setDestDpi(int dpi) = 0;
  // The image preview's zoom slider (null without a preview) and the
  // preview's reaction to a new position.
  virtual HDRSlider* previewZoomSlider() const = 0;
  virtual void previewZoomUpdated() = 0;
  virtual void openCrop() = 0;
  virtual void saveResult() = 0;
  virtual void batchProcessing() = 0;
  // Image files chosen by the user for training, their size (0 x 0 when
  // unreadable) and their pixels as RGB48 at w x h (0 when decoded).
  virtual QStringList selectImageFiles() = 0;
  virtual void imageFileSize(const QString& path, int* width, int* height) = 0;
  virtual int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target) = 0;
  virtual QString lastDialogPath() const = 0;
  virtual QString resultsPath() const = 0;
  virtual QString presetsPath() const = 0;
  // The options window's confirmation switch.
  virtual bool confirmRemovals() const = 0;
  // Available physical memory in MiB.
  virtual double availableMemoryMB() const = 0;
};

class CSRPanel : public QGroupBox, public ISuperResolutionOptions {
  Q_OBJECT
 public:
  // The host outlives the panel.
  CSRPanel(QWidget* parent, ISRPanelHost& host);
  ~CSRPanel() override;
  ISRPanelHost& host() const { return *m_pHost; }

  // --- ISuperResolutionOptions --------------------------------------------------------
  // On the GUI thread the controls as they stand; on any other thread the
  // values storeSnapshot took last on the GUI thread (no widget is read).
  SSRPanelValues snapshot() const override;
  double memoryEstimateMB(int width, int height) const override;
  void storeSnapshot();

  // --- Option getters ---------------------------------------------------------------
  float GetSRZoom() const;
  float GetSRWidth(int sourceWidth) const;
  int GetSRSplitView() const;
  int GetSRMode() const;
  int GetSRPatchType() const;
  int GetSRPatchDeepSearch() const;
  int GetSRPatchCacheLength() const;
  int GetSRPatchCacheMemorySize() const;
  int GetSRPatchCachePrecision() const;
  int GetSRPatchChannelFindDifference() const;
  float GetSRPatchChannelFindFactor() const;
  int GetSRQualityAlias() const;
  int GetSRDenoiseAlias() const;
  float GetSRPatchDenoiseMax() const;
  int GetSRPatchMethodMetricAlias() const;
  int GetSRGammaAlias() const;
  int GetSRGammaAdaptive() const;
  int GetSRGammaAliasPatchStep() const;
  int GetSRAlias() const;
  int GetSRMultiExponent() const;
  int GetSRSearchMetric() const;
  int GetSRPatchMetric() const;
  float GetSRPatchStepping() const;
  int GetSRSubPixel() const;
  float GetSRMaskedGrainIntensity() const;
  int IsSRMaskedGrainTexture() const;
  int GetSRReflections() const;
  int IsSRReflectionsMod2Skip() const;
  int GetSRPatchAllowPerReflection() const;
  int GetSRPatchGaussPyramid() const;
  unsigned GetSRBigPatternSize() const;
  int GetSRBigPatternGlobalStep() const;
  int GetSRBigPatternPixelVarMax() const;
  int GetSRBigPatternPixelVarMin() const;
  int GetSRBigPatternPixelWeight() const;
  int GetSRBigPatternBaseWeight() const;
  unsigned GetSRBigPatternBlendMode() const;
  unsigned GetSRBigPatternImageType() const;
  int GetSRSmoothing() const;
  int GetSRPrecision() const;
  int GetSRContours() const;
  int GetSRPatchMethod() const;
  int GetSRPatchMask() const;
  int GetSRPatchSoftness() const;
  int GetSRColorNorm() const;
  int GetSRPatchSearch() const;
  float GetSRArtifacts() const;
  float GetSRSharpness() const;
  int GetSRSharpenOverdrive() const;
  int GetSRSharpenLocalKernel() const;
  float GetSRMicroDetails() const;
  float GetSRBrightness() const;
  float GetSRColor() const;
  float GetSRFractalGrain() const;
  int GetSRGrainSpace() const;
  unsigned GetSRMaterials() const;

  // --- State rules ------------------------------------------------------------------
  void UpdateSRWidgetsEnabled();
  float GetSRPresetZoomFactor() const;
  void UpdateSRMegapixelLabel();
  QString GetSRPresetName() const;
  void UpdateSRDefaultButtonState();
  void ResetSRChangedFlags();
  void UpdateSRTrainImagesLabel();
  double GetSRMemoryEstimate() const;
  // The assistant's effort figure for the current settings.
  float GetSREffortFigure() const;
  void ResetSRZoomPreset();
  void UpdateSRZoomSlider();
  bool GetSRPatchCacheMemoryFlushButtonActive() const;

  // --- Members ----------------------------------------------------------------------
  QGroupBox* m_pSRGroupBox = nullptr;
  QPushButton *m_pSRAssistFotoButton = nullptr, *m_pSRAssistTimeButton = nullptr, *m_pSRAssistRamButton = nullptr;
  QTextBrowser *m_pSRAssistFotoBrowser = nullptr, *m_pSRAssistTimeBrowser = nullptr,
               *m_pSRAssistRamBrowser = nullptr;
  QPushButton* m_pSRZoomDefaultButton = nullptr;
  std::array<QPushButton*, 6> m_pSRZoomSizeButton{};  // 50, 200, 300, 400, 600, 800 %
  GUI::CComboBox* m_pSRZoomPresetComboBox = nullptr;
  HDRSlider* m_pSRZoomSlider = nullptr;
  GUI::CSpinBox *m_pSRSourceWidthSpinBox = nullptr, *m_pSRSourceHeightSpinBox = nullptr;
  GUI::CSpinBox *m_pSRDestWidthSpinBox = nullptr, *m_pSRDestHeightSpinBox = nullptr;
  QPushButton* m_pSRFormatPlusButton = nullptr;
  QLabel* m_pSRFormatLabel = nullptr;
  // Print sizes: centimetres, millimetres, inches, pica.
  QLabel *m_pSRCMLabel = nullptr, *m_pSRCMXLabel = nullptr;
  GUI::CDoubleSpinBox *m_pSRCMWidthSpinBox = nullptr, *m_pSRCMHeightSpinBox = nullptr;
  QLabel *m_pSRMMLabel = nullptr, *m_pSRMMXLabel = nullptr;
  GUI::CDoubleSpinBox *m_pSRMMWidthSpinBox = nullptr, *m_pSRMMHeightSpinBox = nullptr;
  QLabel *m_pSRZollLabel = nullptr, *m_pSRZollXLabel = nullptr;
  GUI::CDoubleSpinBox *m_pSRZollWidthSpinBox = nullptr, *m_pSRZollHeightSpinBox = nullptr;
  QLabel *m_pSRPicaLabel = nullptr, *m_pSRPicaXLabel = nullptr;
  GUI::CDoubleSpinBox *m_pSRPicaWidthSpinBox = nullptr, *m_pSRPicaHeightSpinBox = nullptr;
  // The same boxes by unit (cm, mm, inch, pica).
  std::array<GUI::CDoubleSpinBox*, 4> m_apSRLengthWidth{};
  std::array<GUI::CDoubleSpinBox*, 4> m_apSRLengthHeight{};
  QWidget* m_pSRFormatSeparator = nullptr;
  QLabel* m_pSRDpiLabel = nullptr;
  GUI::CSpinBox *m_pSRSourceDpiSpinBox = nullptr, *m_pSRDestDpiSpinBox = nullptr;
  QLabel* m_pSRDestDpiArrow = nullptr;
  QLabel *m_pSRSourceMegapixelLabel = nullptr, *m_pSRDestMegapixelLabel = nullptr;
  QPushButton* m_pSRCropButton = nullptr;
  QPushButton* m_pSRSaveButton = nullptr;
  std::array<QPushButton*, 5> m_pSRSplitButton{};

  QWidget* m_pSRModeSeparator = nullptr;
  QPushButton* m_pSRModePlusButton = nullptr;
  QPushButton *m_pSRModeColorButton = nullptr, *m_pSRModeMonoButton = nullptr;
  QPushButton* m_pSRPatchCachePlusButton = nullptr;
  QLabel* m_pSRPatchCacheLabel = nullptr;
  QPushButton* m_pSRPatchCacheResetButton = nullptr;
  GUI::CComboBox* m_pSRPatchCacheLengthComboBox = nullptr;
  QPushButton *m_pSRPatchCacheMemorySize5BitButton = nullptr, *m_pSRPatchCacheMemorySize6BitButton = nullptr,
              *m_pSRPatchCacheMemorySize7BitButton = nullptr;
  std::array<QPushButton*, 5> m_pSRPatchCachePrecisionButton{};
  QPushButton *m_pSRPatchCacheMemoryFlushButton = nullptr, *m_pSRPatchCacheMemorySaveButton = nullptr,
              *m_pSRPatchCacheMemoryClearButton = nullptr;
  QPushButton* m_pSRDefaultButton = nullptr;
  GUI::CComboBox* m_pSRPresetComboBox = nullptr;
  GUI::CComboBox* m_pSRPatchTypeComboBox = nullptr;
  std::array<QPushButton*, 5> m_pSRPatchDeepSearchButton{};
  std::array<QPushButton*, 5> m_pSRPatchChannelFindDifferenceButton{};
  std::array<QPushButton*, 9> m_pSRPatchChannelFindFactorButton{};
  std::array<QPushButton*, 6> m_pSRQualityAliasButton{};
  std::array<QPushButton*, 7> m_pSRDenoiseAliasButton{};
  std::array<QPushButton*, 4> m_pSRPatchMethodMetricAliasButton{};
  std::array<QPushButton*, 9> m_pSRGammaAliasButton{};
  std::array<QPushButton*, 7> m_pSRGammaAdaptiveButton{};
  std::array<QPushButton*, 3> m_pSRGammaAliasPatchStepButton{};
  std::array<QPushButton*, 4> m_pSRAliasButton{};
  std::array<QPushButton*, 3> m_pSRMultiExponentButton{};
  QLabel* m_pSRSearchMetricLabel = nullptr;
  std::array<QPushButton*, 3> m_pSRSearchMetricButton{};
  std::array<QPushButton*, 17> m_pSRPatchMetricButton{};
  std::array<QPushButton*, 20> m_pSRPatchSteppingButton{};  // index k shows 5 (k + 1)
  std::array<QPushButton*, 6> m_pSRSubPixelButton{};
  std::array<QPushButton*, 5> m_pSRReflectionsButton{};
  QPushButton* m_pSRReflectionsMod2SkipButton = nullptr;
  std::array<QPushButton*, 2> m_pSRPatchAllowPerReflectionButton{};
  std::array<QPushButton*, 3> m_pSRPatchGaussPyramidButton{};
  std::array<QPushButton*, 14> m_pSRBigPatternSizeButton{};
  std::array<QPushButton*, 4> m_pSRBigPatternGlobalStepButton{};
  std::array<QPushButton*, 4> m_pSRBigPatternPixelVarMaxButton{};
  std::array<QPushButton*, 4> m_pSRBigPatternPixelVarMinButton{};
  std::array<QPushButton*, 2> m_pSRBigPatternPixelWeightButton{};
  std::array<QPushButton*, 5> m_pSRBigPatternBaseWeightButton{};
  std::array<QPushButton*, 4> m_pSRBigPatternBlendModeButton{};
  std::array<QPushButton*, 3> m_pSRBigPatternImageTypeButton{};
  HDRSlider* m_pSRPatchDenoiseMaxSlider = nullptr;
  QPushButton* m_pSRAdvancedPlusButton = nullptr;
  QLabel* m_pSRAdvancedLabel = nullptr;
  GUI::CComboBox* m_pSRAdvancedComboBox = nullptr;
  HDRSlider *m_pSRContourSlider = nullptr, *m_pSRPrecisionSlider = nullptr, *m_pSRSmoothingSlider = nullptr;
  QPushButton* m_pSRPatchMethodPlusButton = nullptr;
  QLabel* m_pSRPatchMethodLabel = nullptr;
  QPushButton *m_pSRPatchMethodFotoButton = nullptr, *m_pSRPatchMethodDokumentButton = nullptr;
  QLabel* m_pSRPatchMaskLabel = nullptr;
  std::array<QPushButton*, 2> m_pSRPatchMaskButton{};
  QLabel* m_pSRPatchSearchLabel = nullptr;
  std::array<QPushButton*, 3> m_pSRPatchSearchButton{};
  HDRSlider* m_pSRPatchSoftnessSlider = nullptr;
  QLabel* m_pSRColorNormLabel = nullptr;
  std::array<QPushButton*, 2> m_pSRColorNormButton{};

  QPushButton* m_pSRMaskedGrainResetButton = nullptr;
  HDRSlider* m_pSRMaskedGrainSlider = nullptr;
  QPushButton* m_pSRMaskedGrainTextureButton = nullptr;
  std::array<QPushButton*, 8> m_pSRMaskedGrainMaterialButton{};
  QPushButton* m_pSRFotoSettingsPlusButton = nullptr;
  QLabel* m_pSRFotoSettingsLabel = nullptr;
  std::array<QPushButton*, 4> m_pSRSharpenLocalKernelButton{};
  GUI::CComboBox* m_pSRFotoSettingsComboBox = nullptr;
  HDRSlider *m_pSRArtifactsSlider = nullptr, *m_pSRSharpenSlider = nullptr;
  QLabel* m_pSRSharpenOverdriveLabel = nullptr;
  std::array<QPushButton*, 3> m_pSRSharpenOverdriveButton{};
  QLabel *m_pSRFotoSpacerLabel1 = nullptr, *m_pSRFotoSpacerLabel2 = nullptr;
  HDRSlider *m_pSRMicroDetailsSlider = nullptr, *m_pSRBrightnessSlider = nullptr, *m_pSRColorSlider = nullptr,
            *m_pSRFractalGrainSlider = nullptr;
  std::array<QPushButton*, 3> m_pSRGrainSpaceButton{};
  QWidget* m_pSRMaterialSeparator = nullptr;
  QPushButton* m_pSRMaterialDefaultButton = nullptr;
  std::array<QPushButton*, 8> m_pSRMaterialButton{};
  QWidget* m_pSRTrainAreaSeparator = nullptr;
  QPushButton* m_pSRClearAllTrainImageButton = nullptr;
  QLabel* m_pSRTrainImagesLabel = nullptr;
  QPushButton* m_pSRLoadTrainImageButton = nullptr;
  std::array<QWidget*, 10> m_pSRTrainImageLine{};
  std::array<QPushButton*, 10> m_pSRTrainImageShowButton{};
  std::array<GUI::CLineEdit*, 10> m_pSRTrainImageNameEdit{};
  std::array<QPushButton*, 10> m_pSRClearTrainImageButton{};
  std::array<QLabel*, 10> m_pSRTrainImageLabel{};

  bool m_bSRUpdatingSizes = false;
  bool m_bSRZoomChanged = false;
  bool m_bSRQualityChanged = false;
  bool m_bSRAdvancedChanged = false;
  bool m_bSRFotoSettingsChanged = false;
  bool m_bSRMaterialsChanged = false;
  bool m_bSRTrainImagesChanged = false;

 public Q_SLOTS:
  // Assistant refresh.
  void SRAssistButtonClicked();
  // Size and zoom.
  void SRZoomSliderChanged();
  void SRWidthSpinboxUpdated();
  void SRHeightSpinboxUpdated();
  void SRSourceDpiSpinboxUpdated();
  void SRDestDpiSpinboxUpdated();
  void SRAnyLengthSpinboxUpdated();
  void SRFormatComboBoxChanged(int);
  void SRZoomPresetComboBoxChanged(int index);
  void SRZoomDefaultButtonClicked();
  void SRZoomSizeButtonClicked();
  void SRCropButtonClicked();
  void SRSaveButtonClicked();
  void SRBatchButtonClicked();
  // Fold-outs and exclusive pairs.
  void SetSRFormatPlusButtonState();
  void SRFormatPlusButtonClicked() { SetSRFormatPlusButtonState(); }
  void SRModePlusButtonClicked();
  void SetSRAdvancedPlusButtonState();
  void SRAdvancedPlusButtonClicked() { SetSRAdvancedPlusButtonState(); }
  void SetSRPatchMethodPlusButtonState();
  void SRPatchMethodPlusButtonClicked() { SetSRPatchMethodPlusButtonState(); }
  void SetSRFotoSettingsPlusButtonState();
  void SRFotoSettingsPlusButtonClicked() { SetSRFotoSettingsPlusButtonState(); }
  void SRTrainImageShowButtonClicked();
  void SRSplitButtonClicked();
  void SRPatchMaskButtonClicked();
  void SRColorNormButtonClicked();
  // Presets.
  void SRPresetComboBoxChanged(int);
  void SRDefaultButtonClicked();
  void SRAdvancedComboBoxChanged(int index);
  void SRAdvancedSlilderChanged();
  void SRFotoSettingsComboBoxChanged(int);
  void SRFotoSettingsSliderChanged();
  // Option groups: one slot body, told apart by the sender.
  void SROptionButtonClicked();
  void SRPatchTypeComboBoxChanged(int);
  void SRBigPatternSizeButtonClicked();
  // Masked grain and materials.
  void SRMaskedGrainSliderChanged();
  void SRMaskedGrainTextureButtonClicked() { SRMaskedGrainSliderChanged(); }
  void SRMaskedGrainMaterialButtonClicked();
  void SRMaskedGrainResetButtonClicked();
  void SRMaterialButtonClicked();
  void SRMaterialDefaultButtonClicked();
  // Patch cache.
  void SRPatchCacheAreaUpdate();
  void SRResetPatchCache();
  void SRPatchCacheLengthComboBoxChanged(int);
  void SRPatchCachePlusButtonClicked() { SRPatchCacheLengthComboBoxChanged(0); }
  void SRPatchCacheResetButtonClicked();
  void SRPatchCacheMemorySizeButtonClicked();
  void SRPatchCachePrecisionButtonClicked();
  void SRPatchCacheMemorySaveButtonClicked();
  void SRPatchCacheMemoryClearButtonClicked();
  // Training images.
  void SRLoadTrainImageButtonClicked();
  void SRClearTrainImageButtonClicked();
  void SRClearAllTrainImageButtonClicked();

 private:
  // An option group: its buttons, how a click keeps it consistent, which
  // preset it resets and which assistant step it marks as done.
  enum EGroupKind { eONE_OF_N, eFREE, eOFF_EXCLUSIVE };
  enum EGroupPreset { eNO_PRESET, eQUALITY, eADVANCED, eFOTO };
  struct SOptionGroup {
    std::vector<QPushButton*> vButtons;
    EGroupKind eKind = eONE_OF_N;
    EGroupPreset eReset = eNO_PRESET;
    EGroupPreset eFlag = eNO_PRESET;
  };
  std::vector<SOptionGroup> m_vGroups;
  void AddGroup(std::vector<QPushButton*> buttons, EGroupKind kind, EGroupPreset reset, EGroupPreset flag);

  // Builders of the sections, in panel order.
  void BuildSizeSection(QVBoxLayout* layout);
  void BuildAssistant(QVBoxLayout* layout);
  void BuildZoomControls(QVBoxLayout* layout);
  void BuildPixelSizes(QVBoxLayout* layout);
  void BuildPrintSizes(QVBoxLayout* layout);
  void BuildOutputButtons(QVBoxLayout* layout);
  void BuildModeAndCacheSection(QVBoxLayout* layout);
  void BuildModeSection(QVBoxLayout* layout);
  void BuildPatchCacheSection(QVBoxLayout* layout);
  void BuildQualityPresets(QVBoxLayout* layout);
  void BuildOptionGroups(QVBoxLayout* layout);
  void BuildAliasGroups(QVBoxLayout* layout);
  void BuildPatchGroups(QVBoxLayout* layout);
  void BuildBigPatternGroups(QVBoxLayout* layout);
  void RegisterOptionGroups();
  void BuildAdvancedQuality(QVBoxLayout* layout);
  void BuildMaskedGrain(QVBoxLayout* layout);
  void BuildMethodSection(QVBoxLayout* layout);
  void BuildFotoSection(QVBoxLayout* layout);
  void BuildFotoPresets(QVBoxLayout* layout);
  void BuildFotoSliders(QVBoxLayout* layout);
  void BuildMaterialsAndTraining(QVBoxLayout* layout);
  // Size helpers.
  void ImageSize(int* w0, int* h0, int* w, int* h) const;
  int SourceDpiOrBox() const;
  void SetZoom(float z);
  void ApplyTypedSide(bool width);
  void HandZoomToPreview();
  void ColourGrooves();
  // Option helpers.
  void ResetPreset(GUI::CComboBox* combo);
  void ApplyQualityPreset(int data);
  void ApplyFotoPreset(int data);
  void FreeTrainSlot(int slot);
  bool LoadTrainImage(const QString& file, int slot, int w, int h);
  void ShowMessage(const QString& title, const QString& text);
  bool Confirm(const QString& title, const QString& text);

  ISRPanelHost* m_pHost = nullptr;
  SSRPanelValues ReadControls() const;
  mutable std::mutex m_snapshotMutex;
  SSRPanelValues m_storedSnapshot;
};
