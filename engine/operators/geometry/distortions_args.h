#pragma once
// The argument tables of the operators of distortions.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_AirbagArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {2, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};

inline constexpr MP_Arg MP_TwirlArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Angle, "rotation", "Drehung", 0.0f, 1.0f, 0.5f, -180.0f, 180.0f, "°"},
    {2, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {3, 0, 1, MP_ArgKind::Position, "centreX", "Zentrum x", 0.0f, 1.0f, 0.5f},
    {3, 1, 1, MP_ArgKind::Position, "centreY", "Zentrum y", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(4),
    MP_LayerOpacityArg(4),
    MP_AreasArg(5),
};

inline constexpr MP_Arg MP_WaveDistortArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "horizontalFrequency", "horizontal Frequenz", 0.0f, 1.0f, 0.3f, 1.0f, 100.0f,
     "%"},
    {1, 0, 1, MP_ArgKind::Percent, "verticalFrequency", "vertikal Frequenz", 0.0f, 1.0f, 0.3f, 1.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "horizontalAmplitude", "horizontal Amplitude", 0.0f, 1.0f, 0.3f, 1.0f, 30.0f,
     "%"},
    {3, 0, 1, MP_ArgKind::Percent, "verticalAmplitude", "vertikal Amplitude", 0.0f, 1.0f, 0.3f, 1.0f, 30.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "zoom", "Zoom", 0.0f, 1.0f, 0.0f, 100.0f, 200.0f, "%", "1:1", "2-fach"},
    {5, 0, 12, MP_ArgKind::Curve, "masking", "Wellenreflektion", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

inline constexpr MP_Arg MP_GlasStructArgs[] = {
    {0, 0, 1, MP_ArgKind::Percent, "size", "Größe", 0.0f, 1.0f, 0.3f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "strength", "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Position, "lightDirectionX", "Lichtrichtung x", 0.0f, 1.0f, 0.3f},
    {2, 1, 1, MP_ArgKind::Position, "lightDirectionY", "Lichtrichtung y", 0.0f, 1.0f, 0.3f},
    MP_LayerModeArg(3),
    MP_LayerOpacityArg(3),
    MP_AreasArg(4),
};
