// A stand-in OpenCL runtime for the tests. It forwards every call to the
// system's runtime (libOpenCL.so.1) and injects the failures a working
// runtime never shows: allocation failure, build failure with a log, kernel
// creation failure, launch/read/write errors, an "OpenCL 1.0" device, a
// refused out-of-order queue, a failing or crashing platform query. It also
// counts events, so tests can check that every event is released.
//
// Configured by environment variables FAKECL_<KEY> (upper case) at load time
// and, in-process, through fakecl_set / fakecl_get. Built in variants without
// clFinish (FAKECL_NO_FINISH) or without clGetPlatformIDs
// (FAKECL_NO_PLATFORM_IDS).
//
// The file is named .cc so that the test suites' source collection skips it.

#define CL_TARGET_OPENCL_VERSION 120
#define CL_USE_DEPRECATED_OPENCL_1_2_APIS
#include <CL/cl.h>

#include <dlfcn.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Settings (0 = off) and counters, by key.
enum Key {
  kPlatformResult,      // clGetPlatformIDs returns this code with no platform
  kPlatformCount,       // reported platform count when > 0
  kCrash,               // clGetPlatformIDs crashes the process
  kFailCreateBufferAt,  // the Nth clCreateBuffer fails with -4
  kFailBuild,           // clBuildProgram fails with -11 and a build log
  kFailCreateKernel,    // clCreateKernel fails with -46
  kFailLaunchAt,        // the Nth clEnqueueNDRangeKernel fails with -5
  kFailReadAt,          // the Nth clEnqueueReadBuffer fails with -5
  kFailWriteAt,         // the Nth clEnqueueWriteBuffer fails with -5
  kDeviceVersion10,     // CL_DEVICE_VERSION reads "OpenCL 1.0 fake"
  kRefuseOutOfOrder,    // queues with properties fail with -35
  kEventsCreated,
  kEventsReleased,
  kLaunches,
  kZeroLaunches,
  kCreateBufferCalls,
  kReadCalls,
  kWriteCalls,
  kKeyCount
};

constexpr const char* kKeyNames[kKeyCount] = {"platform_result",
                                              "platform_count",
                                              "crash",
                                              "fail_create_buffer_at",
                                              "fail_build",
                                              "fail_create_kernel",
                                              "fail_launch_at",
                                              "fail_read_at",
                                              "fail_write_at",
                                              "device_version_10",
                                              "refuse_out_of_order",
                                              "events_created",
                                              "events_released",
                                              "launches",
                                              "zero_launches",
                                              "create_buffer_calls",
                                              "read_calls",
                                              "write_calls"};

std::atomic<long> g_values[kKeyCount];

int KeyIndex(const char* key) {
  for (int i = 0; i < kKeyCount; ++i)
    if (std::strcmp(kKeyNames[i], key) == 0) return i;
  return -1;
}

struct EnvInit {
  EnvInit() {
    for (int i = 0; i < kKeyCount; ++i) {
      std::string env = "FAKECL_";
      for (const char* c = kKeyNames[i]; *c; ++c) env += char(std::toupper(*c));
      const char* v = std::getenv(env.c_str());
      g_values[i] = v ? std::atol(v) : 0;
    }
  }
} g_envInit;

long Get(Key k) { return g_values[k].load(); }
long Bump(Key k) { return ++g_values[k]; }

void* Real(const char* name) {
  static void* handle = dlopen("libOpenCL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "fake OpenCL: the system runtime is missing\n");
    std::abort();
  }
  void* p = dlsym(handle, name);
  if (p == nullptr) {
    std::fprintf(stderr, "fake OpenCL: %s missing in the system runtime\n", name);
    std::abort();
  }
  return p;
}

#define REAL(fn) reinterpret_cast<decltype(&::fn)>(Real(#fn))

void CountEvent(cl_int result, cl_event* event) {
  if (result == CL_SUCCESS && event != nullptr) Bump(kEventsCreated);
}

const char kFakeBuildLog[] = "fake build log: error: expected ';'";

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void fakecl_set(const char* key, long value) {
  const int i = KeyIndex(key);
  if (i >= 0) g_values[i] = value;
}

