// The processor level: names, the environment's cap, the test cap, and that
// no cap ever raises the level above the machine's.
#include "core/cpu_features.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/cpu_cap.h"

namespace {

// Sets VEXO_CPU_LEVEL (null: unsets it) for a scope and reads it again;
// the variable and the cap it gave come back at the end.
struct EnvironmentLevel {
  explicit EnvironmentLevel(const char* value) {
    if (const char* old = std::getenv("VEXO_CPU_LEVEL")) saved = old, had = true;
    if (value) setenv("VEXO_CPU_LEVEL", value, 1);
    else unsetenv("VEXO_CPU_LEVEL");
    MP_CPU_ResetCap();
  }
  ~EnvironmentLevel() {
    if (had) setenv("VEXO_CPU_LEVEL", saved.c_str(), 1);
    else unsetenv("VEXO_CPU_LEVEL");
    MP_CPU_ResetCap();
  }
  std::string saved;
  bool had = false;
};

MP_CpuLevel Lower(MP_CpuLevel a, MP_CpuLevel b) { return int(a) < int(b) ? a : b; }

constexpr MP_CpuLevel kLevels[] = {MP_CpuLevel::Portable, MP_CpuLevel::Sse2, MP_CpuLevel::Ssse3, MP_CpuLevel::Avx2,
                                   MP_CpuLevel::Avx512};

TEST(CpuLevel, NamesParseBackInAnyCaseAndNothingElseParses) {
  for (MP_CpuLevel level : kLevels) {
    MP_CpuLevel got = MP_CpuLevel::Avx512;
    ASSERT_TRUE(MP_CPU_ParseLevel(MP_CPU_LevelName(level), &got)) << MP_CPU_LevelName(level);
    EXPECT_EQ(got, level);
  }
  MP_CpuLevel got = MP_CpuLevel::Sse2;
  EXPECT_TRUE(MP_CPU_ParseLevel("AVX2", &got));
  EXPECT_EQ(got, MP_CpuLevel::Avx2);
  for (const char* bad : {"", "avx", "avx-512", "sse4", " sse2", "sse2 ", "0", "scalar"}) {
    got = MP_CpuLevel::Ssse3;
    EXPECT_FALSE(MP_CPU_ParseLevel(bad, &got)) << '"' << bad << '"';
    EXPECT_EQ(got, MP_CpuLevel::Ssse3) << '"' << bad << '"';
  }
  EXPECT_FALSE(MP_CPU_ParseLevel(nullptr, &got));
}

TEST(CpuLevel, TheCapLowersButNeverRaisesTheMachinesLevel) {
  const MP_CpuLevel machine = MP_CPU_MachineLevel();
#if defined(__x86_64__)
  EXPECT_GE(machine, MP_CpuLevel::Sse2);  // part of the instruction set
#endif
  for (MP_CpuLevel cap : kLevels) {
    testsupport::CpuCap scoped(cap);
    EXPECT_EQ(MP_CPU_Level(), Lower(cap, machine)) << MP_CPU_LevelName(cap);
    for (MP_CpuLevel asked : kLevels)
      EXPECT_EQ(MP_CPU_Has(asked), int(asked) <= int(Lower(cap, machine)))
          << MP_CPU_LevelName(cap) << " asked " << MP_CPU_LevelName(asked);
  }
  EXPECT_EQ(MP_CPU_MachineLevel(), machine);
}

TEST(CpuLevel, TheEnvironmentCapsTheLevelAndAnUnknownValueIsReportedAndIgnored) {
  const MP_CpuLevel machine = MP_CPU_MachineLevel();
  {
    EnvironmentLevel env(nullptr);
    EXPECT_EQ(MP_CPU_Level(), machine);
  }
  for (MP_CpuLevel level : kLevels) {
    EnvironmentLevel env(MP_CPU_LevelName(level));
    EXPECT_EQ(MP_CPU_Level(), Lower(level, machine)) << MP_CPU_LevelName(level);
    // The test cap replaces the environment's, and resetting returns to it.
    MP_CPU_SetCap(MP_CpuLevel::Avx512);
    EXPECT_EQ(MP_CPU_Level(), machine);
    MP_CPU_ResetCap();
    EXPECT_EQ(MP_CPU_Level(), Lower(level, machine));
  }
  {
    testing::internal::CaptureStderr();
    EnvironmentLevel env("avx1024");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(MP_CPU_Level(), machine);
    EXPECT_NE(err.find("VEXO_CPU_LEVEL=\"avx1024\""), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;  // one line
  }
}

}  // namespace
