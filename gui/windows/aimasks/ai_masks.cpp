#include "windows/aimasks/ai_masks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "files/image_files.h"
#include "framework/mask_planes.h"
#include "framework/splines.h"
#include "image/box_blur.h"
#include "image/resample.h"
#include "network/ai_operators.h"
#include "framework/sp_mask_ops.h"

IAIMaskHost::~IAIMaskHost() = default;

namespace {
constexpr int kNetSide = 384;
constexpr int kNoSource = -99;

// A progress window open for one run, closed on every path.
class CRunProgress {
 public:
  CRunProgress(IAIMaskHost& host, const char* title, bool show) : m_Host(host), m_bOpen(show) {
    if (m_bOpen) m_Host.openProgress(title);
    Value(0.0f);
  }
  ~CRunProgress() {
    if (m_bOpen) m_Host.closeProgress();
  }
  CRunProgress(const CRunProgress&) = delete;
  CRunProgress& operator=(const CRunProgress&) = delete;
  void Value(float v) {
    if (m_bOpen) m_Host.progressValue(v);
  }

 private:
  IAIMaskHost& m_Host;
  bool m_bOpen;
};
}  // namespace

QString CAIMaskServices::ProgramPath() const {
  return QDir(m_pHost->programFolder()).filePath(QStringLiteral("Drevok/Drevok"));
}

QString CAIMaskServices::InputPath() const {
  return QDir(m_pHost->userFolder()).filePath(QStringLiteral("_input.jpg"));
}
QString CAIMaskServices::OutputPath() const {
  return QDir(m_pHost->userFolder()).filePath(QStringLiteral("_output.tif"));
}

QStringList CAIMaskServices::Arguments() const {
  // The model file and the three numbers form one argument, as the program
  // reads them.
  const QString model =
      QDir(m_pHost->programFolder()).filePath(QStringLiteral("Drevok/models/")) +
      QStringLiteral("%1 %2 %3 255").arg(QStringLiteral("DM384.onnx")).arg(kNetSide).arg(kNetSide);
  return {InputPath(), OutputPath(), QStringLiteral("1"), model};
}

int CAIMaskServices::BlurKernel(int width, int height) { return std::max(2, std::max(width, height) / kNetSide); }

std::array<float, 12> CAIMaskServices::CurvePoints(EAIMask service, int level) {
  static const float xFg[3][6] = {{0, 0.16f, 0.33f, 0.55f, 0.8f, 1.0f},
                                  {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f},
                                  {0, 0.4f, 0.58f, 0.72f, 0.9f, 1.0f}};
  static const float xBg[3][6] = {{0, 0.1f, 0.28f, 0.42f, 0.6f, 1.0f},
                                  {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f},
                                  {0, 0.2f, 0.45f, 0.67f, 0.84f, 1.0f}};
  static const float yFg[6] = {-1, -1, -0.6f, 0.6f, 1, 1};
  static const float yBg[6] = {1, 1, 0.6f, -0.6f, -1, -1};
  const int l = std::clamp(level, 1, 3) - 1;
  const bool fg = service == EAIMask::eForeground;
  std::array<float, 12> p{};
  for (int i = 0; i < 6; ++i) {
    p[size_t(i)] = fg ? xFg[l][i] : xBg[l][i];
    p[size_t(6 + i)] = fg ? yFg[i] : yBg[i];
  }
  return p;
}

int CAIMaskServices::createAISkyMask(int width, int height, uint16_t* mask) {
  static const float strengths[3] = {0.05f, 0.5f, 0.95f};
  const int choice = m_pHost->choose(EAIMask::eSky);
  if (choice < 0) return AI_MASK_CANCELLED;
  const float s = strengths[std::clamp(choice, 0, 2)];
  int sw = 0, sh = 0;
  const uint16_t* source = m_pHost->engineSource(&sw, &sh);
  if (!source || sw != width || sh != height) return -2;
  CRunProgress progress(*m_pHost, QT_TRANSLATE_NOOP("ProgressWindowTitle", "KI Himmel Maskieren"), true);
  const int r = MP_CalcAISkyMap(s, width, height, source, mask, nullptr, 50, 0.0f, 1.0f);
  if (r == 0) MP_MT_StretchMask(mask, width, height, nullptr);
  // The edge is softened towards a dilated copy, also after a failure.
  std::vector<uint16_t> copy;
  try {
    copy.assign(mask, mask + size_t(width) * size_t(height));
  } catch (const std::bad_alloc&) {
    progress.Value(1.0f);
    return r;
  }
  if (MP_MT_CalcSPGrey16Dilate(1, width, height, copy.data()) == 0)
    for (size_t i = 0; i < copy.size(); ++i)
      mask[i] = uint16_t(std::clamp(float(copy[i]) * s + float(mask[i]) * (1.0f - s), 0.0f, 65535.0f));
  progress.Value(1.0f);
  return r;
}

