#pragma once
// A built window driven as the user does: an entry of its menus or tool
// bars triggered as a click does, and a photo dropped on the window.

#include <QAction>
#include <QUrl>
#include <gtest/gtest.h>

#include "mainwindow/main_window.h"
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

// The photo dropped on the window: it opens as the work's new series.
inline ::testing::AssertionResult DroppedAndOpened(HDRMainWindow& window, const QString& path) {
  ISeriesLink* before = window.workspace().series();
  window.workspace().dropUrls({QUrl::fromLocalFile(path)});
  ISeriesLink* series = window.workspace().series();
  if (!series || series == before) return ::testing::AssertionFailure() << path.toStdString() << " did not open";
  return ::testing::AssertionSuccess();
}

}  // namespace mwtest
