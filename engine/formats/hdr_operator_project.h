#pragma once
// The HDR operator dock's section of a project file ("OperatorDock/..."):
// the chosen preset and operator, the parameter sliders' relative values
// and the dynamics, depth and de-ghosting controls. A control whose key
// the file lacks is left empty here; the dock resets it or keeps it.

#include <QSettings>

#include <array>
#include <optional>
#include <utility>
#include <vector>

struct SHDROperatorDockProject {
  int preset = 0;
  int operatorRow = 0;        // inside 0..operatorCount-1, else 0
  std::vector<float> values;  // one per requested (row, slot), 0 when missing
  std::optional<float> sigmoid, depthSmooth, depthErode;
  bool depthInverted = false;
  std::optional<bool> deGhostGroup, deGhostLocal, deGhostPanorama;
  std::optional<int> deGhostLocalMethod, deGhostGradientMethod;
  std::optional<float> deGhostBlend, deGhostSharpness, deGhostGradient, deGhostGradientMinimum;
  std::array<std::optional<bool>, 8> deGhostGradientButtons;
};

// The key of the slider in parameter slot `slot` of operator row `row`.
QString HDROperatorParameterKey(int row, int slot);

// Reads the section; `sliders` names the (operator row, parameter slot) of
// each slider whose value is wanted, in the order `values` returns them.
SHDROperatorDockProject ReadHDROperatorDockProject(const QSettings& s, int operatorCount,
                                                   const std::vector<std::pair<int, int>>& sliders);
