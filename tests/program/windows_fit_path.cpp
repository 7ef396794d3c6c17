// Every window and message box the walk opens, on the screen the test sets
// (VEXO_XVFB_SCREEN and QT_SCALE_FACTOR: 1920 x 1080 at 1, 1.5 and 2, where
// the logical screen is 1280 x 720 and 960 x 540, and 1366 x 768 at 1):
// the main window after the start, each window the main window owns, the
// image-data browser, Extras › Stapelverarbeitung's first notice and the
// batch window behind it, and the question whether to discard the work,
// asked when the user quits with unsaved changes.
//
// Each lies inside the screen's available area, frame included, and shows
// every action button in view without scrolling: the button's rectangle lies
// inside its window, inside the visible part of every scroll area above it
// and inside the screen. A message box shows its text whole. The discard
// question is answered as a user does, by clicking its visible "No" (the
// program stays, the work is kept) and then its visible "Yes". The walk on
// the 1920 x 1080 screen at 1 runs in French. The check itself is tried on a
// message box held collapsed: it must find it out.
//
// The batch window's and the image-data browser's folder buttons ("...")
// are in view as well, and the colour module's "Save layers" and "Load
// layers" whole (here in French, in English and German by colour_buttons_*).
// The compare window, the save dialog, the error box that refuses an
// unknown ending, the print dialog, the batch notice and the discard
// question each open centred on the window they belong to, within the
// screen.
//
// Every window and box is listed with its size, whether its content scrolls
// and how many of its action buttons are in view. Under a window manager
// (VEXO_XVFB_WM) the frame the X server reports for a window is checked
// against the screen as well.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "gui/mainwindow/window_lookup.h"
#include "kit/collapsible.h"
#include "kit/messagebox.h"
#include "kit/pushbutton.h"
#include "kit/screen_fit.h"
#include "mainwindow/main_window.h"
#include "mainwindow/series_link.h"
#include "mainwindow/workspace.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"
#include "windows/presets/presets_dock.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"

namespace {

using namespace userpath;

// The window's frame in the X server's pixels, as the window manager put it
// there: the window's place and size and the frame extents the manager
// announced. Empty without a manager or when the tools cannot tell.
QRect ServerFrame(QWidget& window) {
  auto run = [](const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(10000) ? QString::fromLocal8Bit(p.readAllStandardOutput()) : QString();
  };
  const QString id = QStringLiteral("0x%1").arg(quint64(window.winId()), 0, 16);
  const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  const QString extents =
      run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
  auto number = [&](const char* label) {
    const QRegularExpressionMatch m =
        QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
  };
  const int x = number("Absolute upper-left X"), y = number("Absolute upper-left Y");
  const int width = number("Width"), height = number("Height");
  const QRegularExpressionMatch e =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
  if (x == INT_MIN || y == INT_MIN || width == INT_MIN || height == INT_MIN || !e.hasMatch()) return {};
  const int left = e.captured(1).toInt(), right = e.captured(2).toInt();
  const int top = e.captured(3).toInt(), bottom = e.captured(4).toInt();
  return QRect(x - left, y - top, width + left + right, height + top + bottom);
}

QString Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString NameOf(const QWidget& w) {
  if (!w.objectName().isEmpty()) return w.objectName();
  if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
  return QLatin1String(w.metaObject()->className());
}

QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Why the widget is not in view without scrolling, or nothing when it is:
// shown, and its rectangle inside its window, inside the visible part of
// every scroll area above it and inside the screen's available area.
QString OutOfView(const QWidget* w) {
  if (!w->isVisible()) return QStringLiteral("hidden");
  const QRect at = OnScreen(w);
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
      const QRect seen = OnScreen(area->viewport());
      if (!seen.contains(at))
        return QStringLiteral("at %1, outside the visible %2 of a scroll area").arg(Text(at), Text(seen));
    }
    if (p->isWindow()) {
      if (!OnScreen(p).contains(at))
        return QStringLiteral("at %1, outside its window %2").arg(Text(at), Text(OnScreen(p)));
      break;
    }
  }
  const QRect screen = w->screen() ? w->screen()->availableGeometry() : QRect();
  if (!screen.contains(at)) return QStringLiteral("at %1, outside the screen %2").arg(Text(at), Text(screen));
  return {};
}

// Why a label does not show its text whole, or nothing: in view, and as
// large as its text needs at its width (a pixel less is rounding: on a
// fractional scale the layout and the label round a line's height apart).
QString TextCut(const QLabel* label) {
  if (QString why = OutOfView(label); !why.isEmpty()) return why;
  const QSize need = label->wordWrap()
                         ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                         : label->sizeHint();
  if (label->width() + 1 < need.width() || label->height() + 1 < need.height())
    return QStringLiteral("%1x%2 where its text needs %3x%4")
        .arg(label->width())
        .arg(label->height())
        .arg(need.width())
        .arg(need.height());
  return {};
}

// Why a message box's text that scrolls cannot be read whole, or nothing:
// its view lies in the box, shows the text's whole width, and scrolls
// through all of its height (the label is as tall as its text needs).
QString TextScrollsWhole(const QLabel* label) {
  const QAbstractScrollArea* area = nullptr;
  for (const QWidget* p = label->parentWidget(); p && !area; p = p->parentWidget())
    area = qobject_cast<const QAbstractScrollArea*>(p);
  if (!area) return QStringLiteral("its text is in no view that scrolls");
  if (QString why = OutOfView(area); !why.isEmpty()) return QStringLiteral("its view is ") + why;
  const QRect seen = OnScreen(area->viewport());
  const QRect at = OnScreen(label);
  if (at.width() > seen.width() + 1)
    return QStringLiteral("its text is %1 wide in a view %2 wide").arg(at.width()).arg(seen.width());
  const int need = label->heightForWidth(label->width());
  if (label->height() + 1 < need)
    return QStringLiteral("its text is %1 high where it needs %2").arg(label->height()).arg(need);
  if (seen.height() < 3 * label->fontMetrics().lineSpacing())
    return QStringLiteral("its view shows %1 pixels of text").arg(seen.height());
  return {};
}

