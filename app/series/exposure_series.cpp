#include "series/exposure_series.h"

#include <FreeImage.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/align_params.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "services/app_services.h"

namespace {
const char* const kFull = "Die maximale Anzahl ladbarer Bilddateien ist erreicht.";
}

// --- Snapshot ----------------------------------------------------------------------------

void SExposureSeriesState::Clear() {
  vRecords.clear();
  strName.clear();
  std::memset(fParams, 0, sizeof(fParams));
}

void SExposureSeriesState::Store(const CExposureSeries& series) {
  vRecords.clear();
  for (const CExposure* e : series.m_vExposures)
    vRecords.push_back(
        SRecord{e, e->AvgLuminance, e->GlobalWeight, e->Active, e->Master, e->Synthetic, e->ExposureValue});
  strName = series.m_strName;
  std::memcpy(fParams, series.m_fParams, sizeof(fParams));
}

bool SExposureSeriesState::IsEqual(const CExposureSeries* series) const {
  if (!series) return false;
  // Exact comparison; NaN on either side differs.
  auto same = [](float a, float b) { return a == b; };
  for (size_t i = 0; i < series->m_vExposures.size(); ++i) {
    const CExposure* e = series->m_vExposures[i];
    const SRecord r = i < vRecords.size() ? vRecords[i] : SRecord();
    if (r.pExposure != e || !same(r.AvgLuminance, e->AvgLuminance) || !same(r.GlobalWeight, e->GlobalWeight) ||
        r.Active != e->Active || r.Master != e->Master || r.Synthetic != e->Synthetic ||
        !same(r.ExposureValue, e->ExposureValue))
      return false;
  }
  if (strName != series->m_strName) return false;
  for (int k = 0; k < SERIES_PARAM_ROWS; ++k)
    for (int j = 0; j < SERIES_PARAM_VALUES; ++j)
      if (!same(fParams[k][j], series->m_fParams[k][j])) return false;
  return true;
}

// --- Life --------------------------------------------------------------------------------

CExposureSeries::CExposureSeries() {
  m_vExposures.reserve(1);
  AppServices().pNewestExposureSeries = this;
}

CExposureSeries::~CExposureSeries() {
  for (CExposure* e : m_vExposures) delete e;
  m_vExposures.clear();
  std::free(m_pDepthMap);
  std::free(m_pMemoryReserve);
  if (AppServices().pNewestExposureSeries == this) AppServices().pNewestExposureSeries = nullptr;
}

bool CExposureSeries::AcquireMemoryReserve() {
  if (!m_pMemoryReserve) m_pMemoryReserve = std::malloc(SERIES_MEMORY_RESERVE_BYTES);
  ++m_iMemoryReserveCount;
  if (m_pMemoryReserve) return true;
  IExposure::NoteOutOfMemory();
  ExposureReport(2, ExposureTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
  ReleaseMemoryReserve();
  return false;
}

void CExposureSeries::ReleaseMemoryReserve() {
  if (m_iMemoryReserveCount > 0) --m_iMemoryReserveCount;
  if (m_iMemoryReserveCount == 0) {
    std::free(m_pMemoryReserve);
    m_pMemoryReserve = nullptr;
  }
}

// --- Holding exposures -------------------------------------------------------------------

bool CExposureSeries::AddExposure(SExp& record) {
  FIBITMAP* bitmap = record.pBitmap;
  record.pBitmap = nullptr;  // the series disposes of it from here on
  if (m_vExposures.size() == 1) {
    ExposureReport(0, ExposureTr("CExposureSeries", kFull), 1);
    if (bitmap) FreeImage_Unload(bitmap);
    return true;
  }
  auto* e = new CExposure;
  e->SetDecodeOptions(DecodeOptions());
  if (!e->Load(record.strPath, bitmap)) {
    if (bitmap) IExposure::ReportOutOfMemory();
    delete e;
    return m_vExposures.size() == 1;
  }
  auto refuse = [&](const char* text) {
    ExposureReport(1, e->FileName + QStringLiteral(": ") + ExposureTr("CExposureSeries", text), 2);
    FreeImage_Unload(bitmap);
    delete e;
    return m_vExposures.size() == 1;
  };
  if (m_vExposures.empty()) {
    if (e->m_iWidth < 32 || e->m_iHeight < 32)
      return refuse("Die geladene Bilddatei hat eine zu geringe Auflösung.");
    m_iWidth = e->m_iWidth;
    m_iHeight = e->m_iHeight;
    m_iPreviewWidth = e->m_iPreviewWidth;
    m_iPreviewHeight = e->m_iPreviewHeight;
  } else {
    if (MP_UI_GetLogging())
      std::cout << "  Size Match (Series - New Image): " << m_iWidth << "," << m_iHeight << " - " << e->m_iWidth
                << "," << e->m_iHeight << std::endl;
    if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight)
      return refuse("Die geladene Bilddatei hat nicht die passene Auflösung.");
  }
  if (!e->Prepare(bitmap, record.fPreviewLuminance)) {  // Prepare reported why
    delete e;
    return m_vExposures.size() == 1;
  }
  m_vExposures.push_back(e);
  return m_vExposures.size() == 1;
}

