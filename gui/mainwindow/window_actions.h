#pragma once
// SWindowActions: the main window's actions its controllers and hosts
// enable, check and read (the actions' object names are the member names
// with "Act"), and the logo button of the tool bar. The window builds them
// and hands the record to each part when it is built.

class QAction;
namespace GUI {
class CPushButton;
}  // namespace GUI

struct SWindowActions {
  QAction *postProcessing = nullptr, *editExposureLatitude = nullptr, *showExif = nullptr,
          *showHistogram = nullptr, *showHistogramMenu = nullptr, *showFullscreen = nullptr, *info = nullptr,
          *compareWindow = nullptr, *timelineWindow = nullptr, *frameColor = nullptr, *rawModule = nullptr,
          *saveProject = nullptr, *saveProjectAs = nullptr, *setUndo = nullptr, *getUndo = nullptr,
          *saveResultImage = nullptr, *printResultImage = nullptr, *clipboardResultImage = nullptr,
          *sendResultImageTo = nullptr, *sendResultImageToLumora = nullptr, *homepage = nullptr,
          *youtubeManual = nullptr, *videoManual = nullptr, *newsletter = nullptr;
  GUI::CPushButton* logoButton = nullptr;
};
