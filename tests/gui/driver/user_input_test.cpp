// The user-path driver's own conditions (tests/program/user_input.cpp):
// input to a window behind a modal one, to a hidden or a disabled control,
// to a point outside the control's shown part or off the screen is refused
// by the input steps, which send nothing and fail naming what stands in the
// way, and input that reaches such a control by another road fails the run
// through the reach guard, with the same reason. The same controls, once
// the user can reach them, take the steps' input.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

#include "program/user_driver.h"

namespace userpath {

// The run's record of failures, as the driver's run keeps it: here a list
// the test reads.
QStringList g_failures;

void Fail(const QString& what) { g_failures << what; }

bool Check(bool condition, const QString& what) {
  if (!condition) Fail(what);
  return condition;
}

bool InShippedWindowTest() { return false; }

}  // namespace userpath

namespace {

using userpath::EInput;
using userpath::g_failures;

class UserInputDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    g_failures.clear();
    userpath::SetReachWait(200);  // input these cases give can never be taken
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Fenster"));
    window->setGeometry(screen.x() + 20, screen.y() + 20, 400, 300);
    front = button(QRect(10, 10, 100, 30));
    hidden = button(QRect(10, 50, 100, 30));
    hidden->hide();
    disabled = button(QRect(10, 90, 100, 30));
    disabled->setEnabled(false);
    // Half of it lies past the window's right edge: only its left half shows.
    partial = button(QRect(350, 130, 100, 30));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A window on the screen's right edge: its button's right end lies off the screen.
    edge = std::make_unique<QWidget>();
    edge->setGeometry(screen.right() - 60, screen.y() + 400, 200, 60);
    edgeButton = new QPushButton(QStringLiteral("Rand"), edge.get());
    edgeButton->setGeometry(0, 0, 200, 60);
    edge->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edge.get()));
  }
  void TearDown() override {
    guardParent.reset();
    modal.reset();
    edge.reset();
    window.reset();
    userpath::SetReachWait(30000);
    g_failures.clear();
  }

  QPushButton* button(const QRect& geometry) {
    auto* b = new QPushButton(QStringLiteral("Knopf"), window.get());
    b->setGeometry(geometry);
    QObject::connect(b, &QPushButton::clicked, b, [this] { ++clicks; });
    return b;
  }
  // An application-modal question in front of the window.
  void showModal() {
    modal = std::make_unique<QDialog>();
    modal->setWindowTitle(QStringLiteral("Frage"));
    modal->setWindowModality(Qt::ApplicationModal);
    modal->resize(200, 100);
    modal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(modal.get()));
    ASSERT_EQ(QApplication::activeModalWidget(), modal.get());
  }
  // A press or key sent straight to the widget, past the steps, as a path
  // that acts on the program another way gives it.
  void sendPast(QWidget* widget, EInput kind, QPoint at) {
    static ulong stamp = 1000;
    if (kind == EInput::eKey) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      key.setTimestamp(++stamp);
      QApplication::sendEvent(widget, &key);
      return;
    }
    const QPoint p = at.isNull() ? widget->rect().center() : at;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(widget->mapToGlobal(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(++stamp);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(widget->mapToGlobal(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(++stamp);
    QApplication::sendEvent(widget, &release);
  }
  // The step of the kind, to the widget at the point.
  static bool step(QWidget* widget, EInput kind, QPoint at) {
    switch (kind) {
      case EInput::eKey: return userpath::Key(widget, Qt::Key_Space);
      case EInput::eMove: return userpath::MoveTo(widget, at);
      default: return userpath::Click(widget, Qt::LeftButton, {}, at);
    }
  }

  std::unique_ptr<QWidget> window, edge;
  std::unique_ptr<QDialog> modal;
  std::unique_ptr<QObject> guardParent;
  QPushButton *front = nullptr, *hidden = nullptr, *disabled = nullptr, *partial = nullptr;
  QPushButton* edgeButton = nullptr;
  int clicks = 0;
};

TEST_F(UserInputDriver, InputNoUserCanGiveIsRefusedByTheStepsAndFailsThroughTheGuardWithItsReason) {
  const QPoint offScreen(150, 30);  // of the edge window's button: past the screen's right edge
  ASSERT_EQ(QGuiApplication::screenAt(edgeButton->mapToGlobal(offScreen)), nullptr);
  const struct {
    const char* what;
    QWidget* widget;
    EInput kind;
    QPoint at;
    bool behindModal;
    QString reason;
  } cases[] = {
      {"a click behind a modal window",
       front,
       EInput::eClick,
       {},
       true,
       QStringLiteral("the modal window \"Frage\" (QDialog) is in front of it")},
      {"a key behind a modal window",
       front,
       EInput::eKey,
       {},
       true,
       QStringLiteral("the modal window \"Frage\" (QDialog) is in front of it")},
      {"a click on a hidden control",
       hidden,
       EInput::eClick,
       {},
       false,
       QStringLiteral("the screen does not show it")},
      {"a key to a hidden control",
       hidden,
       EInput::eKey,
       {},
       false,
       QStringLiteral("the screen does not show it")},
      {"the pointer to a hidden control",
       hidden,
       EInput::eMove,
       {},
       false,
       QStringLiteral("the screen does not show it")},
      {"a click on a disabled control", disabled, EInput::eClick, {}, false, QStringLiteral("it is disabled")},
      {"a key to a disabled control", disabled, EInput::eKey, {}, false, QStringLiteral("it is disabled")},
      {"a click outside the shown part", partial, EInput::eClick, QPoint(75, 15), false,
       QStringLiteral("the point (75, 15) lies outside its shown part")},
      {"the pointer outside the shown part", partial, EInput::eMove, QPoint(75, 15), false,
       QStringLiteral("the point (75, 15) lies outside its shown part")},
      {"a click off the screen", edgeButton, EInput::eClick, offScreen, false,
       QStringLiteral("the point (150, 30) lies off the screen")},
  };
  int tried = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.behindModal) showModal();
    // The condition.
    EXPECT_EQ(userpath::ReachProblem(c.widget, c.kind, c.at), c.reason);
    // The step: it waits, sends nothing and fails naming the reason.
    g_failures.clear();
    clicks = 0;
    EXPECT_FALSE(step(c.widget, c.kind, c.at));
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(g_failures.size(), 1) << g_failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(g_failures[0].startsWith(QStringLiteral("timed out waiting for")) &&
                g_failures[0].endsWith(QStringLiteral(": ") + c.reason))
        << g_failures[0].toStdString();
    // Input past the steps: the guard fails the run with the reason (a
    // move is no input the guard reads).
    if (c.kind != EInput::eMove) {
      g_failures.clear();
      guardParent = std::make_unique<QObject>();
      userpath::InstallReachGuard(guardParent.get());
      sendPast(c.widget, c.kind, c.at);
      guardParent.reset();
      ASSERT_EQ(g_failures.size(), 1) << g_failures.join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(
          g_failures[0].contains(QStringLiteral("reaches a widget no user can give it to (%1)").arg(c.reason)))
          << g_failures[0].toStdString();
    }
    modal.reset();
    ++tried;
  }
  EXPECT_EQ(tried, int(std::size(cases)));
}

