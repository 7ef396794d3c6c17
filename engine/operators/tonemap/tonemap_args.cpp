// Argument tables of the tone-mapping operators: the cell, label, kind, range and
// start value of every argument, in the order of the operators' controls.
#include "framework/operator_args.h"
#include "operators/operator_args.h"

namespace {

constexpr MP_Arg kTMmeandiff[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMmeanlog[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMmeanlin[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMmeanexp[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMfattal[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMgradlum[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMconstgradlum[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMsigmoid[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMlummeangrad[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMintense[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMitercontrast[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterbrillance[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAI01[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAI02[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAI03[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAI04[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAIU01[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAIU02[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAIU03[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kTMiterAIU04[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.2f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kRetinex[] = {
    {0, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {1, 0, 1, MP_ArgKind::Percent, "Radius", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Stärke", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Schwelle", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Glättung", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

constexpr MP_Arg kLumRetinex[] = {
    {0, 0, 1, MP_ArgKind::Level, "Radius", 0.0f, 1.0f, 0.5f, 1.0f, 500.0f, "px"},
    {1, 0, 1, MP_ArgKind::Percent, "Intensität", 0.0f, 1.0f, 0.35f, 0.0f, 100.0f, "%"},
    {2, 0, 1, MP_ArgKind::Percent, "Lichtkompression", 0.0f, 1.0f, 0.5f, 0.0f, 100.0f, "%"},
    {3, 0, 1, MP_ArgKind::Percent, "Makrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {4, 0, 1, MP_ArgKind::Percent, "Mikrodetail", 0.0f, 1.0f, 0.0f, 0.0f, 100.0f, "%"},
    {5, 0, 12, MP_ArgKind::Curve, "Maskierung", 0.0f, 1.0f, 1.0f},
    MP_LayerModeArg(6),
    MP_LayerOpacityArg(6),
    MP_AreasArg(7),
};

}  // namespace

void MP_RegisterToneMappingArgs() {
  MP_RegisterOperatorArgs("MP_calcPixelTMmeandiff", kTMmeandiff);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeanlog", kTMmeanlog);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeanlin", kTMmeanlin);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeanexp", kTMmeanexp);
  MP_RegisterOperatorArgs("MP_calcPixelTMfattal", kTMfattal);
  MP_RegisterOperatorArgs("MP_calcPixelTMgradlum", kTMgradlum);
  MP_RegisterOperatorArgs("MP_calcPixelTMconstgradlum", kTMconstgradlum);
  MP_RegisterOperatorArgs("MP_calcPixelTMsigmoid", kTMsigmoid);
  MP_RegisterOperatorArgs("MP_calcPixelTMlummeangrad", kTMlummeangrad);
  MP_RegisterOperatorArgs("MP_calcPixelTMintense", kTMintense);
  MP_RegisterOperatorArgs("MP_calcPixelTMitercontrast", kTMitercontrast);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterbrillance", kTMiterbrillance);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI01", kTMiterAI01);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI02", kTMiterAI02);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI03", kTMiterAI03);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI04", kTMiterAI04);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU01", kTMiterAIU01);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU02", kTMiterAIU02);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU03", kTMiterAIU03);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU04", kTMiterAIU04);
  MP_RegisterOperatorArgs("MP_calcPixelRetinex", kRetinex);
  MP_RegisterOperatorArgs("MP_calcPixelLumRetinex", kLumRetinex);
}
