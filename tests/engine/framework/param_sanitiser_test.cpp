// Parameter blocks are sanitised where they enter the engine: extreme values
// in any float of the block reach no operator as NaN, infinity or a value
// whose conversion to an integer is undefined (the sanitizer build checks
// that every operator then runs clean), and legal values pass unchanged.
#include "framework/param_sanitiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/catalogue.h"
#include "framework/dispatcher.h"
#include "operators/families.h"
#include "framework/operator_args.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "mp_types.h"

using namespace optest;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

struct Extreme {
  const char* what;
  float value;
};
const Extreme kExtremes[] = {
    {"NaN", kNaN},
    {"-NaN", -kNaN},
    {"+inf", kInf},
    {"-inf", -kInf},
    {"FLT_MAX", kMax},
    {"-FLT_MAX", -kMax},
    {"3e9", 3.0e9f},
    {"-3e9", -3.0e9f},
    {"1e5", 1.0e5f},
    {"-1e5", -1.0e5f},
    {"denormal", 1.0e-40f},
    // Legal for the block but beyond every control: luminance weights of 2,
    // a row at -1.
    {"2", 2.0f},
    {"-1", -1.0f},
};

// The scalar floats of the block with their start values and ranges.
struct Scalar {
  const char* name;
  float MP_Params::*field;
  float start, lo, hi;
};
constexpr float kL = MP_PARAMS_VALUE_LIMIT;
const Scalar kScalars[] = {
    {"lumr", &MP_Params::lumr, 0.3333f, -kL, kL},
    {"lumg", &MP_Params::lumg, 0.3334f, -kL, kL},
    {"lumb", &MP_Params::lumb, 0.3333f, -kL, kL},
    {"lummin", &MP_Params::lummin, 0.0f, -kL, kL},
    {"lummax", &MP_Params::lummax, 0.0f, -kL, kL},
    {"previewscalingfactor", &MP_Params::previewscalingfactor, 1.0f, 0.0f, 1.0f},
    {"kernel_exponent", &MP_Params::kernel_exponent, 4.0f, 0.01f, 999.0f},
    {"anim_count", &MP_Params::anim_count, 0.0f, -kL, kL},
    {"videoposinseconds", &MP_Params::videoposinseconds, 0.0f, -kL, kL},
    {"videodurationinseconds", &MP_Params::videodurationinseconds, 0.0f, -kL, kL},
    {"gpu_loopstep_mulitplier", &MP_Params::gpu_loopstep_mulitplier, 0.0f, -kL, kL},
    {"cpu_loopstep_mulitplier", &MP_Params::cpu_loopstep_mulitplier, 0.0f, -kL, kL},
    {"unit_kernel_multiplier", &MP_Params::unit_kernel_multiplier, 0.5f, -kL, kL},
    {"tmedgeprotectexp", &MP_Params::tmedgeprotectexp, 1.0f, -kL, kL},
    {"tmedgeprotectmul", &MP_Params::tmedgeprotectmul, 0.0f, -kL, kL},
};

float Expected(float v, float start, float lo, float hi) {
  if (!std::isfinite(v)) return start;
  return v < lo ? lo : (v > hi ? hi : v);
}

// A block as the pipeline builds one: every value legal, with the edges of
// the documented ranges.
std::unique_ptr<MP_Params> LegalBlock() {
  auto p = Block();
  p->loopstep = 1;
  p->lummin = 0.02f;
  p->lummax = 1.98f;
  p->kernel_exponent = 999.0f;
  p->unit_kernel_multiplier = 50.0f;
  p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = 4.0f * 0.65f * 17.5f;
  p->tmedgeprotectexp = 0.3f;
  p->tmedgeprotectmul = 1.0f;
  p->videoposinseconds = 3599.0f;
  p->videodurationinseconds = 3600.0f;
  for (int k = 0; k < MP_MAX_PARAMETER; ++k)
    for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) p->p[k][i] = float((k * 7 + i) % 11) / 10.0f;
  Layer(p.get(), 9, 83, 100);
  p->p[10][0] = 2.0f;  // a subtractive area
  return p;
}

