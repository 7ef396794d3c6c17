#pragma once
// Helpers of the benchmarks over the program's own layers: post-processing
// chains (an operator of the catalogue with its value rows, as a preset file
// holds it) and the engine started as the program starts it.
#include <initializer_list>

#include <QString>
#include <QThread>

#include "bench_support.h"
#include "postprocessing/post_processing.h"
#include "startup/engine_startup.h"

namespace bench {

// A value row of `kind` (ePP_SLIDER, ePP_SPLINE, ...) holding `values`.
inline SPPParameter Row(int kind, std::initializer_list<float> values) {
  SPPParameter r;
  r.eType = kind;
  size_t i = 0;
  for (float v : values) r.pfValues[i++] = v;
  return r;
}

// The active operator `kernel` ("MP_calcPixel..." ) with `rows`.
inline SPPOperator Operator(const char* kernel, std::initializer_list<SPPParameter> rows) {
  SPPOperator op;
  op.strKernel = QString::fromLatin1(kernel);
  op.strName = op.strKernel.mid(12);
  op.uiKernelHash = PPKernelHash(op.strKernel);
  op.bActive = true;
  for (const SPPParameter& r : rows) op.vParameters.append(r);
  return op;
}

// Once the program's Qt application stands: the engine started as the
// program starts it (log off), the load average printed, the selected
// benchmarks run and the engine stopped; 1 on an unknown argument.
inline int RunOnProgramEngine(int& argc, char** argv) {
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  PrintLoadAverage();
  if (!RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}

}  // namespace bench
