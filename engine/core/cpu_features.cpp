#include "core/cpu_features.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace {

constexpr const char* kEnvironmentName = "VEXO_CPU_LEVEL";
constexpr const char* kNames[MP_CPU_LEVEL_COUNT] = {"portable", "sse2", "ssse3", "avx2", "avx512"};

int ProbeMachine() {
#if defined(__x86_64__) || defined(__i386__)
  // __builtin_cpu_supports checks the operating system's support of the
  // AVX and AVX-512 register state as well as the processor's bits.
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("sse2")) return int(MP_CpuLevel::Portable);
  if (!__builtin_cpu_supports("ssse3")) return int(MP_CpuLevel::Sse2);
  if (!__builtin_cpu_supports("avx2")) return int(MP_CpuLevel::Ssse3);
  if (!(__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw")))
    return int(MP_CpuLevel::Avx2);
  return int(MP_CpuLevel::Avx512);
#else
  return int(MP_CpuLevel::Portable);
#endif
}

int Machine() {
  static const int level = ProbeMachine();
  return level;
}

// The environment's cap, or the top level when it names none; an unknown
// value is reported once per reading and ignored.
int EnvironmentCap() {
  const char* text = std::getenv(kEnvironmentName);
  if (!text || !*text) return MP_CPU_LEVEL_COUNT - 1;
  MP_CpuLevel level;
  if (MP_CPU_ParseLevel(text, &level)) return int(level);
  std::fprintf(stderr, "%s=\"%s\" is not a processor level (portable, sse2, ssse3, avx2, avx512); ignored\n",
               kEnvironmentName, text);
  return MP_CPU_LEVEL_COUNT - 1;
}

int Capped(int cap) { return cap < Machine() ? cap : Machine(); }

// The level in force; -1 until first asked.
std::atomic<int> g_level{-1};

}  // namespace

MP_CpuLevel MP_CPU_MachineLevel() { return MP_CpuLevel(Machine()); }

MP_CpuLevel MP_CPU_Level() {
  int level = g_level.load(std::memory_order_relaxed);
  if (level < 0) {
    // First use: concurrent first callers compute the same value.
    static const int initial = Capped(EnvironmentCap());
    int expected = -1;
    g_level.compare_exchange_strong(expected, initial, std::memory_order_relaxed);
    level = g_level.load(std::memory_order_relaxed);
  }
  return MP_CpuLevel(level);
}

void MP_CPU_SetCap(MP_CpuLevel cap) {
  int c = int(cap);
  c = c < 0 ? 0 : (c >= MP_CPU_LEVEL_COUNT ? MP_CPU_LEVEL_COUNT - 1 : c);
  g_level.store(Capped(c), std::memory_order_relaxed);
}

void MP_CPU_ResetCap() { g_level.store(Capped(EnvironmentCap()), std::memory_order_relaxed); }

const char* MP_CPU_LevelName(MP_CpuLevel level) {
  const int i = int(level);
  return i >= 0 && i < MP_CPU_LEVEL_COUNT ? kNames[i] : "unknown";
}

bool MP_CPU_ParseLevel(const char* text, MP_CpuLevel* level) {
  if (!text) return false;
  for (int i = 0; i < MP_CPU_LEVEL_COUNT; ++i)
    if (strcasecmp(text, kNames[i]) == 0) {
      *level = MP_CpuLevel(i);
      return true;
    }
  return false;
}
