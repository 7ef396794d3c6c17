#pragma once
// The style system's tables: preset schemes, the placeholder vocabulary in
// replacement order, font sizes and the engine theme colours.

#include <cstdint>

namespace GUI {

// Style codes 0..11 are preset schemes; 99 is the user's own colour.
inline constexpr int kStyleCodeOwn = 99;
inline constexpr int kStylePresetCount = 12;

struct SStylePreset {
  int iCode;
  const char* strLabelKey;  // menu label (translated)
  const char* strIconName;  // theme icon
  int iRed, iGreen, iBlue;  // base colour of the expansion
  int iChosenColor;         // stored as "stylecolor" when the preset is chosen
};

inline constexpr SStylePreset kStylePresets[kStylePresetCount] = {
    {0, "StyleSheet 1", "StyleSheet1", 88, 85, 101, 0x635F67},
    {1, "StyleSheet 2", "StyleSheet2", 100, 97, 75, 0x67675F},
    {2, "StyleSheet 3", "StyleSheet3", 85, 85, 85, 0x676767},
    {3, "StyleSheet 4", "StyleSheet4", 191, 191, 191, 0xBFBFBF},
    {4, "StyleSheet 5", "StyleSheet5", 79, 79, 100, 0x5F5F67},
    {5, "StyleSheet 6", "StyleSheet6", 100, 69, 69, 0x6F5F5F},
    {6, "StyleSheet 7", "StyleSheet7", 100, 84, 70, 0x6F675F},
    {7, "StyleSheet 8", "StyleSheet8", 76, 120, 158, 0x6F675F},
    {8, "StyleSheet 9", "StyleSheet9", 196, 213, 213, 0x6F675F},
    {9, "StyleSheet 10", "StyleSheet10", 214, 214, 193, 0x6F675F},
    {10, "StyleSheet 11", "StyleSheet11", 127, 127, 127, 0x6F675F},
    {11, "StyleSheet 12", "StyleSheet12", 85, 100, 85, 0x6F675F},
};
inline constexpr const char* kOwnStyleLabelKey = "StyleSheet free";
inline constexpr const char* kOwnStyleIconName = "StyleSheetFree";

// Stored defaults when "stylecode.ini" does not exist.
inline constexpr int kDefaultStyleCode = 99;
inline constexpr int kDefaultStyleColor = 0x63635B;
inline constexpr bool kDefaultStyleBorder = false;
inline constexpr int kDefaultFontSizeLevel = 2;

// Placeholder groups (mask bits).
enum EStyleGroup : int {
  eSTYLE_BACKGROUND = 0x1,
  eSTYLE_BORDERCOLOR = 0x2,
  eSTYLE_BOXCOLOR = 0x4,
  eSTYLE_BORDERRADIUS = 0x8,
  eSTYLE_TEXTCOLOR = 0x10,
  eSTYLE_MAINCOLOR = 0x20,
  eSTYLE_PROBARTEXT = 0x40,
  eSTYLE_SELECTCOLOR = 0x80,
  eSTYLE_ENGINETHEME = 0x8000000,
};
inline constexpr int kStyleMaskAll = 0x7FFFFFFF;

enum class EPlaceholderValue {
  eScaledBase,   // base colour times the factor, six hex digits
  eScaledGrey,   // grey (R + G + B) / 3 times the factor in all channels
  eGreyRgbText,  // the scaled grey as "%d,%d,%d"
  eFixed,        // fixed text: dark, bright
  eRadius,       // fixed text: rounded, square
  eEngineTheme,  // no placeholder: the theme colours go to the engine
};

struct SPlaceholder {
  int iGroup;
  const char* strName;
  EPlaceholderValue eValue;
  float fDark, fBright;   // factors
  const char* strFirst;   // dark / rounded text
  const char* strSecond;  // bright / square text
};

// Replacement order: longer names before the names that are their prefixes.
inline constexpr SPlaceholder kPlaceholders[] = {
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+A", EPlaceholderValue::eScaledBase, 1.15f, 0.90f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+9", EPlaceholderValue::eScaledBase, 1.00f, 0.89f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+6", EPlaceholderValue::eScaledBase, 0.80f, 0.86f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+5", EPlaceholderValue::eScaledBase, 0.65f, 0.85f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+4", EPlaceholderValue::eScaledBase, 0.60f, 0.84f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+3", EPlaceholderValue::eScaledBase, 0.55f, 0.83f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+2", EPlaceholderValue::eScaledBase, 0.50f, 0.82f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND+1", EPlaceholderValue::eScaledBase, 0.45f, 0.81f, nullptr, nullptr},
    {eSTYLE_BACKGROUND, "STYLE_BACKGROUND", EPlaceholderValue::eScaledBase, 0.40f, 0.80f, nullptr, nullptr},
    {eSTYLE_BORDERCOLOR, "STYLE_BORDERCOLOR+3", EPlaceholderValue::eScaledBase, 0.38f, 0.73f, nullptr, nullptr},
    {eSTYLE_BORDERCOLOR, "STYLE_BORDERCOLOR+2", EPlaceholderValue::eScaledBase, 0.37f, 0.72f, nullptr, nullptr},
    {eSTYLE_BORDERCOLOR, "STYLE_BORDERCOLOR+1", EPlaceholderValue::eScaledBase, 0.36f, 0.71f, nullptr, nullptr},
    {eSTYLE_BORDERCOLOR, "STYLE_BORDERCOLOR", EPlaceholderValue::eScaledBase, 0.25f, 0.70f, nullptr, nullptr},
    {eSTYLE_ENGINETHEME, nullptr, EPlaceholderValue::eEngineTheme, 0.0f, 0.0f, nullptr, nullptr},
    {eSTYLE_BOXCOLOR, "STYLE_BOXCOLOR+1", EPlaceholderValue::eScaledBase, 0.51f, 0.91f, nullptr, nullptr},
    {eSTYLE_BOXCOLOR, "STYLE_BOXCOLOR-1", EPlaceholderValue::eScaledBase, 0.49f, 0.89f, nullptr, nullptr},
    {eSTYLE_BOXCOLOR, "STYLE_BOXCOLOR", EPlaceholderValue::eScaledBase, 0.50f, 0.90f, nullptr, nullptr},
    {eSTYLE_PROBARTEXT, "STYLE_PROBARTEXTCOL", EPlaceholderValue::eFixed, 0.0f, 0.0f, "f1e7df", "212121"},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR-9", EPlaceholderValue::eScaledGrey, 1.55f, 0.31f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR-8", EPlaceholderValue::eScaledGrey, 1.60f, 0.32f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR-4", EPlaceholderValue::eScaledGrey, 1.80f, 0.36f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR-1", EPlaceholderValue::eScaledGrey, 1.95f, 0.39f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR+1", EPlaceholderValue::eScaledGrey, 2.05f, 0.41f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR+2", EPlaceholderValue::eScaledGrey, 2.10f, 0.42f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTCOLOR", EPlaceholderValue::eScaledGrey, 2.00f, 0.40f, nullptr, nullptr},
    {eSTYLE_TEXTCOLOR, "STYLE_TEXTRGBCOLOR", EPlaceholderValue::eGreyRgbText, 2.00f, 0.40f, nullptr, nullptr},
    {eSTYLE_SELECTCOLOR, "STYLE_SELECTCOLOR", EPlaceholderValue::eFixed, 0.0f, 0.0f, "59b02f", "81ff44"},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR-2", EPlaceholderValue::eScaledBase, 0.78f, 0.98f, nullptr, nullptr},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR-1", EPlaceholderValue::eScaledBase, 0.79f, 0.99f, nullptr, nullptr},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR+1", EPlaceholderValue::eScaledBase, 0.81f, 1.01f, nullptr, nullptr},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR+2", EPlaceholderValue::eScaledBase, 0.82f, 1.02f, nullptr, nullptr},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR+3", EPlaceholderValue::eScaledBase, 0.83f, 1.03f, nullptr, nullptr},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR+5", EPlaceholderValue::eScaledBase, 0.93f, 1.15f, nullptr, nullptr},
    {eSTYLE_MAINCOLOR, "STYLE_MAINCOLOR", EPlaceholderValue::eScaledBase, 0.80f, 1.00f, nullptr, nullptr},
    {eSTYLE_BORDERRADIUS, "STYLE_BORDERRADIUS-3", EPlaceholderValue::eRadius, 0.0f, 0.0f, "4px", "0px"},
    {eSTYLE_BORDERRADIUS, "STYLE_BORDERRADIUS-2", EPlaceholderValue::eRadius, 0.0f, 0.0f, "5px", "0px"},
    {eSTYLE_BORDERRADIUS, "STYLE_BORDERRADIUS-1", EPlaceholderValue::eRadius, 0.0f, 0.0f, "5px", "1px"},
    {eSTYLE_BORDERRADIUS, "STYLE_BORDERRADIUS+1", EPlaceholderValue::eRadius, 0.0f, 0.0f, "6px", "6px"},
    {eSTYLE_BORDERRADIUS, "STYLE_BORDERRADIUS", EPlaceholderValue::eRadius, 0.0f, 0.0f, "6px", "1px"},
};