void CExposureSeries::AppendExposure(CExposure* e) {
  if (!e) return;
  if (m_vExposures.empty()) {
    m_iWidth = e->m_iWidth;
    m_iHeight = e->m_iHeight;
    m_iPreviewWidth = e->m_iPreviewWidth;
    m_iPreviewHeight = e->m_iPreviewHeight;
  }
  if (m_vExposures.size() < 3) {
    m_vExposures.push_back(e);
    SortByLuminance();
  }
}

void CExposureSeries::SwapExposures(int a, int b) {
  const int n = Count();
  if (a < 0 || b < 0 || a >= n || b >= n) return;
  std::swap(m_vExposures[size_t(a)], m_vExposures[size_t(b)]);
}

namespace {
// Takes `e` out of the list (deleting it when asked); false when it is the
// master and not forced, or not in the list.
bool TakeOut(std::vector<CExposure*>& list, CExposure*& master, CExposure* e, bool deleteIt, bool force) {
  if (!force && e == master) return false;
  auto it = std::find(list.begin(), list.end(), e);
  if (it == list.end()) return false;
  list.erase(it);
  if (e == master) master = nullptr;
  if (deleteIt) delete e;
  return true;
}
}  // namespace

void CExposureSeries::RemoveExposureNoRecalc(CExposure* e, bool deleteIt, bool force) {
  if (!TakeOut(m_vExposures, m_pMaster, e, deleteIt, force) || m_vExposures.empty()) return;
  if (force) UpdateMaster();
}

void CExposureSeries::RemoveExposure(CExposure* e, bool deleteIt, bool force) {
  if (!TakeOut(m_vExposures, m_pMaster, e, deleteIt, force) || m_vExposures.empty()) return;
  UpdateMaster();
  CalculateHDR(false, true);
}

void CExposureSeries::UpdateMaster() {
  const bool log = MP_UI_GetLogging() != 0;
  if (log) std::cout << "UpdateMaster()" << std::endl;
  std::vector<CExposure*> real;
  for (CExposure* e : m_vExposures)
    if (!e->Synthetic) {
      e->Master = false;
      real.push_back(e);
    }
  if (real.empty()) return;
  // Exchange sort by luminance; equal values keep their order.
  for (size_t i = 0; i < real.size(); ++i)
    for (size_t j = 0; j + 1 < real.size(); ++j)
      if (real[j]->AvgLuminance > real[j + 1]->AvgLuminance) std::swap(real[j], real[j + 1]);
  const int count = int(real.size());
  int index = count / 2;
  const int mode = m_Request.calculation.masterMode;
  if (mode >= 1 && mode <= 3) {
    float lo = 0.0f, hi = 0.0f;
    bool any = false;
    for (int i = 0; i < count; ++i) {
      const float l = real[size_t(i)]->AvgLuminance;
      const bool inside = l >= 0.07f && l <= 0.9f;
      if (log) std::cout << (inside ? "->Exposure: " : "  Exposure: ") << i << " - Lum: " << l << std::endl;
      if (!inside) continue;
      if (!any || l < lo) lo = l;
      if (!any || l > hi) hi = l;
      any = true;
    }
    const float base = any ? 0.7f * lo + 0.3f * hi : 0.25f;
    if (log) std::cout << "MinLum: " << lo << " - MaxLum: " << hi << " -> BaseLum: " << base << std::endl;
    float best = 1.0f;
    for (int i = 0; i < count; ++i) {
      const float d = std::fabs(real[size_t(i)]->AvgLuminance - base);
      if (d < best) {
        best = d;
        index = i;
      }
    }
    if (mode == 1) index = std::max(0, index - 1);
    if (mode == 3) index = std::min(count - 1, index + 1);
  } else if (mode >= 4 && mode <= 6) {
    index = std::clamp((count - 1) / 2 + (mode - 5), 0, count - 1);
  }
  if (log)
    std::cout << "Masterindex: " << index << " (" << count << ")"
              << " - Lum: " << real[size_t(index)]->AvgLuminance << std::endl;
  CExposure* master = real[size_t(index)];
  const bool changed = master != m_pMaster;
  if (m_pMaster) m_pMaster->Master = false;
  m_pMaster = master;
  master->Master = true;
  if (changed) {
    UpdateSyntheticExposures();
    master->GetExifHtml();
  }
}

