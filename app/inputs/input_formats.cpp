#include "inputs/input_formats.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr SInputSignature kJpeg[] = {{0, "\xFF\xD8\xFF"sv}};
constexpr SInputSignature kJpeg2000[] = {{0, "\0\0\0\x0CjP  \r\n\x87\n"sv}};
constexpr SInputSignature kTiff[] = {{0, "II*\0"sv}, {0, "MM\0*"sv}};
constexpr SInputSignature kWebp[] = {{0, "RIFF"sv, 8, "WEBP"sv}};
constexpr SInputSignature kBmp[] = {{0, "BM"sv}};
constexpr SInputSignature kPng[] = {{0, "\x89PNG\r\n\x1A\n"sv}};
constexpr SInputSignature kPsd[] = {{0, "8BPS"sv}};
// Maker byte, a version the loader reads, run-length coding.
constexpr SInputSignature kPcx[] = {{0, "\x0A\x00\x01"sv}, {0, "\x0A\x02\x01"sv}, {0, "\x0A\x03\x01"sv},
                                    {0, "\x0A\x04\x01"sv}, {0, "\x0A\x05\x01"sv}};
constexpr SInputSignature kExr[] = {{0, "\x76\x2F\x31\x01"sv}};
constexpr SInputSignature kHdr[] = {{0, "#?RADIANCE"sv}, {0, "#?RGBE"sv}};
constexpr SInputSignature kPfm[] = {{0, "PF\n"sv}, {0, "Pf\n"sv}, {0, "PF\r"sv}, {0, "Pf\r"sv},
                                    {0, "PF "sv},  {0, "Pf "sv}};
constexpr SInputSignature kPpm[] = {{0, "P6\n"sv}, {0, "P6\r"sv}, {0, "P6 "sv}, {0, "P6\t"sv},
                                    {0, "P3\n"sv}, {0, "P3\r"sv}, {0, "P3 "sv}, {0, "P3\t"sv}};
// Camera files: most are TIFF-shaped (their name then tells them from a
// TIFF); a few carry marks of their own.
constexpr SInputSignature kCanon[] = {{0, "II*\0\x10\0\0\0CR"sv}, {6, "HEAPCCDR"sv}, {4, "ftypcrx "sv},
                                      {0, "II*\0"sv}, {0, "MM\0*"sv}};
constexpr SInputSignature kFuji[] = {{0, "FUJIFILM"sv}};
constexpr SInputSignature kMinolta[] = {{0, "\0MRM"sv}};
constexpr SInputSignature kOlympus[] = {{0, "IIRO"sv}, {0, "IIRS"sv}, {0, "MMOR"sv}, {0, "II*\0"sv},
                                        {0, "MM\0*"sv}};
constexpr SInputSignature kPanasonic[] = {{0, "IIU\0"sv}, {0, "II*\0"sv}, {0, "MM\0*"sv}};
constexpr SInputSignature kSigma[] = {{0, "FOVb"sv}};
constexpr SInputSignature kKoala[] = {{0, "\0\x60"sv}};  // the load address
constexpr SInputSignature kIff[] = {{0, "FORM"sv, 8, "ILBM"sv}, {0, "FORM"sv, 8, "PBM "sv}};
// A version 2 picture's first command after the 512-byte header, its size and frame.
constexpr SInputSignature kPict[] = {{522, "\0\x11\x02\xFF"sv}};
constexpr SInputSignature kSgi[] = {{0, "\x01\xDA"sv}};
constexpr SInputSignature kGif[] = {{0, "GIF87a"sv}, {0, "GIF89a"sv}};

// The Photo CD loader reads the base picture (768 x 512, two luminance rows
// and a chrominance row of 768 bytes for each pair of rows) at 0x30000.
constexpr uint32_t kPhotoCdBytes = 0x30000 + 768 * 3 * 256;
// The Koala loader reads its bitmap, two colour tables and the background
// (8000 + 1000 + 1000 + 1 bytes), after the load address when there is one.
constexpr uint32_t kKoalaBytes = 10001;

