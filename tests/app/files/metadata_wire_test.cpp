// A master photo's metadata as a record for another process: read back, it
// writes every result byte for byte as the metadata it was made from, and
// bytes that are not wholly such a record give empty metadata.

#include <FreeImage.h>
#include <lcms2.h>

#include <exiv2/exiv2.hpp>

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/photo_metadata.h"
#include "support/colour_profiles.h"
#include "support/encoded_picture.h"

using namespace extest;

namespace {

double Tone(int x, int y, int c) { return double((x * 7 + y * 3 + c * 50) % 256); }

// Every kind a result takes, written into the file by exiv2: camera, exposure
// and GPS tags, a maker note, a comment-like UserComment, IPTC with a date,
// XMP, a JPEG comment and the profile given.
void AddEveryKind(const QString& path, const QByteArray& profile) {
  auto image = Exiv2::ImageFactory::open(path.toStdString());
  image->readMetadata();
  Exiv2::ExifData exif;
  exif["Exif.Image.Make"] = "Canon";
  exif["Exif.Image.Model"] = "Canon EOS 5D";
  exif["Exif.Image.Orientation"] = uint16_t(6);
  exif["Exif.Image.XResolution"] = Exiv2::URational(240, 1);
  exif["Exif.Image.Artist"] = "Ann Example";
  exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
  exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
  exif["Exif.Photo.DateTimeOriginal"] = "2024:05:06 07:08:09";
  exif["Exif.Photo.UserComment"] = "charset=Unicode Harbour at dawn";
  exif["Exif.Photo.ExposureBiasValue"] = Exiv2::Rational(-1, 3);
  exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
  exif["Exif.GPSInfo.GPSLatitude"] = "48/1 6/1 0/1";
  exif["Exif.Canon.OwnerName"] = "Ann Example";
  exif["Exif.Canon.FirmwareVersion"] = "Firmware 1.1.1";
  image->setExifData(exif);
  Exiv2::IptcData iptc;
  iptc["Iptc.Application2.Keywords"] = "Boats";
  Exiv2::StringValue harbour("Harbour");
  iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &harbour);
  iptc["Iptc.Application2.DateCreated"] = "2024-05-06";
  iptc["Iptc.Application2.TimeCreated"] = "07:08:09+02:00";
  iptc["Iptc.Envelope.ModelVersion"] = uint16_t(4);
  image->setIptcData(iptc);
  Exiv2::XmpData xmp;
  xmp["Xmp.dc.title"] = "lang=x-default Harbour";
  xmp["Xmp.dc.creator"] = "Ann Example";
  image->setXmpData(xmp);
  if (image->checkMode(Exiv2::mdComment) & Exiv2::amWrite) image->setComment("A harbour at dawn");
  if (!profile.isEmpty()) {
    Exiv2::DataBuf icc(reinterpret_cast<const Exiv2::byte*>(profile.constData()), long(profile.size()));
    image->setIccProfile(icc, false);
  }
  image->writeMetadata();
}

}  // namespace

class MetadataWire : public ExposureTest {};

