// Local tone mapping: the worked tone-step values on flat regions, the
// radius-1 worker against the general one, and the border cases (empty
// neighbourhood, loop step 0, radius above the tables, cancel, the base
// step's buffers and in-place use).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/tonemap/local_tm.h"

using namespace optest;

namespace {

using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

int BaseStep(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  static std::vector<uint16_t> plane, work;
  plane.assign(size_t(w) * h, 0);
  work.assign(size_t(w) * h * 3, 0);
  return MP_CalcTMiterLocalStep(w, h, s, d, a, b, p, plane.data(), work.data());
}

struct Named {
  const char* name;
  DriverFn fn;
};
const Named kOperators[] = {
    {"meandiff", &MP_calcPixelTMmeandiff},
    {"meanlog", &MP_calcPixelTMmeanlog},
    {"meanlin", &MP_calcPixelTMmeanlin},
    {"meanexp", &MP_calcPixelTMmeanexp},
    {"fattal", &MP_calcPixelTMfattal},
    {"intense", &MP_calcPixelTMintense},
    {"gradlum", &MP_calcPixelTMgradlum},
    {"constgradlum", &MP_calcPixelTMconstgradlum},
    {"sigmoid", &MP_calcPixelTMsigmoid},
    {"lummeangrad", &MP_calcPixelTMlummeangrad},
    {"base step", &BaseStep},
};

// Radius 4 on a step of 2; no light compression, no edge protection, a
// gradation curve of 1: the output is the tone step after the damping.
std::unique_ptr<MP_Params> TMBlock(float strength) {
  auto p = Block();
  p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
  p->p[0][0] = 0.02f;
  p->p[1][0] = strength;
  p->p[2][0] = 0.0f;
  FlatCurve(p.get(), 5, 1.0f);
  Layer(p.get(), 6, 0, 100);
  p->unit_kernel_multiplier = 0.5f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(10, p.get());
  return p;
}

// Brightness damping and dark compression of a grey c0 toned to k * c0.
double Damped(double k, double c0) {
  const double l0 = c0;
  const double e = std::pow((0.5 - l0) * 2.0, 6.0);
  const double b = std::min(std::max(k * c0, 0.0), 1.0);
  const double a = 1.0 - 0.7 * b;
  return (a * (1 - e)) * k * c0 + ((1 - a) * (1 - e) + e) * c0;
}

TEST(LocalToneMapping, FlatRegionsGiveTheWorkedGains) {
  MP_SetEngineThreadCount(3);
  struct Case {
    DriverFn fn;
    uint16_t grey;
    double k;  // the tone step's factor on the compressed colour
  };
  // p[1][0] = 0.5 on flat grey regions (lumsum = l0, lumdist = 0).
  const Case cases[] = {
      {&MP_calcPixelTMmeanexp, 32768, 1.35632},
      {&MP_calcPixelTMfattal, 32768, 1.00095},
      {&MP_calcPixelTMgradlum, 32768, 1.23341},
      {&MP_calcPixelTMconstgradlum, 32768, 1.23576},
      {&MP_calcPixelTMlummeangrad, 32768, 1.48135},
      {&MP_calcPixelTMintense, 32768, 0.4506 / 0.5},
      {&MP_calcPixelTMintense, 16384, 0.36918 / 0.25},
      {&MP_calcPixelTMintense, 65535, 0.67127},
      {&MP_calcPixelTMmeandiff, 32768, 0.495 + 0.505 * 1.67829},
      {&BaseStep, 16384, 1.45896},
      {&BaseStep, 65535, 0.76107},
  };
  for (const Case& c : cases) {
    const int w = 16, h = 12;
    Image src = Flat(w, h, c.grey, c.grey, c.grey), dst(src.size(), 0);
    auto p = TMBlock(0.5f);
    ASSERT_EQ(c.fn(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    const double c0 = c.grey / 65535.0;
    const double want = std::min(Damped(c.k, c0), 1.0) * 65535.0;
    for (size_t i = 0; i < dst.size(); ++i) ASSERT_NEAR(dst[i], want, 2.0) << "grey " << c.grey << " at " << i;
  }
}

TEST(LocalToneMapping, RadiusOneWorkerEqualsTheGeneralWorkerInside) {
  MP_SetEngineThreadCount(4);
  const int w = 23, h = 19;
  const Image src = Textured(w, h, 3);
  for (const Named& op : kOperators) {
    auto mk = [] {
      auto p = TMBlock(0.7f);
      p->p[0][0] = 0.0f;  // r0 = 0: radius 1 on a step of 1
      p->p[2][0] = 0.6f;
      p->tmedgeprotectexp = 1.0f;
      p->tmedgeprotectmul = 0.5f;
      MP_CalcKernelGeometry(1, p.get());
      return p;
    };
    ASSERT_EQ(mk()->lx[499], 1);
    ASSERT_EQ(mk()->lx[500], 1);
    MP_SetTMLocalWorker(MP_TMLocalWorker::General);
    const Image general = RunSep(op.fn, src, w, h, mk, 4);
    MP_SetTMLocalWorker(MP_TMLocalWorker::Radius1);
    const Image r1 = RunSep(op.fn, src, w, h, mk, 4);
    MP_SetTMLocalWorker(MP_TMLocalWorker::Auto);
    EXPECT_EQ(RunSep(op.fn, src, w, h, mk, 4), r1) << op.name << ": radius 1 picks its own worker";
    // The mean difference's colour sums start at 0.01 in the general worker;
    // the contrast exponent and the base step take the pixel's own
    // luminance from its colour there, from the plane in the radius-1 worker.
    const bool ownLum = std::strcmp(op.name, "fattal") == 0 || std::strcmp(op.name, "base step") == 0;
    const int tol = std::strcmp(op.name, "meandiff") == 0 ? 1 : (ownLum ? 2 : 0);
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x)
        for (int c = 0; c < 3; ++c) {
          const size_t i = (size_t(y) * w + x) * 3 + c;
          ASSERT_NEAR(general[i], r1[i], tol) << op.name << " at " << x << "," << y;
        }
    EXPECT_GT(MeanAbsDiff(r1, src), 1.0) << op.name;
  }
}

TEST(LocalToneMapping, WideRowsEqualNarrowCropsAwayFromTheBorders) {
  // A pixel's result depends only on its neighbourhood: in a crop too narrow
  // for eight-pixel blocks the pixels whose kernel lies inside the crop must
  // equal those of the wide image, where they are summed eight at a time.
  MP_SetEngineThreadCount(3);
  auto mk = [] { return TMBlock(0.7f); };
  const int hw = mk()->lx_max;
  ASSERT_GE(hw, 4);
  const int w = 64 + 2 * hw, h = 2 * hw + 9, cw = 2 * hw + 7, c0 = 16;
  const Image src = Textured(w, h, 5);
  Image crop(size_t(cw) * h * 3);
  for (int y = 0; y < h; ++y)
    std::memcpy(&crop[size_t(y) * cw * 3], &src[(size_t(y) * w + c0) * 3], size_t(cw) * 6);
  for (const Named& op : kOperators) {
    const Image wide = RunSep(op.fn, src, w, h, mk, 3), narrow = RunSep(op.fn, crop, cw, h, mk, 3);
    for (int y = 0; y < h; ++y)
      for (int x = hw; x < cw - hw; ++x)
        for (int c = 0; c < 3; ++c)
          ASSERT_EQ(narrow[(size_t(y) * cw + x) * 3 + c], wide[(size_t(y) * w + c0 + x) * 3 + c])
              << op.name << " at " << c0 + x << "," << y;
    EXPECT_GT(MeanAbsDiff(wide, src), 1.0) << op.name;
  }
}

TEST(LocalToneMapping, EmptyNeighbourhoodKeepsTheSourcePixel) {
  // Radius 1 on a step of 3 with a blend: the walk of the first row skips
  // every kernel row, so the weight sum is 0.
  MP_SetEngineThreadCount(2);
  const int w = 9, h = 7;
  const Image src = Textured(w, h, 9);
  for (const Named& op : kOperators) {
    auto mk = [] {
      auto p = TMBlock(0.7f);
      p->p[0][0] = 0.008f;  // r0 = 2, step 1 + 2 = 3, r = 1
      p->cpu_loopstep_mulitplier = 1.0f;
      Layer(p.get(), 6, 0, 99);
      MP_CalcKernelGeometry(1, p.get());
      return p;
    };
    const Image out = RunSep(op.fn, src, w, h, mk, 2);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = size_t(x) * 3 + c;
        ASSERT_NEAR(out[i], RoundTrip(src[i]), 1) << op.name << " at " << x;
      }
    EXPECT_GT(MeanAbsDiff(out, src), 0.5) << op.name << ": the other rows are toned";
  }
}

TEST(LocalToneMapping, LoopStepZeroAndHugeRadiiFinish) {
  MP_SetEngineThreadCount(3);
  const int w = 30, h = 26;
  const Image src = Textured(w, h, 13);
  for (const Named& op : kOperators) {
    auto zero = [] {
      auto p = TMBlock(0.6f);
      p->loopstep = 0;
      p->cpu_loopstep_mulitplier = 100.0f;  // step 0 + r0 / 100 = 0
      return p;
    };
    int rc = -5;
    const Image a = RunSep(op.fn, src, w, h, zero, 3, &rc);
    EXPECT_EQ(rc, MP_SUCCESS) << op.name;
    EXPECT_GT(MeanAbsDiff(a, src), 0.5) << op.name;
    auto huge = [] {
      auto p = TMBlock(0.6f);
      p->p[0][0] = 1.0f;
      p->unit_kernel_multiplier = 4.0f;  // r0 = 2000: held to the tables' 500
      p->cpu_loopstep_mulitplier = 100.0f;
      MP_CalcKernelGeometry(2000, p.get());
      return p;
    };
    RunSep(op.fn, src, w, h, huge, 3, &rc);
    EXPECT_EQ(rc, MP_SUCCESS) << op.name;
  }
}

TEST(LocalToneMapping, BaseStepWorksInPlaceAndRefusesMissingBuffers) {
  MP_SetEngineThreadCount(4);
  const int w = 21, h = 17;
  const Image src = Textured(w, h, 17);
  auto mk = [] { return TMBlock(0.4f); };
  EXPECT_EQ(RunSep(&BaseStep, src, w, h, mk, 4), RunInPlace(&BaseStep, src, w, h, mk, 4));
  Image s = src, d(src.size(), 4242);
  std::vector<uint16_t> plane(size_t(w) * h);
  auto p = mk();
  EXPECT_EQ(MP_CalcTMiterLocalStep(w, h, s.data(), d.data(), 6, 6, p.get(), plane.data(), nullptr), -1);
  EXPECT_EQ(d, Image(src.size(), 4242));
}

TEST(LocalToneMapping, CancelledMeanDifferenceCopiesNothingBack) {
  // The mean difference computes into the scratch buffer; a cancel must not
  // copy that buffer's stale rows into the image.
  MP_SetEngineThreadCount(4);
  const int w = 20, h = 150;
  const Image src = Textured(w, h, 19);
  RunSep(
      &MP_calcPixelTMmeandiff, Textured(w, h, 1), w, h, [] { return TMBlock(0.9f); }, 4);
  Image s = src, d(src.size(), 777);
  auto p = TMBlock(0.5f);
  MP_UI_SetCancelRequest(1);
  EXPECT_EQ(MP_calcPixelTMmeandiff(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(d, Image(src.size(), 777));
}

}  // namespace
