#pragma once
// The presets dock's view of the workspace: add-ons, folders, counters,
// the images on display, the preview mode and the result writer.

#include <vector>

#include "mainwindow/window_hosts.h"
#include "windows/presets/presets_dock.h"

class IVariantBrowser;

class CMainWindowPresetsHost : public IPresetsHost {
 public:
  explicit CMainWindowPresetsHost(const SPresetsDockHostParts& parts) : m_p(parts) {}
  bool previewSource(SPreviewSource* source) const override;
  void addToCounter(const QString& counter, int value) override;
  bool isAddonLoaded(int slot) const override;
  QString addonPresets(int slot) const override;
  QString addonPPXml(int slot) const override;
  QString userFolder() const override;
  QString lastDialogPath() const override;
  QString resultsPath() const override;
  QString presetsPath() const override;
  void setPostProcessingIntensity(float relative) override;
  const uint16_t* currentImage(int* width, int* height) const override;
  const uint16_t* masterImage(int* width, int* height) const override;
  QString cameraModel() const override;
  QString homepageUrl() const override;
  int cameraIso() const override;
  bool isPreviewMode() const override;
  void togglePreviewMode() override;
  void saveZoomAndScroll() override;
  void restoreZoomAndScroll() override;
  bool writeImage(const QString& path, const uint16_t* rgb48, int width, int height) override;
  int runBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) override;
  bool openUrl(const QUrl& url) override;

 private:
  SPresetsDockHostParts m_p;
};

// The program's one variant browser (the presets dock and the panels share
// it); without it a browser of its own.
int RunProgramVariantBrowser(IVariantBrowser* browser, const std::vector<SBrowserPreview>& previews,
                             const QStringList& names, int current);