// Font sizes in pixels by level 0..4: {small screen, large screen}, in the
// replacement order menu, tool tip, headline, spin box.
inline constexpr const char* kFontSizePlaceholders[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP",
                                                         "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX"};
inline constexpr int kFontSizeLevels = 5;
inline constexpr int kFontSizes[kFontSizeLevels][4][2] = {
    {{11, 14}, {10, 16}, {10, 12}, {11, 12}}, {{14, 17}, {12, 17}, {12, 14}, {12, 14}},
    {{17, 21}, {14, 18}, {14, 16}, {13, 16}}, {{20, 24}, {16, 19}, {15, 18}, {13, 18}},
    {{24, 28}, {18, 20}, {16, 20}, {14, 20}},
};
inline constexpr const char* kFontFamilyPlaceholder = "STYLE_FONTFAMILY";

// Engine theme colours, set in this order. A factor scales the base colour;
// a fixed entry gives 0xRRGGBB for both branches; index 0 is the theme factor.
struct SThemeColor {
  int iIndex;  // 1..7, 0 for the theme factor
  bool bScaled;
  float fDark, fBright;
  int iDark, iBright;  // fixed colours
};
inline constexpr SThemeColor kThemeColors[] = {
    {3, true, 0.55f, 0.83f, 0, 0},
    {4, true, 0.8f, 1.0f, 0, 0},
    {1, true, 0.4f, 0.8f, 0, 0},
    {2, false, 0.0f, 0.0f, 0xFFFFFF, 0xFFFFFF},
    {0, false, 0.09f, 0.09f, 0, 0},
    {5, false, 0.0f, 0.0f, 0xAFAFAF, 0x5F5F5F},
    {6, false, 0.0f, 0.0f, 0x9F9F9F, 0x7F7F7F},
    {7, false, 0.0f, 0.0f, 0x2F2F2F, 0x4F4F4F},
};

// Green of the tinted and four-colour button sheets.
inline constexpr int kButtonGreen[3] = {111, 143, 111};
inline constexpr int kButtonGreenHoverChecked[3] = {122, 157, 122};

}  // namespace GUI
