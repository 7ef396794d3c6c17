#pragma once
// Structural checks of file headers the image library trusts too far: a
// header that declares more than the file holds makes its loader compute
// negative sizes and hand back a broken bitmap, or read without end. Refusing
// such a file before the library sees it keeps a damaged or hostile file from
// crashing or freezing us.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

enum class ESizeReader;  // inputs/input_formats.h
struct SInputVerdict;

// A Targa header is sound when it is complete, its colour-map type is 0 or 1
// and the image-ID field and colour map it declares lie within the file.
bool TargaHeaderIsSound(const QByteArray& head, qint64 fileSize);
bool TargaFileIsSound(const QString& path);

// An OpenEXR file is sound when every header it holds ends within the file
// and the chunk offset tables after the headers do not run far past its end.
// The library's EXR reader does not notice the end of the file: a header that
// runs past it (a value size beyond the end, a name without its terminator,
// no end byte) makes it read the same attribute again and again without end,
// and a table of a billion chunks keeps it reading for minutes. Its readers
// of fixed-size values and of channel lists read what the type holds,
// whatever size the attribute declares, so a declared size that disagrees
// with the type refuses the file too: the walk would no longer follow the
// reader. Names and type names hold at most 255 bytes, as the reader takes
// them whether or not the file sets the long-names flag. The file variant
// seeks from attribute to attribute and never reads the pixel data.
bool ExrHeaderIsSound(const uint8_t* data, size_t bytes);
bool ExrFileIsSound(const QString& path);

// A PICT's picture is sound when the loader's unpacking of its rows, walked
// here as the loader walks them, stays within the row it writes: the
// library's loader writes each packed row's runs whatever their length
// (past the end of its line buffer or the bitmap's row), and reads a colour
// table into one of 256 entries whatever its count. Bounds the wrong way
// round (nothing would be decoded) are not sound either.
bool PictPixelsAreSound(const uint8_t* data, size_t bytes);
// The same of a file, mapped (false when it cannot be read).
bool PictFileIsSound(const QString& path);

// --- BMP headers --------------------------------------------------------------------------
// The image library reads a BMP with the plain 40-byte info header only;
// the later headers (52, 56, 108 and 124 bytes, the last the default of
// common image tools) begin with the same fields and add masks, colour
// space and an embedded profile. Such a file is read as the same bitmap
// with the plain header: its bit-field masks after it, its palette and its
// pixels, and the profile it embeds attached.

struct SBmpPlain {
  QByteArray bytes;  // the file with the plain header; empty when it has one already
  // Where the embedded colour profile lies in the file (bytes 0: none).
  qint64 profileAt = 0, profileBytes = 0;
  // A JPEG or PNG picture inside the BMP: not read (the library has no reader for it).
  bool codedPicture = false;
};
// False when the file is not a BMP with a later header or that header is
// damaged (cut short, its parts outside the file).
bool BmpWithPlainHeader(const uint8_t* data, size_t bytes, SBmpPlain* plain);

// --- Picture size before decoding --------------------------------------------------------
// A small file can declare a huge picture (a PNG of 40000 x 40000 pixels
// compresses to a few megabytes and decodes into gigabytes). The loaders read
// the size a file declares first and refuse what the engine cannot work on
// or what the memory cannot hold.

struct SImageHeaderSize {
  // The largest image the decoder reads of the file: the picture, or a
  // TIFF's thumbnail image when that is larger (the library reads both).
  int width = 0;
  int height = 0;
  // Bytes of the library's bitmap for the picture (rows padded as it pads).
  uint64_t bitmapBytes = 0;
  // What the decoder holds besides while it decodes: a TIFF's strip or tile
  // of stored samples (as many samples a pixel and bits a sample as its
  // header declares) and its thumbnail image; a RAW's mosaic, its working
  // image and its output.
  uint64_t decoderBytes = 0;
  // False when the file's bytes cannot hold what its header declares, not
  // even in the densest coding of its format (a run-length Targa, a TIFF's
  // samples stored or compressed, a RAW mosaic): the decoder would allocate
  // for it and work through the missing bytes for nothing.
  bool holdable = true;
  // Bytes of the metadata blocks the file declares and the decoder reads
  // (colour profile, XMP, IPTC, image resources): the load copies them a
  // number of times over (MetadataCopies).
  uint64_t metadataBytes = 0;
};

// Bytes a load takes for each byte of the metadata it reads (measured on the
// program: a 640 x 480 TIFF with a 100 MB profile peaked at 1.79 GB, with a
// 50 MB XMP at 990 MB).
inline constexpr uint64_t kMetadataCopies = 20;

