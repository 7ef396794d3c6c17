// User paths of what the program says when a file does not open, in the
// interface's language (English here) and naming what it is about:
// - project_refusals: a project saved by the user and then damaged in seven
//   ways (its data folder gone, its file cut, a picture too large for a
//   project, a side file shorter than its size, a negative height, a version
//   the program does not know, a compressed piece garbled)
//   is refused with a box that names the file and the reason, or with a
//   progress log in English.
// - long_path: a photo named by a path of 6000 characters is refused with a
//   box that lies on the screen, its buttons within reach.
// - latin1_name: a photo whose name holds the Latin-1 byte 0xE9 opens from
//   the command line under a UTF-8 locale, shown under its name.
// - bomb_sizes: a WebP and an EXR that declare more pixels than they hold,
//   and two whose headers the readers refuse, are refused with the size they
//   declare.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <vector>

#include "gui/mainwindow/window_lookup.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "program/user_driver.h"
#include "files/image_files.h"
#include "support/image_bombs.h"
#include "windows/progress/progress_window.h"

namespace {

using namespace userpath;

QString TrWindow(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// A photo of noise: its side files do not compress to nothing.
bool WriteNoisePhoto(const QString& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  return image.save(path, "JPG", 95);
}

// --- project_refusals -------------------------------------------------------------------

constexpr int kPhotoWidth = 320, kPhotoHeight = 240;

QString Project(const QString& base) { return Work(base + QStringLiteral(".vexoProject")); }
QString Data(const QString& base) { return Work(base + QStringLiteral(".vexodata")); }

// A copy of the saved project under another name, with or without its data.
bool CopyProject(const QString& base, bool withData) {
  if (!QFile::copy(Project(QStringLiteral("saved")), Project(base))) return false;
  if (!withData) return true;
  QDir().mkpath(Data(base));
  const QDir from(Data(QStringLiteral("saved")));
  for (const QString& name : from.entryList(QDir::Files))
    if (!QFile::copy(from.filePath(name), Data(base) + QLatin1Char('/') + name)) return false;
  return true;
}

// The box the refused project brings, its text kept, answered with its button.
CUser::Step KeepText(QString* text) {
  return [text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr, QStringLiteral("a message box expected"))) {
      modal->close();
      return;
    }
    *text = box->text();
    if (!box->buttons().isEmpty()) Click(box->buttons().front(), Qt::LeftButton);
    else box->reject();
  };
}

// Datei › "Projekt laden", the name typed; the refusal's text.
QString RefusalOf(HDRMainWindow& w, CUser& user, const QString& path) {
  QString text;
  user.expect(QStringLiteral("project dialog"), TypeFileName(path));
  user.expect(QStringLiteral("refusal"), KeepText(&text));
  Check(PressShortcut(w, "openProjectAct"), QStringLiteral("no shortcut opens a project"));
  user.checkDone(QStringLiteral("the project shortcut, ") + QFileInfo(path).fileName());
  return text;
}

struct SRefusal {
  const char* base;
  QString file;         // what the box names on its first line
  QStringList reasons;  // what it says after
};

void CheckRefusal(HDRMainWindow& w, CUser& user, const SRefusal& r) {
  const QString text = RefusalOf(w, user, Project(QLatin1String(r.base)));
  Check(text.section(QLatin1Char('\n'), 0, 0) == r.file,
        QStringLiteral("%1: the box names \"%2\", not %3").arg(QLatin1String(r.base), text, r.file));
  for (const QString& reason : r.reasons)
    Check(text.contains(reason),
          QStringLiteral("%1: \"%2\" does not say \"%3\"").arg(QLatin1String(r.base), text, reason));
  Check(!SeriesOpen(w) || w.workspace().series()->master()->GetFileName() == QLatin1String("photo.jpg"),
        QStringLiteral("%1: the refused project replaced the photo").arg(QLatin1String(r.base)));
}

// Watches the progress window of a load that fails: keeps its log when the
// continue button shows and clicks it, as a user does.
class CFailedLoadWatch : public QObject {
 public:
  CFailedLoadWatch() {
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start(50);
  }
  const QString& log() const { return m_strLog; }

