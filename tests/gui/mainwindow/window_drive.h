#pragma once
// What the whole-window tests do as the user does: a photo opened through
// the menu's "Einzelbild laden" with the file dialog answered, an action
// triggered by its name. Nothing here reaches into the workspace.

#include <QAction>
#include <QString>

#include "kit/prompt.h"
#include "mainwindow/main_window.h"
#include "mainwindow/workspace.h"
#include "exposure/exposure.h"
#include "window_lookup.h"
#include "windows/common/series.h"

namespace mwtest {

// Triggers the window's action `name` when it is there and enabled; false
// otherwise (a disabled action does nothing for the user either).
inline bool TriggerAction(HDRMainWindow& w, const char* name) {
  QAction* a = winlookup::Action(w, name);
  if (!a || !a->isEnabled()) return false;
  a->trigger();
  return true;
}

// Opens `path` through the menu's "Einzelbild laden", its file dialog
// answered with the path: true once the window holds a new series of it.
inline bool OpenPhotoByMenu(HDRMainWindow& w, GUI::CScriptedPrompt& prompt, const QString& path) {
  QAction* a = winlookup::Action(w, "loadImageAct");
  if (!a || !a->isEnabled()) return false;
  const ISeriesLink* before = w.workspace().series();
  prompt.queueText(path);
  a->trigger();
  const ISeriesLink* after = w.workspace().series();
  return after && after != before && after->master() && after->master()->GetFilePath() == path;
}

}  // namespace mwtest
