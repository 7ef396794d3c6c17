#pragma once
// The program's output formats, in one table: what the writer makes of a
// file-name ending, the filter text the save dialogs show, the caption of
// the batch's format box and the index the result dialog remembers in
// "lastsaveformat.ini"; beside it each list a dialog or the batch offers,
// as its formats' endings in order. Every one of these lists is read from
// here.

#include <QString>

#include <span>
#include <vector>

// The lists of formats the user chooses from.
enum class EFormatList {
  eResultDialog,    // saving the result, the stacking result
  eSmallSave,       // depth map, mask, texture, composing image
  eSeriesCreate,    // the synthetic exposure series
  eSeriesExport,    // the exported exposure series
  eBatchProcessed,  // the batch's format box with post-processing
  eBatchFusion,     // the batch's format box for fusion only
  eLutHald,         // the LUT saved as a Hald image
  eTrainingSeries,  // the numbered pictures of a network's training
  eTrainingImage,   // a training pair's before or after image
  eExport,          // the options' export format for other programs ("external/saveformat" stores the place)
};
inline constexpr int kFormatListCount = 10;

// One output format.
struct SOutputFormat {
  const char* ending;  // lower case, with the dot
  int compared;        // characters of the name compared with the ending
  int bits;            // 8, 16 or 32 per channel
  int format;          // FREE_IMAGE_FORMAT
  bool thumbnail;
  bool masterMetadata;
  const char* message;       // the writer's progress text (translated as "HDRMainWindow")
  const char* filter;        // the dialogs' filter, null when no dialog offers it
  const char* batchCaption;  // the batch's caption (translated as "HDRBatchWindow"), null when not offered
  int remembered;            // the result dialog's stored index, -1 when never stored
};

// The whole table, in the writer's order of comparison.
std::span<const SOutputFormat> OutputFormats();
// The format the end of the path (case ignored) chooses, or null.
const SOutputFormat* OutputFormatOf(const QString& path);
// The formats of a list in its order.
std::vector<const SOutputFormat*> OutputFormatList(EFormatList list);
// A list's filters joined with ";;", as a save dialog takes them.
QString OutputFormatFilters(EFormatList list);
// The filter of the format the ending chooses ("TIFF 16-Bit (*.tiff)" for
// ".tiff"); empty when none.
QString OutputFormatFilterOf(const QString& ending);

// The stored index of the result dialog's format a name ends in, or -1.
int SaveFormatIndexOf(const QString& name);
// The filter of a stored index, empty for one the table does not hold.
QString SaveFormatFilter(unsigned index);
