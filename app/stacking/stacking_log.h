#pragma once
// The sharpness check's log beside the photos of a stacking series. The
// program recognises its own log by its first line; a file of that name it
// did not write is never removed or replaced: the log then takes the next
// free name ("Stacking_log (2).txt", ...).

#include <QString>
#include <QStringList>

// The first line of every log the program writes.
inline constexpr const char* kStackingLogFirstLine = "Vexo-Lumora sharpness check of the stacked frames";

// Where the log of the photos in `folder` goes: "Stacking_log.txt" when it
// is absent or the program's own log, else the first such numbered name;
// empty when a hundred names are taken by other files. Links count as
// other files (never followed).
QString StackingLogPath(const QString& folder);

// Writes the table (after the first line, lines ended by CR LF) as the log of
// the photos in `folder` through the commit helper; the path written, or
// empty when it could not be written.
QString WriteStackingLog(const QString& folder, const QStringList& table);
