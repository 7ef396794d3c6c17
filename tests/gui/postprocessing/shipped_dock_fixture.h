// A post-processing dock in expert mode on the shipped operator definitions,
// without add-ons, on a running engine. `Record` gives the record a preset
// holds for a kernel's definition at its defaults.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "startup/engine_startup.h"
#include "support/fresh_gui_hosts.h"
#include "support/fresh_tool_hosts.h"
#include "support/polish_requests.h"

class CNoAddonsDockHost : public testsupport::CFreshPostProcessingDockHost {
 public:
  bool isAddonLoaded(int) const override { return false; }
  QString getAddonPPXml(int) const override { return QString(); }
  QString userFolderPath() const override { return QStringLiteral("/nonexistent/"); }
};

class ShippedDockTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 800, 600);
    testing::internal::GetCapturedStdout();
  }
  static void TearDownTestSuite() { StopEngine(); }

  void SetUp() override {
    testing::internal::CaptureStdout();
    dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                         Qt::WindowFlags(), host, services, srHost);
    testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    CPostProcessing::FreeImageBuffers();
    dock.reset();
  }

  SPPOperator Record(const QString& kernel) const {
    const int k = dock->GetOperatorIndex(PPKernelHash(kernel));
    EXPECT_GE(k, 0) << kernel.toStdString();
    if (k < 0) return SPPOperator{};
    SPPOperator op = dock->m_vOperatorDefinitions[k].op;
    op.vParameters = dock->defaultRows(k);
    op.bActive = true;
    return op;
  }

  // A preset of the kernels' records at their defaults, saved and read back
  // into `preset`: every operator comes back with its rows, none refused.
  void SaveAndLoad(const QStringList& kernels, CPostProcessing& preset) const {
    CPostProcessing written;
    written.SetDisplayName(QStringLiteral("Families"));
    written.SetCategory(QStringLiteral("test"));
    for (const QString& kernel : kernels) written.m_vOperators.push_back(Record(kernel));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vexopp_v3_families.ini"));
    ASSERT_TRUE(written.SavePresetToPath(path, false));
    preset.SetFilePath(path);
    testing::internal::CaptureStdout();
    const bool loaded = preset.LoadPreset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(out.find("Missing Effect"), std::string::npos) << out;
    EXPECT_TRUE(preset.GetLoadProblems().isEmpty()) << preset.GetLoadProblems().join('\n').toStdString();
    ASSERT_EQ(preset.m_vOperators.size(), kernels.size());
    for (int i = 0; i < kernels.size(); ++i) {
      EXPECT_EQ(preset.m_vOperators[i].strKernel, kernels[i]);
      EXPECT_EQ(preset.m_vOperators[i].vParameters.size(), written.m_vOperators[i].vParameters.size());
    }
  }

  // A small RGB48 picture with edges, ramps and busy colour.
  static std::vector<uint16_t> Picture(int w, int h) {
    std::vector<uint16_t> picture(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint16_t* px = &picture[(size_t(y) * w + x) * 3];
        px[0] = uint16_t(x * 1300 + ((x / 4 + y / 4) % 2) * 9000);
        px[1] = uint16_t(y * 1700);
        px[2] = uint16_t((x * y * 37) % 60000);
      }
    return picture;
  }

  CNoAddonsDockHost host;
  testsupport::CFreshPPPanelServices services;
  testsupport::CFreshSRPanelHost srHost;
  TestWidgetPtr<HDRPostProcessingDockWidget> dock;
};
