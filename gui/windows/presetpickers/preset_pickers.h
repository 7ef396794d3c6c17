#pragma once
// Two modal pickers of one preset each: a grid of the 88 gradient presets and
// the 2 grain styles. The caller runs one and reads m_iChosenPreset: the
// clicked preset's index, or -1 when the window closed without a choice.

#include <array>

#include "windows/common/child_window.h"
#include "windows/common/tool_row.h"

class QLabel;
class QPushButton;

namespace GUI {
class CPushButton;
}

class HDRGradientWindow : public CChildWindow {
  Q_OBJECT
 public:
  static constexpr int kPresets = 88;
  explicit HDRGradientWindow(QWidget* parent);

  int m_iChosenPreset = -1;
  std::array<GUI::CPushButton*, kPresets> m_pPresetButton{};
  QPushButton* m_pCloseButton = nullptr;

 public Q_SLOTS:
  void gradientButtonClicked();
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
};

class HDRGrainDefaultWindow : public CChildWindow {
  Q_OBJECT
 public:
  static constexpr int kPresets = 2;
  explicit HDRGrainDefaultWindow(QWidget* parent);

  int m_iChosenPreset = -1;
  QLabel* m_pQuestionLabel = nullptr;
  std::array<QLabel*, kPresets> m_pPresetNameLabel{};
  std::array<GUI::CPushButton*, kPresets> m_pPresetButton{};

 public Q_SLOTS:
  void graindefaultButtonClicked();
  void confirmClicked();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The window's row in the program's table of tool windows.
SToolRow GrainDefaultToolRow();
SToolRow GradientToolRow();
