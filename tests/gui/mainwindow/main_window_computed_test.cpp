// Values the controller fakes stand in for (the fakes return one fixed
// answer), computed by the real window: each computation has its test here.
#include "mw_fixture.h"

namespace mwtest {
namespace {

// The progress window waits half a second before it shows for a photo at
// most the engine's megapixel limit, and shows at once without a photo or
// for a larger one (the project, undo and export fakes always answer 0).
TEST_F(MainWindowTest, TheProgressWindowWaitsHalfASecondOnlyForAPhotoWithinTheMegapixelLimit) {
  HDRMainWindow& w = build();
  EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).display.progressDelay(), 0u);
  const float limit = MP_UI_GetPreviewMegapixels();
  ASSERT_GT(limit, 0.0f);
  const struct {
    int width, height;
    unsigned delay;
  } cases[] = {{64, 48, 500u}, {1000, int(limit * 1000.0f), 500u}, {1000, int(limit * 1000.0f) + 1, 0u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    ASSERT_TRUE(CWorkspaceParts::open(w.workspace())
                    .loadImage(photo(c.width, c.height, QStringLiteral("p%1.png").arg(c.height))));
    EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).display.progressDelay(), c.delay);
  }
}

}  // namespace
}  // namespace mwtest
