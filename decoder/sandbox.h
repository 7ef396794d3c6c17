#pragma once
// The limits the decode helper runs under.

#include <cstdint>

// The address space: what the helper maps now and `bytes` more. False when
// the system refuses the limit.
bool LimitAddressSpace(uint64_t bytes);
// No core files; no privileges gained through a program started later.
void DropPrivileges();
// The system-call filter: no file opened, created, renamed, removed or
// changed by name, no socket, no program started, no other process
// touched. False when the kernel refuses it (the other limits still hold).
bool ForbidFilesAndNetwork();
// The processor time the next request may take, in seconds from now.
void LimitProcessorTime(uint32_t seconds);
