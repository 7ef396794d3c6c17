#include "files/photo_metadata.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>
#include <lcms2.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/settings_file.h"
#include "core/taskpool.h"
#include "files/image_files.h"
#include "files/iptc_block.h"
#include "runtime/product_info.h"

namespace {

void Print(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

// exiv2's warnings (a tag it could not fit, a damaged directory) go to the
// log while the log switch is on.
void Exiv2Log(int, const char* text) {
  if (MP_UI_GetLogging() && text) std::printf("exiv2: %s", text);
}

std::mutex g_xmpToolkit;
void LockXmpToolkit(void* data, bool lock) {
  auto* m = static_cast<std::mutex*>(data);
  if (lock) m->lock();
  else m->unlock();
}

// The XMP toolkit is set up once, with a lock, before any thread reads XMP.
void StartExiv2() {
  static std::once_flag once;
  std::call_once(once, [] {
    Exiv2::LogMsg::setHandler(Exiv2Log);
    Exiv2::XmpParser::initialize(LockXmpToolkit, &g_xmpToolkit);
  });
}

uint32_t BigEndian32(const uint8_t* d) {
  return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
}

// Tags of an image directory that describe the file's own pixels and layout
// (the result's encoder writes its own), the pointers to sub-directories
// (exiv2 sets them), and the blocks that the result gets as IPTC, XMP and
// profile of their own.
bool IsLayoutTag(uint16_t tag) {
  switch (tag) {
    case 0x00FE:  // NewSubfileType
    case 0x00FF:  // SubfileType
    case 0x0100:  // ImageWidth
    case 0x0101:  // ImageLength
    case 0x0102:  // BitsPerSample
    case 0x0103:  // Compression
    case 0x0106:  // PhotometricInterpretation
    case 0x0107:  // Thresholding
    case 0x010A:  // FillOrder
    case 0x0111:  // StripOffsets
    case 0x0112:  // Orientation (set to "top, left" where the master had one)
    case 0x0115:  // SamplesPerPixel
    case 0x0116:  // RowsPerStrip
    case 0x0117:  // StripByteCounts
    case 0x0118:  // MinSampleValue
    case 0x0119:  // MaxSampleValue
    case 0x011A:  // XResolution (the result's own, where the master had one)
    case 0x011B:  // YResolution
    case 0x011C:  // PlanarConfiguration
    case 0x0128:  // ResolutionUnit
    case 0x012D:  // TransferFunction
    case 0x013D:  // Predictor
    case 0x0140:  // ColorMap
    case 0x0142:  // TileWidth
    case 0x0143:  // TileLength
    case 0x0144:  // TileOffsets
    case 0x0145:  // TileByteCounts
    case 0x014A:  // SubIFDs
    case 0x0152:  // ExtraSamples
    case 0x0153:  // SampleFormat
    case 0x0154:  // SMinSampleValue
    case 0x0155:  // SMaxSampleValue
    case 0x015B:  // JPEGTables
    case 0x0211:  // YCbCrCoefficients
    case 0x0212:  // YCbCrSubSampling
    case 0x0213:  // YCbCrPositioning
    case 0x0214:  // ReferenceBlackWhite
    case 0x02BC:  // XMLPacket
    case 0x828D:  // CFARepeatPatternDim
    case 0x828E:  // CFAPattern
    case 0x83BB:  // IPTC-NAA
    case 0x8649:  // Photoshop image resources
    case 0x8769:  // ExifIFD
    case 0x8773:  // InterColorProfile
    case 0x8825:  // GPSInfo
    case 0xA005:  // Interoperability
    // GeoTIFF: the master's pixel grid on the ground
    case 0x830E:
    case 0x8482:
    case 0x85D8:
    case 0x87AF:
    case 0x87B0:
    case 0x87B1: return true;
    default: break;
  }
  // Old-style JPEG compression fields and the DNG tags that describe a raw
  // file's sensor data.
  return (tag >= 0x0200 && tag <= 0x0209) || (tag >= 0xC612 && tag <= 0xCFFF);
}

// The standard directories a result carries, and the maker notes.
bool KeepsGroup(const std::string& group) {
  return group == "Image" || group == "Photo" || group == "Iop" || group == "GPSInfo" || group == "MakerNote" ||
         Exiv2::ExifTags::isMakerGroup(group);
}

// A datum of the maker's own directories.
bool IsMakerNote(const Exiv2::Exifdatum& datum) {
  const std::string group = datum.groupName();
  return group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group) ||
         (group == "Photo" && datum.tag() == 0x927C);
}

// Sets a tag of the bitmap from the file's datum (values in the machine's
// byte order, as the library keeps them).
bool SetBitmapTag(FIBITMAP* bitmap, int model, const QByteArray& key, const QByteArray& description,
                  const Exiv2::Exifdatum& datum) {
  const long bytes = datum.size();
  std::vector<Exiv2::byte> value(size_t(bytes > 0 ? bytes : 0));
  if (value.empty()) return false;
  datum.copy(value.data(), Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? Exiv2::littleEndian : Exiv2::bigEndian);
  FITAG* tag = FreeImage_CreateTag();
  if (!tag) return false;
  bool ok = FreeImage_SetTagKey(tag, key.constData()) && FreeImage_SetTagID(tag, datum.tag()) &&
            FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(datum.typeId())) &&
            FreeImage_SetTagCount(tag, DWORD(datum.count())) && FreeImage_SetTagLength(tag, DWORD(bytes)) &&
            FreeImage_SetTagValue(tag, value.data());
  if (ok && !description.isEmpty()) FreeImage_SetTagDescription(tag, description.constData());
  ok = ok && FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, key.constData(), tag);
  FreeImage_DeleteTag(tag);
  return ok;
}

