#pragma once
// The one list of the image files the program opens, by their endings, in
// the groups the open dialog shows them in. The dialog's filter, the command
// line, a second start's message and a drop's reasons all read it.

#include <QString>
#include <QStringList>

struct SOpenImageGroup {
  const char* label;    // the dialog's name of the group
  const char* endings;  // lower case with the dot, separated by blanks
};

// clang-format off
inline constexpr SOpenImageGroup kOpenImageGroups[] = {
    {"JPEG", ".jpeg .jpg .jpe .jp2 .jif"},
    {"TIFF", ".tif .tiff .tif32"},
    {"Jpeg-XR", ".jxr .hdp .wdp"},
    {"WEBP", ".webp"},
    {"BMP", ".bmp"},
    {"PNG", ".png"},
    {"PSD", ".psd"},
    {"PCX", ".pcx"},
    {"TARGA", ".tga"},
    {"Open EXR", ".exr"},
    {"Radiance RGBE", ".hdr"},
    {"Portable Floatmap", ".pfm"},
    {"Digital Negative", ".dng"},
    {"Canon RAW", ".cr2 .cr3 .crw"},
    {"Fuji RAW", ".raf"},
    {"Hasselblad RAW", ".fff .3fr"},
    {"Leica RAW", ".rwl"},
    {"Kodak RAW", ".kdc .dcr"},
    {"Mamiya Leaf RAW", ".iiq"},
    {"Minolta RAW", ".mrw"},
    {"Nikon RAW", ".nef .nrw .nrf"},
    {"Olympus RAW", ".orf"},
    {"Panasonic RAW", ".rw2 .raw .rwl"},
    {"Pentax RAW", ".pef"},
    {"Sigma RAW", ".x3f"},
    {"Samsung RAW", ".srw"},
    {"Sony RAW", ".sr2 .srf .arw"},
    {"Photo CD", ".pcd"},
    {"Portable Pixmap", ".ppm"},
    {"others", ".koa .iff .lbm .pict .pct .pic .sgi"},
};
// clang-format on

// Every ending of the list once, lower case with the dot.
QStringList OpenImageEndings();
// Whether the path ends in one of them (any case).
bool HasOpenImageEnding(const QString& path);
// The open dialog's filters of the groups ("JPEG (*.jpeg *.jpg ...);;...").
QString OpenImageDialogFilters();
