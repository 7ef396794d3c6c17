#pragma once
// Steps the batch window's user paths share: the window a step receives,
// typing into a path field, the first-start information box.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "kit/combobox.h"
#include "program/user_driver.h"
#include "windows/batch/batch_window.h"

namespace userpath {

// The batch window a step receives, on the screen; null (the window
// closed, the failure checked) when it is another window.
inline HDRBatchWindow* BatchWindowShown(QWidget* modal) {
  auto* window = qobject_cast<HDRBatchWindow*>(modal);
  if (!Check(window != nullptr,
             QStringLiteral("the batch window expected, got ") + modal->metaObject()->className())) {
    modal->close();
    return nullptr;
  }
  WaitShown(window);
  return window;
}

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
