#pragma once
// The argument tables of the neural-network operators (framework/operator_args.h),
// registered with the operators by MP_RegisterAIOperators.

void MP_RegisterAIOperatorArgs();
