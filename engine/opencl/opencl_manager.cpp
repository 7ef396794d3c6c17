#include "opencl/opencl_manager.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_types.h"

// The kernel source is a resource of the engine library; a static library
// needs the explicit initialisation so that the linker keeps it.
static void InitKernelResource() { Q_INIT_RESOURCE(kernels); }

OpenCLManager* g_OpenCLManager = nullptr;

namespace {

const char* const kSeparator = "_____________________________________________________________";

// Switch lines put in front of the kernel source: the kernels switched off,
// then the local-adjustment and layer-mode groups the kernels compile in.
constexpr const char* kKernelSwitches[] = {
    "CL_DISABLE_PixelMandelbrot",
    "CL_DISABLE_PixelEnhance",
    "CL_DISABLE_PixelColorEnhance",
    "CL_DISABLE_PixelArtworkEnhance",
    "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelDeNoiseU2HD",
    "CL_DISABLE_PixelDeNoiseUHD",
    "CL_DISABLE_PixelDeNoiseHD",
    "CL_DISABLE_PixelDeNoiseLumU2HD",
    "CL_DISABLE_PixelDeNoiseLumUHD",
    "CL_DISABLE_PixelDeNoiseMedian",
    "CL_DISABLE_PixelDeNoiseLumIterHD",
    "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelLocalWhitebalance",
    "CL_DISABLE_PixelColorIntensity",
    "CL_DISABLE_PixelComicPaint",
    "CL_DISABLE_PixelColorPencilPaint",
    "CL_DISABLE_PixelChannelSmooth",
    "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelVeilingGlare",
    "CL_DISABLE_PixelLocalContrast",
    "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContour",
    "CL_DISABLE_PixelColorContrast",
    "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelDeNoiseFlatten",
    "CL_DISABLE_PixelColorSmooth",
    "CL_DISABLE_PixelSkySmooth",
    "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelSharpen",
    "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelU2HDLumSharpen",
    "CL_DISABLE_PixelUHDLumSharpen",
    "CL_DISABLE_PixelFocus",
    "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelLightTuner",
    "CL_DISABLE_PixelWaxPaint",
    "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelRotate",
    "CL_DISABLE_PixelDirBlur",
    "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelRadialBlur",
    "CL_DISABLE_PixelTMintense",
    "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelTMconstgradlum",
    "CL_DISABLE_PixelTMgradlum",
    "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMmeandiff",
    "CL_DISABLE_PixelTMsigmoid",
    "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMmeanlog",
    "CL_DISABLE_PixelTMfattal",
    "FEATURE_FILTERLIST_GEOMETRY",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT",
};
static_assert(std::size(kKernelSwitches) == 56);

// The entry points in resolve order, each with a setter and a getter of its
// member pointer.
struct EntryPoint {
  const char* name;
  void (*store)(OpenCLManager&, QFunctionPointer);
  const void* (*get)(const OpenCLManager&);
};

#define MP_OPENCL_ENTRY(fn)                                                                                 \
  EntryPoint{#fn, [](OpenCLManager& m, QFunctionPointer p) { m.fn = reinterpret_cast<decltype(m.fn)>(p); }, \
             [](const OpenCLManager& m) { return reinterpret_cast<const void*>(m.fn); }},
constexpr EntryPoint kEntryPoints[] = {MP_OPENCL_ENTRY_POINTS(MP_OPENCL_ENTRY)};
#undef MP_OPENCL_ENTRY
static_assert(std::size(kEntryPoints) == MP_OPENCL_ENTRY_POINT_COUNT);

QString g_runtimeLibraryForTests;
cl_device_type g_gpuDeviceTypeForTests = 0;

}  // namespace

// --- Instance -------------------------------------------------------------------

OpenCLManager* OpenCLManager::instance() {
  if (g_OpenCLManager == nullptr) g_OpenCLManager = new OpenCLManager();
  return g_OpenCLManager;
}

void OpenCLManager::destroyInstance() {
  delete g_OpenCLManager;
  g_OpenCLManager = nullptr;
}

void OpenCLManager::setRuntimeLibraryForTests(const QString& fileName) { g_runtimeLibraryForTests = fileName; }

void OpenCLManager::setGpuDeviceTypeForTests(cl_device_type type) { g_gpuDeviceTypeForTests = type; }

