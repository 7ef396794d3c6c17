#pragma once
// The result writer: turns a finished RGB48 image into an image file whose
// format, bit depth and encoder settings follow the end of the file name,
// with the crop record's rectangle and burnt-in subtitle, the master file's
// metadata, colour profile and resolution, an embedded thumbnail and the
// program's own tags. Every stage and the outcome go to the progress
// interface under step 4. Files are written to a temporary sibling and
// renamed over the target only when the image library reports success.
// The master's metadata are read and written with exiv2 and its colour
// profile checked with lcms2 (files/photo_metadata.h); a damaged profile is
// left out with a warning, and the save goes on.
//
// Also here: the HDR saver of an already fused float bitmap and the RGBA
// saver of an exposure with its weight as alpha.

#include <QString>
#include <QStringList>

#include "files/output_formats.h"
#include "files/photo_metadata.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct FIBITMAP;
class QPainter;
struct MP_FloatConversionRecord;
struct SOptionsValues;

// The aspect choice of a crop: the preset number (0 free, 1 the image's own
// proportions, 2 own values, 3..71 the fixed presets), the image's
// proportions with the smaller side 1, and the ratio's width and height.
struct SCropAspect {
  int eRatio = 0;
  float fImageX = 1.0f, fImageY = 1.0f;
  float fWidth = 1.0f, fHeight = 1.0f;
};

// The crop record: the rectangle the crop window chose as fractions of the
// image (the writer and the series crop read it), its ratio, guides and the
// subtitle burnt into a saved result.
struct SCropData {
  bool bCrop = false;  // a changed selection was taken over (the window's "used" flag)
  float fLeft = 0.0f, fTop = 0.0f, fRight = 1.0f, fBottom = 1.0f;
  float fAspect = -1.0f;       // width : height, 0 or less = free
  float fHelperRatio = -1.0f;  // guide lines at 0.381966 or 1/3, -1 none
  bool bCenterEnabled = false;
  bool bCenterCrop = false;
  bool bHelperFlipX = false;
  bool bHelperFlipY = false;
  int iHelperType = 0;  // 0 none, 1 section lines, 2 golden spiral
  SCropAspect aspect;
  bool bTextBottom = true;
  bool bTextBackground = false;
  int iTextSize = 1;  // 0 small, 1 medium, 2 large
  QString strText;    // the subtitle, empty for none
  QString strFont = QStringLiteral("Arial");
  void Reset() { *this = SCropData(); }
};

// The options window's file-format controls (sliders as relative values).
struct SFileFormatOptions {
  int iTifCompression = 0;  // 0 none, 1 PackBits, 2 Deflate, 3 LZW
  int iPngCompression = 2;  // 0 none, 1 fastest, 2 default, 3 best
  bool bPngInterlace = false;
  float fJpgQuality = 1.0f;
  bool bJpgOptimize = false;
  bool bJpgProgressive = false;
  bool bWebpLossless = false;
  float fWebpQuality = 74.0f / 99.0f;
};

// The file-format controls among the options file's values.
SFileFormatOptions FileFormatOptionsOf(const SOptionsValues& values);

// One row of the output-format table, chosen by the end of a file name.
using SResultFormat = SOutputFormat;
// The row for a path (case ignored), or null for an ending the writer does
// not know.
const SResultFormat* ResultFormatOf(const QString& path);
// The path that lands on disk (an ending ".pn8" -> ".png", ".tif32" -> ".tif").
QString ResultDiskPath(const QString& path);
// The save flags of a row under the options (quality 1..99 overrides the
// JPEG slider).
int ResultSaveFlags(const SResultFormat& format, const SFileFormatOptions& options, int quality);

// One save of a result, as values: where it goes (the end of the path
// chooses the format), the JPEG quality (1..99, any other value takes the
// options'), the file-format options, the master file whose metadata come
// along with its output resolution, the crop record with its subtitle
// painter, and for a 32-bit save of the fused series a ready float image or
// the series' fusion source.
struct SResultSaveRequest {
  QString path;
  int quality = 100;
  SFileFormatOptions options;
  QString masterPath;
  int masterDpi = 0;  // 0: the file's own resolution, else 300 dpi
  const SCropData* crop = nullptr;
  std::function<void(QPainter&, const SCropData&)> paintSubtitle;
  bool hdrSource = false;
  const float* floatImage = nullptr;
  // Fills the series' image and weight maps; false (or none) without a series.
  std::function<bool(MP_FloatConversionRecord*)> fusionSource;
};

