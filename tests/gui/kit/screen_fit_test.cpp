// Windows stay on the screen with their action buttons in view. A window
// that does not fit is laid out for the screen before anything scrolls:
// margins shrink, views give up minimum size, declared panels stack or
// become tabs; what still does not fit scrolls, the declared action row
// below it in view. A message box is never rearranged: it keeps the size its
// text and buttons need, and one taller than the screen scrolls its text; a
// floating dock too tall scrolls its widget. One past an edge moves in, one that fits stays. A
// window that belongs to another opens centred on it, every time it opens,
// unless the program placed it; the action row never goes into a tab;
// fields held at a fixed width narrow before the window scrolls sideways.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "kit/messagebox.h"
#include "kit/screen_fit.h"

namespace {

using GUI::CScreenFit;

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override { qApp->installEventFilter(&fit); }
  void TearDown() override { qApp->removeEventFilter(&fit); }
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
  // Shown, settled (the second fit after the show) and exposed.
  static void ShowAndSettle(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // The widget lies inside its window and inside the visible part of every
  // scroll area above it.
  static bool InView(const QWidget* w) {
    const QRect at = OnScreen(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      if (auto* area = qobject_cast<const QAbstractScrollArea*>(p))
        if (!OnScreen(area->viewport()).contains(at)) return false;
      if (p->isWindow()) return OnScreen(p).contains(at) && available().contains(at);
    }
    return false;
  }
  static QScrollArea* Scroll(QWidget& window) {
    return window.findChild<QScrollArea*>(QStringLiteral("screen_fit_scroll"));
  }
  GUI::CScreenFit fit;
};

// A window larger than the screen in both directions, with an OK row below.
struct SBigDialog {
  QDialog dialog;
  QPushButton* ok = nullptr;
  QHBoxLayout* row = nullptr;
  explicit SBigDialog(const QSize& content, bool heldToLayout = false) {
    auto* column = new QVBoxLayout(&dialog);
    // The program's dialogs hold themselves at their layout's size.
    if (heldToLayout) column->setSizeConstraint(QLayout::SetFixedSize);
    auto* big = new QLabel(QStringLiteral("content"), &dialog);
    big->setFixedSize(content);
    column->addWidget(big);
    row = new QHBoxLayout();
    column->addLayout(row);
    ok = new QPushButton(QStringLiteral("OK"), &dialog);
    row->addWidget(ok);
  }
};

TEST_F(ScreenFit, WhatStillDoesNotFitScrollsAndTheActionRowStaysInView) {
  for (const bool heldToLayout : {false, true}) {
    SCOPED_TRACE(heldToLayout ? "held at its layout's size" : "resizable");
    const QRect screen = available();
    SBigDialog big(QSize(screen.width() + 500, screen.height() + 400), heldToLayout);
    CScreenFit::SetActionRow(big.dialog, big.row);
    ShowAndSettle(big.dialog);
    EXPECT_TRUE(screen.contains(big.dialog.frameGeometry()))
        << big.dialog.frameGeometry().width() << "x" << big.dialog.frameGeometry().height();
    QScrollArea* area = Scroll(big.dialog);
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isAncestorOf(big.ok)) << "the action row scrolls";
    EXPECT_TRUE(InView(big.ok));
    EXPECT_EQ(CScreenFit::ActionButtons(big.dialog), QList<QAbstractButton*>{big.ok});
    // The window's own size adjustment to its content keeps it on the screen,
    // and a second show keeps the one scroll area.
    big.dialog.adjustSize();
    EXPECT_TRUE(screen.contains(big.dialog.frameGeometry()));
    EXPECT_GE(big.dialog.width(), screen.width() / 2) << "adjusted to a sliver of its content";
    big.dialog.hide();
    ShowAndSettle(big.dialog);
    EXPECT_EQ(big.dialog.findChildren<QScrollArea*>().size(), 1);
    EXPECT_TRUE(InView(big.ok));
  }
}

