#pragma once
// The rational values of a TIFF file's EXIF tags, read from the file itself.
// The image library takes a TIFF's EXIF through libtiff, which hands the
// rationals over as floats; the library turns them back into fractions that
// are off (1/125 s becomes 124 s, f/5.6 becomes 23/4) and reads signed
// rationals as unsigned. These values replace its tags after a TIFF load, so
// the EXIF dock shows and the result writer copies what the camera wrote.
// The library does not read a TIFF's GPS directory at all: its entries are
// read here and added, so that the GPS position is shown and kept as a
// JPEG's is.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct FIBITMAP;

// One RATIONAL (TIFF type 5) or SRATIONAL (type 10) entry: the metadata
// model of its directory (FIMD_EXIF_MAIN for the image directory,
// FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP), the tag number and the
// numerator, denominator pairs as the file stores them.
struct STiffRational {
  int model = 0;
  uint16_t tag = 0;
  bool isSigned = false;
  std::vector<uint32_t> words;  // 2 per value
};

// Reads `size` bytes at `offset` of the file; fewer when the file ends.
using TiffByteReader = std::function<std::vector<uint8_t>(uint64_t offset, uint32_t size)>;

// The rational entries of the first image directory and of the EXIF, GPS and
// interoperability directories it points to, in file order. Anything that is
// not a classic TIFF (BigTIFF, another format, truncated or looping
// directories) gives what was read up to there; entries with more than 256
// values are skipped.
std::vector<STiffRational> ReadTiffRationals(const TiffByteReader& read);
std::vector<STiffRational> ReadTiffRationals(const uint8_t* data, size_t size);

// Replaces every rational tag of the bitmap's EXIF models that the file
// holds by the file's own type, count and values; tags the bitmap does not
// have are not added. Returns how many tags were replaced.
int RepairTiffRationals(FIBITMAP* bitmap, const std::vector<STiffRational>& rationals);
// The same for the TIFF file at `path` (nothing when it cannot be read).
int RepairTiffRationals(FIBITMAP* bitmap, const QString& path);

// One entry of a TIFF directory: tag, type (the TIFF type numbers, which are
// the image library's tag types), count and the values in the machine's
// byte order.
struct STiffEntry {
  uint16_t tag = 0;
  uint16_t type = 0;
  uint32_t count = 0;
  std::vector<uint8_t> value;
};

// The entries of the GPS directory the first image directory points to, in
// file order. Entries of an unknown type and entries longer than 64 KB are
// skipped; a damaged file gives what was read up to there.
std::vector<STiffEntry> ReadTiffGps(const TiffByteReader& read);
std::vector<STiffEntry> ReadTiffGps(const uint8_t* data, size_t size);

// Adds the entries to the bitmap's GPS model, named as the image library
// names GPS tags, when the library read no GPS tag itself. Returns how many
// were added.
int AddTiffGps(FIBITMAP* bitmap, const std::vector<STiffEntry>& gps);
// The same for the TIFF file at `path` (nothing when it cannot be read).
int AddTiffGps(FIBITMAP* bitmap, const QString& path);
