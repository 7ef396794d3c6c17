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
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTextEdit>
#include <QTest>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "progress/progress.h"
#include "support/shown_work.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "kit/pushbutton.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "framework/operator_args.h"
#include "operators/families.h"
#include "mainwindow/series_link.h"
#include "mainwindow/start_page_controller.h"
#include "windows/presets/preset_tile.h"
#include "windows/presets/presets_dock.h"
#include "gui/mainwindow/window_lookup.h"
#include "postprocessing/pp_list_widgets.h"
#include "util/desktop_utils.h"
#include "files/sr_render_options.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "mp_types.h"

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

QString WriteTextAsPhoto(const QString& name) {
  const QString path = Work(name);
  QFile text(path);
  const bool written = text.open(QIODevice::WriteOnly) && text.write("a shopping list, not a picture\n") > 0;
  return Check(written, QStringLiteral("the text file %1 could not be written").arg(name)) ? path : QString();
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
    Check(QTest::qWaitForWindowActive(dialog, 30000), QStringLiteral("the file dialog never became active"));
    // The dialog lists its folder while it opens; a name typed meanwhile can
    // be cleared by the list arriving, so a user who sees the field empty
    // types it again. A pacing pause before the typing.
    QTest::qWait(300);
    for (int attempt = 0; attempt < 4 && dialog->isVisible(); ++attempt) {
      if (edit->text() != path && !(Click(edit) && Key(edit, Qt::Key_A, Qt::ControlModifier) && Type(edit, path)))
        break;
      if (QWidget* list = QApplication::activePopupWidget()) Key(list, Qt::Key_Escape);
      if (!Key(edit, Qt::Key_Return)) break;
      // The dialog may take the name a moment later; the check after the loop counts.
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
        Click(b);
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
        Click(b);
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
    if (!WaitShown(box, QStringLiteral("the discard question"))) return;
    Shot(discard ? QStringLiteral("discard_yes") : QStringLiteral("discard_no"));
    const QString question =
        QCoreApplication::translate("HDRMainWindow", "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    Check(box->text() == question, QStringLiteral("the question reads: ") + box->text());
    for (QAbstractButton* b : box->buttons()) {
      const QMessageBox::ButtonRole role = box->buttonRole(b);
      const bool yes = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
      if (yes == discard) {
        Click(b);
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

// A written picture as top-down RGB of 16-bit values; empty (the failure
// checked) when it cannot be read.
std::vector<uint16_t> ReadRGB16(const QString& path, int* width, int* height) {
  FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                    QFile::encodeName(path).constData(), 0);
  if (!Check(loaded != nullptr, QStringLiteral("unreadable: ") + path)) return {};
  FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(loaded);
  FreeImage_Unload(loaded);
  if (!Check(rgb16 != nullptr, QStringLiteral("no 16-bit copy of ") + path)) return {};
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
  *width = rw;
  *height = rh;
  return result;
}

}  // namespace

void CheckMatchesEngineRender(const QString& path, float factor, int tolerance) {
  int rw = 0, rh = 0;
  const std::vector<uint16_t> result = ReadRGB16(path, &rw, &rh);
  if (result.empty()) return;
  int sw = 0, sh = 0;
  CPostProcessing::GetImageBufferSize(&sw, &sh);
  uint16_t* source = CPostProcessing::GetImageBuffer();
  if (!Check(source && sw > 0 && sh > 0, QStringLiteral("no post-processed picture to enlarge"))) return;
  // The engine works on a copy: the program's picture stays as it is.
  std::vector<uint16_t> picture(source, source + size_t(sw) * size_t(sh) * 3);
  const int code = MP_SR_ZoomWith(DefaultSRZoomArgs(picture.data(), sw, sh, factor));
  uint32_t ew = 0, eh = 0;
  const uint16_t* rendered = MP_SR_GetResultImage(&ew, &eh);
  if (Check(code == MP_SUCCESS && rendered, QStringLiteral("the engine's render failed (%1)").arg(code)) &&
      Check(int(ew) == rw && int(eh) == rh, QStringLiteral("%1 is %2 x %3, the engine renders %4 x %5 at %6")
                                                .arg(path)
                                                .arg(rw)
                                                .arg(rh)
                                                .arg(ew)
                                                .arg(eh)
                                                .arg(double(factor)))) {
    int worst = 0;
    size_t at = 0, differing = 0;
    for (size_t i = 0; i < result.size(); ++i) {
      const int d = std::abs(int(result[i]) - int(rendered[i]));
      differing += d > tolerance ? 1 : 0;
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    const size_t pixel = at / 3;
    Check(differing == 0,
          QStringLiteral("%1 differs from the engine's render of its recipe in %2 values, by up to %3 "
                         "(pixel %4, %5, channel %6)")
              .arg(path)
              .arg(differing)
              .arg(worst)
              .arg(pixel % size_t(rw))
              .arg(pixel / size_t(rw))
              .arg(at % 3));
  }
  MP_SR_FreeMemory();
}

void CheckMatchesPreview(HDRMainWindow& w, const QString& path) {
  int rw = 0, rh = 0;
  const std::vector<uint16_t> result = ReadRGB16(path, &rw, &rh);
  if (result.empty()) return;
  double worst = 1;
  QString where = QStringLiteral("no post-processed preview");
  auto compare = [&] {
    int pw = 0, ph = 0;
    const uint16_t* preview = shownwork::PostProcessingImage(w, &pw, &ph);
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
  // The preview may still be computing the chain a click has just set; the
  // check below tells the outcome.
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
    if (!WaitShown(modal, QStringLiteral("the compare window"))) return;
    // A pacing pause: the user looks at the comparison before the click.
    QTest::qWait(300);
    if (title) *title = modal->windowTitle();
    Shot(QStringLiteral("compare_window"));
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window has no Accept button"))) {
      modal->close();
      return;
    }
    Click(accept);
  };
}

// Types the name into the file dialog's field and presses Return once.
static void TypeAndReturn(QFileDialog* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!Check(edit != nullptr, QStringLiteral("the file dialog has no name field"))) return;
  for (int attempt = 0; attempt < 4 && edit->text() != name; ++attempt) {
    if (!(Click(edit) && Key(edit, Qt::Key_A, Qt::ControlModifier) && Type(edit, name))) return;
    // A fixed wait: the loop's check is that the dialog's folder list did
    // not clear the name meanwhile.
    QTest::qWait(150);
  }
  if (QWidget* list = QApplication::activePopupWidget()) Key(list, Qt::Key_Escape);
  Key(edit, Qt::Key_Return);
}

// Picks the file type in the dialog's type box with the mouse and the keys.
bool ChooseItem(QComboBox* combo, int row) {
  if (!Check(row >= 0 && row < combo->count(), QStringLiteral("the list has no row %1").arg(row))) return false;
  if (!ClickInScrollArea(combo)) return false;
  QAbstractItemView* list = combo->view();
  if (!WaitFor([list] { return list->isVisible(); }, QStringLiteral("the list opens"), 10000) ||
      !WaitShown(list->window(), QStringLiteral("the list")))
    return false;
  const QModelIndex index = combo->model()->index(row, 0);
  const auto chosen = [&] { return !list->isVisible() && combo->currentIndex() == row; };
  // The list takes no release in its first moments (it would belong to the
  // click that opened it): a click it did not take the user gives again.
  for (int attempt = 0; attempt < 10 && list->isVisible(); ++attempt) {
    // The user scrolls a long list to the row.
    list->scrollTo(index);
    if (!Click(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center())) return false;
    if (QTest::qWaitFor(chosen, 500)) break;
  }
  return Check(
      chosen(),
      QStringLiteral("the row \"%1\" is not chosen (\"%2\" is)").arg(combo->itemText(row), combo->currentText()));
}

void ChooseFileType(QFileDialog* dialog, const QString& type) {
  auto* box = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!Check(box != nullptr, QStringLiteral("the file dialog has no type box"))) return;
  const int wanted = box->findText(type);
  if (!Check(wanted >= 0, QStringLiteral("the type box has no ") + type)) return;
  if (!Click(box)) return;
  QAbstractItemView* list = box->view();
  if (!WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, QStringLiteral("the type list opens"),
               5000) ||
      !WaitShown(list->window(), QStringLiteral("the type list")))
    return;
  // A pacing pause before pointing at the entry.
  QTest::qWait(200);
  const QRect item = list->visualRect(box->model()->index(wanted, 0));
  // The list takes no click in its first moments: the user points at the
  // entry, waits and presses Return on it if the click was not taken.
  if (!MoveTo(list->viewport(), item.center())) return;
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  if (!Click(list->viewport(), Qt::LeftButton, {}, item.center())) return;
  // Not taken, the list is still open: the checks below tell.
  (void)QTest::qWaitFor([&] { return !list->isVisible(); }, 1000);
  if (list->isVisible()) Key(list, Qt::Key_Return);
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
  Check(QTest::qWaitForWindowActive(dialog, 30000), QStringLiteral("the save dialog never became active"));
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
        if (!box->buttons().isEmpty()) Click(box->buttons().constFirst());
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
    // Taken, the dialog closes; the wait below checks it.
    (void)QTest::qWaitFor([&] { return !dialog->isVisible(); }, 500);
    // After the refusal the dialog's button may no longer be the default
    // one that takes Return: the user clicks it.
    if (dialog->isVisible() && QApplication::activeModalWidget() == dialog)
      if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* save = buttons->button(QDialogButtonBox::Save)) Click(save);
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
  return WaitFor([] { return QApplication::activeModalWidget() == nullptr; },
                 QStringLiteral("the save's windows close"), 30000) &&
         ok;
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

