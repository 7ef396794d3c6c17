#pragma once
// SWindowViews: the docks, the preview and the tool windows the program
// builds once and the others use, each typed by the interface its users
// need. The workspace fills it as it builds them (each entry is null until
// then; all are owned through Qt's parent chain): a window's factory sets
// its own entries, so no user downcasts from a base widget. The controllers
// and the windows' hosts read the views they need from here.

#include <type_traits>
#include <vector>

class QToolBar;
class HDRExposureDockWidget;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class IBatchWindow;
class CChildWindow;
class IColorModule;
class ICompareDock;
class ICropWindow;
class IExifDock;
class IGeometryPainter;
class IHDROperatorDock;
class IHistoryView;
class IMeasureModule;
class IOptionsWindow;
class IPostProcessingDock;
class IPresetsDock;
class IRawDevelopmentWindow;
class IRawModule;
class ISelectivePainter;
class ISRCompareWindow;
class IShortcutPage;
class IStencilPainter;
class IStyleSelectWindow;
class ITextureSelector;
class ITimelineDock;
class IVariantBrowser;

struct SWindowViews {
  // Docks and the preview.
  HDRExposureDockWidget* exposureDock = nullptr;
  IHDROperatorDock* operatorDock = nullptr;
  IExifDock* exifDock = nullptr;
  HDRHistogramDockWidget* histogramDock = nullptr;
  IPresetsDock* presetsDock = nullptr;
  IPostProcessingDock* postProcessingDock = nullptr;
  HDRInfoDockWidget* infoDock = nullptr;
  // The start page's info dock, shown while nothing is open.
  HDRInfoDockWidget* startInfoDock = nullptr;
  ICompareDock* compareDock = nullptr;
  ITimelineDock* timelineDock = nullptr;
  HDRImagePreview* preview = nullptr;
  QToolBar* imageToolBar = nullptr;

  // Tool windows, by what their users call.
  IRawDevelopmentWindow* rawDevelopment = nullptr;
  IOptionsWindow* options = nullptr;
  IBatchWindow* batch = nullptr;
  ISRCompareWindow* srCompare = nullptr;
  ICropWindow* cropWindow = nullptr;
  IGeometryPainter* geometryPainter = nullptr;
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

// An entry of SWindowViews as the interface its reader calls, read where it
// is used (the entry is null until the workspace built its view): a part
// built before the views keeps it for an entry whose view others use by more
// than that interface. It refers to the entry, so it lives no longer than
// the SWindowViews it was made from.
template <class I>
class CViewOf {
 public:
  // Implicit: a view converts as its pointer would.
  template <class T>
  CViewOf(T* const& entry)
      : m_pEntry(&entry), m_read([](const void* e) -> I* { return *static_cast<T* const*>(e); }) {
    static_assert(std::is_base_of_v<I, T>, "the entry's view implements the interface");
  }
  I* get() const { return m_read(m_pEntry); }
  I* operator->() const { return get(); }
  operator I*() const { return get(); }

 private:
  const void* m_pEntry;
  I* (*m_read)(const void*);
};
