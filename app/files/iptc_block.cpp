#include "files/iptc_block.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kDatasetMarker = 0x1C;
constexpr uint8_t kApplicationRecord = 2;

// One dataset of a block: where its marker stands, its record, whether its
// length is extended, and where its value ends.
struct SIimDataset {
  size_t at = 0;
  uint8_t record = 0;
  bool extended = false;
  size_t end = 0;
};

// The datasets of a sound block (IptcBlockIsSound); false for a damaged one.
bool WalkIimDatasets(const uint8_t* d, size_t n, std::vector<SIimDataset>* out) {
  size_t p = 0;
  while (p < n && d[p] == kDatasetMarker) {
    if (n - p < 5) return false;
    const uint8_t record = d[p + 1], dataset = d[p + 2];
    size_t length = size_t(d[p + 3]) << 8 | d[p + 4];
    size_t value = p + 5;
    const bool extended = (length & 0x8000) != 0;
    if (extended) {
      const size_t bytes = length & 0x7FFF;
      if (bytes < 1 || bytes > 4 || n - value < bytes) return false;
      length = 0;
      for (size_t i = 0; i < bytes; ++i) length = length << 8 | d[value + i];
      value += bytes;
    }
    if (length > n - value || (dataset == 0 && length != 2)) return false;
    if (out) out->push_back({p, record, extended, value + length});
    p = value + length;
  }
  for (; p < n; ++p)
    if (d[p] != 0) return false;
  return true;
}

uint32_t BigEndianAt(const uint8_t* d, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | d[i];
  return v;
}

// The IPTC resource's data in a "Photoshop 3.0" segment: each resource is a
// signature, a two-byte number, a name of a length byte and its characters
// (padded to an even length), a four-byte size and the data (padded to an
// even length). False when a resource before it leaves the segment or there
// is none.
bool IptcResource(const uint8_t* d, size_t n, size_t* from, size_t* size) {
  static constexpr const char* kSignatures[] = {"8BIM", "AgHg", "DCSR", "PHUT"};
  size_t p = 14;
  while (n - p >= 12) {
    bool known = false;
    for (const char* s : kSignatures) known = known || std::memcmp(d + p, s, 4) == 0;
    if (!known) return false;
    const uint32_t id = BigEndianAt(d + p + 4, 2);
    const size_t sizeAt = p + 6 + ((size_t(d[p + 6]) + 2) & ~size_t(1));
    if (sizeAt > n || n - sizeAt < 4) return false;
    const size_t bytes = BigEndianAt(d + sizeAt, 4), dataAt = sizeAt + 4;
    if (bytes > n - dataAt) return false;
    if (id == 0x0404) {
      *from = dataAt;
      *size = bytes;
      return true;
    }
    p = dataAt + bytes + (bytes & 1);
    if (p > n) return false;
  }
  return false;
}

}  // namespace

bool IptcOfPhotoshopSegment(const uint8_t* d, size_t n, size_t* from, size_t* size) {
  return d && n >= 14 && std::memcmp(d, "Photoshop 3.0\0", 14) == 0 && from && size &&
         IptcResource(d, n, from, size);
}

bool IptcBlockIsSound(const uint8_t* d, size_t n) { return n == 0 || (d && WalkIimDatasets(d, n, nullptr)); }

bool LibraryReadsIptcSegment(const uint8_t* d, size_t n) {
  if (!d || (n > 8 && std::memcmp(d, "Adobe_CM", 8) == 0)) return true;
  size_t first = n;
  for (size_t i = 0; i + 1 < n && first == n; ++i)
    if (d[i] == kDatasetMarker && d[i + 1] == kApplicationRecord) first = i;
  if (first == n) return true;
  size_t from = 0, size = n;
  if (n >= 14 && std::memcmp(d, "Photoshop 3.0\0", 14) == 0 && !IptcResource(d, n, &from, &size)) return false;
  std::vector<SIimDataset> sets;
  if (!WalkIimDatasets(d + from, size, &sets)) return false;
  // After the block's last dataset the library reads one byte more: a
  // padding zero inside the block, or the segment's next byte.
  if (!sets.empty() && sets.back().end == size && from + size < n && d[from + size] == kDatasetMarker)
    return false;
  for (size_t k = 0; k < sets.size(); ++k) {
    if (sets[k].record != kApplicationRecord) continue;
    if (from + sets[k].at != first) return false;
    for (; k < sets.size(); ++k)
      if (sets[k].extended) return false;
    return true;
  }
  return false;
}
