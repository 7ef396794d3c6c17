#include "files/result_writer.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/settings_file.h"
#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/decode_client.h"
#include "files/image_files.h"
#include "files/png_writer.h"
#include "files/tiff_writer.h"
#include "options/options_file.h"
#include "image/float_image.h"
#include "operators/hdr/bitmap_writers.h"
#include "progress/progress.h"
#include "util/folder_access.h"
#include "views/result_preview.h"
#include "runtime/product_info.h"

namespace {

constexpr int kStep = 4;

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

int ClampI(int v, int lo, int hi) { return v < lo ? lo : std::min(v, hi); }

void Log(const QString& line) {
  if (MP_UI_GetLogging()) std::printf("%s\n", line.toLocal8Bit().constData());
}
void Print(const QString& line) { std::printf("%s\n", line.toLocal8Bit().constData()); }

struct FiDeleter {
  void operator()(FIBITMAP* b) const {
    if (b) FreeImage_Unload(b);
  }
};
using Bitmap = std::unique_ptr<FIBITMAP, FiDeleter>;

int TiffFlags(int index) {
  switch (index) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
  }
}

// What the written file says of its own resolution and size.
SResultFacts FactsOf(FIBITMAP* carrier, int width, int height) {
  SResultFacts facts;
  const unsigned dpm =
      carrier ? std::max(FreeImage_GetDotsPerMeterX(carrier), FreeImage_GetDotsPerMeterY(carrier)) : 0;
  facts.dpi = int(double(dpm) * 0.0254 + 0.5);
  facts.width = width;
  facts.height = height;
  return facts;
}

// Commits an encoded file, with the master's metadata when there is a master.
bool Commit(const QString& target, int format, const uint8_t* data, size_t size, const SResultMaster* master,
            const SResultFacts& facts, int* errorNumber) {
  QString why;
  std::vector<SLeftOutMetadata> leftOut;
  const bool ok =
      master && master->bRead
          ? CommitResultWithMetadata(target, format, data, size, master->metadata, facts, &why, errorNumber,
                                     &leftOut)
          : CommitFile(target, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), &why,
                       errorNumber);
  if (master) master->leftOut.insert(master->leftOut.end(), leftOut.begin(), leftOut.end());
  if (!ok) Log(QStringLiteral("Not written: ") + why);
  return ok;
}

// Encodes into memory, then commits the bytes whole: the encoders do not
// report failed writes of their own, and a failed save must never leave a
// truncated file where the old one was. An encoder that refuses the colour
// profile (the PNG encoder checks it again) writes the file without it.
bool SaveReplacing(int format, FIBITMAP* bitmap, const QString& target, int flags, const SResultMaster* master,
                   int* errorNumber) {
  // A JPEG takes the master's profile with the metadata, in as many
  // segments as it needs, or is told why not.
  if (format == FIF_JPEG && master && master->bRead) FreeImage_DestroyICCProfile(bitmap);
  FIMEMORY* memory = FreeImage_OpenMemory();
  if (!memory) return false;
  bool ok = FreeImage_SaveToMemory(FREE_IMAGE_FORMAT(format), bitmap, memory, flags) != 0;
  FIICCPROFILE* icc = FreeImage_GetICCProfile(bitmap);
  if (!ok && icc && icc->data && icc->size > 0) {
    Print(QStringLiteral("Colour profile left out of %1: the encoder refused it").arg(target));
    FreeImage_DestroyICCProfile(bitmap);
    FreeImage_CloseMemory(memory);
    memory = FreeImage_OpenMemory();
    if (!memory) return false;
    ok = FreeImage_SaveToMemory(FREE_IMAGE_FORMAT(format), bitmap, memory, flags) != 0;
  }
  BYTE* data = nullptr;
  DWORD size = 0;
  ok = ok && FreeImage_AcquireMemory(memory, &data, &size) && size > 0;
  if (ok)
    ok = Commit(target, format, data, size, master,
                FactsOf(bitmap, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap))), errorNumber);
  FreeImage_CloseMemory(memory);
  return ok;
}

// Rows of a float RGB bitmap (bottom row first in memory), top row first.
STiffPixels FloatBitmapRows(FIBITMAP* bitmap) {
  STiffPixels p;
  p.width = int(FreeImage_GetWidth(bitmap));
  p.height = int(FreeImage_GetHeight(bitmap));
  p.channels = 3;
  p.bitsPerSample = 32;
  const int h = p.height;
  p.row = [bitmap, h](int y, void*) -> const void* { return FreeImage_GetScanLine(bitmap, h - 1 - y); };
  return p;
}

