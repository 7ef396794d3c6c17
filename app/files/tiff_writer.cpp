#include "files/tiff_writer.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/settings_file.h"
#include "core/taskpool.h"

namespace {

// --- The file under libtiff ------------------------------------------------------------

struct SDevice {
  CFileCommit* file = nullptr;
  bool failed = false;
  QString error;
};

tmsize_t NoRead(thandle_t, void*, tmsize_t) { return -1; }

tmsize_t WriteProc(thandle_t h, void* data, tmsize_t size) {
  auto* d = static_cast<SDevice*>(h);
  if (!d->file->write(data, qint64(size))) {
    d->failed = true;
    return -1;
  }
  return size;
}

toff_t SeekProc(thandle_t h, toff_t offset, int whence) {
  auto* d = static_cast<SDevice*>(h);
  qint64 to = qint64(offset);
  if (whence == SEEK_CUR) to += d->file->pos();
  else if (whence == SEEK_END) to += d->file->size();
  if (to < 0 || !d->file->seek(to)) {
    d->failed = true;
    return toff_t(-1);
  }
  return toff_t(to);
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t h) { return toff_t(static_cast<SDevice*>(h)->file->size()); }
int NoMap(thandle_t, void**, toff_t*) { return 0; }
void NoUnmap(thandle_t, void*, toff_t) {}

// libtiff's complaints land in the writer's reason instead of the terminal.
int ErrorHandler(TIFF*, void* user, const char* module, const char* format, va_list args) {
  auto* d = static_cast<SDevice*>(user);
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  if (d->error.isEmpty())
    d->error = QString::fromLatin1(module ? module : "") + QStringLiteral(": ") + QString::fromLatin1(text);
  d->failed = true;
  return 1;
}
int WarningHandler(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// --- Tags from the image library's metadata -------------------------------------------

// Values of a metadata tag as numbers, whatever its stored type.
std::vector<double> TagNumbers(FITAG* tag) {
  const DWORD count = FreeImage_GetTagCount(tag);
  const void* value = FreeImage_GetTagValue(tag);
  std::vector<double> out;
  if (!value) return out;
  out.reserve(count);
  for (DWORD i = 0; i < count; ++i) {
    switch (FreeImage_GetTagType(tag)) {
      case FIDT_BYTE:
      case FIDT_UNDEFINED:
      case FIDT_ASCII: out.push_back(static_cast<const uint8_t*>(value)[i]); break;
      case FIDT_SBYTE: out.push_back(static_cast<const int8_t*>(value)[i]); break;
      case FIDT_SHORT: out.push_back(static_cast<const uint16_t*>(value)[i]); break;
      case FIDT_SSHORT: out.push_back(static_cast<const int16_t*>(value)[i]); break;
      case FIDT_LONG:
      case FIDT_IFD: out.push_back(static_cast<const uint32_t*>(value)[i]); break;
      case FIDT_SLONG: out.push_back(static_cast<const int32_t*>(value)[i]); break;
      case FIDT_RATIONAL: {
        const auto* r = static_cast<const uint32_t*>(value) + 2 * i;
        out.push_back(r[1] ? double(r[0]) / double(r[1]) : 0.0);
        break;
      }
      case FIDT_SRATIONAL: {
        const auto* r = static_cast<const int32_t*>(value) + 2 * i;
        out.push_back(r[1] ? double(r[0]) / double(r[1]) : 0.0);
        break;
      }
      case FIDT_FLOAT: out.push_back(static_cast<const float*>(value)[i]); break;
      case FIDT_DOUBLE: out.push_back(static_cast<const double*>(value)[i]); break;
      case FIDT_LONG8:
      case FIDT_IFD8: out.push_back(double(static_cast<const uint64_t*>(value)[i])); break;
      case FIDT_SLONG8: out.push_back(double(static_cast<const int64_t*>(value)[i])); break;
      default: return {};
    }
  }
  return out;
}

// The numbers packed as libtiff stores the field (its element size decides
// between float and double for rationals).
std::vector<uint8_t> Packed(const std::vector<double>& v, TIFFDataType type, int size) {
  std::vector<uint8_t> out(v.size() * size_t(std::max(size, 1)));
  for (size_t i = 0; i < v.size(); ++i) {
    uint8_t* p = out.data() + i * size_t(size);
    const double d = v[i];
    switch (type) {
      case TIFF_RATIONAL:
      case TIFF_SRATIONAL:
      case TIFF_FLOAT:
      case TIFF_DOUBLE:
        if (size == 8) {
          std::memcpy(p, &d, 8);
        } else {
          const float f = float(d);
          std::memcpy(p, &f, 4);
        }
        break;
      default:
        if (size == 1) p[0] = uint8_t(int64_t(d));
        else if (size == 2) {
          const uint16_t s = uint16_t(int64_t(d));
          std::memcpy(p, &s, 2);
        } else if (size == 4) {
          const uint32_t s = uint32_t(int64_t(d));
          std::memcpy(p, &s, 4);
        } else if (size == 8) {
          const uint64_t s = uint64_t(int64_t(d));
          std::memcpy(p, &s, 8);
        }
    }
  }
  return out;
}

// Sets one metadata tag in the current directory by libtiff's own
// definition of the field; tags libtiff does not know there are skipped.
bool SetTag(TIFF* tif, FITAG* tag) {
  const uint32_t id = FreeImage_GetTagID(tag);
  const TIFFField* field = TIFFFindField(tif, id, TIFF_ANY);
  if (!field || TIFFFieldIsAnonymous(field) || !FreeImage_GetTagValue(tag) || FreeImage_GetTagCount(tag) == 0)
    return false;
  const TIFFDataType type = TIFFFieldDataType(field);
  const int passCount = TIFFFieldPassCount(field);
  const int writeCount = TIFFFieldWriteCount(field);
  if (type == TIFF_ASCII) {
    const auto* chars = static_cast<const char*>(FreeImage_GetTagValue(tag));
    const std::string text(chars, strnlen(chars, FreeImage_GetTagLength(tag)));
    if (passCount) return TIFFSetField(tif, id, uint32_t(text.size() + 1), text.c_str()) != 0;
    return TIFFSetField(tif, id, text.c_str()) != 0;
  }
  std::vector<double> numbers = TagNumbers(tag);
  if (numbers.empty()) return false;
  if (!passCount && writeCount == 1) {
    switch (type) {
      case TIFF_RATIONAL:
      case TIFF_SRATIONAL:
      case TIFF_FLOAT:
      case TIFF_DOUBLE: return TIFFSetField(tif, id, numbers[0]) != 0;
      case TIFF_LONG8:
      case TIFF_SLONG8:
      case TIFF_IFD8: return TIFFSetField(tif, id, uint64_t(int64_t(numbers[0]))) != 0;
      case TIFF_SBYTE:
      case TIFF_SSHORT:
      case TIFF_SLONG: return TIFFSetField(tif, id, int(numbers[0])) != 0;
      default: return TIFFSetField(tif, id, unsigned(int64_t(numbers[0]))) != 0;
    }
  }
  // A fixed count takes exactly that many values.
  if (!passCount && writeCount > 1) numbers.resize(size_t(writeCount), 0.0);
  const std::vector<uint8_t> packed = Packed(numbers, type, TIFFFieldSetGetSize(field));
  void* data = const_cast<uint8_t*>(packed.data());
  if (passCount) {
    if (writeCount == TIFF_VARIABLE2) return TIFFSetField(tif, id, uint32_t(numbers.size()), data) != 0;
    if (numbers.size() > 65535) return false;
    return TIFFSetField(tif, id, int(numbers.size()), data) != 0;
  }
  return TIFFSetField(tif, id, data) != 0;
}

// Tags of the main directory that describe the written pixels, set by the
// writer itself; the master's values would describe the master's file.
bool IsLayoutTag(uint32_t id) {
  switch (id) {
    case TIFFTAG_SUBFILETYPE:
    case TIFFTAG_OSUBFILETYPE:
    case TIFFTAG_IMAGEWIDTH:
    case TIFFTAG_IMAGELENGTH:
    case TIFFTAG_BITSPERSAMPLE:
    case TIFFTAG_COMPRESSION:
    case TIFFTAG_PHOTOMETRIC:
    case TIFFTAG_THRESHHOLDING:
    case TIFFTAG_FILLORDER:
    case TIFFTAG_STRIPOFFSETS:
    case TIFFTAG_ORIENTATION:
    case TIFFTAG_SAMPLESPERPIXEL:
    case TIFFTAG_ROWSPERSTRIP:
    case TIFFTAG_STRIPBYTECOUNTS:
    case TIFFTAG_MINSAMPLEVALUE:
    case TIFFTAG_MAXSAMPLEVALUE:
    case TIFFTAG_XRESOLUTION:
    case TIFFTAG_YRESOLUTION:
    case TIFFTAG_PLANARCONFIG:
    case TIFFTAG_RESOLUTIONUNIT:
    case TIFFTAG_TRANSFERFUNCTION:
    case TIFFTAG_PREDICTOR:
    case TIFFTAG_COLORMAP:
    case TIFFTAG_TILEWIDTH:
    case TIFFTAG_TILELENGTH:
    case TIFFTAG_TILEOFFSETS:
    case TIFFTAG_TILEBYTECOUNTS:
    case TIFFTAG_SUBIFD:
    case TIFFTAG_EXTRASAMPLES:
    case TIFFTAG_SAMPLEFORMAT:
    case TIFFTAG_SMINSAMPLEVALUE:
    case TIFFTAG_SMAXSAMPLEVALUE:
    case TIFFTAG_JPEGTABLES:
    case TIFFTAG_YCBCRCOEFFICIENTS:
    case TIFFTAG_YCBCRSUBSAMPLING:
    case TIFFTAG_YCBCRPOSITIONING:
    case TIFFTAG_REFERENCEBLACKWHITE:
    case TIFFTAG_EXIFIFD:
    case TIFFTAG_GPSIFD:
    case TIFFTAG_INTEROPERABILITYIFD:
    case TIFFTAG_ICCPROFILE:
    case TIFFTAG_RICHTIFFIPTC:
    case TIFFTAG_XMLPACKET:
    case TIFFTAG_PHOTOSHOP:
    case 513:
    case 514:  // JPEGInterchangeFormat and its length
      return true;
    default: return false;
  }
}

// Sets every tag of the EXIF main model that the image directory knows and
// that does not describe the master's own pixels; returns how many were set.
int SetMainTags(TIFF* tif, FIBITMAP* bitmap) {
  int set = 0;
  FITAG* tag = nullptr;
  FIMETADATA* handle = FreeImage_FindFirstMetadata(FIMD_EXIF_MAIN, bitmap, &tag);
  if (!handle) return 0;
  do {
    if (!IsLayoutTag(FreeImage_GetTagID(tag)) && SetTag(tif, tag)) ++set;
  } while (FreeImage_FindNextMetadata(handle, &tag));
  FreeImage_FindCloseMetadata(handle);
  return set;
}

// The IPTC tags as an IIM block of record 2, padded to whole 32-bit words
// as the TIFF field stores it. Keywords and supplemental categories hold
// several values separated by ';'.
std::vector<uint8_t> IptcBlock(FIBITMAP* bitmap) {
  std::vector<uint8_t> block;
  auto dataset = [&](int number, const char* data, size_t size) {
    size = std::min<size_t>(size, 32767);
    block.insert(block.end(), {0x1C, 0x02, uint8_t(number), uint8_t(size >> 8), uint8_t(size & 0xFF)});
    block.insert(block.end(), data, data + size);
  };
  FITAG* tag = nullptr;
  FIMETADATA* handle = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
  if (!handle) return block;
  const char version[2] = {0, 4};
  dataset(0, version, 2);
  do {
    const int number = FreeImage_GetTagID(tag) & 0xFF;
    if (number == 0 || FreeImage_GetTagType(tag) != FIDT_ASCII || !FreeImage_GetTagValue(tag)) continue;
    const auto* chars = static_cast<const char*>(FreeImage_GetTagValue(tag));
    const std::string text(chars, strnlen(chars, FreeImage_GetTagLength(tag)));
    if (number == 0x19 || number == 0x14) {
      size_t start = 0;
      while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        if (end > start) dataset(number, text.data() + start, end - start);
        start = end + 1;
      }
    } else {
      dataset(number, text.data(), text.size());
    }
  } while (FreeImage_FindNextMetadata(handle, &tag));
  FreeImage_FindCloseMetadata(handle);
  block.resize((block.size() + 3) / 4 * 4, 0);
  return block;
}

// Resolution in dots per inch; whole numbers stay whole (300, not 299.9994).
float DotsPerInch(unsigned dotsPerMeter) {
  const double dpi = double(dotsPerMeter) * 0.0254;
  const double whole = std::round(dpi);
  return float(std::fabs(dpi - whole) < 0.05 ? whole : dpi);
}

uint16_t CompressionOf(int flags) {
  if ((flags & TIFF_NONE) == TIFF_NONE) return COMPRESSION_NONE;
  if ((flags & TIFF_PACKBITS) == TIFF_PACKBITS) return COMPRESSION_PACKBITS;
  if ((flags & TIFF_DEFLATE) == TIFF_DEFLATE) return COMPRESSION_ADOBE_DEFLATE;
  return COMPRESSION_LZW;
}

// Writes one image directory's fields and strips.
bool WriteImage(TIFF* tif, const STiffPixels& p, uint16_t compression, bool reduced) {
  const bool isFloat = p.bitsPerSample == 32;
  TIFFSetField(tif, TIFFTAG_SUBFILETYPE, reduced ? FILETYPE_REDUCEDIMAGE : 0u);
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(p.width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(p.height));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, p.bitsPerSample);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, p.channels);
  TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, isFloat ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  if (p.channels == 4) {
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
  }
  TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
  if (!isFloat && (compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE))
    TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  const size_t rowBytes = size_t(p.width) * size_t(p.channels) * size_t(p.bitsPerSample / 8);
  // About 256 KB a strip: few calls, and small enough for every reader.
  const uint32_t rowsPerStrip =
      uint32_t(std::clamp<size_t>((size_t(256) << 10) / std::max<size_t>(rowBytes, 1), 1, size_t(p.height)));
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);

  std::vector<uint8_t> strip(rowBytes * rowsPerStrip), scratch(rowBytes);
  const int every = p.height / 10 + 1;
  for (uint32_t s = 0, y0 = 0; y0 < uint32_t(p.height); ++s, y0 += rowsPerStrip) {
    const uint32_t rows = std::min<uint32_t>(rowsPerStrip, uint32_t(p.height) - y0);
    // Uncompressed strips of consecutive source rows go out as they are;
    // everything else is gathered, since the encoders change their input.
    const auto* first = static_cast<const uint8_t*>(p.row(int(y0), scratch.data()));
    bool direct = compression == COMPRESSION_NONE && first != scratch.data();
    for (uint32_t r = 1; direct && r < rows; ++r)
      direct = p.row(int(y0 + r), scratch.data()) == first + rowBytes * r;
    tmsize_t done = 0;
    if (direct) {
      done = TIFFWriteRawStrip(tif, s, const_cast<uint8_t*>(first), tmsize_t(rowBytes * rows));
    } else {
      for (uint32_t r = 0; r < rows; ++r) {
        if (p.progress && (y0 + r) % uint32_t(every) == 0) p.progress(float(y0 + r) / float(p.height));
        const void* row = p.row(int(y0 + r), scratch.data());
        std::memcpy(strip.data() + rowBytes * r, row, rowBytes);
      }
      done = compression == COMPRESSION_NONE
                 ? TIFFWriteRawStrip(tif, s, strip.data(), tmsize_t(rowBytes * rows))
                 : TIFFWriteEncodedStrip(tif, s, strip.data(), tmsize_t(rowBytes * rows));
    }
    if (done < 0) return false;
    if (direct && p.progress)
      for (uint32_t r = 0; r < rows; ++r)
        if ((y0 + r) % uint32_t(every) == 0) p.progress(float(y0 + r) / float(p.height));
  }
  return true;
}

