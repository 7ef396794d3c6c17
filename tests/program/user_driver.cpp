#include "program/user_driver.h"

#include <FreeImage.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "mainwindow/main_window.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "operators/families.h"
#include "mainwindow/series_link.h"
#include "mainwindow/start_page_controller.h"
#include "gui/mainwindow/preset_tile_click.h"
#include "gui/mainwindow/window_lookup.h"
#include "postprocessing/pp_list_widgets.h"
#include "util/desktop_utils.h"

int VexoProgramEntry(int argc, char** argv);

namespace userpath {

SRun& Run() {
  static SRun run;
  return run;
}

QString Work(const QString& name) { return Run().work + QLatin1Char('/') + name; }

void Shot(const QString& step) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  SRun& run = Run();
  const QString name = QStringLiteral("%1/session%2_%3_%4.png")
                           .arg(run.out)
                           .arg(run.session)
                           .arg(++run.shots, 2, 10, QLatin1Char('0'))
                           .arg(step);
  // Repaints still waiting are drawn first, so the shot shows the state the
  // checks just read (a pixmap set a moment ago), not the frame before.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  // Light compression: a fifth larger than the default, a quarter of its
  // time (some 0.1 s a shot against 0.4, and a run takes hundreds).
  screen->grabWindow(0).save(name, "PNG", 80);
}

void Fail(const QString& what) {
  ++Run().failures;
  std::fprintf(stderr, "FAILED (%s, session %d): %s\n", Run().scenario.toLocal8Bit().constData(), Run().session,
               what.toLocal8Bit().constData());
  Shot(QStringLiteral("failure"));
}

bool Check(bool condition, const QString& what) {
  if (!condition) Fail(what);
  return condition;
}

bool WaitFor(const std::function<bool()>& condition, const QString& what, int ms) {
  return Check(QTest::qWaitFor(condition, ms), QStringLiteral("timed out waiting: ") + what);
}

QStringList WriteGreyGradientPhoto(const QString& path, int w, int h) {
  QImage photo(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) photo.setPixel(x, y, qRgb(90, 90 + x * 20 / w, 100));
  Check(photo.save(path, "PNG"), QStringLiteral("the photo could not be written"));
  return QStringList{path};
}

HDRMainWindow* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<HDRMainWindow*>(w)) return main;
  return nullptr;
}

QWidget* VisibleTopLevel(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(className) && w->isVisible()) return w;
  return nullptr;
}

CUser::CUser() {
  connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
  m_timer.start(100);
}

void CUser::expect(const QString& what, Step step) {
  // A window closed since it was answered may open again as the next one.
  if (m_last && !m_last->isVisible()) m_last = nullptr;
  m_steps.push_back({what, std::move(step)});
}

void CUser::checkDone(const QString& after) {
  for (const auto& s : m_steps) Fail(after + QStringLiteral(": the ") + s.first + QStringLiteral(" never opened"));
  m_steps.clear();
}

void CUser::look() {
  QWidget* modal = QApplication::activeModalWidget();
  // A window shown again after it closed (one instance run twice), or any
  // window once no modal one is up, is a new modal window for the user.
  if (!modal || (m_last && !m_last->isVisible())) m_last = nullptr;
  if (!modal || modal == m_last || !modal->isVisible()) return;
  // The progress window of a running job is modal too; it is the job's,
  // not a question to the user.
  if (modal->inherits("HDRProgressWindow")) return;
  m_last = modal;
  if (m_steps.empty()) {
    Fail(QStringLiteral("an unexpected window \"%1\" (%2)")
             .arg(modal->windowTitle(), QLatin1String(modal->metaObject()->className())));
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    else modal->close();
    return;
  }
  auto step = std::move(m_steps.front());
  m_steps.pop_front();
  Shot(QString(step.first).replace(QLatin1Char(' '), QLatin1Char('_')));
  step.second(modal);
}

// The dialog first becomes the active window; an open list of the name
// completer takes a Return for itself, so Esc closes it, as a user does.
CUser::Step TypeFileName(const QString& path) {
  return [path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(dialog != nullptr, QStringLiteral("a file dialog expected, got ") +
                                      modal->metaObject()->className() +
                                      (box ? QStringLiteral(" \"%1\"").arg(box->text()) : QString()))) {
      modal->close();
      return;
    }
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!Check(edit != nullptr, QStringLiteral("the file dialog has no name field"))) {
      dialog->reject();
      return;
    }
    Check(QTest::qWaitForWindowActive(dialog), QStringLiteral("the file dialog never became active"));
    // The dialog lists its folder while it opens; a name typed meanwhile can
    // be cleared by the list arriving, so a user who sees the field empty
    // types it again. A pacing pause before the typing.
    QTest::qWait(300);
    for (int attempt = 0; attempt < 4 && dialog->isVisible(); ++attempt) {
      if (edit->text() != path) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, path);
      }
      if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
      QTest::keyClick(edit, Qt::Key_Return);
      (void)QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 200);
    }
    if (!Check(!dialog->isVisible(), QStringLiteral("the file dialog did not take ") + path)) dialog->reject();
  };
}

