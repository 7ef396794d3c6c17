#pragma once
// The fixture of the pipeline run tests: the engine started once, the two
// result images filled with a test picture, a service context of the test's
// own with a recording runner and progress scope, and every engine cell the
// tests touch put back.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "postprocessing/post_processing.h"
#include "pp_test_support.h"
#include "progress/progress.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"

namespace pptest {

class PipelineTest : public ::testing::Test {
 protected:
  static constexpr int W = 48;
  static constexpr int H = 36;

  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 800, 600);
    testing::internal::GetCapturedStdout();
    s_logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
  }
  static void TearDownTestSuite() {
    MP_UI_SetLogging(s_logging);
    StopEngine();
  }

  void SetUp() override {
    services().pKernelRunner = &runner;
    services().pProgressScope = &scope;
    m_cells = {MP_UI_GetTM3dLevel(),
               MP_UI_GetTonemappingMultipleMode(),
               MP_UI_GetFilmTypePrePost(),
               MP_UI_GetPanoramaMode(),
               MP_UI_GetStencilActive(),
               MP_UI_GetColorModuleActive(),
               MP_UI_GetColorModuleWindowOpen(),
               MP_UI_GetBatchMode(),
               MP_UI_GetGeometryMaskMode()};
    picture = TestPicture(W, H);
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, true));
  }

  void TearDown() override {
    CPostProcessing::FreeImageBuffers();
    MP_UI_SetCancelRequest(0);
    MP_UI_SetTM3dLevel(m_cells[0]);
    MP_UI_SetTonemappingMultipleMode(m_cells[1]);
    MP_UI_SetFilmTypePrePost(m_cells[2]);
    MP_UI_SetPanoramaMode(m_cells[3]);
    MP_UI_SetStencilActive(m_cells[4]);
    MP_UI_SetColorModuleActive(m_cells[5]);
    MP_UI_SetColorModuleWindowOpen(m_cells[6]);
    MP_UI_SetBatchMode(m_cells[7]);
    MP_UI_SetGeometryMaskMode(m_cells[8]);
  }

  // The normal (or alternate) result image as it is now.
  static std::vector<uint16_t> Result(bool alternate = false) {
    int w = 0, h = 0;
    uint16_t* p = nullptr;
    if (alternate) {
      p = CPostProcessing::GetAlternateImageBuffer();
      CPostProcessing::GetAlternateImageBufferSize(&w, &h);
    } else {
      p = CPostProcessing::GetImageBuffer();
      CPostProcessing::GetImageBufferSize(&w, &h);
    }
    return p ? std::vector<uint16_t>(p, p + size_t(w) * size_t(h) * 3) : std::vector<uint16_t>();
  }

  // The test's context; a test sets the windows it fakes.
  SAppServices& services() { return m_context.services; }

  RecordingRunner runner;
  RecordingScope scope;
  std::vector<uint16_t> picture;

 private:
  CScopedAppServices m_context;
  inline static int s_logging = 0;
  std::array<int, 9> m_cells{};
};

}  // namespace pptest
