#pragma once
// A typed view of an operator's value rows through its argument table
// (framework/operator_args.h): a body reads an argument by its identifier,
// looked up at compile time, so an identifier the table does not declare is
// a build error and no body names a row or column by number.
//
//   inline constexpr MP_Arg MP_VignetteArgs[] = {...};   // beside the driver
//   const MP_ArgView<MP_VignetteArgs> args(params);
//   const float s = args.get<"strength">();
//
// The lookup yields constants, so each read is the same load as indexing
// the rows by number.

#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "framework/operator_args.h"
#include "mp_params.h"

// An identifier as a template argument: get<"strength">().
template <std::size_t N>
struct MP_ArgId {
  char text[N]{};
  consteval MP_ArgId(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

namespace MP_arg_view_detail {
// Only reached during constant evaluation, where calling it fails the build:
// the identifier is not in the table.
inline void UnknownArgument() {}
inline void NoSuchRow() {}

template <std::size_t N>
consteval std::size_t Find(const MP_Arg (&table)[N], std::string_view id) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].id == id) return i;
  UnknownArgument();
  return N;
}

template <std::size_t N>
consteval int RowOfKind(const MP_Arg (&table)[N], MP_ArgKind kind, std::string_view id) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].kind == kind && (id.empty() || table[i].id == id)) return table[i].row;
  return -1;
}
// Whether rows first .. last each hold a one-cell argument at `column`.
template <std::size_t N>
consteval bool IsSeries(const MP_Arg (&table)[N], int first, int last, int column) {
  if (last < first) return false;
  for (int r = first; r <= last; ++r) {
    bool found = false;
    for (std::size_t i = 0; i < N; ++i)
      if (table[i].row == r && table[i].column == column && table[i].cells == 1) found = true;
    if (!found) return false;
  }
  return true;
}
// Whether rows first .. last each hold an argument of `cells` cells at `column`.
template <std::size_t N>
consteval bool IsRowRun(const MP_Arg (&table)[N], int first, int last, int column, int cells) {
  if (last < first) return false;
  for (int r = first; r <= last; ++r) {
    bool found = false;
    for (std::size_t i = 0; i < N; ++i)
      if (table[i].row == r && table[i].column == column && table[i].cells == cells) found = true;
    if (!found) return false;
  }
  return true;
}
}  // namespace MP_arg_view_detail

template <const auto& Table>
class MP_ArgView {
 public:
  constexpr explicit MP_ArgView(const MP_Params* params) : params_(params) {}

  // The argument `Id` of the table.
  template <MP_ArgId Id>
  static consteval MP_Arg Arg() {
    return Table[MP_arg_view_detail::Find(Table, Id.view())];
  }
  template <MP_ArgId Id>
  static consteval int Row() {
    return Arg<Id>().row;
  }
  template <MP_ArgId Id>
  static consteval int Column() {
    return Arg<Id>().column;
  }

  // The row of the layer mode and opacity, and the row of the areas; -1
  // when the table has none.
  static consteval int LayerRow() { return MP_arg_view_detail::RowOfKind(Table, MP_ArgKind::Choice, "layerMode"); }
  static consteval int AreasRow() { return MP_arg_view_detail::RowOfKind(Table, MP_ArgKind::Areas, {}); }

  // The first cell of argument `Id`.
  template <MP_ArgId Id>
  float get() const {
    constexpr MP_Arg a = Arg<Id>();
    return params_->p[a.row][a.column];
  }
  // The cells of argument `Id` (a curve, a colour, a point), from its first.
  template <MP_ArgId Id>
  const float* cells() const {
    constexpr MP_Arg a = Arg<Id>();
    return &params_->p[a.row][a.column];
  }
  // Cell `k` of argument `Id`, k checked against the argument's cells.
  template <MP_ArgId Id, int K>
  float cell() const {
    constexpr MP_Arg a = Arg<Id>();
    static_assert(K >= 0 && K < a.cells, "a cell outside the argument");
    return params_->p[a.row][a.column + K];
  }

  // Cell k of argument `Id` for a k computed at run time (a loop over a
  // curve's knots or a colour's channels); k lies within the argument.
  template <MP_ArgId Id>
  float cellAt(int k) const {
    constexpr MP_Arg a = Arg<Id>();
    assert(k >= 0 && k < a.cells);
    return params_->p[a.row][a.column + k];
  }