// The master's metadata as a TIFF result carries them, for the writer to
// put beside the streamed pixels: exiv2 writes them, kind by kind as for
// every result, into a stand-in TIFF of one pixel of the result's layout;
// its first directory's tags (but the stand-in's pixel tags) and its other
// directories, where they stand, become the result's. What is left out is
// kept with the master. False, with why, when nothing came back.
bool TiffMetadataOf(const QString& target, const SResultMaster& master, const STiffPixels& pixels,
                    const SResultFacts& facts, STiffMetadata* out, QString* why) {
  STiffPixels one;
  one.width = one.height = 1;
  one.channels = pixels.channels;
  one.bitsPerSample = pixels.bitsPerSample;
  const std::vector<uint8_t> zero(16, 0);
  one.row = [&zero](int, void*) -> const void* { return zero.data(); };
  QByteArray standIn;
  if (!EncodeTiff(one, nullptr, TIFF_NONE, &standIn, why)) return false;
  std::vector<SLeftOutMetadata> leftOut;
  const bool ok = TiffWithMetadata(target, reinterpret_cast<const uint8_t*>(standIn.constData()),
                                   size_t(standIn.size()), master.metadata, facts, &out->block, why, &leftOut);
  master.leftOut.insert(master.leftOut.end(), leftOut.begin(), leftOut.end());
  if (!ok) return false;
  // The writer's header takes the place of the block's: the same byte order.
  if (!out->block.startsWith(QByteArray("II*\0", 4))) {
    *why = QStringLiteral("exiv2 changed the byte order");
    return false;
  }
  out->tags.clear();
  try {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(out->block.constData()),
                                           long(out->block.size()));
    image->readMetadata();
    for (const Exiv2::Exifdatum& datum : image->exifData()) {
      if (datum.groupName() != "Image" || TiffWriterOwnsTag(datum.tag())) continue;
      STiffTag t;
      t.tag = datum.tag();
      t.type = uint16_t(datum.typeId());
      t.count = uint32_t(datum.count());
      t.value.resize(qsizetype(datum.size()));
      if (!t.value.isEmpty()) datum.copy(reinterpret_cast<Exiv2::byte*>(t.value.data()), Exiv2::littleEndian);
      out->tags.push_back(std::move(t));
    }
    for (STiffTag& t : TiffColourTags(master.metadata)) {
      bool has = false;
      for (const STiffTag& o : out->tags) has = has || o.tag == t.tag;
      if (!has) out->tags.push_back(std::move(t));
    }
  } catch (const std::exception& e) {
    *why = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

// Writes a TIFF through the TIFF encoder, its rows streamed into the
// temporary sibling; a failure goes to the log. With a master its metadata
// are written into the same file (files/tiff_writer.h); a file too large
// for classic TIFF's 4 GB is written with its profile and resolution only.
bool SaveTiff(const QString& target, STiffPixels pixels, FIBITMAP* carrier, int flags, const SResultMaster* master,
              int* errorNumber) {
  pixels.progress = [](float share) { ProgressSetValue(kStep, 0.5f + 0.5f * share); };
  QString why;
  STiffMetadata photo;
  bool withPhoto = false;
  if (master && master->bRead) {
    if (TiffNeedsBigTiff(pixels)) {
      Print(QStringLiteral("Metadata left out of %1: exiv2 writes no BigTIFF").arg(target));
    } else {
      withPhoto =
          TiffMetadataOf(target, *master, pixels, FactsOf(carrier, pixels.width, pixels.height), &photo, &why);
      if (!withPhoto) Print(QStringLiteral("Metadata left out of %1: %2").arg(target, why));
    }
  }
  const bool ok =
      WriteTiffReplacing(target, pixels, carrier, flags, &why, errorNumber, withPhoto ? &photo : nullptr);
  if (!ok) Log(QStringLiteral("TIFF not written: ") + why);
  return ok;
}

// Writes a 16-bit PNG through libpng, its rows streamed into the temporary
// sibling, with the master's metadata in the chunks around them; a failure
// goes to the log.
bool SavePng(const QString& target, const uint16_t* image, int width, int height, FIBITMAP* carrier, int flags,
             const SResultMaster* master, int* errorNumber) {
  SPngPixels pixels;
  pixels.width = width;
  pixels.height = height;
  const size_t rowValues = size_t(width) * 3;
  pixels.row = [image, rowValues](int y) { return image + size_t(y) * rowValues; };
  pixels.progress = [](float share) { ProgressSetValue(kStep, 0.5f + 0.5f * share); };
  const SResultFacts facts = FactsOf(carrier, width, height);
  std::vector<SLeftOutMetadata> leftOut;
  SPngMetadata metadata;
  metadata.master = master ? &master->metadata : nullptr;
  metadata.facts = &facts;
  metadata.leftOut = &leftOut;
  QString why;
  const bool ok = WritePngReplacing(target, pixels, carrier, flags, master && master->bRead ? &metadata : nullptr,
                                    &why, errorNumber);
  if (master) master->leftOut.insert(master->leftOut.end(), leftOut.begin(), leftOut.end());
  if (!ok) Log(QStringLiteral("PNG not written: ") + why);
  return ok;
}

}  // namespace