// Read back, the record gives the same record, and every result format
// written from it is byte for byte the one written from the metadata read
// from the file; a left-out kind and a dropped profile travel with why.
TEST_F(MetadataWire, ARecordReadBackWritesEveryResultAlike) {
  const struct {
    const char* name;
    int format;
    bool greyProfile;
  } sources[] = {{"every_kind.jpg", FIF_JPEG, false},
                 {"grey_profile.jpg", FIF_JPEG, true},
                 {"every_kind.tif", FIF_TIFF, false},
                 {"every_kind.png", FIF_PNG, false}};
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  const QByteArray rgb = testsupport::SavedProfile(srgb);
  for (const auto& s : sources) {
    SCOPED_TRACE(s.name);
    const QString source = Path(QLatin1String(s.name));
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 16, 12, Tone);
    ASSERT_TRUE(b && Save(b, s.format, source));
    FreeImage_Unload(b);
    AddEveryKind(source, s.greyProfile ? testsupport::GreyProfile() : rgb);
    const CMasterMetadata master = CMasterMetadata::Read(source);
    ASSERT_FALSE(master.IsEmpty());
    if (s.greyProfile) {
      ASSERT_EQ(master.LeftOut().size(), 1u);
      EXPECT_FALSE(master.DroppedProfile().isEmpty());
    }
    const QByteArray wire = master.Serialize();
    // The maker note's entries travel under their own group.
    EXPECT_TRUE(wire.contains(QByteArray("\x05\0\0\0Canon", 9)));
    const CMasterMetadata back = CMasterMetadata::Deserialize(wire);
    ASSERT_FALSE(back.IsEmpty());
    EXPECT_EQ(back.Serialize(), wire);
    EXPECT_EQ(back.IccProfile(), master.IccProfile());
    EXPECT_EQ(back.DroppedProfile(), master.DroppedProfile());
    ASSERT_EQ(back.LeftOut().size(), master.LeftOut().size());
    for (size_t i = 0; i < back.LeftOut().size(); ++i) {
      EXPECT_EQ(back.LeftOut()[i].kind, master.LeftOut()[i].kind);
      EXPECT_EQ(back.LeftOut()[i].why, master.LeftOut()[i].why);
      EXPECT_EQ(back.LeftOut()[i].detail, master.LeftOut()[i].detail);
    }
    for (const int format : {FIF_JPEG, FIF_PNG, FIF_TIFF, FIF_WEBP, FIF_JP2}) {
      SCOPED_TRACE(format);
      const std::vector<uint8_t> encoded = testsupport::EncodedPicture(format, 16, 12);
      if (encoded.empty()) continue;
      const QString fromFile = Path(QStringLiteral("from_file.%1").arg(format));
      const QString fromWire = Path(QStringLiteral("from_wire.%1").arg(format));
      const SResultFacts facts{300, 16, 12};
      ASSERT_TRUE(CommitResultWithMetadata(fromFile, format, encoded.data(), encoded.size(), master, facts));
      ASSERT_TRUE(CommitResultWithMetadata(fromWire, format, encoded.data(), encoded.size(), back, facts));
      const QByteArray a = ReadAll(fromFile), w = ReadAll(fromWire);
      EXPECT_GT(a.size(), qsizetype(encoded.size()));
      EXPECT_TRUE(a == w) << a.size() << " bytes from the file, " << w.size() << " from the record";
    }
  }
}

// Bytes that are not wholly a record: every cut of one, one byte more, a
// wrong signature or version, a count beyond the bytes, a kind named twice
// or out of range give empty metadata.
TEST_F(MetadataWire, BytesThatAreNoRecordGiveEmptyMetadata) {
  const QString source = Path(QStringLiteral("source.jpg"));
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 16, 12, Tone);
  ASSERT_TRUE(b && Save(b, FIF_JPEG, source));
  FreeImage_Unload(b);
  AddEveryKind(source, testsupport::GreyProfile());
  const QByteArray wire = CMasterMetadata::Read(source).Serialize();
  ASSERT_GT(wire.size(), 200);
  auto empty = [](const QByteArray& bytes) {
    const CMasterMetadata m = CMasterMetadata::Deserialize(bytes);
    return m.IsEmpty() && m.LeftOut().empty() && m.DroppedProfile().isEmpty();
  };
  for (qsizetype cut = 0; cut < wire.size(); cut += cut < 400 ? 1 : 37)
    EXPECT_TRUE(empty(wire.left(cut))) << "cut at " << cut;
  // The record ends with the left-out kinds: one, the grey profile.
  const qsizetype lastCount = wire.lastIndexOf(QByteArray("\x01\0\0\0\x05\x01", 6));
  ASSERT_GT(lastCount, 0);
  QByteArray twice = wire;
  twice[lastCount] = 2;
  twice += wire.mid(lastCount + 4);
  QByteArray kind = wire;
  kind[lastCount + 4] = 9;
  QByteArray why = wire;
  why[lastCount + 5] = 7;
  QByteArray version = wire;
  version[4] = 1;
  QByteArray count = wire;
  count[7] = char(0xFF);
  count[8] = char(0xFF);
  for (const QByteArray& bad :
       {QByteArray(), wire + '\0', QByteArray("VXME") + wire.mid(4), version, count, twice, kind, why})
    EXPECT_TRUE(empty(bad));
  EXPECT_FALSE(empty(wire));
}