// Without a declared row the whole content scrolls, every control kept.
TEST_F(ScreenFit, AWindowWithoutActionRowScrollsWhole) {
  SBigDialog big(available().size() + QSize(500, 400));
  ShowAndSettle(big.dialog);
  QScrollArea* area = Scroll(big.dialog);
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->isAncestorOf(big.ok));
}

// A window held at a size its content does not fit into (a fixed size taken
// from the screen, say) would cut its controls at its edge: they scroll,
// the action row below them.
TEST_F(ScreenFit, AFixedSizeSmallerThanTheContentScrollsTheContent) {
  SBigDialog small(QSize(500, 150));
  small.dialog.setFixedSize(300, 200);
  CScreenFit::SetActionRow(small.dialog, small.row);
  ShowAndSettle(small.dialog);
  EXPECT_EQ(small.dialog.size(), QSize(300, 200));
  ASSERT_NE(Scroll(small.dialog), nullptr);
  EXPECT_TRUE(InView(small.ok));
}

// Declared panels: side by side ones stack where that fits, as tabs of their
// titles where it does not; what is between them (a separator) goes.
TEST_F(ScreenFit, PanelsStackWhereThatFitsAndBecomeTabsWhereItDoesNot) {
  const QSize screen = available().size();
  struct SCase {
    const char* name;
    QSize panel;   // each of the two panels
    bool stacked;  // else tabs
  } const cases[] = {
      {"two wide, low panels stack", QSize(screen.width() * 3 / 5, screen.height() / 4), true},
      {"two wide, tall panels become tabs", QSize(screen.width() * 3 / 5, screen.height() * 3 / 5), false},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    auto* sideBySide = new QHBoxLayout();
    column->addLayout(sideBySide);
    auto* left = new QLabel(QStringLiteral("left"), &dialog);
    auto* separator = new QWidget(&dialog);
    separator->setFixedWidth(2);
    auto* right = new QLabel(QStringLiteral("right"), &dialog);
    for (QLabel* panel : {left, right}) panel->setFixedSize(c.panel);
    sideBySide->addWidget(left);
    sideBySide->addWidget(separator);
    sideBySide->addWidget(right);
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    row->addWidget(close);
    CScreenFit::SetActionRow(dialog, row);
    CScreenFit::AddPanels(dialog, sideBySide,
                          {{left, nullptr, QStringLiteral("Left")}, {right, nullptr, QStringLiteral("Right")}});
    ShowAndSettle(dialog);
    EXPECT_EQ(Scroll(dialog), nullptr) << "laid out for the screen, nothing scrolls";
    EXPECT_TRUE(available().contains(dialog.frameGeometry()));
    EXPECT_TRUE(InView(close));
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("screen_fit_tabs"));
    if (c.stacked) {
      EXPECT_EQ(tabs, nullptr);
      EXPECT_GE(OnScreen(right).top(), OnScreen(left).bottom()) << "one above the other";
      EXPECT_TRUE(InView(left) && InView(right));
      EXPECT_TRUE(separator->isHidden());
    } else {
      ASSERT_NE(tabs, nullptr);
      ASSERT_EQ(tabs->count(), 2);
      EXPECT_EQ(tabs->tabText(0), QStringLiteral("Left"));
      EXPECT_EQ(tabs->tabText(1), QStringLiteral("Right"));
      EXPECT_TRUE(InView(left));
      tabs->setCurrentIndex(1);
      EXPECT_TRUE(InView(right));
    }
  }
}

