#pragma once
// The LUT panel of the post-processing dock: the LUT switch and reset, a
// .cube file loaded from disk or from the LUT database folder (its combo box
// lists the folder's files, its browser shows them side by side), a LUT made
// from a photo (stepping through the photos of its folder), from the result
// on display, from the difference between the HDR image and the result, from
// a Hald image or new and neutral, exported as .cube or Hald image, the
// loaded LUT stored under a name in the database, an entry deleted, the
// folder chosen, and the intensity with which the LUT acts. The other
// adjustments live in the LUT state and act through the pipeline's getters;
// their controls, the size, type and layer rows and the exports stay hidden.

#include <QList>
#include <QString>

#include <initializer_list>

#include "content/database_folders.h"
#include "postprocessing/panel_common.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace GUI {
class CPushButton;
}

// The title of a LUT made from a photo: the file name without its last
// suffix (empty when nothing is left).
QString LUTTitleFromPath(QString path);

class CLUTPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CLUTPanel(HDRPostProcessingDockWidget& dock);
  void InitializeLUTArea();
  void FillLUTComboBox();
  void UpdateLUTArea();

  QGroupBox* m_pLUTGroupBox = nullptr;
  GUI::CPushButton* m_pLUTResetButton = nullptr;
  GUI::CPushButton* m_pLUTLoadFromImageButton = nullptr;
  GUI::CPushButton* m_pLUTCreateNewButton = nullptr;
  GUI::CPushButton* m_pLUTLoadFromFileButton = nullptr;
  GUI::CPushButton* m_pLUTPrevImageButton = nullptr;
  GUI::CPushButton* m_pLUTNextImageButton = nullptr;
  GUI::CPushButton* m_pLUTBrowserButton = nullptr;
  GUI::CPushButton* m_pLUTSaveButton = nullptr;
  GUI::CPushButton* m_pLUTSaveHaldButton = nullptr;
  QLabel* m_pLUTLayerLabel = nullptr;
  GUI::CPushButton* m_pLUTLayerBrowserButton = nullptr;
  GUI::CPushButton* m_pLUTResetParameterButton = nullptr;
  GUI::CPushButton* m_pLUTResetBalanceButton = nullptr;
  GUI::CPushButton* m_pLUTResetColortoneButton = nullptr;
  GUI::CPushButton* m_pLUTResetProtectButton = nullptr;
  QLabel* m_pLUTDatabaseLabel = nullptr;
  GUI::CPushButton* m_pLUTAddDatabaseButton = nullptr;
  GUI::CPushButton* m_pLUTDelDatabaseButton = nullptr;
  GUI::CPushButton* m_pLUTSetDatabaseFolderButton = nullptr;
  QLabel* m_pLUTLayerSpacer = nullptr;  // the spacer below the layer row
  // Rows the refresh never shows: sizes, types, exports, layer, the sections.
  QList<QWidget*> m_apLUTHiddenWidgets;

  // Makes the LUT from a photo (empty path: ask for one); `reset` resets the
  // LUT state first, otherwise the adjustments stay.
  void CreateLUTFromImage(const QString& path, bool reset);
  // The difference method's notice shows once per program run (the panel
  // lives as long as the dock, which the program builds once).
  bool m_bDifferenceInfoPending = true;

 public Q_SLOTS:
  void lutResetButtonClicked();
  void lutActiveButtonClicked();
  void lutLoadFromFileButtonClicked();
  void lutComboBoxChanged(int index);
  void lutAddDatabaseButtonClicked();
  void lutDelDatabaseButtonClicked();
  void lutSetDatabaseFolderButtonClicked();
  void lutSliderChanged();
  void lutCreateNewButtonClicked();
  void lutLoadFromImageButtonClicked();
  void lutLoadFromActualImageButtonClicked();
  void lutCreateFromImageDifferenceButtonClicked();
  void lutLoadFromHaldImageButtonClicked();
  void lutSaveButtonClicked();
  void lutSaveHaldButtonClicked();
  void lutResetParameterButtonClicked();
  void lutResetBalanceButtonClicked();
  void lutResetColortoneButtonClicked();
  void lutResetProtectButtonClicked();
  void lutSectionToggleClicked();
  void lutLoadIndexAddImage(qint32 step);
  void lutPrevImageButtonClicked();
  void lutNextImageButtonClicked();
  void lutSizeButtonClicked();
  void lutTypeButtonClicked();
  void lutBrowserButtonClicked();
  void lutLayerBrowserButtonClicked();

 private:
  // The parts of InitializeLUTArea, in creation order.
  void BuildLUTSourceRows(QVBoxLayout* layout);
  void BuildLUTDatabaseRows(QVBoxLayout* layout);
  void ConnectLUTArea();
  GUI::CPushButton* Hidden(GUI::CPushButton* b);
  // Refresh, recompute and the preset tiles.
  void ChangeSequence();
  // The adjusted table from the loaded one and the sliders.
  void CalcAdjusted();
  // Sets sliders [first, last] of the table back silently, then the change
  // sequence.
  void ResetSliders(int first, int last, bool colourSpace);
  // Makes one button of a group the checked one; true when it was not before.
  bool Exclusive(QObject* sender, std::initializer_list<GUI::CPushButton*> group);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The picture a press on which makes a LUT from a photo. The panel keeps
  // its own pointer: the filter also sees the label's events while the dock
  // is being destroyed, when the dock's members are gone.
  QObject* m_pImageLabel = nullptr;
};