namespace {

// A record as the decode helper hands it over, built field by field: each
// kind as given, nothing left out.
class CRecord {
 public:
  struct SExif {
    uint16_t tag;
    const char* group;
    uint16_t type;
    QByteArray value;  // little-endian
  };
  struct SIptc {
    uint16_t record, dataset;
    uint32_t type;
    QByteArray value;
  };
  // An XMP beyond one JPEG segment as the reader splits it: the standard
  // packet and the extended part, or why it does not split.
  struct SSplit {
    QByteArray standard, extended, unsplit;
  };
  QByteArray bytes(const std::vector<SExif>& exif, const std::vector<SIptc>& iptc, const QByteArray& xmp,
                   const QByteArray& comment, const QByteArray& icc, const SSplit& split = {}) {
    m_b = QByteArray("VXMD", 4);
    u(2, 2);
    u(0, 1);
    u(uint32_t(exif.size()), 4);
    for (size_t i = 0; i < exif.size(); ++i) {
      u(exif[i].tag, 2);
      blob(exif[i].group);
      u(uint32_t(i), 4);
      u(exif[i].type, 2);
      blob(exif[i].value);
    }
    u(uint32_t(iptc.size()), 4);
    for (const SIptc& d : iptc) {
      u(d.record, 2);
      u(d.dataset, 2);
      u(d.type, 4);
      blob(d.value);
    }
    for (const QByteArray& b : {xmp, split.standard, split.extended, split.unsplit, comment, icc, QByteArray()})
      blob(b);
    u(0, 4);
    return m_b;
  }

 private:
  void u(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) m_b.append(char(v >> (8 * i)));
  }
  void blob(const QByteArray& b) {
    u(uint32_t(b.size()), 4);
    m_b.append(b);
  }
  QByteArray m_b;
};

QByteArray Ascii(const QByteArray& s) { return s + '\0'; }

}  // namespace

