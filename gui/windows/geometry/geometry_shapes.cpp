#include "windows/geometry/geometry_shapes.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

#include "kit/painting.h"
#include "kit/position_picker.h"

namespace {

constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;

int Dist(QPoint a, QPoint b) {
  const double dx = a.x() - b.x(), dy = a.y() - b.y();
  return int(std::trunc(std::sqrt(dx * dx + dy * dy)));
}

bool InRect(QPoint p, const Helper::SRangeRect<int>& r) {
  return p.x() >= r.Left() && p.x() <= r.Right() && p.y() >= r.Top() && p.y() <= r.Bottom();
}

}  // namespace

Helper::SRange<float>& SGeometryData::Field(int i) {
  switch (i) {
    case 1: return fHalfWidth;
    case 2: return fHalfHeight;
    case 3: return fSharpness;
    case 4: return fRoundness;
    case 5: return fStrength;
    case 6: return fCenterX;
    default: return fCenterY;
  }
}

void SGeometryData::Clear() { *this = SGeometryData(); }

QColor GeometryPulse(QColor a, QColor b, float t) {
  t = Helper::MiddleOfThree(t, 0.0f, 1.0f);
  const float w = t <= 0.5f ? 2.0f * t : 2.0f - 2.0f * t;
  auto mix = [w](int x, int y) {
    return Helper::MiddleOfThree(Helper::RoundToInt(float(x) + float(y - x) * w), x, y);
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                mix(a.alpha(), b.alpha()));
}

// --- Handles ---------------------------------------------------------------------------------

SGeometryHandleSet::SGeometryHandleSet(CGeometry* owner) : pOwner(owner) {
  for (size_t i = 0; i < handles.size(); ++i) handles[i].iCode = kCodes[i];
  Reset();
}

void SGeometryHandleSet::Reset() {
  for (SGeometryHandle& h : handles) h.Reset();
}

int SGeometryHandleSet::GrabRadius(int i) const {
  const SGeometryHandle& h = handles[size_t(i)];
  const QPoint c = pOwner->GetCenterPixel();
  int n = INT_MAX;
  auto take = [&n](int d) { n = std::min(n, std::max(0, d)); };
  if (h.iCode == kLeft || h.iCode == kRight) take(std::abs(h.pos.x() - c.x()));
  if (h.iCode == kTop || h.iCode == kBottom) take(std::abs(h.pos.y() - c.y()));
  for (int j = 0; j < int(handles.size()); ++j) {
    const SGeometryHandle& o = handles[size_t(j)];
    if (j == i || !o.bVisible) continue;
    if ((o.iCode & (kTop | kBottom)) == (h.iCode & (kTop | kBottom))) take(std::abs(h.pos.x() - o.pos.x()));
    if ((o.iCode & (kLeft | kRight)) == (h.iCode & (kLeft | kRight))) take(std::abs(h.pos.y() - o.pos.y()));
  }
  const bool large = pOwner->m_pSet->m_Frame.bLarge;
  const int lo = large ? 12 : 10, hi = large ? 36 : 30;
  const int r = n == INT_MAX ? hi : n / 2 - 1;
  return Helper::MiddleOfThree(r, lo, hi);
}

// --- Shape -----------------------------------------------------------------------------------

CGeometry::CGeometry(CGeometrySet* set, int index)
    : m_iIndex(index), m_pSet(set), m_pHandles(std::make_unique<SGeometryHandleSet>(this)) {}

CGeometry::~CGeometry() = default;

const SGeometryFrame& CGeometry::Frame() const { return m_pSet->m_Frame; }

QPoint CGeometry::GetCenterPixel() const {
  const Helper::SRangeRect<int>& I = Frame().rcImage;
  if (!Frame().ImageValid()) return QPoint(0, 0);
  const int W = I.Right() - I.Left(), H = I.Bottom() - I.Top();
  return QPoint(Helper::ClampToRange(I.Left() + Helper::RoundToInt(float(W) * m_Data.fCenterX.value), I.first.x),
                Helper::ClampToRange(I.Top() + Helper::RoundToInt(float(H) * m_Data.fCenterY.value), I.first.y));
}

QPoint CGeometry::GetHalfSizePixel() const {
  const Helper::SRangeRect<int>& I = Frame().rcImage;
  if (!Frame().ImageValid()) return QPoint(0, 0);
  const int W = I.Right() - I.Left(), H = I.Bottom() - I.Top();
  return QPoint(Helper::MiddleOfThree(Helper::RoundToInt(float(W) * m_Data.fHalfWidth.value), 0, W),
                Helper::MiddleOfThree(Helper::RoundToInt(float(H) * m_Data.fHalfHeight.value), 0, H));
}

