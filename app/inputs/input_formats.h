#pragma once
// The program's input formats, in one table: the endings a file of each is
// named with, the signatures that tell it by content, the decoder that
// reads it (the image library's format number; LibRaw behind the library's
// RAW format; the program's own JPEG reader behind the JPEG format), the
// size reader that names its picture before decoding, the fewest bytes its
// loader reads, the open dialog's group and the batch's type group. The
// open dialogs' filters, the command line, the image data browser and the
// batch's type filter, the LUT panel's image index and the decoding's
// format detection all read it: a file of no row is not opened.
//
// A file is typed by its content first: where the bytes show a row's
// signature, that row decodes it, whatever its name. The name decides only
// between rows whose signatures the bytes show alike (a TIFF-shaped camera
// file) and for the rows whose files carry no signature. A file named for a
// row whose files always carry one, without it, is not a picture of it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string_view>

// Bytes that mark a format's file: `bytes` at `at`, and `also` at `alsoAt`
// where one part alone is too common.
struct SInputSignature {
  uint32_t at;
  std::string_view bytes;
  uint32_t alsoAt = 0;
  std::string_view also = {};
};

// The program's reader of the picture's size before decoding: the size
// check (ReadImageHeaderSize, files/header_checks.h) reads a file with the
// one its row names, and a format of no row with none.
enum class ESizeReader {
  eJpegFrame,      // the frame header, read by the program (ReadJpegFrameSize)
  eTiffDirectory,  // the image directories, read with libtiff
  eLibraryHeader,  // the image library's load without pixels (FreeImage_FIFSupportsNoPixels)
  eRawMosaic,      // the RAW library's header, with the mosaic it declares
  // The fields the library's loader reads before it allocates, where the
  // library has no load without pixels (ReadLibraryOnlyHeaderSize).
  eGifDescriptor,   // the screen and the first image's descriptor, with giflib
  eJpeg2000Header,  // the main header, with OpenJPEG
  eIffHeader,       // the bitmap header chunks up to the body
  eSgiHeader,       // the 512-byte header and the run-length table
  ePictFrame,       // the drawing commands up to the first picture
  eKoalaPicture,    // 320 x 200 pixels, whatever the file holds
};

// The batch window's type groups (its type box's item data is a set of them).
inline constexpr int kBatchGroupJpeg = 1;
inline constexpr int kBatchGroupTif = 2;
inline constexpr int kBatchGroupHdr = 4;
inline constexpr int kBatchGroupRaw = 8;
inline constexpr int kBatchGroupPng = 16;
inline constexpr int kBatchGroupOther = 32;
inline constexpr int kBatchGroupAll = 63;

struct SInputFormat {
  const char* group;                            // the open dialog's group (rows of one group are shown together)
  const char* endings;                          // lower case with the dot, separated by blanks
  std::span<const SInputSignature> signatures;  // any one marks the format; none: by name alone
  bool alwaysSigned;                            // every file of the format carries one of the signatures
  int decoder;                                  // FREE_IMAGE_FORMAT
  ESizeReader sizeReader;                       // one for all rows of the decoder
  // The fewest bytes the loader reads, whatever the header declares: a
  // fixed-size format's whole picture, else its header. A shorter file is
  // cut short. `leastAfterSignature`: a file that begins with the signature
  // holds it besides (the loader skips it).
  uint32_t leastBytes;
  bool leastAfterSignature;
  int batchGroup;
};

std::span<const SInputFormat> InputFormats();

// What the program makes of a file before it decodes it.
enum class EInputKind {
  eFormat,      // a file of `format`
  eUnreadable,  // missing, a folder, not readable
  eEmpty,       // 0 bytes
  eNotPicture,  // of no row: neither its content nor its name names one
  eCut,         // of `format`, but shorter than its loader reads
};
struct SInputVerdict {
  EInputKind kind = EInputKind::eUnreadable;
  const SInputFormat* format = nullptr;  // for eFormat and eCut
  uint64_t bytes = 0;                    // the file's length
  uint64_t least = 0;                    // for eCut: the bytes the loader reads
};

// The verdict on a file's first bytes (`head`, `headBytes` of them), its
// whole length and its name.
SInputVerdict InputVerdictOf(const uint8_t* head, size_t headBytes, uint64_t fileBytes, const QString& name);
// The verdict on a file on disk (reads its first bytes only). `name`: the
// file's name where the path does not carry it (the decode helper's
// descriptor path); empty for the path's own.
SInputVerdict InputVerdictOf(const QString& path, const QString& name = {});
// Bytes of a file's beginning the verdict reads.
inline constexpr size_t kInputHeadBytes = 1024;

// The decoder of the file's format (content, then name); -1 (the library's
// unknown format) for a file of no row. A file cut short keeps its format:
// the size check refuses it.
int InputFormatOf(const QString& path, const QString& name = {});
// The same of the verdict on the file (InputVerdictOf of the same path and
// name): by the name where the file could not be read.
int InputFormatOf(const SInputVerdict& verdict, const QString& path, const QString& name = {});
// The decoder the file's content alone names, or -1 (the name only tells
// apart rows whose signatures the bytes show alike).
int InputFormatByContent(const QString& path, const QString& name = {});
// The decoder the file's name alone names, or -1.
int InputFormatByName(const QString& path);
// The row of a decoder (the first), or null.
const SInputFormat* InputFormatRow(int decoder);
// The fewest bytes the decoder's loader reads of a file beginning with `head`.
uint64_t InputLeastBytes(int decoder, const uint8_t* head, size_t headBytes);

// Why a file that is no picture of the program ("is not a picture the
// program opens"), empty or cut short is refused; empty for a file of a
// format.
QString InputRefusal(const SInputVerdict& verdict);

// Where a file whose decode failed ends before its format's end (a PNG
// before its end chunk, a JPEG inside its last scan): its length; 0 when
// it ends as its format ends or the format's end is not looked for.
uint64_t InputCutShortAt(int decoder, const uint8_t* data, size_t bytes);
uint64_t InputCutShortAt(int decoder, const QString& path);
// The refusal of a file cut short inside its picture, at `bytes`.
QString InputCutInPictureMessage(uint64_t bytes);

// Every ending of the table once, lower case with the dot, in its order.
QStringList InputEndings();
// Whether the path ends in one of them (any case).
bool HasInputEnding(const QString& path);
// The endings of the rows of a set of batch groups.
QStringList InputEndingsOfBatchGroups(int groups);
// The open dialog's filters of the groups ("JPEG (*.jpeg *.jpg ...);;...").
QString InputDialogFilters();
// Every ending as a name pattern ("*.jpg"), for listing a folder.
QStringList InputNamePatterns();
