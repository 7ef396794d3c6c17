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

// The system temporary folder + "/VexoLumoraExport/".
QString SendToExportFolder();
// Removes the earlier exports ("*.ti*", "*.jp*") from the export folder;
// returns the removed paths.
QStringList ClearSendToExportFolder(const QString& folder);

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