QRect CGeometry::GetRect() const {
  const Helper::SRangeRect<int>& I = Frame().rcImage;
  if (!Frame().ImageValid()) return QRect();
  const QPoint c = GetCenterPixel(), s = GetHalfSizePixel();
  return QRect(
      QPoint(Helper::ClampToRange(c.x() - s.x(), I.first.x), Helper::ClampToRange(c.y() - s.y(), I.first.y)),
      QPoint(Helper::ClampToRange(c.x() + s.x(), I.first.x), Helper::ClampToRange(c.y() + s.y(), I.first.y)));
}

void CGeometry::SetHalfSizeFromPixels(int dx, int dy) {
  const Helper::SRangeRect<int>& I = Frame().rcImage;
  if (!Frame().ImageValid()) return;
  m_Data.Set(1, float(std::max(0, dx)) / float(I.Right() - I.Left()));
  m_Data.Set(2, float(std::max(0, dy)) / float(I.Bottom() - I.Top()));
}

void CGeometry::SetCenterFromPixel(int x, int y) {
  const Helper::SRangeRect<int>& I = Frame().rcImage;
  if (!Frame().ImageValid()) return;
  m_Data.Set(6, float(x - I.Left()) / float(I.Right() - I.Left()));
  m_Data.Set(7, float(y - I.Top()) / float(I.Bottom() - I.Top()));
}

bool CGeometry::HitCenter(QPoint p) const {
  if (!InRect(p, Frame().rcActive) || m_eState > eGS_HOVER) return false;
  return Dist(p, GetCenterPixel()) <= (Frame().bLarge ? 36 : 30);
}

bool CGeometry::HitRectOrHandle(QPoint p) const {
  const QRect r = GetRect();
  if (r.isValid() && r.contains(p)) return true;
  for (const SGeometryHandle& h : m_pHandles->handles)
    if (h.bVisible && h.bHover) return true;
  return false;
}

QColor CGeometry::GetTypeColor() const {
  if (m_Data.eType == eGT_ADD) return QColor(128, 255, 128);
  if (m_Data.eType == eGT_SUBTRACT) return QColor(255, 128, 128);
  return QColor(0, 0, 0);
}

void CGeometry::Clear() {
  m_eState = eGS_NONE;
  m_ptMoveOffset = QPoint(0, 0);
  m_Data.Clear();
  m_pHandles->Reset();
}

void CGeometry::Reset(bool additive) {
  Clear();
  m_Data.eType = additive ? eGT_ADD : eGT_SUBTRACT;
  const float defaults[8] = {0, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
  for (int i = 1; i <= 7; ++i) m_Data.Set(i, defaults[i]);
}

void CGeometry::CopyFrom(const CGeometry& other) {
  Clear();
  m_Data = other.m_Data;
}

void CGeometry::ReadFromPicker(const HDRPositionPicker* picker) {
  Clear();
  if (!picker) return;
  float v[8] = {};
  picker->getPositionGroup(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], m_iIndex);
  const int type = Helper::RoundToInt(v[0]);
  m_Data.eType = type == eGT_ADD || type == eGT_SUBTRACT ? type : eGT_NONE;
  for (int i = 1; i <= 7; ++i) m_Data.Set(i, v[i]);
}

void CGeometry::WriteToPicker(HDRPositionPicker* picker) const {
  if (!picker) return;
  picker->setPositionGroup(m_Data.TypeValue(), m_Data.Value(1), m_Data.Value(2), m_Data.Value(3), m_Data.Value(4),
                           m_Data.Value(5), m_Data.Value(6), m_Data.Value(7), m_iIndex);
}

void CGeometry::WriteToArray(float* array) const {
  if (!array || !(Frame().iDisplayMode == 2 || (m_eState >= eGS_HOVER && m_eState <= eGS_RESIZING))) return;
  float* row = array + 8 * m_iIndex;
  row[0] = m_Data.TypeValue();
  for (int i = 1; i <= 7; ++i) row[i] = m_Data.Value(i);
}

