// Each kind of a photo's metadata reaches the results on its own: a kind
// that is damaged (an XMP packet that is not XML, a maker note with an entry
// out of bounds) or that is a sound profile of another colour space is left
// out alone, with why, and exiftool reads every other kind from every
// result. A JPEG result takes a profile and an XMP larger than one segment;
// a pointer tag of the photo never travels as a value (the result's
// directories are a tree); a kind far beyond what cameras and editors write
// is left out on reading.

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>
#include <jpeglib.h>
#include <lcms2.h>
#include <tiffio.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/decode_client.h"
#include "files/photo_metadata.h"
#include "files/result_writer.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"
#include "support/process_memory.h"

using namespace extest;
using testsupport::GreyProfile;
using testsupport::SavedProfile;

namespace {

double Tone8(int x, int y, int c) { return double((x * 9 + y * 5 + c * 70) % 256); }
double Tone16(int x, int y, int c) { return Tone8(x, y, c) * 257.0; }

void Be16(QByteArray& b, uint32_t v) { b.append(char(v >> 8)).append(char(v)); }
void Be32(QByteArray& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.append(char(v >> s));
}

// A big-endian TIFF structure written entry by entry: the EXIF block a
// camera would write, built here so that it can carry the faults under test.
struct SEntry {
  uint16_t tag;
  uint16_t type;
  uint32_t count;
  QByteArray value;  // empty: `offset` is the value (a pointer)
  uint32_t offset = 0;
};

QByteArray Directory(const std::vector<SEntry>& entries, uint32_t at) {
  QByteArray head, data;
  Be16(head, uint32_t(entries.size()));
  const uint32_t dataAt = at + 2 + 12 * uint32_t(entries.size()) + 4;
  for (const SEntry& e : entries) {
    Be16(head, e.tag);
    Be16(head, e.type);
    Be32(head, e.count);
    if (e.value.isEmpty()) {
      Be32(head, e.offset);
    } else if (e.value.size() <= 4) {
      head.append(e.value.leftJustified(4, '\0'));
    } else {
      Be32(head, dataAt + uint32_t(data.size()));
      data.append(e.value);
      if (data.size() % 2) data.append('\0');
    }
  }
  Be32(head, 0);
  return head + data;
}

QByteArray Text(const char* s) { return QByteArray(s, qsizetype(std::strlen(s)) + 1); }
QByteArray Rationals(std::initializer_list<std::pair<uint32_t, uint32_t>> values) {
  QByteArray b;
  for (const auto& [n, d] : values) {
    Be32(b, n);
    Be32(b, d);
  }
  return b;
}

enum class EExifFault {
  eNone,
  eMakerNoteOutOfBounds,
  eExifPointerToFirstDirectory,
  eManyEntries,
  eMakerNoteManyEntries
};

// The camera's EXIF: make, model, artist, copyright; exposure time, f-number
// and date; a GPS position; with the fault asked for.
QByteArray CameraExif(EExifFault fault) {
  // A maker note of the maker's layout (its own TIFF header, offsets from
  // it): a sound entry and one that points out of the block.
  QByteArray note("Nikon\0\x02\x10\0\0MM\0*\0\0\0\x08", 18);
  Be16(note, 2);
  Be16(note, 0x0002);  // ISO, sound
  Be16(note, 3);
  Be32(note, 2);
  Be16(note, 0);
  Be16(note, 200);
  Be16(note, 0x0084);
  Be16(note, 5);
  Be32(note, 4);
  Be32(note, 0xFFFFFFF0u);
  Be32(note, 0);
  auto first = [](uint32_t exif, uint32_t gps) {
    return std::vector<SEntry>{{0x010F, 2, 18, Text("NIKON CORPORATION")},
                               {0x0110, 2, 8, Text("Model 7")},
                               {0x013B, 2, 12, Text("Ann Example")},
                               {0x8298, 2, 21, Text("(c) 2024 Ann Example")},
                               {0x8769, 4, 1, {}, exif},
                               {0x8825, 4, 1, {}, gps}};
  };
  const uint32_t exifAt = 8 + uint32_t(Directory(first(0, 0), 8).size());
  std::vector<SEntry> exif{{0x829A, 5, 1, Rationals({{1, 250}})},
                           {0x829D, 5, 1, Rationals({{56, 10}})},
                           {0x9003, 2, 20, Text("2024:05:06 07:08:09")}};
  if (fault == EExifFault::eMakerNoteOutOfBounds) exif.push_back({0x927C, 7, uint32_t(note.size()), note});
  // A maker note of more entries than exiv2 reads in a directory, each sound.
  if (fault == EExifFault::eMakerNoteManyEntries) {
    QByteArray many("Nikon\0\x02\x10\0\0MM\0*\0\0\0\x08", 18);
    Be16(many, 300);
    for (uint32_t i = 0; i < 300; ++i) {
      Be16(many, 0x0100 + i);
      Be16(many, 3);
      Be32(many, 1);
      Be32(many, 0x00070000);
    }
    Be32(many, 0);
    exif.push_back({0x927C, 7, uint32_t(many.size()), many});
  }
  // An EXIF pointer inside the EXIF directory, back to the first one.
  if (fault == EExifFault::eExifPointerToFirstDirectory) exif.push_back({0x8769, 4, 1, {}, 8});
  // Far more entries than exiv2 reads in a directory, each a real value,
  // all before the standard's (in ascending order).
  if (fault == EExifFault::eManyEntries)
    for (uint32_t i = 0; i < 5000; ++i)
      exif.insert(exif.begin() + i, {uint16_t(0x1000 + i), 3, 1, QByteArray("\0\x07", 2)});
  const QByteArray exifIfd = Directory(exif, exifAt);
  const uint32_t gpsAt = exifAt + uint32_t(exifIfd.size());
  const QByteArray gps = Directory({{0x0001, 2, 2, Text("N")},
                                    {0x0002, 5, 3, Rationals({{48, 1}, {6, 1}, {0, 1}})},
                                    {0x0003, 2, 2, Text("E")},
                                    {0x0004, 5, 3, Rationals({{11, 1}, {30, 1}, {0, 1}})}},
                                   gpsAt);
  return QByteArray("MM\0*\0\0\0\x08", 8) + Directory(first(exifAt, gpsAt), 8) + exifIfd + gps;
}

// The EXIF block in a JPEG (an APP1 segment after the first one) or a PNG
// (an eXIf chunk before the picture data).
QByteArray WithExif(const QByteArray& file, const QByteArray& tiff) {
  if (file.startsWith("\xFF\xD8")) {
    const int firstLength = (uchar(file[4]) << 8) | uchar(file[5]);
    QByteArray segment("\xFF\xE1", 2);
    Be16(segment, uint32_t(tiff.size()) + 8);
    segment.append(QByteArray("Exif\0\0", 6)).append(tiff);
    return file.left(4 + firstLength) + segment + file.mid(4 + firstLength);
  }
  const qsizetype idat = file.indexOf("IDAT") - 4;
  QByteArray chunk;
  Be32(chunk, uint32_t(tiff.size()));
  chunk.append("eXIf").append(tiff);
  Be32(chunk, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4))));
  return file.left(idat) + chunk + file.mid(idat);
}

// The XMP packet made not well-formed XML (its last closing tag misspelt),
// the PNG chunk holding it with its checksum made again.
QByteArray XmpNotXml(QByteArray file) {
  const qsizetype at = file.indexOf("</rdf:RDF>");
  if (at < 0) return {};
  file.replace(at, 10, "</rdf:RDX>");
  if (file.startsWith("\x89PNG")) {
    qsizetype p = 8;
    while (p + 12 <= file.size()) {
      const uint32_t length =
          (uchar(file[p]) << 24) | (uchar(file[p + 1]) << 16) | (uchar(file[p + 2]) << 8) | uchar(file[p + 3]);
      if (at >= p && at < p + 12 + qsizetype(length)) {
        const uint32_t crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(file.constData() + p + 4), uInt(length + 4)));
        QByteArray c;
        Be32(c, crc);
        file.replace(p + 8 + length, 4, c);
        break;
      }
      p += 12 + qsizetype(length);
    }
  }
  return file;
}

