#include "windows/colormodule/cm_pages.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>

#include "core/engine.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/collapsible.h"
#include "kit/colorelement.h"
#include "kit/helpers_geometry.h"
#include "kit/painting.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/slider.h"
#include "kit/tooltip.h"
#include "mp_types.h"
#include "views/histogram.h"
#include "windows/colormodule/cm_image.h"
#include "windows/colormodule/color_module.h"

namespace ColorModule {

namespace {

int S(int n) { return GUI::ScaleToScreen(n, 1.0f); }

}  // namespace

int GetPageWidth() {
  const int w = MP_UI_GetScreenWidth(), h = MP_UI_GetScreenHeight();
  int base = 250;
  if (w < 2176 && h < 1224) base = 80;
  else if (w < 3264 && h < 1836) base = 150;
  return base + 380;
}
int GetViewWidth() { return GetPageWidth() - S(26); }
int GetFieldWidth() { return GetPageWidth() - S(58); }
int GetAreaWidth() { return GetPageWidth() - S(32); }

// --- Image page -----------------------------------------------------------------------

CImageControls::CImageControls(CColorModule* module) : GUI::CLocalSectionFrame(module), m_pColorModule(module) {
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  auto* box = new QVBoxLayout(this);
  m_pImage = new CImage(this, module);
  box->addWidget(m_pImage);
  connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

CImageControls::~CImageControls() { delete m_pImage; }

// --- Radar ----------------------------------------------------------------------------

CRadarImage::CRadarImage(QWidget* parent, CColorModule* module) : GUI::CBaseLabel(parent), m_pModule(module) {
  SetMargin(float(Helper::RoundToInt(3.0f)));
  setMouseTracking(true);
  setObjectName(QStringLiteral("cm_radar"));
  Reset();
}

CRadarImage::~CRadarImage() { CleanUp(); }

void CRadarImage::Reset() {
  m_bPressed = false;
  m_rectImage = QRectF();
  m_rectZoomArea = QRectF(0, 0, 1, 1);
}

void CRadarImage::CleanUp() {
  std::puts("ColorModule::CRadarImage::CleanUp()");
  m_imgRadar = QImage();
  m_bufRadar.Destroy();
}

void CRadarImage::CreateImage() {
  int w = 0, h = 0;
  const uint16_t* src = m_pModule->PostProcessingImage(&w, &h);
  if (!src || w < 1 || h < 1 || GetContentsRect().isEmpty()) return;
  const QSize target = Helper::FitRectKeepAspect(GetContentsRect().size(), QSize(w, h), 0);
  if (target.width() < 1 || target.height() < 1) throw Helper::CExceptionInvalidParameter();
  Helper::CRGB48Buffer scaled;
  scaled.Create(target, Helper::eCP_ON_CREATE);
  m_bufRadar.Create(target, Helper::eCP_ON_CREATE);
  MP_MT_zoomPictureRect(float(target.width()), float(target.height()), float(target.width()), float(w), float(h),
                        0.0f, 0.0f, float(w), float(h), src, scaled.HandleClearPolicy());
  uint32_t* px = m_bufRadar.HandleClearPolicy();
  MP_MT_ConvertRGB48ToARGB32(target.width(), target.height(), scaled.HandleClearPolicy(), px);
  m_imgRadar = QImage(reinterpret_cast<uchar*>(px), target.width(), target.height(), 4 * target.width(),
                      QImage::Format_RGB32);
  UpdateImageRect();
  update();
}

void CRadarImage::UpdateImageRect() {
  m_rectImage = QRectF();
  const QRectF D = GetDrawRectF();
  if (D.width() <= 0 || D.height() <= 0 || m_imgRadar.isNull()) return;
  const QSizeF F = Helper::FitSizeKeepAspect(D.size(), QSizeF(m_imgRadar.size()), 0);
  m_rectImage = QRectF(D.x() + std::max(0.0, D.width() - F.width()) / 2,
                       D.y() + std::max(0.0, D.height() - F.height()) / 2, F.width(), F.height());
}

QPointF CRadarImage::ToRelativeImagePos(QPointF p) const {
  const QRectF R = m_rectImage, K = GetContentsRectF();
  if (R.isEmpty() || K.isEmpty()) return QPointF(-1, -1);
  const QPointF q(std::clamp(p.x(), K.left(), K.right()), std::clamp(p.y(), K.top(), K.bottom()));
  return QPointF((q.x() - R.x()) / R.width(), (q.y() - R.y()) / R.height());
}

void CRadarImage::OnSetZoomArea(QRectF area) {
  m_rectZoomArea = area;
  update();
}

void CRadarImage::mousePressEvent(QMouseEvent* e) {
  m_bPressed = true;
  Q_EMIT SigSetZoomCenter(ToRelativeImagePos(e->position()));
  Q_EMIT SigUpdate(0);
  GUI::CBaseLabel::mousePressEvent(e);
}

void CRadarImage::mouseMoveEvent(QMouseEvent* e) {
  if (m_bPressed) {
    Q_EMIT SigSetZoomCenter(ToRelativeImagePos(e->position()));
    Q_EMIT SigUpdate(0);
  }
  GUI::CBaseLabel::mouseMoveEvent(e);
}

void CRadarImage::mouseReleaseEvent(QMouseEvent* e) {
  m_bPressed = false;
  GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CRadarImage::wheelEvent(QWheelEvent* e) {
  Q_EMIT SigWheel(e->angleDelta().y());
  GUI::CBaseLabel::wheelEvent(e);
}

void CRadarImage::paintEvent(QPaintEvent*) {
  const QRect K = GetContentsRect();
  if (K.isEmpty() || m_rectImage.isEmpty()) return;
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.fillRect(K, StyleBackgroundColor());
  if (!m_imgRadar.isNull()) p.drawImage(m_rectImage, m_imgRadar);
  p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
  const QRectF R = m_rectImage, A = m_rectZoomArea;
  double l = 0, t = 0, r = 0, b = 0;
  if (R.width() > 1 && R.height() > 1) {
    l = R.x() + A.x() * (R.width() - 1);
    t = R.y() + A.y() * (R.height() - 1);
    r = R.x() + (A.x() + A.width()) * (R.width() - 1);
    b = R.y() + (A.y() + A.height()) * (R.height() - 1);
  }
  if (r - l >= 5 && b - t >= 5) p.drawRect(QRectF(QPointF(l, t), QPointF(r, b)));
  else GUI::DrawCrossHair(&p, QPointF((l + r) / 2, (t + b) / 2), 6.0f);
}

// --- Histogram ------------------------------------------------------------------------

CHistogrammImage::CHistogrammImage(QWidget* parent, CColorModule* module)
    : GUI::CBaseLabel(parent), m_pModule(module) {
  setObjectName(QStringLiteral("cm_histogram"));
}

CHistogrammImage::~CHistogrammImage() { CleanUp(); }

void CHistogrammImage::CleanUp() {
  std::puts("ColorModule::CHistogrammImage::CleanUp()");
  m_imgHistogram = QImage();
  m_bufHistogram.Destroy();
}

bool CHistogrammImage::CreateImage() {
  Helper::CRGB48Buffer& r = m_pModule->ResultBuffer();
  if (!r.Data() || r.Width() < 1 || r.Height() < 1) return false;
  const int w = width(), h = height();
  if (w < 1 || h < 1) throw Helper::CExceptionInvalidParameter();
  m_bufHistogram.Create(QSize(w, h), Helper::eCP_ON_CREATE);
  uint32_t* px = m_bufHistogram.HandleClearPolicy();
  std::fill(px, px + size_t(w) * size_t(h), 0u);
  if (MP_UI_RenderModuleImage(r.Data(), px, w, r.Width(), r.Height(), w, h, 1, 1, 1, 1, 0, 1) != MP_SUCCESS)
    return false;
  m_imgHistogram = QImage(reinterpret_cast<uchar*>(px), w, h, 4 * w, QImage::Format_RGB32);
  return true;
}

void CHistogrammImage::paintEvent(QPaintEvent*) {
  const QRect K = GetContentsRect();
  if (K.isEmpty()) return;
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!m_imgHistogram.isNull()) p.drawImage(K, m_imgHistogram);
}

// --- Collapsible pages ----------------------------------------------------------------

CCollapsiblePage::CCollapsiblePage(CColorModule* module, const QString& title, const QString& tip)
    : GUI::CGlobalSectionFrame(module), m_pColorModule(module) {
  setFixedWidth(GetPageWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  m_pSection = new HDRCollapsible(this);
  m_pSection->setTitle(title);
  m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
  m_pSection->setToolTip(tip);
  box->addWidget(m_pSection);
  auto* content = new QWidget(m_pSection);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  m_pContent = new QVBoxLayout(content);
  m_pContent->setContentsMargins(0, 0, 0, 0);
  m_pContent->addSpacing(6);
  m_pSection->addWidget(content, true, true);
}

namespace {
QString TrRadar(const char* t) { return QCoreApplication::translate("ColorModule::CRadarControls", t); }
QString TrHisto(const char* t) { return QCoreApplication::translate("ColorModule::CHistogrammControls", t); }
QString TrDisplay(const char* t) { return QCoreApplication::translate("ColorModule::CDisplayControls", t); }
QString TrPage(const char* t) { return QCoreApplication::translate("ColorModule::CPageControls", t); }
}  // namespace

CRadarControls::CRadarControls(CColorModule* module)
    : CCollapsiblePage(module, TrRadar("Color Adjust Window Radar Control Title"),
                       GUI::ToolTip("ColorModule::CRadarControls", "tooltip Color Adjust Window Radar Control")) {
  auto* row1 = new QHBoxLayout();
  row1->setContentsMargins(0, 0, 0, 0);
  m_pRadar = new CRadarImage(this, module);
  m_pRadar->setFixedSize(GetViewWidth(), Helper::RoundToInt(float(GetViewWidth()) * 3.0f * 0.25f));
  row1->addWidget(m_pRadar, 0, Qt::AlignHCenter);
  m_pContent->addLayout(row1);
  connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
  auto* row2 = new QHBoxLayout();
  row2->setContentsMargins(0, 0, 0, 0);
  row2->addSpacing(2);
  m_p1To1Button = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("SP_1zu1")), QString(), this);
  m_p1To1Button->setFixedSize(S(26), S(26));
  m_p1To1Button->setToolTip(
      GUI::ToolTip("ColorModule::CRadarControls", "tooltip Color Adjust Window 1-Zu-1 Zoom"));
  row2->addWidget(m_p1To1Button, 0, Qt::AlignLeft);
  m_pZoomSlider =
      new GUI::CSlider(this, TrRadar("Zoom"), QStringLiteral("-"), QStringLiteral("+"), QString(), 0, 100, 0);
  m_pZoomSlider->SetGrooveColors(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
  m_pZoomSlider->setFixedWidth(GetViewWidth() - 2 * S(26));
  m_pZoomSlider->setToolTip(GUI::ToolTip("ColorModule::CRadarControls", "tooltip Color Adjust Window Zoom"));
  m_pZoomSlider->SetRelativeResetValue(0.0f);
  m_pZoomSlider->SetRelativeValue(0.0f, true);
  m_pZoomSlider->SetTracking(true);
  row2->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
  m_pContent->addLayout(row2);
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
  m_pSection->setCollapsed(true);
}

CRadarControls::~CRadarControls() { delete m_pRadar; }

void CRadarControls::OnZoom() {
  if (CImage* view = m_pColorModule->ImageView()) view->SetZoomPosition(m_pZoomSlider->GetRelativeValue());
}

void CRadarControls::Update() {
  CImage* view = m_pColorModule->ImageView();
  if (!view) return;
  m_p1To1Button->setEnabled(!Helper::IsEqual(view->Zoom(), view->GetZoomForScale(1.0f)));
  m_pZoomSlider->SetRelativeValue(view->GetZoomPosition(), true);
}

CHistogrammControls::CHistogrammControls(CColorModule* module)
    : CCollapsiblePage(
          module, TrHisto("Color Adjust Window Histogramm Title"),
          GUI::ToolTip("ColorModule::CHistogrammControls", "tooltip Color Adjust Window Histogramm")) {
  auto* row1 = new QHBoxLayout();
  row1->setContentsMargins(0, 0, 0, 0);
  m_pHistogram = new CHistogrammImage(this, module);
  m_pHistogram->setFixedSize(GetViewWidth(), Helper::RoundToInt(float(GetViewWidth()) * 0.5f));
  row1->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
  m_pContent->addLayout(row1);
  auto* row2 = new QHBoxLayout();
  row2->setSpacing(0);
  row2->setContentsMargins(0, 0, 0, 0);
  row2->addSpacing(2);
  m_pSwatch = new GUI::CColorElement(2, QSize(S(20), S(20)), this);
  row2->addWidget(m_pSwatch, 0, Qt::AlignLeft);
  row2->addStretch();
  row2->addWidget(new QLabel(QStringLiteral("RGB:"), this), 0, Qt::AlignRight);
  row2->addSpacing(5);
  m_pRgb = new GUI::CColorElement(0, false, this);
  m_pRgb->SetReadOnly(true);
  m_pRgb->setToolTip(
      GUI::ToolTip("ColorModule::CHistogrammControls", "tooltip Color Adjust Window Mouse Pos Color RGB"));
  row2->addWidget(m_pRgb, 0, Qt::AlignRight);
  row2->addStretch();
  row2->addWidget(new QLabel(QStringLiteral("HSL:"), this), 0, Qt::AlignRight);
  row2->addSpacing(5);
  m_pHsl = new GUI::CColorElement(1, false, this);
  m_pHsl->SetReadOnly(true);
  m_pHsl->setToolTip(
      GUI::ToolTip("ColorModule::CHistogrammControls", "tooltip Color Adjust Window Mouse Pos Color HSL"));
  row2->addWidget(m_pHsl, 0, Qt::AlignRight);
  row2->addSpacing(2);
  m_pContent->addLayout(row2);
  m_pSection->setCollapsed(true);
}

CHistogrammControls::~CHistogrammControls() { delete m_pHistogram; }

void CHistogrammControls::OnSetMouseColor(bool valid, QColor colour) {
  if (!valid) colour = Qt::black;
  m_pSwatch->SetEnabled(valid);
  for (GUI::CColorElement* e : {m_pSwatch, m_pRgb, m_pHsl}) {
    const QSignalBlocker block(e);
    e->SetColor(colour);
  }
}

CDisplayControls::CDisplayControls(CColorModule* module)
    : CCollapsiblePage(
          module, TrDisplay("Color Adjust Window Display Controls Title"),
          GUI::ToolTip("ColorModule::CDisplayControls", "tooltip Color Adjust Window Display Controls")) {
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  m_pRealtimeButton = new GUI::CPushButton(this);
  m_pRealtimeButton->setCheckable(true);
  m_pRealtimeButton->setFixedSize(S(34), S(34));
  m_pRealtimeButton->setToolTip(
      GUI::ToolTip("ColorModule::CDisplayControls", "tooltip Color Adjust Window Realtime Update"));
  row->addWidget(m_pRealtimeButton, 0, Qt::AlignLeft);
  row->addStretch();
  auto* inner = new QHBoxLayout();
  inner->setContentsMargins(0, 0, 0, 0);
  inner->addSpacing(4);
  m_pMMGroup = new QButtonGroup(this);
  m_pMMGroup->setExclusive(true);
  static const char* const kIcons[8] = {"Farbfilter_weiss", "Farbfilter_rot",    "Farbfilter_orange",
                                        "Farbfilter_gelb",  "Farbfilter_grun",   "Farbfilter_cyan",
                                        "Farbfilter_blau",  "Farbfilter_violett"};
  for (int i = 0; i < 8; ++i) {
    auto* b = new GUI::CPushButton(this);
    b->setFixedSize(S(22), S(22));
    b->setCheckable(true);
    // The swatch colour itself stands in when the theme has no picture.
    const QIcon icon = QIcon::fromTheme(QLatin1String(kIcons[i]));
    if (icon.isNull()) {
      QPixmap pm(16, 16);
      pm.fill(MMColor(i));
      b->setIcon(QIcon(pm));
    } else {
      b->setIcon(icon);
    }
    b->setToolTip(
        GUI::ToolTip("ColorModule::CDisplayControls", "tooltip Color Adjust Window Modified Mask Color"));
    m_pMMGroup->addButton(b, i);
    inner->addWidget(b, 0, Qt::AlignCenter);
  }
  row->addLayout(inner);
  row->addStretch();
  m_pPMColorButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("CM_PickMaskColor")), QString(), this);
  m_pPMColorButton->setCheckable(true);
  m_pPMColorButton->setFixedSize(S(34), S(34));
  m_pPMColorButton->setToolTip(
      GUI::ToolTip("ColorModule::CDisplayControls", "tooltip Color Adjust Window Pickable Mask Color"));
  row->addWidget(m_pPMColorButton, 0, Qt::AlignRight);
  m_pContent->addLayout(row);
  connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
  connect(m_pMMGroup, &QButtonGroup::idPressed, this, &CDisplayControls::OnMMColorChanged);
  connect(m_pPMColorButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
  m_pSection->setCollapsed(true);
}

QColor CDisplayControls::MMColor(int index) {
  static const QColor kColours[8] = {QColor(255, 255, 255), QColor(255, 32, 32), QColor(255, 165, 32),
                                     QColor(224, 224, 32),  QColor(32, 192, 32), QColor(48, 224, 224),
                                     QColor(64, 64, 255),   QColor(192, 32, 192)};
  return index >= 0 && index < 8 ? kColours[index] : QColor(255, 255, 255);
}
QColor CDisplayControls::PMColor(int index) { return index == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0); }
QColor CDisplayControls::GetMMColor() const { return MMColor(m_iMMColor); }
QColor CDisplayControls::GetPMColor() const { return PMColor(m_iPMColor); }

