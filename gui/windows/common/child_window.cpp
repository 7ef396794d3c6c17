#include "windows/common/child_window.h"

#include <QDir>
#include <QFile>

#include "core/buffers.h"

IChildWindow::IChildWindow(QWidget* parent, const QString& objectName) : HDRInfoDialog(parent, SBare{}) {
  setObjectName(objectName);
  setWindowTitle(objectName);
}

IOptionsWindow::IOptionsWindow(QWidget* parent) : IChildWindow(parent, QStringLiteral("options_window")) {}

double IOptionsWindow::getUndoSafetyMemGB() const {
  double total = -1.0, free = -1.0;
  MP_UI_GetDiskSpace(QFile::encodeName(QDir::homePath()).constData(), &total, &free);
  return total > 0.0 ? total / 10.0 : 0.0;
}

IWelcomeWindow::IWelcomeWindow(QWidget* parent, const QString& welcomeText)
    : IChildWindow(parent, QStringLiteral("m_pWelcomeWindow")), m_strWelcomeText(welcomeText) {}