// The windows without an action row: their choices are their buttons (a
// click chooses and closes the window).
bool WithoutActionRow(const QWidget& window) {
  for (const char* name : {"texture_selector_window", "tmstyle_window", "graindefault_window"})
    if (window.objectName() == QLatin1String(name)) return true;
  return false;
}

// What is wrong with the window: its frame off the screen, an action button
// out of view, a message box's text not whole. `buttons` and `inView` count
// its visible action buttons.
QStringList Problems(QWidget& window, int* buttons = nullptr, int* inView = nullptr) {
  QStringList problems;
  QScreen* screen = window.screen();
  if (!screen) return {QStringLiteral("no screen")};
  const QRect available = screen->availableGeometry();
  // The frame as the window system tells it now (the widget's own copy of
  // the frame can lag behind a window manager's).
  const QRect frame = window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
  if (!available.contains(frame))
    problems << QStringLiteral("its frame %1 (inside %2) leaves the screen's %3x%4")
                    .arg(Text(frame), Text(window.geometry()))
                    .arg(available.width())
                    .arg(available.height());
  QList<QAbstractButton*> actions;
  if (auto* box = qobject_cast<QMessageBox*>(&window)) {
    actions = box->buttons();
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("screen_fit_box_text"))) {
      if (QString why = TextScrollsWhole(text); !why.isEmpty())
        problems << QStringLiteral("its text is cut: ") + why;
    } else if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      if (QString why = TextCut(label); !why.isEmpty()) problems << QStringLiteral("its text is cut: ") + why;
    }
  } else {
    actions = GUI::CScreenFit::ActionButtons(window);
  }
  int shown = 0, seen = 0;
  for (QAbstractButton* b : actions) {
    if (b->isHidden() || !b->isVisibleTo(&window)) continue;  // not part of this mode of the window
    ++shown;
    if (QString why = OutOfView(b); !why.isEmpty())
      problems << QStringLiteral("its button \"%1\" is out of view, %2").arg(NameOf(*b), why);
    else ++seen;
  }
  if (shown == 0 && !WithoutActionRow(window)) problems << QStringLiteral("it shows no action button");
  if (buttons) *buttons = shown;
  if (inView) *inView = seen;
  return problems;
}

// Checks the window once it has settled (a window is laid out for the
// screen when it shows, a message box sizes itself after that): waits, with
// a bound, until it has no problem, then lists it.
bool CheckInView(QWidget& window, const QString& what) {
  const bool settled = QTest::qWaitFor(
      [&] {
        return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed() &&
               Problems(window).isEmpty();
      },
      5000);
  int buttons = 0, inView = 0;
  const QStringList problems = Problems(window, &buttons, &inView);
  const bool scrolls = window.findChild<QScrollArea*>(QStringLiteral("screen_fit_scroll")) != nullptr;
  std::printf("window %-34s %5dx%-5d %-13s %d of %d action buttons in view\n", qPrintable(what), window.width(),
              window.height(), scrolls ? "scrolls" : "fits", inView, buttons);
  std::fflush(stdout);
  bool fits =
      Check(settled && problems.isEmpty(), what + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
  if (!qEnvironmentVariableIsEmpty("VEXO_XVFB_WM") && !qobject_cast<QMessageBox*>(&window)) {
    QScreen* screen = window.screen();
    const QRect server = ServerFrame(window);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QRect pixels(QPoint(0, 0), (QSizeF(screen ? screen->geometry().size() : QSize()) * ratio).toSize());
    fits =
        Check(!server.isEmpty(), what + QStringLiteral(": the X server tells no frame")) &&
        Check(pixels.contains(server), QStringLiteral("%1: the frame %2 on the X server leaves its %3x%4 screen")
                                           .arg(what, Text(server))
                                           .arg(pixels.width())
                                           .arg(pixels.height())) &&
        fits;
  }
  return fits;
}

// The window's frame as the window system tells it now.
QRect FrameNow(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

// Why the dialog does not lie centred on the window it belongs to, or
// nothing: its frame's centre lies within the dialog's margin (its frame's
// widest side, a pixel of rounding either way) of the owner's frame's
// centre, or where a centred frame would leave the screen, of the nearest
// place inside it.
QString OffCentre(const QWidget& dialog, const QWidget& owner) {
  if (!dialog.screen()) return QStringLiteral("no screen");
  const QRect frame = FrameNow(dialog), of = FrameNow(owner);
  const QMargins m = dialog.windowHandle() ? dialog.windowHandle()->frameMargins() : QMargins();
  const int margin = std::max({m.left(), m.top(), m.right(), m.bottom(), 0}) + 2;
  QRect centred(QPoint(0, 0), frame.size());
  centred.moveCenter(of.center());
  const QRect screen = dialog.screen()->availableGeometry();
  centred.moveLeft(std::max(screen.left(), std::min(centred.left(), screen.right() + 1 - centred.width())));
  centred.moveTop(std::max(screen.top(), std::min(centred.top(), screen.bottom() + 1 - centred.height())));
  const QPoint off = frame.center() - centred.center();
  if (std::abs(off.x()) <= margin && std::abs(off.y()) <= margin) return {};
  return QStringLiteral("its frame %1 lies %2, %3 off centred on its window's %4 (margin %5)")
      .arg(Text(frame))
      .arg(off.x())
      .arg(off.y())
      .arg(Text(of))
      .arg(margin);
}

// The dialog, once on the screen, lies centred on its window.
bool CheckCentred(QWidget& dialog, const QWidget& owner, const QString& what) {
  const bool centred = QTest::qWaitFor(
      [&] {
        return dialog.isVisible() && dialog.windowHandle() && dialog.windowHandle()->isExposed() &&
               OffCentre(dialog, owner).isEmpty();
      },
      5000);
  std::printf("dialog %-32s frame %s over its window's %s\n", qPrintable(what), qPrintable(Text(FrameNow(dialog))),
              qPrintable(Text(FrameNow(owner))));
  std::fflush(stdout);
  return Check(centred,
               what + QStringLiteral(" does not open centred on its window: ") + OffCentre(dialog, owner));
}

// Clicks the button where the screen shows it, through its window, as the
// user's mouse does; only a button in view is clicked.
void ClickWhereShown(QAbstractButton* button, const QString& what) {
  if (!Check(OutOfView(button).isEmpty(), what + QStringLiteral(" is out of view: ") + OutOfView(button))) {
    if (auto* d = qobject_cast<QDialog*>(button->window())) d->reject();
    return;
  }
  QWidget* window = button->window();
  const QPoint at = button->mapTo(window, button->rect().center());
  Check(window->childAt(at) == button || button->isAncestorOf(window->childAt(at)),
        what + QStringLiteral(" is covered by another widget"));
  ClickThroughWindow(button, button->rect().center());
}

// The controls a user works with: buttons, sliders, lists, spin boxes and
// text fields.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QLineEdit*>(w);
}

// Why the control is not inside its window and the screen, or nothing when
// it is. A control inside a list or panel that scrolls its own content is
// seen through that view: the part of the view it lies in must be inside
// (a control scrolled out of its own view is seen once the user scrolls
// it). A control the screen fit's scrolling hides is out of view.
QString OutsideWindow(const QWidget* w) {
  QRect at = OnScreen(w);
  const QWidget* window = w->window();
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
      const QRect seen = OnScreen(area->viewport());
      if (area->objectName() == QLatin1String("screen_fit_scroll")) {
        if (!seen.contains(at))
          return QStringLiteral("at %1, scrolled out of the visible %2").arg(Text(at), Text(seen));
      } else {
        at &= seen;
        if (at.isEmpty()) return {};  // scrolled within its own view
      }
    }
  if (!OnScreen(window).contains(at))
    return QStringLiteral("at %1, outside its window %2").arg(Text(at), Text(OnScreen(window)));
  const QRect screen = w->screen() ? w->screen()->availableGeometry() : QRect();
  if (!screen.contains(at)) return QStringLiteral("at %1, outside the screen %2").arg(Text(at), Text(screen));
  return {};
}

