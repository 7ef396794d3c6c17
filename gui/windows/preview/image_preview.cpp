#include "windows/preview/image_preview.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "core/parameters.h"
#include "core/colormath.h"
#include "kit/crop_presets.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "windows/preview/preview_loupe.h"
#include "exposure/exposure_display.h"

IPreviewOwner::~IPreviewOwner() = default;

namespace {

constexpr qint64 kZoomUnit = 100000;  // slider units per per cent
constexpr qint64 k100Percent = 10000000;
constexpr qint64 kZoomMin = 1 * kZoomUnit, kZoomMax = 20000 * kZoomUnit;

QString Tip(const char* key) { return GUI::ToolTip("HDRImagePreview", key); }

int ButtonSide() {
  const int medium = GUI::ScreenClass() != GUI::eSCREEN_SMALL ? 1 : 0;
  const int large = GUI::ScreenClass() == GUI::eSCREEN_LARGE ? 1 : 0;
  return (10 + medium + 2 * large) * 4;
}

QWidget* TransparentSpacer(QWidget* parent) {
  auto* w = new QWidget(parent);
  w->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
  return w;
}

}  // namespace

// --- Scroll area ------------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* e) {
  setCursor(Qt::ClosedHandCursor);
  m_ptPressPos = e->position().toPoint();
  m_iDragDistance2 = 0;
  m_bLeftPressed = e->button() == Qt::LeftButton;
  m_iPressScrollX = horizontalScrollBar()->value();
  m_iPressScrollY = verticalScrollBar()->value();
  if (!m_bPressed) {
    m_bPressed = true;
    viewport()->update();
    if (widget()) widget()->update();
  }
  if (e->button() == Qt::RightButton) Q_EMIT SigSwapImage(true);
  QScrollArea::mousePressEvent(e);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* e) {
  if (!QApplication::overrideCursor()) {
    const int dx = m_ptPressPos.x() - e->position().toPoint().x();
    const int dy = m_ptPressPos.y() - e->position().toPoint().y();
    m_iDragDistance2 = dx * dx + dy * dy;
    Q_EMIT cursorDrag(dx, dy, quint32(m_iPressScrollX), quint32(m_iPressScrollY));
  }
  QScrollArea::mouseMoveEvent(e);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* e) {
  setCursor(Qt::OpenHandCursor);
  if (m_bPressed) {
    m_bPressed = false;
    viewport()->update();
    if (widget()) widget()->update();
  }
  if (e->button() == Qt::RightButton) Q_EMIT SigSwapImage(false);
  QScrollArea::mouseReleaseEvent(e);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) Q_EMIT doubleClick();
  QScrollArea::mouseDoubleClickEvent(e);
}

void _QScrollArea::resizeEvent(QResizeEvent* e) {
  Q_EMIT sizeUpdated();
  QScrollArea::resizeEvent(e);
}

// --- Label ------------------------------------------------------------------------------

_QPreviewLabel::_QPreviewLabel(_QScrollArea* parent)
    : QLabel(parent), m_pParentScrollArea(parent), m_pLoupe(PreviewLoupe::CreateWindow()) {
  setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pLoupe; }

QPoint _QPreviewLabel::toPixmapPixel(const QPointF& pos) const {
  const QPixmap pm = pixmap();
  if (pm.isNull() || width() < 1) return QPoint();
  const float r = float(pm.width()) / float(width());
  return QPoint(int(float(pos.x()) * r), int(float(pos.y()) * r));
}

