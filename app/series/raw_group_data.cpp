#include "series/raw_group_data.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include "series/raw_value_tables.h"

namespace {

constexpr char kContext[] = "CRawModuleGroupData";

// The group names, translated in the context of the group data.
const char* const kGroupNames[eGRP_COUNT] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "AI"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

struct SPresetSetting {
  int item, position;
};
struct SPresetRow {
  int group;
  const char* key;  // null: a separator
  std::initializer_list<SPresetSetting> settings;
};

#define T(text) QT_TRANSLATE_NOOP("CRawModuleGroupData", text)
// Settings are the items' slider or spin box positions; values a row does
// not name keep their defaults.
const SPresetRow kPresets[] = {
    {0, T("RAWPreset eGRP_WHITEBALANCE warm"), {{0, 8000}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE sehr warm"), {{0, 13000}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE kühl"), {{0, 4000}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE sehr kühl"), {{0, 2000}}},
    {0, nullptr, {}},
    {0, T("RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren"), {{2, 247}, {3, 247}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren"), {{2, 247}, {3, 240}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren"), {{3, 240}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren"), {{1, 247}, {3, 247}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren"), {{1, 240}}},
    {0, T("RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren"), {{1, 247}, {2, 247}}},
    {1, T("RAWPreset eGRP_DENOISE sehr leicht entrauschen"), {{6, 60}, {7, 10}, {8, 5}}},
    {1, T("RAWPreset eGRP_DENOISE leicht entrauschen"), {{6, 110}, {7, 15}, {8, 10}}},
    {1, T("RAWPreset eGRP_DENOISE stark entrauschen"), {{5, 4}, {6, 155}, {7, 25}, {8, 20}}},
    {1, T("RAWPreset eGRP_DENOISE stärker entrauschen"), {{5, 5}, {6, 230}, {7, 35}, {8, 30}}},
    {1, T("RAWPreset eGRP_DENOISE sehr stark entrauschen"), {{5, 6}, {6, 310}, {7, 50}, {8, 40}}},
    {1, nullptr, {}},
    {1, T("RAWPreset eGRP_DENOISE nur Farbe entrauschen"), {{7, 85}, {8, 70}}},
    {1, T("RAWPreset eGRP_DENOISE Hotpixel reduzieren"), {{11, 550}}},
    {1, nullptr, {}},
    {1, T("RAWPreset eGRP_DENOISE leicht schärfen"), {{13, 300}}},
    {1, T("RAWPreset eGRP_DENOISE stark schärfen"), {{5, 5}, {13, 550}}},
    {1, T("RAWPreset eGRP_DENOISE intensiv schärfen"), {{5, 8}, {13, 800}}},
    {1, nullptr, {}},
    {1, T("RAWPreset eGRP_DENOISE leicht glätten"), {{10, 200}}},
    {1, T("RAWPreset eGRP_DENOISE stark glätten"), {{10, 500}}},
    {1, T("RAWPreset eGRP_DENOISE intensiv glätten"), {{10, 850}}},
    {2, T("RAWPreset eGRP_COLORBALANCE roter Farbton"), {{17, 20}, {18, -5}, {19, -10}}},
    {2, T("RAWPreset eGRP_COLORBALANCE grüner Farbton"), {{17, -10}, {18, 20}, {19, -5}}},
    {2, T("RAWPreset eGRP_COLORBALANCE blauer Farbton"), {{17, -10}, {18, -5}, {19, 20}}},
    {2, nullptr, {}},
    {2,
     T("RAWPreset eGRP_COLORBALANCE cross color 1"),
     {{20, -10}, {21, -80}, {22, -10}, {24, 20}, {25, 80}, {26, 10}}},
    {2, T("RAWPreset eGRP_COLORBALANCE cross color 2"), {{21, -10}, {22, -90}, {24, 20}, {26, 75}}},
    {2, T("RAWPreset eGRP_COLORBALANCE cross color 3"), {{20, -10}, {23, -70}, {24, 20}, {27, 95}}},
    {2, nullptr, {}},
    {2, T("RAWPreset eGRP_COLORBALANCE komprimiert"), {{20, -25}, {24, 20}}},
    {2, T("RAWPreset eGRP_COLORBALANCE stark komprimiert"), {{20, -60}, {24, 45}}},
    {2, T("RAWPreset eGRP_COLORBALANCE kontrast"), {{20, 25}, {24, -20}}},
    {2, T("RAWPreset eGRP_COLORBALANCE hoher kontrast"), {{20, 60}, {24, -45}}},
    {3, T("RAWPreset eGRP_EXPOSE brillant"), {{33, 35}, {34, -10}}},
    {3, T("RAWPreset eGRP_EXPOSE dramatisch"), {{33, 45}, {35, 65}, {39, 50}}},
    {3, nullptr, {}},
    {3, T("RAWPreset eGRP_EXPOSE hell"), {{32, 20}, {35, 50}}},
    {3, T("RAWPreset eGRP_EXPOSE sehr hell"), {{32, 35}, {35, 80}}},
    {3, T("RAWPreset eGRP_EXPOSE dunkel"), {{34, -10}, {35, -80}}},
    {3, T("RAWPreset eGRP_EXPOSE sehr dunkel"), {{34, -25}, {35, -95}}},
    {3, nullptr, {}},
    {3, T("RAWPreset eGRP_EXPOSE Spitzlichter reduzieren"), {{35, 10}, {38, -35}, {41, 30}}},
    {3, T("RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren"), {{35, 25}, {38, -80}, {41, 50}}},
    {3, T("RAWPreset eGRP_EXPOSE Schatten aufhellen"), {{37, 25}, {40, 30}}},
    {3, T("RAWPreset eGRP_EXPOSE Schatten stark aufhellen"), {{37, 60}, {40, 50}}},
    {3, nullptr, {}},
    {3, T("RAWPreset eGRP_EXPOSE bleichen"), {{34, 20}, {37, -90}, {38, 40}}},
    {3, T("RAWPreset eGRP_EXPOSE normalisieren"), {{40, 40}, {41, 40}}},
    {3, T("RAWPreset eGRP_EXPOSE stark normalisieren"), {{40, 95}, {41, 95}}},
    {4, T("RAWPreset eGRP_DETAIL Details erhöhen"), {{47, 85}}},
    {4, T("RAWPreset eGRP_DETAIL Details stark erhöhen"), {{47, 170}, {51, 50}}},
    {4, T("RAWPreset eGRP_DETAIL Details reduzieren"), {{47, -60}}},
    {4, T("RAWPreset eGRP_DETAIL Details stark reduzieren"), {{47, -95}, {51, -100}}},
    {4, nullptr, {}},
    {4, T("RAWPreset eGRP_DETAIL Mikrodetails verstärken"), {{51, 160}}},
    {4, T("RAWPreset eGRP_DETAIL intensive Mikrodetails"), {{47, 20}, {51, 210}}},
    {4, T("RAWPreset eGRP_DETAIL Mikrodetails reduzieren"), {{51, -60}}},
    {4, T("RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren"), {{47, -10}, {51, -95}}},
    {4, nullptr, {}},
    {4, T("RAWPreset eGRP_DETAIL weiche Details"), {{55, 50}}},
    {5, T("RAWPreset eGRP_COLORFILTER Rotfilter (gering)"), {{143, 35}}},
    {5, T("RAWPreset eGRP_COLORFILTER Rotfilter (stark)"), {{143, 75}}},
    {5, T("RAWPreset eGRP_COLORFILTER Orangefilter"), {{144, 60}}},
    {5, T("RAWPreset eGRP_COLORFILTER Orange-Gelbfilter"), {{144, 30}, {145, 30}}},
    {5, T("RAWPreset eGRP_COLORFILTER Gelbfilter"), {{145, 60}}},
    {5, T("RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)"), {{146, 30}}},
    {5, T("RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)"), {{146, 70}}},
    {5, T("RAWPreset eGRP_COLORFILTER Grünfilter"), {{147, 60}}},
    {5, T("RAWPreset eGRP_COLORFILTER Türkisfilter"), {{148, 60}}},
    {5, T("RAWPreset eGRP_COLORFILTER Blaufilter (leicht)"), {{149, 40}}},
    {5, T("RAWPreset eGRP_COLORFILTER Blaufilter (stark)"), {{149, 75}}},
    {5, T("RAWPreset eGRP_COLORFILTER Violettfilter"), {{150, 60}}},
    {6, T("RAWPreset eGRP_COLOR Farbe etwas verstärken"), {{60, 25}, {61, 105}}},
    {6, T("RAWPreset eGRP_COLOR Farbe deutlich verstärken"), {{60, 75}, {61, 110}}},
    {6, nullptr, {}},
    {6, T("RAWPreset eGRP_COLOR Farbe etwas reduzieren"), {{60, -45}, {61, 95}}},
    {6, T("RAWPreset eGRP_COLOR Farbe deutlich reduzieren"), {{60, -75}, {61, 90}}},
    {6, nullptr, {}},
    {6, T("RAWPreset eGRP_COLOR Sommerlich"), {{66, 80}, {67, 40}}},
    {6, T("RAWPreset eGRP_COLOR Winterlich"), {{60, -40}, {65, 10}, {67, 40}, {68, 80}}},
    {6, T("RAWPreset eGRP_COLOR Pastell"), {{64, 50}, {65, 25}}},
    {6, nullptr, {}},
    {6, T("RAWPreset eGRP_COLOR CA leicht reduzieren"), {{59, 25}}},
    {6, T("RAWPreset eGRP_COLOR CA stark reduzieren"), {{59, 60}}},
    {6, nullptr, {}},
    {6, T("RAWPreset eGRP_COLOR Beugung Magenta-Grün"), {{56, 340}, {59, 10}}},
    {6, T("RAWPreset eGRP_COLOR Beugung Gelb-Blau"), {{57, 340}, {59, 10}}},
    {6, T("RAWPreset eGRP_COLOR Beugung Cyan-Red"), {{58, 340}, {59, 10}}},
    {7, T("RAWPreset eGRP_PALETTE tiefes Rot"), {{78, 80}, {79, 65}, {80, 25}, {85, 20}}},
    {7, T("RAWPreset eGRP_PALETTE Organisch"), {{78, 5}, {79, 15}, {80, 35}, {81, 45}}},
    {7, T("RAWPreset eGRP_PALETTE intensives Grün"), {{80, 30}, {81, 95}}},
    {7, T("RAWPreset eGRP_PALETTE intensives Himmelblau"), {{82, 35}, {83, 75}, {84, 5}}},
    {7, nullptr, {}},
    {7,
     T("RAWPreset eGRP_PALETTE warme Farbtöne"),
     {{78, 75}, {79, 60}, {80, 35}, {81, 5}, {82, -5}, {83, -15}, {84, -10}, {85, 15}}},
    {7,
     T("RAWPreset eGRP_PALETTE frische Farbtöne"),
     {{78, -40}, {79, -35}, {80, -25}, {81, -10}, {82, 25}, {83, 45}, {84, 10}, {85, -25}}},
    {8, T("RAWPreset eGRP_DISTORTION Randlicht aufhellen"), {{103, 400}}},
    {8, T("RAWPreset eGRP_DISTORTION Randlicht stark aufhellen"), {{103, 750}}},
    {8, T("RAWPreset eGRP_DISTORTION Randlicht abdunkeln"), {{103, -400}}},
    {8, T("RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln"), {{103, -750}}},
    {8, nullptr, {}},
    {8, T("RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen"), {{104, -200}}},
    {8, T("RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen"), {{104, -450}}},
    {8, T("RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen"), {{104, 200}}},
    {8, T("RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen"), {{104, 450}}},
    {8, nullptr, {}},
    {8, T("RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern"), {{109, 900}}},
    {8, T("RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern"), {{109, 800}}},
    {8, nullptr, {}},
    {8, T("RAWPreset eGRP_DISTORTION 10% breiter"), {{114, 100}}},
    {8, T("RAWPreset eGRP_DISTORTION 10% schmaler"), {{114, -100}}},
    {8, nullptr, {}},
    {8, T("RAWPreset eGRP_DISTORTION nach hinten kippen"), {{111, 200}}},
    {8, T("RAWPreset eGRP_DISTORTION nach vorne kippen"), {{111, -200}}},
    {8, T("RAWPreset eGRP_DISTORTION nach links kippen"), {{110, 200}}},
    {8, T("RAWPreset eGRP_DISTORTION nach rechts kippen"), {{110, -200}}},
    {9, T("RAWPreset eGRP_FX Dunst leicht reduzieren"), {{118, 15}, {119, 5}}},
    {9, T("RAWPreset eGRP_FX Dunst stark reduzieren"), {{118, 45}, {119, 10}}},
    {9, T("RAWPreset eGRP_FX Dunst intensiv reduzieren"), {{118, 75}, {119, 20}}},
    {9, nullptr, {}},
    {9, T("RAWPreset eGRP_FX schwacher Polfilter"), {{121, 25}}},
    {9, T("RAWPreset eGRP_FX starker Polfilter"), {{121, 55}}},
    {9, nullptr, {}},
    {9, T("RAWPreset eGRP_FX Altes Foto"), {{124, 15}, {125, 5}, {126, 30}}},
    {9,
     T("RAWPreset eGRP_FX sehr altes Foto"),
     {{124, 40}, {125, 25}, {126, 60}, {127, 10}, {128, 10}, {129, 10}, {130, 10}}},
    {9, nullptr, {}},
    {9, T("RAWPreset eGRP_FX leuchtend"), {{120, 30}, {123, 50}}},
    {9, T("RAWPreset eGRP_FX intensiv leuchtend"), {{120, 65}, {123, 80}}},
    {9, T("RAWPreset eGRP_FX weich"), {{120, 20}, {122, 25}}},
    {9, T("RAWPreset eGRP_FX sehr weich"), {{120, 50}, {122, 45}}},
    {9, nullptr, {}},
    {9, T("RAWPreset eGRP_FX schwacher ND Verlaufsfilter"), {{127, -15}}},
    {9, T("RAWPreset eGRP_FX starker ND Verlaufsfilter"), {{127, -35}}},
    {10, T("RAWPreset eGRP_AI Jpg Reparieren"), {{161, 20}, {151, 50}, {160, 30}}},
    {10, T("RAWPreset eGRP_AI Jpg intensiv Reparieren"), {{161, 35}, {151, 90}, {160, 60}}},
    {10, nullptr, {}},
    {10, T("RAWPreset eGRP_AI Details"), {{154, 25}, {160, 40}}},
    {10, T("RAWPreset eGRP_AI Intensive Details"), {{154, 50}, {160, 80}}},
    {10, T("RAWPreset eGRP_AI Optimieren"), {{158, 25}, {152, 90}, {157, 25}}},
    {10, nullptr, {}},
    {10, T("RAWPreset eGRP_AI Ausgeblichene Farben"), {{161, 25}, {162, 80}}},
    {10, T("RAWPreset eGRP_AI Glamour Look"), {{158, 50}, {152, 25}, {159, 75}}},
    {10, nullptr, {}},
    {10, T("RAWPreset eGRP_AI Mondnacht"), {{158, 25}, {152, 40}, {155, 95}}},
    {10, T("RAWPreset eGRP_AI Sonnenlicht"), {{152, 25}, {159, 15}, {156, 95}}},
};
#undef T

struct SLayoutRow {
  int group;
  struct {
    int32_t item, height;
    bool line;
    const char* text;
  } entry;
};

#define T(text) QT_TRANSLATE_NOOP("CRawModuleGroupData", text)
// Per group in order: separators (170, height, line), headlines (171) and
// the item ids of the controls.
const SLayoutRow kLayout[] = {
    {0, {170, 0, true, nullptr}},
    {0, {171, -1, false, T("Chromatische Adaption")}},
    {0, {0, -1, false, nullptr}},
    {0, {170, 10, false, nullptr}},
    {0, {4, -1, false, nullptr}},
    {1, {170, 0, true, nullptr}},
    {1, {171, -1, false, T("Präzision")}},
    {1, {5, -1, false, nullptr}},
    {1, {170, 30, true, nullptr}},
    {1, {171, -1, false, T("Bildrauschen")}},
    {1, {6, -1, false, nullptr}},
    {1, {170, 10, false, nullptr}},
    {1, {7, -1, false, nullptr}},
    {1, {8, -1, false, nullptr}},
    {1, {170, 10, false, nullptr}},
    {1, {9, -1, false, nullptr}},
    {1, {10, -1, false, nullptr}},
    {1, {11, -1, false, nullptr}},
    {1, {170, 30, true, nullptr}},
    {1, {171, -1, false, T("Bildschärfe")}},
    {1, {13, -1, false, nullptr}},
    {2, {170, 0, true, nullptr}},
    {2, {171, -1, false, T("Balance")}},
    {2, {17, -1, false, nullptr}},
    {2, {18, -1, false, nullptr}},
    {2, {19, -1, false, nullptr}},
    {2, {170, 30, true, nullptr}},
    {2, {171, -1, false, T("Weißkorrektur")}},
    {2, {20, -1, false, nullptr}},
    {2, {21, -1, false, nullptr}},
    {2, {22, -1, false, nullptr}},
    {2, {23, -1, false, nullptr}},
    {2, {170, 30, true, nullptr}},
    {2, {171, -1, false, T("Schwarzkorrektur")}},
    {2, {24, -1, false, nullptr}},
    {2, {25, -1, false, nullptr}},
    {2, {26, -1, false, nullptr}},
    {2, {27, -1, false, nullptr}},
    {3, {170, 0, true, nullptr}},
    {3, {171, -1, false, T("EV-Wert")}},
    {3, {31, -1, false, nullptr}},
    {3, {32, -1, false, nullptr}},
    {3, {170, 30, true, nullptr}},
    {3, {171, -1, false, T("Helligkeit & Kontrast")}},
    {3, {33, -1, false, nullptr}},
    {3, {34, -1, false, nullptr}},
    {3, {35, -1, false, nullptr}},
    {3, {170, 10, false, nullptr}},
    {3, {36, -1, false, nullptr}},
    {3, {39, -1, false, nullptr}},
    {3, {170, 30, true, nullptr}},
    {3, {171, -1, false, T("Schatten & Licht")}},
    {3, {44, -1, false, nullptr}},
    {3, {37, -1, false, nullptr}},
    {3, {38, -1, false, nullptr}},
    {3, {45, -1, false, nullptr}},
    {3, {170, 30, true, nullptr}},
    {3, {171, -1, false, T("Schwarz- & Weisspunkt")}},
    {3, {40, -1, false, nullptr}},
    {3, {41, -1, false, nullptr}},
    {3, {42, -1, false, nullptr}},
    {3, {43, -1, false, nullptr}},
    {4, {170, 0, true, nullptr}},
    {4, {171, -1, false, T("Details")}},
    {4, {47, -1, false, nullptr}},
    {4, {170, 10, false, nullptr}},
    {4, {48, -1, false, nullptr}},
    {4, {49, -1, false, nullptr}},
    {4, {50, -1, false, nullptr}},
    {4, {170, 30, true, nullptr}},
    {4, {171, -1, false, T("Mikrodetails")}},
    {4, {51, -1, false, nullptr}},
    {4, {170, 10, false, nullptr}},
    {4, {52, -1, false, nullptr}},
    {4, {53, -1, false, nullptr}},
    {4, {54, -1, false, nullptr}},
    {4, {170, 30, true, nullptr}},
    {4, {171, -1, false, T("Weiche Details")}},
    {4, {55, -1, false, nullptr}},
    {5, {170, 0, true, nullptr}},
    {5, {143, -1, false, nullptr}},
    {5, {144, -1, false, nullptr}},
    {5, {145, -1, false, nullptr}},
    {5, {146, -1, false, nullptr}},
    {5, {147, -1, false, nullptr}},
    {5, {148, -1, false, nullptr}},
    {5, {149, -1, false, nullptr}},
    {5, {150, -1, false, nullptr}},
    {6, {170, 0, true, nullptr}},
    {6, {171, -1, false, T("Farbfehlerkorrektur")}},
    {6, {56, -1, false, nullptr}},
    {6, {57, -1, false, nullptr}},
    {6, {58, -1, false, nullptr}},
    {6, {59, -1, false, nullptr}},
    {6, {170, 30, true, nullptr}},
    {6, {171, -1, false, T("Farbe")}},
    {6, {60, -1, false, nullptr}},
    {6, {71, -1, false, nullptr}},
    {6, {61, -1, false, nullptr}},
    {6, {62, -1, false, nullptr}},
    {6, {63, -1, false, nullptr}},
    {6, {170, 30, true, nullptr}},
    {6, {171, -1, false, T("Farb FX")}},
    {6, {64, -1, false, nullptr}},
    {6, {65, -1, false, nullptr}},
    {6, {69, -1, false, nullptr}},
    {6, {70, -1, false, nullptr}},
    {6, {170, 30, true, nullptr}},
    {6, {171, -1, false, T("Farbkanäle")}},
    {6, {66, -1, false, nullptr}},
    {6, {67, -1, false, nullptr}},
    {6, {68, -1, false, nullptr}},
    {7, {170, 0, true, nullptr}},
    {7, {171, -1, false, T("Farbpalette")}},
    {7, {78, -1, false, nullptr}},
    {7, {79, -1, false, nullptr}},
    {7, {80, -1, false, nullptr}},
    {7, {81, -1, false, nullptr}},
    {7, {82, -1, false, nullptr}},
    {7, {83, -1, false, nullptr}},
    {7, {84, -1, false, nullptr}},
    {7, {85, -1, false, nullptr}},
    {8, {170, 0, true, nullptr}},
    {8, {102, -1, false, nullptr}},
    {8, {170, 15, true, nullptr}},
    {8, {171, -1, false, T("Objektiv-Verzeichnung")}},
    {8, {104, -1, false, nullptr}},
    {8, {103, -1, false, nullptr}},
    {8, {170, 30, true, nullptr}},
    {8, {171, -1, false, T("Horizont & Perspektive")}},
    {8, {106, -1, false, nullptr}},
    {8, {107, -1, false, nullptr}},
    {8, {108, -1, false, nullptr}},
    {8, {109, -1, false, nullptr}},
    {8, {170, 30, true, nullptr}},
    {8, {171, -1, false, T("Trapez-Korrektur")}},
    {8, {110, -1, false, nullptr}},
    {8, {111, -1, false, nullptr}},
    {8, {112, -1, false, nullptr}},
    {8, {113, -1, false, nullptr}},
    {8, {170, 30, true, nullptr}},
    {8, {171, -1, false, T("Aspekt-Ratio")}},
    {8, {114, -1, false, nullptr}},
    {8, {115, -1, false, nullptr}},
    {8, {116, -1, false, nullptr}},
    {8, {170, 30, false, nullptr}},
    {8, {117, -1, false, nullptr}},
    {9, {170, 0, true, nullptr}},
    {9, {171, -1, false, T("Bildrettung")}},
    {9, {118, -1, false, nullptr}},
    {9, {119, -1, false, nullptr}},
    {9, {120, -1, false, nullptr}},
    {9, {121, -1, false, nullptr}},
    {9, {170, 30, true, nullptr}},
    {9, {171, -1, false, T("Spezial-Effekte")}},
    {9, {122, -1, false, nullptr}},
    {9, {123, -1, false, nullptr}},
    {9, {170, 10, false, nullptr}},
    {9, {124, -1, false, nullptr}},
    {9, {125, -1, false, nullptr}},
    {9, {126, -1, false, nullptr}},
    {9, {170, 30, true, nullptr}},
    {9, {171, -1, false, T("Verläufe")}},
    {9, {127, -1, false, nullptr}},
    {9, {128, -1, false, nullptr}},
    {9, {129, -1, false, nullptr}},
    {9, {130, -1, false, nullptr}},
    {10, {170, 0, true, nullptr}},
    {10, {171, -1, false, T("Bildverbesserung")}},
    {10, {158, -1, false, nullptr}},
    {10, {170, 15, false, nullptr}},
    {10, {163, -1, false, nullptr}},
    {10, {161, -1, false, nullptr}},
    {10, {165, -1, false, nullptr}},
    {10, {153, -1, false, nullptr}},
    {10, {152, -1, false, nullptr}},
    {10, {154, -1, false, nullptr}},
    {10, {170, 15, false, nullptr}},
    {10, {157, -1, false, nullptr}},
    {10, {170, 30, true, nullptr}},
    {10, {171, -1, false, T("Bildreparatur")}},
    {10, {164, -1, false, nullptr}},
    {10, {151, -1, false, nullptr}},
    {10, {160, -1, false, nullptr}},
    {10, {170, 30, true, nullptr}},
    {10, {171, -1, false, T("Bildveraenderung")}},
    {10, {159, -1, false, nullptr}},
    {10, {162, -1, false, nullptr}},
    {10, {170, 15, false, nullptr}},
    {10, {156, -1, false, nullptr}},
    {10, {155, -1, false, nullptr}},
    {11, {142, -1, false, nullptr}},
};
#undef T

}  // namespace

std::vector<uint32_t> g_AvailableGroups;

void AddAvailableGroup(uint32_t group) {
  if (std::find(g_AvailableGroups.begin(), g_AvailableGroups.end(), group) == g_AvailableGroups.end())
    g_AvailableGroups.push_back(group);
}

CRawModuleGroupData::CRawModuleGroupData(const CRawModuleValueContainer& values, const SRawModuleData& defaults,
                                         QObject* parent)
    : QObject(parent), m_Values(values), m_Defaults(defaults) {
  for (int i = 0; i < 32; ++i) m_PresetSlots.append(i);
  CreateGroupLayout();
  for (int g = 0; g < eGRP_COUNT; ++g)
    if (!m_Layouts[g].isEmpty()) AddAvailableGroup(uint32_t(g));
}

CRawModuleGroupData::~CRawModuleGroupData() {
  std::fputs("CRawModuleGroupData::~CRawModuleGroupData\n", stdout);
  std::fflush(stdout);
}

void CRawModuleGroupData::CreateGroupLayout() {
  for (const SLayoutRow& row : kLayout) {
    SRawModuleLayoutItem item;
    item.iItem = row.entry.item;
    item.iHeight = row.entry.height;
    item.bLine = row.entry.line;
    if (row.entry.text) item.strText = QCoreApplication::translate(kContext, row.entry.text);
    AddLayoutItem(row.group, item);
  }
}

void CRawModuleGroupData::AddLayoutItem(int group, const SRawModuleLayoutItem& item) {
  if (group >= 0 && group < eGRP_COUNT) m_Layouts[group].append(item);
}

const QList<SRawModuleLayoutItem>& CRawModuleGroupData::GetLayout(int group) const {
  return group >= 0 && group < eGRP_COUNT ? m_Layouts[group] : m_EmptyLayout;
}

SRawModuleLayoutItem CRawModuleGroupData::GetLayoutItem(int group, int index) const {
  const QList<SRawModuleLayoutItem>& list = GetLayout(group);
  return index >= 0 && index < list.size() ? list[index] : SRawModuleLayoutItem();
}

QString CRawModuleGroupData::GetGroupName(int group) {
  if (group < 0 || group >= eGRP_COUNT) return QStringLiteral("___UNKNOWN___");
  return QCoreApplication::translate(kContext, kGroupNames[group]);
}

QString CRawModuleGroupData::GetDefaultsText() {
  return QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("CRawModuleGroupData", "Defaults"));
}

QString CRawModuleGroupData::GetUserText() {
  return QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("CRawModuleGroupData", "User"));
}

