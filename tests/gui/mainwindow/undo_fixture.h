#pragma once
// The undo controller with the project controller it saves and restores
// through, on the fake window's hosts (controller_fakes.h), with the real
// timeline dock as its levels' list: the dock enforces the limits on the
// folders and keeps the newest index. The program's style is loaded as the
// window loads it, and the window's answers are the program's: the hover preview's size, the save request's
// file-format options, the options' limits (no security questions), and the statistics' counters.

#include <QDir>
#include <QMap>
#include <gtest/gtest.h>

#include <memory>

#include "controller_fakes.h"
#include "files/result_writer.h"
#include "kit/style_manager.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_link.h"
#include "mainwindow/undo_controller.h"
#include "options/options_file.h"
#include "services/pp_services.h"
#include "options/options_store.h"
#include "windows/timeline/timeline_dock.h"

namespace mwtest {

class TimelineUndoHost : public FakeUndoHost {
 public:
  using FakeUndoHost::FakeUndoHost;
  ITimelineDock& timeline() override { return dock; }
  void hoverPreviewSize(int* width, int* height) const override { HoverPreviewSize(width, height); }
  // A save as the window's export controller asks for it: the file-format
  // options of the settings.
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return testsupport::FreshSaveRequest(path, 100, QString(), nullptr, FileFormatOptionsOf(settings));
  }
  int maxUndoLevels() const override { return UndoAmount(settings); }
  double minFreeUndoSpaceGB() const override { return settings.undoSafetyMem; }
  bool securityQueries() const override { return settings.autoSafeBox; }

  SOptionsValues settings = [] {
    SOptionsValues v;
    v.autoSafeBox = false;
    return v;
  }();
  HDRTimelineDockWidget dock{QStringLiteral("Timeline Window"), nullptr};
};

// The window's statistics, counted.
class CountingStatistics : public CNoWindowPostProcessingMainWindow {
 public:
  void addToCounter(const QString& counter, int value) override { counts[counter] += value; }
  QMap<QString, int> counts;
};

class UndoLevelsTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    // The program's style, as the window loads it first (the timeline is
    // one of its docks): its theme colour fills a level's preview box.
    host.dock.setStyleSheet(GUI::StyleManager().applicationStyleSheet());
    projectHost.strUserFolder = workPath(QStringLiteral("user/"));
    projectHost.strLastDialog = workPath(QString());
    QDir().mkpath(projectHost.strUserFolder);
    host.dock.setHost(&undo);
    m_app.services.pMainWindow = &statistics;
  }
  void TearDown() override {
    m_app.services.pMainWindow = nullptr;
    host.dock.setHost(nullptr);
    projectHost.pSeries.reset();
    ControllerTest::TearDown();
  }
  // A photo of w x h opened as the open work.
  void openPhoto(int width, int height, const QString& name = QStringLiteral("photo.png")) {
    projectHost.pSeries = CreateSeriesLink();
    QString error;
    ASSERT_TRUE(projectHost.pSeries->openImage(photo(width, height, name), &error)) << error.toStdString();
  }

  CountingStatistics statistics;
  FakeProjectHost projectHost;
  TimelineUndoHost host{projectHost};
  CProjectController project{m_app.services, m_gui.services, projectHost, projectHost};
  CUndoController undo{m_app.services, m_gui.services, host, host, project};
};

}  // namespace mwtest
