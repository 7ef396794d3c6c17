// The dock controls of the operators as their definitions give them: label,
// shown scale and unit, start value and the texts at the two ends, row by
// row. The values are written down here by hand, not taken from the tables,
// so a table that drifts from what the user is meant to see fails.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/catalogue.h"
#include "framework/dispatcher.h"
#include "framework/operator_args.h"
#include "operators/families.h"

namespace {

struct SControl {
  const char* kernel;
  int row;
  std::string_view label;
  float shownLo, shownHi;
  std::string_view unit;
  float start;
  std::string_view low = {}, high = {};  // empty: the dock's plain ends
};

// clang-format off
const SControl kControls[] = {
    {"MP_calcPixelRGBTransform", 0, "Schwarzpunkt Rot", 0, 1000, "‰", 0.0f},
    {"MP_calcPixelRGBTransform", 1, "Gamma Rot", -1000, 1000, "‰", 0.5f},
    {"MP_calcPixelRGBTransform", 2, "Weißpunkt Rot", 0, 1000, "‰", 1.0f},
    {"MP_calcPixelRGBTransform", 3, "Schwarzpunkt Grün", 0, 1000, "‰", 0.0f},
    {"MP_calcPixelRGBTransform", 4, "Gamma Grün", -1000, 1000, "‰", 0.5f},
    {"MP_calcPixelRGBTransform", 5, "Weißpunkt Grün", 0, 1000, "‰", 1.0f},
    {"MP_calcPixelRGBTransform", 6, "Schwarzpunkt Blau", 0, 1000, "‰", 0.0f},
    {"MP_calcPixelRGBTransform", 7, "Gamma Blau", -1000, 1000, "‰", 0.5f},
    {"MP_calcPixelRGBTransform", 8, "Weißpunkt Blau", 0, 1000, "‰", 1.0f},
    {"MP_calcPixelAutoRGBTransform", 0, "Helligkeit", 0, 1000, "‰", 0.15f},
    {"MP_calcPixelAutoRGBTransform", 1, "Iterationen", 5, 11, "", 0.5f},
    {"MP_calcPixelmanualbwpoint", 0, "Schwarzpunkt", 0, 50, "%", 0.0f},
    {"MP_calcPixelmanualbwpoint", 1, "Weißpunkt", 50, 100, "%", 1.0f},
    {"MP_calcPixelReduceFog", 0, "Stärke", 0, 100, "%", 0.0f},
    {"MP_calcPixelWeighedBW", 0, "Spreizung", 0, 100, "%", 0.0f},
    {"MP_calcPixelDynamicLuminance", 0, "Intensität", -100, 100, "%", 0.5f},
    {"MP_calcPixelDynamicLuminance", 1, "Kompression", 0, 100, "%", 0.0f},
    {"MP_calcPixelColorTemperature", 0, "Temperatur", 1000, 14500, "K", 0.353851852f, "kalt", "warm"},
    {"MP_calcPixelColorVibrance", 0, "Dynamik", -100, 100, "%", 0.5f},
    {"MP_calcPixelSmartColorVibrance", 0, "Dynamik", -100, 100, "%", 0.5f},
    {"MP_calcPixelColorIntensity", 0, "Stärke", -100, 300, "%", 0.5625f},
    {"MP_calcPixelGreyscale", 0, "Rotanteil", 0, 200, "%", 0.5f},
    {"MP_calcPixelGreyscale", 1, "Gelbanteil", 0, 200, "%", 0.5f},
    {"MP_calcPixelGreyscale", 2, "Grünanteil", 0, 200, "%", 0.5f},
    {"MP_calcPixelGreyscale", 3, "Cyananteil", 0, 200, "%", 0.5f},
    {"MP_calcPixelGreyscale", 4, "Blauanteil", 0, 200, "%", 0.5f},
    {"MP_calcPixelGreyscale", 5, "Violettanteil", 0, 200, "%", 0.5f},
    {"MP_calcPixelColorClouds", 0, "Radius", 1, 500, "px", 0.5f},
    {"MP_calcPixelColorClouds", 1, "Stärke", 0, 1000, "‰", 0.5f},
    {"MP_calcPixelDeNoiseLumHD", 0, "Schärfe", 0, 100, "%", 0.3f, "scharf", "weich"},
    {"MP_calcPixelDeNoiseLumHD", 1, "Qualität", 1, 10, "", 0.223f},
    {"MP_calcPixelHDLumSharpen", 0, "Stärke", 0, 100, "%", 0.5f},
    {"MP_calcPixelHDLumSharpen", 1, "Qualität", 1, 10, "", 0.223f},
    {"MP_calcPixelHDSharpen", 0, "Stärke", 0, 100, "%", 0.5f},
    {"MP_calcPixelHDSharpen", 1, "Qualität", 1, 10, "", 0.223f},
    {"MP_calcPixelKernelSharpen", 0, "Verwacklung", 1, 100, "px", 0.5f, "gering", "stark"},
    {"MP_calcPixelKernelSharpen", 1, "Typ", 0, 1, "", 0.0f, "Lum.", "Gradient"},
    {"MP_calcPixelKernelSharpen", 2, "Stärke", 0, 200, "%", 0.5f, "schwach", "stark"},
    {"MP_calcPixelKernelSharpen", 3, "Feinheit", 1, 200, "%", 0.499f, "normal", "fein"},
    {"MP_calcPixelKernelSharpen", 4, "Qualität", 1, 200, "%", 0.4975f, "normal", "max"},
    {"MP_calcPixelKernelSharpen", 5, "Artefakte", 0, 100, "%", 0.75f, "stark", "schwach"},
    {"MP_calcPixelKernelSharpen", 6, "Rauschreduktion", 0, 100, "%", 0.5f, "schwach", "stark"},
    {"MP_calcPixelKernelRGBSharpen", 0, "Verwacklung", 1, 100, "px", 0.5f, "gering", "stark"},
    {"MP_calcPixelKernelRGBSharpen", 1, "Typ", 0, 1, "", 0.0f, "Lum.", "Gradient"},
    {"MP_calcPixelKernelRGBSharpen", 2, "Stärke", 0, 200, "%", 0.5f, "schwach", "stark"},
    {"MP_calcPixelKernelRGBSharpen", 3, "Feinheit", 1, 200, "%", 0.499f, "normal", "fein"},
    {"MP_calcPixelKernelRGBSharpen", 4, "Qualität", 1, 200, "%", 0.4975f, "normal", "max"},
    {"MP_calcPixelKernelRGBSharpen", 5, "Artefakte", 0, 100, "%", 0.75f, "stark", "schwach"},
    {"MP_calcPixelKernelRGBSharpen", 6, "Rauschreduktion", 0, 100, "%", 0.5f, "schwach", "stark"},
    {"MP_calcPixelLensCorrection", 0, "Stärke", -1000, 1000, "‰", 0.5f, "Tonne", "Kissen"},
    {"MP_calcPixelDissolve", 0, "Radius", 1, 100, "px", 0.505f},
    {"MP_calcPixelDissolve", 1, "Zufall", 0, 100, "", 0.5f, " ", " "},
    {"MP_calcPixelDissolve", 2, "Glättung", 0, 100, "", 0.25f, "hart", "weich"},
    {"MP_calcPixelRotate", 0, "Winkel", -180, 180, "°", 0.5f, "links", "rechts"},
    {"MP_calcPixelRotate", 1, "Twist", -180, 180, "°", 0.5f, "links", "rechts"},
    {"MP_calcPixelRotate", 2, "Zoom", 100, 200, "%", 0.0f, "1:1", "2-fach"},
    {"MP_calcPixelExposureValue", 0, "Belichtung", -10, 10, "EV", 0.5f, "-10 EV", "10 EV"},
    {"MP_calcPixelExposureValue", 1, "Justieren", -1, 1, "EV", 0.5f, "-1 ev", "1 ev"},
    {"MP_calcPixelRetinex", 0, "Qualität", 0, 100, "%", 0.5f},
    {"MP_calcPixelRetinex", 1, "Intensität", 0, 100, "%", 0.30f},
    {"MP_calcPixelRetinex", 2, "Lichtkompression", 0, 100, "%", 0.5f},
    {"MP_calcPixelLumRetinex", 0, "Radius", 1, 500, "px", 0.5f, "klein", "groß"},
    {"MP_calcPixelLumRetinex", 1, "Intensität", 0, 100, "%", 0.35f},
    {"MP_calcPixelLumRetinex", 2, "Lichtkompression", 0, 100, "%", 0.5f},
    {"MP_calcPixelTMitercontrast", 0, "Radius", 0, 100, "%", 0.0f},
    {"MP_calcPixelTMitercontrast", 1, "Intensität", 0, 100, "%", 0.501f},
    {"MP_calcPixelTMitercontrast", 2, "Lichtkompression", 0, 100, "%", 0.25f},
    {"MP_calcPixelTMitercontrast", 3, "Makrodetail", 0, 100, "%", 0.5f},
    {"MP_calcPixelTMitercontrast", 4, "Mikrodetail", 0, 100, "%", 0.5f},
    {"MP_calcPixelTMiterbrillance", 0, "Radius", 0, 100, "%", 0.0f},
    {"MP_calcPixelTMiterbrillance", 1, "Intensität", 0, 100, "%", 0.501f},
    {"MP_calcPixelTMiterbrillance", 2, "Lichtkompression", 0, 100, "%", 0.25f},
    {"MP_calcPixelTMiterbrillance", 3, "Makrodetail", 0, 100, "%", 0.5f},
    {"MP_calcPixelTMiterbrillance", 4, "Mikrodetail", 0, 100, "%", 0.5f},
    {"MP_calcPixelKirlian", 0, "Glättung", 0, 25, "", 0.40f, "hart", "weich"},
    {"MP_calcPixelKirlian", 1, "Länge", 1, 100, "%", 0.50f, "kurz", "lang"},
    {"MP_calcPixelKirlian", 2, "Leuchten", 1, 100, "%", 0.35f, "gering", "hoch"},
    {"MP_calcPixelKirlian", 3, "Original", 0, 100, "%", 1.0f, "gering", "hoch"},
    {"MP_calcPixelKirlian", 4, "Basis", 0, 1, "", 1.0f, "dunkel", "hell"},
    {"MP_calcPixelKirlian", 5, "Kohäsion", -100, 100, "%", 0.5f, "-", "+"},
    {"MP_calcPixelKirlian", 6, "Unruhe", 0, 100, "%", 0.0f, "klar", "hoch"},
    {"MP_calcPixelStars", 0, "Dichte", 0, 100, "%", 0.15f, "gering", "hoch"},
    {"MP_calcPixelStars", 1, "Größe", 0, 100, "%", 0.35f, "klein", "groß"},
    {"MP_calcPixelStars", 2, "Himmelschärfe", 0, 100, "%", 0.5f, "gering", "hoch"},
    {"MP_calcPixelKaleidoskop", 0, "Ecken", 3, 16, "", 0.25f},
    {"MP_calcPixelKaleidoskop", 1, "Twist", -180, 180, "°", 0.5f},
    {"MP_calcPixelKaleidoskop", 2, "Zoom", 100, 200, "%", 0.0f},
    {"MP_calcPixelKaleidoskop", 3, "Kontrast", 0, 100, "%", 0.5f},
    {"MP_calcPixelReflection", 0, "Intensität", 0, 100, "%", 0.5f, "gering", "hoch"},
    {"MP_calcPixelReflection", 1, "Winkel", 0, 100, "%", 0.25f, "1:1", "flach"},
    {"MP_calcPixelReflection", 2, "Brechung", 0, 100, "%", 0.25f, "-", "+"},
    {"MP_calcPixelWaveDistort", 0, "horizontal Frequenz", 1, 100, "%", 0.3f},
    {"MP_calcPixelWaveDistort", 1, "vertikal Frequenz", 1, 100, "%", 0.3f},
    {"MP_calcPixelWaveDistort", 2, "horizontal Amplitude", 1, 30, "%", 0.3f},
    {"MP_calcPixelWaveDistort", 3, "vertikal Amplitude", 1, 30, "%", 0.3f},
    {"MP_calcPixelWaveDistort", 4, "Zoom", 100, 200, "%", 0.0f, "1:1", "2-fach"},
    {"MP_calcPixelAddMicroStructure", 0, "Typ", 1000, 1055, "", 0.5f},
    {"MP_calcPixelAddMicroStructure", 1, "Stärke", 0, 200, "%", 0.5f},
    {"MP_calcPixelAddMicroStructure", 2, "Grau", 0, 100, "%", 0.5f},
    {"MP_calcPixelAddMicroStructure", 8, "Lila", 0, 100, "%", 0.5f},
    {"MP_calcPixelDaytime", 0, "Uhrzeit", 0, 24, "h", 0.65f, "0 Uhr", "24 Uhr"},
};
// clang-format on

const MP_Arg* SliderAt(MP_ArgTable table, int row) {
  for (const MP_Arg& a : table)
    if (a.row == row && a.column == 0 && a.cells == 1) return &a;
  return nullptr;
}

}  // namespace

