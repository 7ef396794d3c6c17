#include "windows/sequence/sequence_player.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "image/resample.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/slider.h"
#include "kit/tooltip.h"
#include "runtime/runtime_settings.h"
#include "series/exposure_series.h"
#include "exposure/exposure_services.h"
#include "views/special_views.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"
#include "windows/common/series.h"

namespace {

QString Tip(const char* context, const char* key) { return GUI::ToolTip(context, key); }

// A theme icon, or the symbol when the theme has none: never a blank button.
void SetIcon(QPushButton* button, const char* name, const QString& symbol) {
  const QIcon icon = QIcon::fromTheme(QLatin1String(name));
  if (icon.isNull()) button->setText(symbol);
  else button->setIcon(icon);
}

}  // namespace

// --- State --------------------------------------------------------------------------------

void SSequenceState::setUp(int n) {
  frames = SSequenceFrames();
  if (n < 2) {
    *this = SSequenceState();
    return;
  }
  const float f = float(n) / 2.5f;
  fMinSpeed = std::clamp(0.2f * f, 0.2f, 1.0f);
  fMaxSpeed = std::clamp(5.0f * f, 5.0f, 500.0f);
  fDefaultSpeed = std::clamp(f, fMinSpeed, fMaxSpeed);
  if (fSpeed < 0.2f) fSpeed = fDefaultSpeed;
  fSpeed = std::clamp(fSpeed, fMinSpeed, fMaxSpeed);
  frames.uiScale = uint32_t(n - 1) * 255u + 1u;
  frames.fStep = (1.0f / float(n)) * 0.001f;
}

void SSequenceState::selectFrames(int n) {
  if (n <= 1 || frames.uiScale == 0) return;
  const uint32_t v = std::min(frames.uiScale, uint32_t(float(frames.uiScale) * fPosition));
  uint32_t a = std::min(v / 255u, uint32_t(n - 1)), b = std::min(v / 255u + 1u, uint32_t(n - 1));
  if (a < b) {
    frames.fBlend = float(v % 255u) * (1.0f / 256.0f);
  } else {
    a = uint32_t(n - 2);
    b = uint32_t(n - 1);
    frames.fBlend = 1.0f;
  }
  frames.uiFrameA = a;
  frames.uiFrameB = b;
}

bool SSequenceState::tick(float elapsedMs, bool dragging) {
  if (bPlaying && !dragging) {
    const float p = frames.fStep * fSpeed * elapsedMs * fDirection + fPosition;
    if (p > 1.0f) {
      if (eMode == eSM_FLIPFLOP) {
        fDirection = -1.0f;
        fPosition = 1.0f;
      } else {
        fPosition = 0.0f;
      }
    } else if (p < 0.0f) {
      if (eMode == eSM_FLIPFLOP) {
        fDirection = 1.0f;
        fPosition = 0.0f;
      } else {
        fPosition = 1.0f;
      }
    } else {
      fPosition = p;
    }
  }
  fElapsedSinceFrame += elapsedMs;
  if (fElapsedSinceFrame < 50.0f) return false;
  fElapsedSinceFrame = std::max(0.0f, fElapsedSinceFrame - 50.0f);
  return true;
}

float SSequenceState::relativeSpeed() const {
  if (fMaxSpeed - fMinSpeed <= 0.0f) return 0.0f;
  return std::clamp((std::clamp(fSpeed, fMinSpeed, fMaxSpeed) - fMinSpeed) / (fMaxSpeed - fMinSpeed), 0.0f, 1.0f);
}

void SSequenceState::setRelativeSpeed(float r) {
  r = std::clamp(r, 0.0f, 1.0f);
  fSpeed = std::clamp(fMinSpeed + (fMaxSpeed - fMinSpeed) * r, fMinSpeed, fMaxSpeed);
}

