// The start's downloads: nothing is requested without an http(s) server, and
// a request that fails still hands its (empty) bytes to the receiver once.
#include <QByteArray>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/server_downloads.h"

struct SBytesReceiver {
  QObject context;
  int calls = 0;
  QByteArray bytes;
  std::function<void(const QByteArray&)> take() {
    return [this](const QByteArray& data) {
      ++calls;
      bytes = data;
    };
  }
};

TEST(ServerDownloads, WithoutAWebServerNothingIsRequested) {
  SBytesReceiver receiver;
  for (const char* server : {"", "ftp://example.org", "file:///etc", "no address at all", "http://"}) {
    CServerDownloads downloads(QString::fromLatin1(server), &receiver.context);
    EXPECT_TRUE(downloads.serverUrl().isEmpty()) << server;
    EXPECT_FALSE(downloads.start(QStringLiteral("/products/int/versions.ini"), &receiver.context, receiver.take()))
        << server;
  }
  // A fixed wait: the check below is that nothing happens in it.
  QTest::qWait(50);
  EXPECT_EQ(receiver.calls, 0);
}

TEST(ServerDownloads, AFailedRequestStillReachesTheReceiverOnce) {
  SBytesReceiver receiver;
  // Port 9 of the loopback address: nothing listens there, the request is refused.
  CServerDownloads downloads(QStringLiteral("http://127.0.0.1:9"), &receiver.context);
  EXPECT_EQ(downloads.serverUrl(), QStringLiteral("http://127.0.0.1:9"));
  ASSERT_TRUE(downloads.start(QStringLiteral("/products/int/versions.ini"), &receiver.context, receiver.take()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return receiver.calls > 0; }, 10000));
  // A fixed wait: the check below is that no second call comes in it.
  QTest::qWait(50);
  EXPECT_EQ(receiver.calls, 1);
  EXPECT_TRUE(receiver.bytes.isEmpty());
}
