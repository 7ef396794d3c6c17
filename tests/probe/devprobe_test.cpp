// The probe program run as a real process: its exit codes and its log.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/opencl/probe_env.h"

namespace {

struct ProbeRun {
  QProcess::ExitStatus status = QProcess::NormalExit;
  int exitCode = -1;  // the raw exit status byte
  QStringList log;
};

ProbeRun RunProbe(ProbeRuntime runtime, const QList<QPair<QString, QString>>& env = {}) {
  QTemporaryDir probeDir;
  QTemporaryDir runtimeDir;
  const QString folder = CopyProbeInto(probeDir);
  const QByteArray libraryPath = PrepareRuntimeFolder(runtimeDir, runtime);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!libraryPath.isEmpty()) environment.insert("LD_LIBRARY_PATH", QString::fromLocal8Bit(libraryPath));
  for (const auto& [key, value] : env) environment.insert(key, value);

  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(folder + "/devprobe", QStringList());
  EXPECT_TRUE(probe.waitForFinished(30000));
  ProbeRun run;
  run.status = probe.exitStatus();
  run.exitCode = probe.exitCode();
  QFile log(folder + "/devprobe.log");
  if (log.open(QIODevice::ReadOnly | QIODevice::Text))
    run.log = QString::fromLocal8Bit(log.readAll()).split('\n', Qt::SkipEmptyParts);
  return run;
}

TEST(DevProbe, WorkingRuntimeExitsZeroWithTheLogInOrder) {
  const ProbeRun run = RunProbe(ProbeRuntime::System);
  ASSERT_EQ(run.status, QProcess::NormalExit);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.log.size(), 6) << run.log.join('|').toStdString();
  EXPECT_EQ(run.log[0], "OpenCL Library Check begin");
  EXPECT_EQ(run.log[1], "OpenCL_Dll.load() done");
  EXPECT_EQ(run.log[2], "_clGetPlatformIDs!=0 done");
  EXPECT_TRUE(QRegularExpression("^0 - num_platforms: [1-9][0-9]*$").match(run.log[3]).hasMatch())
      << run.log[3].toStdString();
  EXPECT_EQ(run.log[4], "_clGetPlatformIDs(0, NULL, &num_platforms) done");
  EXPECT_EQ(run.log[5], "return 0");
}

TEST(DevProbe, ReportsThePlatformCountOfTheRuntime) {
  const ProbeRun run = RunProbe(ProbeRuntime::Fake, {{"FAKECL_PLATFORM_COUNT", "2"}});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_GE(run.log.size(), 4);
  EXPECT_EQ(run.log[3], "0 - num_platforms: 2");
}

// Exit codes arrive as the unsigned byte of the status: -3 as 253.
struct FailureCase {
  const char* label;
  ProbeRuntime runtime;
  QList<QPair<QString, QString>> env;
  int exitByte;
  QStringList log;
};

TEST(DevProbe, FailuresExitWithTheirCodesAndLogTheirLine) {
  const FailureCase cases[] = {
      {"missing runtime",
       ProbeRuntime::Missing,
       {},
       253,
       {"OpenCL Library Check begin", "ERROR: loading OpenCL.dll failed"}},
      {"no clGetPlatformIDs",
       ProbeRuntime::NoPlatformIDs,
       {},
       252,
       {"OpenCL Library Check begin", "OpenCL_Dll.load() done", "ERROR: _clGetPlatformIDs == NULL"}},
      {"no platform",
       ProbeRuntime::Fake,
       {{"FAKECL_PLATFORM_RESULT", "-1001"}},
       251,
       {"OpenCL Library Check begin", "OpenCL_Dll.load() done", "_clGetPlatformIDs!=0 done",
        "-1001 - num_platforms: 0", "ERROR: _clGetPlatformIDs returned-1001"}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    const ProbeRun run = RunProbe(c.runtime, c.env);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, c.exitByte);
    EXPECT_EQ(run.log, c.log);
  }
}

TEST(DevProbe, CrashInsideTheRuntimeEndsOnlyTheProbe) {
  const ProbeRun run = RunProbe(ProbeRuntime::Fake, {{"FAKECL_CRASH", "1"}});
  EXPECT_EQ(run.status, QProcess::CrashExit);
}

TEST(DevProbe, ASecondRunTruncatesTheLog) {
  QTemporaryDir probeDir;
  const QString folder = CopyProbeInto(probeDir);
  {
    QFile log(folder + "/devprobe.log");
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(QByteArray(10000, 'x'));
  }
  QProcess probe;
  probe.start(folder + "/devprobe", QStringList());
  ASSERT_TRUE(probe.waitForFinished(30000));
  QFile log(folder + "/devprobe.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_FALSE(text.contains('x'));
  EXPECT_TRUE(text.startsWith("OpenCL Library Check begin\n"));
}

}  // namespace