QString LeftOutMetadataText(const SLeftOutMetadata& leftOut, const QString& masterPath) {
  if (leftOut.kind == EMetadataKind::eProfile && leftOut.why == ELeftOutWhy::eDamaged)
    return Tr("Das Farbprofil der Vorlage ist beschädigt und wird weggelassen:") + QStringLiteral(" ") +
           masterPath;
  QString kind;
  switch (leftOut.kind) {
    case EMetadataKind::eExif: kind = Tr("EXIF-Daten"); break;
    case EMetadataKind::eMakerNote: kind = Tr("Herstellerdaten (Maker Note)"); break;
    case EMetadataKind::eIptc: kind = Tr("IPTC-Daten"); break;
    case EMetadataKind::eXmp: kind = Tr("XMP-Daten"); break;
    case EMetadataKind::eComment: kind = Tr("Kommentar"); break;
    case EMetadataKind::eProfile: kind = Tr("Farbprofil"); break;
  }
  QString why;
  switch (leftOut.why) {
    case ELeftOutWhy::eDamaged: why = Tr("beschädigt"); break;
    case ELeftOutWhy::eNotRgb: why = Tr("kein RGB-Profil"); break;
    case ELeftOutWhy::eDoesNotFit: why = Tr("passt nicht in das Dateiformat"); break;
    case ELeftOutWhy::eTooLarge: why = Tr("größer, als Kameras und Programme es schreiben"); break;
  }
  return Tr("Aus %1 nicht übernommen: %2 (%3)").arg(masterPath, kind, why);
}