// Each kind in turn made to fail on writing a JPEG (too large for its
// segments, or a packet exiv2 cannot parse; IPTC spans segments): that kind alone is left out,
// with why, and exiv2 reads every other kind from the result, whichever
// kind fails first in the order they are written.
TEST_F(MetadataWire, AKindThatFailsOnWritingLeavesEveryOtherKindInTheResult) {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  const QByteArray rgb = testsupport::SavedProfile(srgb);
  const QByteArray xmp =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
      "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour"
      "</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
  const std::vector<CRecord::SExif> exif{
      {0x010F, "Image", 2, Ascii("Canon")},
      {0x829A, "Photo", 5, QByteArray("\x01\0\0\0\xFA\0\0\0", 8)},
      {0x0009, "Canon", 2, Ascii("Ann Example")},
  };
  const std::vector<CRecord::SIptc> iptc{{2, 25, Exiv2::string, "Boats"}};
  std::vector<CRecord::SExif> tooMuchExif = exif;
  for (uint16_t i = 0; i < 20; ++i)
    tooMuchExif.push_back({uint16_t(0xD000 + i), "Image", 2, Ascii(QByteArray(3900, 'e'))});
  std::vector<CRecord::SIptc> tooMuchIptc = iptc;
  for (int i = 0; i < 20; ++i) tooMuchIptc.push_back({2, 25, Exiv2::string, QByteArray(3900, char(0x61 + i))});
  const QByteArray notXml = QByteArray("<x:xmpmeta><unclosed>") + QByteArray(70000, 'x');
  const QByteArray hugeProfile = rgb + QByteArray(256 * 65519, '\0');
  const struct {
    const char* name;
    std::set<EMetadataKind> left;
    std::vector<CRecord::SExif> exif;
    std::vector<CRecord::SIptc> iptc;
    QByteArray xmp, comment, icc;
    CRecord::SSplit split;
  } cases[] = {
      {"sound", {}, exif, iptc, xmp, "A comment", rgb, {}},
      {"exif", {EMetadataKind::eExif, EMetadataKind::eMakerNote}, tooMuchExif, iptc, xmp, "A comment", rgb, {}},
      // More IPTC than one segment holds spans several, whole.
      {"iptc", {}, exif, tooMuchIptc, xmp, "A comment", rgb, {}},
      {"xmp", {EMetadataKind::eXmp}, exif, iptc, notXml, "A comment", rgb, {{}, {}, "it is not XML"}},
      {"comment", {EMetadataKind::eComment}, exif, iptc, xmp, QByteArray(70000, 'c'), rgb, {}},
      {"profile", {EMetadataKind::eProfile}, exif, iptc, xmp, "A comment", hugeProfile, {}},
  };
  const std::vector<uint8_t> encoded = testsupport::EncodedPicture(FIF_JPEG, 16, 12);
  ASSERT_FALSE(encoded.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CRecord record;
    const CMasterMetadata master =
        CMasterMetadata::Deserialize(record.bytes(c.exif, c.iptc, c.xmp, c.comment, c.icc, c.split));
    ASSERT_FALSE(master.IsEmpty());
    const QString path = Path(QLatin1String(c.name) + QStringLiteral(".jpg"));
    std::vector<SLeftOutMetadata> leftOut;
    ASSERT_TRUE(CommitResultWithMetadata(path, FIF_JPEG, encoded.data(), encoded.size(), master,
                                         SResultFacts{300, 16, 12}, nullptr, nullptr, &leftOut));
    std::set<EMetadataKind> left;
    for (const SLeftOutMetadata& l : leftOut) {
      left.insert(l.kind);
      EXPECT_FALSE(l.detail.isEmpty());
    }
    EXPECT_EQ(left, c.left);
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    const Exiv2::ExifData& e = image->exifData();
    auto has = [&](const char* key) { return e.findKey(Exiv2::ExifKey(key)) != e.end(); };
    EXPECT_EQ(has("Exif.Image.Make"), !c.left.count(EMetadataKind::eExif));
    EXPECT_EQ(has("Exif.Canon.OwnerName"), !c.left.count(EMetadataKind::eMakerNote));
    const Exiv2::IptcData& i = image->iptcData();
    EXPECT_EQ(i.count(), c.iptc.size() + 2);  // and the program's two
    EXPECT_EQ(image->xmpData().findKey(Exiv2::XmpKey("Xmp.dc.title")) != image->xmpData().end(),
              !c.left.count(EMetadataKind::eXmp));
    EXPECT_EQ(image->comment() == c.comment.toStdString(), !c.left.count(EMetadataKind::eComment));
    EXPECT_EQ(image->iccProfileDefined(), !c.left.count(EMetadataKind::eProfile));
    if (image->iccProfileDefined()) {
      EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(image->iccProfile()->pData_),
                             qsizetype(image->iccProfile()->size_)) == rgb);
    }
  }
}