std::vector<std::string> RegisteredOperators() {
  MP_RegisterAllOperators();
  std::vector<std::string> names;
  for (const auto& e : MP_OperatorCatalogue) {
    const std::string name(e.name);
    if (MP_IsOperatorAvailable(name.c_str())) names.push_back(name);
  }
  return names;
}

// Runs `name` on a small textured image; the sanitizer build stops on any
// undefined conversion inside.
int RunByName(const std::string& name, MP_Params* p) {
  constexpr int w = 12, h = 10;
  Image img = Textured(w, h);
  Image out(img.size(), 0);
  return MP_calcPixelByName(name.c_str(), w, h, img.data(), out.data(), 6, 6, p, -1, 0.0f, 1.0f);
}

class ParamSanitiser : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_InitParameterCells();
    m_threads = MP_UI_GetIdealThreadCount();
    MP_SetEngineThreadCount(2);
  }
  void TearDown() override { MP_SetEngineThreadCount(m_threads); }
  int m_threads = 1;
};

}  // namespace

TEST_F(ParamSanitiser, ScalarFieldsTakeStartValuesAndRanges) {
  for (const Scalar& s : kScalars)
    for (const Extreme& e : kExtremes) {
      auto p = LegalBlock();
      p.get()->*s.field = e.value;
      MP_SanitiseParams(p.get());
      const float want = Expected(e.value, s.start, s.lo, s.hi);
      EXPECT_EQ(p.get()->*s.field, want) << s.name << " " << e.what;
    }
}

TEST_F(ParamSanitiser, ValueRowsAndCurveCoefficientsTakeZeroAndTheLimit) {
  for (const Extreme& e : kExtremes) {
    auto p = LegalBlock();
    for (float* row : {p->a, p->b, p->c, p->d, p->xp})
      for (int i = 0; i < 7; ++i) row[i] = e.value;
    for (auto& row : p->p)
      for (float& v : row) v = e.value;
    MP_SanitiseParams(p.get());
    const float want = Expected(e.value, 0.0f, -kL, kL);
    for (const float* row : {p->a, p->b, p->c, p->d, p->xp})
      for (int i = 0; i < 7; ++i) ASSERT_EQ(row[i], want) << e.what;
    for (const auto& row : p->p)
      for (float v : row) ASSERT_EQ(v, want) << e.what;
  }
}

TEST_F(ParamSanitiser, LegalBlocksAndIntegerFieldsAreUntouched) {
  auto legal = LegalBlock();
  legal->geometry_needed = 3;
  legal->width = 12345;
  legal->lx[7] = -3;
  legal->p[4][5] = kL;
  legal->p[4][6] = -kL;
  legal->previewscalingfactor = 0.0f;
  legal->kernel_exponent = 0.01f;
  MP_Params copy;
  std::memcpy(&copy, legal.get(), sizeof(MP_Params));
  MP_SanitiseParams(legal.get());
  EXPECT_EQ(std::memcmp(&copy, legal.get(), sizeof(MP_Params)), 0);
  MP_SanitiseParams(nullptr);
}

