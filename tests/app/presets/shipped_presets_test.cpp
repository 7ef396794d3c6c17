// Every system preset the program ships loads without a refused operator
// and runs through the pipeline to completion, changing the picture.

#include <QDir>

#include <gtest/gtest.h>

#include "app/postprocessing/pp_run_fixture.h"

using namespace pptest;

TEST_F(PipelineTest, EveryShippedPresetLoadsAndRuns) {
  const QDir folder(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
  const QStringList files = folder.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files, QDir::Name);
  ASSERT_GE(files.size(), 6);
  QStringList categories;
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    CPostProcessing preset;
    preset.SetFilePath(folder.filePath(name));
    EXPECT_TRUE(preset.LoadPreset()) << preset.GetLoadProblems().join('\n').toStdString();
    EXPECT_FALSE(preset.m_vOperators.isEmpty());
    EXPECT_FALSE(preset.m_strDisplayName.isEmpty());
    categories << preset.m_strCategory;
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, true));
    const SPPRunResult result = preset.Process(SPPRenderValues(), W, H, true);
    EXPECT_TRUE(result.completed()) << result.failed.join(',').toStdString();
    EXPECT_NE(Result(true), picture);
  }
  // Every category of the dock's filter has a preset.
  for (const char* c : {"natural", "surreal", "landscape", "architecture", "monochrome", "artistic"})
    EXPECT_TRUE(categories.contains(QLatin1String(c))) << c;
}