// A record's XMP is written as it stands: its packet was parsed where it
// was read, in the decode helper (whose reader leaves out a packet exiv2
// refuses), and is not parsed again where the result is written. Even a
// packet exiv2 refuses, in each result format, whatever place XMP has in
// the order the kinds are written, lands byte for byte, and exiv2 reads
// every other kind the format holds from the result.
TEST_F(MetadataWire, ARecordsXmpIsWrittenUnparsedBesideEveryOtherKindInEveryFormat) {
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  const QByteArray rgb = testsupport::SavedProfile(srgb);
  const std::vector<CRecord::SExif> exif{
      {0x010F, "Image", 2, Ascii("Canon")},
      {0x829A, "Photo", 5, QByteArray("\x01\0\0\0\xFA\0\0\0", 8)},
      {0x0009, "Canon", 2, Ascii("Ann Example")},
  };
  const std::vector<CRecord::SIptc> iptc{{2, 25, Exiv2::string, "Boats"}};
  const QByteArray notXml = QByteArray("<x:xmpmeta><unclosed>") + QByteArray(2000, 'x');
  CRecord record;
  const CMasterMetadata master = CMasterMetadata::Deserialize(record.bytes(exif, iptc, notXml, "A comment", rgb));
  ASSERT_FALSE(master.IsEmpty());
  for (const int format : {FIF_JPEG, FIF_PNG, FIF_TIFF, FIF_WEBP, FIF_JP2}) {
    SCOPED_TRACE(format);
    const std::vector<uint8_t> encoded = testsupport::EncodedPicture(format, 16, 12);
    if (encoded.empty()) continue;
    const QString path = Path(QStringLiteral("refused_xmp.%1").arg(format));
    std::vector<SLeftOutMetadata> leftOut;
    ASSERT_TRUE(CommitResultWithMetadata(path, format, encoded.data(), encoded.size(), master,
                                         SResultFacts{300, 16, 12}, nullptr, nullptr, &leftOut));
    std::set<EMetadataKind> damaged, notHeld;
    for (const SLeftOutMetadata& l : leftOut)
      (l.why == ELeftOutWhy::eDoesNotFit ? notHeld : damaged).insert(l.kind);
    EXPECT_TRUE(damaged.empty());
    EXPECT_TRUE(ReadAll(path).contains(notXml));
    EXPECT_FALSE(notHeld.count(EMetadataKind::eExif) || notHeld.count(EMetadataKind::eMakerNote) ||
                 notHeld.count(EMetadataKind::eXmp));
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    const Exiv2::ExifData& e = image->exifData();
    EXPECT_TRUE(e.findKey(Exiv2::ExifKey("Exif.Image.Make")) != e.end());
    EXPECT_TRUE(e.findKey(Exiv2::ExifKey("Exif.Canon.OwnerName")) != e.end());
    EXPECT_TRUE(image->xmpData().empty());
    if (!notHeld.count(EMetadataKind::eIptc)) {
      EXPECT_EQ(image->iptcData().count(), iptc.size() + 2);  // and the program's two
    }
    if (!notHeld.count(EMetadataKind::eComment)) {
      EXPECT_EQ(image->comment(), "A comment");
    }
    if (format == FIF_JPEG || format == FIF_JP2) {
      EXPECT_TRUE(image->iccProfileDefined());
    }
  }
}

namespace {

QByteArray XmpWith(const QByteArray& properties) {
  return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
         "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\">" +
         properties + "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
}

QByteArray Description(const QByteArray& text) {
  return "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + text +
         "</rdf:li></rdf:Alt></dc:description>";
}

}  // namespace