bool ClickMenu(HDRMainWindow& w, const char* actionName) {
  auto* action = w.findChild<QAction*>(QLatin1String(actionName));
  if (!Check(action != nullptr, QStringLiteral("no action ") + actionName)) return false;
  QMenuBar* bar = w.menuBar();
  for (QAction* top : bar->actions()) {
    QPointer<QMenu> menu = top->menu();
    if (!menu) continue;
    // The entry itself, or the entry of the submenu that holds it (File ›
    // send to › an editor).
    QAction* entry = menu->actions().contains(action) ? action : nullptr;
    for (QAction* a : menu->actions())
      if (!entry && a->menu() && a->menu()->actions().contains(action)) entry = a;
    if (!entry) continue;
    QPointer<QMenu> sub = entry == action ? nullptr : entry->menu();
    // The entry is clicked only while the open menu shows it enabled. A
    // menu can close again by itself before that (the window it belongs to
    // loses the activation a closing dialog handed back to it): the user
    // opens it again.
    QString problem;
    const auto ready = [&](QMenu* in, QAction* item) {
      if (!in) problem = QStringLiteral("the menu was deleted");
      else if (!item->isEnabled()) problem = QStringLiteral("the entry is disabled");
      else if (in->actionGeometry(item).isEmpty()) problem = QStringLiteral("the entry is not laid out");
      else problem = ReachProblem(in, EInput::eClick, in->actionGeometry(item).center());
      return problem.isEmpty();
    };
    for (int attempt = 0; attempt < 3 && menu; ++attempt) {
      if (!menu->isVisible() && !Click(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center())) return false;
      if (!QTest::qWaitFor([&] { return !menu || !menu->isVisible() || ready(menu, entry); }, 30000)) break;
      if (!menu || !menu->isVisible()) continue;
      Shot(QStringLiteral("menu_") + QLatin1String(actionName));
      // Nothing is handled between this check and the click.
      if (!ready(menu, entry)) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
      if (!sub) return true;
      // The click opened the submenu: its entry in turn.
      if (!QTest::qWaitFor(
              [&] { return !sub || !sub->isVisible() ? !menu || !menu->isVisible() : ready(sub, action); }, 30000))
        break;
      if (!sub || !sub->isVisible()) continue;
      Shot(QStringLiteral("submenu_") + QLatin1String(actionName));
      if (!ready(sub, action)) continue;
      QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(action).center());
      return true;
    }
    Fail(QStringLiteral("the menu %1 never showed the entry \"%2\" ready for a click: %3")
             .arg(top->text(), action->text(), menu && menu->isVisible() ? problem : QStringLiteral("it closed")));
    return false;
  }
  Fail(QStringLiteral("no menu holds ") + actionName);
  return false;
}

