#include "postprocessing/pp_stencil_project.h"

#include <QSettings>

#include <vector>

#include "postprocessing/stencil_files.h"
#include "windows/stencil/stencil.h"

void SaveStencilProjectKeys(QSettings& settings, IStencilPainter& painter, bool active) {
  std::vector<SStencil> stencils;
  const unsigned count = painter.GetStencilCount();
  stencils.reserve(count);
  for (unsigned i = 0; i < count; ++i) stencils.push_back(painter.GetStencil(i));
  WriteStencilProjectKeys(settings, stencils, active);
}

void LoadStencilProjectKeys(QSettings& settings, IStencilPainter& painter, bool* active) {
  ApplyStencilProjectKeys(ReadStencilProjectKeys(settings), painter, active);
}

void ApplyStencilProjectKeys(const SStencilProjectKeys& keys, IStencilPainter& painter, bool* active) {
  painter.Clear();
  for (unsigned i = 0; i < unsigned(keys.stencils.size()); ++i) painter.SetStencil(i, keys.stencils[i]);
  if (active && keys.active) *active = *keys.active;
}
