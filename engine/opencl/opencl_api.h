#pragma once
// The OpenCL entry points the engine uses. The runtime is loaded at run time
// by name, so the program never links OpenCL; the headers only give types,
// constants and the signatures the pointers are declared with.

#define CL_TARGET_OPENCL_VERSION 120
#ifndef CL_USE_DEPRECATED_OPENCL_1_2_APIS
#define CL_USE_DEPRECATED_OPENCL_1_2_APIS
#endif
#include <CL/cl.h>

// Every entry point in resolve order: X(name). The first 22 are the ones the
// runtime must offer for the engine to use it; clReleaseEvent follows so that
// the events of every launch are released.
#define MP_OPENCL_ENTRY_POINTS(X) \
  X(clGetPlatformIDs)             \
  X(clGetPlatformInfo)            \
  X(clGetDeviceIDs)               \
  X(clGetDeviceInfo)              \
  X(clCreateContext)              \
  X(clReleaseContext)             \
  X(clCreateProgramWithSource)    \
  X(clBuildProgram)               \
  X(clGetProgramBuildInfo)        \
  X(clReleaseProgram)             \
  X(clCreateCommandQueue)         \
  X(clReleaseCommandQueue)        \
  X(clEnqueueWriteBuffer)         \
  X(clEnqueueReadBuffer)          \
  X(clCreateBuffer)               \
  X(clReleaseMemObject)           \
  X(clCreateKernel)               \
  X(clSetKernelArg)               \
  X(clEnqueueNDRangeKernel)       \
  X(clReleaseKernel)              \
  X(clFlush)                      \
  X(clFinish)                     \
  X(clReleaseEvent)

#define MP_OPENCL_COUNT_ONE(name) +1
inline constexpr int MP_OPENCL_ENTRY_POINT_COUNT = 0 MP_OPENCL_ENTRY_POINTS(MP_OPENCL_COUNT_ONE);
#undef MP_OPENCL_COUNT_ONE
