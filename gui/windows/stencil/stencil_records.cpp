#include "windows/stencil/stencil_records.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN goes to the lower bound.
float Limit(float v, float lo, float hi) {
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

}  // namespace

QPointF& SStencilHandle::Point() {
  return m_iKind == eSOURCE ? m_pSlot->m_Stencil.fPntSrcPosRel : m_pSlot->m_Stencil.fPntDstPosRel;
}

const QPointF& SStencilHandle::Point() const {
  return m_iKind == eSOURCE ? m_pSlot->m_Stencil.fPntSrcPosRel : m_pSlot->m_Stencil.fPntDstPosRel;
}

void CreateStencilSlots(TStencilSlots& set, CStencilLabel* owner) {
  for (auto& slot : set) slot = std::make_unique<SStencilSlot>(owner);
}

void ClampStencil(SStencil& s, int width, int height) {
  const int W = std::max(width, 1), H = std::max(height, 1);
  const float r = Limit(s.fRadiusRel, kStencilMinRadius, kStencilMaxRadius);
  s.fRadiusRel = r;
  s.fPntDstPosRel.setX(Limit(float(s.fPntDstPosRel.x()), 0.0f, float(W - 1) / float(W)));
  s.fPntDstPosRel.setY(Limit(float(s.fPntDstPosRel.y()), 0.0f, float(H - 1) / float(H)));
  const float shortSide = float(std::min(W, H)), longSide = float(std::max(W, H));
  const float longMargin = r * shortSide / longSide;
  const float mx = W <= H ? r : longMargin;
  const float my = H <= W ? r : longMargin;
  s.fPntSrcPosRel.setX(Limit(float(s.fPntSrcPosRel.x()), mx, 1.0f - mx));
  s.fPntSrcPosRel.setY(Limit(float(s.fPntSrcPosRel.y()), my, 1.0f - my));
}

float StencilRadiusToRelative(float radius) {
  const float r = Limit(radius, kStencilMinRadius, kStencilMaxRadius);
  return Limit((r - kStencilMinRadius) / (kStencilMaxRadius - kStencilMinRadius), 0.0f, 1.0f);
}

float StencilRelativeToRadius(float relative) {
  const float v = Limit(relative, 0.0f, 1.0f);
  return Limit(kStencilMinRadius + (kStencilMaxRadius - kStencilMinRadius) * v, kStencilMinRadius,
               kStencilMaxRadius);
}

void BuildStencilList(const TStencilSlots& set, SStencilList& list) {
  list = SStencilList();
  for (const auto& slot : set) {
    if (!slot || !slot->m_bInUse) continue;
    const int n = list.iCount;
    const SStencil& s = slot->m_Stencil;
    list.afValues[0][n] = float(s.fPntDstPosRel.x());
    list.afValues[1][n] = float(s.fPntDstPosRel.y());
    list.afValues[2][n] = float(s.fPntSrcPosRel.x());
    list.afValues[3][n] = float(s.fPntSrcPosRel.y());
    list.afValues[4][n] = s.fRadiusRel;
    list.iCount = n + 1;
  }
}

void CompactStencilSlots(TStencilSlots& set) {
  size_t to = 0;
  for (size_t from = 0; from < set.size(); ++from) {
    if (!set[from]->m_bInUse) continue;
    if (from != to) {
      set[to]->Reset();
      set[to]->m_bInUse = true;
      set[to]->m_Stencil = set[from]->m_Stencil;
      set[from]->Reset();
    }
    ++to;
  }
}

bool WriteStencilFile(const QString& path, const TStencilSlots& set) {
  TStencilSlotRecords records{};
  for (size_t i = 0; i < set.size(); ++i)
    if (set[i]->m_bInUse) records[i] = &set[i]->m_Stencil;
  return WriteStencilExchangeFile(path, records);
}

EStencilImport ReadStencilFile(const QString& path, TStencilSlots& set) {
  SStencilImport read = ReadStencilExchangeFile(path);
  if (read.eResult != EStencilImport::eLoaded) return read.eResult;
  for (auto& slot : set) slot->Reset();
  for (size_t i = 0; i < read.stencils.size() && i < set.size(); ++i) {
    set[i]->m_bInUse = true;
    set[i]->m_Stencil = read.stencils[i];
  }
  return EStencilImport::eLoaded;
}
