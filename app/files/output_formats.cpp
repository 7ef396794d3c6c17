#include "files/output_formats.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QStringList>

#include <iterator>
#include <string_view>

namespace {

// Each row: ending, characters compared, bits, encoder, thumbnail, master
// metadata; the writer's message; the dialogs' filter, the batch's caption,
// the remembered index (stored in "lastsaveformat.ini", so a row keeps its
// number). The 32-bit formats' filters serve the remembered index only.
// clang-format off
constexpr SOutputFormat kOutputFormats[] = {
    {".tif", 4, 8, FIF_TIFF, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."),
     "TIF 8-Bit (*.tif)", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"),
     0},
    {".pn8", 4, 8, FIF_PNG, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."),
     nullptr, nullptr,
     -1},
    {".jpg", 4, 8, FIF_JPEG, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."),
     "Jpeg 8-Bit (*.jpg)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"),
     1},
    {".webp", 5, 8, FIF_WEBP, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .webp gespeichert."),
     "Webp 8-Bit (*.webp)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Webp 8-Bit (*.webp)"),
     10},
    {".tiff", 5, 16, FIF_TIFF, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."),
     "TIFF 16-Bit (*.tiff)", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"),
     2},
    {".png", 4, 16, FIF_PNG, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."),
     "PNG 16-Bit (*.png)", QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"),
     7},
    {".jp2", 4, 16, FIF_JP2, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."),
     "Jpeg 16-Bit (*.jp2)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"),
     8},
    {".ppm", 4, 16, FIF_PPMRAW, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."),
     "PPM 16-Bit (*.ppm)", nullptr,
     9},
    {".hdr", 4, 32, FIF_HDR, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."),
     "Radiance RGBE (*.hdr)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"),
     3},
    {".exr", 4, 32, FIF_EXR, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."),
     "Open EXR (*.exr)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"),
     4},
    {".tif32", 6, 32, FIF_TIFF, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."),
     "TIFF 32-Bit (*.tif32 *.tif)", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"),
     5},
    {".pfm", 4, 32, FIF_PFM, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."),
     "Portable Floatmap 32-Bit (*.pfm)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"),
     6},
};
// clang-format on

// Each list as the user sees it, by the formats' endings: a format's place
// in a list is its position here ("external/saveformat" stores the place
// in the export list).
constexpr const char* kResultDialog[] = {".tif", ".jpg", ".webp", ".tiff", ".png", ".ppm", ".jp2"};
constexpr const char* kSmallSave[] = {".tif", ".jpg", ".webp", ".tiff", ".png"};
constexpr const char* kSeriesCreate[] = {".jpg", ".tif", ".webp", ".tiff"};
constexpr const char* kSeriesExport[] = {".tif", ".tiff"};
constexpr const char* kBatchProcessed[] = {".tif", ".jpg", ".webp", ".tiff", ".png", ".jp2"};
constexpr const char* kBatchFusion[] = {".hdr", ".exr", ".tif32", ".pfm"};
constexpr const char* kLutHald[] = {".tif", ".png"};
constexpr const char* kTrainingSeries[] = {".tif", ".jpg"};
constexpr const char* kTrainingImage[] = {".tif", ".jpg", ".tiff", ".png"};
constexpr const char* kExport[] = {".tif", ".jpg", ".tiff"};

struct SListOrder {
  EFormatList list;
  std::span<const char* const> endings;
};
constexpr SListOrder kLists[] = {
    {EFormatList::eResultDialog, kResultDialog},
    {EFormatList::eSmallSave, kSmallSave},
    {EFormatList::eSeriesCreate, kSeriesCreate},
    {EFormatList::eSeriesExport, kSeriesExport},
    {EFormatList::eBatchProcessed, kBatchProcessed},
    {EFormatList::eBatchFusion, kBatchFusion},
    {EFormatList::eLutHald, kLutHald},
    {EFormatList::eTrainingSeries, kTrainingSeries},
    {EFormatList::eTrainingImage, kTrainingImage},
    {EFormatList::eExport, kExport},
};

constexpr const SOutputFormat* RowOf(std::string_view ending) {
  for (const SOutputFormat& f : kOutputFormats)
    if (ending == f.ending) return &f;
  return nullptr;
}

// Every list once, by its number; every ending of a list names a row with a
// filter, and of the batch's lists a row with a caption.
constexpr bool ListsNameRows() {
  if (std::size(kLists) != size_t(kFormatListCount)) return false;
  for (int list = 0; list < kFormatListCount; ++list) {
    if (int(kLists[list].list) != list) return false;
    const bool batch = list == int(EFormatList::eBatchProcessed) || list == int(EFormatList::eBatchFusion);
    for (const char* ending : kLists[list].endings) {
      const SOutputFormat* f = RowOf(ending);
      if (!f || !f->filter || (batch && !f->batchCaption)) return false;
    }
  }
  return true;
}
static_assert(ListsNameRows());

bool EndsIn(const QString& lower, const SOutputFormat& f) {
  return lower.size() >= f.compared && lower.right(f.compared) == QLatin1String(f.ending);
}

}  // namespace

std::span<const SOutputFormat> OutputFormats() { return kOutputFormats; }

const SOutputFormat* OutputFormatOf(const QString& path) {
  const QString lower = path.toLower();
  for (const SOutputFormat& f : kOutputFormats)
    if (EndsIn(lower, f)) return &f;
  return nullptr;
}

std::vector<const SOutputFormat*> OutputFormatList(EFormatList list) {
  std::vector<const SOutputFormat*> formats;
  for (const char* ending : kLists[int(list)].endings) formats.push_back(RowOf(ending));
  return formats;
}

QString OutputFormatFilters(EFormatList list) {
  QStringList filters;
  for (const SOutputFormat* f : OutputFormatList(list)) filters << QLatin1String(f->filter);
  return filters.join(QStringLiteral(";;"));
}

QString OutputFormatFilterOf(const QString& ending) {
  const SOutputFormat* f = OutputFormatOf(ending);
  return f && f->filter ? QLatin1String(f->filter) : QString();
}

int SaveFormatIndexOf(const QString& name) {
  const SOutputFormat* f = OutputFormatOf(name);
  return f ? f->remembered : -1;
}

QString SaveFormatFilter(unsigned index) {
  for (const SOutputFormat& f : kOutputFormats)
    if (f.remembered >= 0 && unsigned(f.remembered) == index) return QLatin1String(f.filter);
  return {};
}
