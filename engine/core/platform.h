#pragma once
// What the engine takes from the operating system, named for what it gives.

#include <cstdint>

// High-resolution performance counter and its ticks per second.
int64_t MP_OS_PerformanceCounter();
int64_t MP_OS_PerformanceFrequency();

// Physical memory of the machine and the part of it available now, in bytes.
// Under an address-space limit (Linux: RLIMIT_AS) the available part is at
// most what the limit leaves beyond the process's address space.
uint64_t MP_OS_PhysicalMemoryBytes();
uint64_t MP_OS_AvailableMemoryBytes();

// Whether the process's address space is limited, and what the limit leaves
// beyond the address space in use (UINT64_MAX without a limit).
bool MP_OS_AddressSpaceLimited();
uint64_t MP_OS_AddressSpaceLeftBytes();

// Size and free bytes of the file system that holds `path`; false when it
// cannot be read.
bool MP_OS_DiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes);

// Under an address-space limit, reserves less of it for the allocator's
// per-thread arenas; nothing otherwise. Called first thing at start, before
// any thread allocates.
void MP_OS_ReserveLessUnderLimit();
