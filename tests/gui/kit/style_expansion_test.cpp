// Style expansion: scales in single precision; dark preset gives the worked values; bright preset
// gives the worked values; own colour branches at grey 128 and clamps bright text; engine theme
// colours follow the branch; font sizes follow level and screen class; font family and unknown
// placeholders; vocabulary order never cuts a longer name; style color parses a colour placeholder.
#include <gtest/gtest.h>

#include "kit/style_manager.h"
#include "formats/style_tables.h"
#include "kit_test_support.h"

using GUI::CStyleManager;
using GUI::StyleManager;
using kittest::ScopedEngine;
using kittest::SetStyle;

namespace {
QString Expand(const char* sheet) { return StyleManager().expandStyleSheet(QLatin1String(sheet)); }
}  // namespace

TEST(StyleExpansion, ScalesInSinglePrecision) {
  EXPECT_EQ(CStyleManager::toHexColor(100, 100, 100, 1.15f), QStringLiteral("737373"));  // 115
  EXPECT_EQ(CStyleManager::toRgbText(100, 100, 100, 2.1f), QStringLiteral("209,209,209"));
  EXPECT_EQ(CStyleManager::toHexColor(200, 0, 0, 2.0f), QStringLiteral("ff0000"));
  EXPECT_EQ(CStyleManager::toHexColor(0, 0, 1, 1.0f), QStringLiteral("000001"));
}

TEST(StyleExpansion, DarkPresetGivesTheWorkedValues) {
  ScopedEngine screen;
  SetStyle(2, 0x676767, true, 2);
  EXPECT_EQ(Expand("STYLE_BACKGROUND"), QStringLiteral("222222"));
  EXPECT_EQ(Expand("STYLE_BACKGROUND+2"), QStringLiteral("2a2a2a"));
  EXPECT_EQ(Expand("STYLE_BORDERCOLOR"), QStringLiteral("151515"));
  EXPECT_EQ(Expand("STYLE_TEXTCOLOR"), QStringLiteral("aaaaaa"));
  EXPECT_EQ(Expand("STYLE_TEXTRGBCOLOR"), QStringLiteral("170,170,170"));
  EXPECT_EQ(Expand("STYLE_MAINCOLOR"), QStringLiteral("444444"));
  EXPECT_EQ(screen.engine.theme[1], 0x222222);
  // Presets are always square, whatever the stored flag says.
  EXPECT_EQ(Expand("STYLE_BORDERRADIUS-1"), QStringLiteral("1px"));
}

TEST(StyleExpansion, BrightPresetGivesTheWorkedValues) {
  ScopedEngine screen;
  SetStyle(3, 0xBFBFBF, false, 2);
  EXPECT_EQ(Expand("STYLE_BACKGROUND+5"), QStringLiteral("a2a2a2"));
  EXPECT_EQ(Expand("STYLE_TEXTCOLOR"), QStringLiteral("4c4c4c"));
  EXPECT_EQ(Expand("STYLE_MAINCOLOR"), QStringLiteral("bfbfbf"));
  EXPECT_EQ(Expand("STYLE_PROBARTEXTCOL"), QStringLiteral("212121"));
  EXPECT_EQ(Expand("STYLE_SELECTCOLOR"), QStringLiteral("81ff44"));
}

TEST(StyleExpansion, OwnColourBranchesAtGrey128AndClampsBrightText) {
  ScopedEngine screen;
  SetStyle(99, 0x7F7F7F, false, 2);
  EXPECT_EQ(Expand("STYLE_TEXTCOLOR"), QStringLiteral("fefefe"));
  EXPECT_EQ(Expand("STYLE_TEXTCOLOR+2"), QStringLiteral("ffffff"));
  EXPECT_EQ(Expand("STYLE_PROBARTEXTCOL"), QStringLiteral("f1e7df"));
  SetStyle(99, 0x808080, false, 2);
  EXPECT_EQ(Expand("STYLE_BACKGROUND"), QStringLiteral("666666"));
  EXPECT_EQ(Expand("STYLE_TEXTCOLOR"), QStringLiteral("333333"));
  SetStyle(99, 0x808080, true, 2);
  EXPECT_EQ(Expand("STYLE_BORDERRADIUS-1"), QStringLiteral("5px"));
  EXPECT_EQ(Expand("STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS"),
            QStringLiteral("4px 5px 6px 6px"));
  SetStyle(99, 0x808080, false, 2);
  EXPECT_EQ(Expand("STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS"),
            QStringLiteral("0px 0px 6px 1px"));
}

