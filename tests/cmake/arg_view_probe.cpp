// Compiled by Args.AnUnknownIdentifierFailsToCompile: as it stands it must
// compile; with VEXO_UNKNOWN_IDENTIFIER defined it names an argument the
// table does not declare and must not.
#include "framework/operator_args_view.h"

inline constexpr MP_Arg kTable[] = {
    {0, 0, 1, MP_ArgKind::Level, "strength", "Stärke", 0.0f, 1.0f, 0.5f},
    MP_LayerModeArg(1),
    MP_LayerOpacityArg(1),
    MP_AreasArg(2),
};

float Read(const MP_Params* params) {
  const MP_ArgView<kTable> args(params);
#ifdef VEXO_UNKNOWN_IDENTIFIER
  return args.get<"strenght">();
#else
  return args.get<"strength">() + args.opacity();
#endif
}