namespace {

QMessageBox* ExpectMessageBox(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (!Check(box != nullptr, QStringLiteral("a message box expected, got ") + modal->metaObject()->className()))
    modal->close();
  return box;
}

}  // namespace

CUser::Step AnswerYes() {
  return [](QWidget* modal) {
    QMessageBox* box = ExpectMessageBox(modal);
    if (!box) return;
    for (QAbstractButton* b : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(b);
      if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    Fail(QStringLiteral("the question \"%1\" has no accepting button").arg(box->text()));
    box->reject();
  };
}

CUser::Step AnswerButton(const QString& text) {
  return [text](QWidget* modal) {
    QMessageBox* box = ExpectMessageBox(modal);
    if (!box) return;
    QStringList seen;
    for (QAbstractButton* b : box->buttons()) {
      if (b->text().remove(QLatin1Char('&')) == text) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
      seen << b->text();
    }
    Fail(QStringLiteral("the question \"%1\" has no button \"%2\" (it has %3)")
             .arg(box->text(), text, seen.join(QStringLiteral(", "))));
    box->reject();
  };
}

CUser::Step AnswerDiscard(bool discard) {
  return [discard](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr,
               QStringLiteral("the discard question expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(box);
    Shot(discard ? QStringLiteral("discard_yes") : QStringLiteral("discard_no"));
    const QString question =
        QCoreApplication::translate("HDRMainWindow", "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    Check(box->text() == question, QStringLiteral("the question reads: ") + box->text());
    for (QAbstractButton* b : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(b);
      const bool yes = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
      if (yes == discard) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    Fail(QStringLiteral("the discard question lacks a button"));
    box->reject();
  };
}

// Mean of channel c over the cell (cx, cy) of a grid of kCells x kCells,
// in 0..1, of a top-down RGB image of 16-bit values.
namespace {

constexpr int kCells = 8;
double CellMean(const uint16_t* rgb, int w, int h, int cx, int cy, int c) {
  const int x0 = cx * w / kCells, x1 = (cx + 1) * w / kCells, y0 = cy * h / kCells, y1 = (cy + 1) * h / kCells;
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) sum += rgb[(size_t(y) * w + x) * 3 + c];
  return sum / (double(x1 - x0) * (y1 - y0) * 65535.0);
}

}  // namespace

void CheckMatchesPreview(HDRMainWindow& w, const QString& path) {
  FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                    QFile::encodeName(path).constData(), 0);
  if (!Check(loaded != nullptr, QStringLiteral("unreadable: ") + path)) return;
  FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(loaded);
  FreeImage_Unload(loaded);
  if (!Check(rgb16 != nullptr, QStringLiteral("no 16-bit copy of ") + path)) return;
  const int rw = int(FreeImage_GetWidth(rgb16)), rh = int(FreeImage_GetHeight(rgb16));
  std::vector<uint16_t> result(size_t(rw) * rh * 3);
  for (int y = 0; y < rh; ++y) {  // bottom-up rows, red first
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, rh - 1 - y));
    for (int x = 0; x < rw; ++x) {
      uint16_t* p = &result[(size_t(y) * rw + x) * 3];
      p[0] = row[x].red;
      p[1] = row[x].green;
      p[2] = row[x].blue;
    }
  }
  FreeImage_Unload(rgb16);
  double worst = 1;
  QString where = QStringLiteral("no post-processed preview");
  auto compare = [&] {
    int pw = 0, ph = 0;
    const uint16_t* preview = w.getPostProcessingImageData(&pw, &ph);
    if (!preview || pw < kCells || ph < kCells || rw < kCells || rh < kCells) return false;
    worst = 0;
    for (int cy = 0; cy < kCells; ++cy)
      for (int cx = 0; cx < kCells; ++cx)
        for (int c = 0; c < 3; ++c) {
          const double d =
              std::abs(CellMean(result.data(), rw, rh, cx, cy, c) - CellMean(preview, pw, ph, cx, cy, c));
          if (d > worst) {
            worst = d;
            where = QStringLiteral("cell %1, %2, channel %3").arg(cx).arg(cy).arg(c);
          }
        }
    return worst < 0.03;
  };
  // The preview may still be computing the chain a click has just set.
  (void)QTest::qWaitFor(compare, 20000);
  Check(worst < 0.03,
        QStringLiteral("%1 differs from the preview's chain by %2 (%3)").arg(path).arg(worst).arg(where));
}

