#pragma once
// The stencil keys of the post-processing dock's project section: the
// painter's stencils ("PostProcessingDock/StencilAmount" and one
// "PostProcessingDock/Stencil<i>/" group of keys each) and the dock's stencil
// switch. The section object registers itself as a project section and
// reaches the painter and the switch through the functions it is given.

#include <functional>

#include "project/project_registry.h"

class CStencilPainter;
class QSettings;

void SaveStencilProjectKeys(QSettings& settings, CStencilPainter& painter, bool active);
// Clears the painter and sets the stored stencils; *active becomes the
// stored switch (unchanged when the key is missing).
void LoadStencilProjectKeys(QSettings& settings, CStencilPainter& painter, bool* active);

class CStencilProjectSection : public IProject {
 public:
  CStencilProjectSection(std::function<CStencilPainter*()> painter, std::function<bool()> isActive,
                         std::function<void(bool)> setActive);
  void SaveProject(QSettings& settings, const QString& dataFolder) override;
  void LoadProject(QSettings& settings, const QString& dataFolder) override;

 private:
  std::function<CStencilPainter*()> m_painter;
  std::function<bool()> m_isActive;
  std::function<void(bool)> m_setActive;
};
