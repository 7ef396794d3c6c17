// The work on screen stays where nothing replaces it, and the discard
// question comes only for a change: a photo changed with a preset, then
// File › load single image… on a text file named ".jpg", keeps the photo and
// its change with no question asked (the file is refused first); a photo
// only opened and then taken to the image browser, or sent to the external
// editor, is left and the program quit without the question. A photo of 24
// megapixels chosen over the changed one is asked about before it is
// decoded: "No" keeps the work, and the program's memory at the question
// holds no decoded copy of the new photo. Tools ›
// Settings… left with OK and nothing changed leaves it unchanged, so quitting
// asks nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

#include "mainwindow/main_window.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_link.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "program/batch_steps.h"
#include "program/user_driver.h"
#include "series/exposure_series.h"
#include "support/camera_jpeg.h"
#include "util/desktop_utils.h"
#include "gui/mainwindow/window_lookup.h"
#include "windows/presets/preset_tile.h"
#include "windows/options/options_window.h"
#include "windows/presets/presets_dock.h"

namespace {

using namespace userpath;

QStringList PhotoOfSize(int w, int h) {
  Check(testsupport::WriteCameraJpeg(StripedGradient(w, h), Work(QStringLiteral("photo.jpg")), 90),
        QStringLiteral("the photo could not be written"));
  return {Work(QStringLiteral("photo.jpg"))};
}

QStringList PhotoArguments(int) { return PhotoOfSize(640, 480); }

bool PhotoOpens(HDRMainWindow& w) {
  return WaitFor([&] { return MasterName(w) == QLatin1String("photo.jpg"); }, QStringLiteral("the photo opens"));
}

// The photo changed with the monochrome preset: unsaved work. Null (the
// failure checked) when it does not become that.
HDRPresetGroupBox* ChangeThePhoto(HDRMainWindow& w) {
  HDRPresetsDockWidget* dock = PresetsDockWithTiles(w);
  if (!dock) return nullptr;
  HDRPresetGroupBox* tile = ClickCategoryTile(dock, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return nullptr;
  if (!WaitFor([&] { return UnsavedChange(w); }, QStringLiteral("the change is unsaved work"))) return nullptr;
  return tile;
}

// The changed photo is still the work, its change unsaved, its preview as before.
void CheckWorkKept(HDRMainWindow& w, const HDRPresetGroupBox* tile, const QImage& before) {
  Check(MasterName(w) == QLatin1String("photo.jpg"), QStringLiteral("the photo was replaced by ") + MasterName(w));
  Check(UnsavedChange(w) && shownwork::CurrentChain(w) == tile->m_pPostProcessing,
        QStringLiteral("the unsaved change is gone"));
  const QImage after = SettledPreview(winlookup::Preview(w));
  Check(!before.isNull() && after == before, QStringLiteral("the preview changed with the kept work"));
  Shot(QStringLiteral("work_kept"));
}

// --- refused_load -----------------------------------------------------------------------

void RefusedLoad(HDRMainWindow& w, CUser& user, int) {
  if (!PhotoOpens(w)) return;
  HDRPresetGroupBox* tile = ChangeThePhoto(w);
  if (!tile) return;
  const QImage before = SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("changed_photo"));

  const QString notes = WriteTextAsPhoto(QStringLiteral("notes.jpg"));
  if (notes.isEmpty()) return;
  // The file is refused in the progress window's log; no question comes
  // (a question now fails the run as a window nobody expected).
  CProgressReportWatch report;
  user.expect(QStringLiteral("open dialog"), TypeFileName(notes));
  ClickMenu(w, "loadImageAct");
  user.checkDone(QStringLiteral("File › load single image…"));
  if (!WaitFor([&] { return report.continued(); }, QStringLiteral("the refusal is reported"))) return;
  Check(report.log().contains(QStringLiteral("notes.jpg")),
        QStringLiteral("the report does not name the file: ") + report.log());
  CheckWorkKept(w, tile, before);
}

// CTest: Program.ARefusedLoadKeepsTheChangedPhotoWithoutAQuestion refused_load
VEXO_USER_PATH({QStringLiteral("refused_load"), &PhotoArguments, &RefusedLoad, nullptr});

// --- asked_before_decode ----------------------------------------------------------------

constexpr int kLargeWidth = 6000, kLargeHeight = 4000;

QString LargePhoto() { return Work(QStringLiteral("large.jpg")); }

QStringList LargeArguments(int session) {
  Check(testsupport::WriteCameraJpeg(StripedGradient(kLargeWidth, kLargeHeight), LargePhoto(), 85),
        QStringLiteral("the large photo could not be written"));
  return PhotoArguments(session);
}

// What the program holds in memory now, in bytes.
qint64 ResidentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

void AskedBeforeDecode(HDRMainWindow& w, CUser& user, int) {
  if (!PhotoOpens(w)) return;
  HDRPresetGroupBox* tile = ChangeThePhoto(w);
  if (!tile) return;
  const QImage before = SettledPreview(winlookup::Preview(w));
  const qint64 held = ResidentBytes();
  qint64 atQuestion = -1;
  user.expect(QStringLiteral("open dialog"), TypeFileName(LargePhoto()));
  user.expect(QStringLiteral("discard question"), [&](QWidget* modal) {
    atQuestion = ResidentBytes();
    AnswerDiscard(false)(modal);
  });
  ClickMenu(w, "loadImageAct");
  if (!WaitFor([&] { return user.done(); }, QStringLiteral("the discard question comes"), 240000)) return;
  user.checkDone(QStringLiteral("File › load single image…"));
  // One 16-bit copy of the new photo is 144 MB; a decode beside the work
  // holds several.
  const qint64 decoded = qint64(kLargeWidth) * kLargeHeight * 6;
  Check(held > 0 && atQuestion > 0 && atQuestion - held < decoded,
        QStringLiteral("the question came with %1 MB more in memory than before the dialog: the new photo was "
                       "decoded beside the work first")
            .arg((atQuestion - held) >> 20));
  CheckWorkKept(w, tile, before);
}

// CTest: Program.TheDiscardQuestionComesBeforeTheNewPhotoIsDecoded asked_before_decode
VEXO_USER_PATH({QStringLiteral("asked_before_decode"), &LargeArguments, &AskedBeforeDecode, nullptr});

// --- unchanged_close --------------------------------------------------------------------

// The photo only opened, then the image browser left without a pick: the
// browser closes the photo, and nothing asks on the way (a question fails
// the run as a window nobody expected); quitting asks nothing either.
void BrowserOnUnchangedPhoto(HDRMainWindow& w, CUser& user, int) {
  if (!PhotoOpens(w)) return;
  SettledPreview(winlookup::Preview(w));
  Check(!UnsavedChange(w), QStringLiteral("a photo only opened counts as an unsaved change"));
  user.expect(QStringLiteral("image browser"), [](QWidget* modal) {
    HDRBatchWindow* browser = BatchWindowShown(modal);
    if (!browser) return;
    Shot(QStringLiteral("browser"));
    Click(browser->m_pCloseBrowserButton);
  });
  ClickMenu(w, "imageBrowserAct");
  user.checkDone(QStringLiteral("File › image browser"));
  WaitFor([&] { return !SeriesOpen(w); }, QStringLiteral("the browser's empty pick closes the photo"));
}

// The photo only opened, then sent to the external editor the options name:
// the export is written and the work is as unchanged as before.
void SendToOnUnchangedPhoto(HDRMainWindow& w, CUser&, int) {
  if (!PhotoOpens(w)) return;
  SettledPreview(winlookup::Preview(w));
  Check(!UnsavedChange(w), QStringLiteral("a photo only opened counts as an unsaved change"));
  const QStringList before = QDir(Work(QString())).entryList(QDir::Files);
  ClickToolButton(w, "sendResultImageToAct");
  QString sent;
  WaitFor(
      [&] {
        for (const QString& name : QDir(Work(QString())).entryList(QDir::Files))
          if (!before.contains(name) && !name.endsWith(QLatin1String(".ini"))) sent = name;
        return !sent.isEmpty();
      },
      QStringLiteral("the send-to writes the result beside the photo"));
  Shot(QStringLiteral("sent"));
  Check(!UnsavedChange(w), QStringLiteral("the send-to made the photo an unsaved change"));
}

QStringList EditorArguments(int session) {
  // The external editor of the options: a program that takes the file and ends.
  QDir().mkpath(UserFolderPath());
  QSettings options(UserFolderPath() + QStringLiteral("options.ini"), QSettings::IniFormat);
  const QString editor = QStandardPaths::findExecutable(QStringLiteral("true"));
  Check(!editor.isEmpty(), QStringLiteral("no program \"true\" to stand in for the editor"));
  options.setValue(QStringLiteral("external/editor"), editor);
  options.sync();
  return PhotoArguments(session);
}

// Datei › Beenden with no question expected: one would fail the run as a
// window nobody expected.
void QuitWithoutQuestion(HDRMainWindow& w, CUser&, int) { ClickMenu(w, "exitAct"); }

// The photo only opened, then Tools › Settings… left with OK and nothing
// changed: the work is as unchanged as before.
void SettingsOkOnUnchangedPhoto(HDRMainWindow& w, CUser& user, int) {
  if (!PhotoOpens(w)) return;
  SettledPreview(winlookup::Preview(w));
  Check(!UnsavedChange(w), QStringLiteral("a photo only opened counts as an unsaved change"));
  QPointer<HDROptionsWindow> shown;
  bool confirmed = false;
  user.expect(QStringLiteral("settings window"), [&](QWidget* modal) {
    auto* options = qobject_cast<HDROptionsWindow*>(modal);
    if (!Check(options != nullptr, QStringLiteral("the settings window expected"))) return modal->close(), void();
    WaitShown(options);
    shown = options;
    Shot(QStringLiteral("settings"));
    // OK after this step returns, as a user reads the window first.
    QTimer::singleShot(0, options, [&, options] { confirmed = Click(options->m_pConfirmButton); });
  });
  ClickMenu(w, "propertiesAct");
  if (!WaitFor([&] { return confirmed && shown && !shown->isVisible(); },
               QStringLiteral("OK closes the settings window")))
    return;
  user.checkDone(QStringLiteral("Tools › Settings…"));
  SettledPreview(winlookup::Preview(w));
  Shot(QStringLiteral("after_ok"));
  Check(!UnsavedChange(w), QStringLiteral("Settings › OK with nothing changed made the photo an unsaved change"));
}

// CTest: Program.TheImageBrowserOnAnUnchangedPhotoAsksNothing browser_unchanged
VEXO_USER_PATH({QStringLiteral("browser_unchanged"), &PhotoArguments, &BrowserOnUnchangedPhoto,
                &QuitWithoutQuestion});
// CTest: Program.ASendToOfAnUnchangedPhotoLeavesItUnchanged send_to_unchanged
VEXO_USER_PATH({QStringLiteral("send_to_unchanged"), &EditorArguments, &SendToOnUnchangedPhoto,
                &QuitWithoutQuestion});
// CTest: Program.SettingsOkWithNothingChangedLeavesThePhotoUnchanged settings_ok_unchanged
VEXO_USER_PATH({QStringLiteral("settings_ok_unchanged"), &PhotoArguments, &SettingsOkOnUnchangedPhoto,
                &QuitWithoutQuestion});

}  // namespace
