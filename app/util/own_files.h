#pragma once
// Removals the program makes on its own (leftovers, unused add-on files,
// stale staging folders) stay inside the folder they clean: a link inside it
// that leads elsewhere is never followed.

#include <QString>

// True when `path` lies below `root` as the disk has it: every folder from
// `root` down to the one holding `path` is inside `root` once links are
// resolved. `root` itself may be a link.
bool LiesInsideFolder(const QString& root, const QString& path);

// Removes the file `path` when it lies inside `root` (above). A link is
// removed itself, never what it names; a folder is not removed.
bool RemoveOwnFile(const QString& root, const QString& path);

// Removes the empty folder `path` when it lies inside `root` and is a
// folder, not a link to one.
bool RemoveOwnEmptyFolder(const QString& root, const QString& path);
