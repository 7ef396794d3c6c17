#pragma once
// The LUT panel of the post-processing dock: the LUT switch and reset, a
// .cube file loaded from disk or from the LUT database folder (its combo box
// lists the folder's files), the loaded LUT stored under a name in the
// database, an entry deleted, the folder chosen, and the intensity with which
// the LUT acts. The other adjustments live in the LUT state and act through
// the pipeline's getters.

#include <QString>

#include "postprocessing/panel_common.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace GUI {
class CPushButton;
}

// A database name as entered: trimmed; empty when it cannot name a file of
// the folder (empty, a path separator, "." or "..").
QString CheckedLUTDatabaseName(const QString& entered);
// The names the database folder lists: ".cube" files in character-code
// order of the full file names, every ".cube" removed in any letter case.
QStringList ListLUTDatabase(const QString& folder);

class CLUTPanel : public CDockPanel {
  Q_OBJECT
 public:
  explicit CLUTPanel(HDRPostProcessingDockWidget& dock);
  void InitializeLUTArea();
  void FillLUTComboBox();
  void UpdateLUTArea();

  QGroupBox* m_pLUTGroupBox = nullptr;
  GUI::CPushButton* m_pLUTResetButton = nullptr;
  GUI::CPushButton* m_pLUTLoadFromFileButton = nullptr;
  QLabel* m_pLUTDatabaseLabel = nullptr;
  GUI::CPushButton* m_pLUTAddDatabaseButton = nullptr;
  GUI::CPushButton* m_pLUTDelDatabaseButton = nullptr;
  GUI::CPushButton* m_pLUTSetDatabaseFolderButton = nullptr;
  QLabel* m_pLUTLayerSpacer = nullptr;  // the spacer below the layer row

 public Q_SLOTS:
  void lutResetButtonClicked();
  void lutActiveButtonClicked();
  void lutLoadFromFileButtonClicked();
  void lutComboBoxChanged(int index);
  void lutAddDatabaseButtonClicked();
  void lutDelDatabaseButtonClicked();
  void lutSetDatabaseFolderButtonClicked();
  void lutSliderChanged();

 private:
  // Refresh, recompute and the preset tiles.
  void ChangeSequence();
  // The adjusted table from the loaded one and the sliders.
  void CalcAdjusted();
  bool Ask(const QString& title, const QString& text) const;
  void Inform(const QString& title, const QString& text) const;
};
