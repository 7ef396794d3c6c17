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

#include <cstddef>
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