namespace {

// What of the master's metadata the result goes without, read or written:
// each kind once, as a warning, and in the outcome for the caller to show.
QStringList ReportLeftOut(const QString& masterPath, const SResultMaster& master) {
  std::vector<SLeftOutMetadata> all = master.metadata.LeftOut();
  for (const SLeftOutMetadata& l : master.leftOut) {
    bool known = false;
    for (const SLeftOutMetadata& a : all) known = known || a.kind == l.kind;
    if (!known) all.push_back(l);
  }
  QStringList texts;
  if (!master.unread.isEmpty()) {
    const QString text = Tr("Die Metadaten von %1 wurden nicht übernommen: %2").arg(masterPath, master.unread);
    ProgressSetText(kStep, text, kProgressLevelWarning);
    texts << text;
  }
  for (const SLeftOutMetadata& l : all) {
    const QString text = LeftOutMetadataText(l, masterPath);
    ProgressSetText(kStep, text, kProgressLevelWarning);
    texts << text;
  }
  return texts;
}

// Each report returns what it told the progress interface at the error
// level, so that a caller can hand the same text to the user.
// errorNumber: the system's error number of a failed file step, 0 when the
// failure was not the file system's.
SResultWriteOutcome ReportOutcome(bool ok, const QString& path, int errorNumber,
                                  const SResultMaster* master = nullptr, const QString& masterPath = QString()) {
  if (ok) {
    SResultWriteOutcome outcome{true, QString(), QString(), {}};
    if (master) outcome.leftOut = ReportLeftOut(masterPath, *master);
    ProgressSendMessage(kStep, Tr("Speichern erfolgreich"), kProgressLevelNormal, 1.0f);
    return outcome;
  }
  const QString reason = WriteFailureReason(errorNumber, QFileInfo(ResultDiskPath(path)).absolutePath());
  QString text =
      Tr("Dateifehler:") + QStringLiteral(" ") + path + QStringLiteral(" ") + Tr("konnte nicht erstellt werden");
  if (!reason.isEmpty()) text += QStringLiteral(" - ") + reason;
  ProgressSetText(kStep, text, kProgressLevelError);
  return {false, text, reason, {}};
}

SResultWriteOutcome ReportNoMemory() {
  const QString text = Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar.");
  ProgressSendMessage(kStep, text, kProgressLevelError, 1.0f);
  return {false, text, QString()};
}

bool EndsWith(const QString& lower, const char* end) { return lower.endsWith(QLatin1String(end)); }

// The crop and subtitle steps: the cropped picture with its subtitle, or
// empty to write the whole image.
std::vector<uint16_t> CropAndSubtitle(const uint16_t* image, int W, int H, const SCropData& crop,
                                      const SResultSaveRequest& request, int* outW, int* outH) {
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0, cw = 0, ch = 0;
  calcCropRect(crop, W, H, &x1, &x2, &y1, &y2, &cw, &ch);
  if (cw < 1 || ch < 1) return {};
  std::vector<uint16_t> cropped, work;
  try {
    cropped.assign(size_t(cw) * size_t(ch) * 3, 0);
    work.assign(image, image + size_t(W) * size_t(H) * 3);
  } catch (const std::bad_alloc&) {
    ProgressSetText(kStep, Tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
                    kProgressLevelNormal);
    return {};
  }
  double t = MP_GetTicks();
  auto elapsed = [&](const QString& what) {
    Print(QString::number(qint64(MP_GetElapsedMs(t))) + what);
    t = MP_GetTicks();
  };
  const bool text = !crop.strText.isEmpty();
  if (text) {
    int w = cw, h = ch, s = 1;
    while (w > 32767 || h > 32767 || double(w) * double(w) > 536870911.0) {
      w /= 2;
      h /= 2;
      s *= 2;
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    Print(QStringLiteral("QImage scaling Faktor: %1 - %2,%3").arg(s).arg(w).arg(h));
    QImage mask(w, h, QImage::Format_RGB32);
    if (!mask.isNull()) {
      mask.fill(0xff000000u);
      {
        QPainter painter(&mask);
        if (request.paintSubtitle) request.paintSubtitle(painter, crop);
      }
      for (int y = 0; y < ch; ++y) {
        const int my = s == 1 ? y : int(double(y) * h / ch);
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(std::min(my, h - 1)));
        for (int x = 0; x < cw; ++x) {
          const int mx = s == 1 ? x : int(double(x) * w / cw);
          if (line[std::min(mx, w - 1)] & 0xffffffu) {
            uint16_t* p = &cropped[(size_t(y) * cw + x) * 3];
            p[0] = p[1] = p[2] = 0xffff;
          }
        }
      }
      Print(QStringLiteral("CropData.strText=") + QString::fromLatin1(crop.strText.toLatin1()));
    }
    elapsed(QStringLiteral(" ms - Paint subtitle to QImage"));
  }
  Print(QStringLiteral("Crop Dimension: %1,%2 to %3,%4").arg(W).arg(H).arg(cw).arg(ch));
  if (text) {
    int minX = x2, maxX = x1, minY = y2, maxY = y1;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        if (cropped[(size_t(y - y1) * cw + (x - x1)) * 3] != 0) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
    elapsed(QStringLiteral(" ms - Find minimum rectangle of Text (%1,%2)-(%3,%4)")
                .arg(minX)
                .arg(minY)
                .arg(maxX)
                .arg(maxY));
    MP_MT_RenderResultPreview(work.data(), cropped.data(), W, cw, ch, minX, maxX, minY, maxY, x1, x2, y1, y2);
    elapsed(QStringLiteral(" ms - Paint Text Shadows"));
    if (crop.bTextBackground) {
      const int pad = std::max(int(powf(float(maxY - minY) / 6.0f, 0.8f)) + 1, 2);
      int left = minX - pad, right = maxX + pad, top = minY - pad, bottom = maxY + pad;
      for (int pass = 0; pass < 4; ++pass) {
        left = std::max(left, x1);
        right = std::min(right, x2 - 1);
        top = std::max(top, y1);
        bottom = std::min(bottom, y2 - 1);
        for (int y = top; y < bottom; ++y)
          for (int x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c) {
              uint16_t& v = work[(size_t(y) * W + x) * 3 + c];
              v = uint16_t((uint32_t(v) * 240u) >> 8);
            }
        --left;
        ++right;
        --top;
        ++bottom;
      }
      elapsed(QStringLiteral(" ms - Paint Text Background"));
    }
  }
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      uint16_t* c = &cropped[(size_t(y - y1) * cw + (x - x1)) * 3];
      const uint16_t* w = &work[(size_t(y) * W + x) * 3];
      if (c[0] != 0)
        for (int k = 0; k < 3; ++k) c[k] = uint16_t((uint32_t(w[k]) * 76u + uint32_t(c[k]) * 180u) >> 8);
      else std::memcpy(c, w, 6);
    }
  elapsed(QStringLiteral(" ms - Copy Text to Image"));
  *outW = cw;
  *outH = ch;
  return cropped;
}

}  // namespace

SFileFormatOptions FileFormatOptionsOf(const SOptionsValues& v) {
  SFileFormatOptions o;
  o.iTifCompression = v.tifCompression;
  o.iPngCompression = v.pngCompression;
  o.bPngInterlace = v.pngInterlace;
  o.fJpgQuality = v.jpgQuality;
  o.bJpgOptimize = v.jpgOptimize;
  o.bJpgProgressive = v.jpgProgressive;
  o.bWebpLossless = v.webpLossless;
  o.fWebpQuality = v.webpQuality;
  return o;
}

const SResultFormat* ResultFormatOf(const QString& path) { return OutputFormatOf(path); }

QString ResultDiskPath(const QString& path) {
  // Only the ending: a folder named "x.pn8/" stays where it is.
  for (const auto& [given, written] : {std::pair{".pn8", ".png"}, std::pair{".tif32", ".tif"}}) {
    const QLatin1String ending(given);
    if (path.endsWith(ending, Qt::CaseInsensitive))
      return path.left(path.size() - ending.size()) + QLatin1String(written);
  }
  return path;
}

