#include "framework/operator_args.h"

#include <array>

#include "framework/catalogue.h"
#include "mp_params.h"

namespace {

struct Slot {
  bool registered = false;
  MP_ArgTable table;
};

// By catalogue index; written by registration at start-up, read by dispatch.
std::array<Slot, MP_CATALOGUE_SIZE> g_args{};

int IndexOf(const char* name) { return name ? MP_FindCatalogueIndex(std::string_view(name)) : -1; }

}  // namespace

bool MP_RegisterOperatorArgs(const char* name, MP_ArgTable table) {
  const int i = IndexOf(name);
  if (i < 0) return false;
  g_args[size_t(i)] = {true, table};
  return true;
}

bool MP_HasOperatorArgs(const char* name) {
  const int i = IndexOf(name);
  return i >= 0 && g_args[size_t(i)].registered;
}

MP_ArgTable MP_GetOperatorArgsAt(int index) {
  return index < 0 || index >= MP_CATALOGUE_SIZE ? MP_ArgTable{} : g_args[size_t(index)].table;
}

MP_ArgTable MP_GetOperatorArgs(const char* name) { return MP_GetOperatorArgsAt(IndexOf(name)); }

const char* MP_ArgKindName(MP_ArgKind kind) {
  switch (kind) {
    case MP_ArgKind::Level: return "level";
    case MP_ArgKind::Percent: return "percent";
    case MP_ArgKind::Angle: return "angle";
    case MP_ArgKind::Switch: return "switch";
    case MP_ArgKind::Choice: return "choice";
    case MP_ArgKind::Count: return "count";
    case MP_ArgKind::Curve: return "curve";
    case MP_ArgKind::Position: return "position";
    case MP_ArgKind::Colour: return "colour";
    case MP_ArgKind::Areas: return "areas";
  }
  return "?";
}

void MP_SetArgStarts(MP_ArgTable table, MP_Params* params) {
  if (!params) return;
  for (const MP_Arg& a : table) {
    float* row = params->p[a.row];
    if (a.kind == MP_ArgKind::Curve) {
      for (int k = 0; k < a.cells / 2; ++k) {  // knots 0, 0.2, .. 1 for the 6 of a curve row
        row[a.column + 2 * k] = 0.2f * float(k);
        row[a.column + 2 * k + 1] = a.start;
      }
    } else {
      for (int c = 0; c < a.cells; ++c) row[a.column + c] = a.start;
    }
  }
}