void SSequenceState::setMode(int mode) {
  if (mode < 0 || mode > 2) return;
  eMode = mode;
  if (mode == eSM_FORWARD) fDirection = 1.0f;
  else if (mode == eSM_BACKWARD) fDirection = -1.0f;
  else fDirection = fDirection < 0.0f ? -1.0f : 1.0f;
}

bool SSequenceState::atDefaults() const {
  return eMode == eSM_FLIPFLOP && bImageBlend &&
         std::fabs(fSpeed - fDefaultSpeed) <= 0.01f * (fMaxSpeed - fMinSpeed) &&
         std::fabs(fWeightBlend - 0.75f) <= 0.01f;
}

// --- Frame view ---------------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player) {
  SetMargin(3.0f);
  setAttribute(Qt::WA_MouseTracking);
}

void CSequenceImageLabel::RenderFrame() {
  m_imageRect = QRectF();
  const QRectF d = GetDrawRectF();
  int w = 0, h = 0;
  if (d.isEmpty() || !m_pPlayer->frameSize(&w, &h)) {
    return;
  }
  const double scale = std::min(d.width() / w, d.height() / h);
  const double fw = w * scale, fh = h * scale;
  m_imageRect =
      QRectF(d.x() + std::max(d.width() - fw, 0.0) / 2, d.y() + std::max(d.height() - fh, 0.0) / 2, fw, fh);
  const QSize out = QSizeF(fw, fh).toSize();
  if (out.isEmpty()) {
    return;
  }
  const SSequenceFrames& f = m_pPlayer->m_state.frames;
  CExposureSeries* s = m_pPlayer->series();
  const int n = m_pPlayer->frameCount();
  if (!s || !(f.uiFrameA < f.uiFrameB && int(f.uiFrameB) < n)) {
    return;
  }
  const int a = int(f.uiFrameA), b = int(f.uiFrameB);
  const uint16_t *ia = s->GetExposureImage(a), *wa = s->GetExposureWeightMap(a);
  const uint16_t *ib = s->GetExposureImage(b), *wb = s->GetExposureWeightMap(b);
  const int16_t *ja = s->GetExposureWeightAdjustMap(a), *jb = s->GetExposureWeightAdjustMap(b);
  if (!ia || !wa || !ja || !ib || !wb || !jb) {
    return;
  }
  m_buffer.resize(size_t(out.width()) * size_t(out.height()));
  const int rc =
      MP_MT_RenderSequenceFrame(w, h, ia, wa, ja, ib, wb, jb, out.width(), out.height(), m_buffer.data(), f.fBlend,
                                m_pPlayer->m_state.fWeightBlend, 1, m_pPlayer->m_state.bImageBlend ? 1 : 0);
  if (rc != 0) return;
  const QImage image(reinterpret_cast<const uchar*>(m_buffer.data()), out.width(), out.height(), out.width() * 4,
                     QImage::Format_ARGB32);
  setPixmap(QPixmap::fromImage(image.copy()));
  ++m_pPlayer->m_iFrameRenders;
}

void CSequenceImageLabel::OnShowFileName(bool show) {
  m_bShowFileName = show;
  repaint();
}

void CSequenceImageLabel::paintEvent(QPaintEvent*) {
  if (pixmap().isNull()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  DrawStyledFrame(&painter);
  if (!m_imageRect.isEmpty()) painter.drawPixmap(m_imageRect.toRect(), pixmap());
  const SSequenceFrames& f = m_pPlayer->m_state.frames;
  CExposureSeries* s = m_pPlayer->series();
  if (!m_bShowFileName || !s || !GetContentsRect().isValid() ||
      !(f.uiFrameA < f.uiFrameB && int(f.uiFrameB) < m_pPlayer->frameCount()))
    return;
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setFont(QFont(QStringLiteral("Arial"), 16));
  const QRect area = GetContentsRect().adjusted(16, 16, -16, -16);
  const QString name = s->GetExposureFileName(int(f.fBlend < 0.5f ? f.uiFrameA : f.uiFrameB));
  painter.setPen(QColor(0x2E2E2E));
  painter.drawText(area.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, name);
  painter.setPen(Qt::white);
  painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, name);
  painter.restore();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event) {
  OnShowFileName(true);
  GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event) {
  OnShowFileName(false);
  GUI::CBaseLabel::leaveEvent(event);
}

