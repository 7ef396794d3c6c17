// devprobe: tells the main program by its exit code whether the OpenCL
// runtime loads and answers the platform query. It runs in a process of its
// own, so a crash inside the runtime ends only the probe. Its steps are
// logged to devprobe.log beside the program.
//
// Exit codes: 0 usable, -3 the runtime does not load, -4 no clGetPlatformIDs,
// -5 clGetPlatformIDs returned an error.

#include <QCoreApplication>
#include <QLibrary>

#include <fstream>
#include <iostream>
#include <streambuf>

struct _cl_platform_id;  // OpenCL's platform handle type

namespace {

// Exactly the runtime's declaration: a call through any other type is undefined.
using GetPlatformIDs = int (*)(unsigned int, _cl_platform_id**, unsigned int*);

std::ofstream g_log;
std::streambuf* g_previousBuffer = nullptr;

// Opens the log beside the program and makes it the standard output. When it
// cannot be opened the lines are lost; the exit code is all that matters.
void OpenProbeLog() {
  g_previousBuffer = std::cout.rdbuf();
  const QByteArray path = (QCoreApplication::applicationDirPath() + "/devprobe.log").toLocal8Bit();
  g_log.open(path.constData(), std::ios::out | std::ios::trunc);
  std::cout.rdbuf(g_log.rdbuf());
}

int Finish(int code) {
  std::cout.rdbuf(g_previousBuffer);
  g_log.close();
  return code;
}

void Log(const std::string& line) { std::cout << line << std::endl; }

}  // namespace

int main(int argc, char** argv) {
  // On this platform a crash inside the runtime ends the process without any
  // dialog, so the main program simply sees an abnormal exit.
  QCoreApplication app(argc, argv);
  OpenProbeLog();
  Log("OpenCL Library Check begin");

  // "OpenCL" with the platform's naming; a machine without the development
  // package has only the versioned library of the ICD loader.
  QLibrary library(QStringLiteral("OpenCL"));
  if (!library.load()) {
    library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
    if (!library.load()) {
      Log("ERROR: loading OpenCL.dll failed");
      return Finish(-3);
    }
  }
  Log("OpenCL_Dll.load() done");

  auto getPlatformIDs = reinterpret_cast<GetPlatformIDs>(library.resolve("clGetPlatformIDs"));
  if (getPlatformIDs == nullptr) {
    Log("ERROR: _clGetPlatformIDs == NULL");
    return Finish(-4);
  }
  Log("_clGetPlatformIDs!=0 done");

  unsigned int count = 0;
  const int result = getPlatformIDs(0, nullptr, &count);
  Log(std::to_string(result) + " - num_platforms: " + std::to_string(count));
  if (result != 0) {
    Log("ERROR: _clGetPlatformIDs returned" + std::to_string(result));
    return Finish(-5);
  }
  Log("_clGetPlatformIDs(0, NULL, &num_platforms) done");
  Log("return 0");
  return Finish(0);
}