void CDisplayControls::OnRealtimeUpdate(bool on) {
  m_bRealtimeUpdate = on;
  Q_EMIT SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int index) {
  if (index == m_iMMColor) return;
  m_iMMColor = index;
  Q_EMIT SigUpdate(eUF_MASK);
}

void CDisplayControls::OnPMColorChanged(bool on) {
  if ((on ? 1 : 0) == m_iPMColor) return;
  m_iPMColor = on ? 1 : 0;
  Q_EMIT SigUpdate(eUF_MASK);
}

void CDisplayControls::Update() {
  m_pRealtimeButton->SetChecked(m_bRealtimeUpdate, true);
  m_pRealtimeButton->setIcon(
      QIcon::fromTheme(m_bRealtimeUpdate ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
  if (m_iMMColor >= 0 && m_iMMColor < 8) {
    const QSignalBlocker block(m_pMMGroup);
    m_pMMGroup->button(m_iMMColor)->setChecked(true);
  } else if (QAbstractButton* b = m_pMMGroup->checkedButton()) {
    m_pMMGroup->setExclusive(false);
    b->setChecked(false);
    m_pMMGroup->setExclusive(true);
  }
  m_pPMColorButton->SetChecked(m_iPMColor == 1, true);
}

CPageControls::CPageControls(CColorModule* module) : GUI::CGlobalSectionFrame(module), m_pColorModule(module) {
  setFixedWidth(GetPageWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
  auto* row = new QHBoxLayout(this);
  m_pCloseButton = new GUI::CPushButton(TrPage("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("cm_close"));
  m_pCloseButton->setFixedSize(GetViewWidth(), S(34));
  m_pCloseButton->setToolTip(GUI::ToolTip("ColorModule::CPageControls", "tooltip Color Adjust Window Close"));
  row->addWidget(m_pCloseButton, 0, Qt::AlignCenter);
}

}  // namespace ColorModule