// The same controls once the user can reach them: the steps give their
// input at once, the guard lets it pass.
TEST_F(UserInputDriver, InputAUserCanGiveReachesTheControl) {
  guardParent = std::make_unique<QObject>();
  userpath::InstallReachGuard(guardParent.get());
  EXPECT_TRUE(userpath::Click(front));
  EXPECT_EQ(clicks, 1);
  // A modal window's own controls take input while it is in front.
  showModal();
  auto* answer = new QPushButton(QStringLiteral("Ok"), modal.get());
  answer->setGeometry(10, 10, 80, 30);
  answer->show();
  int answered = 0;
  QObject::connect(answer, &QPushButton::clicked, answer, [&answered] { ++answered; });
  EXPECT_EQ(userpath::ReachProblem(answer, EInput::eClick, {}), QString());
  EXPECT_TRUE(userpath::Click(answer));
  EXPECT_EQ(answered, 1);
  modal.reset();
  // The shown half of the partly hidden button, the shown button once it
  // is enabled, a pointer over a disabled one.
  EXPECT_TRUE(userpath::Click(partial, Qt::LeftButton, {}, QPoint(20, 15)));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(userpath::MoveTo(disabled));
  disabled->setEnabled(true);
  EXPECT_TRUE(userpath::Click(disabled));
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(userpath::ReachProblem(edgeButton, EInput::eClick, QPoint(20, 30)), QString());
  guardParent.reset();
  EXPECT_TRUE(g_failures.isEmpty()) << g_failures.join(QLatin1Char('\n')).toStdString();
}

// A step waits for its control: a button shown and enabled while it waits
// takes the click then.
TEST_F(UserInputDriver, AStepWaitsUntilTheControlTakesItsInput) {
  userpath::SetReachWait(10000);
  QTimer::singleShot(100, hidden, [this] { hidden->show(); });
  EXPECT_TRUE(userpath::Click(hidden));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(g_failures.isEmpty()) << g_failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