using R = ESizeReader;
constexpr SInputFormat kInputFormats[] = {
    {"JPEG", ".jpeg .jpg .jpe .jif", kJpeg, true, FIF_JPEG, R::eJpegFrame, 4, false, kBatchGroupJpeg},
    {"JPEG", ".jp2", kJpeg2000, true, FIF_JP2, R::eJpeg2000Header, 12, false, kBatchGroupOther},
    {"TIFF", ".tif .tiff .tif32", kTiff, true, FIF_TIFF, R::eTiffDirectory, 8, false, kBatchGroupTif},
    {"WEBP", ".webp", kWebp, true, FIF_WEBP, R::eLibraryHeader, 20, false, kBatchGroupOther},
    {"BMP", ".bmp", kBmp, true, FIF_BMP, R::eLibraryHeader, 14 + 12, false, kBatchGroupOther},
    {"PNG", ".png", kPng, true, FIF_PNG, R::eLibraryHeader, 8 + 25, false, kBatchGroupPng},
    {"PSD", ".psd", kPsd, true, FIF_PSD, R::eLibraryHeader, 26, false, kBatchGroupOther},
    {"PCX", ".pcx", kPcx, true, FIF_PCX, R::eLibraryHeader, 128, false, kBatchGroupOther},
    {"TARGA", ".tga", {}, false, FIF_TARGA, R::eLibraryHeader, 18, false, kBatchGroupOther},
    {"Open EXR", ".exr", kExr, true, FIF_EXR, R::eLibraryHeader, 8, false, kBatchGroupHdr},
    {"Radiance RGBE", ".hdr", kHdr, true, FIF_HDR, R::eLibraryHeader, 6, false, kBatchGroupHdr},
    {"Portable Floatmap", ".pfm", kPfm, true, FIF_PFM, R::eLibraryHeader, 3, false, kBatchGroupHdr},
    {"Digital Negative", ".dng", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Canon RAW", ".cr2 .cr3 .crw", kCanon, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Fuji RAW", ".raf", kFuji, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Hasselblad RAW", ".fff .3fr", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Leica RAW", ".rwl", kPanasonic, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Kodak RAW", ".kdc .dcr", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Mamiya Leaf RAW", ".iiq", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Minolta RAW", ".mrw", kMinolta, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Nikon RAW", ".nef .nrw .nrf", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Olympus RAW", ".orf", kOlympus, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Panasonic RAW", ".rw2 .raw .rwl", kPanasonic, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Pentax RAW", ".pef", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Sigma RAW", ".x3f", kSigma, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Samsung RAW", ".srw", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Sony RAW", ".sr2 .srf .arw", kTiff, false, FIF_RAW, R::eRawMosaic, 0, false, kBatchGroupRaw},
    {"Photo CD", ".pcd", {}, false, FIF_PCD, R::eLibraryHeader, kPhotoCdBytes, false, kBatchGroupOther},
    {"Portable Pixmap", ".ppm", kPpm, true, FIF_PPMRAW, R::eLibraryHeader, 3, false, kBatchGroupOther},
    {"others", ".koa", kKoala, false, FIF_KOALA, R::eKoalaPicture, kKoalaBytes, true, kBatchGroupOther},
    {"others", ".iff .lbm", kIff, true, FIF_IFF, R::eIffHeader, 12, false, kBatchGroupOther},
    {"others", ".pict .pct .pic", kPict, true, FIF_PICT, R::ePictFrame, 526, false, kBatchGroupOther},
    {"others", ".sgi", kSgi, true, FIF_SGI, R::eSgiHeader, 512, false, kBatchGroupOther},
    {"others", ".gif", kGif, true, FIF_GIF, R::eGifDescriptor, 13, false, kBatchGroupOther},
};
// clang-format on

// Every row names endings; a row that tells its files by signature has one;
// the rows of one decoder name one size reader (its first row's is read).
constexpr bool RowsAreWhole() {
  for (const SInputFormat& f : kInputFormats) {
    if (!f.endings || f.endings[0] != '.' || !f.group) return false;
    for (const SInputFormat& g : kInputFormats)
      if (g.decoder == f.decoder && g.sizeReader != f.sizeReader) return false;
    if (f.alwaysSigned && f.signatures.empty()) return false;
    for (const SInputSignature& s : f.signatures)
      if (s.bytes.empty() || s.at + s.bytes.size() > kInputHeadBytes || s.alsoAt + s.also.size() > kInputHeadBytes)
        return false;
  }
  return true;
}
static_assert(RowsAreWhole());