OpenCLManager::OpenCLManager()
    : m_iLastError(0),
      m_pCPUContext(nullptr),
      m_pCPUQueue(nullptr),
      m_pCPUProgram(nullptr),
      m_pGPUContext(nullptr),
      m_pGPUQueue(nullptr),
      m_pGPUProgram(nullptr),
      m_pDeviceImage{nullptr, nullptr},
      m_iInputSlot(0),
      m_iOutputSlot(1),
      m_deviceImageBytes(0),
      m_iDeviceImageMode(MP_CALCMODE_NONE),
      m_pDeviceImageHost(nullptr),
      m_bDeviceImagePending(false),
      m_szName{} {
  m_waitList.reserve(2);
  m_kernelEvents.reserve(1024);
#define MP_OPENCL_CLEAR_POINTER(fn) fn = nullptr;
  MP_OPENCL_ENTRY_POINTS(MP_OPENCL_CLEAR_POINTER)
#undef MP_OPENCL_CLEAR_POINTER
}

OpenCLManager::~OpenCLManager() {
  // Launch events still listed (a launch without the runner's clean-up)
  // belong to the queues released below.
  releaseEvents();
  if (m_pCPUProgram) checkErr(clReleaseProgram(m_pCPUProgram), "clReleaseProgram");
  if (m_pCPUQueue) checkErr(clReleaseCommandQueue(m_pCPUQueue), "clReleaseCommandQueue");
  if (m_pCPUContext) checkErr(clReleaseContext(m_pCPUContext), "clReleaseContext");
  if (m_pGPUProgram) checkErr(clReleaseProgram(m_pGPUProgram), "clReleaseProgram");
  if (m_pGPUQueue) checkErr(clReleaseCommandQueue(m_pGPUQueue), "clReleaseCommandQueue");
  if (m_pGPUContext) checkErr(clReleaseContext(m_pGPUContext), "clReleaseContext2");
}

QString OpenCLManager::openCLCVersion() const { return m_strOpenCLCVersion; }

cl_device_type OpenCLManager::deviceType(int calcMode) {
  if (calcMode == MP_CALCMODE_OPENCL_CPU) return CL_DEVICE_TYPE_CPU;
  if (g_gpuDeviceTypeForTests != 0) return g_gpuDeviceTypeForTests;
  return CL_DEVICE_TYPE_GPU;
}

cl_context OpenCLManager::context(int calcMode) const {
  if (calcMode == MP_CALCMODE_OPENCL_CPU) return m_pCPUContext;
  if (calcMode == MP_CALCMODE_OPENCL_GPU) return m_pGPUContext;
  return nullptr;
}

cl_command_queue OpenCLManager::queue(int calcMode) const {
  if (calcMode == MP_CALCMODE_OPENCL_CPU) return m_pCPUQueue;
  if (calcMode == MP_CALCMODE_OPENCL_GPU) return m_pGPUQueue;
  return nullptr;
}

cl_program OpenCLManager::program(int calcMode) const {
  if (calcMode == MP_CALCMODE_OPENCL_CPU) return m_pCPUProgram;
  if (calcMode == MP_CALCMODE_OPENCL_GPU) return m_pGPUProgram;
  return nullptr;
}

// --- Diagnostics ------------------------------------------------------------------

bool OpenCLManager::checkErr(cl_int err, const char* name) {
  if (err == CL_SUCCESS) return true;
  std::cout << "ERROR checkErr: " << name << " (" << err << ")" << std::endl;
  return false;
}

bool OpenCLManager::checkBuildErr(cl_int err, const char* name, cl_device_id device, cl_program program) {
  if (err == CL_SUCCESS) return true;
  std::cout << "ERROR checkBuildErr: " << name << " (" << err << ")" << std::endl;
  size_t size = 0;
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
  std::vector<char> log(size + 1, '\0');
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
  log[size] = '\0';
  std::cout << log.data() << std::endl;
  return false;
}

bool OpenCLManager::checkFuncPtr(const void* pointer, const char* name) {
  std::cout << (pointer ? "SUCCESS " : "ERROR ") << "checkFuncPtr: " << name << " " << pointer << std::endl;
  return pointer != nullptr;
}

// --- Loading --------------------------------------------------------------------

