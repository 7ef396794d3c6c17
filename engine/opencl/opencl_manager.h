#pragma once
// OpenCLManager binds the engine to an OpenCL runtime that may or may not be
// installed: it loads the runtime by name at run time, checks the first
// platform's device of a calculation mode, builds the kernel source for one
// mode, runs operators by name as kernels or on the CPU (the kernel runner),
// and measures per kernel whether the device is worth it (the speed test).
// Everything is reported to standard output; nothing is shown to the user.
//
// One engine job at a time: the manager has no lock.

#include <QLibrary>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <cstdint>

#include "opencl/opencl_api.h"

struct MP_Params;

// Stripe height of the runner and the largest kernel half height.
inline constexpr int MP_KERNELSTRIPE_HEIGHT = 500;

class OpenCLManager {
 public:
  static OpenCLManager* instance();
  static void destroyInstance();

  OpenCLManager();
  ~OpenCLManager();
  OpenCLManager(const OpenCLManager&) = delete;
  OpenCLManager& operator=(const OpenCLManager&) = delete;

  // --- Runtime, device and program -------------------------------------------
  // Loads the runtime and resolves its entry points; true when all resolved.
  bool load();
  // Checks the first device of the mode's type on the first platform and
  // stores its allocation limit in the engine (0.0 when unusable).
  // 0, or -1 on a failing query or an OpenCL 1.0 device.
  int setMaxMemAllocSize(int calcMode);
  // Creates context, queue and program of the mode: 0 success, -1 failure.
  int init(int calcMode);
  void calcPixelPerKernelPack();
  QString openCLCVersion() const;

  bool checkErr(cl_int err, const char* name);
  bool checkBuildErr(cl_int err, const char* name, cl_device_id device, cl_program program);
  bool checkFuncPtr(const void* pointer, const char* name);

  // --- Kernel runner -----------------------------------------------------------
  // Runs the operator `name` on an image, as a kernel on the device of the
  // current calculation mode (whole or in stripes) or through the name
  // dispatcher on the CPU. `upload` says the host image is newer than the
  // device's (the step before ran on the CPU), `readBack` that the next step
  // needs the result on the host. Every device failure ends in the CPU run.
  int executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination,
                    int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int progressStepId,
                    float progressBase, float progressScale, bool upload, bool readBack);
  int executeKernelWhole(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                         uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                         int progressStepId, float progressBase, float progressScale, bool upload, bool readBack);
  // Launches `kernel` over rows [firstRow, firstRow + rows) in packs of at most
  // `pack` work-items. 0, or -6 on any failing call.
  int enqueueKernel(cl_kernel kernel, uint32_t firstRow, uint32_t width, uint32_t rows, int pack,
                    cl_command_queue queue, int progressStepId, float progressBase, float progressScale);
  void calcKernelGeometry(int radius, MP_Params* params);
  // True when the operator must run on the CPU. A force-CPU flag is read as
  // 0 or 1 (any value but 0 counts as 1, whatever kernel.ini held), so that
  // the runner and the pipeline always agree on where a step runs.
  static bool runsOnCpuOnly(const char* name);

  // --- Speed test and kernel.ini -------------------------------------------------
  bool loadKernelIni();
  void saveKernelIni();
  void checkKernelSpeeds();
  int compareKernelSpeed(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                         uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params,
                         bool upload, bool readBack, double copyTimeMs);
  // The decision of compareKernelSpeed: the CPU wins when 0.98 (single
  // precision) > (cpu + copy time) / device time, in double precision.
  static bool cpuWinsKernelSpeed(double cpuMs, double copyTimeMs, double deviceMs);
  // Home folder + "/Vexo/kernel.ini".
  static QString kernelIniPath();
  // The start counter of kernel.ini as the engine holds it (0..19).
  static uint32_t kernelIniCounter();
  static void setKernelIniCounter(uint32_t value);

  // --- Handles of a calculation mode (null outside modes 2 and 3) ---------------
  cl_context context(int calcMode) const;
  cl_command_queue queue(int calcMode) const;
  cl_program program(int calcMode) const;
  // The device type a mode asks for: CPU for mode 2, GPU for mode 3.
  static cl_device_type deviceType(int calcMode);
  // True while the result of the last device step is kept only on the device.
  bool hasPendingDeviceImage() const { return m_bDeviceImagePending; }

  // Test hooks: load the runtime from this file instead of the system's, and
  // let the GPU mode ask for another device type (these machines have only a
  // CPU device). Empty name / 0 restore the normal behaviour.
  static void setRuntimeLibraryForTests(const QString& fileName);
  static void setGpuDeviceTypeForTests(cl_device_type type);

  int m_iLastError;

 private:
  // Reads the image pending on the device into `destination` (when it is the
  // image that result belongs to) and releases the device image slots.
  void resolvePendingDeviceImage(uint16_t* destination, size_t bytes);
  void releaseDeviceImages();
  void releaseEvents();
  int runOnCpu(uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination, int srcBytesPerPixel,
               int dstBytesPerPixel, MP_Params* params, int progressStepId, float progressBase,
               float progressScale);
  // Mode 1, or an OpenCL mode whose limit exceeds needBytes (< 0: none).
  int chooseCalcMode(double needBytes);
  bool copyName(const char* name);

  cl_context m_pCPUContext;
  cl_command_queue m_pCPUQueue;
  cl_program m_pCPUProgram;
  cl_context m_pGPUContext;
  cl_command_queue m_pGPUQueue;
  cl_program m_pGPUProgram;
  cl_mem m_pDeviceImage[2];
  int m_iInputSlot;
  int m_iOutputSlot;
  QVarLengthArray<cl_event, 256> m_waitList;
  QVarLengthArray<cl_event, 256> m_kernelEvents;
  QString m_strOpenCLCVersion;
  QLibrary m_library;

  // Bytes of each device image slot, and whether the input slot holds the
  // newest version of the image (a device step without read-back).
  size_t m_deviceImageBytes;
  int m_iDeviceImageMode;
  const uint16_t* m_pDeviceImageHost;  // the host image the pending result belongs to
  bool m_bDeviceImagePending;
  char m_szName[256];

 public:
  // The runtime's entry points, named after them; valid only after load().
#define MP_OPENCL_DECLARE_POINTER(name) decltype(&::name) name;
  MP_OPENCL_ENTRY_POINTS(MP_OPENCL_DECLARE_POINTER)
#undef MP_OPENCL_DECLARE_POINTER
};

extern OpenCLManager* g_OpenCLManager;
