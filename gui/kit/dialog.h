#pragma once
// Base of the modal tool windows: a modal run whose result tells accepted,
// rejected and closed by the program apart.

#include <QDialog>

namespace GUI {

enum EDialogResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

class CDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CDialog(QWidget* parent);
  ~CDialog() override;

  EDialogResult Show();
  // Closes a visible dialog as closed by the program; a hidden one is left alone.
  void CloseControlled();

 protected:
  bool m_bControlledClose = false;
};

}  // namespace GUI
