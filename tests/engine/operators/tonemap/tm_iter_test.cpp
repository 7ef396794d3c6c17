// Iterative tone mapping: the private working image, the steps' blocks,
// progress shares, the curve mask and the missing steps.
#include <gtest/gtest.h>

#include <vector>

#include "core/buffers.h"
#include "core/progress.h"
#include "engine/operators/op_fixture.h"
#include "framework/dispatcher.h"
#include "operators/colour/gradation.h"
#include "operators/families.h"
#include "operators/tonemap/local_tm.h"
#include "operators/tonemap/tm_iter.h"

using namespace optest;

namespace {

struct Seen {
  const uint16_t* input;
  float p00, p10, curve5, layer0, layer1, area;
};
std::vector<Seen> g_local, g_closing;
const uint16_t* g_source = nullptr;

int FakeLocal(int w, int h, uint16_t* in, uint16_t* out, int, int, MP_Params* p, uint16_t* plane, uint16_t* work) {
  g_local.push_back({in, p->p[0][0], p->p[1][0], p->p[5][1], p->p[6][0], p->p[6][1], p->p[7][0]});
  EXPECT_NE(plane, nullptr);
  EXPECT_NE(work, nullptr);
  for (size_t i = 0; i < size_t(w) * h * 3; ++i) out[i] = uint16_t(in[i] / 2);
  return 0;
}
int FakeClosing(int, int, uint16_t* in, uint16_t*, int, int, MP_Params* p) {
  g_closing.push_back({in, p->p[0][0], p->p[1][0], p->p[2][3], p->p[3][0], p->p[3][1], p->p[4][0]});
  return MP_SUCCESS;
}

class TMiter : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTables();
    MP_TryRegisterOperator("MP_calcPixelTMitercontrast", nullptr);
    MP_RegisterTMiter();
    MP_SetTMiterLocalStep(nullptr);  // the engine's own step comes with the registry; these tests fake it
    g_local.clear();
    g_closing.clear();
  }
  void TearDown() override {
    // The engine's own step back, for the tests that run after these in the process.
    MP_SetTMiterLocalStep(&MP_CalcTMiterLocalStep);
    for (const char* n : {"MP_calcPixelSoftDetail", "MP_calcPixelSoftContrast", "MP_calcPixelGradationLagrange"})
      MP_TryRegisterOperator(n, nullptr);
    g_iProgressStepId = -1;
    g_fProgressBase = 0.0f;
    g_fProgressScale = 1.0f;
  }
  static BlockMaker Iter(float intensity, float maskY) {
    return [=] {
      auto p = Block();
      p->p[1][0] = intensity;
      FlatCurve(p.get(), 5, maskY);
      Layer(p.get(), 6, 0, 100);
      return p;
    };
  }
  static Image Run(const char* name, const Image& src, int w, int h, const BlockMaker& mk) {
    Image s = src, d(src.size(), 0);
    auto p = mk();
    g_source = s.data();
    EXPECT_EQ(MP_calcPixelByName(name, w, h, s.data(), d.data(), 6, 6, p.get(), g_iProgressStepId, g_fProgressBase,
                                 g_fProgressScale),
              MP_SUCCESS);
    EXPECT_EQ(s, src) << "the caller's source changed";
    return d;
  }
};

