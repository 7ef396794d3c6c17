#include "operators/frame/composite_chain.h"

#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/progress.h"
#include "core/taskpool.h"

namespace {
int g_faultStage = -1;
}  // namespace

void MP_SetCompositeStageFault(int stage) { g_faultStage = stage; }

MP_CompositeChain::MP_CompositeChain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, const MP_Params* params, int slices)
    : MP_CompositeChain(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, slices, nullptr) {}

MP_CompositeChain::MP_CompositeChain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, const MP_Params* params, int slices, uint16_t* work)
    : m_width(width),
      m_height(height),
      m_src(src),
      m_dst(dst),
      m_srcBytes(srcPixelBytes),
      m_dstBytes(dstPixelBytes),
      m_params(params),
      m_slices(slices),
      m_base0(g_fProgressBase),
      m_scale0(g_fProgressScale) {
  if (!src || !dst || !params || width < 1 || height < 1) return;
  if (work) {
    m_work = work;
    m_ownsWork = false;
  } else {
    const uint64_t pixelBytes = uint64_t(dstPixelBytes > 6 ? dstPixelBytes : 6);
    m_work = static_cast<uint16_t*>(MP_AllocLarge(uint64_t(width) * uint64_t(height), pixelBytes));
  }
  if (!m_work) return;
  m_block = static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)));
  if (!m_block) return;
  std::memcpy(m_block, params, sizeof(MP_Params));
  if (m_slices > 0) g_fProgressScale /= float(m_slices);
}

MP_CompositeChain::~MP_CompositeChain() {
  std::free(m_block);
  if (m_ownsWork) MP_FreeLarge(m_work);
}

void MP_CompositeChain::Defaults(int layerRow, int geometryRow, float method, float opacity) {
  if (!m_block) return;
  if (float* layer = MP_ArgRow(m_block, layerRow)) layer[0] = method, layer[1] = opacity;
  if (float* geometry = MP_ArgRow(m_block, geometryRow))
    std::memset(geometry, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
}

void MP_CompositeChain::Curve(int row, const float (&xy)[12]) {
  if (!m_block) return;
  if (float* r = MP_ArgRow(m_block, row)) std::memcpy(r, xy, sizeof(xy));
}

void MP_CompositeChain::ClearRows(int first, int last) {
  if (!m_block) return;
  for (int r = first; r <= last; ++r)
    if (float* cells = MP_ArgRow(m_block, r)) std::memset(cells, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
}

bool MP_CompositeChain::Admit() {
  if (!ok() || m_failed) return false;
  if (m_stage++ == g_faultStage) {
    m_failed = true;
    return false;
  }
  return true;
}

bool MP_CompositeChain::Run(MP_OperatorDriver driver) {
  if (!Admit()) return false;
  const int rc = driver(m_width, m_height, Input(), m_work, m_srcBytes, m_dstBytes, m_block);
  m_ran = true;
  if (rc != MP_SUCCESS) m_failed = true;
  return !m_failed;
}

void MP_CompositeChain::Advance() {
  if (m_slices > 0) g_fProgressBase += g_fProgressScale;
}

int MP_CompositeChain::Finish(int layerRow, int geometryRow) {
  int rc = MP_SUCCESS;
  if (!m_src || !m_dst || !m_params) {
    rc = MP_ZEROPOINTER;
  } else if (m_width < 1 || m_height < 1) {
    rc = MP_SUCCESS;
  } else if (!ok() || m_failed) {
    rc = MP_OUTOFMEMORY;
  } else if (MP_UI_GetCancelRequest() == 0) {
    // The caller's block is prepared here, once, after the last stage.
    MP_FramePolicy quiet = MP_FRAME_COLOUR;
    quiet.progress = MP_ProgressCadence::Never;
    rc = MP_FrameBlendResult(quiet,
                             MP_FrameArgs{m_width, m_height, m_src, m_dst, m_srcBytes, m_dstBytes,
                                          const_cast<MP_Params*>(m_params), layerRow, geometryRow},
                             m_ran ? m_work : m_src);
  }
  ProgressUpdate(g_iProgressStepId, m_base0 + m_scale0);
  return rc;
}
