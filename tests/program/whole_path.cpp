// A user's whole path through the program as shipped: two starts in one
// home. Session 1 opens the photo, saves it under the preset it opened with,
// applies another preset, saves the enlargement as JPEG and 16-bit TIFF, cancels a third save, saves the project
// and quits by its shortcut; session 2 reopens the project by the open shortcut, sets and
// gets an undo level and quits through the menu, where "Nein" to the discard question keeps the work. Each step
// checks what the user gets: the preview turns grey under the preset, and the saved results match the chain the
// preview shows, cell by cell. The history window keeps its projects page
// behind a hidden button, so reopening a project from it is a shipped-window
// test of its own (history_project below).
#include <FreeImage.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "windows/exposure/exposure_dock.h"
#include "kit/spinbox.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "windows/presets/presets_dock.h"
#include "mainwindow/series_link.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/sr_panel.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"
#include "windows/historyview/history_view.h"
#include "windows/preview/image_preview.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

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
    Key(window, Qt::Key_Escape);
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
    WaitShown(modal);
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
        Press(view, Qt::LeftButton, {}, from);
        for (int k = 1; k <= 8; ++k) MoveTo(view, from + (to - from) * k / 8);
        Release(view, Qt::LeftButton, {}, to);
        (void)QTest::qWaitFor(
            [&] {
              const QImage now = view->grab().toImage();
              return Part(now, true) != Part(before, true) && Part(now, false) != Part(before, false);
            },
            5000);
        const QImage after = view->grab().toImage();
        Check(Part(after, true) != Part(before, true), QStringLiteral("the drag did not move the left picture"));
        Check(Part(after, false) != Part(before, false),
              QStringLiteral("the drag did not move the right picture"));
        Shot(QStringLiteral("compare_dragged"));
      }
    }
    auto* accept = modal->findChild<QAbstractButton*>(QStringLiteral("sr_compare_accept"));
    if (!Check(accept != nullptr, QStringLiteral("the compare window has no Accept button"))) {
      modal->close();
      return;
    }
    Click(accept);
  };
}

QStringList WorkFiles() { return QDir(Run().work).entryList(QDir::Files, QDir::Name); }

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
  Shot(QStringLiteral("saved_") + QFileInfo(path).suffix());
}

void SessionOne(HDRMainWindow& w, CUser& user) {
  const QString photo = Work(QStringLiteral("holiday.jpg"));
  if (!Check(WriteCameraJpeg(photo), QStringLiteral("the test photo could not be written"))) return;

  // Datei › open, the photo's name typed into the dialog.
  if (!OpenThroughMenu(w, user, photo)) return;
  Check(w.workspace().series()->width() == 640, QStringLiteral("the opened photo is not 640 wide"));

  // A click on a preset tile.
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return dock->isVisible() && !dock->m_pPresetGroupBoxes.empty(); },
               QStringLiteral("the presets dock with its tiles")))
    return;
  // The photo's colours in the preview, then grey under the tile's preset.
  auto shownSpread = [&] {
    const QImage shown = winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage();
    if (shown.isNull()) return -1;
    int spread = 0;
    for (int k = 1; k < 8; ++k) {
      const QRgb c = shown.pixel(shown.width() * k / 8, shown.height() * k / 8);
      spread =
          std::max(spread, std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}));
    }
    return spread;
  };
  if (!WaitFor([&] { return shownSpread() > 60; }, QStringLiteral("the preview shows the photo's colours"), 30000))
    return;
  // The photo at its own size under the preset it opened with, its colours
  // compared with the preview's.
  const QString natural = Work(QStringLiteral("holiday_natural.jpg"));
  SaveResult(w, user, true, false, natural);
  CheckWritten(natural, FIF_JPEG, FIT_BITMAP, 640, 480);
  CheckMatchesPreview(w, natural);
  HDRPresetGroupBox* tile = ClickCategoryTile(dock, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return;
  WaitFor([&] { return shownwork::CurrentChain(w) == tile->m_pPostProcessing; },
          QStringLiteral("the tile's preset becomes the current one"));
  WaitFor(
      [&] {
        const int spread = shownSpread();
        return spread >= 0 && spread < 12;
      },
      QStringLiteral("the preview turns grey under the monochrome preset"), 30000);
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
  CheckMatchesPreview(w, jpeg);
  SaveResult(w, user, false, false, tiff);
  CheckWritten(tiff, FIF_TIFF, FIT_RGB16, 1280, 960);
  CheckMatchesPreview(w, tiff);

  // A third, larger render cancelled with Escape while it runs: no compare
  // window, no dialog, no file.
  ClickInScrollArea(panel->m_pSRZoomSizeButton[3]);
  WaitFor([&] { return panel->m_pSRDestWidthSpinBox->value() == 2560; }, QStringLiteral("the target width 2560"),
          10000);
  const QStringList files = WorkFiles();
  {
    CProgressWatch progress(true);
    ClickMenu(w, "saveResultImageAct");
    Check(progress.escaped(),
          QStringLiteral("the render ended before Escape could be pressed on its progress window"));
  }
  // A fixed wait: the check below is that nothing is written in it.
  QTest::qWait(500);
  Check(WorkFiles() == files,
        QStringLiteral("the cancelled save wrote: ") + WorkFiles().join(QStringLiteral(", ")));
  Shot(QStringLiteral("cancelled"));

  // The project saved with its shortcut, the name typed.
  const QString project = Work(QStringLiteral("holiday.vexoProject"));
  user.expect(QStringLiteral("project dialog"), TypeFileName(project));
  PressShortcut(w, "saveProjectAct");
  user.checkDone(QStringLiteral("the project save shortcut"));
  WaitFor([&] { return QFileInfo(project).isFile(); }, QStringLiteral("the project file"));
  Check(w.workspace().project().projectPath() == project,
        QStringLiteral("the window's project is ") + w.workspace().project().projectPath());
  Shot(QStringLiteral("project_saved"));
}

