#include "colormodule/cm_init.h"

#include "colormodule/cm_tables.h"
#include "core/buffers.h"

void MP_CM_Init() { MP_CM_InitRGBToHSVTable(); }

void MP_CM_Release() {
  if (MP_UI_GetKeepBuffers() == 0) MP_CM_FreeBuffers();
}
