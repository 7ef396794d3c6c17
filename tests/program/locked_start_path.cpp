// A start that finds the lock of the single instance left over and in the
// way (a folder stands where the lock file belongs): the question names the
// file and what to do, in the interface's language, with starting as the
// default, so Return starts the program. Once the user has removed the file,
// the next start asks nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <sys/time.h>

#include <ctime>

#include "instance/hdr_application.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "util/desktop_utils.h"

namespace {

using namespace userpath;

QString LockPath() { return UserFolderPath() + SingleInstanceKey() + QStringLiteral(".lock"); }

bool g_bAsked = false;
bool g_bStarted = false;

// Every visible text of the question.
QString TextsOf(QWidget* box) {
  QStringList texts{box->windowTitle()};
  for (QLabel* l : box->findChildren<QLabel*>()) texts << l->text();
  for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) texts << b->text();
  return texts.join(QLatin1Char('\n'));
}

void AnswerAtStart() {
  AnswerModalWhenShown([](QWidget* modal) {
    // Only the start asks about the lock: later windows are not this watch's.
    if (g_bStarted) return true;
    g_bAsked = true;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!Check(box != nullptr,
               QStringLiteral("the lock question expected, got ") + modal->metaObject()->className())) {
      modal->close();
      return true;
    }
    if (Run().session != 1) {
      Fail(QStringLiteral("a start without a lock in the way asks: ") + box->text());
      Key(box, Qt::Key_Escape);
      return true;
    }
    Shot(QStringLiteral("lock_question"));
    const QString texts = TextsOf(box);
    Check(box->windowTitle() == QLatin1String("The lock file cannot be removed"),
          QStringLiteral("the title reads: ") + box->windowTitle());
    Check(box->text().contains(QDir::toNativeSeparators(LockPath())),
          QStringLiteral("the question does not name the lock file: ") + box->text());
    Check(box->text().contains(QLatin1String("Remove it")),
          QStringLiteral("the question does not say what to do"));
    for (const char* german : {"Sperrdatei", "Trotzdem", "Beenden", "entfernt"})
      Check(!texts.contains(QLatin1String(german)), QStringLiteral("German in the English question: ") + texts);
    QPushButton* start = box->defaultButton();
    Check(start && start->text() == QLatin1String("Start anyway"),
          QStringLiteral("the default button is not \"Start anyway\": ") + (start ? start->text() : QString()));
    Key(box, Qt::Key_Return);
    return true;
  });
}

QStringList Arguments(int session) {
  QDir().mkpath(UserFolderPath());
  if (session == 1) {
    QSettings language(UserFolderPath() + QStringLiteral("language.ini"), QSettings::IniFormat);
    language.setValue(QStringLiteral("locale"), QStringLiteral("en_GB"));
    language.sync();
    // Left over from long ago, and a folder: the program cannot remove it.
    Check(QDir().mkpath(LockPath() + QStringLiteral("/inside")), QStringLiteral("the lock folder was not made"));
    const timeval old[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};
    Check(::utimes(QFile::encodeName(LockPath()).constData(), old) == 0,
          QStringLiteral("the lock folder could not be aged"));
  } else {
    // The user removed the folder, as the question told.
    QDir(LockPath()).removeRecursively();
  }
  qAddPreRoutine(&AnswerAtStart);
  return {};
}

void Drive(HDRMainWindow& w, CUser&, int session) {
  g_bStarted = true;
  WaitShown(&w, QStringLiteral("the main window"));
  Shot(QStringLiteral("started"));
  if (session == 1) {
    Check(g_bAsked, QStringLiteral("the start did not ask about the lock in the way"));
    Check(QFileInfo(LockPath()).isDir(), QStringLiteral("the folder in the lock's place is gone"));
  } else {
    Check(!g_bAsked, QStringLiteral("the start asked"));
    Check(QFileInfo(LockPath()).isFile(), QStringLiteral("the started program holds no lock"));
  }
}

}  // namespace

// CTest: Program.ALockInTheWayIsNamedAndReturnStartsTheProgram locked_start SESSIONS 2
VEXO_USER_PATH({QStringLiteral("locked_start"), &Arguments, &Drive, nullptr});
