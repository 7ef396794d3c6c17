// A master photo's metadata as a record for another process: read back, it
// writes every result byte for byte as the metadata it was made from, and
// bytes that are not wholly such a record give empty metadata.

#include <FreeImage.h>
#include <lcms2.h>

#include <exiv2/exiv2.hpp>

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/photo_metadata.h"

using namespace extest;

namespace {

double Tone(int x, int y, int c) { return double((x * 7 + y * 3 + c * 50) % 256); }

QByteArray Saved(cmsHPROFILE h) {
  QByteArray bytes;
  cmsUInt32Number size = 0;
  if (h && cmsSaveProfileToMem(h, nullptr, &size) && size > 0) {
    bytes.resize(qsizetype(size));
    cmsSaveProfileToMem(h, bytes.data(), &size);
  }
  if (h) cmsCloseProfile(h);
  return bytes;
}

QByteArray GreyProfile() {
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
  cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
  cmsFreeToneCurve(gamma);
  return Saved(grey);
}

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

// A small result of the format as its encoder writes it; empty when the
// image library has no such encoder.
std::vector<uint8_t> Encoded(int format) {
  std::vector<uint8_t> out;
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 16, 12, Tone);
  FIMEMORY* m = FreeImage_OpenMemory();
  BYTE* data = nullptr;
  DWORD size = 0;
  if (b && m && FreeImage_SaveToMemory(FREE_IMAGE_FORMAT(format), b, m, 0) &&
      FreeImage_AcquireMemory(m, &data, &size))
    out.assign(data, data + size);
  if (m) FreeImage_CloseMemory(m);
  if (b) FreeImage_Unload(b);
  return out;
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
  const QByteArray rgb = Saved(srgb);
  for (const auto& s : sources) {
    SCOPED_TRACE(s.name);
    const QString source = Path(QLatin1String(s.name));
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 16, 12, Tone);
    ASSERT_TRUE(b && Save(b, s.format, source));
    FreeImage_Unload(b);
    AddEveryKind(source, s.greyProfile ? GreyProfile() : rgb);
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
      const std::vector<uint8_t> encoded = Encoded(format);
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
  AddEveryKind(source, GreyProfile());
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
  version[4] = 2;
  QByteArray count = wire;
  count[7] = char(0xFF);
  count[8] = char(0xFF);
  for (const QByteArray& bad :
       {QByteArray(), wire + '\0', QByteArray("VXME") + wire.mid(4), version, count, twice, kind, why})
    EXPECT_TRUE(empty(bad));
  EXPECT_FALSE(empty(wire));
}
