#pragma once
// Exporting the result for another program: the export format's ending, the
// export folder, the export name with prefix and suffix, the target that
// never overwrites an earlier export, and the files an editor is started with.

#include <QDateTime>
#include <QString>
#include <QStringList>

// The ending of the options' "Exportformat:" entry at an index (the export
// list of the output formats); any other index keeps ".tiff".
QString ExportExtensionForFormat(int index);

// "VexoLumoraExport/" in the user's own cache folder (or, without one, the
// user's private runtime folder); empty when the system names neither. The
// folder is the user's alone: no other user can put a link or a file there
// (util/private_folder.h).
QString SendToExportFolder();
// Readies the export folder: a missing one is made (mode 0700, with an empty
// record of the files the exports wrote there). Empty when it is then the
// program's own folder; otherwise why it is not used, naming it: a link in
// its place, or a folder the program did not make (no record, another
// owner, or open to other users).
QString PrepareSendToExportFolder(const QString& folder);
// Removes from the program's own export folder the files earlier exports
// wrote, by the names the record holds (only plain files of the user: no
// link is followed or removed), and empties the record; the removed paths.
// A folder that is not the program's own is left as it is.
QStringList ClearSendToExportFolder(const QString& folder);
// Adds the file an export writes into the folder to its record (a ".tif32"
// target by the ".tif" name the writer stores it under); false when the
// record cannot take it.
bool RecordSendToExport(const QString& folder, const QString& target);

// prefix + "_" + name + "_" + suffix, each part only when given.
QString ExportBaseName(const QString& name, const QString& prefix, const QString& suffix);
// The folder of the source image (text before the last "/", "\" as "/").
QString ExportFolderOfSource(const QString& sourcePath);

// The ending under which the writer stores a file (".tif32" lands as ".tif").
QString ExportDiskExtension(const QString& extension);
// folder + name + extension; when that file exists and `keepName` is false,
// name + "_yyyymmdd_hhmmss" of `now` instead, so no earlier export is replaced.
QString SendToTarget(const QString& folder, const QString& name, const QString& extension, bool keepName,
                     const QDateTime& now);

// The given paths that exist as files, in order: a program is started only
// with files an export really wrote.
QStringList ExistingFiles(const QStringList& paths);
