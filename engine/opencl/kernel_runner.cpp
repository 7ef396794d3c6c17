// The kernel runner: runs a pixel operator by name as an OpenCL kernel on the
// device of the current calculation mode, over the whole image or in stripes
// of 500 rows, or on the CPU through the name dispatcher. Every device
// failure ends in the CPU run on the caller's unchanged buffers.

#include <algorithm>
#include <cstring>
#include <iostream>

#include "core/progress.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "mp_types.h"
#include "opencl/opencl_deps.h"
#include "opencl/opencl_manager.h"

namespace {

// Largest pixel count an OpenCL mode takes, share of the allocation limit a
// whole-image run may use, loop-step scale, work-group cap, progress interval.
constexpr double kMaxOpenCLPixels = 715827881.0;
constexpr double kWholeImageShare = 0.9;
constexpr float kLoopStepScale = 17.5f;
constexpr size_t kWorkGroupCap = 256;
constexpr double kProgressIntervalMs = 100.0;

constexpr const char* kCalcModeNames[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};

const char* CalcModeName(int mode) { return mode >= 0 && mode < 4 ? kCalcModeNames[mode] : "none"; }

bool IsOpenCLMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

// The kernel radius of a run: the operator's radius (at least 1) times the
// engine's kernel-size multiplier, at least 1. The block is read here before
// the dispatcher sees it, so it is sanitised first; the product is formed in
// double precision and bounded, since the multiplier is an unclamped setting.
int ScaledKernelRadius(const char* name, MP_Params* params) {
  MP_SanitiseParams(params, MP_GetOperatorArgs(name));
  const int r = std::max(MP_GetOperatorRadius(name, params), 1);
  const double R = double(r) * double(params->unit_kernel_multiplier);
  constexpr double kMaxRadius = 1 << 20;
  if (!(R >= 1.0)) return 1;
  return R >= kMaxRadius ? int(kMaxRadius) : int(R);
}

}  // namespace

// --- Helpers ----------------------------------------------------------------------

bool OpenCLManager::copyName(const char* name) {
  // The name is also the kernel's function name; a name that does not fit the
  // buffer can be no operator's, and cutting it could make it another's.
  const size_t length = name ? strnlen(name, sizeof(m_szName)) : sizeof(m_szName);
  if (length >= sizeof(m_szName)) {
    std::cout << "ERROR executeKernel: operator name missing or longer than " << sizeof(m_szName) - 1
              << " characters" << std::endl;
    return false;
  }
  std::memcpy(m_szName, name, length + 1);
  return true;
}

bool OpenCLManager::runsOnCpuOnly(const char* name) { return MP_IsCPUOnlyOperator(name) != 0; }

// Mode 1, or the OpenCL mode whose limit exceeds `needBytes` (the later
// request wins when both fit), then the forced mode.
int OpenCLManager::chooseCalcMode(double needBytes) {
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  const bool cpuOnly = runsOnCpuOnly(m_szName);
  if (needBytes >= 0.0 && !cpuOnly) {
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > needBytes) MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
    if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > needBytes) MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
  }
  const int forced = MP_UI_GetCalcForceMode();
  if (forced != MP_CALCMODE_NONE && !cpuOnly) MP_UI_SetCalcMode(forced);
  return MP_UI_GetCalcMode();
}

void OpenCLManager::releaseEvents() {
  for (cl_event e : m_waitList)
    if (e) clReleaseEvent(e);
  for (cl_event e : m_kernelEvents)
    if (e) clReleaseEvent(e);
  m_waitList.clear();
  m_kernelEvents.clear();
}

void OpenCLManager::releaseDeviceImages() {
  for (cl_mem& slot : m_pDeviceImage) {
    if (slot) checkErr(clReleaseMemObject(slot), "clReleaseMemObject");
    slot = nullptr;
  }
  m_iInputSlot = 0;
  m_iOutputSlot = 1;
  m_deviceImageBytes = 0;
  m_iDeviceImageMode = MP_CALCMODE_NONE;
  m_pDeviceImageHost = nullptr;
  m_bDeviceImagePending = false;
}

