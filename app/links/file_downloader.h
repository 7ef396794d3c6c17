#pragma once
// Fetches one web address with an HTTP GET and keeps the reply's bytes for
// the object that asked. The bytes are taken whatever the reply's status:
// a failed request gives empty (or partial) data and still ends with
// downloaded(). An address without a host, or of a scheme other than http
// and https, is not requested at all.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject {
  Q_OBJECT

 public:
  // Starts the request at once; a transfer without progress for
  // `timeoutMs` is aborted.
  explicit FileDownloader(const QUrl& address, QObject* parent = nullptr, int timeoutMs = 30000);
  ~FileDownloader() override;

  QByteArray downloadedData() const { return m_downloadedData; }

 signals:
  void downloaded();

 private slots:
  void fileDownloaded(QNetworkReply* reply);

 private:
  QNetworkAccessManager m_networkManager;
  QByteArray m_downloadedData;
};
