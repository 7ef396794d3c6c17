// The mask operators in the dock: a mask in the chain at its defaults starts
// every slider at its definition's start and leaves the picture as it was;
// a double click on a moved slider's handle sets it back to its start, in
// the page and in the chain's record.
#include <QListWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "services/app_services.h"
#include "framework/operator_args.h"
#include "kit/hdrslider.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "shipped_definitions.h"
#include "shipped_dock_fixture.h"

namespace {

// The loaded masks and, per slider, whether the page shows it and its start
// as the definitions give it.
struct SMaskPage {
  const char* kernel;
  std::vector<bool> shown;
  std::vector<float> starts;
};

// First slider, "Maske glätten", "Luminanz addieren", "Maske invertieren",
// "Maske anzeigen".
const std::vector<float> kStd = {0.5f, 0.1f, 0.5f, 0.0f, 0.0f};

const SMaskPage kMasks[] = {
    {"MP_calcPixelMaskDetail", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskNonDetail", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskLuminance", {true, true, false, true, true}, kStd},
    {"MP_calcPixelMaskSaturation", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskColor", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskHighlights", {true, true, false, false, true}, kStd},
    {"MP_calcPixelMaskMidtones", {true, true, false, true, true}, kStd},
    {"MP_calcPixelMaskShadows", {true, true, false, false, true}, kStd},
    {"MP_calcPixelMaskChannelR", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskChannelG", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskChannelB", {true, true, true, true, true}, kStd},
    {"MP_calcPixelMaskMinMax", {true, true, true, false, true, true}, {0.251f, 0.75f, 0.1f, 0.5f, 0.0f, 0.0f}},
    {"MP_calcPixelMaskGradation", {true, false, true, true}, {0.1f, 0.5f, 0.0f, 0.0f}},
    {"MP_calcPixelMaskSkin", {true, true, false, true}, {0.5f, 0.0f, 0.0f, 0.0f}},
    // The project's own exponential vignette follows the same rules.
    {"MP_calcPixelMaskExpVignette", {true, true, true, true}, {0.5f, 0.5f, 0.0f, 0.0f}},
};

class MaskControlsTest : public ShippedDockTest {
 protected:
  // The kernel's operator at its defaults, alone in a chain of its own made
  // current, as a preset brings it; its operator index, or -1.
  int AddAtDefaults(const char* kernel) {
    CPostProcessing& pp = chains.emplace_back();
    const uint hash = PPKernelHash(QString::fromLatin1(kernel));
    const int k = dock->GetOperatorIndex(hash);
    if (k >= 0) pp.m_vOperators.append(Record(QString::fromLatin1(kernel)));
    dock->SetPostProcessing(&pp);
    return k;
  }
  CPostProcessing& chain() { return chains.back(); }
  std::deque<CPostProcessing> chains;
};

const MP_Arg* SliderArg(const char* kernel, int row) {
  for (const MP_Arg& a : MP_GetOperatorArgs(kernel))
    if (a.row == row && a.column == 0 && a.cells == 1) return &a;
  return nullptr;
}

// One position of the slider's scale, as a relative value.
float Step(const HDRSlider* s) { return 1.0f / float(std::max(1, s->maximum() - s->minimum())); }

}  // namespace

