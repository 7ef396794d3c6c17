#include "windows/historyview/history_view.h"

#include "core/settings_file.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <climits>
#include <cmath>
#include <cstdio>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "kit/combobox.h"
#include "kit/crop_presets.h"
#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/pixmap_request.h"
#include "kit/prompt.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "project/history_store.h"
#include "windows/common/shortcut_manager.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRHistoryView", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRHistoryView", key); }

constexpr int kAllDays = 134217727;

struct SDayFilter {
  const char* icon;
  const char* text;
  int maxAge;
};
constexpr SDayFilter kDayFilters[] = {
    {"HistoryDays_1", "heute", 0},      {"HistoryDays_7", "1 Woche", 7},    {"HistoryDays_30", "1 Monat", 30},
    {"HistoryDays_90", "3 Monate", 90}, {"HistoryDays_365", "1 Jahr", 365}, {"HistoryDays_all", "alle", kAllDays},
};

QColor PlaceholderRgb(const char* placeholder) {
  QColor colour(Qt::black);
  GUI::StyleColor(QLatin1String(placeholder), colour);
  return colour;
}

}  // namespace

// --- Scroll area and label ------------------------------------------------------------

historyviewQScrollArea::historyviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event) {
  m_previous = event->position().toPoint();
  m_bDragging = true;
  Q_EMIT mousePressed(m_previous.x(), m_previous.y());
  QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event) {
  m_current = event->position().toPoint();
  if (m_bDragging) {
    Q_EMIT cursorDrag(m_previous.x() - m_current.x(), m_previous.y() - m_current.y());
    Q_EMIT mousePressed(m_current.x(), m_current.y());
  }
  m_previous = m_current;
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent*) { Q_EMIT doubleClick(); }

void historyviewQScrollArea::wheelEvent(QWheelEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) Q_EMIT wheelZoom(event->angleDelta().y());
}

historyviewQLabel::historyviewQLabel(QWidget* parent) : QLabel(parent) {}

void historyviewQLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QPixmap pm = pixmap();
  if (!pm.isNull()) painter.drawPixmap(rect(), pm);
}

// --- Entries and previews -----------------------------------------------------------------

SHistoryViewEntry SHistoryViewEntry::read(const QString& entryFile) {
  const CReadOnlySettings s(entryFile);
  SHistoryViewEntry e;
  e.iNumberOfDay = s.value(QStringLiteral("NumberOfDay"), kAllDays).toInt();
  e.iImages = s.value(QStringLiteral("Images"), 1).toInt();
  for (int k = 0; k < e.iImages; ++k) {
    const QString key = QString::asprintf("ImagePath_%05d", k);
    if (!s.contains(key)) break;
    e.imagePaths << s.value(key).toString();
  }
  e.strProjectPath = s.value(QStringLiteral("ProjectPath")).toString();
  e.iWidth = s.value(QStringLiteral("Width"), -1).toInt();
  e.iHeight = s.value(QStringLiteral("Height"), -1).toInt();
  e.strCameraData = s.value(QStringLiteral("CameraData")).toString();
  e.strDate = s.value(QStringLiteral("Date")).toString();
  e.strTime = s.value(QStringLiteral("Time")).toString();
  return e;
}

QString SHistoryViewEntry::title() const {
  if (!strProjectPath.isEmpty()) return strProjectPath;
  QString t = imagePaths.isEmpty() ? QString() : imagePaths.front();
  if (iImages >= 2) t += QString::asprintf(" (+%d)", iImages - 1);
  return t;
}

int CHistoryPreviewCache::findCachedPreview(const QString& path) const {
  for (int i = kSlots - 1; i >= 0; --i)
    if (m_keys[size_t(i)] == path) return i;
  return -1;
}

const QImage& CHistoryPreviewCache::cachedPreview(const QString& path) {
  if (const int hit = findCachedPreview(path); hit >= 0) return m_images[size_t(hit)];
  int slot = -1;
  for (int i = 0; i < kSlots && slot < 0; ++i)
    if (m_keys[size_t(i)].isEmpty()) slot = i;
  if (slot < 0) {
    slot = m_iNextSlot;
    m_iNextSlot = (m_iNextSlot + 1) % kSlots;
  }
  m_images[size_t(slot)] = QImage(path);
  m_keys[size_t(slot)] = path;
  return m_images[size_t(slot)];
}

