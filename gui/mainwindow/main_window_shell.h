#pragma once
// What the controllers of the workspace (export and print, opening,
// processing, projects, ...) reach besides each other: each controller holds
// its own state and receives in its constructor only the interfaces below it
// uses, besides the IControllerHost every controller shares, and the other
// controllers' interfaces it calls. A test fakes them
// (tests/gui/mainwindow/fake_shell.h).
//
//   IMainWindowShell  the window's own: its title, closing it, its layout (HDRMainWindow)
//   IOpenWork         the open work: the series, where it came from (CWorkSession)
//   IImageStage       the picture shown and how the result is rendered (CImageStage)
//   IWindowSettings   the options window and the dialogs' memory (CWindowSettings)
//   IOpenTools        the windows the opening drives: RAW development, stacking, batch (COpenTools)

#include <QString>

#include <cstdint>
#include <memory>

#include "mainwindow/children.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/progress_scope.h"
#include "options/options_file.h"

class QAction;
class QWidget;
class HDRImagePreview;
class ISRCompareWindow;
class IOptionsWindow;
class IPresetsDock;
class IRawDevelopmentWindow;
class IBatchWindow;
struct SResultSaveRequest;
class ISeriesLink;
class ISuperResolutionOptions;
struct SRuntimeSettings;
struct SSeriesCalculation;

// The image the series shows at its working size (the preview size in
// preview mode); a null buffer without a series.
struct SWorkingImage {
  uint16_t* buffer = nullptr;
  int width = 0;
  int height = 0;
};

// Where a filter plug-in's hand-over wants the result: a folder and a file
// name (both empty outside filter mode).
struct SHandOverTarget {
  QString folder;
  QString image;
};

class IMainWindowShell {
 public:
  virtual ~IMainWindowShell() = default;
  virtual void updateWindowTitle() = 0;
  virtual void closeShell() = 0;
  // Every dock hidden, the operators reset and no chain current.
  virtual void resetDockLayout() = 0;
  virtual void rebuildToolBar(bool imageLayout) = 0;
  // The preview centres the next image it shows once.
  virtual void armPreviewCentring() = 0;
  virtual void deselectTimeline() = 0;
};

class IOpenWork {
 public:
  virtual ~IOpenWork() = default;
  // The current series, null without one.
  virtual ISeriesLink* currentSeries() const = 0;
  // The workspace keeps this series from now on (null: none).
  virtual void setSeries(std::unique_ptr<ISeriesLink> series) = 0;
  // Asks whether the current work may go: true when the user keeps it.
  virtual bool keepCurrentWork() = 0;
  virtual bool exampleProjectOpen() const = 0;
  // A load or a message answered the start (its emergency project is not offered).
  virtual void markStartHandled() = 0;
  // The work is as it was opened: the program's own first render of it is
  // no change a save would keep, and the discard question waits for one.
  virtual void markWorkUnchanged() = 0;
  // The user changed the work (a change the live exposure display shows
  // without a render of its own).
  virtual void noteChange() = 0;
  // The folder the images came from by hand-over, empty otherwise.
  virtual QString sourcePath() const = 0;
  virtual SHandOverTarget handOverTarget() const = 0;
  // The host application of a hand-over ("none" without one).
  virtual QString importApplication() const = 0;
  virtual bool videoLoaded() const = 0;
  // The series came from this video.
  virtual void noteVideoLoaded(const QString& video) = 0;
  // The session's video and hand-over are forgotten.
  virtual void forgetVideo() = 0;
  virtual void forgetHandOver() = 0;
  // The preview-mode and real-time switches.
  virtual SRuntimeSettings& runtime() = 0;
};

// The work holds a change a project save would keep (the save action on and
// the change noted), or none since it was opened, loaded or saved (both off).
void SetProjectUnsaved(QAction& saveProject, IOpenWork& work, bool unsaved);

// Images are borrowed pointers, valid until the series changes.
class IImageStage {
 public:
  virtual ~IImageStage() = default;
  // The series' result.
  virtual uint16_t* resultImageData(int* width, int* height) const = 0;
  // The post-processing result (null without one).
  virtual uint16_t* finishedImageData(int* width, int* height) const = 0;
  virtual SWorkingImage workingImage() const = 0;
  // The exposure dock is shown: the series stage, not the post-processing one, is on display.
  virtual bool seriesStageShown() const = 0;
  virtual bool previewModeOn() const = 0;
  virtual HDRImagePreview* preview() = 0;
  // The presets dock's tile previews: paused and resumed around long work.
  virtual IPresetsDock* presetTiles() = 0;
  virtual bool tilePreviewsRunning() const = 0;
  virtual const ISuperResolutionOptions& renderOptions() const = 0;
  // The enlargement's compare window, null when the program has none.
  virtual ISRCompareWindow* compareWindow() = 0;
};

class IWindowSettings {
 public:
  virtual ~IWindowSettings() = default;
  virtual IOptionsWindow* optionsWindow() const = 0;
  // The program's settings, as the options window last handed them over.
  virtual SOptionsValues settings() const = 0;
  virtual QString lastDialogPath(const QString& key) const = 0;
  virtual void rememberDialogPath(const QString& path, const QString& key, bool isFile) = 0;
  // The open dialogs' filters (images or videos) and the last chosen one.
  virtual QString openFilter(bool video) const = 0;
  virtual QString lastFileFilter(bool video) const = 0;
  virtual void rememberFileFilter(const QString& filter, bool video) = 0;
  virtual QString homeFolder() const = 0;
  virtual QString homepage() const = 0;
};

class IOpenTools {
 public:
  virtual ~IOpenTools() = default;
  // The HDR operator dock takes the RAW development window's values.
  virtual void syncOperatorDock() = 0;
  virtual IRawDevelopmentWindow* rawDevelopmentWindow() = 0;
  // What a series' calculations take from the docks (weight preset, master
  // mode, sigmoid), as they stand.
  virtual SSeriesCalculation seriesCalculation() const = 0;
  virtual void runRawDevelopment() = 0;
  // The stacking workflow: the stacked image's path, empty when none was written.
  virtual QString runImageStacking() = 0;
  // The batch window, null when the program has none.
  virtual IBatchWindow* batchWindow() = 0;
};
