// Align parameters: MTB size accepts only two four or six; quality presets set their column;
// quality dump lists the groups in order.
#include "core/align_params.h"

#include <gtest/gtest.h>

#include <string>

#include "core/taskpool.h"

TEST(AlignParameters, MTBSizeAcceptsOnlyTwoFourOrSix) {
  const int cases[][2] = {{2, 2}, {4, 4}, {6, 6}, {3, 4}, {0, 4}, {-6, 4}};
  for (const auto& c : cases) {
    MP_UI_SetAlignMTBSize(c[0]);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), c[1]) << c[0];
  }
}

TEST(AlignParameters, QualityPresetsSetTheirColumn) {
  const int saved = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  MP_UI_SetAlignQuality(0);
  EXPECT_EQ(MP_align_scroll_radius, 0.06f);
  EXPECT_EQ(MP_align_zoom_steps, 10);
  EXPECT_EQ(MP_align_series_level, 4);
  MP_UI_SetAlignQuality(4);
  EXPECT_EQ(MP_align_zoom_steps, 360);
  EXPECT_EQ(MP_align_rotate_anglesteps, 325);
  EXPECT_EQ(MP_align_rotate_maxangle, 8.0f);
  EXPECT_EQ(MP_align_scroll_searchsteps, 120);
  EXPECT_EQ(MP_align_scroll_repeatlimit, 2147483647);
  MP_UI_SetAlignQuality(-3);  // outside 0..4: quality 1
  EXPECT_EQ(MP_align_zoom_steps, 20);
  EXPECT_EQ(MP_align_scroll_radius, 0.1f);
  EXPECT_EQ(MP_align_zoom_abtastrate, 100);
  EXPECT_EQ(MP_align_series_threshold, 0.002f);
  MP_UI_SetLogging(saved);
}

TEST(AlignParameters, QualityDumpListsTheGroupsInOrder) {
  const int saved = MP_UI_GetLogging();
  MP_UI_SetLogging(1);
  MP_UI_SetAlignMTBSize(6);
  testing::internal::CaptureStdout();
  MP_UI_SetAlignQuality(7);
  const std::string out = testing::internal::GetCapturedStdout();
  MP_UI_SetLogging(saved);
  MP_UI_SetAlignMTBSize(4);
  const std::string rule = "----------------------------------------- \r\n";
  const std::string expected = rule + "Align Quality: 1\r\n" + rule +
                               "MP_align_mtb_size              : 6\r\n"
                               "MP_align_skip_on_no_change     : 1\r\n"
                               "MP_align_use_self_congruence   : 0\r\n"
                               "MP_align_pass_reduce           : 0\r\n"
                               "\r\n"
                               "MP_def_pic_min_equality        : 0.500000\r\n"
                               "MP_align_minimum_improvement   : 0.001000\r\n"
                               "MP_def_pic_percentil_for_equal : 0.990000\r\n"
                               "\r\n"
                               "MP_align_zoom_predict_direction: 0\r\n"
                               "\r\n"
                               "MP_align_scroll_radius         : 0.100000\r\n"
                               "MP_align_scroll_abtastrate     : 37\r\n"
                               "\r\n"
                               "MP_align_zoom_percent          : 0.100000\r\n"
                               "MP_align_zoom_steps            : 20\r\n"
                               "MP_align_zoom_centersteps      : 3\r\n"
                               "MP_align_zoom_abtastrate       : 100\r\n"
                               "MP_align_zoom_centerspan       : 1.000000\r\n"
                               "\r\n"
                               "MP_align_rotate_maxangle       : 5.000000\r\n"
                               "MP_align_rotate_anglesteps     : 10\r\n"
                               "MP_align_rotate_centersteps    : 2\r\n"
                               "MP_align_rotate_abtastrate     : 100\r\n"
                               "MP_align_rotate_centerspan     : 1.000000\r\n"
                               "MP_align_rotate_singleskip     : 1\r\n" +
                               rule;
  EXPECT_EQ(out, expected);
}
