// The manager against the real runtime (PoCL) and the stand-in that shows
// the failures a working runtime never does.

#include <QFile>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/parameters.h"
#include "mp_params.h"
#include "opencl_test_support.h"

namespace {

using Manager = OpenCLTest;

TEST_F(Manager, LoadsTheRuntimeAndResolvesEveryEntryPoint) {
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(OpenCLManager::instance()->load());
  const std::string out = Captured();
  EXPECT_TRUE(HasLine(out, "OpenCL.dll loaded"));
  EXPECT_EQ(CountLinesStartingWith(out, "SUCCESS checkFuncPtr: "), MP_OPENCL_ENTRY_POINT_COUNT);
  EXPECT_EQ(CountLinesStartingWith(out, "ERROR "), 0);
}

TEST_F(Manager, MissingRuntimeIsReportedAndNothingElseIsCalled) {
  OpenCLManager::setRuntimeLibraryForTests("/nonexistent/libOpenCL.so.1");
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(OpenCLManager::instance()->load());
  EXPECT_EQ(Captured(), "OpenCL.dll could not be loaded\n");
}

TEST_F(Manager, RuntimeWithoutClFinishFailsAtThatEntryPoint) {
  OpenCLManager::setRuntimeLibraryForTests(VEXO_FAKE_OPENCL_NOFINISH);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(OpenCLManager::instance()->load());
  const std::string out = Captured();
  EXPECT_EQ(CountLinesStartingWith(out, "SUCCESS checkFuncPtr: "), 21);
  EXPECT_EQ(CountLinesStartingWith(out, "ERROR checkFuncPtr: clFinish "), 1);
  EXPECT_EQ(CountLinesStartingWith(out, "ERROR "), 1);
}

TEST_F(Manager, DeviceLimitIsTheAllocationSizeLessOneHundredTwentyEightKiB) {
  OpenCLManager* m = OpenCLManager::instance();
  ASSERT_TRUE(m->load());
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
  const std::string out = Captured();
  EXPECT_EQ(out.rfind("_____________________________________________________________\n"
                      "OpenCLManager::setMaxMemAllocSize\nDevice Type: 2\n",
                      0),
            0u);

  cl_platform_id platform = nullptr;
  cl_device_id device = nullptr;
  cl_ulong bytes = 0;
  ASSERT_EQ(m->clGetPlatformIDs(1, &platform, nullptr), CL_SUCCESS);
  ASSERT_EQ(m->clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, nullptr), CL_SUCCESS);
  ASSERT_EQ(m->clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(bytes), &bytes, nullptr), CL_SUCCESS);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), double(bytes) - 131072.0);
}

TEST_F(Manager, NoDeviceOfTheModeOrAnOpenCL10DeviceLeavesTheLimitAtZero) {
  // These machines have no GPU: the device listing of the GPU mode fails.
  OpenCLManager* m = OpenCLManager::instance();
  ASSERT_TRUE(m->load());
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 5.0);
  EXPECT_EQ(m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
  OpenCLManager::destroyInstance();

  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  fake.set("device_version_10", 1);
  OpenCLManager::setRuntimeLibraryForTests(VEXO_FAKE_OPENCL);
  m = OpenCLManager::instance();
  ASSERT_TRUE(m->load());
  EXPECT_EQ(m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), -1);
  EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
}

TEST_F(Manager, InitBuildsTheKernelSourceAndReportsTheDevice) {
  ::testing::internal::CaptureStdout();
  const bool started = StartDevice();
  const std::string out = Captured();
  ASSERT_TRUE(started) << out;
  EXPECT_TRUE(HasLine(out, "Initializing OpenCL: CPU"));
  EXPECT_EQ(CountLinesStartingWith(out, "Device: "), 1);
  EXPECT_EQ(CountLinesStartingWith(out, "ERROR"), 0) << out;
  EXPECT_TRUE(OpenCLManager::instance()->openCLCVersion().startsWith("OpenCL C"));
  EXPECT_NE(OpenCLManager::instance()->program(MP_CALCMODE_OPENCL_CPU), nullptr);
  EXPECT_EQ(OpenCLManager::instance()->program(MP_CALCMODE_OPENCL_GPU), nullptr);
}

TEST_F(Manager, InitFailsWithoutADeviceLimit) {
  OpenCLManager* m = OpenCLManager::instance();
  ASSERT_TRUE(m->load());
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(m->init(MP_CALCMODE_OPENCL_CPU), -1);
  const std::string out = Captured();
  EXPECT_EQ(CountLinesStartingWith(out, "call clCreateContext"), 0);
  EXPECT_EQ(m->context(MP_CALCMODE_OPENCL_CPU), nullptr);
}

TEST_F(Manager, BuildFailurePrintsTheBuildLogAndFailsInit) {
  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  fake.set("fail_build", 1);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(StartDevice(VEXO_FAKE_OPENCL));
  const std::string out = Captured();
  const size_t at = out.find("ERROR checkBuildErr: clBuildProgram (-11)\n");
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.compare(at + 42, 35, "fake build log: error: expected ';'"), 0);
}

TEST_F(Manager, RefusedOutOfOrderQueueIsCreatedAgainWithoutProperties) {
  FakeRuntime fake;
  ASSERT_TRUE(fake.ok());
  fake.set("refuse_out_of_order", 1);
  ::testing::internal::CaptureStdout();
  const bool started = StartDevice(VEXO_FAKE_OPENCL);
  const std::string out = Captured();
  EXPECT_TRUE(started) << out;
  EXPECT_TRUE(HasLine(out,
                      "call clCreateCommandQueue(cpu_context, devices[0], "
                      "command_queue_properties, &err)"));
  EXPECT_NE(OpenCLManager::instance()->queue(MP_CALCMODE_OPENCL_CPU), nullptr);
}