// Every shown control of the window that lies outside it or the screen.
QStringList ControlsOutside(QWidget& window, int* controls) {
  QStringList outside;
  *controls = 0;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!IsControl(w) || !w->isVisible() || w->window() != &window) continue;
    ++*controls;
    if (QString why = OutsideWindow(w); !why.isEmpty())
      outside << QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), NameOf(*w)) + ' ' + why;
  }
  return outside;
}

// The window's folder buttons ("...") it shows are in view without
// scrolling, each at the end of its folder's row.
void CheckFolderButtons(QWidget& window, const QString& what) {
  QList<QAbstractButton*> folders;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->text() == QLatin1String("...") && b->isVisibleTo(&window)) folders << b;
  QStringList out;
  // Once the window's layout has settled.
  const bool inView = QTest::qWaitFor(
      [&] {
        out.clear();
        for (QAbstractButton* b : folders)
          if (QString why = OutOfView(b); !why.isEmpty()) out << why;
        return out.isEmpty();
      },
      5000);
  std::printf("window %-34s %d of %d folder buttons in view\n", qPrintable(what), int(folders.size() - out.size()),
              int(folders.size()));
  Check(!folders.isEmpty(), what + QStringLiteral(" shows no folder button"));
  Check(inView, what + QStringLiteral(": a folder button is out of view, ") + out.join(QStringLiteral("; ")));
}

// The colour module's "Save layers" and "Load layers" show whole, in view
// of the layer list that holds them.
void CheckColourButtons(QWidget& window) {
  for (const char* name : {"cm_save_layers", "cm_load_layers"}) {
    auto* b = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (!Check(b != nullptr, QStringLiteral("the colour module has no button %1").arg(QLatin1String(name))))
      continue;
    const QString why = OutOfView(b);
    std::printf("colour module button \"%s\": %s\n", qPrintable(b->text()),
                why.isEmpty() ? "whole" : qPrintable(why));
    Check(why.isEmpty(), QStringLiteral("the colour module's \"%1\" is cut: %2").arg(b->text(), why));
  }
}

// Datei › Ergebnisbild speichern...: the compare window and the save
// dialog open centred on the main window, the refusal of an unknown ending
// centred on the save dialog; Escape ends the dialog without a save. Datei
// › Ergebnisbild drucken...: the print dialog opens centred on the main
// window; Escape ends it.
void CheckDialogsCentred(HDRMainWindow& w, CUser& user) {
  user.expect(QStringLiteral("compare window"), [&w](QWidget* compare) {
    CheckCentred(*compare, w, QStringLiteral("compare window"));
    Shot(QStringLiteral("compare_window_placed"));
    AcceptCompare()(compare);
  });
  user.expect(QStringLiteral("save dialog"), [&w](QWidget* modal) {
    QFileDialog* dialog = ExpectSaveDialog(modal);
    if (!dialog) return;
    CheckCentred(*dialog, w, QStringLiteral("save dialog"));
    Shot(QStringLiteral("save_dialog_placed"));
    auto seen = std::make_shared<bool>(false);
    QPointer<QFileDialog> owner(dialog);
    AnswerModalWhenShown([seen, owner](QWidget* shown) {
      auto* box = qobject_cast<QMessageBox*>(shown);
      if (!box || !owner) return false;
      *seen = true;
      CheckCentred(*box, *owner, QStringLiteral("unknown ending refusal"));
      Shot(QStringLiteral("refusal_placed"));
      for (QAbstractButton* b : box->buttons())
        if (b->isVisible()) {
          ClickWhereShown(b, QStringLiteral("the refusal's Ok"));
          break;
        }
      return true;
    });
    // The name typed into the name field, then Return.
    const QString name = Work(QStringLiteral("placed.zzz"));
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!Check(edit != nullptr && QTest::qWaitForWindowActive(dialog, 30000),
               QStringLiteral("the save dialog has no name field to type into"))) {
      dialog->reject();
      return;
    }
    // The folder list arriving can clear a name typed meanwhile: typed again.
    for (int attempt = 0; attempt < 4 && edit->text() != name; ++attempt) {
      if (!(Click(edit) && Key(edit, Qt::Key_A, Qt::ControlModifier) && Type(edit, name))) break;
      (void)QTest::qWaitFor([&] { return edit->text() != name; }, 150);
    }
    if (QWidget* list = QApplication::activePopupWidget()) Key(list, Qt::Key_Escape);
    Key(edit, Qt::Key_Return);
    WaitFor([seen] { return *seen; }, QStringLiteral("the refusal of an unknown ending"), 10000);
    if (!WaitFor([&] { return QApplication::activeModalWidget() == dialog; },
                 QStringLiteral("the save dialog takes the keys again"), 10000)) {
      // The failure is checked: what is left open is closed.
      if (QWidget* left = QApplication::activeModalWidget(); left && left != dialog) left->close();
    }
    Key(dialog, Qt::Key_Escape);
    WaitFor([&] { return !dialog->isVisible(); }, QStringLiteral("Escape ends the save dialog"), 10000);
  });
  ClickMenu(w, "saveResultImageAct");
  user.checkDone(QStringLiteral("Datei › Ergebnisbild speichern..."));
  Check(!QFileInfo::exists(Work(QStringLiteral("placed.zzz"))), QStringLiteral("the refused name was written"));

  user.expect(QStringLiteral("print dialog"), [&w](QWidget* dialog) {
    CheckCentred(*dialog, w, QStringLiteral("print dialog"));
    Shot(QStringLiteral("print_dialog_placed"));
    Key(dialog, Qt::Key_Escape);
    WaitFor([&] { return !dialog->isVisible(); }, QStringLiteral("Escape ends the print dialog"), 10000);
  });
  ClickMenu(w, "printResultImageAct");
  user.checkDone(QStringLiteral("Datei › Ergebnisbild drucken..."));

  // Datei › Einzelbild laden...: the open dialog opens centred on the main
  // window; Escape ends it and the photo stays.
  const QString photo = w.workspace().series()->master()->GetFileName();
  user.expect(QStringLiteral("open dialog"), [&w](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!Check(dialog != nullptr, QStringLiteral("the open dialog expected, got ") + NameOf(*modal))) {
      modal->close();
      return;
    }
    CheckCentred(*dialog, w, QStringLiteral("open dialog"));
    Shot(QStringLiteral("open_dialog_placed"));
    Key(dialog, Qt::Key_Escape);
    WaitFor([&] { return !dialog->isVisible(); }, QStringLiteral("Escape ends the open dialog"), 10000);
  });
  ClickMenu(w, "loadImageAct");
  user.checkDone(QStringLiteral("Datei › Einzelbild laden..."));
  Check(SeriesOpen(w) && w.workspace().series()->master()->GetFileName() == photo,
        QStringLiteral("the open dialog's Escape did not keep the photo"));
}

