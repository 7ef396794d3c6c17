#pragma once
// The one entry check of the operators' drivers: the policies and the
// pointer, size and slot steps (framework/entry_policy.h) applied to a
// driver's arguments.

#include "framework/entry_policy.h"
#include "operators/frame/driver_frame.h"

// A driver's arguments: the block (when the policy needs one), the source
// and the destination, then the sizes. MP_FrameBegin begins with it.
inline MP_Entry MP_CheckFrameArgs(const MP_FrameArgs& args, const MP_EntryPolicy& policy = MP_ENTRY_DRIVER) {
  if (policy.needsParams && !args.params) return {false, MP_ZEROPOINTER};
  return MP_CheckEntryPointers({args.source, args.destination}, args.width, args.height, policy);
}

// The same for a driver in the common form outside a frame.
inline MP_Entry MP_CheckEntry(int width, int height, const uint16_t* src, const uint16_t* dst,
                              const MP_Params* params, const MP_EntryPolicy& policy = MP_ENTRY_DRIVER) {
  return MP_CheckFrameArgs(
      MP_FrameArgs{width, height, src, const_cast<uint16_t*>(dst), 6, 6, const_cast<MP_Params*>(params), -1, -1},
      policy);
}
