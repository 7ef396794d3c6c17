#include "windows/variantbrowser/variant_browser.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/crop_presets.h"
#include "kit/gui_services.h"
#include "kit/pixmap_request.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "util/desktop_utils.h"
#include "windows/common/shortcut_manager.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRAlgorithmBrowser", key); }
// A button's tool tip: its own text as the heading, the tip as the body.
QString Tip(const QString& heading, const char* key) {
  return QStringLiteral("<H4><p>") + heading + QStringLiteral("</p></H4><p>") + Tr(key) + QStringLiteral("</p>");
}

QColor PlaceholderColor(const char* placeholder, const QColor& fallback) {
  QColor colour = fallback;
  return GUI::StyleColor(QLatin1String(placeholder), colour) ? colour : fallback;
}

// The caption's point-size divisor by screen class.
int CaptionDivisor() {
  switch (GUI::ScreenClass()) {
    case GUI::eSCREEN_LARGE: return 480;
    case GUI::eSCREEN_MEDIUM: return 320;
    default: return 240;
  }
}

using Slot = void (HDRAlgorithmBrowser::*)();
struct SShortcutAction {
  const char* name;
  Slot slot;
};
constexpr SShortcutAction kShortcutActions[] = {
    {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},     {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
    {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft}, {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
    {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},     {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
    {"toStart", &HDRAlgorithmBrowser::shortcutToStart},   {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
    {"select", &HDRAlgorithmBrowser::shortcutSelect},     {"delete", &HDRAlgorithmBrowser::shortcutDelete},
    {"compress", &HDRAlgorithmBrowser::compressClicked},  {"reset", &HDRAlgorithmBrowser::resetClicked},
};

}  // namespace

// --- View ------------------------------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    m_previous = at;
    if (!m_bDragging) {
      m_bDragging = true;
      m_pressed = at;
    }
    Q_EMIT mousePressed(at.x(), at.y());
  } else if (event->button() == Qt::RightButton) {
    m_bRightHeld = true;
  }
  QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
  m_current = event->position().toPoint();
  if (m_bDragging) {
    Q_EMIT cursorDrag(m_previous.x() - m_current.x(), m_previous.y() - m_current.y());
    Q_EMIT mousePressed(m_current.x(), m_current.y());
  }
  m_previous = m_current;
  QScrollArea::mouseMoveEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton) {
    m_bDragging = false;
    // A click, not the end of a drag.
    if (std::abs(at.x() - m_pressed.x()) < 5 && std::abs(at.y() - m_pressed.y()) < 5)
      Q_EMIT mouseReferenceReleased(at.x(), at.y());
  } else if (event->button() == Qt::RightButton) {
    m_bRightHeld = false;
  }
  QScrollArea::mouseReleaseEvent(event);
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event) {
  Q_EMIT doubleClick();
  QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event) {
  // The view never scrolls by wheel: the wheel zooms.
  if (!(event->buttons() & Qt::LeftButton)) Q_EMIT wheelZoom(event->angleDelta().y());
  event->accept();
}

algorithmviewQLabel::algorithmviewQLabel(QWidget* parent) : QLabel(parent) {}

void algorithmviewQLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QPixmap pm = pixmap();
  if (!pm.isNull()) painter.drawPixmap(rect(), pm);
}

