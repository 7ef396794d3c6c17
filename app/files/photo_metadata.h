#pragma once
// Photo metadata through exiv2, colour profiles through lcms2: what a result
// takes from its master photo (read from the file itself, since the image
// library misreads a TIFF's EXIF rationals and colour profile and reads no
// PNG's EXIF), the result file committed with it, and a TIFF's EXIF for the
// image library's bitmap of it.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "files/metadata_layout.h"
#include "files/tiff_writer.h"

struct FIBITMAP;

// Why a kind of the master's metadata is not in a result.
enum class ELeftOutWhy {
  eDamaged,     // the kind cannot be read or written as it is
  eNotRgb,      // a sound colour profile of another colour space (grey, CMYK)
  eDoesNotFit,  // the result's format cannot hold it (a JPEG's segments)
  eTooLarge,    // beyond what cameras and editors write (metadata_layout.h)
};

struct SLeftOutMetadata {
  EMetadataKind kind = EMetadataKind::eExif;
  ELeftOutWhy why = ELeftOutWhy::eDamaged;
  QString detail;  // what the libraries said, in English; never empty
};

// The kind's name in the log ("EXIF", "maker note", ...).
QString MetadataKindName(EMetadataKind kind);
// One line for the log: the kind, why and the detail.
QString LeftOutLine(const SLeftOutMetadata& leftOut);

// The bytes when lcms2 reads them as an RGB colour profile an image may
// embed (its tags make a transform, its header names its own length; bytes
// after that length are cut off, every tag lies inside it); otherwise empty,
// and `why` says why (also empty for no bytes); `notRgb` is set when the
// profile is sound but of another colour space.
QByteArray UsableIccProfile(const QByteArray& bytes, QString* why = nullptr, bool* notRgb = nullptr);

// The metadata a result takes from its master photo: the EXIF directories
// (camera, exposure, date, artist, copyright, GPS, interoperability, maker
// notes) without the tags that describe the master's own pixels, file
// layout and thumbnail; IPTC; XMP as its packet; the comment; the colour
// profile when it is usable (a damaged one is left out, and why is kept).
// Each kind is read on its own: a kind that is damaged or far too large is
// left out alone, and LeftOut says which and why.
class CMasterMetadata {
 public:
  CMasterMetadata();
  ~CMasterMetadata();
  CMasterMetadata(CMasterMetadata&&) noexcept;
  CMasterMetadata& operator=(CMasterMetadata&&) noexcept;

  // Reads a photo file: a JPEG, PNG, WebP or TIFF-structured file kind by
  // kind from each kind's own bytes (files/metadata_layout.h), any other
  // format exiv2 reads whole (RAW files by their own metadata); a file it
  // cannot read gives empty metadata.
  static CMasterMetadata Read(const QString& path);
  static CMasterMetadata ReadBytes(const uint8_t* data, size_t size);

  bool IsEmpty() const;
  // The usable profile, or empty.
  const QByteArray& IccProfile() const;
  // Why the file's profile was left out; empty when it had none or it is used.
  const QString& DroppedProfile() const;
  // The kinds the file has that were left out on reading, each once.
  const std::vector<SLeftOutMetadata>& LeftOut() const;

  // The metadata as bytes for another process: each kind's content (the
  // EXIF and maker-note entries, the IPTC datasets, the XMP packet, the
  // comment, the profile), an XMP packet beyond one JPEG segment split as a
  // JPEG result takes it (the standard packet and the extended part, split
  // by the reader, or why it does not split), why the profile was dropped,
  // the kinds left out with why, and whether the master had an orientation
  // and a resolution.
  // A versioned format of bounded lengths; Deserialize gives empty metadata
  // for bytes that are not wholly such a record, and never throws.
  QByteArray Serialize() const;
  static CMasterMetadata Deserialize(const QByteArray& bytes);

 private:
  friend struct SResultMetadataWriter;
  friend struct SMasterMetadataReader;
  struct SData;
  std::unique_ptr<SData> m_p;
};

// What a result file says about itself beside the master's metadata: the
// resolution its header holds and its pixel size.
struct SResultFacts {
  int dpi = 0;
  int width = 0;
  int height = 0;
};