// A JPEG result of an XMP beyond one segment takes the standard packet and
// the extended part its record gives, byte for byte (the program parses no
// packet of a photo to split it); without them it leaves the XMP out alone
// with the reader's reason. A record whose split does not agree with its
// packet is no record.
TEST_F(MetadataWire, AJpegResultTakesTheXmpSplitItsRecordGives) {
  const std::vector<CRecord::SExif> exif{{0x010F, "Image", 2, Ascii("Canon")}};
  const QByteArray whole = XmpWith(Description(QByteArray(70000, 'w')));
  // Without the packet's wrapper, as an extended part is written.
  QByteArray extended = XmpWith(Description(QByteArray(100000, 'e')));
  extended = extended.mid(extended.indexOf("<x:xmpmeta"));
  extended.chop(qsizetype(std::strlen("<?xpacket end=\"w\"?>")));
  const QByteArray guid = QCryptographicHash::hash(extended, QCryptographicHash::Md5).toHex().toUpper();
  const QByteArray standard = XmpWith(
      "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Harbour</rdf:li></rdf:Alt>"
      "</dc:title><xmpNote:HasExtendedXMP>" +
      guid + "</xmpNote:HasExtendedXMP>");
  const std::vector<uint8_t> encoded = testsupport::EncodedPicture(FIF_JPEG, 16, 12);
  ASSERT_FALSE(encoded.empty());
  CRecord record;
  {
    const CMasterMetadata master =
        CMasterMetadata::Deserialize(record.bytes(exif, {}, whole, {}, {}, {standard, extended, {}}));
    ASSERT_FALSE(master.IsEmpty());
    const QString path = Path(QStringLiteral("split.jpg"));
    std::vector<SLeftOutMetadata> leftOut;
    ASSERT_TRUE(CommitResultWithMetadata(path, FIF_JPEG, encoded.data(), encoded.size(), master,
                                         SResultFacts{300, 16, 12}, nullptr, nullptr, &leftOut));
    EXPECT_TRUE(leftOut.empty());
    const QByteArray written = ReadAll(path);
    EXPECT_TRUE(written.contains(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + standard));
    EXPECT_FALSE(written.contains(QByteArray(1000, 'w')));
    // The extended part in pieces, each naming it by its digest, its length
    // and the piece's offset.
    QByteArray pieces;
    const QByteArray id("http://ns.adobe.com/xmp/extension/\0", 35);
    for (qsizetype at = written.indexOf(id); at >= 0; at = written.indexOf(id, at + 1)) {
      const auto* head = reinterpret_cast<const uint8_t*>(written.constData() + at);
      const uint32_t segment = uint32_t(head[-2]) << 8 | head[-1];
      auto be32 = [&](int from) {
        return uint32_t(head[from]) << 24 | uint32_t(head[from + 1]) << 16 | uint32_t(head[from + 2]) << 8 |
               head[from + 3];
      };
      EXPECT_EQ(written.mid(at + 35, 32), guid);
      EXPECT_EQ(be32(35 + 32), uint32_t(extended.size()));
      EXPECT_EQ(be32(35 + 36), uint32_t(pieces.size()));
      pieces += written.mid(at + 35 + 40, qsizetype(segment) - 2 - 35 - 40);
    }
    EXPECT_TRUE(pieces == extended) << pieces.size() << " bytes of " << extended.size();
    // A PNG result takes the whole packet.
    const std::vector<uint8_t> png = testsupport::EncodedPicture(FIF_PNG, 16, 12);
    const QString pngPath = Path(QStringLiteral("split.png"));
    ASSERT_TRUE(
        CommitResultWithMetadata(pngPath, FIF_PNG, png.data(), png.size(), master, SResultFacts{300, 16, 12}));
    EXPECT_TRUE(ReadAll(pngPath).contains(QByteArray(70000, 'w')));
  }
  {
    const CMasterMetadata master = CMasterMetadata::Deserialize(
        record.bytes(exif, {}, whole, {}, {}, {{}, {}, "its standard part does not fit a segment"}));
    ASSERT_FALSE(master.IsEmpty());
    const QString path = Path(QStringLiteral("unsplit.jpg"));
    std::vector<SLeftOutMetadata> leftOut;
    ASSERT_TRUE(CommitResultWithMetadata(path, FIF_JPEG, encoded.data(), encoded.size(), master,
                                         SResultFacts{300, 16, 12}, nullptr, nullptr, &leftOut));
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut[0].kind, EMetadataKind::eXmp);
    EXPECT_EQ(leftOut[0].why, ELeftOutWhy::eDoesNotFit);
    EXPECT_EQ(leftOut[0].detail, QStringLiteral("its standard part does not fit a segment"));
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    EXPECT_TRUE(image->xmpPacket().empty());
    EXPECT_TRUE(image->exifData().findKey(Exiv2::ExifKey("Exif.Image.Make")) != image->exifData().end());
  }
  const QByteArray small = XmpWith(Description("Harbour"));
  const struct {
    const char* name;
    QByteArray xmp;
    CRecord::SSplit split;
  } bad[] = {
      {"a small packet split", small, {standard, extended, {}}},
      {"a small packet with a reason", small, {{}, {}, "no reason"}},
      {"a large packet with neither", whole, {}},
      {"a large packet with both", whole, {standard, extended, "no reason"}},
      {"an extended part alone", whole, {{}, extended, "no reason"}},
      {"a standard part beyond a segment", whole, {whole, extended, {}}},
  };
  for (const auto& b : bad) {
    const CMasterMetadata m = CMasterMetadata::Deserialize(record.bytes(exif, {}, b.xmp, {}, {}, b.split));
    EXPECT_TRUE(m.IsEmpty()) << b.name;
  }
}
