// The program started as a process with a private home folder: the
// installer's "-InitializeAndExit", a second start handing its paths to a
// running instance, and starts after the first instance was killed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace {

QProcessEnvironment Environment(const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // No OpenCL: the probe fails and the program runs on the CPU at once.
  env.insert(QStringLiteral("OCL_ICD_VENDORS"), home + QStringLiteral("/no-vendors"));
  return env;
}

QString ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A stand-in first instance; returns once it holds the lock.
bool StartHelper(QProcess& helper, const QString& home, QString* state) {
  helper.setProcessEnvironment(Environment(home));
  helper.start(QStringLiteral(VEXO_INSTANCE_HELPER), {home + QStringLiteral("/Vexo/")});
  if (!helper.waitForStarted(10000) || !helper.waitForReadyRead(10000)) return false;
  *state = QString::fromUtf8(helper.readLine()).trimmed();
  return true;
}

bool WaitForFile(const QString& path, const QString& text, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < timeoutMs) {
    if (ReadAll(path).contains(text)) return true;
    // The poll's interval: the wait is on the file's text.
    QThread::msleep(50);
  }
  return false;
}

// A private home folder with a stand-in first instance holding its lock.
class StartupWithFirstInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    QString state;
    ASSERT_TRUE(StartHelper(first, home.path(), &state));
    ASSERT_EQ(state, QStringLiteral("first"));
  }
  QTemporaryDir home;
  QProcess first;
};

}  // namespace

#ifdef VEXO_PROGRAM

