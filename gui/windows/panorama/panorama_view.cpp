#include "windows/panorama/panorama_view.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "core/taskpool.h"
#include "kit/crop_presets.h"
#include "kit/pixmap_request.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "util/desktop_utils.h"
#include "views/special_views.h"
#include "core/settings_file.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRPanoramaView", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRPanoramaView", key); }

constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.14159265f;

}  // namespace

// --- Scroll area ---------------------------------------------------------------------------

void panoviewQScrollArea::mousePressEvent(QMouseEvent* event) {
  m_iPressX = int(event->position().x());
  m_iPressY = int(event->position().y());
  m_iPressHorizontal = horizontalScrollBar()->value();
  m_iPressVertical = verticalScrollBar()->value();
  m_bDragging = true;
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
  if (!m_bDragging) return;
  Q_EMIT cursorDrag(m_iPressX - int(event->position().x()), m_iPressY - int(event->position().y()));
}

void panoviewQScrollArea::wheelEvent(QWheelEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) Q_EMIT wheelZoom(event->angleDelta().y());
  event->accept();
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

// --- Viewer --------------------------------------------------------------------------------

QString HDRPanoramaView::SettingsPath() { return UserFolderPath() + QStringLiteral("panorama.ini"); }

HDRPanoramaView::HDRPanoramaView(QWidget* parent, ImageSource image)
    : CChildWindow(parent, QStringLiteral("panorama_window")), m_image(std::move(image)) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  const QRect screen = GetScreenGeometry();
  const int sw = std::max(screen.width(), 64), sh = std::max(screen.height(), 64);
  float f = 0.9f;
  do {
    m_iWidth = (int(float(sw) * f) / 32) * 32;
    m_iHeight = (int(float(sw) * f * 0.5f) / 32) * 32;
    f -= 0.05f;
  } while (!(m_iHeight < sh) && f > 0.05f);
  m_iWidth = std::max(m_iWidth, 32);
  m_iHeight = std::max(m_iHeight, 32);
  setWindowTitle(Tr("Panorama Viewer"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  m_pScrollArea = new panoviewQScrollArea(this);
  m_pScrollArea->setAlignment(Qt::AlignCenter);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setFixedSize(m_iWidth, m_iHeight);
  m_pScrollArea->setMouseTracking(true);
  m_pScrollArea->setCursor(g_CursorDragDirection.cursor());
  connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
  connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
  m_pImageLabel = new panoviewQLabel();
  m_pImageLabel->setFixedSize(m_iWidth, m_iHeight);
  m_pImageLabel->setScaledContents(true);
  m_pImageLabel->setMouseTracking(false);
  m_pImageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pScrollArea->setWidget(m_pImageLabel);
  column->addWidget(m_pScrollArea);

  const bool large = GUI::IsLargeScreen();
  const int h = large ? 42 : 34;
  auto* row = new QHBoxLayout();
  m_pResetButton = new QPushButton(Tr("Panorama Reset"), this);
  m_pResetButton->setToolTip(Tip("tooltip Panoramaview reset"));
  m_pResetButton->setFixedSize(large ? 150 : 120, h);
  connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
  m_pInvertVerticalButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("MouseInvertVertikal")), QString(), this);
  m_pInvertVerticalButton->setCheckable(true);
  m_pInvertVerticalButton->setToolTip(Tip("tooltip Panoramaview MouseVertikalInvert"));
  m_pInvertVerticalButton->setFixedSize(h, h);
  connect(m_pInvertVerticalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
  m_pInvertHorizontalButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("MouseInvertHorizontal")), QString(), this);
  m_pInvertHorizontalButton->setCheckable(true);
  m_pInvertHorizontalButton->setToolTip(Tip("tooltip Panoramaview MouseHorizontalInvert"));
  m_pInvertHorizontalButton->setFixedSize(h, h);
  connect(m_pInvertHorizontalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
  m_pAutoButton = new QPushButton(Tr("Panorama Automatic"), this);
  m_pAutoButton->setCheckable(true);
  m_pAutoButton->setToolTip(Tip("tooltip Panoramaview automatic"));
  m_pAutoButton->setFixedSize(large ? 120 : 90, h);
  connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
  m_pExitButton = new QPushButton(Tr("Panorama Exit"), this);
  m_pExitButton->setToolTip(Tip("tooltip Panoramaview verlassen"));
  m_pExitButton->setFixedSize(large ? 120 : 90, h);
  GUI::StyleManager().setGreenButtonStyleSheet(m_pExitButton);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);
  for (QWidget* w : {static_cast<QWidget*>(m_pResetButton), static_cast<QWidget*>(m_pInvertVerticalButton),
                     static_cast<QWidget*>(m_pInvertHorizontalButton), static_cast<QWidget*>(m_pAutoButton),
                     static_cast<QWidget*>(m_pExitButton)})
    row->addWidget(w);
  column->addLayout(row);
  GUI::CScreenFit::SetActionRow(*this, row);
  initialView();
  m_bInvertVertical = m_bInvertHorizontal = false;
  m_fFrameTime = 1.0f;
}

HDRPanoramaView::~HDRPanoramaView() = default;

void HDRPanoramaView::initialView() {
  m_fYaw = -1.57f;
  m_fPitch = 0.0f;
  m_fYawSpeed = 0.003f;
  m_fPitchSpeed = 0.0f;
  m_fMagnification = 1.3f;
  m_fMagnificationTarget = 1.0f;
  m_bAutomatic = false;
  m_bChanged = true;
}

void HDRPanoramaView::showEvent(QShowEvent* event) {
  CChildWindow::showEvent(event);
  m_bChanged = true;
  calcView();
  m_fFrameTime = m_pImageLabel->m_fRenderMs * 1.5f + 1.0f;
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
  m_pTimer->start(int(m_fFrameTime));
  loadInversions();
}

