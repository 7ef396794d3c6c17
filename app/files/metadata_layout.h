#pragma once
// Where a photo file keeps its metadata, as far as reading each kind on its
// own needs it: a kind far larger than cameras and editors write, or one
// that takes the whole read down, is taken out of a private copy of the
// file's bytes before exiv2 reads it (the file itself is never changed).
// JPEG, PNG, WebP and TIFF-structured files (TIFF, DNG and the raw formats
// built on TIFF); other formats are read as they are.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

enum class EMetadataKind { eExif, eMakerNote, eIptc, eXmp, eComment, eProfile };

// The most a photo's metadata kind may hold for a result to take it: far
// beyond any camera's or editor's (a maker note of a few hundred KB, an
// editor's XMP history of a few MB, a printer's profile of a few MB).
constexpr size_t kMetadataKindLimit = size_t(16) << 20;
constexpr size_t kProfileLimit = size_t(32) << 20;
size_t MetadataKindLimit(EMetadataKind kind);

struct SOversizeKind {
  EMetadataKind kind;
  size_t size;  // at least this many bytes (a compressed block is counted up to its limit)
};

// Takes every kind larger than its limit out of the bytes, in place.
std::vector<SOversizeKind> TakeOutOversizeKinds(uint8_t* data, size_t size);

// Takes the maker note out of the file's EXIF, in place; false when the
// file has no EXIF structure the program finds or no maker note in it.
bool TakeOutMakerNote(uint8_t* data, size_t size);

// Takes the whole EXIF block out of the bytes, in place (for a JPEG, PNG or
// WebP; a TIFF is its EXIF structure). False when there is none to take out.
bool TakeOutExif(uint8_t* data, size_t size);

// A JPEG with segments added after its APP0 and APP1 segments, through the
// JPEG library's lossless transcoding (the picture data stay the same
// coefficients): `app1` as APP1 segments. False with why when the library
// does not read the file.
bool AddJpegApp1Segments(const uint8_t* data, size_t size, const std::vector<QByteArray>& app1, QByteArray* out,
                         QString* why);
