#pragma once
// The one entry check of the engine's entries: what an entry answers for
// arguments it cannot run on. Every entry checks in one order: pointers, then
// sizes, then slots; the first failing step gives the answer, and nothing is
// computed or written. The defaults are the drivers' answers; an entry whose
// contract answers otherwise names that in its policy. The operators' frame
// adds the check of a driver's arguments (operators/frame/entry_check.h).

#include <cstdint>
#include <initializer_list>

#include "mp_types.h"

enum class MP_EmptyImageAnswer : uint8_t {
  Nothing,       // width or height below 1: MP_SUCCESS
  NoResolution,  // the same, answered MP_NORESOLUTION (mask and painter entries)
};
enum class MP_MissingSlotAnswer : uint8_t {
  OutOfMemory,  // an empty texture slot: MP_OUTOFMEMORY
  Nothing,      // MP_SUCCESS: a texture not loaded yet leaves the image as it is
};

struct MP_EntryPolicy {
  MP_EmptyImageAnswer emptyImage = MP_EmptyImageAnswer::Nothing;
  MP_MissingSlotAnswer missingSlot = MP_MissingSlotAnswer::OutOfMemory;
  bool needsParams = true;  // false: the entry reads no parameter block
};

inline constexpr MP_EntryPolicy MP_ENTRY_DRIVER = {};
// Mask and painter entries: an empty picture is MP_NORESOLUTION; no block.
inline constexpr MP_EntryPolicy MP_ENTRY_NORESOLUTION = {MP_EmptyImageAnswer::NoResolution,
                                                         MP_MissingSlotAnswer::OutOfMemory, false};
// Drivers whose texture may not be loaded yet (the colour harmonics, the tilt fog).
inline constexpr MP_EntryPolicy MP_ENTRY_SLOT_OPTIONAL = {MP_EmptyImageAnswer::Nothing,
                                                          MP_MissingSlotAnswer::Nothing, true};

// The outcome of a check: run the entry, or return `code` at once.
struct MP_Entry {
  bool run;
  int code;
};

// Entries of any shape: `pointers` are the buffers the entry needs (a null
// one gives MP_ZEROPOINTER), then a width or height below 1 gives the
// policy's empty-image answer.
inline MP_Entry MP_CheckEntryPointers(std::initializer_list<const void*> pointers, int width, int height,
                                      const MP_EntryPolicy& policy = MP_ENTRY_DRIVER) {
  for (const void* p : pointers)
    if (!p) return {false, MP_ZEROPOINTER};
  if (width < 1 || height < 1)
    return {false, policy.emptyImage == MP_EmptyImageAnswer::NoResolution ? MP_NORESOLUTION : MP_SUCCESS};
  return {true, MP_SUCCESS};
}

// The slot step, after the others: `present` tells whether the slot the
// entry reads holds an addressable texture (MP_TextureSlotView); without one
// the policy's missing-slot answer.
inline MP_Entry MP_CheckSlot(bool present, const MP_EntryPolicy& policy = MP_ENTRY_DRIVER) {
  if (present) return {true, MP_SUCCESS};
  return {false, policy.missingSlot == MP_MissingSlotAnswer::Nothing ? MP_SUCCESS : MP_OUTOFMEMORY};
}
