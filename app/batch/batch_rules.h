#pragma once
// The rules of the batch window that need no widget: which files a scan
// lists and in which order, the image-size filter, the result names of a
// run, the completion line with its remaining time, the re-sorting name
// mask, the target-format lists and the remembered format per mode.

#include <QSet>
#include <QString>

#include <limits>
#include <QStringList>

#include <cstdint>
#include <vector>

// File-type group bits of the extension filter (kBatchGroupJpeg ...; 63,
// kBatchGroupAll, is "alle Bilder"), the input formats' batch groups.
#include "inputs/input_formats.h"

// True when the path ends (case ignored) with an extension of the groups
// and, for a non-empty filter, the name from its last "/" on (that "/"
// included) contains the filter text (case ignored).
bool BatchFilePasses(const QString& path, int groups, const QString& filterText);
// Sorts descending without regard to case (c.jpg, B.jpg, a.jpg).
void BatchSortFiles(QStringList& files);
// The files of the folder: with subfolders every non-directory entry below
// it, otherwise the entries of the folder itself whose name holds a dot;
// sorted as above.
QStringList BatchListFolder(const QString& folder, bool recursive);

// One row of the image-size filter: its code and item text.
struct SBatchSizeFilter {
  int code;
  const char* text;
};
extern const SBatchSizeFilter kBatchSizeFilters[];
extern const int kBatchSizeFilterCount;
// Whether the filter code lets a w x h image pass; unknown codes refuse.
bool BatchSizePasses(int code, int width, int height);

// One row of a target-format list: caption (translated as "HDRBatchWindow")
// and extension.
struct SBatchFormat {
  const char* caption;
  const char* extension;
};
// The format box's rows with post-processing or for fusion only, from the
// output-format table.
std::vector<SBatchFormat> BatchFormats(bool fusionOnly);

// The result file name in the folder (ending in "/"): title + extension,
// else title_0 + extension, title_1 + extension, ... - the first name that
// neither exists nor was written earlier in this run (`written` holds the
// full paths). With `overwrite` an existing file not written in this run is
// taken as it is (fusion-only results replace older files). A name is tested
// as the file the writer makes of it (".tif32" is written as ".tif"), and a
// source file of the run (`sources`, full paths) is never taken, not even
// with `overwrite`; *sourceKept tells whether one was passed over.
QString BatchResultName(const QString& folder, const QString& title, const QString& extension,
                        const QSet<QString>& written, bool overwrite, const QSet<QString>& sources = {},
                        bool* sourceKept = nullptr);
// The form of a path `sources` of BatchResultName holds (absolute, cleaned).
QString BatchSourceKey(const QString& path);

// "p/M abgeschlossen" with the remaining-time part for `elapsedMs` spent on
// `processed` series out of `total`.
QString BatchCompletionLine(int processed, int total, qint64 elapsedMs);

// What a run did, kept in the window's view until the next run starts or the
// window closes.
struct SBatchRunSummary {
  int written = 0;  // results on disk
  int failed = 0;   // series worked on that gave no result (not loaded, no memory, not written)
  int leftOut = 0;  // files the scan could not read, and series a stop left undone
  // Why each series failed, in the order the run met them; shown first, as
  // what the user did not see before Start.
  QStringList failures;
  // Why files were left out (unreadable in the scan, undone by a stop).
  QStringList reasons;
  // Notes on single results or sources ("file: what of it was left out"),
  // in the order they came.
  QStringList fileNotes;
};
// The summary as the window shows it: the counts, then the first
// `linesShown` failures, reasons and notes, and how many more the run's log
// holds.
QString BatchSummaryText(const SBatchRunSummary& summary, int linesShown = 3);

// The characters a name mask may hold; every other becomes "_".
QString BatchSanitizeMask(const QString& mask);
// The mask with its number fields filled: the first with the series, the
// second with the image, every further one with 0; a mask with fewer than
// two fields gets "_###" and "_##" (or only "_##") appended first.
QString BatchMaskName(const QString& mask, int series, int image);
// A series title as a subfolder name: "." and ".." (which would leave the
// target folder), an empty title and any "/" or "\" become "_".
QString BatchSubfolderName(const QString& title);

// The remembered format index of a mode in "batchsaveformat.ini" of the
// folder (ending in "/"); 0 for fusion-only and 1 otherwise when missing,
// 0 (the list's first entry) when the stored index is not below `entries`
// or negative.
int BatchLoadFormatIndex(const QString& folder, bool fusionOnly, int entries = std::numeric_limits<int>::max());
bool BatchSaveFormatIndex(const QString& folder, bool fusionOnly, int index);