// The compare window of the render: its title (to check) and its Accept button.
CUser::Step AcceptCompare(QString* title) {
  return [title](QWidget* modal) {
    if (!Check(modal->objectName() == QLatin1String("super_resolution_compare_window"),
               QStringLiteral("the compare window expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(modal);
    // A pacing pause: the user looks at the comparison before the click.
    QTest::qWait(300);
    if (title) *title = modal->windowTitle();
    Shot(QStringLiteral("compare_window"));
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window has no Accept button"))) {
      modal->close();
      return;
    }
    QTest::mouseClick(accept, Qt::LeftButton);
  };
}

// Types the name into the file dialog's field and presses Return once.
static void TypeAndReturn(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!Check(edit != nullptr, QStringLiteral("the file dialog has no name field"))) return;
  for (int attempt = 0; attempt < 4 && edit->text() != name; ++attempt) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, name);
    // A fixed wait: the loop's check is that the dialog's folder list did
    // not clear the name meanwhile.
    QTest::qWait(150);
  }
  if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Picks the file type in the dialog's type box with the mouse and the keys.
void ChooseFileType(QFileDialog* dialog, const QString& type) {
  auto* box = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!Check(box != nullptr, QStringLiteral("the file dialog has no type box"))) return;
  const int wanted = box->findText(type);
  if (!Check(wanted >= 0, QStringLiteral("the type box has no ") + type)) return;
  QTest::mouseClick(box, Qt::LeftButton);
  if (!WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, QStringLiteral("the type list opens"),
               5000))
    return;
  QAbstractItemView* list = box->view();
  (void)QTest::qWaitForWindowExposed(list->window());
  // A pacing pause before pointing at the entry.
  QTest::qWait(200);
  const QRect item = list->visualRect(box->model()->index(wanted, 0));
  // The list takes no click in its first moments: the user points at the
  // entry, waits and presses Return on it if the click was not taken.
  QTest::mouseMove(list->viewport(), item.center());
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  (void)QTest::qWaitFor([&] { return !list->isVisible(); }, 1000);
  if (list->isVisible()) QTest::keyClick(list, Qt::Key_Return);
  (void)QTest::qWaitFor([&] { return box->currentText() == type && dialog->selectedNameFilter() == type; }, 5000);
  Check(box->currentText() == type, QStringLiteral("the type box shows ") + box->currentText());
  Check(dialog->selectedNameFilter() == type,
        QStringLiteral("the dialog's type is ") + dialog->selectedNameFilter());
}

QFileDialog* ExpectSaveDialog(QWidget* modal) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (!Check(dialog != nullptr,
             QStringLiteral("the save dialog expected, got ") + modal->metaObject()->className())) {
    modal->close();
    return nullptr;
  }
  Check(QTest::qWaitForWindowActive(dialog), QStringLiteral("the save dialog never became active"));
  // A pacing pause before the typing, as in TypeFileName.
  QTest::qWait(300);
  return dialog;
}

// The save dialog: optionally a type chosen; a name with an unknown ending
// first (refused in a box while the dialog stays open), then `name`.
CUser::Step SaveAs(const QString& type, const QString& refused, const QString& name) {
  return [type, refused, name](QWidget* modal) {
    QFileDialog* dialog = ExpectSaveDialog(modal);
    if (!dialog) return;
    if (!type.isEmpty()) ChooseFileType(dialog, type);
    if (!refused.isEmpty()) {
      // The refusal runs inside the dialog's Return: it is answered by a
      // watch of its own while the key is still being handled.
      auto refusal = std::make_shared<QString>();
      auto seen = std::make_shared<bool>(false);
      AnswerModalWhenShown([refusal, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        *seen = true;
        *refusal = box->text();
        Shot(QStringLiteral("unknown_ending_refused"));
        Check(box->buttons().size() == 1, QStringLiteral("the refusal has more than one button"));
        if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        return true;
      });
      TypeAndReturn(dialog, refused);
      WaitFor([seen] { return *seen; }, QStringLiteral("the refusal of ") + refused, 10000);
      Check(refusal->contains(QFileInfo(refused).suffix()), QStringLiteral("the refusal reads: ") + *refusal);
      // A fixed wait: the check below is that the dialog does not close in it.
      QTest::qWait(300);
      if (!Check(dialog->isVisible(), QStringLiteral("the save dialog closed on an unknown ending"))) return;
    }
    TypeAndReturn(dialog, name);
    (void)QTest::qWaitFor([&] { return !dialog->isVisible(); }, 500);
    // After the refusal the dialog's button may no longer be the default
    // one that takes Return: the user clicks it.
    if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* save = buttons->button(QDialogButtonBox::Save)) QTest::mouseClick(save, Qt::LeftButton);
    if (!WaitFor([&] { return !dialog->isVisible(); }, QStringLiteral("the save dialog takes ") + name, 10000))
      dialog->reject();
  };
}

