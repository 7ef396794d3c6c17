#pragma once
// SWindowActions: the main window's actions (the object name of each is its
// member's name with "Act"), which the window builds and the workspace
// connects to its controllers, and which the controllers and hosts enable,
// check and read; and the tool bar's logo button.

#include <array>

class QAction;
namespace GUI {
class CPushButton;
}  // namespace GUI

struct SWindowActions {
  // The file, edit and view commands.
  QAction *newProject = nullptr, *openProject = nullptr, *example1 = nullptr, *example2 = nullptr,
          *example3 = nullptr, *saveProject = nullptr, *saveProjectAs = nullptr, *loadImage = nullptr,
          *imageBrowser = nullptr, *history = nullptr, *saveResultImage = nullptr, *printResultImage = nullptr,
          *clipboardResultImage = nullptr, *sendResultImageToLumora = nullptr, *sendResultImageTo = nullptr,
          *setUndo = nullptr, *getUndo = nullptr, *timelineWindow = nullptr, *compareWindow = nullptr,
          *exit = nullptr, *rawModule = nullptr, *editExposureLatitude = nullptr, *postProcessing = nullptr,
          *rawDevelopment = nullptr, *restoreDefaultWindowState = nullptr, *properties = nullptr,
          *resetInterface = nullptr, *resetCalcSettings = nullptr, *batchProcessing = nullptr;
  // The links, the update check and the add-ons.
  QAction *homepage = nullptr, *youtubeManual = nullptr, *videoManual = nullptr, *newsletter = nullptr,
          *orderPage = nullptr, *updateCheck = nullptr, *importAddon = nullptr, *removeAddon = nullptr,
          *infoAddon = nullptr;
  // The dock toggles and the interface.
  QAction *info = nullptr, *showExif = nullptr, *showHistogram = nullptr, *showHistogramMenu = nullptr,
          *showFullscreen = nullptr, *styleSheetFree = nullptr, *frameColor = nullptr;
  std::array<QAction*, 12> sendResultImageToNo{};
  std::array<QAction*, 12> styleSheets{};  // styleSheet1Act .. styleSheet12Act
  std::array<QAction*, 5> fontSizes{};     // fontSize1Act .. fontSize5Act
  GUI::CPushButton* logoButton = nullptr;
};
