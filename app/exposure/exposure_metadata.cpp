// Camera metadata of an exposure, read lazily from its file, and the HTML
// tables of the EXIF dock.

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

#include "core/taskpool.h"
#include "exposure/exposure.h"
#include "exposure/exposure_metadata.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "files/photo_metadata.h"

namespace {

// Metadata text goes into HTML: escaped, so that a tag cannot add markup.
QString Html(const char* text) { return QString::fromUtf8(text ? text : "").toHtmlEscaped(); }

// The integer a text starts with, 0 when it is not one (as the C library reads it).
int IntOf(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : 0;
}

// The section headings, in the EXIF window's translation context.
QString SectionTitle(const char* title) { return QCoreApplication::translate("HDRExifDockwidget", title); }

// A rational tag the library prints as bare fractions ("5368709/8388608
// 1/3"): the values as decimal numbers ("0.64 0.333333"). Texts the library
// formats itself ("1/125 sec", "F2.8", "50.0 mm") stay.
QString DecimalRationals(const QString& text) {
  static const QRegularExpression fractions(QStringLiteral("^-?\\d+(/-?\\d+)?( -?\\d+(/-?\\d+)?)*$"));
  if (!fractions.match(text).hasMatch()) return text;
  QStringList numbers;
  for (const QString& token : text.split(QLatin1Char(' '))) {
    const int slash = token.indexOf(QLatin1Char('/'));
    const qlonglong n = token.left(slash).toLongLong();
    const qlonglong d = slash < 0 ? 1 : token.mid(slash + 1).toLongLong();
    if (d == 0) numbers << token;
    else if (n % d == 0) numbers << QString::number(n / d);
    else numbers << QString::number(double(n) / double(d), 'g', 6);
  }
  return numbers.join(QLatin1Char(' '));
}

// A TIFF keeps its IPTC block as one tag of the main directory, which the
// library prints as raw bytes; it decodes the same block into its IPTC
// section, whose fields stand for it here.
QString IptcFields(FIBITMAP* bitmap) {
  QStringList fields;
  FITAG* tag = nullptr;
  FIMETADATA* it = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
  if (!it) return QString();
  do {
    const char* value = FreeImage_TagToString(FIMD_IPTC, tag, nullptr);
    fields << QString::fromUtf8(FreeImage_GetTagKey(tag)) + QStringLiteral(": ") +
                  QString::fromUtf8(value ? value : "");
  } while (FreeImage_FindNextMetadata(it, &tag));
  FreeImage_FindCloseMetadata(it);
  return fields.join(QStringLiteral(", "));
}

int SnapShutter(int k) {
  struct Band {
    int from, to, step, tolerance;
  };
  static constexpr Band bands[] = {
      {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
  for (const Band& b : bands)
    for (int c = b.from; c <= b.to; c += b.step)
      if (c - b.tolerance <= k && k <= c + b.tolerance) k = c;
  return k;
}

// A resolution tag in dots per inch by the directory's ResolutionUnit: 2
// (inches, also when the tag is missing, as EXIF has it) as it stands, 3
// (centimetres) converted; 0 for 1 (no unit: the numbers give the aspect
// alone), any other unit or no positive value.
int ExifDotsPerInch(FIBITMAP* bitmap, int model, FITAG* resolution) {
  int unit = 2;
  FITAG* tag = nullptr;
  if (FreeImage_GetMetadata(FREE_IMAGE_MDMODEL(model), bitmap, "ResolutionUnit", &tag) && tag &&
      FreeImage_GetTagType(tag) == FIDT_SHORT && FreeImage_GetTagCount(tag) >= 1 && FreeImage_GetTagValue(tag))
    unit = *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
  double value = 0.0;
  const void* v = FreeImage_GetTagValue(resolution);
  if (v && FreeImage_GetTagCount(resolution) >= 1 && FreeImage_GetTagType(resolution) == FIDT_RATIONAL) {
    const auto* r = static_cast<const DWORD*>(v);
    value = r[1] ? double(r[0]) / double(r[1]) : 0.0;
  } else {
    const char* text = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), resolution, nullptr);
    value = IntOf(QString::fromUtf8(text ? text : ""));
  }
  if (unit == 3) value *= 2.54;
  else if (unit != 2) return 0;
  return value >= 0.5 && value < 1.0e6 ? int(value + 0.5) : 0;
}

// Formats whose own header holds a resolution the image library reads; for
// the others (WebP, TGA, GIF, ...) it reports 72 dpi of its own, for a RAW
// file its preview's: their resolution is their EXIF's.
bool HeaderHoldsResolution(int fif) {
  return fif == FIF_JPEG || fif == FIF_PNG || fif == FIF_TIFF || fif == FIF_BMP || fif == FIF_PSD ||
         fif == FIF_JXR;
}

}  // namespace

