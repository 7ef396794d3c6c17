// The options file: every key written in order with its value form, foreign
// keys dropped, missing keys kept or given their own value on load.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "options/options_file.h"

namespace {

class OptionsFile : public ::testing::Test {
 protected:
  QString path() const { return dir.path() + QStringLiteral("/options.ini"); }
  void writeRaw(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(OptionsFile, WritesEveryKeyAndDropsForeignOnes) {
  writeRaw("[General]\nstray=1\n[paths]\nold=x\n");
  SOptionsValues v;
  v.editorNames.fill(QStringLiteral("---"));
  v.openCL = false;
  ASSERT_TRUE(COptionsFile(path()).write(v));
  QSettings s(path(), QSettings::IniFormat);
  QStringList expected;
  for (const char* k : COptionsFile::Keys()) expected << QLatin1String(k);
  ASSERT_FALSE(expected.isEmpty());
  EXPECT_EQ(expected.removeDuplicates(), 0);
  QStringList found = s.allKeys();
  found.sort();
  expected.sort();
  EXPECT_EQ(found, expected);
  EXPECT_EQ(s.value("external/exportsuffix").toString(), QStringLiteral("VEXO"));
  EXPECT_EQ(s.value("external/saveformat").toInt(), 1);
  // Check boxes stored by check state, sliders by position.
  EXPECT_EQ(s.value("OpenCL/activated").toInt(), 0);
  EXPECT_EQ(s.value("ToolTips/enabled").toInt(), 2);
  EXPECT_FLOAT_EQ(s.value("compression/level").toFloat(), 0.2f);
  EXPECT_FLOAT_EQ(s.value("fileformat/m_pFFwebpQualitySlider").toFloat(), 74.0f / 99.0f);
}

TEST_F(OptionsFile, RoundTripsEveryValue) {
  SOptionsValues v;
  v.standardPaths = {QStringLiteral("/p"), QStringLiteral("/s"), QStringLiteral("/i"), QStringLiteral("/r"),
                     QStringLiteral("/x")};
  for (int i = 0; i < kExternalEditorCount; ++i) {
    v.editorPaths[std::size_t(i)] = QStringLiteral("/usr/bin/e%1").arg(i);
    v.editorNames[std::size_t(i)] = QStringLiteral("Editor %1").arg(i);
  }
  v.editorIndex = 7;
  v.exportPrefix = QStringLiteral("pre");
  v.gamma = 1.7;
  v.openCL = false;
  v.compressionLevel = 0.6f;
  v.undoSafetyMem = 12.0;
  v.toolTips = false;
  v.progressBar = 1;
  v.vrMaskMode = 1;
  v.webpLossless = true;
  v.autoSafeBox = false;
  v.videoTimelineReduced = true;
  ASSERT_TRUE(COptionsFile(path()).write(v));
  SOptionsValues r;
  const SOptionsLoadResult found = COptionsFile(path()).load(r);
  EXPECT_TRUE(found.openCLPresent && found.compressionLevelPresent && found.undoSavePresent);
  EXPECT_EQ(r.standardPaths, v.standardPaths);
  EXPECT_EQ(r.editorPaths, v.editorPaths);
  EXPECT_EQ(r.editorNames, v.editorNames);
  EXPECT_EQ(r.editorIndex, 7);
  EXPECT_EQ(r.exportPrefix, QStringLiteral("pre"));
  EXPECT_DOUBLE_EQ(r.gamma, 1.7);
  EXPECT_FALSE(r.openCL);
  EXPECT_FLOAT_EQ(r.compressionLevel, 0.6f);
  EXPECT_DOUBLE_EQ(r.undoSafetyMem, 12.0);
  EXPECT_FALSE(r.toolTips);
  EXPECT_EQ(r.progressBar, 1);
  EXPECT_EQ(r.vrMaskMode, 1);
  EXPECT_TRUE(r.webpLossless);
  EXPECT_FALSE(r.autoSafeBox);
  EXPECT_TRUE(r.videoTimelineReduced);
}

TEST_F(OptionsFile, MissingKeysKeepOrTakeTheirOwnValue) {
  writeRaw("[external]\neditor_cs6=/kept\n");
  SOptionsValues v;
  v.standardPaths[2] = QStringLiteral("/old");
  v.editorPaths[0] = QStringLiteral("/old0");
  v.editorPaths[1] = QStringLiteral("/old1");
  v.editorIndex = 4;
  v.exportSuffix = QStringLiteral("KEEP");
  v.gammaView = true;
  v.progressBar = 1;
  v.autoInfoBox = false;
  v.autoRAWNeverSaveProfile = true;
  v.autoSafeBox = false;
  v.openCL = false;
  const SOptionsLoadResult found = COptionsFile(path()).load(v);
  EXPECT_FALSE(found.openCLPresent);
  EXPECT_FALSE(found.compressionLevelPresent);
  EXPECT_TRUE(v.standardPaths[2].isEmpty()) << "paths are read anyway";
  EXPECT_TRUE(v.editorPaths[0].isEmpty()) << "the first editor is read anyway";
  EXPECT_EQ(v.editorPaths[1], QStringLiteral("/kept"));
  EXPECT_EQ(v.editorIndex, 0);
  EXPECT_EQ(v.exportSuffix, QStringLiteral("KEEP"));
  EXPECT_FALSE(v.gammaView);
  EXPECT_EQ(v.progressBar, 3);
  EXPECT_TRUE(v.autoInfoBox);
  EXPECT_FALSE(v.autoRAWNeverSaveProfile);
  EXPECT_FALSE(v.autoSafeBox);
  EXPECT_FALSE(v.openCL) << "a missing OpenCL key is left to the window";
}

TEST_F(OptionsFile, EditorIndexOutsideItsRangeReadsAsZeroAndBadValuesConvert) {
  for (const char* index : {"12", "-3", "x"}) {
    writeRaw(QByteArray("[external]\nindex=") + index + "\n[gamma]\nvalue=abc\n");
    SOptionsValues v;
    COptionsFile(path()).load(v);
    EXPECT_EQ(v.editorIndex, 0) << index;
    EXPECT_EQ(v.gamma, 0.0) << "a value of the wrong type converts as QVariant does";
  }
  writeRaw("[external]\nindex=11\n[OpenCL]\nactivated=2\n[ToolTips]\nenabled=0\n");
  SOptionsValues v;
  v.openCL = false;
  COptionsFile(path()).load(v);
  EXPECT_EQ(v.editorIndex, 11);
  EXPECT_TRUE(v.openCL);
  EXPECT_FALSE(v.toolTips);
}

TEST_F(OptionsFile, PathFileKeepsForeignKeysAndImportsOnlyWhatItHolds) {
  writeRaw("[other]\nkey=kept\n");
  SOptionsValues v;
  v.editorPaths[3] = QStringLiteral("/usr/bin/three");
  v.editorNames[3] = QStringLiteral("Three");
  v.exportPrefix = QStringLiteral("not in a path file");
  ASSERT_TRUE(COptionsFile(path()).writeEditors(v));
  QSettings s(path(), QSettings::IniFormat);
  EXPECT_EQ(s.value("other/key").toString(), QStringLiteral("kept"));
  EXPECT_EQ(s.value("external/editor_ele11").toString(), QStringLiteral("/usr/bin/three"));
  EXPECT_EQ(s.allKeys().size(), 25);
  EXPECT_FALSE(s.contains("external/exportprefix"));

  writeRaw("[external]\neditorname5=Five\n");
  SOptionsValues r;
  r.editorPaths[0] = QStringLiteral("/old0");
  r.editorPaths[4] = QStringLiteral("/old4");
  r.editorNames[0] = QStringLiteral("Zero");
  COptionsFile(path()).loadEditors(r);
  EXPECT_EQ(r.editorNames[4], QStringLiteral("Five"));
  EXPECT_TRUE(r.editorPaths[0].isEmpty());
  EXPECT_EQ(r.editorPaths[4], QStringLiteral("/old4"));
  EXPECT_EQ(r.editorNames[0], QStringLiteral("Zero"));
}

}  // namespace