int ResultSaveFlags(const SResultFormat& f, const SFileFormatOptions& o, int quality) {
  switch (f.format) {
    case FIF_TIFF: return TiffFlags(o.iTifCompression);
    case FIF_PNG: {
      if (std::strcmp(f.ending, ".pn8") == 0 && MP_UI_GetPreviewGenerationState() != 0)
        return PNG_Z_NO_COMPRESSION;
      static const int levels[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                   PNG_Z_BEST_COMPRESSION};
      int flags = o.iPngCompression >= 0 && o.iPngCompression < 4 ? levels[o.iPngCompression] : 0;
      if (o.bPngInterlace) flags |= PNG_INTERLACED;
      return flags;
    }
    case FIF_JPEG: {
      int q = quality;
      if (q < 1 || q > 99) q = std::clamp(int(std::clamp(10.0f + 90.0f * o.fJpgQuality, 1.0f, 100.0f)), 1, 100);
      if (o.bJpgOptimize) q |= JPEG_OPTIMIZE;
      if (o.bJpgProgressive) q |= JPEG_PROGRESSIVE;
      return q;
    }
    case FIF_WEBP:
      return o.bWebpLossless ? WEBP_LOSSLESS : int(std::clamp(1.0f + 99.0f * o.fWebpQuality, 1.0f, 100.0f));
    case FIF_EXR: return EXR_NONE;
    default: return 0;
  }
}

int calcCropRect(const SCropData& crop, int W, int H, int* px1, int* px2, int* py1, int* py2, int* pcw, int* pch) {
  int x1 = ClampI(int(float(W) * crop.fLeft), 0, W - 1);
  int x2 = ClampI(int(float(W) * crop.fRight), 1, W);
  int y1 = ClampI(int(float(H) * crop.fTop), 0, H - 1);
  int y2 = ClampI(int(float(H) * crop.fBottom), 1, H);
  if (crop.fAspect > 0.0f) {
    const float cw = float(x2 - x1), ch = float(y2 - y1);
    const float cx = float(x1 + x2) * 0.5f, cy = float(y1 + y2) * 0.5f;
    if (std::fabs(crop.fAspect - 1.0f) < 0.001f) {
      if (cw > ch) {
        x1 = int(cx - ch * 0.5f);
        x2 = int(cx + ch * 0.5f);
      } else if (ch > cw) {
        y1 = int(cy - cw * 0.5f);
        y2 = int(cy + cw * 0.5f);
      }
    } else {
      const float r = cw / ch;
      if (r > crop.fAspect) {
        const float h = ch * 0.5f * crop.fAspect;
        x1 = int(cx - h);
        x2 = int(cx + h);
      } else if (crop.fAspect > r) {
        const float h = cw * 0.5f / crop.fAspect;
        y1 = int(cy - h);
        y2 = int(cy + h);
      }
    }
    if (x1 < 0) {
      x2 -= x1;
      x1 = 0;
    }
    if (x2 > W) {
      x1 += W - x2;
      x2 = W;
    }
    if (y1 < 0) {
      y2 -= y1;
      y1 = 0;
    }
    if (y2 > H) {
      y1 += H - y2;
      y2 = H;
    }
    x1 = std::clamp(x1, 0, W);
    x2 = std::clamp(x2, 0, W);
    y1 = std::clamp(y1, 0, H);
    y2 = std::clamp(y2, 0, H);
  }
  if (px1) *px1 = x1;
  if (px2) *px2 = x2;
  if (py1) *py1 = y1;
  if (py2) *py2 = y2;
  if (pcw) *pcw = x2 - x1;
  if (pch) *pch = y2 - y1;
  return y2 - y1;
}

SResultMaster readResultMaster(const QString& masterPath) {
  SResultMaster master;
  if (masterPath.isEmpty() || !QFileInfo(masterPath).isFile()) return master;
  int fif = freeImageGetFileType(masterPath);
  if (fif == FIF_UNKNOWN) fif = freeImageGetFIFFromFilename(masterPath);
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(fif))) return master;
  // The metadata come from the file itself, not from the image library's
  // bitmap of it: the library misreads a TIFF's rationals and profile and
  // reads no EXIF of a PNG.
  master.bRead = true;
  master.metadata = ReadPhotoMetadata(masterPath, &master.unread);
  Log(QStringLiteral("Load Master to CloneMetaData: ") + masterPath);
  return master;
}

void cloneIccProfile(const SResultMaster& master, FIBITMAP* destination) {
  if (!destination || !master.bRead) return;
  const QByteArray& icc = master.metadata.IccProfile();
  if (icc.isEmpty()) {
    FreeImage_DestroyICCProfile(destination);
    return;
  }
  FreeImage_CreateICCProfile(destination, const_cast<char*>(icc.constData()), long(icc.size()));
  if (MP_UI_GetLogging()) std::printf("ICC Profile cloned of size: %u\n", unsigned(icc.size()));
}