__attribute__((visibility("default"))) long fakecl_get(const char* key) {
  const int i = KeyIndex(key);
  return i >= 0 ? g_values[i].load() : -1;
}

__attribute__((visibility("default"))) void fakecl_reset() {
  for (auto& v : g_values) v = 0;
}

#ifndef FAKECL_NO_PLATFORM_IDS
CL_API_ENTRY cl_int CL_API_CALL clGetPlatformIDs(cl_uint n, cl_platform_id* platforms, cl_uint* count) {
  if (Get(kCrash)) std::raise(SIGSEGV);
  if (const long r = Get(kPlatformResult)) {
    if (count) *count = 0;
    return cl_int(r);
  }
  const cl_int r = REAL(clGetPlatformIDs)(n, platforms, count);
  if (r == CL_SUCCESS && count && Get(kPlatformCount) > 0 && platforms == nullptr)
    *count = cl_uint(Get(kPlatformCount));
  return r;
}
#endif

CL_API_ENTRY cl_int CL_API_CALL clGetPlatformInfo(cl_platform_id p, cl_platform_info i, size_t s, void* v,
                                                  size_t* r) {
  return REAL(clGetPlatformInfo)(p, i, s, v, r);
}

CL_API_ENTRY cl_int CL_API_CALL clGetDeviceIDs(cl_platform_id p, cl_device_type t, cl_uint n, cl_device_id* d,
                                               cl_uint* c) {
  return REAL(clGetDeviceIDs)(p, t, n, d, c);
}

CL_API_ENTRY cl_int CL_API_CALL clGetDeviceInfo(cl_device_id d, cl_device_info i, size_t s, void* v, size_t* r) {
  if (i == CL_DEVICE_VERSION && Get(kDeviceVersion10)) {
    static const char text[] = "OpenCL 1.0 fake";
    if (v && s >= sizeof(text)) std::memcpy(v, text, sizeof(text));
    if (r) *r = sizeof(text);
    return CL_SUCCESS;
  }
  return REAL(clGetDeviceInfo)(d, i, s, v, r);
}

