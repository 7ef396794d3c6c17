#pragma once
// Operators are reached by their catalogue name. Each operator family ends in
// one registration function that lists its names and drivers; the registry
// calls every family's function once (explicit calls: static initialisers
// would be dropped from a static library).

#include "mp_types.h"

// Registers `driver` under the catalogue name `name` (a string literal).
void MP_RegisterOperator(const char* name, MP_OperatorDriver driver);

// Calls every family's registration function; safe to call more than once.
void MP_RegisterAllOperators();