// Commits `size` bytes of an encoded result (`format`: the image library's
// JPEG, TIFF, PNG, WebP or JPEG 2000) as `path`, with the master's metadata
// and the program's IPTC tags added: its EXIF, IPTC and XMP where the format
// holds them (a PNG's EXIF in an eXIf chunk, IPTC and XMP in the text chunks
// other programs read), its profile where the encoder did not embed one,
// the orientation "top, left" (the pixels are written as shown), and the
// result's resolution and size in the EXIF tags that the master had for
// them. Each kind is written on its own: one that exiv2 cannot add or the
// format cannot hold is left out alone (a line in the log, and in
// `leftOut`), the others go in; the file is written anyway. A JPEG takes a
// profile of up to 255 segments and an XMP of any size (the part beyond one
// segment as extended XMP, as the master's reader split the packet: the
// packet is not parsed again to split it). The directories written are a tree: no pointer
// tag of the master travels as a value. True when the file is in place;
// otherwise `why` and `errorNumber` say why (as CommitFile does).
bool CommitResultWithMetadata(const QString& path, int format, const uint8_t* data, size_t size,
                              const CMasterMetadata& master, const SResultFacts& facts, QString* why = nullptr,
                              int* errorNumber = nullptr, std::vector<SLeftOutMetadata>* leftOut = nullptr);

// The same for a TIFF (`data`, its encoder's file) whose bytes are handed
// back in `out` instead of committed, for a writer that puts the metadata's
// directories into a file of its own (files/tiff_writer.h); `path` names the
// result in the log. False, with why, when nothing came back.
bool TiffWithMetadata(const QString& path, const uint8_t* data, size_t size, const CMasterMetadata& master,
                      const SResultFacts& facts, QByteArray* out, QString* why = nullptr,
                      std::vector<SLeftOutMetadata>* leftOut = nullptr);

// The master's tags of its image directory that describe the colours a
// TIFF result keeps (WhitePoint, PrimaryChromaticities), which exiv2 does
// not write into a TIFF (it counts them as the picture's own): values
// little-endian, for the writer's image directory.
std::vector<STiffTag> TiffColourTags(const CMasterMetadata& master);

// The same for a PNG: `data` is the encoder's file up to its picture data
// (one empty IDAT chunk and IEND stand for them), handed back with the
// master's metadata in `out` for a writer that streams the picture data
// between the chunks before and after that IDAT.
bool PngWithMetadata(const QString& path, const uint8_t* data, size_t size, const CMasterMetadata& master,
                     const SResultFacts& facts, QByteArray* out, QString* why = nullptr,
                     std::vector<SLeftOutMetadata>* leftOut = nullptr);

// The TIFF's EXIF as the file holds it, into the image library's bitmap of
// it: the rational and signed-rational tags of the image directory get the
// file's own values (the library's, read through libtiff as floats, are
// off), and the EXIF, GPS, interoperability and maker-note directories,
// which the library does not read from a TIFF (files/image_files.h), come
// in as the library reads them from a JPEG (its keys, descriptions and
// texts; the values exact) when the bitmap has none. Returns how many tags
// were replaced or added; nothing for an unreadable file.
int CompleteTiffExif(FIBITMAP* bitmap, const QString& path);
int CompleteTiffExif(FIBITMAP* bitmap, const uint8_t* data, size_t size);

// An EXIF block (its TIFF header and directories) into the image library's
// bitmap as the library reads it from a JPEG (its keys, descriptions and
// texts), the given models of it; tags the bitmap has under the same keys
// are replaced. Returns how many tags came in: none when the block does not
// fit a JPEG segment or is not read.
int AddExifAsTheLibraryReadsIt(FIBITMAP* bitmap, const uint8_t* block, size_t size,
                               std::initializer_list<int> models);

// A TIFF's IPTC block (of its first directory), which the image library is
// not given (files/image_files.h), into the library's bitmap of it: its IPTC
// model as the library reads the block from a JPEG, and the block as the
// image directory's "IPTC/NAA" tag, as the library lists it. False, with
// nothing added, when the block is damaged or the library would misread it
// (files/iptc_block.h), or it does not fit a JPEG segment.
bool AddTiffIptc(FIBITMAP* bitmap, const QByteArray& block);