// The reopened project shows the photo with the preset of the first session.
void CheckReopened(HDRMainWindow& w, const QString& project, const QString& how) {
  if (!WaitFor([&] { return SeriesOpen(w) && w.workspace().project().projectPath() == project; },
               QStringLiteral("the project opens ") + how))
    return;
  Check(w.workspace().series()->master()->FileName == QLatin1String("holiday.jpg"),
        QStringLiteral("the reopened project shows ") + w.workspace().series()->master()->FileName);
  WaitFor(
      [&] {
        return shownwork::CurrentChain(w) &&
               shownwork::CurrentChain(w)->m_strCategory == QLatin1String("monochrome");
      },
      QStringLiteral("the project's monochrome preset ") + how, 20000);
  SettledPreview(winlookup::Preview(w));
}

// The history window: the projects page, the entry under the mouse, a double
// click.
CUser::Step OpenFromHistory() {
  return [](QWidget* modal) {
    auto* history = qobject_cast<HDRHistoryView*>(modal);
    if (!Check(history != nullptr,
               QStringLiteral("the history window expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return;
    }
    WaitShown(history);
    {
      // No visible button or shortcut turns to the projects page.
      const CPastTheScreen hidden(history->m_pProjectButton);
      Click(history->m_pProjectButton);
    }
    QScrollArea* area = history->m_pScrollArea;
    QWidget* target = area->widget() ? area->widget() : area->viewport();
    // The carousel glides to its entry; the user moves the mouse onto the
    // picture in the middle.
    QPoint at(target->width() / 2, target->height() / 2);
    (void)QTest::qWaitFor(
        [&] {
          for (int percent = 30; percent <= 80; percent += 5) {
            at = QPoint(target->width() / 2, target->height() * percent / 100);
            MoveTo(target, at);
            QTest::qWait(120);
            if (!history->hoveredEntry().isEmpty()) return true;
          }
          return false;
        },
        15000);
    Shot(QStringLiteral("history_hover"));
    const QPoint centre = at;
    DoubleClick(target, Qt::LeftButton, {}, centre);
    (void)QTest::qWaitFor([&] { return !modal->isVisible(); }, 5000);
    if (!Check(!modal->isVisible(),
               QStringLiteral("the double click on the history entry chose nothing (hovered \"%1\")")
                   .arg(history->hoveredEntry())))
      modal->close();
  };
}

void SessionTwo(HDRMainWindow& w, CUser& user) {
  const QString project = Work(QStringLiteral("holiday.vexoProject"));
  if (!Check(QFileInfo(project).isFile(), QStringLiteral("the first session left no project"))) return;

  // By the project-open shortcut, the name typed.
  user.expect(QStringLiteral("project open dialog"), TypeFileName(project));
  PressShortcut(w, "openProjectAct");
  user.checkDone(QStringLiteral("the project open shortcut"));
  CheckReopened(w, project, QStringLiteral("by its shortcut"));
  Shot(QStringLiteral("reopened_shortcut"));

  // An undo level set, another preset clicked, the level got back.
  PressShortcut(w, "setUndoAct");
  WaitFor([&] { return winlookup::Action(w, "getUndoAct")->isEnabled(); }, QStringLiteral("an undo level to get"),
          20000);
  Shot(QStringLiteral("undo_set"));
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(dock != nullptr, QStringLiteral("no presets dock"))) return;
  QString other;
  for (HDRPresetGroupBox* t : dock->m_pPresetGroupBoxes)
    if (t->m_pPostProcessing->m_strCategory != QLatin1String("monochrome"))
      other = t->m_pPostProcessing->m_strCategory;
  HDRPresetGroupBox* tile = ClickCategoryTile(dock, other);
  if (!Check(tile != nullptr, QStringLiteral("no second preset tile"))) return;
  WaitFor([&] { return shownwork::CurrentChain(w) == tile->m_pPostProcessing; },
          QStringLiteral("the second preset becomes the current one"));
  Shot(QStringLiteral("other_preset"));
  PressShortcut(w, "getUndoAct");
  WaitFor(
      [&] {
        return shownwork::CurrentChain(w) &&
               shownwork::CurrentChain(w)->m_strCategory == QLatin1String("monochrome");
      },
      QStringLiteral("the undo level brings the monochrome preset back"), 20000);
  Shot(QStringLiteral("undo_got"));
}

// The shipped-window test: a photo under the monochrome preset saved as a
// project; in the next start the history's projects page (its button is
// hidden) and a double click on the entry reopen it.
void HistorySessionOne(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  HDRPresetsDockWidget* dock = PresetsDockWithTiles(w);
  if (!dock) return;
  HDRPresetGroupBox* tile = ClickCategoryTile(dock, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return;
  if (!WaitFor([&] { return shownwork::CurrentChain(w) == tile->m_pPostProcessing; },
               QStringLiteral("the tile's preset becomes the current one")))
    return;
  SaveProjectThroughShortcut(w, user, Work(QStringLiteral("holiday.vexoProject")));
}

void HistorySessionTwo(HDRMainWindow& w, CUser& user) {
  const QString project = Work(QStringLiteral("holiday.vexoProject"));
  if (!Check(QFileInfo(project).isFile(), QStringLiteral("the first session left no project"))) return;
  user.expect(QStringLiteral("history window"), OpenFromHistory());
  ClickToolButton(w, "historyAct");
  user.checkDone(QStringLiteral("the history"));
  CheckReopened(w, project, QStringLiteral("from the history"));
  Shot(QStringLiteral("reopened_history"));
}

// Datei › Beenden with unsaved work: the question comes; "Nein" keeps the
// program open with the work; asked again, "Ja" ends it.
void QuitWithUnsavedWork(HDRMainWindow& w, CUser& user) {
  if (!Check(winlookup::Action(w, "saveProjectAct")->isEnabled(),
             QStringLiteral("the second session ends without unsaved work to ask about"))) {
    QuitThroughMenu(w, user);
    return;
  }
  user.expect(QStringLiteral("discard question"), AnswerDiscard(false));
  ClickMenu(w, "exitAct");
  if (!WaitFor([&] { return user.done(); }, QStringLiteral("the discard question when quitting"), 20000)) return;
  // A fixed wait: the checks below are that the program did not end in it.
  QTest::qWait(1000);
  Check(
      w.isVisible() && SeriesOpen(w) && w.workspace().series()->master()->FileName == QLatin1String("holiday.jpg"),
      QStringLiteral("\"Nein\" did not keep the window with the photo"));
  Check(shownwork::CurrentChain(w) && shownwork::CurrentChain(w)->m_strCategory == QLatin1String("monochrome"),
        QStringLiteral("\"Nein\" did not keep the preset"));
  Check(winlookup::Action(w, "saveProjectAct")->isEnabled(), QStringLiteral("\"Nein\" dropped the unsaved work"));
  Shot(QStringLiteral("quit_refused"));
  QuitThroughMenu(w, user);
}

}  // namespace

// CTest: Program.WholePathOfAUserThroughMenusShortcutsAndDialogs whole_path SESSIONS 2
VEXO_USER_PATH({QStringLiteral("whole_path"), nullptr,
                [](HDRMainWindow& w, CUser& user, int session) {
                  if (session == 1) SessionOne(w, user);
                  else SessionTwo(w, user);
                },
                // The first session quits by its shortcut, the second through
                // Datei › Beenden; with unsaved changes the program asks first
                // and the user discards them.
                [](HDRMainWindow& w, CUser& user, int session) {
                  if (session != 1) {
                    QuitWithUnsavedWork(w, user);
                    return;
                  }
                  if (UnsavedChange(w)) user.expect(QStringLiteral("discard question"), AnswerYes());
                  if (!PressShortcut(w, "exitAct")) ClickMenu(w, "exitAct");
                }});

// CTest: ShippedWindow.TheHistoryReopensASavedProjectFromItsProjectsPage history_project SESSIONS 2
VEXO_SHIPPED_WINDOW({QStringLiteral("history_project"),
                     [](int session) {
                       if (session != 1) return QStringList{};
                       const QString photo = Work(QStringLiteral("holiday.jpg"));
                       Check(WriteCameraJpeg(photo), QStringLiteral("the test photo could not be written"));
                       return QStringList{photo};
                     },
                     [](HDRMainWindow& w, CUser& user, int session) {
                       if (session == 1) HistorySessionOne(w, user);
                       else HistorySessionTwo(w, user);
                     },
                     nullptr});
