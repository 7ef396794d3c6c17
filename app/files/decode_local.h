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