// The bitmap's thumbnail as an 8-bit RGB image, rows top first.
std::vector<uint8_t> ThumbnailRows(FIBITMAP* metadata, int* w, int* h) {
  FIBITMAP* thumb = metadata ? FreeImage_GetThumbnail(metadata) : nullptr;
  if (!thumb || !FreeImage_HasPixels(thumb)) return {};
  FIBITMAP* rgb = FreeImage_GetImageType(thumb) == FIT_BITMAP && FreeImage_GetBPP(thumb) == 24
                      ? thumb
                      : FreeImage_ConvertTo24Bits(thumb);
  if (!rgb) return {};
  *w = int(FreeImage_GetWidth(rgb));
  *h = int(FreeImage_GetHeight(rgb));
  std::vector<uint8_t> rows(size_t(*w) * size_t(*h) * 3);
  for (int y = 0; y < *h; ++y) {
    const BYTE* in = FreeImage_GetScanLine(rgb, *h - 1 - y);
    uint8_t* out = rows.data() + size_t(y) * size_t(*w) * 3;
    for (int x = 0; x < *w; ++x) {
      out[x * 3] = in[x * 3 + FI_RGBA_RED];
      out[x * 3 + 1] = in[x * 3 + FI_RGBA_GREEN];
      out[x * 3 + 2] = in[x * 3 + FI_RGBA_BLUE];
    }
  }
  if (rgb != thumb) FreeImage_Unload(rgb);
  return rows;
}

