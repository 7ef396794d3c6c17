#pragma once
// Shutdown of the network engine, which owns the network scratch buffer. It
// needs nothing at start-up: the buffer is made on first use.

// Frees the scratch buffer unless the engine's keep-buffers mode is on.
void MP_NN_Release();
