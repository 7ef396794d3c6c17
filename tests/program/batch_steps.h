#pragma once
// Steps the batch window's user paths share: typing into a path field, the
// first-start information box, a pick from one of the window's lists.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "kit/combobox.h"
#include "program/user_driver.h"

namespace userpath {

// Clicks into the field, clears it, types the text and presses Return.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The first-start information box: its first visible button.
inline void ClickFirstButton(QWidget* modal) {
  for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
    if (b->isVisible()) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  Fail(QStringLiteral("the information box has no button"));
  modal->close();
}

// Opens the list with the mouse and clicks its row once it takes clicks.
inline void ChooseItem(GUI::CComboBox* combo, int row) {
  QTest::mouseClick(combo, Qt::LeftButton);
  if (!WaitFor([combo] { return combo->view()->isVisible(); }, QStringLiteral("the list opens"), 10000)) return;
  QTest::qWait(QApplication::doubleClickInterval() + 200);
  QAbstractItemView* list = combo->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(combo->model()->index(row, 0)).center());
  WaitFor([list] { return !list->isVisible(); }, QStringLiteral("the list closes"), 10000);
}

}  // namespace userpath
