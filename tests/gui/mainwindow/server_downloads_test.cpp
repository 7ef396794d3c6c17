// The start's downloads: nothing is requested without an http(s) server, and
// a request that fails still hands its (empty) bytes to the receiver's slot.
#include <QByteArray>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/server_downloads.h"

class CBytesReceiver : public QObject {
  Q_OBJECT
 public:
  int calls = 0;
  QByteArray bytes;
 public Q_SLOTS:
  void take(const QByteArray& data) {
    ++calls;
    bytes = data;
  }
};

TEST(ServerDownloads, WithoutAWebServerNothingIsRequested) {
  CBytesReceiver receiver;
  for (const char* server : {"", "ftp://example.org", "file:///etc", "no address at all", "http://"}) {
    CServerDownloads downloads(QString::fromLatin1(server), &receiver);
    EXPECT_TRUE(downloads.serverUrl().isEmpty()) << server;
    EXPECT_FALSE(downloads.start(QStringLiteral("/products/int/versions.ini"), &receiver, SLOT(take(QByteArray))))
        << server;
  }
  // A fixed wait: the check below is that nothing happens in it.
  QTest::qWait(50);
  EXPECT_EQ(receiver.calls, 0);
}

TEST(ServerDownloads, AFailedRequestStillReachesTheReceiversSlotOnce) {
  CBytesReceiver receiver;
  // Port 9 of the loopback address: nothing listens there, the request is refused.
  CServerDownloads downloads(QStringLiteral("http://127.0.0.1:9"), &receiver);
  EXPECT_EQ(downloads.serverUrl(), QStringLiteral("http://127.0.0.1:9"));
  ASSERT_TRUE(downloads.start(QStringLiteral("/products/int/versions.ini"), &receiver, SLOT(take(QByteArray))));
  EXPECT_TRUE(QTest::qWaitFor([&] { return receiver.calls > 0; }, 10000));
  // A fixed wait: the check below is that no second call comes in it.
  QTest::qWait(50);
  EXPECT_EQ(receiver.calls, 1);
  EXPECT_TRUE(receiver.bytes.isEmpty());
}

#include "server_downloads_test.moc"