void CGeometry::MousePress(QPoint p, int button, bool force) {
  if (!IsUsed()) return;
  const bool left = GUI::IsLeftButton(button);
  if (m_eState == eGS_HOVER && left) {
    m_pSet->ClearAllStates();
    m_eState = eGS_SELECTED;
    Q_EMIT SigSelectionChanged();
    MousePress(p, button, true);
    return;
  }
  if (m_eState != eGS_SELECTED || !left) return;
  if (!HitRectOrHandle(p) && !force) {
    m_eState = eGS_NONE;
    return;
  }
  bool dragging = false;
  for (SGeometryHandle& h : m_pHandles->handles)
    if (h.bVisible && h.bHover) {
      h.bDragging = true;
      h.grabOffset = p - h.pos;
      dragging = true;
    }
  if (dragging) {
    m_eState = eGS_RESIZING;
  } else {
    m_eState = eGS_MOVING;
    m_ptMoveOffset = p - GetCenterPixel();
  }
}

void CGeometry::MoveHandles(QPoint p, bool noButtons) {
  if (!Frame().ImageValid()) return;
  const int m = Frame().bLarge ? 17 : 11;
  const QPoint c = GetCenterPixel();
  for (int i = 0; i < 8; ++i) {
    SGeometryHandle& h = m_pHandles->handles[size_t(i)];
    if (!h.bVisible) continue;
    const QPoint q = p - h.grabOffset;
    if (h.bDragging) {
      const QPoint half = GetHalfSizePixel();
      int hw = half.x(), hh = half.y();
      if (h.iCode & kLeft) hw = std::max(c.x() - q.x(), m);
      if (h.iCode & kRight) hw = std::max(q.x() - c.x(), m);
      if (h.iCode & kTop) hh = std::max(c.y() - q.y(), m);
      if (h.iCode & kBottom) hh = std::max(q.y() - c.y(), m);
      SetHalfSizeFromPixels(hw, hh);
    } else if (noButtons) {
      h.bHover = InRect(q, Frame().rcActive) && Dist(q, h.pos) <= m_pHandles->GrabRadius(i);
    }
  }
}

void CGeometry::MouseMove(QPoint p, bool noButtons) {
  if (!IsUsed()) return;
  if (m_eState <= eGS_HOVER) {
    if (noButtons) m_eState = HitCenter(p) ? eGS_HOVER : eGS_NONE;
  } else if (m_eState == eGS_SELECTED || m_eState == eGS_RESIZING) {
    MoveHandles(p, noButtons);
  } else if (m_eState == eGS_MOVING) {
    const QPoint c = p - m_ptMoveOffset;
    SetCenterFromPixel(c.x(), c.y());
  }
}

void CGeometry::MouseRelease(QPoint p, int button, bool noButtons) {
  if (!IsUsed()) return;
  const bool left = GUI::IsLeftButton(button);
  if (left)
    for (SGeometryHandle& h : m_pHandles->handles)
      if (h.bVisible && h.bDragging) {
        h.grabOffset = QPoint(0, 0);
        h.bHover = false;
        h.bDragging = false;
      }
  const int before = m_eState;
  if (m_eState == eGS_MOVING && left) {
    m_ptMoveOffset = QPoint(0, 0);
    m_eState = eGS_SELECTED;
  } else if (m_eState == eGS_RESIZING && left) {
    m_eState = eGS_SELECTED;
  }
  MouseMove(p, noButtons);
  if (before != m_eState && m_eState == eGS_SELECTED) Q_EMIT SigUpdateGeometry();
}

void CGeometry::PlaceHandles() {
  const QRect R = GetRect();
  const Helper::SRangeRect<int>& I = Frame().rcImage;
  if (!R.isValid() || !Frame().ImageValid()) {
    for (SGeometryHandle& h : m_pHandles->handles) h.bVisible = false;
    return;
  }
  const QPoint c = GetCenterPixel();
  for (SGeometryHandle& h : m_pHandles->handles) {
    const int x = (h.iCode & kLeft) ? R.left() : (h.iCode & kRight) ? R.right() : c.x();
    const int y = (h.iCode & kTop) ? R.top() : (h.iCode & kBottom) ? R.bottom() : c.y();
    h.pos = QPoint(x, y);
    auto axis = [](int code, int lowBit, int highBit, int centre, int lowEdge, int highEdge, int lowBorder,
                   int highBorder) {
      if (code & lowBit) return centre - lowEdge >= (lowEdge == lowBorder ? 22 : 10);
      if (code & highBit) return highEdge - centre >= (highEdge == highBorder ? 22 : 10);
      return std::max(centre - lowEdge, highEdge - centre) >= 43;
    };
    h.bVisible = axis(h.iCode, kLeft, kRight, c.x(), R.left(), R.right(), I.Left(), I.Right()) &&
                 axis(h.iCode, kTop, kBottom, c.y(), R.top(), R.bottom(), I.Top(), I.Bottom());
  }
}

