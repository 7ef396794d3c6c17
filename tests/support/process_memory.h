#pragma once
// What the tests that watch the process's memory read: its resident size,
// and whether the C library's heap is the one that returns freed pages (the
// sanitizers replace it).

#include <unistd.h>

#include <cstdio>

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

// GCC and clang say apart that a sanitizer is on.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kOwnHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kOwnHeap = false;
#else
inline constexpr bool kOwnHeap = true;
#endif
#else
inline constexpr bool kOwnHeap = true;
#endif

}  // namespace testsupport
