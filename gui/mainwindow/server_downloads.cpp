#include "mainwindow/server_downloads.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QUrl>

#include "core/settings_file.h"
#include "links/file_downloader.h"
#include "runtime/product_info.h"

CServerDownloads::CServerDownloads(const QString& server, QObject* parent)
    : m_strServer(WebAddressOrEmpty(server)), m_pParent(parent) {}

QString CServerDownloads::ConfiguredServer() {
  const QString path = QDir::currentPath() + QStringLiteral("/settings/link_vexo.ini");
  if (!QFileInfo(path).isFile()) return QString();
  return CReadOnlySettings(path).value(QStringLiteral("serverurl")).toString();
}

bool CServerDownloads::start(const QString& path, QObject* context,
                             std::function<void(const QByteArray&)> deliver) {
  if (m_strServer.isEmpty() || !context || !deliver) return false;
  auto* download = new FileDownloader(QUrl(m_strServer + path), m_pParent, 15000);
  QPointer<QObject> target(context);
  QObject::connect(download, &FileDownloader::downloaded, download, [download, target, deliver] {
    if (target) deliver(download->downloadedData());
    download->deleteLater();
  });
  return true;
}