SExposureTime ParseExposureTime(const QString& value) {
  SExposureTime r;
  r.display = value;
  const int slash = value.indexOf(QLatin1Char('/'));
  const int space = value.lastIndexOf(QLatin1Char(' '));
  const QString unit = space >= 0 ? value.mid(space + 1) : QString();
  int n = 0, d = 0;
  if (slash >= 0) {
    n = IntOf(value.left(slash));
    d = IntOf(space > slash ? value.mid(slash + 1, space - slash - 1) : value.mid(slash + 1));
  } else {
    d = IntOf(space >= 0 ? value.left(space) : value);
  }
  if (n >= 1 && d >= 1) {
    const float ratio = float(n) / float(d);
    if (n >= d) {
      r.display = QString::number(int(ratio)) + QLatin1Char(' ') + unit;
    } else {
      // 1 / (n / d) is d / n; dividing directly keeps 1/105 at 105.
      const int k = SnapShutter(int(double(d) / double(n)));
      r.display = QString::asprintf("1/%i ", k) + unit;
    }
  }
  r.seconds = n == 0 ? float(d) : (d != 0 ? float(n) / float(d) : 0.0f);
  return r;
}

int64_t CaptureTimeFromDateTime(const QString& dateTime) {
  QString t = dateTime;
  t.replace(QLatin1Char(' '), QLatin1Char(':'));
  const QStringList parts = t.split(QLatin1Char(':'));
  auto part = [&](int i) { return i < parts.size() ? IntOf(parts[i]) : 0; };
  const int year = part(0), month = part(1), day = part(2);
  const int hour = part(3), minute = part(4), second = part(5);
  if (year < 1980 || year > 2054) return -1;
  static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int64_t days = int64_t(year - 1980) * 365;
  for (int y = 1980; y < year; ++y)
    if (y % 4 == 0) ++days;
  if (year % 4 == 0 && month >= 3) ++days;
  for (int m = 1; m < month && m <= 12; ++m) days += lengths[m - 1];
  return ((int64_t(hour) + (days + day - 1) * 24) * 60 + minute) * 60 + second;
}

QString GPSDecimalText(const QString& field) {
  if (field.isEmpty()) return QString();
  const int dot = field.indexOf(QLatin1Char('.'));
  const QString whole = dot >= 0 ? field.left(dot) : field;
  const QStringList dms = whole.split(QLatin1Char(':'));
  auto part = [&](int i) { return i < dms.size() ? IntOf(dms[i]) : 0; };
  const int hundredths = dot >= 0 ? IntOf(field.mid(dot + 1)) : 0;
  float v = float(part(0));
  v = v + float(part(1)) / 60.0f;
  v = v + float(part(2)) / 3600.0f;
  v = v + float(hundredths) / 360000.0f;
  return QString::asprintf("%.8f", double(v));
}

CExposure::SExifTables CExposure::GetExifHtml() {
  if (!m_bExifLoaded) LoadExif();
  return SExifTables{m_mapExifTitles, m_mapExifHtml};
}

