#pragma once
// Helpers of the kernel tests: test images, the parity tolerance the kernel
// source documents, a direct launch of any kernel of the built program (also
// those the runner keeps on the CPU), and the colour operators registered.

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/colour/bw_points.h"
#include "operators/colour/colour_space_conversion.h"
#include "operators/colour/synthetic_exposure.h"
#include "opencl/opencl_manager.h"
#include "operators/families.h"

using Image = std::vector<uint16_t>;

inline void RegisterColourOperators() {
  MP_RegisterSyntheticExposure();
  MP_RegisterBlackWhitePoints();
  MP_RegisterColorSpaceConversion();
}

// A reproducible image with gradients, noise and the extremes 0 and 65535.
inline Image TestImage(uint32_t width, uint32_t height, uint32_t seed = 1) {
  Image img(size_t(width) * height * 3);
  uint32_t s = seed * 2654435761u + 12345u;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      uint16_t* p = &img[(size_t(y) * width + x) * 3];
      s = s * 1664525u + 1013904223u;
      p[0] = uint16_t((x * 65535u) / std::max(width - 1, 1u));
      p[1] = uint16_t((y * 65535u) / std::max(height - 1, 1u));
      p[2] = uint16_t(s >> 16);
      if ((x + y) % 97 == 0) p[0] = p[1] = p[2] = 0;
      if ((x + 3 * y) % 89 == 0) p[0] = p[1] = p[2] = 65535;
    }
  }
  return img;
}

inline int MaxDifference(const Image& a, const Image& b) {
  int d = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return a.size() == b.size() ? d : 65536;
}

// The parity tolerance of a kernel as the kernel source documents it, or -1.
inline int KernelTolerance(const char* kernel) {
  QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
  const QString text = QString::fromLatin1(file.readAll());
  const QRegularExpression re(QStringLiteral("#define MP_TOLERANCE_%1 (\\d+)").arg(kernel));
  const auto m = re.match(text);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline MP_Params ZeroParams() {
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  p.lumr = 0.299f;
  p.lumg = 0.587f;
  p.lumb = 0.114f;
  p.previewscalingfactor = 1.0f;
  p.kernel_exponent = 4.0f;
  p.loopstep = 1;
  return p;
}

// sRGB (D65) into XYZ and back, row-major.
inline void SetSRGBRoundTrip(MP_Params& p) {
  const float toXYZ[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
  const float fromXYZ[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
  for (int j = 0; j < 9; ++j) {
    p.p[3][j] = toXYZ[j];
    p.p[4][j] = fromXYZ[j];
  }
}

// Launches `kernel` of the mode's program (or of `program`) directly over
// the image, in stripes of `stripeRows` rows (0: whole) as the runner cuts
// them for an operator of radius 0, through the manager's launch routine.
// Returns false when any call fails.
inline bool RunKernelDirect(OpenCLManager* m, int mode, const char* kernel, uint32_t width, uint32_t height,
                            const uint16_t* src, uint16_t* dst, MP_Params params, uint32_t stripeRows = 0,
                            cl_program program = nullptr) {
  const cl_context ctx = m->context(mode);
  const cl_command_queue q = m->queue(mode);
  cl_int err = CL_SUCCESS;
  cl_kernel k = m->clCreateKernel(program ? program : m->program(mode), kernel, &err);
  if (err != CL_SUCCESS) return false;
  const uint32_t rowsPer = stripeRows ? stripeRows : height;
  const size_t rowBytes = size_t(width) * 6;
  cl_mem in = m->clCreateBuffer(ctx, CL_MEM_READ_ONLY, rowsPer * rowBytes, nullptr, &err);
  cl_mem out = m->clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, rowsPer * rowBytes, nullptr, &err);
  cl_mem par = m->clCreateBuffer(ctx, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
  bool ok = in && out && par;
  params.width = int(width);
  params.height = int(height);
  for (uint32_t y = 0; ok && y < height; y += rowsPer) {
    const uint32_t rows = std::min(rowsPer, height - y);
    params.y_offset = int(y);
    ok =
        m->clEnqueueWriteBuffer(q, in, CL_TRUE, 0, rows * rowBytes,
                                reinterpret_cast<const uint8_t*>(src) + y * rowBytes, 0, nullptr,
                                nullptr) == CL_SUCCESS &&
        m->clEnqueueWriteBuffer(q, par, CL_TRUE, 0, sizeof(MP_Params), &params, 0, nullptr, nullptr) == CL_SUCCESS;
    const cl_uint w = width, h = rows;
    ok = ok && m->clSetKernelArg(k, 0, sizeof(w), &w) == CL_SUCCESS &&
         m->clSetKernelArg(k, 1, sizeof(h), &h) == CL_SUCCESS &&
         m->clSetKernelArg(k, 2, sizeof(cl_mem), &in) == CL_SUCCESS &&
         m->clSetKernelArg(k, 3, sizeof(cl_mem), &out) == CL_SUCCESS &&
         m->clSetKernelArg(k, 4, sizeof(cl_mem), &par) == CL_SUCCESS;
    ok = ok && m->enqueueKernel(k, 0, width, rows, 1 << 20, q, -1, 0.0f, 0.0f) == 0;
    ok = ok &&
         m->clEnqueueReadBuffer(q, out, CL_TRUE, 0, rows * rowBytes,
                                reinterpret_cast<uint8_t*>(dst) + y * rowBytes, 0, nullptr, nullptr) == CL_SUCCESS;
  }
  if (in) m->clReleaseMemObject(in);
  if (out) m->clReleaseMemObject(out);
  if (par) m->clReleaseMemObject(par);
  m->clReleaseKernel(k);
  return ok;
}
