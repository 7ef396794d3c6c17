#pragma once
// The program's settings dialog and the live store of the program options:
// the rest of the program reads the options from its controls through the
// accessors below. "options.ini" in the user folder holds 70 of them
// (options_file.h); the window loads it at construction and writes it at
// every apply.
//
// Worker threads never read the controls: the luminance weights and the
// progress-display mode they need are kept in a snapshot that the controls'
// signals refresh on the GUI thread.

#include <QString>

#include <array>
#include <memory>
#include <mutex>

#include "options/options_file.h"
#include "windows/common/child_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class HDRSlider;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

// The weights a worker thread hands to the engine.
class CLuminanceSnapshot {
 public:
  void set(float red, float green, float blue);
  void get(float* red, float* green, float* blue) const;

 private:
  mutable std::mutex m_mutex;
  float m_fRed = 0.5f, m_fGreen = 0.5f, m_fBlue = 0.5f;
};

class HDROptionsWindow : public IOptionsWindow {
  Q_OBJECT

 public:
  explicit HDROptionsWindow(QWidget* parent);
  ~HDROptionsWindow() override;

  // Where the options file lies (the user folder's "options.ini" unless a
  // test gives another).
  static QString OptionsFilePath();
  // The file-dialog filter of the external-editor program chooser.
  static QString ExternalProgramFilter();

  // --- read-out -------------------------------------------------------------
  QString getStandardPath(int index) const;
  QString getSingleImagesPath() const override { return getStandardPath(2); }
  QString getResultsPath() const override { return getStandardPath(3); }
  QString getPresetsPath() const override { return getStandardPath(4); }
  QString getExternalEditorName(int index) const override;
  QString getExternalEditorPath(int index) const;
  QString externalEditorPath() const { return getExternalEditorPath(m_iExternalEditorIndex); }
  void setExternalEditorIndex(int index);
  int getUndoAmount() const override;
  double getUndoSafetyMemGB() const override;
  bool isSecurityQueryChecked() const override;
  bool isInformationChecked() const override;
  bool isToolTipsEnabled() const override;
  bool isStatusBarEnabled() const override;
  bool wasApplied() const override { return m_bApplied; }
  void resetAndApply(int program, int exportPage, int calc, int fileFormat, int automatics,
                     int interfacePage) override;
  int mainImageRefreshInterval() const override;
  bool isAutoUndoRAWChecked() const override;
  bool isResetVirtualDetailChecked() const override;
  int getMaskModeIndex() const override;
  // Safe from any thread: hands the snapshot of the weight sliders to the engine.
  void applyLuminanceWeights() override;
  void setLuminanceWeights(float red, float green, float blue);
  // The controls' values as the options file holds them.
  SOptionsValues currentValues() const override;

  void loadSettings();
  void setDefaults(bool program, bool exportPage, bool calc, bool fileFormat, bool automatics, bool interfacePage);

  bool m_bApplied = false;
  int m_iExternalEditorIndex = 0;
  std::array<QString, kExternalEditorCount> m_strExternalEditorName;

