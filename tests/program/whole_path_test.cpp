// A user's whole path through the program as shipped, on a real X server
// (whole_path_xvfb.sh runs it). This executable is the program itself:
// app/main.cpp built under another entry name, started with no arguments,
// with a driver that acts only as a user does — menus, tool-bar buttons,
// shortcuts, mouse clicks, drags and typed keys on the real widgets, file
// names typed into the real file dialogs. It reads the window's state and
// the written files to check each step and keeps a screenshot of each step.
//
// Usage: vexo_whole_path_test <session> <output folder> <work folder>
//   session 1: opens the photo, applies a preset, saves the enlargement as
//              JPEG and 16-bit TIFF, cancels a third save, saves the project
//              and quits;
//   session 2: a new start that reopens the project from the history and by
//              the open shortcut, sets and gets an undo level and quits.
// Exit 0 when every check held, 1 otherwise.
#include <FreeImage.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "support/camera_jpeg.h"
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <deque>
#include <functional>

#include "kit/spinbox.h"
#include "mainwindow/exposure_dock.h"
#include "gui/mainwindow/preset_tile_click.h"
#include "mainwindow/main_window.h"
#include "mainwindow/presets_dock.h"
#include "mainwindow/series_link.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/sr_panel.h"
#include "windows/history_view.h"

int VexoProgramEntry(int argc, char** argv);

namespace {

struct SRun {
  int session = 0;
  QString out, work;
  int failures = 0;
  int shots = 0;
} g_run;

QString Work(const QString& name) { return g_run.work + QLatin1Char('/') + name; }

void Shot(const QString& step) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QString name = QStringLiteral("%1/session%2_%3_%4.png")
                           .arg(g_run.out)
                           .arg(g_run.session)
                           .arg(++g_run.shots, 2, 10, QLatin1Char('0'))
                           .arg(step);
  screen->grabWindow(0).save(name);
}

void Fail(const QString& what) {
  ++g_run.failures;
  std::fprintf(stderr, "FAILED (session %d): %s\n", g_run.session, what.toLocal8Bit().constData());
  Shot(QStringLiteral("failure"));
}

bool Check(bool condition, const QString& what) {
  if (!condition) Fail(what);
  return condition;
}

// Waits on a condition, not on a time: the machine may be loaded.
bool WaitFor(const std::function<bool()>& condition, const QString& what, int ms = 60000) {
  return Check(QTest::qWaitFor(condition, ms), QStringLiteral("timed out waiting: ") + what);
}

HDRMainWindow* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<HDRMainWindow*>(w)) return main;
  return nullptr;
}

// The user in front of the screen answers the modal windows that open, in
// order. A modal window nobody expected fails the run and is closed.
class CUser : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;
  CUser() {
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start(100);
  }
  void expect(const QString& what, Step step) { m_steps.push_back({what, std::move(step)}); }
  bool done() const { return m_steps.empty(); }
  // Fails the run for every modal window still expected.
  void checkDone(const QString& after) {
    for (const auto& s : m_steps) Fail(after + QStringLiteral(": the ") + s.first + QStringLiteral(" never opened"));
    m_steps.clear();
  }

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last || !modal->isVisible()) return;
    // The progress window of a running job is modal too; it is the job's,
    // not a question to the user.
    if (modal->inherits("HDRProgressWindow")) return;
    m_last = modal;
    if (m_steps.empty()) {
      Fail(QStringLiteral("an unexpected window \"%1\" (%2)").arg(modal->windowTitle(),
                                                                  QLatin1String(modal->metaObject()->className())));
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      else modal->close();
      return;
    }
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    Shot(QString(step.first).replace(QLatin1Char(' '), QLatin1Char('_')));
    step.second(modal);
  }
  QTimer m_timer;
  QPointer<QWidget> m_last;
  std::deque<std::pair<QString, Step>> m_steps;
};

// Clicks into the file dialog's name field, types the path and presses
// Return. The dialog first becomes the active window; an open list of the
// name completer takes a Return for itself, so Esc closes it, as a user does.
CUser::Step TypeFileName(const QString& path) {
  return [path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!Check(dialog != nullptr, QStringLiteral("a file dialog expected, got ") + modal->metaObject()->className())) {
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
    // types it again.
    QTest::qWait(300);
    for (int attempt = 0; attempt < 4 && dialog->isVisible(); ++attempt) {
      if (edit->text() != path) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, path);
      }
      if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
      QTest::keyClick(edit, Qt::Key_Return);
      QTest::qWait(200);
    }
    if (!Check(!dialog->isVisible(), QStringLiteral("the file dialog did not take ") + path)) dialog->reject();
  };
}