 private:
  void look() {
    auto* window = qobject_cast<HDRProgressWindow*>(VisibleTopLevel("HDRProgressWindow"));
    if (!window || !window->continueButton()->isVisible()) return;
    m_strLog = window->log()->toPlainText();
    Shot(QStringLiteral("failed_load"));
    Click(window->continueButton());
    m_timer.stop();
  }
  QTimer m_timer;
  QString m_strLog;
};

QStringList ProjectRefusalsArguments(int) {
  Check(WriteNoisePhoto(Work(QStringLiteral("photo.jpg")), kPhotoWidth, kPhotoHeight),
        QStringLiteral("the photo could not be written"));
  return {Work(QStringLiteral("photo.jpg"))};
}

void ProjectRefusals(HDRMainWindow& w, CUser& user, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  if (!SaveProjectThroughShortcut(w, user, Project(QStringLiteral("saved")))) return;
  if (!WaitFor([&] { return QFileInfo::exists(Data(QStringLiteral("saved")) + QStringLiteral("/CMap0000.dat")); },
               QStringLiteral("the project's data")))
    return;

  // Its data folder gone.
  Check(CopyProject(QStringLiteral("no_data"), false), QStringLiteral("no_data"));
  // Its file cut before the series' group.
  Check(CopyProject(QStringLiteral("cut"), true), QStringLiteral("cut"));
  {
    QFile f(Project(QStringLiteral("cut")));
    Check(f.open(QIODevice::ReadOnly), QStringLiteral("the cut project"));
    const QByteArray all = f.readAll();
    f.close();
    const qsizetype at = all.indexOf("[ExposureSeries]");
    Check(at > 0, QStringLiteral("the project has no series group"));
    Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(all.left(at)) == at,
          QStringLiteral("the project could not be cut"));
  }
  // 100000 pixels wide: too large for a project, and, with its own height,
  // larger than its side file.
  const struct {
    const char* base;
    int height;
  } wide[] = {{"too_large", 10000}, {"wide", kPhotoHeight}};
  for (const auto& v : wide) {
    Check(CopyProject(QLatin1String(v.base), true), QLatin1String(v.base));
    QSettings settings(Project(QLatin1String(v.base)), QSettings::IniFormat);
    settings.setValue(QStringLiteral("ExposureSeries/Width"), 100000);
    settings.setValue(QStringLiteral("ExposureSeries/Height"), v.height);
  }
  // A negative height, and a version the program does not know.
  Check(CopyProject(QStringLiteral("negative"), true), QStringLiteral("negative"));
  QSettings(Project(QStringLiteral("negative")), QSettings::IniFormat)
      .setValue(QStringLiteral("ExposureSeries/Height"), -kPhotoHeight);
  Check(CopyProject(QStringLiteral("future"), true), QStringLiteral("future"));
  QSettings(Project(QStringLiteral("future")), QSettings::IniFormat).setValue(QStringLiteral("Version"), 999);
  const SRefusal refusals[] = {
      {"no_data", Data(QStringLiteral("no_data")), {TrWindow("Projektdateien unvollständig.")}},
      {"cut", Project(QStringLiteral("cut")), {TrWindow("Projektdateien unvollständig.")}},
      {"too_large",
       Project(QStringLiteral("too_large")),
       {QStringLiteral("100000 x 10000"),
        TrWindow("Das Projektbild ist mit %1 x %2 Pixeln zu groß: ein Projekt kann höchstens %3 Megapixel "
                 "enthalten.")
            .arg(100000)
            .arg(10000)
            .arg(QStringLiteral("715.8"))}},
      {"wide",
       Data(QStringLiteral("wide")) + QStringLiteral("/CMap0000.dat"),
       {TrWindow("Die Datei ist kürzer, als das Projektbild mit %1 x %2 Pixeln verlangt.")
            .arg(100000)
            .arg(kPhotoHeight)}},
      {"negative",
       Project(QStringLiteral("negative")),
       {TrWindow("Das Projektbild hat die ungültige Größe %1 x %2 Pixel.").arg(kPhotoWidth).arg(-kPhotoHeight)}},
      {"future", Project(QStringLiteral("future")), {TrWindow("Projektdateien sind nicht kompatibel.")}},
  };
  for (const SRefusal& r : refusals) CheckRefusal(w, user, r);

  // A garbled compressed piece shows only while it is read: the load's log
  // tells why, in English, naming the piece.
  Check(CopyProject(QStringLiteral("garbled"), true), QStringLiteral("garbled"));
  {
    QFile f(Data(QStringLiteral("garbled")) + QStringLiteral("/CMap0000.dat"));
    Check(f.open(QIODevice::ReadWrite) && f.size() > 4096, QStringLiteral("the side file is too small to garble"));
    f.seek(f.size() / 2);
    f.write(QByteArray(256, '\xA5'));
  }
  CFailedLoadWatch watch;
  if (UnsavedChange(w)) user.expect(QStringLiteral("discard question"), AnswerDiscard(true));
  user.expect(QStringLiteral("project dialog"), TypeFileName(Project(QStringLiteral("garbled"))));
  Check(PressShortcut(w, "openProjectAct"), QStringLiteral("no shortcut opens a project"));
  user.checkDone(QStringLiteral("the project shortcut, garbled"));
  if (!WaitFor([&] { return !watch.log().isEmpty(); }, QStringLiteral("the failed load's log"))) return;
  std::printf("failed load's log:\n%s\n", watch.log().toUtf8().constData());
  for (const char* english : {"Lade Projektdatei.", "Belichtungsreihenbild wird dekomprimiert",
                              "Projekt could not be loaded", "Eine Datei konnte nicht gelesen werden"})
    Check(watch.log().contains(TrSeries(english)) && TrSeries(english) != QLatin1String(english),
          QStringLiteral("the log does not say \"%1\" in English").arg(TrSeries(english)));
  // The piece that did not read is named.
  Check(watch.log().contains(Data(QStringLiteral("garbled")) + QStringLiteral("/CMap0000.dat")),
        QStringLiteral("the log does not name the garbled piece"));
  for (const char* german : {"Lade ", "Projekt ", "Belichtungsreihe", "Datei", "Geduld"})
    Check(!watch.log().contains(QLatin1String(german)), QStringLiteral("German in the log: ") + german);
  Check(!SeriesOpen(w), QStringLiteral("the garbled project opened"));
}

