#pragma once
// Steps the batch window's user paths share: typing into a path field, the
// first-start information box.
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
  Click(edit);
  Key(edit, Qt::Key_A, Qt::ControlModifier);
  Key(edit, Qt::Key_Delete);
  Type(edit, text);
  Key(edit, Qt::Key_Return);
}

// The first-start information box: its first visible button.
inline void ClickFirstButton(QWidget* modal) {
  for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
    if (b->isVisible()) {
      Click(b);
      return;
    }
  Fail(QStringLiteral("the information box has no button"));
  modal->close();
}

}  // namespace userpath