void cloneMetadata(const SResultMaster& master, FIBITMAP* destination, int masterDpi) {
  if (!destination || !master.bRead) return;
  cloneIccProfile(master, destination);
  setBitmapDpi(destination, 300);
  if (masterDpi > 0) setBitmapDpi(destination, masterDpi);
}

namespace {

// A finished bitmap waiting for its encoder; the 8-bit rows (when the
// bitmap only points to them) are freed after it.
class CBitmapWrite final : public CPendingResultWrite {
 public:
  CBitmapWrite(std::unique_ptr<BYTE, decltype(&std::free)> rows, Bitmap bitmap, int format,
               const QString& diskPath, int flags, const QString& path, SResultMaster master,
               const QString& masterPath)
      : m_rows(std::move(rows)),
        m_bitmap(std::move(bitmap)),
        m_iFormat(format),
        m_strDiskPath(diskPath),
        m_iFlags(flags),
        m_strPath(path),
        m_master(std::move(master)),
        m_strMasterPath(masterPath) {}
  SResultWriteOutcome Finish() override {
    int errorNumber = 0;
    const bool ok =
        m_bitmap && (m_iFormat == FIF_TIFF ? SaveTiff(m_strDiskPath, FloatBitmapRows(m_bitmap.get()),
                                                      m_bitmap.get(), m_iFlags, &m_master, &errorNumber)
                                           : SaveReplacing(m_iFormat, m_bitmap.get(), m_strDiskPath, m_iFlags,
                                                           &m_master, &errorNumber));
    m_bitmap.reset();
    m_rows.reset();
    return ReportOutcome(ok, m_strPath, errorNumber, &m_master, m_strMasterPath);
  }