void CHistoryPreviewCache::clearPreviewCache() {
  for (QString& key : m_keys) key.clear();
  m_iNextSlot = 0;
}

// --- The dialog ----------------------------------------------------------------------------

int HDRHistoryView::MaxAgeOfDayIndex(int index) {
  if (index < 0 || index >= int(std::size(kDayFilters))) return kAllDays;
  return kDayFilters[index].maxAge;
}

QString HDRHistoryView::ShortenedTitle(const QString& title, int viewWidth) {
  const int limit = viewWidth / 14;
  if (title.size() <= limit) return title;
  const int n = std::max(3, limit / 2 - 2);
  return title.left(n) + QStringLiteral(" ... ") + title.right(n);
}

IHistoryViewHost::~IHistoryViewHost() = default;

HDRHistoryView::HDRHistoryView(QWidget* parent, std::unique_ptr<IHistoryViewHost> host)
    : CChildWindow(parent, QStringLiteral("history_window")), m_pHost(std::move(host)) {
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
  GUI::FitWideView(geometry.width(), geometry.height(), 0.9f, &m_iW, &m_iH);
  m_rectPositionBar = QRect(QPoint(INT_MAX, INT_MAX), QPoint(0, 0));
  const bool large = GUI::IsLargeScreen();

  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->insertLayout(0, column);
  setWindowTitle(Tr("History Viewer"));

  auto* top = new QHBoxLayout();
  column->addLayout(top);
  m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
  m_pSearchLineEdit->setMaxLength(100);
  m_pSearchLineEdit->setFixedSize(large ? 326 : 226, large ? 32 : 24);
  m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
  m_pSearchLineEdit->setToolTip(Tip("Tooltip Historyview Suchfilter"));
  top->addWidget(m_pSearchLineEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);
  connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);

  auto pageButton = [&](const char* text, const char* tip, Qt::Alignment align, bool checked) {
    auto* b = new QPushButton(Tr(text), this);
    b->setFixedSize(large ? 216 : 116, large ? 42 : 34);
    b->setToolTip(Tip(tip));
    b->setCheckable(true);
    b->setChecked(checked);
    b->setAutoDefault(false);
    b->hide();
    top->addWidget(b, 0, align | Qt::AlignVCenter);
    return b;
  };
  m_pImageButton = pageButton("Bilder", "tooltip Histoyview ImageButton", Qt::AlignRight, true);
  m_pProjectButton = pageButton("Projekte", "tooltip Histoyview ProjectButton", Qt::AlignLeft, false);
  connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
  connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);

  m_pDaysBackComboBox = new GUI::CComboBox(this, false);
  m_pDaysBackComboBox->setFixedSize(large ? 230 : 130, large ? 42 : 34);
  m_pDaysBackComboBox->setToolTip(Tip("Tooltip History Daysback"));
  m_pDaysBackComboBox->setMaxVisibleItems(20);
  for (const SDayFilter& d : kDayFilters)
    m_pDaysBackComboBox->addItem(QIcon::fromTheme(QLatin1String(d.icon)), QStringLiteral("  ") + Tr(d.text));
  m_pDaysBackComboBox->setCurrentIndex(5);
  top->addWidget(m_pDaysBackComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
  connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);

  m_pScrollArea = new historyviewQScrollArea(this);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setAlignment(Qt::AlignCenter);
  m_pScrollArea->setCursor(g_CursorOpenHand.cursor());
  m_pScrollArea->setFixedSize(m_iW, m_iH);
  m_pScrollArea->setMouseTracking(true);
  m_pLabel = new historyviewQLabel(m_pScrollArea);
  m_pLabel->setFixedSize(m_iW, m_iH);
  m_pLabel->setScaledContents(true);
  m_pLabel->setMouseTracking(true);
  // Mouse events on the label belong to the scroll area.
  m_pLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_pScrollArea->setWidget(m_pLabel);
  column->addWidget(m_pScrollArea);
  connect(m_pScrollArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
  connect(m_pScrollArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
  connect(m_pScrollArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
  connect(m_pScrollArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);

  auto* bottom = new QHBoxLayout();
  column->addLayout(bottom);
  auto button = [&](const char* text, const char* tip, Qt::Alignment align) {
    auto* b = new QPushButton(Tr(text), this);
    b->setFixedSize(large ? 206 : 106, large ? 42 : 34);
    b->setToolTip(Tip(tip));
    b->setAutoDefault(false);
    bottom->addWidget(b, 0, align);
    return b;
  };
  m_pClearButton = button("History löschen", "tooltip History löschen", Qt::AlignLeft | Qt::AlignBottom);
  m_pAutoButton = button("Automatisch", "tooltip History automatisch", Qt::AlignHCenter | Qt::AlignBottom);
  m_pAutoButton->setCheckable(true);
  m_pExitButton = button("History Exit", "tooltip Historyview verlassen", Qt::AlignRight | Qt::AlignBottom);
  connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
  GUI::CScreenFit::SetActionRow(*this, bottom);
  m_cache.clearPreviewCache();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::setShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("HistoryViewer"));
  using Slot = void (HDRHistoryView::*)();
  const std::pair<const char*, Slot> actions[] = {
      {"previousPage", &HDRHistoryView::previousPage},
      {"nextPage", &HDRHistoryView::nextPage},
      {"toStart", &HDRHistoryView::toStart},
      {"toEnd", &HDRHistoryView::toEnd},
      {"toPrev", &HDRHistoryView::toPrev},
      {"toNext", &HDRHistoryView::toNext},
  };
  for (size_t i = 0; i < std::size(actions); ++i) {
    QShortcut* shortcut = manager->CreateShortcut(this, QLatin1String(actions[i].first), 0);
    m_shortcuts[i] = shortcut;
    if (shortcut) connect(shortcut, &QShortcut::activated, this, actions[i].second);
  }
}

void HDRHistoryView::invalidatePage(bool projectPage) {
  m_fShownPosition[projectPage ? ePROJECTS : eIMAGES] = -1.0f;
}

int HDRHistoryView::page() const { return m_pImageButton->isChecked() ? eIMAGES : ePROJECTS; }

const SHistoryViewEntry& HDRHistoryView::entry(const QString& path) {
  auto it = m_entries.find(path);
  if (it == m_entries.end()) it = m_entries.emplace(path, SHistoryViewEntry::read(path)).first;
  return it->second;
}

void HDRHistoryView::reloadEntryLists() {
  m_strCaption.clear();
  m_strHoveredEntry.clear();
  m_strSelectedEntry.clear();
  m_fCaptionOpacity = 0.0f;
  m_rectPositionBar = QRect(QPoint(INT_MAX, INT_MAX), QPoint(0, 0));
  for (QStringList& list : m_all) list.clear();
  m_entries.clear();  // entry files may have changed since the last showing
  m_pHost->createLists(&m_all[ePROJECTS], &m_all[eIMAGES]);
  filterEntryLists();
  m_pAutoButton->setChecked(false);
  m_fAutoPhase = 0.01f;
  if (MP_UI_GetLogging() != 0) {
    std::printf("History Viewer initialized... \n");
    std::printf("Image Entries found: %d\n", int(m_filtered[eIMAGES].size()));
    std::printf("Project Entries found: %d\n", int(m_filtered[ePROJECTS].size()));
    std::fflush(stdout);
  }
}

void HDRHistoryView::filterEntryLists() {
  const qint64 today = QDate::currentDate().toJulianDay();
  const int maxAge = MaxAgeOfDayIndex(m_pDaysBackComboBox->currentIndex());
  const QString search = m_pSearchLineEdit->text();
  for (int p = 0; p < 2; ++p) {
    m_filtered[p].clear();
    for (const QString& path : m_all[p]) {
      const SHistoryViewEntry& e = entry(path);
      if (today - qint64(e.iNumberOfDay) > qint64(maxAge)) continue;
      for (const QString& image : e.imagePaths) {
        if (image.contains(search, Qt::CaseInsensitive)) {
          m_filtered[p] << path;
          break;
        }
      }
    }
    m_fMaxPosition[p] = float(m_filtered[p].size()) - 1.0f;
    if (m_fShownPosition[p] < 0.0f) {
      m_fShownPosition[p] = m_fMaxPosition[p] - 0.25f;
      m_fTargetPosition[p] = MP_ClampF(m_fMaxPosition[p], 0.0f, m_fMaxPosition[p]);
    }
    m_fShownPosition[p] = MP_ClampF(m_fShownPosition[p], 0.0f, m_fMaxPosition[p]);
    m_fTargetPosition[p] = MP_ClampF(m_fTargetPosition[p], 0.0f, m_fMaxPosition[p]);
  }
  m_pImageButton->setText(Tr("Bilder") + QString::asprintf(" (%d)", int(m_filtered[eIMAGES].size())));
  m_pProjectButton->setText(Tr("Projekte") + QString::asprintf(" (%d)", int(m_filtered[ePROJECTS].size())));
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::drawCaption(QPainter& painter, const QString& hovered, int index) {
  const SHistoryViewEntry& e = entry(hovered);
  const QString title = ShortenedTitle(e.title(), m_iW);
  if (title == m_strCaption) {
    m_fCaptionOpacity = MP_ClampF(m_fCaptionOpacity + m_pLabel->m_fLastFrameMs * 0.005f, 0.0f, 1.0f);
  } else {
    m_strCaption = title;
    m_fCaptionOpacity = 0.0f;
  }
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setOpacity(m_fCaptionOpacity);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(m_iW / 240 + 12);
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 255, 240));
  auto line = [&](float f, const QString& text) {
    painter.drawText(QRect(0, int(f * float(m_iH)), m_iW, int(0.05f * float(m_iH))), Qt::AlignCenter, text);
  };
  const int p = page();
  line(0.03f, Tr("Eintrag") + QString::asprintf(" %d / %d", index + 1, int(m_filtered[p].size())));
  line(0.08f, title);
  if (e.iWidth >= 1 && e.iHeight >= 1)
    line(0.13f, Tr("Auflösung") + QString::asprintf(": %d x %d ", e.iWidth, e.iHeight) +
                    QString::asprintf(" - %.2f ", double(e.iWidth) * double(e.iHeight) / 1000000.0) +
                    Tr("Megapixel"));
  if (!e.strCameraData.isEmpty() && !e.strCameraData.contains(QLatin1String("unknown"), Qt::CaseInsensitive))
    line(0.85f, Tr("Kameradaten") + QStringLiteral(": ") + e.strCameraData);
  line(0.90f, Tr("Hinzugefügt") + QStringLiteral(": ") + e.strDate + QStringLiteral(", ") + e.strTime);
}

