#pragma once
// Where a window's file dialogs start and where it keeps the folder the user
// chose: the main window's dialog memory. The own answers are those of a
// program without that memory: no folder (the window picks its default)
// and nothing kept.

#include <QString>

class IDialogFolderHost {
 public:
  virtual ~IDialogFolderHost();
  virtual QString dialogFolder() const { return QString(); }
  // Keeps the folder of `file`, the path the user chose.
  virtual void keepDialogFolder(const QString& file) { (void)file; }
};
