#include "windows/measuremodule/measure_module.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "image/display.h"
#include "kit/screen.h"
#include "kit/slider.h"
#include "util/desktop_utils.h"

namespace MeasureModule {

namespace {
float Log11(float v) { return v < 1.0f ? 0.0f : std::log(v) / std::log(1.1f); }
constexpr float kScale = 1.0f;  // the display scale factor
}  // namespace

void CLine::SetAroundCenter(QPointF c) {
  start = CPoint();
  end = CPoint();
  start.pos = c - QPointF(0.25, 0.25);
  end.pos = c + QPointF(0.25, 0.25);
}

double CLine::Length() const {
  const QPointF d = end.pos - start.pos;
  return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

QString GetProfilesFolder(const QString& userFolder) {
  return QDir(userFolder).filePath(QStringLiteral("Measure Profiles"));
}

QString GetProfileFolder(const QString& userFolder, int number) {
  if (number < 0) return QString();
  const QString folder = GetProfilesFolder(userFolder) + QStringLiteral("/Profile%1").arg(number);
  if (!QDir(folder).exists()) QDir().mkpath(folder);
  return folder;
}

CImage::CImage(QWidget* parent) : GUI::CBaseLabel(parent) {
  setMouseTracking(true);
  setMinimumSize(200, 150);
}

void CImage::SetSource(const uint16_t* image, int width, int height) {
  m_pSource = image;
  m_iSourceWidth = width;
  m_iSourceHeight = height;
}

bool CImage::UpdateImage() {
  if (!m_pSource || m_iSourceWidth < 1 || m_iSourceHeight < 1) return false;
  m_Pixels.assign(size_t(m_iSourceWidth) * size_t(m_iSourceHeight), 0u);
  MP_MT_ConvertRGB48ToARGB32(m_iSourceWidth, m_iSourceHeight, m_pSource, m_Pixels.data());
  m_Image = QImage(reinterpret_cast<const uchar*>(m_Pixels.data()), m_iSourceWidth, m_iSourceHeight,
                   m_iSourceWidth * 4, QImage::Format_ARGB32);
  CalcGeometry();
  return true;
}

void CImage::AddElement() {
  CElement e;
  e.pOwner = this;
  e.iKind = 1;
  e.SetAroundCenter(QPointF(0.5, 0.5));
  m_Elements.push_back(e);
}

CElement CImage::GetFirstSelectedElement() const {
  for (const CElement& e : m_Elements)
    if (e.bSelected || e.start.bSelected || e.end.bSelected) return e;
  return CElement();
}

float CImage::GetDisplayScale(double w, double h) const {
  if (w <= 0.0 || h <= 0.0 || m_Image.isNull()) return 1.0f;
  return float((w / m_Image.width() + h / m_Image.height()) / 2.0);
}

float CImage::GetZoomForScale(float f) const {
  const QRectF D = GetDrawRectF();
  if (D.width() <= 0.0 || D.height() <= 0.0 || m_Image.isNull()) return kScale;
  const float z = std::max(float(m_Image.width() / D.width()) * f, float(m_Image.height() / D.height()) * f);
  return std::max(z, kScale);
}

float CImage::GetMaxZoom() const {
  const QRectF D = GetDrawRectF();
  if (D.width() <= 0.0 || D.height() <= 0.0 || m_Image.isNull()) return 0.0f;
  return std::max(kScale, m_fScreenStep * float(std::max(m_Image.width() / D.width(), m_Image.height() / D.height())));
}

float CImage::GetRelativeZoom() const {
  const float L = Log11(GetMaxZoom());
  if (!(L > 0.0f)) return 0.0f;
  return std::clamp(Log11(m_fZoom) / L, 0.0f, 1.0f);
}

void CImage::SetRelativeZoom(float t) {
  const float L = Log11(GetMaxZoom());
  SetZoomParamRel(m_Centre, std::pow(1.1f, std::clamp(L * t, 0.0f, std::max(L, 0.0f))));
  emit SigUpdate(0);
}

void CImage::SetZoomParamRel(QPointF centre, float zoom) {
  m_Centre = centre;
  const float hi = GetMaxZoom();
  m_fZoom = std::clamp(zoom, std::min(kScale, hi), std::max(kScale, hi));
  CalcGeometry();
  emit SigSetZoomArea(m_Visible);
  update();
}

void CImage::CalcGeometry() {
  m_fDisplayScale = m_fFitScale = 1.0f;
  m_Offset = QPointF();
  m_rImage = m_Visible = QRectF();
  const QRectF D = GetDrawRectF();
  if (!(m_fZoom > 0.0f) || D.width() <= 0.0 || D.height() <= 0.0 || m_Image.isNull()) return;
  const QSizeF F = QSizeF(m_Image.size()).scaled(D.size(), Qt::KeepAspectRatio);
  const QSizeF Z = F * double(m_fZoom);
  auto axis = [](double d, double z, double& c) {
    if (z > d) c = std::clamp(c, d / (2.0 * z), 1.0 - d / (2.0 * z));
    else c = 0.5;
    return d / 2.0 - c * z;
  };
  double cx = m_Centre.x(), cy = m_Centre.y();
  m_Offset = QPointF(axis(D.width(), Z.width(), cx), axis(D.height(), Z.height(), cy));
  m_Centre = QPointF(cx, cy);
  m_rImage = QRectF(D.x() + m_Offset.x(), D.y() + m_Offset.y(), Z.width(), Z.height());
  m_fDisplayScale = GetDisplayScale(Z.width(), Z.height());
  m_fFitScale = GetDisplayScale(F.width(), F.height());
  auto visible = [](double offset, double d, double z, double& start, double& length) {
    if (offset < 0.0) {
      start = -offset / z;
      length = d / z;
    } else {
      start = 0.0;
      length = (d - 2.0 * offset) / z;
    }
  };
  double x = 0, w = 0, y = 0, h = 0;
  visible(m_Offset.x(), D.width(), Z.width(), x, w);
  visible(m_Offset.y(), D.height(), Z.height(), y, h);
  m_Visible = QRectF(x, y, w, h);
}

float CImage::GridCellSize(float g) const {
  const float s = std::clamp(0.5f * g + 0.5f, 0.5f, 1.0f);
  const QRect K = GetContentsRect();
  const int m = std::min(K.width(), K.height());
  const int lo = std::max(3, m / 30), hi = std::max(3, m / 5);
  const int cell = std::clamp(int(std::lround(double(lo) + double(hi - lo) * double(s) * double(s))), lo, hi);
  return float(cell) * m_fDisplayScale;
}

QPointF CImage::ToRelativeImagePos(QPoint p) const {
  if (m_rImage.width() <= 0.0 || m_rImage.height() <= 0.0) return {-1.0, -1.0};
  return {(p.x() - m_rImage.left()) / m_rImage.width(), (p.y() - m_rImage.top()) / m_rImage.height()};
}

QPointF CImage::ToWidget(QPointF rel) const {
  return {m_rImage.left() + rel.x() * m_rImage.width(), m_rImage.top() + rel.y() * m_rImage.height()};
}

bool CImage::IsPointOnImage(QPoint p) const { return GetContentsRect().contains(p) && m_rImage.contains(QPointF(p)); }

void CImage::OnSetZoomCenter(QPointF rel) { SetZoomParamRel(rel, m_fZoom); }
void CImage::OnWheel(int delta) {
  if (!isVisible()) return;
  SetZoomParamRel(m_Centre, m_fZoom * (delta > 0 ? 1.1f : delta < 0 ? 0.9090909f : 1.0f));
  emit SigUpdate(0);
}
void CImage::OnZoomIn() { OnWheel(1); }
void CImage::OnZoomOut() { OnWheel(-1); }
void CImage::OnZoom1To1() {
  if (!isVisible()) return;
  SetZoomParamRel(m_Centre, GetZoomForScale(1.0f));
  emit SigUpdate(0);
}
void CImage::OnDoubleClick(QPointF rel) {
  if (!isVisible() || rel.x() < 0.0 || rel.y() < 0.0 || rel.x() > 1.0 || rel.y() > 1.0) return;
  if (std::abs(m_fZoom - kScale) < 1.1920929e-6f) SetZoomParamRel(rel, GetZoomForScale(1.0f));
  else SetZoomParamRel(m_Centre, kScale);
  emit SigUpdate(0);
}

void CImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), StyleBackgroundColor());
  if (m_Image.isNull() || m_rImage.isEmpty()) return;
  p.drawImage(m_rImage, m_Image);
  p.setRenderHint(QPainter::Antialiasing);
  for (const CElement& e : m_Elements) {
    const QPointF a = ToWidget(e.start.pos), b = ToWidget(e.end.pos);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(a, b);
    p.setPen(QPen(e.bSelected ? QColor(255, 165, 32) : Qt::white, 1));
    p.drawLine(a, b);
    for (const CPoint* pt : {&e.start, &e.end}) {
      p.setBrush(pt->bSelected ? QColor(255, 165, 32) : Qt::white);
      p.drawEllipse(ToWidget(pt->pos), 4.0, 4.0);
    }
  }
}