// CTest: Program.ARefusedProjectNamesItsFileAndReasonInTheInterfacesLanguage project_refusals
VEXO_USER_PATH({QStringLiteral("project_refusals"), &ProjectRefusalsArguments, &ProjectRefusals, nullptr});

// --- long_path ----------------------------------------------------------------------------

QString LongPath() {
  QString path = Run().work;
  while (path.size() < 6000) path += QStringLiteral("/a_folder_that_is_not_there");
  return path + QStringLiteral("/photo.jpg");
}

QRect g_boxFrame;
QString g_boxText;
// What of the box the user cannot reach: buttons outside its frame, scroll
// bars that hide part of its text.
QStringList g_boxHidden;

void KeepTheFirstBox() {
  AnswerModalWhenShown([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    g_boxFrame = box->frameGeometry();
    g_boxText = box->text();
    for (QAbstractButton* b : box->buttons())
      if (!b->isVisible() || !box->rect().contains(QRect(b->mapTo(box, QPoint(0, 0)), b->size())))
        g_boxHidden << QStringLiteral("the button ") + b->text();
    for (QScrollBar* bar : box->findChildren<QScrollBar*>())
      if (bar->isVisible()) g_boxHidden << QStringLiteral("a scroll bar");
    Shot(QStringLiteral("box"));
    if (!box->buttons().isEmpty()) Click(box->buttons().front(), Qt::LeftButton);
    else box->reject();
    return true;
  });
}

