#pragma once
// The argument tables of the operators of motion_blur.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_ChromaticZoomArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "green", "Grün", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "blue", "Blau", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "red", "Rot", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "reserve", "Reserve", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {4, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(5),
    MP_LayerOpacityArg(5),
    MP_AreasArg(6),
};

inline constexpr MP_Arg MP_DirBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "directionX1", "Richtung x1", 0.0f, 1.0f, 0.4f},
    {1, 1, 1, MP_ArgKind::Position, "directionY1", "Richtung y1", 0.0f, 1.0f, 0.5f},
    {1, 2, 1, MP_ArgKind::Position, "directionX2", "Richtung x2", 0.0f, 1.0f, 0.6f},
    {1, 3, 1, MP_ArgKind::Position, "directionY2", "Richtung y2", 0.0f, 1.0f, 0.5f},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_HorBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "directionX1", "Richtung x1", 0.0f, 1.0f, 0.4f},
    {1, 1, 1, MP_ArgKind::Position, "directionY1", "Richtung y1", 0.0f, 1.0f, 0.5f},
    {1, 2, 1, MP_ArgKind::Position, "directionX2", "Richtung x2", 0.0f, 1.0f, 0.6f},
    {1, 3, 1, MP_ArgKind::Position, "directionY2", "Richtung y2", 0.0f, 1.0f, 0.5f},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_VerBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "glow", "Leuchten", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "directionX1", "Richtung x1", 0.0f, 1.0f, 0.5f},
    {1, 1, 1, MP_ArgKind::Position, "directionY1", "Richtung y1", 0.0f, 1.0f, 0.4f},
    {1, 2, 1, MP_ArgKind::Position, "directionX2", "Richtung x2", 0.0f, 1.0f, 0.5f},
    {1, 3, 1, MP_ArgKind::Position, "directionY2", "Richtung y2", 0.0f, 1.0f, 0.6f},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_DirSharpenArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Position, "directionX1", "Richtung x1", 0.0f, 1.0f, 0.4f},
    {1, 1, 1, MP_ArgKind::Position, "directionY1", "Richtung y1", 0.0f, 1.0f, 0.5f},
    {1, 2, 1, MP_ArgKind::Position, "directionX2", "Richtung x2", 0.0f, 1.0f, 0.6f},
    {1, 3, 1, MP_ArgKind::Position, "directionY2", "Richtung y2", 0.0f, 1.0f, 0.5f},
    {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_RadialBlurArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "arcLength", "Bogenlänge", 0.0f, 1.0f, 0.1f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    MP_LayerModeArg(2),
    MP_LayerOpacityArg(2),
    MP_AreasArg(3),
};
