#pragma once
// Composite operators: a fixed chain of other operators' drivers run as
// stages on a private copy of the caller's parameter block and one private
// work image, then combined with the source by the composite's own layer row
// and areas.
//
// The first stage that runs reads the composite's source and writes the work
// image; every later stage rewrites the work image in place. Each stage gets
// its rows written into the private block (the rest keeps what the caller or
// an earlier stage left), layer method 0 at 100 % unless told otherwise and
// an empty geometry row.
//
// A stage that fails (its own work memory cannot be had) ends the chain: the
// composite returns MP_OUTOFMEMORY and the destination is not touched. A
// cancelled chain leaves the destination as it was, too. The progress scale
// is divided by the number of stage slices and the base advanced after each
// slice, so every stage reports into its own share; a last report closes the
// composite's range.

#include <cstdint>

#include "framework/operator_args_view.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"

// Test seam: the stage with this index (0 = the first stage of a chain)
// reports out of memory instead of running; -1 (the default) turns it off.
void MP_SetCompositeStageFault(int stage);

class MP_CompositeChain {
 public:
  // `slices`: the parts the progress range is divided into (0: no division).
  MP_CompositeChain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                    const MP_Params* params, int slices);
  // `work`: a work image the caller provides instead of an own one.
  MP_CompositeChain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                    const MP_Params* params, int slices, uint16_t* work);
  ~MP_CompositeChain();
  MP_CompositeChain(const MP_CompositeChain&) = delete;
  MP_CompositeChain& operator=(const MP_CompositeChain&) = delete;

  // The work image and the private block exist (else the driver returns the
  // result of Finish, MP_OUTOFMEMORY, at once).
  bool ok() const { return m_work && m_block; }
  MP_Params* block() { return m_block; }
  uint16_t* work() { return m_work; }
  const uint16_t* source() const { return m_src; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  bool failed() const { return m_failed; }
  bool anyStage() const { return m_ran; }

  // Stage defaults: `layerRow` = (method, opacity), geometry row cleared.
  void Defaults(int layerRow, int geometryRow, float method = 0.0f, float opacity = 100.0f);
  // The same for a stage whose operator has the argument table `Table`.
  template <const auto& Table>
  void Defaults(float method = 0.0f, float opacity = 100.0f) {
    if (!m_block) return;
    const MP_ArgBlock<Table> stage(m_block);
    stage.setLayer(method, opacity);
    stage.clearAreas();
  }
  // The private block as the rows of the stage operator with table `Table`.
  template <const auto& Table>
  MP_ArgBlock<Table> Stage() {
    return MP_ArgBlock<Table>(m_block);
  }
  // Writes a six-point curve (x0, y0 .. x5, y5) into a row of the private block.
  void Curve(int row, const float (&xy)[12]);
  // Clears rows [first, last] of the private block.
  void ClearRows(int first, int last);

  // Runs one stage driver (skipped after a failure); returns whether the
  // chain is still good.
  bool Run(MP_OperatorDriver driver);
  // Runs a stage of the composite's own, body(from, to) -> engine code,
  // that writes the work image `to` from `from` (the source for the first
  // stage, the work image afterwards).
  template <class Body>
  bool RunOwn(Body&& body) {
    if (!Admit()) return false;
    const int rc = body(Input(), m_work);
    m_ran = true;
    if (rc != MP_SUCCESS) m_failed = true;
    return !m_failed;
  }
  // Marks the end of a progress slice: the divided scale joins the base.
  void Advance();

  // Combines the work image (the source when no stage ran) with the source
  // into the destination by the caller's layer row and geometry row, or
  // copies it. Returns MP_SUCCESS, or MP_OUTOFMEMORY after a failure.
  int Finish(int layerRow, int geometryRow);

 private:
  bool Admit();
  uint16_t* Input() { return m_ran ? m_work : m_src; }

  int m_width, m_height;
  uint16_t* m_src;
  uint16_t* m_dst;
  int m_srcBytes, m_dstBytes;
  const MP_Params* m_params;
  MP_Params* m_block = nullptr;
  uint16_t* m_work = nullptr;
  bool m_ownsWork = true;
  bool m_ran = false;
  bool m_failed = false;
  int m_stage = 0;
  int m_slices;
  float m_base0, m_scale0;
};