// A JPEG header of one 8 x 8 picture: the carrier through which the image
// library's own EXIF reader reads a block.
const QByteArray& CarrierJpeg() {
  static const QByteArray jpeg = [] {
    QByteArray out;
    FIBITMAP* b = FreeImage_Allocate(8, 8, 24);
    FIMEMORY* m = FreeImage_OpenMemory();
    BYTE* data = nullptr;
    DWORD size = 0;
    if (b && m && FreeImage_SaveToMemory(FIF_JPEG, b, m, 0) && FreeImage_AcquireMemory(m, &data, &size) &&
        size > 4)
      out = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    if (m) FreeImage_CloseMemory(m);
    if (b) FreeImage_Unload(b);
    return out;
  }();
  return jpeg;
}

// A JPEG segment (marker and the bytes after its length) as the image
// library reads it from the carrier; null when it does not fit a segment or
// is not read.
FIBITMAP* LibraryReadingOfSegment(uint8_t marker, const QByteArray& payload) {
  const QByteArray& jpeg = CarrierJpeg();
  if (jpeg.size() < 4 || payload.isEmpty() || payload.size() + 2 > 0xFFFF) return nullptr;
  QByteArray file = jpeg.left(2);
  const int length = int(payload.size()) + 2;
  file.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length & 0xFF));
  file.append(payload).append(jpeg.mid(2));
  FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(file.data()), DWORD(file.size()));
  FIBITMAP* read = memory ? FreeImage_LoadFromMemory(FIF_JPEG, memory, FIF_LOAD_NOPIXELS) : nullptr;
  if (memory) FreeImage_CloseMemory(memory);
  return read;
}

// The EXIF block as the image library reads it from a JPEG: its models of
// the EXIF, GPS, interoperability and maker-note directories; null when it
// does not fit a JPEG segment or is not read.
FIBITMAP* LibraryReadingOf(const Exiv2::Blob& block) {
  if (block.empty()) return nullptr;
  QByteArray payload("Exif\0\0", 6);
  payload.append(reinterpret_cast<const char*>(block.data()), qsizetype(block.size()));
  return LibraryReadingOfSegment(0xE1, payload);
}

int CopyModel(FIBITMAP* from, FIBITMAP* to, int model) {
  int copied = 0;
  FITAG* tag = nullptr;
  if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), from) == 0) return 0;
  FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), from, &tag);
  if (!it) return 0;
  do {
    if (FreeImage_GetTagKey(tag) &&
        FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), to, FreeImage_GetTagKey(tag), tag))
      ++copied;
  } while (FreeImage_FindNextMetadata(it, &tag));
  FreeImage_FindCloseMetadata(it);
  return copied;
}