// A sound RGB profile of about `bytes` bytes: sRGB's primaries, tabulated
// curves and a long description.
QByteArray LargeRgbProfile(size_t bytes) {
  std::vector<cmsUInt16Number> table(4096);
  for (size_t i = 0; i < table.size(); ++i) table[i] = cmsUInt16Number(i * 65535 / (table.size() - 1));
  cmsToneCurve* curve = cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(table.size()), table.data());
  cmsToneCurve* curves[3] = {curve, curve, curve};
  cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
  cmsHPROFILE h = cmsCreateRGBProfile(cmsD50_xyY(), &primaries, curves);
  cmsFreeToneCurve(curve);
  const size_t text = bytes > 40000 ? (bytes - 40000) / 2 : 16;
  std::string description = "Large test profile ";
  description.resize(text, 'x');
  cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
  cmsMLUsetASCII(mlu, "en", "US", description.c_str());
  cmsWriteTag(h, cmsSigProfileDescriptionTag, mlu);
  cmsMLUfree(mlu);
  return SavedProfile(h);
}

// An editor's XMP of about `bytes` bytes: a title and a long history.
QByteArray EditorXmp(int steps) {
  QByteArray x =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
      "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
      "xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" "
      "xmlns:stEvt=\"http://ns.adobe.com/xap/1.0/sType/ResourceEvent#\">"
      "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour</rdf:li></rdf:Alt></dc:title>"
      "<xmpMM:History><rdf:Seq>";
  for (int i = 0; i < steps; ++i)
    x += QStringLiteral(
             "<rdf:li rdf:parseType=\"Resource\"><stEvt:action>saved</stEvt:action>"
             "<stEvt:softwareAgent>Editor step %1</stEvt:softwareAgent>"
             "<stEvt:changed>/metadata</stEvt:changed></rdf:li>")
             .arg(i)
             .toUtf8();
  x += "</rdf:Seq></xmpMM:History></rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>";
  return x;
}

bool RunExifTool(const QStringList& arguments) {
  QProcess p;
  p.start(QStringLiteral("exiftool"), arguments);
  return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// exiv2's reading of a written file; null when it does not read it.
std::unique_ptr<Exiv2::Image> Exiv2ReadingOf(const QString& path) {
  try {
    std::unique_ptr<Exiv2::Image> image(
        Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString()).release());
    image->readMetadata();
    return image;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The profile a JPEG holds, as the JPEG library reads its segments.
QByteArray JpegProfile(const QString& path) {
  const QByteArray file = ReadAll(path);
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()), (unsigned long)(file.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
  QByteArray profile;
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
    JOCTET* data = nullptr;
    unsigned int size = 0;
    if (jpeg_read_icc_profile(&info, &data, &size))
      profile = QByteArray(reinterpret_cast<char*>(data), qsizetype(size));
    std::free(data);
  }
  jpeg_destroy_decompress(&info);
  return profile;
}

// The directories of a TIFF file followed from its header through every
// pointer tag (EXIF, GPS, interoperability, SubIFDs and any tag of the IFD
// type), at most `bound`; false at the first directory reached twice.
bool DirectoriesAreATree(const QByteArray& f, int bound, int* count, std::string* where) {
  if (f.size() < 8) return false;
  const bool le = f[0] == 'I';
  auto u16 = [&](qsizetype at) -> uint32_t {
    return le ? uchar(f[at]) | uchar(f[at + 1]) << 8 : uchar(f[at]) << 8 | uchar(f[at + 1]);
  };
  auto u32 = [&](qsizetype at) -> uint32_t {
    return le ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
  };
  std::set<uint32_t> seen;
  std::vector<uint32_t> todo{u32(4)};
  *count = 0;
  while (!todo.empty()) {
    const uint32_t at = todo.back();
    todo.pop_back();
    if (at == 0) continue;
    if (!seen.insert(at).second) {
      *where = "directory at " + std::to_string(at) + " reached twice";
      return false;
    }
    if (++*count > bound || qsizetype(at) + 2 > f.size()) {
      *where = "more than the bound, or outside the file";
      return false;
    }
    const uint32_t n = u16(at);
    if (qsizetype(at) + 2 + qsizetype(n) * 12 + 4 > f.size()) return false;
    for (uint32_t i = 0; i < n; ++i) {
      const qsizetype e = qsizetype(at) + 2 + qsizetype(i) * 12;
      const uint32_t tag = u16(e), type = u16(e + 2), c = u32(e + 4);
      const bool pointer = tag == 0x8769 || tag == 0x8825 || tag == 0xA005 || tag == 0x014A || type == 13;
      if (!pointer) continue;
      if (c == 1) todo.push_back(u32(e + 8));
      else if (c > 1 && c < 64 && qsizetype(u32(e + 8)) + qsizetype(c) * 4 <= f.size())
        for (uint32_t k = 0; k < c; ++k) todo.push_back(u32(qsizetype(u32(e + 8)) + k * 4));
    }
    todo.push_back(u32(at + 2 + qsizetype(n) * 12));
  }
  return true;
}

QJsonArray Read(const QStringList& files) {
  return testsupport::ExifToolJson(
      files,
      {QStringLiteral("Make"), QStringLiteral("Model"), QStringLiteral("ExposureTime"),
       QStringLiteral("DateTimeOriginal"), QStringLiteral("Artist"), QStringLiteral("Copyright"),
       QStringLiteral("GPSLatitude"), QStringLiteral("GPSLongitude"), QStringLiteral("Keywords"),
       QStringLiteral("Title"), QStringLiteral("HistorySoftwareAgent"), QStringLiteral("ProfileDescription")},
      {QStringLiteral("-G1")});
}

QJsonObject TagsOf(const QJsonArray& all, const QString& path) {
  for (const QJsonValue v : all)
    if (QFileInfo(v.toObject().value(QStringLiteral("SourceFile")).toString()) == QFileInfo(path))
      return v.toObject();
  return {};
}

}  // namespace

class ResultMetadataKinds : public ExposureTest {
 protected:
  // A photo of `kind` ("jpg", "png", "tif") made by the image library.
  QString Picture(const QString& name) {
    const QString path = Path(name);
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    FIBITMAP* b = jpeg ? MakeBitmap(FIT_BITMAP, 24, 32, 24, Tone8) : MakeBitmap(FIT_RGB16, 48, 32, 24, Tone16);
    const bool saved = b && Save(b,
                                 jpeg                                   ? FIF_JPEG
                                 : name.endsWith(QLatin1String(".png")) ? FIF_PNG
                                                                        : FIF_TIFF,
                                 path, jpeg ? 95 : 0);
    if (b) FreeImage_Unload(b);
    return saved ? path : QString();
  }

  // At least 32 pixels each way for a JPEG 2000 encoder's resolution levels.
  SResultWriteOutcome Write(const QString& source, const QString& result, int width = 40, int height = 30) {
    const std::vector<uint16_t> image = extest::Picture(width, height);
    SResultSaveRequest request = testsupport::FreshSaveRequest(Path(result), 100, source);
    return writeResult(request, image.data(), width, height);
  }
};

// Bytes exiv2 throws on while it only types them (found by fuzzing): the
// photo has no metadata, and the result is written without it.
TEST_F(ResultMetadataKinds, BytesExiv2CannotTypeGiveNoMetadata) {
  const QByteArray bytes = QByteArray::fromBase64("SUmJUE5HKgAIAA0K");
  ASSERT_EQ(bytes.size(), 12);
  const CMasterMetadata fromBytes =
      CMasterMetadata::ReadBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
  EXPECT_TRUE(fromBytes.IsEmpty());
  const QString source = Path(QStringLiteral("typeless.tif"));
  ASSERT_TRUE(WriteAll(source, bytes));
  EXPECT_TRUE(CMasterMetadata::Read(source).IsEmpty());
  const SResultWriteOutcome outcome = Write(source, QStringLiteral("typeless_result.jpg"));
  EXPECT_TRUE(outcome.bWritten) << outcome.strError.toStdString();
}

