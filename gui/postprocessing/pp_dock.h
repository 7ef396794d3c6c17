#pragma once
// HDRPostProcessingDockWidget: the dock in which the user assembles the
// operator chain of the current post-processing, edits each operator's
// parameters on a page built from the operator definition files, and sees
// the preview follow. It edits the chain in place and asks the main window
// to recompute through its updateCurrentPostProcessing() signal, which the
// main window connects directly to its own update.

#include <QColor>
#include <QMap>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <array>
#include <memory>

#include "postprocessing/panel_lut_state.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock_interface.h"
#include "postprocessing/pp_list_widgets.h"
#include "postprocessing/pp_operator.h"
#include "services/pp_services.h"
#include "project/project_registry.h"

class CPostProcessing;
class CPostProcessingDockProject;
class CSRPanel;
struct SCubeLUTFile;
class HDRCollapsible;
class HDRPositionPicker;
class HDRSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSettings;
class QStackedWidget;
class QVBoxLayout;
class CColorTonesPanel;
class CFilmTypePanel;
class CGreyConversionPanel;
class COptimizerPanel;
class CStructurePanel;
class CToolWindowPanels;
class CVirtualDetailPanel;
class CLUTState;
class CLUTPanel;
class CNNPanel;
class IPPPanelServices;
class ISRPanelHost;

namespace GUI {
class CPushButton;
}

// What the dock needs of the windows above it; the program's main window
// implements every method.
class IPostProcessingDockHost {
 public:
  virtual ~IPostProcessingDockHost();
  // The 128 entries of the add-on table.
  virtual bool isAddonLoaded(int index) const = 0;
  virtual QString getAddonPPXml(int index) const = 0;
  // The per-user folder, ending in a separator; add-on files lie in its
  // "Addons/xml/".
  virtual QString userFolderPath() const = 0;
  // Usage codes ("0701_ExpertMode"); recorded nowhere.
  virtual void reportUsage(const QString& code) = 0;
  virtual void addToCounter(const QString& counter, int value) = 0;
  // The presets dock's preview timer and its selected tile.
  virtual void stopPreviewTimer() = 0;
  virtual void updatePreviews(bool onlySelected) = 0;
  // The image preview's preview mode.
  virtual bool isPreviewMode() const = 0;
  virtual void togglePreviewMode() = 0;
  // One change of the image counted (save enabled, change counter, title).
  virtual void finishChange() = 0;
  // The preview's pressed-slider text during a real-time playback.
  virtual void setPressedSliderName(const QString& text) = 0;
  // The main window's texture selector: the chosen slot, or negative.
  virtual int selectTexture(HDRSlider* slider) = 0;
  // The geometry painter run modally on a picker; true when accepted.
  virtual bool editGeometry(HDRPositionPicker* picker, const QString& name) = 0;
};

// The category colours of the operator types (index = type number; the
// tenth is the invalid colour of operators without a known type).
extern const QColor g_aOperatorTypeColors[10];

// The controls of one parameter page.
struct SOperatorWidgets {
  QVarLengthArray<QComboBox*, 4> vpComboBox;
  QVarLengthArray<QDoubleSpinBox*, 4> vpSpinBox;
  QVarLengthArray<HDRSlider*, 16> vpSlider;
  QVarLengthArray<QPushButton*, 4> vpTextureButton;
  QVarLengthArray<HDRSlider*, 4> vpTextureSlider;  // the slider each texture button stands for
  QVarLengthArray<HDRPositionPicker*, 4> vpPosition;
  QVarLengthArray<HDRPositionPicker*, 4> vpLine;
  QVarLengthArray<HDRPositionPicker*, 4> vpColor;
  QVarLengthArray<HDRPositionPicker*, 4> vpSpline;
  QVarLengthArray<HDRPositionPicker*, 4> vpGeometry;
  QVarLengthArray<QPushButton*, 4> vpGeometrySelectButton;
  QVarLengthArray<QPushButton*, 4> vpGeometryCopyButton;
  QVarLengthArray<QPushButton*, 4> vpGeometryPasteButton;
  QVarLengthArray<QPushButton*, 4> vpGeometryClearButton;
  QLabel* pReadOnlyLabel = nullptr;
};