TEST_F(TMiter, StepsGetTheirBlocksPassByPass) {
  MP_SetTMiterLocalStep(&FakeLocal);
  ASSERT_TRUE(MP_TryRegisterOperator("MP_calcPixelSoftDetail", &FakeClosing));
  ASSERT_TRUE(MP_TryRegisterOperator("MP_calcPixelSoftContrast", &FakeClosing));
  const Image src = Textured(8, 6);
  // Contrast mode, intensity 0: mix curve 0.4, detail step p[1][0] = 0.505.
  Run("MP_calcPixelTMitercontrast", src, 8, 6, Iter(0.0f, 1.0f));
  ASSERT_EQ(g_local.size(), 4u);
  ASSERT_EQ(g_closing.size(), 4u);
  EXPECT_EQ(g_local[0].input, g_source);  // pass 0 reads the source
  for (int k = 0; k < 4; ++k) {
    EXPECT_NE(g_local[size_t(k) > 0 ? k : 1].input, g_source);
    EXPECT_FLOAT_EQ(g_local[k].curve5, 0.4f);
    EXPECT_EQ(g_local[k].layer0, 0.0f);
    EXPECT_EQ(g_local[k].layer1, 100.0f);
    EXPECT_FLOAT_EQ(g_closing[k].p00, 0.75f * float(k + 1));
    EXPECT_FLOAT_EQ(g_closing[k].p10, 0.505f);
    EXPECT_FLOAT_EQ(g_closing[k].curve5, 0.9f);  // the falling curve
    EXPECT_EQ(g_closing[k].layer1, 100.0f);
  }
  g_local.clear();
  g_closing.clear();
  Run("MP_calcPixelTMiterbrillance", src, 8, 6, Iter(0.0f, 1.0f));
  ASSERT_EQ(g_closing.size(), 4u);
  EXPECT_FLOAT_EQ(g_local[0].curve5, 0.25f);
  EXPECT_FLOAT_EQ(g_closing[0].p10, 0.499f);
  EXPECT_FLOAT_EQ(g_closing[0].curve5, 0.8f);  // the hump curve
}

TEST_F(TMiter, ProgressAdvancesByTheOperatorsShare) {
  MP_SetTMiterLocalStep(&FakeLocal);
  g_iProgressStepId = 1;
  g_fProgressBase = 0.2f;
  g_fProgressScale = 0.4f;
  Run("MP_calcPixelTMiterbrillance", Textured(9, 7), 9, 7, Iter(0.5f, 1.0f));
  EXPECT_NEAR(g_fProgressBase, 0.6f, 1e-6f);
  EXPECT_FLOAT_EQ(g_fProgressScale, 0.05f);
}

TEST_F(TMiter, WithoutStepsOrModelTheResultIsTheSource) {
  // Nothing installed: every step is left out, the working image holds the
  // source, and the AI kernels leave the caller's source as it was.
  const Image src = Textured(13, 11);
  for (const char* name : {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterAI01", "MP_calcPixelTMiterAIU04"})
    EXPECT_EQ(Run(name, src, 13, 11, Iter(0.7f, 1.0f)), src) << name;
}

TEST_F(TMiter, TheAIStepCurvesThePrivateCopyNotTheSource) {
  MP_RegisterGradation();
  // The gradation of the block's rows 0 and 1: a flat curve at 0.5, full
  // opacity; Run checks that the source stays.
  const Image src = Textured(10, 8);
  const BlockMaker mk = [] {
    auto p = Iter(0.5f, 1.0f)();
    FlatCurve(p.get(), 0, 0.5f);
    p->p[1][1] = 100.0f;
    return p;
  };
  const Image out = Run("MP_calcPixelTMiterAI02", src, 10, 8, mk);
  // No model: the result is the copy curved once per pass (the mask is
  // skipped).
  EXPECT_NE(out, src);
  Image curved = src;
  for (int k = 0; k < 4; ++k) curved = RunSep(&MP_calcPixelGradationLagrange, curved, 10, 8, mk);
  EXPECT_EQ(out, curved);
}

TEST_F(TMiter, CurveMaskReturnsTheSourceWhereTheCurveIsZero) {
  MP_SetTMiterLocalStep(&FakeLocal);
  const Image src = Textured(12, 9);
  EXPECT_EQ(Run("MP_calcPixelTMiterbrillance", src, 12, 9, Iter(0.5f, 0.0f)), src);
  // Above 0.999 everywhere the mask is skipped: four halvings remain.
  const Image out = Run("MP_calcPixelTMiterbrillance", src, 12, 9, Iter(0.5f, 1.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], src[i] / 16) << i;
}

}  // namespace
