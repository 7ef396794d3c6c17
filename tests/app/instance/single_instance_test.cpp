// The single-instance channel: the message frame, a second instance handing
// its list to the first, and what a crashed first instance leaves behind.
#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLockFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "instance/hdr_application.h"
#include "instance/instance_message.h"
#include "instance/single_instance.h"

namespace {

template <typename Future>
void WaitWhileProcessingEvents(Future& future) {
  while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST(InstanceMessage, RoundTripsEveryList) {
  const QStringList lists[] = {
      {},
      {QStringLiteral("/home/a/b.png"), QStringLiteral("/home/a/folder with blank/c.png")},
      {QString(), QStringLiteral("Übergabe äöü 画像.xml")},
  };
  for (const QStringList& list : lists) {
    const QByteArray frame = EncodeInstanceMessage(list);
    QStringList decoded;
    ASSERT_EQ(DecodeInstanceMessage(frame, &decoded), EInstanceMessage::eComplete);
    EXPECT_EQ(decoded, list);
    for (qsizetype n = 0; n < frame.size(); ++n)  // every prefix waits for more
      EXPECT_EQ(DecodeInstanceMessage(frame.left(n), nullptr), EInstanceMessage::eIncomplete) << n;
  }
  EXPECT_EQ(JoinArguments({QStringLiteral("a b"), QStringLiteral("c")}), QStringLiteral("a b c"));
}

TEST(InstanceMessage, RejectsForeignAndOversizedFrames) {
  const QByteArray good = EncodeInstanceMessage({QStringLiteral("x")});
  QByteArray huge("VXIM\x00\x00\x00\x01\x7f\xff\xff\xff", 12);
  QByteArray many("VXIM\x7f\xff\xff\xff", 8);
  const QByteArray cases[] = {QByteArray("GET / HTTP/1.1"), good + "x", huge, many,
                              QByteArray(kInstanceMessageMaxBytes + 1, 'V')};
  for (const QByteArray& c : cases) EXPECT_EQ(DecodeInstanceMessage(c, nullptr), EInstanceMessage::eInvalid);
}

// A second instance hands its list to the first, which emits it as a list
// and in the single-text form; two quick sends both arrive, in order.
TEST(SingleInstance, SecondInstanceHandsItsListToTheFirst) {
  QTemporaryDir folder;
  CSingleInstance first(SingleInstanceKey(), folder.path());
  ASSERT_FALSE(first.isRunning());
  ASSERT_TRUE(first.isListening());
  EXPECT_EQ(QFileInfo(first.serverName()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
  std::vector<QStringList> lists;
  QStringList texts;
  QObject::connect(&first, &CSingleInstance::argumentsAvailable,
                   [&](const QStringList& l) { lists.push_back(l); });
  QObject::connect(&first, &CSingleInstance::messageAvailable, [&](const QString& t) { texts << t; });

  const QStringList paths{QStringLiteral("/p/one.png"), QStringLiteral("/p/folder with blank/two.png")};
  auto sent = std::async(std::launch::async, [&] {
    CSingleInstance second(SingleInstanceKey(), folder.path());
    if (!second.isRunning()) return -1;
    QElapsedTimer t;
    t.start();
    const bool a = second.sendMessage(paths);
    const bool b = second.sendMessage({});
    return a && b ? int(t.elapsed()) : -2;
  });
  WaitWhileProcessingEvents(sent);
  const int ms = sent.get();
  ASSERT_GE(ms, 0);
  EXPECT_LT(ms, 1000);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], paths);
  EXPECT_EQ(lists[1], QStringList());
  EXPECT_EQ(texts, QStringList({QStringLiteral("/p/one.png /p/folder with blank/two.png"), QString()}));
}

// A first instance whose window is busy for a while (opening a large photo,
// building its docks at start) still takes the list: the second start waits
// longer than such a pause before it asks whether to start anyway.
TEST(SingleInstance, AFirstInstanceBusyForTwoSecondsStillTakesTheList) {
  QTemporaryDir folder;
  CSingleInstance first(SingleInstanceKey(), folder.path());
  ASSERT_TRUE(first.isListening());
  std::vector<QStringList> lists;
  QObject::connect(&first, &CSingleInstance::argumentsAvailable,
                   [&](const QStringList& l) { lists.push_back(l); });
  auto sent = std::async(std::launch::async, [&] {
    CSingleInstance second(SingleInstanceKey(), folder.path());
    return second.isRunning() && second.sendMessage({QStringLiteral("/p/a.png")});
  });
  std::this_thread::sleep_for(std::chrono::seconds(2));  // the event loop does not run
  WaitWhileProcessingEvents(sent);
  EXPECT_TRUE(sent.get());
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], QStringList({QStringLiteral("/p/a.png")}));
}

// A start listens before its window exists: lists taken then are kept,
// confirmed to their senders, and come out in order once released; a later
// one comes at once.
TEST(SingleInstance, ListsTakenWhileHeldComeInOrderOnRelease) {
  QTemporaryDir folder;
  CSingleInstance first(SingleInstanceKey(), folder.path());
  ASSERT_TRUE(first.isListening());
  first.holdMessages();
  std::vector<QStringList> lists;
  QObject::connect(&first, &CSingleInstance::argumentsAvailable,
                   [&](const QStringList& l) { lists.push_back(l); });
  const auto send = [&](const QString& path) {
    auto sent = std::async(std::launch::async, [&] {
      CSingleInstance second(SingleInstanceKey(), folder.path());
      return second.isRunning() && second.sendMessage({path});
    });
    WaitWhileProcessingEvents(sent);
    return sent.get();
  };
  ASSERT_TRUE(send(QStringLiteral("/p/a.png")));
  ASSERT_TRUE(send(QStringLiteral("/p/b.png")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(lists.empty());
  first.releaseMessages();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0], QStringList({QStringLiteral("/p/a.png")}));
  EXPECT_EQ(lists[1], QStringList({QStringLiteral("/p/b.png")}));
  ASSERT_TRUE(send(QStringLiteral("/p/c.png")));
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[2], QStringList({QStringLiteral("/p/c.png")}));
}