// Datei › "Ergebnisbild speichern...", the compare window accepted, the
// dialog answered by `dialog`; waits for `written`.
bool SaveResult(HDRMainWindow& w, CUser& user, CUser::Step dialog, const QString& written, QString* title) {
  user.expect(QStringLiteral("compare window"), AcceptCompare(title));
  user.expect(QStringLiteral("save dialog"), std::move(dialog));
  ClickMenu(w, "saveResultImageAct");
  const bool ok =
      WaitFor([&] { return QFileInfo(written).isFile(); }, QStringLiteral("the result ") + written, 120000);
  user.checkDone(QStringLiteral("saving ") + QFileInfo(written).fileName());
  // The save has ended once its progress window has gone.
  (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000);
  return ok;
}

QImage GrabShown(QWidget* widget) {
  const QRect visible = widget->visibleRegion().boundingRect();
  if (visible.isEmpty()) return QImage();
  const QPoint origin = widget->mapToGlobal(visible.topLeft());
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, origin.x(), origin.y(), visible.width(), visible.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage SettledPreview(QWidget* preview) {
  QImage last;
  WaitFor(
      [&] {
        const QImage now = GrabShown(preview);
        const bool same = !last.isNull() && now == last;
        last = now;
        // A fixed wait: what follows checks that nothing changed in it.
        if (!same) QTest::qWait(500);
        return same;
      },
      QStringLiteral("the preview settles"), 30000);
  return last;
}

QRect PictureIn(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  QRect r;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (image.pixel(x, y) != background) r |= QRect(x, y, 1, 1);
  return r;
}

void ClickMenu(HDRMainWindow& w, const char* actionName) {
  auto* action = w.findChild<QAction*>(QLatin1String(actionName));
  if (!Check(action != nullptr, QStringLiteral("no action ") + actionName)) return;
  QMenuBar* bar = w.menuBar();
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (!menu || !menu->actions().contains(action)) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    if (!WaitFor([menu] { return menu->isVisible(); }, QStringLiteral("the menu ") + top->text())) return;
    (void)QTest::qWaitForWindowExposed(menu);
    Check(action->isEnabled(), QStringLiteral("the menu entry is disabled: ") + action->text());
    Shot(QStringLiteral("menu_") + QLatin1String(actionName));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return;
  }
  Fail(QStringLiteral("no menu holds ") + actionName);
}

void ClickToolButton(HDRMainWindow& w, const char* actionName) {
  auto* action = w.findChild<QAction*>(QLatin1String(actionName));
  if (!Check(action != nullptr, QStringLiteral("no action ") + actionName)) return;
  for (QToolBar* bar : w.findChildren<QToolBar*>()) {
    if (!bar->isVisible() || !bar->actions().contains(action)) continue;
    QWidget* button = bar->widgetForAction(action);
    if (!button || !button->isVisible()) continue;
    Check(action->isEnabled(), QStringLiteral("the tool button is disabled: ") + action->text());
    QTest::mouseClick(button, Qt::LeftButton);
    return;
  }
  Fail(QStringLiteral("no visible tool button for ") + actionName);
}

bool PressShortcut(HDRMainWindow& w, const char* actionName) {
  auto* action = w.findChild<QAction*>(QLatin1String(actionName));
  if (!Check(action != nullptr, QStringLiteral("no action ") + actionName)) return false;
  const QKeySequence keys = action->shortcut();
  if (!Check(!keys.isEmpty(), QStringLiteral("no shortcut for ") + actionName)) return false;
  Check(action->isEnabled(), QStringLiteral("the shortcut's action is disabled: ") + actionName);
  w.activateWindow();
  (void)QTest::qWaitForWindowActive(&w);
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
  QTest::keySequence(target, keys);
  return true;
}

void ClickInScrollArea(QWidget* widget) {
  for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) {
      area->ensureWidgetVisible(widget);
      break;
    }
  (void)QTest::qWaitFor([widget] { return !widget->visibleRegion().isEmpty(); }, 2000);
  QTest::mouseClick(widget, Qt::LeftButton);
}

void ClickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

void AnswerModalWhenShown(std::function<bool(QWidget*)> answer, int settleMs) {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer), settleMs] {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    poll->stop();
    (void)QTest::qWaitForWindowExposed(modal);
    // A pacing pause: the window is on the screen a moment before its answer.
    QTest::qWait(settleMs);
    // The program may have closed it meanwhile: no one answers a window
    // that has left the screen, so the watch goes on.
    if (!modal || !modal->isVisible()) {
      poll->start(100);
      return;
    }
    if (answer(modal)) poll->deleteLater();
    else poll->start(100);
  });
  poll->start(100);
}

bool SeriesOpen(HDRMainWindow& w) { return w.series() && w.series()->master(); }

HDRPostProcessingDockWidget* ShowOperatorDock(HDRMainWindow& w) {
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  if (!Check(dock != nullptr, QStringLiteral("no post-processing dock"))) return nullptr;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return dock->isVisible() && w.processing().currentChain(); },
               QStringLiteral("the post-processing dock")))
    return nullptr;
  // The expert mode, from the project, shows the chain and the pages.
  if (!Check(dock->m_pExpertModeButton && dock->m_pExpertModeButton->isChecked(),
             QStringLiteral("the dock is not in the expert mode (a path that edits operators starts on its "
                            "editing project)")))
    return nullptr;
  if (QPushButton* b = dock->toolbarButton("m_pToolbarChoosenEffectsButton");
      b && b->isVisible() && !b->isChecked())
    QTest::mouseClick(b, Qt::LeftButton);
  (void)QTest::qWaitFor([&] { return dock->m_pOperatorStackList->isVisible(); }, 5000);
  return dock;
}

namespace {

// The slider's start as its page sets it: the relative default taken to
// the slider's integer steps.
float SliderStart(const SPPControlDefinition& c) {
  const int min = c.iMin, max = std::max(c.iMin, c.iMax);
  if (max == min) return 0.0f;
  const int at = std::clamp(min + int(float(max - min) * float(c.dDefault)), min, max);
  return float(at - min) / float(max - min);
}

std::vector<SPresetRow> StartRowsOf(SPPDefinitionFile& file, const QString& kernel) {
  for (SPPOperatorDefinition& def : file.operators) {
    if (def.strKernel != kernel || !def.bLoadable) continue;
    std::vector<SPresetRow> rows;
    for (const SPPControlDefinition* c : PPControlsByRow(def)) {
      switch (c->eKind) {
        case EPPControl::eSlider: rows.push_back({ePP_SLIDER, {SliderStart(*c)}}); break;
        case EPPControl::ePosition: rows.push_back({ePP_POSITION, {c->fX, c->fY}}); break;
        case EPPControl::eLine: rows.push_back({ePP_LINE, {c->fX1, c->fY1, c->fX2, c->fY2}}); break;
        // The normal layer at full strength.
        case EPPControl::eCombo: rows.push_back({ePP_LAYER, {0.0f, 100.0f}}); break;
        case EPPControl::eGeometry: rows.push_back({ePP_GEO, {}}); break;
        default: Fail(QStringLiteral("a start row of this control kind is not written: ") + kernel); return {};
      }
    }
    return rows;
  }
  Fail(QStringLiteral("no definition of ") + kernel);
  return {};
}

}  // namespace

std::vector<SPresetRow> StartRows(const QByteArray& definitions, const QString& kernel) {
  SPPDefinitionFile file = ReadOperatorDefinitions(definitions);
  return StartRowsOf(file, kernel);
}

std::vector<SPresetRow> StartRows(const QString& kernel) {
  QFile shipped(QStringLiteral(":/operators/PPOperators.xml"));
  if (!Check(shipped.open(QIODevice::ReadOnly), QStringLiteral("the shipped operator definitions cannot be read")))
    return {};
  SPPDefinitionFile file = ReadOperatorDefinitions(shipped.readAll());
  // The start values come from the operators' argument tables, as the dock
  // takes them; registering the operators again changes nothing.
  MP_RegisterAllOperators();
  PPApplyArgumentTables(file);
  return StartRowsOf(file, kernel);
}

