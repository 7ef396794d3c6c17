#include "network/nn_init.h"

#include "network/ai_operators.h"
#include "network/nn_scratch.h"

void MP_NN_Init() { MP_RegisterAIOperators(); }

void MP_NN_Release() { MP_NN_FreeScratchBuffer(); }
