// A refused file is told by its name and why, in the progress window's
// report: a text file named ".jpg", an empty file, a JPEG cut inside its
// header, a Koala picture of 10 bytes, a PNG declaring 2^31 pixels in width,
// a GIF of 65535 x 65535 pixels (refused before the picture is prepared)
// and a PICT whose rows its decoder would unpack past its buffers. Each is
// opened through File › load single image… over an open photo, which stays;
// the first four are also given on the command line, in a start in each
// of the three languages. A GIF then opens by its own ending.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>

#include "mainwindow/main_window.h"
#include "program/options_steps.h"
#include "program/user_driver.h"
#include "support/camera_jpeg.h"
#include "support/image_bombs.h"

namespace {

using namespace userpath;

QString LoadTr(const char* text) { return QCoreApplication::translate("CLoadThread", text); }

struct SRefused {
  const char* name;
  QByteArray bytes;
  QString reason;  // a part of the report's line for the file
};

QByteArray Koala() {
  QByteArray b(10, '\0');
  b[1] = char(0x60);  // the load address, and 8 bytes of the picture
  return b;
}

QByteArray HugeGif() {
  for (const imagebombs::LibraryOnlyFile& f : imagebombs::LibraryOnlyFiles(65535, 65535))
    if (f.format == FIF_GIF) return f.bytes;
  return {};
}

// The first row's runs unpack to 384 bytes into a row of 256.
QByteArray OverrunPict() {
  QByteArray pict = imagebombs::PictFile(0, 0, 64, 64);
  constexpr qsizetype kFirstRow = 512 + 2 + 8 + 6 + 24 + 2 + 12 + 2 + 4 + 2 + 8 + 36 + 18;
  pict.replace(kFirstRow, 2 + 195, QByteArray::fromHex("0006810081008100"));
  return pict;
}

QByteArray CutJpeg() {
  const QString whole = Work(QStringLiteral("whole.jpg"));
  Check(testsupport::WriteCameraJpeg(StripedGradient(320, 240), whole, 90), QStringLiteral("no camera JPEG"));
  QFile file(whole);
  Check(file.open(QIODevice::ReadOnly), QStringLiteral("the camera JPEG cannot be read"));
  return file.read(200);  // inside its EXIF segment, before its frame header
}

std::vector<SRefused> Refused() {
  return {
      {"notes.jpg", "a shopping list, not a picture\n", LoadTr("Datei ist kein Bild")},
      {"empty.jpg", QByteArray(), LoadTr("Die Datei ist leer (0 Bytes).")},
      {"cut.jpg", CutJpeg(), LoadTr("Die Datei endet nach %1 Bytes, bevor ihr Bild beginnt.").arg(200)},
      {"short.koa", Koala(),
       LoadTr("Die Datei endet nach %1 Bytes: ein %2-Bild hat mindestens %3 Bytes.")
           .arg(10)
           .arg(QStringLiteral("KOALA"))
           .arg(10003)},
      {"wide.png", imagebombs::WidePng(), QStringLiteral("2147483648 x 8")},
      {"huge.gif", HugeGif(), QStringLiteral("65535 x 65535")},
      {"rows.pct", OverrunPict(),
       LoadTr("Das Programm öffnet dieses %1-Bild nicht: der Dekodierer des Formats kann es nicht sicher lesen.")
           .arg(QStringLiteral("PICT"))},
  };
}

QString WriteRefused(const SRefused& r) {
  const QString path = Work(QLatin1String(r.name));
  QFile file(path);
  Check(file.open(QIODevice::WriteOnly) && file.write(r.bytes) == r.bytes.size(),
        QStringLiteral("could not write ") + path);
  return path;
}

// The report names the file with the reason, and never only that it did
// not load; a refused picture is not prepared.
void CheckReport(const QString& log, const SRefused& r) {
  const QString line = QLatin1String(r.name) + QStringLiteral(": ");
  const qsizetype at = log.indexOf(line);
  const QString named = at < 0 ? QString() : log.mid(at, log.indexOf(QLatin1Char('\n'), at) - at);
  Check(
      named.contains(r.reason),
      QStringLiteral("%1 is reported as \"%2\", not with \"%3\" (report: %4)").arg(r.name, named, r.reason, log));
}

// --- through the menu -------------------------------------------------------------------

QStringList PhotoArguments(int) {
  Check(testsupport::WriteCameraJpeg(StripedGradient(640, 480), Work(QStringLiteral("photo.jpg")), 90),
        QStringLiteral("the photo could not be written"));
  return {Work(QStringLiteral("photo.jpg"))};
}

void RefusedThroughTheMenu(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return MasterName(w) == QLatin1String("photo.jpg"); }, QStringLiteral("the photo opens")))
    return;
  const QString preparing = QCoreApplication::translate("CExposureSeries", "Bild wird vorbereitet");
  for (const SRefused& r : Refused()) {
    const QString path = WriteRefused(r);
    CProgressReportWatch report;
    user.expect(QStringLiteral("open dialog"), TypeFileName(path));
    ClickMenu(w, "loadImageAct");
    user.checkDone(QStringLiteral("File › load single image… ") + QLatin1String(r.name));
    if (!WaitFor([&] { return report.continued(); }, QStringLiteral("the refusal of %1 is reported").arg(r.name)))
      return;
    CheckReport(report.log(), r);
    Check(!report.log().contains(preparing),
          QStringLiteral("the picture of %1 was prepared after its refusal: ").arg(r.name) + report.log());
    Check(MasterName(w) == QLatin1String("photo.jpg"),
          QStringLiteral("the photo was replaced by ") + MasterName(w));
  }
  Shot(QStringLiteral("photo_kept"));
  // A GIF opens by its own ending, as it does by any other name.
  FIBITMAP* grey = FreeImage_Allocate(64, 64, 8);
  const QString gif = Work(QStringLiteral("small.gif"));
  QFile file(gif);
  const QByteArray bytes = imagebombs::Encode(FIF_GIF, grey, 0);
  FreeImage_Unload(grey);
  Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), QStringLiteral("no GIF written"));
  file.close();
  OpenThroughMenu(w, user, gif);
}

