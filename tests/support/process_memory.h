#pragma once
// What the tests that watch the process's memory read: its resident size
// and peak, and whether the C library's heap is the one that returns freed pages (the
// sanitizers replace it).

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testsupport {

// Resident memory of the process in MiB; negative when unknown.
inline double ResidentMiB() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return -1.0;
  long total = 0, resident = 0;
  const int n = std::fscanf(f, "%ld %ld", &total, &resident);
  std::fclose(f);
  return n == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : -1.0;
}

// A field of /proc/self/status in MiB ("VmHWM:", the resident peak);
// negative when unknown.
inline double StatusMiB(const char* key) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1.0;
  char line[256];
  double kib = -1.0;
  const size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0) kib = std::atof(line + n);
  std::fclose(f);
  return kib < 0.0 ? kib : kib / 1024.0;
}

// The resident memory a step takes above what the process held before it,
// in MiB: the kernel's peak is reset to the resident size first. NaN (which
// passes no bound) when the kernel does not tell.
template <class Step>
double PeakAboveMiB(Step&& step) {
  if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
  const double before = StatusMiB("VmRSS:");
  step();
  const double peak = StatusMiB("VmHWM:");
  return before < 0.0 || peak < 0.0 ? std::nan("") : peak - before;
}

// GCC and clang say apart that a sanitizer is on.
#if defined(__has_feature)
#define VEXO_TEST_HAS_FEATURE(x) __has_feature(x)
#else
#define VEXO_TEST_HAS_FEATURE(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || VEXO_TEST_HAS_FEATURE(address_sanitizer)
#define VEXO_TEST_ADDRESS_CHECKER 1
#else
#define VEXO_TEST_ADDRESS_CHECKER 0
#endif
#if defined(__SANITIZE_THREAD__) || VEXO_TEST_HAS_FEATURE(thread_sanitizer)
#define VEXO_TEST_THREAD_CHECKER 1
#else
#define VEXO_TEST_THREAD_CHECKER 0
#endif

// Whether memory comes from the program's own heap (not a checker's).
inline constexpr bool kOwnHeap = !VEXO_TEST_ADDRESS_CHECKER && !VEXO_TEST_THREAD_CHECKER;

// The address checker reserves terabytes of shadow space, so the decode
// helper runs without its address-space limit there: an endless allocation
// ends by the time limit or the checker's own, a refusal all the same.
inline constexpr bool kAddressLimitHolds = !VEXO_TEST_ADDRESS_CHECKER;

}  // namespace testsupport