// A master whose metadata reader stops, loops or runs out of memory: the
// result is written without its metadata, and the user is told why.
TEST_F(ResultMetadataKinds, AMasterWhoseMetadataReaderStopsIsToldAndTheResultWritten) {
  const QString source = Path(QStringLiteral("master.jpg"));
  ASSERT_TRUE(Write(QString(), QStringLiteral("master.jpg")).bWritten);
  qputenv("VEXO_DECODE_HELPER_SECONDS", "2");
  const struct {
    const char* fault;
    const char* reason;
  } cases[] = {
      {"abort", "its decoder stopped."},
      {"loop", "it took longer than 2 seconds to decode."},
      {"allocate", "it needs more memory than the program allows."},
  };
  for (const auto& c : cases) {
    StopDecodeHelpers();
    qputenv("VEXO_DECODE_HELPER_FAULT", c.fault);
    const SResultWriteOutcome outcome = Write(source, QStringLiteral("result_%1.jpg").arg(c.fault));
    qunsetenv("VEXO_DECODE_HELPER_FAULT");
    EXPECT_TRUE(outcome.bWritten) << c.fault << ": " << outcome.strError.toStdString();
    ASSERT_EQ(outcome.leftOut.size(), 1) << c.fault;
    EXPECT_TRUE(outcome.leftOut[0].contains(source)) << outcome.leftOut[0].toStdString();
    const QString told = QStringLiteral("master.jpg could not be opened: ");
    // Under the address checker an endless allocation ends by the time limit.
    if (testsupport::kAddressLimitHolds || std::strcmp(c.fault, "allocate") != 0) {
      EXPECT_TRUE(outcome.leftOut[0].endsWith(told + QLatin1String(c.reason))) << outcome.leftOut[0].toStdString();
    } else {
      EXPECT_TRUE(outcome.leftOut[0].contains(told)) << outcome.leftOut[0].toStdString();
    }
  }
  qunsetenv("VEXO_DECODE_HELPER_SECONDS");
  StopDecodeHelpers();
  // The helper at work again: the same master's result is told nothing.
  EXPECT_TRUE(Write(source, QStringLiteral("result_sound.jpg")).leftOut.isEmpty());
}

// The damaged kind is left out of every result, alone and once, with why;
// exiftool reads every other kind from each.
TEST_F(ResultMetadataKinds, ADamagedKindIsLeftOutAloneFromEveryResult) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString grey = Path(QStringLiteral("grey.icc"));
  ASSERT_TRUE(WriteAll(grey, GreyProfile()));
  enum class EFault { eXmpNotXml, eMakerNote, eGreyProfile };
  const struct {
    const char* name;
    EFault fault;
    EMetadataKind kind;
    ELeftOutWhy why;
  } cases[] = {
      {"xmp_not_xml.jpg", EFault::eXmpNotXml, EMetadataKind::eXmp, ELeftOutWhy::eDamaged},
      {"xmp_not_xml.png", EFault::eXmpNotXml, EMetadataKind::eXmp, ELeftOutWhy::eDamaged},
      {"xmp_not_xml.tif", EFault::eXmpNotXml, EMetadataKind::eXmp, ELeftOutWhy::eDamaged},
      {"maker_note.jpg", EFault::eMakerNote, EMetadataKind::eMakerNote, ELeftOutWhy::eDamaged},
      {"maker_note.png", EFault::eMakerNote, EMetadataKind::eMakerNote, ELeftOutWhy::eDamaged},
      {"grey_profile.jpg", EFault::eGreyProfile, EMetadataKind::eProfile, ELeftOutWhy::eNotRgb},
      {"grey_profile.tif", EFault::eGreyProfile, EMetadataKind::eProfile, ELeftOutWhy::eNotRgb},
  };
  QStringList results;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString source = Picture(QLatin1String(c.name));
    ASSERT_FALSE(source.isEmpty());
    QStringList tags{QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-overwrite_original"),
                     QStringLiteral("-XMP-dc:Title=Harbour"), QStringLiteral("-IPTC:Keywords=Boats")};
    if (c.fault == EFault::eMakerNote) {
      // The camera's block as it is; exiftool adds the rest around it.
      ASSERT_TRUE(WriteAll(source, WithExif(ReadAll(source), CameraExif(EExifFault::eMakerNoteOutOfBounds))));
    } else {
      tags << QStringLiteral("-IFD0:Make=NIKON CORPORATION") << QStringLiteral("-IFD0:Model=Model 7")
           << QStringLiteral("-ExifIFD:ExposureTime=1/250")
           << QStringLiteral("-ExifIFD:DateTimeOriginal=2024:05:06 07:08:09")
           << QStringLiteral("-IFD0:Artist=Ann Example") << QStringLiteral("-IFD0:Copyright=(c) 2024 Ann Example")
           << QStringLiteral("-GPS:GPSLatitude=48.1") << QStringLiteral("-GPS:GPSLatitudeRef=N")
           << QStringLiteral("-GPS:GPSLongitude=11.5") << QStringLiteral("-GPS:GPSLongitudeRef=E");
    }
    if (c.fault == EFault::eGreyProfile) tags << QStringLiteral("-ICC_Profile<=") + grey;
    ASSERT_TRUE(RunExifTool(tags << source));
    if (c.fault == EFault::eXmpNotXml) {
      const QByteArray damaged = XmpNotXml(ReadAll(source));
      ASSERT_FALSE(damaged.isEmpty());
      ASSERT_TRUE(WriteAll(source, damaged));
    }
    // On reading: the one kind, with why.
    const CMasterMetadata master = CMasterMetadata::Read(source);
    ASSERT_EQ(master.LeftOut().size(), 1u);
    EXPECT_EQ(master.LeftOut()[0].kind, c.kind);
    EXPECT_EQ(master.LeftOut()[0].why, c.why);
    EXPECT_FALSE(master.LeftOut()[0].detail.isEmpty());
    if (c.fault == EFault::eXmpNotXml) {
      EXPECT_TRUE(master.LeftOut()[0].detail.contains(QLatin1String("201")));
    }
    for (const char* ending : {".jpg", ".tiff", ".png"}) {
      const QString result = QFileInfo(source).completeBaseName() + QStringLiteral("_") +
                             QFileInfo(source).suffix() + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      scope.messages.clear();
      const SResultWriteOutcome outcome = Write(source, result);
      ASSERT_TRUE(outcome.bWritten) << outcome.strError.toStdString();
      // Told once, in the outcome and as a warning, naming the photo.
      ASSERT_EQ(outcome.leftOut.size(), 1);
      EXPECT_EQ(outcome.leftOut[0], LeftOutMetadataText(master.LeftOut()[0], source));
      EXPECT_TRUE(outcome.leftOut[0].contains(source));
      int warnings = 0;
      for (const SMessage& m : scope.messages) warnings += m.iLevel == kProgressLevelWarning;
      EXPECT_EQ(warnings, 1);
      results << Path(result);
    }
  }
  const QJsonArray all = Read(results);
  ASSERT_EQ(all.size(), results.size());
  for (const QString& path : results) {
    SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
    const QJsonObject t = TagsOf(all, path);
    auto text = [&](const char* key) { return t.value(QLatin1String(key)).toVariant().toString(); };
    EXPECT_EQ(text("IFD0:Make"), QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(text("IFD0:Model"), QStringLiteral("Model 7"));
    EXPECT_EQ(text("ExifIFD:ExposureTime"), QStringLiteral("0.004"));
    EXPECT_EQ(text("ExifIFD:DateTimeOriginal"), QStringLiteral("2024:05:06 07:08:09"));
    EXPECT_EQ(text("IFD0:Artist"), QStringLiteral("Ann Example"));
    EXPECT_EQ(text("IFD0:Copyright"), QStringLiteral("(c) 2024 Ann Example"));
    EXPECT_NEAR(t.value(QStringLiteral("GPS:GPSLatitude")).toDouble(), 48.1, 1e-6);
    EXPECT_NEAR(t.value(QStringLiteral("GPS:GPSLongitude")).toDouble(), 11.5, 1e-6);
    EXPECT_EQ(text("IPTC:Keywords"), QStringLiteral("Boats"));
    const bool xmpDamaged = path.contains(QLatin1String("xmp_not_xml"));
    EXPECT_EQ(text("XMP-dc:Title"), xmpDamaged ? QString() : QStringLiteral("Harbour"));
    EXPECT_TRUE(text("ICC_Profile:ProfileDescription").isEmpty() || !path.contains(QLatin1String("grey")));
  }
}

