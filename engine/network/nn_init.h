#pragma once
// Start-up and shutdown of the network engine: the AI operators are
// registered at start-up (after the operator families); the release frees
// the network scratch buffer.

void MP_NN_Init();
// Frees the scratch buffer unless the engine's keep-buffers mode is on.
void MP_NN_Release();
