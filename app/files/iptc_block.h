#pragma once
// IPTC blocks (datasets of the IIM record format) as a TIFF's IPTC tag and a
// JPEG's APP13 segment hold them, checked before the image library reads
// one: its reader trusts the lengths it finds.

#include <cstddef>
#include <cstdint>

// Whether `n` bytes are a sound IPTC block: datasets from the first byte on
// (marker 0x1C, record, dataset number, a two-byte length or, with its top
// bit set, the length in 1 to 4 bytes of the length), each inside the block,
// a record's version (dataset 0) two bytes long; after the last dataset only
// zero bytes (padding). No bytes at all are a sound, empty block.
bool IptcBlockIsSound(const uint8_t* d, size_t n);

// Whether the image library reads the IPTC of an APP13 segment's `n` bytes
// (after the length field) as the block they hold. The library takes the
// bytes from the first 0x1C 0x02 pair on as datasets with two-byte lengths,
// up to a byte that starts none or the segment's end. True when that pair
// starts the first application-record dataset of a sound block (the bytes
// themselves, or the IPTC resource of a "Photoshop 3.0" segment, every
// resource before it inside the segment), no dataset from there on has an
// extended length and no dataset marker follows the block; true as well
// when the library reads nothing (no such pair, or an "Adobe_CM" segment).
bool LibraryReadsIptcSegment(const uint8_t* d, size_t n);

// Where the IPTC resource's data lie in a "Photoshop 3.0" segment's `n`
// bytes (its signature first, then image resources): false when a resource
// before it leaves the bytes or there is none.
bool IptcOfPhotoshopSegment(const uint8_t* d, size_t n, size_t* from, size_t* size);