void CImage::resizeEvent(QResizeEvent* e) {
  GUI::CBaseLabel::resizeEvent(e);
  CalcGeometry();
}

void CImage::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPointF at = e->position();
  m_iDragElement = -1;
  for (CElement& el : m_Elements) el.bSelected = el.start.bSelected = el.end.bSelected = false;
  // The nearest end point within 8 pixels is picked up.
  double best = 64.0;
  for (size_t i = 0; i < m_Elements.size(); ++i)
    for (int k = 0; k < 2; ++k) {
      const QPointF d = ToWidget(k ? m_Elements[i].end.pos : m_Elements[i].start.pos) - at;
      const double q = d.x() * d.x() + d.y() * d.y();
      if (q <= best) best = q, m_iDragElement = int(i), m_iDragPoint = k;
    }
  if (m_iDragElement >= 0) {
    CElement& el = m_Elements[size_t(m_iDragElement)];
    el.bSelected = true;
    (m_iDragPoint ? el.end : el.start).bSelected = true;
  }
  emit SigUpdate(2);
}

void CImage::mouseMoveEvent(QMouseEvent* e) {
  if (m_iDragElement < 0 || !(e->buttons() & Qt::LeftButton)) return;
  QPointF rel = ToRelativeImagePos(e->position().toPoint());
  rel = QPointF(std::clamp(rel.x(), 0.0, 1.0), std::clamp(rel.y(), 0.0, 1.0));
  CElement& el = m_Elements[size_t(m_iDragElement)];
  (m_iDragPoint ? el.end : el.start).pos = rel;
  emit SigUpdate(2);
}