// One loaded definition: the pipeline's record plus what only the
// definitions carry.
struct SPPDefinitionRecord {
  SPPOperator op;
  bool bPano = false;
};

class HDRPostProcessingDockWidget : public IPostProcessingDock,
                                    public IPostProcessingDockState,
                                    public IPPCategoryButtons,
                                    public IProject {
  Q_OBJECT
 public:
  // The hosts outlive the dock: its own, its panels' and the enlargement
  // panel's.
  HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                              IPostProcessingDockHost& host, IPPPanelServices& services, ISRPanelHost& srHost);
  ~HDRPostProcessingDockWidget() override;

  // --- IPostProcessingDock ----------------------------------------------------
  void dockTitle(QString& text) override;
  void SetPostProcessing(CPostProcessing* pp) override;
  void SetSettingsFolder(const QString& folder) override;
  // The stencil-painter section's open state in "collapsibles.ini" of the
  // settings folder (key "PostProcessingDock/StencilPainter"); without a
  // stored state the section stays as built.
  void LoadStencilPainterSettings() override;
  void SaveStencilPainterSettings() override;
  void ClickFilterAllButton() override;

  // --- IPostProcessingDockState -----------------------------------------------------
  bool HasOperatorKernel(const QString& kernel) const override;
  // The dock's part of a render recipe, read from the controls.
  SPPDockValues RenderValues() const override;
  float GetPPIntensity() const;

  // --- IPPCategoryButtons -----------------------------------------------------------
  bool isCategoryChecked(int index) const override;

  // Builds the catalogue items, records and empty pages of one file; a
  // page's controls are built on first need (operatorWidgets).
  void AddEffectsToStackedWidget(const SPPDefinitionFile& file);
  void AddEffectsToListWidgets();
  void updateListHeader();
  void SetupDockWidgetByMode();
  void LoadToolBarButtonsFromIni();
  void SetExportButtonsVisible(QString application, QString mode) override;
  void SetPostProcessingIntensity(float relative) override;
  static void FillBlendModeComboBox(QComboBox* combo);
  // Theme-derived colours of the super-resolution, network and LUT panels'
  // buttons and frames; nothing while the main window does not exist.
  void UpdateSRAreaStyleSheets();
  void UpdateNNAreaStyleSheets();
  void UpdateLUTAreaStyleSheets();
  void UpdateAreaStyleSheets();  // all three

  // The parameter rows definition k's controls give, at their defaults.
  QVector<SPPParameter> defaultRows(int k) const;
  // The controls of page k, built the first time anything needs them (the
  // page shown, its values read or set) with the state the dock has given
  // every built page since (image size, post-processing, geometry paste).
  // k must name a page.
  SOperatorWidgets& operatorWidgets(int k);
  bool operatorControlsBuilt(int k) const;
  int operatorPageCount() const { return int(m_vOperatorPages.size()); }
  int GetOperatorIndex(uint kernelHash) const;  // -1: no definition
  int GetOperatorIndexOfRow(int row) const;
  CPostProcessing* currentPostProcessing() const { return m_pCurrentPostProcessing; }
  QString toolBarIniPath() const;
  // The dock's start-up log lines, in order.
  const QStringList& startupLog() const { return m_slStartupLog; }

  // --- Shared members ---------------------------------------------------------------
  QString m_strDockTitle;
  QPushButton* m_pExpertModeButton = nullptr;
  QPushButton* m_pFinishModeButton = nullptr;
  QGroupBox* m_pOperatorStackGroupBox = nullptr;
  HDRCollapsible* m_pTonemappingCollapsible = nullptr;
  HDRCollapsible* m_pPostProcessCollapsible = nullptr;
  HDRTonemappingListWidget* m_pTonemappingListWidget = nullptr;
  HDRPostProcessListWidget* m_pPostProcessListWidget = nullptr;
  _QListWidget* m_pOperatorStackList = nullptr;
  int m_iOperatorStackRows = 30;
  QCheckBox* m_pPanoramaModeCheckBox = nullptr;
  GUI::CPushButton* m_pRadiusDisplayButton = nullptr;
  HDRSlider* m_pPPIntensitySlider = nullptr;
  QHBoxLayout* m_pFilterButtonLayout = nullptr;
  GUI::CPushButton* m_pFilterAllButton = nullptr;
  QPushButton* m_pFilterMaskButton = nullptr;
  QPushButton* m_pFilterAIButton = nullptr;
  QPushButton* m_pFilterEnhanceButton = nullptr;
  QPushButton* m_pFilterGeometryButton = nullptr;
  QPushButton* m_pFilterExposureButton = nullptr;
  QPushButton* m_pFilterColorizeButton = nullptr;
  QPushButton* m_pFilterSmoothButton = nullptr;
  QPushButton* m_pFilterArtisticButton = nullptr;
  QPushButton* m_pFilterPanoramaButton = nullptr;
  GUI::CPushButton* m_pFilterNoneButton = nullptr;
  GUI::CPushButton* m_pFilterAllActivateButton = nullptr;
  GUI::CPushButton* m_pFilterAllToggleButton = nullptr;
  GUI::CPushButton* m_pFilterAllSingleButton = nullptr;
  GUI::CPushButton* m_pFilterAllDeactivateButton = nullptr;
  QVarLengthArray<QListWidgetItem*, 256> m_aOperatorItems;
  QVector<SPPDefinitionRecord> m_vOperatorDefinitions;
  QVarLengthArray<bool, 256> m_aStackItemActive;
  QStackedWidget* m_pOperatorPageStack = nullptr;
  CPostProcessing* m_pCurrentPostProcessing = nullptr;
  QStringList m_slOperatorKernels;
  QStringList m_slOperatorTypes;
  QMap<QString, QList<QListWidgetItem*>> m_mapOperatorItemsByType;
  float m_aGeometryClipboard[32][8] = {};
  QWidget* m_pUnavailablePage = nullptr;  // shown for a row whose operator has no definition

  // Tool-bar area: the 37 toggles in file order, then the all-on and all-off buttons.
  static constexpr int kToolbarButtons = 37;
  std::array<QPushButton*, kToolbarButtons> m_apToolbarButtons{};
  QPushButton* m_pToolbarAllOnButton = nullptr;
  QPushButton* m_pToolbarAllOffButton = nullptr;
  QPushButton* toolbarButton(const char* member) const;

  // Super-resolution panel.
  CSRPanel* m_pSRPanel = nullptr;
  void ResetSRZoomPreset() override;
  void ResetSRChangedFlags() override;
  void UpdateSRZoomSlider() override;
  void SRZoomSliderChanged() override;
  const ISuperResolutionOptions* superResolutionOptions() const override;

  // Network and LUT panels: the widgets the area styles colour (set by the
  // panels when they are built).
  QPushButton* m_pNNLoadOriginalImageButton = nullptr;
  QPushButton* m_pNNLoadDestinationImageButton = nullptr;
  QPushButton* m_pNNTrainButton = nullptr;
  QLabel* m_pNNOriginalImageLabel = nullptr;
  QLabel* m_pNNDestinationImageLabel = nullptr;
  QPushButton* m_pLUTType1Button = nullptr;
  QPushButton* m_pLUTType2Button = nullptr;
  QPushButton* m_pLUTType3Button = nullptr;
  QPushButton* m_pLUTParameterButton = nullptr;
  QPushButton* m_pLUTBalanceButton = nullptr;
  QPushButton* m_pLUTColortoneButton = nullptr;
  QPushButton* m_pLUTProtectButton = nullptr;
  QPushButton* m_pLUTFromImageButton = nullptr;
  QLabel* m_pLUTImageLabel = nullptr;

  // Export area.
  GUI::CPushButton* m_pExportLRButton = nullptr;
  GUI::CPushButton* m_pExportPSButton = nullptr;
  GUI::CPushButton* m_pExportPSEButton = nullptr;
  GUI::CPushButton* m_pExportCancelButton = nullptr;
  // Info buttons of the RAW, selective-painter and stencil-painter tools; the
  // dock builds none of them, whoever places one sets the member and connects
  // it to combinedRAWSelectiveStencilInfoButtonClicked.
  QPushButton* m_pCombinedRAWInfoButton = nullptr;
  QPushButton* m_pCombinedSelectivePainterInfoButton = nullptr;
  QPushButton* m_pCombinedStencilPainterInfoButton = nullptr;

  // --- Panels: grey conversion, film types, multiple tone mapping, structure,
  // optimizer, colour tones, virtual detail, colour module, stencil painter,
  // web animation (panel_*.h) -------------------------------------------------------
  IPostProcessingDockHost& host() const { return *m_pHost; }
  IPPPanelServices& panelServices() const { return *m_pPanelServices; }
  CGreyConversionPanel* greyConversionPanel() const { return m_pGreyConversionPanel; }
  CFilmTypePanel* filmTypePanel() const { return m_pFilmTypePanel; }
  CStructurePanel* structurePanel() const { return m_pStructurePanel; }
  COptimizerPanel* optimizerPanel() const { return m_pOptimizerPanel; }
  CColorTonesPanel* colorTonesPanel() const { return m_pColorTonesPanel; }
  CVirtualDetailPanel* virtualDetailPanel() const { return m_pVirtualDetailPanel; }
  CToolWindowPanels* toolWindowPanels() const { return m_pToolWindowPanels; }
  CLUTState* lutState() const { return m_pLUTState.get(); }
  CLUTPanel* lutPanel() const { return m_pLUTPanel; }
  CNNPanel* nnPanel() const { return m_pNNPanel; }
  static void FillProtectMaskComboBox(QComboBox* combo);
  void GetColorToneValues(float* r, float* g, float* b, float* r2, float* g2, float* b2) const;
  // Virtual detail and colour module, as the main window asks them.
  bool IsVirtualDetailActive() const override;
  void ResetVirtualDetail() override;
  void ActivateColorModule() override;
  // The panels' values as the controls stand (GUI thread).
  int GetFilmTypeIndex() const;
  float GetFilmTypeIntensity() const;
  float GetFilmTypeGrain() const;
  const float* GetFilmTypeRecord(int filmType) const;
  int GetVirtualDetailMaskMode() const;
  uint32_t GetVirtualDetailCategories() const;
  std::array<float, 8> GetVirtualDetailValues() const;
  // Writes strength, grey, red, yellow, green, cyan, blue and purple through
  // every pointer that is not null.
  void GetVirtualDetailValues(float* strength, float* grey, float* red, float* yellow, float* green, float* cyan,
                              float* blue, float* purple) const;
  void UpdateVirtualDetailWidgetsEnabled();
  // LUT database and the styles combo box.
  static QString GetDefaultLUTDatabasePath() { return ::GetDefaultLUTDatabasePath(); }
  static QString GetLUTDatabasePath() { return ::GetLUTDatabasePath(); }
  static void SetLUTDatabasePath(QString& path) { ::SetLUTDatabasePath(path); }
  QString GetLUTFilePath(int index) const;
  void SelectLUTComboEntry(const QString& text);
  // LUT state: the loaded edge length and tables, the switch, output size,
  // layer mode, colour space and one getter per slider.
  bool IsLUTActive() const;
  int GetLUTSize() const;
  const float* GetLUTData() const;
  float* GetLUTCalcData() const;
  int GetLUTLayerMode() const;
  SLUTAdjustments GetLUTAdjustments() const;
  int GetLUTCalcSize() const;
  int GetLUTColortoneColorspace() const;
  float GetLUTSliderValue(ELUTSlider slider) const;
