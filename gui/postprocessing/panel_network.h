#pragma once
// The neural-network panel of the post-processing dock: the network list
// (shipped networks and the user's database folder) with its browser and
// folder choice, the network's switch, intensity and protected areas, and —
// built in full but kept hidden by the refresh — the training controls: the
// training image pair, the network's architecture options, the run options
// and the training run itself.
//
// The option buttons are described by one table (member name, icon, value)
// from which the panel builds them, the getters read them and the project
// section stores them under their member names.

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <initializer_list>

#include "content/database_folders.h"
#include "postprocessing/panel_common.h"

class CPostProcessingDockProject;
class HDRSlider;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSettings;
class QTextBrowser;
class QWidget;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

// The option-button families, in the order of the panel's rows.
enum class ENNFamily {
  eIter,
  eSubdivideMode,
  eSize,
  ePrecision,
  eDestSize,
  eExtendedLayer,
  eSpecial,
  eConvolutionBlur,
  eConvolutionFX,
  eGradient,
  ePoolingContour,
  ePoolingScale,
  eAverages,
  eTexture,
  eGrid,
  eFourier,
  eCount
};

// One option button: its member name (the project key), icon and value (a
// size, a bit or a rule number, by family).
struct SNNOptionButton {
  ENNFamily eFamily;
  const char* member;
  const char* icon;
  int64_t value;
};
// Every option button, family by family in row order.
extern const SNNOptionButton kNNOptionButtons[];
extern const int kNNOptionButtonCount;

// The precision step of a precision button's value: trunc(float(sqrt 2) * v).
int NNPrecisionStep(int value);
// The name the database proposes for the engine's current network
// ("NN name_5x5CC_20" and the option marks after it).
QString NNBuiltName();
// The file a training pass writes: the pass count as five digits before a
// final ".tif" or ".jpg"; any other path unchanged.
QString NNSequencePath(const QString& chosen, int iteration);
// The pictures of an earlier sequence under the chosen name: the file names
// NNSequencePath gives for any pass that exist, in order.
QStringList NNSequenceFilesPresent(const QString& chosen);
// The path an export writes: a chosen name without ".xai" or ".ai" gets
// ".xai", so the data file never takes the description's name.
QString NNExportPath(const QString& chosen);
// The stop rules of a training pass, on accuracies 1 - sqrt(error): too
// little gain for the subdivide value, or the check accuracy falling twice
// while the training accuracy is above it (iter: the passes so far).
bool NNImprovementStops(float before, float after, int subdivide);
bool NNOverfittingStops(float training, float check, float checkLast, float checkLast2, int iter);

class CNNPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CNNPanel(HDRPostProcessingDockWidget& dock);
  void InitializeNNArea();
  void UpdateNNArea();
  void ResetNN();
  void FillNNComboBox();
  void SelectNNComboBoxEntry(const QString& name);
  // The network file of a list entry (folder by its item data).
  QString NNFilePath(int index) const;
  // The project keys of the training options (written 99, read 98).
  void SaveWidgetSettings(QSettings& settings) const;
  void LoadWidgetSettings(const CPostProcessingDockProject& project);

  // Getters of the option groups.
  int GetNNSize() const;
  int GetNNDestSize() const;
  int GetNNPrecision() const;
  int GetNNGridSize() const;
  int GetNNFourier() const;
  int GetNNExtendedLayer() const;
  uint32_t GetNNAverages() const;
  uint64_t GetNNConvolutionMask() const;
  float GetNNIntensity() const;
  bool IsNNActive() const;
  int GetNNProtectMode() const;

  GUI::CPushButton* button(const char* member) const;  // an option button by member name
  const QVector<GUI::CPushButton*>& family(ENNFamily f) const { return m_aFamilies[int(f)]; }

  // Widgets.
  QGroupBox* m_pNNGroupBox = nullptr;
  GUI::CPushButton* m_pNNInfoOriginalImageButton = nullptr;
  GUI::CPushButton* m_pNNGetOriginalImageButton = nullptr;
  GUI::CPushButton* m_pNNLoadOriginalImageButton = nullptr;
  GUI::CPushButton* m_pNNSaveOriginalImageButton = nullptr;
  QLabel* m_pNNOriginalImageLabel = nullptr;
  GUI::CPushButton* m_pNNExchangeImagesButton = nullptr;
  GUI::CPushButton* m_pNNInfoDestinationImageButton = nullptr;
  GUI::CPushButton* m_pNNGetDestinationImageButton = nullptr;
  GUI::CPushButton* m_pNNLoadDestinationImageButton = nullptr;
  GUI::CPushButton* m_pNNSaveDestinationImageButton = nullptr;
  QLabel* m_pNNDestinationImageLabel = nullptr;
  GUI::CPushButton* m_pNNCompareTrainImagesButton = nullptr;
  int m_iNNEntries = 0;  // networks the list holds
  GUI::CComboBox* m_pNNComboBox = nullptr;
  QLabel* m_pNNDatabaseLabel = nullptr;
  GUI::CPushButton* m_pNNDatabaseBrowserButton = nullptr;
  GUI::CPushButton* m_pNNAddDatabaseButton = nullptr;
  GUI::CPushButton* m_pNNDelDatabaseButton = nullptr;
  GUI::CPushButton* m_pNNSetDatabaseFolderButton = nullptr;
  HDRSlider* m_pNNIntensitySlider = nullptr;
  QLabel* m_pNNProtectLabel = nullptr;
  GUI::CComboBox* m_pNNProtectComboBox = nullptr;
  QLabel* m_pNNTrainImageGridSizeLabel = nullptr;
  GUI::CPushButton* m_pNNInfoTrainImageGridSizeButton = nullptr;
  QLabel* m_pNNTrainImageGridSizeWidthLabel = nullptr;
  GUI::CDoubleSpinBox* m_pNNTrainImageGridSizeWidthSpinBox = nullptr;
  QLabel* m_pNNTrainImageGridSizeHeightLabel = nullptr;
  GUI::CDoubleSpinBox* m_pNNTrainImageGridSizeHeightSpinBox = nullptr;
  GUI::CPushButton* m_pNNSizeChannelButton = nullptr;
  QLabel* m_pNNCheckLabel = nullptr;
  GUI::CPushButton* m_pNNInfoCheckButton = nullptr;
  GUI::CPushButton* m_pNNCheckImprovementButton = nullptr;
  GUI::CPushButton* m_pNNCheckOverfittingButton = nullptr;
  GUI::CPushButton* m_pNNDestChannelButton = nullptr;
  GUI::CPushButton* m_pNNConvolutionBlurChannelsButton = nullptr;
  GUI::CDoubleSpinBox* m_pNNIterSpinBox = nullptr;
  GUI::CDoubleSpinBox* m_pNNSubdivideSpinBox = nullptr;
  GUI::CDoubleSpinBox* m_pNNRndSpinBox = nullptr;
  GUI::CDoubleSpinBox* m_pNNEtaMulSpinBox = nullptr;
  GUI::CDoubleSpinBox* m_pNNSAmpSpinBox = nullptr;
  GUI::CDoubleSpinBox* m_pNNSLenSpinBox = nullptr;
  GUI::CPushButton* m_pNNResetButton = nullptr;
  GUI::CPushButton* m_pNNTrainButton = nullptr;
  GUI::CPushButton* m_pNNActiveButton = nullptr;
  GUI::CPushButton* m_pNNAutoUpdateUIButton = nullptr;
  GUI::CPushButton* m_pNNAutoUpdateImageButton = nullptr;
  GUI::CPushButton* m_pNNAutoSaveImageButton = nullptr;
  QTextBrowser* m_pNNTextBrowser = nullptr;
  GUI::CPushButton* m_pNNExportButton = nullptr;
  GUI::CPushButton* m_pNNImportButton = nullptr;
  // The option rows' labels and info buttons, by family (null where a family
  // shares its row's label); the 19 info buttons in the info table's order.
  QLabel* m_apFamilyLabels[int(ENNFamily::eCount)] = {};
  QVector<GUI::CPushButton*> m_vInfoButtons;

  // What the last training run ended with.
  enum class ETrainStop { eNone, eDone, eCancelled, eImprovement, eOverfitting };
  ETrainStop m_eLastStop = ETrainStop::eNone;

 public Q_SLOTS:
  // Options and state.
  void NNSizeButtonClicked();
  void NNDestSizeButtonClicked();
  void NNPrecisionButtonClicked();
  void NNSizeChannelButtonClicked();
  void NNDestChannelButtonClicked();
  void NNGridButtonClicked();
  void NNFourierButtonClicked();
  void NNSubdivideModeButtonClicked();
  void NNExtendedLayerButtonClicked();
  void NNIterButtonClicked();
  void NNUpdateAutoButtonClicked();
  void NNIntensitySliderChanged();
  void NNProtectComboBoxChanged(int index);
  void ActiveNNButtonClicked();
  void ResetNNButtonClicked();
  void NNInfoButtonClicked();
  // Training and the training images.
  void TrainNNButtonClicked();
  void LoadNNOriginalImageFromFilepath(const QString& path);
  void LoadNNDestinationImageFromFilepath(const QString& path);
  void GetNNOriginalImageButtonClicked();
  void GetNNDestinationImageButtonClicked();
  void LoadNNOriginalImageButtonClicked();
  void LoadNNDestinationImageButtonClicked();
  void NNExchangeImagesButtonClicked();
  void SaveNNOriginalImageButtonClicked();
  void SaveNNDestinationImageButtonClicked();
  void CompareNNTrainImagesButtonClicked();
  // Catalogue and files.
  void NNComboBoxChanged(int index);
  void NNHandleComboBoxIndex(bool handlePreviews);
  void NNDatabaseBrowserButtonClicked();
  void NNAddDatabaseButtonClicked();
  void NNDelDatabaseButtonClicked();
  void NNSetDatabaseFolderButtonClicked();
  void ImportNNButtonClicked();
  void ExportNNButtonClicked();
  void ExportNoImagesNNButtonClicked();

 private:
  void BuildRows(QVBoxLayout* layout);
  // The parts of BuildRows in creation order: the buttons made before any row,
  // then the rows.
  void MakeNNOptionButtons();
  void MakeNNChannelButtons();
  void BuildNNTrainRows(QVBoxLayout* layout);
  void BuildNNDatabaseRows(QVBoxLayout* layout);
  void BuildNNOptionRows(QVBoxLayout* layout);
  void BuildNNImageRows(QVBoxLayout* layout);
  void BuildNNArchitectureRows(QVBoxLayout* layout);
  GUI::CPushButton* InfoButton(const char* member) const;
  QHBoxLayout* FamilyRow(QVBoxLayout* layout, ENNFamily f, std::initializer_list<QWidget*> before);
  // Refresh, recompute and the preset tiles; the first form stops the tile
  // previews before the refresh.
  void ChangeSequence(bool stopFirst = false);
  void ExclusiveResetting(ENNFamily f);
  void AtMostOne(ENNFamily f);
  void Exclusive(ENNFamily f);
  void RenderPreview(const uint16_t* image, QLabel* label) const;
  void LoadTrainingImage(const QString& path, bool source);
  void TakeCurrentResult(bool source);
  void SaveTrainingImage(bool source);
  void ResetAfterImageChange();
  QString DialogFolder(bool presets) const;
  void ExportWithDialog(bool disableImageSaving);
  int FamilyValue(ENNFamily f, int64_t none) const;

  QVector<GUI::CPushButton*> m_aFamilies[int(ENNFamily::eCount)];
};