// A panel without a title would give a blank tab: such a group stays as it is.
TEST_F(ScreenFit, PanelsWithoutTitlesNeverBecomeBlankTabs) {
  const QSize screen = available().size();
  QDialog dialog;
  auto* sideBySide = new QHBoxLayout(&dialog);
  auto* left = new QLabel(QStringLiteral("left"), &dialog);
  auto* right = new QLabel(QStringLiteral("right"), &dialog);
  for (QLabel* panel : {left, right}) panel->setFixedSize(screen.width() * 3 / 5, screen.height() * 3 / 5);
  sideBySide->addWidget(left);
  sideBySide->addWidget(right);
  CScreenFit::AddPanels(dialog, sideBySide, {{left, nullptr, {}}, {right, nullptr, {}}},
                        CScreenFit::EArrange::eTabs);
  ShowAndSettle(dialog);
  EXPECT_EQ(dialog.findChild<QTabWidget*>(), nullptr);
  EXPECT_NE(Scroll(dialog), nullptr);
}

// Before anything scrolls, margins shrink and views that scroll their own
// content give up the minimum size the screen lacks.
TEST_F(ScreenFit, MarginsAndViewsGiveWayBeforeAnythingScrolls) {
  const QSize screen = available().size();
  struct SCase {
    const char* name;
    bool view;  // a list holds the height; else a label with wide margins
  } const cases[] = {{"margins shrink", false}, {"a list gives up height", true}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    column->setContentsMargins(40, 40, 40, 40);
    QWidget* body = nullptr;
    if (c.view) {
      auto* list = new QListWidget(&dialog);
      list->setMinimumSize(200, screen.height() + 200);
      body = list;
    } else {
      auto* label = new QLabel(QStringLiteral("content"), &dialog);
      label->setFixedSize(screen.width() - 60, 100);
      body = label;
    }
    column->addWidget(body);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    column->addWidget(ok);
    CScreenFit::SetActionRow(dialog, ok);
    ShowAndSettle(dialog);
    EXPECT_EQ(Scroll(dialog), nullptr);
    EXPECT_TRUE(available().contains(dialog.frameGeometry()));
    EXPECT_TRUE(InView(ok) && InView(body));
  }
}

// A message box is never wrapped in a scroll area (its own sizing would
// then collapse it): it shows its whole text, wrapped within the screen, and
// its buttons.
TEST_F(ScreenFit, AMessageBoxKeepsTheSizeItsTextAndButtonsNeed) {
  QString text;
  for (int i = 0; i < 12; ++i) text += QStringLiteral("A notice long enough to wrap over several lines of text. ");
  HDRMessageBox box(nullptr, QMessageBox::Question, QStringLiteral("Question"), text, QStringLiteral("Yes"),
                    QStringLiteral("No"));
  ShowAndSettle(box);
  EXPECT_EQ(Scroll(box), nullptr);
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(InView(label));
  EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut";
  EXPECT_LE(box.frameGeometry().width(), available().width());
  for (QAbstractButton* b : box.buttons()) EXPECT_TRUE(InView(b)) << b->text().toStdString();
}