// --- Dialog ----------------------------------------------------------------------------------

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("HDRalgorithmbrowser")) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  QRect screen = GetScreenGeometry();
  if (screen.isEmpty()) screen = QRect(0, 0, 1920, 1080);
  GUI::FitWideView(screen.width(), screen.height(), 0.9f, &m_iViewWidth, &m_iViewHeight);
  const bool large = GUI::IsLargeScreen();

  setWindowTitle(Tr("Varianten-Browser"));
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);

  m_pScrollArea = new algorithmviewQScrollArea(this);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setAlignment(Qt::AlignCenter);
  m_pScrollArea->setCursor(g_CursorOpenHand.cursor());
  m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
  m_pScrollArea->setMouseTracking(true);
  // Moves without a button reach the view through its viewport.
  m_pScrollArea->viewport()->setMouseTracking(true);
  m_pViewLabel = new algorithmviewQLabel(m_pScrollArea);
  m_pViewLabel->setScaledContents(true);
  m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
  m_pViewLabel->setMouseTracking(true);
  // The label's mouse input belongs to the view.
  m_pViewLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pScrollArea->setWidget(m_pViewLabel);
  column->addWidget(m_pScrollArea);
  connect(m_pScrollArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
  connect(m_pScrollArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
  connect(m_pScrollArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
  connect(m_pScrollArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
  connect(m_pScrollArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
          &HDRAlgorithmBrowser::mouseReferenceReleased);

  auto* row = new QHBoxLayout();
  column->addLayout(row);
  auto* hint = new QLabel(Tr("Taste [Entf] zum Entfernen einer Variante"), this);
  row->addWidget(hint, 0, Qt::AlignLeft | Qt::AlignBottom);
  auto button = [&](const char* text, const char* tip, Qt::Alignment align) {
    auto* b = new QPushButton(Tr(text), this);
    b->setToolTip(Tip(b->text(), tip));
    b->setFixedSize(large ? 156 : 106, large ? 42 : 34);
    b->setAutoDefault(false);
    row->addWidget(b, 0, align | Qt::AlignBottom);
    return b;
  };
  m_pCompressButton = button("Komprimieren", "tooltip VariantenBrowser komprimieren", Qt::AlignRight);
  m_pResetButton = button("Zurücksetzen", "tooltip VariantenBrowser zurücksetzen", Qt::AlignLeft);
  m_pExitButton = button("Browser schließen", "tooltip VariantenBrowser schließen", Qt::AlignRight);
  connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
  connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
  GUI::CScreenFit::SetActionRow(*this, row);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

int HDRAlgorithmBrowser::run(const std::vector<SBrowserPreview>& previews, const QStringList& names, int current) {
  setPreviewAmount(int(previews.size()));
  for (size_t k = 0; k < previews.size(); ++k)
    setPreviewImage(previews[k].pRgb, int(k), previews[k].iWidth, previews[k].iHeight);
  setPreviewNames(names);
  // Without a match the reference of the last run stays.
  if (current >= 0) m_iSelectedIndex = current;
  GUI::SPrompt prompt;
  prompt.eKind = GUI::EPromptKind::eModalWindow;
  prompt.pDialog = this;
  GUI::GuiServices().prompt().ask(prompt);
  return m_iResultIndex;
}

void HDRAlgorithmBrowser::setShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("HDRAlgorithmBrowser"));
  static_assert(std::size(kShortcutActions) == kShortcuts);
  for (size_t i = 0; i < std::size(kShortcutActions); ++i) {
    QShortcut* s = manager->CreateShortcut(this, QLatin1String(kShortcutActions[i].name), 0);
    m_pShortcuts[i] = s;
    if (s) connect(s, &QShortcut::activated, this, kShortcutActions[i].slot);
  }
}

QShortcut* HDRAlgorithmBrowser::shortcut(const QString& action) const {
  for (size_t i = 0; i < std::size(kShortcutActions); ++i)
    if (action == QLatin1String(kShortcutActions[i].name)) return m_pShortcuts[i];
  return nullptr;
}

void HDRAlgorithmBrowser::closeWithoutSelection() {
  m_iResultIndex = -2;
  reject();
}

void HDRAlgorithmBrowser::calcView() {
  const double started = MP_GetTimerMs();
  ease();
  const int W = m_iViewWidth, H = m_iViewHeight;
  void* canvas = W > 0 && H > 0 ? MP_GetScratchBuffer(uint64_t(W) * uint64_t(H) * 4u) : nullptr;
  if (canvas) {
    QImage image(static_cast<uchar*>(canvas), W, H, W * 4, QImage::Format_RGB32);
    // Colours that do not read as numbers leave the program's dark grey.
    const QColor background = PlaceholderColor("STYLE_BACKGROUND+1", QColor(46, 46, 46));
    const QColor border = PlaceholderColor("STYLE_BORDERCOLOR", QColor(128, 128, 128));
    image.fill(background);
    const std::vector<SFrameSlot> frame = layoutFrame(m_pScrollArea->m_current, m_pScrollArea->m_bRightHeld);
    const bool large = GUI::IsLargeScreen();
    const int divisor = CaptionDivisor();
    const int shadow = large ? 3 : 2;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont font(QStringLiteral("Arial"));
    const auto wrap = [this](int slot) {
      const auto i = size_t(slot);
      return QImage(m_pPreviewImage[i], m_iPreviewWidth[i], m_iPreviewHeight[i], m_iPreviewWidth[i] * 3,
                    QImage::Format_RGB888);
    };
    for (const SFrameSlot& s : frame) {
      if (s.bPlaceholder) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(0.1);
        painter.fillRect(s.rect, Qt::black);
        painter.setOpacity(1.0);
        painter.setPen(border);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(s.rect);
        continue;
      }
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setOpacity(s.fOpacity);
      painter.drawImage(s.rect, wrap(s.iSlot));
      QString caption = s.iSlot < m_slPreviewNames.size() ? m_slPreviewNames.at(s.iSlot) : QString();
      if (s.bCompared) {
        caption = m_iSelectedIndex < m_slPreviewNames.size() ? m_slPreviewNames.at(m_iSelectedIndex) : QString();
        if (hasImage(m_iSelectedIndex)) painter.drawImage(s.rect, wrap(m_iSelectedIndex));
      }
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      if (s.iSlot == m_iSelectedIndex) {
        painter.setOpacity(0.5);
        painter.setPen(QPen(QColor(128, 255, 128), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(s.rect.adjusted(-4, -4, 4, 4));
      }
      float fontBase = float(s.rect.width()) / 70.0f;
      int grey = 255;
      if (s.bHovered) {
        painter.setOpacity(0.75);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(s.rect);
        fontBase = std::min(14.0f, fontBase);
        grey = 176;
      } else {
        fontBase = std::min(12.0f, fontBase);
      }
      if (caption.isEmpty()) continue;
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      font.setPointSize(std::max(1, int(float(W) / float(divisor) + fontBase)));
      painter.setFont(font);
      painter.setOpacity(s.fOpacity);
      const int tx = int(s.fX), ty = int(s.fY - float(s.rect.height()) * 0.45f);
      const QRect band(tx - int(0.4f * float(W)), ty - int(0.05f * float(H)), int(0.8f * float(W)),
                       int(0.1f * float(H)));
      painter.setPen(QColor(16, 16, 16));
      painter.drawText(band.translated(shadow, shadow), Qt::AlignCenter, caption);
      painter.setPen(s.bCompared ? QColor(128, 255, 128) : QColor(grey, grey, grey));
      painter.drawText(band, Qt::AlignCenter, caption);
    }
    painter.end();
    const SPixmapFromImage request(&image);
    if (!request.pixmap.isNull()) m_pViewLabel->setPixmap(request.pixmap);
  }
  m_pCompressButton->setEnabled(canCompress());
  m_fLastFrameMs = float(MP_GetTimerMs() - started);
}

void HDRAlgorithmBrowser::compressClicked() {
  if (!m_pCompressButton->isEnabled()) return;
  compress();
}

void HDRAlgorithmBrowser::resetClicked() { reset(); }

void HDRAlgorithmBrowser::exitClicked() { done(QDialog::Rejected); }

void HDRAlgorithmBrowser::doubleClick() {
  if (selectHovered()) done(QDialog::Accepted);
}

void HDRAlgorithmBrowser::wheelZoom(qint32 delta) { CVariantGrid::wheelZoom(delta); }

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy) { dragBy(dx, dy); }

void HDRAlgorithmBrowser::mousePressed(qint32, qint32) {}

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32) { referenceClick(); }

void HDRAlgorithmBrowser::shortcutZoomIn() { zoomStep(1); }
void HDRAlgorithmBrowser::shortcutZoomOut() { zoomStep(-1); }
void HDRAlgorithmBrowser::shortcutMoveLeft() { moveColumns(1); }
void HDRAlgorithmBrowser::shortcutMoveRight() { moveColumns(-1); }
void HDRAlgorithmBrowser::shortcutMoveUp() { moveRows(1); }
void HDRAlgorithmBrowser::shortcutMoveDown() { moveRows(-1); }
void HDRAlgorithmBrowser::shortcutToStart() { toStart(); }
void HDRAlgorithmBrowser::shortcutToCenter() { toCenter(); }
void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }
void HDRAlgorithmBrowser::shortcutDelete() { toggleHoveredRemoval(); }

