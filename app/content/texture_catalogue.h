#pragma once
// The system texture catalogue: every built-in texture with its file name,
// texture slot, block size, swatch kind and 8-bit reduction, grouped into the
// eleven families in their load order. Five families are always loaded; six
// need an active add-on that supplies them.

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

enum class ETextureFamily : uint8_t { e2d, eCd0, eCd2, eNat, eLi, eAn, eGr, eSt, eSrm, eSrg, eNn };
inline constexpr int kTextureFamilyCount = 11;

struct STextureFamilyInfo {
  ETextureFamily family;
  const char* name;  // "2d", "cd0", ...
  bool gated;        // loaded only when an active add-on has the family's flag
};
const std::array<STextureFamilyInfo, kTextureFamilyCount>& TextureFamilies();

// One series row of the catalogue: `count` entries named prefix + number
// (`digits` digits, 0: the prefix alone is the base name) + ".dat", on the
// ascending slots from `firstSlot`.
struct STextureSeries {
  ETextureFamily family;
  const char* prefix;
  int firstNumber;
  int count;
  int digits;
  int firstSlot;
  int width;
  int height;
  int kind;
  bool to8Bit;
};
std::span<const STextureSeries> TextureSeries();

struct STextureEntry {
  QString strFile;
  int iSlot = 0;
  int iWidth = 0;
  int iHeight = 0;
  int iBytesPerPixel = 6;
  int iKind = 0;
  bool bTo8Bit = false;
  ETextureFamily family = ETextureFamily::e2d;
};

// All 841 entries in table order.
const std::vector<STextureEntry>& TextureCatalogue();
// The entries of one family in table order.
std::vector<STextureEntry> TextureCatalogueFamily(ETextureFamily family);

// Slots the catalogue loader marks wanted by itself, given the enabled
// families (indexed by ETextureFamily).
std::vector<int> CatalogueWantedSlots(const std::array<bool, kTextureFamilyCount>& enabled);
