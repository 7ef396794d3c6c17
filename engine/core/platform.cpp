#include "core/platform.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

int64_t MP_OS_PerformanceCounter() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int64_t MP_OS_PerformanceFrequency() { return 1000000000LL; }

uint64_t MP_OS_PhysicalMemoryBytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return uint64_t(info.totalram) * info.mem_unit;
}

namespace {

// What the kernel could give without swapping: free pages plus the page cache
// and reclaimable slabs ("MemAvailable"). Free plus buffers alone leaves out
// the page cache, which on a busy machine holds most of the memory.
uint64_t PhysicalAvailableBytes() {
  if (FILE* f = std::fopen("/proc/meminfo", "r")) {
    char line[256];
    unsigned long long kb = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f))
      found = std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1;
    std::fclose(f);
    if (found) return uint64_t(kb) * 1024u;
  }
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  return (uint64_t(info.freeram) + uint64_t(info.bufferram)) * info.mem_unit;
}

}  // namespace

bool MP_OS_AddressSpaceLimited() {
#ifdef __linux__
  rlimit limit{};
  return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
#else
  return false;
#endif
}

uint64_t MP_OS_AddressSpaceLeftBytes() {
#ifdef __linux__
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  // The first field of statm: the pages of the whole address space, which
  // is what the limit counts (reserved, not only touched, pages).
  unsigned long long pages = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  const bool read = f && std::fscanf(f, "%llu", &pages) == 1;
  if (f) std::fclose(f);
  if (!read) return UINT64_MAX;
  const uint64_t used = uint64_t(pages) * uint64_t(sysconf(_SC_PAGESIZE));
  return uint64_t(limit.rlim_cur) > used ? uint64_t(limit.rlim_cur) - used : 0;
#else
  return UINT64_MAX;
#endif
}

void MP_OS_ReserveLessUnderLimit() {
#ifdef __GLIBC__
  // Each thread that allocates would otherwise get an arena of its own,
  // 64 MB of address space apiece (dozens of them with the pool's and the
  // OpenCL runtime's threads): under a limit two arenas leave that space
  // to the pictures.
  if (MP_OS_AddressSpaceLimited()) mallopt(M_ARENA_MAX, 2);
#endif
}

// Under an address-space limit the smaller of the two: memory the machine
// has is of no use once the limit refuses to map it. Never 0 then, which
// callers read as "not known".
uint64_t MP_OS_AvailableMemoryBytes() {
  const uint64_t physical = PhysicalAvailableBytes();
  const uint64_t left = MP_OS_AddressSpaceLeftBytes();
  if (left == UINT64_MAX) return physical;
  const uint64_t figure = physical > 0 ? std::min(physical, left) : left;
  return std::max<uint64_t>(figure, 1);
}

bool MP_OS_DiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes) {
  if (!path) return false;
  struct statvfs st {};
  if (statvfs(path, &st) != 0) return false;
  if (totalBytes) *totalBytes = uint64_t(st.f_blocks) * st.f_frsize;
  if (freeBytes) *freeBytes = uint64_t(st.f_bfree) * st.f_frsize;
  return true;
}