// Bearbeiten › Raw Adjust Window: every control of the window lies inside
// it and the screen, with its group list, its sliders and Apply and Close;
// a window laid out as tabs shows each tab's controls when the user clicks
// the tab. Close ends it.
void CheckRawModule(HDRMainWindow& w, CUser& user) {
  if (!Check(winlookup::Action(w, "rawModuleAct")->isEnabled(),
             QStringLiteral("no RAW development for the photo")))
    return;
  user.expect(QStringLiteral("RAW development window"), [](QWidget* module) {
    if (!Check(module->objectName() == QLatin1String("raw_adjust_window"),
               QStringLiteral("the RAW development window expected, got %1").arg(NameOf(*module)))) {
      module->close();
      return;
    }
    CheckInView(*module, QStringLiteral("RAW development window"));
    auto* tabs = module->findChild<QTabWidget*>(QStringLiteral("screen_fit_tabs"));
    int controls = 0;
    QStringList outside;
    bool opened = false;
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
      if (tabs && tabs->currentIndex() != page) {
        QTabBar* bar = tabs->tabBar();
        ClickThroughWindow(bar, bar->tabRect(page).center());
        if (!WaitFor([&] { return tabs->currentIndex() == page; },
                     QStringLiteral("the tab \"%1\" shows").arg(tabs->tabText(page)), 10000))
          break;
      }
      // An opened group shows its sliders: a user opens the first.
      auto* group = module->findChild<QAbstractButton*>(QStringLiteral("raw_select_group_0"));
      if (!opened && group && group->isVisible() && OutsideWindow(group).isEmpty()) {
        ClickThroughWindow(group, group->rect().center());
        opened = true;
      }
      int here = 0;
      QStringList out;
      // Settled once every control lies inside (a fact the check below reports otherwise).
      const bool settled = QTest::qWaitFor(
          [&] {
            out = ControlsOutside(*module, &here);
            return out.isEmpty();
          },
          5000);
      if (!settled) std::printf("RAW development window: page %d keeps controls outside\n", page);
      controls += here;
      outside << out;
      Shot(QStringLiteral("raw_development_window"));
    }
    std::printf("window %-34s %5dx%-5d %s %d of %d controls inside the window and the screen\n",
                "RAW development controls", module->width(), module->height(), tabs ? "in tabs" : "side by side",
                int(controls - outside.size()), controls);
    std::fflush(stdout);
    Check(opened, QStringLiteral("RAW development window: its first group could not be opened"));
    Check(controls > 20 && outside.isEmpty(),
          QStringLiteral("RAW development window: %1 controls, %2 outside:\n%3")
              .arg(controls)
              .arg(outside.size())
              .arg(outside.join(QLatin1Char('\n'))));
    if (auto* close = module->findChild<QAbstractButton*>(QStringLiteral("raw_close")))
      ClickWhereShown(close, QStringLiteral("the RAW window's Close"));
    if (module->isVisible()) module->close();
  });
  ClickMenu(w, "rawModuleAct");
  user.checkDone(QStringLiteral("Bearbeiten › Raw Adjust Window"));
}

QAbstractButton* ButtonOf(QMessageBox& box, const QString& text) {
  for (QAbstractButton* b : box.buttons())
    if (b->text().remove(QLatin1Char('&')) == text) return b;
  return nullptr;
}