// --- Timeline -----------------------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player)
    : GUI::CBaseLabel(player), m_pPlayer(player) {
  SetMargin(3.0f);
}

void CSequenceTimelineLabel::Update() {
  m_imageRect = GetDrawRectF();
  if (m_imageRect.isEmpty()) return;
  const QSize out = m_imageRect.size().toSize();
  if (m_bStripDirty) {
    const int n = m_pPlayer->frameCount();
    int w = 0, h = 0;
    CExposureSeries* s = m_pPlayer->series();
    if (n > 1 && s && m_pPlayer->frameSize(&w, &h) && !out.isEmpty()) {
      std::vector<const uint16_t*> frames;
      frames.reserve(size_t(n));
      for (int i = 0; i < n; ++i) frames.push_back(s->GetExposureImage(i));
      m_buffer.resize(size_t(out.width()) * size_t(out.height()));
      if (std::all_of(frames.begin(), frames.end(), [](const uint16_t* f) { return f != nullptr; }) &&
          MP_MT_zoomSequenceFrame(w, h, out.width(), out.height(), n, frames.data(), m_buffer.data(),
                                  m_pPlayer->m_state.bImageBlend ? 1 : 0) == 0) {
        const QImage image(reinterpret_cast<const uchar*>(m_buffer.data()), out.width(), out.height(),
                           out.width() * 4, QImage::Format_ARGB32);
        setPixmap(QPixmap::fromImage(image.copy()));
      }
    }
    m_bStripDirty = false;
  }
  repaint();
}

