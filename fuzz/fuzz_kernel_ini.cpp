// kernel.ini: the start counter and the per-kernel force-CPU flags are read
// from the user's settings file at start-up; afterwards every flagged kernel
// must answer 0 or 1 and the file must write back.
#include <cstddef>
#include <cstdint>

#include "framework/classification.h"
#include "fuzz_support.h"
#include "opencl/opencl_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  vexo_fuzz::Home();
  if (!vexo_fuzz::WriteFile(OpenCLManager::kernelIniPath(), data, size)) return 0;
  MP_ResetKernelForceCPU();
  OpenCLManager manager;
  if (manager.loadKernelIni()) {
    for (const char* name : {"MP_calcPixelSyntheticExposePicture", "MP_calcPixelColorSpaceConversion",
                             "MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"})
      (void)OpenCLManager::runsOnCpuOnly(name);
    manager.saveKernelIni();
  }
  return 0;
}