bool WritePresetFile(const QString& path, const QString& displayName, const QString& category,
                     const std::vector<SPresetOperator>& operators) {
  CPostProcessing preset;
  preset.SetDisplayName(displayName);
  preset.SetCategory(category);
  for (const SPresetOperator& o : operators) {
    SPPOperator op;
    op.strKernel = o.kernel;
    op.uiKernelHash = PPKernelHash(o.kernel);
    op.bActive = true;
    for (const SPresetRow& r : o.rows) {
      SPPParameter row;
      row.eType = r.kind;
      for (size_t i = 0; i < r.values.size() && i < row.pfValues.size(); ++i) row.pfValues[i] = r.values[i];
      op.vParameters.append(row);
    }
    preset.m_vOperators.append(op);
  }
  QDir().mkpath(QFileInfo(path).path());
  // A user's file carries the user category and a time stamp.
  return Check(preset.SavePresetToPath(path, category.isEmpty()),
               QStringLiteral("the preset could not be written: ") + path);
}

bool WriteUserPreset(int number, const QString& displayName, const std::vector<SPresetOperator>& operators) {
  return WritePresetFile(
      UserFolderPath() + QStringLiteral("vexopp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0')), displayName,
      QString(), operators);
}

bool WriteUserPreset(const QString& displayName, const QString& kernel, const std::vector<SPresetRow>& rows) {
  return WriteUserPreset(0, displayName, {{kernel, rows}});
}

bool ApplyPresetTile(HDRMainWindow& w, const QString& displayName) {
  auto* presets = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(presets != nullptr, QStringLiteral("no presets dock"))) return false;
  HDRPresetGroupBox* tile = nullptr;
  if (!WaitFor(
          [&] {
            for (HDRPresetGroupBox* t : presets->m_pPresetGroupBoxes)
              if (t->m_pPostProcessing->m_strDisplayName == displayName) tile = t;
            return presets->isVisible() && tile != nullptr;
          },
          QStringLiteral("the presets dock with the tile \"") + displayName + QStringLiteral("\"")))
    return false;
  presets->m_pScrollArea->ensureWidgetVisible(tile);
  // Only a tile on the screen is one the user can click.
  if (!WaitFor([&] { return tile->m_pLabel->isVisible() && !tile->m_pLabel->visibleRegion().isEmpty(); },
               QStringLiteral("the tile \"") + displayName + QStringLiteral("\" shows"), 10000))
    return false;
  QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
  return WaitFor([&] { return w.processing().currentChain() == tile->m_pPostProcessing; },
                 QStringLiteral("the chain of \"") + displayName + QStringLiteral("\" becomes the current one"),
                 20000);
}

bool ApplyUserPresetTile(HDRMainWindow& w, const QString& kernel) {
  auto* presets = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(presets != nullptr, QStringLiteral("no presets dock"))) return false;
  if (!WaitFor([&] { return presets->isVisible() && !presets->m_pPresetGroupBoxes.empty(); },
               QStringLiteral("the presets dock with its tiles")))
    return false;
  HDRPresetGroupBox* tile = ClickPresetTile(presets, QStringLiteral("user"));
  if (!Check(tile != nullptr, QStringLiteral("no tile of the user's own preset"))) return false;
  const uint hash = PPKernelHash(kernel);
  return WaitFor(
      [&] {
        const CPostProcessing* chain = w.processing().currentChain();
        if (chain != tile->m_pPostProcessing) return false;
        for (const SPPOperator& op : chain->m_vOperators)
          if (op.uiKernelHash == hash) return true;
        return false;
      },
      QStringLiteral("the preset's chain with ") + kernel + QStringLiteral(" becomes the current one"), 20000);
}

int SelectChainRow(HDRPostProcessingDockWidget& dock, const QString& kernel) {
  const int wanted = dock.GetOperatorIndex(PPKernelHash(kernel));
  _QListWidget* chain = dock.m_pOperatorStackList;
  int row = -1;
  if (!WaitFor(
          [&] {
            for (int i = 0; i < chain->count() && row < 0; ++i)
              if (!chain->item(i)->isHidden() && dock.GetOperatorIndexOfRow(i) == wanted) row = i;
            return wanted >= 0 && row >= 0 && chain->isVisible();
          },
          QStringLiteral("the chain shows a row of ") + kernel, 10000))
    return -1;
  QListWidgetItem* entry = chain->item(row);
  chain->scrollToItem(entry);
  QTest::mouseClick(chain->viewport(), Qt::LeftButton, {}, chain->visualItemRect(entry).center());
  return wanted;
}

QString EditingProject() { return Work(QStringLiteral("editing.vexoProject")); }

void SaveEditingProject(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  SaveProjectThroughShortcut(w, user, EditingProject());
}

