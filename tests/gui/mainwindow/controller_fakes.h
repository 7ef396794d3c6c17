#pragma once
// Fake windows for the main window's controllers: each records what the
// controller asked of it, and the project host can hold a real series.

#include <QStringList>

#include <memory>
#include <vector>

#include "files/result_writer.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_link.h"
#include "mainwindow/undo_controller.h"
#include "controller_fixture.h"
#include "support/fresh_app_hosts.h"
#include "support/fresh_windows.h"

namespace mwtest {

// What every controller asks of the window: no parent, no box, no refusal,
// unless a fake answers otherwise.
class FakeControllerHost : public IControllerHost {
 public:
  QWidget* dialogParent() override { return nullptr; }
  QString userFolder() const override { return QString(); }
  IProgressLink& progress() override { return silentProgress; }
  bool filterMode() const override { return false; }
  bool refuseInFilterMode(int) override { return false; }
  void inform(const QString&, const QString&, const QString&) override {}
  bool ask(const QString&, const QString&, bool) override { return false; }
  void reportError(const QString&, const QString&) override {}
  void countUse(const QString&, int) override {}

 private:
  RecordingProgress silentProgress;
};

class FakeProjectHost : public IProjectHost, public FakeControllerHost {
 public:
  IProgressLink& progress() override { return progressLink; }
  unsigned progressWindowDelay() const override { return 0; }
  ISeriesLink* series() const override { return pSeries.get(); }
  bool closeCurrentWork() override {
    ++iClosed;
    if (bKeepWork) return false;
    pSeries.reset();
    return true;
  }
  ISeriesLink& replaceSeries() override {
    pSeries = CreateSeriesLink();
    return *pSeries;
  }
  void applyFusionOperator(ISeriesLink&) override { ++iFusion; }
  void closeEmptyProject() override {
    ++iEmptied;
    pSeries.reset();
  }
  void finishProjectLoad(bool postProcessingStage, const QString& dataFolder) override {
    loadedFolders << dataFolder;
    bLoadedInPostProcessing = postProcessingStage;
  }
  void projectWritten() override { ++iWritten; }
  bool filterMode() const override { return bFilterMode; }
  bool refuseInFilterMode(int kind) override {
    if (!bFilterMode) return false;
    filterMessages.push_back(kind);
    return true;
  }
  bool isExampleProject() const override { return bExample; }
  bool exposureStageShown() const override { return bExposureStage; }
  bool videoLoaded(QString* path) const override {
    *path = strVideo;
    return bVideo;
  }
  void setVideo(bool loaded, const QString& path) override {
    bVideo = loaded;
    strVideo = path;
  }
  int undoLevel() const override { return -1; }
  QString userFolder() const override { return strUserFolder; }
  QString projectFileFilter() const override { return QStringLiteral("Vexo (*.vexoProject)"); }
  QString lastDialogPath() const override { return strLastDialog; }
  void rememberDialogPath(const QString& file) override { remembered << file; }
  void inform(const QString& title, const QString&, const QString&) override { informed << title; }
  void addHistoryEntry(bool isProject) override { history.push_back(isProject); }

  RecordingProgress progressLink;
  std::unique_ptr<ISeriesLink> pSeries;
  bool bKeepWork = false, bFilterMode = false, bExample = false, bExposureStage = true, bVideo = false;
  bool bLoadedInPostProcessing = true;
  QString strVideo, strUserFolder, strLastDialog;
  int iClosed = 0, iFusion = 0, iEmptied = 0, iWritten = 0;
  std::vector<int> filterMessages;
  std::vector<bool> history;
  QStringList loadedFolders, remembered, informed;
};

// The timeline dock telling how many levels must go, and recording it.
class FakeTimelineDock : public testsupport::CFreshTimelineDock {
 public:
  FakeTimelineDock() : CFreshTimelineDock(QString(), nullptr) {}
  void clear() override { ++iCleared; }
  void addEntry(const uint16_t* thumbnail, int index, const QString& title, bool updateHeaderToo) override {
    CFreshTimelineDock::addEntry(thumbnail, index, title, updateHeaderToo);
    added.push_back(index);
    bThumbnail = thumbnail != nullptr;
  }
  void removeEntry(int index) override { removed.push_back(index); }
  int countEntriesToRemove(int maxEntries, double minFreeGB) override {
    asked.push_back({maxEntries, minFreeGB});
    return iToRemove;
  }
  void enforceUndoLimits(int maxEntries, double minFreeGB, int expected) override {
    enforced.push_back({maxEntries, minFreeGB, expected});
  }
  struct SLimits {
    int maxEntries;
    double minFreeGB;
    int expected = 0;
    bool operator==(const SLimits&) const = default;
  };
  int iToRemove = -1, iCleared = 0;
  bool bThumbnail = false;
  std::vector<int> added, removed;
  std::vector<SLimits> asked, enforced;
};

class FakeUndoHost : public IUndoHost, public FakeControllerHost {
 public:
  explicit FakeUndoHost(FakeProjectHost& project) : m_project(project) {}
  IProgressLink& progress() override { return m_project.progressLink; }
  ITimelineDock& timeline() override { return timelineDock; }
  bool hasSeries() const override { return m_project.pSeries != nullptr; }
  const uint16_t* currentImage(int* width, int* height) const override {
    *width = m_project.pSeries ? m_project.pSeries->width() : 0;
    *height = m_project.pSeries ? m_project.pSeries->height() : 0;
    return m_project.pSeries ? m_project.pSeries->rgb48() : nullptr;
  }
  void hoverPreviewSize(int* width, int* height) const override {
    *width = 200;
    *height = 150;
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return testsupport::FreshSaveRequest(path);
  }
  QString userFolder() const override { return m_project.strUserFolder; }
  void setUndoAction(bool enabled, const QString& icon) override {
    bUndoEnabled = enabled;
    strIcon = icon;
  }
  void enableUndoAction() override { bUndoEnabled = true; }
  bool projectUnsaved() const override { return bUnsaved; }
  void setProjectUnsaved(bool unsaved) override { bUnsaved = unsaved; }
  void closeWorkKeepingHandOver() override {
    ++iClosed;
    m_project.pSeries.reset();
  }
  void pausePreviews() override { ++iPaused; }
  void resumePreviews() override { ++iResumed; }
  int maxUndoLevels() const override { return iMaxLevels; }
  double minFreeUndoSpaceGB() const override { return dMinFreeGB; }
  bool securityQueries() const override { return bSecurityQueries; }
  bool ask(const QString& title, const QString&, bool) override {
    questions << title;
    return bAnswer;
  }

  FakeTimelineDock timelineDock;
  bool bUndoEnabled = false, bUnsaved = false, bSecurityQueries = true, bAnswer = true;
  QString strIcon;
  int iClosed = 0, iPaused = 0, iResumed = 0, iMaxLevels = 20;
  double dMinFreeGB = 1.5;
  QStringList questions;

 private:
  FakeProjectHost& m_project;
};

}  // namespace mwtest
