#include "kit/screen_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>

namespace GUI {
namespace {

constexpr const char* kPlanName = "screen_fit_plan";
constexpr const char* kFitFrame = "vexo_screen_fit_frame";
constexpr const char* kRefits = "vexo_screen_fit_refits";
// Set while a window that opens is to be centred on the window it belongs to.
constexpr const char* kCentre = "vexo_screen_fit_centre";
constexpr const char* kCentreRefits = "vexo_screen_fit_centre_refits";
// Where and at what size the fit centred a window: a window of fixed size
// (a message box) that sizes itself again while it still stands there is
// centred again.
constexpr const char* kCentredAt = "vexo_screen_fit_centred_at";
// The view that scrolls a message box's text too long for the screen, and
// the text in it.
constexpr const char* kBoxScroll = "screen_fit_box_scroll";
constexpr const char* kBoxText = "screen_fit_box_text";
// Fits after a show that the window's own changes or the window manager's
// moves ask for.
constexpr int kMostRefits = 4;
// Margins and spacings of a window laid out for a screen it does not fit.
constexpr int kTightMargin = 4;
constexpr int kTightSpacing = 3;
// What a view that scrolls its own content keeps of its minimum size.
constexpr int kViewFloorWidth = 120;
constexpr int kViewFloorHeight = 80;
// What a field held at a fixed width keeps of it.
constexpr int kFieldFloorWidth = 100;

// No window manager's frame is wider than this on any side (a title bar
// of a large font included).
constexpr int kLargestFrame = 80;

// The largest frame a window manager put around a window of this run: the
// frame a window will get, before the manager reports its own.
QMargins g_frameSeen;

// The window's frame as the window manager reported it; before it did (a
// window not yet shown), the frame seen on the windows before it.
QMargins FrameOf(const QWidget& w) {
  if (w.windowFlags() & Qt::FramelessWindowHint) return {};
  const QMargins reported = w.windowHandle() ? w.windowHandle()->frameMargins() : QMargins();
  if (!CScreenFit::IsManagersFrame(reported)) return g_frameSeen;
  g_frameSeen =
      QMargins(std::max(g_frameSeen.left(), reported.left()), std::max(g_frameSeen.top(), reported.top()),
               std::max(g_frameSeen.right(), reported.right()), std::max(g_frameSeen.bottom(), reported.bottom()));
  return reported;
}

bool Fittable(const QWidget& w) {
  if (!w.isWindow()) return false;
  switch (w.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool: return true;
    default: return false;  // popups, tool tips, splash screens, desktop
  }
}

bool Within(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

// How far a size reaches past the room, both directions together.
int Overflow(const QSize& size, const QSize& room) {
  return std::max(0, size.width() - room.width()) + std::max(0, size.height() - room.height());
}

// The scroll area of the last step: its size hint is its content's whole
// size hint (a plain scroll area caps it), so a window that adjusts its
// size to its content takes as much of the screen as the content needs.
class CFitScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int f = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
  }
};

// What a window declared, and how far it has been rearranged.
class CFitPlan : public QObject {
 public:
  explicit CFitPlan(QWidget& window) : QObject(&window) { setObjectName(QLatin1String(kPlanName)); }

  struct SGroup {
    QPointer<QBoxLayout> box;
    std::vector<CScreenFit::SPanel> panels;
    CScreenFit::EArrange arrange = CScreenFit::EArrange::eStackOrTabs;
    QList<QPointer<QWidget>> hidden;  // separators hidden while rearranged
    bool turned = false, tabbed = false;
  };

  QPointer<QLayout> rowLayout;
  QPointer<QWidget> rowWidget;
  std::vector<SGroup> groups;
  bool relaxed = false, tightened = false, scrolls = false;
  bool maximumOurs = false;  // the window's maximum size is the room set by a fit
  QSize scrolledSize;        // the size the window took when its content began to scroll
  QSize settled;             // the size the last fit of an arranged window gave it

