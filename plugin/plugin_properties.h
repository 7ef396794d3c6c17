#pragma once
// The plug-in's property list: what a host reads to place it in its filter
// menu and to know which images it takes. Kept in the library's ".pipl"
// section (this system has no resource files).

#include <array>
#include <cstdint>

struct SPluginProperty {
  char vendor[5];
  char key[5];
  const char* text;  // null for a numeric property
  uint32_t number;
};

#if UINTPTR_MAX == 0xFFFFFFFFu
inline constexpr const char* kCodeProperty = "wx86";
#else
inline constexpr const char* kCodeProperty = "8664";
#endif

inline constexpr std::array<SPluginProperty, 9> kPluginProperties{{
    {"8BIM", "kind", "8BFM", 0},
    {"8BIM", "name", "Vexo...", 0},
    {"8BIM", "catg", "Talmery", 0},
    {"8BIM", "vers", nullptr, 0x40000},  // interface version 4.0
    {"8BIM", "code", "PluginMain", 0},   // key: kCodeProperty
    {"8BIM", "mode", nullptr, 0x5000},   // grey and RGB
    {"8BIM", "enbl", "in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)", 0},
    {"8BIM", "ms32", nullptr, 2000000},      // largest image, both ways
    {"8BIM", "flly", nullptr, 0x80000000u},  // filters layers
}};

// Filter case info for the seven cases in the interface's order: flat image
// without and with selection, floating selection, editable transparency
// without and with selection, protected transparency without and with
// selection.
struct SFilterCaseInfo {
  uint8_t inputHandling;
  uint8_t outputHandling;
  uint8_t flags1;
  uint8_t flags2;
};
inline constexpr std::array<SFilterCaseInfo, 7> kFilterCaseInfo{
    {{4, 4, 6, 0}, {4, 4, 14, 0}, {4, 4, 14, 0}, {4, 4, 6, 0}, {4, 4, 14, 0}, {4, 4, 6, 0}, {4, 4, 14, 0}}};