int Complete(FIBITMAP* bitmap, Exiv2::Image& image) {
  image.readMetadata();
  int changed = 0;
  // The image directory's rationals, which the library reads through
  // libtiff as floats, get the file's own numbers.
  Exiv2::ExifData directories;
  for (const Exiv2::Exifdatum& datum : image.exifData()) {
    const std::string group = datum.groupName();
    if (group != "Image") {
      if (group == "Photo" || group == "Iop" || group == "GPSInfo" || IsMakerNote(datum)) directories.add(datum);
      continue;
    }
    const int type = datum.typeId();
    if ((type != Exiv2::unsignedRational && type != Exiv2::signedRational) || datum.count() < 1 ||
        datum.count() > 256)
      continue;
    FITAG* old = FindBitmapTag(bitmap, FIMD_EXIF_MAIN, datum.tag());
    if (!old || !FreeImage_GetTagKey(old)) continue;
    const QByteArray key(FreeImage_GetTagKey(old));
    const QByteArray description(FreeImage_GetTagDescription(old) ? FreeImage_GetTagDescription(old) : "");
    if (SetBitmapTag(bitmap, FIMD_EXIF_MAIN, key, description, datum)) ++changed;
  }
  // The EXIF, GPS, interoperability and maker-note directories, which the
  // library is not given (files/image_files.h), as it reads them from a
  // JPEG: the same keys, descriptions and texts, the values exact.
  if (directories.empty() || FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, bitmap) > 0 ||
      FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) > 0)
    return changed;
  Exiv2::Blob block;
  Exiv2::ExifParser::encode(block, Exiv2::littleEndian, directories);
  if (FIBITMAP* read = LibraryReadingOf(block)) {
    for (const int model : {FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP, FIMD_EXIF_MAKERNOTE})
      changed += CopyModel(read, bitmap, model);
    FreeImage_Unload(read);
  }
  return changed;
}

// exiv2 takes some path forms for a protocol ("http://", "-" for the
// standard input, "data:"): it is given the absolute path of a local file.
std::string LocalFile(const QString& path) {
  return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

}  // namespace

QByteArray UsableIccProfile(const QByteArray& bytes, QString* why) {
  auto fail = [why](const QString& reason) {
    if (why) *why = reason;
    return QByteArray();
  };
  if (bytes.isEmpty()) return {};
  if (bytes.size() < 132)
    return fail(QStringLiteral("%1 bytes are too few for a colour profile").arg(bytes.size()));
  const uint32_t declared = BigEndian32(reinterpret_cast<const uint8_t*>(bytes.constData()));
  if (declared < 132 || declared > uint32_t(bytes.size()))
    return fail(
        QStringLiteral("the profile says it holds %1 bytes, %2 are there").arg(declared).arg(bytes.size()));
  const QByteArray profile = bytes.left(qsizetype(declared));
  // lcms2's own complaint, through a context of this call's.
  QString complaint;
  cmsContext context = cmsCreateContext(nullptr, &complaint);
  if (!context) return fail(QStringLiteral("lcms2 did not start"));
  cmsSetLogErrorHandlerTHR(context, [](cmsContext c, cmsUInt32Number, const char* text) {
    auto* out = static_cast<QString*>(cmsGetContextUserData(c));
    if (out && out->isEmpty() && text) *out = QString::fromUtf8(text);
  });
  QString reason;
  cmsHPROFILE h = cmsOpenProfileFromMemTHR(context, profile.constData(), cmsUInt32Number(profile.size()));
  if (!h) {
    reason = QStringLiteral("lcms2 does not read it");
  } else if (cmsInt32Number(BigEndian32(reinterpret_cast<const uint8_t*>(profile.constData()) + 128)) !=
             cmsGetTagCount(h)) {
    // lcms2 passes over the tags that lie outside the profile.
    reason = QStringLiteral("its tag table points outside it");
  } else if (cmsGetColorSpace(h) != cmsSigRgbData) {
    reason = QStringLiteral("it is no RGB profile");
  } else if (const cmsProfileClassSignature c = cmsGetDeviceClass(h);
             c == cmsSigLinkClass || c == cmsSigAbstractClass || c == cmsSigNamedColorClass) {
    reason = QStringLiteral("it describes no image's colours");
  } else {
    // Its tags are read only when a transform needs them.
    cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(context);
    cmsHTRANSFORM t = srgb ? cmsCreateTransformTHR(context, h, TYPE_RGB_16, srgb, TYPE_RGB_16, INTENT_PERCEPTUAL,
                                                   cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE)
                           : nullptr;
    if (!t) reason = QStringLiteral("its colours do not convert");
    else cmsDeleteTransform(t);
    if (srgb) cmsCloseProfile(srgb);
  }
  if (h) cmsCloseProfile(h);
  cmsDeleteContext(context);
  if (!reason.isEmpty())
    return fail(complaint.isEmpty() ? reason : reason + QStringLiteral(" (") + complaint + ')');
  return profile;
}