QStringList EditingProjectArguments() {
  {
    // The keys an earlier version wrote for the editing mode.
    QSettings project(EditingProject(), QSettings::IniFormat);
    project.setValue(QStringLiteral("PostProcessingDock/SplittedModeExpertChecked"), true);
    project.setValue(QStringLiteral("PostProcessingDock/SplittedModeFinishChecked"), false);
    project.sync();
    Check(project.status() == QSettings::NoError, QStringLiteral("the editing project could not be marked"));
  }
  return {EditingProject()};
}

bool OpenThroughMenu(HDRMainWindow& w, CUser& user, const QString& path) {
  user.expect(QStringLiteral("open dialog"), TypeFileName(path));
  ClickMenu(w, "loadImageAct");
  user.checkDone(QStringLiteral("Datei › open"));
  if (!WaitFor([&] { return SeriesOpen(w) && w.series()->master()->GetFileName() == QFileInfo(path).fileName(); },
               QStringLiteral("the photo opens: ") + path))
    return false;
  // A pacing pause: the screenshot shows the opened photo drawn.
  QTest::qWait(300);
  Shot(QStringLiteral("opened"));
  return true;
}

bool SaveProjectThroughShortcut(HDRMainWindow& w, CUser& user, const QString& path) {
  user.expect(QStringLiteral("project dialog"), TypeFileName(path));
  PressShortcut(w, "saveProjectAct");
  user.checkDone(QStringLiteral("saving the project"));
  return WaitFor([&] { return QFileInfo(path).isFile(); }, QStringLiteral("the project is written"), 30000);
}

void QuitThroughMenu(HDRMainWindow& w, CUser& user) {
  if (winlookup::Action(w, "saveProjectAct")->isEnabled())
    user.expect(QStringLiteral("discard question"), AnswerYes());
  ClickMenu(w, "exitAct");
}

namespace {

std::map<QString, SScenario>& Scenarios() {
  static std::map<QString, SScenario> scenarios;
  return scenarios;
}

const SScenario* g_pScenario = nullptr;

std::set<QString>& ShippedWindows() {
  static std::set<QString> names;
  return names;
}

// Fails the run when a press, double click, key or wheel turn reaches a
// widget the screen does not show (the dock's operator catalogue, which no
// mode shows, a hidden group or control): no user can give that input, so
// a path that does reaches a part of the program no user reaches.
class CReachGuard : public QObject {
 public:
  explicit CReachGuard(HDRMainWindow& w) : QObject(&w) {}

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::Wheel: break;
      default: return false;
    }
    if (!receiver->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(receiver);
    // An event its receiver leaves goes on to the parents, as a copy with
    // the same time stamp: only the first receiver is the one given it.
    const ulong stamp = static_cast<QInputEvent*>(event)->timestamp();
    const bool passedOn = event->type() == m_eLastType && stamp == m_uiLastStamp && m_pLastReceiver &&
                          widget->isAncestorOf(m_pLastReceiver);
    m_eLastType = event->type();
    m_uiLastStamp = stamp;
    m_pLastReceiver = widget;
    if (passedOn || widget->isVisible()) return false;
    QString chain;
    for (QWidget* p = widget; p; p = p->parentWidget())
      chain += QStringLiteral(" < %1 \"%2\"").arg(QLatin1String(p->metaObject()->className()), p->objectName());
    Fail(QStringLiteral("input (event %1) reaches a widget the screen does not show:").arg(int(event->type())) +
         chain);
    return false;
  }

 private:
  QEvent::Type m_eLastType = QEvent::None;
  ulong m_uiLastStamp = 0;
  QPointer<QWidget> m_pLastReceiver;
};

void Drive() {
  HDRMainWindow* w = MainWindow();
  if (!w) {
    Fail(QStringLiteral("no main window"));
    QCoreApplication::exit(1);
    return;
  }
  // Without a window manager (Xvfb) nothing activates a new window: asked
  // for, it is active at once; unasked, the wait would run out. A start
  // that opens a handed-over photo keeps its progress window (and any
  // question) in front for as long as the load takes on a loaded machine.
  w->activateWindow();
  Check(QTest::qWaitForWindowActive(w, 30000), QStringLiteral("the main window does not become active"));
  // A pacing pause before the first screenshot and input.
  QTest::qWait(300);
  Shot(QStringLiteral("start"));
  // The welcome window may come with the first show (queued after it); the
  // user closes it. Waited for only while it is still due, not for a time.
  (void)QTest::qWaitFor(
      [w] { return VisibleTopLevel("HDRWelcomeWindow") != nullptr || !w->startPage().welcomeDue(); }, 3000);
  if (VisibleTopLevel("HDRWelcomeWindow") != nullptr) {
    QWidget* welcome = VisibleTopLevel("HDRWelcomeWindow");
    (void)QTest::qWaitForWindowExposed(welcome);
    Shot(QStringLiteral("welcome"));
    if (auto* close = welcome->findChild<QAbstractButton*>(QStringLiteral("m_pCloseButton")))
      QTest::mouseClick(close, Qt::LeftButton);
    WaitFor([] { return VisibleTopLevel("HDRWelcomeWindow") == nullptr; },
            QStringLiteral("the welcome window closes"), 10000);
  }
  if (!ShippedWindows().count(g_pScenario->name))
    QCoreApplication::instance()->installEventFilter(new CReachGuard(*w));
  CUser user;
  g_pScenario->drive(*w, user, Run().session);
  user.checkDone(QStringLiteral("the session"));
  Shot(QStringLiteral("before_quit"));
  if (g_pScenario->quit) g_pScenario->quit(*w, user, Run().session);
  else QuitThroughMenu(*w, user);
  QTimer::singleShot(30000, [] {
    Fail(QStringLiteral("the program did not end"));
    QCoreApplication::exit(1);
  });
}

