// A post-processing dock in expert mode on the shipped operator definitions,
// without add-ons, on a running engine. `Record` gives the record a preset
// holds for a kernel's definition at its defaults.
#pragma once

#include <QString>
#include <gtest/gtest.h>

#include <memory>

#include "postprocessing/post_processing.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/pp_dock.h"
#include "startup/engine_startup.h"

class CNoAddonsDockHost : public IPostProcessingDockHost {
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
                                                         Qt::WindowFlags(), &host);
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

  CNoAddonsDockHost host;
  std::unique_ptr<HDRPostProcessingDockWidget> dock;
};
