#pragma once
// Side files of a project: a buffer too large for the project's settings
// file is stored in the data folder as one file `name` or as a numbered run
// of pieces `name`, `name1`, `name2`, ... holding consecutive byte ranges.
// No header or index: the reader knows the size. With the engine's
// compress-data flag set, each piece is the byte-array compression (4-byte
// big-endian length, then a zlib stream) of its bytes; otherwise the bytes as
// they are. Reader and writer must run with the same flag.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// No piece holds more bytes of the buffer than this.
inline constexpr uint32_t kSideFilePieceLimit = 0x6fffffff;

// The path of piece k of a side file (`name` itself for 0).
QString SideFilePieceName(const QString& name, int k);

// Writes the buffer as side file `name`: sequentially in pieces of at most
// the piece limit, or, with multi-threaded compression on, cut into up to
// min(engine thread count, 8) pieces written in parallel. 0 when every piece
// was written completely (through a temporary file and a rename), otherwise
// non-zero; the other pieces are still written.
int WriteCompressedFile(const void* buffer, uint32_t size, const QString& name);

// Work on the bytes read, and the way to hand it to the reading jobs: every
// task posted runs, on some reading job's thread, before the read returns.
using SideFileTask = std::function<void()>;
using SideFilePost = std::function<void(SideFileTask)>;

// A buffer and the side file it is written to or read from.
struct SSideFile {
  void* buffer;
  uint32_t size;
  QString name;
  // Reading: called on the reading thread once a piece has put its bytes
  // [offset, offset + length) into the buffer in full, so that work on them
  // can begin while other pieces are still decoded. Work posted through
  // `post` is shared with the jobs whose pieces are done.
  std::function<void(uint32_t offset, uint32_t length, const SideFilePost& post)> pieceRead = {};
};

// WriteCompressedFile for several buffers, with multi-threaded compression
// on all their pieces at once. Returns the number of files not written
// completely.
int WriteCompressedFiles(const std::vector<SSideFile>& files);

// Writes `length` bytes from buffer + offset as one piece. 0 on success, 1
// when the file cannot be opened, written, flushed or committed (a piece
// that fails leaves no truncated file under its name).
int WriteCompressedChunk(const void* buffer, uint32_t offset, uint32_t length, const QString& path);

// Decodes one piece into destination + offset: its first `length` bytes
// (a piece that holds more is decoded to its end and checked, the rest
// dropped). 0 on success, 1 when the file is missing, short or damaged or,
// compressed, holds another number of bytes than its length says.
int ReadCompressedChunk(void* destination, uint32_t offset, uint32_t length, const QString& path);

// Fills the destination from the pieces of side file `name` and returns the
// number of bytes read. The pieces' places follow from their own lengths, so
// with multi-threaded compression on they are decoded in parallel. A
// missing, empty or undecodable piece ends the reading; the bytes not read
// are zero-filled, never left as they were.
uint32_t ReadCompressedFile(void* destination, uint32_t size, const QString& name);

// ReadCompressedFile for several buffers, the pieces of all of them decoded
// at once: the bytes read of each, in order.
std::vector<uint32_t> ReadCompressedFiles(const std::vector<SSideFile>& files);

// How many of `size` bytes the pieces of side file `name` hold by their own
// lengths (the file sizes, or the compressed pieces' headers), without
// decoding them.
uint32_t SideFileBytes(uint32_t size, const QString& name);