bool ChooseInContextMenu(QWidget* widget, QPoint at, const QAction* entry) {
  // The menu runs its own loop inside the click: a timer looks for it.
  bool chosen = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (chosen || !menu || !OnScreen(menu) || !menu->actions().contains(entry)) return;
    const QRect place = menu->actionGeometry(const_cast<QAction*>(entry));
    if (place.isEmpty() || !ReachProblem(menu, EInput::eClick, place.center()).isEmpty()) return;
    chosen = true;
    Shot(QStringLiteral("context_menu"));
    Click(menu, Qt::LeftButton, {}, place.center());
  });
  watch.start(50);
  if (!ScrollIntoView(widget, at) || !ClickThroughWindow(widget, at, Qt::RightButton)) return false;
  return WaitFor([&] { return chosen; }, QStringLiteral("the context menu with \"%1\"").arg(entry->text()), 30000);
}

bool ClickToolButton(HDRMainWindow& w, const char* actionName) {
  auto* action = w.findChild<QAction*>(QLatin1String(actionName));
  if (!Check(action != nullptr, QStringLiteral("no action ") + actionName)) return false;
  QWidget* button = nullptr;
  const auto shown = [&] {
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
      if (!bar->isVisible() || !bar->actions().contains(action)) continue;
      button = bar->widgetForAction(action);
      if (button && button->isVisible()) return true;
    }
    return false;
  };
  if (!WaitFor(shown, QStringLiteral("a visible tool button for ") + actionName, 30000)) return false;
  return Click(button);
}

