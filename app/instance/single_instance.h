#pragma once
// Keeps the program a single instance per user folder and hands the
// argument list of a second start to the first one.
//
// The first instance holds a lock file in the user folder and listens on a
// local socket that only this user may open. A second start finds the lock
// taken, connects, sends its argument list and waits until the first
// instance confirms that it took it.
//
// A lock never locks a user out: one whose owner process has died on this
// host counts as free at once; one whose owner cannot be shown to run on
// this host (an empty lock left by a crash between creating and writing it,
// unreadable text, another host's name) counts as free once it is older than
// kStaleLockMs. When the owner does not answer on the socket, the caller may
// start anyway (takeOver).

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Age after which a lock whose owner cannot be shown to run here is stale.
inline constexpr int kStaleLockMs = 5000;
// How long a second start waits for the first instance to take its list:
// longer than the pauses of a busy window (a large photo opening, the docks
// built at start), so only an instance that really hangs leads to the question.
inline constexpr int kHandOverWaitMs = 5000;

class CSingleInstance : public QObject {
  Q_OBJECT

 public:
  // `key` names the lock and the channel, `userFolder` (created when
  // missing) holds them.
  CSingleInstance(const QString& key, const QString& userFolder, QObject* parent = nullptr);
  ~CSingleInstance() override;

  // True when another live instance owned the lock at construction.
  bool isRunning() const { return m_bIsRunning; }
  // True when the lock counts as stale (its owner cannot be shown to run
  // here and it is old) but cannot be removed: it belongs to another user,
  // may not be deleted, or a folder stands in its place. isRunning() is then
  // true as well, and the user is told which file is in the way.
  bool lockCannotBeRemoved() const { return m_bLockStuck; }
  // True when this instance listens for messages.
  bool isListening() const;
  // Second instance: sends the list and waits at most `timeoutMs` for the
  // first instance to take it. False when this is the first instance or
  // nobody took the message in time.
  bool sendMessage(const QStringList& arguments, int timeoutMs = kHandOverWaitMs);
  // A second instance whose first one did not answer goes on as a program
  // of its own: it takes the lock when no process holds it any more (and
  // then listens), else it runs without the channel. True when it listens.
  bool takeOver();

  // From holdMessages() on, the lists received are kept (and confirmed to
  // their senders) instead of emitted; releaseMessages() emits the kept ones
  // in the order they came and every later one at once. A start listens
  // before its window exists, and a list taken then must reach the window.
  void holdMessages() { m_bHolding = true; }
  void releaseMessages();

  QString serverName() const { return m_strServerName; }
  QString lockPath() const { return m_strLockPath; }

 signals:
  // A second start's arguments: as a list and in the single-text form
  // (joined by blanks) the hand-over interpreter reads.
  void argumentsAvailable(const QStringList& arguments);
  void messageAvailable(const QString& text);

 private:
  void listen();
  void acceptConnection();
  void readClient(QLocalSocket* socket);
  void deliverHeld();

  bool m_bIsRunning = false;
  bool m_bLockStuck = false;
  bool m_bHolding = false;
  bool m_bDelivering = false;
  QList<QStringList> m_held;
  QString m_strServerName;
  QString m_strLockPath;
  std::unique_ptr<QLockFile> m_pLock;
  QLocalServer* m_pServer = nullptr;
};