void CExposure::LoadExif() {
  const double start = MP_GetTicks();
  bool built = false;
  int fif = -1;
  if (FIBITMAP* bitmap = LoadImageMetadataBitmap(FilePath, &fif)) {
    BuildExifHtml(bitmap, fif);
    FreeImage_Unload(bitmap);
    built = true;
  }
  // Nothing read: the photo names no resolution.
  if (!built) {
    m_iSourceDPI = 300;
    SetDestDPIValue(300);
  }
  m_bExifLoaded = true;
  MP_Log("%11.4f ms LoadExif()\n", MP_GetElapsedMs(start));
}

void CExposure::BuildExifHtml(FIBITMAP* bitmap, int fif) {
  m_iSourceDPI = 72;
  SetDestDPIValue(72);
  const int x = int(float(FreeImage_GetDotsPerMeterX(bitmap)) / 100.0f * 2.54f + 0.5f);
  const int y = int(float(FreeImage_GetDotsPerMeterY(bitmap)) / 100.0f * 2.54f + 0.5f);
  const int d = x > y ? x : y;
  if (d > 0) {
    m_iSourceDPI = d;
    SetDestDPIValue(d);
  }
  // The image library reads 72 dpi (or the bare aspect) where a JPEG or PNG
  // names no resolution, a BMP's 0 pixels per metre as none, and its own 72
  // dpi for formats without a resolution field: such a photo has none, and
  // its result takes the writer's 300 dpi, which the enlargement panel then
  // shows too. An EXIF resolution read below still counts.
  const EImageResolution declared = ReadDeclaredResolution(FilePath);
  if (declared == EImageResolution::eNone || !HeaderHoldsResolution(fif) || d <= 0) {
    m_iSourceDPI = 300;
    SetDestDPIValue(300);
  }
  // A PNG's pHYs chunk is its resolution; its EXIF's counts only without it.
  const bool headerFirst = fif == FIF_PNG && declared == EImageResolution::eDeclared;
  const int headerDpi = m_iSourceDPI;
  BuildExifTable(bitmap, SectionTitle("Comments"), FIMD_COMMENTS);
  BuildExifTable(bitmap, SectionTitle("Exif - main info"), FIMD_EXIF_MAIN);
  BuildExifTable(bitmap, SectionTitle("Exif - advanced info"), FIMD_EXIF_EXIF);
  BuildExifTable(bitmap, SectionTitle("Exif GPS"), FIMD_EXIF_GPS);
  BuildExifTable(bitmap, SectionTitle("Exif interoperability"), FIMD_EXIF_INTEROP);
  FITAG* make = nullptr;
  if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make) {
    const char* text = FreeImage_TagToString(FIMD_EXIF_MAIN, make, nullptr);
    BuildExifTable(bitmap, SectionTitle("%1 Makernote").arg(QString::fromUtf8(text ? text : "")),
                   FIMD_EXIF_MAKERNOTE);
  }
  BuildExifTable(bitmap, SectionTitle("IPTC/NAA"), FIMD_IPTC);
  BuildExifTable(bitmap, SectionTitle("GEOTIFF"), FIMD_GEOTIFF);
  if (headerFirst) {
    m_iSourceDPI = headerDpi;
    SetDestDPIValue(headerDpi);
  }
}