// A JPEG result takes a 100 KB XMP (the part beyond one segment as
// extended XMP) and a 1 MB profile (a chain of segments, byte for byte) with
// every other kind; a profile beyond 255 segments is left out of the JPEG
// alone, and a TIFF result takes it.
TEST_F(ResultMetadataKinds, AJpegResultTakesKindsLargerThanOneSegment) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QByteArray xmp = EditorXmp(700);
  ASSERT_GT(xmp.size(), 100000);
  const struct {
    const char* name;
    size_t profile;
    bool jpegTakesProfile;
  } cases[] = {{"large_kinds.tif", size_t(1) << 20, true}, {"huge_profile.png", size_t(17) << 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString source = Picture(QLatin1String(c.name));
    const QString xmpFile = Path(QStringLiteral("editor.xmp")), iccFile = Path(QStringLiteral("large.icc"));
    const QByteArray profile = LargeRgbProfile(c.profile);
    ASSERT_GE(size_t(profile.size()), c.profile - 65536);
    ASSERT_FALSE(UsableIccProfile(profile).isEmpty());
    ASSERT_TRUE(WriteAll(xmpFile, xmp) && WriteAll(iccFile, profile));
    ASSERT_TRUE(RunExifTool(
        {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-XMP<=") + xmpFile,
         QStringLiteral("-ICC_Profile<=") + iccFile, QStringLiteral("-IFD0:Make=NIKON CORPORATION"),
         QStringLiteral("-IFD0:Model=Model 7"), QStringLiteral("-ExifIFD:ExposureTime=1/250"),
         QStringLiteral("-ExifIFD:DateTimeOriginal=2024:05:06 07:08:09"), QStringLiteral("-GPS:GPSLatitude=48.1"),
         QStringLiteral("-GPS:GPSLatitudeRef=N"), QStringLiteral("-IPTC:Keywords=Boats"), source}));
    const QString jpeg = Path(QFileInfo(source).completeBaseName() + QStringLiteral("_result.jpg"));
    const QString tiff = Path(QFileInfo(source).completeBaseName() + QStringLiteral("_result.tiff"));
    const SResultWriteOutcome toJpeg = Write(source, QFileInfo(jpeg).fileName());
    ASSERT_TRUE(toJpeg.bWritten) << toJpeg.strError.toStdString();
    EXPECT_EQ(toJpeg.leftOut.size(), c.jpegTakesProfile ? 0 : 1) << toJpeg.leftOut.join('\n').toStdString();
    const SResultWriteOutcome toTiff = Write(source, QFileInfo(tiff).fileName());
    ASSERT_TRUE(toTiff.bWritten) << toTiff.strError.toStdString();
    EXPECT_TRUE(toTiff.leftOut.isEmpty()) << toTiff.leftOut.join('\n').toStdString();
    // The profile byte for byte, as the JPEG library reads the chain, and lcms2 reads it.
    const QByteArray back = JpegProfile(jpeg);
    if (c.jpegTakesProfile) {
      EXPECT_TRUE(back == profile) << back.size() << " bytes back of " << profile.size();
      cmsHPROFILE h = cmsOpenProfileFromMem(back.constData(), cmsUInt32Number(back.size()));
      EXPECT_NE(h, nullptr);
      if (h) cmsCloseProfile(h);
    } else {
      EXPECT_TRUE(back.isEmpty());
    }
    const QJsonArray all = Read({jpeg, tiff});
    for (const QString& path : {jpeg, tiff}) {
      SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
      const QJsonObject t = TagsOf(all, path);
      EXPECT_EQ(t.value(QStringLiteral("IFD0:Make")).toString(), QStringLiteral("NIKON CORPORATION"));
      EXPECT_EQ(t.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(),
                QStringLiteral("2024:05:06 07:08:09"));
      EXPECT_NEAR(t.value(QStringLiteral("GPS:GPSLatitude")).toDouble(), 48.1, 1e-6);
      EXPECT_EQ(t.value(QStringLiteral("IPTC:Keywords")).toVariant().toString(), QStringLiteral("Boats"));
      EXPECT_EQ(t.value(QStringLiteral("XMP-dc:Title")).toString(), QStringLiteral("Harbour"));
      // The whole history, its last step too.
      const QJsonArray history = t.value(QStringLiteral("XMP-xmpMM:HistorySoftwareAgent")).toArray();
      ASSERT_EQ(history.size(), 700);
      EXPECT_EQ(history.last().toString(), QStringLiteral("Editor step 699"));
    }
    const QByteArray tiffProfile = CMasterMetadata::Read(tiff).IccProfile();
    EXPECT_TRUE(tiffProfile == profile) << tiffProfile.size();
  }
}

// An EXIF directory holding an EXIF pointer back to the first directory:
// the TIFF results' directories are a tree, and exiftool reads them.
TEST_F(ResultMetadataKinds, ALoopedExifDirectoryGivesTiffResultsATree) {
  for (const char* name : {"looped.jpg", "looped.png"}) {
    SCOPED_TRACE(name);
    const QString source = Picture(QLatin1String(name));
    ASSERT_FALSE(source.isEmpty());
    ASSERT_TRUE(WriteAll(source, WithExif(ReadAll(source), CameraExif(EExifFault::eExifPointerToFirstDirectory))));
    for (const char* ending : {".tif", ".tiff"}) {
      const QString result = QFileInfo(source).completeBaseName() + QStringLiteral("_") +
                             QFileInfo(source).suffix() + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      ASSERT_TRUE(Write(source, result).bWritten);
      int directories = 0;
      std::string where;
      EXPECT_TRUE(DirectoriesAreATree(ReadAll(Path(result)), 64, &directories, &where)) << where;
      EXPECT_GE(directories, 3);  // the image's, EXIF and GPS
      if (!testsupport::HaveExiftool()) continue;
      QProcess p;
      p.start(QStringLiteral("exiftool"),
              {QStringLiteral("-s3"), QStringLiteral("-Make"), QStringLiteral("-ExposureTime"), Path(result)});
      const bool returned = p.waitForFinished(30000);
      if (!returned) p.kill();
      ASSERT_TRUE(returned) << "exiftool did not finish";
      EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).split('\n').value(0),
                QStringLiteral("NIKON CORPORATION"));
    }
  }
}

