#pragma once
// The stencil keys of the post-processing dock's project section: the
// painter's stencils ("PostProcessingDock/StencilAmount" and one
// "PostProcessingDock/Stencil<i>/" group of keys each) and the dock's stencil
// switch, written and read by the dock's project section through the
// readers of postprocessing/stencil_files.h.

class IStencilPainter;
class QSettings;
struct SStencilProjectKeys;

void SaveStencilProjectKeys(QSettings& settings, IStencilPainter& painter, bool active);
// Clears the painter and sets the stored stencils; *active becomes the
// stored switch (unchanged when the key is missing).
void LoadStencilProjectKeys(QSettings& settings, IStencilPainter& painter, bool* active);
// Clears the painter and sets the stencils read; *active becomes the stored
// switch (unchanged when none was stored).
void ApplyStencilProjectKeys(const SStencilProjectKeys& keys, IStencilPainter& painter, bool* active);
