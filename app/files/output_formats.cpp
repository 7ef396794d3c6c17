#include "files/output_formats.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// Each row: ending, characters compared, bits, encoder, thumbnail, master
// metadata; the writer's message; the dialogs' filter, the batch's caption,
// the remembered index; the places in the lists (result dialog, small saves,
// created series, exported series, batch with post-processing, batch fusion
// only, the LUT's Hald image, the training series, a training image, the
// export for other programs). The 32-bit formats' filters serve the
// remembered index only.
// clang-format off
const SOutputFormat kOutputFormats[] = {
    {".tif", 4, 8, FIF_TIFF, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."),
     "TIF 8-Bit (*.tif)", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"),
     0, {0, 0, 1, 0, 0, -1, 0, 0, 0, 0}},
    {".pn8", 4, 8, FIF_PNG, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."),
     nullptr, nullptr,
     -1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {".jpg", 4, 8, FIF_JPEG, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."),
     "Jpeg 8-Bit (*.jpg)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"),
     1, {1, 1, 0, -1, 1, -1, -1, 1, 1, 1}},
    {".webp", 5, 8, FIF_WEBP, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .webp gespeichert."),
     "Webp 8-Bit (*.webp)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Webp 8-Bit (*.webp)"),
     10, {2, 2, 2, -1, 2, -1, -1, -1, -1, -1}},
    {".tiff", 5, 16, FIF_TIFF, true, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."),
     "TIFF 16-Bit (*.tiff)", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"),
     2, {3, 3, 3, 1, 3, -1, -1, -1, 2, 2}},
    {".png", 4, 16, FIF_PNG, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."),
     "PNG 16-Bit (*.png)", QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"),
     7, {4, 4, -1, -1, 4, -1, 1, -1, 3, -1}},
    {".jp2", 4, 16, FIF_JP2, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."),
     "Jpeg 16-Bit (*.jp2)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"),
     8, {6, -1, -1, -1, 5, -1, -1, -1, -1, -1}},
    {".ppm", 4, 16, FIF_PPMRAW, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."),
     "PPM 16-Bit (*.ppm)", nullptr,
     9, {5, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {".hdr", 4, 32, FIF_HDR, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."),
     "Radiance RGBE (*.hdr)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"),
     3, {-1, -1, -1, -1, -1, 0, -1, -1, -1, -1}},
    {".exr", 4, 32, FIF_EXR, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."),
     "Open EXR (*.exr)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"),
     4, {-1, -1, -1, -1, -1, 1, -1, -1, -1, -1}},
    {".tif32", 6, 32, FIF_TIFF, false, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."),
     "TIFF 32-Bit (*.tif32 *.tif)", QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"),
     5, {-1, -1, -1, -1, -1, 2, -1, -1, -1, -1}},
    {".pfm", 4, 32, FIF_PFM, false, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."),
     "Portable Floatmap 32-Bit (*.pfm)", QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"),
     6, {-1, -1, -1, -1, -1, 3, -1, -1, -1, -1}},
};
// clang-format on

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
  const int column = int(list);
  std::vector<const SOutputFormat*> formats;
  for (const SOutputFormat& f : kOutputFormats)
    if (f.place[column] >= 0) formats.push_back(&f);
  std::sort(formats.begin(), formats.end(), [column](const SOutputFormat* a, const SOutputFormat* b) {
    return a->place[column] < b->place[column];
  });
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
