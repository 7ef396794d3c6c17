#include "windows/colormodule/cm_layer.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/checkbox.h"
#include "kit/colorelement.h"
#include "kit/helpers_geometry.h"
#include "kit/helpers_image.h"
#include "kit/messagebox.h"
#include "kit/painting.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/slider.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "windows/colormodule/cm_controls.h"
#include "windows/colormodule/cm_image.h"
#include "windows/colormodule/cm_pages.h"
#include "windows/colormodule/color_module.h"

namespace ColorModule {

namespace {

QString TrBase(const char* t) { return QCoreApplication::translate("ColorModule::CColorBaseControls", t); }
QString TrLayer(const char* t) { return QCoreApplication::translate("ColorModule::CColorLayer", t); }
QString Tip(const QString& t) { return QStringLiteral("<H4><p>") + t + QStringLiteral("</p></H4><p></p>"); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float kHueK = 360.0f / 359.0f;
constexpr float kInner = 50.0f;

int S(int n) { return GUI::ScaleToScreen(n, 1.0f); }

GUI::CPushButton* Button(QWidget* parent, const char* icon, int side, const char* tip, bool checkable) {
  auto* b = new GUI::CPushButton(parent);
  if (icon) b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  b->setFixedSize(side, side);
  b->setToolTip(GUI::ToolTip("ColorModule::CColorLayer", tip));
  b->setCheckable(checkable);
  return b;
}

GUI::CSlider* Slider(QWidget* parent, const QString& title, const QString& lo, const QString& hi,
                     const QString& unit, int min, int max, const char* grooves, const QString& tip, float reset) {
  auto* s = new GUI::CSlider(parent, title, lo, hi, unit, min, max, GUI::ScaleToScreen(40, 1.0f));
  s->SetGrooveColors(QLatin1String(grooves));
  s->setToolTip(Tip(tip));
  s->SetRelativeResetValue(reset);
  s->SetRelativeValue(reset, true);
  s->SetTracking(false);
  s->setFixedWidth(GetFieldWidth());
  return s;
}

// The relative slider position of a hue and back.
void SetHue(GUI::CSlider* s, float hue) { s->SetRelativeValue(Clamp01(hue) * kHueK, true); }
float HueOf(const GUI::CSlider* s) { return s->GetRelativeValue() / kHueK; }
int MaxOf(const GUI::CSlider* s) { return s->property("cmMax").toInt(); }
void SetUnit(GUI::CSlider* s, float v) { s->SetValue(int(float(MaxOf(s)) * v), true); }
float UnitOf(const GUI::CSlider* s) { return Clamp01(float(s->GetValue()) / float(MaxOf(s))); }

bool Ask(QWidget* parent, const char* title, const char* text) {
  return GUI::SecurityQuery(parent, TrLayer(title), TrLayer(text), TrLayer("Ja"), TrLayer("Nein"), true, true);
}

}  // namespace

// --- Slider block ---------------------------------------------------------------------

CColorBaseControls::CColorBaseControls(int kind, QWidget* parent) : QWidget(parent), m_iKind(kind) {
  auto* box = new QVBoxLayout(this);
  QMargins m = box->contentsMargins();
  box->setContentsMargins(0, m.top(), 0, m.bottom());
  const bool src = kind == 0;
  m_pHueSlider =
      Slider(this, src ? TrBase("Quell Farbton") : TrBase("Ziel Farbton"), QString(), QString(),
             QStringLiteral("°"), 0, 359,
             "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
             "stop:0.83 #ff00ff, stop:1.0 #ff0000",
             src ? TrBase("tooltip Color Adjust Window Quell Farbton")
                 : TrBase("tooltip Color Adjust Window Ziel Farbton"),
             0.0f);
  m_pSatSlider =
      Slider(this, src ? TrBase("Quell Sättigung") : TrBase("Ziel Sättigung"), QString(), QString(),
             QStringLiteral("%"), src ? 10 : 0, 100,
             "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
             "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 "
             "#ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef",
             src ? TrBase("tooltip Color Adjust Window Quell Sättigung")
                 : TrBase("tooltip Color Adjust Window Ziel Sättigung"),
             1.0f);
  m_pValSlider = Slider(this, src ? TrBase("Quell Belichtung") : TrBase("Ziel Belichtung"), QString(), QString(),
                        QStringLiteral("%"), src ? 10 : 0, 100, "stop:0 #0f0f0f, stop:1 #efefef",
                        src ? TrBase("tooltip Color Adjust Window Quell Belichtung")
                            : TrBase("tooltip Color Adjust Window Ziel Belichtung"),
                        1.0f);
  m_pHueSlider->setObjectName(src ? QStringLiteral("cm_src_hue") : QStringLiteral("cm_dst_hue"));
  m_pSatSlider->setObjectName(src ? QStringLiteral("cm_src_sat") : QStringLiteral("cm_dst_sat"));
  m_pValSlider->setObjectName(src ? QStringLiteral("cm_src_val") : QStringLiteral("cm_dst_val"));
  for (GUI::CSlider* s : {m_pSatSlider, m_pValSlider}) s->setProperty("cmMax", 100);
  box->addWidget(m_pHueSlider, 1, Qt::AlignHCenter);
  box->addWidget(m_pSatSlider, 0, Qt::AlignHCenter);
  box->addWidget(m_pValSlider, 0, Qt::AlignHCenter);
  connect(m_pHueSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
  connect(m_pSatSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
  connect(m_pValSlider, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

// --- Colour field ---------------------------------------------------------------------

namespace {
// Shared by every colour field: only the open layer's field is rendered and
// shown, so one ring, one backdrop, one grey picture and one field buffer
// serve all ten layers; they go when the last initialised field is released.
struct SSharedField {
  int instances = 0;
  int inits = 0;
  QImage ring;
  QImage background;
  QImage grey;
  Helper::CARGB32Buffer buffer;
};
SSharedField& Shared() {
  static SSharedField s;
  return s;
}
}  // namespace

CColorImage::CColorImage(CColorLayer* layer) : GUI::CBaseLabel(layer), m_pLayer(layer) {
  ++Shared().instances;
  setMouseTracking(true);
  Init();
}

CColorImage::~CColorImage() {
  Release();
  Shared().instances = std::max(0, Shared().instances - 1);
}

SColorLayerData& CColorImage::Data() const { return m_pLayer->m_Data; }

void CColorImage::Init() {
  if (m_bInitialised) return;
  std::printf("ColorModule::CColorImage::CColorImage() - Init count: %d\n", ++Shared().inits);
  m_bMouseInside = m_bGreyReady = false;
  m_pntMouse = QPointF(0, 0);
  m_eHover = m_eDrag = eELEMENT_NONE;
  std::fill(std::begin(m_afDragRef), std::end(m_afDragRef), 0.0f);
  m_bInitialised = true;
}

void CColorImage::Release() {
  if (!m_bInitialised) return;
  Shared().inits = std::max(0, Shared().inits - 1);
  std::printf("ColorModule::CColorImage::~CColorImage() - Init count: %d\n", Shared().inits);
  CleanUp();
  m_bInitialised = false;
}

void CColorImage::CleanUp() {
  std::puts("ColorModule::CColorImage::CleanUp()");
  m_imgField = QImage();
  m_bGreyReady = false;
  SSharedField& sh = Shared();
  if (sh.inits >= 1) return;
  if (sh.buffer.capacity() > 0 || !sh.ring.isNull() || !sh.background.isNull() || !sh.grey.isNull()) {
    sh.buffer.Destroy();
    sh.ring = sh.background = sh.grey = QImage();
    std::puts("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.");
  } else {
    std::puts("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.");
  }
  std::fflush(stdout);
}

QPointF CColorImage::Centre() const { return QPointF(width() / 2, height() / 2); }
float CColorImage::OuterRadius() const {
  return float(Helper::RoundToInt(float(std::min(width(), height())) * 0.5f) - 6);
}
float CColorImage::HueAngle(float hue) const { return Helper::WrapIntoRange(450.0f - 360.0f * hue); }

float CColorImage::SatToRadius(float s) const {
  const float R = OuterRadius();
  const float t = Clamp(std::max(Clamp01(s) - 0.1f, 0.0f) / 0.9f, 0.0f, 1.0f);
  return Clamp(kInner + (R - kInner) * t, kInner, std::max(kInner, R));
}

float CColorImage::RadiusToSat(float r) const {
  const float R = OuterRadius();
  if (R <= kInner) return 0.1f;
  r = Clamp(r, kInner, R);
  const float t = Clamp(std::max(r - kInner, 0.0f) / (R - kInner), 0.0f, 1.0f);
  return Clamp(0.1f + 0.9f * t, 0.1f, 1.0f);
}

bool CColorImage::CreateImages() {
  const int side = std::min(width(), height());
  SSharedField& sh = Shared();
  if (sh.ring.isNull() || sh.ring.size() != QSize(side, side)) {
    if (side < 1) throw Helper::CExceptionInvalidParameter();
    sh.ring = QImage(side, side, QImage::Format_ARGB32);
    sh.ring.fill(Qt::transparent);
    if (!Helper::DrawColorWheel(sh.ring, 6.0f, kInner, 1.0f, 0.1f, 1.0f, true, false)) {
      sh.ring = QImage();
      return false;
    }
    std::puts("ColorModule::CColorImage(): Base color circle image generated.");
  }
  if (sh.buffer.size() == QSize(side, side) && m_imgField.size() == QSize(side, side)) return RenderField();
  if (sh.buffer.size() != QSize(side, side)) {
    sh.buffer.Create(QSize(side, side), Helper::eCP_ON_CREATE);
    std::puts("ColorModule::CColorImage(): Image buffer created.");
  }
  m_imgField =
      QImage(reinterpret_cast<uchar*>(sh.buffer.HandleClearPolicy()), side, side, 4 * side, QImage::Format_ARGB32);
  m_imgField.fill(Qt::transparent);
  std::puts("ColorModule::CColorImage(): image object created.");
  return RenderField();
}

bool CColorImage::RenderField() {
  const int side = std::min(width(), height());
  const QImage& ring = Shared().ring;
  if (m_imgField.size() != QSize(side, side) || ring.size() != QSize(side, side) ||
      Shared().buffer.size() != QSize(side, side))
    return false;
  const SColorLayerData& d = Data();
  const float b = Clamp(0.25f + 0.75f * d.m_fSrcVal, 0.25f, 1.0f);
  const float R = OuterRadius();
  const int cx = side / 2, cy = side / 2;
  const float outer2 = (R + 2.0f) * (R + 2.0f);
  for (int y = 0; y < side; ++y) {
    const QRgb* rp = reinterpret_cast<const QRgb*>(ring.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(m_imgField.scanLine(y));
    for (int x = 0; x < side; ++x) {
      if (qAlpha(rp[x]) == 0) continue;
      const float d2 = float((x - cx) * (x - cx) + (y - cy) * (y - cy));
      const int r = qRed(rp[x]), g = qGreen(rp[x]), bl = qBlue(rp[x]);
      if (d2 >= 2304.0f && d2 <= outer2) {
        const float rf = float(r) / 255.0f, gf = float(g) / 255.0f, bf = float(bl) / 255.0f;
        const float v = std::max(rf, std::max(gf, bf));
        const float w = MP_CM_CalcSelectionWeight(rf, gf, bf, d.m_fSrcHueMin, d.m_fSrcHueMax, d.m_fSrcSatMin,
                                                  d.m_fSrcSatMax, v, d.m_fSrcSoftness, d.m_bInverted ? 1 : 0, 0);
        const float m = Clamp(0.5f + 0.5f * w, 0.5f, 1.0f) * b;
        out[x] = qRgb(int(float(r) * m), int(float(g) * m), int(float(bl) * m));
      } else {
        out[x] = qRgb(r, g, bl);
      }
    }
  }
  return true;
}

bool CColorImage::CreateBackground() {
  const int side = std::min(width(), height());
  if (side < 1) return false;
  QImage& background = Shared().background;
  if (background.size() == QSize(side, side)) return false;
  background = QImage(side, side, QImage::Format_ARGB32);
  background.fill(Qt::black);
  QPainter p(&background);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(side / 2, side / 2);
  const float r0 = float(std::hypot(c.x(), c.y())), r1 = OuterRadius() + 10.0f;
  const QColor style = StyleBackground2Color(), dark(23, 23, 23);
  auto blend = [](const QColor& a, const QColor& b, float s) {
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * s)),
                  int(std::lround(a.green() + (b.green() - a.green()) * s)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * s)));
  };
  auto circle = [&](const QColor& col, float r) {
    p.setPen(QPen(col, 1));
    p.setBrush(col);
    p.drawEllipse(c, r, r);
  };
  for (int i = 0; i < 32; ++i) {
    const float s = float(i) / 32.0f;
    circle(blend(style, dark, s * s), Clamp(r0 + (r1 - r0) * s, std::min(r0, r1), std::max(r0, r1)));
  }
  circle(dark, r1);
  for (int i = 0; i < 32; ++i) {
    const float s = float(i) / 32.0f;
    circle(blend(dark, style, s), 40.0f - 40.0f * s);
  }
  return true;
}

// Hit tests.
bool CColorImage::NearHueLine(QPointF p, float hue) const {
  const QPointF c = Centre();
  const float a = HueAngle(hue) * 3.14159265f / 180.0f;
  const QPointF dir(std::cos(a), -std::sin(a));
  const QPointF v = p - c;
  const double along = v.x() * dir.x() + v.y() * dir.y();
  const double across = std::fabs(-v.x() * dir.y() + v.y() * dir.x());
  return along >= kInner && along <= OuterRadius() + 7.5 && across <= 7.5;
}

bool CColorImage::InsideHueWindow(QPointF p) const {
  const float a1 = HueAngle(Data().m_fSrcHueMax), a2 = HueAngle(Data().m_fSrcHueMin);
  const float a = Helper::LineAngle(Centre(), p);
  const float ap = a1 >= a ? a + 360.0f : a;
  return ap >= a1 && ap <= a2 + (a1 >= a2 ? 360.0f : 0.0f);
}

bool CColorImage::NearSatCircle(QPointF p, float s) const {
  if (!InsideHueWindow(p) || NearHueLine(p, Data().m_fSrcHueMin) || NearHueLine(p, Data().m_fSrcHueMax))
    return false;
  return std::fabs(float(QLineF(p, Centre()).length()) - SatToRadius(s)) <= 7.5f;
}

bool CColorImage::InsideSelection(QPointF p) const {
  const float d = float(QLineF(p, Centre()).length());
  return InsideHueWindow(p) && SatToRadius(Data().m_fSrcSatMin) <= d && d <= SatToRadius(Data().m_fSrcSatMax);
}

QPointF CColorImage::SelectionCentre() const {
  const SColorLayerData& d = Data();
  const float hc =
      CMWrapHue((d.m_fSrcHueMin + d.m_fSrcHueMax + (d.m_fSrcHueMin >= d.m_fSrcHueMax ? 1.0f : 0.0f)) / 2.0f);
  const float r = SatToRadius((d.m_fSrcSatMin + d.m_fSrcSatMax) / 2.0f);
  const float a = HueAngle(hc) * 3.14159265f / 180.0f;
  return Centre() + QPointF(r * std::cos(a), -r * std::sin(a));
}

bool CColorImage::UpdateHover() {
  const EElement before = m_eHover;
  if (m_eDrag != eELEMENT_NONE) {
    m_eHover = m_eDrag;
  } else {
    m_eHover = eELEMENT_NONE;
    if (m_bMouseInside) {
      const SColorLayerData& d = Data();
      if (NearSatCircle(m_pntMouse, d.m_fSrcSatMin)) m_eHover = eELEMENT_SAT_MIN;
      else if (NearSatCircle(m_pntMouse, d.m_fSrcSatMax)) m_eHover = eELEMENT_SAT_MAX;
      else if (NearHueLine(m_pntMouse, d.m_fSrcHueMin)) m_eHover = eELEMENT_HUE_MIN;
      else if (NearHueLine(m_pntMouse, d.m_fSrcHueMax)) m_eHover = eELEMENT_HUE_MAX;
      else if (InsideSelection(m_pntMouse)) m_eHover = eELEMENT_AREA;
    }
  }
  return before != m_eHover;
}

bool CColorImage::ApplyDrag() {
  if (m_eDrag == eELEMENT_NONE) return false;
  const QPointF c = Centre();
  QLineF L(c, m_pntMouse);
  if (L.length() <= 0.0) return false;
  const float angleL = Helper::LineAngle(c, m_pntMouse);
  float dA = angleL - Helper::LineAngle(c, SelectionCentre());
  if (dA < -90.0f) dA += 360.0f;
  if (dA > 90.0f) dA -= 360.0f;
  float angle = angleL, length = float(L.length());
  switch (m_eDrag) {
    case eELEMENT_HUE_MIN:
      if (length <= kInner) return false;
      angle = angleL - (m_afDragRef[0] - m_afDragRef[2]);
      break;
    case eELEMENT_HUE_MAX:
      if (length <= kInner) return false;
      angle = angleL - (m_afDragRef[0] + m_afDragRef[2]);
      break;
    case eELEMENT_SAT_MIN:
      if (std::fabs(dA) >= m_afDragRef[2] + 20.0f) return false;
      length -= m_afDragRef[1] + m_afDragRef[3];
      break;
    case eELEMENT_SAT_MAX:
      if (std::fabs(dA) >= m_afDragRef[2] + 20.0f) return false;
      length -= m_afDragRef[1] - m_afDragRef[3];
      break;
    case eELEMENT_AREA:
      if (length <= kInner) return false;
      angle = angleL - m_afDragRef[0];
      length -= m_afDragRef[1];
      break;
    default: return false;
  }
  length = Clamp(length, kInner, std::max(kInner, OuterRadius()));
  const float s = RadiusToSat(length);
  const float h = Clamp(Helper::WrapIntoRange(450.0f - angle) / 360.0f, 0.0f, 1.0f);
  switch (m_eDrag) {
    case eELEMENT_HUE_MIN: SetHueMin(h); break;
    case eELEMENT_HUE_MAX: SetHueMax(h); break;
    case eELEMENT_SAT_MIN: SetSatMin(s); break;
    case eELEMENT_SAT_MAX: SetSatMax(s); break;
    default: MoveSelection(h, s); break;
  }
  return true;
}

bool CColorImage::SetHueMin(float h) {
  SColorLayerData& d = Data();
  const float hp = Clamp01(h);
  float w = d.m_fSrcHueMax - hp + (hp > d.m_fSrcHueMax ? 1.0f : 0.0f);
  float v = hp;
  if (w > 0.5f && w <= 0.75f) v = CMWrapHue(d.m_fSrcHueMax - 0.5f);
  else if (w < 0.05f || w > 0.75f) v = CMWrapHue(d.m_fSrcHueMax - 0.05f);
  if (v == d.m_fSrcHueMin) return false;
  d.m_fSrcHueMin = v;
  d.UpdateCenters();
  return true;
}

bool CColorImage::SetHueMax(float h) {
  SColorLayerData& d = Data();
  const float hp = Clamp01(h);
  float w = hp - d.m_fSrcHueMin + (d.m_fSrcHueMin > hp ? 1.0f : 0.0f);
  float v = hp;
  if (w > 0.5f && w <= 0.75f) v = CMWrapHue(d.m_fSrcHueMin + 0.5f);
  else if (w < 0.05f || w > 0.75f) v = CMWrapHue(d.m_fSrcHueMin + 0.05f);
  if (v == d.m_fSrcHueMax) return false;
  d.m_fSrcHueMax = v;
  d.UpdateCenters();
  return true;
}

bool CColorImage::SetSatMin(float s) {
  SColorLayerData& d = Data();
  float hi = d.m_fSrcSatMax - 0.2f;
  if (!(hi > 0.0f)) hi = 0.0f;
  const float v = Clamp(Clamp(s, std::min(0.1f, hi), std::max(0.1f, hi)), 0.1f, 1.0f);
  if (v == d.m_fSrcSatMin) return false;
  d.m_fSrcSatMin = v;
  d.UpdateCenters();
  return true;
}

bool CColorImage::SetSatMax(float s) {
  SColorLayerData& d = Data();
  const float v = Clamp(Clamp(s, std::min(d.m_fSrcSatMin + 0.2f, 1.0f), 1.0f), 0.1f, 1.0f);
  if (v == d.m_fSrcSatMax) return false;
  d.m_fSrcSatMax = v;
  d.UpdateCenters();
  return true;
}

void CColorImage::MoveSelection(float h, float s) {
  SColorLayerData& d = Data();
  const float width = d.m_fSrcHueMax - d.m_fSrcHueMin + (d.m_fSrcHueMin > d.m_fSrcHueMax ? 1.0f : 0.0f);
  const float hw = Clamp01(width) / 2.0f, sw = Clamp01(d.m_fSrcSatMax - d.m_fSrcSatMin) / 2.0f;
  s = Clamp(s, std::min(sw + 0.1f, 1.0f - sw), std::max(sw + 0.1f, 1.0f - sw));
  d.m_fSrcSatMin = Clamp(s - sw, 0.1f, 1.0f);
  d.m_fSrcSatMax = Clamp(s + sw, 0.1f, 1.0f);
  d.m_fSrcHueMin = CMWrapHue(h - hw);
  d.m_fSrcHueMax = CMWrapHue(h + hw);
  d.UpdateCenters();
}

void CColorImage::mousePressEvent(QMouseEvent* e) {
  m_eDrag = m_eHover;
  const QPointF c = Centre(), q = e->position(), S = SelectionCentre();
  const SColorLayerData& d = Data();
  m_afDragRef[0] = Helper::LineAngle(c, q) - Helper::LineAngle(c, S);
  m_afDragRef[1] = float(QLineF(q, c).length() - QLineF(S, c).length());
  const float lo = Clamp01(d.m_fSrcHueMin), hi = Clamp01(d.m_fSrcHueMax);
  m_afDragRef[2] = 0.5f * 360.0f * Clamp01(hi - lo + (lo > hi ? 1.0f : 0.0f));
  m_afDragRef[3] = Clamp01(d.m_fSrcSatMax - d.m_fSrcSatMin) * 0.5f * (OuterRadius() - kInner) / 0.9f;
  Q_EMIT SigUpdate(0);
  GUI::CBaseLabel::mousePressEvent(e);
}

void CColorImage::mouseMoveEvent(QMouseEvent* e) {
  m_bMouseInside = true;
  m_pntMouse = e->position();
  unsigned flags = 0;
  if (m_eDrag != eELEMENT_NONE) {
    CColorModule* module = m_pLayer->List()->Module();
    flags = module->DisplayControls()->m_bRealtimeUpdate ? 115u : unsigned(eUF_LAYER_COLORS);
  }
  Q_EMIT SigUpdate(flags);
  GUI::CBaseLabel::mouseMoveEvent(e);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* e) {
  m_eDrag = eELEMENT_NONE;
  Q_EMIT SigUpdate(115);
  GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent* e) {
  bool changed = false;
  if (m_eHover == eELEMENT_SAT_MIN || m_eHover == eELEMENT_AREA) changed |= SetSatMin(0.1f);
  if (m_eHover == eELEMENT_SAT_MAX || m_eHover == eELEMENT_AREA) changed |= SetSatMax(1.0f);
  if (changed) Q_EMIT SigUpdate(115);
  GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CColorImage::leaveEvent(QEvent* e) {
  m_bMouseInside = false;
  m_pntMouse = QPointF(0, 0);
  Q_EMIT SigUpdate(0);
  GUI::CBaseLabel::leaveEvent(e);
}

void CColorImage::showEvent(QShowEvent* e) {
  m_bGreyReady = false;
  GUI::CBaseLabel::showEvent(e);
}

void CColorImage::PaintField(QPainter& p, bool live) {
  const QRect K = GetContentsRect();
  const int side = std::min(width(), height());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (live) {
    p.fillRect(K, Qt::black);
    if (Shared().background.size() == QSize(side, side)) p.drawImage(K.topLeft(), Shared().background);
  } else {
    p.fillRect(K, Qt::transparent);
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (m_imgField.size() == QSize(side, side) && Shared().buffer.size() == QSize(side, side))
    p.drawImage(K.topLeft(), m_imgField);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = Centre();
  const float R = OuterRadius();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(31, 31, 31), 3));
  GUI::DrawCircleF(&p, c, R);
  GUI::DrawCircleF(&p, c, kInner);
  p.setPen(QPen(QColor(63, 63, 63), 1));
  GUI::DrawCircleF(&p, c, R);
  GUI::DrawCircleF(&p, c, kInner);
  const SColorLayerData& d = Data();
  p.setOpacity(0.25);
  p.setPen(QPen(Qt::white, 1, Qt::DotLine));
  if (SatToRadius(d.m_fSrcSatMin) > 55.0f) GUI::DrawCircleF(&p, c, SatToRadius(d.m_fSrcSatMin));
  if (SatToRadius(d.m_fSrcSatMax) < R - 5.0f) GUI::DrawCircleF(&p, c, SatToRadius(d.m_fSrcSatMax));
  p.setOpacity(1.0);
  const QColor grey(159, 159, 159), dim(111, 111, 111), white(255, 255, 255);
  auto line = [&](int n) {
    const float hue = n == 1 ? d.m_fSrcHueMin : d.m_fSrcHueMax;
    const float a = HueAngle(hue) * 3.14159265f / 180.0f;
    const QPointF dir(std::cos(a), -std::sin(a));
    const float r1 = SatToRadius(d.m_fSrcSatMin), r2 = SatToRadius(d.m_fSrcSatMax);
    const bool hot = m_eHover == n;
    p.setPen(QPen(hot ? white : dim, 3.0));
    p.drawLine(c + dir * kInner, c + dir * r1);
    p.drawLine(c + dir * r2, c + dir * R);
    p.setPen(QPen(hot || m_eHover == eELEMENT_AREA ? white : grey, 3.0));
    p.drawLine(c + dir * r1, c + dir * r2);
  };
  auto arc = [&](int n) {
    const float r = SatToRadius(n == 3 ? d.m_fSrcSatMin : d.m_fSrcSatMax);
    const float start = HueAngle(d.m_fSrcHueMax);
    const float span = Helper::WrapIntoRange(HueAngle(d.m_fSrcHueMin) - start);
    p.setPen(QPen(m_eHover == n || m_eHover == eELEMENT_AREA ? white : grey, 3.0));
    GUI::DrawArcF(&p, c, r, start, span);
  };
  if (m_eHover == eELEMENT_HUE_MIN || m_eHover == eELEMENT_HUE_MAX) {
    arc(3);
    arc(4);
    line(1);
    line(2);
  } else if (m_eHover == eELEMENT_SAT_MIN || m_eHover == eELEMENT_SAT_MAX) {
    line(1);
    line(2);
    arc(3);
    arc(4);
  } else {
    line(1);
    arc(3);
    line(2);
    arc(4);
  }
}

void CColorImage::paintEvent(QPaintEvent*) {
  const bool live = Data().m_bActive && m_pLayer->isEnabled();
  const int side = std::min(width(), height());
  const QRect K = GetContentsRect();
  if (live) {
    QPainter p(this);
    PaintField(p, true);
    m_bGreyReady = false;
    return;
  }
  QImage& grey = Shared().grey;
  if (!m_bGreyReady || grey.size() != K.size()) {
    if (grey.size() != K.size()) grey = QImage(K.size(), QImage::Format_ARGB32);
    {
      QPainter g(&grey);
      g.translate(-K.topLeft());
      PaintField(g, false);
    }
    Helper::ConvertToGray(grey);
    m_bGreyReady = true;
    std::puts("ColorModule::CColorImage::paintEvent(): Greyscale image generated.");
  }
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(K, Qt::black);
  if (Shared().background.size() == QSize(side, side)) p.drawImage(K.topLeft(), Shared().background);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(K.topLeft(), grey);
}

// --- Layer panel ----------------------------------------------------------------------

namespace {
// An area of the panel with the program's second background.
class CAreaBaseWidget : public QWidget {
 public:
  explicit CAreaBaseWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AreaBaseWidget"));
    setFixedWidth(GetAreaWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  }

 protected:
  void showEvent(QShowEvent* e) override {
    setStyleSheet(GUI::StyleManager().expandStyleSheet(
        QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }")));
    QWidget::showEvent(e);
  }
};
}  // namespace

CColorLayer::CColorLayer(CColorControls* list) : QWidget(list), m_pColorControls(list) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  BuildHeadline();
  BuildButtons();
  BuildParameters();
  box->addWidget(m_pHeadlineArea);
  box->addWidget(m_pButtonArea);
  box->addWidget(m_pParameterArea);
  Clear();
}

CColorLayer::~CColorLayer() {
  delete m_pColorImage;
  m_pColorImage = nullptr;
}

void CColorLayer::BuildHeadline() {
  m_pHeadlineArea = new CAreaBaseWidget(this);
  auto* row = new QHBoxLayout(m_pHeadlineArea);
  row->setSpacing(0);
  m_pOpenButton = Button(m_pHeadlineArea, nullptr, S(26), "tooltip Color Adjust Window Open Layer", true);
  m_pOpenButton->setObjectName(QStringLiteral("cm_layer_open"));
  m_pTitleLabel = new QLabel(m_pHeadlineArea);
  QFont font(QStringLiteral("Arial"), 10);
  m_pTitleLabel->setFont(font);
  m_pTitleLabel->setFixedWidth(QFontMetrics(font).horizontalAdvance(GetTitle(99)));
  m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_pActiveCheckBox = new GUI::CCheckBox(m_pHeadlineArea);
  m_pActiveCheckBox->setObjectName(QStringLiteral("cm_layer_active"));
  m_pActiveCheckBox->setToolTip(
      GUI::ToolTip("ColorModule::CColorLayer", "tooltip Color Adjust Window Layer Active"));
  m_pPickSrcButton =
      Button(m_pHeadlineArea, "CM_PickFromImage", S(26), "tooltip Color Adjust Window Pick Source Color", true);
  m_pPickSrcButton->setObjectName(QStringLiteral("cm_pick_source"));
  const QSize swatch(int(float(S(26)) * 1.5f), S(26));
  m_pSrcSwatch = new GUI::CColorElement(2, swatch, m_pHeadlineArea);
  m_pDstSwatch = new GUI::CColorElement(2, swatch, m_pHeadlineArea);
  auto* arrow = new QLabel(m_pHeadlineArea);
  arrow->setFixedSize(16, 16);
  arrow->setScaledContents(true);
  arrow->setPixmap(QIcon::fromTheme(QStringLiteral("CM_Arrow")).pixmap(16, 16));
  m_pPickDstButton =
      Button(m_pHeadlineArea, "CM_PickColor", S(26), "tooltip Color Adjust Window Pick Destination Color", true);
  m_pPickDstButton->setObjectName(QStringLiteral("cm_pick_destination"));
  m_pRemoveButton =
      Button(m_pHeadlineArea, "CM_DeleteLayer", S(26), "tooltip Color Adjust Window Remove Layer", false);
  m_pRemoveButton->setObjectName(QStringLiteral("cm_layer_remove"));
  m_pMoveUpButton =
      Button(m_pHeadlineArea, "CM_LayerMoveUp", 14, "tooltip Color Adjust Window Move Layer Up", false);
  m_pMoveDownButton =
      Button(m_pHeadlineArea, "CM_LayerMoveDown", 14, "tooltip Color Adjust Window Move Layer Down", false);
  row->addWidget(m_pOpenButton);
  row->addSpacing(10);
  row->addWidget(m_pTitleLabel);
  row->addSpacing(10);
  row->addWidget(m_pActiveCheckBox);
  row->addStretch();
  row->addWidget(m_pPickSrcButton);
  row->addSpacing(2);
  row->addWidget(m_pSrcSwatch);
  row->addSpacing(2);
  row->addWidget(arrow);
  row->addSpacing(2);
  row->addWidget(m_pDstSwatch);
  row->addSpacing(2);
  row->addWidget(m_pPickDstButton);
  row->addStretch();
  row->addWidget(m_pRemoveButton);
  row->addSpacing(8);
  auto* move = new QVBoxLayout();
  move->setSpacing(2);
  move->addStretch();
  move->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
  move->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
  move->addStretch();
  row->addLayout(move);
  connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
  connect(m_pActiveCheckBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
  connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
  connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
  connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
  connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
  connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
}

void CColorLayer::BuildButtons() {
  m_pButtonArea = new CAreaBaseWidget(this);
  auto* row = new QHBoxLayout(m_pButtonArea);
  QMargins m = row->contentsMargins();
  row->setContentsMargins(m.left(), 0, m.right(), 0);
  m_pInvertButton =
      Button(m_pButtonArea, "CM_Invert", S(34), "tooltip Color Adjust Window Invert Source Color", true);
  m_pInvertButton->setObjectName(QStringLiteral("cm_invert"));
  m_pCopyButton = Button(m_pButtonArea, "CM_Copy", S(34), "tooltip Color Adjust Window Copy Layer Data", false);
  m_pPasteButton = Button(m_pButtonArea, "CM_Paste", S(34), "tooltip Color Adjust Window Paste Layer Data", false);
  m_pShowMaskButton =
      Button(m_pButtonArea, nullptr, S(34), "tooltip Color Adjust Window Show Modified Mask", true);
  m_pShowMaskButton->setObjectName(QStringLiteral("cm_show_mask"));
  m_pSaveMaskButton =
      Button(m_pButtonArea, "CM_SaveMask", S(34), "tooltip Color Adjust Window Save Modified Mask", false);
  row->addWidget(m_pInvertButton);
  row->addStretch();
  row->addWidget(m_pCopyButton);
  row->addWidget(m_pPasteButton);
  row->addStretch();
  row->addWidget(m_pShowMaskButton);
  row->addWidget(m_pSaveMaskButton);
  connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
  connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
  connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
  connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
  connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
}

void CColorLayer::BuildParameters() {
  m_pParameterArea = new CAreaBaseWidget(this);
  auto* box = new QVBoxLayout(m_pParameterArea);
  box->addSpacing(10);
  auto* caption = new QLabel(TrLayer("Parameterbereich"), m_pParameterArea);
  caption->setFont(QFont(QStringLiteral("Arial"), 10));
  caption->setAlignment(Qt::AlignCenter);
  caption->setToolTip(GUI::ToolTip("ColorModule::CColorLayer", "tooltip Color Adjust Window Parameters Area"));
  box->addWidget(caption);
  box->addSpacing(2);
  m_pColorImage = new CColorImage(this);
  int side = GetFieldWidth();
  if (side % 2) --side;
  m_pColorImage->setFixedSize(side, side);
  box->addWidget(m_pColorImage, 0, Qt::AlignHCenter);
  connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
  box->addSpacing(10);
  m_pSrcHeadline = new CHeadlineButton(m_pParameterArea);
  m_pSrcHeadline->setText(TrLayer("Quell Parameter"));
  m_pSrcHeadline->setToolTip(
      GUI::ToolTip("ColorModule::CColorLayer", "tooltip Color Adjust Window Show Source Base Parameters"));
  box->addWidget(m_pSrcHeadline);
  connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
  m_pSrcControls = new CColorBaseControls(0, m_pParameterArea);
  box->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);
  connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
  connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
  connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
  box->addSpacing(10);
  m_pSoftnessSlider =
      Slider(m_pParameterArea, TrLayer("Quell Weichheit"), TrLayer("niedrig"), TrLayer("hoch"),
             QStringLiteral("%"), 0, 100,
             "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
             "#3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
             "stop:0.82 #bfbfbf, stop:1 #3f3f3f",
             TrLayer("tooltip Color Adjust Window Source Softness"), 0.5f);
  m_pSoftnessSlider->setObjectName(QStringLiteral("cm_softness"));
  box->addWidget(m_pSoftnessSlider, 0, Qt::AlignHCenter);
  connect(m_pSoftnessSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
  box->addSpacing(15);
  m_pDstHeadline = new CHeadlineButton(m_pParameterArea);
  m_pDstHeadline->setIcon(QIcon::fromTheme(QStringLiteral("CM_DestParamCopy")));
  m_pDstHeadline->setText(TrLayer("Ziel Parameter"));
  m_pDstHeadline->setToolTip(GUI::ToolTip("ColorModule::CColorLayer",
                                          "tooltip Color Adjust Window Copy Source Parameters To Destination"));
  m_pDstHeadline->setFocusPolicy(Qt::NoFocus);
  box->addWidget(m_pDstHeadline);
  connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
  m_pDstControls = new CColorBaseControls(1, m_pParameterArea);
  box->addWidget(m_pDstControls, 0, Qt::AlignHCenter);
  connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
  connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
  connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
  box->addSpacing(15);
  m_pSatContrastSlider = Slider(
      m_pParameterArea, TrLayer("Ziel Sättigungs Kontrast"), QString(), QString(), QStringLiteral("%"), -100, 100,
      "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 "
      "#7fbf7f, stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff",
      TrLayer("tooltip Color Adjust Window Destination Saturation Contrast"), 0.5f);
  m_pValContrastSlider = Slider(
      m_pParameterArea, TrLayer("Ziel Belichtungs Kontrast"), QString(), QString(), QStringLiteral("%"), -100, 100,
      "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 "
      "#8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, "
      "stop:1.0 #afafaf",
      TrLayer("tooltip Color Adjust Window Destination Value Contrast"), 0.5f);
  box->addWidget(m_pSatContrastSlider, 0, Qt::AlignHCenter);
  box->addWidget(m_pValContrastSlider, 0, Qt::AlignHCenter);
  connect(m_pSatContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
  connect(m_pValContrastSlider, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
  box->addSpacing(10);
  m_pResetButton =
      Button(m_pParameterArea, "CM_Reset", S(34), "tooltip Color Adjust Window Reset Color Settings", false);
  box->addWidget(m_pResetButton, 0, Qt::AlignLeft);
  connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
}

void CColorLayer::Clear() {
  m_bOpen = m_bPickSrcColor = m_bPickDstColor = false;
  m_pSrcSwatch->SetColor(Qt::black);
  m_pDstSwatch->SetColor(Qt::black);
  m_Data = SColorLayerData();
}

QString CColorLayer::GetTitle(int number) const {
  const int n = number < 0 ? m_iIndex : number;
  return n < 0 ? QString() : QStringLiteral("%1.").arg(n + 1);
}

void CColorLayer::SetSrcResetValues() {
  m_Data.m_fSrcHueReset = Clamp01(m_Data.m_fSrcHue);
  m_Data.m_fSrcSatReset = Clamp01(m_Data.m_fSrcSat);
  m_Data.m_fSrcValReset = Clamp01(m_Data.m_fSrcVal);
  std::puts("ColorModule::CColorLayer::SetSrcResetValues()");
}

void CColorLayer::SetDstResetValues() {
  m_Data.m_fDstHueReset = Clamp01(m_Data.m_fDstHue);
  m_Data.m_fDstSatReset = Clamp01(m_Data.m_fDstSat);
  m_Data.m_fDstValReset = Clamp01(m_Data.m_fDstVal);
  std::puts("ColorModule::CColorLayer::SetDstResetValues()");
}

void CColorLayer::ApplySrcColor(const QColor& colour, const QPointF& position) {
  if (m_Data.m_bSrcFirstSet) {
    m_Data.SetSrcColor(colour, position);
    SetSrcResetValues();
    m_Data.m_bActive = true;
    if (m_Data.m_bDstFirstSet) {
      m_Data.m_fDstHue = Clamp01(m_Data.m_fSrcHue);
      m_Data.m_fDstSat = Clamp01(m_Data.m_fSrcSat);
      m_Data.m_fDstVal = Clamp01(m_Data.m_fSrcVal);
      SetDstResetValues();
      m_Data.m_bDstFirstSet = false;
    }
    m_Data.m_bSrcFirstSet = false;
  } else {
    SetSrcResetValues();
    m_Data.SetSrcColor(colour, position);
  }
}

void CColorLayer::ApplyDstColor(const QColor& colour, const QPointF& position) {
  if (m_Data.m_bDstFirstSet) {
    m_Data.SetDstColor(colour, position);
    SetDstResetValues();
    m_Data.m_bDstFirstSet = false;
  } else {
    SetDstResetValues();
    m_Data.SetDstColor(colour, position);
  }
}

void CColorLayer::UpdateControls() {
  auto swatch = [](GUI::CColorElement* e, float h, float s, float v, bool enabled, const char* key) {
    const QColor c = QColor::fromHsvF(Clamp01(h), Clamp01(s), Clamp01(v), 1.0f);
    e->SetColor(c);
    e->SetEnabled(enabled);
    e->setToolTip(QStringLiteral("<H4><p>") + QStringLiteral("<p style='white-space:pre'>") +
                  TrLayer(key).arg(c.red()).arg(c.green()).arg(c.blue()) + QStringLiteral("</p></H4><p></p>"));
  };
  swatch(m_pSrcSwatch, m_Data.m_fSrcHue, m_Data.m_fSrcSat, m_Data.m_fSrcVal, m_Data.m_bActive,
         "tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3");
  swatch(m_pDstSwatch, m_Data.m_fDstHue, m_Data.m_fDstSat, m_Data.m_fDstVal, m_Data.m_bActive,
         "tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3");
  m_pOpenButton->SetChecked(m_bOpen, true);
  m_pOpenButton->setIcon(
      QIcon::fromTheme(m_bOpen ? QStringLiteral("CM_CloseLayer") : QStringLiteral("CM_OpenLayer")));
  m_pTitleLabel->setText(GetTitle());
  m_pActiveCheckBox->SetChecked(m_Data.m_bActive, true);
  m_pPickSrcButton->SetChecked(m_bPickSrcColor, true);
  m_pPickDstButton->setEnabled(m_Data.m_bActive);
  m_pPickDstButton->SetChecked(m_bPickDstColor, true);
  const int count = m_pColorControls->Count();
  m_pMoveUpButton->setEnabled(m_iIndex > 0);
  m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));
  m_pButtonArea->setVisible(m_bOpen);
  m_pParameterArea->setVisible(m_bOpen);
  m_pParameterArea->setEnabled(m_Data.m_bActive);
  if (!m_bOpen) return;
  m_pInvertButton->setEnabled(m_Data.m_bActive);
  m_pInvertButton->SetChecked(m_Data.m_bInverted, true);
  m_pPasteButton->setEnabled(m_pColorControls->m_bClipboardFilled);
  m_pShowMaskButton->setEnabled(m_Data.m_bActive);
  m_pShowMaskButton->SetChecked(m_Data.m_bShowModifiedMask, true);
  m_pShowMaskButton->setIcon(QIcon::fromTheme(
      m_Data.m_bShowModifiedMask ? QStringLiteral("CM_ShowMask") : QStringLiteral("CM_ShowMask_disabled")));
  m_pSaveMaskButton->setEnabled(m_Data.m_bActive);
  m_pSrcHeadline->setIcon(QIcon::fromTheme(m_Data.m_bShowSrcBaseCtrls
                                               ? QStringLiteral("CM_SourceShowValues_on")
                                               : QStringLiteral("CM_SourceShowValues_off")));
  m_pSrcControls->setVisible(m_Data.m_bShowSrcBaseCtrls);
  SetHue(m_pSrcControls->m_pHueSlider, m_Data.m_fSrcHue);
  m_pSrcControls->m_pHueSlider->SetSliderResetValue(
      int(std::lround(359.0f * Clamp01(Clamp01(m_Data.m_fSrcHueReset) * kHueK))));
  SetUnit(m_pSrcControls->m_pSatSlider, m_Data.m_fSrcSat);
  SetUnit(m_pSrcControls->m_pValSlider, m_Data.m_fSrcVal);
  m_pSoftnessSlider->SetRelativeValue(m_Data.m_fSrcSoftness, true);
  SetHue(m_pDstControls->m_pHueSlider, m_Data.m_fDstHue);
  SetUnit(m_pDstControls->m_pSatSlider, m_Data.m_fDstSat);
  SetUnit(m_pDstControls->m_pValSlider, m_Data.m_fDstVal);
  const bool same = HueOf(m_pSrcControls->m_pHueSlider) == HueOf(m_pDstControls->m_pHueSlider) &&
                    UnitOf(m_pSrcControls->m_pSatSlider) == UnitOf(m_pDstControls->m_pSatSlider) &&
                    UnitOf(m_pSrcControls->m_pValSlider) == UnitOf(m_pDstControls->m_pValSlider);
  m_pDstHeadline->setEnabled(!same);
  m_pSatContrastSlider->SetRelativeValue(m_Data.m_fDstSatContrast, true);
  m_pValContrastSlider->SetRelativeValue(m_Data.m_fDstValContrast, true);
  m_pResetButton->setEnabled(!m_Data.IsColorPartEqual(SColorLayerData()));
}

void CColorLayer::OnOpen(bool open) {
  if (open == m_bOpen) return;
  if (open)
    for (CColorLayer* l : m_pColorControls->Layers()) l->OnOpen(false);
  m_bOpen = open;
  unsigned flags = open ? 51u : 35u;
  if (open && m_Data.m_bShowModifiedMask) flags |= eUF_MASK;
  Q_EMIT SigUpdate(flags);
  adjustSize();
}

void CColorLayer::Open() {
  if (m_bOpen) return;
  for (CColorLayer* l : m_pColorControls->Layers()) l->OnOpen(false);
  m_bOpen = true;
  Q_EMIT SigUpdate(m_Data.m_bShowModifiedMask ? 115u : 51u);
  adjustSize();
}

void CColorLayer::SetAbortEnabled(bool on) {
  if (QShortcut* s = m_pColorControls->Module()->AbortShortcut()) s->setEnabled(on);
}

void CColorLayer::OnPickSrcColor(bool on) {
  if (on == m_bPickSrcColor) return;
  if (on) {
    for (CColorLayer* l : m_pColorControls->Layers()) l->StopPicking();
    SetAbortEnabled(true);
    m_bPickSrcColor = true;
  } else {
    SetAbortEnabled(false);
    m_bPickSrcColor = false;
  }
  Q_EMIT SigUpdate(99);
}

void CColorLayer::OnPickDstColor(bool on) {
  if (on == m_bPickDstColor) return;
  if (on) {
    for (CColorLayer* l : m_pColorControls->Layers()) l->StopPicking();
    SetAbortEnabled(true);
  } else {
    SetAbortEnabled(false);
  }
  m_bPickDstColor = on;
  m_pColorControls->Module()->ImageView()->SetDstPicking(on);
  Q_EMIT SigUpdate(99);
}

void CColorLayer::StopPicking() {
  if (m_bPickSrcColor) {
    SetAbortEnabled(false);
    m_bPickSrcColor = false;
    Q_EMIT SigUpdate(99);
  }
  if (m_bPickDstColor) {
    SetAbortEnabled(false);
    m_bPickDstColor = false;
    m_pColorControls->Module()->ImageView()->SetDstPicking(false);
    Q_EMIT SigUpdate(99);
  }
}

void CColorLayer::OnInvert(bool on) {
  m_Data.m_bInverted = on;
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnCopy() {
  m_pColorControls->m_Clipboard = m_Data;
  m_pColorControls->m_bClipboardFilled = true;
  Q_EMIT SigUpdate(0);
}

void CColorLayer::OnPaste() {
  if (!m_pColorControls->m_bClipboardFilled) return;
  if (!Ask(this, "Layer kopieren", "Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?")) return;
  m_Data = m_pColorControls->m_bClipboardFilled ? m_pColorControls->m_Clipboard : SColorLayerData();
  m_pColorImage->MarkGreyStale();
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnShowModifiedMask(bool on) {
  m_Data.m_bShowModifiedMask = on;
  Q_EMIT SigUpdate(on ? 64u : 4u);
}

void CColorLayer::OnReset() {
  if (!Ask(this, "Farbeinstellungen zurücksetzen", "Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"))
    return;
  m_Data.CopyColorPart(SColorLayerData());
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnLayerActive(bool on) {
  if (on == m_Data.m_bActive) return;
  m_Data.m_bActive = on;
  if (!on && m_bPickSrcColor) {
    SetAbortEnabled(false);
    m_bPickSrcColor = false;
  }
  Q_EMIT SigUpdate(99);
}

void CColorLayer::OnSrcHeadline() {
  m_Data.m_bShowSrcBaseCtrls = !m_Data.m_bShowSrcBaseCtrls;
  adjustSize();
  Q_EMIT SigUpdate(0);
}

void CColorLayer::OnSrcHue() {
  const float h = HueOf(m_pSrcControls->m_pHueSlider);
  m_Data.SetSrcHSV(h, m_Data.m_fSrcSat, m_Data.m_fSrcVal, -m_Data.GetHueLowerWidth(), m_Data.GetHueUpperWidth(),
                   -Clamp01(m_Data.m_fSrcSat - m_Data.m_fSrcSatMin),
                   Clamp01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSat));
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnSrcSat() {
  float s = UnitOf(m_pSrcControls->m_pSatSlider);
  const float half = Clamp01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSatMin) / 2.0f;
  s = Clamp(s, std::min(half + 0.1f, 1.0f - half), std::max(half + 0.1f, 1.0f - half));
  m_Data.SetSrcHSV(m_Data.m_fSrcHue, s, m_Data.m_fSrcVal, -m_Data.GetHueLowerWidth(), m_Data.GetHueUpperWidth(),
                   -half, half);
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnSrcVal() {
  const float v = UnitOf(m_pSrcControls->m_pValSlider);
  m_Data.SetSrcHSV(m_Data.m_fSrcHue, m_Data.m_fSrcSat, v, -m_Data.GetHueLowerWidth(), m_Data.GetHueUpperWidth(),
                   -Clamp01(m_Data.m_fSrcSat - m_Data.m_fSrcSatMin),
                   Clamp01(m_Data.m_fSrcSatMax - m_Data.m_fSrcSat));
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnSrcSoftness() {
  m_Data.m_fSrcSoftness = Clamp01(m_pSoftnessSlider->GetRelativeValue());
  Q_EMIT SigUpdate(115);
}

void CColorLayer::OnDstHeadline() {
  if (!Ask(this, "Quell Farbe kopieren", "Soll die Quell Farbe wirklich ins Ziel kopiert werden?")) {
    m_pDstHeadline->setDown(false);
    return;
  }
  if (m_Data.m_bDstFirstSet) {
    m_Data.m_fDstHue = Clamp01(m_Data.m_fSrcHue);
    m_Data.m_fDstSat = Clamp01(m_Data.m_fSrcSat);
    m_Data.m_fDstVal = Clamp01(m_Data.m_fSrcVal);
    SetDstResetValues();
    m_Data.m_bDstFirstSet = false;
  } else {
    SetDstResetValues();
    m_Data.m_fDstHue = Clamp01(m_Data.m_fSrcHue);
    m_Data.m_fDstSat = Clamp01(m_Data.m_fSrcSat);
    m_Data.m_fDstVal = Clamp01(m_Data.m_fSrcVal);
  }
  Q_EMIT SigUpdate(35);
}

void CColorLayer::OnDstHue() {
  m_Data.m_fDstHue = Clamp01(HueOf(m_pDstControls->m_pHueSlider));
  Q_EMIT SigUpdate(99);
}

void CColorLayer::OnDstSat() {
  m_Data.m_fDstSat = UnitOf(m_pDstControls->m_pSatSlider);
  Q_EMIT SigUpdate(99);
}

void CColorLayer::OnDstVal() {
  m_Data.m_fDstVal = UnitOf(m_pDstControls->m_pValSlider);
  Q_EMIT SigUpdate(99);
}

void CColorLayer::OnDstSatContrast() {
  m_Data.m_fDstSatContrast = Clamp01(m_pSatContrastSlider->GetRelativeValue());
  Q_EMIT SigUpdate(99);
}

void CColorLayer::OnDstValContrast() {
  m_Data.m_fDstValContrast = Clamp01(m_pValContrastSlider->GetRelativeValue());
  Q_EMIT SigUpdate(99);
}

}  // namespace ColorModule
