// The operator definition reader: which attributes count, the acceptance
// rule, the type numbers, the slider positions, and a file that breaks off.

#include <gtest/gtest.h>

#include "postprocessing/pp_definitions.h"

TEST(PPDefinitions, OnlyWrittenAttributesCountNotTheDeclaredDefaults) {
  const QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE operators [<!ELEMENT operators (operator*)>"
      "<!ATTLIST operator visible (0|1) \"1\" version CDATA \"0\" type CDATA \"tonemapping\" pano CDATA \"1\">"
      "<!ATTLIST slider visible (0|1) \"1\">]>"
      "<operators><!-- group --><operator name=\"A\" kernel=\"MP_calcPixelA\"><slider min=\"1\"/></operator>"
      "<operator visible=\"1\" version=\"3\" name=\"B\" kernel=\"MP_calcPixelB\" type=\"color\" pano=\"1\" "
      "precalcSmooth=\"x\" calcBW=\"1\" readBWpoint=\"true\"><group><color visible=\"1\" r=\"0.25\"/></group>"
      "<slider visible=\"1\" version=\"4\" min=\"-180\" max=\"180\" default=\"0.5\" grating=\"5\"/></operator>"
      "<operator visible=\"1\" version=\"14\" kernel=\"MP_calcPixelC\" type=\"mask\"/></operators>";
  const SPPDefinitionFile f = ReadOperatorDefinitions(xml);
  EXPECT_FALSE(f.bParseError);
  ASSERT_EQ(f.operators.size(), 3);
  const SPPOperatorDefinition& a = f.operators[0];
  EXPECT_FALSE(a.bLoadable);  // visible only declared
  EXPECT_FALSE(a.bPano);
  EXPECT_EQ(a.iType, PP_UNKNOWN_TYPE);
  ASSERT_EQ(a.controls.size(), 1);
  EXPECT_FALSE(a.controls[0].bShown);
  const SPPOperatorDefinition& b = f.operators[1];
  EXPECT_TRUE(b.bLoadable);
  EXPECT_EQ(b.iType, 4);
  EXPECT_TRUE(b.bPano);
  EXPECT_TRUE(b.bCalcBW);
  EXPECT_FALSE(b.bReadBWPoint);  // a flag is "1" only
  EXPECT_EQ(b.iPrecalcSmooth, 0);
  ASSERT_EQ(b.controls.size(), 2);  // at any depth, in document order
  EXPECT_EQ(b.controls[0].eKind, EPPControl::eColor);
  EXPECT_FLOAT_EQ(b.controls[0].fR, 0.25f);
  EXPECT_FALSE(b.controls[1].bShown);  // version 4
  EXPECT_EQ(b.controls[1].iMin, -180);
  EXPECT_EQ(b.controls[1].iGrating, 5);
  EXPECT_FALSE(f.operators[2].bLoadable);
}

TEST(PPDefinitions, TypeNumbersAndSliderPositions) {
  const char* types[] = {"tonemapping", "enhance", "geometry", "exposure", "color",
                         "smooth",      "artwork", "mask",     "ai"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(PPOperatorTypeNumber(QLatin1String(types[i])), i);
  EXPECT_EQ(PPOperatorTypeNumber(QStringLiteral("Color")), PP_UNKNOWN_TYPE);
  struct {
    int min, max;
    double d;
    int initial, reset;
  } cases[] = {{0, 100, 0.35, 35, 35},  {-180, 180, 0.5, 0, 0},   {1, 500, 0.5, 251, 250},
               {0, 100, 1.0, 100, 100}, {0, 100, 0.999, 100, 99}, {100, 200, 0.0, 100, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(PPSliderInitialPosition(c.min, c.max, c.d), c.initial) << c.min << " " << c.max << " " << c.d;
    EXPECT_EQ(PPSliderResetPosition(c.min, c.max, c.d), c.reset) << c.min << " " << c.max << " " << c.d;
  }
}

TEST(PPDefinitions, AFileThatBreaksOffKeepsWhatWasRead) {
  const QByteArray xml =
      "<operators><operator visible=\"1\" kernel=\"MP_calcPixelA\" type=\"enhance\"><slider visible=\"1\"/>"
      "</operator>\n<operator visible=\"1\" kernel=\"MP_calcPixelB\"><slider visible=\"1\"/><combo <<</operators>";
  const SPPDefinitionFile f = ReadOperatorDefinitions(xml);
  EXPECT_TRUE(f.bParseError);
  EXPECT_EQ(f.iErrorLine, 2);
  EXPECT_GT(f.iErrorColumn, 0);
  EXPECT_FALSE(f.strError.isEmpty());
  ASSERT_EQ(f.operators.size(), 2);
  EXPECT_EQ(f.operators[0].controls.size(), 1);
  EXPECT_EQ(f.operators[1].controls.size(), 1);
  EXPECT_TRUE(ReadOperatorDefinitions(QByteArray()).operators.isEmpty());
}