// Crop rectangle in pixels (x2, y2 exclusive); returns the height.
int calcCropRect(const SCropData& crop, int width, int height, int* x1, int* x2, int* y1, int* y2, int* cropWidth,
                 int* cropHeight);

// What a write came to: written, or not and the error text the progress
// interface was given (empty when nothing was reported). A write the file
// system refused carries why, in the user's language (no space left, no
// permission, …; it is also the end of the error text); empty when the
// failure was not the file system's.
struct SResultWriteOutcome {
  SResultWriteOutcome() = default;
  SResultWriteOutcome(bool written, QString error, QString reason, QStringList leftOutKinds = {})
      : bWritten(written),
        strError(std::move(error)),
        strReason(std::move(reason)),
        leftOut(std::move(leftOutKinds)) {}
  bool bWritten = false;
  QString strError;
  QString strReason;
  // What of the master's metadata the written file goes without, one text
  // per kind in the user's language (also sent to the progress interface
  // as warnings).
  QStringList leftOut;
};

// Writes the image as the request says; written, or not with the error
// text of a failure for the caller to show. An unknown ending is reported as
// an error and writes nothing. A failed write leaves whatever was at the
// target before untouched.
SResultWriteOutcome writeResult(const SResultSaveRequest& request, const uint16_t* image, int width, int height);

// A result whose pixels are ready for the encoder: Finish encodes and
// writes the file and reports the outcome as writeResult does.
// It runs no engine work, so any one thread may call it, once, while the
// engine works on something else.
class CPendingResultWrite {
 public:
  virtual ~CPendingResultWrite();
  virtual SResultWriteOutcome Finish() = 0;
};

// writeResult up to the encoder: for a file encoded from a bitmap of the
// writer's own (every format but 8 and 16-bit TIFF and 16-bit PNG, which are
// encoded from the image's rows) the encoding and the write are left to the returned
// pending write, and the image may change as soon as this returns.
// Otherwise, and on a failure before that point, the file is written or
// refused here, the outcome is in `outcome` and null returned.
std::unique_ptr<CPendingResultWrite> prepareResult(const SResultSaveRequest& request, const uint16_t* image,
                                                   int width, int height, SResultWriteOutcome* outcome);

// The master photo as the results take it: whether it is a photo file the
// image library reads (only then do results get the program's tags and the
// master's resolution) and its metadata, read from the file itself.
struct SResultMaster {
  bool bRead = false;
  CMasterMetadata metadata;
  // What the writes of the result left out (filled as they commit).
  mutable std::vector<SLeftOutMetadata> leftOut;
  // Why none of the master's metadata could be read (its reader stopped,
  // ran out of memory or time); empty when they were read.
  QString unread;
};
// The user's text for a kind of the master's metadata left out of a result.
QString LeftOutMetadataText(const SLeftOutMetadata& leftOut, const QString& masterPath);
SResultMaster readResultMaster(const QString& masterPath);
// The master's usable colour profile and the resolution (300 dpi, or a
// master output resolution above 0) into the bitmap the encoder writes; its
// EXIF, IPTC and XMP are added to the encoded file.
void cloneMetadata(const SResultMaster& master, FIBITMAP* destination, int masterDpi);
void cloneIccProfile(const SResultMaster& master, FIBITMAP* destination);

// Saves a fused float bitmap (FIT_RGBF) as ".hdr", ".exr", ".pfm" or ".tif32";
// true when written. The caller keeps the bitmap.
bool saveHDRImage(const QString& path, int width, int height, FIBITMAP* bitmap);
// Saves an exposure as an RGBA TIFF (".tif" 8 bits, ".tiff" 16 bits) whose
// alpha is the clamped weight sum (or opaque), with the master's metadata
// (and its output resolution when above 0).
bool saveWithMasterMetadata(const QString& path, const uint16_t* image, const uint16_t* weightMap,
                            const int16_t* weightAdjust, int width, int height, bool alpha,
                            const QString& masterPath, int masterDpi);