void HDRHistoryView::calcView() {
  const int p = page();
  const float period = m_fFramePeriodMs;
  const float maximum = m_fMaxPosition[p];
  if (m_pAutoButton->isChecked()) {
    m_fTargetPosition[p] = (std::cos(2.0f * 3.14159265f * m_fAutoPhase) + 1.0f) * 0.5f * maximum;
    m_fAutoPhase += 0.007f * (period / 30.0f) / std::max(1.0f, maximum);
    if (m_fAutoPhase > 1.0f) m_fAutoPhase -= 1.0f;
  }
  m_fShownPosition[p] -= (m_fShownPosition[p] - m_fTargetPosition[p]) * period / 30.0f * 0.1f;
  m_fShownPosition[p] = MP_ClampF(m_fShownPosition[p], 0.0f, maximum);
  const float x = m_fShownPosition[p];
  const double started = MP_GetTimerMs();
  QString hovered;
  const int W = m_iW, H = m_iH;
  void* canvas = W > 0 && H > 0 ? MP_GetScratchBuffer(uint64_t(W) * uint64_t(H) * 4u) : nullptr;
  if (canvas) {
    QImage image(static_cast<uchar*>(canvas), W, H, W * 4, QImage::Format_ARGB32);
    const QColor a = PlaceholderRgb("STYLE_BACKGROUND"), b = PlaceholderRgb("STYLE_BACKGROUND+6");
    const int half = H / 2;
    for (int y = 0; y < H; ++y) {
      int r = a.red(), g = a.green(), bl = a.blue();
      if (y >= half && half > 0) {
        r += (b.red() - a.red()) * (y - half) / half;
        g += (b.green() - a.green()) * (y - half) / half;
        bl += (b.blue() - a.blue()) * (y - half) / half;
      }
      const QRgb value = qRgb(r, g, bl);
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(row, row + W, value);
    }
    QPainter painter(&image);
    const QStringList& list = m_filtered[p];
    const int count = int(list.size());
    const float fw = float(W), fh = float(H);
    const QPoint mouse = m_pScrollArea->m_current;
    int hoveredIndex = -1;
    const int base = int(x);
    const float frac = x - float(base);
    for (int k = -5; k <= 5; ++k) {
      const int i = base + k;
      if (i < 0 || i >= count) continue;
      const QImage& preview = m_cache.cachedPreview(CHistoryStore::previewOfEntry(list[i]));
      if (preview.isNull()) continue;
      const float cx = (float(k) - frac) * fw / 6.0f + fw / 2.0f;
      const float d = cx - fw / 2.0f;
      const float t = 1.0f - d * d / (fw * fw / 4.0f);
      const float cxs = cx + d * t / 2.0f;
      const float baseY = fh * t * 0.15f + fh / 2.0f;
      const float pw = float(preview.width()), ph = float(preview.height());
      const float aspect = MP_ClampF(std::pow(1.3333334f / (pw / ph), 0.25f), 0.5f, 1.5f);
      const float scale = MP_ClampF(aspect * 2.59f * t * fw / 3000.0f, 0.001f, 999.0f);
      const QImage scaled =
          preview.scaled(int(pw * scale), int(ph * scale), Qt::IgnoreAspectRatio, Qt::FastTransformation);
      const float sw = float(scaled.width()), sh = float(scaled.height());
      float opacity = 0.75f - (1.0f - t) * 0.7f;
      const int left = int(cxs - sw / 2.0f);
      const int top = int(baseY - sh);
      if (left <= mouse.x() && mouse.x() < int(cxs + sw / 2.0f) && top <= mouse.y() && mouse.y() < int(baseY)) {
        hovered = list[i];
        hoveredIndex = i;
        opacity = 1.0f;
      }
      painter.setOpacity(opacity);
      painter.drawImage(left, top, scaled);
      if (!scaled.isNull()) {
        const QImage reflection =
            scaled.scaled(scaled.width(), int(sh * 0.5f), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .mirrored(false, true);
        painter.setOpacity(0.09f - (1.0f - t) * 0.085f);
        painter.drawImage(left, int(baseY + 40.0f * t), reflection);
      }
    }
    if (!hovered.isEmpty()) {
      drawCaption(painter, hovered, hoveredIndex);
    } else {
      m_strCaption.clear();
      m_fCaptionOpacity = 0.0f;
    }
    painter.setOpacity(1.0f);
    if (count < 1) {
      painter.save();
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setRenderHint(QPainter::TextAntialiasing, true);
      QFont font(QStringLiteral("Arial"));
      font.setPointSize(24);
      painter.setFont(font);
      painter.setPen(QColor(255, 255, 255, 240));
      painter.drawText(QRect(0, int(0.45f * fh), W, int(0.1f * fh)), Qt::AlignCenter,
                       Tr("keine Einträge gefunden"));
      painter.restore();
    }
    const int barY = int(0.98f * fh);
    painter.setOpacity(0.5f);
    painter.setPen(QColor(255, 255, 255, 240));
    painter.drawLine(0, barY, W, barY);
    if (count > 1) {
      painter.setOpacity(1.0f);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 240));
      painter.drawEllipse(QRect(int(float(W - 11) * x / float(count - 1)) + 1, barY - 3, 6, 6));
    }
    m_rectPositionBar = QRect(QPoint(0, int(0.96f * fh) - 10), QPoint(W, H + 10));
    painter.end();
    const SPixmapFromImage request(&image);
    m_pLabel->setPixmap(request.pixmap);
  }
  m_strHoveredEntry = hovered;
  m_pLabel->m_fLastFrameMs = float(MP_GetTimerMs() - started);
}

