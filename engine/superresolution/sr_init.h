#pragma once
// Start-up and shutdown of the enlargement: it owns the training-image slots
// and the patch cache.

// Forgets every training slot and scaled copy without freeing.
void MP_SR_Init();
// Frees the training images and the patch cache; safe to repeat.
void MP_SR_Release();