struct CMasterMetadata::SData {
  Exiv2::ExifData exif;
  Exiv2::IptcData iptc;
  std::string xmp;
  std::string comment;
  QByteArray icc;
  QString dropped;
  // The master had an orientation, a resolution: the result says its own.
  bool orientation = false;
  bool resolution = false;

  void Take(Exiv2::Image& image) {
    image.readMetadata();
    for (const Exiv2::Exifdatum& datum : image.exifData()) {
      const std::string group = datum.groupName();
      if (!KeepsGroup(group)) continue;
      if (group == "Image") {
        const uint16_t tag = datum.tag();
        orientation = orientation || tag == 0x0112;
        resolution = resolution || tag == 0x011A || tag == 0x011B || tag == 0x0128;
        if (IsLayoutTag(tag)) continue;
      } else if (group == "Photo" && datum.tag() == 0xA005) {
        continue;
      }
      exif.add(datum);
    }
    iptc = image.iptcData();
    xmp = image.xmpPacket();
    comment = image.comment();
    if (image.iccProfileDefined()) {
      const Exiv2::DataBuf* p = image.iccProfile();
      const QByteArray raw(reinterpret_cast<const char*>(p->pData_), qsizetype(p->size_));
      icc = UsableIccProfile(raw, &dropped);
    }
  }
};

CMasterMetadata::CMasterMetadata() : m_p(std::make_unique<SData>()) {}
CMasterMetadata::~CMasterMetadata() = default;
CMasterMetadata::CMasterMetadata(CMasterMetadata&&) noexcept = default;
CMasterMetadata& CMasterMetadata::operator=(CMasterMetadata&&) noexcept = default;

bool CMasterMetadata::IsEmpty() const {
  return m_p->exif.empty() && m_p->iptc.empty() && m_p->xmp.empty() && m_p->comment.empty() && m_p->icc.isEmpty();
}
const QByteArray& CMasterMetadata::IccProfile() const { return m_p->icc; }
const QString& CMasterMetadata::DroppedProfile() const { return m_p->dropped; }

CMasterMetadata CMasterMetadata::Read(const QString& path) {
  CMasterMetadata m;
  if (path.isEmpty()) return m;
  StartExiv2();
  try {
    auto image = Exiv2::ImageFactory::open(LocalFile(path), false);
    if (image.get()) m.m_p->Take(*image);
  } catch (const std::exception& e) {
    m = CMasterMetadata();
    if (MP_UI_GetLogging())
      Print(QStringLiteral("No metadata read from %1: %2").arg(path, QString::fromUtf8(e.what())));
  }
  return m;
}

CMasterMetadata CMasterMetadata::ReadBytes(const uint8_t* data, size_t size) {
  CMasterMetadata m;
  if (!data || size == 0 || size > size_t(INT32_MAX)) return m;
  StartExiv2();
  try {
    auto image = Exiv2::ImageFactory::open(data, long(size));
    if (image.get()) m.m_p->Take(*image);
  } catch (const std::exception&) {
    m = CMasterMetadata();
  }
  return m;
}

