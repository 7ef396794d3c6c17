#pragma once
// A zlib stream (RFC 1950 / 1951) made for image samples at the lowest
// compression level: each block's bytes are Huffman-coded, and runs of one
// repeated byte become matches at distance 1 (what zlib's run-length
// strategy finds). Photographs' samples hold few longer repeats, so this
// keeps nearly the size of a full match search at several times its speed;
// planes of one value (an empty weight map) still shrink to almost nothing.
// Blocks that the code would shrink by less than a sixteenth are stored, so
// that they load at the speed of a copy.
// The stream is handed out in portions as it is made, so a caller can write
// it, and let the system store it, while the rest is still being encoded.
// Any zlib reader decodes it.

#include <cstddef>
#include <cstdint>
#include <functional>

// Receives the next `size` bytes of the stream; false stops the encoding.
using RunLengthDeflateSink = std::function<bool(const uint8_t* data, size_t size)>;

// Encodes bytes[0, length) as one zlib stream through `sink`, in portions of
// about `portion` bytes (the last one shorter). False when the sink refused a
// portion or a working buffer could not be had.
bool RunLengthDeflate(const uint8_t* bytes, size_t length, const RunLengthDeflateSink& sink,
                      size_t portion = size_t(1) << 20);