// A box whose text is taller than the screen (a question listing many
// files) shows the text in a view that scrolls through all of it, inside
// the screen, its Yes and No below in view.
TEST_F(ScreenFit, AMessageBoxTallerThanTheScreenScrollsItsTextAndKeepsItsButtonsInView) {
  QStringList names;
  for (int i = 0; i < 200; ++i) names << QStringLiteral("/home/user/photos/series/exposure_%1.jpg").arg(i);
  HDRMessageBox box(nullptr, QMessageBox::Question, QStringLiteral("Question"),
                    names.join(QLatin1Char('\n')) + QStringLiteral("\nDiscard them?"), QStringLiteral("Yes"),
                    QStringLiteral("No"));
  ShowAndSettle(box);
  ASSERT_TRUE(QTest::qWaitFor([&] { return available().contains(box.frameGeometry()); }, 5000))
      << box.frameGeometry().height() << " past " << available().height();
  auto* text = box.findChild<QLabel*>(QStringLiteral("screen_fit_box_text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), box.text());
  auto* view = box.findChild<QScrollArea*>(QStringLiteral("screen_fit_box_scroll"));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(InView(view->viewport()));
  EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the text cannot be scrolled through";
  EXPECT_LE(text->width(), view->viewport()->width());
  EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
  // The view takes the height the screen leaves beside the buttons.
  EXPECT_GE(box.frameGeometry().height(), available().height() * 3 / 4);
  ASSERT_EQ(box.buttons().size(), 2);
  for (QAbstractButton* b : box.buttons()) EXPECT_TRUE(InView(b)) << b->text().toStdString();
}

// A floating dock taller than the screen is held inside it; its widget
// scrolls (a dock keeps its own layout).
TEST_F(ScreenFit, AFloatingDockTallerThanTheScreenScrollsItsWidget) {
  QMainWindow main;
  main.resize(300, 200);
  auto* dock = new QDockWidget(QStringLiteral("Dock"), &main);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  auto* tall = new QLabel(QStringLiteral("tall"), content);
  tall->setFixedSize(200, available().height() + 400);
  column->addWidget(tall);
  auto* button = new QPushButton(QStringLiteral("Map"), content);
  column->addWidget(button);
  dock->setWidget(content);
  main.addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->setFloating(true);
  ShowAndSettle(main);
  ShowAndSettle(*dock);
  ASSERT_TRUE(QTest::qWaitFor([&] { return available().contains(dock->frameGeometry()); }, 5000))
      << dock->frameGeometry().height() << " past " << available().height();
  QScrollArea* area = Scroll(*dock);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(dock->widget(), area);
  EXPECT_EQ(area->widget(), content);
  area->ensureWidgetVisible(button);
  QApplication::processEvents();
  EXPECT_TRUE(InView(button));
}

TEST_F(ScreenFit, AWindowPastTheEdgeMovesInAndOneThatFitsStays) {
  const QRect screen = available();
  QDialog outside;
  outside.setFixedSize(300, 200);
  outside.move(screen.right() - 100, screen.bottom() - 50);
  ShowAndSettle(outside);
  EXPECT_TRUE(screen.contains(outside.frameGeometry()));
  EXPECT_EQ(outside.size(), QSize(300, 200));

  QDialog inside;
  auto* column = new QVBoxLayout(&inside);
  column->setContentsMargins(11, 11, 11, 11);
  column->addWidget(new QLabel(QStringLiteral("small"), &inside));
  inside.move(screen.topLeft() + QPoint(20, 20));
  ShowAndSettle(inside);
  EXPECT_EQ(inside.findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(inside.pos(), screen.topLeft() + QPoint(20, 20));
  EXPECT_EQ(column->contentsMargins(), QMargins(11, 11, 11, 11)) << "a window that fits keeps its margins";
}

TEST_F(ScreenFit, ADialogOpensCentredOnItsWindowEachTimeUnlessTheProgramPlacedIt) {
  const QRect screen = available();
  QWidget owner;
  owner.setGeometry(QRect(screen.topLeft() + QPoint(40, 30), QSize(screen.width() / 2, screen.height() / 2)));
  ShowAndSettle(owner);
  const QPoint centre = owner.frameGeometry().center();
  auto centred = [&](const QWidget& w) { return (w.frameGeometry().center() - centre).manhattanLength() <= 2; };
  QDialog dialog(&owner);
  dialog.setFixedSize(200, 120);
  ShowAndSettle(dialog);
  EXPECT_TRUE(centred(dialog)) << "at " << dialog.x() << "," << dialog.y();
  // The user moves it away, partly past the screen's corner; it opens
  // centred again, not moved in at the corner.
  dialog.windowHandle()->setPosition(screen.topLeft() - QPoint(50, 50));
  dialog.hide();
  ShowAndSettle(dialog);
  EXPECT_TRUE(centred(dialog)) << "the second time at " << dialog.x() << "," << dialog.y();
  dialog.hide();
  // A box over the dialog: centred on the dialog.
  QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("A short notice."),
                  QMessageBox::Ok, &owner);
  ShowAndSettle(box);
  EXPECT_TRUE(centred(box)) << "the box at " << box.x() << "," << box.y();
  // Its text settles late and it sizes itself again: centred again.
  const QSize before = box.size();
  box.setText(QStringLiteral("A notice that came late,\nover several lines,\nmuch wider than the one before it."));
  (void)QTest::qWaitFor([&] { return box.size() != before && centred(box); }, 5000);
  EXPECT_NE(box.size(), before) << "the box did not size itself again";
  EXPECT_TRUE(centred(box)) << "the resized box at " << box.x() << "," << box.y();
  // Moved by the user, it stays where the user put it when it sizes itself.
  const QPoint moved = box.pos() + QPoint(30, 20);
  box.move(moved);
  (void)QTest::qWaitFor([&] { return box.pos() == moved; }, 5000);
  const QSize wide = box.size();
  box.setText(QStringLiteral("Short again."));
  (void)QTest::qWaitFor([&] { return box.size() != wide; }, 5000);
  // The refit a resize would queue comes in these turns.
  for (int i = 0; i < 4; ++i) QApplication::processEvents();
  EXPECT_NE(box.size(), wide) << "the box did not size itself for the short text";
  EXPECT_EQ(box.pos(), moved);
  box.hide();
  // A window the program placed stays where it put it.
  QDialog placed(&owner);
  placed.setFixedSize(200, 120);
  placed.move(screen.topLeft() + QPoint(5, 5));
  ShowAndSettle(placed);
  EXPECT_EQ(placed.pos(), screen.topLeft() + QPoint(5, 5));
}

TEST_F(ScreenFit, TheActionRowStaysOutOfTabsBelowThem) {
  const QSize screen = available().size();
  QDialog dialog;
  auto* column = new QVBoxLayout(&dialog);
  auto* sideBySide = new QHBoxLayout();
  column->addLayout(sideBySide);
  auto* left = new QLabel(QStringLiteral("left"), &dialog);
  left->setFixedSize(screen.width() * 3 / 5, screen.height() * 3 / 5);
  sideBySide->addWidget(left);
  auto* right = new QVBoxLayout();
  sideBySide->addLayout(right);
  auto* settings = new QLabel(QStringLiteral("settings"), &dialog);
  settings->setFixedSize(screen.width() * 3 / 5, screen.height() * 3 / 5);
  right->addWidget(settings);
  auto* actions = new QWidget(&dialog);
  auto* row = new QHBoxLayout(actions);
  auto* apply = new QPushButton(QStringLiteral("Apply"), actions);
  row->addWidget(apply);
  right->addWidget(actions);
  CScreenFit::SetActionRow(dialog, actions);
  CScreenFit::AddPanels(dialog, sideBySide,
                        {{left, nullptr, QStringLiteral("Picture")}, {nullptr, right, QStringLiteral("Settings")}},
                        CScreenFit::EArrange::eTabs);
  ShowAndSettle(dialog);
  auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("screen_fit_tabs"));
  ASSERT_NE(tabs, nullptr);
  EXPECT_FALSE(tabs->isAncestorOf(apply));
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(InView(apply)) << "with the tab " << i;
  }
}

