#pragma once
// The argument tables of the operators of plane_warps.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_PerspectiveArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "verticalTilt", "Vertikal Neigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "horizontalTilt", "Horizontal Neigung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_ScissorArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "horizontalShear", "Horizontal Scherung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {1, 0, 1, MP_ArgKind::Percent, "verticalShear", "Vertikal Scherung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_StretchArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "horizontalStretch", "Horizontal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f,
     "%"},
    {1, 0, 1, MP_ArgKind::Percent, "verticalStretch", "Vertikal Dehnung", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_MagnetArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, -100.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};
