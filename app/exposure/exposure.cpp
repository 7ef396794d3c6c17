#include "exposure/exposure.h"

#include <FreeImage.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "image/image_stats.h"
#include "mp_params.h"
#include "exposure/exposure_display.h"
#include "services/app_services.h"

int32_t g_iExposureCount = 0;

namespace {

template <class T>
T* Allocate(int64_t width, int64_t height, int values) {
  if (width < 0 || height < 0) return nullptr;
  return MP_AllocLargeArray<T>(uint64_t(width) * uint64_t(height) * uint64_t(values));
}

// A map that starts at zero. calloc knows when its memory comes fresh from
// the system, which is zero already: a large map is then neither written nor
// its pages touched until a weight is, instead of being cleared in one pass
// on the loading thread.
template <class T>
T* AllocateZeroed(int64_t width, int64_t height) {
  if (width < 0 || height < 0) return nullptr;
  const uint64_t count = uint64_t(width) * uint64_t(height);
  if (count > uint64_t(SIZE_MAX) / sizeof(T)) return nullptr;
  return static_cast<T*>(std::calloc(size_t(count ? count : 1), sizeof(T)));
}

}  // namespace

// --- IExposure ---------------------------------------------------------------------------

IExposure::IExposure() { ++g_iExposureCount; }

IExposure::~IExposure() {
  --g_iExposureCount;
  std::free(m_pRGB48);
  std::free(m_pPreviewRGB48);
  if (g_iExposureCount == 0) FreeExposureWorkBuffer();
}

namespace {
std::atomic<int> g_iOutOfMemoryCount{0};
}  // namespace

void IExposure::NoteOutOfMemory() { g_iOutOfMemoryCount.fetch_add(1, std::memory_order_relaxed); }
int IExposure::OutOfMemoryCount() { return g_iOutOfMemoryCount.load(std::memory_order_relaxed); }