// Bytes of one value element of a metadata type; 0 for types a TIFF
// directory cannot hold.
int TypeSize(FREE_IMAGE_MDTYPE type) {
  switch (type) {
    case FIDT_BYTE:
    case FIDT_ASCII:
    case FIDT_SBYTE:
    case FIDT_UNDEFINED: return 1;
    case FIDT_SHORT:
    case FIDT_SSHORT: return 2;
    case FIDT_LONG:
    case FIDT_SLONG:
    case FIDT_FLOAT:
    case FIDT_IFD: return 4;
    case FIDT_RATIONAL:
    case FIDT_SRATIONAL:
    case FIDT_DOUBLE:
    case FIDT_LONG8:
    case FIDT_SLONG8:
    case FIDT_IFD8: return 8;
    default: return 0;
  }
}

struct SEntry {
  uint16_t id;
  uint16_t type;
  uint64_t count;
  std::vector<uint8_t> value;
};

// The tags of one metadata model as directory entries, sorted by tag.
// The library keeps values in the machine's byte order with the element
// sizes of the file, so they are copied as they are: rationals stay exact.
std::vector<SEntry> Entries(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model) {
  std::vector<SEntry> entries;
  FITAG* tag = nullptr;
  FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
  if (!handle) return entries;
  do {
    const uint16_t id = FreeImage_GetTagID(tag);
    const int size = TypeSize(FreeImage_GetTagType(tag));
    const DWORD count = FreeImage_GetTagCount(tag);
    const auto* value = static_cast<const uint8_t*>(FreeImage_GetTagValue(tag));
    // Pointers into the master's file and entries whose length does not
    // match their count are left out.
    const FREE_IMAGE_MDTYPE type = FreeImage_GetTagType(tag);
    if (id == TIFFTAG_EXIFIFD || id == TIFFTAG_GPSIFD || id == TIFFTAG_INTEROPERABILITYIFD || type == FIDT_IFD ||
        type == FIDT_IFD8)
      continue;
    if (size == 0 || count == 0 || !value || FreeImage_GetTagLength(tag) != DWORD(size) * count) continue;
    if (std::any_of(entries.begin(), entries.end(), [id](const SEntry& e) { return e.id == id; })) continue;
    entries.push_back({id, uint16_t(FreeImage_GetTagType(tag)), count,
                       std::vector<uint8_t>(value, value + size_t(size) * count)});
  } while (FreeImage_FindNextMetadata(handle, &tag));
  FreeImage_FindCloseMetadata(handle);
  std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.id < b.id; });
  return entries;
}