void CSequenceTimelineLabel::OnUpdateTimeline() {
  std::cout << "CSequenceTimelineLabel::OnUpdateTimeline:" << std::endl;
  m_bStripDirty = true;
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*) {
  if (pixmap().isNull()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  DrawStyledFrame(&painter);
  if (m_imageRect.isEmpty()) return;
  painter.drawPixmap(m_imageRect.toRect(), pixmap());
  const double x = std::clamp(m_imageRect.x() + double(m_pPlayer->m_state.fPosition) * m_imageRect.width(),
                              m_imageRect.x(), m_imageRect.x() + m_imageRect.width());
  painter.setPen(QColor(255, 255, 255, 255));
  painter.drawLine(QPointF(x, m_imageRect.y()), QPointF(x, m_imageRect.y() + m_imageRect.height()));
}

float CSequenceTimelineLabel::relativeX(const QPoint& p) const {
  if (m_imageRect.isEmpty()) return 0.0f;
  return std::clamp(float((p.x() - m_imageRect.x()) / m_imageRect.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event) {
  const QRect r = m_imageRect.toRect();
  const QPoint p = event->position().toPoint();
  if (!m_imageRect.isEmpty() && p.x() >= r.left() && p.x() < r.left() + r.width() && p.y() >= r.top() &&
      p.y() < r.top() + r.height()) {
    m_bDragging = true;
    Q_EMIT SigSequencePosRel(relativeX(p));
  }
  GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event) {
  if (m_bDragging) Q_EMIT SigSequencePosRel(relativeX(event->position().toPoint()));
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event) {
  m_bDragging = false;
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event) {
  Q_EMIT SigShowFileName(true);
  GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event) {
  Q_EMIT SigShowFileName(false);
  GUI::CBaseLabel::leaveEvent(event);
}

// --- Player -------------------------------------------------------------------------------

CSequencePlayer::CSequencePlayer(QWidget* parent, std::function<CExposureSeries*()> series)
    : CChildWindow(parent, QStringLiteral("sequence_player_window")), m_series(std::move(series)) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowModality(Qt::WindowModal);
  const QRect screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 800);
  const int width = int(float(screen.width()) * 0.8f), height = int(float(screen.height()) * 0.8f);
  // The window keeps 80 % of the screen: its layout fills that size instead
  // of sizing the window to its contents.
  m_pMainLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
  setFixedSize(width, height);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(QCoreApplication::translate("CSequencePlayer", "Sequence Player"));
  const int s34 = GUI::ScaleToScreen(34, 1.0f), s76 = GUI::ScaleToScreen(76, 1.0f);
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  m_timer.setSingleShot(false);
  connect(&m_timer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);

  auto* top = new QHBoxLayout();
  column->addLayout(top);
  top->addStretch(1);
  m_pImageBlendButton = new GUI::CPushButton(this);
  m_pImageBlendButton->setObjectName(QStringLiteral("m_pImageBlendButton"));
  m_pImageBlendButton->setFixedSize(s34, s34);
  m_pImageBlendButton->setCheckable(true);
  SetIcon(m_pImageBlendButton, "SequenceEnableBlend", QStringLiteral("\u25D0"));
  m_pImageBlendButton->setToolTip(Tip("CSePlTopControls", "tooltip Sequence Player Window Enable Image Blend"));
  top->addWidget(m_pImageBlendButton, 0, Qt::AlignCenter);
  top->addSpacing(s34);
  m_pWeightSlider = new GUI::CSlider(this, QCoreApplication::translate("CSePlTopControls", "Gewichtung"),
                                     QStringLiteral("-"), QStringLiteral("+"));
  m_pWeightSlider->setFixedWidth(8 * s34);
  m_pWeightSlider->SetTracking(true);
  m_pWeightSlider->setToolTip(Tip("CSePlTopControls", "tooltip Sequence Player Window Weight Blend"));
  top->addWidget(m_pWeightSlider, 0, Qt::AlignCenter);
  top->addStretch(1);
  column->addSpacing(GUI::ScalePixels(s34 / 2));

  m_pImageLabel = new CSequenceImageLabel(this);
  m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  // The frame view keeps the room the window gives it; its picture never
  // sizes the layout.
  m_pImageLabel->setMinimumSize(width / 2, height / 2);
  m_pImageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  column->addWidget(m_pImageLabel, 1);

  auto* play = new QHBoxLayout();
  column->addLayout(play);
  play->addStretch(1);
  m_pModeGroup = new QButtonGroup(this);
  m_pModeGroup->setExclusive(true);
  const struct {
    const char* icon;
    QString symbol;
    const char* tip;
  } modes[] = {{"SequenceFlipFlop", QStringLiteral("\u21C4"), "tooltip Sequence Player Window Mode PingPong"},
               {"SequenceForward", QStringLiteral("\u2192"), "tooltip Sequence Player Window Mode Forward"},
               {"SequenceBackward", QStringLiteral("\u2190"), "tooltip Sequence Player Window Mode Backward"}};
  for (int id = 0; id < 3; ++id) {
    auto* b = new GUI::CPushButton(this);
    b->setObjectName(QStringLiteral("m_pModeButton%1").arg(id));
    b->setFixedSize(s34, s34);
    b->setCheckable(true);
    SetIcon(b, modes[id].icon, modes[id].symbol);
    b->setToolTip(Tip("CSequencePlayer", modes[id].tip));
    m_pModeGroup->addButton(b, id);
    play->addWidget(b, 0, Qt::AlignLeft);
  }
  connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
  play->addSpacing(s34);
  m_pPlayButton = new GUI::CPushButton(this);
  m_pPlayButton->setObjectName(QStringLiteral("m_pPlayButton"));
  m_pPlayButton->setFixedSize(2 * s34, s34);
  SetIcon(m_pPlayButton, "SequencePlay", QStringLiteral("\u25B6"));
  m_pPlayButton->setToolTip(Tip("CSequencePlayer", "tooltip Sequence Player Window Play Pause"));
  play->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
  play->addSpacing(s34);
  m_pSpeedSlider = new HDRSlider(this, QCoreApplication::translate("CSequencePlayer", "Geschwindigkeit"),
                                 QStringLiteral("-"), QStringLiteral("+"), QString(), 0, 100, 1, 1, true,
                                 QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"), false, 1);
  m_pSpeedSlider->setFixedWidth(8 * s34);
  m_pSpeedSlider->setSpinBoxVisible(false);
  m_pSpeedSlider->setToolTip(Tip("CSequencePlayer", "tooltip Sequence Player Window Speed"));
  play->addWidget(m_pSpeedSlider);
  play->addStretch(1);

  m_pTimelineLabel = new CSequenceTimelineLabel(this);
  m_pTimelineLabel->setFixedHeight(height / 16);
  m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  column->addWidget(m_pTimelineLabel);
  column->addSpacing(GUI::ScalePixels(s34 / 2));

  auto* bottom = new QHBoxLayout();
  column->addLayout(bottom);
  m_pDefaultButton = new GUI::CPushButton(this);
  m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
  m_pDefaultButton->setToolTip(Tip("CSePlBottomControls", "tooltip Sequence Player Window Defaults"));
  m_pDefaultButton->setFixedSize(int(float(s76) * 2.5f), s34);
  bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
  bottom->addStretch(1);
  m_pCloseButton = new QPushButton(QCoreApplication::translate("CSePlBottomControls", "Schließen"), this);
  m_pCloseButton->setToolTip(Tip("CSePlBottomControls", "tooltip Sequence Player Window Close"));
  m_pCloseButton->setFixedSize(int(float(s76) * 2.5f), s34);
  m_pCloseButton->setAutoDefault(false);
  bottom->addWidget(m_pCloseButton, 0, Qt::AlignRight);
  GUI::CScreenFit::SetActionRow(*this, bottom);

  connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSequencePlayer::OnEnableImageBlend);
  connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSequencePlayer::OnWeightBlendUpdated);
  connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
  connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
  connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
          &CSequenceImageLabel::OnShowFileName);
  connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
  connect(m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
  connect(m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
  createInfoPanel();
}

CSequencePlayer::~CSequencePlayer() = default;

void CSequencePlayer::Reset() { m_state = SSequenceState(); }

int CSequencePlayer::frameCount() const {
  CExposureSeries* s = series();
  return s ? s->Count() : 0;
}

bool CSequencePlayer::frameSize(int* width, int* height) const {
  CExposureSeries* s = series();
  if (!s) return false;
  // The size of the buffers the series hands out: they follow the
  // exposures' own preview switch, which can differ from the runtime one.
  const bool preview = ExposurePreviewMode();
  *width = preview ? s->m_iPreviewWidth : s->m_iWidth;
  *height = preview ? s->m_iPreviewHeight : s->m_iHeight;
  return *width > 0 && *height > 0;
}

void CSequencePlayer::refresh(bool controls) {
  m_state.selectFrames(frameCount());
  m_pImageLabel->RenderFrame();
  m_pTimelineLabel->Update();
  if (controls) UpdateControls();
}

void CSequencePlayer::UpdateControls() {
  if (QAbstractButton* b = m_pModeGroup->button(m_state.eMode)) b->setChecked(true);
  {
    const QSignalBlocker block(m_pSpeedSlider);
    m_pSpeedSlider->setRelativeValue(m_state.relativeSpeed());
  }
  {
    const QSignalBlocker block(m_pImageBlendButton);
    m_pImageBlendButton->setChecked(m_state.bImageBlend);
  }
  m_pWeightSlider->SetRelativeValue(m_state.fWeightBlend, true);
  m_pDefaultButton->setEnabled(!m_state.atDefaults());
  SetIcon(m_pPlayButton, m_state.bPlaying ? "SequencePause" : "SequencePlay",
          m_state.bPlaying ? QStringLiteral("\u275A\u275A") : QStringLiteral("\u25B6"));
}

void CSequencePlayer::showEvent(QShowEvent* event) {
  m_state.bPlaying = false;
  m_state.fElapsedSinceFrame = 0.0f;
  m_state.setUp(frameCount());
  if (frameCount() >= 2) {
    const float span = m_state.fMaxSpeed - m_state.fMinSpeed;
    m_pSpeedSlider->setRelativeDefaultValue(span > 0.0f ? (m_state.fDefaultSpeed - m_state.fMinSpeed) / span
                                                        : 0.0f);
    m_pTimelineLabel->OnUpdateTimeline();
  }
  CChildWindow::showEvent(event);
  refresh(true);
  m_dLastTicks = MP_GetTicks();
  m_timer.start(10);
  setFocus();
}

void CSequencePlayer::hideEvent(QHideEvent* event) {
  m_timer.stop();
  CChildWindow::hideEvent(event);
}

void CSequencePlayer::OnTimer() {
  if (!isVisible()) return;
  const float elapsed = float(MP_GetElapsedMs(m_dLastTicks));
  m_dLastTicks = MP_GetTicks();
  const bool render = m_state.tick(elapsed, m_pTimelineLabel->m_bDragging);
  m_state.selectFrames(frameCount());
  if (render) m_pImageLabel->RenderFrame();
  m_pTimelineLabel->Update();
}

void CSequencePlayer::OnPlay() {
  m_state.bPlaying = !m_state.bPlaying;
  if (m_state.bPlaying) m_dLastTicks = MP_GetTicks();
  refresh(true);
}

void CSequencePlayer::OnModeChanged(int mode) {
  m_state.setMode(mode);
  refresh(true);
}

void CSequencePlayer::OnSpeedUpdated() {
  m_state.setRelativeSpeed(m_pSpeedSlider->relativeValue());
  refresh(true);
}

void CSequencePlayer::OnDefault() {
  m_state.bImageBlend = true;
  m_state.fWeightBlend = 0.75f;
  m_state.fSpeed = m_state.fDefaultSpeed;
  m_state.setMode(eSM_FLIPFLOP);
  refresh(true);
}

void CSequencePlayer::OnSequencePosRel(float position) {
  const SSequenceFrames& f = m_state.frames;
  const int n = frameCount();
  if (f.uiFrameA < f.uiFrameB && int(f.uiFrameB) < n) m_state.fPosition = std::clamp(position, 0.0f, 1.0f);
}

void CSequencePlayer::OnUpdate(bool controls) {
  std::cout << "CSequencePlayer::OnUpdate: " << controls << std::endl;
  refresh(controls);
}

void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnEnableImageBlend(bool on) {
  std::cout << "CSePlTopControls::OnEnableImageBlend:" << on << std::endl;
  m_state.bImageBlend = on;
  m_pTimelineLabel->OnUpdateTimeline();
  OnUpdate(true);
}

void CSequencePlayer::OnWeightBlendUpdated() {
  std::cout << "CSePlTopControls::OnWeightBlendUpdated" << std::endl;
  m_state.fWeightBlend = m_pWeightSlider->GetRelativeValue();
  OnUpdate(true);
}

SToolRow SequencePlayerToolRow() {
  SToolRow row;
  row.id = "sequence_player_window";
  row.step = "createSequencePlayerWindow";
  row.create = [](const SToolContext& c) {
    IToolServices& services = c.services;
    auto* player = new CSequencePlayer(c.parent, [&services]() -> CExposureSeries* {
      ISeriesLink* series = services.series();
      return series ? &series->exposureSeries() : nullptr;
    });
    return SToolWindow{player, player};
  };
  row.action = {"sequencePlayerAct",
                "SequencePlayer",
                QT_TRANSLATE_NOOP("HDRMainWindow", "Bildsequenz Player"),
                EToolPlace::eNone,
                false,
                nullptr};
  row.run = {"m_iSequencePlayerOpened", true, -1, false};
  row.reset = eCloseAlways | eForgetSeries;
  return row;
}
