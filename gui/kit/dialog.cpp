#include "kit/dialog.h"

#include <cstdio>

#include "kit/gui_services.h"
#include "kit/prompt.h"

namespace GUI {

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

CDialog::~CDialog() = default;

EDialogResult CDialog::Show() {
  m_bControlledClose = false;
  // The modal run goes through the prompt, so a script can run it as well.
  SPrompt prompt;
  prompt.eKind = EPromptKind::eModalWindow;
  prompt.pParent = parentWidget();
  prompt.strTitle = windowTitle();
  prompt.pDialog = this;
  const int r = GuiServices().prompt().ask(prompt).iResult;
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