// Opens the menu bar's menu that holds the action and clicks the action.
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

// Clicks the tool-bar button of the action.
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

// Presses the action's shortcut as configured, on the focused widget; false
// when the action has none.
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

// Scrolls the widget into view in its scroll area, then clicks it.
void ClickInScrollArea(QWidget* widget) {
  for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) {
      area->ensureWidgetVisible(widget);
      break;
    }
  QTest::qWait(100);
  QTest::mouseClick(widget, Qt::LeftButton);
}

// A 640 x 480 JPEG with the camera's EXIF written by exiftool.
bool WriteCameraJpeg(const QString& path) {
  const int w = 640, h = 480;
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90 + ((x / 16 + y / 16) % 2) * 80));
  return testsupport::WriteCameraJpeg(image, path, 92);
}

using testsupport::ExifTag;

// The written file reads back at the size with the photo's EXIF.
void CheckWritten(const QString& path, FREE_IMAGE_FORMAT format, FREE_IMAGE_TYPE type, unsigned w, unsigned h) {
  if (!Check(QFileInfo(path).isFile(), QStringLiteral("nothing written at ") + path)) return;
  FIBITMAP* image = FreeImage_Load(format, QFile::encodeName(path).constData(), 0);
  if (!Check(image != nullptr, QStringLiteral("unreadable: ") + path)) return;
  Check(FreeImage_GetImageType(image) == type, QStringLiteral("pixel type of ") + path);
  Check(FreeImage_GetWidth(image) == w && FreeImage_GetHeight(image) == h,
        QStringLiteral("%1 is %2 x %3, not %4 x %5")
            .arg(path)
            .arg(FreeImage_GetWidth(image))
            .arg(FreeImage_GetHeight(image))
            .arg(w)
            .arg(h));
  FreeImage_Unload(image);
  const std::pair<const char*, const char*> tags[] = {
      {"Make", "VexoTestCam"}, {"Model", "Model 7"}, {"ExposureTime", "1/250"}, {"ISO", "400"}};
  for (const auto& [tag, value] : tags) {
    const QString got = ExifTag(path, QLatin1String(tag));
    Check(got == QLatin1String(value), QStringLiteral("%1: EXIF %2 is \"%3\"").arg(path, QLatin1String(tag), got));
  }
}

bool SeriesOpen(HDRMainWindow& w) { return w.series() && w.series()->master(); }

QWidget* VisibleTopLevel(const char* className) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits(className) && w->isVisible()) return w;
  return nullptr;
}

// Watches for the progress window while a job runs: a screenshot once it is
// up, and, when asked, Escape pressed on it as a user does.
class CProgressWatch : public QObject {
 public:
  explicit CProgressWatch(bool pressEscape) : m_bEscape(pressEscape) {
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start(20);
  }
  bool seen() const { return m_bSeen; }
  bool escaped() const { return m_bEscaped; }

 private:
  void look() {
    QWidget* window = VisibleTopLevel("HDRProgressWindow");
    if (!window || m_bEscaped) return;
    // The render's own window, painted on the screen.
    const QString render = QCoreApplication::translate("ProgressWindowTitle", "Super-Resolution berechnen");
    if (!window->windowTitle().contains(render) || !window->windowHandle() || !window->windowHandle()->isExposed())
      return;
    if (!m_bSeen) Shot(QStringLiteral("progress_window"));
    m_bSeen = true;
    if (!m_bEscape) return;
    QTest::keyClick(window, Qt::Key_Escape);
    m_bEscaped = true;
  }
  bool m_bEscape;
  bool m_bSeen = false, m_bEscaped = false;
  QTimer m_timer;
};

QImage Part(const QImage& image, bool left) {
  const int w = image.width() / 2;
  return image.copy(left ? 0 : image.width() - w, 0, w, image.height());
}