namespace {

// The first IDAT chunk of a PNG file; 0 when there is none.
size_t FirstPictureChunk(const uint8_t* d, size_t n) {
  size_t p = 8;
  while (p + 12 <= n) {
    if (std::memcmp(d + p + 4, "IDAT", 4) == 0) return p;
    const size_t length = BigEndian32(d + p);
    if (length > n - p - 12) break;
    p += 12 + length;
  }
  return 0;
}

// The PNG with an eXIf chunk holding the EXIF block before its picture data.
bool CommitPngWithExif(const QString& path, const uint8_t* d, size_t n, const Exiv2::Blob& exif, QString* why,
                       int* errorNumber) {
  const size_t at = FirstPictureChunk(d, n);
  if (at == 0 || exif.size() > 0x7FFFFFFFu) {
    Print(QStringLiteral("EXIF left out of %1: no picture data found").arg(path));
    return CommitFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(d), qsizetype(n)), why,
                      errorNumber);
  }
  QByteArray chunk;
  chunk.reserve(qsizetype(exif.size()) + 12);
  const uint32_t length = uint32_t(exif.size());
  for (int s = 24; s >= 0; s -= 8) chunk.append(char(length >> s));
  chunk.append("eXIf", 4);
  chunk.append(reinterpret_cast<const char*>(exif.data()), qsizetype(exif.size()));
  const uint32_t crc =
      uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4)));
  for (int s = 24; s >= 0; s -= 8) chunk.append(char(crc >> s));
  CFileCommit file(path);
  const bool ok = file.open() && file.write(d, qint64(at)) && file.write(chunk) &&
                  file.write(d + at, qint64(n - at)) && file.commit();
  if (!ok) {
    if (why) *why = file.errorString();
    if (errorNumber) *errorNumber = file.errorNumber();
    file.cancel();
  }
  return ok;
}

}  // namespace

struct SResultMetadataWriter {
  static const CMasterMetadata::SData& Of(const CMasterMetadata& m) { return *m.m_p; }
  // The master's EXIF merged into the encoder's own (a TIFF's layout and
  // thumbnail directory stay), with what the result says about itself.
  // Without `makerNotes` the maker's directories stay behind.
  static Exiv2::ExifData Exif(const Exiv2::ExifData& own, const CMasterMetadata& master, const SResultFacts& facts,
                              bool tiff, bool makerNotes) {
    const CMasterMetadata::SData& m = *master.m_p;
    std::set<std::string> keys;
    for (const Exiv2::Exifdatum& datum : m.exif) keys.insert(datum.key());
    Exiv2::ExifData exif;
    for (const Exiv2::Exifdatum& datum : own)
      if (!keys.count(datum.key())) exif.add(datum);
    for (const Exiv2::Exifdatum& datum : m.exif)
      if (makerNotes || !IsMakerNote(datum)) exif.add(datum);
    if (m.orientation) exif["Exif.Image.Orientation"] = uint16_t(1);
    // A TIFF's encoder writes the resolution into the image directory itself.
    if (m.resolution && !tiff && facts.dpi > 0) {
      exif["Exif.Image.XResolution"] = Exiv2::URational(uint32_t(facts.dpi), 1);
      exif["Exif.Image.YResolution"] = Exiv2::URational(uint32_t(facts.dpi), 1);
      exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
    }
    if (facts.width > 0 && facts.height > 0) {
      if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end())
        exif["Exif.Photo.PixelXDimension"] = uint32_t(facts.width);
      if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != exif.end())
        exif["Exif.Photo.PixelYDimension"] = uint32_t(facts.height);
    }
    return exif;
  }
};