bool PressShortcut(HDRMainWindow& w, const char* actionName) {
  auto* action = w.findChild<QAction*>(QLatin1String(actionName));
  if (!Check(action != nullptr, QStringLiteral("no action ") + actionName)) return false;
  const QKeySequence keys = action->shortcut();
  if (!Check(!keys.isEmpty(), QStringLiteral("no shortcut for ") + actionName)) return false;
  if (!WaitFor([action] { return action->isEnabled(); },
               QStringLiteral("the shortcut's action is enabled: ") + actionName, 30000))
    return false;
  // A shortcut reaches the active window: without a window manager a
  // window becomes active only when asked to.
  w.activateWindow();
  if (!Check(QTest::qWaitForWindowActive(&w, 30000),
             QStringLiteral("the main window does not become active for the shortcut of ") + actionName))
    return false;
  return KeySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &w, keys);
}

bool ScrollIntoView(QWidget* widget, QPoint at) {
  if (!Check(widget != nullptr, QStringLiteral("a scroll to a widget that does not exist"))) return false;
  // A control on a tab page behind another (a screen too low for a
  // window's groups shows them as tabs): its tab is clicked, outer first.
  std::vector<std::pair<QTabWidget*, int>> tabs;
  for (QWidget* page = widget; page && !page->isWindow(); page = page->parentWidget()) {
    QWidget* stack = page->parentWidget();
    auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tab && tab->indexOf(page) >= 0) tabs.emplace_back(tab, tab->indexOf(page));
  }
  for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
    QTabWidget* tab = it->first;
    const int index = it->second;
    if (index != tab->currentIndex() &&
        !(Click(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(index).center()) &&
          WaitFor([&] { return tab->currentIndex() == index; }, QStringLiteral("the tab comes forward"), 10000)))
      return false;
  }
  // Inner areas first: each brings the point into its own view.
  for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(p);
    if (!area || !area->widget() || !area->widget()->isAncestorOf(widget)) continue;
    if (at.isNull()) {
      area->ensureWidgetVisible(widget);
    } else {
      const QPoint inside = widget->mapTo(area->widget(), at);
      area->ensureVisible(inside.x(), inside.y(), 20, 20);
    }
  }
  const QPointer<QWidget> target(widget);
  return WaitFor(
      [&] {
        return target && (PastTheScreen(target) ||
                          (target->isVisible() && (at.isNull() ? !target->visibleRegion().isEmpty()
                                                               : target->visibleRegion().contains(at))));
      },
      QStringLiteral("the control shows in its scroll area: ") + widget->objectName(), 30000);
}

