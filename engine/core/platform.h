#pragma once
// What the engine takes from the operating system, named for what it gives.

#include <cstdint>

// High-resolution performance counter and its ticks per second.
int64_t MP_OS_PerformanceCounter();
int64_t MP_OS_PerformanceFrequency();

// Physical memory of the machine and the part of it available now, in bytes.
uint64_t MP_OS_PhysicalMemoryBytes();
uint64_t MP_OS_AvailableMemoryBytes();

// Size and free bytes of the file system that holds `path`; false when it
// cannot be read.
bool MP_OS_DiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes);
