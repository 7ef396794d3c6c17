#pragma once
// Start-up and shutdown of the operator framework: it owns the local-adjustment
// geometry tables.

// The geometry tables start empty.
void MP_FrameworkInit();
// Frees the geometry tables; safe to repeat.
void MP_FrameworkRelease();