void CImage::mouseReleaseEvent(QMouseEvent*) { m_iDragElement = -1; }

void CImage::mouseDoubleClickEvent(QMouseEvent* e) {
  if (IsPointOnImage(e->position().toPoint())) OnDoubleClick(ToRelativeImagePos(e->position().toPoint()));
}

void CImage::wheelEvent(QWheelEvent* e) { OnWheel(e->angleDelta().y()); }

}  // namespace MeasureModule

CMeasureModule::CMeasureModule(QWidget* parent) : IChildWindow(parent, QStringLiteral("measure_module_window")) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  const QRect screen = GetScreenGeometry();
  resize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
  setWindowTitle(tr("Messwerkzeug"));
  auto* top = new QHBoxLayout(this);
  m_pView = new MeasureModule::CImage(this);
  m_pView->setObjectName(QStringLiteral("mm_image"));
  m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  m_pView->m_fScreenStep = GUI::ScreenSizeStep();
  top->addWidget(m_pView, 1);
  auto* column = new QVBoxLayout();
  top->addLayout(column);
  auto* box = new QGroupBox(tr("Messen"), this);
  box->setFixedWidth(GUI::ScalePixels(260));
  auto* b = new QVBoxLayout(box);
  b->addWidget(new QLabel(tr("Referenzlänge"), box));
  m_pReferenceLength = new QDoubleSpinBox(box);
  m_pReferenceLength->setObjectName(QStringLiteral("mm_reference_length"));
  m_pReferenceLength->setRange(0.0, 1.0e6);
  m_pReferenceLength->setDecimals(3);
  m_pReferenceLength->setValue(double(m_fReferenceLength));
  b->addWidget(m_pReferenceLength);
  b->addWidget(new QLabel(tr("Gemessene Länge"), box));
  m_pMeasuredLength = new QDoubleSpinBox(box);
  m_pMeasuredLength->setObjectName(QStringLiteral("mm_measured_length"));
  m_pMeasuredLength->setRange(0.0, 1.0e6);
  m_pMeasuredLength->setDecimals(4);
  m_pMeasuredLength->setReadOnly(true);
  b->addWidget(m_pMeasuredLength);
  m_pAddLineButton = new QPushButton(tr("Messlinie"), box);
  m_pAddLineButton->setObjectName(QStringLiteral("mm_add_line"));
  m_pAddLineButton->setAutoDefault(false);
  b->addWidget(m_pAddLineButton);
  m_pZoomSlider = new GUI::CSlider(box, tr("Zoom"), tr("-"), tr("+"));
  b->addWidget(m_pZoomSlider);
  m_pZoom1To1Button = new QPushButton(tr("1:1"), box);
  m_pZoom1To1Button->setAutoDefault(false);
  b->addWidget(m_pZoom1To1Button);
  column->addWidget(box);
  column->addStretch(1);
  m_pCloseButton = new QPushButton(tr("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("mm_close"));
  m_pCloseButton->setAutoDefault(false);
  column->addWidget(m_pCloseButton);

  connect(m_pView, &MeasureModule::CImage::SigUpdate, this, &CMeasureModule::OnUpdate);
  connect(m_pAddLineButton, &QPushButton::clicked, this, [this] {
    m_pView->AddElement();
    OnUpdate(3);
  });
  connect(m_pReferenceLength, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    m_fReferenceLength = float(v);
    OnUpdate(0);
  });
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this,
          [this] { m_pView->SetRelativeZoom(m_pZoomSlider->GetRelativeValue()); });
  connect(m_pZoom1To1Button, &QPushButton::clicked, m_pView, &MeasureModule::CImage::OnZoom1To1);
  connect(m_pCloseButton, &QPushButton::clicked, this, &CMeasureModule::OnClose);
}

