// User paths of unlucky starts:
// - starts_at_once: a second start while the first is still building its
//   window hands its photo over, and the window opens it once it shows; later
//   starts within the first seconds open theirs too, each in turn.
// - unwritable_home: with a file where the user folder should be (session
//   1) and with a fresh read-only home (session 2) the program tells the
//   user once, in the interface's language and with the reason, that
//   settings and work cannot be kept, and then starts; no other notice.
// - full_home: the same for a home on a full disk, where an empty file still
//   fits (skipped where no file system can be mounted).
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "mainwindow/series_link.h"
#include "gui/mainwindow/window_lookup.h"
#include "support/test_file_system.h"
#include "program/user_driver.h"

namespace {

using namespace userpath;

QImage Plain(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// --- starts_at_once ---------------------------------------------------------------------

// The photos and their widths, which tell them apart in the window.
struct SStartPhoto {
  const char* name;
  int width;
};
constexpr SStartPhoto kStartPhotos[] = {
    {"first.jpg", 320}, {"at_once.jpg", 352}, {"shown.jpg", 384}, {"later.jpg", 416}};

QElapsedTimer g_sinceStart;
// The second starts as a shell runs them; each must end with 0 (its list taken).
// They belong to the application, which ends them with it.
std::vector<QProcess*> g_starts;

QProcess* StartAgain(const QString& photo) {
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(QCoreApplication::applicationFilePath(), {QLatin1String(kAsProgram), photo});
  if (!process->waitForStarted(10000)) {
    Fail(QStringLiteral("the start with %1 did not run").arg(photo));
    return nullptr;
  }
  g_starts.push_back(process);
  return process;
}

// Every handed-over photo replaces the one before: the window holds it as
// work, so each comes with the discard question, which the user answers
// "Ja" whenever it is on the screen.
void AnswerEveryDiscardQuestion() {
  AnswerModalWhenShown([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    const QString question =
        QCoreApplication::translate("HDRMainWindow", "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    if (box && box->text() == question) {
      Shot(QStringLiteral("discard"));
      AnswerYes()(box);
    }
    return false;  // the watch goes on
  });
}

// Runs at the program's first look at its events: the lock is taken, the
// window not built yet. The window holds the first photo as work when the
// handed-over one comes, so the discard question comes with it.
void StartWhileStarting() {
  AnswerEveryDiscardQuestion();
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    std::printf("second start at %lld ms\n", static_cast<long long>(g_sinceStart.elapsed()));
    StartAgain(Work(QString::fromLatin1(kStartPhotos[1].name)));
  });
}

QStringList StartsAtOnceArguments(int) {
  for (const SStartPhoto& p : kStartPhotos)
    Check(Plain(p.width, 240, qRgb(40, 90 + p.width / 8, 160)).save(Work(QString::fromLatin1(p.name)), "JPG", 90),
          QStringLiteral("the photo could not be written"));
  g_sinceStart.start();
  qAddPreRoutine(&StartWhileStarting);
  return {Work(QString::fromLatin1(kStartPhotos[0].name))};
}

// The photos open one after another while the window may still be inside
// the load of the one before (the hand-over runs when the window shows), so
// the checks run from a timer and never wait inside the program's work.
class CStartsWatch : public QObject {
 public:
  explicit CStartsWatch(HDRMainWindow& w) : QObject(&w), m_w(w) {
    connect(&m_timer, &QTimer::timeout, this, &CStartsWatch::step);
    m_timer.start(100);
    m_since.start();
  }

 private:
  void step() {
    const SStartPhoto& photo = kStartPhotos[m_next];
    const QString name = QString::fromLatin1(photo.name);
    if (MasterName(m_w) != name) {
      if (m_since.elapsed() > 30000) {
        Fail(name + QStringLiteral(" does not open in the window"));
        end();
      }
      return;
    }
    // Right when the window shows its first hand-over, then eight seconds
    // after the first start.
    if (m_next == 2 && g_sinceStart.elapsed() < 8000) return;
    Shot(QString(name).remove(QStringLiteral(".jpg")));
    Check(m_w.workspace().series()->master()->m_iWidth == photo.width,
          name + QStringLiteral(" shows another width"));
    if (++m_next == int(std::size(kStartPhotos))) {
      end();
      return;
    }
    std::printf("start at %lld ms\n", static_cast<long long>(g_sinceStart.elapsed()));
    StartAgain(Work(QString::fromLatin1(kStartPhotos[m_next].name)));
    m_since.restart();
  }

  void end() {
    m_timer.stop();
    for (QProcess* p : g_starts) {
      if (p->state() != QProcess::NotRunning) p->waitForFinished(10000);
      Check(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
            QStringLiteral("a second start did not end with its list taken"));
    }
    // The window refuses to close while it still works on the last photo:
    // the user tries again a moment later.
    connect(&m_quit, &QTimer::timeout, this, [this] {
      if (QApplication::activeModalWidget()) return;
      CUser user;
      QuitThroughMenu(m_w, user);
    });
    m_quit.start(1500);
  }

  HDRMainWindow& m_w;
  QTimer m_timer;
  QTimer m_quit;
  QElapsedTimer m_since;
  int m_next = 1;
};

void StartsAtOnce(HDRMainWindow& w, CUser&, int) { new CStartsWatch(w); }

// The watch quits when it is through.
// Under a window manager, which keeps the hand-over's question above the
// welcome window the start shows after it (without one the later window
// covers it).
// CTest: Program.StartsWhileTheFirstIsStartingOpenTheirPhotosInItsWindow starts_at_once ENV VEXO_XVFB_WM=openbox
VEXO_USER_PATH({QStringLiteral("starts_at_once"), &StartsAtOnceArguments, &StartsAtOnce,
                [](HDRMainWindow&, CUser&, int) {}});

