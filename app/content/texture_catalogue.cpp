#include "content/texture_catalogue.h"

namespace {
using F = ETextureFamily;

constexpr std::array<STextureFamilyInfo, kTextureFamilyCount> kFamilies = {{
    {F::e2d, "2d", true},
    {F::eCd0, "cd0", true},
    {F::eCd2, "cd2", true},
    {F::eNat, "nat", true},
    {F::eLi, "li", true},
    {F::eAn, "an", true},
    {F::eGr, "gr", false},
    {F::eSt, "st", false},
    {F::eSrm, "srm", false},
    {F::eSrg, "srg", false},
    {F::eNn, "nn", false},
}};

// family, prefix, first number, count, digits, first slot, width, height, kind, 8-bit
constexpr STextureSeries kSeries[] = {
    {F::e2d, "2d_structure", 0, 1, 0, 2, 993, 993, 0, false},
    {F::e2d, "2d_cubes", 0, 1, 0, 3, 512, 512, 0, false},
    {F::e2d, "2d_Fabric", 1, 7, 2, 4, 512, 512, 0, true},
    {F::e2d, "2d_crack", 1, 7, 2, 11, 512, 512, 0, true},
    {F::e2d, "2d_paper", 1, 7, 2, 18, 512, 512, 0, true},
    {F::e2d, "2d_metal", 1, 7, 2, 25, 512, 512, 0, true},
    {F::e2d, "2d_puzzle1", 0, 1, 0, 33, 1024, 768, 0, true},
    {F::e2d, "2d_puzzle2", 0, 1, 0, 34, 768, 1024, 0, true},
    {F::e2d, "2d_puzzle3", 0, 1, 0, 35, 512, 512, 0, true},
    {F::e2d, "2d_puzzle4", 0, 1, 0, 36, 1024, 1024, 0, true},
    {F::e2d, "2d_puzzle5", 0, 1, 0, 37, 1024, 768, 0, true},
    {F::e2d, "2d_puzzle6", 0, 1, 0, 38, 768, 1024, 0, true},
    {F::e2d, "2d_puzzle7", 0, 1, 0, 39, 512, 512, 0, true},
    {F::e2d, "2d_bubble", 1, 6, 1, 40, 128, 128, 0, false},
    {F::e2d, "2d_linen", 1, 7, 2, 46, 512, 512, 0, true},
    {F::e2d, "2d_wave", 1, 4, 2, 400, 1024, 1024, 0, true},
    {F::e2d, "2d_pbrush", 1, 32, 2, 440, 64, 64, 0, false},
    {F::e2d, "2d_chalk", 1, 4, 2, 510, 512, 512, 1, true},
    {F::e2d, "2d_theme", 1, 4, 2, 540, 384, 384, 1, false},
    {F::e2d, "2d_Aquarell", 1, 16, 2, 770, 128, 128, 0, false},
    {F::e2d, "2d_harmonic", 1, 30, 2, 950, 50, 50, 1, false},
    {F::e2d, "2d_harmonicA", 1, 10, 2, 880, 50, 50, 1, false},
    {F::e2d, "2d_harmonicB", 1, 12, 2, 690, 50, 50, 1, false},
    {F::e2d, "2d_harmonicC", 1, 10, 2, 710, 50, 50, 1, false},
    {F::e2d, "2d_gradtone", 1, 50, 2, 1310, 128, 128, 1, false},
    {F::eCd0, "cd0_flag", 1, 32, 2, 360, 1024, 768, 1, true},
    {F::eCd0, "cd0_motiv_", 1, 10, 2, 420, 1024, 768, 1, true},
    {F::eCd2, "cd2_hwmotiv", 1, 18, 2, 480, 1024, 1024, 1, true},
    {F::eNat, "nat_snow", 0, 1, 0, 32, 576, 640, 1, false},
    {F::eNat, "nat_moon", 0, 1, 0, 1, 1000, 1000, 0, true},
    {F::eNat, "nat_fog", 1, 8, 2, 520, 512, 512, 1, true},
    {F::eLi, "li_glow", 1, 24, 2, 600, 1000, 1000, 1, true},
    {F::eLi, "li_border", 1, 24, 2, 630, 1000, 1000, 1, true},
    {F::eLi, "li_bokeh", 1, 18, 2, 660, 64, 64, 0, false},
    {F::eLi, "li_lierr", 1, 10, 2, 680, 1024, 1024, 1, true},
    {F::eLi, "li_firework", 1, 18, 2, 720, 512, 512, 1, true},
    {F::eLi, "li_spot", 1, 24, 2, 740, 600, 600, 1, true},
    {F::eLi, "li_window", 1, 10, 2, 790, 1000, 1000, 1, true},
    {F::eLi, "li_laser", 1, 12, 2, 930, 1000, 1000, 1, true},
    {F::eLi, "li_lightbokeh ", 1, 24, 2, 1200, 1024, 1024, 4, true},
    {F::eLi, "li_neonlight ", 1, 24, 2, 1230, 1024, 1024, 4, true},
    {F::eLi, "li_heartbokeh ", 1, 15, 2, 1255, 1024, 1024, 4, true},
    {F::eLi, "li_starbokeh ", 1, 15, 2, 1270, 1024, 1024, 4, true},
    {F::eLi, "li_sparkler", 1, 10, 2, 1290, 1024, 1024, 1, true},
    {F::eLi, "li_coffee", 1, 10, 2, 1300, 1024, 1024, 1, true},
    {F::eAn, "an_paper", 1, 7, 2, 18, 512, 512, 0, true},
    {F::eAn, "an_lierr", 1, 10, 2, 680, 1024, 1024, 1, true},
    {F::eAn, "an_stone", 1, 28, 2, 200, 512, 512, 0, true},
    {F::eAn, "an_Staub", 1, 7, 2, 61, 512, 512, 0, false},
    {F::eAn, "an_Bokeh", 1, 32, 2, 68, 64, 64, 0, false},
    {F::eAn, "an_light", 1, 30, 2, 110, 512, 512, 1, false},
    {F::eAn, "an_tone", 1, 32, 2, 140, 128, 128, 1, false},
    {F::eAn, "an_vignette", 1, 21, 2, 240, 320, 320, 1, true},
    {F::eAn, "an_double", 1, 12, 2, 280, 768, 768, 2, true},
    {F::eAn, "an_frame", 1, 30, 2, 300, 1024, 1024, 1, true},
    {F::eAn, "an_obscura", 1, 6, 2, 340, 1024, 1024, 3, true},
    {F::eGr, "gr_grain", 1, 18, 2, 900, 64, 64, 0, false},
    {F::eSt, "st_port", 0, 7, 2, 1000, 512, 512, 0, true},
    {F::eSt, "st_land", 0, 7, 2, 1007, 512, 512, 0, true},
    {F::eSt, "st_tech", 0, 7, 2, 1014, 512, 512, 0, true},
    {F::eSt, "st_animal", 0, 7, 2, 1021, 512, 512, 0, true},
    {F::eSt, "st_arch", 0, 7, 2, 1028, 512, 512, 0, true},
    {F::eSt, "st_flower", 0, 7, 2, 1035, 512, 512, 0, true},
    {F::eSt, "st_mount", 0, 7, 2, 1042, 512, 512, 0, true},
    {F::eSt, "st_paper", 0, 7, 2, 1049, 512, 512, 0, true},
    {F::eSrm, "srm_01_portrait", 0, 1, 0, 990, 1280, 256, 0, false},
    {F::eSrm, "srm_02_landscape", 0, 1, 0, 991, 1280, 256, 0, false},
    {F::eSrm, "srm_03_technic", 0, 1, 0, 992, 1280, 256, 0, false},
    {F::eSrm, "srm_04_animal", 0, 1, 0, 993, 1280, 256, 0, false},
    {F::eSrm, "srm_05_architect", 0, 1, 0, 994, 1280, 256, 0, false},
    {F::eSrm, "srm_06_flower", 0, 1, 0, 995, 1280, 256, 0, false},
    {F::eSrm, "srm_07_mountain", 0, 1, 0, 996, 1280, 256, 0, false},
    {F::eSrm, "srm_08_text", 0, 1, 0, 997, 1280, 256, 0, false},
    {F::eSrg, "srg_r", 1, 2, 1, 982, 512, 512, 0, false},
    {F::eSrg, "srg_g", 1, 2, 1, 984, 512, 512, 0, false},
    {F::eSrg, "srg_b", 1, 2, 1, 986, 512, 512, 0, false},
    {F::eNn, "nn_mat", 0, 8, 2, 870, 2048, 2048, 1, true},
};

QString EntryFile(const STextureSeries& s, int i) {
  QString name = QLatin1String(s.prefix);
  if (s.digits > 0) name += QStringLiteral("%1").arg(s.firstNumber + i, s.digits, 10, QLatin1Char('0'));
  return name + QStringLiteral(".dat");
}

std::vector<STextureEntry> Expand() {
  std::vector<STextureEntry> all;
  for (const STextureSeries& s : kSeries)
    for (int i = 0; i < s.count; ++i)
      all.push_back({EntryFile(s, i), s.firstSlot + i, s.width, s.height, 6, s.kind, s.to8Bit, s.family});
  return all;
}

void AddRange(std::vector<int>& v, int first, int last) {
  for (int s = first; s <= last; ++s) v.push_back(s);
}
}  // namespace

const std::array<STextureFamilyInfo, kTextureFamilyCount>& TextureFamilies() { return kFamilies; }

std::span<const STextureSeries> TextureSeries() { return kSeries; }

const std::vector<STextureEntry>& TextureCatalogue() {
  static const std::vector<STextureEntry> all = Expand();
  return all;
}

std::vector<STextureEntry> TextureCatalogueFamily(ETextureFamily family) {
  std::vector<STextureEntry> out;
  for (const STextureEntry& e : TextureCatalogue())
    if (e.family == family) out.push_back(e);
  return out;
}

std::vector<int> CatalogueWantedSlots(const std::array<bool, kTextureFamilyCount>& enabled) {
  std::vector<int> v;
  AddRange(v, 440, 471);
  if (enabled[size_t(F::e2d)]) {
    v.push_back(2);
    v.push_back(3);
    AddRange(v, 40, 45);
  }
  if (enabled[size_t(F::eNat)]) {
    v.push_back(32);
    v.push_back(1);
  }
  AddRange(v, 900, 917);
  AddRange(v, 1000, 1055);
  AddRange(v, 990, 997);
  AddRange(v, 982, 987);
  AddRange(v, 870, 877);
  return v;
}
