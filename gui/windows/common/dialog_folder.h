#pragma once
// Where a window's file dialogs start and where it keeps the folder the user
// chose: the main window's dialog memory. An empty folder: the window picks
// its default.

#include <QString>

class IDialogFolderHost {
 public:
  virtual ~IDialogFolderHost();
  virtual QString dialogFolder() const = 0;
  // Keeps the folder of `file`, the path the user chose.
  virtual void keepDialogFolder(const QString& file) = 0;
};