#define VEXO_LUT_GETTER(name, min, max, start) \
  float GetLUT##name() const { return GetLUTSliderValue(ELUTSlider::name); }
  VEXO_LUT_SLIDERS(VEXO_LUT_GETTER)
#undef VEXO_LUT_GETTER
  // --- Project section (pp_dock_project.cpp) ----------------------------------------
  // The panels' keys in the group "PostProcessingDock" and the side files
  // "lut.cube" and "network.xai" of the data folder.
  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;
  // The LUT as a .cube file, written through a temporary file that replaces
  // the old one only when complete; false when it could not be written.
  bool SaveLUTToFile(const QString& path, const float* table);
  // Reads a .cube file into the table (size and title into the state); a
  // file that is not loadable changes nothing, and with showMessage says so.
  bool LoadLUTFromFile(const QString& path, float* table, bool showMessage);
  // Takes a .cube file already read into the table (size and title into
  // the state); one not loaded changes nothing.
  bool ApplyLUTFile(const SCubeLUTFile& lut, float* table);
  // No LUT, the switch on, every adjustment at its default.
  void ResetLUT();
  // The LUT panel's controls in line with the state.
  void UpdateLUTArea();
  // --- Network panel (panel_network*.cpp) -----------------------------------------
  // The network's switch, intensity and protected areas as the pipeline and
  // the main window read them.
  bool IsNNActive() const override;
  float GetNNIntensity() const;
  int GetNetworkMaskMode() const;
  void UpdateNNArea();
  void ResetNN();
  void FillNNComboBox();
  void SelectNNComboBoxEntry(QString name);
  static QString GetDefaultNNDatabasePath();
  static QString GetNNDatabasePath();
  static void SetNNDatabasePath(QString path);
  // The network panel's training options under their member names.
  void SaveWidgetSettings(QSettings& settings);
  void LoadWidgetSettings(const CPostProcessingDockProject& project);
  QString m_sLUTTitle;
  QString m_sLUTImagePath;

  // Takes the super-resolution panel's values for a batch run that reads
  // them from another thread (the pipeline's values go in its recipe).
  void SnapshotPanelState() override;

 public Q_SLOTS:
  // Makes the displayed image the new source of the series (optimizer panel).
  void copyToOriginalClicked();
  // The engine's network as a description with its data file (the ".xai"
  // suffix forced); false with a reason when it could not be written.
  bool ExportNNToPath(const QString& path, bool disableImageSaving, QString* error = nullptr);
  // Loads a network description (with its training images when asked) with
  // the panel's seed; the panel's subdivide box takes the stored value.
  bool ImportNNFromPath(const QString& path, bool loadTrainImages, QString* error = nullptr);
  // Loads a network into slot idx (0..255) of the AI model table.
  bool ImportNNFromPathToAIBuffer(const QString& path, int idx, QString* error = nullptr);
  // The network panel's file buttons.
  void ImportNNButtonClicked();
  void ExportNNButtonClicked();
  void ExportNoImagesNNButtonClicked();

 Q_SIGNALS:
  // Asks the main window to raise the post-processing dock group.
  void highlightPostProcessingDockWidget();
  // The export buttons: send the result to the host application; cancel.
  void exportToHostRequested();
  void exportCancelRequested();

 public Q_SLOTS:
  QListWidgetItem* addOperator(QListWidgetItem* item, bool select = true);
  // A picker list's double click and "add", and the stack list's "copy",
  // reach these and change nothing: the chain changes as a whole.
  void addNewOperator(QListWidgetItem*) {}
  void copyOperator(QListWidgetItem*) {}
  void removeOperator(QListWidgetItem*) {}
  void removeAllOperators();
  void resetOperator(QListWidgetItem* item);
  void operatorItemChanged(QListWidgetItem* item);
  void selectOperator(int row);
  void operatorOrderChanged();
  void choosenFilterButtonClicked();
  void parameterValueChanged();
  void opactiySpinBoxValueChanged();
  void geometryButtonPressed();
  void textureButtonPressed();
  void sliderButtonPressed();
  void listItemEntered(QListWidgetItem* item);
  void filterButtonClicked();
  void updateFilterList();
  void updateFilterTMList();
  void modeButtonClicked();
  void finishModeButtonClicked();
  void ToolbarButtonClicked();
  void ToolbarAllOnButtonClicked();
  void ToolbarAllOffButtonClicked();
  void ToolbarSetButtonToState(bool state);
  void SaveToolBarButtonsToIni();
  void removeFilterButtonMargins();
  void PPIntensityChanged();
  void panoramaModeClicked();
  void radiusDisplayClicked();
  void exportLRButtonClicked() { Q_EMIT exportToHostRequested(); }
  void exportPSButtonClicked() { Q_EMIT exportToHostRequested(); }
  void exportPSEButtonClicked() { Q_EMIT exportToHostRequested(); }
  void exportCancelButtonClicked();
  // The information box of the info button that sent it; nothing for any
  // other sender.
  void combinedRAWSelectiveStencilInfoButtonClicked();
  // The RAW development button: the RAW Adjust Window on the loaded series.
  void rawOpenButtonClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A slider's real-time sweep is running (its renders raise the kernel exponent).
  bool m_bRealtimeSweep = false;
  void InitializeEditingMode();
  void InitializeToolbarArea();
  void InitializeExportArea();
  void InitializeSRArea();
  void InitializeTonemappingPostprocessList(QWidget* parent);
  void InitializeFilterStack(QWidget* parent);
  void ConnectFilterLists();
  void BuildFilterStackFooter(QVBoxLayout* column);
  void LoadDefinitions();
  void LogStep(double ticks, const char* step);
  // The parts of AddEffectsToStackedWidget: one page, one control of each
  // kind (true: a control the page shows), and the startup log's times.
  struct SBuildTimes;
  QWidget* AddOperatorPage(const SPPOperatorDefinition& def);
  bool AddComboControl(const SPPControlDefinition& c, QWidget* page, QVBoxLayout* layout, SOperatorWidgets& w);
  bool AddGeometryControl(const SPPControlDefinition& c, QWidget* page, QVBoxLayout* layout, SOperatorWidgets& w);
  void AddSliderControl(const SPPControlDefinition& c, QWidget* page, QVBoxLayout* layout, SOperatorWidgets& w);
  void AddPickerControl(EPPControl kind, const SPPControlDefinition& c, QWidget* page, QVBoxLayout* layout,
                        SOperatorWidgets& w);
  // Page k's controls from its definition, then the state the dock gave
  // the pages built before it.
  void BuildOperatorControls(int k);
  void ApplyDockStateToControls(SOperatorWidgets& w);
  // At start: the first page and the pages the stack takes its size from.
  void BuildEarlyPages();
  // One operator page: the definition its controls are built from, the
  // page in the stack and, once built, its controls.
  struct SOperatorPage {
    SPPOperatorDefinition def;
    QWidget* pPage = nullptr;
    SOperatorWidgets widgets;
    bool bBuilt = false;
  };
  QVector<SOperatorPage> m_vOperatorPages;
  // What the dock has applied to every built page's controls: SetPostProcessing
  // ran (pickers took the image size and post-processing), and a geometry was
  // copied (paste buttons enabled).
  bool m_bPickersSetUp = false;
  bool m_bGeometryCopied = false;
  void LogBuildTimes(const SBuildTimes& times);
  void LoadRecordIntoPage(int k, const SPPOperator& record);
  void ClearOperatorStack();
  void RebuildStackActive();
  void SetLayerModeIcon(QListWidgetItem* item, int code);
  void UpdateLayerModeIcons();
  void MarkChanged(bool update);
  bool Confirm(const QString& title, const QString& text);
  bool CurrentRowChecked() const;
  void FillStackFromRecords();

  IPostProcessingDockHost* m_pHost = nullptr;
  IPostProcessingDockState* m_pPreviousDockState = nullptr;
  QWidget* m_pTitleBar = nullptr;
  QVBoxLayout* m_pTitleBarLayout = nullptr;
  QStringList m_slStartupLog;
  void InitializePanels();
  IPPPanelServices* m_pPanelServices = nullptr;
  ISRPanelHost* m_pSRPanelHost = nullptr;
  std::unique_ptr<CLUTState> m_pLUTState;
  CGreyConversionPanel* m_pGreyConversionPanel = nullptr;
  CFilmTypePanel* m_pFilmTypePanel = nullptr;
  CStructurePanel* m_pStructurePanel = nullptr;
  COptimizerPanel* m_pOptimizerPanel = nullptr;
  CColorTonesPanel* m_pColorTonesPanel = nullptr;
  CVirtualDetailPanel* m_pVirtualDetailPanel = nullptr;
  CToolWindowPanels* m_pToolWindowPanels = nullptr;
  CLUTPanel* m_pLUTPanel = nullptr;
  CNNPanel* m_pNNPanel = nullptr;
};