QString Tr(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

QStringList RowEndings(const SInputFormat& f) {
  return QString::fromLatin1(f.endings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool NamedFor(const SInputFormat& f, const QString& name) {
  for (const QString& ending : RowEndings(f))
    if (name.endsWith(ending, Qt::CaseInsensitive)) return true;
  return false;
}

bool PartAt(const uint8_t* head, size_t n, uint32_t at, std::string_view part) {
  return part.empty() || (at + part.size() <= n && std::memcmp(head + at, part.data(), part.size()) == 0);
}

// The length of the row's longest signature the bytes show, 0 for none.
size_t SignatureShown(const SInputFormat& f, const uint8_t* head, size_t n) {
  size_t longest = 0;
  for (const SInputSignature& s : f.signatures)
    if (PartAt(head, n, s.at, s.bytes) && PartAt(head, n, s.alsoAt, s.also))
      longest = std::max(longest, s.bytes.size() + s.also.size());
  return longest;
}

const SInputFormat* RowByName(const QString& name) {
  for (const SInputFormat& f : kInputFormats)
    if (NamedFor(f, name)) return &f;
  return nullptr;
}

// The row the content shows: the longest signature; between equal ones the
// row the name names, else the first.
const SInputFormat* RowByContent(const uint8_t* head, size_t n, const QString& name) {
  const SInputFormat* best = nullptr;
  size_t bestLength = 0;
  bool bestNamed = false;
  for (const SInputFormat& f : kInputFormats) {
    const size_t length = SignatureShown(f, head, n);
    if (length == 0) continue;
    const bool named = NamedFor(f, name);
    if (length > bestLength || (length == bestLength && named && !bestNamed)) {
      best = &f;
      bestLength = length;
      bestNamed = named;
    }
  }
  return best;
}

uint64_t LeastBytes(const SInputFormat& f, const uint8_t* head, size_t n) {
  uint64_t least = f.leastBytes;
  if (f.leastAfterSignature && SignatureShown(f, head, n) > 0) least += f.signatures.front().bytes.size();
  return least;
}

// The file's first bytes; not readable when it cannot be opened or a read
// fails (a special file whose length reads as 0 is not an empty one).
QByteArray Head(const QString& path, uint64_t* fileBytes, bool* readable) {
  QFile file(path);
  *readable = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
  if (!*readable) return {};
  *fileBytes = uint64_t(std::max<qint64>(file.size(), 0));
  QByteArray head(qsizetype(kInputHeadBytes), '\0');
  const qint64 read = file.read(head.data(), head.size());
  *readable = read >= 0 && file.error() == QFileDevice::NoError;
  head.truncate(qsizetype(std::max<qint64>(read, 0)));
  return head;
}

QString NameOf(const QString& path, const QString& name) {
  return QFileInfo(name.isEmpty() ? path : name).fileName();
}

}  // namespace

std::span<const SInputFormat> InputFormats() { return kInputFormats; }

SInputVerdict InputVerdictOf(const uint8_t* head, size_t n, uint64_t fileBytes, const QString& name) {
  SInputVerdict v;
  v.bytes = fileBytes;
  if (fileBytes == 0) {
    v.kind = EInputKind::eEmpty;
    return v;
  }
  const SInputFormat* f = RowByContent(head, n, name);
  if (!f) {
    f = RowByName(name);
    if (f && f->alwaysSigned) f = nullptr;  // its files carry a signature this one lacks
  }
  if (!f) {
    v.kind = EInputKind::eNotPicture;
    return v;
  }
  v.format = f;
  v.least = LeastBytes(*f, head, n);
  v.kind = fileBytes < v.least ? EInputKind::eCut : EInputKind::eFormat;
  return v;
}

SInputVerdict InputVerdictOf(const QString& path, const QString& name) {
  uint64_t bytes = 0;
  bool readable = false;
  const QByteArray head = Head(path, &bytes, &readable);
  if (!readable) return SInputVerdict();
  return InputVerdictOf(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), bytes,
                        NameOf(path, name));
}

int InputFormatOf(const QString& path, const QString& name) {
  return InputFormatOf(InputVerdictOf(path, name), path, name);
}

int InputFormatOf(const SInputVerdict& v, const QString& path, const QString& name) {
  if (v.kind == EInputKind::eUnreadable) return InputFormatByName(NameOf(path, name));
  return v.format ? v.format->decoder : FIF_UNKNOWN;
}

int InputFormatByContent(const QString& path, const QString& name) {
  uint64_t bytes = 0;
  bool readable = false;
  const QByteArray head = Head(path, &bytes, &readable);
  const SInputFormat* f =
      RowByContent(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), NameOf(path, name));
  return f ? f->decoder : FIF_UNKNOWN;
}

int InputFormatByName(const QString& path) {
  const SInputFormat* f = RowByName(QFileInfo(path).fileName());
  return f ? f->decoder : FIF_UNKNOWN;
}