// CTest: Program.AnErrorBoxNamingAVeryLongPathLiesOnTheScreen long_path
// CTest: Program.AnErrorBoxNamingAVeryLongPathLiesOnTheScreenUnderAWindowManager long_path ENV
// CTest+ VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("long_path"),
                [](int) {
                  qAddPreRoutine(&KeepTheFirstBox);
                  return QStringList{LongPath()};
                },
                [](HDRMainWindow&, CUser&, int) {
                  if (!WaitFor([] { return g_boxFrame.isValid(); }, QStringLiteral("the box"))) return;
                  const QRect screen = QGuiApplication::primaryScreen()->geometry();
                  Check(screen.contains(g_boxFrame),
                        QStringLiteral("the box (%1, %2, %3 x %4) does not lie on the screen (%5 x %6)")
                            .arg(g_boxFrame.x())
                            .arg(g_boxFrame.y())
                            .arg(g_boxFrame.width())
                            .arg(g_boxFrame.height())
                            .arg(screen.width())
                            .arg(screen.height()));
                  Check(g_boxHidden.isEmpty(),
                        QStringLiteral("out of the user's reach: ") + g_boxHidden.join(QStringLiteral(", ")));
                  Check(g_boxText.contains(QStringLiteral("/photo.jpg")) ||
                            g_boxText.contains(QStringLiteral("photo.jpg")),
                        QStringLiteral("the box does not name the photo: ") + g_boxText.left(300));
                },
                nullptr});

// --- latin1_name --------------------------------------------------------------------------

const QByteArray kLatin1Name("caf\xE9.jpg");
constexpr int kLatin1Width = 352;

QStringList Latin1NameArguments(int) {
  const QString written = Work(QStringLiteral("latin1.jpg"));
  Check(WriteNoisePhoto(written, kLatin1Width, 240), QStringLiteral("the photo could not be written"));
  const QByteArray target = QFile::encodeName(Run().work) + '/' + kLatin1Name;
  Check(std::rename(QFile::encodeName(written).constData(), target.constData()) == 0,
        QStringLiteral("the photo could not take its Latin-1 name"));
  AddByteArgument(target);
  qAddPreRoutine(&KeepTheFirstBox);  // a refusal would come while the window starts
  return {};
}

void Latin1Name(HDRMainWindow& w, CUser&, int) {
  const QString shown = QString::fromLatin1(kLatin1Name);
  if (!Check(g_boxText.isEmpty(), QStringLiteral("the photo was refused: ") + g_boxText)) return;
  if (!WaitFor([&] { return SeriesOpen(w) && w.workspace().series()->master()->GetFileName() == shown; },
               QStringLiteral("the photo named with 0xE9 opens")))
    return;
  Shot(QStringLiteral("opened"));
  Check(w.workspace().series()->master()->m_iWidth == kLatin1Width, QStringLiteral("another photo opened"));
}

// CTest: Program.APhotoNamedInLatin1OpensFromTheCommandLineUnderUtf8 latin1_name ENV LANG=C.UTF-8 LC_ALL=C.UTF-8
VEXO_USER_PATH({QStringLiteral("latin1_name"), &Latin1NameArguments, &Latin1Name, nullptr});

// --- jp2_command_line ---------------------------------------------------------------------
// A JPEG 2000 photo, which the open dialog lists, opens from the command line.

constexpr int kJp2Width = 320;

QStringList Jp2CommandLineArguments(int) {
  const QString path = Work(QStringLiteral("photo.jp2"));
  FIBITMAP* picture = FreeImage_Allocate(kJp2Width, 200, 24);
  Check(picture && freeImageSave(FIF_JP2, picture, path, 0),
        QStringLiteral("the JPEG 2000 photo could not be written"));
  if (picture) FreeImage_Unload(picture);
  qAddPreRoutine(&KeepTheFirstBox);  // a refusal would come while the window starts
  return {path};
}

void Jp2CommandLine(HDRMainWindow& w, CUser&, int) {
  if (!Check(g_boxText.isEmpty(), QStringLiteral("the photo was refused: ") + g_boxText)) return;
  if (!WaitFor(
          [&] {
            return SeriesOpen(w) && w.workspace().series()->master()->GetFileName() == QStringLiteral("photo.jp2");
          },
          QStringLiteral("the JPEG 2000 photo opens")))
    return;
  Check(w.workspace().series()->master()->m_iWidth == kJp2Width, QStringLiteral("another photo opened"));
}

