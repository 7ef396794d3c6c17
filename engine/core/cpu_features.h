#pragma once
// The processor's vector level, probed once, and a process-wide cap on it.
// Every routine with a wide (vector) form asks `MP_CPU_Has` before taking it
// and otherwise takes its portable form; all forms give the same results bit
// for bit, so the cap only trades speed. The cap comes from the environment
// variable "VEXO_CPU_LEVEL" (portable, sse2, ssse3, avx2, avx512) and from
// `MP_CPU_SetCap`, which tests use to run every form on one machine. The cap
// never raises the level above what the processor has.

// Ordered: each level includes the ones below it.
enum class MP_CpuLevel : int {
  Portable = 0,  // no optional vector code
  Sse2 = 1,
  Ssse3 = 2,
  Avx2 = 3,    // AVX2 (and AVX), with OS support for the 256-bit state
  Avx512 = 4,  // AVX-512 F, DQ, VL and BW, with OS support for the 512-bit state
};

inline constexpr int MP_CPU_LEVEL_COUNT = 5;

// The level the processor (and operating system) supports, probed once.
MP_CpuLevel MP_CPU_MachineLevel();

// The level in force: the machine's, lowered by the cap.
MP_CpuLevel MP_CPU_Level();

// Whether the wide forms of `level` may run now.
inline bool MP_CPU_Has(MP_CpuLevel level) { return int(MP_CPU_Level()) >= int(level); }

// Caps the level at `cap` for the whole process (a higher cap than the
// machine's has no effect). `MP_CPU_ResetCap` returns to the environment's
// cap, read again, or to none.
void MP_CPU_SetCap(MP_CpuLevel cap);
void MP_CPU_ResetCap();

// The name of a level as the environment variable spells it; parsing takes
// those names in any case and returns false for anything else.
const char* MP_CPU_LevelName(MP_CpuLevel level);
bool MP_CPU_ParseLevel(const char* text, MP_CpuLevel* level);