TEST(StyleExpansion, EngineThemeColoursFollowTheBranch) {
  ScopedEngine screen;
  SetStyle(2, 0, false, 2);  // 85, 85, 85: dark
  Expand("");
  EXPECT_EQ(screen.engine.theme[3], 0x2e2e2e);  // x 0.55 = 46.75
  EXPECT_EQ(screen.engine.theme[4], 0x444444);  // x 0.8 = 68
  EXPECT_EQ(screen.engine.theme[1], 0x222222);
  EXPECT_EQ(screen.engine.theme[2], 0xFFFFFF);
  EXPECT_EQ(screen.engine.theme[5], 0xAFAFAF);
  EXPECT_EQ(screen.engine.theme[6], 0x9F9F9F);
  EXPECT_EQ(screen.engine.theme[7], 0x2F2F2F);
  EXPECT_FLOAT_EQ(screen.engine.fThemeFactor, 0.09f);
  SetStyle(3, 0, false, 2);  // 191: bright
  Expand("");
  EXPECT_EQ(screen.engine.theme[4], 0xBFBFBF);
  EXPECT_EQ(screen.engine.theme[1], 0x989898);  // x 0.8 = 152.8
  EXPECT_EQ(screen.engine.theme[5], 0x5F5F5F);
  EXPECT_EQ(screen.engine.theme[7], 0x4F4F4F);
}

TEST(StyleExpansion, FontSizesFollowLevelAndScreenClass) {
  {
    ScopedEngine small(1920, 1080);
    SetStyle(2, 0, false, 0);
    EXPECT_EQ(Expand("STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP"), QStringLiteral("11px 10px"));
  }
  {
    ScopedEngine large(3840, 2160);
    EXPECT_EQ(Expand("STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP"), QStringLiteral("14px 16px"));
  }
  {
    ScopedEngine wide(3264, 1000);
    SetStyle(2, 0, false, 4);
    EXPECT_EQ(Expand("STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"), QStringLiteral("20px 20px"));
  }
  {
    ScopedEngine medium(2176, 1000);  // medium takes the small values
    SetStyle(2, 0, false, 3);
    EXPECT_EQ(Expand("STYLE_FONTSIZEMENU"), QStringLiteral("20px"));
  }
  // Another level leaves the four placeholders as they are.
  SetStyle(2, 0, false, 5);
  EXPECT_EQ(Expand("STYLE_FONTSIZEMENU"), QStringLiteral("STYLE_FONTSIZEMENU"));
}

TEST(StyleExpansion, FontFamilyAndUnknownPlaceholders) {
  SetStyle(2, 0, false, 2, QString());
  EXPECT_EQ(Expand("font-family: \"STYLE_FONTFAMILY\";"), QStringLiteral("font-family: \"\";"));
  SetStyle(2, 0, false, 2, QStringLiteral("Arial"));
  EXPECT_EQ(Expand("font-family: \"STYLE_FONTFAMILY\";"), QStringLiteral("font-family: \"Arial\";"));
  // A word not in the vocabulary stays; a known prefix of it is replaced.
  EXPECT_EQ(Expand("STYLE_UNKNOWN STYLE_BACKGROUND+7"), QStringLiteral("STYLE_UNKNOWN 222222+7"));
  // Every occurrence is replaced; the caller's string stays as it was.
  const QString sheet = QStringLiteral("a #STYLE_BACKGROUND b #STYLE_BACKGROUND");
  EXPECT_EQ(StyleManager().expandStyleSheet(sheet), QStringLiteral("a #222222 b #222222"));
  EXPECT_EQ(sheet, QStringLiteral("a #STYLE_BACKGROUND b #STYLE_BACKGROUND"));
}

TEST(StyleExpansion, VocabularyOrderNeverCutsALongerName) {
  // Every name that is a prefix of another stands after it.
  const auto& table = GUI::kPlaceholders;
  const int n = int(std::size(table));
  ASSERT_GT(n, 10);
  for (int i = 0; i < n; ++i) {
    if (!table[i].strName) continue;
    for (int j = 0; j < i; ++j) {
      if (!table[j].strName) continue;
      const QString later = QString::fromLatin1(table[i].strName);
      const QString earlier = QString::fromLatin1(table[j].strName);
      EXPECT_FALSE(later != earlier && later.startsWith(earlier))
          << table[i].strName << " follows its prefix " << table[j].strName;
    }
  }
  // Expanding every name alone leaves no STYLE_ text behind.
  SetStyle(99, 0x405060, true, 1);
  for (const GUI::SPlaceholder& p : table)
    if (p.strName) {
      EXPECT_FALSE(Expand(p.strName).contains(QLatin1String("STYLE_"))) << p.strName;
    }
}

TEST(StyleExpansion, StyleColorParsesAColourPlaceholder) {
  SetStyle(2, 0, false, 2);
  QColor c;
  ASSERT_TRUE(GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND"), c));
  EXPECT_EQ(c, QColor(0x22, 0x22, 0x22));
  EXPECT_FALSE(GUI::StyleColor(QStringLiteral("STYLE_BORDERRADIUS"), c));
}