void Put(std::vector<uint8_t>& out, size_t at, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A directory of the entries for the file offset `at`, in the file's
// (little-endian) layout, classic or BigTIFF; values too long for their
// entry follow it.
std::vector<uint8_t> DirectoryBytes(const std::vector<SEntry>& entries, uint64_t at, bool big) {
  const int countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12, fieldBytes = big ? 8 : 4;
  const size_t head = size_t(countBytes) + entries.size() * size_t(entryBytes) + size_t(fieldBytes);
  std::vector<uint8_t> out(head, 0);
  Put(out, 0, entries.size(), countBytes);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SEntry& e = entries[i];
    const size_t p = size_t(countBytes) + i * size_t(entryBytes);
    Put(out, p, e.id, 2);
    Put(out, p + 2, e.type, 2);
    Put(out, p + 4, e.count, fieldBytes);
    if (e.value.size() <= size_t(fieldBytes)) {
      std::memcpy(out.data() + p + 4 + fieldBytes, e.value.data(), e.value.size());
    } else {
      if (out.size() % 2) out.push_back(0);
      Put(out, p + 4 + fieldBytes, at + out.size(), fieldBytes);
      out.insert(out.end(), e.value.begin(), e.value.end());
    }
  }
  if (out.size() % 2) out.push_back(0);
  return out;  // the next-directory field stays 0
}

