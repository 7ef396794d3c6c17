#pragma once
// A built window driven as the user does: an entry of its menus or tool
// bars triggered as a click does, a photo dropped on the window, and the
// project saved by "save project as" (Ctrl+Shift+S) under a typed name.

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

#include "kit/prompt.h"
#include "mainwindow/main_window.h"
#include "support/shown_work.h"
#include "mainwindow/series_link.h"
#include "mainwindow/workspace.h"
#include "window_lookup.h"

namespace mwtest {

// The entry of this object name, enabled, triggered.
inline ::testing::AssertionResult Triggered(HDRMainWindow& window, const char* name) {
  QAction* action = winlookup::Action(window, name);
  if (!action) return ::testing::AssertionFailure() << "no action " << name;
  if (!action->isEnabled()) return ::testing::AssertionFailure() << name << " is disabled";
  action->trigger();
  return ::testing::AssertionSuccess();
}

// The photo dropped on the window (shownwork::DropFile, a drag and a drop
// as the user makes them): it opens as the work's new series.
inline ::testing::AssertionResult DroppedAndOpened(HDRMainWindow& window, const QString& path) {
  const ISeriesLink* before = window.workspace().series();
  if (!shownwork::DropFile(window, path) || window.workspace().series() == before)
    return ::testing::AssertionFailure() << path.toStdString() << " did not open";
  return ::testing::AssertionSuccess();
}

// The project written by "save project as" to `path`, chosen in its dialog.
inline ::testing::AssertionResult SavedProjectAs(HDRMainWindow& window, GUI::CScriptedPrompt& prompt,
                                                 const QString& path) {
  const QDateTime before = QFileInfo(path).lastModified();
  const size_t asked = prompt.asked().size();
  prompt.queueText(path);
  if (::testing::AssertionResult t = Triggered(window, "saveProjectAsAct"); !t) return t;
  if (prompt.pending() != 0 || prompt.asked().size() != asked + 1)
    return ::testing::AssertionFailure() << "the save did not ask for its name once";
  const QFileInfo written(path);
  if (!written.isFile() || (before.isValid() && written.lastModified() == before))
    return ::testing::AssertionFailure() << path.toStdString() << " was not written";
  return ::testing::AssertionSuccess();
}

}  // namespace mwtest