// CTest: Program.ARefusedOpenNamesTheFileAndWhy refusal_reasons_menu
VEXO_USER_PATH({QStringLiteral("refusal_reasons_menu"), &PhotoArguments, &RefusedThroughTheMenu, nullptr});

// --- on the command line ------------------------------------------------------------------

// The start's load runs inside the window's construction: its report is
// watched from the application object's start.
CProgressReportWatch* g_startReport = nullptr;
void WatchTheStart() { g_startReport = new CProgressReportWatch; }

// One start in each language, with what it says of the empty file.
struct SLanguage {
  const char* locale;
  const char* empty;
};
constexpr SLanguage kLanguages[] = {{"de_DE", "Die Datei ist leer (0 Bytes)."},
                                    {"en_GB", "The file is empty (0 bytes)."},
                                    {"fr_FR", "Le fichier est vide (0 octet)."}};

QStringList RefusedArguments(int session) {
  QDir().mkpath(UserFolderPath());
  QSettings(LanguageFile(), QSettings::IniFormat)
      .setValue(QStringLiteral("locale"), QLatin1String(kLanguages[session - 1].locale));
  QStringList paths;
  const std::vector<SRefused> refused = Refused();
  for (size_t i = 0; i < 4; ++i) paths << WriteRefused(refused[i]);
  qAddPreRoutine(&WatchTheStart);
  return paths;
}

void RefusedOnTheCommandLine(HDRMainWindow&, CUser&, int session) {
  if (!WaitFor([] { return g_startReport && g_startReport->continued(); },
               QStringLiteral("the start reports the files it refused"), 30000))
    return;
  const std::vector<SRefused> refused = Refused();
  for (size_t i = 0; i < 4; ++i) CheckReport(g_startReport->log(), refused[i]);
  // The reason in the start's language, not the program's own German.
  const SLanguage& language = kLanguages[session - 1];
  Check(g_startReport->log().contains(QStringLiteral("empty.jpg: ") + QString::fromUtf8(language.empty)),
        QStringLiteral("%1: the empty file is not told as \"%2\": %3")
            .arg(QLatin1String(language.locale), QString::fromUtf8(language.empty), g_startReport->log()));
  Shot(QStringLiteral("start_refused_") + QLatin1String(language.locale));
}

// CTest: Program.ARefusedStartNamesEachFileAndWhy refusal_reasons_start SESSIONS 3 ENV VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("refusal_reasons_start"), &RefusedArguments, &RefusedOnTheCommandLine, nullptr});

}  // namespace