TEST(StartupProcess, InitializeAndExitWritesTheInstallerFiles) {
  QTemporaryDir home;
  QProcess vexo;
  vexo.setProcessEnvironment(Environment(home.path()));
  vexo.start(QStringLiteral(VEXO_PROGRAM), {QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")});
  ASSERT_TRUE(vexo.waitForFinished(30000));
  EXPECT_EQ(vexo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(vexo.exitCode(), 0);
  const QString program = QFileInfo(QStringLiteral(VEXO_PROGRAM)).absolutePath();
  QSettings language(home.path() + QStringLiteral("/Vexo/language.ini"), QSettings::IniFormat);
  EXPECT_EQ(language.value(QStringLiteral("locale")).toString(), QStringLiteral("fr_FR"));
  QSettings plugin(home.path() + QStringLiteral("/Vexo/plugin.ini"), QSettings::IniFormat);
  EXPECT_EQ(plugin.value(QStringLiteral("ApplicationPath")).toString(), program);
  EXPECT_EQ(plugin.value(QStringLiteral("MaxImages")).toInt(), 1);
  QSettings family(home.path() + QStringLiteral("/LumoraData/Vexo.ini"), QSettings::IniFormat);
  EXPECT_EQ(family.value(QStringLiteral("Path")).toString(), program);
  EXPECT_EQ(family.value(QStringLiteral("Display_Name")).toString(), QStringLiteral("Vexo"));
  EXPECT_EQ(family.value(QStringLiteral("Version_Build")).toInt(), 4132);
  EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/Vexo/startup.log")));

  // A switch in lower case leaves the language file as it is.
  vexo.start(QStringLiteral(VEXO_PROGRAM), {QStringLiteral("-InitializeAndExit"), QStringLiteral("-lang_de")});
  ASSERT_TRUE(vexo.waitForFinished(30000));
  EXPECT_EQ(vexo.exitCode(), 0);
  language.sync();
  EXPECT_EQ(language.value(QStringLiteral("locale")).toString(), QStringLiteral("fr_FR"));
}

TEST_F(StartupWithFirstInstance, SecondStartHandsItsPathsToTheRunningInstance) {
  const QStringList paths{QStringLiteral("/photos/a.png"), QStringLiteral("/photos/folder with blank/b.png")};
  QProcess second;
  second.setProcessEnvironment(Environment(home.path()));
  second.start(QStringLiteral(VEXO_PROGRAM), paths);
  // The second start ends once it has handed over (a start that waited for
  // the first instance's window, or for ever, fails here). No figure for
  // how fast: a loaded machine starts a process in seconds.
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);

  QByteArray out;
  QElapsedTimer wait;
  wait.start();
  while (out.count('\n') < 3 && wait.elapsed() < 5000) {
    first.waitForReadyRead(100);
    out += first.readAll();
  }
  const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(lines, QStringList({QStringLiteral("ARGS 2"), paths[0], paths[1]}));

  const QStringList log = ReadAll(home.path() + QStringLiteral("/Vexo/startup.log")).split(QLatin1Char('\n'));
  ASSERT_GE(log.size(), 4);
  EXPECT_EQ(log[0], QStringLiteral("Programm-ID: VEXO_3_3_7DFE39C2"));
  EXPECT_EQ(log[1], QStringLiteral("Programm-Version: 3.31.4132"));
  EXPECT_EQ(log[2], QStringLiteral("Application already running: terminating"));
  EXPECT_EQ(log[3], QStringLiteral("SendMessage: ") + paths.join(QLatin1Char(' ')));
  // A start with arguments does not touch the plug-in settings.
  EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/Vexo/plugin.ini")));

  first.kill();
  first.waitForFinished();
}

// A first instance killed without cleaning up leaves its lock and socket
// files; the next start sees that their owner is gone and runs normally.
TEST_F(StartupWithFirstInstance, StartsNormallyAfterTheFirstInstanceWasKilled) {
  QString state;
  ::kill(pid_t(first.processId()), SIGKILL);
  first.waitForFinished();
  EXPECT_TRUE(QFile::exists(home.path() + QStringLiteral("/Vexo/VEXO_3_3_7DFE39C2.lock")));

  QProcess again;
  ASSERT_TRUE(StartHelper(again, home.path(), &state));
  EXPECT_EQ(state, QStringLiteral("first"));
  again.kill();
  again.waitForFinished();

  // The program itself: a full start on the CPU up to the event loop.
  QProcess vexo;
  vexo.setProcessEnvironment(Environment(home.path()));
  vexo.start(QStringLiteral(VEXO_PROGRAM), {});
  ASSERT_TRUE(vexo.waitForStarted(10000));
  const QString log = home.path() + QStringLiteral("/Vexo/startup.log");
  EXPECT_TRUE(WaitForFile(log, QStringLiteral("Starting..."), 60000)) << ReadAll(log).toStdString();
  const QString text = ReadAll(log);
  EXPECT_FALSE(text.contains(QStringLiteral("Application already running")));
  EXPECT_TRUE(text.contains(QStringLiteral("siErrorFlag: -1\nOpenCL init failed"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Selected Locale: ")));
  EXPECT_EQ(vexo.state(), QProcess::Running);

  // The start registered the program for the user: an entry the menus show,
  // with its icon in the user's theme, for the project type only (an image
  // type named in the user's own folder would make the program its default).
  const QString data = home.path() + QStringLiteral("/.local/share");
  const QString entry = ReadAll(data + QStringLiteral("/applications/vexo.desktop"));
  EXPECT_FALSE(entry.contains(QStringLiteral("NoDisplay"))) << entry.toStdString();
  EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=vexo\n")));
  EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-vexo-project;\n"))) << entry.toStdString();
  EXPECT_FALSE(entry.contains(QStringLiteral("image/")));
  for (int size : {16, 32, 48, 64, 128, 256})
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/icons/hicolor/%1x%1/apps/vexo.png").arg(size)).size() > 0)
        << size;
  const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (validator.isEmpty()) {
    std::cout
        << "desktop-file-validate is not installed (Debian: desktop-file-utils): the entry is not validated\n";
  } else {
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {data + QStringLiteral("/applications/vexo.desktop")});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
  }
  vexo.terminate();
  if (!vexo.waitForFinished(10000)) vexo.kill();
  vexo.waitForFinished();
}

#endif