  // Argument k of the run First .. Last: one-cell arguments in consecutive
  // rows at one column (six hue sliders, eight brightness steps), for a loop
  // over them.
  template <MP_ArgId First, MP_ArgId Last>
  float series(int k) const {
    constexpr MP_Arg a = Arg<First>();
    static_assert(MP_arg_view_detail::IsSeries(Table, a.row, Arg<Last>().row, a.column),
                  "not a run of one-cell arguments in consecutive rows");
    return params_->p[a.row + k][a.column];
  }

  // The cells of argument k of a run First .. Last of arguments of equal
  // size in consecutive rows at one column (three curves, four lines).
  template <MP_ArgId First, MP_ArgId Last>
  const float* seriesCells(int k) const {
    constexpr MP_Arg a = Arg<First>();
    static_assert(MP_arg_view_detail::IsRowRun(Table, a.row, Arg<Last>().row, a.column, a.cells),
                  "not a run of equal arguments in consecutive rows");
    assert(k >= 0 && k <= Arg<Last>().row - a.row);
    return &params_->p[a.row + k][a.column];
  }

  // The layer row's two cells and the areas row.
  float layerMode() const {
    constexpr int row = MP_arg_view_detail::RowOfKind(Table, MP_ArgKind::Choice, "layerMode");
    static_assert(row >= 0, "the table has no layer row");
    return params_->p[row][0];
  }
  float opacity() const {
    constexpr int row = MP_arg_view_detail::RowOfKind(Table, MP_ArgKind::Choice, "layerMode");
    static_assert(row >= 0, "the table has no layer row");
    return params_->p[row][1];
  }
  const float* areas() const {
    constexpr int row = MP_arg_view_detail::RowOfKind(Table, MP_ArgKind::Areas, {});
    static_assert(row >= 0, "the table has no areas row");
    return params_->p[row];
  }

  const MP_Params* params() const { return params_; }

 private:
  const MP_Params* params_;
};

// The value rows of an operator a driver calls, written through that
// operator's table: a driver that chains other operators fills each one's
// block by the callee's identifiers.
//
//   MP_ArgBlock<MP_LightShadowArgs> ls(block);
//   ls.set<"highlightsClip">(1.0f);
//   ls.setLayer(0.0f, 100.0f), ls.clearAreas();
template <const auto& Table>
class MP_ArgBlock {
 public:
  using View = MP_ArgView<Table>;
  constexpr explicit MP_ArgBlock(MP_Params* params) : params_(params) {}

  template <MP_ArgId Id>
  void set(float v) const {
    constexpr MP_Arg a = View::template Arg<Id>();
    params_->p[a.row][a.column] = v;
  }
  // Cell k of argument `Id`, k checked against the argument's cells.
  template <MP_ArgId Id, int K>
  void setCell(float v) const {
    constexpr MP_Arg a = View::template Arg<Id>();
    static_assert(K >= 0 && K < a.cells, "a cell outside the argument");
    params_->p[a.row][a.column + K] = v;
  }
  // The cells of argument `Id`, from its first.
  template <MP_ArgId Id>
  float* cells() const {
    constexpr MP_Arg a = View::template Arg<Id>();
    return &params_->p[a.row][a.column];
  }
  // Argument k of the run First .. Last of one-cell arguments in
  // consecutive rows (see MP_ArgView::series).
  template <MP_ArgId First, MP_ArgId Last>
  void setSeries(int k, float v) const {
    constexpr MP_Arg a = View::template Arg<First>();
    static_assert(MP_arg_view_detail::IsSeries(Table, a.row, View::template Arg<Last>().row, a.column),
                  "not a run of one-cell arguments in consecutive rows");
    assert(k >= 0 && k <= View::template Arg<Last>().row - a.row);
    params_->p[a.row + k][a.column] = v;
  }
  // Copies all cells of argument `Id` from `from` (a curve, the areas).
  template <MP_ArgId Id>
  void copy(const float* from) const {
    constexpr MP_Arg a = View::template Arg<Id>();
    std::memcpy(&params_->p[a.row][a.column], from, sizeof(float) * a.cells);
  }
  // A six-knot curve at x = 0, 0.2 .. 1 with the heights `y`.
  template <MP_ArgId Id>
  void setCurve(const float (&y)[6]) const {
    constexpr MP_Arg a = View::template Arg<Id>();
    static_assert(a.kind == MP_ArgKind::Curve && a.cells == 12, "not a curve");
    float* c = &params_->p[a.row][a.column];
    for (int k = 0; k < 6; ++k) c[2 * k] = 0.2f * float(k), c[2 * k + 1] = y[k];
  }
  // Every value row cleared, for a block filled from nothing.
  void clearAll() const { std::memset(params_->p, 0, sizeof(params_->p)); }
  // The layer mode and opacity, and the areas cleared (no local adjustment).
  void setLayer(float method, float opacity) const {
    constexpr int row = View::LayerRow();
    static_assert(row >= 0, "the table has no layer row");
    params_->p[row][0] = method, params_->p[row][1] = opacity;
  }
  void clearAreas() const {
    constexpr int row = View::AreasRow();
    static_assert(row >= 0, "the table has no areas row");
    std::memset(params_->p[row], 0, sizeof(params_->p[row]));
  }
  void copyAreas(const float* from) const {
    constexpr int row = View::AreasRow();
    static_assert(row >= 0, "the table has no areas row");
    std::memcpy(params_->p[row], from, sizeof(params_->p[row]));
  }

