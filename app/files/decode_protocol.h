#pragma once
// The messages between the program and its decode helper (decoder/), one
// request and one reply at a time over a unix socket pair. A request
// carries the file as an open read-only descriptor; a reply carries its
// answer in sealed shared memory (a description of the result and texts)
// and, for pictures, the pixels in a second sealed block (a JPEG's values
// for a buffer the program works in: through a pipe, kPixelsThroughPipe).

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

struct iovec;

// The helper's executable name, beside the program's.
inline constexpr char kDecodeHelperName[] = "vexo_decode";

enum class EDecodeOp : uint32_t {
  // 1 is left free: files are typed in the program, by the table of input formats.
  eHeaderSize = 2,     // args[0] format; result 1 and values: the header's SImageHeaderSize
  eLoad,               // LoadImageToFiBitmap; flags: kMeasureLuminance
  eLoadForExposure,    // LoadImageForExposure; flags: kMeasureLuminance
  eJpegHeader,         // ReadJpegFileHeader; values: width, height, components
  eJpegDecode,         // DecodeJpegFileToRGB48 at args[0] x args[1]; pixels: the RGB48 values, in a
                       // block sealed against writing too; with kPixelsThroughPipe written to the
                       // request's pipe instead, row by row
  eJpegDecodeScaled,   // DecodeJpegFileScaledToRGB48 at 1 / args[0]; values: width, height
  eRawHasPreview,      // RawHasEmbeddedPreview
  eRawThumbnailSound,  // RawThumbnailIsSound
  eMetadata,           // CMasterMetadata::Read; the description: its serialised bytes
  eMetadataBitmap,     // LoadImageMetadataBitmap; result: the format; the description: no pixels
};

inline constexpr uint32_t kRequestMagic = 0x51524456;  // "VDRQ"
inline constexpr uint32_t kReplyMagic = 0x50524456;    // "VDRP"
inline constexpr uint32_t kHelloMagic = 0x4C484456;    // "VDHL"

// Request flags.
inline constexpr uint32_t kMeasureLuminance = 1;
inline constexpr uint32_t kLogging = 2;
// A JPEG decode's values go, in order and as they are decoded, to the write
// end of a pipe, the request's second descriptor (the helper closes it
// before it answers); the reply has no pixel block.
inline constexpr uint32_t kPixelsThroughPipe = 4;

struct SDecodeRequest {
  uint32_t magic = kRequestMagic;
  uint32_t op = 0;
  int32_t args[2] = {0, 0};
  uint32_t flags = 0;
  uint32_t pad = 0;
  // The program's figures for the size checks (the engine's largest
  // picture, the memory available now).
  uint64_t maxPixels = 0;
  uint64_t availableBytes = 0;
  // The luminance weights a RAW's brightness is measured with.
  float luminanceWeights[3] = {0.0f, 0.0f, 0.0f};
  // The budget of processor seconds for this request.
  uint32_t cpuSeconds = 0;
  // Bytes of the file's path (UTF-8) that follow the request: the decoder
  // falls back to the name's ending where the content does not say, and
  // its log names the file.
  uint32_t nameBytes = 0;
};
inline constexpr uint32_t kMaxNameBytes = 4096;
// The largest answer block (a description with every metadata kind and
// the thumbnail) and pixel block the program maps.
inline constexpr uint64_t kMaxAnswerBytes = uint64_t(1) << 30;
inline constexpr uint64_t kMaxPixelBlockBytes = uint64_t(1) << 40;

enum class EReplyStatus : uint32_t {
  eAnswer = 0,       // the request's answer
  eOutOfMemory = 1,  // the decoder ran out of its address space; the helper ends
  eOutOfTime = 2,    // the decoder used up its processor time; the helper ends
  eHello = 3,        // the helper is up (values[0]: its process id)
};

struct SDecodeReply {
  uint32_t magic = kReplyMagic;
  uint32_t status = 0;
  int32_t result = 0;
  float luminance = -1.0f;
  int32_t values[4] = {0, 0, 0, 0};
  uint64_t values64[3] = {0, 0, 0};
  // Which sealed blocks come with the reply (1: the answer, 2: the pixels),
  // in that order, and their sizes.
  uint32_t blocks = 0;
  uint32_t pad = 0;
  uint64_t answerBytes = 0;
  uint64_t pixelBytes = 0;
  // Where the pixels begin in their block (the decoder's own allocation).
  uint64_t pixelOffset = 0;
};
static_assert(sizeof(SDecodeReply) == 88, "a reply has no padding of the compiler's");

// The answer block: the result's description (decode_wire.h), a text (a
// refusal or an error) and the log lines the decoder printed.
struct SDecodeAnswer {
  QByteArray description;
  QByteArray text;
  QByteArray log;
};
QByteArray WriteDecodeAnswer(const SDecodeAnswer& answer);
// False for a block that is cut short or holds more than it declares.
bool ReadDecodeAnswer(const uint8_t* data, size_t bytes, SDecodeAnswer* answer);
// One message on the socket with up to four descriptors (async-signal-safe).
bool SendWithDescriptors(int socket, const iovec* parts, int partCount, const int* fds, int count);
// One message into `data`: its bytes (0 at the end of the socket, below 0
// on an error), whether it was cut, and its descriptors, up to `most` into
// `fds` (the rest closed).
ssize_t ReceiveWithDescriptors(int socket, void* data, size_t bytes, int* fds, int most, int* count, bool* cut);

// Whether a reply is one the program reads: its magic, status and blocks
// agree with the descriptors that came with it.
bool DecodeReplyIsSound(const SDecodeReply& reply, int descriptors);
