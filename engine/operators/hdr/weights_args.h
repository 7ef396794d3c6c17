#pragma once
// The argument tables of the operators of weights.cpp: for each argument its
// cells, identifier, label, kind, range and start value, in the order of the
// operator's controls. The family's registration registers them; its bodies
// read them through MP_ArgView (framework/operator_args_view.h).

#include "framework/operator_args.h"

inline constexpr MP_Arg MP_HDRaverageArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_FastHDRentropyArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_FastHDRdistanceArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_FastHDRrgrbgbArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRlumentropyArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRlumrgbArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRlinearArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRloglinearArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRquadriclinearArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRsatligArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_FastHDRabsdistArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRdetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_HDRrgbdetailArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_FastHDRrgbabsdistArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

inline constexpr MP_Arg MP_FastHDRmaxentropyArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "haloFit", "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "denoise", "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "nightDay", "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};
