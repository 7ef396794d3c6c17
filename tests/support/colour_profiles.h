#pragma once
// Colour profiles the tests embed in their photos, made with lcms2: a
// wide-gamut RGB display profile (the primaries and gamma of the common
// 1998 wide print space, a description of its own) and a damaged copy whose
// tag table claims more tags than any reader takes.

#include <QByteArray>

#include <lcms2.h>

namespace testsupport {

inline constexpr const char* kWideProfileDescription = "Vexo Wide Test RGB (1998)";

inline QByteArray WideGamutProfile() {
  const cmsCIExyY white{0.3127, 0.3290, 1.0};
  const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
  cmsToneCurve* curves[3] = {gamma, gamma, gamma};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
  cmsFreeToneCurve(gamma);
  if (!profile) return {};
  cmsMLU* description = cmsMLUalloc(nullptr, 1);
  cmsMLUsetASCII(description, "en", "US", kWideProfileDescription);
  cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
  cmsMLUfree(description);
  cmsUInt32Number size = 0;
  QByteArray bytes;
  if (cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
    bytes.resize(qsizetype(size));
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) bytes.clear();
  }
  cmsCloseProfile(profile);
  return bytes;
}

// A profile lcms2 made, as bytes (the handle is closed).
inline QByteArray SavedProfile(cmsHPROFILE h) {
  QByteArray bytes;
  cmsUInt32Number size = 0;
  if (h && cmsSaveProfileToMem(h, nullptr, &size) && size > 0) {
    bytes.resize(qsizetype(size));
    if (!cmsSaveProfileToMem(h, bytes.data(), &size)) bytes.clear();
  }
  if (h) cmsCloseProfile(h);
  return bytes;
}

// A sound grey profile (gamma 2.2, D50): no RGB profile.
inline QByteArray GreyProfile() {
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
  cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
  cmsFreeToneCurve(gamma);
  return SavedProfile(grey);
}

// The wide profile with a tag count of 2^31 - 1 after its 128-byte header.
inline QByteArray DamagedProfile() {
  QByteArray bytes = WideGamutProfile();
  if (bytes.size() < 132) return {};
  bytes[128] = char(0x7F);
  bytes[129] = bytes[130] = bytes[131] = char(0xFF);
  return bytes;
}

}  // namespace testsupport
