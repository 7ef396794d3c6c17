// Spin boxes, colour element, combo box and line edit.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/colorelement.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "kit_test_support.h"
#include "support/fresh_kit_hosts.h"

using kittest::ScopedEngine;
using kittest::SetStyle;

namespace {

QWheelEvent WheelUp(QWidget* w) {
  const QPointF local(w->width() / 2.0, w->height() / 2.0);
  return QWheelEvent(local, w->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
}

// A window that holds the widget and has the keyboard focus.
void Activate(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class MainWindowPresent {
 public:
  MainWindowPresent() { m_context.services.pMainWindow = &m_link; }

 private:
  testsupport::CFreshMainWindowLink m_link;
  GUI::CScopedGuiServices m_context;
};

QRgb FieldColour(GUI::CColorElement& e) { return e.Field()->pixmap().toImage().pixel(0, 0); }

}  // namespace

TEST(SpinBox, BaseBehaviourAndScreenSize) {
  {
    ScopedEngine screen(1920, 1080);
    GUI::CSpinBox box(nullptr);
    EXPECT_EQ(box.size(), QSize(40, 22));
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(box.keyboardTracking());
    EXPECT_EQ(box.alignment(), Qt::AlignRight);
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(box.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
  }
  ScopedEngine large(3840, 2160);
  GUI::CDoubleSpinBox box(nullptr);
  EXPECT_EQ(box.size(), QSize(50, 28));
}

TEST(SpinBox, WheelOnlyWithFocus) {
  QWidget window;
  QVBoxLayout* l = new QVBoxLayout(&window);
  GUI::CSpinBox* box = new GUI::CSpinBox(&window);
  QPushButton* other = new QPushButton(QStringLiteral("other"), &window);
  l->addWidget(box);
  l->addWidget(other);
  box->setRange(0, 100);
  box->setValue(50);
  Activate(&window);
  other->setFocus();
  QWheelEvent wheel = WheelUp(box);
  QApplication::sendEvent(box, &wheel);
  EXPECT_EQ(box->value(), 50);
  EXPECT_FALSE(wheel.isAccepted());
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
  QWheelEvent wheel2 = WheelUp(box);
  QApplication::sendEvent(box, &wheel2);
  EXPECT_EQ(box->value(), 51);
  other->setFocus();
  EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

TEST(SpinBox, SilentSettersUnblockTheSignals) {
  QSpinBox box;
  box.blockSignals(true);
  EXPECT_TRUE(GUI::SetSpinBoxValue(&box, 5, false));
  EXPECT_FALSE(box.signalsBlocked());
  QSignalSpy changed(&box, &QSpinBox::valueChanged);
  GUI::SetSpinBoxValue(&box, 7, true);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(box.value(), 7);
  QDoubleSpinBox d;
  QSignalSpy dchanged(&d, &QDoubleSpinBox::valueChanged);
  GUI::SetDoubleSpinBoxValue(&d, 2.5, true);
  GUI::SetDoubleSpinBoxValue(&d, 3.5, false);
  EXPECT_EQ(dchanged.count(), 1);
  EXPECT_FALSE(d.signalsBlocked());
}

TEST(SpinBoxExt, StartsInTheMiddleAndSignalsOnlyRealChanges) {
  GUI::CSpinBoxExt box(nullptr, 0, 255);
  EXPECT_EQ(box.GetValue(), 127);
  EXPECT_EQ(box.ResetValue(), 127);
  EXPECT_EQ(box.MarkedValue(), 127);
  EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
  GUI::CSpinBoxExt negative(nullptr, -5, 2);
  EXPECT_EQ(negative.GetValue(), -1);  // truncated toward zero

  QSignalSpy changed(&box, &GUI::CSpinBoxExt::SigValueChanged);
  box.SetValue(10, true);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(box.SetValue(300, false));
  EXPECT_EQ(box.GetValue(), 255);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_FALSE(box.SetValue(300, false));
  EXPECT_EQ(changed.count(), 1);
  box.SetResetValue(900);
  EXPECT_EQ(box.ResetValue(), 255);
  EXPECT_TRUE(box.IsAtResetValue());
  box.SetResetValue(20);
  box.Reset(false);
  EXPECT_EQ(box.GetValue(), 20);
  EXPECT_EQ(changed.count(), 2);
  box.setValue(21);  // as typed by the user
  EXPECT_EQ(changed.count(), 3);
}

TEST(SpinBoxExt, MarkColourShowsADeviation) {
  GUI::CSpinBoxExt box(nullptr, 0, 255);
  box.SetMarkEnabled(true);
  box.SetMarkedValue(50);
  box.SetValue(60, true);
  box.show();
  const QString base = QStringLiteral(
      "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");
  EXPECT_EQ(box.styleSheet(), base + QStringLiteral("QSpinBox { color: #ff0000; }"));
  EXPECT_FALSE(box.IsAtMarkedValue());
  box.SetValue(50, false);
  EXPECT_EQ(box.styleSheet(), base);
  EXPECT_TRUE(box.IsAtMarkedValue());
  box.SetMarkEnabled(false);
  EXPECT_FALSE(box.IsAtMarkedValue());
}

TEST(ColorElement, RgbBoxesFollowTheColourSilently) {
  SetStyle(2, 0x676767, false, 2);
  MainWindowPresent main;
  GUI::CColorElement element(0, true, nullptr);
  ASSERT_NE(element.Box(2), nullptr);
  ASSERT_NE(element.Field(), nullptr);
  EXPECT_EQ(element.Field()->size(), QSize(20, 20));
  EXPECT_EQ(element.Box(0)->maximum(), 255);
  QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
  element.SetColor(QColor(200, 100, 50));
  EXPECT_EQ(element.Box(0)->GetValue(), 200);
  EXPECT_EQ(element.Box(1)->GetValue(), 100);
  EXPECT_EQ(element.Box(2)->GetValue(), 50);
  EXPECT_EQ(changed.count(), 0);
  element.show();
  EXPECT_EQ(FieldColour(element), qRgb(200, 100, 50));
  EXPECT_EQ(element.Box(0)->styleSheet(),
            QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; }QSpinBox::down-button { width: 0px; "
                           "height: 0px; }QSpinBox { border-style: solid; border-width: 2px; }QSpinBox:enabled { "
                           "border-color: #bf2f2f; }"));
  EXPECT_EQ(element.Field()->styleSheet(), QStringLiteral("border: 2px solid; border-color: #262626;"));

  element.Box(1)->setValue(150);  // a user edit
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(element.Color(), QColor(200, 150, 50));
  EXPECT_EQ(FieldColour(element), qRgb(200, 150, 50));

  element.SetEnabled(false);
  EXPECT_EQ(FieldColour(element), qRgb(0, 0, 0));
  element.SetEnabled(true);
  EXPECT_EQ(FieldColour(element), qRgb(200, 150, 50));
  element.SetReadOnly(true);
  EXPECT_TRUE(element.Box(0)->isReadOnly());
}

// Mode 1 shows hue, HSV saturation and HSL lightness; a change of a box now
// builds the colour from those three instead of reading them as red, green, blue.
TEST(ColorElement, HueSaturationLightnessRoundTrip) {
  GUI::CColorElement element(1, false, nullptr);
  EXPECT_EQ(element.Field(), nullptr);
  EXPECT_EQ(element.Box(0)->maximum(), 359);
  const QColor colours[] = {QColor(200, 100, 50),  QColor(10, 200, 30), QColor(40, 40, 220), QColor(128, 128, 128),
                            QColor(255, 255, 255), QColor(0, 0, 0),     QColor(250, 240, 10)};
  for (const QColor& c : colours) {
    element.SetColor(c);
    EXPECT_EQ(element.Box(0)->GetValue(), std::max(c.hue(), 0));
    EXPECT_EQ(element.Box(1)->GetValue(), c.saturation());
    EXPECT_EQ(element.Box(2)->GetValue(), c.lightness());
    element.OnComponentChanged();
    const QColor back = element.Color();
    EXPECT_LE(
        std::abs(back.red() - c.red()) + std::abs(back.green() - c.green()) + std::abs(back.blue() - c.blue()), 6)
        << c.name().toStdString() << " came back as " << back.name().toStdString();
  }
  element.SetColor(QColor(200, 100, 50));
  element.Box(0)->setValue(120);  // the user turns the hue to green
  EXPECT_NEAR(element.Color().hue(), 120, 1);
  EXPECT_NEAR(element.Color().lightness(), QColor(200, 100, 50).lightness(), 2);
}

TEST(ColorElement, FieldOnlyModeAndNoFieldWithoutMainWindow) {
  GUI::CColorElement withoutMain(2, true, nullptr);
  EXPECT_EQ(withoutMain.Field(), nullptr);
  EXPECT_EQ(withoutMain.Box(0), nullptr);
  MainWindowPresent main;
  GUI::CColorElement fieldOnly(2, QSize(30, 12), nullptr);
  ASSERT_NE(fieldOnly.Field(), nullptr);
  EXPECT_EQ(fieldOnly.Field()->size(), QSize(30, 12));
  fieldOnly.SetColor(Qt::blue);
  EXPECT_EQ(FieldColour(fieldOnly), qRgb(0, 0, 255));
  GUI::CColorElement none(0, QSize(0, 0), nullptr);
  EXPECT_EQ(none.Field(), nullptr);
  none.show();  // the gradient border sheets parse
  GUI::CColorElement hsl(1, false, nullptr);
  hsl.show();
  hsl.grab();
}

TEST(ComboBox, HeightWheelAndArrowKeys) {
  {
    ScopedEngine large(3840, 2160);
    GUI::CComboBox combo(nullptr, false);
    EXPECT_EQ(combo.height(), 32);
  }
  QWidget window;
  QVBoxLayout* l = new QVBoxLayout(&window);
  GUI::CComboBox* combo = new GUI::CComboBox(&window, false);
  QPushButton* other = new QPushButton(QStringLiteral("other"), &window);
  l->addWidget(combo);
  l->addWidget(other);
  combo->addItems(
      {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"), QStringLiteral("delta")});
  EXPECT_EQ(combo->height(), 24);
  Activate(&window);
  other->setFocus();
  QWheelEvent wheel = WheelUp(combo);
  QApplication::sendEvent(combo, &wheel);
  EXPECT_FALSE(wheel.isAccepted());
  EXPECT_EQ(combo->currentIndex(), 0);
  combo->setFocus();
  combo->setCurrentIndex(2);
  QWheelEvent wheel2 = WheelUp(combo);
  QApplication::sendEvent(combo, &wheel2);
  EXPECT_EQ(combo->currentIndex(), 1);

  combo->SetArrowKeysAllowed(false);
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(combo->currentIndex(), 1);
  QTest::keyClick(combo, Qt::Key_D);
  EXPECT_EQ(combo->currentIndex(), 3);
  combo->SetArrowKeysAllowed(true);
  QTest::keyClick(combo, Qt::Key_Up);
  EXPECT_EQ(combo->currentIndex(), 2);
}

// The list is made when it first opens (the operator dock holds hundreds of
// boxes that are never opened), and a list its owner sets is connected then.
TEST(ComboBox, TheListIsMadeAndConnectedWhenItFirstOpens) {
  GUI::CComboBox combo(nullptr, false);
  combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  Activate(&combo);
  EXPECT_EQ(combo.findChild<QAbstractItemView*>(), nullptr);
  auto* list = new QListView;
  combo.setView(list);
  combo.showPopup();
  ASSERT_TRUE(list->isVisible());
  QSignalSpy menus(&combo, &GUI::CComboBox::SigContextMenu);
  Q_EMIT list->customContextMenuRequested(list->visualRect(combo.model()->index(1, 0)).center());
  ASSERT_EQ(menus.count(), 1);
  EXPECT_EQ(menus.at(0).at(0).toInt(), 1);
  combo.hidePopup();
}

TEST(ComboBox, ListClosedContextMenuAndRightClick) {
  GUI::CComboBox combo(nullptr, false);
  combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
  Activate(&combo);
  QSignalSpy closed(&combo, &GUI::CComboBox::SigListClosed);
  QSignalSpy highlighted(&combo, &QComboBox::highlighted);
  combo.showPopup();
  EXPECT_TRUE(combo.IsListOpen());
  EXPECT_GE(highlighted.count(), 1);
  EXPECT_EQ(highlighted.at(0).at(0).toInt(), 0);

  // A right-button release on the list is swallowed: the list stays open.
  QWidget* viewport = combo.view()->viewport();
  const QPoint row2 = combo.view()->visualRect(combo.model()->index(2, 0)).center();
  QMouseEvent release(QEvent::MouseButtonRelease, row2, viewport->mapToGlobal(row2), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  EXPECT_TRUE(QApplication::sendEvent(viewport, &release));
  EXPECT_TRUE(combo.view()->isVisible());
  EXPECT_EQ(combo.currentIndex(), 0);

  QSignalSpy menus(&combo, &GUI::CComboBox::SigContextMenu);
  const QPoint row3 = combo.view()->visualRect(combo.model()->index(3, 0)).center();
  Q_EMIT combo.view()->customContextMenuRequested(row3);
  ASSERT_EQ(menus.count(), 1);
  EXPECT_EQ(menus.at(0).at(0).toInt(), 3);
  EXPECT_EQ(menus.at(0).at(1).toPoint(), combo.view()->mapToGlobal(row3));

  combo.hidePopup();
  EXPECT_EQ(closed.count(), 1);
  combo.hidePopup();  // already closed
  EXPECT_EQ(closed.count(), 1);
  combo.showPopup();
  combo.view()->setCurrentIndex(combo.model()->index(1, 0));
  QTest::keyClick(combo.view(), Qt::Key_Return);  // chooses the entry
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(closed.count(), 2);
}

TEST(ComboBox, ItemsCanBeDisabledAndTheCurrentOneHighlighted) {
  SetStyle(2, 0x676767, false, 2);
  GUI::CComboBox combo(nullptr, true);
  combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  combo.setCurrentIndex(1);
  EXPECT_EQ(combo.itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(0x59, 0xb0, 0x2f));
  EXPECT_FALSE(combo.itemData(0, Qt::ForegroundRole).isValid());
  combo.setCurrentIndex(2);
  EXPECT_FALSE(combo.itemData(1, Qt::ForegroundRole).isValid());
  EXPECT_TRUE(combo.itemData(2, Qt::ForegroundRole).isValid());

  combo.SetItemEnabled(2, false);
  auto* model = qobject_cast<QStandardItemModel*>(combo.model());
  EXPECT_FALSE(model->item(2)->isSelectable());
  EXPECT_TRUE(combo.itemData(2, Qt::FontRole).value<QFont>().italic());
  combo.SetItemEnabled(2, true);
  EXPECT_TRUE(model->item(2)->isSelectable());
  EXPECT_FALSE(combo.itemData(2, Qt::FontRole).isValid());
  combo.SetItemEnabled(7, false);  // no such entry: nothing

  QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
  combo.SetCurrentIndex(0, true);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(combo.currentIndex(), 0);
  combo.SetCurrentIndex(5, false);
  EXPECT_EQ(combo.currentIndex(), 0);
  combo.SetCurrentIndex(1, false);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(combo.UserIndex(), -2147483647 - 1);

  combo.SetWidenToHint(true);
  combo.show();
  EXPECT_EQ(combo.minimumWidth(), combo.minimumSizeHint().width() + 10);
}

TEST(LineEdit, ClearButtonFollowsTheText) {
  GUI::InitIconTheme();
  GUI::CLineEdit edit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), nullptr);
  edit.resize(200, edit.height());
  edit.show();
  ASSERT_NE(edit.ClearButton(), nullptr);
  EXPECT_FALSE(edit.ClearButton()->isVisible());
  QTest::keyClicks(&edit, QStringLiteral("abc"));
  EXPECT_TRUE(edit.ClearButton()->isVisible());
  EXPECT_TRUE(edit.ClearButton()->isEnabled());
  edit.ClearButton()->click();
  EXPECT_TRUE(edit.text().isEmpty());
  EXPECT_FALSE(edit.ClearButton()->isVisible());
  EXPECT_EQ(edit.ClearButton()->size(), QSize(22, 22));
  EXPECT_EQ(edit.styleSheet(), QStringLiteral("QLineEdit {padding-right: 26px;}"));
}

TEST(LineEdit, IconSetsTheLeftPadding) {
  GUI::InitIconTheme();
  GUI::CLineEdit edit(0, QStringLiteral("help"), nullptr);
  EXPECT_EQ(edit.height(), 24);
  edit.show();
  ASSERT_NE(edit.IconLabel(), nullptr);
  EXPECT_EQ(edit.IconLabel()->size(), QSize(22, 22));
  EXPECT_EQ(edit.styleSheet(), QStringLiteral("QLineEdit {padding-left: 30px;}"));
  GUI::CLineEdit plain(0, QString(), nullptr);
  plain.show();
  EXPECT_EQ(plain.IconLabel(), nullptr);
  EXPECT_EQ(plain.ClearButton(), nullptr);
  EXPECT_TRUE(plain.styleSheet().isEmpty());
}

TEST(LineEdit, EditingFinishedForReturnAndTabButNotForAClickElsewhere) {
  QWidget window;
  QVBoxLayout* l = new QVBoxLayout(&window);
  GUI::CLineEdit* edit = new GUI::CLineEdit(0, QString(), &window);
  QPushButton* other = new QPushButton(QStringLiteral("other"), &window);
  l->addWidget(edit);
  l->addWidget(other);
  Activate(&window);
  QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("x"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(finished.count(), 1);
  QTest::keyClicks(edit, QStringLiteral("y"));
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(finished.count(), 1);
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("z"));
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(finished.count(), 2);
}