// --- unwritable_home --------------------------------------------------------------------

QString g_strReadOnlyHome;
// Every message box of the start: its title, text and buttons.
QStringList g_notices;

void AllowRemovingTheReadOnlyHome() {
  if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), g_strReadOnlyHome});
  ::chmod(QFile::encodeName(g_strReadOnlyHome).constData(), 0755);
}

void RecordEveryNotice() {
  AnswerModalWhenShown([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return false;
    QStringList buttons;
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    g_notices << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') +
                     buttons.join(QLatin1Char(','));
    Shot(QStringLiteral("notice"));
    if (!box->buttons().isEmpty()) Click(box->buttons().front(), Qt::LeftButton);
    else box->reject();
    return false;  // any later one is recorded too
  });
}

QStringList UnwritableHomeArguments(int session) {
  if (session == 1) {
    QFile file(QDir::homePath() + QStringLiteral("/Vexo"));
    Check(file.open(QIODevice::WriteOnly), QStringLiteral("the file in the user folder's place"));
  } else {
    // A fresh home that takes no files, for root too (immutable).
    g_strReadOnlyHome = QDir::homePath() + QStringLiteral("/readonly");
    Check(QDir().mkpath(g_strReadOnlyHome), QStringLiteral("the read-only home"));
    ::chmod(QFile::encodeName(g_strReadOnlyHome).constData(), 0555);
    if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), g_strReadOnlyHome});
    std::atexit(&AllowRemovingTheReadOnlyHome);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qunsetenv(variable);
    qputenv("HOME", QFile::encodeName(g_strReadOnlyHome));
    Check(!QDir(g_strReadOnlyHome).mkdir(QStringLiteral("probe")), QStringLiteral("the home takes folders"));
  }
  qAddPreRoutine(&RecordEveryNotice);
  return {};
}

// The start told the user once that nothing can be kept, for `reason`.
void CheckTheOneNotice(const QString& reason) {
  const QString expected =
      QCoreApplication::translate("HDRApplication", "Einstellungen können nicht gespeichert werden") +
      QLatin1Char('|') +
      QCoreApplication::translate("HDRApplication",
                                  "Vexo kann weder Einstellungen noch Arbeit speichern: was Sie in diesem Start "
                                  "ändern, geht beim Beenden verloren.") +
      QStringLiteral("\n\n") + reason + QLatin1Char('|') + QCoreApplication::translate("HDRMainWindow", "Ok");
  Check(
      g_notices == QStringList{expected},
      QStringLiteral("the start told the user: \"%1\" instead of \"%2\"").arg(g_notices.join("\" \""), expected));
  // The interface speaks English here: the notice may not be German.
  Check(!expected.contains(QStringLiteral("Einstellungen")) && !expected.contains(QStringLiteral("Ordner")),
        QStringLiteral("the notice is not in the interface's language: ") + expected);
}

void UnwritableHome(HDRMainWindow&, CUser&, int session) {
  const QString folder = QDir::cleanPath(QDir::homePath() + QStringLiteral("/Vexo/"));
  CheckTheOneNotice(
      session == 1
          ? QCoreApplication::translate("FolderAccess", "An der Stelle des Ordners %1 steht eine Datei.")
                .arg(folder)
          : QCoreApplication::translate("FolderAccess", "Der Ordner %1 kann nicht angelegt werden: %2")
                .arg(folder, QCoreApplication::translate("FolderAccess", "Der Ordner %1 ist schreibgeschützt.")
                                 .arg(QDir::homePath())));
}

// CTest: Program.AnUnwritableHomeIsToldOnceWithItsReasonAndTheProgramStarts unwritable_home SESSIONS 2
VEXO_USER_PATH({QStringLiteral("unwritable_home"), &UnwritableHomeArguments, &UnwritableHome, nullptr});

// --- full_home ----------------------------------------------------------------------------

// A home on a full disk (a small file system filled to its last byte, in a
// mount namespace of the driver's own, made before the program starts any
// thread): an empty file still fits there, nothing else does.
QStringList FullHomeArguments(int) {
  static std::optional<testsupport::CTestFileSystem> disk;
  if (::geteuid() == 0 && testsupport::UseOwnMounts()) disk.emplace();
  if (!disk || !disk->mounted() || !disk->fill()) {
    std::printf("SKIP: no full file system for the home can be mounted here (root mounts one)\n");
    std::exit(77);
  }
  const QString home = disk->home();
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qunsetenv(variable);
  qputenv("HOME", QFile::encodeName(home));
  QFile empty(home + QStringLiteral("/empty"));
  Check(empty.open(QIODevice::WriteOnly), QStringLiteral("the full home takes no empty file"));
  Check(empty.write(QByteArray(4096, 'x')) != 4096 || !empty.flush(), QStringLiteral("the home is not full"));
  empty.close();
  empty.remove();
  qAddPreRoutine(&RecordEveryNotice);
  return {};
}

void FullHome(HDRMainWindow&, CUser&, int) {
  CheckTheOneNotice(
      QCoreApplication::translate("FolderAccess", "Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.")
          .arg(QDir::cleanPath(QDir::homePath() + QStringLiteral("/Vexo"))));
}

// CTest: Program.AHomeOnAFullDiskIsToldOnceWithItsReasonAndTheProgramStarts full_home
VEXO_USER_PATH({QStringLiteral("full_home"), &FullHomeArguments, &FullHome, nullptr});

}  // namespace