// The largest picture the loaders accept, in pixels: the engine's maximum
// picture size (the largest over its calculation modes; the start-up CPU
// limit while none is set).
uint64_t MaxDecodePixels();
// The memory available for a decode now (MP_OS_AvailableMemoryBytes, or
// the program's figure in the decode helper).
uint64_t DecodeAvailableBytes();
// The decode helper takes the program's figures for MaxDecodePixels and
// DecodeAvailableBytes (0: its own).
void SetDecodeFigures(uint64_t maxPixels, uint64_t availableBytes);
// Bytes the decoding holds at once: the library's bitmap, the decoder's own
// buffers and the RGB48 buffer it is converted into.
uint64_t DecodeBytesNeeded(const SImageHeaderSize& size);

// Memory an open of the picture takes at its peak, in bytes: the decode,
// the exposure's buffers and previews, the series' result and the window's
// views of it (measured on the program: 1.26 GB beyond the idle window for
// 24 megapixels, 0.75 GB for 12; about 44 bytes a pixel and 230 MB besides),
// with the decoder's own buffers.
uint64_t OpenWorkingSetBytes(const SImageHeaderSize& size);

// Whether a picture of this size may be decoded with `maxPixels` and
// `availableBytes` of memory (0: unknown, not checked), and whether the file
// holds it. False with a message naming the size and the limit it exceeds,
// or, for a file that cannot hold it, the undecoded picture's message.
bool ImageSizeAllowed(const SImageHeaderSize& size, uint64_t maxPixels, uint64_t availableBytes, QString* message);

// Why a file whose header declares this size did not decode (its data is
// damaged or missing), naming the size.
QString UndecodedImageMessage(const SImageHeaderSize& size);

// The size a file of a decoder declares, read without its pixels by the
// size reader the decoder's row of the input formats names (ESizeReader).
// False when the header cannot be read (the decoder then reports the file
// itself) and for a decoder of no row.
bool ReadImageHeaderSize(int format, const QString& path, SImageHeaderSize* size);
bool ReadImageHeaderSize(int format, const uint8_t* data, size_t bytes, SImageHeaderSize* size);
// The size a reader of the fields a loader reads before it allocates
// (ESizeReader::eGifDescriptor and after: the formats the image library
// has no header-only load for) reads, as that loader reads it. False for
// the other readers and for a header it cannot be read from.
bool ReadLibraryOnlyHeaderSize(ESizeReader reader, const uint8_t* data, size_t bytes, SImageHeaderSize* size);
// The size a file's header declares, to name it when the file does not
// open: ReadImageHeaderSize (the library's reading, in the decode helper),
// or, where the image library or the structure check refuses the header of
// a WebP, PNG, TIFF or OpenEXR file, the size fields as the header writes
// them (not holdable: the file is damaged).
bool ReadDeclaredImageSize(int format, const QString& path, SImageHeaderSize* size);
// For a file that did not open: whether its header still declares a size,
// and then in `refusal` the message that names it (too large, or a picture
// that cannot be decoded).
bool DeclaredSizeRefusal(int format, const QString& path, QString* refusal);
// The frame size of a JPEG (any SOF marker) from its bytes.
bool ReadJpegFrameSize(const uint8_t* data, size_t bytes, int* width, int* height, int* components);

// Whether a JPEG (its JFIF density with a unit) or a PNG (its pHYs chunk)
// declares a resolution; eUnknown for other formats and unreadable files,
// whose resolution the image library's reading stands for.
enum class EImageResolution { eUnknown, eNone, eDeclared };
EImageResolution ReadDeclaredResolution(const uint8_t* data, size_t bytes);
EImageResolution ReadDeclaredResolution(const QString& path);

// Whether the file may be decoded: ImageSizeAllowed for the size its header
// declares, with the engine's limit and the memory available now. Reads the
// header alone, never the pixels. A file of a format the library reads whose
// size cannot be read is refused too (the decoder would allocate for
// whatever it declares): with its declared size where the header names one,
// else with the reason. True for a format the library does not read (nothing
// is decoded). `verdict`: the table's verdict on the file where the caller
// has it (its first bytes read once for all the checks); null: read here.
bool ImageFileSizeAllowed(int format, const QString& path, QString* message,
                          const SInputVerdict* verdict = nullptr);
// The refusal of a file whose picture size cannot be read before decoding.
QString UnknownImageSizeMessage(int format);

// False, with the reason in `message`, for an empty file and for a file of
// the format shorter than its loader reads whatever the header declares
// (the table of input formats holds that length): a fixed-size loader
// would make the picture of memory the file never filled. `verdict` as for
// ImageFileSizeAllowed.
bool InputFileIsWhole(int format, const QString& path, QString* message, const SInputVerdict* verdict = nullptr);
// Whether a JPEG ends before its frame header: inside a segment, or with no
// bytes left for the next one.
bool JpegEndsBeforeFrame(const uint8_t* data, size_t bytes);
// The refusal of a file that ends after `bytes`, before its picture begins.
QString CutHeaderMessage(uint64_t bytes);
// The refusal of a file whose header of the format cannot be read.
QString DamagedHeaderMessage(int format);
// The refusal of a picture whose layout the format's decoder would read
// past its buffers (the checks above refuse it).
QString UnsafeLayoutMessage(int format);