bool CExposureSeries::AddSyntheticExposure(CExposure* e, float ev, bool append, bool recalculate) {
  if (!e) {
    if (m_vExposures.size() == 1) return true;
    if (!AcquireMemoryReserve()) return false;
    auto* s = new CExposure;
    s->SetDecodeOptions(DecodeOptions());
    const bool ok = m_pMaster && s->MakeSynthetic(m_pMaster, ev);
    ReleaseMemoryReserve();
    if (!ok) {
      delete s;
      return m_vExposures.size() == 1;
    }
    if (append) m_vExposures.push_back(s);
    else m_vExposures.insert(m_vExposures.begin(), s);
  } else {
    if (e == m_pMaster || std::find(m_vExposures.begin(), m_vExposures.end(), e) == m_vExposures.end())
      return m_vExposures.size() == 1;
    // A reload decodes under the options the series holds now.
    e->SetDecodeOptions(DecodeOptions());
    if (e->Synthetic) {
      if (!e->MakeSynthetic(nullptr, -1.0f)) {
        RemoveExposure(e, true, false);
        return m_vExposures.size() == 1;
      }
      UpdateMaster();
      SortByLuminance();
    } else if (!e->MakeSynthetic(m_pMaster, -1.0f)) {
      RemoveExposure(e, true, false);
      return m_vExposures.size() == 1;
    }
  }
  if (ExposureRealTimeMode() && recalculate) CalculateHDR(false, true);
  return m_vExposures.size() == 1;
}

void CExposureSeries::CalcGlobalHDRWeights(int preset) {
  const double start = MP_GetTicks();
  const int saved = MP_UI_GetAlignMTBSize();
  if (saved != 4) MP_UI_SetAlignMTBSize(4);
  switch (preset) {
    case 1: SetGlobalWeightsEqual(); break;
    case 2: SetGlobalWeightsByLuminance(); break;
    case 3: SetGlobalWeightsByCongruence(); break;
    case 4: SetGlobalWeightsByLuminanceCongruence(); break;
    default: break;
  }
  if (MP_UI_GetAlignMTBSize() != saved) MP_UI_SetAlignMTBSize(saved);
  MP_Log("%11.4f ms - CalcGlobalHDRWeights, Index %d \r\n", MP_GetElapsedMs(start), preset);
}

