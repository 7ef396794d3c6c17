#include "operators/operators_init.h"

#include <cstring>

#include "mp_params.h"
#include "core/buffers.h"
#include "framework/operator_args_view.h"
#include "operators/artistic/underwater_mandelbrot.h"
#include "operators/artistic/underwater_mandelbrot_args.h"
#include "operators/colour/gradation.h"
#include "operators/families.h"
#include "operators/masks/mask_buffers.h"

uint16_t MP_MandelbrotImage[MP_MANDELBROT_IMAGE_SIZE * MP_MANDELBROT_IMAGE_SIZE * 3];

namespace {

void RenderMandelbrotImage() {
  static MP_Params params;  // 13.8 KB: not on the stack
  std::memset(&params, 0, sizeof(params));
  const MP_ArgBlock<MP_MandelbrotArgs> m(&params);
  m.set<"iterations">(0.0241f);
  m.set<"colourBands">(0.25f);
  m.set<"colourOffset">(0.25f);
  m.set<"colourRotation">(0.5f);
  m.set<"centreX">(0.5f), m.set<"centreY">(0.5f);
  m.set<"colourRed">(0.5f), m.set<"colourGreen">(0.7f), m.set<"colourBlue">(0.7f);
  m.setLayer(0.0f, 100.0f);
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