// A kind far beyond what cameras and editors write is left out on reading,
// with why; the other kinds stay.
TEST_F(ResultMetadataKinds, AKindFarTooLargeIsLeftOutOnReading) {
  // A TIFF with a 40 MB profile and a 20 MB XMP, and a PNG whose
  // compressed XMP inflates to 20 MB.
  const QString tif = Path(QStringLiteral("too_large.tif"));
  {
    TIFF* t = TIFFOpen(QFile::encodeName(tif).constData(), "w");
    ASSERT_NE(t, nullptr);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, 4);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, 4);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_MAKE, "NIKON CORPORATION");
    std::vector<char> profile(size_t(40) << 20, 'p'), xmp(size_t(20) << 20, ' ');
    TIFFSetField(t, TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.data());
    TIFFSetField(t, TIFFTAG_XMLPACKET, uint32_t(xmp.size()), xmp.data());
    std::vector<uint8_t> row(12, 100);
    for (uint32_t y = 0; y < 4; ++y) TIFFWriteScanline(t, row.data(), y, 0);
    TIFFClose(t);
  }
  const QString png = Picture(QStringLiteral("too_large.png"));
  {
    QByteArray file = ReadAll(png);
    const QByteArray text(size_t(20) << 20, ' ');
    std::vector<Bytef> packed(compressBound(uLong(text.size())));
    uLongf packedSize = uLongf(packed.size());
    ASSERT_EQ(
        compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.constData()), uLong(text.size())),
        Z_OK);
    QByteArray chunk;
    QByteArray body = QByteArray("XML:com.adobe.xmp\0\x01\0\0\0", 22) +
                      QByteArray(reinterpret_cast<const char*>(packed.data()), qsizetype(packedSize));
    Be32(chunk, uint32_t(body.size()));
    chunk.append("iTXt").append(body);
    Be32(chunk, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4))));
    const qsizetype idat = file.indexOf("IDAT") - 4;
    ASSERT_TRUE(WriteAll(png, WithExif(file.left(idat) + chunk + file.mid(idat), CameraExif(EExifFault::eNone))));
  }
  const struct {
    QString path;
    std::set<EMetadataKind> kinds;
  } cases[] = {{tif, {EMetadataKind::eProfile, EMetadataKind::eXmp}}, {png, {EMetadataKind::eXmp}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const CMasterMetadata master = CMasterMetadata::Read(c.path);
    std::set<EMetadataKind> left;
    for (const SLeftOutMetadata& l : master.LeftOut()) {
      EXPECT_EQ(l.why, ELeftOutWhy::eTooLarge);
      EXPECT_FALSE(l.detail.isEmpty());
      left.insert(l.kind);
    }
    EXPECT_EQ(left, c.kinds);
    EXPECT_TRUE(master.IccProfile().isEmpty());
    EXPECT_FALSE(master.IsEmpty());  // the camera's make is kept
    // Into every result format: the same kinds named, the make kept.
    for (const char* ending : {".jpg", ".tif", ".tiff", ".png", ".webp", ".jp2"}) {
      const QString result = QFileInfo(c.path).completeBaseName() + QStringLiteral("_r") + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      const SResultWriteOutcome outcome = Write(c.path, result, 48, 36);
      ASSERT_TRUE(outcome.bWritten);
      EXPECT_EQ(size_t(outcome.leftOut.size()), c.kinds.size()) << outcome.leftOut.join('\n').toStdString();
      if (testsupport::HaveExiftool()) {
        const QJsonObject t = testsupport::ExifTool(Path(result), {QStringLiteral("Make")});
        EXPECT_EQ(t.value(QStringLiteral("Make")).toString(), QStringLiteral("NIKON CORPORATION"));
      }
    }
  }
}

namespace {

// A JPEG's APP segments of one kind (marker, identifier): where each starts
// and its length with marker and length field.
std::vector<std::pair<qsizetype, qsizetype>> Segments(const QByteArray& f, uchar marker, const QByteArray& id) {
  std::vector<std::pair<qsizetype, qsizetype>> out;
  qsizetype p = 2;
  while (p + 4 <= f.size() && uchar(f[p]) == 0xFF && uchar(f[p + 1]) != 0xDA) {
    const qsizetype length = (uchar(f[p + 2]) << 8 | uchar(f[p + 3])) + 2;
    if (uchar(f[p + 1]) == marker && f.mid(p + 4, id.size()) == id) out.emplace_back(p, length);
    p += length;
  }
  return out;
}

enum class EDamage {
  eNone,
  eChainMissing,   // profile segments 1, 3 of 3
  eChainRepeated,  // 1, 1 (other bytes), 2, 3
  eChainCounts,    // the count changes along the chain
  eZtxtNotInflating,
  eMakerNote,
  eXmpNotXml,
  eLoopedPointer,
  eManyEntries,
  eLongUserComment,
  eGreyProfile,
};

// The damage done to a photo exiftool wrote.
QByteArray Damaged(QByteArray f, EDamage damage) {
  const auto icc = Segments(f, 0xE2, QByteArray("ICC_PROFILE\0", 12));
  switch (damage) {
    case EDamage::eChainMissing:
      if (icc.size() != 3) return {};
      return f.remove(icc[1].first, icc[1].second);
    case EDamage::eChainRepeated: {
      if (icc.size() != 3) return {};
      QByteArray again = f.mid(icc[0].first, icc[0].second);
      again[again.size() - 1] = char(again[again.size() - 1] ^ 0x5A);
      return f.insert(icc[1].first, again);
    }
    case EDamage::eChainCounts:
      if (icc.size() != 3) return {};
      f[icc[1].first + 4 + 13] = 4;
      return f;
    case EDamage::eZtxtNotInflating: {
      QByteArray chunk;
      const QByteArray body = QByteArray("Comment\0\0", 9) + QByteArray("\x78\x9C\xFF\xFF not zlib", 14);
      Be32(chunk, uint32_t(body.size()));
      chunk.append("zTXt").append(body);
      Be32(chunk,
           uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4))));
      const qsizetype idat = f.indexOf("IDAT") - 4;
      return f.left(idat) + chunk + f.mid(idat);
    }
    case EDamage::eXmpNotXml: return XmpNotXml(f);
    default: return f;
  }
}

// exiftool's warnings on validating each file, by file.
std::map<QString, QStringList> ValidationWarnings(const QStringList& files) {
  QProcess p;
  p.start(QStringLiteral("exiftool"), QStringList{QStringLiteral("-validate"), QStringLiteral("-warning"),
                                                  QStringLiteral("-a"), QStringLiteral("-j")}
                                          << files);
  p.waitForFinished(300000);
  std::map<QString, QStringList> out;
  const QJsonArray all = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
  for (const QJsonValue v : all) {
    const QJsonObject o = v.toObject();
    QStringList& warnings = out[QFileInfo(o.value(QStringLiteral("SourceFile")).toString()).fileName()];
    for (auto it = o.begin(); it != o.end(); ++it)
      if (it.key().startsWith(QLatin1String("Warning"))) {
        if (it.value().isArray())
          for (const QJsonValue w : it.value().toArray()) warnings << w.toString();
        else warnings << it.value().toString();
      }
  }
  return out;
}

}  // namespace

