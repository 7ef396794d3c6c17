#pragma once
// The class step: turns a collected patch list into the compact,
// class-ordered form that the matching searches.

#include <cstdint>

#include "core/taskpool.h"

// Runs "Solid Patches", "Create Patchclasses", "Solid Patchclass List" and
// "Linearize Patchclass List" on the global list. `shift` (0..8) scales the
// stored answer means by 2^-shift.
void MP_SR_CreatePatchClasses(uint32_t shift);

// Task bodies.
void MP_SR_SolidPatchesWorker(TaskFuncParams p);
void MP_SR_ClassMembersWorker(TaskFuncParams p);
void MP_SR_LinearIndexWorker(TaskFuncParams p);
void MP_SR_RenumberClassMembersWorker(TaskFuncParams p);
void MP_SR_LinearizePatchesWorker(TaskFuncParams p);

// The low values of n records (four each) one byte each into `into` (4 n
// bytes), which the searches over runs of records read; null (and `into`
// partly written) when a value does not fit in a byte; each byte with its
// top bit flipped (SR_LOW_BYTE_FLIP).
const uint8_t* MP_SR_PackLowBytes(const uint16_t* low, uint32_t n, uint8_t* into);

// Task count of the class and linearisation steps for N' solid patches.
int MP_SR_ClassTaskCount(int threads, int solidCount);
