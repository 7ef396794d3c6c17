#pragma once
// The program's image-file operations over the image library: opening,
// saving and typing files by a Unicode path, the decoding rule for one file,
// EXIF orientation, dpi, one metadata tag, an 8-bit JPEG writer for engine
// images, and loaders that put a file straight into an engine buffer of a
// given size. None keeps state; the RAW import options are read from the
// exposure host. Whoever receives a bitmap owns it (FreeImage_Unload).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct FIBITMAP;
struct SInputVerdict;
struct FITAG;

// Paths reach the library through its 8-bit functions as the file system's
// own encoding of the path (the wide-character functions do nothing here).
bool freeImageSave(int format, FIBITMAP* bitmap, const QString& path, int flags);
// The format of a file by its content, and by its name, as the table of
// input formats tells them (inputs/input_formats.h): the library's own
// detection is not run on an outside file in this process. -1 for a file of
// no format the program opens.
int freeImageGetFileType(const QString& path);
int freeImageGetFIFFromFilename(const QString& path);
// The format a file is decoded as: by content, else by its name (the
// table's InputFormatOf).
int FormatOf(const QString& path);

// The decoding rule for one file: format by content, else by name; a file
// whose declared picture is too large for the engine or the free memory is
// not decoded (null, with the reason in `refusal` when given; see
// ImageFileSizeAllowed); JPEG with
// accurate decoding and EXIF rotation; RAW measured on its embedded preview
// first when `previewLuminance` is given (the caller gives it when the
// camera-display adaptation is on). Writes the preview luminance (-1 when not
// measured). Null for anything unreadable.
// The pixels of a rotated JPEG are upright, so its orientation tag is set to
// "top, left side" and a later orientation step does not turn it again.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance, QString* refusal = nullptr);

// Why a file that gave no picture is refused, by the decoding rule's checks
// in its order: the size check (ImageFileSizeAllowed: a picture too large
// for the engine or the memory, a file shorter than its loader reads), a
// file that ends inside its picture, the size its header declares, a file
// of no input format; else `decoderReason`, the decoder's own (empty
// without one). `verdict`: the table's verdict on the file
// (InputVerdictOf), its first bytes read once for all the checks.
// `sizeRefusal`: the size check's refusal where the caller made it before
// decoding (empty: the file passed it); null: it is made here.
QString NoPictureRefusal(const QString& path, const SInputVerdict& verdict, const QString* sizeRefusal,
                         const QString& decoderReason = QString());

// The decoding rule for an exposure of a series: a JPEG that the JPEG reader
// decodes and whose pixels stand upright comes back as the library's
// header-only bitmap (size and metadata, no pixels), marked so that its
// pixels are decoded later straight into the exposure's buffer; every other
// file as LoadImageToFiBitmap gives it.
FIBITMAP* LoadImageForExposure(const QString& path, float* previewLuminance, QString* refusal = nullptr);
// Whether the bitmap is such a header-only JPEG, and the file it names.
bool IsDeferredJpeg(FIBITMAP* bitmap);
// Marks a header-only JPEG bitmap as that of the file.
void MarkDeferredJpeg(FIBITMAP* bitmap, const QString& path);
QString DeferredJpegPath(FIBITMAP* bitmap);
// The full bitmap for a header-only JPEG (decoded by LoadImageToFiBitmap;
// the header is released; null when that fails); any other bitmap unchanged.
FIBITMAP* MaterializeBitmap(FIBITMAP* bitmap);

// Turns the bitmap by its EXIF orientation tag (called when the automatic
// rotation option is on); returns the bitmap to use from now on (the old one is released when
// a rotated copy replaces it).
FIBITMAP* applyExifOrientation(FIBITMAP* bitmap);
// Marks the pixels as upright ("top, left side") in the parsed EXIF tags and
// in the raw EXIF block that some encoders copy as it is.
void markOrientationUpright(FIBITMAP* bitmap);
// The angle of an orientation tag text (90, -90, 180 or 0).
double ExifOrientationAngle(const QString& tagText);

void setBitmapDpi(FIBITMAP* bitmap, int dpi);
// The bitmap's tag of that number in the metadata model, or null.
FITAG* FindBitmapTag(FIBITMAP* bitmap, int model, unsigned id);
void setMetadataTag(int model, FIBITMAP* bitmap, const QString& key, const QString& value);

// Writes an RGB48 image as an 8-bit JPEG (high bytes) when the path ends in
// ".jpg" (any case); otherwise writes nothing.
void saveRGB48AsJpeg(const QString& path, const uint16_t* image, int flags, int width, int height);

// The pixel size of an image file (outputs unchanged when it cannot be decoded).
void getImageFileSize(const QString& path, int* width, int* height);

// Decode a file into an RGB48 (or grey-16) buffer of width x height,
// rescaling with Catmull-Rom when the size differs (the grey loaders always
// rescale). Result: 0, -2 no target, -7 a size below 1, -8 an empty path
// (checked in this order), -1 when the file cannot be decoded (the target is
// then untouched).
int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target, int* fileWidth, int* fileHeight,
                     bool showProgress);
int loadImageToGrey16WithProgress(const QString& path, int width, int height, uint16_t* target);
int loadImageToGrey16(const QString& path, int width, int height, uint16_t* target);

// Reads of outside files for callers beyond the loaders above, so that every
// decode of a user's file passes through this file (each reads the file the
// way its caller did before).
//
// The format of a file by its content, else by its name; FIF_UNKNOWN (-1)
// when neither names one.
int ImageFileFormat(const QString& path);
// The bitmap the EXIF tables are read from, without pixels: the header
// where the format reads without pixels, a RAW file's embedded preview (its
// header alone without one), the whole picture for the rest of JPEG, TIFF,
// PNG, GIF and RAW, each with the EXIF the library misses in a file other
// than a JPEG or a TIFF added as exiv2 reads it (entries over 4 KB left out;
// a RAW file's resolution alone). Null for other formats and for what cannot
// be read. The format is written to `format` when given.
FIBITMAP* LoadImageMetadataBitmap(const QString& path, int* format);
// A header-only JPEG of LoadImageForExposure decoded in full into `rgb48`
// (width x height x 3 values, as BitmapToRGB48 writes them); false, with
// the reason in `error` when given, when it is not such a bitmap or does
// not decode.
bool DecodeDeferredJpeg(FIBITMAP* bitmap, uint16_t* rgb48, QString* error);
// A JPEG file decoded at 1/denominator of its size (2, 4 or 8) into `rgb48`,
// for a preview; false when it does not decode.
bool DecodeJpegFileReduced(const QString& path, int denominator, std::vector<uint16_t>* rgb48, int* width,
                           int* height);