void HDRPanoramaView::calcView() {
  const double start = MP_GetTicks();
  if (m_frame.width() != m_iWidth || m_frame.height() != m_iHeight)
    m_frame = QImage(m_iWidth, m_iHeight, QImage::Format_RGB32);
  if (std::fabs(m_fMagnification - m_fMagnificationTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
      std::fabs(m_fPitchSpeed) < 0.0001f && !m_bChanged && !m_bAutomatic)
    return;
  const float t = m_fFrameTime;
  m_fYaw += t * m_fYawSpeed / 30.0f;
  m_fPitch += t * m_fPitchSpeed / 30.0f;
  if (m_fPitch >= kHalfPi || m_fPitch <= -kHalfPi) {
    m_fPitch = m_fPitch > 0.0f ? kHalfPi : -kHalfPi;
    m_fPitchSpeed = 0.0f;
  }
  if (m_bAutomatic) {
    m_iAutoCounter += 2;
    const float c = float(m_iAutoCounter);
    m_fYaw = std::cos(c * 1.3f * 0.000179f * t / 30.0f) * kPi * 0.7721f +
             std::sin(c * 1.3f * 0.000473f * t / 30.0f) * kPi;
    m_fPitch = std::cos(c * 1.2f * 0.0037f * t / 30.0f) * 0.12f + std::sin(c * 1.2f * 0.0017f * t / 30.0f) * 0.12f;
  } else {
    const float damping = 1.0f - t * 0.05f / 30.0f;
    m_fYawSpeed *= damping;
    m_fPitchSpeed *= damping;
  }
  m_fMagnification += (m_fMagnificationTarget - m_fMagnification) * 0.1f * t / 30.0f;
  int w = 0, h = 0;
  const uint16_t* image = m_image ? m_image(&w, &h) : nullptr;
  if (!m_frame.isNull() && image && w > 0 && h > 0) {
    MP_MT_RenderPanoramaView(m_fYaw, m_fPitch, m_fMagnification, m_iWidth, m_iHeight,
                             int(m_frame.bytesPerLine() / 4), w, h, image,
                             reinterpret_cast<uint32_t*>(m_frame.bits()));
    SPixmapFromImage request(&m_frame);
    m_pImageLabel->setPixmap(request.pixmap);
  }
  m_pImageLabel->m_fRenderMs = float(MP_GetElapsedMs(start));
  m_bChanged = false;
}

void HDRPanoramaView::resetClicked() {
  initialView();
  m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::saveInversions() {
  UpdateSettingsFile(SettingsPath(), [&](QSettings& s) {
    s.setValue(QStringLiteral("mousevertikalinvert"), m_bInvertVertical);
    s.setValue(QStringLiteral("mousehorizontalinvert"), m_bInvertHorizontal);
  });
}

void HDRPanoramaView::loadInversions() {
  if (!QFile::exists(SettingsPath())) return;
  CReadOnlySettings s(SettingsPath());
  m_bInvertVertical = s.value(QStringLiteral("mousevertikalinvert"), false).toBool();
  m_bInvertHorizontal = s.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
  m_pInvertVerticalButton->setChecked(m_bInvertVertical);
  m_pInvertHorizontalButton->setChecked(m_bInvertHorizontal);
}

void HDRPanoramaView::mouseVertikalInvertClicked() {
  m_bInvertVertical = m_pInvertVerticalButton->isChecked();
  saveInversions();
}

void HDRPanoramaView::mouseHorizontalInvertClicked() {
  m_bInvertHorizontal = m_pInvertHorizontalButton->isChecked();
  saveInversions();
}

void HDRPanoramaView::autoClicked() {
  if (m_pAutoButton->isChecked()) {
    m_bAutomatic = true;
    m_fMagnificationTarget = 1.0f;
    m_fYawSpeed = m_fPitchSpeed = 0.0f;
  } else {
    m_bAutomatic = false;
  }
}

void HDRPanoramaView::exitClicked() { done(QDialog::Accepted); }

void HDRPanoramaView::wheelZoom(qint32 delta) {
  m_fMagnificationTarget = std::clamp((float(delta) * 0.004f + 1.0f) * m_fMagnification, 0.5f, 5.0f);
  m_bAutomatic = false;
  m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 dx, qint32 dy) {
  const float s = std::sqrt(m_fMagnification);
  m_fYawSpeed = m_bInvertHorizontal ? float(dx) / -15000.0f / s : float(dx) / 15000.0f / s;
  m_fPitchSpeed = m_bInvertVertical ? float(dy) / 7500.0f / s : float(dy) / -7500.0f / s;
  m_bAutomatic = false;
  m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::done(int result) {
  if (m_pTimer) {
    m_pTimer->stop();
    delete m_pTimer;
    m_pTimer = nullptr;
  }
  CChildWindow::done(result);
}

SToolRow PanoramaToolRow() {
  SToolRow row;
  row.id = "panorama_window";
  row.step = "createPanoramaWindow";
  row.create = [](const SToolContext& c) {
    IToolServices& services = c.services;
    auto* window = new HDRPanoramaView(
        c.parent, [&services](int* width, int* height) { return services.currentImage(width, height); });
    return SToolWindow{window, window};
  };
  row.action = {"panoramaViewAct",         "panorama", QT_TRANSLATE_NOOP("HDRMainWindow", "Panorama Viewer"),
                EToolPlace::eImageToolBar, true,       nullptr};
  row.run = {"m_iPanoramaViewerOpened", true, -1, false};
  row.reset = eForgetSeries;
  return row;
}
