#pragma once
// CWorkSession: the open work of the workspace. It owns the series link
// (the open series, null without one) and keeps what came with the work:
// a hand-over of a host application (its folders, file names, plug-in type
// and application), the video the series came from, whether an example
// project is open and whether the start's message was answered; and the
// preview-mode and real-time switches. It asks whether the current work may
// go. The controllers reach it through IOpenWork.

#include <QString>

#include <functional>
#include <memory>

#include "mainwindow/children.h"
#include "mainwindow/main_window_shell.h"

class COptionsStore;
class IControllerHost;
struct SHandOver;
struct SWindowViews;

class CWorkSession : public IOpenWork {
 public:
  // `settings`: the program's settings store; `views`: the docks whose
  // send-back buttons follow a hand-over.
  CWorkSession(IControllerHost& common, const COptionsStore& settings, const SWindowViews& views);
  ~CWorkSession() override;
  CWorkSession(const CWorkSession&) = delete;
  CWorkSession& operator=(const CWorkSession&) = delete;

  // IOpenWork
  ISeriesLink* currentSeries() const override { return m_pSeries.get(); }
  void setSeries(std::unique_ptr<ISeriesLink> series) override;
  bool keepCurrentWork() override { return askDiscardChanges(1) == -1; }
  bool exampleProjectOpen() const override { return m_bExampleProject; }
  QString sourcePath() const override { return m_sSourcePath; }
  SHandOverTarget handOverTarget() const override { return {m_sExportPath, m_sExportImage}; }
  QString importApplication() const override { return m_sImportApplication; }
  bool videoLoaded() const override { return m_bVideoLoaded; }
  void noteVideoLoaded(const QString& video) override;
  void forgetVideo() override;
  void forgetHandOver() override;
  SRuntimeSettings& runtime() override { return m_runtime; }

  // 1 for "Ja"; -1 for "Nein" or a box closed otherwise (the caller then
  // keeps the work); 0 when nothing was asked (no change since the work was
  // opened, loaded or saved, an example project, or the security questions
  // off).
  int askDiscardChanges(int unused);
  // The hand-over's plug-in type ("FILTER" in filter mode) and the hand-over
  // itself, as a message from the host sets them.
  QString pluginType() const { return m_sPluginType; }
  void setPluginType(const QString& type) { m_sPluginType = type; }
  bool isFilterMode() const { return m_sPluginType == QLatin1String("FILTER"); }
  void takeHandOver(const SHandOver& handOver);
  // The host application and plug-in type the docks' send-back buttons show.
  void setImportApplication(const QString& application, const QString& pluginType);
  // A reset that keeps the hand-over around `work` (an undo level's load).
  void keepHandOverAround(const std::function<void()>& work);
  QString videoPath() const { return m_sVideoPath; }
  void markExampleProject(bool open) { m_bExampleProject = open; }
  bool startHandled() const { return m_bStartHandled; }
  void markStartHandled() override { m_bStartHandled = true; }
  void markWorkUnchanged() override { m_bChanged = false; }
  void noteChange() override { m_bChanged = true; }
  bool workChanged() const { return m_bChanged; }

 private:
  IControllerHost& m_common;
  const COptionsStore& m_settings;
  const SWindowViews& m_views;
  std::unique_ptr<ISeriesLink> m_pSeries;
  SRuntimeSettings m_runtime;
  bool m_bExampleProject = false;
  bool m_bVideoLoaded = false;
  bool m_bStartHandled = false;
  bool m_bChanged = false;
  QString m_sVideoPath;
  QString m_sImportApplication, m_sPluginType, m_sSourcePath, m_sImportPath, m_sExportPath, m_sExportImage;
};
