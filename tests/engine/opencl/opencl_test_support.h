#pragma once
// Shared set-up of the OpenCL tests: a fresh manager bound to the real
// runtime (PoCL's CPU device, through the OpenCL CPU mode) or to the
// failure-injecting stand-in, a private home folder, captured output.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "core/engine.h"
#include "core/parameters.h"
#include "mp_types.h"
#include "opencl/opencl_manager.h"

// Control of the stand-in runtime loaded in this process.
class FakeRuntime {
 public:
  explicit FakeRuntime(const char* path = VEXO_FAKE_OPENCL) : m_library(QString::fromUtf8(path)) {
    m_library.load();
    m_set = reinterpret_cast<void (*)(const char*, long)>(m_library.resolve("fakecl_set"));
    m_get = reinterpret_cast<long (*)(const char*)>(m_library.resolve("fakecl_get"));
    m_reset = reinterpret_cast<void (*)()>(m_library.resolve("fakecl_reset"));
    if (m_reset) m_reset();
  }
  ~FakeRuntime() {
    if (m_reset) m_reset();
  }
  bool ok() const { return m_set && m_get && m_reset; }
  void set(const char* key, long value) { m_set(key, value); }
  long get(const char* key) const { return m_get(key); }

 private:
  QLibrary m_library;
  void (*m_set)(const char*, long) = nullptr;
  long (*m_get)(const char*) = nullptr;
  void (*m_reset)() = nullptr;
};

class OpenCLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device compiler keeps its cache under the home folder, which the
    // tests point at a temporary one: give it a folder of its own that lives
    // as long as the process needs it.
    if (!qEnvironmentVariableIsSet("POCL_CACHE_DIR"))
      qputenv("POCL_CACHE_DIR", QFile::encodeName(QDir::tempPath() + "/vexo-test-pocl-cache"));
    OpenCLManager::destroyInstance();
    OpenCLManager::setRuntimeLibraryForTests(QString());
    OpenCLManager::setGpuDeviceTypeForTests(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // Engine settings single tests change: every test starts from the
    // values the process had, whatever ran before it.
    m_packSize = MP_UI_GetMaxPixelPerKernelPack();
    m_unitKernelMultiplier = MP_UI_GetUnitKernelMultiplier();
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home.path()));
  }
  void TearDown() override {
    OpenCLManager::destroyInstance();
    OpenCLManager::setRuntimeLibraryForTests(QString());
    OpenCLManager::setGpuDeviceTypeForTests(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxPixelPerKernelPack(m_packSize);
    MP_UI_SetUnitKernelMultiplier(m_unitKernelMultiplier);
    qputenv("HOME", m_oldHome);
  }

  // Loads the runtime (the stand-in when `library` is given) and sets up the
  // OpenCL CPU mode, the one PoCL offers. Returns whether it worked.
  bool StartDevice(const char* library = nullptr) {
    if (library) OpenCLManager::setRuntimeLibraryForTests(QString::fromUtf8(library));
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->load()) return false;
    if (m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
    if (!(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0)) return false;
    return m->init(MP_CALCMODE_OPENCL_CPU) == 0;
  }

  static std::string Captured() { return ::testing::internal::GetCapturedStdout(); }

  QTemporaryDir m_home;
  QByteArray m_oldHome;
  int m_packSize = 0;
  float m_unitKernelMultiplier = 0.0f;
};

inline int CountLinesStartingWith(const std::string& text, const std::string& prefix) {
  int n = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    if (text.compare(pos, prefix.size(), prefix) == 0) ++n;
    pos = end + 1;
  }
  return n;
}

inline bool HasLine(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos || text.rfind(line + "\n", 0) == 0;
}
