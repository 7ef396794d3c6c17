#pragma once
// COpenController: opening images and series for the main window. It asks
// for the files (the image dialogs with their remembered folder and filter),
// drops the endings that are never images, checks readability in parallel,
// loads the files into a new series beside the current one and hands it to
// the window only when it loaded; it also loads the stacked image, replaces
// the current picture's pixels and turns a video into an image sequence.
// It reaches the window only through the interfaces it receives.

#include <QString>
#include <QStringList>

#include "exposure/image_loader.h"

class IControllerHost;
class IHistoryRecord;
class ISeriesStage;
class ISystemTextures;
class IUndoLevels;
class IOpenWork;
class IImageStage;
class IWindowSettings;
class IOpenTools;
namespace GUI {
struct SGuiServices;
}

// What the history window asks of the opening: its entries' pictures
// opened as one new series.
class IImageOpening {
 public:
  virtual ~IImageOpening() = default;
  virtual void openImages(const QStringList& paths) = 0;
};

// What the super-resolution panel starts: the batch window.
class IBatchStart {
 public:
  virtual ~IBatchStart() = default;
  virtual void batchProcessing() = 0;
};

class COpenController : public IImageOpening, public IBatchStart {
 public:
  // The other controllers it calls.
  struct SPeers {
    ISeriesStage& series;
    IUndoLevels& undo;
    IHistoryRecord& history;
    ISystemTextures& textures;
  };
  COpenController(IControllerHost& common, IOpenWork& work, IImageStage& stage, IWindowSettings& settings,
                  IOpenTools& tools, const SPeers& peers, const GUI::SGuiServices& gui);
  COpenController(const COpenController&) = delete;
  COpenController& operator=(const COpenController&) = delete;

  // Each is true when images were loaded into a new series. An empty path or
  // list asks for files; with `forceNewProject` an open series is closed
  // first (a given list only once it proved loadable). The "FromAction"
  // forms refuse in filter mode.
  bool loadImage(const QString& path = QString(), bool forceNewProject = true);
  bool loadImageFromAction(const QString& path = QString(), bool forceNewProject = true);
  bool loadExposureLatitude(const QStringList& paths = QStringList(), bool forceNewProject = true);
  bool loadExposureLatitudeFromAction(const QStringList& paths = QStringList(), bool forceNewProject = true);
  void openImages(const QStringList& paths) override { loadExposureLatitude(paths, true); }
  // Stacks images (the stacking workflow) and offers to open the result.
  void loadAndStackImages();
  // Replaces the current picture's pixels by another file's (after a
  // warning shown once a run), then the series follows.
  void loadReplaceImageFromAction();
  // Turns a video into an image sequence with the decoder and opens the chosen frames.
  void loadVideoExposureLatitudeFromAction();

  // --- The batch window -------------------------------------------------------------------
  // The batch window (refused in filter mode; the first run a year tells
  // about it), with the HDR-32 output only, and the image-data browser; each
  // opens what the user picked there (an empty pick leaves an empty project).
  void batchProcessing() override;
  void batchProcessingHDR32();
  void browseSeries();
  // Measures the active real exposures by their weights or their content,
  // removes the insignificant ones after asking and offers to open the rest
  // as a new series.
  void removeUnusedExposures();

 private:
  // The files that passed the probe decoded into a new series (the exposure
  // host readied by the probe before).
  bool loadExposureLatitudeVecSExp(VecSExp& files, bool forceNewProject);
  QString startFolder(const QString& optionFolder) const;
  QString optionFolder(int standardPath) const;
  QString askImageFile(const QString& caption);
  QStringList askImageFiles(const QString& caption);
  int askChoice(const QString& text, const QString& informative, const QStringList& choices, int minWidth,
                int leftOfCentre, int greenChoice = -1);
  void runBatchWindow(int mode, bool hidePresets);
  void startBatchProcessing(bool hidePresets);

  IControllerHost& m_common;
  IOpenWork& m_work;
  IImageStage& m_stage;
  IWindowSettings& m_settings;
  IOpenTools& m_tools;
  SPeers m_peers;
  const GUI::SGuiServices& m_gui;
  bool m_bBatchInfoPending = true;
  bool m_bReplaceWarningArmed = true;
  bool m_bVideoWarningArmed = true;
};