// Damaged photos of every kind of fault, each into every result format:
// the damaged kind alone is named, with its kind; every sound kind arrives
// (the profile byte for byte); exiftool's validation finds nothing in the
// results.
TEST_F(ResultMetadataKinds, EachDamageLeavesOutItsKindAloneInEveryFormat) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QByteArray profile = LargeRgbProfile(175000);
  ASSERT_GT(profile.size(), 2 * 65519);
  ASSERT_LT(profile.size(), 3 * 65519);
  const QString iccFile = Path(QStringLiteral("rgb.icc")), greyFile = Path(QStringLiteral("grey.icc"));
  ASSERT_TRUE(WriteAll(iccFile, profile) && WriteAll(greyFile, GreyProfile()));
  const QByteArray history = EditorXmp(700);
  const QString xmpFile = Path(QStringLiteral("history.xmp"));
  ASSERT_TRUE(WriteAll(xmpFile, history));
  const QString longComment = QString(70000, QLatin1Char('c'));
  const struct {
    const char* name;
    EDamage damage;
    std::set<EMetadataKind> named;  // on reading
  } cases[] = {
      {"sound.jpg", EDamage::eNone, {}},
      {"extended_xmp.jpg", EDamage::eNone, {}},
      {"chain_missing.jpg", EDamage::eChainMissing, {EMetadataKind::eProfile}},
      {"chain_repeated.jpg", EDamage::eChainRepeated, {EMetadataKind::eProfile}},
      {"chain_counts.jpg", EDamage::eChainCounts, {EMetadataKind::eProfile}},
      {"ztxt.png", EDamage::eZtxtNotInflating, {EMetadataKind::eComment}},
      {"maker_note.jpg", EDamage::eMakerNote, {EMetadataKind::eMakerNote}},
      {"xmp_not_xml.jpg", EDamage::eXmpNotXml, {EMetadataKind::eXmp}},
      {"looped.jpg", EDamage::eLoopedPointer, {}},
      {"many_entries.jpg", EDamage::eManyEntries, {EMetadataKind::eExif}},
      {"long_comment.tif", EDamage::eLongUserComment, {}},
      {"grey_profile.tif", EDamage::eGreyProfile, {EMetadataKind::eProfile}},
  };
  const char* endings[] = {".jpg", ".tif", ".tiff", ".png", ".webp", ".jp2"};
  QStringList results;
  std::map<QString, size_t> caseOf;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The extended XMP as the program writes it: a JPEG result of a TIFF
    // with the history, opened again.
    const bool viaJpegResult = QLatin1String(c.name) == QLatin1String("extended_xmp.jpg");
    QString source = Picture(viaJpegResult ? QStringLiteral("extended_xmp_master.tif") : QLatin1String(c.name));
    ASSERT_FALSE(source.isEmpty());
    if (c.damage == EDamage::eMakerNote || c.damage == EDamage::eLoopedPointer ||
        c.damage == EDamage::eManyEntries) {
      const EExifFault fault = c.damage == EDamage::eMakerNote     ? EExifFault::eMakerNoteOutOfBounds
                               : c.damage == EDamage::eManyEntries ? EExifFault::eManyEntries
                                                                   : EExifFault::eExifPointerToFirstDirectory;
      ASSERT_TRUE(WriteAll(source, WithExif(ReadAll(source), CameraExif(fault))));
    }
    QStringList tags{QStringLiteral("-q"),
                     QStringLiteral("-m"),
                     QStringLiteral("-overwrite_original"),
                     QStringLiteral("-XMP-dc:Title=Harbour"),
                     QStringLiteral("-IPTC:Keywords=Boats"),
                     QStringLiteral("-ICC_Profile<=") + (c.damage == EDamage::eGreyProfile ? greyFile : iccFile)};
    if (c.damage != EDamage::eMakerNote && c.damage != EDamage::eLoopedPointer &&
        c.damage != EDamage::eManyEntries)
      tags << QStringLiteral("-IFD0:Make=NIKON CORPORATION") << QStringLiteral("-ExifIFD:ExposureTime=1/250")
           << QStringLiteral("-ExifIFD:DateTimeOriginal=2024:05:06 07:08:09")
           << QStringLiteral("-GPS:GPSLatitude=48.1") << QStringLiteral("-GPS:GPSLatitudeRef=N");
    if (viaJpegResult) tags << QStringLiteral("-XMP<=") + xmpFile;
    if (c.damage == EDamage::eLongUserComment) tags << QStringLiteral("-UserComment=") + longComment;
    if (c.damage == EDamage::eManyEntries) tags = tags.mid(0, 6);
    // A TIFF's colour description, which its TIFF results keep.
    if (source.endsWith(QLatin1String(".tif")))
      tags << QStringLiteral("-IFD0:WhitePoint=0.3127 0.329")
           << QStringLiteral("-IFD0:PrimaryChromaticities=0.64 0.33 0.3 0.6 0.15 0.06");
    ASSERT_TRUE(RunExifTool(tags << source));
    if (viaJpegResult) {
      ASSERT_TRUE(Write(source, QLatin1String(c.name), 48, 36).bWritten);
      source = Path(QLatin1String(c.name));
      ASSERT_GT(Segments(ReadAll(source), 0xE1, QByteArray("http://ns.adobe.com/xmp/extension/")).size(), 0u);
    }
    const QByteArray damaged = Damaged(ReadAll(source), c.damage);
    ASSERT_FALSE(damaged.isEmpty());
    ASSERT_TRUE(WriteAll(source, damaged));

    const CMasterMetadata master = CMasterMetadata::Read(source);
    std::set<EMetadataKind> named;
    for (const SLeftOutMetadata& l : master.LeftOut()) {
      named.insert(l.kind);
      EXPECT_FALSE(l.detail.isEmpty());
    }
    EXPECT_EQ(named, c.named);
    for (const char* ending : endings) {
      const QString result = QFileInfo(source).completeBaseName() + QStringLiteral("_") +
                             QFileInfo(source).suffix() + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      const SResultWriteOutcome outcome = Write(source, result, 48, 36);
      ASSERT_TRUE(outcome.bWritten) << outcome.strError.toStdString();
      // The kinds named on reading, then only what the format cannot hold.
      for (const SLeftOutMetadata& l : master.LeftOut())
        EXPECT_TRUE(outcome.leftOut.contains(LeftOutMetadataText(l, source)));
      for (const QString& line : outcome.leftOut) {
        bool known = false;
        for (const SLeftOutMetadata& l : master.LeftOut()) known = known || line == LeftOutMetadataText(l, source);
        // A kind the format holds none of; the long comment does not fit a JPEG's EXIF segment.
        bool format = false;
        for (const EMetadataKind k : {EMetadataKind::eIptc, EMetadataKind::eComment, EMetadataKind::eExif})
          format =
              format || line == LeftOutMetadataText({k, ELeftOutWhy::eDoesNotFit, QStringLiteral("-")}, source);
        EXPECT_TRUE(known || format) << line.toStdString();
      }
      // exiv2 writes no tag beyond 4 KB into a JPEG's, WebP's or JPEG 2000's
      // EXIF when it is over 64 KB; that is said.
      const bool segmentExif =
          QLatin1String(ending) == ".jpg" || QLatin1String(ending) == ".webp" || QLatin1String(ending) == ".jp2";
      if (c.damage == EDamage::eLongUserComment && segmentExif) {
        EXPECT_TRUE(outcome.leftOut.contains(
            LeftOutMetadataText({EMetadataKind::eExif, ELeftOutWhy::eDoesNotFit, QStringLiteral("-")}, source)));
      }
      results << Path(result);
      caseOf[QFileInfo(Path(result)).fileName()] = size_t(&c - cases);
    }
  }
  const QJsonArray all = testsupport::ExifToolJson(
      results,
      {QStringLiteral("Make"), QStringLiteral("ExposureTime"), QStringLiteral("DateTimeOriginal"),
       QStringLiteral("GPSLatitude"), QStringLiteral("Keywords"), QStringLiteral("Title"),
       QStringLiteral("HistorySoftwareAgent"), QStringLiteral("UserComment"), QStringLiteral("ISO"),
       QStringLiteral("ProfileDescription"), QStringLiteral("WhitePoint"),
       QStringLiteral("PrimaryChromaticities")},
      {QStringLiteral("-G1")});
  ASSERT_EQ(all.size(), results.size());
  const std::map<QString, QStringList> warnings = ValidationWarnings(results);
  for (const QString& path : results) {
    const QString file = QFileInfo(path).fileName();
    SCOPED_TRACE(file.toStdString());
    const auto& c = cases[caseOf[file]];
    const QJsonObject t = TagsOf(all, path);
    auto text = [&](const char* key) { return t.value(QLatin1String(key)).toVariant().toString(); };
    const bool jpeg = file.endsWith(QLatin1String(".jpg")), webp = file.endsWith(QLatin1String(".webp"));
    EXPECT_EQ(text("IFD0:Make"), QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(text("ExifIFD:ExposureTime"), QStringLiteral("0.004"));
    EXPECT_EQ(text("ExifIFD:DateTimeOriginal"), QStringLiteral("2024:05:06 07:08:09"));
    EXPECT_NEAR(t.value(QStringLiteral("GPS:GPSLatitude")).toDouble(), 48.1, 1e-6);
    if (!webp) {
      EXPECT_EQ(text("IPTC:Keywords"), QStringLiteral("Boats"));
    }
    EXPECT_EQ(text("XMP-dc:Title"), c.damage == EDamage::eXmpNotXml ? QString() : QStringLiteral("Harbour"));
    if (QLatin1String(c.name) == QLatin1String("extended_xmp.jpg")) {
      EXPECT_EQ(t.value(QStringLiteral("XMP-xmpMM:HistorySoftwareAgent")).toArray().size(), 700);
    }
    if (c.damage == EDamage::eLongUserComment &&
        (file.endsWith(QLatin1String(".png")) || file.contains(QLatin1String(".tif")))) {
      EXPECT_EQ(text("ExifIFD:UserComment"), longComment);
    }
    if (c.damage == EDamage::eMakerNote) {  // the maker note's sound entry
      EXPECT_EQ(text("Nikon:ISO"), QStringLiteral("0 200"));
    }
    if (QLatin1String(c.name).endsWith(QLatin1String(".tif")) && file.contains(QLatin1String(".tif"))) {
      // libtiff keeps these rationals as floats.
      const struct {
        const char* key;
        std::vector<double> values;
      } colours[] = {{"IFD0:WhitePoint", {0.3127, 0.329}},
                     {"IFD0:PrimaryChromaticities", {0.64, 0.33, 0.3, 0.6, 0.15, 0.06}}};
      for (const auto& colour : colours) {
        const QStringList read = text(colour.key).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_EQ(size_t(read.size()), colour.values.size()) << colour.key;
        for (size_t i = 0; i < colour.values.size(); ++i)
          EXPECT_NEAR(read[qsizetype(i)].toDouble(), colour.values[i], 1e-7) << colour.key;
      }
    }
    const bool soundProfile = !c.named.count(EMetadataKind::eProfile);
    EXPECT_EQ(text("ICC_Profile:ProfileDescription").startsWith(QLatin1String("Large test profile")),
              soundProfile);
    // exiv2 reads the camera's make from each; the profile is byte for byte
    // what libjpeg, libpng and libtiff read (exiv2 for WebP and JPEG 2000).
    const std::unique_ptr<Exiv2::Image> image = Exiv2ReadingOf(path);
    ASSERT_TRUE(image);
    const auto make = image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Make"));
    EXPECT_TRUE(make != image->exifData().end() && make->toString() == "NIKON CORPORATION");
    QByteArray back;
    if (jpeg) back = JpegProfile(path);
    else if (file.endsWith(QLatin1String(".png"))) back = testsupport::ReadPngStrictly(path).icc;
    else if (file.contains(QLatin1String(".tif"))) back = testsupport::ReadTiffDirectories(path).icc;
    else if (image->iccProfileDefined())
      back = QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                        qsizetype(image->iccProfile()->size_));
    EXPECT_EQ(back == profile, soundProfile);
    EXPECT_EQ(back.isEmpty(), !soundProfile);
    const auto w = warnings.find(file);
    ASSERT_NE(w, warnings.end());
    QStringList found = w->second;
    // libtiff knows the IPTC tag as bytes and writes it so; validators want
    // LONG values (left open: writing it otherwise bypasses libtiff).
    found =
        found.filter(QRegularExpression(QStringLiteral("^(?!Non-standard format \\(undef\\) for IFD0 0x83bb)")));
    // The photo's own private tags, which the result keeps (one of them a
    // number another directory defines).
    if (c.damage == EDamage::eManyEntries)
      found = found.filter(
          QRegularExpression(QStringLiteral("^(?!\\[minor\\] Unknown ExifIFD tag|Wrong IFD for 0x1000 )")));
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
  }
}

