#pragma once
// Folders of the user's own for files the program writes in passing (the
// export for sending, the stacking's temporary folder): inside the user's
// cache folder, made by the program with mode 0700 and a record of the
// files it writes there. No other user can put a link or a file there; a
// link in its place or a folder the program did not make is never used,
// and clearing removes only the recorded files.

#include <QString>
#include <QStringList>

// `name` + "/" in the user's own cache folder (or, without one, the user's
// private runtime folder); empty when the system names neither.
QString UserPrivateFolder(const QString& name);

struct SPrivateFolder {
  enum class EState {
    eOwn,         // the program's own folder, ready
    eNoPath,      // no folder named
    eUnreadable,  // the folder's place cannot be read (`error`)
    eNotMade,     // a missing folder cannot be made (`error`, in its parent)
    eLink,        // a link stands in its place
    eForeign,     // a folder the program did not make (no record, another owner, or open to others)
  };
  EState state = EState::eNoPath;
  int error = 0;  // the system's error number
};

// Readies a folder: a missing one is made (mode 0700, with an empty record,
// in a fresh private folder beside it that then takes its name, so that
// nothing can come between).
SPrivateFolder PreparePrivateFolder(const QString& folder);
// Removes from the program's own folder the files recorded there (only
// plain files of the user: no link is followed or removed) and empties the
// record; the removed paths. A folder that is not the program's own is
// left as it is.
QStringList ClearPrivateFolder(const QString& folder);
// Adds a file name to the record of the program's own folder; false when
// it is not a plain name or the record cannot take it.
bool RecordPrivateFile(const QString& folder, const QString& name);
