#include "core/platform.h"

#include <cstdio>
#include <ctime>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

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

// What the kernel could give without swapping: free pages plus the page cache
// and reclaimable slabs ("MemAvailable"). Free plus buffers alone leaves out
// the page cache, which on a busy machine holds most of the memory.
uint64_t MP_OS_AvailableMemoryBytes() {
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

bool MP_OS_DiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes) {
  if (!path) return false;
  struct statvfs st {};
  if (statvfs(path, &st) != 0) return false;
  if (totalBytes) *totalBytes = uint64_t(st.f_blocks) * st.f_frsize;
  if (freeBytes) *freeBytes = uint64_t(st.f_bfree) * st.f_frsize;
  return true;
}