void _QPreviewLabel::applyCursorMode() {
  switch (PositionPickerContext().iPreviewCursorMode) {
    case 0: setCursor(g_cursorCross.cursor()); break;
    case 4: setCursor(g_cursorPipette.cursor()); break;
    default: unsetCursor();
  }
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* e) {
  applyCursorMode();
  const QPixmap pm = pixmap();
  if (!pm.isNull()) {
    const QPoint p = toPixmapPixel(e->position());
    if (p.x() >= 0 && p.y() >= 0 && p.x() < pm.width() && p.y() < pm.height()) {
      const QRgb colour = pm.copy(p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
      Q_EMIT moveSignal(p, colour);
    }
    PreviewLoupe::Update(m_pLoupe, pm, p, e->globalPosition().toPoint());
  }
  QLabel::mouseMoveEvent(e);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* e) {
  if (pixmap().isNull()) return;
  Q_EMIT wheelZoom(e->angleDelta().y(), toPixmapPixel(e->position()));
}

void _QPreviewLabel::enterEvent(QEnterEvent* e) {
  m_bMouseInside = true;
  applyCursorMode();
  if (PreviewLoupe::PipetteActive()) m_pLoupe->show();
  QLabel::enterEvent(e);
}

void _QPreviewLabel::leaveEvent(QEvent* e) {
  m_bMouseInside = false;
  Q_EMIT leaveSignal();
  m_pLoupe->hide();
  QLabel::leaveEvent(e);
}

void _QPreviewLabel::paintEvent(QPaintEvent*) {
  const QPixmap pm = pixmap();
  if (pm.isNull()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQuality() == 1);
  painter.drawPixmap(rect(), pm);
  paintNavigator(painter);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (MP_UI_GetPreviewGenerationState() >= 1) paintGenerationNotice(painter);
}

void _QPreviewLabel::paintNavigator(QPainter& painter) {
  const _QScrollArea* area = m_pParentScrollArea;
  const QPixmap pm = pixmap();
  const int W = area->width(), H = area->height(), Wl = width(), Hl = height();
  const bool larger = Wl > W || Hl > H;
  if (!(area->m_bPressed && larger &&
        (m_bNavigatorShown || area->m_bLeftPressed || area->m_iDragDistance2 >= 25))) {
    m_bNavigatorShown = false;
    return;
  }
  m_bNavigatorShown = true;
  int nw = std::clamp(int(W * 0.3), 0, pm.width()), nh = std::clamp(int(H * 0.3), 0, pm.height());
  AdjustSizeToAspect(&nw, &nh, pm.width(), pm.height());
  if (nw < 1 || nh < 1) return;
  QPoint pos = mapFrom(area->viewport(), QPoint(25, H - nh - 25));
  int x = pos.x() < 0 ? 25 : pos.x();
  int y = pos.y() > Hl - nh - 25 + 3 ? Hl - nh - 25 : pos.y();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.drawRect(x - 6, y - 6, nw + 11, nh + 11);
  pen.setColor(Qt::darkGray);
  painter.setPen(pen);
  painter.drawRect(x - 5, y - 5, nw + 10, nh + 10);
  painter.fillRect(x - 5, y - 5, nw + 10, nh + 10, QColor(MP_UI_GetThemeColor1()).darker(300));
  const QPixmap thumb = pm.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(x, y, thumb);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.fillRect(x, y, nw, nh, QColor(0, 0, 0, 128));
  QPoint a = mapFrom(area->viewport(), QPoint(0, 0)), b = mapFrom(area->viewport(), QPoint(W, H));
  a = QPoint(std::max(a.x(), 0), std::max(a.y(), 0));
  b = QPoint(std::min(b.x(), Wl), std::min(b.y(), Hl));
  const int tx0 = int(float(a.x()) / float(Wl) * float(nw)), ty0 = int(float(a.y()) / float(Hl) * float(nh));
  const int tx1 = int(float(b.x()) / float(Wl) * float(nw)), ty1 = int(float(b.y()) / float(Hl) * float(nh));
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawPixmap(x + tx0, y + ty0, thumb, tx0, ty0, tx1 - tx0, ty1 - ty0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQuality() == 1);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QPen(QColor(224, 224, 255), 2));
  painter.drawRect(QRect(QPoint(x + tx0, y + ty0), QPoint(x + tx1 - 1, y + ty1 - 1)));
}

