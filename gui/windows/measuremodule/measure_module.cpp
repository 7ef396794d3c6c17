#include "windows/measuremodule/measure_module.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QSettings>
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

#include "files/image_files.h"
#include "image/display.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/slider.h"
#include "util/desktop_utils.h"
#include "core/settings_file.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace MeasureModule {

namespace {
float Log11(float v) { return v < 1.0f ? 0.0f : std::log(v) / std::log(1.1f); }
constexpr float kScale = 1.0f;  // the display scale factor
}  // namespace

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
  return std::max(kScale,
                  m_fScreenStep * float(std::max(m_Image.width() / D.width(), m_Image.height() / D.height())));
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

bool CImage::IsPointOnImage(QPoint p) const {
  return GetContentsRect().contains(p) && m_rImage.contains(QPointF(p));
}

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
  if (std::abs(m_fZoom - kScale) < 1.1920929e-6f) {
    SetZoomParamRel(rel, GetZoomForScale(1.0f));
  } else {
    SetZoomParamRel(m_Centre, kScale);
  }
  emit SigUpdate(0);
}

void CImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), StyleBackgroundColor());
  if (m_Image.isNull() || m_rImage.isEmpty()) return;
  if (!(m_bGridOnly && m_iGridType != eGridNone)) p.drawImage(m_rImage, m_Image);
  p.setRenderHint(QPainter::Antialiasing);
  const float cell = GridCellSize(m_fGridSize);
  if (m_iGridType != eGridNone && cell >= 2.0f) {
    const QRectF clip = m_rImage.intersected(QRectF(GetContentsRect()));
    p.save();
    p.setClipRect(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    if (m_iGridType == eGridRectangle) {
      for (double x = m_rImage.left(); x <= m_rImage.right(); x += cell)
        if (x >= clip.left() - 1) p.drawLine(QPointF(x, clip.top()), QPointF(x, clip.bottom()));
      for (double y = m_rImage.top(); y <= m_rImage.bottom(); y += cell)
        if (y >= clip.top() - 1) p.drawLine(QPointF(clip.left(), y), QPointF(clip.right(), y));
    } else {
      // Rings around the picture's centre, out to its farthest corner.
      const QPointF c = m_rImage.center();
      const double reach = std::hypot(m_rImage.width(), m_rImage.height()) / 2.0;
      for (double r = cell; r <= reach; r += cell) p.drawEllipse(c, r, r);
    }
    p.restore();
  }
  if (!m_bElementsShown) return;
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

void CImage::SetGrid(int type, bool only, float size) {
  m_iGridType = type >= eGridNone && type <= eGridCircle ? type : eGridNone;
  m_bGridOnly = only;
  m_fGridSize = std::clamp(size, 0.0f, 1.0f);
  update();
}

void CImage::resizeEvent(QResizeEvent* e) {
  GUI::CBaseLabel::resizeEvent(e);
  CalcGeometry();
}

void CImage::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !m_bElementsShown) return;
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

IMeasureModuleHost::~IMeasureModuleHost() = default;