bool OpenCLManager::load() {
  bool loaded = false;
  if (!g_runtimeLibraryForTests.isEmpty()) {
    m_library.setFileName(g_runtimeLibraryForTests);
    loaded = m_library.load();
  } else {
    // "OpenCL" with the platform's naming; a machine without the development
    // package only has the versioned library of the ICD loader.
    m_library.setFileName(QStringLiteral("OpenCL"));
    loaded = m_library.load();
    if (!loaded) {
      m_library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
      loaded = m_library.load();
    }
  }
  if (!loaded) {
    std::cout << "OpenCL.dll could not be loaded" << std::endl;
    return false;
  }
  std::cout << "OpenCL.dll loaded" << std::endl;
  for (const EntryPoint& entry : kEntryPoints) {
    entry.store(*this, m_library.resolve(entry.name));
    if (!checkFuncPtr(entry.get(*this), entry.name)) return false;
  }
  return true;
}

// --- Device check -----------------------------------------------------------------

int OpenCLManager::setMaxMemAllocSize(int calcMode) {
  const cl_device_type type = deviceType(calcMode);
  std::cout << kSeparator << std::endl;
  std::cout << "OpenCLManager::setMaxMemAllocSize" << std::endl;
  MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
  std::cout << "Device Type: " << type << std::endl;

  cl_uint numPlatforms = 0;
  std::cout << "call clGetPlatformIDs(0, NULL, &num_platforms)" << std::endl;
  m_iLastError = clGetPlatformIDs(0, nullptr, &numPlatforms);
  std::cout << m_iLastError << " - num_platforms:" << numPlatforms << std::endl;
  if (!checkErr(m_iLastError, "clGetPlatformIDs")) return -1;

  cl_platform_id platforms[2] = {nullptr, nullptr};
  std::cout << "call clGetPlatformIDs(num_entries, platforms, &num_platforms)" << std::endl;
  m_iLastError = clGetPlatformIDs(2, platforms, &numPlatforms);
  std::cout << m_iLastError << std::endl;
  if (!checkErr(m_iLastError, "clGetPlatformIDs")) return -1;

  cl_device_id devices[2] = {nullptr, nullptr};
  cl_uint numDevices = 0;
  std::cout << "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)" << std::endl;
  m_iLastError = clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);
  std::cout << m_iLastError << std::endl;
  if (m_iLastError != CL_SUCCESS) return -1;

  cl_bool available = CL_FALSE;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), "
               "&available, NULL)"
            << std::endl;
  m_iLastError = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
  std::cout << m_iLastError << std::endl;
  if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) return -1;

  cl_bool compilerAvailable = CL_FALSE;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , "
               "sizeof(compileravailable), &compileravailable, NULL)"
            << std::endl;
  m_iLastError = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                                 &compilerAvailable, nullptr);
  std::cout << m_iLastError << std::endl;
  if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;

  if (!available || !compilerAvailable) return 0;

  cl_ulong maxMemAllocSize = 131072;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, "
               "sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)"
            << std::endl;
  m_iLastError = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxMemAllocSize),
                                 &maxMemAllocSize, nullptr);
  std::cout << m_iLastError << std::endl;
  if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;

  char deviceVersion[512] = {};
  size_t deviceVersionSize = 0;
  std::cout << "call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), "
               "device_version, &device_version_size_ret)"
            << std::endl;
  m_iLastError =
      clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(deviceVersion) - 1, deviceVersion, &deviceVersionSize);
  std::cout << m_iLastError << std::endl;
  if (!checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;

  if (std::strncmp(deviceVersion, "OpenCL 1.0", 10) == 0) {
    MP_UI_SetMaxMemAllocSize(calcMode, 0.0);
    return -1;
  }
  MP_UI_SetMaxMemAllocSize(calcMode, double(maxMemAllocSize) - 131072.0);
  return 0;
}

// --- Context, queue and program -----------------------------------------------------

