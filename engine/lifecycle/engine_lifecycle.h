#pragma once
// Engine start-up and shutdown. The main function calls MP_UI_InitEngine once
// before any other engine call and MP_UI_ReleaseEngine once after the event
// loop. Both call each module's own init and release functions in a fixed
// order.

// Start-up: stores the textures folder (ASCII), clamps the thread count to
// 1..64, sets every parameter cell to its start-up value and builds the
// lookup tables and start-up images. Cannot fail.
void MP_UI_InitEngine(const char* texturesPath, int idealThreadCount, int screenWidth, int screenHeight);
// Shutdown: frees every engine-owned buffer (keep-buffers mode keeps the
// scratch buffer, the colour-module buffers and the network scratch buffer).
// Safe to repeat; tables, cells and the textures path are not touched.
void MP_UI_ReleaseEngine();
// Frees the colour-module buffers unless keep-buffers mode is on (the main
// window calls it when it resets the project).
void MP_ClearAutoAdaptBuffer();
