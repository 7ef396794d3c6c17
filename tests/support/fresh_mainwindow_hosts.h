#pragma once
// The main window's services as a freshly started program answers them
// where nothing stands behind them: no progress window, no project file,
// no download server. A test derives from the fresh host and overrides what
// it looks at; the program's own services implement every method.

#include <QString>

#include "mainwindow/children.h"

namespace testsupport {

// Scopes that show nothing and never report an error.
class CFreshProgressLink : public IProgressLink {
 public:
  void open(int, unsigned) override {}
  void addStep(int, bool) override {}
  void setText(int, const QString&, int) override {}
  void setTitle(const QString&) override {}
  void setValue(int, float) override {}
  void close() override {}
  void finish() override {}
  bool isActive() const override { return false; }
  bool errorReported() const override { return false; }
  void keepWarningsInView() override {}
};

// Nothing is written or read.
class CFreshProjectFiles : public IProjectFiles {
 public:
  bool saveProject(const QString&) override { return false; }
  bool openProject(const QString&) override { return false; }
};

// No server is configured: nothing is requested.
class CFreshDownloads : public IDownloads {
 public:
  bool start(const QString&, QObject*, std::function<void(const QByteArray&)>) override { return false; }
  QString serverUrl() const override { return QString(); }
};

}  // namespace testsupport