 private:
  std::unique_ptr<BYTE, decltype(&std::free)> m_rows;
  Bitmap m_bitmap;
  int m_iFormat;
  QString m_strDiskPath;
  int m_iFlags;
  QString m_strPath;
  SResultMaster m_master;
  QString m_strMasterPath;
};

// The writer; with `defer` the encoding and the write of a finished bitmap
// are left to the pending write it returns there.
SResultWriteOutcome WriteResult(const SResultSaveRequest& request, const uint16_t* image, int width, int height,
                                std::unique_ptr<CPendingResultWrite>* defer) {
  const QString& path = request.path;
  const SCropData* crop = request.crop;
  const bool hdrSource = request.hdrSource;
  const float* floatImage = request.floatImage;
  MP_ClearBuffer();
  const SResultFormat* format = ResultFormatOf(path);
  if (!format) {
    // Nothing is written for an ending the writer does not know, and the
    // user is told so instead of finding no file.
    const QString text = Tr("Unbekanntes Dateiformat:") + QStringLiteral(" ") + path;
    ProgressSetText(kStep, text, kProgressLevelError);
    return {false, text, QString()};
  }
  if (!image || width < 1 || height < 1) return ReportNoMemory();
  std::vector<uint16_t> cropped;
  int w = width, h = height;
  const uint16_t* src = image;
  if (crop) {
    cropped = CropAndSubtitle(image, width, height, *crop, request, &w, &h);
    if (!cropped.empty()) src = cropped.data();
    else w = width, h = height;
  } else {
    Log(QStringLiteral("CropData=NULL"));
  }
  SResultMaster master = format->masterMetadata ? readResultMaster(request.masterPath) : SResultMaster();
  const int flags = ResultSaveFlags(*format, request.options, request.quality);
  const QString diskPath = ResultDiskPath(path);
  const QString started = path + QStringLiteral(" ") + Tr(format->message);

  // TIFF and 16-bit PNG files are encoded straight from the image's rows;
  // the bitmap only carries the metadata, resolution and thumbnail.
  const bool png16 = format->format == FIF_PNG && format->bits == 16;
  if ((format->format == FIF_TIFF && format->bits != 32) || png16) {
    Bitmap carrier(format->bits == 8 ? FreeImage_Allocate(1, 1, 24) : FreeImage_AllocateT(FIT_RGB16, 1, 1));
    if (!carrier) {
      return ReportNoMemory();
    }
    STiffPixels pixels;
    pixels.width = w;
    pixels.height = h;
    pixels.channels = 3;
    pixels.bitsPerSample = format->bits;
    const size_t rowValues = size_t(w) * 3;
    if (format->bits == 16) {
      pixels.row = [src, rowValues](int y, void*) -> const void* { return src + size_t(y) * rowValues; };
    } else {
      pixels.row = [src, rowValues](int y, void* scratch) -> const void* {
        const uint16_t* in = src + size_t(y) * rowValues;
        auto* out = static_cast<uint8_t*>(scratch);
        for (size_t i = 0; i < rowValues; ++i) out[i] = uint8_t(in[i] >> 8);
        return scratch;
      };
    }
    ProgressSendMessage(kStep, started, kProgressLevelNormal, 0.5f);
    cloneMetadata(master, carrier.get(), request.masterDpi);
    if (format->thumbnail) {
      if (FIBITMAP* thumb = MakeRgb48Thumbnail(src, w, h, 100)) {
        FreeImage_SetThumbnail(carrier.get(), thumb);
        FreeImage_Unload(thumb);
      }
    }
    int errorNumber = 0;
    const bool ok = png16 ? SavePng(diskPath, src, w, h, carrier.get(), flags, &master, &errorNumber)
                          : SaveTiff(diskPath, pixels, carrier.get(), flags, &master, &errorNumber);
    return ReportOutcome(ok, path, errorNumber, &master, request.masterPath);
  }

  // The 8-bit rows live in a block of our own that the bitmap only points
  // to: the library's own allocation clears all of it on one thread first,
  // which took as long as the copy. Declared first, so freed last.
  std::unique_ptr<BYTE, decltype(&std::free)> rows(nullptr, &std::free);
  Bitmap bitmap;
  if (format->bits == 8) {
    const int pitch = (w * 3 + 3) & ~3;
    rows.reset(MP_AllocLargeArray<BYTE>(uint64_t(pitch) * uint64_t(h)));
    if (rows)
      bitmap.reset(FreeImage_ConvertFromRawBitsEx(FALSE, rows.get(), FIT_BITMAP, w, h, pitch, 24, FI_RGBA_RED_MASK,
                                                  FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE));
  } else if (format->bits == 16) {
    bitmap.reset(FreeImage_AllocateT(FIT_RGB16, w, h));
  }
  if (format->bits == 8 || format->bits == 16) {
    if (!bitmap) {
      return ReportNoMemory();
    }
    // The rows in tenths (the progress moves after each), each tenth on all
    // threads: a single thread's copy took longer than the JPEG encoder.
    const int k = h / 10 + 1;
    FIBITMAP* target = bitmap.get();
    const bool eight = format->bits == 8;
    for (int y0 = 0; y0 < h; y0 += k) {
      ProgressSetValue(kStep, float(y0) / float(h) * 0.5f);
      const int y1 = std::min(h, y0 + k);
      MP_ParallelBands(uint32_t(y1 - y0), MP_UI_GetIdealThreadCount(),
                       [&](uint32_t first, uint32_t end, uint32_t) {
                         for (int y = y0 + int(first); y < y0 + int(end); ++y) {
                           const uint16_t* in = src + size_t(h - 1 - y) * size_t(w) * 3;
                           BYTE* line = FreeImage_GetScanLine(target, y);
                           if (eight) {
                             for (int x = 0; x < w; ++x) {
                               line[x * 3 + FI_RGBA_BLUE] = BYTE(in[x * 3 + 2] >> 8);
                               line[x * 3 + FI_RGBA_GREEN] = BYTE(in[x * 3 + 1] >> 8);
                               line[x * 3 + FI_RGBA_RED] = BYTE(in[x * 3] >> 8);
                             }
                             // The row's padding too: formats that store whole rows write it.
                             std::memset(line + size_t(w) * 3, 0, FreeImage_GetPitch(target) - size_t(w) * 3);
                           } else {
                             std::memcpy(line, in, size_t(w) * 6);
                           }
                         }
                       });
    }
  } else {
    MP_FloatConversionRecord record{};
    const bool fuse = !crop && hdrSource && !floatImage && request.fusionSource && request.fusionSource(&record);
    // The fused series has the series' size: the bitmap takes the size of
    // what is written into it, never the (enlarged) image's.
    const int bw = fuse ? record.iWidth : w, bh = fuse ? record.iHeight : h;
    bitmap.reset(FreeImage_AllocateT(FIT_RGBF, bw, bh));
    if (!bitmap) {
      return ReportNoMemory();
    }
    if (!crop && hdrSource && floatImage) {
      Print(QStringLiteral("--> 32bit image from prepared buffer \r"));
      MP_MT_FloatToFloatBitmap(w, h, bitmap.get(), floatImage);
    } else if (fuse) {
      Print(QStringLiteral("--> 32bit image from HDR fusion \r"));
      record.pOutput = bitmap.get();
      if (MP_ConvertRGB48ToFloatImage(&record, 0, record.iHeight, kStep) != MP_SUCCESS) {
        return ReportOutcome(false, path, 0);
      }
    } else {
      Print(QStringLiteral("--> 32bit image from 16bit image"));
      MP_MT_RGB16ToFloatBitmap(w, h, bitmap.get(), src);
    }
  }
  ProgressSendMessage(kStep, started, kProgressLevelNormal, 0.5f);
  cloneMetadata(master, bitmap.get(), request.masterDpi);
  if (format->thumbnail) {
    // 8 and 16-bit results: the block means of the image on all threads, as
    // the TIFF path makes them (the library's thumbnail filters the whole
    // bitmap on one thread, about 100 ms at 24 MP).
    FIBITMAP* thumb = format->bits == 8 || format->bits == 16 ? MakeRgb48Thumbnail(src, w, h, 100)
                                                              : FreeImage_MakeThumbnail(bitmap.get(), 100, TRUE);
    if (thumb) {
      FreeImage_SetThumbnail(bitmap.get(), thumb);
      FreeImage_Unload(thumb);
    }
  }
  auto pending = std::make_unique<CBitmapWrite>(std::move(rows), std::move(bitmap), format->format, diskPath,
                                                flags, path, std::move(master), request.masterPath);
  if (!defer) return pending->Finish();
  *defer = std::move(pending);
  return {};
}

}  // namespace

