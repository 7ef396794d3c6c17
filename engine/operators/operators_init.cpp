#include "operators/operators_init.h"

#include <cstring>

#include "mp_params.h"
#include "core/buffers.h"
#include "operators/artistic/underwater_mandelbrot.h"
#include "operators/colour/gradation.h"
#include "operators/families.h"
#include "operators/masks/mask_buffers.h"

uint16_t MP_MandelbrotImage[MP_MANDELBROT_IMAGE_SIZE * MP_MANDELBROT_IMAGE_SIZE * 3];

namespace {

void RenderMandelbrotImage() {
  static MP_Params params;  // 13.8 KB: not on the stack
  std::memset(&params, 0, sizeof(params));
  params.p[0][0] = 0.0241f;
  params.p[2][0] = 0.25f;
  params.p[3][0] = 0.25f;
  params.p[4][0] = 0.5f;
  params.p[6][0] = 0.5f;
  params.p[6][1] = 0.5f;
  params.p[7][2] = 0.5f;
  params.p[7][3] = 0.7f;
  params.p[7][4] = 0.7f;
  params.p[8][1] = 100.0f;
  std::memset(MP_MandelbrotImage, 0, sizeof(MP_MandelbrotImage));
  MP_calcPixelMandelbrot(MP_MANDELBROT_IMAGE_SIZE, MP_MANDELBROT_IMAGE_SIZE, MP_MandelbrotImage,
                         MP_MandelbrotImage, 6, 6, &params);
}

}  // namespace

void MP_OperatorsInit() {
  // Every operator family's drivers become reachable by name.
  MP_RegisterAllOperators();
  RenderMandelbrotImage();
}

void MP_OperatorsRelease() {
  MP_UI_ReleaseCreateMaskBuffer();
  // Work copies kept between calls go unless the buffers are to be kept.
  if (MP_UI_GetKeepBuffers() == 0) MP_FreeGradationBuffers();
}
