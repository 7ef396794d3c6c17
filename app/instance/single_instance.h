#pragma once
// Keeps the program a single instance per user folder and hands the
// argument list of a second start to the first one.
//
// The first instance holds a lock file in the user folder (a lock whose
// owner process has died counts as free, so a crashed instance never blocks
// later starts) and listens on a local socket that only this user may open.
// A second start finds the lock taken, connects, sends its argument list and
// waits until the first instance confirms that it took it.

#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class CSingleInstance : public QObject {
  Q_OBJECT

 public:
  // `key` names the lock and the channel, `userFolder` (created when
  // missing) holds them.
  CSingleInstance(const QString& key, const QString& userFolder, QObject* parent = nullptr);
  ~CSingleInstance() override;

  // True when another live instance owned the lock at construction.
  bool isRunning() const { return m_bIsRunning; }
  // True when this instance listens for messages.
  bool isListening() const;
  // Second instance: sends the list and waits at most `timeoutMs` for the
  // first instance to take it. False when this is the first instance or
  // nobody took the message in time.
  bool sendMessage(const QStringList& arguments, int timeoutMs = 1000);

  QString serverName() const { return m_strServerName; }
  QString lockPath() const { return m_strLockPath; }

 signals:
  // A second start's arguments: as a list and in the single-text form
  // (joined by blanks) the hand-over interpreter reads.
  void argumentsAvailable(const QStringList& arguments);
  void messageAvailable(const QString& text);

 private:
  void acceptConnection();
  void readClient(QLocalSocket* socket);

  bool m_bIsRunning = false;
  QString m_strServerName;
  QString m_strLockPath;
  std::unique_ptr<QLockFile> m_pLock;
  QLocalServer* m_pServer = nullptr;
};