TEST_F(MaskControlsTest, AMaskAtItsDefaultsStartsAtItsDefinitionAndLeavesThePicture) {
  constexpr int W = 40, H = 30;
  const std::vector<uint16_t> picture = Picture(W, H);
  for (const SMaskPage& m : kMasks) {
    SCOPED_TRACE(m.kernel);
    const int k = AddAtDefaults(m.kernel);
    CPostProcessing& pp = chain();
    ASSERT_GE(k, 0) << "not a known operator";
    ASSERT_EQ(pp.m_vOperators.size(), 1);
    const SOperatorWidgets& w = dock->operatorWidgets(k);
    ASSERT_EQ(w.vpSlider.size(), qsizetype(m.shown.size()));
    for (int i = 0; i < w.vpSlider.size(); ++i) {
      SCOPED_TRACE("slider " + std::to_string(i));
      const HDRSlider* s = w.vpSlider[i];
      const MP_Arg* a = SliderArg(m.kernel, i);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(s->getName().toStdString(), std::string(a->name));
      EXPECT_EQ(s->minimum(), int(a->shownLo));
      EXPECT_EQ(s->maximum(), int(a->shownHi));
      EXPECT_EQ(!s->isHidden(), m.shown[size_t(i)]);
      // The chain's record and the page both stand at the start.
      const float start = m.starts[size_t(i)];
      EXPECT_NEAR(pp.m_vOperators[0].vParameters[i].pfValues[0], start, Step(s));
      EXPECT_NEAR(s->relativeValue(), start, Step(s));
    }
    // At their starts the mask's sliders leave the picture as it is.
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
    ASSERT_TRUE(
        pp.Process(DockRecipe(AppServices().postProcessingDock().RenderValues()), W, H, false).completed());
    const uint16_t* out = CPostProcessing::GetImageBuffer();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::memcmp(out, picture.data(), picture.size() * sizeof(uint16_t)), 0) << "the mask shows";
  }
}

TEST_F(MaskControlsTest, ADoubleClickOnAMovedSliderSetsItBackToItsStart) {
  for (const SMaskPage& m : kMasks) {
    SCOPED_TRACE(m.kernel);
    const int k = AddAtDefaults(m.kernel);
    CPostProcessing& pp = chain();
    ASSERT_GE(k, 0);
    dock->m_pOperatorStackList->setCurrentRow(0);
    const SOperatorWidgets& w = dock->operatorWidgets(k);
    for (int i = 0; i < w.vpSlider.size(); ++i) {
      SCOPED_TRACE("slider " + std::to_string(i));
      HDRSlider* s = w.vpSlider[i];
      const float start = m.starts[size_t(i)];
      s->m_pSlider->setValue(start < 0.5f ? s->maximum() : s->minimum());
      ASSERT_GT(std::fabs(pp.m_vOperators[0].vParameters[i].pfValues[0] - start), 0.2f) << "the move is not kept";
      // A double click on the handle: press, release, press, release.
      for (int click = 0; click < 2; ++click) {
        Q_EMIT s->m_pSlider->sliderPressed();
        Q_EMIT s->m_pSlider->sliderReleased();
      }
      EXPECT_NEAR(s->relativeValue(), start, Step(s));
      EXPECT_NEAR(pp.m_vOperators[0].vParameters[i].pfValues[0], start, Step(s));
    }
  }
}

