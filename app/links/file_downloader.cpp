#include "links/file_downloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

FileDownloader::FileDownloader(const QUrl& address, QObject* parent, int timeoutMs) : QObject(parent) {
  connect(&m_networkManager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
  const QString scheme = address.scheme().toLower();
  if (address.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    // Nothing to fetch: the owner still hears the end, after it connected.
    QTimer::singleShot(0, this, &FileDownloader::downloaded);
    return;
  }
  QNetworkRequest request(address);
  request.setTransferTimeout(timeoutMs);
  m_networkManager.get(request);
}

FileDownloader::~FileDownloader() = default;

void FileDownloader::fileDownloaded(QNetworkReply* reply) {
  m_downloadedData = reply->readAll();
  reply->deleteLater();
  emit downloaded();
}
