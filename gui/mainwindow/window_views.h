#pragma once
// SMainWindowViews: the docks, tool windows, preview and the few actions the
// main window builds and its adapters read. The window fills it as it builds
// them (each entry is null until then; all are owned through Qt's parent
// chain) and hands it to every adapter when the adapter is built, so an
// adapter reads the views it answers by here, not in the window.

class QAction;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class IBatchWindow;
class IChildWindow;
class ICompareDock;
class ICropWindow;
class IExifDock;
class IGeometryPainter;
class IHDROperatorDock;
class IOptionsWindow;
class IPostProcessingDockWidget;
class IPresetsDock;
class IRawDevelopmentWindow;
class IRawModule;
class ISRCompareWindow;
class ITimelineDock;
namespace GUI {
class CPushButton;
}  // namespace GUI

struct SMainWindowViews {
  // Docks.
  HDRExposureDockWidget* exposureDock = nullptr;
  IHDROperatorDock* operatorDock = nullptr;
  IExifDock* exifDock = nullptr;
  HDRHistogramDockWidget* histogramDock = nullptr;
  IPresetsDock* presetsDock = nullptr;
  IPostProcessingDockWidget* postProcessingDock = nullptr;
  HDRInfoDockWidget* infoDock = nullptr;
  // The start page's info dock, shown while nothing is open.
  HDRInfoDockWidget* startInfoDock = nullptr;
  ICompareDock* compareDock = nullptr;
  ITimelineDock* timelineDock = nullptr;
  HDRImagePreview* preview = nullptr;

  // Tool windows.
  IRawDevelopmentWindow* rawDevelopment = nullptr;
  IOptionsWindow* options = nullptr;
  IBatchWindow* batch = nullptr;
  ISRCompareWindow* srCompare = nullptr;
  ICropWindow* cropWindow = nullptr;
  IGeometryPainter* geometryPainter = nullptr;
  IRawModule* rawModule = nullptr;
  IChildWindow *presetCombine = nullptr, *about = nullptr, *shortcuts = nullptr, *rawformat = nullptr,
               *tmStyle = nullptr, *grainDefault = nullptr, *gradient = nullptr, *styleSelect = nullptr,
               *panorama = nullptr, *historyView = nullptr, *algorithmBrowser = nullptr, *statistic = nullptr,
               *benchmark = nullptr, *stencilPainter = nullptr, *sequencePlayer = nullptr,
               *textureSelector = nullptr, *colorModule = nullptr, *selectivePainter = nullptr,
               *measureModule = nullptr;

  // The actions and the logo the adapters enable, check or read (the
  // actions' object names are the member names).
  QAction *postProcessingAct = nullptr, *saveProjectAct = nullptr, *getUndoAct = nullptr, *rawModuleAct = nullptr,
          *homepageAct = nullptr, *youtubeManualAct = nullptr, *videoManualAct = nullptr, *newsletterAct = nullptr;
  GUI::CPushButton* logoButton = nullptr;
};