void CGeometry::Paint(QPainter& painter, float phase) const {
  if (!IsUsed()) return;
  const bool large = Frame().bLarge;
  const int penWidth = large ? 2 : 1;
  const QRect R = GetRect();
  const QPoint c = GetCenterPixel();
  painter.save();
  if (m_eState >= eGS_HOVER && R.isValid()) {
    if (m_eState >= eGS_SELECTED) painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setBrush(Qt::NoBrush);
    auto dashed = [&](int length) {
      QPen pen(Qt::white, penWidth, Qt::CustomDashLine);
      pen.setDashPattern({std::max(1.0, length / 64.0), std::max(1.0, length / 32.0)});
      return pen;
    };
    painter.setPen(dashed(R.width()));
    painter.drawLine(R.topLeft(), R.topRight());
    painter.drawLine(R.bottomLeft(), R.bottomRight());
    painter.setPen(dashed(R.height()));
    painter.drawLine(R.topLeft(), R.bottomLeft());
    painter.drawLine(R.topRight(), R.bottomRight());
    painter.setPen(QPen(Qt::white, penWidth, Qt::DotLine));
    const QPoint mids[4] = {QPoint(c.x(), R.top()), QPoint(c.x(), R.bottom()), QPoint(R.left(), c.y()),
                            QPoint(R.right(), c.y())};
    for (QPoint m : mids) painter.drawLine(m, c);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  QColor first = GetTypeColor(), second(0, 0, 0);
  if (m_eState == eGS_NONE) {
    first = GeometryPulse(QColor(64, 64, 64), GetTypeColor(), phase / 2000.0f);
    const float t = phase / 2000.0f + 0.5f;
    second = GeometryPulse(QColor(0, 0, 0), QColor(128, 128, 128), t - std::floor(t));
  }
  const int radii[3] = {large ? 9 : 6, large ? 8 : 5, large ? 6 : 3};
  const QColor colours[3] = {first, second, second.lighter(120)};
  for (int i = 0; i < 3; ++i) {
    painter.setBrush(colours[i]);
    painter.drawEllipse(c, radii[i], radii[i]);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setOpacity(0.4);
  painter.setPen(QPen(Qt::black, penWidth));
  const int arm = large ? 6 : 3;
  painter.drawLine(c.x() - arm, c.y(), c.x() + arm, c.y());
  if (m_Data.eType == eGT_ADD) painter.drawLine(c.x(), c.y() - arm, c.x(), c.y() + arm);
  painter.setOpacity(1.0);
  if (m_eState == eGS_SELECTED || m_eState == eGS_RESIZING) {
    const int t = large ? 5 : 3, a = large ? 15 : 9;
    const QPoint corner[11] = {{-t + 2, -t}, {a - 2, -t}, {a, -t + 2}, {a, t - 2},  {a - 2, t},  {t, t},
                               {t, a - 2},   {t - 2, a},  {-t + 2, a}, {-t, a - 2}, {-t, -t + 2}};
    const QPoint bar[8] = {{-a, -t + 2}, {-a + 2, -t}, {a - 2, -t}, {a, -t + 2},
                           {a, t - 2},   {a - 2, t},   {-a + 2, t}, {-a, t - 2}};
    painter.setPen(QPen(QColor(32, 32, 32), penWidth));
    for (const SGeometryHandle& h : m_pHandles->handles) {
      if (!h.bVisible) continue;
      painter.setBrush(h.bHover ? QColor(255, 255, 255) : QColor(160, 160, 160));
      QPolygon poly;
      const bool isCorner = (h.iCode & (kLeft | kRight)) && (h.iCode & (kTop | kBottom));
      if (isCorner) {
        const int sx = (h.iCode & kRight) ? -1 : 1, sy = (h.iCode & kBottom) ? -1 : 1;
        for (QPoint q : corner) poly << h.pos + QPoint(sx * q.x(), sy * q.y());
      } else if (h.iCode & (kTop | kBottom)) {
        for (QPoint q : bar) poly << h.pos + q;
      } else {
        for (QPoint q : bar) poly << h.pos + QPoint(q.y(), q.x());
      }
      painter.drawPolygon(poly);
    }
  }
  painter.restore();
}

// --- The set of 32 ---------------------------------------------------------------------------

CGeometrySet::CGeometrySet() {
  for (int i = 0; i < kGeometrySlots; ++i) m_apGeometries[size_t(i)] = std::make_unique<CGeometry>(this, i);
}

CGeometrySet::~CGeometrySet() = default;

void CGeometrySet::ClearAllStates() {
  for (auto& g : m_apGeometries) g->m_eState = eGS_NONE;
}

int CGeometrySet::Selected() const {
  for (int i = 0; i < kGeometrySlots; ++i)
    if (At(i)->IsSelected()) return i;
  return -1;
}

int CGeometrySet::FirstFree() const {
  for (int i = 0; i < kGeometrySlots; ++i)
    if (!At(i)->IsUsed()) return i;
  return -1;
}

int CGeometrySet::CountUsed() const {
  int n = 0;
  for (const auto& g : m_apGeometries) n += g->IsUsed() ? 1 : 0;
  return n;
}

void CGeometrySet::AddGeometry(bool additive) {
  const int f = FirstFree();
  if (f < 0) return;
  ClearAllStates();
  At(f)->Reset(additive);
  At(f)->m_eState = eGS_SELECTED;
  Q_EMIT At(f)->SigSelectionChanged();
}

void CGeometrySet::SelectGeometry(int index) {
  if (index < 0 || index >= kGeometrySlots || !At(index)->IsUsed()) return;
  ClearAllStates();
  At(index)->m_eState = eGS_SELECTED;
  Q_EMIT At(index)->SigSelectionChanged();
}

void CGeometrySet::SelectOther(bool next) {
  int last = -1;
  for (int i = 0; i < kGeometrySlots; ++i)
    if (At(i)->IsUsed()) last = i;
  if (last < 0) return;
  const int s = Selected();
  int t = 0;
  if (next) {
    t = s + 1;
    if (t > last) t = 0;
  } else {
    t = s - 1;
    if (t < 0 || t > last) t = last;
  }
  SelectGeometry(t);
}

void CGeometrySet::DuplicateSelected() {
  const int s = Selected(), f = FirstFree();
  if (s < 0 || f < 0) return;
  ClearAllStates();
  At(f)->CopyFrom(*At(s));
  At(f)->m_Data.Set(6, 0.5f);
  At(f)->m_Data.Set(7, 0.5f);
  At(f)->m_eState = eGS_SELECTED;
  Q_EMIT At(f)->SigSelectionChanged();
}

void CGeometrySet::DeleteSelected() {
  const int s = Selected();
  if (s < 0) return;
  ClearAllStates();
  for (int i = s; i < kGeometrySlots - 1; ++i) At(i)->CopyFrom(*At(i + 1));
  At(kGeometrySlots - 1)->Clear();
  for (int i = kGeometrySlots - 1; i >= 0; --i)
    if (At(i)->IsUsed()) {
      At(i)->m_eState = eGS_SELECTED;
      Q_EMIT At(i)->SigSelectionChanged();
      break;
    }
}

void CGeometrySet::InvertGeometry(int index) {
  if (index < 0 || index >= kGeometrySlots || !At(index)->IsUsed()) return;
  SGeometryData& d = At(index)->m_Data;
  d.eType = d.eType == eGT_ADD ? eGT_SUBTRACT : eGT_ADD;
}

SGeometryData CGeometrySet::GetSelectedData() const {
  const int s = Selected();
  return s < 0 ? SGeometryData() : At(s)->m_Data;
}

void CGeometrySet::ReadFromPicker(const HDRPositionPicker* picker) {
  for (auto& g : m_apGeometries) g->ReadFromPicker(picker);
}

void CGeometrySet::CommitToPicker(HDRPositionPicker* picker) const {
  if (!picker) return;
  picker->resetToDefault(false);
  for (const auto& g : m_apGeometries) g->WriteToPicker(picker);
  picker->emitValueUpdated();
}

void CGeometrySet::WriteToArray(float* array) const {
  for (const auto& g : m_apGeometries) g->WriteToArray(array);
}

void CGeometrySet::MousePress(QPoint p, int button) {
  for (auto& g : m_apGeometries) g->MousePress(p, button, false);
}

void CGeometrySet::MouseMove(QPoint p, bool noButtons) {
  for (auto& g : m_apGeometries) g->MouseMove(p, noButtons);
}

void CGeometrySet::MouseRelease(QPoint p, int button, bool noButtons) {
  for (auto& g : m_apGeometries) g->MouseRelease(p, button, noButtons);
}

void CGeometrySet::PlaceHandles() {
  for (auto& g : m_apGeometries)
    if (g->IsUsed()) g->PlaceHandles();
}

void CGeometrySet::ClearHover() {
  for (auto& g : m_apGeometries)
    for (SGeometryHandle& h : g->m_pHandles->handles) h.bHover = false;
}
