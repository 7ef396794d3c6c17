#include "files/photo_metadata.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>
#include <lcms2.h>
#include <zlib.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/settings_file.h"
#include "core/taskpool.h"
#include "files/image_files.h"
#include "files/iptc_block.h"
#include "runtime/product_info.h"

namespace {

void Print(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

// What exiv2 said last on this thread while a caller listens: its errors
// say why a read or a write failed where the exception does not (an XMP
// that is not XML throws with an empty text).
thread_local std::string* t_heard = nullptr;
// The tags exiv2 dropped from a block it wrote, for as long as a caller listens.
thread_local std::vector<std::string>* t_dropped = nullptr;

// exiv2's warnings (a tag it could not fit, a damaged directory) go to the
// log while the log switch is on.
void Exiv2Log(int level, const char* text) {
  if (!text) return;
  if (t_heard && level >= Exiv2::LogMsg::error) *t_heard = text;
  // "Exif tag Exif.Photo.UserComment not encoded": too large for the
  // segment a JPEG's EXIF goes into.
  if (t_dropped && std::strncmp(text, "Exif tag ", 9) == 0)
    if (const char* end = std::strstr(text + 9, " not encoded")) t_dropped->emplace_back(text + 9, end);
  if (MP_UI_GetLogging()) std::printf("exiv2: %s", text);
}

// Listens to exiv2 for as long as it lives.
class CListen {
 public:
  CListen() : m_previous(t_heard), m_previousDropped(t_dropped) {
    t_heard = &m_text;
    t_dropped = &m_dropped;
  }
  ~CListen() {
    t_heard = m_previous;
    t_dropped = m_previousDropped;
  }
  CListen(const CListen&) = delete;
  CListen& operator=(const CListen&) = delete;
  // Why, from the exception's text or else what exiv2 said; never empty.
  QString why(const std::exception* e) const {
    QString text = e ? QString::fromUtf8(e->what()).trimmed() : QString();
    if (text.isEmpty()) text = QString::fromUtf8(m_text.c_str()).trimmed();
    if (text.isEmpty()) {
      const auto* error = dynamic_cast<const Exiv2::AnyError*>(e);
      text = error ? QStringLiteral("exiv2 error %1").arg(error->code()) : QStringLiteral("exiv2 gave no reason");
    }
    return text;
  }
  void clear() {
    m_text.clear();
    m_dropped.clear();
  }
  bool heard() const { return !m_text.empty(); }
  // The keys of the tags exiv2 left out of a block it wrote.
  const std::vector<std::string>& dropped() const { return m_dropped; }

 private:
  std::string m_text;
  std::vector<std::string> m_dropped;
  std::string* m_previous;
  std::vector<std::string>* m_previousDropped;
};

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
    // The note that names a JPEG's extended XMP.
    try {
      (void)Exiv2::XmpProperties::ns("xmpNote");
    } catch (const std::exception&) {
      Exiv2::XmpProperties::registerNs("http://ns.adobe.com/xmp/note/", "xmpNote");
    }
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

// Tags that point to a directory. exiv2 follows those it knows where they
// belong and keeps any other as a plain number (an EXIF pointer inside the
// EXIF directory, which can point back to the first directory): written
// again, such a number points into the result's own directories, which then
// loop. None travels as a value; exiv2 sets the pointers of what it writes.
bool IsPointerTag(uint16_t tag) {
  switch (tag) {
    case 0x014A:  // SubIFDs
    case 0x0190:  // GlobalParametersIFD
    case 0x8290:  // Kodak private directory
    case 0x8769:  // ExifIFD
    case 0x8825:  // GPSInfo
    case 0xA005:  // Interoperability
    case 0xFE00:  // KDC private directory
      return true;
    default: return false;
  }
}

// The value types a TIFF directory entry may have but the directory
// pointers (exiv2 keeps an entry of an unknown type as bytes of it).
bool IsTiffValueType(uint32_t type) { return (type >= 1 && type <= 12) || type == 16 || type == 17; }

bool IsPointer(const Exiv2::Exifdatum& datum) {
  const int type = datum.typeId();
  return type == Exiv2::tiffIfd || type == 18 /* IFD8 */ || IsPointerTag(datum.tag());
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
FIBITMAP* LibraryReadingOf(const uint8_t* block, size_t size) {
  if (!block || size == 0) return nullptr;
  QByteArray payload("Exif\0\0", 6);
  payload.append(reinterpret_cast<const char*>(block), qsizetype(size));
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
  return changed +
         AddExifAsTheLibraryReadsIt(bitmap, block.data(), block.size(),
                                    {FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP, FIMD_EXIF_MAKERNOTE});
}

// Whether exiv2's tables of the EXIF standard name the tag in the group's
// directory.
bool IsStandardExifTag(uint16_t tag, const char* group) {
  static const std::map<std::string, std::set<uint16_t>> tables = [] {
    std::map<std::string, std::set<uint16_t>> out;
    for (const char* g : {"Image", "Photo", "GPSInfo", "Iop"}) {
      std::set<uint16_t>& tags = out[g];
      try {
        for (const Exiv2::TagInfo* t = Exiv2::ExifTags::tagList(g); t && t->tag_ != 0xFFFF; ++t)
          tags.insert(t->tag_);
      } catch (const std::exception&) {
      }
    }
    return out;
  }();
  const auto it = tables.find(group);
  return it != tables.end() && it->second.count(tag) != 0;
}

// exiv2 takes some path forms for a protocol ("http://", "-" for the
// standard input, "data:"): it is given the absolute path of a local file.
std::string LocalFile(const QString& path) {
  return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

}  // namespace

int AddExifAsTheLibraryReadsIt(FIBITMAP* bitmap, const uint8_t* block, size_t size,
                               std::initializer_list<int> models) {
  FIBITMAP* read = bitmap ? LibraryReadingOf(block, size) : nullptr;
  if (!read) return 0;
  int copied = 0;
  for (const int model : models) copied += CopyModel(read, bitmap, model);
  FreeImage_Unload(read);
  return copied;
}

QByteArray UsableIccProfile(const QByteArray& bytes, QString* why, bool* notRgb) {
  if (notRgb) *notRgb = false;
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
    if (notRgb) *notRgb = true;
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

QString MetadataKindName(EMetadataKind kind) {
  switch (kind) {
    case EMetadataKind::eExif: return QStringLiteral("EXIF");
    case EMetadataKind::eMakerNote: return QStringLiteral("maker note");
    case EMetadataKind::eIptc: return QStringLiteral("IPTC");
    case EMetadataKind::eXmp: return QStringLiteral("XMP");
    case EMetadataKind::eComment: return QStringLiteral("comment");
    case EMetadataKind::eProfile: return QStringLiteral("colour profile");
  }
  return {};
}

QString LeftOutLine(const SLeftOutMetadata& leftOut) {
  const char* why = "damaged";
  switch (leftOut.why) {
    case ELeftOutWhy::eDamaged: break;
    case ELeftOutWhy::eNotRgb: why = "not an RGB profile"; break;
    case ELeftOutWhy::eDoesNotFit: why = "the format cannot hold it"; break;
    case ELeftOutWhy::eTooLarge: why = "too large"; break;
  }
  return MetadataKindName(leftOut.kind) + QStringLiteral(" (") + QLatin1String(why) + QStringLiteral("): ") +
         leftOut.detail;
}

namespace {

void Leave(std::vector<SLeftOutMetadata>& list, EMetadataKind kind, ELeftOutWhy why, const QString& detail) {
  for (const SLeftOutMetadata& l : list)
    if (l.kind == kind) return;
  list.push_back({kind, why, detail.isEmpty() ? QStringLiteral("no reason given") : detail});
}

QString TooLarge(size_t size, EMetadataKind kind) {
  return QStringLiteral("%1 bytes, more than the %2 MB a result takes")
      .arg(qulonglong(size))
      .arg(qulonglong(MetadataKindLimit(kind) >> 20));
}

// The most an XMP packet in one JPEG segment may hold (exiv2's bound, with
// room for the note that points to the extended part).
constexpr size_t kJpegXmpPacket = 65504;
constexpr size_t kStandardXmpTarget = 60000;

// The property of an XMP key a value belongs to ("Xmp.xmpMM.History" for
// "Xmp.xmpMM.History[2]/stEvt:action").
std::string TopProperty(const std::string& key) {
  const size_t second = key.find('.', 4);
  if (second == std::string::npos) return key;
  return key.substr(0, key.find_first_of("[/", second + 1));
}

// An XMP packet too large for one JPEG segment as the standard packet,
// which names the rest by its digest, and the extended part (empty when
// the packet written again fits one segment): the largest properties move
// to the extended part until the standard one fits. Throws what exiv2 throws.
bool SplitXmp(const std::string& packet, std::string* standard, std::string* extended, QString* why) {
  Exiv2::XmpData all;
  if (Exiv2::XmpParser::decode(all, packet) != 0) {
    *why = QStringLiteral("exiv2 does not parse it again");
    return false;
  }
  std::map<std::string, size_t> sizes;
  for (const Exiv2::Xmpdatum& d : all) sizes[TopProperty(d.key())] += d.key().size() + size_t(d.size()) + 16;
  std::vector<std::pair<size_t, std::string>> largest;
  largest.reserve(sizes.size());
  for (const auto& [top, bytes] : sizes) largest.emplace_back(bytes, top);
  std::sort(largest.rbegin(), largest.rend());
  std::set<std::string> moved;
  size_t next = 0;
  for (;;) {
    Exiv2::XmpData kept, rest;
    for (const Exiv2::Xmpdatum& d : all) (moved.count(TopProperty(d.key())) ? rest : kept).add(d);
    extended->clear();
    if (!rest.empty()) {
      if (Exiv2::XmpParser::encode(
              *extended, rest, Exiv2::XmpParser::omitPacketWrapper | Exiv2::XmpParser::useCompactFormat) != 0) {
        *why = QStringLiteral("exiv2 does not write its extended part");
        return false;
      }
      const QByteArray digest =
          QCryptographicHash::hash(QByteArray::fromStdString(*extended), QCryptographicHash::Md5)
              .toHex()
              .toUpper();
      kept["Xmp.xmpNote.HasExtendedXMP"] = digest.toStdString();
    }
    if (Exiv2::XmpParser::encode(*standard, kept, Exiv2::XmpParser::useCompactFormat) != 0) {
      *why = QStringLiteral("exiv2 does not write it again");
      return false;
    }
    if (standard->size() <= kStandardXmpTarget) break;
    if (next >= largest.size()) {
      *why = QStringLiteral("its standard part does not fit a segment");
      return false;
    }
    // Enough of the largest properties for the standard part to fit.
    size_t over = standard->size() - kStandardXmpTarget;
    while (next < largest.size()) {
      moved.insert(largest[next].second);
      const size_t bytes = largest[next++].first;
      if (bytes >= over) break;
      over -= bytes;
    }
  }
  if (extended->size() > kMetadataKindLimit) {
    *why = QStringLiteral("its extended part is larger than %1 MB").arg(qulonglong(kMetadataKindLimit >> 20));
    return false;
  }
  return true;
}

// The APP1 segments of an extended part, each naming it by its digest, its
// length and the offset of the piece it holds; none for an empty part.
std::vector<QByteArray> ExtendedXmpSegments(const std::string& extended) {
  std::vector<QByteArray> segments;
  if (extended.empty()) return segments;
  const QByteArray guid =
      QCryptographicHash::hash(QByteArray::fromStdString(extended), QCryptographicHash::Md5).toHex().toUpper();
  const size_t chunk = 65533 - (sizeof(kExtendedXmpId) + 32 + 8);
  for (size_t offset = 0; offset < extended.size(); offset += chunk) {
    QByteArray s(kExtendedXmpId, sizeof(kExtendedXmpId));
    s.append(guid);
    for (const uint32_t v : {uint32_t(extended.size()), uint32_t(offset)})
      for (int b = 24; b >= 0; b -= 8) s.append(char(v >> b));
    s.append(extended.data() + offset, qsizetype(std::min(chunk, extended.size() - offset)));
    segments.push_back(s);
  }
  return segments;
}

}  // namespace

struct CMasterMetadata::SData {
  Exiv2::ExifData exif;
  Exiv2::IptcData iptc;
  std::string xmp;
  std::string comment;
  QByteArray icc;
  QString dropped;
  std::vector<SLeftOutMetadata> leftOut;
  // The master had an orientation, a resolution: the result says its own.
  bool orientation = false;
  bool resolution = false;
  // An XMP larger than one JPEG segment as a JPEG result takes it, split
  // where the packet is read: the standard packet and the extended part;
  // or why it does not split (a JPEG result then leaves the XMP out).
  std::string xmpStandard, xmpExtended;
  QString xmpUnsplit;

  void leave(EMetadataKind kind, ELeftOutWhy why, const QString& detail) { Leave(leftOut, kind, why, detail); }

  void leave(const SKindFault& f) {
    const ELeftOutWhy why = f.tooLarge ? ELeftOutWhy::eTooLarge : ELeftOutWhy::eDamaged;
    const QString detail = f.detail.isEmpty() ? TooLarge(f.size, f.kind) : f.detail;
    if (f.kind == EMetadataKind::eProfile && dropped.isEmpty()) dropped = detail;
    leave(f.kind, why, detail);
  }

  // The EXIF entries a result takes from exiv2's reading of them.
  void takeExif(const Exiv2::ExifData& all) {
    for (const Exiv2::Exifdatum& datum : all) {
      const std::string group = datum.groupName();
      // A pointer, or a tag of no value (one taken out on reading).
      if (!KeepsGroup(group) || IsPointer(datum) || datum.size() == 0 || !IsTiffValueType(datum.typeId()))
        continue;
      if (group == "Image") {
        const uint16_t tag = datum.tag();
        orientation = orientation || tag == 0x0112;
        resolution = resolution || tag == 0x011A || tag == 0x011B || tag == 0x0128;
        if (IsLayoutTag(tag)) continue;
      }
      exif.add(datum);
    }
  }

  // An EXIF structure (a TIFF file, or a block of a JPEG, PNG or WebP), read
  // by exiv2 from bytes of the reader's own, which it changes: entries
  // exiv2 cannot take are taken out first and named; a maker note that
  // takes the read down keeps the entries that read, or is left out whole.
  void readExif(uint8_t* d, size_t n) {
    for (const SKindFault& f : PrepareExif(d, n, &IsStandardExifTag).faults) leave(f);
    Exiv2::ExifData read;
    auto decode = [&](QString* why) {
      CListen listen;
      try {
        read.clear();
        Exiv2::ExifParser::decode(read, d, uint32_t(n));
        return true;
      } catch (const std::exception& e) {
        read.clear();
        *why = listen.why(&e);
        return false;
      }
    };
    QString why, again;
    if (!decode(&why)) {
      const int taken = TakeOutUnsoundMakerNoteEntries(d, n);
      if (taken > 0 && decode(&again)) {
        leave(EMetadataKind::eMakerNote, ELeftOutWhy::eDamaged,
              QStringLiteral("%1 (%2 of its entries point outside the EXIF block and are left out; "
                             "the others are kept)")
                  .arg(why)
                  .arg(taken));
      } else if (TakeOutMakerNote(d, n) && decode(&again)) {
        leave(EMetadataKind::eMakerNote, ELeftOutWhy::eDamaged, why);
      } else {
        return leave(EMetadataKind::eExif, ELeftOutWhy::eDamaged, why);
      }
    }
    takeExif(read);
  }

  void readIptc(const QByteArray& block) {
    const auto* d = reinterpret_cast<const Exiv2::byte*>(block.constData());
    const auto n = size_t(block.size());
    CListen listen;
    try {
      Exiv2::IptcData read;
      if (Exiv2::IptcParser::decode(read, d, uint32_t(n)) == 0) {
        iptc = read;
        return;
      }
    } catch (const std::exception& e) {
      return leave(EMetadataKind::eIptc, ELeftOutWhy::eDamaged, listen.why(&e));
    }
    leave(EMetadataKind::eIptc, ELeftOutWhy::eDamaged,
          IptcBlockIsSound(d, n) ? listen.why(nullptr) : QStringLiteral("its datasets run past the block"));
  }

  // A packet is kept when exiv2 parses it (it keeps one it cannot parse,
  // and writes none of it). A JPEG's extended part joins its standard one,
  // which then names none.
  void takeXmp(std::string packet, const QByteArray& extended) {
    if (packet.size() > MetadataKindLimit(EMetadataKind::eXmp))
      return leave(EMetadataKind::eXmp, ELeftOutWhy::eTooLarge, TooLarge(packet.size(), EMetadataKind::eXmp));
    if (packet.empty()) return;
    CListen listen;
    try {
      Exiv2::XmpData parsed;
      if (Exiv2::XmpParser::decode(parsed, packet) != 0)
        return leave(EMetadataKind::eXmp, ELeftOutWhy::eDamaged, listen.why(nullptr));
      const Exiv2::XmpKey note("Xmp.xmpNote.HasExtendedXMP");
      if (parsed.findKey(note) != parsed.end()) {
        Exiv2::XmpData rest;
        listen.clear();
        if (!extended.isEmpty() && Exiv2::XmpParser::decode(rest, extended.toStdString()) != 0)
          leave(EMetadataKind::eXmp, ELeftOutWhy::eDamaged,
                QStringLiteral("its extended part: ") + listen.why(nullptr));
        else {
          // The keys in a set: exiv2 looks a key up by walking every datum,
          // which for an editor's history of thousands is quadratic.
          std::set<std::string> keys;
          for (const Exiv2::Xmpdatum& datum : parsed) keys.insert(datum.key());
          for (const Exiv2::Xmpdatum& datum : rest)
            if (keys.insert(datum.key()).second) parsed.add(datum);
        }
        parsed.erase(parsed.findKey(note));
        std::string whole;
        if (Exiv2::XmpParser::encode(whole, parsed, Exiv2::XmpParser::useCompactFormat) != 0)
          return leave(EMetadataKind::eXmp, ELeftOutWhy::eDamaged,
                       QStringLiteral("exiv2 does not write it again"));
        packet = std::move(whole);
      }
      xmp = std::move(packet);
    } catch (const std::exception& e) {
      leave(EMetadataKind::eXmp, ELeftOutWhy::eDamaged, listen.why(&e));
    }
  }

  // The split of an XMP beyond one JPEG segment; nothing for a smaller one.
  void splitXmp() {
    xmpStandard.clear();
    xmpExtended.clear();
    xmpUnsplit.clear();
    if (xmp.size() <= kJpegXmpPacket) return;
    CListen listen;
    bool split = false;
    try {
      split = SplitXmp(xmp, &xmpStandard, &xmpExtended, &xmpUnsplit);
    } catch (const std::exception& e) {
      xmpUnsplit = listen.why(&e);
    }
    if (split) return;
    xmpStandard.clear();
    xmpExtended.clear();
    if (xmpUnsplit.isEmpty()) xmpUnsplit = listen.why(nullptr);
  }

  void takeComment(std::string text) {
    if (text.size() > MetadataKindLimit(EMetadataKind::eComment))
      return leave(EMetadataKind::eComment, ELeftOutWhy::eTooLarge,
                   TooLarge(text.size(), EMetadataKind::eComment));
    comment = std::move(text);
  }

  void takeProfile(const QByteArray& raw) {
    if (raw.isEmpty()) return;
    if (size_t(raw.size()) > kProfileLimit) {
      dropped = TooLarge(size_t(raw.size()), EMetadataKind::eProfile);
      return leave(EMetadataKind::eProfile, ELeftOutWhy::eTooLarge, dropped);
    }
    bool notRgb = false;
    icc = UsableIccProfile(raw, &dropped, &notRgb);
    if (icc.isEmpty() && !dropped.isEmpty())
      leave(EMetadataKind::eProfile, notRgb ? ELeftOutWhy::eNotRgb : ELeftOutWhy::eDamaged, dropped);
  }

  // Each kind from its own bytes, to its own parser.
  // `file`: the file's bytes, of the reader's own (a TIFF's EXIF is read in them).
  void read(const SPhotoKinds& kinds, uint8_t* file, size_t size) {
    for (const SKindFault& f : kinds.faults) leave(f);
    if (kinds.tiff) {
      readExif(file, size);
    } else if (!kinds.exif.isEmpty()) {
      QByteArray block = kinds.exif;
      readExif(reinterpret_cast<uint8_t*>(block.data()), size_t(block.size()));
    }
    if (!kinds.iptc.isEmpty()) readIptc(kinds.iptc);
    takeXmp(kinds.xmp.toStdString(), kinds.extendedXmp);
    takeComment(kinds.comment.toStdString());
    takeProfile(kinds.profile);
  }

  // A file of another format, as exiv2 reads it whole.
  void take(Exiv2::Image& image) {
    takeExif(image.exifData());
    iptc = image.iptcData();
    takeXmp(image.xmpPacket(), {});
    takeComment(image.comment());
    if (image.iccProfileDefined()) {
      const Exiv2::DataBuf* p = image.iccProfile();
      takeProfile(QByteArray(reinterpret_cast<const char*>(p->pData_), qsizetype(p->size_)));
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
const std::vector<SLeftOutMetadata>& CMasterMetadata::LeftOut() const { return m_p->leftOut; }

namespace {

// The record Serialize writes: a signature and version, then the fields in
// a fixed order, each length before its bytes (little-endian).
constexpr char kWireSignature[4] = {'V', 'X', 'M', 'D'};
constexpr uint16_t kWireVersion = 2;
// At most: the largest kinds together (an XMP's extended part as one more),
// a standard packet, and one entry for every 8 bytes.
constexpr size_t kWireLimit = kProfileLimit + 5 * kMetadataKindLimit + kJpegXmpPacket;
constexpr uint32_t kWireEntries = uint32_t(kWireLimit / 8);

class CWireOut {
 public:
  void u8(uint8_t v) { m_b.append(char(v)); }
  void u16(uint16_t v) {
    for (int i = 0; i < 2; ++i) m_b.append(char(v >> (8 * i)));
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) m_b.append(char(v >> (8 * i)));
  }
  void bytes(const char* d, size_t n) {
    u32(uint32_t(n));
    m_b.append(d, qsizetype(n));
  }
  void bytes(const QByteArray& b) { bytes(b.constData(), size_t(b.size())); }
  void bytes(const std::string& b) { bytes(b.data(), b.size()); }
  void text(const QString& t) { bytes(t.toUtf8()); }
  QByteArray& result() { return m_b; }

 private:
  QByteArray m_b;
};

// Reads the record; each read fails once the bytes run out or a length
// passes its bound, and every read after that fails too.
class CWireIn {
 public:
  explicit CWireIn(const QByteArray& b)
      : m_d(reinterpret_cast<const uint8_t*>(b.constData())), m_n(size_t(b.size())) {}
  bool ok() const { return m_ok; }
  bool atEnd() const { return m_ok && m_p == m_n; }
  uint32_t uint(int bytes) {
    if (!take(size_t(bytes))) return 0;
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(m_d[m_p - size_t(bytes) + size_t(i)]) << (8 * i);
    return v;
  }
  // A length-prefixed run of at most `limit` bytes.
  const uint8_t* bytes(size_t limit, size_t* n) {
    *n = uint(4);
    if (*n > limit) m_ok = false;
    if (!take(*n)) return nullptr;
    return m_d + m_p - *n;
  }
  std::string string(size_t limit) {
    size_t n = 0;
    const uint8_t* d = bytes(limit, &n);
    return d ? std::string(reinterpret_cast<const char*>(d), n) : std::string();
  }
  QByteArray array(size_t limit) {
    size_t n = 0;
    const uint8_t* d = bytes(limit, &n);
    return d ? QByteArray(reinterpret_cast<const char*>(d), qsizetype(n)) : QByteArray();
  }
  // A count of entries, each at least `least` bytes, that fit what is left.
  uint32_t count(size_t least) {
    const uint32_t c = uint(4);
    if (m_ok && (c > kWireEntries || uint64_t(c) * least > m_n - m_p)) m_ok = false;
    return m_ok ? c : 0;
  }
  void fail() { m_ok = false; }

 private:
  bool take(size_t n) {
    if (!m_ok || n > m_n - m_p) m_ok = false;
    else m_p += n;
    return m_ok;
  }
  const uint8_t* m_d;
  size_t m_n;
  size_t m_p = 0;
  bool m_ok = true;
};

// A value's bytes in the wire's byte order.
template <class Datum>
std::string ValueBytes(const Datum& datum, Exiv2::ByteOrder order) {
  std::string b(size_t(std::max<long>(datum.size(), 0)), '\0');
  if (!b.empty()) datum.copy(reinterpret_cast<Exiv2::byte*>(&b[0]), order);
  return b;
}

// A value of the type read from the bytes; null when its reader refuses them.
std::unique_ptr<Exiv2::Value> WireValue(Exiv2::TypeId type, const std::string& bytes, Exiv2::ByteOrder order) {
  std::unique_ptr<Exiv2::Value> value(Exiv2::Value::create(type).release());
  if (!value || value->read(reinterpret_cast<const Exiv2::byte*>(bytes.data()), long(bytes.size()), order) != 0)
    return nullptr;
  return value;
}

bool IsIptcWireType(uint32_t type) {
  return type == Exiv2::unsignedShort || type == Exiv2::string || type == Exiv2::date || type == Exiv2::time ||
         type == Exiv2::undefined;
}

}  // namespace

QByteArray CMasterMetadata::Serialize() const {
  const SData& m = *m_p;
  CWireOut out;
  for (const char c : kWireSignature) out.u8(uint8_t(c));
  out.u16(kWireVersion);
  out.u8(uint8_t((m.orientation ? 1 : 0) | (m.resolution ? 2 : 0)));
  out.u32(uint32_t(m.exif.count()));
  for (const Exiv2::Exifdatum& d : m.exif) {
    out.u16(d.tag());
    out.bytes(d.groupName());
    out.u32(uint32_t(d.idx()));
    out.u16(uint16_t(d.typeId()));
    out.bytes(ValueBytes(d, Exiv2::littleEndian));
  }
  out.u32(uint32_t(m.iptc.count()));
  for (const Exiv2::Iptcdatum& d : m.iptc) {
    out.u16(d.record());
    out.u16(d.tag());
    out.u32(uint32_t(d.typeId()));
    out.bytes(ValueBytes(d, Exiv2::bigEndian));
  }
  out.bytes(m.xmp);
  out.bytes(m.xmpStandard);
  out.bytes(m.xmpExtended);
  out.text(m.xmpUnsplit);
  out.bytes(m.comment);
  out.bytes(m.icc);
  out.text(m.dropped);
  out.u32(uint32_t(m.leftOut.size()));
  for (const SLeftOutMetadata& l : m.leftOut) {
    out.u8(uint8_t(l.kind));
    out.u8(uint8_t(l.why));
    out.text(l.detail);
  }
  return out.result();
}

CMasterMetadata CMasterMetadata::Deserialize(const QByteArray& bytes) {
  if (size_t(bytes.size()) > kWireLimit || bytes.size() < 6 ||
      std::memcmp(bytes.constData(), kWireSignature, 4) != 0)
    return {};
  StartExiv2();
  CMasterMetadata result;
  SData& m = *result.m_p;
  CWireIn in(bytes);
  try {
    (void)in.uint(4);
    if (in.uint(2) != kWireVersion) return {};
    const uint32_t flags = in.uint(1);
    if (flags > 3) return {};
    m.orientation = (flags & 1) != 0;
    m.resolution = (flags & 2) != 0;
    for (uint32_t i = 0, n = in.count(16); i < n && in.ok(); ++i) {
      const auto tag = uint16_t(in.uint(2));
      const std::string group = in.string(64);
      const auto idx = int(in.uint(4));
      const uint32_t type = in.uint(2);
      const std::string value = in.string(kMetadataKindLimit);
      if (!in.ok() || !IsTiffValueType(type) || value.empty()) return {};
      Exiv2::ExifKey key(tag, group);
      key.setIdx(idx);
      const std::unique_ptr<Exiv2::Value> v = WireValue(Exiv2::TypeId(type), value, Exiv2::littleEndian);
      if (!v) return {};
      m.exif.add(key, v.get());
    }
    for (uint32_t i = 0, n = in.count(12); i < n && in.ok(); ++i) {
      const auto record = uint16_t(in.uint(2));
      const auto dataset = uint16_t(in.uint(2));
      const uint32_t type = in.uint(4);
      const std::string value = in.string(0xFFFF);
      if (!in.ok() || !IsIptcWireType(type) || record > 0xFF || dataset > 0xFF) return {};
      const std::unique_ptr<Exiv2::Value> v = WireValue(Exiv2::TypeId(type), value, Exiv2::bigEndian);
      const Exiv2::IptcKey key(dataset, record);
      if (!v || m.iptc.add(key, v.get()) != 0) return {};
    }
    m.xmp = in.string(kMetadataKindLimit);
    m.xmpStandard = in.string(kStandardXmpTarget);
    m.xmpExtended = in.string(kMetadataKindLimit);
    m.xmpUnsplit = QString::fromUtf8(in.array(1 << 16));
    // A packet beyond one JPEG segment comes split, or with why it is not;
    // a smaller one with neither.
    const bool split = !m.xmpStandard.empty(), unsplit = !m.xmpUnsplit.isEmpty();
    if (m.xmp.size() > kJpegXmpPacket ? split == unsplit : split || unsplit) return {};
    if (!split && !m.xmpExtended.empty()) return {};
    m.comment = in.string(kMetadataKindLimit);
    m.icc = in.array(kProfileLimit);
    m.dropped = QString::fromUtf8(in.array(1 << 16));
    for (uint32_t i = 0, n = in.count(6); i < n && in.ok(); ++i) {
      const uint32_t kind = in.uint(1), why = in.uint(1);
      const QString detail = QString::fromUtf8(in.array(1 << 16));
      if (!in.ok() || kind > uint32_t(EMetadataKind::eProfile) || why > uint32_t(ELeftOutWhy::eTooLarge) ||
          detail.isEmpty())
        return {};
      for (const SLeftOutMetadata& l : m.leftOut)
        if (l.kind == EMetadataKind(kind)) return {};
      m.leftOut.push_back({EMetadataKind(kind), ELeftOutWhy(why), detail});
    }
  } catch (const std::exception&) {
    return {};
  }
  if (!in.atEnd()) return {};
  return result;
}

// Reads the metadata kind by kind from bytes of the caller's own, which it
// may change: a JPEG's, PNG's, WebP's or TIFF's from each kind's own bytes
// (files/metadata_layout.h), another format's as exiv2 reads the whole file.
struct SMasterMetadataReader {
  static CMasterMetadata Read(uint8_t* data, size_t size, const QString& name);
};

CMasterMetadata SMasterMetadataReader::Read(uint8_t* data, size_t size, const QString& name) {
  CMasterMetadata m;
  CMasterMetadata::SData& s = *m.m_p;
  const SPhotoKinds kinds = TakeKinds(data, size);
  if (kinds.walked) {
    s.read(kinds, data, size);
  } else {
    CListen listen;
    try {
      // exiv2 throws on some bytes while it types them (12 bytes that begin
      // like a TIFF): those hold no metadata it reads either.
      if (Exiv2::ImageFactory::getType(data, long(size)) == Exiv2::ImageType::none) return m;
      std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(data, long(size)).release());
      image->readMetadata();
      s.take(*image);
    } catch (const std::exception& e) {
      m = CMasterMetadata();
      const QString why = listen.why(&e);
      m.m_p->leave(EMetadataKind::eExif, ELeftOutWhy::eDamaged, why);
      if (MP_UI_GetLogging() && !name.isEmpty())
        Print(QStringLiteral("No metadata read from %1: %2").arg(name, why));
    }
  }
  m.m_p->splitXmp();
  if (!name.isEmpty())
    for (const SLeftOutMetadata& l : m.m_p->leftOut)
      Print(QStringLiteral("Left out of the metadata of %1: %2").arg(name, LeftOutLine(l)));
  return m;
}

CMasterMetadata CMasterMetadata::Read(const QString& path) {
  if (path.isEmpty()) return {};
  StartExiv2();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > qint64(INT32_MAX)) return {};
  // A private mapping: what is taken out changes the program's pages only.
  if (uchar* map = file.map(0, file.size(), QFileDevice::MapPrivateOption)) {
    CMasterMetadata m = SMasterMetadataReader::Read(map, size_t(file.size()), path);
    file.unmap(map);
    return m;
  }
  QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return {};
  return SMasterMetadataReader::Read(reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()), path);
}

CMasterMetadata CMasterMetadata::ReadBytes(const uint8_t* data, size_t size) {
  if (!data || size == 0 || size > size_t(INT32_MAX)) return {};
  StartExiv2();
  std::vector<uint8_t> copy(data, data + size);
  return SMasterMetadataReader::Read(copy.data(), copy.size(), QString());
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

// The PNG with an eXIf chunk holding the EXIF block before its picture data;
// with `into` its bytes are handed back there instead of committed.
bool CommitPngWithExif(const QString& path, const uint8_t* d, size_t n, const Exiv2::Blob& exif, QString* why,
                       int* errorNumber, QByteArray* into) {
  const size_t at = FirstPictureChunk(d, n);
  if (at == 0 || exif.size() > 0x7FFFFFFFu) {
    Print(QStringLiteral("EXIF left out of %1: no picture data found").arg(path));
    if (into) {
      *into = QByteArray(reinterpret_cast<const char*>(d), qsizetype(n));
      return true;
    }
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
  if (into) {
    *into = QByteArray(reinterpret_cast<const char*>(d), qsizetype(at)) + chunk +
            QByteArray(reinterpret_cast<const char*>(d + at), qsizetype(n - at));
    return true;
  }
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

namespace {

// The kinds a write takes, as bits.
constexpr unsigned kExif = 1, kMakerNote = 2, kIptc = 4, kXmp = 8, kComment = 16, kProfile = 32;
constexpr std::pair<unsigned, EMetadataKind> kWriteKinds[] = {
    {kExif, EMetadataKind::eExif}, {kMakerNote, EMetadataKind::eMakerNote}, {kIptc, EMetadataKind::eIptc},
    {kXmp, EMetadataKind::eXmp},   {kComment, EMetadataKind::eComment},     {kProfile, EMetadataKind::eProfile},
};

// A JPEG's profile: at most 255 segments of 65519 bytes.
constexpr size_t kJpegProfile = size_t(255) * 65519;

// The EXIF as the TIFF structure a PNG's eXIf chunk holds: whole (exiv2's
// EXIF encoder leaves out the tags beyond what a JPEG's segment holds).
Exiv2::Blob TiffStructure(const Exiv2::ExifData& exif) {
  Exiv2::MemIo io;
  Exiv2::TiffParser::encode(io, nullptr, 0, Exiv2::littleEndian, exif, Exiv2::IptcData(), Exiv2::XmpData());
  const Exiv2::byte* d = io.mmap();
  return Exiv2::Blob(d, d + io.size());
}

// IPTC's ProgramVersion holds at most 10 bytes: the version's number.
QByteArray IptcProgramVersion() {
  QString version = ProductVersionText();
  if (version.startsWith(QLatin1Char('V'))) version.remove(0, 1);
  return version.toLatin1().left(10);
}

// A write of some kinds into the encoder's file.
struct SWrite {
  const uint8_t* data;
  size_t size;
  int format;
  const CMasterMetadata& master;
  const SResultFacts& facts;
  std::string xmp;  // the packet a JPEG takes in its segment
};

}  // namespace

struct SResultMetadataWriter {
  static bool Has(const Exiv2::ExifData& exif, const char* key) {
    return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
  }
  static const CMasterMetadata::SData& Of(const CMasterMetadata& m) { return *m.m_p; }
  static std::vector<STiffTag> ColourTags(const CMasterMetadata& master) {
    std::vector<STiffTag> tags;
    for (const Exiv2::Exifdatum& datum : master.m_p->exif) {
      if (datum.groupName() != "Image" || (datum.tag() != 0x013E && datum.tag() != 0x013F)) continue;
      STiffTag t;
      t.tag = datum.tag();
      t.type = uint16_t(datum.typeId());
      t.count = uint32_t(datum.count());
      t.value.resize(qsizetype(datum.size()));
      datum.copy(reinterpret_cast<Exiv2::byte*>(t.value.data()), Exiv2::littleEndian);
      tags.push_back(std::move(t));
    }
    return tags;
  }
  // The master's EXIF merged into the encoder's own (a TIFF's layout and
  // thumbnail directory stay), with what the result says about itself.
  // Without `makerNotes` the maker's directories stay behind.
  static Exiv2::ExifData Exif(const Exiv2::ExifData& own, const CMasterMetadata& master, const SResultFacts& facts,
                              bool tiff, bool jpeg, bool makerNotes) {
    const CMasterMetadata::SData& m = *master.m_p;
    std::set<std::string> keys;
    for (const Exiv2::Exifdatum& datum : m.exif) keys.insert(datum.key());
    Exiv2::ExifData exif;
    for (const Exiv2::Exifdatum& datum : own)
      if (!keys.count(datum.key()) && !IsPointer(datum)) exif.add(datum);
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
      if (jpeg || Has(exif, "Exif.Photo.PixelXDimension"))
        exif["Exif.Photo.PixelXDimension"] = uint32_t(facts.width);
      if (jpeg || Has(exif, "Exif.Photo.PixelYDimension"))
        exif["Exif.Photo.PixelYDimension"] = uint32_t(facts.height);
    }
    Complete(exif, m, facts, tiff, jpeg);
    return exif;
  }

  // The tags a validator requires of the directories a JPEG or TIFF holds,
  // where the master had none, and none it does not allow in a TIFF (those
  // of a JPEG's compressed data).
  static void Complete(Exiv2::ExifData& exif, const CMasterMetadata::SData& m, const SResultFacts& facts,
                       bool tiff, bool jpeg) {
    auto bytes = [&](const char* key, Exiv2::TypeId type, std::initializer_list<uint8_t> values) {
      if (Has(exif, key)) return;
      const std::vector<uint8_t> v(values);
      std::unique_ptr<Exiv2::Value> value(Exiv2::Value::create(type).release());
      value->read(v.data(), long(v.size()), Exiv2::littleEndian);
      exif.add(Exiv2::ExifKey(key), value.get());
    };
    bool photo = false, gps = false;
    for (const Exiv2::Exifdatum& d : exif) {
      photo = photo || d.groupName() == "Photo";
      gps = gps || d.groupName() == "GPSInfo";
    }
    if (gps) bytes("Exif.GPSInfo.GPSVersionID", Exiv2::unsignedByte, {2, 2, 0, 0});
    if (jpeg) {
      // A JPEG's EXIF says its resolution and where its chroma samples sit
      // (the encoder's are centred).
      const auto dpi = uint32_t(facts.dpi > 0 ? facts.dpi : 72);
      if (!Has(exif, "Exif.Image.XResolution")) exif["Exif.Image.XResolution"] = Exiv2::URational(dpi, 1);
      if (!Has(exif, "Exif.Image.YResolution")) exif["Exif.Image.YResolution"] = Exiv2::URational(dpi, 1);
      if (!Has(exif, "Exif.Image.ResolutionUnit")) exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
      exif["Exif.Image.YCbCrPositioning"] = uint16_t(1);
    }
    if (!photo || (!jpeg && !tiff)) return;
    bytes("Exif.Photo.ExifVersion", Exiv2::undefined, {'0', '2', '3', '2'});
    bytes("Exif.Photo.FlashpixVersion", Exiv2::undefined, {'0', '1', '0', '0'});
    if (!Has(exif, "Exif.Photo.ColorSpace"))
      exif["Exif.Photo.ColorSpace"] = uint16_t(m.icc.isEmpty() ? 1 : 0xFFFF);
    if (jpeg) bytes("Exif.Photo.ComponentsConfiguration", Exiv2::undefined, {1, 2, 3, 0});
    if (tiff)
      for (const char* key : {"Exif.Photo.ComponentsConfiguration", "Exif.Photo.CompressedBitsPerPixel",
                              "Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension"})
        for (auto it = exif.findKey(Exiv2::ExifKey(key)); it != exif.end(); it = exif.findKey(Exiv2::ExifKey(key)))
          exif.erase(it);
  }

  // The kinds the master has that the result takes; a kind the format
  // cannot hold at all is left out.
  static unsigned Kinds(const SWrite& w, Exiv2::Image& image, std::vector<SLeftOutMetadata>* leftOut) {
    const CMasterMetadata::SData& m = *w.master.m_p;
    auto writes = [&](Exiv2::MetadataId id) { return (image.checkMode(id) & Exiv2::amWrite) != 0; };
    unsigned kinds = 0;
    auto want = [&](bool has, unsigned kind, bool held, EMetadataKind name) {
      if (!has) return;
      if (held) kinds |= kind;
      else Leave(*leftOut, name, ELeftOutWhy::eDoesNotFit, QStringLiteral("the result's format holds none"));
    };
    bool makerNote = false, exif = m.orientation || m.resolution;
    for (const Exiv2::Exifdatum& datum : m.exif) (IsMakerNote(datum) ? makerNote : exif) = true;
    const bool exifHeld = w.format == FIF_PNG || writes(Exiv2::mdExif);
    want(exif || makerNote, kExif, exifHeld, EMetadataKind::eExif);
    want(makerNote, kMakerNote, exifHeld, EMetadataKind::eMakerNote);
    // The program's own tags go in as IPTC.
    if (writes(Exiv2::mdIptc)) kinds |= kIptc;
    else want(!m.iptc.empty(), kIptc, false, EMetadataKind::eIptc);
    want(!m.xmp.empty(), kXmp, writes(Exiv2::mdXmp), EMetadataKind::eXmp);
    want(!m.comment.empty(), kComment, writes(Exiv2::mdComment), EMetadataKind::eComment);
    // The other encoders embed the profile themselves (a PNG's iCCP chunk
    // needs the name its encoder gives it).
    if ((w.format == FIF_JPEG || w.format == FIF_JP2) && !m.icc.isEmpty()) kinds |= kProfile;
    return kinds;
  }

  // The encoder's file with the master's metadata of `kinds`; throws what
  // exiv2 throws. A PNG's EXIF comes back in `pngExif` for its own chunk.
  static std::unique_ptr<Exiv2::Image> Write(const SWrite& w, unsigned kinds, Exiv2::Blob* pngExif) {
    const CMasterMetadata::SData& m = *w.master.m_p;
    std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(w.data, long(w.size)).release());
    image->readMetadata();
    pngExif->clear();
    if (kinds & kExif) {
      const Exiv2::ExifData exif = Exif(image->exifData(), w.master, w.facts, w.format == FIF_TIFF,
                                        w.format == FIF_JPEG, (kinds & kMakerNote) != 0);
      if (w.format == FIF_PNG) {
        // exiv2 would write a PNG's EXIF as a text chunk; the eXIf chunk is
        // what readers look for.
        if (!exif.empty()) *pngExif = TiffStructure(exif);
        image->clearExifData();
      } else {
        image->setExifData(exif);
      }
    }
    if (kinds & kIptc) {
      Exiv2::IptcData iptc = m.iptc;
      iptc["Iptc.Application2.Program"] = ProductName().toLatin1().toStdString();
      iptc["Iptc.Application2.ProgramVersion"] = IptcProgramVersion().toStdString();
      image->setIptcData(iptc);
    }
    if (kinds & kXmp) {
      // Written as it stands: the packet was parsed where it was read, in
      // the decode helper, and is not parsed again in this process.
      image->clearXmpData();
      image->xmpData().setPacket(w.xmp);
      image->xmpData().usePacket(true);
      image->xmpPacket() = w.xmp;
      image->writeXmpFromPacket(true);
    }
    if (kinds & kComment) image->setComment(m.comment);
    if (w.format == FIF_JPEG || w.format == FIF_JP2) {
      if (kinds & kProfile) {
        if (w.format == FIF_JPEG && size_t(m.icc.size()) > kJpegProfile)
          throw Exiv2::Error(Exiv2::kerTooLargeJpegSegment, "IccProfile");
        Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(m.icc.constData()), long(m.icc.size()));
        image->setIccProfile(icc, false);
      } else if (w.format == FIF_JPEG) {
        image->clearIccProfile();
      }
    }
    image->writeMetadata();
    return image;
  }
};

namespace {

ELeftOutWhy WhyOf(const std::exception& e) {
  const auto* error = dynamic_cast<const Exiv2::AnyError*>(&e);
  return error && error->code() == Exiv2::kerTooLargeJpegSegment ? ELeftOutWhy::eDoesNotFit
                                                                 : ELeftOutWhy::eDamaged;
}

bool CommitBytes(const QString& path, const uint8_t* data, size_t size, QString* why, int* errorNumber) {
  return CommitFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), why,
                    errorNumber);
}

}  // namespace

namespace {

// CommitResultWithMetadata, or with `into` the written bytes handed back
// instead of committed (`path` then names the result in the log only).
bool WriteResultMetadata(const QString& path, int format, const uint8_t* data, size_t size,
                         const CMasterMetadata& master, const SResultFacts& facts, QString* why, int* errorNumber,
                         std::vector<SLeftOutMetadata>* leftOutOut, QByteArray* into) {
  auto CommitBytes = [into](const QString& target, const uint8_t* bytes, size_t n, QString* reason, int* number) {
    if (!into) return ::CommitBytes(target, bytes, n, reason, number);
    *into = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(n));
    return true;
  };
  if (!data || size == 0) {
    if (why) *why = QStringLiteral("nothing to write");
    return false;
  }
  StartExiv2();
  std::vector<SLeftOutMetadata> leftOut;
  auto finish = [&](bool ok) {
    for (const SLeftOutMetadata& l : leftOut)
      Print(QStringLiteral("Left out of %1: %2").arg(path, LeftOutLine(l)));
    if (leftOutOut) *leftOutOut = std::move(leftOut);
    return ok;
  };
  const auto& m = SResultMetadataWriter::Of(master);
  SWrite w{data, size, format, master, facts, m.xmp};
  std::unique_ptr<Exiv2::Image> written;
  Exiv2::Blob pngExif;
  std::vector<QByteArray> extendedXmp;
  {
    CListen listen;
    unsigned kinds = 0;
    try {
      std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(data, long(size)).release());
      image->readMetadata();
      kinds = SResultMetadataWriter::Kinds(w, *image, &leftOut);
    } catch (const std::exception& e) {
      // The encoder's own file is not read: nothing can be added to it.
      Leave(leftOut, EMetadataKind::eExif, ELeftOutWhy::eDamaged, listen.why(&e));
      return finish(CommitBytes(path, data, size, why, errorNumber));
    }
    // A JPEG's XMP beyond one segment: the rest as extended XMP, as the
    // packet was split where it was read.
    if ((kinds & kXmp) && format == FIF_JPEG && m.xmp.size() > kJpegXmpPacket) {
      if (m.xmpStandard.empty()) {
        Leave(leftOut, EMetadataKind::eXmp, ELeftOutWhy::eDoesNotFit, m.xmpUnsplit);
        kinds &= ~kXmp;
      } else {
        w.xmp = m.xmpStandard;
        extendedXmp = ExtendedXmpSegments(m.xmpExtended);
      }
    }
    std::vector<std::string> dropped;
    try {
      written = SResultMetadataWriter::Write(w, kinds, &pngExif);
      dropped = listen.dropped();
    } catch (const std::exception& e) {
      Print(QStringLiteral("Metadata of %1 written kind by kind: %2").arg(path, listen.why(&e)));
      // Kind by kind, each added to those that went in.
      unsigned in = 0;
      dropped.clear();
      for (const auto& [bit, kind] : kWriteKinds) {
        if (!(kinds & bit)) continue;
        if (bit == kMakerNote && !(in & kExif)) {
          // The maker note goes only inside the EXIF it belongs to.
          for (const SLeftOutMetadata& l : std::vector<SLeftOutMetadata>(leftOut))
            if (l.kind == EMetadataKind::eExif)
              Leave(leftOut, EMetadataKind::eMakerNote, l.why,
                    QStringLiteral("its EXIF is left out: ") + l.detail);
          continue;
        }
        listen.clear();
        try {
          Exiv2::Blob exif;
          written = SResultMetadataWriter::Write(w, in | bit, &exif);
          pngExif = std::move(exif);
          in |= bit;
          dropped = listen.dropped();
        } catch (const std::exception& k) {
          Leave(leftOut, kind, WhyOf(k), listen.why(&k));
        }
      }
      if (!(in & kXmp)) extendedXmp.clear();
      if (!written) return finish(CommitBytes(path, data, size, why, errorNumber));
    }
    // Tags too large for the segment the format's EXIF goes into.
    for (const std::string& key : dropped) {
      const auto it =
          std::find_if(m.exif.begin(), m.exif.end(), [&](const Exiv2::Exifdatum& d) { return d.key() == key; });
      const bool note = it != m.exif.end() && IsMakerNote(*it);
      Leave(leftOut, note ? EMetadataKind::eMakerNote : EMetadataKind::eExif, ELeftOutWhy::eDoesNotFit,
            QStringLiteral("%1 of %2 bytes does not fit the result's EXIF segment")
                .arg(QString::fromStdString(key))
                .arg(it != m.exif.end() ? qlonglong(it->size()) : 0));
    }
  }
  Exiv2::BasicIo& io = written->io();
  if (io.open() != 0) {
    Leave(leftOut, EMetadataKind::eExif, ELeftOutWhy::eDamaged, QStringLiteral("exiv2's result was not read"));
    return finish(CommitBytes(path, data, size, why, errorNumber));
  }
  const Exiv2::byte* out = io.mmap();
  const size_t outSize = size_t(io.size());
  bool ok = false;
  if (!extendedXmp.empty()) {
    QByteArray withExtended;
    QString failed;
    if (AddJpegApp1Segments(out, outSize, extendedXmp, &withExtended, &failed)) {
      ok = CommitFile(path, withExtended, why, errorNumber);
    } else {
      Leave(leftOut, EMetadataKind::eXmp, ELeftOutWhy::eDoesNotFit,
            QStringLiteral("its extended part was not added: ") + failed);
      ok = CommitBytes(path, out, outSize, why, errorNumber);
    }
  } else if (!pngExif.empty()) {
    ok = CommitPngWithExif(path, out, outSize, pngExif, why, errorNumber, into);
  } else {
    ok = CommitBytes(path, out, outSize, why, errorNumber);
  }
  io.munmap();
  io.close();
  return finish(ok);
}

}  // namespace

