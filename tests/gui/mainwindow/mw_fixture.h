#pragma once
// Fixture of the main-window tests: the controller fixture's services and a
// workspace built on recording children, reached through its window.

#include <memory>

#include "controller_fixture.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/image_stage.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/open_tools.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "options/options_store.h"
#include "project/history_store.h"
#include "support/workspace_parts.h"

namespace mwtest {

// The workspace a test built, reached as its window: `window->` is the
// window, `window.workspace()` the workspace, its other parts through
// CWorkspaceParts. A new one is built before the old one goes.
class CTestWorkspace {
 public:
  CTestWorkspace& operator=(std::unique_ptr<CWorkspace> workspace) {
    m_workspace.reset(workspace.release());
    return *this;
  }
  HDRMainWindow* operator->() const { return &m_workspace->window(); }
  HDRMainWindow& operator*() const { return m_workspace->window(); }
  HDRMainWindow* get() const { return m_workspace ? &m_workspace->window() : nullptr; }
  explicit operator bool() const { return m_workspace != nullptr; }
  CWorkspace& workspace() const { return *m_workspace; }
  void reset() { m_workspace.reset(); }

 private:
  TestWidgetPtr<CWorkspace> m_workspace;
};

class MainWindowTest : public ControllerTest {
 protected:
  void TearDown() override {
    dropWindow();
    ControllerTest::TearDown();
  }

  // A window's queued polish requests, dropped before it goes (see
  // support/polish_requests.h).
  void dropPolishRequests() const {
    if (window) DropQueuedPolishRequests();
  }

  // Closes the window the test built (its deleter drops the requests).
  void dropWindow() { window.reset(); }

  // A new window. One built before lives until the new one stands, as
  // before; its requests go first, the new window's stay.
  HDRMainWindow& build(const QStringList& paths = {}) {
    dropPolishRequests();
    auto children = std::make_unique<TestChildren>();
    kids = children.get();
    window = std::make_unique<CWorkspace>(paths, QStringLiteral("test"), std::move(children));
    return *window;
  }

  TestChildren* kids = nullptr;
  CTestWorkspace window;
};

}  // namespace mwtest