TEST_F(Manager, PackSizeAndDestroyingTwice) {
  OpenCLManager* m = OpenCLManager::instance();
  MP_UI_SetMaxPixelPerKernelPack(1);
  ::testing::internal::CaptureStdout();
  m->calcPixelPerKernelPack();
  EXPECT_TRUE(HasLine(Captured(), "MaxPixelPerKernelPack: 8192"));
  EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
  OpenCLManager::destroyInstance();
  OpenCLManager::destroyInstance();
  EXPECT_EQ(g_OpenCLManager, nullptr);
}

// The kernel source's Params must lie exactly like MP_Params: a kernel
// appended to the source reports the offsets the device compiler uses and
// reads fields back from a block the host wrote.
TEST_F(Manager, KernelParamsHaveTheHostLayout) {
  ASSERT_TRUE(StartDevice());
  OpenCLManager* m = OpenCLManager::instance();
  QFile file(":/kernels/MP_calc.cl");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QByteArray source = file.readAll();
  source += R"CL(
#define OFF(f) (uint)((__global char*)&params->f - (__global char*)params)
__kernel void MP_testParamsLayout(__global Params* params, __global uint* out) {
  out[0] = (uint)sizeof(Params);
  out[1] = OFF(geometry_needed); out[2] = OFF(geometry_addidx); out[3] = OFF(geometry_subidx);
  out[4] = OFF(width); out[5] = OFF(a); out[6] = OFF(p); out[7] = OFF(lx);
  out[8] = OFF(lx_max); out[9] = OFF(depthmapwidth); out[10] = OFF(depthmapheight);
  out[11] = OFF(depthmap); out[12] = OFF(xp); out[13] = OFF(unit_kernel_multiplier);
  out[14] = (uint)params->lx_max; out[15] = (uint)params->depthmapheight;
  out[16] = (uint)(params->p[10][255] * 1000.0f); out[17] = (uint)params->y_offset;
  out[18] = (uint)(params->xp[6] * 1000.0f); out[19] = (uint)params->lx[1000];
}
)CL";
  const cl_context ctx = m->context(MP_CALCMODE_OPENCL_CPU);
  const cl_command_queue q = m->queue(MP_CALCMODE_OPENCL_CPU);
  cl_int err = 0;
  const char* strings[] = {source.constData()};
  const size_t lengths[] = {size_t(source.size())};
  cl_program prog = m->clCreateProgramWithSource(ctx, 1, strings, lengths, &err);
  ASSERT_EQ(err, CL_SUCCESS);
  ASSERT_EQ(m->clBuildProgram(prog, 0, nullptr, "", nullptr, nullptr), CL_SUCCESS);
  cl_kernel kernel = m->clCreateKernel(prog, "MP_testParamsLayout", &err);
  ASSERT_EQ(err, CL_SUCCESS);

  MP_Params host;
  std::memset(&host, 0, sizeof(host));
  host.lx_max = 321;
  host.depthmapheight = 77;
  host.p[10][255] = 0.5f;
  host.y_offset = 450;
  host.xp[6] = 1.01f;
  host.lx[1000] = 9;
  cl_mem params =
      m->clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, MP_PARAMS_DEVICE_BYTES, &host, &err);
  ASSERT_EQ(err, CL_SUCCESS);
  cl_mem out = m->clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, 20 * sizeof(cl_uint), nullptr, &err);
  ASSERT_EQ(err, CL_SUCCESS);
  m->clSetKernelArg(kernel, 0, sizeof(cl_mem), &params);
  m->clSetKernelArg(kernel, 1, sizeof(cl_mem), &out);
  const size_t one = 1;
  ASSERT_EQ(m->clEnqueueNDRangeKernel(q, kernel, 1, nullptr, &one, &one, 0, nullptr, nullptr), CL_SUCCESS);
  ASSERT_EQ(m->clFinish(q), CL_SUCCESS);  // the queue runs out of order
  cl_uint values[20] = {};
  ASSERT_EQ(m->clEnqueueReadBuffer(q, out, CL_TRUE, 0, sizeof(values), values, 0, nullptr, nullptr), CL_SUCCESS);
  m->clReleaseMemObject(out);
  m->clReleaseMemObject(params);
  m->clReleaseKernel(kernel);
  m->clReleaseProgram(prog);

  EXPECT_EQ(values[0], sizeof(MP_Params));
  EXPECT_EQ(values[1], offsetof(MP_Params, geometry_needed));
  EXPECT_EQ(values[2], offsetof(MP_Params, geometry_addidx));
  EXPECT_EQ(values[3], offsetof(MP_Params, geometry_subidx));
  EXPECT_EQ(values[4], offsetof(MP_Params, width));
  EXPECT_EQ(values[5], offsetof(MP_Params, a));
  EXPECT_EQ(values[6], offsetof(MP_Params, p));
  EXPECT_EQ(values[7], offsetof(MP_Params, lx));
  EXPECT_EQ(values[8], offsetof(MP_Params, lx_max));
  EXPECT_EQ(values[9], offsetof(MP_Params, depthmapwidth));
  EXPECT_EQ(values[10], offsetof(MP_Params, depthmapheight));
  EXPECT_EQ(values[11], offsetof(MP_Params, depthmap));
  EXPECT_EQ(values[12], offsetof(MP_Params, xp));
  EXPECT_EQ(values[13], offsetof(MP_Params, unit_kernel_multiplier));
  EXPECT_EQ(values[14], 321u);
  EXPECT_EQ(values[15], 77u);
  EXPECT_EQ(values[16], 500u);
  EXPECT_EQ(values[17], 450u);
  EXPECT_EQ(values[18], 1010u);
  EXPECT_EQ(values[19], 9u);
}

}  // namespace