// Appends the directory at the end of the file (libtiff places everything
// it writes at the end as well); returns its offset, 0 when empty or failed.
uint64_t AppendDirectory(SDevice& device, std::vector<SEntry> entries, bool big, uint16_t linkTag = 0,
                         uint64_t link = 0) {
  if (link) {
    SEntry pointer{linkTag, uint16_t(big ? FIDT_IFD8 : FIDT_IFD), 1, std::vector<uint8_t>(big ? 8 : 4, 0)};
    for (size_t i = 0; i < pointer.value.size(); ++i) pointer.value[i] = uint8_t(link >> (8 * i));
    entries.push_back(std::move(pointer));
    std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.id < b.id; });
  }
  if (entries.empty()) return 0;
  qint64 at = device.file->size();
  at += at % 2;  // directories start on a word boundary
  const std::vector<uint8_t> bytes = DirectoryBytes(entries, uint64_t(at), big);
  if (!device.file->seek(at) || !device.file->write(bytes.data(), qint64(bytes.size()))) {
    device.failed = true;
    return 0;
  }
  return uint64_t(at);
}

// The main tags that an EXIF block's image directory carries.
std::vector<SEntry> MainEntries(FIBITMAP* bitmap) {
  std::vector<SEntry> entries = Entries(bitmap, FIMD_EXIF_MAIN);
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const SEntry& e) { return IsLayoutTag(e.id); }),
                entries.end());
  return entries;
}