// A step that kept its result on the device must not lose it to a later CPU
// run or fallback: read it into the image before anything else touches it.
void OpenCLManager::resolvePendingDeviceImage(uint16_t* destination, size_t bytes) {
  if (m_bDeviceImagePending) {
    cl_command_queue q = queue(m_iDeviceImageMode);
    if (destination != m_pDeviceImageHost || bytes != m_deviceImageBytes || q == nullptr) {
      std::cout << "ERROR executeKernel: the image kept on the device does not belong to this "
                   "image and is dropped"
                << std::endl;
    } else {
      m_iLastError = clEnqueueReadBuffer(q, m_pDeviceImage[m_iInputSlot], CL_TRUE, 0, bytes, destination, 0,
                                         nullptr, nullptr);
      checkErr(m_iLastError, "clEnqueueReadBuffer");
    }
  }
  if (m_pDeviceImage[0] || m_pDeviceImage[1]) releaseDeviceImages();
  m_bDeviceImagePending = false;
}

void OpenCLManager::calcKernelGeometry(int radius, MP_Params* params) { MP_CalcKernelGeometry(radius, params); }

// The CPU run: also the fall-back of every device run.
int OpenCLManager::runOnCpu(uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination,
                            int srcBytesPerPixel, int dstBytesPerPixel, MP_Params* params, int progressStepId,
                            float progressBase, float progressScale) {
  resolvePendingDeviceImage(destination, size_t(width) * height * size_t(dstBytesPerPixel));
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  params->y_offset = 0;
  params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  calcKernelGeometry(ScaledKernelRadius(m_szName, params), params);
  return MP_calcPixelByName(m_szName, int(width), int(height), source, destination, srcBytesPerPixel,
                            dstBytesPerPixel, params, progressStepId, progressBase, progressScale);
}

// --- executeKernel ------------------------------------------------------------------

