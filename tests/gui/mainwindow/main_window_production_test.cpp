// The main window as the program composes it: opening a photo runs inside
// progress scopes whose windows show the loading and the series' result
// steps and are gone afterwards; the save path's full-size render raises
// its window's bar; Escape in that window cancels the render and nothing is
// written; and every failure of opening a file reaches the user once, in
// the progress window's log or in an error box, never in both and never in
// none. Xvfb: the render's progress window is on a real screen.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <random>

#include "exposure/exposure.h"
#include "mainwindow/series_link.h"
#include "production_fixture.h"
#include "progress/progress.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray Noise(int n) {
  std::mt19937 random(7);
  QByteArray bytes(n, '\0');
  for (char& c : bytes) c = char(random() & 0xff);
  return bytes;
}

TEST_F(ProductionMainWindowTest, OpeningAPhotoRunsInProgressScopesThatShowTheLoadAndTheResultSteps) {
  HDRMainWindow& w = buildProduction();
  const QString path = photo(160, 120);
  watcher->forget();

  ASSERT_TRUE(shownwork::DropFile(w, path));
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(w.workspace().series()->width(), 160);

  // Every scope closed: no active scope, every window it made is gone.
  EXPECT_EQ(ActiveProgressScope(), nullptr);
  ASSERT_GE(watcher->windows.size(), 2u);  // the readability check and the load
  EXPECT_EQ(watcher->alive(), 0);
  for (const SProgressWindowSeen& seen : watcher->windows) EXPECT_TRUE(seen.bDestroyed);

  // The load's window (shown at once) named its steps and ran to the end;
  // the series' result steps reached its log.
  const SProgressWindowSeen* load = nullptr;
  for (const SProgressWindowSeen& seen : watcher->windows)
    if (seen.titled(Tr("ProgressWindowTitle", "Bildvorbereitung"))) load = &seen;
  ASSERT_NE(load, nullptr);
  EXPECT_TRUE(load->bShown);
  EXPECT_TRUE(load->titled(Tr("ProgressWindowTitle", "Bilder laden")));
  EXPECT_EQ(load->maxValue(), 100);
  EXPECT_TRUE(std::is_sorted(load->values.begin(), load->values.end()));
  EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
}

TEST_F(ProductionMainWindowTest, TheResultStepsReachTheLoadWindowsLog) {
  HDRMainWindow& w = buildProduction();
  const QString path = photo(160, 120);
  ASSERT_TRUE(shownwork::DropFile(w, path));
  QString logText;
  for (const SProgressWindowSeen& seen : watcher->windows)
    if (seen.titled(Tr("ProgressWindowTitle", "Bildvorbereitung"))) logText = seen.strLog;
  // The log is hidden unless an error shows it, but it holds every text.
  for (const char* text : {"Berechne HDR-Bild", "Fusioniere Belichtungsreihe", "HDR-Berechnung abgeschlossen"})
    EXPECT_TRUE(logText.contains(Tr("CExposureSeries", text))) << text << " missing in:\n"
                                                               << logText.toStdString();
  EXPECT_TRUE(logText.contains(QStringLiteral("photo.png"))) << logText.toStdString();
}

TEST_F(ProductionMainWindowTest, TheFullSizeRenderRaisesItsProgressAndTheSaveWrites) {
  HDRMainWindow& w = buildProduction();
  ASSERT_TRUE(shownwork::DropFile(w, photo(320, 240)));
  watcher->forget();
  const QString out = workPath(QStringLiteral("big.tiff"));

  CWorkspaceParts::exportController(w.workspace()).saveResult(out);

  const SProgressWindowSeen* render = nullptr;
  for (const SProgressWindowSeen& seen : watcher->windows)
    if (seen.titled(Tr("ProgressWindowTitle", "Super-Resolution berechnen"))) render = &seen;
  ASSERT_NE(render, nullptr);
  EXPECT_TRUE(render->bShown);
  // The render reported along the way, not only at its end.
  std::vector<int> distinct = render->values;
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_GE(distinct.size(), 3u);
  EXPECT_TRUE(std::is_sorted(render->values.begin(), render->values.end()));
  EXPECT_GE(render->maxValue(), 99);
  EXPECT_EQ(watcher->alive(), 0);
  EXPECT_TRUE(QFileInfo(out).isFile());
  EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
}

