#pragma once
// Where a photo file keeps each kind of its metadata: the container walked
// as a validator walks it, each kind's bytes taken out for its own parser,
// so that one kind's damage never reaches another. JPEG, PNG, WebP and
// TIFF-structured files (TIFF, DNG and the raw formats built on TIFF); other
// formats are read whole by exiv2.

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
// The name an extended XMP segment of a JPEG begins with (with its zero).
inline constexpr char kExtendedXmpId[] = "http://ns.adobe.com/xmp/extension/";

// A kind the walk found unsound or far too large, and why.
struct SKindFault {
  EMetadataKind kind;
  bool tooLarge = false;
  size_t size = 0;  // too large: at least this many bytes
  QString detail;   // damaged: what is wrong, in English
};

// Each kind's bytes as the file holds them, taken out by walking its
// container: a JPEG's segments, a PNG's chunks (its text chunks one by one),
// a WebP's chunks, a TIFF's first directory. A JPEG's profile is assembled
// from its APP2 chain by sequence number and its extended XMP by GUID and
// offset; a kind whose bytes are unsound (a chain with a number missing or
// repeated, a chunk that does not inflate) or far too large is in `faults`
// and not taken. Other formats are not walked.
struct SPhotoKinds {
  bool walked = false;     // a JPEG, PNG, WebP or TIFF structure
  bool tiff = false;       // the file is itself the EXIF structure
  QByteArray exif;         // a TIFF structure (none for a TIFF file)
  QByteArray iptc;         // IIM datasets
  QByteArray xmp;          // the packet
  QByteArray extendedXmp;  // a JPEG's extended XMP, whole
  QByteArray comment;
  QByteArray profile;
  std::vector<SKindFault> faults;
};
SPhotoKinds TakeKinds(const uint8_t* data, size_t size);

// What PrepareExif changed in a private copy of an EXIF structure, for
// exiv2 to read what it can of it.
struct SExifPrepared {
  std::vector<SKindFault> faults;  // oversize entries taken out, directories cut
};
// Whether the EXIF standard (as exiv2 knows it) defines the tag in the
// directory of the group ("Image", "Photo", "GPSInfo", "Iop").
using KnownExifTag = bool (*)(uint16_t tag, const char* group);
// Takes out of the EXIF structure, in place: the entries of its first
// directory that the other kinds are read from (IPTC, XMP, profile), every
// entry larger than its kind's limit, and the entries of a directory beyond
// the 256 exiv2 reads (the loss named): the 256 kept are the tags `known`
// names first, then the others in the directory's order.
SExifPrepared PrepareExif(uint8_t* data, size_t size, KnownExifTag known = nullptr);

// Takes out of the EXIF structure's maker note, in place, the entries whose
// values lie outside the bytes; how many. -1 when the structure has no
// maker note of a layout the walk knows.
int TakeOutUnsoundMakerNoteEntries(uint8_t* data, size_t size);

// Takes the maker note out of an EXIF structure, in place; false when it
// has none.
bool TakeOutMakerNote(uint8_t* data, size_t size);

// A JPEG with segments added after its APP0 and APP1 segments, through the
// JPEG library's lossless transcoding (the picture data stay the same
// coefficients): `app1` as APP1 segments. False with why when the library
// does not read the file.
bool AddJpegApp1Segments(const uint8_t* data, size_t size, const std::vector<QByteArray>& app1, QByteArray* out,
                         QString* why);