bool ClickInScrollArea(QWidget* widget, QPoint at) {
  if (!ScrollIntoView(widget, at)) return false;
  return Click(widget, Qt::LeftButton, {}, at.isNull() ? widget->visibleRegion().boundingRect().center() : at);
}

bool ClickCentre(QWidget* widget) { return Click(widget); }

bool OnScreen(const QWidget* window) {
  const QWindow* handle = window->window()->windowHandle();
  return window->isVisible() && handle && handle->isExposed();
}

bool WaitShown(QWidget* window, const QString& what) {
  if (!Check(window != nullptr, QStringLiteral("no window to wait for"))) return false;
  QPointer<QWidget> shown(window);
  const QString name = what.isEmpty()
                           ? QStringLiteral("the window %1").arg(QLatin1String(window->metaObject()->className()))
                           : what;
  return WaitFor([shown] { return shown && OnScreen(shown); }, name + QStringLiteral(" comes on the screen"),
                 30000);
}

CProgressReportWatch::CProgressReportWatch() {
  // The report's wait runs inside the job's own loop: a timer looks for it.
  QObject::connect(&m_timer, &QTimer::timeout, [this] {
    QWidget* window = VisibleTopLevel("HDRProgressWindow");
    auto* proceed = window ? window->findChild<QPushButton*>(QStringLiteral("progress_continue")) : nullptr;
    if (m_bContinued || !proceed || !proceed->isVisible() || !proceed->isEnabled() || !OnScreen(proceed)) return;
    m_bContinued = true;
    QWidget* log = window->findChild<QWidget*>(QStringLiteral("progress_log"));
    if (auto* t = qobject_cast<QTextEdit*>(log)) m_strLog = t->toPlainText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(log)) m_strLog = t->toPlainText();
    Shot(QStringLiteral("progress_report"));
    Click(proceed);
  });
  m_timer.start(50);
}

void AnswerModalWhenShown(std::function<bool(QWidget*)> answer, int settleMs) {
  // A poll that never waits inside itself: a wait here would run the
  // driver's other steps inside it, and those could wait in turn for the
  // answer it holds up.
  struct SWatch {
    QPointer<QWidget> seen;
    QElapsedTimer since;
  };
  auto* poll = new QTimer(QCoreApplication::instance());
  auto watch = std::make_shared<SWatch>();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, watch, answer = std::move(answer), settleMs] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !OnScreen(modal)) {
      watch->seen = nullptr;
      return;
    }
    // The window is on the screen a moment before its answer (the user
    // looks at it); one that left the screen meanwhile is not answered.
    if (modal != watch->seen) {
      watch->seen = modal;
      watch->since.start();
      return;
    }
    if (watch->since.elapsed() < settleMs) return;
    poll->stop();  // an answer may run a loop of its own
    const bool done = answer(modal);
    watch->seen = nullptr;
    if (done) poll->deleteLater();
    else poll->start(50);
  });
  poll->start(50);
}

bool SeriesOpen(HDRMainWindow& w) { return w.workspace().series() && w.workspace().series()->master(); }

QString MasterName(HDRMainWindow& w) {
  return SeriesOpen(w) ? w.workspace().series()->master()->GetFileName() : QString();
}

QImage StripedGradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90 + ((x / 24) % 2) * 80));
  return image;
}