// The entries with a LONG pointer to a directory added in tag order.
std::vector<SEntry> WithPointer(std::vector<SEntry> entries, uint16_t tag, uint32_t at) {
  SEntry pointer{tag, uint16_t(FIDT_LONG), 1, std::vector<uint8_t>(4, 0)};
  for (int i = 0; i < 4; ++i) pointer.value[size_t(i)] = uint8_t(at >> (8 * i));
  entries.push_back(std::move(pointer));
  std::sort(entries.begin(), entries.end(), [](const SEntry& a, const SEntry& b) { return a.id < b.id; });
  return entries;
}

}  // namespace

std::vector<uint8_t> ExifBlockOf(FIBITMAP* metadata) {
  if (!metadata) return {};
  const std::vector<SEntry> main = MainEntries(metadata);
  const std::vector<SEntry> exif = Entries(metadata, FIMD_EXIF_EXIF);
  const std::vector<SEntry> interop = Entries(metadata, FIMD_EXIF_INTEROP);
  const std::vector<SEntry> gps = Entries(metadata, FIMD_EXIF_GPS);
  if (main.empty() && exif.empty() && gps.empty()) return {};
  // Directory sizes do not depend on the pointer values, so the layout is
  // found with zero pointers and then written with the real ones.
  auto layout = [&](uint32_t exifAt, uint32_t interopAt, uint32_t gpsAt) {
    std::vector<SEntry> first = main;
    if (!exif.empty()) first = WithPointer(first, TIFFTAG_EXIFIFD, exifAt);
    if (!gps.empty()) first = WithPointer(first, TIFFTAG_GPSIFD, gpsAt);
    std::vector<SEntry> second = exif;
    if (!exif.empty() && !interop.empty()) second = WithPointer(second, TIFFTAG_INTEROPERABILITYIFD, interopAt);
    return std::array<std::vector<SEntry>, 4>{first, second, exif.empty() ? std::vector<SEntry>() : interop, gps};
  };
  std::array<uint32_t, 4> at{};
  std::vector<uint8_t> tiff;
  for (int pass = 0; pass < 2; ++pass) {
    const auto dirs = layout(at[1], at[2], at[3]);
    tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
    for (size_t d = 0; d < dirs.size(); ++d) {
      if (dirs[d].empty() && d > 0) continue;
      at[d] = uint32_t(tiff.size());
      const std::vector<uint8_t> bytes = DirectoryBytes(dirs[d], tiff.size(), false);
      tiff.insert(tiff.end(), bytes.begin(), bytes.end());
    }
  }
  static const uint8_t kHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
  // An APP1 segment holds 65533 bytes after its length field.
  if (tiff.size() + sizeof kHeader > 65533) return {};
  std::vector<uint8_t> block(kHeader, kHeader + sizeof kHeader);
  block.insert(block.end(), tiff.begin(), tiff.end());
  return block;
}