// With an operator's argument table every cell of an argument is held to
// the argument's range and a NaN or infinite one takes its start value;
// cells of no argument keep the blanket bound, and a block within the
// ranges passes unchanged, also through the dispatcher.
TEST_F(ParamSanitiser, ArgumentCellsTakeTheirRangeAndStartValue) {
  MP_RegisterAllOperators();
  const MP_ArgTable table = MP_GetOperatorArgs("MP_calcPixelBasicTools");
  ASSERT_FALSE(table.empty());
  struct Cell {
    int row, column;
    float value, want;
  };
  const Cell kCells[] = {
      {0, 0, 1.5f, 1.0f}, {0, 0, -0.25f, 0.0f}, {0, 0, kNaN, 0.5f},   {1, 0, kInf, 0.5f},     {1, 0, 0.75f, 0.75f},
      {3, 5, 2.0f, 1.0f}, {3, 11, -kInf, 1.0f}, {4, 0, 90.0f, 83.0f}, {4, 1, 150.0f, 100.0f}, {4, 1, 33.0f, 33.0f},
      {5, 0, 2.0f, 2.0f}, {5, 9, -3.0f, -3.0f}, {0, 1, 5.0f, 5.0f},   {9, 0, 1e5f, kL},       {9, 0, kNaN, 0.0f},
  };
  for (const Cell& c : kCells) {
    auto p = Block();
    MP_SetArgStarts(table, p.get());
    p->p[c.row][c.column] = c.value;
    MP_SanitiseParams(p.get(), table);
    EXPECT_EQ(p->p[c.row][c.column], c.want) << c.row << "," << c.column << " = " << c.value;
  }
  for (const bool high : {false, true}) {
    auto p = Block();
    p->kernel_exponent = 4.0f;  // the block's own settings within their ranges too
    for (const MP_Arg& a : table)
      for (int c = 0; c < a.cells; ++c) p->p[a.row][a.column + c] = high ? a.hi : a.lo;
    MP_Params copy;
    std::memcpy(&copy, p.get(), sizeof(MP_Params));
    MP_SanitiseParams(p.get(), table);
    EXPECT_EQ(std::memcmp(&copy, p.get(), sizeof(MP_Params)), 0) << (high ? "upper" : "lower") << " ends";
  }
  // The dispatcher sanitises by the table of the name it runs.
  auto p = Block();
  MP_SetArgStarts(table, p.get());
  p->p[0][0] = 3.0f;
  p->p[4][1] = 400.0f;
  EXPECT_EQ(RunByName("MP_calcPixelBasicTools", p.get()), MP_SUCCESS);
  EXPECT_EQ(p->p[0][0], 1.0f);
  EXPECT_EQ(p->p[4][1], 100.0f);
}

// Every registered operator, through the dispatcher, with each extreme value
// in every float of the block, in one value row at a time and in one scalar
// field at a time: the block it saw is finite and within range, and it
// returns an engine code. One test per operator, so they run side by side.
class ParamSanitiserOperator : public ParamSanitiser, public ::testing::WithParamInterface<std::string> {};

TEST(ParamSanitiserOperators, AtLeastTwentyAreRegistered) { EXPECT_GE(RegisteredOperators().size(), 20u); }

TEST_P(ParamSanitiserOperator, RunsCleanOnExtremeBlocks) {
  const std::string& name = GetParam();
  size_t runs = 0;
  auto check = [&name, &runs](const char* what, MP_Params* p) {
    ++runs;
    const int r = RunByName(name, p);
    EXPECT_LE(r, MP_SUCCESS) << name << " " << what;
    for (const auto& row : p->p)
      for (float v : row) ASSERT_TRUE(std::isfinite(v)) << name << " " << what;
    for (const Scalar& s : kScalars) ASSERT_TRUE(std::isfinite(p->*s.field)) << name << " " << what;
  };
  for (const Extreme& e : kExtremes) {
    const std::string what = e.what;
    auto all = LegalBlock();
    for (const Scalar& s : kScalars) all.get()->*s.field = e.value;
    for (auto& row : all->p)
      for (float& v : row) v = e.value;
    check((what + " everywhere").c_str(), all.get());
    for (int k = 0; k < MP_MAX_PARAMETER; ++k) {
      auto one = LegalBlock();
      for (float& v : one->p[k]) v = e.value;
      check((what + " in row " + std::to_string(k)).c_str(), one.get());
    }
    for (const Scalar& s : kScalars) {
      auto one = LegalBlock();
      one.get()->*s.field = e.value;
      check((what + " in " + s.name).c_str(), one.get());
    }
  }
  EXPECT_EQ(runs, std::size(kExtremes) * (1 + MP_MAX_PARAMETER + std::size(kScalars)));
}

INSTANTIATE_TEST_SUITE_P(All, ParamSanitiserOperator, ::testing::ValuesIn(RegisteredOperators()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