TEST(SingleInstance, NobodyListeningFailsWithinTheTimeout) {
  QTemporaryDir folder;
  CSingleInstance first(SingleInstanceKey(), folder.path());
  EXPECT_FALSE(first.sendMessage({QStringLiteral("x")}));  // the first instance sends nothing
  auto sent = std::async(std::launch::async, [&] {
    CSingleInstance second(SingleInstanceKey(), folder.path());
    QElapsedTimer t;
    t.start();
    // The first instance does not answer: its thread is blocked in this test.
    const bool ok = second.sendMessage({QStringLiteral("x")}, 300);
    return ok ? -1 : int(t.elapsed());
  });
  const int ms = sent.get();  // no event processing here
  EXPECT_GE(ms, 250);
  EXPECT_LT(ms, 1000);
}

namespace {

void WriteLock(const QString& path, const QByteArray& text, qint64 ageMs) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs), QFileDevice::FileModificationTime));
}

}  // namespace

// A lock whose owner cannot be shown to run on this host (empty, unreadable
// text, another host's process) is stale after a short time; while young it
// counts as taken, and the start that finds nobody answering can take over.
TEST(SingleInstance, ALockWithoutAProvenOwnerNeverLocksOut) {
  const QByteArray otherHost = "4242\nVexo\nsome-other-host\n";
  const QByteArray locks[] = {QByteArray(), QByteArray("\xff\xfe garbage \x01\x02", 14), otherHost};
  for (const QByteArray& text : locks) {
    SCOPED_TRACE(text.toStdString());
    QTemporaryDir folder;
    const QString lock = folder.filePath(SingleInstanceKey() + QStringLiteral(".lock"));
    WriteLock(lock, text, kStaleLockMs + 2000);
    {
      CSingleInstance old(SingleInstanceKey(), folder.path());
      EXPECT_FALSE(old.isRunning());
      EXPECT_TRUE(old.isListening());
    }
    WriteLock(lock, text, 0);
    CSingleInstance young(SingleInstanceKey(), folder.path());
    ASSERT_TRUE(young.isRunning());
    // Nobody answers: the send gives up at its wait (a short one here; the
    // default wait's bound is the next test's), then the lock is taken over.
    constexpr int wait = 300;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(young.sendMessage({QStringLiteral("/p/a.png")}, wait));
    EXPECT_LT(t.elapsed(), wait + 500);
    EXPECT_TRUE(young.takeOver());
    EXPECT_FALSE(young.isRunning());
  }
}

// An owner that runs but never answers: the second start's list is not
// taken within the wait (the caller then asks whether to start anyway), and
// taking over cannot steal the lock from the running owner.
TEST(SingleInstance, AnOwnerThatNeverAnswersIsReportedAndKeepsItsLock) {
  QTemporaryDir folder;
  QLockFile held(folder.filePath(SingleInstanceKey() + QStringLiteral(".lock")));
  ASSERT_TRUE(held.tryLock(0));  // this process owns it and does not listen
  WriteLock(
      held.fileName(),
      [&] {
        QFile f(held.fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
      }(),
      kStaleLockMs + 2000);
  CSingleInstance second(SingleInstanceKey(), folder.path());
  ASSERT_TRUE(second.isRunning());  // an old lock of a running owner stays taken
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(second.sendMessage({QStringLiteral("/p/a.png")}));
  EXPECT_GE(t.elapsed(), kHandOverWaitMs - 50);
  EXPECT_LT(t.elapsed(), kHandOverWaitMs + 500);
  EXPECT_FALSE(second.takeOver());  // it runs on without the channel
  EXPECT_TRUE(QFile::exists(held.fileName()));
  held.unlock();
}

// A stale lock the program cannot remove (a folder in its place, a folder
// the user may not change) is told apart from a running owner, so the start
// can name the file; a young lock of an unknown owner still counts as running.
TEST(SingleInstance, AStaleLockThatCannotBeRemovedIsToldApart) {
  const auto age = [](const QString& path) {
    const timeval old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), old), 0);
  };
  {
    QTemporaryDir folder;
    const QString lock = folder.filePath(SingleInstanceKey() + QStringLiteral(".lock"));
    ASSERT_TRUE(QDir().mkpath(lock + QStringLiteral("/inside")));
    age(lock);
    CSingleInstance start(SingleInstanceKey(), folder.path());
    EXPECT_TRUE(start.isRunning());
    EXPECT_TRUE(start.lockCannotBeRemoved());
    EXPECT_EQ(start.lockPath(), lock);
  }
  if (::geteuid() != 0) {
    QTemporaryDir folder;
    const QString lock = folder.filePath(SingleInstanceKey() + QStringLiteral(".lock"));
    WriteLock(lock, QByteArray(), kStaleLockMs + 2000);
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
      CSingleInstance start(SingleInstanceKey(), folder.path());
      EXPECT_TRUE(start.isRunning());
      EXPECT_TRUE(start.lockCannotBeRemoved());
    }
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QTemporaryDir folder;
  WriteLock(folder.filePath(SingleInstanceKey() + QStringLiteral(".lock")), QByteArray(), 0);
  CSingleInstance young(SingleInstanceKey(), folder.path());
  EXPECT_TRUE(young.isRunning());
  EXPECT_FALSE(young.lockCannotBeRemoved());
}
