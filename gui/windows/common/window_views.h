#pragma once
// SWindowViews: the docks, the preview and the tool windows the program
// builds once and the others use, each typed by the interface its users
// need. The workspace fills it as it builds them (each entry is null until
// then; all are owned through Qt's parent chain): a window's factory sets
// its own entries, so no user downcasts from a base widget. The controllers
// and the windows' hosts read the views they need from here.

#include <vector>

class QToolBar;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class CBatchWindowBase;
class CChildWindow;
class IColorModule;
class CCompareDockBase;
class CCropWindowBase;
class CExifDockBase;
class CGeometryPainterBase;
class CHDROperatorDockBase;
class IHistoryView;
class IMeasureModule;
class COptionsWindowBase;
class CPostProcessingDockBase;
class CPresetsDockBase;
class CRawDevelopmentWindowBase;
class IRawModule;
class ISelectivePainter;
class CSRCompareWindowBase;
class IShortcutPage;
class IStencilPainter;
class IStyleSelectWindow;
class ITextureSelector;
class CTimelineDockBase;
class IVariantBrowser;

struct SWindowViews {
  // Docks and the preview.
  HDRExposureDockWidget* exposureDock = nullptr;
  CHDROperatorDockBase* operatorDock = nullptr;
  CExifDockBase* exifDock = nullptr;
  HDRHistogramDockWidget* histogramDock = nullptr;
  CPresetsDockBase* presetsDock = nullptr;
  CPostProcessingDockBase* postProcessingDock = nullptr;
  HDRInfoDockWidget* infoDock = nullptr;
  // The start page's info dock, shown while nothing is open.
  HDRInfoDockWidget* startInfoDock = nullptr;
  CCompareDockBase* compareDock = nullptr;
  CTimelineDockBase* timelineDock = nullptr;
  HDRImagePreview* preview = nullptr;
  QToolBar* imageToolBar = nullptr;

  // Tool windows, by what their users call.
  CRawDevelopmentWindowBase* rawDevelopment = nullptr;
  COptionsWindowBase* options = nullptr;
  CBatchWindowBase* batch = nullptr;
  CSRCompareWindowBase* srCompare = nullptr;
  CCropWindowBase* cropWindow = nullptr;
  CGeometryPainterBase* geometryPainter = nullptr;
  IRawModule* rawModule = nullptr;
  IStencilPainter* stencilPainter = nullptr;
  ISelectivePainter* selectivePainter = nullptr;
  IColorModule* colorModule = nullptr;
  IMeasureModule* measureModule = nullptr;
  ITextureSelector* textureSelector = nullptr;
  IVariantBrowser* variantBrowser = nullptr;
  IStyleSelectWindow* styleSelect = nullptr;
  IHistoryView* historyView = nullptr;
  IShortcutPage* shortcutPage = nullptr;
  // The presets dock's combine window (the dock's combine button runs it).
  CChildWindow* presetCombine = nullptr;

  // What a project reset does to the tool windows: dialogs rejected when
  // shown, controlled windows closed when shown, modules and painters closed
  // always; the windows that keep a view of the series forget it.
  std::vector<CChildWindow*> dialogs, controlledWindows, modules, seriesViews;
};
