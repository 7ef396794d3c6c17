#include "app/exposure/exposure_test_support.h"

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cstring>

#include "core/parameters.h"
#include "mp_params.h"
#include "mp_types.h"
#include "core/taskpool.h"
#include "files/bitmap_decode.h"
#include "series/exposure_series.h"
#include "startup/engine_startup.h"

namespace extest {

CExposure* AllocatedExposure(int width, int height) {
  auto* e = new CExposure;
  e->m_iWidth = width;
  e->m_iHeight = height;
  e->m_iPreviewWidth = width / 2;
  e->m_iPreviewHeight = height / 2;
  EXPECT_TRUE(e->AllocateBuffers());
  return e;
}

std::vector<uint16_t> Picture(int width, int height) {
  std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint16_t* px = &p[(size_t(y) * size_t(width) + size_t(x)) * 3];
      px[0] = uint16_t((x * 65535) / std::max(1, width - 1));
      px[1] = uint16_t((y * 65535) / std::max(1, height - 1));
      px[2] = uint16_t(((x + y) * 997) % 65536);
      if (x < 4 && y < 4) px[0] = px[1] = px[2] = 65535;
    }
  return p;
}

FIBITMAP* MakeBitmap(int type, int bpp, int width, int height, ValueFn value) {
  FIBITMAP* b = FreeImage_AllocateT(FREE_IMAGE_TYPE(type), width, height, bpp);
  if (!b) return nullptr;
  for (int y = 0; y < height; ++y) {
    BYTE* row = FreeImage_GetScanLine(b, height - 1 - y);
    for (int x = 0; x < width; ++x) {
      switch (type) {
        case FIT_BITMAP: {
          BYTE* px = row + x * (bpp / 8);
          px[FI_RGBA_RED] = BYTE(value(x, y, 0));
          px[FI_RGBA_GREEN] = BYTE(value(x, y, 1));
          px[FI_RGBA_BLUE] = BYTE(value(x, y, 2));
          if (bpp == 32) px[FI_RGBA_ALPHA] = BYTE(value(x, y, 3));
          break;
        }
        case FIT_UINT16: reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value(x, y, 0)); break;
        case FIT_RGB16:
        case FIT_RGBA16: {
          const int n = type == FIT_RGB16 ? 3 : 4;
          for (int c = 0; c < n; ++c) reinterpret_cast<uint16_t*>(row)[x * n + c] = uint16_t(value(x, y, c));
          break;
        }
        case FIT_FLOAT: reinterpret_cast<float*>(row)[x] = float(value(x, y, 0)); break;
        case FIT_RGBF:
        case FIT_RGBAF: {
          const int n = type == FIT_RGBF ? 3 : 4;
          for (int c = 0; c < n; ++c) reinterpret_cast<float*>(row)[x * n + c] = float(value(x, y, c));
          break;
        }
        default: break;
      }
    }
  }
  return b;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool Save(FIBITMAP* bitmap, int format, const QString& path, int flags) {
  return FreeImage_Save(FREE_IMAGE_FORMAT(format), bitmap, QFile::encodeName(path).constData(), flags) != 0;
}

namespace {
// An APP1 Exif segment holding one IFD with the Orientation tag (big-endian TIFF).
QByteArray ExifSegment(int orientation) {
  QByteArray tiff;
  auto u16 = [&](int v) { tiff.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF)); };
  auto u32 = [&](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) tiff.append(char((v >> s) & 0xFF));
  };
  tiff.append("MM", 2);
  u16(42);
  u32(8);
  u16(1);       // one entry
  u16(0x0112);  // Orientation
  u16(3);       // SHORT
  u32(1);
  u16(orientation);
  u16(0);
  u32(0);  // no next IFD
  QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  QByteArray seg;
  seg.append(char(0xFF)).append(char(0xE1));
  const int len = int(payload.size()) + 2;
  seg.append(char((len >> 8) & 0xFF)).append(char(len & 0xFF));
  return seg + payload;
}
}  // namespace

bool WriteJpeg(const QString& path, FIBITMAP* bitmap, int orientation, const QByteArray& comment) {
  if (!comment.isEmpty()) {
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Comment");
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, DWORD(comment.size() + 1));
    FreeImage_SetTagCount(tag, DWORD(comment.size() + 1));
    FreeImage_SetTagValue(tag, comment.constData());
    FreeImage_SetMetadata(FIMD_COMMENTS, bitmap, "Comment", tag);
    FreeImage_DeleteTag(tag);
  }
  FIMEMORY* mem = FreeImage_OpenMemory();
  const bool ok = FreeImage_SaveToMemory(FIF_JPEG, bitmap, mem, JPEG_QUALITYSUPERB) != 0;
  BYTE* data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(mem, &data, &size);
  QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  FreeImage_CloseMemory(mem);
  if (!ok) return false;
  if (orientation > 0) bytes.insert(2, ExifSegment(orientation));
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

std::vector<uint16_t> ToRGB48(FIBITMAP* bitmap, bool threaded) {
  std::vector<uint16_t> out(size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3, 0xBEEF);
  BitmapToRGB48(bitmap, out.data(), threaded, nullptr);  // header-only JPEGs decode from their file
  return out;
}

bool RecordingScope::Has(const QString& part) const { return Count(part) > 0; }
int RecordingScope::Count(const QString& part) const {
  return int(std::count_if(messages.begin(), messages.end(),
                           [&](const SMessage& m) { return m.strText.contains(part); }));
}

int RecordingRunner::executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                   uint16_t* destination, int sb, int db, MP_Params* params, int step, float base,
                                   float scale, bool upload, bool readBack) {
  calls.emplace_back(name);
  lummax.push_back(params ? params->lummax : 0.0f);
  if (std::find(unavailable.begin(), unavailable.end(), name) != unavailable.end()) return MP_OPERATORNOTAVAILABLE;
  return IPPKernelRunner::executeKernel(name, width, height, source, destination, sb, db, params, step, base,
                                        scale, upload, readBack);
}

void ExposureTest::SetUpTestSuite() {
  testing::internal::CaptureStdout();
  StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 800, 600);
  testing::internal::GetCapturedStdout();
  MP_UI_SetLogging(0);
}

void ExposureTest::TearDownTestSuite() { StopEngine(); }

void ExposureTest::SetUp() {
  ASSERT_TRUE(m_dir.isValid());
  m_context.services.pProgressScope = &scope;
  m_context.services.pKernelRunner = &runner;
  m_context.services.pMainWindow = &window;
  request.raw.orientation = true;
  m_context.services.pExposureHost = &host;
  SetExposurePreviewMode(false);
}

void ExposureTest::TearDown() {
  SetExposurePreviewMode(false);
  MP_UI_SetPanoramaMode(0);
}

}  // namespace extest