// The compare window shows the source and the result; a drag on the view
// moves both (each half of the split view changes); Accept closes it.
CUser::Step AcceptCompare(bool drag) {
  return [drag](QWidget* modal) {
    if (!Check(modal->objectName() == QLatin1String("super_resolution_compare_window"),
               QStringLiteral("the compare window expected, got \"%1\" (%2)")
                   .arg(modal->objectName(), QLatin1String(modal->metaObject()->className())))) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(modal);
    QTest::qWait(300);
    QWidget* view = modal->findChild<QWidget*>(QStringLiteral("sr_compare_view"));
    auto* left = modal->findChild<QLabel*>(QStringLiteral("sr_compare_left_caption"));
    auto* right = modal->findChild<QLabel*>(QStringLiteral("sr_compare_right_caption"));
    if (Check(left && right, QStringLiteral("the compare window has no captions")))
      Check(!left->text().isEmpty() && !right->text().isEmpty() && left->text() != right->text() &&
                !left->text().contains(QLatin1String("EMPTY")) && !right->text().contains(QLatin1String("EMPTY")),
            QStringLiteral("the compare captions read \"%1\" and \"%2\"").arg(left->text(), right->text()));
    if (Check(view != nullptr && view->isVisible(), QStringLiteral("the compare window has no view"))) {
      const QImage before = view->grab().toImage();
      Check(Part(before, true) != Part(before, false), QStringLiteral("the compare view shows one picture twice"));
      if (drag) {
        const QPoint from = view->rect().center();
        const QPoint to = from + QPoint(-160, -120);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int k = 1; k <= 8; ++k) QTest::mouseMove(view, from + (to - from) * k / 8, 15);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        QTest::qWait(300);
        const QImage after = view->grab().toImage();
        Check(Part(after, true) != Part(before, true), QStringLiteral("the drag did not move the left picture"));
        Check(Part(after, false) != Part(before, false), QStringLiteral("the drag did not move the right picture"));
        Shot(QStringLiteral("compare_dragged"));
      }
    }
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window has no Accept button"))) {
      modal->close();
      return;
    }
    QTest::mouseClick(accept, Qt::LeftButton);
  };
}

