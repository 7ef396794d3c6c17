// Texture catalogue: families hold their entry counts and slots; entries carry their names sizes
// kinds and reduction; the loader marks its own slots by enabled family.
#include "content/texture_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TEST(TextureCatalogue, FamiliesHoldTheirEntryCountsAndSlots) {
  const std::map<std::string, int> expected = {{"2d", 222}, {"cd0", 42}, {"cd2", 18}, {"nat", 10},
                                               {"li", 238}, {"an", 215}, {"gr", 18},  {"st", 56},
                                               {"srm", 8},  {"srg", 6},  {"nn", 8}};
  std::map<int, int> slotUse;
  for (const STextureFamilyInfo& f : TextureFamilies()) {
    const auto entries = TextureCatalogueFamily(f.family);
    EXPECT_EQ(int(entries.size()), expected.at(f.name)) << f.name;
    std::set<int> own;
    for (const STextureEntry& e : entries) {
      EXPECT_TRUE(own.insert(e.iSlot).second) << f.name << " slot " << e.iSlot << " twice";
      EXPECT_EQ(e.iBytesPerPixel, 6);
      EXPECT_TRUE(e.strFile.endsWith(QStringLiteral(".dat")));
      EXPECT_FALSE(e.iSlot >= 800 && e.iSlot <= 863) << "user slot " << e.iSlot;
      ++slotUse[e.iSlot];
    }
  }
  EXPECT_EQ(TextureCatalogue().size(), 841u);
  EXPECT_EQ(slotUse.size(), 824u);
  std::set<int> shared;
  for (const auto& [slot, n] : slotUse)
    if (n > 1) shared.insert(slot);
  std::set<int> expectedShared;
  for (int s = 18; s <= 24; ++s) expectedShared.insert(s);
  for (int s = 680; s <= 689; ++s) expectedShared.insert(s);
  EXPECT_EQ(shared, expectedShared);
}

TEST(TextureCatalogue, EntriesCarryTheirNamesSizesKindsAndReduction) {
  struct Case {
    const char* file;
    int slot, w, h, kind;
    bool to8;
  };
  const Case cases[] = {
      {"2d_structure.dat", 2, 993, 993, 0, false},
      {"2d_bubble6.dat", 45, 128, 128, 0, false},
      {"li_lightbokeh 01.dat", 1200, 1024, 1024, 4, true},
      {"li_starbokeh 15.dat", 1284, 1024, 1024, 4, true},
      {"st_port00.dat", 1000, 512, 512, 0, true},
      {"st_paper06.dat", 1055, 512, 512, 0, true},
      {"nn_mat07.dat", 877, 2048, 2048, 1, true},
      {"srg_b2.dat", 987, 512, 512, 0, false},
      {"srm_08_text.dat", 997, 1280, 256, 0, false},
      {"cd0_motiv_10.dat", 429, 1024, 768, 1, true},
      {"an_double12.dat", 291, 768, 768, 2, true},
      {"an_obscura06.dat", 345, 1024, 1024, 3, true},
      {"nat_snow.dat", 32, 576, 640, 1, false},
      {"gr_grain18.dat", 917, 64, 64, 0, false},
  };
  for (const Case& c : cases) {
    const auto& all = TextureCatalogue();
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const STextureEntry& e) { return e.strFile == QLatin1String(c.file); });
    ASSERT_NE(it, all.end()) << c.file;
    EXPECT_EQ(it->iSlot, c.slot) << c.file;
    EXPECT_EQ(it->iWidth, c.w) << c.file;
    EXPECT_EQ(it->iHeight, c.h) << c.file;
    EXPECT_EQ(it->iKind, c.kind) << c.file;
    EXPECT_EQ(it->bTo8Bit, c.to8) << c.file;
  }
}

TEST(TextureCatalogue, TheLoaderMarksItsOwnSlotsByEnabledFamily) {
  std::array<bool, kTextureFamilyCount> none{};
  const auto base = CatalogueWantedSlots(none);
  const std::set<int> b(base.begin(), base.end());
  EXPECT_EQ(b.size(), 32u + 18u + 56u + 8u + 6u + 8u);
  EXPECT_TRUE(b.count(440) && b.count(471) && b.count(900) && b.count(1055) && b.count(877));
  EXPECT_FALSE(b.count(2) || b.count(32) || b.count(1));

  std::array<bool, kTextureFamilyCount> some{};
  some[size_t(ETextureFamily::e2d)] = some[size_t(ETextureFamily::eNat)] = true;
  const auto more = CatalogueWantedSlots(some);
  const std::set<int> m(more.begin(), more.end());
  for (int s : {2, 3, 40, 45, 32, 1}) EXPECT_TRUE(m.count(s)) << s;
  EXPECT_EQ(m.size(), b.size() + 10u);
}

}  // namespace
