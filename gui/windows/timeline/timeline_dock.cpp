#include "windows/timeline/timeline_dock.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <new>
#include <vector>

#include "core/buffers.h"
#include "kit/gui_services.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "image/display.h"
#include "kit/pixmap_request.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/exposure/exposure_dock.h"
#include "project/project_file.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRTimelineDockWidget", text); }

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() >= 1836; }

constexpr int kThumbWidth = 160, kThumbHeight = 120;

}  // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : ITimelineDock(title, parent), m_strBaseTitle(title) {
  setWindowFlags(windowFlags() | flags);
  setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setContentsMargins(0, 0, 0, 0);
  setMinimumWidth(640);
  setFixedHeight(LargeScreen() ? 203 : 193);
  m_pContainer = new QWidget(this);
  m_pEntryLayout = new QHBoxLayout(m_pContainer);
  m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pScrollArea = new QScrollArea(this);
  m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  m_pScrollArea->setWidgetResizable(true);
  m_pScrollArea->setWidget(m_pContainer);
  setWidget(m_pScrollArea);
  m_vecLabels.reserve(100);
  m_vecTitles.reserve(100);
  m_vecLoadButtons.reserve(100);
  m_vecDeleteButtons.reserve(100);
  m_vecGroupBoxes.reserve(100);
  m_vecToolTips.reserve(100);
  m_iLastIndex = -1;
  updateHeader();
  m_bKeepOnClear = false;
}

QString HDRTimelineDockWidget::undoFolder(int index) const {
  const QString user = m_pHost ? m_pHost->timelineUserFolder() : QString();
  return user + QStringLiteral("temp%1").arg(index);
}

double HDRTimelineDockWidget::freeSpaceGB() const {
  const QString user = m_pHost ? m_pHost->timelineUserFolder() : QString();
  double total = -1.0, free = -1.0;
  MP_UI_GetDiskSpace(QFile::encodeName(user).constData(), &total, &free);
  return free;
}

