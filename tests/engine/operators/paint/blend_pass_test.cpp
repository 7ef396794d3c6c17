// Blend pass workers: each reads its own geometry row.
#include "operators/paint/blend_pass.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "framework/local_adjust.h"
#include "operators/frame/driver_frame.h"

using namespace optest;

namespace {

// Each worker reads the areas of its own row, whatever the job names: a pixel
// outside them gets the base, one inside the effect's colour.
TEST(BlendPassWorkers, EachReadsItsOwnGeometryRow) {
  struct Case {
    MP_TaskFunc worker;
    int row;
  };
  const int w = 20, h = 10;
  const Image base = Flat(w, h, 1000, 2000, 3000);
  const Image effect = Flat(w, h, 50000, 40000, 30000);
  for (const Case c : {Case{&MP_MT_BlendPassRow8Worker, 8}, Case{&MP_MT_BlendPassRow7Worker, 7},
                       Case{&MP_MT_BlendPassRow5Worker, 5}}) {
    auto p = Block();
    const float area[8] = {1, 0.3f, 0.3f, 1, 0.5f, 1, 0.25f, 0.25f};  // round the top-left part
    for (int k = 0; k < 8; ++k) p->p[c.row][k] = area[k];
    ASSERT_EQ(MP_PrepareGeometry(w, h, c.row, p.get()), MP_SUCCESS);
    Image out(base.size(), 0);
    MP_FrameJob job;
    job.width = w, job.height = h;
    job.source = base.data();
    job.result = effect.data();
    job.destination = out.data();
    job.geometryRow = 0;  // the worker's own row holds
    job.params = p.get();
    TaskFuncParams t{};
    t.iFirstRow = 0, t.iEndRow = uint32_t(h);
    t.pJob = &job;
    t.pUserC = reinterpret_cast<uintptr_t>(p.get());
    c.worker(t);
    const size_t inside = (size_t(3) * w + 6) * 3;
    EXPECT_GT(out[inside], base[inside] + 10000) << c.row;
    const size_t last = out.size() - 3;
    EXPECT_EQ(out[last], RoundTrip(base[last])) << c.row;
  }
}

}  // namespace
