#pragma once
// The workspace's links for the contexts and widgets below it: the
// post-processing run's view of the main window (IPostProcessingMainWindow,
// app/services/pp_services.h), the widget kit's (GUI::IMainWindowLink), the
// preview's owner (IPreviewOwner) and the message interpreter's target
// (IMessageTarget), each answering by the workspace's parts.

#include "instance/message_interpreter.h"
#include "kit/gui_services.h"
#include "services/pp_services.h"
#include "windows/preview/image_preview.h"

class CUndoController;
class HDRImagePreview;
class IBatchWindow;
class IChangeCounter;
class IControllerHost;
class IMainWindowShell;
class IOpenWork;
class IPostProcessingDock;
class IRawDevelopmentWindow;
class IStyleSelectWindow;
class QAction;
class QWidget;
class CWorkSession;
class COpenController;
class COptionsStore;
class IOptionsValues;
class HDRMainWindow;
class CControllerHost;
class IDisplayStage;
class IPostProcessingStage;
class IProjectFiles;
class ISeriesEdits;
class IToolWindowRuns;
struct SWindowActions;
struct SWindowViews;

// Each link takes what it calls; a view is its entry of the views record,
// read when called and checked (a link may be called while the docks and
// windows are built).
struct SPostProcessingLinkParts {
  HDRMainWindow& window;
  CControllerHost& common;
  IOpenWork& work;
  IChangeCounter& changes;
  QAction* const& saveProject;
  HDRImagePreview* const& preview;
};
struct SMainWindowLinkParts {
  HDRMainWindow& window;
  QAction* const& info;
  HDRImagePreview* const& preview;
  IStyleSelectWindow* const& styleSelect;
};
struct SPreviewOwnerParts {
  IMainWindowShell& shell;
  IControllerHost& common;
  CWorkSession& session;
  IDisplayStage& display;
  IPostProcessingStage& postProcessing;
  ISeriesEdits& series;
  IToolWindowRuns& toolRuns;
  IChangeCounter& changes;
  QAction* const& saveProject;
  IPostProcessingDock* const& postProcessingDock;
};
struct SMessageTargetParts {
  QWidget& window;
  IMainWindowShell& shell;
  CControllerHost& common;
  CWorkSession& session;
  COpenController& open;
  IProjectFiles& projectFiles;
  const IOptionsValues& settings;
  QAction* const& saveProject;
  IBatchWindow* const& batch;
  IRawDevelopmentWindow* const& rawDevelopment;
};

class CPostProcessingLink : public IPostProcessingMainWindow {
 public:
  explicit CPostProcessingLink(const SPostProcessingLinkParts& parts) : m_p(parts) {}
  void centerPreviewOnce() override;
  void enableSaveAction() override;
  int incrementChangeCounter() override;
  void deselectTimeline() override;
  void updateWindowTitle() override;
  void finishPreviewChange(bool changed) override;
  void setPreviewChangePending(bool pending) override;
  bool hasStatistics() const override;
  void addToCounter(const QString& counter, int value) override;
  void showCriticalError(const QString& title, const QString& text) override;

 private:
  SPostProcessingLinkParts m_p;
};

class CMainWindowLink : public GUI::IMainWindowLink {
 public:
  explicit CMainWindowLink(const SMainWindowLinkParts& parts) : m_p(parts) {}
  QWidget* mainWindowWidget() override;
  bool isInfoActionChecked() const override;
  void setInfoActionChecked(bool checked) override;
  void setActiveSliderName(const QString& name) override;
  void setPressedSliderButtonName(const QString& text) override;
  void runStyleSelectWindow(int& colour, bool& rounded) override;

 private:
  SMainWindowLinkParts m_p;
};

// The preview's owner: the processing of its buttons, its status row and
// the change it finished.
class CPreviewOwner : public IPreviewOwner {
 public:
  explicit CPreviewOwner(const SPreviewOwnerParts& parts) : m_p(parts) {}
  void previewModeToggled(bool previewMode) override;
  void OnImageCrop() override;
  void Mirror() override;
  void Flip() override;
  void RotateLeft() override;
  void RotateRight() override;
  QPixmap getSwapPixmap() override;
  QPixmap getDisplayedPixmap() override;
  void previewChangeFinished() override;
  void addToCounter(const QString& counter) override;
  bool statusSource(SStatus* status) const override;
  void previewZoomChanged() override;

 private:
  SPreviewOwnerParts m_p;
};

class CMessageTarget final : public IMessageTarget {
 public:
  explicit CMessageTarget(const SMessageTargetParts& parts) : m_p(parts) {}
  bool batchWindowVisible() const override;
  bool calculationRunning() const override;
  bool isFilterMode() const override;
  void refuse(const QString& title, const QString& text) override;
  void showFilterModeMessage(int kind) override;
  bool autoRawDevelopmentOnImport() const override;
  void saveRawGroupStates() override;
  void uncheckAllRawGroups() override;
  void restoreRawGroupStates() override;
  void activateAndRaise() override;
  void setStartHandled() override;
  bool keepUnsavedWork() override;
  void openProject(const QString& path) override;
  void loadImage(const QString& path) override;
  void loadExposureLatitude(const QStringList& paths) override;
  void addToCounter(const QString& counter, int value) override;
  void setPluginType(const QString& type) override;
  void takeHandOver(const SHandOver& handOver) override;
  void log(const QString& line) override;

 private:
  SMessageTargetParts m_p;
};
