#pragma once
// One check for every family with device twins: each case's CPU operator and
// its kernel, launched directly on the whole image, in both panorama modes,
// within the tolerance the kernel source documents.

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/engine.h"
#include "framework/kernel_shape.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "kernel_test_support.h"

// `Case` has `name`, `setup(MP_Params&)` and `radius`; `toDevice` adjusts the
// parameters the device receives (some kernels read areas unprepared).
template <class Case, size_t N, class ToDevice>
void ExpectDeviceTwinsMatch(const Case (&cases)[N], const Image& src, uint32_t w, uint32_t h, ToDevice toDevice) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int tolerance = KernelTolerance(c.name);
    ASSERT_GE(tolerance, 0);
    for (int panorama : {0, 1}) {
      MP_Params p = ZeroParams();
      p.unit_kernel_multiplier = 1.0f;
      p.panoramamode = panorama;
      MP_UI_SetPanoramaMode(panorama);
      c.setup(p);
      MP_CalcKernelGeometry(c.radius, &p);
      MP_PrepareSplineCoefficients(c.name, &p);
      Image cpu = src;
      MP_Params q = p;
      ASSERT_EQ(MP_GetOperatorDriver(c.name)(int(w), int(h), cpu.data(), cpu.data(), 6, 6, &q), MP_SUCCESS);
      MP_Params d = p;
      toDevice(c, d);
      Image device(src.size(), 0);
      MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
      ASSERT_TRUE(RunKernelDirect(OpenCLManager::instance(), MP_CALCMODE_OPENCL_CPU, c.name, w, h, src.data(),
                                  device.data(), d));
      size_t worst = 0;
      for (size_t i = 0; i < cpu.size(); ++i)
        if (std::abs(int(cpu[i]) - int(device[i])) > std::abs(int(cpu[worst]) - int(device[worst]))) worst = i;
      EXPECT_LE(MaxDifference(cpu, device), tolerance)
          << "panorama " << panorama << " at pixel " << worst / 3 % w << "," << worst / 3 / w << " cpu "
          << cpu[worst] << " device " << device[worst];
      EXPECT_NE(cpu, src);
    }
    MP_UI_SetPanoramaMode(0);
  }
}