int OpenCLManager::init(int calcMode) {
  const double entryTicks = MP_GetTicks();
  const bool gpu = calcMode == MP_CALCMODE_OPENCL_GPU;
  const cl_device_type type = deviceType(calcMode);
  int result = 0;

  std::cout << kSeparator << std::endl;
  std::cout << "OpenCLManager::init" << std::endl;
  std::cout << (gpu ? "Initializing OpenCL: GPU" : "Initializing OpenCL: CPU") << std::endl;

  cl_platform_id platforms[2] = {nullptr, nullptr};
  cl_uint numPlatforms = 0;
  std::cout << "call clGetPlatformIDs(num_entries, platforms, &num_platforms)" << std::endl;
  m_iLastError = clGetPlatformIDs(2, platforms, &numPlatforms);
  checkErr(m_iLastError, "clGetPlatformIDs");

  for (cl_platform_info i = 0; i < 5; ++i) {
    char value[512] = {};
    size_t valueSize = 0;
    std::cout << "call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), "
                 "param_value, &param_value_size_ret)"
              << std::endl;
    m_iLastError = clGetPlatformInfo(platforms[0], CL_PLATFORM_PROFILE + i, sizeof(value) - 1, value, &valueSize);
    checkErr(m_iLastError, "clGetPlatformInfo");
  }

  cl_device_id devices[2] = {nullptr, nullptr};
  cl_uint numDevices = 0;
  std::cout << "call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)" << std::endl;
  m_iLastError = clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);

  if (m_iLastError != CL_SUCCESS || !(MP_UI_GetMaxMemAllocSize(calcMode) > 0.0)) {
    result = -1;
  } else {
    // Device report: each query is announced ("call clGetDeviceInfo(devices[0],
    // <name>, <rest>"); the scalar ones are checked under "clGetDeviceInfo:<name>".
    const auto announce = [](const char* name, const char* rest) {
      std::cout << "call clGetDeviceInfo(devices[0], " << name << ", " << rest << std::endl;
    };
    const auto query = [&](cl_device_info what, const char* name, const char* rest, auto& value) {
      announce(name, rest);
      m_iLastError = clGetDeviceInfo(devices[0], what, sizeof(value), &value, nullptr);
      return checkErr(m_iLastError, (std::string("clGetDeviceInfo:") + name).c_str());
    };
    const auto queryText = [&](cl_device_info what, const char* name, const char* rest, char(&text)[512]) {
      size_t size = 0;
      announce(name, rest);
      m_iLastError = clGetDeviceInfo(devices[0], what, sizeof(text) - 1, text, &size);
    };

    cl_uint computeUnits = 0;
    if (query(CL_DEVICE_MAX_COMPUTE_UNITS, "CL_DEVICE_MAX_COMPUTE_UNITS",
              "sizeof(max_compute_units), &max_compute_units, NULL)", computeUnits))
      std::cout << "Compute units: " << computeUnits << std::endl;

    cl_uint dimensions = 0;
    if (query(CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS",
              "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)", dimensions))
      std::cout << "Max. workitem dimensions: " << dimensions << std::endl;
    else dimensions = 0;

    // A device reports a handful of dimensions; the cap only guards the buffer.
    std::vector<size_t> sizes(std::min<cl_uint>(dimensions, 64) + 1, 0);
    announce("CL_DEVICE_MAX_WORK_ITEM_SIZES",
             "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)");
    m_iLastError = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, (sizes.size() - 1) * sizeof(size_t),
                                   sizes.data(), nullptr);
    if (checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES")) {
      std::cout << "Max. workitem sizes: ";
      for (size_t i = 0; i + 1 < sizes.size(); ++i) std::cout << (i ? "/" : "") << sizes[i];
      std::cout << std::endl;
    }

    size_t workGroupSize = 0;
    if (query(CL_DEVICE_MAX_WORK_GROUP_SIZE, "CL_DEVICE_MAX_WORK_GROUP_SIZE",
              "sizeof(max_work_group_size), &max_work_group_size, NULL)", workGroupSize))
      std::cout << "Max. workgroup size: " << workGroupSize << std::endl;

    cl_ulong maxAlloc = 0;
    if (query(CL_DEVICE_MAX_MEM_ALLOC_SIZE, "CL_DEVICE_MAX_MEM_ALLOC_SIZE",
              "sizeof(max_mem_alloc_size), &max_mem_alloc_size, NULL)", maxAlloc))
      std::cout << "Max. memory allocsize: " << float(maxAlloc) / 1048576.0f << " MB" << std::endl;

    cl_ulong globalMem = 0;
    query(CL_DEVICE_GLOBAL_MEM_SIZE, "CL_DEVICE_GLOBAL_MEM_SIZE",
          "sizeof(global_mem_size), &global_mem_size, NULL)", globalMem);

    cl_ulong constantBuffer = 0;
    query(CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE",
          "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)", constantBuffer);

    cl_ulong localMem = 0;
    query(CL_DEVICE_LOCAL_MEM_SIZE, "CL_DEVICE_LOCAL_MEM_SIZE", "sizeof(local_mem_size), &local_mem_size, NULL)",
          localMem);

    char deviceName[512] = {};
    queryText(CL_DEVICE_NAME, "CL_DEVICE_NAME", "sizeof(device_name), device_name, &device_name_size_ret)",
              deviceName);
    if (checkErr(m_iLastError, "clGetDeviceInfo:CL_DEVICE_NAME"))
      std::cout << "Device: " << deviceName << std::endl;

    char cVersion[512] = {};
    queryText(CL_DEVICE_OPENCL_C_VERSION, "CL_DEVICE_OPENCL_C_VERSION",
              "sizeof(device_opencl_version), device_opencl_version, "
              "&device_opencl_version_size_ret)",
              cVersion);
    std::cout << cVersion << std::endl;
    m_strOpenCLCVersion = QString::fromLatin1(cVersion);

    // Context.
    cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM, cl_context_properties(platforms[0]), 0};
    std::cout << "call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)" << std::endl;
    cl_context ctx = clCreateContext(properties, 1, devices, nullptr, nullptr, &m_iLastError);
    (gpu ? m_pGPUContext : m_pCPUContext) = ctx;
    checkErr(m_iLastError, "clCreateContext");

    // Command queue: out of order where the runtime allows it.
    cl_command_queue q =
        clCreateCommandQueue(ctx, devices[0], CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &m_iLastError);
    if (m_iLastError == CL_INVALID_QUEUE_PROPERTIES) {
      std::cout << (gpu ? "call clCreateCommandQueue(gpu_context, devices[0], "
                          "command_queue_properties, &err)"
                        : "call clCreateCommandQueue(cpu_context, devices[0], "
                          "command_queue_properties, &err)")
                << std::endl;
      q = clCreateCommandQueue(ctx, devices[0], 0, &m_iLastError);
    }
    (gpu ? m_pGPUQueue : m_pCPUQueue) = q;
    checkErr(m_iLastError, "clCreateCommandQueue");

    // Kernel source with the switch lines in front.
    InitKernelResource();
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    QString text;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      checkErr(-1, "MP_calc.cl");
    } else {
      text = QString::fromLatin1(file.readAll());
    }
    QString switches;
    for (const char* name : kKernelSwitches)
      switches += QStringLiteral("#define ") + QLatin1String(name) + QStringLiteral(" \r\n");
    text.prepend(switches);
    file.close();

    const QByteArray source = text.toLatin1();
    const char* strings[1] = {source.constData()};
    const size_t lengths[1] = {size_t(source.size()) + 1};
    std::cout << "Creating program from source" << std::endl;
    std::cout << "call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)" << std::endl;
    cl_program prog = clCreateProgramWithSource(ctx, 1, strings, lengths, &m_iLastError);
    (gpu ? m_pGPUProgram : m_pCPUProgram) = prog;
    checkErr(m_iLastError, "clCreateProgramWithSource");
    std::cout << int64_t(MP_GetElapsedMs(entryTicks)) << " ms - clCreateProgramWithSource" << std::endl;

    const char* options = "-cl-mad-enable";
    if (gpu)
      std::cout << "call clBuildProgram(gpu_program, 1, devices, " << options << ", NULL, NULL )" << std::endl;
    m_iLastError = clBuildProgram(prog, 1, devices, options, nullptr, nullptr);
    // Without a built program no kernel of the mode could run: both modes fail.
    if (!checkBuildErr(m_iLastError, "clBuildProgram", devices[0], prog)) result = -1;
  }

  std::cout << int64_t(MP_GetElapsedMs(entryTicks)) << " ms - OpenCL Init" << std::endl;
  return result;
}

void OpenCLManager::calcPixelPerKernelPack() {
  std::cout << kSeparator << std::endl;
  std::cout << "Calculating PixelPerKernelPack" << std::endl;
  MP_UI_SetMaxPixelPerKernelPack(8192);
  std::cout << "MaxPixelPerKernelPack: " << MP_UI_GetMaxPixelPerKernelPack() << std::endl;
  std::cout << kSeparator << std::endl;
}