const SInputFormat* InputFormatRow(int decoder) {
  for (const SInputFormat& f : kInputFormats)
    if (f.decoder == decoder) return &f;
  return nullptr;
}

uint64_t InputLeastBytes(int decoder, const uint8_t* head, size_t n) {
  const SInputFormat* f = InputFormatRow(decoder);
  return f ? LeastBytes(*f, head, n) : 0;
}

QString InputRefusal(const SInputVerdict& v) {
  switch (v.kind) {
    case EInputKind::eFormat: return {};
    case EInputKind::eUnreadable: return Tr("Die Datei lässt sich nicht lesen.");
    case EInputKind::eEmpty: return Tr("Die Datei ist leer (0 Bytes).");
    case EInputKind::eNotPicture: return Tr("Datei ist kein Bild");
    case EInputKind::eCut:
      return Tr("Die Datei endet nach %1 Bytes: ein %2-Bild hat mindestens %3 Bytes.")
          .arg(v.bytes)
          .arg(QString::fromLatin1(FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(v.format->decoder))))
          .arg(v.least);
  }
  return {};
}

uint64_t InputCutShortAt(int decoder, const uint8_t* d, size_t n) {
  if (!d || n == 0) return 0;
  if (decoder == FIF_PNG) {
    // Chunks (length, type, data, check sum) after the signature, up to the end chunk.
    if (n < 8 || std::memcmp(d, "\x89PNG\r\n\x1A\n", 8) != 0) return 0;
    for (uint64_t at = 8;;) {
      if (at + 12 > n) return n;
      const uint64_t length =
          uint64_t(d[at]) << 24 | uint64_t(d[at + 1]) << 16 | uint64_t(d[at + 2]) << 8 | d[at + 3];
      if (length > n - at - 12) return n;
      if (std::memcmp(d + at + 4, "IEND", 4) == 0) return 0;
      at += 12 + length;
    }
  }
  if (decoder == FIF_JPEG) {
    // Coded data never holds 0xFF followed by a marker byte other than a
    // restart, so the last scan (0xFFDA) or end marker (0xFFD9) is found
    // from the end: a scan after the last end marker is cut short.
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return 0;
    for (size_t i = n - 1; i > 2; --i)
      if (d[i - 1] == 0xFF && (d[i] == 0xD9 || d[i] == 0xDA)) return d[i] == 0xDA ? n : 0;
  }
  return 0;
}

uint64_t InputCutShortAt(int decoder, const QString& path) {
  if (decoder != FIF_PNG && decoder != FIF_JPEG) return 0;
  QFile file(path);
  const uchar* mapped = file.open(QIODevice::ReadOnly) && file.size() > 0 ? file.map(0, file.size()) : nullptr;
  return mapped ? InputCutShortAt(decoder, mapped, size_t(file.size())) : 0;
}

QString InputCutInPictureMessage(uint64_t bytes) {
  return Tr("Die Datei endet nach %1 Bytes, mitten in ihrem Bild.").arg(bytes);
}

QStringList InputEndings() {
  QStringList endings;
  for (const SInputFormat& f : kInputFormats)
    for (const QString& ending : RowEndings(f))
      if (!endings.contains(ending)) endings << ending;
  return endings;
}

bool HasInputEnding(const QString& path) { return RowByName(path) != nullptr; }

QStringList InputEndingsOfBatchGroups(int groups) {
  QStringList endings;
  for (const SInputFormat& f : kInputFormats)
    if (groups & f.batchGroup)
      for (const QString& ending : RowEndings(f))
        if (!endings.contains(ending)) endings << ending;
  return endings;
}

QString InputDialogFilters() {
  QStringList groups;
  std::vector<QStringList> endings;
  for (const SInputFormat& f : kInputFormats) {
    const QString group = QString::fromLatin1(f.group);
    qsizetype at = groups.indexOf(group);
    if (at < 0) {
      groups << group;
      endings.emplace_back();
      at = groups.size() - 1;
    }
    for (const QString& ending : RowEndings(f))
      if (!endings[size_t(at)].contains(ending)) endings[size_t(at)] << ending;
  }
  QStringList filters;
  for (qsizetype i = 0; i < groups.size(); ++i)
    filters << groups[i] + QStringLiteral(" (*") + endings[size_t(i)].join(QStringLiteral(" *")) +
                   QLatin1Char(')');
  return filters.join(QStringLiteral(";;"));
}

QStringList InputNamePatterns() {
  QStringList patterns;
  for (const QString& ending : InputEndings()) patterns << QLatin1Char('*') + ending;
  return patterns;
}