void HDRHistoryView::imageButtonClicked() {
  m_pImageButton->setChecked(true);
  m_pProjectButton->setChecked(false);
  clampTargets();
}

void HDRHistoryView::projectButtonClicked() {
  m_pProjectButton->setChecked(true);
  m_pImageButton->setChecked(false);
  clampTargets();
}

void HDRHistoryView::clampTargets() {
  for (int p = 0; p < 2; ++p) m_fTargetPosition[p] = MP_ClampF(m_fTargetPosition[p], 0.0f, m_fMaxPosition[p]);
}

void HDRHistoryView::setTarget(float value) {
  m_fTargetPosition[page()] = value;
  clampTargets();
}

void HDRHistoryView::previousPage() { setTarget(std::trunc(m_fTargetPosition[page()] - 2.51f)); }
void HDRHistoryView::nextPage() { setTarget(std::trunc(m_fTargetPosition[page()] + 3.0f)); }
void HDRHistoryView::toPrev() { setTarget(std::trunc(m_fTargetPosition[page()] - 0.51f)); }
void HDRHistoryView::toNext() { setTarget(std::trunc(m_fTargetPosition[page()] + 1.0f)); }
void HDRHistoryView::toStart() { m_fTargetPosition[page()] = 0.0f; }
void HDRHistoryView::toEnd() { m_fTargetPosition[page()] = m_fMaxPosition[page()]; }