// Panels that may only stack stay stacked where that leaves the window too
// high but no longer too wide: it scrolls down, each panel whole across.
TEST_F(ScreenFit, PanelsThatOnlyStackStayStackedWhereThatEndsTheSidewaysOverflow) {
  const QSize screen = available().size();
  QDialog dialog;
  auto* column = new QVBoxLayout(&dialog);
  auto* sideBySide = new QHBoxLayout();
  column->addLayout(sideBySide);
  // Side by side 1.4 screens wide; stacked 1.6 screens high, which reaches
  // further past the screen than side by side does.
  QList<QLabel*> panels;
  for (const char* name : {"source", "target"}) {
    auto* panel = new QLabel(QLatin1String(name), &dialog);
    panel->setFixedSize(screen.width() * 7 / 10, screen.height() * 8 / 10);
    sideBySide->addWidget(panel);
    panels << panel;
  }
  ASSERT_GT(screen.height() * 6 / 10, screen.width() * 4 / 10) << "the case needs a screen less wide than this";
  CScreenFit::AddPanels(dialog, sideBySide, {{panels[0], nullptr, {}}, {panels[1], nullptr, {}}},
                        CScreenFit::EArrange::eStack);
  ShowAndSettle(dialog);
  EXPECT_GT(panels[1]->mapTo(&dialog, QPoint(0, 0)).y(), panels[0]->mapTo(&dialog, QPoint(0, 0)).y())
      << "the panels went back side by side";
  EXPECT_LE(dialog.frameGeometry().width(), screen.width());
}