bool CMeasureModule::Show(const uint16_t* image, int width, int height) {
  m_pView->SetSource(image, width, height);
  if (!m_pView->UpdateImage()) return false;
  m_pView->SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  OnUpdate(15);
  const bool result = GUI::CDialog::Show() == GUI::eACCEPTED;
  m_pView->SetSource(nullptr, 0, 0);
  return result;
}

void CMeasureModule::OnUpdate(uint flags) {
  std::printf("CMeasureModule;:OnUpdate(): %u\n", flags);
  if (flags & 1u) m_pView->UpdateImage();
  m_pView->SetZoomParamRel(m_pView->Centre(), m_pView->Zoom());
  const MeasureModule::CElement e = m_pView->GetFirstSelectedElement();
  {
    const QSignalBlocker block(m_pMeasuredLength);
    m_pMeasuredLength->setValue(e.iKind != 0 ? double(float(e.Length())) : 0.0);
  }
  {
    const QSignalBlocker block(m_pZoomSlider);
    m_pZoomSlider->SetRelativeValue(m_pView->GetRelativeZoom(), true);
  }
  m_pZoom1To1Button->setEnabled(std::abs(m_pView->Zoom() - m_pView->GetZoomForScale(1.0f)) >= 1.1920929e-6f);
  m_pView->update();
}

void CMeasureModule::OnClose() { accept(); }