HDRPostProcessingDockWidget* ShowOperatorDock(HDRMainWindow& w) {
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  if (!Check(dock != nullptr, QStringLiteral("no post-processing dock"))) return nullptr;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return dock->isVisible() && shownwork::CurrentChain(w); },
               QStringLiteral("the post-processing dock")))
    return nullptr;
  // The expert mode, from the project, shows the chain and the pages.
  if (!Check(dock->m_pExpertModeButton && dock->m_pExpertModeButton->isChecked(),
             QStringLiteral("the dock is not in the expert mode (a path that edits operators starts on its "
                            "editing project)")))
    return nullptr;
  if (QPushButton* b = dock->toolbarButton("m_pToolbarChoosenEffectsButton");
      b && b->isVisible() && !b->isChecked() && !Click(b))
    return nullptr;
  if (!WaitFor([&] { return dock->m_pOperatorStackList->isVisible(); }, QStringLiteral("the dock's chain shows"),
               10000))
    return nullptr;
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

// A curve row as the argument table starts it: six knots at x = 0, 0.2,
// .. 1, each at the table's start height (1 without a curve argument there).
SPresetRow CurveStartRow(const QString& kernel, int row) {
  const QByteArray name = kernel.toLatin1();
  float y = 1.0f;
  for (const MP_Arg& a : MP_GetOperatorArgs(name.constData()))
    if (a.row == row && a.kind == MP_ArgKind::Curve) y = a.start;
  std::vector<float> knots;
  for (int k = 0; k < 6; ++k) knots.insert(knots.end(), {0.2f * float(k), y});
  return {ePP_SPLINE, knots};
}