bool CommitResultWithMetadata(const QString& path, int format, const uint8_t* data, size_t size,
                              const CMasterMetadata& master, const SResultFacts& facts, QString* why,
                              int* errorNumber, std::vector<SLeftOutMetadata>* leftOut) {
  return WriteResultMetadata(path, format, data, size, master, facts, why, errorNumber, leftOut, nullptr);
}

std::vector<STiffTag> TiffColourTags(const CMasterMetadata& master) {
  return SResultMetadataWriter::ColourTags(master);
}

namespace {

// The written bytes of a result handed back in `out` instead of committed.
bool ResultMetadataInto(const QString& path, int format, const uint8_t* data, size_t size,
                        const CMasterMetadata& master, const SResultFacts& facts, QByteArray* out, QString* why,
                        std::vector<SLeftOutMetadata>* leftOut) {
  if (!out) return false;
  out->clear();
  return WriteResultMetadata(path, format, data, size, master, facts, why, nullptr, leftOut, out) &&
         !out->isEmpty();
}

}  // namespace

bool TiffWithMetadata(const QString& path, const uint8_t* data, size_t size, const CMasterMetadata& master,
                      const SResultFacts& facts, QByteArray* out, QString* why,
                      std::vector<SLeftOutMetadata>* leftOut) {
  return ResultMetadataInto(path, FIF_TIFF, data, size, master, facts, out, why, leftOut);
}

bool PngWithMetadata(const QString& path, const uint8_t* data, size_t size, const CMasterMetadata& master,
                     const SResultFacts& facts, QByteArray* out, QString* why,
                     std::vector<SLeftOutMetadata>* leftOut) {
  return ResultMetadataInto(path, FIF_PNG, data, size, master, facts, out, why, leftOut);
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