namespace {

// An editor's XMP of `steps` history steps, each with `pad` bytes of parameters.
QByteArray PaddedXmp(int steps, int pad) {
  QByteArray x = EditorXmp(0);
  const qsizetype end = x.indexOf("</rdf:Seq>");
  QByteArray history;
  const QByteArray parameters(pad, 'p');
  for (int i = 0; i < steps; ++i)
    history +=
        "<rdf:li rdf:parseType=\"Resource\"><stEvt:action>saved</stEvt:action><stEvt:softwareAgent>Editor step " +
        QByteArray::number(i) + "</stEvt:softwareAgent><stEvt:parameters>" + parameters +
        "</stEvt:parameters></rdf:li>";
  return x.insert(end, history);
}

}  // namespace

// A JPEG's extended XMP as exiftool writes it (200 KB and 10 MB) reaches
// every result whole, and a JPEG result of it, opened again and saved
// again, keeps it whole; exiftool's validation finds nothing in them.
TEST_F(ResultMetadataKinds, AnExtendedXmpArrivesWholeInEveryResult) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const struct {
    const char* name;
    int steps, pad;
  } cases[] = {{"extended_200kb.jpg", 700, 120}, {"extended_10mb.jpg", 900, 11000}};
  QStringList results;
  std::map<QString, size_t> caseOf;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString source = Picture(QLatin1String(c.name));
    ASSERT_FALSE(source.isEmpty());
    const QString xmpFile = Path(QFileInfo(source).completeBaseName() + QStringLiteral(".xmp"));
    const QByteArray xmp = PaddedXmp(c.steps, c.pad);
    ASSERT_TRUE(WriteAll(xmpFile, xmp));
    // Tag by tag: exiftool then splits what a segment does not hold off
    // into extended XMP.
    ASSERT_TRUE(RunExifTool({QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-overwrite_original"),
                             QStringLiteral("-tagsFromFile"), xmpFile, QStringLiteral("-xmp:all"),
                             QStringLiteral("-IFD0:Make=NIKON CORPORATION"), source}));
    const QByteArray written = ReadAll(source);
    const size_t parts = Segments(written, 0xE1, QByteArray("http://ns.adobe.com/xmp/extension/")).size();
    ASSERT_GE(parts, size_t(xmp.size()) / 65536);
    const CMasterMetadata master = CMasterMetadata::Read(source);
    EXPECT_TRUE(master.LeftOut().empty()) << LeftOutLine(master.LeftOut().at(0)).toStdString();
    const QString again = QFileInfo(source).completeBaseName() + QStringLiteral("_jpg.jpg");
    for (const char* ending : {".jpg", ".tif", ".tiff", ".png", ".webp", ".jp2"}) {
      const QString result = QFileInfo(source).completeBaseName() + QStringLiteral("_jpg") + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      const SResultWriteOutcome outcome = Write(source, result, 48, 36);
      ASSERT_TRUE(outcome.bWritten) << outcome.strError.toStdString();
      EXPECT_TRUE(outcome.leftOut.isEmpty()) << outcome.leftOut.join('\n').toStdString();
      results << Path(result);
      caseOf[result] = size_t(&c - cases);
    }
    // The JPEG result opened again, saved again.
    for (const char* ending : {".jpg", ".tif"}) {
      const QString result =
          QFileInfo(source).completeBaseName() + QStringLiteral("_again") + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      const SResultWriteOutcome outcome = Write(Path(again), result, 48, 36);
      ASSERT_TRUE(outcome.bWritten) << outcome.strError.toStdString();
      EXPECT_TRUE(outcome.leftOut.isEmpty()) << outcome.leftOut.join('\n').toStdString();
      results << Path(result);
      caseOf[result] = size_t(&c - cases);
    }
  }
  // -m: every step of the history (exiftool stops at 1000 list items).
  const QJsonArray all =
      testsupport::ExifToolJson(results,
                                {QStringLiteral("Make"), QStringLiteral("Title"),
                                 QStringLiteral("HistorySoftwareAgent"), QStringLiteral("HistoryParameters")},
                                {QStringLiteral("-G1"), QStringLiteral("-m")});
  ASSERT_EQ(all.size(), results.size());
  const std::map<QString, QStringList> warnings = ValidationWarnings(results);
  for (const QString& path : results) {
    const QString file = QFileInfo(path).fileName();
    SCOPED_TRACE(file.toStdString());
    const auto& c = cases[caseOf[file]];
    const QJsonObject t = TagsOf(all, path);
    EXPECT_EQ(t.value(QStringLiteral("IFD0:Make")).toString(), QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(t.value(QStringLiteral("XMP-dc:Title")).toString(), QStringLiteral("Harbour"));
    const QJsonArray agents = t.value(QStringLiteral("XMP-xmpMM:HistorySoftwareAgent")).toArray();
    const QJsonArray parameters = t.value(QStringLiteral("XMP-xmpMM:HistoryParameters")).toArray();
    ASSERT_EQ(agents.size(), c.steps);
    ASSERT_EQ(parameters.size(), c.steps);
    EXPECT_EQ(agents.last().toString(), QStringLiteral("Editor step %1").arg(c.steps - 1));
    EXPECT_EQ(parameters.last().toString().size(), c.pad);
    const auto w = warnings.find(file);
    ASSERT_NE(w, warnings.end());
    // libtiff's type of the TIFF IPTC tag, as in the table above.
    const QStringList found = w->second.filter(
        QRegularExpression(QStringLiteral("^(?!Non-standard format \\(undef\\) for IFD0 0x83bb)")));
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("; ")).toStdString();
  }
}