void _QPreviewLabel::paintGenerationNotice(QPainter& painter) {
  const _QScrollArea* area = m_pParentScrollArea;
  const int state = MP_UI_GetPreviewGenerationState();
  const int W = area->width(), E = std::max(area->height() - height(), 0);
  const float P = MP_UI_GetPreviewGenerationProgress();
  const QPoint m = mapFrom(area->viewport(), QPoint(0, 30));
  auto line = [&](const QString& text, int size, const QColor& colour, int bottom) {
    painter.setFont(QFont(QStringLiteral("Arial"), size));
    const QRect r(m, QPoint(m.x() + W, m.y() + bottom));
    painter.setPen(QColor(0, 0, 0, 255));
    painter.drawText(r.translated(2, 2), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(r, Qt::AlignCenter, text);
  };
  auto tr = [](const char* key) { return QCoreApplication::translate("_QPreviewLabel", key); };
  line((state == 1 ? tr("Vorschaubilder werden erzeugt") : tr("Galerie wird erstellt")) +
           QString::asprintf(" ... %3.0f%%", double(P * 100.0f)),
       18, Qt::white, E + 25);
  QString second = state == 1 ? tr("Bitte einen Moment Geduld") : tr("ESC zum abbrechen");
  for (int i = 0; i < int(P * 10.0f); ++i) second = QStringLiteral(". ") + second + QStringLiteral(" .");
  line(second, 12, QColor(255, 255, 192), E + 72);
  const float T = MP_UI_GetPreviewGenerationTime();
  if (P > 0.0f && T > 0.0f) {
    const int s = 1 - int(T * (-1.1f) / 1000.0f * (1.0f - P) / P);
    const int mins = s / 60, r = s - 60 * mins;
    QString text = tr("verbleibende Berechnungszeit") + QStringLiteral(": ");
    if (mins >= 2) text += QString::asprintf("%d", mins) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ');
    else if (mins == 1) text += QString::asprintf("%d", mins) + QLatin1Char(' ') + tr("Minute") + QLatin1Char(' ');
    text += QString::asprintf("%d", r) + QLatin1Char(' ') + tr("Sekunden");
    line(text, 11, Qt::white, E + 114);
  }
}

// --- Preview ----------------------------------------------------------------------------

GUI::CPushButton* HDRImagePreview::makeButton(QToolBar* bar, const char* icon, const char* tip, bool checkable,
                                              QAction** action) {
  auto* b = new GUI::CPushButton(bar ? static_cast<QWidget*>(bar) : this);
  b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
  b->setToolTip(Tip(tip));
  b->setCheckable(checkable);
  b->setFixedSize(ButtonSide(), ButtonSide());
  b->setIconSize(QSize(ButtonSide() - 8, ButtonSide() - 8));
  QAction* a = bar ? bar->addWidget(b) : nullptr;
  if (action) *action = a;
  return b;
}

IImagePreview::IImagePreview(QWidget* parent) : QWidget(parent) {}

IImagePreview::~IImagePreview() = default;

HDRImagePreview::HDRImagePreview(QWidget* parent, IPreviewOwner* owner, QToolBar* toolBar, QToolBar* secondToolBar)
    : IImagePreview(parent), m_pOwner(owner), m_pToolBar(toolBar) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 4, 2, 2);
  layout->setSpacing(4);
  if (!toolBar || !secondToolBar) {
    auto* box = new QHBoxLayout();
    box->setSpacing(15);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(box);
  }
  QToolBar* bar = toolBar;
  if (bar) {
    QWidget* spacer = TransparentSpacer(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(spacer);
  }
  m_pPreviewModeButton = makeButton(bar, "PreviewMode", "Vorschaumodus an/aus", true, &m_pPreviewModeAction);
  connect(m_pPreviewModeButton, &QPushButton::toggled, this, [this](bool on) {
    if (m_pOwner) m_pOwner->previewModeToggled(on);
  });
  connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeIconToggled);
  if (bar) bar->addSeparator();
  m_pDisplayQualityButton =
      makeButton(bar, "DisplayQuality", "Tooltip DisplayQuality", true, &m_pDisplayQualityAction);
  MP_UI_SetDisplayQuality(0);
  connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
  if (bar) bar->addSeparator();
  m_pBorderPixelButton = makeButton(bar, "BorderPixel", "Grenzpixel anzeigen", true, &m_pBorderPixelAction);
  hideBorderPixelButton();
  connect(m_pBorderPixelButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
  if (bar) bar->addSeparator();

  // The zoom group exists but is not on the tool bar.
  QWidget* zoomParent = bar ? static_cast<QWidget*>(bar) : this;
  m_pZoom1to1Button = makeButton(nullptr, "Zoom1to1", "Originalgröße", false, nullptr);
  m_pZoom1to1Button->setParent(zoomParent);
  connect(m_pZoom1to1Button, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
  m_pZoomSlider = new HDRSlider(zoomParent, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 1,
                                20000, 5, 1, true, QString(), false, int(kZoomUnit));
  m_pZoomSlider->setFixedWidth(GUI::IsLargeScreen() ? 300 : 220);
  m_pZoomSlider->setDefaultValue(int(k100Percent));
  m_pZoomSlider->setSliderValue(int(k100Percent));
  m_pZoomSlider->m_bDoubleClickReset = false;
  connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
  m_pZoomFitButton = makeButton(nullptr, "ZoomFit2Screen", "passende Größe", true, nullptr);
  m_pZoomFitButton->setParent(zoomParent);
  connect(m_pZoomFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
  m_pZoom1to1Button->hide();
  m_pZoomSlider->hide();
  m_pZoomFitButton->hide();

  if (bar) bar->addSeparator();
  m_pAdditionalButton = makeButton(bar, "Geometrie", "Zusatzfunktionen ein-/ausblenden", true, nullptr);
  m_pAdditionalButton->setChecked(true);
  m_pAdditionalSpacer = TransparentSpacer(bar ? static_cast<QWidget*>(bar) : this);
  m_pAdditionalSpacer->setFixedWidth(5 * ButtonSide());
  m_pAdditionalSpacerAction = bar ? bar->addWidget(m_pAdditionalSpacer) : nullptr;
  connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
  QAction* cropAction = nullptr;
  m_pCropButton = makeButton(bar, "ImageCrop", "Belichtungsreihe zuschneiden", false, &cropAction);
  connect(m_pCropButton, &QPushButton::clicked, this, [this] {
    if (m_pOwner) m_pOwner->OnImageCrop();
  });
  if (cropAction) connect(m_pAdditionalButton, &QPushButton::toggled, cropAction, &QAction::setVisible);
  if (bar) bar->addSeparator();
  struct STool {
    GUI::CPushButton** member;
    const char* icon;
    const char* tip;
    void (IPreviewOwner::*call)();
  };
  const STool tools[] = {
      {&m_pMirrorButton, "Mirror", "horizontal spiegeln COLOR SILVER", &IPreviewOwner::Mirror},
      {&m_pFlipButton, "Flip", "vertikal spiegeln COLOR SILVER", &IPreviewOwner::Flip},
      {&m_pRotateLeftButton, "RotateLeft", "90 Grad nach links drehen COLOR SILVER", &IPreviewOwner::RotateLeft},
      {&m_pRotateRightButton, "RotateRight", "90 Grad nach rechts drehen COLOR SILVER",
       &IPreviewOwner::RotateRight},
  };
  for (const STool& t : tools) {
    QAction* action = nullptr;
    *t.member = makeButton(bar, t.icon, t.tip, false, &action);
    auto call = t.call;
    connect(*t.member, &QPushButton::clicked, this, [this, call] {
      if (m_pOwner) (m_pOwner->*call)();
    });
    if (action) connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
  }
  m_pAdditionalButton->setChecked(false);
  if (bar) {
    QWidget* tail = TransparentSpacer(bar);
    tail->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(tail);
  }
  previewModeIconToggled(m_pPreviewModeButton->isChecked());

  auto* box = new QHBoxLayout();
  box->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pScrollArea = new _QScrollArea(this);
  box->addWidget(m_pScrollArea);
  m_pScrollArea->setAlignment(Qt::AlignCenter);
  m_pScrollArea->setCursor(Qt::OpenHandCursor);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
  connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
  connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
  connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
  m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
  m_pScrollArea->setWidget(m_pPreviewLabel);
  m_pPreviewLabel->setScaledContents(true);
  connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);

  m_pStatusBarWidget = new QWidget(this);
  layout->addWidget(m_pStatusBarWidget);
  auto* row = new QHBoxLayout(m_pStatusBarWidget);
  row->setContentsMargins(0, 0, 0, 0);
  auto* left = new QHBoxLayout();
  left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  left->setContentsMargins(0, 0, 0, 0);
  auto* right = new QHBoxLayout();
  right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  right->setContentsMargins(0, 0, 0, 0);
  row->addLayout(left);
  row->addLayout(right);
  auto* gap = new QLabel(m_pStatusBarWidget);
  gap->setFixedWidth(4);
  left->addWidget(gap);
  const int swatch = (10 + 5 * (GUI::IsLargeScreen() ? 1 : 0)) * 2;
  for (int i = 0; i < 8; ++i) {
    m_pStatusLabel[i] = new QLabel(m_pStatusBarWidget);
    if (i < 2) {
      m_pStatusLabel[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      m_pStatusLabel[i]->setMinimumWidth(20);
      left->addWidget(m_pStatusLabel[i]);
    } else {
      m_pStatusLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (i == 2) m_pStatusLabel[i]->setMinimumWidth(20);
      else if (i == 3) m_pStatusLabel[i]->setMinimumWidth(70);
      else m_pStatusLabel[i]->setFixedSize(swatch, swatch);
      right->addWidget(m_pStatusLabel[i]);
    }
  }
  connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
  connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
}

HDRImagePreview::~HDRImagePreview() = default;

float HDRImagePreview::zoomFactor() const { return float(m_pZoomSlider->value()) / float(k100Percent); }

void HDRImagePreview::setZoomValue(qint64 v) {
  m_pZoomSlider->setSliderValue(int(std::clamp(v, kZoomMin, kZoomMax)));
}

void HDRImagePreview::setPreviewPixmap(const QPixmap& pixmap) {
  const QSize oldSize = m_pPreviewLabel->size();
  const int hs = m_pScrollArea->horizontalScrollBar()->value(), vs = m_pScrollArea->verticalScrollBar()->value();
  m_iImageWidth = pixmap.width();
  m_iImageHeight = pixmap.height();
  m_pPreviewLabel->setPixmap(pixmap);
  m_ucFrameColor[0] = g_ucFrameColor[0];
  m_ucFrameColor[1] = g_ucFrameColor[1];
  m_ucFrameColor[2] = g_ucFrameColor[2];
  updateFrameColor(m_bFrameColor);
  resizeLabel(false);
  if (m_pPreviewLabel->size() == oldSize) {
    m_pScrollArea->horizontalScrollBar()->setValue(hs);
    m_pScrollArea->verticalScrollBar()->setValue(vs);
  }
  m_bFitPending = false;
  m_bHistogramShown = false;
}

void HDRImagePreview::setFitPending(bool pending) {
  // The full-size histogram is fitted to the window once when it appears.
  if (pending) m_bHistogramShown = true;
  if (pending && !m_bFitPending) {
    m_bFitPending = true;
    fitToScreenClicked();
  }
  m_bFitPending = pending;
}

void HDRImagePreview::showWithToolBar() {
  show();
  if (m_pToolBar) m_pToolBar->show();
}

void HDRImagePreview::clearImage() {
  m_pPreviewLabel->setPixmap(QPixmap());
  m_pPreviewLabel->adjustSize();
  m_pZoomSlider->resetToDefault();
  m_pZoomFitButton->setChecked(false);
  clearStatusBar();
}

void HDRImagePreview::finishChange(bool changed) {
  if (changed && m_pOwner) m_pOwner->previewChangeFinished();
  m_bChangePending = false;
}

void HDRImagePreview::resizeLabel(bool keepRelative) {
  QScrollBar* h = m_pScrollArea->horizontalScrollBar();
  QScrollBar* v = m_pScrollArea->verticalScrollBar();
  float rx = 0.5f, ry = 0.5f;
  if (keepRelative) {
    rx = h->maximum() > 0 ? float(h->value()) / float(h->maximum()) : 0.5f;
    ry = v->maximum() > 0 ? float(v->value()) / float(v->maximum()) : 0.5f;
  }
  const float f = zoomFactor();
  m_pPreviewLabel->resize(std::max(0, int(float(m_iImageWidth) * f)), std::max(0, int(float(m_iImageHeight) * f)));
  h->setValue(int(float(h->maximum()) * rx));
  v->setValue(int(float(v->maximum()) * ry));
}

void HDRImagePreview::zoomInClicked() {
  const qint64 v = m_pZoomSlider->value();
  setZoomValue((v / 2500000 + 1) * 2500000);
  m_pZoomFitButton->setChecked(false);
  resizeLabel(true);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::zoomOutClicked() {
  const qint64 v = m_pZoomSlider->value();
  qint64 n = v / 2500000 * 2500000;
  if (n == v) n -= 2500000;
  setZoomValue(n);
  m_pZoomFitButton->setChecked(false);
  resizeLabel(true);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::actualSizeClicked() {
  m_pZoomSlider->resetToDefault();
  m_pZoomFitButton->setChecked(false);
  resizeLabel(true);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::fitToScreenClicked() {
  const float W = float(m_pScrollArea->width()), H = float(m_pScrollArea->height());
  const float w = float(m_iImageWidth), h = float(m_iImageHeight);
  const float r = (H > 0 && h != 0 && W / H >= w / h) ? H / h : (w != 0 ? W / w : 0.0f);
  setZoomValue(qint64(std::clamp(double(r) * 99.0 * 100000.0, double(kZoomMin) - 1.0, double(kZoomMax) + 1.0)));
  m_pZoomFitButton->setChecked(true);
  resizeLabel(false);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::fitToScreenResize() {
  if (m_pZoomFitButton->isChecked()) fitToScreenClicked();
}

void HDRImagePreview::wheelZoom(qint32 delta, QPoint) {
  const float d = float(delta) / 120.0f;
  const qint64 v = m_pZoomSlider->value();
  qint64 n = v;
  if (d < 0) {
    n = qint64(double(v) * 0.9090909);
    if (n == v) n = v - 1;
  } else if (d > 0) {
    n = qint64(double(v) * 1.101);
    if (n == v) n = v + 1;
  }
  setZoomValue(n);
  m_pZoomFitButton->setChecked(false);
  resizeLabel(true);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart) {
  m_pScrollArea->horizontalScrollBar()->setValue(int(qint64(hStart) + dx));
  m_pScrollArea->verticalScrollBar()->setValue(int(qint64(vStart) + dy));
}

void HDRImagePreview::doubleClick() {
  if (m_pZoomFitButton->isChecked()) m_pZoom1to1Button->click();
  else m_pZoomFitButton->click();
}

void HDRImagePreview::previewModeIconToggled(bool checked) {
  m_pPreviewModeButton->setIcon(
      QIcon::fromTheme(checked ? QStringLiteral("PreviewMode") : QStringLiteral("PreviewMode_off")));
}

void HDRImagePreview::sliderValueUpdated() {
  m_pZoomFitButton->setChecked(false);
  resizeLabel(true);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::updateFrameColor(bool on) {
  const QString sheet =
      on ? QStringLiteral(
               "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
               .arg(m_ucFrameColor[0])
               .arg(m_ucFrameColor[1])
               .arg(m_ucFrameColor[2])
         : QStringLiteral(
               "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
  m_pScrollArea->setStyleSheet(GUI::ExpandStyleSheet(sheet));
  m_bFrameColor = on;
}

void HDRImagePreview::updateDisplayQuality() {
  MP_UI_SetDisplayQuality(m_pDisplayQualityButton->isChecked() ? 1 : 0);
  m_pPreviewLabel->repaint();
}

void HDRImagePreview::updateShowLimits() {
  MP_UI_SetShowLimits(m_pBorderPixelButton->isChecked() ? 1 : 0);
  if (m_pBorderPixelButton->isChecked() && m_pOwner)
    m_pOwner->addToCounter(QStringLiteral("m_iBorderPixelViewed"));
  Q_EMIT showLimitsClicked();
}

void HDRImagePreview::showBorderPixelButton() {
  m_pBorderPixelButton->show();
  if (m_pBorderPixelAction) m_pBorderPixelAction->setVisible(true);
}

void HDRImagePreview::hideBorderPixelButton() {
  m_pBorderPixelButton->hide();
  if (m_pBorderPixelAction) m_pBorderPixelAction->setVisible(false);
}

void HDRImagePreview::hidePreviewModeButton() {
  m_pPreviewModeButton->hide();
  if (m_pPreviewModeAction) m_pPreviewModeAction->setVisible(false);
}

void HDRImagePreview::togglePreviewMode() {
  if (m_pPreviewModeButton) m_pPreviewModeButton->toggle();
}

bool HDRImagePreview::previewModeChecked() const {
  return m_pPreviewModeButton && m_pPreviewModeButton->isChecked();
}

bool HDRImagePreview::previewModeButtonShown() const {
  return m_pPreviewModeButton && m_pPreviewModeButton->isVisible();
}

void HDRImagePreview::togglePreviewModeKeepingZoom() {
  const float zoom = m_pZoomSlider->relativeValue();
  togglePreviewMode();
  m_pZoomSlider->setRelativeValue(zoom);
  sliderValueUpdated();
}

void HDRImagePreview::fitToScreenOnce() {
  if (!m_pZoomFitButton->isChecked()) m_pZoomFitButton->click();
}

void HDRImagePreview::showActualSize() { m_pZoom1to1Button->click(); }

bool HDRImagePreview::additionalShown() const { return m_pAdditionalButton->isChecked(); }

void HDRImagePreview::setAdditionalShown(bool shown) { m_pAdditionalButton->setChecked(shown); }

void HDRImagePreview::setStatusBarShown(bool shown) {
  if (m_pStatusBarWidget) m_pStatusBarWidget->setVisible(shown);
}

QPixmap HDRImagePreview::shownPixmap() const { return m_pPreviewLabel ? m_pPreviewLabel->pixmap() : QPixmap(); }

void HDRImagePreview::resetButtons() {
  m_pPreviewModeButton->blockSignals(true);
  m_pPreviewModeButton->setChecked(false);
  m_pPreviewModeButton->blockSignals(false);
  previewModeIconToggled(false);
  m_pBorderPixelButton->setChecked(false);
  MP_UI_SetShowLimits(0);
}

void HDRImagePreview::getViewCenter(float* x, float* y) const {
  const QScrollBar* h = m_pScrollArea->horizontalScrollBar();
  const QScrollBar* v = m_pScrollArea->verticalScrollBar();
  const float W = float(m_pScrollArea->width()), H = float(m_pScrollArea->height());
  *x = h->maximum() >= 1 ? W * 0.5f / (W + h->maximum()) + float(h->value()) / (W + h->maximum()) : 0.5f;
  *y = v->maximum() >= 1 ? H * 0.5f / (H + v->maximum()) + float(v->value()) / (H + v->maximum()) : 0.5f;
}

void HDRImagePreview::setViewCenter(float x, float y) {
  QScrollBar* h = m_pScrollArea->horizontalScrollBar();
  QScrollBar* v = m_pScrollArea->verticalScrollBar();
  const float W = float(m_pScrollArea->width()), H = float(m_pScrollArea->height());
  if (h->maximum() > 0)
    h->setValue(int(std::clamp((x - 0.5f) * (W + h->maximum()) / h->maximum() + 0.5f, 0.0f, 1.0f) * h->maximum()));
  if (v->maximum() > 0)
    v->setValue(int(std::clamp((y - 0.5f) * (H + v->maximum()) / v->maximum() + 0.5f, 0.0f, 1.0f) * v->maximum()));
}

void HDRImagePreview::saveZoomAndScroll() {
  m_fSavedZoom = zoomFactor();
  getViewCenter(&m_fSavedScrollX, &m_fSavedScrollY);
}

void HDRImagePreview::restoreZoomAndScroll() {
  setZoomValue(qint64(double(m_fSavedZoom) * double(k100Percent)));
  m_pZoomFitButton->setChecked(false);
  resizeLabel(false);
  setViewCenter(m_fSavedScrollX, m_fSavedScrollY);
  if (m_pOwner) m_pOwner->previewZoomChanged();
}

void HDRImagePreview::updateStatusBar(QPoint point, QRgb rgb) {
  IPreviewOwner::SStatus s;
  if (!m_pOwner || !m_pOwner->statusSource(&s)) return;
  auto tr = [](const char* key) { return QCoreApplication::translate("HDRImagePreview", key); };
  const QString mp = QString::asprintf(" (%.2f ", double(s.width) * double(s.height) / 1000000.0) +
                     tr("Abkürzung Megapixel") + QStringLiteral(")");
  QString name = s.name;
  if (s.iso >= 0 || !s.model.isEmpty()) {
    if (name.size() > 50) name = name.left(24) + QStringLiteral(" ... ") + name.right(24);
    if (s.exposures > 1) name += QStringLiteral(" (+%1)").arg(s.exposures - 1);
    name += QStringLiteral(" - %1x%2 ").arg(s.width).arg(s.height) + tr("Pixel") + mp;
    m_pStatusLabel[0]->setText(name);
    QString second;
    if (s.iso >= 0) second += QStringLiteral(" - ") + tr("ISO") + QStringLiteral(" %1").arg(s.iso);
    if (!s.model.isEmpty()) second += QStringLiteral(" - ") + s.model;
    m_pStatusLabel[1]->setText(second);
  } else {
    m_pStatusLabel[0]->setText(QStringLiteral("%1x%2 ").arg(s.width).arg(s.height) + tr("Pixel") + mp);
    m_pStatusLabel[1]->setText(QString());
  }
  m_pStatusLabel[2]->setText(tr("Position"));
  const int X = s.shownWidth > 0
                    ? int(float(s.reduction) * float(s.width) * (float(point.x()) + 0.5f) / float(s.shownWidth))
                    : 0;
  const int Y = s.shownHeight > 0
                    ? int(float(s.reduction) * float(s.height) * (float(point.y()) + 0.5f) / float(s.shownHeight))
                    : 0;
  m_pStatusLabel[3]->setText(QStringLiteral("(%1,%2)").arg(X).arg(Y) + QStringLiteral(" -"));
  m_pStatusLabel[4]->setText(QStringLiteral("%1").arg(qRed(rgb)));
  m_pStatusLabel[5]->setText(QStringLiteral("%1").arg(qGreen(rgb)));
  m_pStatusLabel[6]->setText(QStringLiteral("%1").arg(qBlue(rgb)));
  m_pStatusLabel[4]->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
  m_pStatusLabel[5]->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
  m_pStatusLabel[6]->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
  m_pStatusLabel[7]->setStyleSheet(
      QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
          .arg(qRed(rgb))
          .arg(qGreen(rgb))
          .arg(qBlue(rgb)));
}

void HDRImagePreview::clearStatusBar() {
  for (int i = 0; i < 7; ++i) m_pStatusLabel[i]->setText(QString());
  m_pStatusLabel[7]->setStyleSheet(QString());
}

void HDRImagePreview::additionalButtonToggled(bool checked) {
  if (m_pAdditionalSpacerAction) m_pAdditionalSpacerAction->setVisible(!checked);
  else m_pAdditionalSpacer->setVisible(!checked);
}

void HDRImagePreview::OnSwapImage(bool swap) {
  if (!m_pOwner) return;
  const QPixmap pm = swap ? m_pOwner->getSwapPixmap() : m_pOwner->getDisplayedPixmap();
  setPreviewPixmap(pm);
}