CMeasureModule::CMeasureModule(QWidget* parent, std::unique_ptr<IMeasureModuleHost> host)
    : CChildWindow(parent, QStringLiteral("measure_module_window")), m_pHost(std::move(host)) {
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
  const int panel = GUI::ScalePixels(260);

  // Profile and reference.
  auto* profile = new QGroupBox(tr("Profil"), this);
  profile->setFixedWidth(panel);
  auto* pr = new QVBoxLayout(profile);
  m_pProfileBox = new QComboBox(profile);
  m_pProfileBox->setObjectName(QStringLiteral("mm_profile"));
  pr->addWidget(m_pProfileBox);
  m_pNewProfileButton = new QPushButton(tr("Neues Profil"), profile);
  m_pNewProfileButton->setObjectName(QStringLiteral("mm_new_profile"));
  m_pShowReferenceButton = new QPushButton(tr("Referenzbild anzeigen"), profile);
  m_pShowReferenceButton->setObjectName(QStringLiteral("mm_show_reference"));
  m_pShowReferenceButton->setCheckable(true);
  m_pLoadReferenceButton = new QPushButton(tr("Referenzbild laden"), profile);
  m_pLoadReferenceButton->setObjectName(QStringLiteral("mm_load_reference"));
  for (QPushButton* b : {m_pNewProfileButton, m_pShowReferenceButton, m_pLoadReferenceButton}) {
    b->setAutoDefault(false);
    pr->addWidget(b);
  }
  pr->addWidget(new QLabel(tr("Referenzlänge"), profile));
  m_pReferenceLength = new QDoubleSpinBox(profile);
  m_pReferenceLength->setObjectName(QStringLiteral("mm_reference_length"));
  m_pReferenceLength->setRange(0.0, 1.0e6);
  m_pReferenceLength->setDecimals(3);
  m_pReferenceLength->setValue(1.0);
  pr->addWidget(m_pReferenceLength);
  column->addWidget(profile);

  // Measuring.
  auto* box = new QGroupBox(tr("Messen"), this);
  box->setFixedWidth(panel);
  auto* b = new QVBoxLayout(box);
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
  column->addWidget(box);

  // Navigator, zoom and grid.
  auto* view = new QGroupBox(tr("Ansicht"), this);
  view->setFixedWidth(panel);
  auto* v = new QVBoxLayout(view);
  m_pRadar = new MeasureModule::CRadarImage(view);
  m_pRadar->setObjectName(QStringLiteral("mm_navigator"));
  m_pRadar->setFixedHeight(GUI::ScalePixels(150));
  v->addWidget(m_pRadar);
  m_pZoomSlider = new GUI::CSlider(view, tr("Zoom"), tr("-"), tr("+"));
  v->addWidget(m_pZoomSlider);
  m_pZoom1To1Button = new QPushButton(tr("1:1"), view);
  m_pZoom1To1Button->setAutoDefault(false);
  v->addWidget(m_pZoom1To1Button);
  m_pGridBox = new QComboBox(view);
  m_pGridBox->setObjectName(QStringLiteral("mm_grid"));
  m_pGridBox->addItems({tr("Kein Raster"), tr("Rechteckraster"), tr("Kreisraster")});
  v->addWidget(m_pGridBox);
  m_pGridOnlyBox = new QCheckBox(tr("Nur Raster"), view);
  m_pGridOnlyBox->setObjectName(QStringLiteral("mm_grid_only"));
  v->addWidget(m_pGridOnlyBox);
  m_pGridSizeSlider = new GUI::CSlider(view, tr("Rastergröße"), tr("-"), tr("+"));
  m_pGridSizeSlider->setObjectName(QStringLiteral("mm_grid_size"));
  m_pGridSizeSlider->SetRelativeValue(0.0f, true);
  v->addWidget(m_pGridSizeSlider);
  column->addWidget(view);
  column->addStretch(1);
  m_pCloseButton = new QPushButton(tr("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("mm_close"));
  m_pCloseButton->setAutoDefault(false);
  column->addWidget(m_pCloseButton);
  GUI::CScreenFit::SetActionRow(*this, m_pCloseButton);

  connect(m_pView, &MeasureModule::CImage::SigUpdate, this, &CMeasureModule::OnUpdate);
  connect(m_pView, &MeasureModule::CImage::SigSetZoomArea, m_pRadar, &MeasureModule::CRadarImage::OnSetZoomArea);
  connect(m_pRadar, &CSePa_Radar::SigSetZoomCenter, m_pView, &MeasureModule::CImage::OnSetZoomCenter);
  connect(m_pRadar, &CSePa_Radar::SigWheel, m_pView, &MeasureModule::CImage::OnWheel);
  connect(m_pAddLineButton, &QPushButton::clicked, this, [this] {
    std::printf("MeasureModule::CMeasureControls::OnElement -> Element: %d\n", 0);
    m_pView->AddElement();
    OnUpdate(3);
  });
  connect(m_pReferenceLength, &QDoubleSpinBox::valueChanged, this, &CMeasureModule::OnRefLength);
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, [this] {
    std::printf("MeasureModule::CRadarControls::OnZoom()\n");
    m_pView->SetRelativeZoom(m_pZoomSlider->GetRelativeValue());
  });
  connect(m_pZoom1To1Button, &QPushButton::clicked, m_pView, &MeasureModule::CImage::OnZoom1To1);
  connect(m_pShowReferenceButton, &QPushButton::clicked, this, &CMeasureModule::OnShowReferenceImage);
  connect(m_pLoadReferenceButton, &QPushButton::clicked, this, &CMeasureModule::OnLoadReferenceImage);
  connect(m_pNewProfileButton, &QPushButton::clicked, this, &CMeasureModule::OnNewProfile);
  connect(m_pProfileBox, &QComboBox::activated, this, &CMeasureModule::OnProfileSelected);
  connect(m_pGridBox, &QComboBox::activated, this, &CMeasureModule::OnGridSelected);
  connect(m_pGridOnlyBox, &QCheckBox::toggled, this, &CMeasureModule::OnGridOnly);
  connect(m_pGridSizeSlider, &GUI::CSlider::SigValueChanged, this, &CMeasureModule::OnGridSize);
  connect(m_pCloseButton, &QPushButton::clicked, this, &CMeasureModule::OnClose);
}

QString CMeasureModule::UserFolder() const {
  const QString folder = m_pHost->userFolder();
  return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/Vexo") : folder;
}

MeasureModule::SMeasureProfile& CMeasureModule::GetCurrentProfile() {
  if (m_iCurrentProfile >= 0 && size_t(m_iCurrentProfile) < m_Profiles.size())
    return m_Profiles[size_t(m_iCurrentProfile)];
  m_DefaultProfile.iNumber = 0;
  m_DefaultProfile.bInUse = 0;
  m_DefaultProfile.strNote.clear();
  m_DefaultProfile.strKey.clear();
  return m_DefaultProfile;
}

void CMeasureModule::ReloadProfiles(int selectNumber) {
  m_Profiles = MeasureModule::LoadMeasureProfiles(UserFolder());
  const QSignalBlocker block(m_pProfileBox);
  m_pProfileBox->clear();
  m_iCurrentProfile = -1;
  for (size_t i = 0; i < m_Profiles.size(); ++i) {
    m_pProfileBox->addItem(m_Profiles[i].strName);
    if (m_Profiles[i].iNumber == selectNumber || (selectNumber < 0 && i == 0)) m_iCurrentProfile = int(i);
  }
  m_pProfileBox->setCurrentIndex(m_iCurrentProfile);
}

bool CMeasureModule::Show(const uint16_t* image, int width, int height) {
  if (!Prepare(image, width, height)) return false;
  const bool result = GUI::CDialog::Show() == GUI::eACCEPTED;
  m_pView->SetSource(nullptr, 0, 0);
  m_pRadar->SetSource(nullptr, 0, 0);
  m_pImage = nullptr;
  m_Reference = {};
  return result;
}

bool CMeasureModule::Prepare(const uint16_t* image, int width, int height) {
  if (!image || width < 1 || height < 1) return false;
  m_pImage = image;
  m_iWidth = width;
  m_iHeight = height;
  m_bShowReference = false;
  m_aViewState[0] = m_aViewState[1] = SViewState();
  ReloadProfiles(m_iCurrentProfile >= 0 && size_t(m_iCurrentProfile) < m_Profiles.size()
                     ? m_Profiles[size_t(m_iCurrentProfile)].iNumber
                     : -1);
  UseSource();
  if (!m_pView->UpdateImage()) return false;
  m_pView->SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  OnUpdate(15);
  return true;
}

void CMeasureModule::UseSource() {
  const uint16_t* source = m_pImage;
  int w = m_iWidth, h = m_iHeight;
  if (m_bShowReference) source = GetReferenceImageOfProfile(&w, &h);
  m_pView->SetSource(source, w, h);
  m_pRadar->SetSource(source, w, h);
  m_pView->SetElementsShown(!m_bShowReference);
}

const uint16_t* CMeasureModule::GetReferenceImageOfProfile(int* width, int* height) {
  MeasureModule::SMeasureProfile& p = GetCurrentProfile();
  if (!p.bInUse || p.strKey.isEmpty()) return nullptr;
  const QString folder = MeasureModule::GetProfileFolder(UserFolder(), p.iNumber);
  if (folder.isEmpty()) return nullptr;
  const QString path = QDir(folder).filePath(QStringLiteral("ReferenceImage.jpg"));
  std::printf("MeasureModule::CImage::LoadReferenceImageOfProfile(): %s\n", qPrintable(path));
  int w = 0, h = 0;
  if (QFileInfo::exists(path)) {
    getImageFileSize(path, &w, &h);
    if (w < 1 || h < 1) return nullptr;
    m_Reference.assign(size_t(w) * size_t(h) * 3, 0);
    int fw = 0, fh = 0;
    if (loadImageToRGB48(path, w, h, m_Reference.data(), &fw, &fh, false) != 0) return nullptr;
  } else {
    // Without a saved picture the reference is black at the measured size.
    w = m_iWidth;
    h = m_iHeight;
    if (w < 1 || h < 1) return nullptr;
    m_Reference.assign(size_t(w) * size_t(h) * 3, 0);
  }
  m_iRefWidth = w;
  m_iRefHeight = h;
  *width = w;
  *height = h;
  return m_Reference.data();
}

bool CMeasureModule::LoadReferenceImage(const QString& path) {
  std::printf("MeasureModule::CImage::LoadReferenceImage(): %s\n", qPrintable(path));
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  int w = 0, h = 0;
  getImageFileSize(path, &w, &h);
  if (w < 1 || h < 1) return false;
  std::vector<uint16_t> pixels;
  try {
    pixels.assign(size_t(w) * size_t(h) * 3, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  int fw = 0, fh = 0;
  if (loadImageToRGB48(path, w, h, pixels.data(), &fw, &fh, true) != 0) return false;
  const MeasureModule::SMeasureProfile& p = GetCurrentProfile();
  if (!p.bInUse || p.strKey.isEmpty()) return false;
  const QString folder = MeasureModule::GetProfileFolder(UserFolder(), p.iNumber);
  if (folder.isEmpty()) return false;
  const QString target = QDir(folder).filePath(QStringLiteral("ReferenceImage.jpg"));
  saveRGB48AsJpeg(target, pixels.data(), 100, w, h);
  return QFileInfo(target).size() > 0;
}

void CMeasureModule::OnShowReferenceImage() {
  std::printf("MeasureModule::CTopControls::OnShowReferenceImage()\n");
  const int from = m_bShowReference ? 1 : 0;
  m_aViewState[from] = {m_pView->Zoom(), m_pView->Centre()};
  m_bShowReference = m_pShowReferenceButton->isChecked();
  const SViewState& to = m_aViewState[m_bShowReference ? 1 : 0];
  UseSource();
  m_pView->UpdateImage();
  m_pView->SetZoomParamRel(to.centre, to.zoom);
  OnUpdate(15);
}

void CMeasureModule::OnLoadReferenceImage() {
  std::printf("MeasureModule::CTopControls::OnLoadReferenceImage()\n");
  // A picture that does not read changes nothing; the view shows what the
  // profile keeps.
  const QString path = m_pHost->selectImageFile();
  if (!path.isEmpty()) LoadReferenceImage(path);
  if (m_bShowReference) UseSource();
  OnUpdate(15);
}

void CMeasureModule::OnProfileSelected(int index) {
  if (index < 0 || index >= m_pProfileBox->count()) return;
  std::printf("MeasureModule::OnProfileSelected() -> Index: %d\n", index);
  m_iCurrentProfile = index;
  if (m_bShowReference) UseSource();
  OnUpdate(15);
}

void CMeasureModule::OnRefLength(double value) {
  std::printf("CTopControls::OnRefLengthFPS(): %f\n", value);
  MeasureModule::SMeasureProfile& p = GetCurrentProfile();
  p.fRefLength = float(value);
  if (p.bInUse) MeasureModule::SaveMeasureProfile(UserFolder(), p);
  OnUpdate(0);
}

void CMeasureModule::OnNewProfile() {
  const QString name = GUI::GetText(this, tr("Neues Profil"), tr("Name des Profils:"),
                                    tr("Profil %1").arg(m_Profiles.size() + 1), tr("OK"), tr("Abbrechen"))
                           .trimmed();
  if (name.isEmpty()) return;
  int number = 1;
  for (const MeasureModule::SMeasureProfile& p : m_Profiles) number = std::max(number, p.iNumber + 1);
  MeasureModule::SMeasureProfile p;
  p.iNumber = number;
  p.bInUse = 1;
  p.strName = name.left(200);
  p.strKey = QStringLiteral("Profile%1").arg(number);
  p.fRefLength = float(m_pReferenceLength->value());
  if (!MeasureModule::SaveMeasureProfile(UserFolder(), p)) {
    GUI::Information(this, tr("Neues Profil"), tr("Das Profil konnte nicht gespeichert werden."), tr("OK"), true,
                     false);
    return;
  }
  ReloadProfiles(number);
  if (m_bShowReference) UseSource();
  OnUpdate(15);
}

void CMeasureModule::OnGridSelected(int index) {
  std::printf("MeasureModule::OnGridSelected(): %d\n", index);
  if (index < 0 || index >= 3) return;
  static const int table[3] = {MeasureModule::eGridNone, MeasureModule::eGridRectangle,
                               MeasureModule::eGridCircle};
  m_iGridType = table[index];
  OnUpdate(0);
}

void CMeasureModule::OnGridSize() {
  m_fGridSize = std::clamp(m_pGridSizeSlider->GetRelativeValue(), 0.0f, 1.0f);
  std::printf("MeasureModule::CRadarControls::OnGridSize(): %f\n", double(m_fGridSize));
  OnUpdate(0);
}

void CMeasureModule::OnGridOnly(bool on) {
  std::printf("MeasureModule::CRadarControls::OnGridOnly(): %d\n", on ? 1 : 0);
  m_bGridOnly = on;
  OnUpdate(0);
}

void CMeasureModule::OnUpdate(uint flags) {
  std::printf("CMeasureModule;:OnUpdate(): %u\n", flags);
  if (flags & 1u) m_pView->UpdateImage();
  m_pView->SetZoomParamRel(m_pView->Centre(), m_pView->Zoom());
  m_pView->SetGrid(m_iGridType, m_bGridOnly, m_fGridSize);
  // The top controls: the reference length and the profile list while the
  // reference picture is shown, the measured length while it is not.
  {
    const QSignalBlocker a(m_pShowReferenceButton), b(m_pReferenceLength), c(m_pMeasuredLength);
    m_pShowReferenceButton->setChecked(m_bShowReference);
    m_pReferenceLength->setEnabled(m_bShowReference);
    m_pProfileBox->setEnabled(m_bShowReference && m_pProfileBox->count() > 0);
    m_pLoadReferenceButton->setEnabled(m_bShowReference && GetCurrentProfile().bInUse);
    m_pMeasuredLength->setEnabled(!m_bShowReference);
    m_pAddLineButton->setEnabled(!m_bShowReference);
    m_pReferenceLength->setValue(double(GetCurrentProfile().fRefLength));
    const MeasureModule::CElement e = m_pView->GetFirstSelectedElement();
    m_pMeasuredLength->setValue(!m_bShowReference && e.iKind != 0 ? double(float(e.Length())) : 0.0);
  }
  {
    const QSignalBlocker block(m_pGridBox), g(m_pGridOnlyBox);
    if (m_pGridBox->currentIndex() != m_iGridType) m_pGridBox->setCurrentIndex(m_iGridType);
    m_pGridOnlyBox->setChecked(m_bGridOnly);
  }
  {
    const QSignalBlocker block(m_pZoomSlider);
    m_pZoomSlider->SetRelativeValue(m_pView->GetRelativeZoom(), true);
  }
  m_pZoom1To1Button->setEnabled(std::abs(m_pView->Zoom() - m_pView->GetZoomForScale(1.0f)) >= 1.1920929e-6f);
  if (flags & 4u) m_pRadar->UpdateImage();
  m_pRadar->update();
  m_pView->update();
}

void CMeasureModule::OnClose() { accept(); }

SToolRow MeasureModuleToolRow() {
  SToolRow row;
  // Built without a step of its own.
  row.id = "measure_module_window";
  row.create = [](const SToolContext& c) {
    // Its profiles live in the user folder; the reference picture comes
    // from the program's image dialog.
    class CHost : public IMeasureModuleHost {
     public:
      explicit CHost(IToolServices& services) : m_services(services) {}
      QString userFolder() const override { return m_services.userFolder(); }
      QString selectImageFile() override { return m_services.selectImageFile(); }

     private:
      IToolServices& m_services;
    };
    auto* module = new CMeasureModule(c.parent, std::make_unique<CHost>(c.services));
    c.views.measureModule = module;
    return SToolWindow{module, module};
  };
  return row;
}