QString CExposureSeries::BuildResultBaseName(int maximumLength, bool appendSuffix) const {
  QStringList names;
  for (const CExposure* e : m_vExposures) {
    if (e->Synthetic) continue;
    QString n = e->FileName;
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) n.truncate(dot);
    names << n;
  }
  if (names.isEmpty()) return QString();
  const bool descending = m_Request.importApplication == QLatin1String("Lightroom");
  std::stable_sort(names.begin(), names.end(), [descending](const QString& a, const QString& b) {
    return descending ? b.toLower() < a.toLower() : a.toLower() < b.toLower();
  });
  int prefix = int(names.front().size());
  for (const QString& n : names) prefix = std::min(prefix, int(n.size()));
  for (int i = 0; i < prefix; ++i) {
    const QChar c = names.front()[i];
    if (!std::all_of(names.begin(), names.end(), [&](const QString& n) { return n[i] == c; })) {
      prefix = i;
      break;
    }
  }
  for (int i = 1; i < names.size(); ++i) names[i] = names[i].mid(prefix);
  QString result = names.join(QLatin1Char('_'));
  if (appendSuffix && names.size() == 1) result += QStringLiteral("_VEXO");
  if (result.size() > maximumLength) {
    result = names.front();
    if (names.size() >= 2) result += QLatin1Char('_') + names[1];
    if (names.size() > 2) result += QStringLiteral("___") + names.back();
  }
  return result;
}

int CExposureSeries::CountActiveExposures() const {
  return int(
      std::count_if(m_vExposures.begin(), m_vExposures.end(), [](const CExposure* e) { return e->Active; }));
}

CExposure* CExposureSeries::GetExposure(int index) const {
  return index >= 0 && index < Count() ? m_vExposures[size_t(index)] : nullptr;
}

void CExposureSeries::StoreCalculationState() { m_State.Store(*this); }

bool CExposureSeries::HasCalculationStateChanged(bool reset) {
  const bool equal = m_State.IsEqual(this);
  if (reset) m_State.Clear();
  return !equal;
}

// --- Order and camera --------------------------------------------------------------------

void CExposureSeries::SortByLuminance() {
  const size_t n = m_vExposures.size();
  for (size_t sweep = 0; sweep < n; ++sweep)
    for (size_t j = 0; j + 1 < n; ++j)
      if (m_vExposures[j]->AvgLuminance > m_vExposures[j + 1]->AvgLuminance)
        std::swap(m_vExposures[j], m_vExposures[j + 1]);
}

namespace {
constexpr const char* kMakers[] = {
    "Canon",           "Fujifilm", "Leica",    "Nikon", "Olympus",       "Panasonic", "Pentax",         "Ricoh",
    "Samsung",         "Sigma",    "Sony",     "Apple", "Asus",          "BenQ",      "Casio",          "Epson",
    "Hewlett Packard", "HTC",      "JVC",      "Kodak", "Konica",        "Kyocera",   "LG Electronics", "Maxell",
    "Medion",          "Minolta",  "Motorola", "Sanyo", "Sony Ericsson", "Toshiba"};
}

QString CExposureSeries::BuildCameraName(bool withISO) const {
  QString result;
  for (const CExposure* e : m_vExposures) {
    if (!e->Master) continue;
    QString model = e->GetModel().trimmed();
    QString make = e->GetMake().trimmed();
    for (const char* m : kMakers)
      if (make.contains(QLatin1String(m), Qt::CaseInsensitive)) make = QLatin1String(m);
    for (const char* m : kMakers)
      if (model.contains(QLatin1String(m), Qt::CaseInsensitive)) make.clear();
    model = model.left(25);
    make = make.left(20);
    if (make.size() > 1) result += make + QLatin1Char(' ');
    if (model.size() > 1) {
      result += model;
      if (withISO && e->m_iISO > 0) result += QStringLiteral(" - ISO ") + QString::number(e->m_iISO);
    }
    for (const char* m : kMakers)
      result.replace(QString::fromLatin1(m).toUpper(), QLatin1String(m), Qt::CaseSensitive);
  }
  return result;
}

QString CExposureSeries::GetCameraName(bool filter) {
  QString result;
  const CExposureSeries* newest = AppServices().pNewestExposureSeries;
  if (newest && !MP_UI_GetBatchMode()) result = newest->BuildCameraName(true);
  if (result.isEmpty()) return QStringLiteral("Unknown");
  if (filter) {
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
    for (QChar& c : result)
      if (!allowed.contains(c)) c = QLatin1Char('_');
    result = result.trimmed();
  }
  return result;
}

// --- The pipeline's view -----------------------------------------------------------------

const uint16_t* CExposureSeries::getDepthMap(int* width, int* height) const {
  if (width) *width = m_iDepthMapWidth;
  if (height) *height = m_iDepthMapHeight;
  return m_pDepthMap;
}