bool WriteTiffReplacing(const QString& path, const STiffPixels& p, FIBITMAP* metadata, int flags, QString* error,
                        int* errorNumber) {
  CFileCommit file(path);
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    if (errorNumber) *errorNumber = file.errorNumber();
    return false;
  };
  if (p.width < 1 || p.height < 1 || !p.row || (p.channels != 3 && p.channels != 4) ||
      (p.bitsPerSample != 8 && p.bitsPerSample != 16 && p.bitsPerSample != 32))
    return fail(QStringLiteral("no image"));
  // Committed whole: the previous file stays until the new one is complete.
  if (!file.open()) return fail(file.errorString());
  SDevice device;
  device.file = &file;
  // Classic TIFF addresses 4 GB; larger images are written as BigTIFF.
  const double bytes = double(p.width) * p.height * p.channels * (p.bitsPerSample / 8);
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, ErrorHandler, &device);
  TIFFOpenOptionsSetWarningHandlerExtR(options, WarningHandler, &device);
  TIFF* tif = TIFFClientOpenExt(QFile::encodeName(path).constData(), bytes > 3.9e9 ? "w8m" : "wm", &device, NoRead,
                                WriteProc, SeekProc, CloseProc, SizeProc, NoMap, NoUnmap, options);
  TIFFOpenOptionsFree(options);
  if (!tif) {
    file.cancel();
    return fail(device.error.isEmpty() ? QStringLiteral("TIFF open failed") : device.error);
  }
  // The camera's EXIF (with its interoperability directory) and GPS
  // directories, ahead of the image.
  const bool big = TIFFIsBigTIFF(tif) != 0;
  uint64_t exif = 0, gps = 0;
  if (metadata) {
    const uint64_t interop = AppendDirectory(device, Entries(metadata, FIMD_EXIF_INTEROP), big);
    exif = AppendDirectory(device, Entries(metadata, FIMD_EXIF_EXIF), big, TIFFTAG_INTEROPERABILITYIFD, interop);
    gps = AppendDirectory(device, Entries(metadata, FIMD_EXIF_GPS), big);
  }

  int tw = 0, th = 0;
  const std::vector<uint8_t> thumb = ThumbnailRows(metadata, &tw, &th);
  if (metadata) {
    SetMainTags(tif, metadata);
    if (FIICCPROFILE* icc = FreeImage_GetICCProfile(metadata); icc && icc->data && icc->size > 0)
      TIFFSetField(tif, TIFFTAG_ICCPROFILE, uint32_t(icc->size), icc->data);
    if (const std::vector<uint8_t> iptc = IptcBlock(metadata); !iptc.empty()) {
      // Counted in bytes or in 32-bit words, by the library's definition.
      const TIFFField* field = TIFFFindField(tif, TIFFTAG_RICHTIFFIPTC, TIFF_ANY);
      const bool words = field && TIFFFieldDataType(field) == TIFF_LONG;
      TIFFSetField(tif, TIFFTAG_RICHTIFFIPTC, uint32_t(words ? iptc.size() / 4 : iptc.size()), iptc.data());
    }
    FITAG* xmp = nullptr;
    if (FreeImage_GetMetadata(FIMD_XMP, metadata, "XMLPacket", &xmp) && xmp && FreeImage_GetTagValue(xmp))
      TIFFSetField(tif, TIFFTAG_XMLPACKET, uint32_t(FreeImage_GetTagLength(xmp)), FreeImage_GetTagValue(xmp));
  }
  const unsigned dpmX = metadata ? FreeImage_GetDotsPerMeterX(metadata) : 0;
  const unsigned dpmY = metadata ? FreeImage_GetDotsPerMeterY(metadata) : 0;
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, dpmX ? DotsPerInch(dpmX) : 72.0f);
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, dpmY ? DotsPerInch(dpmY) : 72.0f);
  if (exif) TIFFSetField(tif, TIFFTAG_EXIFIFD, exif);
  if (gps) TIFFSetField(tif, TIFFTAG_GPSIFD, gps);
  if (!thumb.empty()) {
    uint64_t placeholder = 0;
    TIFFSetField(tif, TIFFTAG_SUBIFD, 1, &placeholder);
  }
  const uint16_t compression = CompressionOf(flags);
  bool ok = WriteImage(tif, p, compression, false) && TIFFWriteDirectory(tif);
  if (ok && !thumb.empty()) {
    STiffPixels small;
    small.width = tw;
    small.height = th;
    small.channels = 3;
    small.bitsPerSample = 8;
    small.row = [&](int y, void*) -> const void* { return thumb.data() + size_t(y) * size_t(tw) * 3; };
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, dpmX ? DotsPerInch(dpmX) : 72.0f);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, dpmY ? DotsPerInch(dpmY) : 72.0f);
    ok = WriteImage(tif, small, COMPRESSION_NONE, true) && TIFFWriteDirectory(tif);
  }
  TIFFClose(tif);
  ok = ok && !device.failed;
  if (!ok) {
    const QString why = file.errorString().isEmpty() ? device.error : file.errorString();
    file.cancel();
    return fail(why.isEmpty() ? QStringLiteral("TIFF not written") : why);
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}

