// The typed argument view reads the cells its table names: an argument by
// its identifier, the layer row and the areas row, and writes the cells of
// an operator a driver calls.
#include "framework/operator_args_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "operators/tools/vignette_args.h"

namespace {

std::unique_ptr<MP_Params> NumberedBlock() {
  auto p = std::make_unique<MP_Params>();
  for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c) p->p[r][c] = float(r * 1000 + c);
  return p;
}

using Vignette = MP_ArgView<MP_VignetteArgs>;

}  // namespace

TEST(OperatorArgsView, ReadsTheCellsTheTableNames) {
  const std::unique_ptr<MP_Params> block = NumberedBlock();
  const Vignette args(block.get());
  EXPECT_EQ(args.get<"strength">(), 0.0f);
  EXPECT_EQ(args.get<"centreY">(), 3001.0f);
  EXPECT_EQ(args.get<"tintBlue">(), 4002.0f);
  EXPECT_EQ(args.cells<"centreX">(), &block->p[3][0]);
  EXPECT_EQ(args.layerMode(), 5000.0f);
  EXPECT_EQ(args.opacity(), 5001.0f);
  EXPECT_EQ(args.areas(), block->p[6]);
  static_assert(Vignette::LayerRow() == 5 && Vignette::AreasRow() == 6);
  static_assert(Vignette::Row<"tintRed">() == 4 && Vignette::Column<"tintRed">() == 0);
  // A table without a layer row.
  static constexpr MP_Arg kNoLayer[] = {{0, 0, 12, MP_ArgKind::Curve, "curve", "Kurve", 0.0f, 1.0f, 1.0f}};
  static_assert(MP_ArgView<kNoLayer>::LayerRow() == -1 && MP_ArgView<kNoLayer>::AreasRow() == -1);
  EXPECT_EQ((MP_ArgView<kNoLayer>(block.get()).cell<"curve", 11>()), 11.0f);
}

TEST(OperatorArgsView, ReadsARunOfArgumentsAndComparesLayouts) {
  const std::unique_ptr<MP_Params> block = NumberedBlock();
  static constexpr MP_Arg kRun[] = {
      {0, 0, 1, MP_ArgKind::Angle, "red", "Rot", 0.0f, 1.0f, 0.5f},
      {1, 0, 1, MP_ArgKind::Angle, "green", "Grün", 0.0f, 1.0f, 0.5f},
      {2, 0, 1, MP_ArgKind::Angle, "blue", "Blau", 0.0f, 1.0f, 0.5f},
      MP_LayerModeArg(3),
  };
  const MP_ArgView<kRun> args(block.get());
  for (int k = 0; k < 3; ++k) EXPECT_EQ((args.series<"red", "blue">(k)), float(k * 1000)) << k;
  EXPECT_EQ((args.series<"green", "blue">(1)), 2000.0f);
  // The same identifiers at the same cells with other labels and starts
  // share a layout; another identifier or cell does not.
  static constexpr MP_Arg kRelabelled[] = {
      {0, 0, 1, MP_ArgKind::Angle, "red", "R", 0.0f, 1.0f, 0.0f},
      {1, 0, 1, MP_ArgKind::Angle, "green", "G", 0.0f, 1.0f, 0.0f},
      {2, 0, 1, MP_ArgKind::Angle, "blue", "B", 0.0f, 1.0f, 0.0f},
      MP_LayerModeArg(3),
  };
  static constexpr MP_Arg kMoved[] = {
      {0, 0, 1, MP_ArgKind::Angle, "red", "Rot", 0.0f, 1.0f, 0.5f},
      {1, 0, 1, MP_ArgKind::Angle, "green", "Grün", 0.0f, 1.0f, 0.5f},
      {2, 1, 1, MP_ArgKind::Angle, "blue", "Blau", 0.0f, 1.0f, 0.5f},
      MP_LayerModeArg(3),
  };
  static_assert(MP_SameArgLayout(kRun, kRelabelled));
  static_assert(!MP_SameArgLayout(kRun, kMoved));
  static_assert(!MP_SameArgLayout(kRun, MP_VignetteArgs));
}

TEST(OperatorArgsView, WritesTheCellsOfACalledOperator) {
  auto block = std::make_unique<MP_Params>();
  MP_ArgCell<MP_VignetteArgs, "tintGreen">(block.get()) = 0.25f;
  EXPECT_EQ(block->p[4][1], 0.25f);
  float* centre = MP_ArgCells<MP_VignetteArgs, "centreX">(block.get());
  EXPECT_EQ(centre, &block->p[3][0]);
}
