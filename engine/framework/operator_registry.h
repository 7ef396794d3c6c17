#pragma once
// Operators are reached by their catalogue name. Each operator family ends in
// one registration function that lists its names and drivers; the operators'
// registry (operators/families.h) calls every family's function once.

#include "mp_types.h"

// Registers `driver` under the catalogue name `name` (a string literal).
void MP_RegisterOperator(const char* name, MP_OperatorDriver driver);