// A message box: checked in view, then the button of that text clicked
// where the screen shows it.
CUser::Step AnswerShown(const QString& what, const QString& text, const QString& button) {
  return [what, text, button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr, what + QStringLiteral(" expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    CheckInView(*box, what);
    if (HDRMainWindow* main = MainWindow()) CheckCentred(*box, *main, what);
    Shot(what);
    Check(box->text() == text, QStringLiteral("%1 reads \"%2\"").arg(what, box->text()));
    QAbstractButton* b = ButtonOf(*box, button);
    if (!Check(b != nullptr, QStringLiteral("%1 has no button \"%2\"").arg(what, button))) {
      box->reject();
      return;
    }
    ClickWhereShown(b, QStringLiteral("the button \"%1\"").arg(button));
  };
}

QString MainTr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The check finds a box that collapsed (a size that cuts its text and its
// buttons): it is able to fail.
void CheckFindsACollapsedBox(HDRMainWindow& w) {
  HDRMessageBox box(&w, QMessageBox::Information, MainTr("Stapelverarbeitung Infobox Überschrift"),
                    MainTr("Stapelverarbeitung Infobox Text bei erstem Aufruf"), QString(), MainTr("Weiter"));
  box.setWindowModality(Qt::NonModal);
  box.show();
  if (!WaitFor([&] { return box.windowHandle() && box.windowHandle()->isExposed(); },
               QStringLiteral("the planted box shows"), 20000))
    return;
  box.setFixedSize(150, 59);
  QStringList problems;
  Check(QTest::qWaitFor(
            [&] {
              problems = Problems(box);
              return box.size() == QSize(150, 59) && !problems.isEmpty();
            },
            5000),
        QStringLiteral("the check passes a message box held at 150 x 59"));
  Shot(QStringLiteral("planted_collapsed_box"));
  std::printf("the planted box collapsed to 150x59: %s\n", qPrintable(problems.join(QStringLiteral("; "))));
  box.close();
}

QString Photo() { return Work(QStringLiteral("fit.jpg")); }

QStringList Arguments(const QString& scenario) {
  if (scenario == QLatin1String("windows_fit_1")) {
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
    QSettings(QDir::homePath() + QStringLiteral("/Vexo/language.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("locale"), QStringLiteral("fr_FR"));
  }
  QImage photo(1800, 1200, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 128));
  Check(photo.save(Photo(), "JPG", 90), QStringLiteral("the photo could not be written"));
  return {Photo()};
}

void Drive(HDRMainWindow& w, CUser& user, int) {
  const double factor =
      qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") ? 1.0 : std::atof(qgetenv("QT_SCALE_FACTOR").constData());
  QScreen* screen = w.screen();
  if (!Check(screen && qFuzzyCompare(screen->devicePixelRatio(), factor),
             QStringLiteral("the screen does not scale by QT_SCALE_FACTOR")))
    return;
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  std::printf("screen %dx%d at %.1f: %dx%d logical\n", int(screen->geometry().width() * factor + 0.5),
              int(screen->geometry().height() * factor + 0.5), factor, screen->availableGeometry().width(),
              screen->availableGeometry().height());
  {
    QScreen* s = w.screen();
    const QRect frame = w.windowHandle() ? w.windowHandle()->frameGeometry() : w.frameGeometry();
    Check(s && s->availableGeometry().contains(frame),
          QStringLiteral("the main window's frame %1 leaves the screen").arg(Text(frame)));
  }
  Shot(QStringLiteral("main_window"));

  // The work a user has done: a preset of the presets dock.
  auto* presets = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (Check(presets != nullptr, QStringLiteral("no presets dock")) &&
      WaitFor([&] { return presets->m_pPresetGroupBoxes.size() > 1; }, QStringLiteral("the presets dock's tiles")))
    ApplyPresetTile(w, presets->m_pPresetGroupBoxes[1]->m_pPostProcessing->m_strDisplayName);

  CheckFindsACollapsedBox(w);
  CheckRawModule(w, user);

  QList<QWidget*> windows;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != &w && top->parentWidget() == &w && !qobject_cast<QDockWidget*>(top) && !qobject_cast<QMenu*>(top) &&
        (top->windowType() == Qt::Window || top->windowType() == Qt::Dialog || top->windowType() == Qt::Tool))
      windows << top;
  Check(windows.size() >= 10, QStringLiteral("only %1 windows found").arg(windows.size()));
  for (QWidget* window : windows) {
    const QString name = NameOf(*window);
    const Qt::WindowModality modality = window->windowModality();
    window->setWindowModality(Qt::NonModal);  // looked at, not answered
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (window->isAncestorOf(b)) buttons << b;  // not those of its own sub-windows
    window->show();
    if (WaitFor(
            [&] { return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed(); },
            name + QStringLiteral(" is shown"), 20000)) {
      CheckInView(*window, name);
      if (name == QLatin1String("color_adjust_window") &&
          !window->findChild<QScrollArea*>(QStringLiteral("screen_fit_scroll")))
        CheckColourButtons(*window);
      // The batch window (the image-data browser is the same window in
      // another mode): its source and target folders' buttons.
      if (name == QLatin1String("batch_window")) CheckFolderButtons(*window, name);
      // A window laid out for the screen keeps every button it had.
      int lost = 0;
      for (const QPointer<QAbstractButton>& b : buttons) lost += (!b || !window->isAncestorOf(b)) ? 1 : 0;
      Check(lost == 0, name + QStringLiteral(": %1 of its buttons are gone after it was fitted").arg(lost));
      Shot(name);
    }
    window->close();
    window->setWindowModality(modality);
    QApplication::processEvents();
  }

  CheckDialogsCentred(w, user);

  // Datei › Bilddaten-Browser...: the photo's unsaved work is given up
  // first (the discard question answered by its visible "Yes"), then the
  // batch window opens as the image-data browser.
  const QString question = MainTr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
  user.expect(QStringLiteral("discard question before the browser"),
              AnswerShown(QStringLiteral("discard question before the browser"), question, MainTr("Ja")));
  user.expect(QStringLiteral("the image-data browser"), [&](QWidget* browser) {
    if (!Check(browser->objectName() == QLatin1String("batch_window"),
               QStringLiteral("the image-data browser expected, got %1").arg(NameOf(*browser)))) {
      browser->close();
      return;
    }
    CheckInView(*browser, QStringLiteral("image-data browser"));
    CheckFolderButtons(*browser, QStringLiteral("image-data browser"));
    Shot(QStringLiteral("image_browser"));
    browser->close();
  });
  ClickMenu(w, "imageBrowserAct");
  user.checkDone(QStringLiteral("the image-data browser"));

  // Extras › Stapelverarbeitung: the first call's notice, read whole and
  // answered by its visible Continue, then the batch window.
  user.expect(QStringLiteral("batch notice"),
              AnswerShown(QStringLiteral("batch notice"),
                          MainTr("Stapelverarbeitung Infobox Text bei erstem Aufruf"), MainTr("Weiter")));
  user.expect(QStringLiteral("batch window"), [&](QWidget* batch) {
    if (!Check(batch->objectName() == QLatin1String("batch_window"),
               QStringLiteral("the batch window expected, got %1").arg(NameOf(*batch)))) {
      batch->close();
      return;
    }
    CheckInView(*batch, QStringLiteral("batch window"));
    CheckFolderButtons(*batch, QStringLiteral("batch window"));
    Shot(QStringLiteral("batch_window_opened"));
    batch->close();
  });
  ClickMenu(w, "batchProcessingAct");
  user.checkDone(QStringLiteral("Extras › Stapelverarbeitung"));

  // The photo again, through Datei › open, and a preset on it: the work
  // the user is asked about when quitting.
  if (OpenThroughMenu(w, user, Photo()) && presets &&
      WaitFor([&] { return presets->m_pPresetGroupBoxes.size() > 1; }, QStringLiteral("the presets dock's tiles")))
    ApplyPresetTile(w, presets->m_pPresetGroupBoxes[1]->m_pPostProcessing->m_strDisplayName);
}

// Datei › Beenden with the unsaved preset: the discard question's visible
// "No" keeps the program and the work, then its visible "Yes" ends it.
void Quit(HDRMainWindow& w, CUser& user, int) {
  const QString question = MainTr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
  if (!Check(winlookup::Action(w, "saveProjectAct")->isEnabled(),
             QStringLiteral("the preset is no unsaved work"))) {
    QuitThroughMenu(w, user);
    return;
  }
  user.expect(QStringLiteral("discard question"),
              AnswerShown(QStringLiteral("discard question"), question, MainTr("Nein")));
  ClickMenu(w, "exitAct");
  user.checkDone(QStringLiteral("Datei › Beenden, answered no"));
  Check(w.isVisible() && winlookup::Action(w, "saveProjectAct")->isEnabled(),
        QStringLiteral("\"No\" did not keep the program and the work"));
  Shot(QStringLiteral("work_kept"));
  user.expect(QStringLiteral("discard question again"),
              AnswerShown(QStringLiteral("discard question again"), question, MainTr("Ja")));
  ClickMenu(w, "exitAct");
}

// The colour module in English and German on the full HD screen at 1 (the
// walk above sees it in French): "Save layers" and "Load layers" whole.
QStringList ColourArguments(const char* locale) {
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
  QSettings(QDir::homePath() + QStringLiteral("/Vexo/language.ini"), QSettings::IniFormat)
      .setValue(QStringLiteral("locale"), QLatin1String(locale));
  return Arguments(QStringLiteral("colour_buttons"));
}

// The post-processing dock's colour-module button opens the window as a
// user opens it; its Close ends it.
void ColourButtons(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  CToolWindowPanels* tools = ColourModulePanels(w);
  if (!tools) return;
  user.expect(QStringLiteral("colour module"), [](QWidget* module) {
    if (!Check(module->objectName() == QLatin1String("color_adjust_window"),
               QStringLiteral("the colour module expected, got %1").arg(NameOf(*module)))) {
      module->close();
      return;
    }
    WaitShown(module, QStringLiteral("the colour module"));
    CheckInView(*module, QStringLiteral("color_adjust_window"));
    CheckColourButtons(*module);
    Shot(QStringLiteral("colour_module"));
    auto* close = module->findChild<QAbstractButton*>(QStringLiteral("cm_close"));
    if (Check(close != nullptr, QStringLiteral("the colour module has no Close")))
      ClickWhereShown(close, QStringLiteral("the colour module's Close"));
    if (module->isVisible()) module->close();
  });
  ClickInScrollArea(tools->m_pColorModuleOpenButton);
  user.checkDone(QStringLiteral("the colour-module button"));
}

// --- screen_edges: the floating windows, the progress window and a long box ------------

QString GpsPhoto() { return Work(QStringLiteral("gps.jpg")); }

// A camera's photo with a GPS position: the EXIF window shows its map button.
QStringList EdgesArguments() {
  QImage image(1200, 800, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 140));
  Check(testsupport::WriteCameraJpeg(image, GpsPhoto(), 90) &&
            QProcess::execute(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-GPSLatitude=48.1"),
                 QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-GPSLongitude=11.5"),
                 QStringLiteral("-GPSLongitudeRef=E"), GpsPhoto()}) == 0,
        QStringLiteral("the camera photo could not be written"));
  return {GpsPhoto()};
}

