// The window's side of the message interpreter: what a message opens, the
// refusals, and the values of an accepted hand-over file.
#include <QCheckBox>
#include <QCoreApplication>

#include "instance/message_interpreter.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "postprocessing/pp_dock.h"
#include "windows/options/options_window.h"

namespace {
QString TrMessage(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

class CWindowMessageTarget final : public IMessageTarget {
 public:
  // `startHandled`: the window's mark that a start message was answered.
  CWindowMessageTarget(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions,
                       IControllerHost& host, IProjectFiles& projectFiles, bool& startHandled)
      : w(window),
        m_views(views),
        m_actions(actions),
        m_host(host),
        m_projectFiles(projectFiles),
        m_startHandled(startHandled) {}

  bool batchWindowVisible() const override { return m_views.batch && m_views.batch->isVisible(); }
  bool calculationRunning() const override { return m_host.progress().isActive(); }
  bool isFilterMode() const override { return w.isFilterMode(); }
  void refuse(const QString& title, const QString& text) override {
    m_host.inform(TrMessage(title.toUtf8().constData()), TrMessage(text.toUtf8().constData()), TrMessage("Ok"));
  }
  void showFilterModeMessage(int kind) override { w.showFilterModeMessage(kind); }
  // "Bildvorbereitung bei Import anzeigen" of the options window (on in a
  // fresh program).
  bool autoRawDevelopmentOnImport() const override { return w.settings().autoRawDevOnImport; }
  void saveRawGroupStates() override { m_views.rawDevelopment->saveGroupStates(); }
  void uncheckAllRawGroups() override { m_views.rawDevelopment->uncheckAllGroups(); }
  void restoreRawGroupStates() override { m_views.rawDevelopment->restoreGroupStates(); }
  void activateAndRaise() override {
    w.activateWindow();
    w.raise();
  }
  void setStartHandled() override { m_startHandled = true; }
  // Unsaved changes (a series whose save action is on) are replaced only
  // when the user agrees, as on the menu, drop and open-shortcut paths.
  bool keepUnsavedWork() override {
    return w.series() && m_actions.saveProject->isEnabled() && w.askDiscardChanges(1) == -1;
  }
  void openProject(const QString& path) override { m_projectFiles.openProject(path); }
  void loadImage(const QString& path) override { w.loadImage(path, true); }
  // The window's series holds one image: when a message named more, the
  // user is told that only the first could be loaded.
  void loadExposureLatitude(const QStringList& paths) override {
    if (w.loadExposureLatitude(paths, true) && paths.size() > 1 && w.series() &&
        w.series()->exposureCount() < paths.size())
      m_host.inform(
          TrMessage("Info"),
          QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
          TrMessage("Ok"));
  }
  void addToCounter(const QString& counter, int value) override { w.addToCounter(counter, value); }
  void setPluginType(const QString& type) override { w.setPluginType(type); }
  void takeHandOver(const SHandOver& h) override { w.takeHandOver(h); }
  void log(const QString& line) override { MainWindowLog(line); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  IControllerHost& m_host;
  IProjectFiles& m_projectFiles;
  bool& m_startHandled;
};

void HDRMainWindow::takeHandOver(const SHandOver& h) {
  m_sSourcePath = h.sourcePath;
  m_sExportImage = h.exportImage;
  m_sImportPath = h.importPath;
  m_sExportPath = h.exportPath;
  setImportApplication(h.sourceApplication, h.pluginType);
  updateWindowTitle();
}

void HDRMainWindow::InterpretReceivedMessage(const QString& message, bool fromStart) {
  CWindowMessageTarget target(*this, m_views, m_actions, *this, *m_pProjectFiles, m_bStartHandled);
  ::InterpretReceivedMessage(target, message, fromStart);
}

void HDRMainWindow::InterpretReceivedArguments(const QStringList& arguments, bool fromStart) {
  CWindowMessageTarget target(*this, m_views, m_actions, *this, *m_pProjectFiles, m_bStartHandled);
  ::InterpretReceivedArguments(target, arguments, fromStart);
}