// CTest: Program.AJpeg2000PhotoOpensFromTheCommandLine jp2_command_line
VEXO_USER_PATH({QStringLiteral("jp2_command_line"), &Jp2CommandLineArguments, &Jp2CommandLine, nullptr});

// --- bomb_sizes ---------------------------------------------------------------------------

// A WebP and an EXR whose headers declare 3000 x 3000 pixels that their few
// bytes do not hold, and two whose headers the readers refuse (a WebP whose
// container claims a hundred times its bytes, an EXR of 100000 lines whose
// chunk table cannot lie in it), and an IFF named photo.jpg and a GIF of
// 65535 x 65535 pixels: opened through Datei › open, each load ends in a
// log that names the size the file claims.
constexpr int kBombSide = 3000;

void BombSizes(HDRMainWindow& w, CUser& user, int) {
  struct SBomb {
    QString name, size;
    QByteArray bytes;
  };
  std::vector<SBomb> bombs;
  for (int side : {kBombSide, 100000})
    for (const imagebombs::Bomb& bomb : imagebombs::Bombs(side)) {
      const QString name = QLatin1String(bomb.name);
      if (name != QLatin1String("bomb.webp") && name != QLatin1String("bomb.exr")) continue;
      const QString size = QStringLiteral("%1 x %2").arg(bomb.width).arg(bomb.height);
      if (side == kBombSide) {
        bombs.push_back({name, size, bomb.bytes});
      } else if (name == QLatin1String("bomb.exr")) {
        bombs.push_back({QStringLiteral("chunks.exr"), size, bomb.bytes});
      }
    }
  for (const SBomb& bomb : std::vector<SBomb>(bombs))
    if (bomb.name == QLatin1String("bomb.webp")) {
      QByteArray container = bomb.bytes;
      imagebombs::Le32(container, 4, quint32(container.size()) * 100);
      bombs.push_back({QStringLiteral("container.webp"), bomb.size, container});
    }
  // Formats the image library reads only with their pixels: an IFF named
  // as a JPEG and a GIF, each declaring 65535 x 65535 pixels in a few
  // hundred bytes, are refused before the decoder allocates.
  for (const imagebombs::LibraryOnlyFile& file : imagebombs::LibraryOnlyFiles(65535, 65535)) {
    if (file.format == FIF_IFF)
      bombs.push_back({QStringLiteral("photo.jpg"), QStringLiteral("65535 x 65535"), file.bytes});
    if (file.format == FIF_GIF)
      bombs.push_back({QStringLiteral("bomb.gif"), QStringLiteral("65535 x 65535"), file.bytes});
  }
  for (const SBomb& bomb : bombs) {
    const QString path = Work(bomb.name);
    {
      QFile f(path);
      Check(f.open(QIODevice::WriteOnly) && f.write(bomb.bytes) == bomb.bytes.size(), bomb.name);
    }
    CFailedLoadWatch watch;
    user.expect(QStringLiteral("open dialog"), TypeFileName(path));
    ClickMenu(w, "loadImageAct");
    user.checkDone(QStringLiteral("Datei › open ") + bomb.name);
    if (!WaitFor([&] { return !watch.log().isEmpty(); }, bomb.name + QStringLiteral(": the failed load's log")))
      continue;
    std::printf("%s: %s\n", bomb.name.toUtf8().constData(), watch.log().toUtf8().constData());
    Check(watch.log().contains(bomb.name + QStringLiteral(": ")) && watch.log().contains(bomb.size),
          bomb.name + QStringLiteral(": the log does not name the size: ") + watch.log());
    Check(!SeriesOpen(w), bomb.name + QStringLiteral(" opened"));
  }
  Check(bombs.size() == 6, QStringLiteral("the WebP, EXR, IFF and GIF bombs are not all made"));
}

// CTest: Program.AWebPOrEXRThatDoesNotHoldItsDeclaredSizeIsRefusedNamingIt bomb_sizes
VEXO_USER_PATH({QStringLiteral("bomb_sizes"), [](int) { return QStringList{}; }, &BombSizes, nullptr});

}  // namespace