std::vector<SPresetRow> StartRowsOf(SPPDefinitionFile& file, const QString& kernel) {
  for (SPPOperatorDefinition& def : file.operators) {
    if (def.strKernel != kernel || !def.bLoadable) continue;
    std::vector<SPresetRow> rows;
    for (const SPPControlDefinition* c : PPControlsByRow(def)) {
      switch (c->eKind) {
        case EPPControl::eSpline: rows.push_back(CurveStartRow(kernel, int(rows.size()))); break;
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
  if (!Click(tile->m_pLabel)) return false;
  return WaitFor([&] { return shownwork::CurrentChain(w) == tile->m_pPostProcessing; },
                 QStringLiteral("the chain of \"") + displayName + QStringLiteral("\" becomes the current one"),
                 20000);
}

CToolWindowPanels* ColourModulePanels(HDRMainWindow& w) {
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  CToolWindowPanels* tools = dock ? dock->toolWindowPanels() : nullptr;
  if (!Check(tools && tools->m_pColorModuleOpenButton, QStringLiteral("no colour-module button in the dock")))
    return nullptr;
  if (!tools->m_pColorModuleOpenButton->isVisible()) {
    QPushButton* toggle = dock->toolbarButton("m_pToolbarColorModuleButton");
    if (Check(toggle != nullptr, QStringLiteral("no tool-bar switch for the colour module"))) Click(toggle);
    WaitFor([&] { return tools->m_pColorModuleOpenButton->isVisible(); },
            QStringLiteral("the colour-module section shows"), 5000);
  }
  return tools;
}

HDRPresetsDockWidget* PresetsDockWithTiles(HDRMainWindow& w) {
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return nullptr;
  if (!WaitFor([&] { return dock->isVisible() && !dock->m_pPresetGroupBoxes.empty(); },
               QStringLiteral("the presets dock with its tiles")))
    return nullptr;
  return dock;
}

HDRPresetGroupBox* ClickCategoryTile(HDRPresetsDockWidget* dock, const QString& category) {
  HDRPresetGroupBox* tile = nullptr;
  for (HDRPresetGroupBox* t : dock->m_pPresetGroupBoxes)
    if (t->m_pPostProcessing->m_strCategory == category) tile = t;
  if (!Check(tile != nullptr, QStringLiteral("no tile of the category ") + category)) return nullptr;
  dock->m_pScrollArea->ensureWidgetVisible(tile);
  return ClickInScrollArea(tile->m_pLabel) ? tile : nullptr;
}

bool ApplyUserPresetTile(HDRMainWindow& w, const QString& kernel) {
  HDRPresetsDockWidget* presets = PresetsDockWithTiles(w);
  if (!presets) return false;
  HDRPresetGroupBox* tile = ClickCategoryTile(presets, QStringLiteral("user"));
  if (!Check(tile != nullptr, QStringLiteral("no tile of the user's own preset"))) return false;
  const uint hash = PPKernelHash(kernel);
  return WaitFor(
      [&] {
        const CPostProcessing* chain = shownwork::CurrentChain(w);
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
  // The dock scrolls to the chain, as the user scrolls it.
  if (!ClickInScrollArea(chain->viewport(), chain->visualItemRect(entry).center())) return -1;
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
  const bool changed = UnsavedChange(w);
  user.expect(QStringLiteral("open dialog"), TypeFileName(path));
  if (changed) user.expect(QStringLiteral("discard question"), AnswerDiscard(true));
  ClickMenu(w, "loadImageAct");
  user.checkDone(QStringLiteral("Datei › open"));
  if (!WaitFor(
          [&] {
            return SeriesOpen(w) && w.workspace().series()->master()->GetFileName() == QFileInfo(path).fileName();
          },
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

bool UnsavedChange(HDRMainWindow& w) {
  return winlookup::Action(w, "saveProjectAct")->isEnabled() && w.workspace().session().workChanged();
}

void QuitThroughMenu(HDRMainWindow& w, CUser& user) {
  if (UnsavedChange(w)) user.expect(QStringLiteral("discard question"), AnswerYes());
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
  // A window manager refuses the activation while a modal window of the
  // program is in front, and does not remember it: asked again once the
  // program has no modal window up (not more often than twice a second).
  QElapsedTimer asked;
  w->activateWindow();
  asked.start();
  WaitFor(
      [w, &asked] {
        if (w->isActiveWindow()) return true;
        if (!QApplication::activeModalWidget() && asked.elapsed() > 500) {
          w->activateWindow();
          asked.restart();
        }
        return false;
      },
      QStringLiteral("the main window becomes active"), 30000);
  // A pacing pause before the first screenshot and input.
  QTest::qWait(300);
  Shot(QStringLiteral("start"));
  // The welcome window may come with the first show (queued after it); the
  // user closes it. Waited for only while it is still due, not for a time.
  WaitFor(
      [w] { return VisibleTopLevel("HDRWelcomeWindow") != nullptr || !w->workspace().startPage().welcomeDue(); },
      QStringLiteral("the welcome window, while it is due"), 30000);
  if (QWidget* welcome = VisibleTopLevel("HDRWelcomeWindow")) {
    if (WaitShown(welcome, QStringLiteral("the welcome window"))) Shot(QStringLiteral("welcome"));
    auto* close = welcome->findChild<QAbstractButton*>(QStringLiteral("m_pCloseButton"));
    if (Check(close != nullptr, QStringLiteral("the welcome window has no close button")))
      ClickInScrollArea(close);
    WaitFor([] { return VisibleTopLevel("HDRWelcomeWindow") == nullptr; },
            QStringLiteral("the welcome window closes"), 10000);
  }
  if (!ShippedWindows().count(g_pScenario->name)) InstallReachGuard(w);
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
// start has shown the main window, then drives it. Not while the program
// is inside work of its own (a handed-over photo's load, a question): the
// work processes events while it runs, so the poll may fire inside it, and
// the drive's waits would then hold the work, and with it the progress
// window the drive waits to see go, until they run out.
void StartDriver() {
  auto* poll = new QTimer(QCoreApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    HDRMainWindow* w = MainWindow();
    if (!w || !w->isVisible()) return;
    if (ActiveProgressScope() || QApplication::activeModalWidget()) return;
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

bool InShippedWindowTest() { return g_pScenario && ShippedWindows().count(g_pScenario->name) > 0; }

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
