#include "startup/startup_log.h"

#include <QDir>
#include <QFile>

#include <fstream>
#include <iostream>

#include "util/desktop_utils.h"

namespace {
std::ofstream g_startupLogStream;
std::streambuf* g_pSavedStdoutBuffer = nullptr;
}  // namespace

void RedirectStdoutToStartupLog() {
  if (g_pSavedStdoutBuffer) return;
  std::cout.flush();
  g_pSavedStdoutBuffer = std::cout.rdbuf();
  QDir().mkpath(UserFolderPath());
  g_startupLogStream.open(QFile::encodeName(UserFolderPath() + QStringLiteral("startup.log")).constData(),
                          std::ios::out | std::ios::trunc);
  std::cout.rdbuf(g_startupLogStream.rdbuf());
}

void RestoreStdoutFromStartupLog() {
  if (!g_pSavedStdoutBuffer) return;
  std::cout.flush();
  std::cout.rdbuf(g_pSavedStdoutBuffer);
  std::cout.clear();  // a log that failed to open left the stream failed
  g_pSavedStdoutBuffer = nullptr;
  g_startupLogStream.close();
}