void HDRAlgorithmBrowser::showEvent(QShowEvent* event) {
  resetView();
  m_pScrollArea->m_bRightHeld = false;
  calcView();
  float sum = 0.0f;
  for (int i = 0; i < 5; ++i) {
    calcView();
    sum += m_fLastFrameMs;
  }
  const float measured = sum / 5.0f * 1.5f;
  m_fFramePeriodMs = FramePeriodFor(sum / 5.0f);
  if (MP_UI_GetLogging() != 0) {
    std::printf("Synctime %g to %g\n", double(measured), double(m_fFramePeriodMs));
    std::fflush(stdout);
  }
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
  m_pTimer->start(int(m_fFramePeriodMs));
  QDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int result) {
  // Closed by the program (a project reset closes the open tool windows):
  // the caller touches nothing.
  if (m_bControlledClose) m_iResultIndex = -2;
  m_bControlledClose = false;
  delete m_pTimer;
  m_pTimer = nullptr;
  QDialog::done(result);
  // The caller frees the previews now: no later frame may read them.
  m_pPreviewImage.fill(nullptr);
}

SToolRow VariantBrowserToolRow() {
  SToolRow row;
  row.id = "HDRalgorithmbrowser";
  row.step = "createAlgorithmBrowserWindow";
  row.create = [](const SToolContext& c) {
    auto* browser = new HDRAlgorithmBrowser(c.parent);
    c.views.variantBrowser = browser;
    return SToolWindow{browser, browser};
  };
  row.reset = eCloseWhenShown;
  return row;
}
