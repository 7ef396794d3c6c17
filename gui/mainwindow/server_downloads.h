#pragma once
// The start's downloads (the version file and the statistics text) from the
// server the packager names as "serverurl" in settings/link_vexo.ini. None
// is named by default: then nothing is requested.

#include <QString>

#include "mainwindow/children.h"

class QObject;

class CServerDownloads : public IDownloads {
 public:
  // `server` is taken only as an http or https address; `parent` owns the
  // requests under way.
  CServerDownloads(const QString& server, QObject* parent);
  // The server of the link file in the working folder's "settings".
  static QString ConfiguredServer();

  // Requests server + path; `deliver` receives the reply's bytes, empty
  // when the request failed.
  bool start(const QString& path, QObject* context, std::function<void(const QByteArray&)> deliver) override;
  QString serverUrl() const override { return m_strServer; }

 private:
  QString m_strServer;
  QObject* m_pParent;
};