// A JPEG's extended parts are put together by offset, whatever their order
// and a repeat; one part or all of them missing leaves the standard packet
// and names the loss as XMP, every other kind kept.
TEST_F(ResultMetadataKinds, AnExtendedXmpIsPutTogetherByOffset) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString master = Picture(QStringLiteral("parts_master.tif"));
  ASSERT_FALSE(master.isEmpty());
  const QString xmpFile = Path(QStringLiteral("parts.xmp"));
  ASSERT_TRUE(WriteAll(xmpFile, EditorXmp(1500)));
  ASSERT_TRUE(RunExifTool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                           QStringLiteral("-XMP<=") + xmpFile, QStringLiteral("-IFD0:Make=NIKON CORPORATION"),
                           QStringLiteral("-IPTC:Keywords=Boats"), master}));
  ASSERT_TRUE(Write(master, QStringLiteral("parts.jpg"), 48, 36).bWritten);
  const QByteArray file = ReadAll(Path(QStringLiteral("parts.jpg")));
  const auto parts = Segments(file, 0xE1, QByteArray("http://ns.adobe.com/xmp/extension/"));
  ASSERT_GE(parts.size(), 3u);
  // The file with its extended parts in the order given (indices into `parts`).
  auto withParts = [&](const std::vector<size_t>& order) {
    QByteArray out = file.left(parts.front().first);
    for (const size_t i : order) out += file.mid(parts[i].first, parts[i].second);
    return out + file.mid(parts.back().first + parts.back().second);
  };
  std::vector<size_t> reversed, repeated, oneMissing;
  for (size_t i = parts.size(); i-- > 0;) reversed.push_back(i);
  for (size_t i = 0; i < parts.size(); ++i) {
    repeated.push_back(i);
    if (i == 1) repeated.push_back(i);
    if (i != 1) oneMissing.push_back(i);
  }
  const struct {
    const char* name;
    std::vector<size_t> order;
    bool whole;
  } cases[] = {{"reversed", reversed, true},
               {"repeated", repeated, true},
               {"one_missing", oneMissing, false},
               {"all_missing", {}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = withParts(c.order);
    const SPhotoKinds kinds = TakeKinds(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    EXPECT_FALSE(kinds.xmp.isEmpty());
    EXPECT_EQ(kinds.extendedXmp.isEmpty(), !c.whole);
    const CMasterMetadata m =
        CMasterMetadata::ReadBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    if (c.whole) {
      EXPECT_TRUE(m.LeftOut().empty()) << LeftOutLine(m.LeftOut().at(0)).toStdString();
    } else {
      ASSERT_EQ(m.LeftOut().size(), 1u);
      EXPECT_EQ(m.LeftOut()[0].kind, EMetadataKind::eXmp);
      EXPECT_TRUE(m.LeftOut()[0].detail.contains(QLatin1String("extended")))
          << m.LeftOut()[0].detail.toStdString();
    }
    const QString source = Path(QLatin1String(c.name) + QStringLiteral(".jpg"));
    ASSERT_TRUE(WriteAll(source, bytes));
    const QString result = QLatin1String(c.name) + QStringLiteral("_result.tif");
    ASSERT_TRUE(Write(source, result, 48, 36).bWritten);
    const QJsonObject t =
        testsupport::ExifToolJson({Path(result)},
                                  {QStringLiteral("Make"), QStringLiteral("Keywords"),
                                   QStringLiteral("HasExtendedXMP"), QStringLiteral("HistorySoftwareAgent")},
                                  {QStringLiteral("-m")})
            .at(0)
            .toObject();
    EXPECT_EQ(t.value(QStringLiteral("Make")).toString(), QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(t.value(QStringLiteral("Keywords")).toVariant().toString(), QStringLiteral("Boats"));
    // The standard packet names no extended part the result lacks.
    EXPECT_FALSE(t.contains(QStringLiteral("HasExtendedXMP")));
    if (c.whole) {
      EXPECT_EQ(t.value(QStringLiteral("HistorySoftwareAgent")).toArray().size(), 1500);
    }
  }
}

// A JPEG's comment goes into a PNG result as the text exiv2 writes for it,
// and from there into the next result.
TEST_F(ResultMetadataKinds, ACommentTravelsThroughAPngResult) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString source = Picture(QStringLiteral("commented.jpg"));
  ASSERT_FALSE(source.isEmpty());
  ASSERT_TRUE(RunExifTool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                           QStringLiteral("-Comment=Harbour at dawn"),
                           QStringLiteral("-IFD0:Make=NIKON CORPORATION"), source}));
  ASSERT_TRUE(Write(source, QStringLiteral("commented_jpg.png")).bWritten);
  const QString png = Path(QStringLiteral("commented_jpg.png"));
  EXPECT_TRUE(CMasterMetadata::Read(png).LeftOut().empty());
  const SResultWriteOutcome again = Write(png, QStringLiteral("commented_png.jpg"));
  ASSERT_TRUE(again.bWritten);
  EXPECT_TRUE(again.leftOut.isEmpty()) << again.leftOut.join('\n').toStdString();
  const QJsonObject t = testsupport::ExifTool(Path(QStringLiteral("commented_png.jpg")),
                                              {QStringLiteral("Comment"), QStringLiteral("Make")});
  EXPECT_EQ(t.value(QStringLiteral("Comment")).toString(), QStringLiteral("Harbour at dawn"));
  EXPECT_EQ(t.value(QStringLiteral("Make")).toString(), QStringLiteral("NIKON CORPORATION"));
}

// A maker note of more entries than exiv2 reads in a directory travels as
// its bytes, whole: nothing is left out.
TEST_F(ResultMetadataKinds, AMakerNoteOfManyEntriesTravelsWhole) {
  const QString source = Picture(QStringLiteral("long_note.jpg"));
  ASSERT_FALSE(source.isEmpty());
  ASSERT_TRUE(WriteAll(source, WithExif(ReadAll(source), CameraExif(EExifFault::eMakerNoteManyEntries))));
  EXPECT_TRUE(CMasterMetadata::Read(source).LeftOut().empty());
  const SResultWriteOutcome outcome = Write(source, QStringLiteral("long_note_result.jpg"));
  ASSERT_TRUE(outcome.bWritten);
  EXPECT_TRUE(outcome.leftOut.isEmpty()) << outcome.leftOut.join('\n').toStdString();
  const QByteArray result = ReadAll(Path(QStringLiteral("long_note_result.jpg")));
  const auto exif = Segments(result, 0xE1, QByteArray("Exif\0\0", 6));
  ASSERT_EQ(exif.size(), 1u);
  EXPECT_GT(exif[0].second, 300 * 12);
  if (testsupport::HaveExiftool()) {
    const QJsonObject t = testsupport::ExifTool(Path(QStringLiteral("long_note_result.jpg")),
                                                {QStringLiteral("Make"), QStringLiteral("ExposureTime")});
    EXPECT_EQ(t.value(QStringLiteral("Make")).toString(), QStringLiteral("NIKON CORPORATION"));
    EXPECT_DOUBLE_EQ(t.value(QStringLiteral("ExposureTime")).toDouble(), 0.004);
  }
}

// An EXIF directory of more entries than exiv2 reads, in a block cut
// short (found by fuzzing): read as far as the bytes go, the camera's
// make kept and the loss named.
TEST_F(ResultMetadataKinds, AnOverlongDirectoryCutShortIsReadAsFarAsItGoes) {
  const QString source = Picture(QStringLiteral("cut.jpg"));
  ASSERT_FALSE(source.isEmpty());
  const QByteArray block = CameraExif(EExifFault::eManyEntries);
  // The EXIF directory's place (the first directory's fifth entry), and a
  // cut that leaves its count but no whole entry of it.
  const auto exifAt =
      qsizetype(uchar(block[66]) << 24 | uchar(block[67]) << 16 | uchar(block[68]) << 8 | uchar(block[69]));
  ASSERT_GT(exifAt, 66);
  for (const qsizetype cut : {exifAt + 8, qsizetype(400), qsizetype(3000), qsizetype(30000), block.size()}) {
    SCOPED_TRACE(cut);
    const QByteArray file = WithExif(ReadAll(source), block.left(cut));
    const CMasterMetadata m =
        CMasterMetadata::ReadBytes(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()));
    EXPECT_FALSE(m.IsEmpty());
    ASSERT_FALSE(m.LeftOut().empty());
    EXPECT_EQ(m.LeftOut()[0].kind, EMetadataKind::eExif);
    EXPECT_EQ(m.LeftOut()[0].why, ELeftOutWhy::eTooLarge);
  }
}