FIBITMAP* MakeRgb48Thumbnail(const uint16_t* image, int width, int height, int maxSide) {
  if (!image || width < 1 || height < 1 || maxSide < 1) return nullptr;
  const double scale = std::min(1.0, double(maxSide) / double(std::max(width, height)));
  const int tw = std::max(1, int(std::lround(width * scale))), th = std::max(1, int(std::lround(height * scale)));
  FIBITMAP* thumb = FreeImage_Allocate(tw, th, 24);
  if (!thumb) return nullptr;
  // Each thumbnail pixel is the mean of the source block it covers, sampled
  // on a grid of about 4 x 4 points per block: a thumbnail needs no more,
  // and reading the whole enlargement would cost as much as writing it.
  const int stepX = std::max(1, width / tw / 4), stepY = std::max(1, height / th / 4);
  MP_ParallelBands(uint32_t(th), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    std::vector<uint64_t> sums(static_cast<size_t>(tw) * 3);
    std::vector<uint32_t> counts(static_cast<size_t>(tw));
    std::vector<int> column(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) column[size_t(x)] = std::min(tw - 1, int(int64_t(x) * tw / width));
    for (uint32_t ty = first; ty < end; ++ty) {
      std::fill(sums.begin(), sums.end(), 0);
      std::fill(counts.begin(), counts.end(), 0);
      const int y0 = int(int64_t(ty) * height / th), y1 = std::max(y0 + 1, int(int64_t(ty + 1) * height / th));
      for (int y = y0; y < y1; y += stepY) {
        const uint16_t* in = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += stepX) {
          uint64_t* s = &sums[size_t(column[size_t(x)]) * 3];
          s[0] += in[x * 3];
          s[1] += in[x * 3 + 1];
          s[2] += in[x * 3 + 2];
          ++counts[size_t(column[size_t(x)])];
        }
      }
      BYTE* out = FreeImage_GetScanLine(thumb, int(th - 1 - int(ty)));
      for (int x = 0; x < tw; ++x) {
        const uint64_t n = std::max<uint32_t>(counts[size_t(x)], 1u);
        out[x * 3 + FI_RGBA_RED] = BYTE((sums[size_t(x) * 3] / n) >> 8);
        out[x * 3 + FI_RGBA_GREEN] = BYTE((sums[size_t(x) * 3 + 1] / n) >> 8);
        out[x * 3 + FI_RGBA_BLUE] = BYTE((sums[size_t(x) * 3 + 2] / n) >> 8);
      }
    }
  });
  return thumb;
}