void HDRHistoryView::cursorDrag(qint32 dx, qint32) {
  m_pAutoButton->setChecked(false);
  setTarget(m_fTargetPosition[page()] + float(dx) / 350.0f * 1.25f);
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y) {
  const QRect& bar = m_rectPositionBar;
  if (y < bar.top() || y > bar.bottom()) return;
  m_pAutoButton->setChecked(false);
  const int p = page();
  const float span = float(bar.right() - bar.left());
  const float at = span != 0.0f ? float(x - bar.left()) / span : 0.0f;
  m_fTargetPosition[p] = float(m_filtered[p].size() - 1) * MP_ClampF(at, 0.0f, 1.0f);
}

void HDRHistoryView::doubleClick() {
  m_strSelectedEntry = m_strHoveredEntry;
  if (m_strSelectedEntry.isEmpty()) return;
  m_pAutoButton->setChecked(false);
  done(QDialog::Accepted);
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::clearClicked() {
  if (m_pHost->askBeforeClearing()) {
    HDRMessageBox box(this, QMessageBox::Question, Tr("History löschen?"),
                      Tr("Wollen Sie alle History Einträge endgültig löschen?"), Tr("Ja"), Tr("Nein"));
    box.setAcceptDefault();
    box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                           : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eModalWindow;
    p.pParent = this;
    p.strTitle = Tr("History löschen?");
    p.strText = Tr("Wollen Sie alle History Einträge endgültig löschen?");
    p.pDialog = &box;
    GUI::GuiServices().prompt().ask(p);
    if (!box.isAccepted()) return;
  }
  m_pHost->clearHistory();
  m_cache.clearPreviewCache();
  m_strSelectedEntry.clear();
  done(QDialog::Rejected);
}

void HDRHistoryView::exitClicked() { done(QDialog::Rejected); }

void HDRHistoryView::showEvent(QShowEvent* event) {
  reloadEntryLists();
  calcView();
  float sum = 0.0f;
  for (int i = 0; i < 5; ++i) {
    calcView();
    sum += m_pLabel->m_fLastFrameMs;
  }
  const float p = sum / 5.0f * 1.5f;
  m_fFramePeriodMs = p < 16.0f ? 16.66f : p < 32.0f ? 33.33f : p < 49.0f ? 50.0f : p < 65.0f ? 66.66f : 100.0f;
  if (MP_UI_GetLogging() != 0) {
    std::printf("Synctime %g to %g\n", double(p), double(m_fFramePeriodMs));
    std::fflush(stdout);
  }
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  m_pTimer->setInterval(int(m_fFramePeriodMs));
  connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
  m_pTimer->start();
  m_pExitButton->setFocus();
  CChildWindow::showEvent(event);
}

void HDRHistoryView::done(int result) {
  delete m_pTimer;
  m_pTimer = nullptr;
  QDialog::done(result);
}

SToolRow HistoryToolRow() {
  SToolRow row;
  row.id = "history_window";
  row.step = "createHistoryWindow";
  row.create = [](const SToolContext& c) {
    auto* view = new HDRHistoryView(c.parent, c.services.historyViewHost());
    c.views.historyView = view;
    return SToolWindow{view, view};
  };
  row.reset = eRejectWhenShown;
  return row;
}
