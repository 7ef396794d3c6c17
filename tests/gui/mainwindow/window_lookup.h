#pragma once
// The main window's actions, docks and tool windows as a test finds them:
// among the window's children by type and object name, the way a user's
// click finds a widget on screen. Null when the window has no such child.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QString>

#include <array>

#include "mainwindow/children.h"
#include "windows/common/child_window.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"

namespace winlookup {

// The first child of type T, with this object name when one is given.
template <class T>
T* Child(const QObject& window, const QString& name = QString()) {
  for (QObject* child : window.findChildren<QObject*>(name))
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

// An action by its object name (the window's actions are named after their
// members: "saveProjectAct", "postProcessingAct", ...).
inline QAction* Action(const QObject& window, const char* name) {
  return Child<QAction>(window, QLatin1String(name));
}

inline HDRImagePreview* Preview(const QObject& window) { return Child<HDRImagePreview>(window); }
inline HDRExposureDockWidget* ExposureDock(const QObject& window) {
  return Child<HDRExposureDockWidget>(window, QStringLiteral("m_pExposureSeriesDock"));
}
inline IHDROperatorDock* OperatorDock(const QObject& window) {
  return Child<IHDROperatorDock>(window, QStringLiteral("m_pHDROperatorDock"));
}
inline IExifDock* ExifDock(const QObject& window) {
  return Child<IExifDock>(window, QStringLiteral("m_pExifDock"));
}
inline HDRHistogramDockWidget* HistogramDock(const QObject& window) {
  return Child<HDRHistogramDockWidget>(window, QStringLiteral("m_pHistogramDock"));
}
inline IPresetsDock* PresetsDock(const QObject& window) {
  return Child<IPresetsDock>(window, QStringLiteral("m_pPresetsDockWidget"));
}
inline IPostProcessingDock* PostProcessingDock(const QObject& window) {
  return Child<IPostProcessingDock>(window, QStringLiteral("m_pPostProcessingDockWidget"));
}
inline HDRInfoDockWidget* InfoDock(const QObject& window) {
  return Child<HDRInfoDockWidget>(window, QStringLiteral("m_pInfoDockWidget"));
}
// The start page's info dock.
inline HDRInfoDockWidget* StartInfoDock(const QObject& window) {
  return Child<HDRInfoDockWidget>(window, QStringLiteral("m_pInfoDockWidgetStart"));
}
inline ICompareDock* CompareDock(const QObject& window) {
  return Child<ICompareDock>(window, QStringLiteral("compare_window"));
}
inline ITimelineDock* TimelineDock(const QObject& window) {
  return Child<ITimelineDock>(window, QStringLiteral("timeline_window"));
}
inline IBatchWindow* BatchWindow(const QObject& window) { return Child<IBatchWindow>(window); }
inline IOptionsWindow* OptionsWindow(const QObject& window) { return Child<IOptionsWindow>(window); }
inline IRawDevelopmentWindow* RawDevelopmentWindow(const QObject& window) {
  return Child<IRawDevelopmentWindow>(window);
}
inline IRawModule* RawModule(const QObject& window) { return Child<IRawModule>(window); }
inline ISRCompareWindow* SRCompareWindow(const QObject& window) { return Child<ISRCompareWindow>(window); }
// A tool window by its object name ("Rawformat window", "stencil_painter_window", ...).
inline CChildWindow* ToolWindow(const QObject& window, const char* name) {
  return Child<CChildWindow>(window, QLatin1String(name));
}
// zoomIn, zoomOut, zoomFitToScreen, zoomActualSize: null where the shortcut
// table gives no key.
inline std::array<QShortcut*, 4> ZoomShortcuts(const QObject& window) {
  return {Child<QShortcut>(window, QStringLiteral("zoomIn")), Child<QShortcut>(window, QStringLiteral("zoomOut")),
          Child<QShortcut>(window, QStringLiteral("zoomFitToScreen")),
          Child<QShortcut>(window, QStringLiteral("zoomActualSize"))};
}

}  // namespace winlookup
