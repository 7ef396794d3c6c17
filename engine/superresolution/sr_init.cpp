#include "superresolution/sr_init.h"

#include "superresolution/sr_slots.h"

void MP_SR_Init() { MP_SR_ClearTrainImageSlots(); }

void MP_SR_Release() {
  MP_SR_FreeAllTrainImages();
  MP_SR_FreePatchCache();
}