int OpenCLManager::executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                 uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel,
                                 MP_Params* params, int progressStepId, float progressBase, float progressScale,
                                 bool upload, bool readBack) {
  if (MP_UI_GetCancelRequest()) return 0;
  MP_StartTimer();
  if (!copyName(name)) return MP_SUCCESS;
  MP_SanitiseParams(params, MP_GetOperatorArgs(m_szName));  // radii and sizes below are read from the block

  params->videoposinseconds = MP_UI_GetVideoPosInSeconds();
  params->videodurationinseconds = MP_UI_GetVideoDuration();
  if (MP_IsOperatorEffective(m_szName, params) == 0) return 0;

  params->geometry_needed = 0;
  const int g = MP_GetGeometryParameterIndex(m_szName);
  if (g >= 0) {
    for (int s = MP_MAX_GEOMETRYSETS - 1; s >= 0; --s) {
      if (params->p[g][8 * s] != 0.0f) {  // a NaN counts as active too
        params->geometry_needed = s + 1;
        break;
      }
    }
  }
  const int c = MP_GetSplineParameterIndex(m_szName);
  if (c >= 0) {
    const float* q = params->p[c];
    MP_CalcSplineCoefficients(q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9], q[11], params);
  }
  params->panoramamode = MP_UI_GetPanoramaMode();
  params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
  params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
  params->width = int(width);
  params->height = int(height);
  params->y_offset = 0;

  const int r = std::max(MP_GetOperatorRadius(m_szName, params), 1);
  const double pixels = double(width) * double(height);
  const double stripeNeed = 2.0 * double(srcBytesPerPixel + dstBytesPerPixel) * double(r + 250) * double(width);
  const int mode = chooseCalcMode(pixels <= kMaxOpenCLPixels ? stripeNeed : -1.0);

  params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  params->anim_count = MP_UI_GetAnimCount();
  const float loopstep = MP_GetLoopstepFactor(m_szName) * MP_UI_GetCPULoopStepMultiplier() * kLoopStepScale;
  params->gpu_loopstep_mulitplier = loopstep;
  params->cpu_loopstep_mulitplier = loopstep;

  const int R = ScaledKernelRadius(m_szName, params);
  calcKernelGeometry(R, params);

  const bool whole =
      height < uint32_t(R) + MP_KERNELSTRIPE_HEIGHT || MP_IsWholeImageOperator(m_szName) == 1 ||
      kWholeImageShare * MP_UI_GetMaxMemAllocSize(mode) > double(srcBytesPerPixel + dstBytesPerPixel) * pixels;

  int result = 0;
  if (whole) {
    result = executeKernelWhole(m_szName, width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel,
                                params, progressStepId, progressBase, progressScale, upload, readBack);
  } else if (!IsOpenCLMode(mode) || R > MP_KERNELSTRIPE_HEIGHT) {
    // Stripes overlap by R rows on each side; a radius beyond one stripe
    // height does not fit that scheme, so such a run stays on the CPU.
    result = runOnCpu(width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel, params,
                      progressStepId, progressBase, progressScale);
  } else {
    // Stripe run: the result is staged in the scratch buffer and copied into
    // the destination only when every stripe succeeded.
    const uint32_t W = width;
    const uint32_t H = height;
    cl_context ctx = context(mode);
    cl_command_queue q = queue(mode);
    cl_program prog = program(mode);
    int error = 0;
    resolvePendingDeviceImage(destination, size_t(W) * H * size_t(dstBytesPerPixel));

    const size_t dstRowBytes = size_t(W) * size_t(dstBytesPerPixel);
    const size_t srcRowBytes = size_t(W) * size_t(srcBytesPerPixel);
    auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(uint64_t(H) * dstRowBytes));
    if (scratch == nullptr) error = -1;

    cl_mem srcStripe = nullptr;
    cl_mem dstStripe = nullptr;
    cl_mem paramBuffer = nullptr;
    cl_kernel kernel = nullptr;
    const size_t stripeRows = size_t(2 * R + MP_KERNELSTRIPE_HEIGHT);
    if (error == 0) {
      cl_int err = CL_SUCCESS;
      srcStripe = clCreateBuffer(ctx, CL_MEM_READ_ONLY, stripeRows * srcRowBytes, nullptr, &err);
      if (!checkErr(m_iLastError = err, "clCreateBuffer") && err == CL_MEM_OBJECT_ALLOCATION_FAILURE) error = -1;
      dstStripe = clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, stripeRows * dstRowBytes, nullptr, &err);
      if (!checkErr(m_iLastError = err, "clCreateBuffer") && err == CL_MEM_OBJECT_ALLOCATION_FAILURE) error = -1;
      paramBuffer = clCreateBuffer(ctx, CL_MEM_READ_ONLY, MP_PARAMS_DEVICE_BYTES, nullptr, &err);
      if (!checkErr(m_iLastError = err, "clCreateBuffer") && err == CL_MEM_OBJECT_ALLOCATION_FAILURE) error = -1;
      // A buffer that failed for another reason cannot be used either.
      if (error == 0 && (!srcStripe || !dstStripe || !paramBuffer)) error = -6;
    }
    if (error == 0) {
      kernel = clCreateKernel(prog, m_szName, &m_iLastError);
      if (!checkErr(m_iLastError, "clCreateKernel")) error = -6;
    }
    for (uint32_t y = 0; error == 0 && y < H; y += MP_KERNELSTRIPE_HEIGHT) {
      const int64_t top = int64_t(y) - R;
      const uint32_t sourceStart = top < 0 ? 0 : uint32_t(top);
      const uint32_t T = top < 0 ? 0 : uint32_t(R);
      uint32_t sourceRows =
          top < 0 ? uint32_t(R + MP_KERNELSTRIPE_HEIGHT) : uint32_t(2 * R + MP_KERNELSTRIPE_HEIGHT);
      if (uint64_t(y) + MP_KERNELSTRIPE_HEIGHT + R > H) sourceRows = (H - y) + uint32_t(R);
      const uint32_t O = y + MP_KERNELSTRIPE_HEIGHT > H ? H - y : MP_KERNELSTRIPE_HEIGHT;
      params->y_offset = int(sourceStart);

      releaseEvents();
      cl_event writeSource = nullptr;
      cl_event writeParams = nullptr;
      m_iLastError = clEnqueueWriteBuffer(
          q, srcStripe, CL_FALSE, 0, size_t(sourceRows) * srcRowBytes,
          reinterpret_cast<const uint8_t*>(source) + size_t(sourceStart) * srcRowBytes, 0, nullptr, &writeSource);
      if (!checkErr(m_iLastError, "clEnqueueWriteBuffer")) error = -6;
      m_iLastError = clEnqueueWriteBuffer(q, paramBuffer, CL_FALSE, 0, MP_PARAMS_DEVICE_BYTES, params, 0, nullptr,
                                          &writeParams);
      if (!checkErr(m_iLastError, "clEnqueueWriteBuffer")) error = -6;
      if (writeSource) m_waitList.append(writeSource);
      if (writeParams) m_waitList.append(writeParams);
      if (error != 0) break;

      const cl_uint argWidth = W;
      const cl_uint argRows = sourceRows;
      cl_int argErr = clSetKernelArg(kernel, 0, sizeof(cl_uint), &argWidth);
      argErr |= clSetKernelArg(kernel, 1, sizeof(cl_uint), &argRows);
      argErr |= clSetKernelArg(kernel, 2, sizeof(cl_mem), &srcStripe);
      argErr |= clSetKernelArg(kernel, 3, sizeof(cl_mem), &dstStripe);
      argErr |= clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBuffer);
      m_iLastError = argErr;
      if (!checkErr(argErr, "clSetKernelArg")) error = -6;

      if (error == 0 &&
          enqueueKernel(kernel, T, W, O, MP_GetPixelPerKernelPack(m_szName, params), q, -1, 0.0f, 0.0f) != 0)
        error = -6;

      if (error == 0 && !MP_UI_GetCancelRequest()) {
        m_iLastError = clEnqueueReadBuffer(q, dstStripe, CL_TRUE, size_t(T) * dstRowBytes, size_t(O) * dstRowBytes,
                                           scratch + size_t(y) * dstRowBytes, cl_uint(m_kernelEvents.size()),
                                           m_kernelEvents.isEmpty() ? nullptr : m_kernelEvents.data(), nullptr);
        if (!checkErr(m_iLastError, "clEnqueueReadBuffer")) error = -6;
      }
      if (!checkErr(m_iLastError = clFlush(q), "clFlush")) error = -6;
      if (!checkErr(m_iLastError = clFinish(q), "clFinish")) error = -6;
      releaseEvents();

      const float v = float(y + MP_KERNELSTRIPE_HEIGHT) * progressScale / float(H) + progressBase;
      ProgressUpdate(progressStepId, v);
      if (MP_UI_GetCancelRequest()) break;
    }
    releaseEvents();
    const bool cancelled = MP_UI_GetCancelRequest() != 0;
    if (error == 0 && !cancelled) std::memcpy(destination, scratch, size_t(H) * dstRowBytes);
    if (kernel) checkErr(clReleaseKernel(kernel), "clReleaseKernel");
    cl_int releaseErr = CL_SUCCESS;
    if (srcStripe) releaseErr |= clReleaseMemObject(srcStripe);
    if (dstStripe) releaseErr |= clReleaseMemObject(dstStripe);
    checkErr(releaseErr, "clReleaseMemObject");
    if (paramBuffer) checkErr(clReleaseMemObject(paramBuffer), "clReleaseMemObject");
    params->y_offset = 0;

    if (error != 0) {
      result = runOnCpu(width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel, params,
                        progressStepId, progressBase, progressScale);
    }
  }

  if (MP_UI_GetLogging()) {
    // Only a device run in stripes is "zerlegt"; whole images and every CPU
    // run (forced, chosen or fallen back to) are "komplett".
    const int endMode = MP_UI_GetCalcMode();
    const bool inStripes = !whole && IsOpenCLMode(endMode);
    MP_Log("%11.4f ms %s/%s/%s(%d,%d),Err:%d\r\n", MP_GetTimerMs(), m_szName, CalcModeName(endMode),
           inStripes ? "zerlegt" : "komplett", R, MP_KERNELSTRIPE_HEIGHT, result);
  }
  return result;
}

