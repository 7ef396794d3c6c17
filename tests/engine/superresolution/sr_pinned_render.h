#pragma once
// What the enlargement's pinned-result tests share: a fixture that builds
// the lookup tables and gives back every switch a case sets, a render with
// the checksum of its result, a checksum as the tables spell it, and a
// case's name as a test name.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "engine/superresolution/sr_photo_pictures.h"
#include "engine/superresolution/sr_zoom_args.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_matching.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "superresolution/sr_slots.h"

namespace srtest {

template <class Case>
class PinnedRenderTest : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { MP_BuildLookupTables(); }
  void TearDown() override {
    MP_SR_SetMatchSweepOnce(true);
    MP_SR_SetMatchSearchByClass(false);
    MP_CPU_ResetCap();
    MP_SR_FreeMemory();
    MP_SR_FreePatchCache();
  }
  EngineStateGuard engine;
};

// Renders `a` and puts the checksum of its result (the picture's size times
// the factor) into *sum.
inline ::testing::AssertionResult Rendered(const SRZoomArgs& a, uint64_t* sum) {
  if (const int rc = MP_SR_ZoomWith(a); rc != MP_SUCCESS) return ::testing::AssertionFailure() << "render: " << rc;
  uint32_t W = 0, H = 0;
  const uint16_t* r = MP_SR_GetResultImage(&W, &H);
  if (r == nullptr) return ::testing::AssertionFailure() << "no result image";
  const uint32_t w = uint32_t(float(a.width) * a.zoom), h = uint32_t(float(a.height) * a.zoom);
  if (W != w || H != h)
    return ::testing::AssertionFailure() << "result " << W << " x " << H << ", not " << w << " x " << h;
  *sum = Fnv1a(r, size_t(W) * H * 3);
  return ::testing::AssertionSuccess();
}

// "0x0123456789abcdefull": a checksum as the tables write it.
inline std::string SumText(uint64_t sum) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%016llxull", static_cast<unsigned long long>(sum));
  return hex;
}

// A case's name as a test name: every character but letters and digits '_'.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& i) {
  std::string n;
  for (const char* c = i.param.name; *c; ++c) n += (std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_');
  return n;
}

}  // namespace srtest
