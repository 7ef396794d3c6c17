#pragma once
// A temporary input mode of the whole application for one receiver: while
// it lasts, every mouse click, key press and drop anywhere in the
// application is first offered to the receiver, which takes it (the event
// is swallowed) or ends the mode (the event passes on).

#include <QObject>

class IGlobalStateReceiver {
 public:
  virtual void activate() = 0;
  virtual void deactivate() = 0;
  // True ends the mode and lets the event through; false swallows it.
  virtual bool filter(QObject* watched, QEvent* event) = 0;

 protected:
  ~IGlobalStateReceiver() = default;
};

class CGlobalState : public QObject {
  Q_OBJECT

 public:
  // Replaces the current mode (without telling its receiver), activates the
  // receiver and watches every event of the application.
  static void Create(IGlobalStateReceiver* receiver);
  // Deletes the current state (at shutdown).
  static void Destroy();
  static CGlobalState* Current();
  IGlobalStateReceiver* receiver() const { return m_pReceiver; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}
  IGlobalStateReceiver* m_pReceiver;
};