// Clicks the accepting button of a question.
CUser::Step AnswerYes() {
  return [](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr, QStringLiteral("a question expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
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

QStringList WorkFiles() { return QDir(g_run.work).entryList(QDir::Files, QDir::Name); }

// Saves the enlargement through the compare window and the save dialog; the
// progress window shows during the render.
void SaveResult(HDRMainWindow& w, CUser& user, bool byMenu, bool drag, const QString& path) {
  CProgressWatch progress(false);
  user.expect(QStringLiteral("compare window"), AcceptCompare(drag));
  user.expect(QStringLiteral("save dialog"), TypeFileName(path));
  if (byMenu) ClickMenu(w, "saveResultImageAct");
  else ClickToolButton(w, "saveResultImageAct");
  user.checkDone(QStringLiteral("saving ") + QFileInfo(path).fileName());
  WaitFor([&] { return QFileInfo(path).isFile(); }, QStringLiteral("the result file ") + path);
  Check(progress.seen(), QStringLiteral("no progress window during the render of ") + QFileInfo(path).fileName());
  QTest::qWait(300);
  Shot(QStringLiteral("saved_") + QFileInfo(path).suffix());
}

void SessionOne(HDRMainWindow& w, CUser& user) {
  const QString photo = Work(QStringLiteral("holiday.jpg"));
  if (!Check(WriteCameraJpeg(photo), QStringLiteral("the test photo could not be written"))) return;

  // Datei › open, the photo's name typed into the dialog.
  user.expect(QStringLiteral("open dialog"), TypeFileName(photo));
  ClickMenu(w, "loadImageAct");
  user.checkDone(QStringLiteral("Datei › open"));
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  Check(w.series()->width() == 640, QStringLiteral("the opened photo is not 640 wide"));
  QTest::qWait(500);
  Shot(QStringLiteral("opened"));

  // A click on a preset tile.
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(w.m_pPresetsDockWidget);
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return dock->isVisible() && !dock->m_pPresetGroupBoxes.empty(); },
               QStringLiteral("the presets dock with its tiles")))
    return;
  HDRPresetGroupBox* tile = ClickPresetTile(dock, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return;
  WaitFor([&] { return w.m_pCurrentPostProcessing == tile->m_pPostProcessing; },
          QStringLiteral("the tile's preset becomes the current one"));
  Shot(QStringLiteral("preset"));

  // Enlarge x2 on the super-resolution panel.
  auto* panel = w.findChild<CSRPanel*>();
  if (!Check(panel != nullptr, QStringLiteral("no super-resolution panel"))) return;
  ClickInScrollArea(panel->m_pSRZoomSizeButton[1]);
  WaitFor([&] { return panel->m_pSRDestWidthSpinBox->value() == 1280; }, QStringLiteral("the target width 1280"),
          10000);
  Check(panel->m_pSRDestHeightSpinBox->value() == 960, QStringLiteral("the target height is not 960"));
  Shot(QStringLiteral("enlarge_x2"));

  // Datei › "Ergebnisbild speichern...": JPEG, then by the tool bar 16-bit TIFF.
  const QString jpeg = Work(QStringLiteral("holiday_x2.jpg"));
  const QString tiff = Work(QStringLiteral("holiday_x2.tiff"));
  SaveResult(w, user, true, true, jpeg);
  CheckWritten(jpeg, FIF_JPEG, FIT_BITMAP, 1280, 960);
  SaveResult(w, user, false, false, tiff);
  CheckWritten(tiff, FIF_TIFF, FIT_RGB16, 1280, 960);

  // A third, larger render cancelled with Escape while it runs: no compare
  // window, no dialog, no file.
  ClickInScrollArea(panel->m_pSRZoomSizeButton[3]);
  WaitFor([&] { return panel->m_pSRDestWidthSpinBox->value() == 2560; }, QStringLiteral("the target width 2560"),
          10000);
  const QStringList files = WorkFiles();
  {
    CProgressWatch progress(true);
    ClickMenu(w, "saveResultImageAct");
    Check(progress.escaped(), QStringLiteral("the render ended before Escape could be pressed on its progress window"));
  }
  QTest::qWait(500);
  Check(WorkFiles() == files, QStringLiteral("the cancelled save wrote: ") + WorkFiles().join(QStringLiteral(", ")));
  Shot(QStringLiteral("cancelled"));

  // The project saved with its shortcut, the name typed.
  const QString project = Work(QStringLiteral("holiday.vexoProject"));
  user.expect(QStringLiteral("project dialog"), TypeFileName(project));
  PressShortcut(w, "saveProjectAct");
  user.checkDone(QStringLiteral("the project save shortcut"));
  WaitFor([&] { return QFileInfo(project).isFile(); }, QStringLiteral("the project file"));
  Check(w.m_sProjectPath == project, QStringLiteral("the window's project is ") + w.m_sProjectPath);
  Shot(QStringLiteral("project_saved"));
}

// The reopened project shows the photo with the preset of the first session.
void CheckReopened(HDRMainWindow& w, const QString& project, const QString& how) {
  if (!WaitFor([&] { return SeriesOpen(w) && w.m_sProjectPath == project; }, QStringLiteral("the project opens ") + how))
    return;
  Check(w.series()->master()->FileName == QLatin1String("holiday.jpg"),
        QStringLiteral("the reopened project shows ") + w.series()->master()->FileName);
  WaitFor([&] { return w.m_pCurrentPostProcessing && w.m_pCurrentPostProcessing->m_strCategory == QLatin1String("monochrome"); },
          QStringLiteral("the project's monochrome preset ") + how, 20000);
  QTest::qWait(500);
}

// The history window: the projects page, the entry under the mouse, a double
// click.
CUser::Step OpenFromHistory() {
  return [](QWidget* modal) {
    auto* history = qobject_cast<HDRHistoryView*>(modal);
    if (!Check(history != nullptr, QStringLiteral("the history window expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    (void)QTest::qWaitForWindowExposed(history);
    QTest::mouseClick(history->m_pProjectButton, Qt::LeftButton);
    QScrollArea* area = history->m_pScrollArea;
    QWidget* target = area->widget() ? area->widget() : area->viewport();
    // The carousel glides to its entry; the user moves the mouse onto the
    // picture in the middle.
    QPoint at(target->width() / 2, target->height() / 2);
    (void)QTest::qWaitFor(
        [&] {
          for (int percent = 30; percent <= 80; percent += 5) {
            at = QPoint(target->width() / 2, target->height() * percent / 100);
            QTest::mouseMove(target, at, 20);
            QTest::qWait(120);
            if (!history->hoveredEntry().isEmpty()) return true;
          }
          return false;
        },
        15000);
    Shot(QStringLiteral("history_hover"));
    const QPoint centre = at;
    QTest::mouseDClick(target, Qt::LeftButton, {}, centre);
    QTest::qWait(200);
    if (!Check(!modal->isVisible(), QStringLiteral("the double click on the history entry chose nothing (hovered \"%1\")")
                                          .arg(history->hoveredEntry())))
      modal->close();
  };
}

void SessionTwo(HDRMainWindow& w, CUser& user) {
  const QString project = Work(QStringLiteral("holiday.vexoProject"));
  if (!Check(QFileInfo(project).isFile(), QStringLiteral("the first session left no project"))) return;

  // From the history.
  user.expect(QStringLiteral("history window"), OpenFromHistory());
  ClickToolButton(w, "historyAct");
  user.checkDone(QStringLiteral("the history"));
  CheckReopened(w, project, QStringLiteral("from the history"));
  Shot(QStringLiteral("reopened_history"));

  // By the project-open shortcut, the name typed.
  user.expect(QStringLiteral("project open dialog"), TypeFileName(project));
  PressShortcut(w, "openProjectAct");
  user.checkDone(QStringLiteral("the project open shortcut"));
  CheckReopened(w, project, QStringLiteral("by its shortcut"));
  Shot(QStringLiteral("reopened_shortcut"));

  // An undo level set, another preset clicked, the level got back.
  PressShortcut(w, "setUndoAct");
  WaitFor([&] { return w.getUndoAct->isEnabled(); }, QStringLiteral("an undo level to get"), 20000);
  Shot(QStringLiteral("undo_set"));
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(w.m_pPresetsDockWidget);
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return;
  QString other;
  for (HDRPresetGroupBox* t : dock->m_pPresetGroupBoxes)
    if (t->m_pPostProcessing->m_strCategory != QLatin1String("monochrome")) other = t->m_pPostProcessing->m_strCategory;
  HDRPresetGroupBox* tile = ClickPresetTile(dock, other);
  if (!Check(tile != nullptr, QStringLiteral("no second preset tile"))) return;
  WaitFor([&] { return w.m_pCurrentPostProcessing == tile->m_pPostProcessing; },
          QStringLiteral("the second preset becomes the current one"));
  Shot(QStringLiteral("other_preset"));
  PressShortcut(w, "getUndoAct");
  WaitFor([&] { return w.m_pCurrentPostProcessing && w.m_pCurrentPostProcessing->m_strCategory == QLatin1String("monochrome"); },
          QStringLiteral("the undo level brings the monochrome preset back"), 20000);
  Shot(QStringLiteral("undo_got"));
}

void Drive() {
  HDRMainWindow* w = MainWindow();
  if (!w) {
    Fail(QStringLiteral("no main window"));
    QCoreApplication::exit(1);
    return;
  }
  (void)QTest::qWaitForWindowActive(w);
  QTest::qWait(300);
  Shot(QStringLiteral("start"));
  // The welcome window may come with the first show; the user closes it.
  if (QTest::qWaitFor([] { return VisibleTopLevel("HDRWelcomeWindow") != nullptr; }, 3000)) {
    QWidget* welcome = VisibleTopLevel("HDRWelcomeWindow");
    (void)QTest::qWaitForWindowExposed(welcome);
    Shot(QStringLiteral("welcome"));
    if (auto* close = welcome->findChild<QAbstractButton*>(QStringLiteral("m_pCloseButton")))
      QTest::mouseClick(close, Qt::LeftButton);
    WaitFor([] { return VisibleTopLevel("HDRWelcomeWindow") == nullptr; }, QStringLiteral("the welcome window closes"),
            10000);
  }
  CUser user;
  if (g_run.session == 1) SessionOne(*w, user);
  else SessionTwo(*w, user);
  // Quit: the first session by its shortcut, the second through Datei › Beenden.
  user.checkDone(QStringLiteral("the session"));
  Shot(QStringLiteral("before_quit"));
  // With unsaved changes the program asks first; the user discards them.
  if (w->saveProjectAct->isEnabled()) user.expect(QStringLiteral("discard question"), AnswerYes());
  if (g_run.session != 1 || !PressShortcut(*w, "exitAct")) ClickMenu(*w, "exitAct");
  QTimer::singleShot(30000, [] {
    Fail(QStringLiteral("Beenden did not end the program"));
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

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <session> <output folder> <work folder>\n", argv[0]);
    return 2;
  }
  g_run.session = QString::fromLocal8Bit(argv[1]).toInt();
  // The program makes its own folder the working folder.
  g_run.out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  g_run.work = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
  QDir().mkpath(g_run.out);
  FreeImage_Initialise();
  qAddPreRoutine(&StartDriver);
  // The program starts without arguments, as from the desktop.
  int programArgc = 1;
  char* programArgv[] = {argv[0], nullptr};
  const int code = VexoProgramEntry(programArgc, programArgv);
  FreeImage_DeInitialise();
  if (g_run.failures) {
    std::fprintf(stderr, "session %d: %d check(s) failed\n", g_run.session, g_run.failures);
    return 1;
  }
  std::printf("session %d: ok (program exit %d)\n", g_run.session, code);
  return code == 0 ? 0 : 1;
}