  MP_Params* params() const { return params_; }

 private:
  MP_Params* params_;
};

// Where one argument lives, taken from its table at compile time, for a
// helper shared by operators whose tables place it differently (a mask's
// invert switch, a texture's rotation): the helper reads through the slot
// and never names a row. A slot of no argument (row -1) reads as absent.
struct MP_ArgSlot {
  int row = -1;
  int column = 0;
  int cells = 0;

  constexpr bool present() const { return row >= 0; }
  float get(const MP_Params* params) const {
    assert(present() && row < MP_MAX_PARAMETER && column < MP_MAX_PARAMETERSETS);
    return params->p[row][column];
  }
  const float* cells_of(const MP_Params* params) const {
    assert(present() && row < MP_MAX_PARAMETER);
    return &params->p[row][column];
  }
  float* cells_of(MP_Params* params) const {
    assert(present() && row < MP_MAX_PARAMETER);
    return &params->p[row][column];
  }
};
template <const auto& Table, MP_ArgId Id>
consteval MP_ArgSlot MP_SlotOf() {
  constexpr MP_Arg a = MP_ArgView<Table>::template Arg<Id>();
  return {a.row, a.column, a.cells};
}
// The slot of the argument `id` of `Table`, absent when the table has none:
// for a helper whose operators do not all have the argument.
template <const auto& Table>
consteval MP_ArgSlot MP_FindSlot(std::string_view id) {
  for (const MP_Arg& a : Table)
    if (a.id == id) return {a.row, a.column, a.cells};
  return {};
}
// The layer row and the areas row of a table as slots (absent when none).
template <const auto& Table>
consteval MP_ArgSlot MP_LayerSlotOf() {
  constexpr int row = MP_ArgView<Table>::LayerRow();
  return {row, 0, row >= 0 ? 2 : 0};
}
template <const auto& Table>
consteval MP_ArgSlot MP_AreasSlotOf() {
  constexpr int row = MP_ArgView<Table>::AreasRow();
  return {row, 0, row >= 0 ? MP_MAX_PARAMETERSETS : 0};
}

// A whole value row by a number a shared helper was given (a layer row, a
// curve row), for the few frame helpers that serve every operator; null
// outside the block.
inline const float* MP_ArgRow(const MP_Params* params, int row) {
  return row >= 0 && row < MP_MAX_PARAMETER ? params->p[row] : nullptr;
}
inline float* MP_ArgRow(MP_Params* params, int row) {
  return row >= 0 && row < MP_MAX_PARAMETER ? params->p[row] : nullptr;
}

// The cell of argument `Id` for writing, where a driver fills the rows of an
// operator it calls.
template <const auto& Table, MP_ArgId Id>
float& MP_ArgCell(MP_Params* params) {
  constexpr MP_Arg a = MP_ArgView<Table>::template Arg<Id>();
  return params->p[a.row][a.column];
}
template <const auto& Table, MP_ArgId Id>
float* MP_ArgCells(MP_Params* params) {
  constexpr MP_Arg a = MP_ArgView<Table>::template Arg<Id>();
  return &params->p[a.row][a.column];
}

// Whether two tables declare the same arguments (identifier, kind) at the
// same cells; labels, ranges and starts may differ. The operators of one
// layout share helpers that read through either table's view.
template <std::size_t N, std::size_t M>
consteval bool MP_SameArgLayout(const MP_Arg (&a)[N], const MP_Arg (&b)[M]) {
  if (N != M) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (a[i].row != b[i].row || a[i].column != b[i].column || a[i].cells != b[i].cells || a[i].kind != b[i].kind ||
        a[i].id != b[i].id)
      return false;
  return true;
}
