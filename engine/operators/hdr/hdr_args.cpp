// Argument tables of the HDR fusion and focus-stacking operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kHDRaverage[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kFastHDRentropy[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kFastHDRdistance[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kFastHDRrgrbgb[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRlumentropy[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRlumrgb[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRlinear[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRloglinear[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRquadriclinear[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRsatlig[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kFastHDRabsdist[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRdetail[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRrgbdetail[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kFastHDRrgbabsdist[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kFastHDRmaxentropy[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {1, 0, 1, MP_ArgKind::Level, "Halo-Anpassung", 0.0f, 1.0f, 0.5f},
    {2, 0, 1, MP_ArgKind::Level, "Entrauschung", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "Nacht-Tag", 0.0f, 1.0f, 0.5f},
    {5, 0, 1, MP_ArgKind::Level, "globalev", -MP_PARAMS_VALUE_LIMIT, MP_PARAMS_VALUE_LIMIT, 1.0f},
};

constexpr MP_Arg kHDRfocusstackpsflum[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackpsfrgb[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstacklin[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstacklum[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackrgb[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackvar[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackmse[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackmce[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackpyramidmse[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackpyramidmce[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackpyramidrgb[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRfocusstackpyramidvar[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.0f},
    {2, 0, 1, MP_ArgKind::Level, "weight", 0.0f, 1.0f, 0.5f},
    {3, 0, 1, MP_ArgKind::Level, "strength", 0.0f, 1.0f, 0.5f},
};

constexpr MP_Arg kHDRlinBlurHorVer[] = {
    {0, 0, 1, MP_ArgKind::Level, "total radius in pixels", 0.0f, MP_PARAMS_VALUE_LIMIT, 0.0f},
    {1, 0, 1, MP_ArgKind::Count, "passes", 0.0f, MP_PARAMS_VALUE_LIMIT, 0.0f},
};

}  // namespace

void MP_RegisterHDRArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelHDRaverage", kHDRaverage);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRentropy", kFastHDRentropy);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRdistance", kFastHDRdistance);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRrgrbgb", kFastHDRrgrbgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlumentropy", kHDRlumentropy);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlumrgb", kHDRlumrgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlinear", kHDRlinear);
  MP_RegisterOperatorArgs("MP_calcPixelHDRloglinear", kHDRloglinear);
  MP_RegisterOperatorArgs("MP_calcPixelHDRquadriclinear", kHDRquadriclinear);
  MP_RegisterOperatorArgs("MP_calcPixelHDRsatlig", kHDRsatlig);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRabsdist", kFastHDRabsdist);
  MP_RegisterOperatorArgs("MP_calcPixelHDRdetail", kHDRdetail);
  MP_RegisterOperatorArgs("MP_calcPixelHDRrgbdetail", kHDRrgbdetail);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRrgbabsdist", kFastHDRrgbabsdist);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRmaxentropy", kFastHDRmaxentropy);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpsflum", kHDRfocusstackpsflum);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpsfrgb", kHDRfocusstackpsfrgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstacklin", kHDRfocusstacklin);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstacklum", kHDRfocusstacklum);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackrgb", kHDRfocusstackrgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackvar", kHDRfocusstackvar);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackmse", kHDRfocusstackmse);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackmce", kHDRfocusstackmce);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidmse", kHDRfocusstackpyramidmse);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidmce", kHDRfocusstackpyramidmce);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidrgb", kHDRfocusstackpyramidrgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRfocusstackpyramidvar", kHDRfocusstackpyramidvar);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlinBlurHorVer", kHDRlinBlurHorVer);
}