// A preset written before "Maske invertieren" became a switch holds it as a
// fraction (0.5 was its start). Read back, each one is the switch it meant
// (on from 0.6 up), every other value is as written, and the chain gives the
// same picture as the values written.
TEST_F(MaskControlsTest, AStoredInvertFractionReadsBackAsTheSwitchItMeant) {
  const struct {
    const char* kernel;
    int invertRow;
    float stored, read;
  } cases[] = {
      {"MP_calcPixelMaskLuminance", 3, 0.5f, 0.0f},  {"MP_calcPixelMaskSaturation", 3, 0.59f, 0.0f},
      {"MP_calcPixelMaskDetail", 3, 0.6f, 1.0f},     {"MP_calcPixelMaskMinMax", 4, 0.75f, 1.0f},
      {"MP_calcPixelMaskGradation", 2, 1.0f, 1.0f},  {"MP_calcPixelMaskSkin", 2, 0.3f, 0.0f},
      {"MP_calcPixelMaskHighlights", 3, 0.0f, 0.0f},
  };
  CPostProcessing written;
  written.SetDisplayName(QStringLiteral("Masks"));
  written.SetCategory(QStringLiteral("test"));
  for (const auto& c : cases) {
    SPPOperator op = Record(QString::fromLatin1(c.kernel));
    for (SPPParameter& row : op.vParameters)
      if (row.eType == ePP_SLIDER) row.pfValues[0] = 0.5f;  // every slider as the old starts had it
    op.vParameters[c.invertRow].pfValues[0] = c.stored;
    written.m_vOperators.push_back(op);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("vexopp_v3_masks.ini"));
  ASSERT_TRUE(written.SavePresetToPath(path, false));
  CPostProcessing read;
  read.SetFilePath(path);
  testing::internal::CaptureStdout();
  ASSERT_TRUE(read.LoadPreset());
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(read.m_vOperators.size(), written.m_vOperators.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].kernel);
    const SPPOperator& w = written.m_vOperators[qsizetype(i)];
    const SPPOperator& r = read.m_vOperators[qsizetype(i)];
    ASSERT_EQ(r.vParameters.size(), w.vParameters.size());
    for (int k = 0; k < r.vParameters.size(); ++k) {
      if (r.vParameters[k].eType != ePP_SLIDER) continue;
      if (k == cases[i].invertRow) EXPECT_EQ(r.vParameters[k].pfValues[0], cases[i].read);
      else EXPECT_EQ(r.vParameters[k].pfValues[0], w.vParameters[k].pfValues[0]) << "row " << k;
    }
  }
  // Shown in the dock, a read switch stands where it was read.
  dock->SetPostProcessing(&read);
  dock->m_pOperatorStackList->setCurrentRow(2);
  const SOperatorWidgets& page = dock->operatorWidgets(dock->GetOperatorIndexOfRow(2));
  EXPECT_EQ(page.vpSlider[3]->intValue(), 1);
  // The same picture from the values written and the values read.
  constexpr int W = 40, H = 30;
  const std::vector<uint16_t> picture = Picture(W, H);
  std::vector<uint16_t> results[2];
  CPostProcessing* chains[2] = {&written, &read};
  for (int n = 0; n < 2; ++n) {
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
    ASSERT_TRUE(chains[n]
                    ->Process(DockRecipe(AppServices().postProcessingDock().RenderValues()), W, H, false)
                    .completed());
    results[n].assign(CPostProcessing::GetImageBuffer(), CPostProcessing::GetImageBuffer() + picture.size());
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_NE(results[0], picture) << "the masks at 50 % show nothing";
}

// Every mask of the definition file is offered with the panorama filter on:
// a panorama is masked as any photo is.
TEST_F(MaskControlsTest, TheMasksAreOfferedForPanoramas) {
  const char* const kernels[] = {
      "MP_calcPixelMaskRemove",     "MP_calcPixelMaskDetail",    "MP_calcPixelMaskLuminance",
      "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",     "MP_calcPixelMaskHighlights",
      "MP_calcPixelMaskShadows",    "MP_calcPixelMaskChannelR",  "MP_calcPixelMaskChannelG",
      "MP_calcPixelMaskChannelB",   "MP_calcPixelMaskMinMax",    "MP_calcPixelMaskGradation",
      "MP_calcPixelMaskMidtones",   "MP_calcPixelMaskNonDetail", "MP_calcPixelMaskGradient",
      "MP_calcPixelMaskVignette",   "MP_calcPixelMaskSkin",      "MP_calcPixelMaskProtectSkin",
      "MP_calcPixelMaskSky",        "MP_calcPixelMaskGrass",     "MP_calcPixelMaskArtifacts",
  };
  const SPPDefinitionFile file = ShippedFileAsWritten();
  for (const char* kernel : kernels) {
    SCOPED_TRACE(kernel);
    int found = 0;
    for (const SPPOperatorDefinition& def : file.operators)
      if (def.strKernel == QLatin1String(kernel)) {
        ++found;
        EXPECT_TRUE(def.bPano);
        EXPECT_EQ(def.strType, QStringLiteral("mask"));
      }
    EXPECT_EQ(found, 1);
  }
}