bool CommitResultWithMetadata(const QString& path, int format, const uint8_t* data, size_t size,
                              const CMasterMetadata& master, const SResultFacts& facts, QString* why,
                              int* errorNumber) {
  if (!data || size == 0) {
    if (why) *why = QStringLiteral("nothing to write");
    return false;
  }
  StartExiv2();
  const auto& m = SResultMetadataWriter::Of(master);
  bool makerNotes = false;
  for (const Exiv2::Exifdatum& datum : m.exif) makerNotes = makerNotes || IsMakerNote(datum);
  // Maker notes exiv2 cannot write again are left out on a second try.
  for (int pass = 0; pass < 2 && size <= size_t(INT32_MAX); ++pass) {
    try {
      auto image = Exiv2::ImageFactory::open(data, long(size));
      image->readMetadata();
      auto writes = [&](Exiv2::MetadataId id) { return (image->checkMode(id) & Exiv2::amWrite) != 0; };
      const Exiv2::ExifData exif =
          SResultMetadataWriter::Exif(image->exifData(), master, facts, format == FIF_TIFF, pass == 0);
      Exiv2::Blob pngExif;
      if (format == FIF_PNG) {
        // exiv2 would write a PNG's EXIF as a text chunk; the eXIf chunk is
        // what readers look for.
        if (!exif.empty()) Exiv2::ExifParser::encode(pngExif, Exiv2::littleEndian, exif);
        image->clearExifData();
      } else if (writes(Exiv2::mdExif)) {
        image->setExifData(exif);
      }
      if (writes(Exiv2::mdIptc)) {
        Exiv2::IptcData iptc = m.iptc;
        iptc["Iptc.Application2.Program"] = ProductName().toLatin1().toStdString();
        iptc["Iptc.Application2.ProgramVersion"] =
            QStringLiteral("%1 %2").arg(ProductEdition(), ProductVersionText()).toLatin1().toStdString();
        image->setIptcData(iptc);
      }
      if (!m.xmp.empty() && writes(Exiv2::mdXmp)) {
        image->setXmpPacket(m.xmp);
        image->writeXmpFromPacket(true);
      }
      if (!m.comment.empty() && writes(Exiv2::mdComment)) image->setComment(m.comment);
      // The encoders embed the profile where they can (a PNG's iCCP chunk
      // needs the name its encoder gives it); exiv2 adds it to a JPEG 2000
      // file.
      if (!image->iccProfileDefined() && !m.icc.isEmpty() && format == FIF_JP2) {
        Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(m.icc.constData()), long(m.icc.size()));
        image->setIccProfile(icc, false);
      }
      image->writeMetadata();
      Exiv2::BasicIo& io = image->io();
      if (io.open() != 0) throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed, io.path());
      const Exiv2::byte* out = io.mmap();
      const size_t outSize = size_t(io.size());
      const bool ok =
          pngExif.empty()
              ? CommitFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(out), qsizetype(outSize)),
                           why, errorNumber)
              : CommitPngWithExif(path, out, outSize, pngExif, why, errorNumber);
      io.munmap();
      io.close();
      return ok;
    } catch (const std::exception& e) {
      const bool retry = pass == 0 && makerNotes;
      Print((retry ? QStringLiteral("Maker notes left out of %1: %2")
                   : QStringLiteral("Metadata left out of %1: %2"))
                .arg(path, QString::fromUtf8(e.what())));
      if (!retry) break;
    }
  }
  if (size > size_t(INT32_MAX))
    Print(QStringLiteral("Metadata left out of %1: the file is too large for them").arg(path));
  return CommitFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), why,
                    errorNumber);
}

int CompleteTiffExif(FIBITMAP* bitmap, const QString& path) {
  if (!bitmap || path.isEmpty()) return 0;
  StartExiv2();
  try {
    auto image = Exiv2::ImageFactory::open(LocalFile(path), false);
    return image.get() && image->imageType() == Exiv2::ImageType::tiff ? Complete(bitmap, *image) : 0;
  } catch (const std::exception& e) {
    if (MP_UI_GetLogging())
      Print(QStringLiteral("TIFF EXIF not read from %1: %2").arg(path, QString::fromUtf8(e.what())));
  }
  return 0;
}

int CompleteTiffExif(FIBITMAP* bitmap, const uint8_t* data, size_t size) {
  if (!bitmap || !data || size == 0 || size > size_t(INT32_MAX)) return 0;
  StartExiv2();
  try {
    auto image = Exiv2::ImageFactory::open(data, long(size));
    return image.get() && image->imageType() == Exiv2::ImageType::tiff ? Complete(bitmap, *image) : 0;
  } catch (const std::exception&) {
  }
  return 0;
}

bool AddTiffIptc(FIBITMAP* bitmap, const QByteArray& block) {
  const auto* d = reinterpret_cast<const uint8_t*>(block.constData());
  const size_t n = size_t(block.size());
  // The block goes into the carrier as an APP13 segment of its own.
  if (!bitmap || n == 0 || n + 2 > 0xFFFF || !IptcBlockIsSound(d, n) || !LibraryReadsIptcSegment(d, n))
    return false;
  if (FIBITMAP* read = LibraryReadingOfSegment(0xED, block)) {
    CopyModel(read, bitmap, FIMD_IPTC);
    FreeImage_Unload(read);
  }
  FITAG* tag = FreeImage_CreateTag();
  if (!tag) return true;
  if (FreeImage_SetTagKey(tag, "IPTC/NAA") && FreeImage_SetTagID(tag, 0x83BB) &&
      FreeImage_SetTagType(tag, FIDT_UNDEFINED) && FreeImage_SetTagCount(tag, DWORD(n)) &&
      FreeImage_SetTagLength(tag, DWORD(n)) && FreeImage_SetTagValue(tag, block.constData()))
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "IPTC/NAA", tag);
  FreeImage_DeleteTag(tag);
  return true;
}