// --- executeKernelWhole -----------------------------------------------------------------

int OpenCLManager::executeKernelWhole(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                      uint16_t* destination, int srcBytesPerPixel, int dstBytesPerPixel,
                                      MP_Params* params, int progressStepId, float progressBase,
                                      float progressScale, bool upload, bool readBack) {
  if (name != m_szName && !copyName(name)) return MP_SUCCESS;
  const double pixels = double(width) * double(height);
  const size_t srcBytes = size_t(width) * height * size_t(srcBytesPerPixel);
  const size_t dstBytes = size_t(width) * height * size_t(dstBytesPerPixel);
  const int mode =
      chooseCalcMode(pixels <= kMaxOpenCLPixels ? double(srcBytesPerPixel + dstBytesPerPixel) * pixels : -1.0);
  params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  if (!IsOpenCLMode(mode) || height == 0 || width == 0)
    return runOnCpu(width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel, params, progressStepId,
                    progressBase, progressScale);

  cl_context ctx = context(mode);
  cl_command_queue q = queue(mode);
  cl_program prog = program(mode);
  int error = 0;

  // Chaining works only from the image this call continues: the host image
  // is the newer one when the caller says so, and the slots must fit.
  if (m_bDeviceImagePending &&
      (upload || mode != m_iDeviceImageMode || srcBytes != m_deviceImageBytes || dstBytes != m_deviceImageBytes))
    resolvePendingDeviceImage(destination, dstBytes);
  // Without an image on the device there is nothing to continue from.
  if (!m_bDeviceImagePending) {
    if (m_pDeviceImage[0] || m_pDeviceImage[1]) releaseDeviceImages();
    upload = true;
  }

  cl_int err = CL_SUCCESS;
  if (m_pDeviceImage[m_iInputSlot] == nullptr) {
    m_pDeviceImage[m_iInputSlot] = clCreateBuffer(ctx, CL_MEM_READ_WRITE, srcBytes, nullptr, &err);
    if (!checkErr(m_iLastError = err, "clCreateBuffer") && err == CL_MEM_OBJECT_ALLOCATION_FAILURE) error = -1;
  }
  if (m_pDeviceImage[m_iOutputSlot] == nullptr) {
    m_pDeviceImage[m_iOutputSlot] = clCreateBuffer(ctx, CL_MEM_READ_WRITE, dstBytes, nullptr, &err);
    if (!checkErr(m_iLastError = err, "clCreateBuffer") && err == CL_MEM_OBJECT_ALLOCATION_FAILURE) error = -1;
  }
  m_deviceImageBytes = dstBytes;
  m_iDeviceImageMode = mode;
  cl_mem paramBuffer = clCreateBuffer(ctx, CL_MEM_READ_ONLY, MP_PARAMS_DEVICE_BYTES, nullptr, &err);
  if (!checkErr(m_iLastError = err, "clCreateBuffer") && err == CL_MEM_OBJECT_ALLOCATION_FAILURE) error = -1;
  if (error == 0 && (!m_pDeviceImage[0] || !m_pDeviceImage[1] || !paramBuffer)) error = -6;

  cl_kernel kernel = nullptr;
  if (error == 0) {
    releaseEvents();
    cl_event writeSource = nullptr;
    cl_event writeParams = nullptr;
    if (upload) {
      m_iLastError = clEnqueueWriteBuffer(q, m_pDeviceImage[m_iInputSlot], CL_FALSE, 0, srcBytes, source, 0,
                                          nullptr, &writeSource);
      if (!checkErr(m_iLastError, "clEnqueueWriteBuffer")) error = -6;
    }
    m_iLastError = clEnqueueWriteBuffer(q, paramBuffer, CL_FALSE, 0, MP_PARAMS_DEVICE_BYTES, params, 0, nullptr,
                                        &writeParams);
    if (!checkErr(m_iLastError, "clEnqueueWriteBuffer")) error = -6;
    if (writeSource) m_waitList.append(writeSource);
    if (writeParams) m_waitList.append(writeParams);

    if (error == 0) {
      kernel = clCreateKernel(prog, m_szName, &m_iLastError);
      if (!checkErr(m_iLastError, "clCreateKernel")) error = -6;
    }
    if (error == 0) {
      const cl_uint argWidth = width;
      const cl_uint argHeight = height;
      cl_int argErr = clSetKernelArg(kernel, 0, sizeof(cl_uint), &argWidth);
      argErr |= clSetKernelArg(kernel, 1, sizeof(cl_uint), &argHeight);
      argErr |= clSetKernelArg(kernel, 2, sizeof(cl_mem), &m_pDeviceImage[m_iInputSlot]);
      argErr |= clSetKernelArg(kernel, 3, sizeof(cl_mem), &m_pDeviceImage[m_iOutputSlot]);
      argErr |= clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramBuffer);
      m_iLastError = argErr;
      if (!checkErr(argErr, "clSetKernelArg")) error = -6;
      if (error == 0 && enqueueKernel(kernel, 0, width, height, MP_GetPixelPerKernelPack(m_szName, params), q,
                                      progressStepId, progressBase, progressScale) != 0)
        error = -6;
    }
    // Finish the queue before the read-back, so that a failure there leaves
    // the destination untouched for the CPU run.
    if (!checkErr(m_iLastError = clFlush(q), "clFlush")) error = -6;
    if (!checkErr(m_iLastError = clFinish(q), "clFinish")) error = -6;
    if (error == 0 && readBack && !MP_UI_GetCancelRequest()) {
      m_iLastError = clEnqueueReadBuffer(q, m_pDeviceImage[m_iOutputSlot], CL_TRUE, 0, dstBytes, destination,
                                         cl_uint(m_kernelEvents.size()),
                                         m_kernelEvents.isEmpty() ? nullptr : m_kernelEvents.data(), nullptr);
      if (!checkErr(m_iLastError, "clEnqueueReadBuffer")) error = -6;
    }
    releaseEvents();
    if (kernel) checkErr(clReleaseKernel(kernel), "clReleaseKernel");
  }

  const bool cancelled = MP_UI_GetCancelRequest() != 0;
  if (error == 0 && !cancelled) {
    if (readBack) {
      releaseDeviceImages();
    } else {
      // The output of this run is the input of the next run on the device.
      m_iInputSlot = 1 - m_iInputSlot;
      m_iOutputSlot = 1 - m_iOutputSlot;
      m_bDeviceImagePending = true;
      m_pDeviceImageHost = destination;
    }
  } else if (error == 0 && readBack) {
    // Cancelled: nothing was read; an image kept from an earlier step stays.
    if (!m_bDeviceImagePending) releaseDeviceImages();
  }
  if (paramBuffer) checkErr(clReleaseMemObject(paramBuffer), "clReleaseMemObject");

  if (error == 0) return 0;
  // The input slot still holds the image of an earlier step when one was
  // kept; the CPU run reads it back first.
  return runOnCpu(width, height, source, destination, srcBytesPerPixel, dstBytesPerPixel, params, progressStepId,
                  progressBase, progressScale);
}