// Escape while the render runs: the engine's cancel request, the render
// stops early, no file is written and the request is cleared afterwards.
void EscapeCancelsTheRender(CProgressWatcher& watcher, HDRMainWindow& w, const QString& out, bool onScreen) {
  bool pressed = false;
  int valueAtEscape = -1;
  watcher.whileVisible = [&](HDRProgressWindow& window, SProgressWindowSeen& seen) {
    if (pressed || !seen.titled(Tr("ProgressWindowTitle", "Super-Resolution berechnen"))) return;
    // On a real screen the user presses the key once the window is painted.
    if (onScreen && !(window.windowHandle() && window.windowHandle()->isExposed())) return;
    pressed = true;
    valueAtEscape = seen.maxValue();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_NE(MP_UI_GetCancelRequest(), 0);
  };
  CWorkspaceParts::exportController(w.workspace()).saveResult(out);
  ASSERT_TRUE(pressed) << "the render's window was never seen with progress";
  const SProgressWindowSeen* render = nullptr;
  for (const SProgressWindowSeen& seen : watcher.windows)
    if (seen.titled(Tr("ProgressWindowTitle", "Super-Resolution berechnen"))) render = &seen;
  ASSERT_NE(render, nullptr);
  std::string values;
  for (int x : render->values) values += std::to_string(x) + " ";
  std::printf("render's bar after Escape at %d: %s\n", valueAtEscape, values.c_str());
  EXPECT_FALSE(QFileInfo::exists(out));
  EXPECT_EQ(MP_UI_GetCancelRequest(), 0);
  EXPECT_EQ(watcher.alive(), 0);
}

TEST_F(ProductionMainWindowTest, EscapeInTheProgressWindowCancelsTheRenderAndTheSaveWritesNothing) {
  HDRMainWindow& w = buildProduction();
  ASSERT_TRUE(shownwork::DropFile(w, photo(1200, 800)));
  EscapeCancelsTheRender(*watcher, w, workPath(QStringLiteral("cancelled.tiff")), false);
  // A later save runs whole again.
  watcher->whileVisible = nullptr;
  const QString again = workPath(QStringLiteral("again.tiff"));
  watcher->forget();
  CWorkspaceParts::exportController(w.workspace()).saveResult(again);
  EXPECT_TRUE(QFileInfo(again).isFile());
  for (const SProgressWindowSeen& seen : watcher->windows)
    if (seen.titled(Tr("ProgressWindowTitle", "Super-Resolution berechnen"))) {
      std::string values;
      for (int x : seen.values) values += std::to_string(x) + " ";
      std::printf("render's bar without Escape: %s\n", values.c_str());
    }
  EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();
}

TEST_F(ProductionMainWindowTest, XvfbTheRendersProgressWindowIsOnScreenAndEscapeCancels) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  HDRMainWindow& w = buildProduction();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_TRUE(shownwork::DropFile(w, photo(1200, 800)));
  EscapeCancelsTheRender(*watcher, w, workPath(QStringLiteral("cancelled.tiff")), true);
}

// Every way opening a file can fail, with the text the user must read.
struct SBadFile {
  const char* name;
  std::function<bool(const QString& path)> make;  // null: nothing is made
  const char* context;
  const char* reason;
};

