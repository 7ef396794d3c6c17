#pragma once
// The selective painter's gradient dialog: the 88 gradient presets as
// buttons; a click picks one and accepts, "Schließen" rejects.

#include <array>

#include "kit/dialog.h"

class QPushButton;

class CGradientDialog : public GUI::CDialog {
  Q_OBJECT
 public:
  static constexpr int kItems = 88;
  explicit CGradientDialog(QWidget* parent);
  int m_iSelectedItem = 0;
  QPushButton* Item(int i) const { return i >= 1 && i <= kItems ? m_apItems[size_t(i - 1)] : nullptr; }
  QPushButton* m_pCloseButton = nullptr;

 public Q_SLOTS:
  void OnClose();
  void OnItem(int i);

 private:
  std::array<QPushButton*, kItems> m_apItems{};
};