void IExposure::ReportOutOfMemory() {
  NoteOutOfMemory();
  ExposureReport(0, ExposureTr("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

bool IExposure::AllocateBuffers() {
  m_pRGB48 = Allocate<uint16_t>(m_iWidth, m_iHeight, 3);
  if (m_pRGB48) m_pPreviewRGB48 = Allocate<uint16_t>(m_iPreviewWidth, m_iPreviewHeight, 3);
  // The display buffer must hold the largest image rendered while it lives,
  // so it grows with the exposures.
  if (m_pRGB48 && m_pPreviewRGB48 && EnsureExposureWorkBuffer(uint64_t(m_iWidth) * uint64_t(m_iHeight))) {
    InitBuffers();
    return true;
  }
  ReportOutOfMemory();
  return false;
}

const uint16_t* IExposure::CurrentBuffer() const { return ExposurePreviewMode() ? m_pPreviewRGB48 : m_pRGB48; }
int IExposure::CurrentWidth() const { return ExposurePreviewMode() ? m_iPreviewWidth : m_iWidth; }
int IExposure::CurrentHeight() const { return ExposurePreviewMode() ? m_iPreviewHeight : m_iHeight; }

// --- CExposure ---------------------------------------------------------------------------

CExposure::CExposure() = default;

CExposure::~CExposure() {
  std::free(m_pWeightMap);
  std::free(m_pWeightAdjust);
  std::free(m_pPreviewWeightMap);
  std::free(m_pPreviewWeightAdjust);
}

void CExposure::FreeImageBuffers() {
  std::free(m_pRGB48);
  std::free(m_pPreviewRGB48);
  std::free(m_pWeightMap);
  std::free(m_pPreviewWeightMap);
  m_pRGB48 = m_pPreviewRGB48 = m_pWeightMap = m_pPreviewWeightMap = nullptr;
}

bool CExposure::AllocateBuffers() {
  bool ok = true;
  m_pWeightMap = AllocateZeroed<uint16_t>(m_iWidth, m_iHeight);
  ok = ok && m_pWeightMap;
  m_pPreviewWeightMap = AllocateZeroed<uint16_t>(m_iPreviewWidth, m_iPreviewHeight);
  ok = ok && m_pPreviewWeightMap;
  m_bFreshWeightMaps = ok;
  // The adjustment maps stay while the exposure lives.
  const bool newAdjust = !m_pWeightAdjust && !m_pPreviewWeightAdjust;
  if (!m_pWeightAdjust) m_pWeightAdjust = AllocateZeroed<int16_t>(m_iWidth, m_iHeight);
  ok = ok && m_pWeightAdjust;
  if (!m_pPreviewWeightAdjust) m_pPreviewWeightAdjust = AllocateZeroed<int16_t>(m_iPreviewWidth, m_iPreviewHeight);
  ok = ok && m_pPreviewWeightAdjust;
  m_bFreshAdjustMaps = newAdjust && ok;
  if (!ok) {
    ReportOutOfMemory();
    return false;
  }
  // The batch's own weight maps replace CExposure's; the image buffers are the base's.
  return IExposure::AllocateBuffers();  // NOLINT(bugprone-parent-virtual-call)
}

void CExposure::InitBuffers() {
  // No weight until the series' calculation gives one; maps fresh from
  // AllocateBuffers are zero already.
  if (!m_bFreshWeightMaps) {
    if (m_pWeightMap) std::memset(m_pWeightMap, 0, size_t(m_iWidth) * m_iHeight * 2);
    if (m_pPreviewWeightMap) std::memset(m_pPreviewWeightMap, 0, size_t(m_iPreviewWidth) * m_iPreviewHeight * 2);
  }
  if (m_bAdjustMapsInitialised == 0 && !m_bFreshAdjustMaps) {
    if (m_pWeightAdjust) std::memset(m_pWeightAdjust, 0, size_t(m_iWidth) * m_iHeight * 2);
    if (m_pPreviewWeightAdjust)
      std::memset(m_pPreviewWeightAdjust, 0, size_t(m_iPreviewWidth) * m_iPreviewHeight * 2);
  }
  m_bFreshWeightMaps = m_bFreshAdjustMaps = false;
  m_bAdjustMapsInitialised = 1;
}

namespace {

// The preview size of a full size under a megapixel limit, sides truncated.
void FitPreview(int width, int height, float megapixels, int* pw, int* ph) {
  float w = 0.0f, h = 0.0f;
  MP_FitSizeToMegapixels(float(width), float(height), megapixels, &w, &h, nullptr);
  *pw = int(w);
  *ph = int(h);
}

}  // namespace

bool CExposure::Load(const QString& path, FIBITMAP* bitmap) {
  if (!bitmap) {
    ExposureReport(1,
                   GetFileNameFromPath(path) + QStringLiteral(": ") +
                       ExposureTr("IExposure", "Datei konnte nicht geladen werden."),
                   2);
    return false;
  }
  FilePath = path;
  FileName = GetFileNameFromPath(path);
  m_iWidth = int(FreeImage_GetWidth(bitmap));
  m_iHeight = int(FreeImage_GetHeight(bitmap));
  FitPreview(m_iWidth, m_iHeight, MP_UI_GetPreviewMegapixels(), &m_iPreviewWidth, &m_iPreviewHeight);
  return true;
}

bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance) {
  const double start = MP_GetTicks();
  if (!CExposure::AllocateBuffers()) {
    if (bitmap) FreeImage_Unload(bitmap);
    return false;
  }
  if (!ProcessBitmap(&bitmap, previewLuminance)) return false;
  AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB48);
  MP_Log("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedMs(start));
  return true;
}

void CExposure::SetDestDPIValue(int dpi) {
  m_iDestDPI = dpi;
  std::cout << "SetDestDPIValue: " << dpi << std::endl;
}

void CExposure::ReportStep(const char* text) const {
  ExposureReport(2, FileName + QStringLiteral(": ") + ExposureTr("IExposure", text), 0);
}

// --- CExposureBatch ----------------------------------------------------------------------

bool CExposureBatch::AllocateBuffers() {
  bool ok = true;
  if (ExposurePreviewMode()) {
    m_pPreviewWeightMap = Allocate<uint16_t>(m_iPreviewWidth, m_iPreviewHeight, 1);
    if (!m_pPreviewWeightAdjust) m_pPreviewWeightAdjust = Allocate<int16_t>(m_iPreviewWidth, m_iPreviewHeight, 1);
    ok = m_pPreviewWeightMap && m_pPreviewWeightAdjust;
  } else {
    m_pWeightMap = Allocate<uint16_t>(m_iWidth, m_iHeight, 1);
    if (!m_pWeightAdjust) m_pWeightAdjust = Allocate<int16_t>(m_iWidth, m_iHeight, 1);
    ok = m_pWeightMap && m_pWeightAdjust;
  }
  if (!ok) {
    ReportOutOfMemory();
    return false;
  }
  // The batch's own weight maps replace CExposure's; the image buffers are the base's.
  return IExposure::AllocateBuffers();  // NOLINT(bugprone-parent-virtual-call)
}

void CExposureBatch::InitBuffers() {
  if (ExposurePreviewMode()) {
    const size_t n = size_t(m_iPreviewWidth) * m_iPreviewHeight * 2;
    if (m_pPreviewWeightMap) std::memset(m_pPreviewWeightMap, 0, n);
    if (m_pPreviewWeightAdjust) std::memset(m_pPreviewWeightAdjust, 0, n);
  } else {
    const size_t n = size_t(m_iWidth) * m_iHeight * 2;
    if (m_pWeightMap) std::memset(m_pWeightMap, 0, n);
    if (m_pWeightAdjust) std::memset(m_pWeightAdjust, 0, n);
  }
}

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap) {
  if (!bitmap) return false;
  FilePath = path;
  FileName = GetFileNameFromPath(path);
  m_iWidth = int(FreeImage_GetWidth(bitmap));
  m_iHeight = int(FreeImage_GetHeight(bitmap));
  FitPreview(m_iWidth, m_iHeight, kPreviewMegapixels, &m_iPreviewWidth, &m_iPreviewHeight);
  return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance) {
  if (!ProcessBitmap(&bitmap, previewLuminance)) return false;
  AvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewRGB48);
  return true;
}

void CExposureBatch::FreeFullSizeBuffer() {
  if (!ExposurePreviewMode()) return;
  std::free(m_pRGB48);
  m_pRGB48 = nullptr;
}

// --- Helpers -----------------------------------------------------------------------------

QString GetFileNameFromPath(const QString& path) {
  const int back = path.lastIndexOf(QLatin1Char('\\'));
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  const QString afterBack = back < 0 ? path : path.mid(back + 1);
  const QString afterSlash = slash < 0 ? path : path.mid(slash + 1);
  return afterBack.size() < afterSlash.size() ? afterBack : afterSlash;
}

void InitExposureParams(MP_Params* params, int loopstep, float previewScalingFactor) {
  std::memset(params, 0, sizeof(MP_Params));
  params->loopstep = loopstep;
  params->previewscalingfactor = previewScalingFactor;
  params->kernel_exponent = MP_UI_GetKernelExponent();
  MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
}

int RunExposureOperator(const char* name, int width, int height, uint16_t* image, MP_Params* params) {
  if (!image || width < 1 || height < 1) return 0;
  return AppServices().kernelRunner().executeKernel(name, uint32_t(width), uint32_t(height), image, image, 6, 6,
                                                    params, -1, 0.0f, 0.0f, true, true);
}
