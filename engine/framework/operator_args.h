#pragma once
// Argument tables: for every catalogue operator, what each cell of its value
// rows (`MP_Params::p[row][column]`) holds, its range and its start value.
// Each family declares a constant table per operator beside its registration
// and registers it with MP_RegisterOperatorArgs; the dispatcher's sanitiser
// clamps by it, the tests build their blocks from it and the operator
// reference is written from it.

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/param_sanitiser.h"

enum class MP_ArgKind : uint8_t {
  Level,     // a slider value 0..1 the operator scales (strength, radius, size)
  Percent,   // a slider shown in percent; the layer opacity 0..100
  Angle,     // a slider shown in degrees
  Switch,    // on or off
  Choice,    // one of several variants: a slider picking a pattern, the layer mode
  Count,     // a slider giving a number of passes, steps or elements
  Curve,     // a curve: 6 knots as pairs x, y, each 0..1
  Position,  // one coordinate of a point or a line, as a fraction of the image
  Colour,    // one channel of a colour, 0..1
  Areas,     // the local-adjustment areas: 32 sets of 8 values
};

// One argument: `cells` consecutive cells of row `row` from `column`, each
// within lo..hi. A slider's cell holds its normalised value 0..1; its scale
// as the control shows it is shownLo..shownHi in `unit`, with the texts
// `low` and `high` at its two ends (empty: the plain ends, MP_ArgEndTexts;
// the table is the only place a slider's end texts stand). Operator bodies read
// an argument by its identifier (framework/operator_args_view.h); the
// identifier is unique within its table.
struct MP_Arg {
  uint8_t row;
  uint8_t column;
  uint16_t cells;
  MP_ArgKind kind;
  std::string_view id;    // the identifier bodies read it by
  std::string_view name;  // the control's label
  float lo;
  float hi;
  float start;  // the control's start value; for a curve the y of its flat start curve
  float shownLo = 0.0f;
  float shownHi = 0.0f;
  std::string_view unit = {};
  std::string_view low = {};   // the text at the slider's left end ("Tonne", "kalt")
  std::string_view high = {};  // the text at its right end ("Kissen", "warm")
};

using MP_ArgTable = std::span<const MP_Arg>;

// The texts a slider shows at its two ends: the argument's own, else the
// plain "-" and "+"; a switch without texts of its own shows none.
struct MP_ArgEnds {
  std::string_view low;
  std::string_view high;
};
inline constexpr MP_ArgEnds MP_ArgEndTexts(const MP_Arg& a) {
  if (!a.low.empty() || !a.high.empty()) return {a.low, a.high};
  if (a.kind == MP_ArgKind::Switch) return {};
  return {"-", "+"};
}

// The rows every operator with a layer combo and a geometry row ends with.
inline constexpr MP_Arg MP_LayerModeArg(int row) {
  return {uint8_t(row), 0, 1, MP_ArgKind::Choice, "layerMode", "Ebenenmodus", 0.0f, 83.0f, 0.0f};
}
inline constexpr MP_Arg MP_LayerOpacityArg(int row) {
  return {uint8_t(row), 1,      1,  MP_ArgKind::Percent, "opacity", "Deckkraft", 0.0f, 100.0f, 100.0f,
          0.0f,         100.0f, "%"};
}
inline constexpr MP_Arg MP_AreasArg(int row) {
  return {uint8_t(row),          0,   256, MP_ArgKind::Areas, "areas", "Bereiche", -MP_PARAMS_VALUE_LIMIT,
          MP_PARAMS_VALUE_LIMIT, 0.0f};
}

// Registers `table` (a constant of static lifetime) as the arguments of the
// catalogue name `name`; an operator without arguments registers an empty
// table. Returns false for a name outside the catalogue.
bool MP_RegisterOperatorArgs(const char* name, MP_ArgTable table);

// Whether `name` has a registered table, and the table (empty when none).
bool MP_HasOperatorArgs(const char* name);
MP_ArgTable MP_GetOperatorArgs(const char* name);
// The same by catalogue index (the dispatcher has it already); empty for an
// index outside the catalogue.
MP_ArgTable MP_GetOperatorArgsAt(int index);

// The table's name for a kind ("level", "percent", ...).
const char* MP_ArgKindName(MP_ArgKind kind);

// Writes every argument's start value into its cells (a curve: the flat
// curve at its start height). Cells of no argument are left as they are.
void MP_SetArgStarts(MP_ArgTable table, MP_Params* params);
