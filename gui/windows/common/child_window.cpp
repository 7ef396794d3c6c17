#include "windows/common/child_window.h"

CChildWindow::CChildWindow(QWidget* parent, const QString& objectName) : HDRInfoDialog(parent, SBare{}) {
  setObjectName(objectName);
  setWindowTitle(objectName);
}

IOptionsWindow::IOptionsWindow(QWidget* parent) : CChildWindow(parent, QStringLiteral("options_window")) {}

IWelcomeWindow::IWelcomeWindow(QWidget* parent, const QString& welcomeText)
    : CChildWindow(parent, QStringLiteral("m_pWelcomeWindow")), m_strWelcomeText(welcomeText) {}
