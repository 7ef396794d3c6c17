// The downloader against a server of the test, an unreachable address, a
// refused connection and an address without a host.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "links/file_downloader.h"

namespace {

// Waits for downloaded(); returns the data, or "<timeout>".
QByteArray Fetch(const QUrl& url, int timeoutMs = 30000) {
  FileDownloader downloader(url, nullptr, timeoutMs);
  bool done = false;
  QObject::connect(&downloader, &FileDownloader::downloaded, [&] { done = true; });
  QElapsedTimer t;
  t.start();
  while (!done && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done ? downloader.downloadedData() : QByteArray("<timeout>");
}

}  // namespace

TEST(FileDownloader, FetchesFromALocalServerAndKeepsErrorBodies) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QByteArray request;
  int status = 200;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
      request += socket->readAll();
      if (!request.contains("\r\n\r\n")) return;
      const QByteArray body = status == 200 ? "Neuigkeiten 1.2" : "missing";
      socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      socket->disconnectFromHost();
    });
  });
  const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
  EXPECT_EQ(Fetch(QUrl(base + QStringLiteral("/news.txt"))), QByteArray("Neuigkeiten 1.2"));
  EXPECT_TRUE(request.startsWith("GET /news.txt HTTP/1.1\r\n"));
  request.clear();
  status = 404;
  EXPECT_EQ(Fetch(QUrl(base + QStringLiteral("/gone.txt"))), QByteArray("missing"));
}

TEST(FileDownloader, FailuresEndWithEmptyData) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const quint16 closedPort = probe.serverPort();
  probe.close();
  EXPECT_EQ(Fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort))), QByteArray());  // refused
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(Fetch(QUrl(QStringLiteral("http://192.0.2.1:81/x")), 300), QByteArray());  // unreachable
  EXPECT_LT(t.elapsed(), 10000);
  EXPECT_EQ(Fetch(QUrl()), QByteArray());                                        // no host: no request
  EXPECT_EQ(Fetch(QUrl(QStringLiteral("file:///etc/hostname"))), QByteArray());  // not a web address
}
