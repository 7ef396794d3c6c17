#pragma once
// Start-up and shutdown of the colour module: it owns the RGB -> HSV table and
// the work buffers.

// Builds the RGB -> HSV table.
void MP_CM_Init();
// Frees the work buffers unless the engine's keep-buffers mode is on.
void MP_CM_Release();
