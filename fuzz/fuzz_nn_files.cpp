// Network files: the input is a description (up to the first zero byte) and
// a data file (the rest). Both readers either refuse them or load a network
// whose sizes fit its configuration; a loaded network is then applied to a
// small image, which must stay within its buffers.
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "fuzz_support.h"
#include "network/nn_apply.h"
#include "network/nn_current.h"
#include "network/nn_files.h"
#include "network/nn_model.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  MP_SetEngineThreadCount(2);
  MP_UI_SetLogging(0);
  MP_UI_ClearAllAIBuffers();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  const size_t descSize = zero ? size_t(zero - data) : size;
  const QString dir = vexo_fuzz::Home();
  const QString desc = dir + QStringLiteral("/fuzz.xai");
  if (!vexo_fuzz::WriteFile(desc, data, descSize)) return 0;
  const size_t rest = zero ? size - descSize - 1 : 0;
  if (!vexo_fuzz::WriteFile(dir + QStringLiteral("/fuzz.dat"), zero ? zero + 1 : data, rest)) return 0;

  constexpr int kW = 9, kH = 7;
  std::vector<uint16_t> image(size_t(kW) * kH * 3), out(image.size());
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 2654435761u >> 16);

  if (MP_NN_ImportFromPath(desc, true, 3, nullptr, nullptr)) {
    // A loaded network fits its sizes.
    if (MP_NN_GetNeuronCount() > 0 && !MP_NN_ConfigIsValid(MP_NN_GetConfig())) __builtin_trap();
    if (MP_NN_GetNeuronCount() > 0 && MP_NN_GetWeightCount() < 20000)
      MP_NN_ApplyCurrent(image.data(), out.data(), kW, kH, 0.5f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1,
                         -1, 0, 1);
  }
  if (MP_NN_ImportToAIBuffer(desc, 7, nullptr)) {
    const float cx[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, cy[6] = {1, 1, 1, 1, 1, 1};
    const int64_t w = (int64_t(MP_UI_GetAIBufferS1(7)) + 1) * MP_UI_GetAIBufferS2(7);
    if (w < 20000) MP_NN_ApplySlot(7, image.data(), out.data(), kW, kH, cx, cy, -1, 0, 1);
  }
  MP_UI_ReleaseAIBuffer(7);
  MP_NN_Reset();
  MP_NN_FreeTrainImages();
  return 0;
}