TEST(OperatorControls, EverySliderShowsItsLabelScaleStartAndEnds) {
  MP_RegisterAllOperators();
  for (const SControl& c : kControls) {
    SCOPED_TRACE(std::string(c.kernel) + " row " + std::to_string(c.row));
    ASSERT_TRUE(MP_HasOperatorArgs(c.kernel));
    const MP_Arg* a = SliderAt(MP_GetOperatorArgs(c.kernel), c.row);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, c.label);
    EXPECT_EQ(a->shownLo, c.shownLo);
    EXPECT_EQ(a->shownHi, c.shownHi);
    EXPECT_EQ(a->unit, c.unit);
    EXPECT_EQ(a->start, c.start);
    EXPECT_EQ(a->low, c.low);
    EXPECT_EQ(a->high, c.high);
  }
}

// A table's end labels come in pairs: one end alone would leave the other
// blank on the dock.
TEST(OperatorControls, EndLabelsComeInPairs) {
  MP_RegisterAllOperators();
  int labelled = 0;
  for (int i = 0; i < MP_CATALOGUE_SIZE; ++i)
    for (const MP_Arg& a : MP_GetOperatorArgsAt(i)) {
      EXPECT_EQ(a.low.empty(), a.high.empty()) << MP_OperatorCatalogue[i].name << " " << a.name;
      labelled += !a.low.empty();
    }
  // The tables carry end labels at all (they are the dock's only source for
  // the operators whose definitions give none).
  EXPECT_GT(labelled, 100);
}
