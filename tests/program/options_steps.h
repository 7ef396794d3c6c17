#pragma once
// The step the options paths share: the options window a path expects,
// shown at one of its pages by a click on the page's tab.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "program/user_driver.h"
#include "util/desktop_utils.h"
#include "windows/options/options_window.h"

namespace userpath {

// The display language the program starts in ("locale" of its [General]).
inline QString LanguageFile() { return UserFolderPath() + QStringLiteral("language.ini"); }

// The options window in `modal` with the page `page` clicked to; null (the
// window closed and the check failed) when the modal is something else or
// the page is missing.
inline HDROptionsWindow* ShowOptionsPage(QWidget* modal, QWidget* HDROptionsWindow::*page, const QString& name) {
  auto* options = qobject_cast<HDROptionsWindow*>(modal);
  if (!Check(options != nullptr,
             QStringLiteral("the options window expected, got ") + modal->metaObject()->className())) {
    modal->close();
    return nullptr;
  }
  WaitShown(options);
  QTabWidget* tabs = options->m_pTabWidget;
  const int index = tabs ? tabs->indexOf(options->*page) : -1;
  if (!Check(index >= 0, QStringLiteral("the options have no %1 page").arg(name))) {
    options->close();
    return nullptr;
  }
  Click(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
  return options;
}

}  // namespace userpath