  static CFitPlan* Of(const QWidget& window) {
    return static_cast<CFitPlan*>(
        window.findChild<QObject*>(QLatin1String(kPlanName), Qt::FindDirectChildrenOnly));
  }
  static CFitPlan& For(QWidget& window) {
    CFitPlan* plan = Of(window);
    return plan ? *plan : *new CFitPlan(window);
  }
};

// The window's widgets that are shown. A widget that moves to another
// parent is hidden, and a new one in a shown window is shown only later:
// shown again at once, so that the window's sizes count them.
QList<QPointer<QWidget>> ShownIn(QWidget& window) {
  QList<QPointer<QWidget>> shown;
  for (QWidget* w : window.findChildren<QWidget*>())
    if (!w->isWindow() && !w->isHidden()) shown << w;
  return shown;
}

void ShowAgain(const QList<QPointer<QWidget>>& shown) {
  for (const QPointer<QWidget>& w : shown)
    if (w && w->isHidden()) w->show();
}

QSize MinimumOf(QWidget& window) {
  QLayout* own = window.layout();
  if (!own) return window.minimumSize();
  own->invalidate();
  own->activate();
  return own->totalMinimumSize().expandedTo(window.minimumSize());
}

// The layout that holds the item (a widget or a layout) among the window's
// layouts, and the item's index in it.
QLayout* HolderOf(QWidget& window, QLayoutItem* item, QWidget* widget, int* index) {
  for (QLayout* l : window.findChildren<QLayout*>()) {
    for (int i = 0; i < l->count(); ++i) {
      QLayoutItem* at = l->itemAt(i);
      if ((item && at == item) || (widget && at->widget() == widget)) {
        *index = i;
        return l;
      }
    }
  }
  return nullptr;
}

// Step 2: margins and spacings shrink.
void Tighten(QWidget& window) {
  for (QLayout* l : window.findChildren<QLayout*>()) {
    const QMargins m = l->contentsMargins();
    l->setContentsMargins(std::min(m.left(), kTightMargin), std::min(m.top(), kTightMargin),
                          std::min(m.right(), kTightMargin), std::min(m.bottom(), kTightMargin));
    if (auto* grid = qobject_cast<QGridLayout*>(l)) {
      grid->setHorizontalSpacing(
          std::min(grid->horizontalSpacing() < 0 ? 6 : grid->horizontalSpacing(), kTightSpacing));
      grid->setVerticalSpacing(std::min(grid->verticalSpacing() < 0 ? 6 : grid->verticalSpacing(), kTightSpacing));
    } else {
      l->setSpacing(std::min(l->spacing() < 0 ? 6 : l->spacing(), kTightSpacing));
    }
  }
}

// Step 3: views that scroll their own content give up what the room lacks
// of their minimum size, down to a floor.
void LoosenViews(QWidget& window, const QSize& room) {
  QList<QAbstractScrollArea*> views = window.findChildren<QAbstractScrollArea*>();
  std::sort(views.begin(), views.end(), [](QAbstractScrollArea* a, QAbstractScrollArea* b) {
    return a->minimumWidth() * a->minimumHeight() > b->minimumWidth() * b->minimumHeight();
  });
  for (QAbstractScrollArea* view : views) {
    const QSize excess = MinimumOf(window) - room;
    if (excess.width() <= 0 && excess.height() <= 0) return;
    const QSize min = view->minimumSize();
    view->setMinimumSize(
        excess.width() > 0 ? std::max(std::min(min.width(), kViewFloorWidth), min.width() - excess.width())
                           : min.width(),
        excess.height() > 0 ? std::max(std::min(min.height(), kViewFloorHeight), min.height() - excess.height())
                            : min.height());
  }
}

// The minimum size of what the window shows: its content's, once that
// scrolls.
QSize ContentMinimum(QWidget& window, bool scrolls) {
  auto* content = scrolls ? window.findChild<QWidget*>(QStringLiteral("screen_fit_content")) : nullptr;
  if (!content || !content->layout()) return MinimumOf(window);
  content->layout()->invalidate();
  content->layout()->activate();
  return content->layout()->totalMinimumSize();
}

// Step 4b, for fields held at a fixed width (a folder's path, a list of
// choices) on a window still too wide: they give up what the room lacks,
// down to a floor; a line edit scrolls its text, a list elides its choice.
// Fields of one width (rows of one column) narrow together, the widest
// first, until the window is narrow enough: narrower fields keep their
// width where the wider ones were enough. Fields the window hides now
// narrow with those of their width: another mode of the window shows
// them. Room is left for a scroll bar: a window that is, or once its frame
// is known turns, too high as well scrolls down, not to the side.
void NarrowFields(QWidget& window, bool scrolls, const QSize& room) {
  std::map<int, QList<QWidget*>> byWidth;
  for (QWidget* w : window.findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->window() == &window &&
        w->minimumWidth() == w->maximumWidth() && w->minimumWidth() > kFieldFloorWidth &&
        !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
      byWidth[w->minimumWidth()] << w;
  const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * kTightMargin + 12;
  for (auto it = byWidth.rbegin(); it != byWidth.rend(); ++it) {
    const int excess = ContentMinimum(window, scrolls).width() + bar - room.width();
    if (excess <= 0) return;
    for (QWidget* field : it->second) field->setFixedWidth(std::max(kFieldFloorWidth, it->first - excess));
  }
}

bool IsPanel(const CFitPlan::SGroup& g, QLayoutItem* item) {
  for (const CScreenFit::SPanel& p : g.panels)
    if ((p.widget && item->widget() == p.widget) || (p.layout && item->layout() == p.layout)) return true;
  return false;
}

void Turn(CFitPlan::SGroup& g, bool turned) {
  const bool horizontal =
      g.box->direction() == QBoxLayout::LeftToRight || g.box->direction() == QBoxLayout::RightToLeft;
  g.box->setDirection(horizontal ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  g.turned = turned;
  if (turned) {
    for (int i = 0; i < g.box->count(); ++i) {
      QWidget* w = g.box->itemAt(i)->widget();
      if (w && !IsPanel(g, g.box->itemAt(i)) && !w->isHidden()) {
        w->hide();
        g.hidden << w;
      }
    }
  } else {
    for (const QPointer<QWidget>& w : g.hidden)
      if (w) w->show();
    g.hidden.clear();
  }
}

QString TitleOf(const CScreenFit::SPanel& p) {
  if (!p.title.isEmpty()) return p.title;
  if (auto* group = qobject_cast<QGroupBox*>(p.widget)) return group->title();
  return {};
}

// The panels move into the pages of one tab widget in the box, where the
// first of them was; the tab widget, or null when the group stays.
QTabWidget* MakeTabs(CFitPlan::SGroup& g) {
  // A tab without a title would show a blank tab: such a group stays.
  for (const CScreenFit::SPanel& p : g.panels)
    if (TitleOf(p).isEmpty()) {
      g.tabbed = true;
      return nullptr;
    }
  auto* tabs = new QTabWidget();
  tabs->setObjectName(QStringLiteral("screen_fit_tabs"));
  int at = -1;
  for (const CScreenFit::SPanel& p : g.panels) {
    int index = -1;
    for (int i = 0; i < g.box->count() && index < 0; ++i)
      if ((p.widget && g.box->itemAt(i)->widget() == p.widget) ||
          (p.layout && g.box->itemAt(i)->layout() == p.layout))
        index = i;
    if (index < 0) continue;
    at = at < 0 ? index : std::min(at, index);
    QLayoutItem* item = g.box->takeAt(index);
    if (p.widget) {
      delete item;
      tabs->addTab(p.widget, TitleOf(p));
    } else {
      auto* page = new QWidget();
      p.layout->setParent(nullptr);
      page->setLayout(p.layout);
      tabs->addTab(page, TitleOf(p));
    }
  }
  g.box->insertWidget(std::max(at, 0), tabs);
  tabs->show();
  g.tabbed = true;
  return tabs;
}

// The declared action row never goes into a tab, where it would be out of
// view with another tab current: taken out of the tabs, it goes below them
// in the layout that holds the tabbed box, at the right.
void KeepRowOutOfTabs(QWidget& window, CFitPlan& plan, CFitPlan::SGroup& g, QTabWidget& tabs) {
  QWidget* rowWidget = plan.rowWidget;
  QLayout* rowLayout = plan.rowLayout;
  const QWidget* placed = rowWidget ? rowWidget : rowLayout ? rowLayout->parentWidget() : nullptr;
  if (!placed || !tabs.isAncestorOf(placed)) return;
  int boxAt = -1;
  auto* outer = qobject_cast<QBoxLayout*>(HolderOf(window, g.box, nullptr, &boxAt));
  if (!outer || outer->direction() != QBoxLayout::TopToBottom) return;
  int rowAt = -1;
  QLayout* holder = HolderOf(window, rowLayout, rowWidget, &rowAt);
  if (!holder) return;
  QLayoutItem* item = holder->takeAt(rowAt);
  if (rowWidget) {
    delete item;
    outer->insertWidget(boxAt + 1, rowWidget, 0, Qt::AlignRight);
    rowWidget->show();
  } else {
    rowLayout->setParent(nullptr);
    outer->insertLayout(boxAt + 1, rowLayout);
  }
}

// Step 4: the declared groups, in order, until the window fits.
void Rearrange(QWidget& window, CFitPlan& plan, const QSize& room) {
  for (CFitPlan::SGroup& g : plan.groups) {
    if (!g.box || g.tabbed) continue;
    const QSize minimum = MinimumOf(window);
    const int before = Overflow(minimum, room);
    if (before == 0) return;
    if (!g.turned && g.arrange != CScreenFit::EArrange::eTabs) {
      const int wideBefore = std::max(0, minimum.width() - room.width());
      Turn(g, true);
      const QSize turned = MinimumOf(window);
      const int after = Overflow(turned, room);
      if (after == 0) return;
      // Stacked is kept when it helps and tabs are not allowed, and when it
      // makes the window narrower than the room lacks: content that scrolls
      // down keeps each row's end (a folder's button) in view, content
      // wider than the window cuts it off.
      if (g.arrange == CScreenFit::EArrange::eStack) {
        const bool narrower = wideBefore > 0 && std::max(0, turned.width() - room.width()) < wideBefore;
        if (after >= before && !narrower) Turn(g, false);
        continue;
      }
      Turn(g, false);
    }
    if (g.arrange != CScreenFit::EArrange::eStack) {
      const QList<QPointer<QWidget>> shown = ShownIn(window);
      // The tab widget hides the pages that are not current; they stay so.
      if (QTabWidget* tabs = MakeTabs(g)) {
        for (const QPointer<QWidget>& w : shown)
          if (w && w->isHidden() && (tabs->indexOf(w) < 0 || w == tabs->currentWidget())) w->show();
        KeepRowOutOfTabs(window, plan, g, *tabs);
      }
    }
  }
}

// Step 5 for a dock: its widget scrolls (a dock's own layout is the
// dock's, and holds only its widget and title).
void ScrollDock(QDockWidget& dock, CFitPlan& plan) {
  QWidget* inner = dock.widget();
  if (!inner || plan.scrolls) return;
  // A widget that scrolls its own content needs no second view around it.
  if (qobject_cast<QAbstractScrollArea*>(inner)) {
    plan.scrolls = true;
    return;
  }
  const QList<QPointer<QWidget>> shown = ShownIn(dock);
  auto* area = new CFitScrollArea(&dock);
  area->setObjectName(QStringLiteral("screen_fit_scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->viewport()->setAutoFillBackground(false);
  dock.setWidget(area);
  area->setWidget(inner);
  area->show();
  ShowAgain(shown);
  plan.scrolls = true;
}

// Step 5: the content scrolls; the action row stays below it, in view.
void Scroll(QWidget& window, CFitPlan& plan) {
  if (auto* dock = qobject_cast<QDockWidget*>(&window)) {
    ScrollDock(*dock, plan);
    return;
  }
  QLayout* own = window.layout();
  if (!own || plan.scrolls) return;
  QLayoutItem* row = nullptr;
  int index = -1;
  if (plan.rowLayout || plan.rowWidget) {
    if (QLayout* holder = HolderOf(window, plan.rowLayout, plan.rowWidget, &index)) row = holder->takeAt(index);
  }
  const int margin = std::min(own->contentsMargins().left(), kTightMargin);
  const QList<QPointer<QWidget>> shown = ShownIn(window);
  auto* content = new QWidget();
  content->setObjectName(QStringLiteral("screen_fit_content"));
  content->setLayout(own);  // takes the layout and its widgets from the window
  auto* area = new CFitScrollArea(&window);
  area->setObjectName(QStringLiteral("screen_fit_scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  area->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(&window);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kTightSpacing);
  column->addWidget(area, 1);
  if (row) {
    if (QWidget* w = row->widget()) {
      delete row;
      column->addWidget(w);
    } else if (QLayout* l = row->layout()) {
      l->setParent(nullptr);
      const QMargins m = l->contentsMargins();
      l->setContentsMargins(std::max(m.left(), margin), m.top(), std::max(m.right(), margin),
                            std::max(m.bottom(), margin));
      column->addLayout(l);
    } else {
      delete row;
    }
  }
  area->show();
  ShowAgain(shown);
  plan.scrolls = true;
}

// A message box whose text makes it larger than the room: the text moves
// into a view that scrolls, as wide as the room allows and as high as it
// leaves beside the buttons; the box's own label stays, hidden, its text.
// False when the box is not laid out as the toolkit lays one out.
bool ScrollBoxText(QMessageBox& box, const QSize& room) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
  if (!grid || !label) return false;
  auto* area = box.findChild<QScrollArea*>(QLatin1String(kBoxScroll), Qt::FindDirectChildrenOnly);
  auto* text = area ? qobject_cast<QLabel*>(area->widget()) : nullptr;
  const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (!text) {
    const int index = grid->indexOf(label);
    if (index < 0) return false;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    area = new QScrollArea(&box);
    area->setObjectName(QLatin1String(kBoxScroll));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    text = new QLabel(label->text());
    text->setObjectName(QLatin1String(kBoxText));
    text->setTextFormat(label->textFormat());
    text->setWordWrap(true);
    text->setAlignment(label->alignment());
    text->setTextInteractionFlags(label->textInteractionFlags());
    text->setOpenExternalLinks(label->openExternalLinks());
    text->setContentsMargins(label->contentsMargins());
    area->setWidget(text);
    label->hide();
    grid->addWidget(area, row, column, rows, columns);
    area->show();
  }
  // What the box holds beside its text (icon, margins, buttons), read from
  // its layout with the view as wide as the room: the box's own sizes may
  // not be laid out yet when it first shows.
  area->setFixedSize(room.width(), kViewFloorHeight);
  grid->invalidate();
  grid->activate();
  const QSize other = grid->totalMinimumSize() - area->size();
  // As wide as the text's longest line, as far as the room allows; as high
  // as the text, as far as the room leaves beside the buttons.
  text->setWordWrap(false);
  const int natural = text->sizeHint().width();
  text->setWordWrap(true);
  const int width = std::max(kViewFloorWidth, std::min(natural, room.width() - other.width() - bar));
  const int need = text->heightForWidth(width);
  const int height = std::max(kViewFloorHeight, std::min(need, room.height() - other.height()));
  area->setFixedSize(width + bar, height);
  grid->invalidate();
  grid->activate();
  box.setFixedSize(grid->totalMinimumSize().expandedTo(QSize(other.width() + width + bar, 0)));
  return true;
}

// The window a dialog belongs to: its parent's window, else the window
// the user works in; none when neither is on the screen. A main window
// belongs to none, nor does a dock the user floats (it stays where the
// user drags it).
QWidget* OwnerOf(QWidget& window) {
  if (qobject_cast<QMainWindow*>(&window) || qobject_cast<QDockWidget*>(&window)) return nullptr;
  QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : QApplication::activeWindow();
  if (!owner || owner == &window || !owner->isVisible() || owner->isMinimized()) return nullptr;
  return owner;
}

// The minimum size of the declared action row, or nothing.
QSize RowMinimum(CFitPlan& plan) {
  if (plan.rowWidget) return plan.rowWidget->minimumSizeHint().expandedTo(plan.rowWidget->minimumSize());
  if (plan.rowLayout) return plan.rowLayout->totalMinimumSize();
  return {};
}

// Lays a window that is not a message box out for the room, step by step;
// returns the size it should take.
QSize Arrange(QWidget& window, QSize room) {
  QLayout* own = window.layout();
  CFitPlan& plan = CFitPlan::For(window);
  // The action row is never cut by the window's edge: a window held at a
  // fixed size of its own (not its layout's) keeps it unless the row needs
  // more.
  const QSize row = plan.rowLayout || plan.rowWidget ? RowMinimum(plan) + QSize(2 * kTightMargin, 0) : QSize();
  const bool layoutFixed = own && own->sizeConstraint() == QLayout::SetFixedSize;
  if (!layoutFixed && !plan.maximumOurs) room = room.boundedTo(window.maximumSize().expandedTo(row));
  if (!own) return window.size().boundedTo(room);
  // Its size as it began to scroll: a size adjustment to the content while
  // the scroll area was still being shown may have shrunk it.
  if (plan.scrolls) {
    // A field another mode of the window widened narrows again.
    NarrowFields(window, true, room);
    return plan.scrolledSize.boundedTo(room);
  }
  // The size the window takes where the room allows: its layout's when the
  // layout holds it (or held it before step 1), its own otherwise.
  const QSize wants = layoutFixed || plan.relaxed ? own->totalSizeHint() : window.size();
  if (layoutFixed) {
    if (Within(wants, room)) return wants;
    // Step 1: resizable down to the content's minimum.
    own->setSizeConstraint(QLayout::SetDefaultConstraint);
    plan.relaxed = true;
  } else if (Within(MinimumOf(window), room) && Within(wants, room)) {
    return wants;
  }
  if (!Within(MinimumOf(window), room) && !plan.tightened) {
    Tighten(window);
    plan.tightened = true;
  }
  if (!Within(MinimumOf(window), room)) LoosenViews(window, room);
  if (!Within(MinimumOf(window), room)) Rearrange(window, plan, room);
  if (!Within(MinimumOf(window), room)) NarrowFields(window, false, room);
  if (!Within(MinimumOf(window), room)) {
    Scroll(window, plan);
    plan.scrolledSize = wants.expandedTo(QSize(RowMinimum(plan).width() + 2 * kTightMargin, 0));
    return plan.scrolledSize.boundedTo(room);
  }
  return wants.boundedTo(room).expandedTo(MinimumOf(window));
}

}  // namespace

bool CScreenFit::IsManagersFrame(const QMargins& reported) {
  // While the manager builds its frame, a frame measured from it can come
  // out negative, or as large as the window it is being moved to: not a
  // frame yet.
  if (reported.isNull() || reported.left() < 0 || reported.top() < 0 || reported.right() < 0 ||
      reported.bottom() < 0 ||
      std::max({reported.left(), reported.top(), reported.right(), reported.bottom()}) > kLargestFrame)
    return false;
  // A window no manager took in is its own frame: what reaches past its
  // right and bottom edges is the window system's size of it from before
  // its last resize (seen under load), not a frame.
  return reported.left() > 0 || reported.top() > 0;
}

void CScreenFit::SetActionRow(QWidget& window, QLayout* row) {
  CFitPlan& plan = CFitPlan::For(window);
  plan.rowLayout = row;
  plan.rowWidget = nullptr;
}

void CScreenFit::SetActionRow(QWidget& window, QWidget* row) {
  CFitPlan& plan = CFitPlan::For(window);
  plan.rowWidget = row;
  plan.rowLayout = nullptr;
}

QList<QAbstractButton*> CScreenFit::ActionButtons(const QWidget& window) {
  QList<QAbstractButton*> buttons;
  const CFitPlan* plan = CFitPlan::Of(window);
  if (!plan) return buttons;
  if (plan->rowWidget) {
    if (auto* b = qobject_cast<QAbstractButton*>(plan->rowWidget.data())) buttons << b;
    buttons << plan->rowWidget->findChildren<QAbstractButton*>();
  } else if (plan->rowLayout) {
    std::vector<QLayout*> open{plan->rowLayout.data()};
    while (!open.empty()) {
      QLayout* l = open.back();
      open.pop_back();
      for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->layout()) open.push_back(item->layout());
        if (auto* b = qobject_cast<QAbstractButton*>(item->widget())) buttons << b;
        else if (item->widget()) buttons << item->widget()->findChildren<QAbstractButton*>();
      }
    }
  }
  return buttons;
}

void CScreenFit::AddPanels(QWidget& window, QBoxLayout* box, const std::vector<SPanel>& panels, EArrange arrange) {
  if (!box) return;
  CFitPlan::SGroup group;
  group.box = box;
  group.panels = panels;
  group.arrange = arrange;
  CFitPlan::For(window).groups.push_back(std::move(group));
}

bool CScreenFit::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
  auto* w = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Show:
      if (Fittable(*w)) {
        w->setProperty(kRefits, 0);
        w->setProperty(kCentreRefits, 0);
        // A window that belongs to another opens centred on it, unless the
        // program placed it itself.
        const bool centre = !event->spontaneous() && !w->testAttribute(Qt::WA_Moved) && OwnerOf(*w);
        w->setProperty(kCentre, centre);
        // A message box sizes itself in its own show handling, after this:
        // it is placed after it.
        if (!qobject_cast<QMessageBox*>(w)) Fit(*w);
        // Once more after the window's own show handling, which may size
        // it (a message box does). A window being centred stays so until
        // it is on the screen where the fit put it (a window manager may
        // place it first).
        QTimer::singleShot(0, w, [w] {
          if (w->isVisible()) Fit(*w);
        });
      }
      break;
    // The place the fit gave is no place of the program's: the next show
    // centres the window again.
    case QEvent::Hide:
      w->setProperty(kCentredAt, QVariant());
      if (w->property(kCentre).toBool()) {
        w->setProperty(kCentre, false);
        w->setAttribute(Qt::WA_Moved, false);
      }
      break;
    // The window manager puts its frame around a window after it is shown
    // (it reparents the window and reports the frame then), moves or resizes
    // it, and may change the frame once the window is up (a handle for a
    // window that became resizable) without moving it, but activates it: a
    // frame other than the one the last fit assumed fits the window again.
    // So does, once the event is handled, a window off the screen, or one
    // that its own size adjustment (not the user's drag) made smaller than
    // the fit did: a few times a show, should the window manager insist.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      if (w->isVisible() && Fittable(*w) && w->windowHandle() && !w->isMaximized() && !w->isFullScreen()) {
        // A window the user cannot size that sized itself (a message box
        // whose text settled late) where the fit centred it, not moved
        // since: centred again for its new size.
        const QRect centred = w->property(kCentredAt).toRect();
        if (event->type() == QEvent::Resize && !w->property(kCentre).toBool() && centred.isValid() &&
            w->minimumSize() == w->maximumSize() && w->geometry().topLeft() == centred.topLeft() &&
            w->size() != centred.size()) {
          w->setProperty(kCentredAt, QVariant());
          w->setProperty(kCentre, true);
          QTimer::singleShot(0, w, [w] {
            if (w->isVisible()) Fit(*w);
          });
        }
        if (w->property(kCentre).toBool() && w->property(kCentreRefits).toInt() < kMostRefits) {
          w->setProperty(kCentreRefits, w->property(kCentreRefits).toInt() + 1);
          QTimer::singleShot(0, w, [w] {
            if (w->isVisible()) Fit(*w);
          });
        }
        if (FrameOf(*w) != w->property(kFitFrame).value<QMargins>()) {
          Fit(*w);
          break;
        }
        const QScreen* screen = w->screen();
        const bool off = screen && !screen->availableGeometry().contains(w->windowHandle()->frameGeometry());
        const CFitPlan* plan = CFitPlan::Of(*w);
        const bool shrunk = event->type() == QEvent::Resize && !event->spontaneous() && plan &&
                            plan->settled.isValid() && !Within(plan->settled, w->size());
        const int refits = w->property(kRefits).toInt();
        if ((off || shrunk) && refits < kMostRefits) {
          w->setProperty(kRefits, refits + 1);
          QTimer::singleShot(0, w, [w] {
            if (w->isVisible()) Fit(*w);
          });
        }
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void CScreenFit::Fit(QWidget& window) {
  if (!Fittable(window) || window.isMaximized() || window.isFullScreen()) return;
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QMargins reported = FrameOf(window);
  window.setProperty(kFitFrame, QVariant::fromValue(reported));
  // On a scaled screen the frame's device pixels, or those of a window
  // without one, round to the window's pixels either way: one pixel more on
  // each side keeps the whole frame in.
  const int slack = screen->devicePixelRatio() > 1.0 ? 1 : 0;
  const QMargins frame = reported + QMargins(slack, slack, slack, slack);
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  QSize size = window.size();
  // A message box sizes itself to its text and buttons: only moved in.
  const bool box = qobject_cast<QMessageBox*>(&window) != nullptr;
  if (qobject_cast<QMainWindow*>(&window)) {
    if (!Within(size, room)) {
      window.setMinimumSize(window.minimumSize().boundedTo(room));
      window.resize(size.boundedTo(room));
      size = window.size();
    }
  } else if (box) {
    // A box too large for the screen scrolls its text.
    if (!Within(size, room) && ScrollBoxText(static_cast<QMessageBox&>(window), room)) size = window.size();
  } else {
    const QSize wanted = Arrange(window, room);
    CFitPlan& plan = CFitPlan::For(window);
    // Held inside the room, so that the window's own size adjustments (to
    // its content) keep it on the screen, and able to take the size wanted.
    QSize maximum = window.maximumSize();
    if (!Within(maximum, room)) {
      maximum = maximum.boundedTo(room);
      plan.maximumOurs = true;
    }
    maximum = maximum.expandedTo(wanted);
    if (maximum != window.maximumSize()) window.setMaximumSize(maximum);
    if (wanted != size) {
      window.setMinimumSize(window.minimumSize().boundedTo(wanted));
      window.resize(wanted);
      size = window.size();
    }
    if (plan.relaxed || plan.tightened || plan.scrolls) plan.settled = size;
  }
  // Inside the available area, frame included (a window's position is its
  // frame's).
  const int frameWidth = size.width() + frame.left() + frame.right();
  const int frameHeight = size.height() + frame.top() + frame.bottom();
  // Where the frame is, from the window's own place (the position Qt keeps
  // for the frame can still be the window's before the frame was known), as
  // the window system placed it: a window manager may have put a window
  // elsewhere than the widget asked for.
  QWindow* handle = window.windowHandle() && window.windowHandle()->handle() ? window.windowHandle() : nullptr;
  const QRect placed = handle ? handle->geometry() : window.geometry();
  const QPoint now = placed.topLeft() - QPoint(reported.left(), reported.top());
  QPoint was = now;
  // A window that opens centred on its owner: its frame's centre on the
  // owner's frame's centre.
  const QWidget* owner = window.property(kCentre).toBool() ? OwnerOf(window) : nullptr;
  if (owner) {
    const QRect of = owner->windowHandle() ? owner->windowHandle()->frameGeometry() : owner->frameGeometry();
    was = of.center() - QPoint((size.width() + frame.left() + frame.right()) / 2,
                               (size.height() + frame.top() + frame.bottom()) / 2);
  }
  const QPoint at(
      std::max(available.left(), std::min(was.x(), available.left() + available.width() - frameWidth)),
      std::max(available.top(), std::min(was.y(), available.top() + available.height() - frameHeight)));
  // Placed by the window's own rectangle: a move of the frame position is
  // lost while Qt still counts the frame as nothing.
  if (at != now) {
    // A move of the fit's own is no place the program chose: the window
    // opens centred again next time (a window being centred keeps the mark
    // through its own show handling, which would place it otherwise).
    const bool programPlaced = window.testAttribute(Qt::WA_Moved);
    const QRect target(at + QPoint(reported.left(), reported.top()), size);
    // A widget that counts itself there already would not ask again.
    if (handle && window.geometry() == target) handle->setGeometry(target);
    else window.setGeometry(target);
    // A window not yet on the screen may keep its window system's place:
    // both say the same.
    if (owner && handle && handle->geometry() != target) handle->setGeometry(target);
    if (!owner) window.setAttribute(Qt::WA_Moved, programPlaced);
  } else if (owner && handle && handle->isExposed()) {
    // On the screen where it belongs: centred.
    window.setProperty(kCentre, false);
    window.setAttribute(Qt::WA_Moved, false);
    window.setProperty(kCentredAt, window.geometry());
  }
}

}  // namespace GUI
