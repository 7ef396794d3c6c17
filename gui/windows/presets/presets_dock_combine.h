#pragma once
// HDRPresetCombineWindow: makes a new user preset from two presets A and B
// of the presets dock, A's operators followed by B's ("Addieren"), with a
// preview of A, of B and of the combination.

#include <QString>

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class QPushButton;
class QShowEvent;
class QTabWidget;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;
namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public CChildWindow {
  Q_OBJECT
 public:
  HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);
  ~HDRPresetCombineWindow() override;

  QString tempPathA() const;
  QString tempPathB() const;

  HDRPresetsDockWidget* m_pPresetsDock = nullptr;
  QPushButton* m_pConfirmButton = nullptr;
  QPushButton* m_pCancelButton = nullptr;
  QTabWidget* m_pTabWidget = nullptr;
  GUI::CComboBox* m_pPresetAComboBox = nullptr;
  GUI::CComboBox* m_pPresetBComboBox = nullptr;
  HDRPresetGroupBox* m_pPresetAGroupBox = nullptr;
  HDRPresetGroupBox* m_pPresetBGroupBox = nullptr;
  HDRPresetGroupBox* m_pResultGroupBox = nullptr;
  QString m_sNewPresetFilePath;
  bool m_bPresetSaved = false;

 public Q_SLOTS:
  void confirmClicked();
  void cancelClicked();
  void tabChanged(int index);
  void presetSelected(int index);
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The new file was written by this window (only then is it removed).
  bool m_bNewFileWritten = false;
  QString m_strSavedInfoText;
};

// The window's row in the program's table of tool windows.
SToolRow PresetCombineToolRow();
