#pragma once
// The LUT and network databases: their folders ("lutdatabasepath.ini" and
// "nndatabasepath.ini" in the user folder remember them), the names a
// database folder lists and the names a user may enter for a new entry.

#include <QString>
#include <QStringList>

// home/LumoraData/Lut/
QString GetDefaultLUTDatabasePath();
// The remembered folder, or the default one when the file, its key or the
// folder name (an empty or blank value) is missing.
QString GetLUTDatabasePath();
// Stores the folder with "/" separators and one trailing "/"; the caller's
// string becomes that form too. The folder is not checked.
bool SetLUTDatabasePath(QString& path);
// A database name as entered: trimmed; empty when it cannot name a file of
// the folder (empty, a path separator, "." or "..").
QString CheckedLUTDatabaseName(const QString& entered);
// The photos of the folder the image index steps through: files (not hidden)
// whose names match one of the image patterns in any letter case, in
// character-code order.
QStringList LUTImageIndex(const QString& folder);
// The names the database folder lists: ".cube" files in character-code
// order of the full file names, every ".cube" removed in any letter case.
QStringList ListLUTDatabase(const QString& folder);
// A database name as entered: trimmed; empty when it cannot name a file of
// the folder (empty, a path separator, "." or "..").
QString CheckedNNDatabaseName(const QString& entered);
// The network names of a folder: ".xai" and ".ai" files in character order,
// the extension removed.
QStringList ListNNFolder(const QString& folder);
// The database folder (home/LumoraData/AI/ by default) and the folder of
// the shipped networks (the program folder's "ai/ai/").
QString GetDefaultNNDatabasePath();
// As GetLUTDatabasePath.
QString GetNNDatabasePath();
bool SetNNDatabasePath(QString path);
QString GetNNSystemPath();