void CRawModuleGroupData::CreateBuiltInPresets() {
  for (const SPresetRow& row : kPresets) {
    SetCurrentGroup(row.group);
    if (!row.key) {
      AddSeparator();
      continue;
    }
    SGroupPreset preset = CreatePreset(QCoreApplication::translate(kContext, row.key));
    for (const SPresetSetting& s : row.settings) SetPresetValue(preset.sData, s.item, s.position);
    AddPreset(preset);
  }
}

void CRawModuleGroupData::SetCurrentGroup(int group) {
  if (group >= 0 && group < eGRP_COUNT) m_iCurrentGroup = group;
}

void CRawModuleGroupData::AddPreset(const SGroupPreset& preset) {
  if (m_iCurrentGroup >= 0 && m_iCurrentGroup < eGRP_COUNT) m_Presets[m_iCurrentGroup].append(preset);
}

void CRawModuleGroupData::AddSeparator() {
  SGroupPreset separator;
  separator.bSeparator = true;
  AddPreset(separator);
}

CRawModuleGroupData::SGroupPreset CRawModuleGroupData::CreatePreset(const QString& name) const {
  SGroupPreset preset;
  preset.sData = m_Defaults;
  preset.strName = name.isEmpty() ? QStringLiteral("Unnamed") : name;
  return preset;
}

bool CRawModuleGroupData::SetPresetValue(SRawModuleData& data, int item, int position) const {
  const SRawModuleValueFloatDesc* d = m_Values.FindFloatByItem(item);
  if (!d) return false;
  data.Values.SetValue(d->eValue, d->Relative(float(position)));
  return true;
}

bool CRawModuleGroupData::SetPresetBool(SRawModuleData& data, int item, bool state) const {
  const SRawModuleCheckBoxDesc* d = m_Values.m_CheckBoxes.FindByItem(item);
  if (!d) return false;
  data.Values.SetFlag(d->eValue, state);
  return true;
}

const QList<CRawModuleGroupData::SGroupPreset>& CRawModuleGroupData::GetPresets(int group) const {
  return group >= 0 && group < eGRP_COUNT ? m_Presets[group] : m_Empty;
}
