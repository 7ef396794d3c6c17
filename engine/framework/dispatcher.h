#pragma once
// The name dispatcher: runs an operator's CPU driver by its catalogue name.
// It is the CPU path of the kernel runner. The drivers are entered by the
// operator families' registration functions (operator_registry.h).

#include <cstdint>

#include "mp_types.h"

// The one driver form apart from the common one: the leading value is the
// number of box-blur passes that approximate the operator's Gaussian blur
// (the dispatcher always passes 4).
using MP_PassCountDriver = int (*)(int passes, int width, int height, uint16_t* src, uint16_t* dst,
                                   int srcPixelBytes, int dstPixelBytes, MP_Params* params);

inline constexpr int MP_DISPATCH_BLUR_PASSES = 4;

// Runs the driver of `name` on the image and returns its engine code.
// 1. Stores the progress triple (step id, base, scale) for the driver.
// 2. A null name, source, destination or block: MP_ZEROPOINTER, no driver runs.
// 3. A name outside the catalogue: MP_SUCCESS, the destination is untouched.
// 4. A catalogue name whose driver is not registered: prints
//    "operator not available: NAME", leaves the destination untouched and
//    returns MP_OPERATORNOTAVAILABLE.
// 5. Otherwise the block is sanitised by the operator's argument table
//    (MP_SanitiseParams, operator_args.h) and the driver's
//    result returned unchanged (arguments 2..8 handed on as received; source
//    and destination may be the same buffer).
int MP_calcPixelByName(const char* name, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                       int dstPixelBytes, MP_Params* params, int progressStepId, float progressBase,
                       float progressScale);

// Registration, checked: false (and nothing registered) when the name is not
// in the catalogue or the driver's form is not the entry's form. A null
// driver removes the registration. MP_RegisterOperator (operator_registry.h)
// is the unchecked form that prints a line on failure.
bool MP_TryRegisterOperator(const char* name, MP_OperatorDriver driver);
bool MP_TryRegisterPassCountOperator(const char* name, MP_PassCountDriver driver);
void MP_RegisterPassCountOperator(const char* name, MP_PassCountDriver driver);

// The registered driver of a catalogue name (null when none). For the name
// that shares its driver this is the driver it runs.
MP_OperatorDriver MP_GetOperatorDriver(const char* name);
MP_PassCountDriver MP_GetPassCountOperatorDriver(const char* name);

// 1 when `name` is a catalogue name whose driver is registered, else 0.
int MP_IsOperatorAvailable(const char* name);

// How many of the catalogue names have a driver now.
int MP_CountAvailableOperators();

// A catalogue name with a driver of its own, as the registry lists it: one
// of the two drivers is set, by the entry's form.
struct MP_RegisteredOperator {
  const char* name;
  MP_OperatorDriver driver;
  MP_PassCountDriver passCountDriver;
};

// The registered names in catalogue order (the name that shares another's
// driver is not listed): writes the first `capacity` of them to `out` (null
// with capacity 0 only counts) and returns how many there are.
int MP_ListRegisteredOperators(MP_RegisteredOperator* out, int capacity);
