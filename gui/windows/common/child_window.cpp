#include "windows/common/child_window.h"

IChildWindow::IChildWindow(QWidget* parent, const QString& objectName) : HDRInfoDialog(parent, SBare{}) {
  setObjectName(objectName);
  setWindowTitle(objectName);
}

IOptionsWindow::IOptionsWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("options_window")) {}

IWelcomeWindow::IWelcomeWindow(QWidget* parent, const QString& welcomeText)
    : IChildWindow(parent, QStringLiteral("m_pWelcomeWindow")), m_strWelcomeText(welcomeText) {}
