#pragma once
// The history view as the program calls it: it lists the history entries and
// hands the chosen one back. HDRHistoryView (history_view.h) implements it.

#include <QString>

class CShortcutManager;

class IHistoryView {
 public:
  virtual ~IHistoryView() = default;
  // Runs the window modally.
  virtual void run() = 0;
  // The entry file the user chose in the last run, or empty.
  virtual QString getSelectedEntry() const = 0;
  // The page of project or image entries is rebuilt when it is shown next.
  virtual void invalidatePage(bool projectPage) = 0;
  virtual void setShortcuts(CShortcutManager* manager) = 0;
};