void HDRTimelineDockWidget::addEntry(const uint16_t* thumbnail, int index, const QString& title,
                                     bool updateHeaderToo) {
  auto* boxLayout = new QHBoxLayout;
  boxLayout->setContentsMargins(1, LargeScreen() ? 11 : 6, 1, 1);
  auto* box = new QGroupBox(this);
  box->setLayout(boxLayout);
  box->setTitle(title.size() > 25 ? title.left(22) + QStringLiteral("...") : title);
  m_pEntryLayout->addWidget(box);
  m_vecGroupBoxes.append(box);

  auto* label = new HDRExposureLabel(this);
  boxLayout->addWidget(label);
  label->setFixedSize(kThumbWidth, kThumbHeight);
  label->setSelected(false);
  QString toolTip;
  std::vector<uint32_t> argb;
  bool allocated = thumbnail != nullptr;
  if (allocated) {
    try {
      argb.resize(size_t(kThumbWidth) * kThumbHeight);
    } catch (const std::bad_alloc&) {
      allocated = false;
    }
  }
  if (allocated) {
    MP_MT_ConvertRGB48ToARGB32(kThumbWidth, kThumbHeight, thumbnail, argb.data());
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), kThumbWidth, kThumbHeight, kThumbWidth * 4,
                       QImage::Format_ARGB32);
    const SPixmapFromImage request(&image);
    label->setPixmap(request.pixmap);
    label->setScaledContents(true);
    label->m_iBorderWidth = 2;
    label->m_bKeepSelected = true;
    label->m_bLocked = true;
    toolTip = createToolTip(index, title);
    connect(label, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
    connect(label, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
  }
  updateToolTips();
  m_vecLabels.append(label);
  m_vecTitles.append(title);
  m_vecToolTips.append(toolTip);

  auto* buttons = new QVBoxLayout;
  boxLayout->addLayout(buttons);
  const int side = LargeScreen() ? 32 : 26;
  auto button = [&](const char* icon, const char* tip, Qt::Alignment align,
                    void (HDRTimelineDockWidget::*slot)()) {
    auto* b = new GUI::CPushButton(this);
    buttons->addWidget(b, 0, align | Qt::AlignHCenter);
    b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    b->setToolTip(QStringLiteral("<H4><p>") + Tr(tip) + QStringLiteral("</p></H4><p></p>"));
    b->setCheckable(false);
    b->setFixedSize(side, side);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  m_vecLoadButtons.append(button("TimelineLoad", "tooltip Timeline-Punkt einladen", Qt::AlignTop,
                                 &HDRTimelineDockWidget::loadButtonClicked));
  m_vecDeleteButtons.append(button("TimelineDelete", "tooltip Timeline-Punkt löschen", Qt::AlignBottom,
                                   &HDRTimelineDockWidget::deleteButtonClicked));

  for (HDRExposureLabel* l : m_vecLabels) l->setSelected(l == label);
  m_pContainer->adjustSize();
  QCoreApplication::processEvents();
  m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
  m_iLastIndex = index;
  if (updateHeaderToo) updateHeader();
}

void HDRTimelineDockWidget::removeEntry(int i) {
  if (i < 0 || i >= int(m_vecLabels.size())) return;
  removeDir(undoFolder(i));
  for (int k = i; k < m_iLastIndex; ++k) QDir().rename(undoFolder(k + 1), undoFolder(k));
  delete m_vecLabels.takeAt(i);
  m_vecTitles.removeAt(i);
  delete m_vecLoadButtons.takeAt(i);
  delete m_vecDeleteButtons.takeAt(i);
  delete m_vecGroupBoxes.takeAt(i);
  m_vecToolTips.removeAt(i);
  if (m_pHost) m_pHost->timelineUpdateUndoMenu(m_pHost->timelineUndoLevel() - 1);
  --m_iLastIndex;
  updateHeader();
  updateToolTips();
}

void HDRTimelineDockWidget::clear() {
  if (m_bKeepOnClear) {
    m_iLastIndex = -1;
    m_bKeepOnClear = false;
    updateHeader();
    return;
  }
  qDeleteAll(m_vecLabels);
  qDeleteAll(m_vecLoadButtons);
  qDeleteAll(m_vecDeleteButtons);
  qDeleteAll(m_vecGroupBoxes);
  m_vecLabels.clear();
  m_vecTitles.clear();
  m_vecLoadButtons.clear();
  m_vecDeleteButtons.clear();
  m_vecGroupBoxes.clear();
  m_vecToolTips.clear();
  m_iLastIndex = -1;
  m_bKeepOnClear = false;
  updateHeader();
}

double HDRTimelineDockWidget::getUndoSizeGB() const {
  qint64 bytes = 0;
  for (int i = 0; i <= m_iLastIndex; ++i) {
    QDirIterator it(undoFolder(i), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) bytes += QFileInfo(it.next()).size();
  }
  return double(bytes) / double(1ll << 30);
}

void HDRTimelineDockWidget::updateHeader() {
  QString title = m_strBaseTitle;
  const int n = int(m_vecLabels.size());
  if (n > 0) {
    title += QString::asprintf(" - %d ", n) + (n == 1 ? Tr("Undo-Eintrag") : Tr("Undo-Einträge"));
    const double size = getUndoSizeGB();
    if (size > 0.0) title += QString::asprintf(" - %.2f GB ", size);
    const double free = freeSpaceGB();
    if (free >= 0.0) title += QString::asprintf("(%.2f GB ", free) + Tr("verfügbar") + QStringLiteral(")");
  }
  setWindowTitle(title);
}

int HDRTimelineDockWidget::countEntriesToRemove(int maxEntries, double minFreeGB) {
  const double size = getUndoSizeGB();
  const double free = freeSpaceGB();
  if (!(size > 0.0) || !(free > 0.0)) return -1;
  if (!(minFreeGB > free) && m_iLastIndex < maxEntries) return -1;
  if (m_iLastIndex < 1) return -1;
  const int a = m_iLastIndex >= maxEntries ? m_iLastIndex - maxEntries + 1 : 0;
  const int b = minFreeGB > free ? int((minFreeGB - free) / (size / double(m_iLastIndex + 1))) : 0;
  return std::max(a, b);
}

void HDRTimelineDockWidget::enforceUndoLimits(int maxEntries, double minFreeGB, int expected) {
  if (expected <= 0) return;
  int removed = 0;
  for (;;) {
    const double size = getUndoSizeGB();
    const double free = freeSpaceGB();
    const bool broken = minFreeGB > free || m_iLastIndex >= maxEntries;
    if (!(size > 0.0 && free > 0.0 && broken && m_iLastIndex >= 1)) break;
    removeEntry(0);
    ++removed;
    if (m_pHost) m_pHost->timelineProgress(17, float(removed) / float(expected));
  }
  if (m_pHost) m_pHost->timelineProgress(17, 1.0f);
}

void HDRTimelineDockWidget::deselectAll() {
  for (HDRExposureLabel* l : m_vecLabels) l->setSelected(false);
}

void HDRTimelineDockWidget::selectEntry(int index) {
  if (index >= 0 && index < int(m_vecLabels.size())) m_vecLabels[index]->setSelected(true);
}

QString HDRTimelineDockWidget::createToolTip(int index, const QString& title) const {
  QString picture = undoFolder(index) + QStringLiteral("/undo.png");
  if (!QFileInfo::exists(picture)) picture = undoFolder(index) + QStringLiteral("/undo.jpg");
  return QStringLiteral("<H3>") + title + QStringLiteral("<br/></H3><img src = '") + picture +
         QStringLiteral("'>");
}

void HDRTimelineDockWidget::updateToolTips() {
  for (int i = 0; i < int(m_vecToolTips.size()) && i < int(m_vecTitles.size()); ++i)
    m_vecToolTips[i] = createToolTip(i, m_vecTitles[i]);
}

void HDRTimelineDockWidget::loadEntry(int index, int saveAbove) {
  if (m_pHost && m_pHost->timelineChangeCounter() > saveAbove) m_pHost->timelineSaveUndoLevel();
  if (index < 0) return;
  m_bKeepOnClear = true;
  if (m_pHost) m_pHost->timelineLoadUndoLevel(index);
  deselectAll();
  selectEntry(index);
}

void HDRTimelineDockWidget::loadButtonClicked() {
  loadEntry(int(m_vecLoadButtons.indexOf(static_cast<GUI::CPushButton*>(sender()))), 3);
}

void HDRTimelineDockWidget::deleteButtonClicked() {
  const int i = int(m_vecDeleteButtons.indexOf(static_cast<GUI::CPushButton*>(sender())));
  if (i < 0) return;
  if (m_pHost && m_pHost->timelineSecurityQueries()) {
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eQuestion;
    p.pParent = this;
    p.strTitle = Tr("Löschen eines Undo-Punktes");
    p.strText = Tr("Soll dieser Undo-Punkt wirklich gelöscht werden?");
    p.strAccept = Tr("Ja");
    p.strReject = Tr("Nein");
    if (!GUI::GuiServices().prompt().ask(p).bAccepted) return;
  }
  removeEntry(i);
}

void HDRTimelineDockWidget::labelEntered() {
  const int i = int(m_vecLabels.indexOf(static_cast<HDRExposureLabel*>(sender())));
  if (i < 0 || i >= int(m_vecToolTips.size())) return;
  const QWidget* main = parentWidget();
  const QRect g = main ? main->geometry() : geometry();
  const int w = MP_UI_GetScreenWidth() / 3, h = w * 3 / 4;
  const int x = g.left() + (g.right() - g.left() + 1) / 2 - (w + 20) / 2;
  const int y = g.top() + (g.bottom() - g.top() + 1) / 2 - (h + 30) / 2;
  QToolTip::showText(QPoint(x, y), m_vecToolTips[i], m_vecLabels[i]);
}

void HDRTimelineDockWidget::labelClicked() {
  for (HDRExposureLabel* l : m_vecLabels) l->setSelected(l == sender());
}

void HDRTimelineDockWidget::labelDoubleClicked() {
  auto* label = static_cast<HDRExposureLabel*>(sender());
  if (label) label->setSelected(true);
  loadEntry(int(m_vecLabels.indexOf(label)), 2);
}

SToolRow TimelineDockToolRow() {
  SToolRow row;
  row.id = "timeline_window";
  row.step = "createTimelineDock";
  row.create = [](const SToolContext& c) {
    auto* dock =
        new HDRTimelineDockWidget(QCoreApplication::translate("HDRMainWindow", "Timeline Window"), c.parent);
    c.views.timelineDock = dock;
    return SToolWindow{dock, nullptr};
  };
  return row;
}
