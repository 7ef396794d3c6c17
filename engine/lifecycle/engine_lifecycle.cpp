#include "lifecycle/engine_lifecycle.h"

#include "colormodule/cm_init.h"
#include "core/buffers.h"
#include "core/engine.h"
#include "framework/framework_init.h"
#include "network/nn_init.h"
#include "operators/operators_init.h"
#include "superresolution/sr_init.h"

void MP_UI_InitEngine(const char* texturesPath, int idealThreadCount, int screenWidth, int screenHeight) {
  MP_CoreInit(texturesPath, idealThreadCount, screenWidth, screenHeight);
  MP_CM_Init();
  MP_CoreInitSettings();
  MP_FrameworkInit();
  MP_CoreInitTables();
  MP_OperatorsInit();
  MP_NN_Init();
  MP_SR_Init();
}

void MP_UI_ReleaseEngine() {
  if (MP_UI_GetKeepBuffers() == 0) MP_FreeScratchBuffer();
  MP_CM_Release();
  MP_UI_ReleaseAllTextures();
  MP_FrameworkRelease();
  MP_FreeBrushSpotCache();
  MP_OperatorsRelease();
  // The operator-mask planes go whatever keep-buffers mode says.
  MP_UI_ReleaseOperatorMaskBuffer(1);
  MP_SR_Release();
  for (int slot = 0; slot < MP_AI_SLOTS; ++slot) MP_UI_ReleaseAIBuffer(slot);
  MP_NN_Release();
}

void MP_ClearAutoAdaptBuffer() { MP_CM_Release(); }
