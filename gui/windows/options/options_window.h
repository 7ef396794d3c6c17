#pragma once
// The program's settings dialog. It edits the program's settings store
// (options_store.h): whenever a control changes, the settings are loaded or
// applied, the store takes the controls' values, and the rest of the program
// reads them there. "options.ini" in the user folder holds 70 of them
// (options_file.h); the window loads it at construction and writes it at
// every apply.

#include <QString>

#include <array>
#include <memory>

#include "options/options_store.h"
#include "windows/common/child_window.h"
#include "windows/common/dialog_folder.h"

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

// The kit's questions read their switches from the settings.
class CSettingsOptionsLink final : public GUI::IOptionsLink {
 public:
  explicit CSettingsOptionsLink(const COptionsStore& settings) : m_settings(settings) {}
  bool isSecurityQueryChecked() const override { return m_settings.values().autoSafeBox; }
  bool isInformationChecked() const override { return m_settings.values().autoInfoBox; }

 private:
  const COptionsStore& m_settings;
};

class HDROptionsWindow : public IOptionsWindow {
  Q_OBJECT

 public:
  HDROptionsWindow(QWidget* parent, COptionsStore& settings);
  ~HDROptionsWindow() override;

  // Where the options file lies (the user folder's "options.ini" unless a
  // test gives another).
  static QString OptionsFilePath();
  // The file-dialog filter of the external-editor program chooser.
  static QString ExternalProgramFilter();
  // The program's dialog memory, where the path-file dialogs start and the
  // export keeps its folder; without one they start in the working folder.
  void setDialogFolders(std::unique_ptr<IDialogFolderHost> folders);

  // --- actions ----------------------------------------------------------------
  bool wasApplied() const override { return m_bApplied; }
  void resetAndApply(int program, int exportPage, int calc, int fileFormat, int automatics,
                     int interfacePage) override;
  void setExternalEditorIndex(int index) override;
  void chooseExternalEditor() override;
  void setLuminanceWeights(float red, float green, float blue) override;
  // The controls' values as the settings store holds them.
  SOptionsValues currentValues() const;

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
  // A notice with its OK, over `parent` (this window when null).
  void showNotice(const QString& key, QWidget* parent = nullptr);
  void updateExportNameControls();
  // Hands the controls' values to the store.
  void publish();
  QString pathFileProposal() const;

  COptionsStore& m_settings;
  std::unique_ptr<IDialogFolderHost> m_pDialogFolders;
  bool m_bBuilt = false;
  // OK is applying: a new language is told once the window has closed.
  bool m_bConfirming = false;
  bool m_bRestartToTell = false;
  QString m_strSavedInfoText;
};