CPendingResultWrite::~CPendingResultWrite() = default;

SResultWriteOutcome writeResult(const SResultSaveRequest& request, const uint16_t* image, int width, int height) {
  return WriteResult(request, image, width, height, nullptr);
}

std::unique_ptr<CPendingResultWrite> prepareResult(const SResultSaveRequest& request, const uint16_t* image,
                                                   int width, int height, SResultWriteOutcome* outcome) {
  std::unique_ptr<CPendingResultWrite> pending;
  const SResultWriteOutcome done = WriteResult(request, image, width, height, &pending);
  if (outcome) *outcome = done;
  return pending;
}

bool saveHDRImage(const QString& path, int width, int height, FIBITMAP* bitmap) {
  (void)width;
  (void)height;
  MP_ClearBuffer();
  const SResultFormat* row = ResultFormatOf(path);
  if (!row || row->bits != 32) return false;
  const int format = row->format;
  const int flags = format == FIF_TIFF ? TIFF_LZW : format == FIF_EXR ? EXR_NONE : 0;
  const char* message = row->message;
  if (!bitmap) return ReportNoMemory().bWritten;
  Print(QStringLiteral("Saving ") + path);
  ProgressSendMessage(kStep, path + QStringLiteral(" ") + Tr(message), kProgressLevelNormal, 0.5f);
  // No metadata and no thumbnail for the fused bitmap.
  int errorNumber = 0;
  const bool ok =
      format == FIF_TIFF && FreeImage_GetImageType(bitmap) == FIT_RGBF
          ? SaveTiff(ResultDiskPath(path), FloatBitmapRows(bitmap), nullptr, flags, nullptr, &errorNumber)
          : SaveReplacing(format, bitmap, ResultDiskPath(path), flags, nullptr, &errorNumber);
  return ReportOutcome(ok, path, errorNumber).bWritten;
}

bool saveWithMasterMetadata(const QString& path, const uint16_t* image, const uint16_t* weightMap,
                            const int16_t* weightAdjust, int width, int height, bool alpha,
                            const QString& masterPath, int masterDpi) {
  MP_ClearBuffer();
  const SResultMaster master = readResultMaster(masterPath);
  const QString lower = path.toLower();
  const bool eight = EndsWith(lower, ".tif"), sixteen = EndsWith(lower, ".tiff");
  if ((!eight && !sixteen) || !image) return false;
  // The exposure's rows with the weight as alpha go straight to the TIFF
  // encoder; the small bitmap carries the master's metadata.
  Bitmap carrier(eight ? FreeImage_Allocate(1, 1, 32) : FreeImage_AllocateT(FIT_RGBA16, 1, 1));
  if (!carrier || width < 1 || height < 1) {
    ProgressSetText(kStep, Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), kProgressLevelError);
    return false;
  }
  STiffPixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.channels = 4;
  pixels.bitsPerSample = eight ? 8 : 16;
  pixels.row = [=](int y, void* scratch) -> const void* {
    const size_t row = size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x) {
      const uint16_t* p = image + (row + x) * 3;
      int a = 65535;
      if (alpha) {
        const int sum =
            (weightMap ? int(weightMap[row + x]) : 0) + (weightAdjust ? int(weightAdjust[row + x]) : 0);
        a = std::clamp(sum, 0, 65535);
      }
      if (eight) {
        uint8_t* q = static_cast<uint8_t*>(scratch) + size_t(x) * 4;
        q[0] = uint8_t(p[0] >> 8);
        q[1] = uint8_t(p[1] >> 8);
        q[2] = uint8_t(p[2] >> 8);
        q[3] = uint8_t(a >> 8);
      } else {
        uint16_t* q = static_cast<uint16_t*>(scratch) + size_t(x) * 4;
        q[0] = p[0];
        q[1] = p[1];
        q[2] = p[2];
        q[3] = uint16_t(a);
      }
    }
    return scratch;
  };
  cloneMetadata(master, carrier.get(), masterDpi);
  int errorNumber = 0;
  const bool ok = SaveTiff(path, pixels, carrier.get(), TIFF_NONE, &master, &errorNumber);
  if (ok) ReportLeftOut(masterPath, master);
  else ReportOutcome(false, path, errorNumber);
  return ok;
}