TEST_F(ScreenFit, FixedWidthFieldsNarrowBeforeTheWindowScrollsSideways) {
  const QSize screen = available().size();
  QDialog dialog;
  auto* column = new QVBoxLayout(&dialog);
  QList<QPushButton*> ends;
  QList<QWidget*> fields;
  for (int i = 0; i < 3; ++i) {
    auto* line = new QHBoxLayout();
    column->addLayout(line);
    QWidget* field = i < 2 ? static_cast<QWidget*>(new QLineEdit(&dialog)) : new QComboBox(&dialog);
    field->setFixedWidth(screen.width() - 40);
    line->addWidget(field);
    auto* end = new QPushButton(QStringLiteral("..."), &dialog);
    end->setFixedWidth(64);
    line->addWidget(end);
    ends << end;
    fields << field;
  }
  // The third row belongs to another mode of the window: hidden as it opens.
  fields[2]->hide();
  ends[2]->hide();
  // Too high as well: the content scrolls down, not to the side.
  auto* tall = new QLabel(QStringLiteral("tall"), &dialog);
  tall->setFixedSize(100, screen.height() * 3 / 2);
  column->addWidget(tall);
  ShowAndSettle(dialog);
  ASSERT_NE(Scroll(dialog), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(InView(ends[i])) << "the end of row " << i << " is out of view";
  // The other mode shows its row: its end is in view as well.
  fields[2]->show();
  ends[2]->show();
  QApplication::processEvents();
  QApplication::processEvents();
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(InView(ends[i])) << "with the hidden row shown, the end of row " << i << " is out of view";
  // Another mode widens a field again before the window opens once more.
  dialog.hide();
  const int kept = fields[1]->width();
  fields[0]->setFixedWidth(screen.width() + 200);
  ShowAndSettle(dialog);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(InView(ends[i])) << "opened again, the end of row " << i << " is out of view";
  EXPECT_EQ(fields[1]->width(), kept) << "a field not in the widest row narrowed with it";
}

// What the window system reports as a window's frame is taken only where it
// is a window manager's frame: without a manager, a window that just shrank
// reports the size it had as margins past its right and bottom edges, and a
// dialog centred with them lay half that off its window's centre.
TEST(ScreenFitFrame, OnlyAWindowManagersFrameCountsAsOne) {
  struct SCase {
    QMargins reported;
    bool frame;
  } const cases[] = {
      {QMargins(1, 13, 1, 3), true},     // a title bar and thin borders
      {QMargins(4, 0, 4, 4), true},      // borders only
      {QMargins(0, 24, 0, 0), true},     // a title bar only
      {QMargins(), false},               // no frame reported (yet)
      {QMargins(0, 0, 47, 60), false},   // a shrunk window's old size, no manager
      {QMargins(0, 0, 0, 1), false},     // the same, one pixel
      {QMargins(-3, 13, 1, 3), false},   // the manager still building the frame
      {QMargins(1, 13, 1, 700), false},  // as large as the window moved to
  };
  for (const SCase& c : cases)
    EXPECT_EQ(CScreenFit::IsManagersFrame(c.reported), c.frame)
        << c.reported.left() << "," << c.reported.top() << "," << c.reported.right() << "," << c.reported.bottom();
}

}  // namespace
