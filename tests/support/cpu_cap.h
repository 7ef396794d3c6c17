#pragma once
// Caps the processor level for a scope: the routines take the forms of
// `level` and below; the cap in force before (environment or none) returns
// at the end.

#include <ostream>

#include "core/cpu_features.h"

// Test messages name the level.
inline void PrintTo(MP_CpuLevel level, std::ostream* os) { *os << MP_CPU_LevelName(level); }

namespace testsupport {

struct CpuCap {
  explicit CpuCap(MP_CpuLevel level) { MP_CPU_SetCap(level); }
  ~CpuCap() { MP_CPU_ResetCap(); }
  CpuCap(const CpuCap&) = delete;
  CpuCap& operator=(const CpuCap&) = delete;
};

}  // namespace testsupport
