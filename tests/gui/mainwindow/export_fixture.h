#pragma once
// Fixture of the export and hand-off controllers' tests: the stage
// fixture's fake window and display stage, with the program's own small
// parts the controllers are handed (the controller host over the scripted
// prompt and the usage counters, the window settings over a settings store,
// the image stage over the display), an options window that edits that
// store, and the open controller that loads a photo as the window's does.
// No main window and no workspace are built.

#include <QDir>
#include <QFile>

#include <memory>

#include "files/sr_render_options.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "mainwindow/image_stage.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/window_settings.h"
#include "options/options_store.h"
#include "stage_fixture.h"
#include "stub_editor.h"
#include "support/fresh_gui_hosts.h"

namespace mwtest {

// The options window as the controllers use it: choosing an editor entry
// makes it the store's current one, as the window's apply does.
class StoreOptionsWindow : public testsupport::CFreshOptionsWindow {
 public:
  StoreOptionsWindow(COptionsStore& store, QWidget* parent) : CFreshOptionsWindow(parent), m_store(store) {}
  void setExternalEditorIndex(int index) override {
    if (index < 0 || index >= kExternalEditorCount) return;
    SOptionsValues values = m_store.values();
    values.editorIndex = index;
    m_store.set(values);
  }
  void chooseExternalEditor() override { ++iChoices; }
  int iChoices = 0;

 private:
  COptionsStore& m_store;
};

// The panel's render settings with a memory need that never asks: the
// question depends on the machine's free memory, not on what is tested here.
class SmallRenderOptions : public CFreshSROptions {
 public:
  double memoryEstimateMB(int, int) const override { return 0.0; }
};

class ExportPartTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    if (HasFatalFailure()) return;
    m_record = workPath(QStringLiteral("starts.txt"));
    m_editor = std::make_unique<CStubEditor>(m_record);
    ASSERT_TRUE(m_editor->ready());
    // The program's own export folder lies in the user's cache folder:
    // every test gets one of its own.
    m_previousCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(workPath(QStringLiteral("cache"))));
    QDir(QDir::homePath() + QStringLiteral("/LumoraData")).removeRecursively();
    host.connectFilterMode([this] { return shell.bFilter; });
    host.setStatistic(&statistic);
    optionsWindow = new StoreOptionsWindow(store, &shell.widget);
    views.options = optionsWindow;
    stage = std::make_unique<CImageStage>(*display, shell, views, actions);
    stage->setRenderOptions(std::make_unique<SmallRenderOptions>());
    exports = std::make_unique<CExportController>(host, shell, *stage, settings, m_gui.services);
    handOff = std::make_unique<CHandOffController>(host, shell, shell, *stage, settings, *exports, m_gui.services);
    open = std::make_unique<COpenController>(host, shell, *stage, settings, shell,
                                             COpenController::SPeers{shell, shell, shell, shell}, m_gui.services);
  }
  void TearDown() override {
    open.reset();
    handOff.reset();
    exports.reset();
    stage.reset();
    m_editor.reset();
    QDir(QDir::homePath() + QStringLiteral("/LumoraData")).removeRecursively();
    if (m_previousCache.isEmpty()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", m_previousCache);
    StageTest::TearDown();
  }

  // The stand-in as editor 1, exports beside the source image.
  void useStubEditor() {
    SOptionsValues values = store.values();
    values.editorPaths[0] = CStubEditor::program();
    store.set(values);
    optionsWindow->setExternalEditorIndex(0);
  }
  // The filter plug-in's hand-over: the exchange folder and the file it names.
  void handOver(const QString& folder, const QString& image) {
    shell.bFilter = true;
    shell.handOver = {folder, image};
  }
  int count(const char* counter) const { return statistic.counts.value(QLatin1String(counter)); }

  QString userFolder() const { return QDir::homePath() + QStringLiteral("/Vexo/"); }

  RecordingProgress progressLink;
  RecordingStatistic statistic;
  CControllerHost host{shell.widget, userFolder(), progressLink};
  COptionsStore store;
  // No start page: the homepage is empty.
  struct SNoHomepage : IHomepageLink {
    const QString& homepageUrl() const override { return url; }
    QString url;
  } homepage;
  CWindowSettings settings{shell.widget, userFolder(), QDir::homePath(), store, views, shell, homepage};
  StoreOptionsWindow* optionsWindow = nullptr;
  std::unique_ptr<CImageStage> stage;
  std::unique_ptr<CExportController> exports;
  std::unique_ptr<CHandOffController> handOff;
  std::unique_ptr<COpenController> open;
  QString m_record;
  std::unique_ptr<CStubEditor> m_editor;
  QByteArray m_previousCache;
};

}  // namespace mwtest
