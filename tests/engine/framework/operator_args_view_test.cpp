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

TEST(OperatorArgsView, FillsACalledOperatorsRowsByItsTable) {
  auto block = std::make_unique<MP_Params>();
  for (int r = 0; r < MP_MAX_PARAMETER; ++r)
    for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c) block->p[r][c] = 7.0f;
  static constexpr MP_Arg kStage[] = {
      {0, 0, 1, MP_ArgKind::Level, "radius", "Radius", 0.0f, 1.0f, 0.5f},
      {1, 0, 1, MP_ArgKind::Level, "strength", "Stärke", 0.0f, 1.0f, 0.5f},
      {2, 0, 12, MP_ArgKind::Curve, "masking", "Maskierung", 0.0f, 1.0f, 1.0f},
      MP_LayerModeArg(3),
      MP_LayerOpacityArg(3),
      MP_AreasArg(4),
  };
  const MP_ArgBlock<kStage> stage(block.get());
  stage.set<"strength">(0.25f);
  stage.setCurve<"masking">({0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
  stage.setLayer(2.0f, 40.0f);
  stage.clearAreas();
  stage.setSeries<"radius", "strength">(0, 0.5f);
  EXPECT_EQ(block->p[0][0], 0.5f);
  EXPECT_EQ(block->p[1][0], 0.25f);
  EXPECT_EQ(block->p[1][1], 7.0f);  // a cell of no argument keeps its value
  const float knots[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
  for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(block->p[2][k], knots[k]) << k;
  EXPECT_EQ(block->p[2][12], 7.0f);
  EXPECT_EQ(block->p[3][0], 2.0f);
  EXPECT_EQ(block->p[3][1], 40.0f);
  for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c) ASSERT_EQ(block->p[4][c], 0.0f) << c;
  const float curve[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  stage.copy<"masking">(curve);
  EXPECT_EQ(block->p[2][11], 12.0f);
  EXPECT_EQ(block->p[2][12], 7.0f);
  // The view reads back what was written, by computed cell and run index.
  const MP_ArgView<kStage> view(block.get());
  EXPECT_EQ(view.cellAt<"masking">(4), 5.0f);
  EXPECT_EQ((view.seriesCells<"radius", "strength">(1)), &block->p[1][0]);
}

TEST(OperatorArgsView, ASlotReadsWhereItsTablePlacesTheArgument) {
  const std::unique_ptr<MP_Params> block = NumberedBlock();
  constexpr MP_ArgSlot tint = MP_SlotOf<MP_VignetteArgs, "tintBlue">();
  static_assert(tint.present() && tint.row == 4 && tint.column == 2 && tint.cells == 1);
  EXPECT_EQ(tint.get(block.get()), 4002.0f);
  constexpr MP_ArgSlot layer = MP_LayerSlotOf<MP_VignetteArgs>();
  EXPECT_EQ(layer.cells_of(block.get())[1], 5001.0f);
  static constexpr MP_Arg kNoLayer[] = {{0, 0, 12, MP_ArgKind::Curve, "curve", "Kurve", 0.0f, 1.0f, 1.0f}};
  static_assert(!MP_LayerSlotOf<kNoLayer>().present() && !MP_ArgSlot{}.present());
  EXPECT_EQ(MP_ArgRow(block.get(), 6), block->p[6]);
  EXPECT_EQ(MP_ArgRow(block.get(), MP_MAX_PARAMETER), nullptr);
  EXPECT_EQ(MP_ArgRow(block.get(), -1), nullptr);
}
