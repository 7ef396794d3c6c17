// The dock's definitions completed from the engine's argument tables.
#include <string_view>

#include "framework/operator_args.h"
#include "postprocessing/pp_definitions.h"

namespace {

const MP_Arg* ArgAt(MP_ArgTable table, int row, int column) {
  for (const MP_Arg& a : table)
    if (a.row == row && column >= a.column && column < a.column + a.cells) return &a;
  return nullptr;
}

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

bool IsSliderArg(const MP_Arg& a) {
  return a.cells == 1 && a.column == 0 && a.kind != MP_ArgKind::Curve && a.kind != MP_ArgKind::Areas &&
         a.kind != MP_ArgKind::Position && a.kind != MP_ArgKind::Colour;
}

// The start of the argument at (row, column) when it is of `kind`.
bool Start(MP_ArgTable table, int row, int column, MP_ArgKind kind, float* value) {
  const MP_Arg* a = ArgAt(table, row, column);
  if (!a || a->kind != kind) return false;
  *value = a->start;
  return true;
}

void Apply(SPPControlDefinition& c, int row, MP_ArgTable table) {
  switch (c.eKind) {
    case EPPControl::eSlider: {
      const MP_Arg* a = ArgAt(table, row, 0);
      if (!a || !IsSliderArg(*a)) return;
      c.strName = Text(a->name);
      c.strUnit = Text(a->unit);
      if (a->shownLo != a->shownHi) {
        c.iMin = int(a->shownLo);
        c.iMax = int(a->shownHi);
      }
      c.dDefault = double(a->start);
      const MP_ArgEnds ends = MP_ArgEndTexts(*a);
      c.strLow = Text(ends.low);
      c.strHigh = Text(ends.high);
      return;
    }
    case EPPControl::ePosition:
      Start(table, row, 0, MP_ArgKind::Position, &c.fX);
      Start(table, row, 1, MP_ArgKind::Position, &c.fY);
      return;
    case EPPControl::eLine:
      Start(table, row, 0, MP_ArgKind::Position, &c.fX1);
      Start(table, row, 1, MP_ArgKind::Position, &c.fY1);
      Start(table, row, 2, MP_ArgKind::Position, &c.fX2);
      Start(table, row, 3, MP_ArgKind::Position, &c.fY2);
      return;
    case EPPControl::eColor:  // the picker's values 2, 3, 4
      Start(table, row, 2, MP_ArgKind::Colour, &c.fR);
      Start(table, row, 3, MP_ArgKind::Colour, &c.fG);
      Start(table, row, 4, MP_ArgKind::Colour, &c.fB);
      return;
    case EPPControl::eSpline:
    case EPPControl::eCombo:
    case EPPControl::eGeometry: return;
  }
}

}  // namespace

QVector<SPPControlDefinition*> PPControlsByRow(SPPOperatorDefinition& def) {
  QVector<SPPControlDefinition*> rows;
  for (EPPControl kind : {EPPControl::eSlider, EPPControl::ePosition, EPPControl::eLine, EPPControl::eSpline,
                          EPPControl::eColor, EPPControl::eCombo, EPPControl::eGeometry})
    for (SPPControlDefinition& c : def.controls)
      if (c.eKind == kind) rows.append(&c);
  return rows;
}

void PPApplyArgumentTables(SPPDefinitionFile& file) {
  for (SPPOperatorDefinition& def : file.operators) {
    const QByteArray kernel = def.strKernel.toLatin1();
    const MP_ArgTable table = MP_GetOperatorArgs(kernel.constData());
    if (table.empty()) continue;
    const QVector<SPPControlDefinition*> rows = PPControlsByRow(def);
    for (int r = 0; r < rows.size(); ++r) Apply(*rows[r], r, table);
  }
}
