#include "network/nn_init.h"

#include "network/nn_scratch.h"

void MP_NN_Release() { MP_NN_FreeScratchBuffer(); }
