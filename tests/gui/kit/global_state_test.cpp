// The application-wide input mode: clicks, keys and drops go to the
// receiver first; the receiver swallows them or ends the mode.
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "kit/global_state.h"

namespace {

class CTarget : public QObject {
 public:
  bool event(QEvent* e) override {
    types.push_back(e->type());
    return true;
  }
  std::vector<QEvent::Type> types;
};

class CReceiver : public IGlobalStateReceiver {
 public:
  void activate() override { ++activated; }
  void deactivate() override { ++deactivated; }
  bool filter(QObject*, QEvent* event) override {
    offered.push_back(event->type());
    return endOn == event->type();
  }
  int activated = 0, deactivated = 0;
  QEvent::Type endOn = QEvent::None;
  std::vector<QEvent::Type> offered;
};

void Send(QObject* target, QEvent::Type type) {
  QEvent e(type);
  QCoreApplication::sendEvent(target, &e);
}

}  // namespace

TEST(GlobalState, OffersInputToTheReceiverUntilItEndsTheMode) {
  CTarget target;
  CReceiver receiver;
  receiver.endOn = QEvent::KeyPress;
  CGlobalState::Create(&receiver);
  EXPECT_EQ(receiver.activated, 1);
  Send(&target, QEvent::MouseButtonPress);  // taken: swallowed
  Send(&target, QEvent::Timer);             // not input: passes untouched
  Send(&target, QEvent::Drop);
  Send(&target, QEvent::KeyPress);  // ends the mode and passes on
  Send(&target, QEvent::MouseButtonRelease);
  EXPECT_EQ(receiver.offered,
            (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::Drop, QEvent::KeyPress}));
  EXPECT_EQ(target.types,
            (std::vector<QEvent::Type>{QEvent::Timer, QEvent::KeyPress, QEvent::MouseButtonRelease}));
  EXPECT_EQ(receiver.deactivated, 1);
  EXPECT_NE(CGlobalState::Current(), nullptr);  // stays until replaced or destroyed

  // A new mode replaces the old one without telling its receiver.
  CReceiver next;
  CGlobalState::Create(&next);
  CGlobalState::Create(&receiver);
  EXPECT_EQ(next.deactivated, 0);
  Send(&target, QEvent::KeyRelease);
  EXPECT_TRUE(next.offered.empty());
  CGlobalState::Destroy();
  EXPECT_EQ(CGlobalState::Current(), nullptr);
  Send(&target, QEvent::KeyRelease);
  EXPECT_EQ(target.types.back(), QEvent::KeyRelease);
}

TEST(GlobalState, InputForAWindowWaitsForTheWidgetUnderIt) {
  // The window receives a click before the widget under the mouse; only the
  // widget's copy is offered, or the window's would end the mode first.
  QWindow window;
  CTarget widgetStandIn;
  CReceiver receiver;
  receiver.endOn = QEvent::MouseButtonPress;
  CGlobalState::Create(&receiver);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &press);
  EXPECT_TRUE(receiver.offered.empty());
  EXPECT_EQ(receiver.deactivated, 0);
  Send(&widgetStandIn, QEvent::MouseButtonPress);
  EXPECT_EQ(receiver.offered, std::vector<QEvent::Type>{QEvent::MouseButtonPress});
  EXPECT_EQ(receiver.deactivated, 1);
  CGlobalState::Destroy();
}