CL_API_ENTRY cl_context CL_API_CALL clCreateContext(const cl_context_properties* p, cl_uint n,
                                                    const cl_device_id* d,
                                                    void(CL_CALLBACK* f)(const char*, const void*, size_t, void*),
                                                    void* u, cl_int* e) {
  return REAL(clCreateContext)(p, n, d, f, u, e);
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseContext(cl_context c) { return REAL(clReleaseContext)(c); }

CL_API_ENTRY cl_program CL_API_CALL clCreateProgramWithSource(cl_context c, cl_uint n, const char** s,
                                                              const size_t* l, cl_int* e) {
  return REAL(clCreateProgramWithSource)(c, n, s, l, e);
}

CL_API_ENTRY cl_int CL_API_CALL clBuildProgram(cl_program p, cl_uint n, const cl_device_id* d, const char* o,
                                               void(CL_CALLBACK* f)(cl_program, void*), void* u) {
  if (Get(kFailBuild)) return CL_BUILD_PROGRAM_FAILURE;
  return REAL(clBuildProgram)(p, n, d, o, f, u);
}

CL_API_ENTRY cl_int CL_API_CALL clGetProgramBuildInfo(cl_program p, cl_device_id d, cl_program_build_info i,
                                                      size_t s, void* v, size_t* r) {
  if (i == CL_PROGRAM_BUILD_LOG && Get(kFailBuild)) {
    if (r) *r = sizeof(kFakeBuildLog);
    if (v && s >= sizeof(kFakeBuildLog)) std::memcpy(v, kFakeBuildLog, sizeof(kFakeBuildLog));
    return CL_SUCCESS;
  }
  return REAL(clGetProgramBuildInfo)(p, d, i, s, v, r);
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseProgram(cl_program p) { return REAL(clReleaseProgram)(p); }

CL_API_ENTRY cl_command_queue CL_API_CALL clCreateCommandQueue(cl_context c, cl_device_id d,
                                                               cl_command_queue_properties p, cl_int* e) {
  if (p != 0 && Get(kRefuseOutOfOrder)) {
    if (e) *e = CL_INVALID_QUEUE_PROPERTIES;
    return nullptr;
  }
  return REAL(clCreateCommandQueue)(c, d, p, e);
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseCommandQueue(cl_command_queue q) {
  return REAL(clReleaseCommandQueue)(q);
}

CL_API_ENTRY cl_int CL_API_CALL clEnqueueWriteBuffer(cl_command_queue q, cl_mem b, cl_bool blocking, size_t o,
                                                     size_t s, const void* p, cl_uint n, const cl_event* w,
                                                     cl_event* e) {
  const long call = Bump(kWriteCalls);
  if (Get(kFailWriteAt) == call) return CL_OUT_OF_RESOURCES;
  const cl_int r = REAL(clEnqueueWriteBuffer)(q, b, blocking, o, s, p, n, w, e);
  CountEvent(r, e);
  return r;
}

CL_API_ENTRY cl_int CL_API_CALL clEnqueueReadBuffer(cl_command_queue q, cl_mem b, cl_bool blocking, size_t o,
                                                    size_t s, void* p, cl_uint n, const cl_event* w, cl_event* e) {
  const long call = Bump(kReadCalls);
  if (Get(kFailReadAt) == call) return CL_OUT_OF_RESOURCES;
  const cl_int r = REAL(clEnqueueReadBuffer)(q, b, blocking, o, s, p, n, w, e);
  CountEvent(r, e);
  return r;
}

CL_API_ENTRY cl_mem CL_API_CALL clCreateBuffer(cl_context c, cl_mem_flags f, size_t s, void* h, cl_int* e) {
  const long call = Bump(kCreateBufferCalls);
  if (Get(kFailCreateBufferAt) == call) {
    if (e) *e = CL_MEM_OBJECT_ALLOCATION_FAILURE;
    return nullptr;
  }
  return REAL(clCreateBuffer)(c, f, s, h, e);
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseMemObject(cl_mem m) { return REAL(clReleaseMemObject)(m); }

CL_API_ENTRY cl_kernel CL_API_CALL clCreateKernel(cl_program p, const char* n, cl_int* e) {
  if (Get(kFailCreateKernel)) {
    if (e) *e = CL_INVALID_KERNEL_NAME;
    return nullptr;
  }
  return REAL(clCreateKernel)(p, n, e);
}

CL_API_ENTRY cl_int CL_API_CALL clSetKernelArg(cl_kernel k, cl_uint i, size_t s, const void* v) {
  return REAL(clSetKernelArg)(k, i, s, v);
}

CL_API_ENTRY cl_int CL_API_CALL clEnqueueNDRangeKernel(cl_command_queue q, cl_kernel k, cl_uint d, const size_t* o,
                                                       const size_t* g, const size_t* l, cl_uint n,
                                                       const cl_event* w, cl_event* e) {
  const long call = Bump(kLaunches);
  if (d >= 2 && g && g[1] == 0) {
    // A runtime of OpenCL 2.1 or later accepts an empty launch. Stop a caller
    // that keeps launching nothing instead of letting it spin forever.
    if (Bump(kZeroLaunches) > 1000) {
      std::fprintf(stderr, "fake OpenCL: endless empty launches\n");
      std::abort();
    }
    if (e) {
      *e = nullptr;
    }
    return CL_SUCCESS;
  }
  if (Get(kFailLaunchAt) == call) return CL_OUT_OF_RESOURCES;
  const cl_int r = REAL(clEnqueueNDRangeKernel)(q, k, d, o, g, l, n, w, e);
  CountEvent(r, e);
  return r;
}

CL_API_ENTRY cl_int CL_API_CALL clReleaseKernel(cl_kernel k) { return REAL(clReleaseKernel)(k); }

CL_API_ENTRY cl_int CL_API_CALL clFlush(cl_command_queue q) { return REAL(clFlush)(q); }

#ifndef FAKECL_NO_FINISH
CL_API_ENTRY cl_int CL_API_CALL clFinish(cl_command_queue q) { return REAL(clFinish)(q); }
#endif

CL_API_ENTRY cl_int CL_API_CALL clReleaseEvent(cl_event e) {
  Bump(kEventsReleased);
  return REAL(clReleaseEvent)(e);
}

}  // extern "C"