void CExposure::BuildExifTable(FIBITMAP* bitmap, const QString& title, int model) {
  if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap) == 0) return;
  FITAG* tag = nullptr;
  FIMETADATA* it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag);
  if (!it) {
    m_mapExifTitles[model] = QString();
    m_mapExifHtml[model] = QString();
    return;
  }
  QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
  do {
    const char* valueText = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag, nullptr);
    const char* keyText = FreeImage_GetTagKey(tag);
    const QString value = QString::fromUtf8(valueText ? valueText : "");
    const QString key = QString::fromUtf8(keyText ? keyText : "");
    const FREE_IMAGE_MDTYPE type = FreeImage_GetTagType(tag);
    QString shown = type == FIDT_RATIONAL || type == FIDT_SRATIONAL ? DecimalRationals(value) : value;
    if (model == FIMD_EXIF_MAIN && key == QLatin1String("IPTC/NAA")) shown = IptcFields(bitmap);
    if (key == QLatin1String("ExposureTime")) {
      m_strExposureTime = value;
      const SExposureTime e = ParseExposureTime(value);
      shown = e.display;
      m_fExposureTime = e.seconds;
    } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
      // Only a resolution with a unit is one.
      if (const int dpi = ExifDotsPerInch(bitmap, model, tag); dpi > 0) {
        m_iSourceDPI = dpi;
        SetDestDPIValue(dpi);
      }
    } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
      m_iISO = IntOf(value);
    } else if (key == QLatin1String("Make")) {
      m_strMake = value;
    } else if (key == QLatin1String("Model")) {
      m_strModel = value;
    } else if (key == QLatin1String("FNumber")) {
      m_strFNumber = value;
    } else if (key == QLatin1String("FocalLength")) {
      m_strFocalLength = value;
    } else if (key == QLatin1String("DateTime")) {
      m_strDateTime = value;
    } else if (key == QLatin1String("DateTimeOriginal")) {
      m_strDateTimeOriginal = value;
    } else if (key == QLatin1String("GPSLatitudeRef")) {
      NormalizeGPSRef(value, QString(), QString(), QString());
    } else if (key == QLatin1String("GPSLongitudeRef")) {
      NormalizeGPSRef(QString(), value, QString(), QString());
    } else if (key == QLatin1String("GPSLatitude")) {
      NormalizeGPSRef(QString(), QString(), value, QString());
    } else if (key == QLatin1String("GPSLongitude")) {
      NormalizeGPSRef(QString(), QString(), QString(), value);
    }
    const char* description = FreeImage_GetTagDescription(tag);
    if (description && *description) {
      table += QStringLiteral(
                   "<TR><TD width=\"200\">%1</TD><TD width=\"200\">%2</TD><TD "
                   "width=\"280\">%3</TD></TR>")
                   .arg(key.toHtmlEscaped(), shown.toHtmlEscaped(), Html(description));
    } else {
      table += QStringLiteral(
                   "<TR><TD width=\"200\">%1</TD><TD width=\"200\">%2</TD><TD "
                   "width=\"280\">&nbsp;</TD></TR>")
                   .arg(key.toHtmlEscaped(), shown.toHtmlEscaped());
    }
  } while (FreeImage_FindNextMetadata(it, &tag));
  table += QStringLiteral("</table>");
  FreeImage_FindCloseMetadata(it);
  m_mapExifTitles[model] = title;
  m_mapExifHtml[model] = table;
}

void CExposure::NormalizeGPSRef(const QString& latRef, const QString& lonRef, const QString& lat,
                                const QString& lon) {
  auto upper = [](const QString& r) {
    if (r == QLatin1String("n") || r == QLatin1String("s") || r == QLatin1String("e") || r == QLatin1String("w"))
      return r.toUpper();
    return r;
  };
  if (!latRef.isEmpty()) m_strGPSLatitudeRef = upper(latRef);
  if (!lonRef.isEmpty()) m_strGPSLongitudeRef = upper(lonRef);
  if (!lat.isEmpty()) m_strGPSLatitude = lat;
  if (!lon.isEmpty()) m_strGPSLongitude = lon;
}

QString CExposure::GetGPSLatitudeText() const { return GPSDecimalText(m_strGPSLatitude); }
QString CExposure::GetGPSLongitudeText() const { return GPSDecimalText(m_strGPSLongitude); }

void CExposure::ReadExifDateTime(FIBITMAP* bitmap) {
  FITAG* tag = nullptr;
  if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
    m_iCaptureTime = -1;
    return;
  }
  const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
  const DWORD length = FreeImage_GetTagLength(tag);
  m_iCaptureTime = value ? CaptureTimeFromDateTime(QString::fromLatin1(value, int(qstrnlen(value, length)))) : -1;
}
