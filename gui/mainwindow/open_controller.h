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
class IOpenWork;
class IImageStage;
class IWindowSettings;
class IOpenTools;
namespace GUI {
struct SGuiServices;
}

class COpenController {
 public:
  COpenController(IControllerHost& common, IOpenWork& work, IImageStage& stage, IWindowSettings& settings,
                  IOpenTools& tools, const GUI::SGuiServices& gui);
  COpenController(const COpenController&) = delete;
  COpenController& operator=(const COpenController&) = delete;

  // Each is true when images were loaded into a new series. An empty path or
  // list asks for files; with `forceNewProject` an open series is closed
  // first (a given list only once it proved loadable). The "FromAction"
  // forms refuse in filter mode.
  bool loadImage(const QString& path, bool forceNewProject);
  bool loadImageFromAction(const QString& path, bool forceNewProject);
  bool loadExposureLatitude(const QStringList& paths, bool forceNewProject);
  bool loadExposureLatitudeFromAction(const QStringList& paths, bool forceNewProject);
  bool loadExposureLatitudeVecSExp(VecSExp& files, bool forceNewProject);
  // Stacks images (the stacking workflow) and offers to open the result.
  void loadAndStackImages();
  // Replaces the current picture's pixels by another file's (after a
  // warning shown once a run), then the series follows.
  void loadReplaceImageFromAction();
  // Turns a video into an image sequence with the decoder and opens the chosen frames.
  void loadVideoExposureLatitudeFromAction();

 private:
  QString startFolder(const QString& optionFolder) const;
  QString optionFolder(int standardPath) const;
  QString askImageFile(const QString& caption);
  QStringList askImageFiles(const QString& caption);
  int askChoice(const QString& text, const QString& informative, const QStringList& choices, int minWidth,
                int leftOfCentre, int greenChoice = -1);

  IControllerHost& m_common;
  IOpenWork& m_work;
  IImageStage& m_stage;
  IWindowSettings& m_settings;
  IOpenTools& m_tools;
  const GUI::SGuiServices& m_gui;
  bool m_bReplaceWarningArmed = true;
  bool m_bVideoWarningArmed = true;
};
