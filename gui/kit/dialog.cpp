#include "kit/dialog.h"

#include <cstdio>

namespace GUI {

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

CDialog::~CDialog() = default;

EDialogResult CDialog::Show() {
  m_bControlledClose = false;
  const int r = exec();
  EDialogResult result = eCONTROLLED_CLOSED;
  if (!m_bControlledClose) {
    if (r == QDialog::Accepted) result = eACCEPTED;
    else if (r == QDialog::Rejected) result = eREJECTED;
  }
  static constexpr const char* kNames[] = {"eACCEPTED", "eREJECTED", "eCONTROLLED_CLOSED"};
  std::printf("GUI::CDialog::Show() -> Return value: %s\n", kNames[result]);
  std::fflush(stdout);
  return result;
}

void CDialog::CloseControlled() {
  if (!isVisible()) return;
  m_bControlledClose = true;
  reject();
  std::puts("GUI::CDialog::CloseControlled() -> Window closed.");
  std::fflush(stdout);
}

}  // namespace GUI