// Why the widget is not whole inside each widget that holds it, or nothing.
QString ClippedByParent(const QWidget* w) {
  const QRect at = OnScreen(w);
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (!OnScreen(p).contains(at))
      return QStringLiteral("at %1, cut by %2 at %3").arg(Text(at), NameOf(*p), Text(OnScreen(p)));
  return {};
}

// What is wrong with a dock the user opened: a floating one's frame off
// the screen, a docked one's outside the main window.
QStringList DockProblems(HDRMainWindow& w, QDockWidget& dock) {
  if (!dock.isFloating()) {
    const QRect inWindow(dock.mapTo(&w, QPoint(0, 0)), dock.size());
    if (w.rect().contains(inWindow)) return {};
    return {QStringLiteral("docked at %1, outside the main window's %2").arg(Text(inWindow), Text(w.rect()))};
  }
  QScreen* screen = dock.screen();
  if (!screen) return {QStringLiteral("no screen")};
  const QRect frame = FrameNow(dock);
  if (screen->availableGeometry().contains(frame)) return {};
  return {
      QStringLiteral("its frame %1 leaves the screen's %2").arg(Text(frame), Text(screen->availableGeometry()))};
}

// View's entry shows its dock: on the screen, every button of it in view
// once the user scrolls to it (the EXIF window's map button at the end of
// its list), under a window manager its frame on the X server's screen.
void CheckDockShown(HDRMainWindow& w, const char* action) {
  QList<QDockWidget*> before;
  for (QDockWidget* d : w.findChildren<QDockWidget*>())
    if (d->isVisible()) before << d;
  if (!ClickMenu(w, action)) return;
  QDockWidget* dock = nullptr;
  const bool shown = WaitFor(
      [&] {
        for (QDockWidget* d : w.findChildren<QDockWidget*>())
          if (d->isVisible() && !before.contains(d)) dock = d;
        return dock && userpath::OnScreen(dock->window());
      },
      QStringLiteral("%1 shows its window").arg(QLatin1String(action)), 30000);
  if (!shown) return;
  const QString what = dock->objectName();
  QStringList problems;
  (void)QTest::qWaitFor(
      [&] {
        problems = DockProblems(w, *dock);
        return problems.isEmpty();
      },
      5000);
  std::printf("window %-34s %5dx%-5d frame %s %s\n", qPrintable(what), dock->width(), dock->height(),
              qPrintable(Text(FrameNow(*dock))), dock->isFloating() ? "floating" : "docked");
  std::fflush(stdout);
  Check(problems.isEmpty(), what + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
  if (dock->isFloating() && !qEnvironmentVariableIsEmpty("VEXO_XVFB_WM")) {
    QScreen* screen = dock->screen();
    const QRect server = ServerFrame(*dock);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QRect pixels(QPoint(0, 0), (QSizeF(screen ? screen->geometry().size() : QSize()) * ratio).toSize());
    Check(!server.isEmpty() && pixels.contains(server),
          QStringLiteral("%1: the frame %2 on the X server leaves its %3x%4 screen")
              .arg(what, Text(server))
              .arg(pixels.width())
              .arg(pixels.height()));
  }
  // Every section of the EXIF window opened, as a user reads them all: the
  // list then scrolls, the map button at its end.
  for (HDRCollapsible* section : dock->findChildren<HDRCollapsible*>()) {
    if (!section->isVisibleTo(dock) || section->IsOpened()) continue;
    if (!ClickInScrollArea(section->m_pTitleLabel)) break;
    WaitFor([&] { return section->IsOpened(); }, QStringLiteral("%1 opens its section").arg(what), 10000);
  }
  int buttons = 0;
  for (QAbstractButton* b : dock->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(dock) || b->size().isEmpty()) continue;
    ++buttons;
    if (!ScrollIntoView(b)) continue;
    QString why;
    (void)QTest::qWaitFor(
        [&] {
          why = OutOfView(b);
          if (why.isEmpty()) why = ClippedByParent(b);
          return why.isEmpty();
        },
        2000);
    Check(why.isEmpty(), QStringLiteral("%1: its button \"%2\" is cut, %3").arg(what, NameOf(*b), why));
  }
  std::printf("window %-34s %d buttons checked in view\n", qPrintable(what), buttons);
  Shot(what);
  if (QLatin1String(action) == QLatin1String("showExifAct")) {
    auto* map = dock->findChild<QAbstractButton*>(QStringLiteral("exif_gps_button"));
    Check(map && map->isVisibleTo(dock), QStringLiteral("the EXIF window shows no map button for a GPS photo"));
  }
  ClickMenu(w, action);
  WaitFor([&] { return !dock->isVisible(); }, QStringLiteral("%1 closes its window").arg(QLatin1String(action)),
          10000);
}