  // Page 1
  QWidget *m_pProgramPage = nullptr, *m_pExportPage = nullptr, *m_pCalcPage = nullptr,
          *m_pFileFormatPage = nullptr, *m_pAutomaticsPage = nullptr, *m_pInterfacePage = nullptr;
  std::array<GUI::CLineEdit*, kStandardPathCount> m_pStandardPathEdit{};
  std::array<QPushButton*, kStandardPathCount> m_pStandardPathButton{};
  std::array<QLabel*, kStandardPathCount> m_pStandardPathLabel{};
  GUI::CDoubleSpinBox* m_pGammaSpinBox = nullptr;
  QCheckBox* m_pGammaViewCheckBox = nullptr;
  GUI::CComboBox* m_pLanguageComboBox = nullptr;
  QLabel* m_pRestartLabel = nullptr;
  QGroupBox* m_pOpenCLGroup = nullptr;
  QCheckBox *m_pOpenCLActivatedCheckBox = nullptr, *m_pToolTipsCheckBox = nullptr, *m_pStatusbarCheckBox = nullptr;
  GUI::CComboBox* m_pProgressBarComboBox = nullptr;
  HDRSlider* m_pCompressionSlider = nullptr;
  QCheckBox *m_pMultithreadCompressionCheckBox = nullptr, *m_pUndoSaveCheckBox = nullptr;
  GUI::CComboBox* m_pUndoMaxAmount = nullptr;
  GUI::CDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
  QPushButton *m_pPreviewOneToOneButton = nullptr, *m_pPreviewFastButton = nullptr;
  GUI::CDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
  // Page 2
  GUI::CComboBox* m_pExportFormatComboBox = nullptr;
  QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
  QLabel *m_pExportPrefixLabel = nullptr, *m_pExportSuffixLabel = nullptr, *m_pSuffixNoteLabel = nullptr;
  GUI::CLineEdit *m_pExportPrefixEdit = nullptr, *m_pExportSuffixEdit = nullptr;
  std::array<QCheckBox*, kExternalEditorCount> m_pExternalEditorCheckBox{};
  std::array<GUI::CPushButton*, kExternalEditorCount> m_pExternalEditorRenameButton{};
  std::array<GUI::CLineEdit*, kExternalEditorCount> m_pExternalEditorEdit{};
  std::array<QPushButton*, kExternalEditorCount> m_pExternalEditorSelectButton{};
  QPushButton *m_pExportExternalPathes = nullptr, *m_pImportExternalPathes = nullptr;
  // Page 3
  HDRSlider *m_pQualitySlider = nullptr, *m_pSuperquadricSlider = nullptr, *m_pOptimizeSlider = nullptr,
            *m_pTM3dRSlider = nullptr, *m_pLuminanceRSlider = nullptr, *m_pLuminanceGSlider = nullptr,
            *m_pLuminanceBSlider = nullptr;
  QLabel *m_pQualityLabel = nullptr, *m_pOptimizeLabel = nullptr, *m_pLuminanceColorLabel = nullptr,
         *m_pLuminanceArrowLabel = nullptr, *m_pLuminanceGrayLabel = nullptr;
  std::array<QPushButton*, 6> m_pSampleRateButton{};
  GUI::CComboBox *m_pBlurModeComboBox = nullptr, *m_pLuminancePresetsComboBox = nullptr,
                 *m_pVRMaskComboBox = nullptr;
  // Page 4
  HDRSlider *m_pFFjpgQualitySlider = nullptr, *m_pFFwebpQualitySlider = nullptr;
  QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr, *m_pFFjpgProgressiveCheckBox = nullptr,
            *m_pFFpngInterlaceCheckBox = nullptr, *m_pFFwebpLosslessCheckBox = nullptr;
  GUI::CComboBox *m_pFFtifCompressionComboBox = nullptr, *m_pFFpngCompressionComboBox = nullptr;
  // Page 5
  GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
  QCheckBox *m_pResetVirtualDetailCheckBox = nullptr, *m_pAutoSafeBoxCheckBox = nullptr,
            *m_pAutoInfoBoxCheckBox = nullptr, *m_pAutoRAWNeverSaveProfileCheckBox = nullptr,
            *m_pAutoUndoRAWCheckBox = nullptr, *m_pAutoUndoHDRpaintCheckBox = nullptr,
            *m_pAutoUndoStencilCheckBox = nullptr, *m_pAutoUndoSelectivePaintCheckBox = nullptr,
            *m_pAutoUndoColorModuleCheckBox = nullptr, *m_pAutoRawDevOnImportCheckBox = nullptr,
            *m_pBatchAutoLoadCheckBox = nullptr, *m_pBatchRecsursiveCheckBox = nullptr,
            *m_pBatchAutoAddExtensionCheckBox = nullptr, *m_pVideoSettingsResetCheckBox = nullptr,
            *m_pVideoTimelineReducedCheckBox = nullptr;
  // Page 6 (built, never placed)
  std::array<QPushButton*, 4> m_pActualizeRateButton{};
  GUI::CDoubleSpinBox *m_pActualizeMainImageBox = nullptr, *m_pActualizeProgressBarBox = nullptr,
                      *m_pActualizePSFDisplayBox = nullptr, *m_pActualizeFocusPeakingBox = nullptr;
  QCheckBox* m_pActualizeFPSCheckBox = nullptr;
  // Frame
  QTabWidget* m_pTabWidget = nullptr;
  GUI::CPushButton* m_pDefaultButton = nullptr;
  QPushButton *m_pConfirmButton = nullptr, *m_pCancelButton = nullptr, *m_pApplyButton = nullptr;

 public Q_SLOTS:
  void exportExternalPathesClicked();
  void importExternalPathesClicked();
  void selectPathClicked();
  void selectExternalCheckboxClicked();
  void selectRenameExternalClicked();
  void selectExternalClicked();
  void defaultClicked();
  void confirmClicked();
  void cancelClicked();
  void applyClicked();
  void CompressionLevelChanged();
  void UndoSaveChanged();
  void previewSizeClicked();
  void actualizeRateClicked();
  void sampleRateClicked();
  void qualityChanged();
  void optimizeChanged();
  void TM3dChanged();
  void luminancePresetSelected();
  void luminanceSliderUpdated();
  void luminanceUpdated();
  void tabChanged(int index);
  void anythingChanged();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildProgramPage();
  void buildStandardPaths(QWidget* page);
  void buildDisplayGroups(QWidget* page);
  void buildProjectGroups(QWidget* page);
  void buildExportPage();
  void buildExternalEditors(QGroupBox* group, QVBoxLayout* column);
  void buildCalcPage();
  void buildQualityGroup(QWidget* page);
  void buildCurveGroups(QWidget* page);
  void buildLuminanceGroups(QWidget* page);
  void buildFileFormatPage();
  void buildAutomaticsPage();
  void buildInterfacePage();
  void selectCurrentLanguage();
  void applyValues(const SOptionsValues& values);
  void showNotice(const QString& key);
  void updateExportNameControls();
  void refreshSnapshots();
  QString pathFileProposal() const;

  CLuminanceSnapshot m_luminance;
  QString m_strSavedInfoText;
};