int CAIMaskServices::createAIDepthMask(int width, int height, uint16_t* mask) {
  static const float a[3] = {0.2f, 0.4f, 0.6f}, b[3] = {0.05f, 0.5f, 0.95f};
  const int choice = m_pHost->choose(EAIMask::eDepth);
  if (choice < 0) return AI_MASK_CANCELLED;
  const int c = std::clamp(choice, 0, 2);
  int sw = 0, sh = 0;
  const uint16_t* source = m_pHost->engineSource(&sw, &sh);
  if (!source || sw != width || sh != height) return -2;
  CRunProgress progress(*m_pHost, QT_TRANSLATE_NOOP("ProgressWindowTitle", "KI Tiefenkarte erzeugen"), true);
  const int r = MP_CalcAIDepthMap(a[c], b[c], width, height, source, mask, nullptr, 50, 0.0f, 1.0f);
  if (r == 0) MP_MT_StretchMask(mask, width, height, nullptr);
  progress.Value(1.0f);
  return r;
}

int CAIMaskServices::runExternalMaskNetwork(int width, int height, uint16_t* mask, bool silent) {
  int result = kNoSource;
  int sw = 0, sh = 0;
  std::optional<CRunProgress> progress;
  progress.emplace(*m_pHost, QT_TRANSLATE_NOOP("ProgressWindowTitle", "KI Maskierung erzeugen"), !silent);
  const uint16_t* source = m_pHost->externalSource(&sw, &sh);
  if (source && sw > 0 && sh > 0 && mask && width > 0 && height > 0) {
    std::vector<uint16_t> net;
    try {
      net.assign(size_t(kNetSide) * kNetSide * 3, 0);
    } catch (const std::bad_alloc&) {
      net.clear();
    }
    if (!net.empty()) {
      MP_MT_zoomPictureRect(float(kNetSide), float(kNetSide), float(kNetSide), float(sw), float(sh), 0.0f, 0.0f,
                            float(sw), float(sh), source, net.data());
      QDir().mkpath(m_pHost->userFolder());
      saveRGB48AsJpeg(InputPath(), net.data(), 100, kNetSide, kNetSide);
      net = {};
      progress->Value(0.25f);
      const QString program = ProgramPath();
      const QStringList arguments = Arguments();
      std::printf("CALL Drevok: %s %s\n", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
      const int exitCode = m_pHost->run(program, arguments);
      std::printf(" - Ret: %d\n", exitCode);
      progress->Value(0.75f);
      // The mask changes only when the program's result loads.
      std::vector<uint16_t> loaded(size_t(width) * size_t(height));
      result = loadImageToGrey16(OutputPath(), width, height, loaded.data());
      QFile::remove(InputPath());
      QFile::remove(OutputPath());
      if (result == 0) {
        std::copy(loaded.begin(), loaded.end(), mask);
        MP_MT_CalcSPGrey16Gamma(3.5f, width, height, mask);
        MP_MT_BlurUnsignedShortBufferKernelSize(BlurKernel(width, height), 2, width, height, mask, mask, 2, 2);
      }
    } else {
      progress->Value(1.0f);
    }
  } else {
    progress->Value(1.0f);
  }
  // The message comes after the progress window has gone.
  progress.reset();
  if (!silent && result != 0) m_pHost->showFailure(result);
  return result;
}

int CAIMaskServices::Curved(EAIMask service, int width, int height, uint16_t* mask) {
  const int choice = m_pHost->choose(service);
  if (choice < 0) return AI_MASK_CANCELLED;
  const int r = runExternalMaskNetwork(width, height, mask, false);
  if (r != 0 || !mask || width < 1 || height < 1) return r;
  const std::array<float, 12> p = CurvePoints(service, std::clamp(choice, 0, 2) + 1);
  std::vector<uint32_t> table(65536);
  MP_CalcDepthSplineLUT(0, 65536, table.data(), 65535, 65535.0f, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7],
                        p[8], p[9], p[10], p[11]);
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) mask[i] = uint16_t(table[mask[i]] & 0xFFFFu);
  return r;
}

int CAIMaskServices::createAIForegroundMask(int width, int height, uint16_t* mask) {
  return Curved(EAIMask::eForeground, width, height, mask);
}

int CAIMaskServices::createAIBackgroundMask(int width, int height, uint16_t* mask) {
  return Curved(EAIMask::eBackground, width, height, mask);
}
