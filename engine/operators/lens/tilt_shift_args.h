#pragma once
// The argument tables of the operators of tilt_shift.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_TiltShiftArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.05f, 1.0f, 500.0f, "px", "klein", "groß"},
    {1, 0, 1, MP_ArgKind::Percent, "transition", "Übergang", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Level, "colourTemperature", "Farbtemperatur", 0.0f, 1.0f, 0.34f, 1000.0f, 16500.0f, "K"},
    {3, 0, 1, MP_ArgKind::Position, "focusAxisX1", "Schärfeachse x1", 0.0f, 1.0f, 0.0f},
    {3, 1, 1, MP_ArgKind::Position, "focusAxisY1", "Schärfeachse y1", 0.0f, 1.0f, 0.5f},
    {3, 2, 1, MP_ArgKind::Position, "focusAxisX2", "Schärfeachse x2", 0.0f, 1.0f, 1.0f},
    {3, 3, 1, MP_ArgKind::Position, "focusAxisY2", "Schärfeachse y2", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_TiltColorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "bandwidth", "Bandbreite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "luminanceKeep", "Luminanz erhalten", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "focusAxisX1", "Schärfeachse x1", 0.0f, 1.0f, 0.0f},
    {2, 1, 1, MP_ArgKind::Position, "focusAxisY1", "Schärfeachse y1", 0.0f, 1.0f, 0.5f},
    {2, 2, 1, MP_ArgKind::Position, "focusAxisX2", "Schärfeachse x2", 0.0f, 1.0f, 1.0f},
    {2, 3, 1, MP_ArgKind::Position, "focusAxisY2", "Schärfeachse y2", 0.0f, 1.0f, 0.5f},
    {3, 2, 1, MP_ArgKind::Colour, "tintColourRed", "Tönungsfarbe Rot", 0.0f, 1.0f, 1.0f},
    {3, 3, 1, MP_ArgKind::Colour, "tintColourGreen", "Tönungsfarbe Grün", 0.0f, 1.0f, 0.6f},
    {3, 4, 1, MP_ArgKind::Colour, "tintColourBlue", "Tönungsfarbe Blau", 0.0f, 1.0f, 0.2f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_TiltGammaArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "gammaCorrection", "Gamma Korrektur", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "bandwidth", "Bandbreite", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "focusAxisX1", "Schärfeachse x1", 0.0f, 1.0f, 0.0f},
    {2, 1, 1, MP_ArgKind::Position, "focusAxisY1", "Schärfeachse y1", 0.0f, 1.0f, 0.5f},
    {2, 2, 1, MP_ArgKind::Position, "focusAxisX2", "Schärfeachse x2", 0.0f, 1.0f, 1.0f},
    {2, 3, 1, MP_ArgKind::Position, "focusAxisY2", "Schärfeachse y2", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
