#pragma once
// Fixtures of the exposure, file and series tests: the engine started once
// per suite, a service context with a recording runner, progress scope and
// exposure host, and image files written by the tests themselves.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exposure/exposure_services.h"
#include "series/open_request.h"
#include "services/pp_services.h"
#include "support/fresh_app_hosts.h"
#include "progress/progress.h"
#include "services/app_services.h"
#include "support/fresh_app_hosts.h"

struct FIBITMAP;
class CExposure;

namespace extest {

// A new exposure of w x h with a half-size preview, its buffers allocated
// (zeroed); the caller fills and owns it.
CExposure* AllocatedExposure(int width, int height);

// A test picture: RGB48 with a gradient and a mark in the top-left corner.
std::vector<uint16_t> Picture(int width, int height);

// A bitmap of the image library of `type` (FIT_BITMAP 24/32 bpp, FIT_UINT16,
// FIT_RGB16, FIT_RGBA16, FIT_FLOAT, FIT_RGBF, FIT_RGBAF) whose pixel (x, y)
// (top row first) is value(x, y, channel).
using ValueFn = double (*)(int x, int y, int channel);
FIBITMAP* MakeBitmap(int type, int bpp, int width, int height, ValueFn value);

// A file's bytes (empty when it cannot be read), and a file written whole.
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);

// Saves a bitmap; false when the library cannot write it.
bool Save(FIBITMAP* bitmap, int format, const QString& path, int flags = 0);

// A JPEG of an RGB24 picture (blocks of solid colour) with an EXIF
// Orientation tag (0: none) and an optional comment.
bool WriteJpeg(const QString& path, FIBITMAP* bitmap, int orientation, const QByteArray& comment = {});

// Reads an RGB48 copy of a bitmap.
std::vector<uint16_t> ToRGB48(FIBITMAP* bitmap, bool threaded = false);

// Progress messages as the scope received them.
class RecordingScope : public testsupport::CFreshProgressScope {
 public:
  void Message(const SMessage& m) override { messages.push_back(m); }
  bool Has(const QString& part) const;
  int Count(const QString& part) const;
  std::vector<SMessage> messages;
};

// The kernel runner: records every call and hands it on (or answers "not
// available" without touching the image for the names in `unavailable`).
class RecordingRunner : public IPPKernelRunner {
 public:
  int executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination,
                    int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int progressStepId,
                    float progressBase, float progressScale, bool upload, bool readBack) override;
  std::vector<std::string> calls;
  std::vector<std::string> unavailable;
  std::vector<float> lummax;
};

class FakeHost : public testsupport::CFreshExposureHost {
 public:
  void onSeriesCalculation() override { ++calculations; }
  int calculations = 0;
};

class FakeMainWindow : public testsupport::CFreshPostProcessingMainWindow {
 public:
  void showCriticalError(const QString& title, const QString& text) override {
    errors.push_back(title + QStringLiteral(": ") + text);
  }
  std::vector<QString> errors;
};

// The engine for the suite; per test a fresh context with the fakes above
// (orientation on) and a temporary folder.
class ExposureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  QString Path(const QString& name) const { return m_dir.filePath(name); }

  CScopedAppServices m_context;
  RecordingScope scope;
  RecordingRunner runner;
  FakeHost host;
  // What the tests' series are opened with: the RAW import defaults with the
  // automatic rotation on.
  SOpenRequest request;
  FakeMainWindow window;
  QTemporaryDir m_dir;
};

}  // namespace extest
