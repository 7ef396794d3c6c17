#include "instance/single_instance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QtDebug>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>

#include "instance/instance_message.h"

namespace {
// Longest path a local socket address holds (sun_path, with its NUL).
constexpr qsizetype kMaxSocketPath = 100;
constexpr char kAck = '1';
const char* const kBufferProperty = "vexoInstanceBuffer";

// True when the lock names a process on this host that runs.
bool OwnerRunsHere(const QLockFile& lock) {
  qint64 pid = 0;
  QString host, application;
  if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0) return false;
  if (host != QSysInfo::machineHostName()) return false;
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

qint64 AgeMs(const QString& path) {
  const QDateTime modified = QFileInfo(path).lastModified();
  return modified.isValid() ? qAbs(modified.msecsTo(QDateTime::currentDateTime())) : 0;
}

QString ServerName(const QString& key, const QString& userFolder) {
  QString inFolder = QDir(userFolder).absoluteFilePath(key + QStringLiteral(".socket"));
  if (inFolder.toLocal8Bit().size() < kMaxSocketPath) return inFolder;
  // A long user folder: the temporary folder, named per user and folder.
  const QByteArray hash =
      QCryptographicHash::hash(QDir(userFolder).absolutePath().toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  return QDir(QDir::tempPath())
      .absoluteFilePath(QStringLiteral("%1-%2-%3").arg(key).arg(uint(getuid())).arg(QString::fromLatin1(hash)));
}
}  // namespace

CSingleInstance::CSingleInstance(const QString& key, const QString& userFolder, QObject* parent)
    : QObject(parent) {
  QDir().mkpath(userFolder);
  m_strServerName = ServerName(key, userFolder);
  m_strLockPath = QDir(userFolder).absoluteFilePath(key + QStringLiteral(".lock"));
  m_pLock = std::make_unique<QLockFile>(m_strLockPath);
  // The lock library judges only a lock of this host whose process has
  // died; the age of a lock whose owner runs here never counts.
  m_pLock->setStaleLockTime(0);
  if (!m_pLock->tryLock(0)) {
    if (m_pLock->error() != QLockFile::LockFailedError) {
      qDebug("Unable to create single instance.");
      return;
    }
    // An owner that cannot be shown to run here: stale after a short time.
    // Removing it fails while any process still holds the lock file.
    const bool judgedStale = !OwnerRunsHere(*m_pLock) && AgeMs(m_strLockPath) > kStaleLockMs;
    const bool removed = judgedStale && m_pLock->removeStaleLockFile();
    if (!removed || !m_pLock->tryLock(0)) {
      m_bIsRunning = true;
      m_bLockStuck = judgedStale && !removed;
      return;
    }
  }
  listen();
}

bool CSingleInstance::takeOver() {
  if (!m_bIsRunning) return isListening();
  m_bIsRunning = false;
  if (m_pLock->removeStaleLockFile() && m_pLock->tryLock(0)) listen();
  return isListening();
}

void CSingleInstance::listen() {
  // The lock is ours, so a socket file left behind is a crashed owner's.
  QLocalServer::removeServer(m_strServerName);
  m_pServer = new QLocalServer(this);
  m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_pServer->listen(m_strServerName)) {
    qDebug("Unable to create single instance.");
    delete m_pServer;
    m_pServer = nullptr;
    return;
  }
  connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstance::acceptConnection);
}

CSingleInstance::~CSingleInstance() {
  if (m_pServer) m_pServer->close();
}

bool CSingleInstance::isListening() const { return m_pServer && m_pServer->isListening(); }

void CSingleInstance::acceptConnection() {
  while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readClient(socket); });
    if (socket->bytesAvailable() > 0) readClient(socket);
  }
}

void CSingleInstance::readClient(QLocalSocket* socket) {
  QByteArray buffer = socket->property(kBufferProperty).toByteArray();
  buffer += socket->readAll();
  QStringList arguments;
  switch (DecodeInstanceMessage(buffer, &arguments)) {
    case EInstanceMessage::eIncomplete: socket->setProperty(kBufferProperty, buffer); return;
    case EInstanceMessage::eInvalid:
      socket->setProperty(kBufferProperty, QByteArray());
      socket->abort();
      return;
    case EInstanceMessage::eComplete: break;
  }
  socket->setProperty(kBufferProperty, QByteArray());
  socket->write(&kAck, 1);
  socket->flush();
  socket->disconnectFromServer();
  m_held.push_back(arguments);
  if (!m_bHolding) deliverHeld();
}

void CSingleInstance::releaseMessages() {
  m_bHolding = false;
  deliverHeld();
}

// A receiver may run an event loop (a question) while it takes one list:
// the lists that come meanwhile wait behind it, in order.
void CSingleInstance::deliverHeld() {
  if (m_bDelivering) return;
  m_bDelivering = true;
  while (!m_held.isEmpty()) {
    const QStringList arguments = m_held.takeFirst();
    emit argumentsAvailable(arguments);
    emit messageAvailable(JoinArguments(arguments));
  }
  m_bDelivering = false;
}

bool CSingleInstance::sendMessage(const QStringList& arguments, int timeoutMs) {
  if (!m_bIsRunning) return false;
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  // The first instance may hold the lock a moment before it listens.
  for (;;) {
    socket.connectToServer(m_strServerName);
    if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  socket.write(EncodeInstanceMessage(arguments));
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))) return false;
  while (socket.bytesAvailable() < 1)
    if (deadline.hasExpired() || !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
      return false;
  char ack = 0;
  return socket.read(&ack, 1) == 1 && ack == kAck;
}