// --- enqueueKernel --------------------------------------------------------------------------

int OpenCLManager::enqueueKernel(cl_kernel kernel, uint32_t firstRow, uint32_t width, uint32_t rows, int pack,
                                 cl_command_queue q, int progressStepId, float progressBase, float progressScale) {
  if (MP_UI_GetCancelRequest()) return 0;
  double reportTicks = MP_GetTicks();
  int result = 0;

  // Ask the device again for its work-item limits.
  cl_platform_id platforms[2] = {nullptr, nullptr};
  cl_uint numPlatforms = 0;
  m_iLastError = clGetPlatformIDs(2, platforms, &numPlatforms);
  if (!checkErr(m_iLastError, "clGetPlatformIDs, num_entries")) result = -6;
  cl_device_id devices[2] = {nullptr, nullptr};
  cl_uint numDevices = 0;
  if (result == 0) {
    m_iLastError = clGetDeviceIDs(platforms[0], deviceType(MP_UI_GetCalcMode()), 2, devices, &numDevices);
    if (!checkErr(m_iLastError, "clGetDeviceIDs, platforms")) result = -6;
  }
  cl_uint dimensions = 0;
  if (result == 0) {
    m_iLastError =
        clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions, nullptr);
    if (!checkErr(m_iLastError, "max_work_item_dimensions") || dimensions == 0) result = -6;
  }
  size_t itemSizes[64] = {};
  if (result == 0) {
    m_iLastError = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                   std::min<cl_uint>(dimensions, 64) * sizeof(size_t), itemSizes, nullptr);
    if (!checkErr(m_iLastError, "max_work_item_sizes")) result = -6;
  }
  size_t groupSize = 1;
  if (result == 0) {
    m_iLastError =
        clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr);
    if (!checkErr(m_iLastError, "max_work_group_size")) result = -6;
  }
  if (result != 0) return result;

  const size_t group = std::min(groupSize, kWorkGroupCap);
  const size_t lx = std::max<size_t>(std::min({itemSizes[0], group, size_t(width)}), 1);
  const size_t blocks = width / lx;
  const size_t M = blocks * lx;
  const size_t packSize = pack > 0 ? size_t(pack) : 0;
  const double totalPixels = double(width) * double(rows);
  double pixelsDone = 0.0;

  // One launch of columns [x0, x0 + gw) and rows [done, done + gh) of the block.
  auto launch = [&](size_t x0, size_t y, size_t gw, size_t gh, size_t localWidth) {
    const size_t offset[2] = {x0, size_t(firstRow) + y};
    const size_t global[2] = {gw, gh};
    const size_t local[2] = {localWidth, 1};
    cl_event event = nullptr;
    m_iLastError = clEnqueueNDRangeKernel(q, kernel, 2, offset, global, local, cl_uint(m_waitList.size()),
                                          m_waitList.isEmpty() ? nullptr : m_waitList.data(), &event);
    if (!checkErr(m_iLastError, "clEnqueueNDRangeKernel")) result = -6;
    else if (event) m_kernelEvents.append(event);
    pixelsDone += double(gw) * double(gh);
    const float v = float(pixelsDone * progressScale / totalPixels) + progressBase;
    if (progressStepId >= 0 && MP_GetElapsedMs(reportTicks) >= kProgressIntervalMs) {
      reportTicks = MP_GetTicks();
      ProgressUpdate(progressStepId, v);
    } else {
      MP_UI_SetProgress(v);
    }
    if (!checkErr(m_iLastError = clFinish(q), "clFinish")) result = -6;
  };

  // Runs the rows of one column block in packs of at most `packSize` items.
  auto runBlock = [&](size_t x0, size_t blockWidth, size_t localWidth) {
    const size_t N = std::min(packSize / blockWidth, size_t(rows));
    if (N == 0) {
      // A launch of zero rows would never finish the block: leave it to the CPU.
      std::cout << "ERROR enqueueKernel: a kernel pack of " << packSize << " work-items holds no row of "
                << blockWidth << std::endl;
      result = -6;
      return;
    }
    size_t done = 0;
    while (done + N <= rows && result == 0) {
      launch(x0, done, blockWidth, N, localWidth);
      done += N;
      if (MP_UI_GetCancelRequest()) break;
    }
    if (!MP_UI_GetCancelRequest() && result == 0 && done < rows)
      launch(x0, done, blockWidth, rows - done, localWidth);
  };

  if (M > 0) runBlock(0, M, lx);
  if (M < width && result == 0 && !MP_UI_GetCancelRequest()) runBlock(M, width - M, width - M);
  return result;
}