// File › load single image… of a text file: the progress window that
// reports the refusal stands centred on the main window while the user
// reads it, and its Continue ends it.
void CheckProgressCentred(HDRMainWindow& w, CUser& user) {
  const QString notes = WriteTextAsPhoto(QStringLiteral("notes.jpg"));
  if (notes.isEmpty()) return;
  struct SSeen {
    bool continued = false;
    QString off;
    QElapsedTimer since;
  };
  auto seen = std::make_shared<SSeen>();
  QTimer poll;
  // The report waits inside the job's loop: a timer looks at it, and never
  // waits in its own turn.
  QObject::connect(&poll, &QTimer::timeout, [&w, &poll, seen] {
    QWidget* window = VisibleTopLevel("HDRProgressWindow");
    auto* proceed = window ? window->findChild<QPushButton*>(QStringLiteral("progress_continue")) : nullptr;
    if (seen->continued || !proceed || !proceed->isVisible() || !userpath::OnScreen(proceed)) return;
    if (!seen->since.isValid()) seen->since.start();
    seen->off = OffCentre(*window, w);
    if (!seen->off.isEmpty() && seen->since.elapsed() < 5000) return;
    std::printf("window %-34s frame %s over its window's %s\n", "progress window",
                qPrintable(Text(FrameNow(*window))), qPrintable(Text(FrameNow(w))));
    std::fflush(stdout);
    Shot(QStringLiteral("progress_report"));
    seen->continued = true;
    poll.stop();
    Click(proceed);
  });
  poll.start(50);
  user.expect(QStringLiteral("open dialog"), TypeFileName(notes));
  ClickMenu(w, "loadImageAct");
  user.checkDone(QStringLiteral("File › load single image…"));
  if (!WaitFor([&] { return seen->continued; }, QStringLiteral("the refusal is reported"))) return;
  Check(seen->off.isEmpty(),
        QStringLiteral("the progress window does not stand centred on its window: ") + seen->off);
}

