// A RAW profile file as found in the camera and user folders: whatever it
// holds, an accepted profile carries the hash of its own name and the type
// of its folder, and every value it gives the development lies in 0..1.
#include <QDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "series/raw_profiles.h"
#include "series/raw_value_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString& home = vexo_fuzz::Home();
  const QString camera = RawProfilePaths::GetCameraProfilesPath(home);
  const QString user = RawProfilePaths::GetUserCameraProfilesPath(home);
  QDir().mkpath(camera);
  QDir().mkpath(user);
  if (!vexo_fuzz::WriteFile(camera + QStringLiteral("/Fuzz Cam.prf"), data, size)) return 0;
  if (!vexo_fuzz::WriteFile(user + QStringLiteral("/UserProfile0.prf"), data, size)) return 0;

  CRawAllValuesActive all;
  static const SRawModuleData defaults = RawModuleDefaultData();
  CRawModuleProfiles profiles(home);
  profiles.LoadProfiles(defaults, QStringLiteral("Fuzz Cam"));
  for (const CRawModuleProfile& p : profiles.Profiles()) {
    if (p.Data.strHash != CRawModuleProfiles::GetProfileHash(p.GetFileName())) __builtin_trap();
    if (p.Data.iVersionMajor < 1 || p.Data.strName.isEmpty()) __builtin_trap();
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
      const float v = p.Data.Values.Value(id);
      if (!(v >= 0.0f && v <= 1.0f)) __builtin_trap();
    }
    const int32_t* b = p.Data.Values.GetBoolValue(SRawModuleData::ePANORAMA_MODE);
    if (*b != 0 && *b != 1) __builtin_trap();
  }
  // The camera always has a profile afterwards.
  if (profiles.FindProfileIndex({QStringLiteral("Fuzz_Cam"), 0}) < 0) __builtin_trap();
  QDir(camera).removeRecursively();
  QDir(user).removeRecursively();
  return 0;
}