// Started with the application object: waits without blocking until the
// start has shown the main window, then drives it.
void StartDriver() {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    HDRMainWindow* w = MainWindow();
    if (!w || !w->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    QTimer::singleShot(0, &Drive);
  });
  poll->start(100);
}

}  // namespace

bool StartProgramAgain(const QStringList& arguments) {
  auto* second = new QProcess(QCoreApplication::instance());
  QObject::connect(second, &QProcess::finished, second, &QObject::deleteLater);
  second->setProcessChannelMode(QProcess::ForwardedChannels);
  second->start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(kAsProgram)} + arguments);
  return second->waitForStarted(10000);
}

namespace {

std::vector<QByteArray>& ByteArguments() {
  static std::vector<QByteArray> arguments;
  return arguments;
}

}  // namespace

void AddByteArgument(const QByteArray& argument) { ByteArguments().push_back(argument); }

bool RegisterShippedWindow(SScenario scenario) {
  ShippedWindows().insert(scenario.name);
  return RegisterScenario(std::move(scenario));
}

bool RegisterScenario(SScenario scenario) {
  const QString name = scenario.name;
  return Scenarios().emplace(name, std::move(scenario)).second;
}

}  // namespace userpath

int main(int argc, char** argv) {
  using namespace userpath;
  // A second start of the program, as a user's shell starts it: the
  // program's own entry with the arguments after the switch.
  if (argc >= 2 && std::strcmp(argv[1], kAsProgram) == 0) {
    std::vector<char*> programArgv{argv[0]};
    for (int i = 2; i < argc; ++i) programArgv.push_back(argv[i]);
    programArgv.push_back(nullptr);
    return VexoProgramEntry(int(programArgv.size()) - 1, programArgv.data());
  }
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <scenario> <session> <output folder> <work folder>\n", argv[0]);
    return 2;
  }
  SRun& run = Run();
  run.scenario = QString::fromLocal8Bit(argv[1]);
  const auto found = Scenarios().find(run.scenario);
  if (found == Scenarios().end()) {
    std::fprintf(stderr, "no scenario \"%s\"\n", argv[1]);
    return 2;
  }
  g_pScenario = &found->second;
  run.session = QString::fromLocal8Bit(argv[2]).toInt();
  // The program makes its own folder the working folder.
  run.out = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
  run.work = QFileInfo(QString::fromLocal8Bit(argv[4])).absoluteFilePath();
  QDir().mkpath(run.out);
  QDir().mkpath(run.work);
  FreeImage_Initialise();
  QStringList arguments;
  if (g_pScenario->arguments) arguments = g_pScenario->arguments(run.session);
  qAddPreRoutine(&StartDriver);
  std::vector<QByteArray> storage;
  storage.push_back(QByteArray(argv[0]));
  for (const QString& a : arguments) storage.push_back(QFile::encodeName(a));
  for (const QByteArray& a : ByteArguments()) storage.push_back(a);
  std::vector<char*> programArgv;
  for (QByteArray& s : storage) programArgv.push_back(s.data());
  programArgv.push_back(nullptr);
  int programArgc = static_cast<int>(storage.size());
  const int code = VexoProgramEntry(programArgc, programArgv.data());
  FreeImage_DeInitialise();
  if (run.failures) {
    std::fprintf(stderr, "%s session %d: %d check(s) failed\n", argv[1], run.session, run.failures);
    return 1;
  }
  std::printf("%s session %d: ok (program exit %d)\n", argv[1], run.session, code);
  return code == 0 ? 0 : 1;
}
