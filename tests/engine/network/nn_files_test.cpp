// Network files: bit-exact round trips, the data path rule, and refusal of
// malformed descriptions and data files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "engine/network/nn_test_support.h"
#include "network/nn_files.h"
#include "network/nn_model.h"

using namespace nntest;

namespace {

std::vector<float> AllWeights() {
  std::vector<float> w;
  for (int k = 0; k < 4; ++k) {
    const int n[4] = {MP_NN_GetWeightCount1(), MP_NN_GetWeightCount2(), MP_NN_GetWeightCount3(),
                      MP_NN_GetWeightCount4()};
    w.insert(w.end(), g_NN.W[k], g_NN.W[k] + n[k]);
  }
  return w;
}

void MakeTrained() {
  MakeNetwork(3, 3, 2, 2, 3, 3, -2, 1, 5);
  MP_NN_SetTrainState(0.0123f, 0.0456f, 0.05f, 0.06f, 0.321f, 1234.5f, 17);
  MP_NN_AllocTrainImages(5, 4);
  const Image a = Textured(5, 4, 3);
  std::memcpy(MP_NN_GetTrainSourceImage(), a.data(), a.size() * 2);
  std::memcpy(MP_NN_GetTrainDestImage(), Swapped(a).data(), a.size() * 2);
}

void Truncate(const QString& path, qint64 size) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.resize(size));
}

}  // namespace

TEST(NNFiles, DataPathRule) {
  EXPECT_EQ(MP_NN_DataPathFor("/a/B.xai"), "/a/B.dat");
  EXPECT_EQ(MP_NN_DataPathFor("/a/B.ai"), "/a/B.dat");
  EXPECT_EQ(MP_NN_DataPathFor("/a/B.aix"), "/a/B.datx");
  EXPECT_EQ(MP_NN_DataPathFor("/x.aidata/B.xai"), "/x.aidata/B.dat");
}

TEST(NNFiles, ExportThenImportIsBitExact) {
  QTemporaryDir dir;
  MakeTrained();
  const MP_NNConfig cfg = MP_NN_GetConfig();
  const std::vector<float> w = AllWeights();
  const Image src(MP_NN_GetTrainSourceImage(), MP_NN_GetTrainSourceImage() + 60);
  const QString path = dir.filePath("net.xai");
  QString error;
  ASSERT_TRUE(MP_NN_ExportToPath(path, false, &error)) << error.toStdString();
  MP_NN_Reset();
  MP_NN_FreeTrainImages();
  int sub = 0;
  ASSERT_TRUE(MP_NN_ImportFromPath(path, true, 7, &sub, &error)) << error.toStdString();
  const MP_NNConfig back = MP_NN_GetConfig();
  EXPECT_TRUE(SameConfig(cfg, back));
  EXPECT_EQ(AllWeights(), w);
  EXPECT_EQ(0, std::memcmp(src.data(), MP_NN_GetTrainSourceImage(), src.size() * 2));
  EXPECT_EQ(MP_NN_GetIter(), 17);
  EXPECT_EQ(MP_NN_GetError(), 0.0123f);
  EXPECT_EQ(MP_NN_GetEta(), 0.321f);
  EXPECT_EQ(MP_NN_GetTime(), 1234.5);
  EXPECT_EQ(sub, 1);

  // Without images the data file begins with W1; a model-table import of the
  // file with images skips exactly the two images.
  ASSERT_TRUE(MP_NN_ExportToPath(dir.filePath("noimg"), true, &error));
  EXPECT_TRUE(QFile::exists(dir.filePath("noimg.xai")));  // the ending is forced
  EXPECT_EQ(QFile(dir.filePath("noimg.dat")).size(), qint64(w.size() * 4));
  ASSERT_TRUE(MP_NN_ImportToAIBuffer(path, 200, &error)) << error.toStdString();
  EXPECT_EQ(0, std::memcmp(MP_UI_GetAIBufferWeights1(200), w.data(), size_t(MP_NN_GetWeightCount1()) * 4));
  EXPECT_EQ(MP_UI_GetAIBufferDX(200), 2);
  MP_UI_ReleaseAIBuffer(200);
}

TEST(NNFiles, MalformedFilesAreRefused) {
  QTemporaryDir dir;
  MakeTrained();
  const QString path = dir.filePath("bad.xai");
  QString error;
  ASSERT_TRUE(MP_NN_ExportToPath(path, false, &error));
  const qint64 full = QFile(dir.filePath("bad.dat")).size();
  auto importFails = [&](const char* what) {
    EXPECT_FALSE(MP_NN_ImportFromPath(path, true, 1, nullptr, &error)) << what;
    EXPECT_FALSE(error.isEmpty()) << what;
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0) << what;
    EXPECT_FALSE(MP_NN_ImportToAIBuffer(path, 201, &error)) << what;
    EXPECT_EQ(MP_UI_IsAIBufferLoaded(201), 0) << what;
  };
  // Short data.
  Truncate(dir.filePath("bad.dat"), full - 4);
  importFails("short data");
  Truncate(dir.filePath("bad.dat"), full);
  // Layer sizes that do not fit the inputs (s1 too large: the evaluation
  // would write past the input vector).
  {
    QSettings s(path, QSettings::IniFormat);
    s.setValue("s1", 500);
  }
  importFails("wrong s1");
  {
    QSettings s(path, QSettings::IniFormat);
    s.setValue("s1", MP_NN_GetS1());
    s.setValue("se", -4);
    s.setValue("s2", 0);
  }
  // All sizes recomputed for the current network; the model table uses the
  // stored ones and refuses them.
  EXPECT_FALSE(MP_NN_ImportToAIBuffer(path, 202, &error));
  EXPECT_EQ(MP_UI_IsAIBufferLoaded(202), 0);
  // A huge declared image is refused before anything is allocated.
  {
    QSettings s(path, QSettings::IniFormat);
    s.setValue("imagewidth", 2000000000);
    s.setValue("imageheight", 2000000000);
  }
  EXPECT_FALSE(MP_NN_ImportFromPath(path, true, 1, nullptr, &error));
  EXPECT_EQ(MP_NN_GetImageWidth(), 0);
  // A missing file leaves no network.
  EXPECT_FALSE(MP_NN_ImportFromPath(dir.filePath("none.xai"), true, 1, nullptr, &error));
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);
}

TEST(NNFiles, StepZeroIsStoredAsOne) {
  MP_NN_Reset();
  MP_NN_Configure(2, 2, 1, 1, 0, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 1);
  EXPECT_EQ(MP_NN_GetStep(), 1);
}
