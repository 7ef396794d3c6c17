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

class CWorkspace;

class CPostProcessingLink : public IPostProcessingMainWindow {
 public:
  explicit CPostProcessingLink(CWorkspace& workspace) : m_ws(workspace) {}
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
  CWorkspace& m_ws;
};

class CMainWindowLink : public GUI::IMainWindowLink {
 public:
  explicit CMainWindowLink(CWorkspace& workspace) : m_ws(workspace) {}
  QWidget* mainWindowWidget() override;
  bool isInfoActionChecked() const override;
  void setInfoActionChecked(bool checked) override;
  void setActiveSliderName(const QString& name) override;
  void setPressedSliderButtonName(const QString& text) override;
  void runStyleSelectWindow(int& colour, bool& rounded) override;

 private:
  CWorkspace& m_ws;
};

// The preview's owner: the processing of its buttons, its status row and
// the change it finished.
class CPreviewOwner : public IPreviewOwner {
 public:
  explicit CPreviewOwner(CWorkspace& workspace) : m_ws(workspace) {}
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
  CWorkspace& m_ws;
};

class CMessageTarget final : public IMessageTarget {
 public:
  explicit CMessageTarget(CWorkspace& workspace) : m_ws(workspace) {}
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
  CWorkspace& m_ws;
};