// A question that lists many files (a series of 80 photos that did not
// load): on the screen, centred on its window, its text readable, scrolling
// where the screen is too low in a view as high as the screen leaves, its
// Yes and No in view.
void CheckManyFilesBox(HDRMainWindow& w) {
  QStringList names;
  for (int i = 0; i < 80; ++i)
    names << QDir::toNativeSeparators(
        Work(QStringLiteral("series/exposure_%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
  HDRMessageBox box(&w, QMessageBox::Question, MainTr("Fehler beim Laden"),
                    names.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                        MainTr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"),
                    MainTr("Ja"), MainTr("Nein"));
  box.setWindowModality(Qt::NonModal);
  box.show();
  if (!WaitFor([&] { return box.windowHandle() && box.windowHandle()->isExposed(); },
               QStringLiteral("the many-files box shows"), 20000))
    return;
  CheckInView(box, QStringLiteral("many-files message box"));
  CheckCentred(box, w, QStringLiteral("many-files message box"));
  std::printf("many-files message box: frame %s on the screen's %s\n", qPrintable(Text(FrameNow(box))),
              qPrintable(Text(box.screen() ? box.screen()->availableGeometry() : QRect())));
  Check(box.buttons().size() == 2, QStringLiteral("the many-files box has %1 buttons").arg(box.buttons().size()));
  // Its text takes the height the screen leaves: more of the list is read
  // at once than a few lines.
  const int room = box.screen() ? box.screen()->availableGeometry().height() : 0;
  Check(FrameNow(box).height() >= room * 3 / 4,
        QStringLiteral("the many-files box is %1 px high on a screen %2 px high")
            .arg(FrameNow(box).height())
            .arg(room));
  Shot(QStringLiteral("many_files_box"));
  box.close();
}

// On a screen of 683 x 384 the File menu stands in columns past the screen's
// edge: the program is ended with its shortcut.
void QuitByShortcut(HDRMainWindow& w, CUser&, int) { PressShortcut(w, "exitAct"); }

void Edges(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (Run().scenario.endsWith(QLatin1String("_max"))) {
    // What the window manager's maximise button does.
    w.showMaximized();
    if (!WaitFor([&] { return w.isMaximized(); }, QStringLiteral("the window is maximised"), 10000)) return;
  }
  QScreen* screen = w.screen();
  if (!Check(screen != nullptr, QStringLiteral("no screen"))) return;
  WaitFor([&] { return screen->availableGeometry().contains(FrameNow(w)); },
          QStringLiteral("the main window's frame %1 lies on the screen").arg(Text(FrameNow(w))), 10000);
  std::printf("screen %s logical, the main window's frame %s%s\n", qPrintable(Text(screen->availableGeometry())),
              qPrintable(Text(FrameNow(w))), w.isMaximized() ? " maximised" : "");
  Shot(QStringLiteral("main_window"));
  for (const char* action : {"showExifAct", "showHistogramMenuAct", "compareWindowAct"}) CheckDockShown(w, action);
  CheckProgressCentred(w, user);
  CheckManyFilesBox(w);
}

// CTest: Program.TheColourModulesLayerFileButtonsShowWholeInEnglish colour_buttons_en ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("colour_buttons_en"), [](int) { return ColourArguments("en_GB"); }, &ColourButtons,
                nullptr});
// CTest: Program.TheColourModulesLayerFileButtonsShowWholeInGerman colour_buttons_de ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("colour_buttons_de"), [](int) { return ColourArguments("de_DE"); }, &ColourButtons,
                nullptr});

// One scenario per screen setup, so each keeps its screenshots apart.
// CTest: Program.EveryWindowFitsAFullHdScreenInFrenchUnderAWindowManager windows_fit_1 ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("windows_fit_1"), [](int) { return Arguments(QStringLiteral("windows_fit_1")); },
                &Drive, &Quit});
// CTest: Program.EveryWindowFitsTheScreenScaledByOneAndAHalf windows_fit_1_5 ENV VEXO_XVFB_SCREEN=1920x1080x24
// CTest+ QT_SCALE_FACTOR=1.5
// CTest: Program.EveryWindowFitsTheScreenScaledByOneAndAHalfUnderAWindowManager windows_fit_1_5 ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=1.5 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("windows_fit_1_5"),
                [](int) { return Arguments(QStringLiteral("windows_fit_1_5")); }, &Drive, &Quit});
// CTest: Program.EveryWindowFitsTheScreenScaledByTwo windows_fit_2 ENV VEXO_XVFB_SCREEN=1920x1080x24
// CTest+ QT_SCALE_FACTOR=2
// CTest: Program.EveryWindowFitsTheScreenScaledByTwoUnderAWindowManager windows_fit_2 ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=2 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("windows_fit_2"), [](int) { return Arguments(QStringLiteral("windows_fit_2")); },
                &Drive, &Quit});
// CTest: Program.EveryWindowFitsA1366By768ScreenUnderAWindowManager windows_fit_small ENV
// CTest+ VEXO_XVFB_SCREEN=1366x768x24 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("windows_fit_small"),
                [](int) { return Arguments(QStringLiteral("windows_fit_small")); }, &Drive, &Quit});

// The floating windows, the progress window and a long question, at 1.5, 2
// and 1366 x 768 (there also at 2), the main window as it opens and
// maximised.
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitAtOneAndAHalf screen_edges_1_5 ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=1.5 VEXO_XVFB_WM=openbox
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitAtOneAndAHalfMaximised screen_edges_1_5_max ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=1.5 VEXO_XVFB_WM=openbox
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitAtTwo screen_edges_2 ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=2 VEXO_XVFB_WM=openbox
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitAtTwoMaximised screen_edges_2_max ENV
// CTest+ VEXO_XVFB_SCREEN=1920x1080x24 QT_SCALE_FACTOR=2 VEXO_XVFB_WM=openbox
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitA1366By768Screen screen_edges_small ENV
// CTest+ VEXO_XVFB_SCREEN=1366x768x24 VEXO_XVFB_WM=openbox
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitA1366By768ScreenMaximised screen_edges_small_max ENV
// CTest+ VEXO_XVFB_SCREEN=1366x768x24 VEXO_XVFB_WM=openbox
// CTest: Program.TheFloatingWindowsProgressAndALongQuestionFitA1366By768ScreenAtTwo screen_edges_small_2 ENV
// CTest+ VEXO_XVFB_SCREEN=1366x768x24 QT_SCALE_FACTOR=2 VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("screen_edges_1_5"), [](int) { return EdgesArguments(); }, &Edges, nullptr});
VEXO_USER_PATH({QStringLiteral("screen_edges_1_5_max"), [](int) { return EdgesArguments(); }, &Edges, nullptr});
VEXO_USER_PATH({QStringLiteral("screen_edges_2"), [](int) { return EdgesArguments(); }, &Edges, nullptr});
VEXO_USER_PATH({QStringLiteral("screen_edges_2_max"), [](int) { return EdgesArguments(); }, &Edges, nullptr});
VEXO_USER_PATH({QStringLiteral("screen_edges_small"), [](int) { return EdgesArguments(); }, &Edges, nullptr});
VEXO_USER_PATH({QStringLiteral("screen_edges_small_max"), [](int) { return EdgesArguments(); }, &Edges, nullptr});
VEXO_USER_PATH({QStringLiteral("screen_edges_small_2"), [](int) { return EdgesArguments(); }, &Edges,
                &QuitByShortcut});

}  // namespace
