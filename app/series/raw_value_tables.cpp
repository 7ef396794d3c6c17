#include "series/raw_value_tables.h"

#include <QCoreApplication>
#include <QColor>

namespace {

using D = SRawModuleData;

struct SSliderRow {
  int32_t item, minImageSize;
  int value, min, max, def;
  const char *label, *left, *right, *unit, *gradient, *toolTip;
};

#define T(text) QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", text)
// In running order of the groups: white balance, denoise, colour balance,
// exposure, detail, colour, palette, distortion, effects, colour filter, AI.
// One slider a row, however long.
// clang-format off
const SSliderRow kSliders[] = {
    {0, -1, D::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, T("Temperatur"), T("kalt"), T("warm"), "K", "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", T("tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, 10, D::eDENOISE_QUALITY, 1, 10, 3, T("Qualität"), T("gering"), T("hoch"), "", "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f", T("tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, 10, D::eDENOISE_NOISE, 0, 1000, 0, T("Entrauschen"), T("niedrig"), T("hoch"), "‰", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, 50, D::eDENOISE_COLOR, 0, 100, 0, T("Farbrauschen"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, 250, D::eDENOISE_COLORCLOUDS, 0, 100, 0, T("Farbwolken"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, 500, D::eDENOISE_BANDING, 0, 100, 0, T("Banding"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, 50, D::eDENOISE_SMOOTH, 0, 1000, 0, T("Glätten"), T("rau"), T("glatt"), "‰", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, -1, D::eDENOISE_HOTPIXEL, 0, 1000, 0, T("Hotpixel"), T("scharf"), T("weich"), "‰", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, -1, D::eDENOISE_GAPFILL, 0, 1000, 0, T("Luecken fuellen"), T("schwach"), T("stark"), "‰", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen GapFill")},
    {13, 10, D::eDENOISE_SHARPEN, 0, 1000, 0, T("Schärfen"), T("niedrig"), T("hoch"), "‰", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {14, 50, D::eDENOISE_SHARPEN_ADAPTIVE, 0, 1000, 0, T("Adaptiv Schärfen"), T("niedrig"), T("hoch"), "‰", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window EntrauschenSchärfen Adaptiv Schärfen")},
    {15, -1, D::eDENOISE_ERODE, 0, 1000, 0, T("Erosion"), T("schwach"), T("stark"), "‰", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Erosion")},
    {16, -1, D::eDENOISE_DILATE, 0, 1000, 0, T("Dilatation"), T("schwach"), T("stark"), "‰", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window EntrauschenSchärfen Dilatation")},
    {17, -1, D::eCOLORBALANCE_CR, -100, 100, 0, T("Cyan/Rot"), T("Cyan"), T("Rot"), "%", "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", T("tooltip Raw Adjust Window Farbbalance CyanRot")},
    {18, -1, D::eCOLORBALANCE_MG, -100, 100, 0, T("Magenta/Grün"), T("Magenta"), T("Grün"), "%", "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", T("tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {19, -1, D::eCOLORBALANCE_YB, -100, 100, 0, T("Gelb/Blau"), T("Gelb"), T("Blau"), "%", "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", T("tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {28, -1, D::eCOLOREXCHANGE_RG, 0, 100, 0, T("Rot/Gruen"), T("Rot"), T("Gruen"), "%", "stop:0 #df1f1f, stop:0.5 #7f7f7f, stop:1 #1fdf1f", T("tooltip Raw Adjust Window Farbexchange RedGrn")},
    {29, -1, D::eCOLOREXCHANGE_RB, 0, 100, 0, T("Rot/Blau"), T("Rot"), T("Blau"), "%", "stop:0 #df1f1f, stop:0.5 #7f7f7f, stop:1 #1f1fdf", T("tooltip Raw Adjust Window Farbexchange RedBlu")},
    {30, -1, D::eCOLOREXCHANGE_GB, 0, 100, 0, T("Gruen/Blau"), T("Gruen"), T("Blau"), "%", "stop:0 #1fdf1f, stop:0.5 #7f7f7f, stop:1 #1f1fdf", T("tooltip Raw Adjust Window Farbexchange GrnBlu")},
    {20, -1, D::eCOLORBALANCE_WHITE, -100, 100, 0, T("Weiß"), T("dunkel"), T("hell"), "%", "stop:0 #9f9f9f, stop:1 #ffffff", T("tooltip Raw Adjust Window Farbbalance Weiß")},
    {21, -1, D::eCOLORBALANCE_WHITE_CR, -100, 100, 0, T("Cyan/Rot"), T("-"), T("+"), "%", "stop:0 #7fdfdf, stop:1 #df7f7f", T("tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {22, -1, D::eCOLORBALANCE_WHITE_MG, -100, 100, 0, T("Magenta/Grün"), T("-"), T("+"), "%", "stop:0 #df7fdf, stop:1 #7fdf7f", T("tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {23, -1, D::eCOLORBALANCE_WHITE_YB, -100, 100, 0, T("Gelb/Blau"), T("-"), T("+"), "%", "stop:0 #dfdf7f, stop:1 #7f7fdf", T("tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {24, -1, D::eCOLORBALANCE_BLACK, -100, 100, 0, T("Schwarz"), T("dunkel"), T("hell"), "%", "stop:0 #000000, stop:1 #5f5f5f", T("tooltip Raw Adjust Window Farbbalance Schwarz")},
    {25, -1, D::eCOLORBALANCE_BLACK_CR, -100, 100, 0, T("Cyan/Rot"), T("-"), T("+"), "%", "stop:0 #1f5f5f, stop:1 #5f1f1f", T("tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {26, -1, D::eCOLORBALANCE_BLACK_MG, -100, 100, 0, T("Magenta/Grün"), T("-"), T("+"), "%", "stop:0 #5f1f5f, stop:1 #1f5f1f", T("tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {27, -1, D::eCOLORBALANCE_BLACK_YB, -100, 100, 0, T("Gelb/Blau"), T("-"), T("+"), "%", "stop:0 #5f5f1f, stop:1 #1f1f5f", T("tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {31, -1, D::eEXPOSE_EV, -10, 10, 0, T("EV"), T("-10 EV"), T("10 EV"), "", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung EV")},
    {32, -1, D::eEXPOSE_EV_FINE, -100, 100, 0, T("EV Feinheit"), T("-1 EV"), T("1 EV"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {33, -1, D::eEXPOSE_BRILLIANCE, 0, 100, 0, T("Brillianz"), T("normal"), T("brilliant"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Brillianz")},
    {34, -1, D::eEXPOSE_GAMMA, -100, 100, 0, T("Helligkeit"), T("dunkel"), T("hell"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Helligkeit")},
    {35, -1, D::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, T("Dynamische Helligkeit"), T("dunkel"), T("hell"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {36, -1, D::eEXPOSE_CONTRAST, -100, 100, 0, T("Kontrast"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Kontrast")},
    {44, -1, D::eEXPOSE_DEEPSHADOWS, -100, 100, 0, T("Tiefe Schatten"), T("dunkler"), T("heller"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Tiefe Schatten")},
    {37, -1, D::eEXPOSE_SHADOWS, -100, 100, 0, T("Schatten"), T("dunkler"), T("heller"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Schatten")},
    {40, -1, D::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, T("Schatten normalisieren"), T("aus"), T("max"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {41, -1, D::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, T("Lichter normalisieren"), T("aus"), T("max"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {38, -1, D::eEXPOSE_LIGHTS, -100, 100, 0, T("Lichter"), T("dunkler"), T("heller"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Lichter")},
    {45, -1, D::eEXPOSE_HIGHLIGHTS, -100, 100, 0, T("Spitzlichter"), T("dunkler"), T("heller"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Spitzlichter")},
    {39, 500, D::eEXPOSE_SOFTCONTRAST, -100, 100, 0, T("Weicher Kontrast"), T("dunkel"), T("hell"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
    {46, -1, D::eEXPOSE_HISTOGRAM_EQ, 0, 100, 0, T("Histogramm Abgleich"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Histogram Abgleich")},
    {42, -1, D::eEXPOSE_BLACKPOINT, 0, 50, 0, T("Schwarzpunkt"), T("schwarz"), T("grau"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {43, -1, D::eEXPOSE_WHITEPOINT, 50, 100, 100, T("Weißpunkt"), T("grau"), T("weiß"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {47, 500, D::eDETAIL_CLARITY, -100, 300, 0, T("Klarheit"), T("weich"), T("klar"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Detail Klarheit")},
    {48, 500, D::eDETAIL_CLARITY_SHADOWS, 0, 200, 100, T("Schatten"), T("schwach"), T("stark"), "%", "stop:0 #1f1f1f, stop:1 #3f3f3f", T("tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {49, 500, D::eDETAIL_CLARITY_MIDTONES, 0, 200, 100, T("Mitteltöne"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {50, 500, D::eDETAIL_CLARITY_LIGHTS, 0, 200, 100, T("Lichter"), T("schwach"), T("stark"), "%", "stop:0 #bfbfbf, stop:1 #efefef", T("tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {51, 50, D::eDETAIL_MICRODETAIL, -100, 300, 0, T("Mikrodetails"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Detail Mikrodetails")},
    {52, 50, D::eDETAIL_MICRODETAIL_SHADOWS, 0, 200, 100, T("Schatten"), T("schwach"), T("stark"), "%", "stop:0 #1f1f1f, stop:1 #3f3f3f", T("tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {53, 50, D::eDETAIL_MICRODETAIL_MIDTONES, 0, 200, 100, T("Mitteltöne"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {54, 50, D::eDETAIL_MICRODETAIL_LIGHTS, 0, 200, 100, T("Lichter"), T("schwach"), T("stark"), "%", "stop:0 #bfbfbf, stop:1 #efefef", T("tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {55, 500, D::eDETAIL_SOFTDETAIL, -100, 100, 0, T("Weiche Details"), T("weich"), T("details"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Detail Weiche Details")},
    {56, -1, D::eCOLOR_CA_GREEN, -1000, 1000, 0, T("Beugung Grün"), T("-"), T("+"), "‰", "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f", T("tooltip Raw Adjust Window Farbe Beugung Grün")},
    {57, -1, D::eCOLOR_CA_BLUE, -1000, 1000, 0, T("Beugung Blau"), T("-"), T("+"), "‰", "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf", T("tooltip Raw Adjust Window Farbe Beugung Blau")},
    {58, -1, D::eCOLOR_CA_RED, -1000, 1000, 0, T("Beugung Rot"), T("-"), T("+"), "‰", "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f", T("tooltip Raw Adjust Window Farbe Beugung Rot")},
    {59, 30, D::eCOLOR_ABERRATION, 0, 100, 0, T("Aberrationsk."), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {60, -1, D::eCOLOR_DYNAMIC, -100, 100, 0, T("Farbdynamik"), T("niedrig"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Farbdynamik")},
    {71, -1, D::eCOLOR_DYNAMICADAPTIVE, -100, 100, 0, T("Farbdynamik adaptiv"), T("niedrig"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Farbdynamik adaptiv")},
    {61, -1, D::eCOLOR_INTENSITY, -100, 300, 100, T("Leuchtkraft"), T("niedrig"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {62, -1, D::eCOLOR_SHADOWS, -100, 100, 0, T("Schatten"), T("farblos"), T("farbig"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Schatten")},
    {63, -1, D::eCOLOR_LIGHTS, -100, 100, 0, T("Lichter"), T("farblos"), T("farbig"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Lichter")},
    {72, -1, D::eCOLOR_NORM_SHADOW_R, 0, 100, 0, T("Schatten rot"), T("gering"), T("hoch"), "%", "stop:0 #5f1f1f, stop:1 #000000", T("tooltip Raw Adjust Window Farbe SchattenNorm")},
    {75, -1, D::eCOLOR_NORM_LIGHT_R, 0, 100, 0, T("Lichter rot"), T("gering"), T("hoch"), "%", "stop:0 #a08080, stop:1 #ff9f9f", T("tooltip Raw Adjust Window Farbe LichterNorm")},
    {73, -1, D::eCOLOR_NORM_SHADOW_G, 0, 100, 0, T("Schatten grün"), T("gering"), T("hoch"), "%", "stop:0 #1f5f1f, stop:1 #000000", T("tooltip Raw Adjust Window Farbe SchattenNorm")},
    {76, -1, D::eCOLOR_NORM_LIGHT_G, 0, 100, 0, T("Lichter grün"), T("gering"), T("hoch"), "%", "stop:0 #80a080, stop:1 #9fff9f", T("tooltip Raw Adjust Window Farbe LichterNorm")},
    {74, -1, D::eCOLOR_NORM_SHADOW_B, 0, 100, 0, T("Schatten blau"), T("gering"), T("hoch"), "%", "stop:0 #1f1f5f, stop:1 #000000", T("tooltip Raw Adjust Window Farbe SchattenNorm")},
    {77, -1, D::eCOLOR_NORM_LIGHT_B, 0, 100, 0, T("Lichter blau"), T("gering"), T("hoch"), "%", "stop:0 #8080a0, stop:1 #9f9fff", T("tooltip Raw Adjust Window Farbe LichterNorm")},
    {64, -1, D::eCOLOR_PASTELL, 0, 100, 0, T("Pastell"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Pastell")},
    {65, -1, D::eCOLOR_BLEACHBYPASS, 0, 100, 0, T("Bleichen"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Bleichen")},
    {66, -1, D::eCOLOR_GAMMA_RED, 0, 100, 0, T("Gamma Rot"), T("aus"), T("max"), "%", "stop:0 #7f7f7f, stop:1 #ef3f3f", T("tooltip Raw Adjust Window Farbe Gamma Rot")},
    {67, -1, D::eCOLOR_GAMMA_GREEN, 0, 100, 0, T("Gamma Grün"), T("aus"), T("max"), "%", "stop:0 #7f7f7f, stop:1 #3fef3f", T("tooltip Raw Adjust Window Farbe Gamma Grün")},
    {68, -1, D::eCOLOR_GAMMA_BLUE, 0, 100, 0, T("Gamma Blau"), T("aus"), T("max"), "%", "stop:0 #7f7f7f, stop:1 #3f3fef", T("tooltip Raw Adjust Window Farbe Gamma Blau")},
    {69, -1, D::eCOLOR_HUE, -180, 180, 0, T("Farbwinkel"), T("-180"), T("180"), "°", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Farbwinkel")},
    {70, -1, D::eCOLOR_RYBHUE, -180, 180, 0, T("Farbwinkel (RYB)"), T("-180"), T("180"), "°", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Farbe Farbwinkel RYB")},
    {78, -1, D::ePALETTE_RED, -100, 100, 0, T("Rot"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #ff0000", T("tooltip Raw Adjust Window Palette Rot")},
    {79, -1, D::ePALETTE_ORANGE, -100, 100, 0, T("Orange"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #ff7f00", T("tooltip Raw Adjust Window Palette Orange")},
    {80, -1, D::ePALETTE_YELLOW, -100, 100, 0, T("Gelb"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #ffff00", T("tooltip Raw Adjust Window Palette Gelb")},
    {81, -1, D::ePALETTE_GREEN, -100, 100, 0, T("Grün"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #00ff00", T("tooltip Raw Adjust Window Palette Grün")},
    {82, -1, D::ePALETTE_CYAN, -100, 100, 0, T("Himmelblau"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #007fff", T("tooltip Raw Adjust Window Palette Himmelblau")},
    {83, -1, D::ePALETTE_BLUE, -100, 100, 0, T("Königsblau"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #0000ff", T("tooltip Raw Adjust Window Palette Königsblau")},
    {84, -1, D::ePALETTE_PURPLE, -100, 100, 0, T("Violett"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #7f00ff", T("tooltip Raw Adjust Window Palette Violett")},
    {85, -1, D::ePALETTE_MAGENTA, -100, 100, 0, T("Magenta"), T("schwach"), T("stark"), "%", "stop:0 #7f7f7f, stop:1 #ff00ff", T("tooltip Raw Adjust Window Palette Magenta")},
    {86, -1, D::ePALETTE_LUM_RED, -100, 100, 0, T("Rot"), T("schwach"), T("stark"), "%", "stop:0 #3f0000, stop:1 #ff9f9f", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {87, -1, D::ePALETTE_LUM_ORANGE, -100, 100, 0, T("Orange"), T("schwach"), T("stark"), "%", "stop:0 #3f1f00, stop:1 #ffbf9f", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {88, -1, D::ePALETTE_LUM_YELLOW, -100, 100, 0, T("Gelb"), T("schwach"), T("stark"), "%", "stop:0 #3f3f00, stop:1 #ffff9f", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {89, -1, D::ePALETTE_LUM_GREEN, -100, 100, 0, T("Grün"), T("schwach"), T("stark"), "%", "stop:0 #003f00, stop:1 #9fff9f", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {90, -1, D::ePALETTE_LUM_CYAN, -100, 100, 0, T("Himmelblau"), T("schwach"), T("stark"), "%", "stop:0 #001f3f, stop:1 #9fbfff", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {91, -1, D::ePALETTE_LUM_BLUE, -100, 100, 0, T("Königsblau"), T("schwach"), T("stark"), "%", "stop:0 #00003f, stop:1 #9f9fff", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {92, -1, D::ePALETTE_LUM_PURPLE, -100, 100, 0, T("Violett"), T("schwach"), T("stark"), "%", "stop:0 #1f003f, stop:1 #bf9fff", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {93, -1, D::ePALETTE_LUM_MAGENTA, -100, 100, 0, T("Magenta"), T("schwach"), T("stark"), "%", "stop:0 #3f003f, stop:1 #ff9fff", T("tooltip Raw Adjust Window Palette Luminanz Farbton")},
    {94, -1, D::ePALETTE_HUE_RED, -100, 100, 0, T("Rot"), T("schwach"), T("stark"), "%", "stop:0 #bf00bf, stop:0.5 #bf0000, stop:1 #bf6f00", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {95, -1, D::ePALETTE_HUE_ORANGE, -100, 100, 0, T("Orange"), T("schwach"), T("stark"), "%", "stop:0 #bf0000, stop:0.5 #bf6f00, stop:1 #bfbf00", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {96, -1, D::ePALETTE_HUE_YELLOW, -100, 100, 0, T("Gelb"), T("schwach"), T("stark"), "%", "stop:0 #bf6f00, stop:0.5 #bfbf00, stop:1 #00bf00", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {97, -1, D::ePALETTE_HUE_GREEN, -100, 100, 0, T("Grün"), T("schwach"), T("stark"), "%", "stop:0 #bfbf00, stop:0.5 #00bf00, stop:1 #006fbf", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {98, -1, D::ePALETTE_HUE_CYAN, -100, 100, 0, T("Himmelblau"), T("schwach"), T("stark"), "%", "stop:0 #00bf00, stop:0.5 #006fbf, stop:1 #0000bf", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {99, -1, D::ePALETTE_HUE_BLUE, -100, 100, 0, T("Königsblau"), T("schwach"), T("stark"), "%", "stop:0 #006fbf, stop:0.5 #0000bf, stop:1 #6f00bf", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {100, -1, D::ePALETTE_HUE_PURPLE, -100, 100, 0, T("Violett"), T("schwach"), T("stark"), "%", "stop:0 #0000bf, stop:0.5 #6f00bf, stop:1 #bf00bf", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {101, -1, D::ePALETTE_HUE_MAGENTA, -100, 100, 0, T("Magenta"), T("schwach"), T("stark"), "%", "stop:0 #6f00bf, stop:0.5 #bf00bf, stop:1 #bf0000", T("tooltip Raw Adjust Window Palette Luminanz Farbwinkel")},
    {103, -1, D::eDISTORTION_VIGNETTE, -1000, 1000, 0, T("Randlicht"), T("dunkel"), T("hell"), "‰", "stop:0 #0f0f0f, stop:1 #efefef", T("tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {104, -1, D::eDISTORTION_LENS, -1000, 1000, 0, T("Linsenkorrektur"), T("Tonne"), T("Kissen"), "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {105, -1, D::eDISTORTION_ROTATE, -1200, 1200, 0, T("Drehung"), T("links"), T("rechts"), "'", "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f", T("tooltip Raw Adjust Window Verzeichnung Drehung")},
    {107, -1, D::eDISTORTION_VERTICAL, -1000, 1000, 0, T("Vertikal"), T("vorn"), T("hinten"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {108, -1, D::eDISTORTION_HORIZONTAL, -1000, 1000, 0, T("Horizontal"), T("links"), T("rechts"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {109, -1, D::eDISTORTION_ZOOM, 500, 1500, 1000, T("Zoom"), T("kleiner"), T("größer"), "‰", "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef", T("tooltip Raw Adjust Window Verzeichnung Zoom")},
    {110, -1, D::eDISTORTION_TRAPEZV, -1000, 1000, 0, T("Trapez L-R"), T("links"), T("rechts"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {111, -1, D::eDISTORTION_TRAPEZH, -1000, 1000, 0, T("Trapez O-U"), T("oben"), T("unten"), "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {112, -1, D::eDISTORTION_STRETCHH, -1000, 1000, 0, T("Strecken L-R"), T("links"), T("rechts"), "‰", "stop:0 #2f2f2f, stop:1 #dfdfdf", T("tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {113, -1, D::eDISTORTION_STRETCHV, -1000, 1000, 0, T("Strecken O-U"), T("oben"), T("unten"), "‰", "stop:0 #2f2f2f, stop:1 #dfdfdf", T("tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {114, -1, D::eDISTORTION_ASPECT, -1000, 1000, 0, T("Aspekt"), T("schmal"), T("breit"), "‰", "stop:0 #7f7f7f, stop:1 #7f7f7f", T("tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {115, -1, D::eDISTORTION_SCROLLH, -1000, 1000, 0, T("Verschiebung L-R"), T("links"), T("rechts "), "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {116, -1, D::eDISTORTION_SCROLLV, -1000, 1000, 0, T("Verschiebung O-U"), T("oben"), T("unten"), "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {118, 250, D::eFX_FOG, 0, 100, 0, T("Dunst & Nebel"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX DunstNebel")},
    {119, 20, D::eFX_HIGHLIGHTS, 0, 100, 0, T("Spitzlichter retten"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {120, 500, D::eFX_VEILINGGLARE, 0, 100, 0, T("Streulicht reduzieren"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Streulicht reduzieren")},
    {121, 500, D::eFX_POLFILTER, 0, 100, 0, T("Polfilter"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Polfilter")},
    {122, 50, D::eFX_GAUSS_BLUR, 0, 100, 0, T("Gauss-Blur"), T("aus"), T("stark"), "%", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window FX Gauss-Blur")},
    {131, 50, D::eFX_GAUSS_BLUR_COLOR, 0, 100, 0, T("Gauss-Blur Farbe"), T("aus"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Gauss-Blur Farbe")},
    {132, 50, D::eFX_VELVET_BLUR, 0, 100, 0, T("Samt-Weichzeichnung"), T("aus"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Velvet-Blur")},
    {123, 50, D::eFX_AURA, 0, 100, 0, T("Aura"), T("keine"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Aura")},
    {133, 50, D::eFX_INTENSEGLOW, 0, 100, 0, T("Intensives Leuchten"), T("aus"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX IntenseGlow")},
    {124, -1, D::eFX_SEPIA, 0, 100, 0, T("Sepia"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Sepia")},
    {125, 20, D::eFX_GRAIN, 0, 100, 0, T("Filmkorn"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window FX Filmkorn")},
    {134, 10, D::eFX_DITHERING, 0, 100, 0, T("Dithering"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Dithering")},
    {126, -1, D::eFX_FRACTALGRAIN, 0, 100, 0, T("Alterung"), T("normal"), T("alt"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Alterung")},
    {135, 50, D::eFX_STYLE_LOWKEY, 0, 100, 0, T("Low-Key"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style LowKey")},
    {136, 50, D::eFX_STYLE_HIGHKEY, 0, 100, 0, T("High-Key"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style HighKey")},
    {137, 50, D::eFX_STYLE_LOMO, 0, 100, 0, T("Lomografie"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style Lomografie")},
    {138, 50, D::eFX_STYLE_INFRARED, 0, 100, 0, T("Infrarot"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style Infrarot")},
    {139, 50, D::eFX_STYLE_BUTTERCREAM, 0, 100, 0, T("Buttercream"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style Buttercream")},
    {140, 50, D::eFX_STYLE_HOLGA, 0, 100, 0, T("Plastiklinse"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style Plastiklinse")},
    {141, 50, D::eFX_STYLE_ORTON, 0, 100, 0, T("Weiches Licht"), T("schwach"), T("stark"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window FX Style Weiches Licht")},
    {127, -1, D::eFX_ND_TOP, -100, 100, 0, T("Verlauf oben"), T("dunkel"), T("hell"), "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", T("tooltip Raw Adjust Window FX Verlauf Oben")},
    {128, -1, D::eFX_ND_BOTTOM, -100, 100, 0, T("Verlauf unten"), T("dunkel"), T("hell"), "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", T("tooltip Raw Adjust Window FX Verlauf Unten")},
    {129, -1, D::eFX_ND_LEFT, -100, 100, 0, T("Verlauf links"), T("dunkel"), T("hell"), "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", T("tooltip Raw Adjust Window FX Verlauf Links")},
    {130, -1, D::eFX_ND_RIGHT, -100, 100, 0, T("Verlauf rechts"), T("dunkel"), T("hell"), "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", T("tooltip Raw Adjust Window FX Verlauf Rechts")},
    {143, -1, D::eCOLORFILTER_RED, 0, 100, 0, T("Farbfilter Rot"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #ff2f2f", T("tooltip Raw Adjust Window Farbfilter Rot")},
    {144, -1, D::eCOLORFILTER_ORANGE, 0, 100, 0, T("Farbfilter Orange"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #ff9f2f", T("tooltip Raw Adjust Window Farbfilter Orange")},
    {145, -1, D::eCOLORFILTER_YELLOW, 0, 100, 0, T("Farbfilter Gelb"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #ffff2f", T("tooltip Raw Adjust Window Farbfilter Gelb")},
    {146, -1, D::eCOLORFILTER_YELLOGREEN, 0, 100, 0, T("Farbfilter Gelb-Grün"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #9fff2f", T("tooltip Raw Adjust Window Farbfilter Gelb-Grün")},
    {147, -1, D::eCOLORFILTER_GREEN, 0, 100, 0, T("Farbfilter Grün"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #2fff2f", T("tooltip Raw Adjust Window Farbfilter Grün")},
    {148, -1, D::eCOLORFILTER_CYAN, 0, 100, 0, T("Farbfilter Cyan"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #2fffff", T("tooltip Raw Adjust Window Farbfilter Cyan")},
    {149, -1, D::eCOLORFILTER_BLUE, 0, 100, 0, T("Farbfilter Blau"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #2f2fff", T("tooltip Raw Adjust Window Farbfilter Blau")},
    {150, -1, D::eCOLORFILTER_PURPLE, 0, 100, 0, T("Farbfilter Violett"), T("gering"), T("hoch"), "%", "stop:0 #7f7f7f, stop:1 #ff2fff", T("tooltip Raw Adjust Window Farbfilter Violett")},
    {151, -1, D::eAI_JPGARTIFACTS, 0, 100, 0, T("JPG Artefakte"), T("mehr"), T("weniger"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI JpgArtifacts")},
    {152, -1, D::eAI_OPTIMIZE, 0, 100, 0, T("Optimieren"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI Optimize")},
    {153, -1, D::eAI_COMPRESS, 0, 100, 0, T("Komprimieren"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI Compress")},
    {154, -1, D::eAI_MICRODETAILS, 0, 100, 0, T("Mikrodetails"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI Mikrodetails")},
    {156, -1, D::eAI_SUNLIGHT, 0, 100, 0, T("Sonnenlicht"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI Sunlight")},
    {155, -1, D::eAI_DAYTONIGHT, 0, 100, 0, T("Mondlicht"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI DayToNight")},
    {157, -1, D::eAI_SHARPEN, 0, 100, 0, T("Schaerfen"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window AI Sharpen")},
    {158, -1, D::eAI_DENOISE, 0, 100, 0, T("Entrauschen"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", T("tooltip Raw Adjust Window AI Denoise")},
    {159, -1, D::eAI_GLAMOUR, 0, 100, 0, T("Glamour"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI Glamour")},
    {160, -1, D::eAI_DETAILS, 0, 100, 0, T("Details"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI Details")},
    {161, -1, D::eAI_COLORBALANCE, 0, 100, 0, T("ColorBalance"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI ColorBalance")},
    {162, -1, D::eAI_COLORAGE, 0, 100, 0, T("Farbe altern"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI ColorAge")},
    {163, -1, D::eAI_BLUESHADOW, 0, 100, 0, T("Blaue Schatten reduzieren"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI BlueShadow")},
    {164, -1, D::eAI_DEHAZE, 0, 100, 0, T("Dunst reduzieren"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI DeHaze")},
    {165, -1, D::eAI_HDRCONTRAST, 0, 100, 0, T("HDR Kontrast"), T("gering"), T("hoch"), "%", "stop:0 #3f3f3f, stop:1 #bfbfbf", T("tooltip Raw Adjust Window AI HDRContrast")},
};
// clang-format on
#undef T

QString Tr(const char* context, const char* text) {
  return *text ? QCoreApplication::translate(context, text) : QString();
}

}  // namespace

CRawModuleSliderDescContainer::CRawModuleSliderDescContainer() {
  constexpr const char* kContext = "CRawModuleSliderDescContainer";
  for (const SSliderRow& r : kSliders) {
    SRawModuleSliderDesc d({r.item, r.minImageSize, r.value}, r.min, r.max, r.def, Tr(kContext, r.label),
                           Tr(kContext, r.left), Tr(kContext, r.right), QString::fromUtf8(r.unit),
                           QString::fromLatin1(r.gradient), Tr(kContext, r.toolTip));
    if (*r.toolTip) d.pToolTipKey = r.toolTip;
    Add(d);
  }
}

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer() {
  const struct {
    int32_t item;
    int value;
    const char* border;
  } rows[] = {{1, D::eWHITEBALANCE_RED, "#bf2f2f"},
              {2, D::eWHITEBALANCE_GREEN, "#1f6f1f"},
              {3, D::eWHITEBALANCE_BLUE, "#3f3fdf"}};
  for (const auto& r : rows) {
    SRawModuleSpinBoxDesc d;
    d.iItem = r.item;
    d.iMinImageSize = -1;
    d.eValue = r.value;
    d.iMin = 0;
    d.iMax = 255;
    d.iDefault = 255;
    d.strStyleSheet = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                          .arg(QColor(QString::fromLatin1(r.border)).name());
    d.pToolTipKey =
        QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe");
    d.strToolTip = QCoreApplication::translate("CRawModuleSpinBoxDescContainer", d.pToolTipKey);
    Add(d);
  }
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer() {
  const struct {
    int32_t item;
    int value;
    bool def;
    int32_t param;
    const char *label, *toolTip;
  } rows[] = {
      {117, D::eDISTORTION_AUTOFIT, true, 20,
       QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
       QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
      {142, D::ePANORAMA_MODE, false, 15,
       QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
       QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")},
  };
  for (const auto& r : rows) {
    SRawModuleCheckBoxDesc d;
    d.iItem = r.item;
    d.iMinImageSize = -1;
    d.eValue = r.value;
    d.bDefault = r.def;
    d.iParam = r.param;
    d.strLabel = QCoreApplication::translate("CRawModuleCheckBoxDescContainer", r.label);
    d.strToolTip = QCoreApplication::translate("CRawModuleCheckBoxDescContainer", r.toolTip);
    d.pToolTipKey = r.toolTip;
    Add(d);
  }
}

CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent) : QObject(parent) {}

void CRawModuleValueContainer::WriteDefaults(SRawModuleData& data) const {
  for (int i = 0; i < m_Sliders.GetCount(); ++i) {
    const SRawModuleSliderDesc& d = m_Sliders.GetAt(i);
    data.Values.SetValue(d.eValue, d.DefaultFraction());
  }
  for (int i = 0; i < m_SpinBoxes.GetCount(); ++i) {
    const SRawModuleSpinBoxDesc& d = m_SpinBoxes.GetAt(i);
    data.Values.SetValue(d.eValue, d.DefaultFraction());
  }
  for (int i = 0; i < m_CheckBoxes.GetCount(); ++i) {
    const SRawModuleCheckBoxDesc& d = m_CheckBoxes.GetAt(i);
    data.Values.SetFlag(d.eValue, d.bDefault);
  }
}

const SRawModuleValueFloatDesc* CRawModuleValueContainer::FindFloatByItem(int32_t item) const {
  if (const SRawModuleSliderDesc* s = m_Sliders.FindByItem(item)) return s;
  return m_SpinBoxes.FindByItem(item);
}

SRawModuleData RawModuleDefaultData() {
  SRawModuleData data;
  CRawModuleValueContainer().WriteDefaults(data);
  return data;
}