// A write that fails on the program's own progress window is told once:
// the window's log stops on the writer's text, and no box repeats it.
TEST_F(ProductionMainWindowTest, AFailedSaveIsToldOnceAndLeavesNoFile) {
  prompt.onUnscripted = [](const GUI::SPrompt& p) {
    if (p.eKind != GUI::EPromptKind::eError && p.eKind != GUI::EPromptKind::eInformation)
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind) << ": " << p.strText.toStdString();
  };
  HDRMainWindow& w = buildProduction();
  ASSERT_TRUE(shownwork::DropFile(w, photo(64, 48)));
  ASSERT_TRUE(QFile(workPath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
  const QString target = workPath(QStringLiteral("plain/result.tiff"));
  const size_t before = prompt.asked().size();
  watcher->forget();
  CWorkspaceParts::exportController(w.workspace()).saveResult(target);
  const QStringList seen = notices(before);
  ASSERT_EQ(seen.size(), 1) << seen.join("\n---\n").toStdString();
  EXPECT_TRUE(seen[0].contains(QStringLiteral("konnte nicht erstellt werden"))) << seen[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(watcher->alive(), 0);
}

TEST_F(ProductionMainWindowTest, EveryFailureOfOpeningAFileReachesTheUserOnce) {
  const auto text = [](const char* t) { return [t](const QString& p) { return WriteBytes(p, t); }; };
  std::vector<SBadFile> cases = {
      {"notes.dat", text("shopping list\nmilk\n"), "CLoadThread", "Datei ist kein Bild"},
      // What the file is, not only that it did not load: empty, or without
      // the signature every file of the format its name names carries.
      {"empty.dat", text(""), "CLoadThread", "Die Datei ist leer (0 Bytes)."},
      {"noise.png", [](const QString& p) { return WriteBytes(p, Noise(5000)); }, "CLoadThread",
       "Datei ist kein Bild"},
      {"empty.jpg", text(""), "CLoadThread", "Die Datei ist leer (0 Bytes)."},
      {"letter.tif", text("Dear reader, this is no TIFF."), "CLoadThread", "Datei ist kein Bild"},
      {"cut.png",
       [this](const QString& p) {
         QFile f(photo(200, 150, QStringLiteral("whole.png")));
         return f.open(QIODevice::ReadOnly) && WriteBytes(p, f.read(f.size() / 3));
       },
       "CLoadThread", "Die Datei endet nach %1 Bytes, mitten in ihrem Bild."},
      {"cut_scan.jpg",
       [this](const QString& p) {
         QFile f(photo(200, 150, QStringLiteral("whole.jpg")));
         return f.open(QIODevice::ReadOnly) && WriteBytes(p, f.read(f.size() * 2 / 3));
       },
       "CLoadThread", "Die Datei endet nach %1 Bytes, mitten in ihrem Bild."},
      // A file whose every read fails (also for the super-user).
      {"unreadable.png", [](const QString& p) { return QFile::link(QStringLiteral("/proc/self/mem"), p); },
       "CLoadThread", "Die Datei lässt sich nicht lesen."},
      {"gone.png", nullptr, "HDRMainWindow", "Die Datei wurde nicht gefunden."},
      {"folder.png", [](const QString& p) { return QDir().mkpath(p); }, "HDRMainWindow",
       "Ein Ordner kann nicht als Bild geöffnet werden."},
  };
  if (geteuid() != 0)
    cases.push_back({"locked.png",
                     [this](const QString& p) {
                       return QFile::copy(photo(64, 48, QStringLiteral("open.png")), p) &&
                              QFile::setPermissions(p, QFileDevice::Permissions());
                     },
                     "CLoadThread", "Die Datei lässt sich nicht lesen."});

  // The user reads every error box and presses its button.
  prompt.onUnscripted = [](const GUI::SPrompt& p) {
    if (p.eKind != GUI::EPromptKind::eError && p.eKind != GUI::EPromptKind::eInformation)
      ADD_FAILURE() << "unscripted prompt " << GUI::PromptKindName(p.eKind) << ": " << p.strText.toStdString();
  };
  HDRMainWindow& w = buildProduction();
  for (const SBadFile& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = workPath(QString::fromLatin1(c.name));
    if (c.make) {
      ASSERT_TRUE(c.make(path));
    }
    const size_t before = prompt.asked().size();
    watcher->forget();
    // Through the loader: a folder dropped on the window goes to the batch window.
    EXPECT_FALSE(CWorkspaceParts::open(w.workspace()).loadImage(path));
    EXPECT_EQ(w.workspace().series(), nullptr);
    const QStringList seen = notices(before);
    ASSERT_EQ(seen.size(), 1) << seen.join("\n---\n").toStdString();
    EXPECT_TRUE(seen[0].contains(QString::fromLatin1(c.name))) << seen[0].toStdString();
    // A reason with a place in the file names where the file ends.
    QString reason = Tr(c.context, c.reason);
    if (reason.contains(QStringLiteral("%1"))) reason = reason.arg(QFileInfo(path).size());
    EXPECT_TRUE(seen[0].contains(reason)) << seen[0].toStdString();
    EXPECT_EQ(watcher->alive(), 0);
    EXPECT_EQ(ActiveProgressScope(), nullptr);
  }

  // A bad file beside a good one: the good one opens, the bad one is told once.
  const QString good = photo(96, 64, QStringLiteral("good.png"));
  const size_t before = prompt.asked().size();
  watcher->forget();
  EXPECT_TRUE(
      CWorkspaceParts::open(w.workspace()).loadExposureLatitude({workPath(QStringLiteral("notes.dat")), good}));
  ASSERT_NE(w.workspace().series(), nullptr);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("good.png"));
  const QStringList seen = notices(before);
  ASSERT_EQ(seen.size(), 1) << seen.join("\n---\n").toStdString();
  EXPECT_TRUE(seen[0].contains(QStringLiteral("notes.dat: ") + Tr("CLoadThread", "Datei ist kein Bild")));
}

}  // namespace
}  // namespace mwtest
