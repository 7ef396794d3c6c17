#pragma once
// The decoding functions as they run in the decode helper: the third-party
// decoders called in this process. The program's own functions of the same
// names (image_files.h, header_checks.h, jpeg_reader.h, raw_preview.h) hand
// the file to the helper instead; in the helper they call these.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

struct FIBITMAP;
struct SImageHeaderSize;
struct SJpegHeader;
class IJpegRowSink;

// Whether this process decodes itself: the decode helper (its main sets
// it), or a test that compares the helper's results with its own.
bool DecodeRunsHere();
void SetDecodeRunsHere(bool here = true);

// The file a descriptor path of the helper stands for, for the decoders'
// fall-back by name and the log (the path itself elsewhere).
QString DecodedFileName(const QString& path);
void SetDecodedFileName(const QString& descriptorPath, const QString& name);

namespace InProcess {
// The image library's load of a file, its path given to the library's
// 8-bit functions as the file system's own encoding (the decode helper's
// decoding functions below call it; the program's process never does).
FIBITMAP* freeImageLoad(int format, const QString& path, int flags);
// The library's TIFF reader reads a TIFF's EXIF directory in a way that
// leaves it reading freed memory: the colour profile it then copies is
// garbage, and a damaged EXIF directory makes it read more of it. It reads
// the IPTC block as four times its size (and swaps that much in place in a
// big-endian file). A TIFF is read with its EXIF pointer and IPTC tag
// hidden from the library, so that it reads the image directory alone
// (freeImageLoad adds the EXIF directories as exiv2 reads them, and the
// IPTC block comes in as the library reads it from a JPEG when it is sound,
// files/photo_metadata.h; a damaged one is left out with a line in the
// log). Null when it cannot be read.
FIBITMAP* LoadTiffBitmap(const QString& path, int flags);
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance, QString* refusal);
FIBITMAP* LoadImageForExposure(const QString& path, float* previewLuminance, QString* refusal);
bool ReadImageHeaderSize(int format, const QString& path, SImageHeaderSize* size);
bool ReadJpegFileHeader(const QString& path, SJpegHeader* header, QString* error);
bool DecodeJpegFileToRGB48(const QString& path, uint16_t* destination, int width, int height, QString* error);
// The same, its rows handed to `sink` as they are decoded (the helper's
// stream of a JPEG's values).
bool DecodeJpegFileToRows(const QString& path, IJpegRowSink& sink, int width, int height, QString* error);
bool DecodeJpegFileScaledToRGB48(const QString& path, int denominator, std::vector<uint16_t>* destination,
                                 int* width, int* height, QString* error);
bool RawHasEmbeddedPreview(const QString& path);
bool RawThumbnailIsSound(const QString& path);
FIBITMAP* LoadImageMetadataBitmap(const QString& path, int* format);
// The EXIF of a file as exiv2 reads it, encoded as one little-endian block
// (TIFF header and directories) that fits a JPEG segment: entries over 4 KB
// left out (a RAW file's private data, a maker note), and only the
// resolution entries when `resolutionOnly`. Empty without EXIF or when the
// file cannot be read (the reason in the log).
QByteArray ReadExifBlockOfFile(const QString& path, bool resolutionOnly);
}  // namespace InProcess
