// Information › "Rawformat Window...": the supported camera window lists
// every maker's cameras; choosing one maker in its filter shows that maker's
// cameras alone; Schließen closes it.
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "kit/combobox.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "windows/rawformat/rawformat_window.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

void Drive(HDRMainWindow& w, CUser& user, int) {
  user.expect(QStringLiteral("the supported camera window"), [](QWidget* modal) {
    auto* window = qobject_cast<HDRRawformatWindow*>(modal);
    if (!Check(window != nullptr,
               QStringLiteral("the camera window expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    WaitShown(window);
    WaitFor([&] { return !window->m_pTextBrowser->toPlainText().isEmpty(); },
            QStringLiteral("the camera list is filled"), 10000);
    const QString all = window->m_pTextBrowser->toPlainText();
    Check(all.contains(QLatin1String("EOS 5D")) && all.contains(QLatin1String("D850")),
          QStringLiteral("the list of all makers lacks known cameras"));
    GUI::CComboBox* box = window->m_pProducerComboBox;
    const int nikon = box->findText(QStringLiteral("Nikon"));
    if (!Check(nikon >= 2, QStringLiteral("the filter offers no Nikon"))) {
      window->close();
      return;
    }
    // The user opens the list and clicks the maker in it.
    Click(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView* list = box->view();
    if (!WaitFor([&] { return list->isVisible(); }, QStringLiteral("the maker list opens"), 10000)) {
      window->close();
      return;
    }
    const QModelIndex item = box->model()->index(nikon, 0);
    list->scrollTo(item);
    // The list takes no click in its first double-click interval.
    QTest::qWait(QApplication::doubleClickInterval() + 300);
    Click(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    WaitFor([&] { return !list->isVisible(); }, QStringLiteral("the maker list closes"), 10000);
    Check(box->currentIndex() == nikon, QStringLiteral("the click did not choose Nikon"));
    WaitFor([&] { return window->m_pTextBrowser->toPlainText() != all; },
            QStringLiteral("the list follows the maker"), 10000);
    const QString nikonPage = window->m_pTextBrowser->toPlainText();
    Shot(QStringLiteral("nikon_only"));
    Check(nikonPage.contains(QLatin1String("D850")), QStringLiteral("Nikon's list lacks the D850"));
    Check(!nikonPage.contains(QLatin1String("EOS 5D")), QStringLiteral("Nikon's list still shows Canon cameras"));
    Check(nikonPage.size() < all.size() / 4, QStringLiteral("the filtered list is not shorter"));
    Click(window->m_pCloseButton);
  });
  ClickMenu(w, "rawformatWindowAct");
  user.checkDone(QStringLiteral("Information › Rawformat Window"));
  Check(winlookup::ToolWindow(w, "Rawformat window") && !winlookup::ToolWindow(w, "Rawformat window")->isVisible(),
        QStringLiteral("the camera window stays open"));
}

// CTest: Program.TheSupportedCameraListFollowsTheChosenMaker rawformat
VEXO_USER_PATH({QStringLiteral("rawformat"), nullptr, &Drive, nullptr});

}  // namespace
