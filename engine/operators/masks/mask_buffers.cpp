#include "operators/masks/mask_buffers.h"

#include "core/buffers.h"
#include "core/taskpool.h"

MP_CreateMaskBufferState MP_CreateMaskBuffer = {nullptr, 0, -1, 0};

void MP_UI_ReleaseCreateMaskBuffer() {
  MP_FreeLarge(MP_CreateMaskBuffer.picture);
  MP_CreateMaskBuffer.picture = nullptr;
  MP_CreateMaskBuffer.width = 0;
  MP_CreateMaskBuffer.height = -1;
  MP_Log("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
