// Every registered operator declares its arguments: the table gives each
// argument's cells, label, kind, range and start value, the sanitiser clamps
// by it and the tests and the operator reference are built from it. A table
// must describe the block the driver reads: cells inside the block, no cell
// claimed twice, start values inside their ranges, the layer row directly
// before the areas row.
#include "framework/operator_args.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/catalogue.h"
#include "framework/dispatcher.h"
#include "framework/local_adjust.h"
#include "mp_params.h"
#include "network/ai_operators.h"
#include "operators/families.h"

namespace {

std::vector<std::string> RegisteredNames() {
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  std::vector<std::string> names;
  for (const MP_CatalogueEntry& e : MP_OperatorCatalogue) {
    const std::string name(e.name);
    if (MP_IsOperatorAvailable(name.c_str())) names.push_back(name);
  }
  return names;
}

bool IsIdentifier(std::string_view id) {
  if (id.empty() || id[0] < 'a' || id[0] > 'z') return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

TEST(OperatorArgs, EveryRegisteredOperatorHasATable) {
  std::string missing;
  for (const std::string& name : RegisteredNames())
    if (!MP_HasOperatorArgs(name.c_str())) missing += " " + name;
  EXPECT_TRUE(missing.empty()) << "registered operators without an argument table:" << missing;
  // Names outside the catalogue have no table and cannot get one.
  EXPECT_FALSE(MP_HasOperatorArgs("MP_calcPixelNoSuchOperator"));
  EXPECT_FALSE(MP_HasOperatorArgs(nullptr));
  EXPECT_TRUE(MP_GetOperatorArgs("MP_calcPixelNoSuchOperator").empty());
  EXPECT_FALSE(MP_RegisterOperatorArgs("MP_calcPixelNoSuchOperator", {}));
}

TEST(OperatorArgs, TablesDescribeTheBlockTheDriverReads) {
  ASSERT_GE(RegisteredNames().size(), 20u);
  for (const std::string& name : RegisteredNames()) {
    const MP_ArgTable table = MP_GetOperatorArgs(name.c_str());
    std::set<std::pair<int, int>> cells;
    int areasRow = -1;
    std::set<std::string_view> ids;
    for (const MP_Arg& a : table) {
      const std::string what = name + " " + std::string(a.name);
      EXPECT_FALSE(a.name.empty()) << name;
      // An identifier a body can name: lower camel case, once per table.
      EXPECT_TRUE(IsIdentifier(a.id)) << what << ": identifier \"" << a.id << "\"";
      EXPECT_TRUE(ids.insert(a.id).second) << what << ": identifier " << a.id << " twice";
      ASSERT_LT(a.row, MP_MAX_PARAMETER) << what;
      ASSERT_GE(a.cells, 1) << what;
      ASSERT_LE(a.column + a.cells, MP_MAX_PARAMETERSETS) << what;
      for (int c = a.column; c < a.column + a.cells; ++c)
        EXPECT_TRUE(cells.insert({a.row, c}).second) << what << ": cell " << int(a.row) << "," << c << " twice";
      EXPECT_LE(a.lo, a.start) << what;
      EXPECT_LE(a.start, a.hi) << what;
      EXPECT_LE(a.shownLo, a.shownHi) << what;
      if (a.kind == MP_ArgKind::Curve) {
        EXPECT_EQ(a.cells, 12) << what;
      }
      if (a.kind == MP_ArgKind::Areas) {
        EXPECT_EQ(a.cells, MP_MAX_PARAMETERSETS) << what;
        areasRow = a.row;
      }
    }
    if (areasRow < 0) continue;
    EXPECT_EQ(areasRow, MP_GetGeometryParameterIndex(name.c_str())) << name;
    // The layer combo, where there is one, sits directly before the areas.
    for (const MP_Arg& a : table) {
      if (a.name == "Ebenenmodus" || a.name == "Deckkraft") {
        EXPECT_EQ(a.row + 1, areasRow) << name;
      }
    }
  }
}

TEST(OperatorArgs, StartValuesFillTheirCells) {
  MP_RegisterAllOperators();
  const MP_ArgTable table = MP_GetOperatorArgs("MP_calcPixelSharpen");
  ASSERT_FALSE(table.empty());
  MP_Params p{};
  p.p[9][0] = 7.0f;  // a cell of no argument stays
  MP_SetArgStarts(table, &p);
  EXPECT_EQ(p.p[9][0], 7.0f);
  for (const MP_Arg& a : table) {
    if (a.kind == MP_ArgKind::Curve) {
      for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(p.p[a.row][2 * k], 0.2f * float(k));
        EXPECT_EQ(p.p[a.row][2 * k + 1], a.start);
      }
    } else {
      for (int c = 0; c < a.cells; ++c) EXPECT_EQ(p.p[a.row][a.column + c], a.start) << a.name;
    }
  }
  MP_SetArgStarts(table, nullptr);
}
