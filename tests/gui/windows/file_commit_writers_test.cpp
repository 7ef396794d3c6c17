// Every writer of user files over an existing file, with each file-system
// step of its commit failed in turn (an injected error and a simulated kill
// that leaves the temporary where it is), a full disk injected at every write,
// and a real limit on the file size below the new file: afterwards the old
// file opens or the new one does, never neither, and a failure is reported.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/home_folder.h"
#include "app/project/write_limit.h"
#include "batch/batch_rules.h"
#include "core/settings_file.h"
#include "engine/network/nn_test_support.h"
#include "files/result_writer.h"
#include "kit/style_manager.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "options/options_file.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/panel_network.h"
#include "postprocessing/post_processing.h"
#include "project/history_store.h"
#include "series/raw_profiles.h"
#include "stacking/stacking_options.h"
#include "formats/cm_layer_data.h"
#include "formats/window_files.h"
#include "windows/measuremodule/measure_module.h"
#include "windows/stencil/stencil_records.h"

namespace {

using ColorModule::ReadLayerFile;
using ColorModule::WriteLayerFile;
using MeasureModule::LoadMeasureProfiles;
using MeasureModule::SaveMeasureProfile;
using MeasureModule::SMeasureProfile;

// Version 2 of every file is the larger one, so that a limit on the file size
// between the two lets the old file stand and stops the new one.
QString Padding(int version) { return QString(version == 2 ? 6000 : 4, QLatin1Char('p')); }

struct SWriter {
  const char* name;
  // Writes version 1 or 2 into the folder; false when the writer reports a failure.
  std::function<bool(const QString& folder, int version)> write;
  // The version that opens from the folder, 0 when none does.
  std::function<int(const QString& folder)> read;
};

bool WriteNetwork(const QString& folder, int version) {
  nntest::MakeNetwork(3, 3, 2, 2, 3, 3, -2, 1, 5);
  MP_NN_SetTrainState(0.01f, 0.02f, 0.03f, 0.04f, 0.5f, 1.0f, version * 100);
  const int side = version == 2 ? 48 : 4;
  MP_NN_AllocTrainImages(side, side);
  const nntest::Image image = nntest::Textured(side, side, version);
  std::memcpy(MP_NN_GetTrainSourceImage(), image.data(), image.size() * 2);
  std::memcpy(MP_NN_GetTrainDestImage(), image.data(), image.size() * 2);
  QString error;
  const bool ok = MP_NN_ExportToPath(folder + QStringLiteral("/net.xai"), false, &error);
  EXPECT_EQ(ok, error.isEmpty()) << error.toStdString();
  return ok;
}

int ReadNetwork(const QString& folder) {
  QString error;
  const bool ok = MP_NN_ImportFromPath(folder + QStringLiteral("/net.xai"), true, 1, nullptr, &error);
  const int version = ok ? MP_NN_GetIter() / 100 : 0;
  MP_NN_Reset();
  MP_NN_FreeTrainImages();
  return version == 1 || version == 2 ? version : 0;
}

bool WriteStencils(const QString& folder, int version) {
  TStencilSlots set;
  CreateStencilSlots(set, nullptr);
  for (int i = 0; i < (version == 2 ? 200 : 1); ++i) {
    set[size_t(i)]->m_bInUse = true;
    set[size_t(i)]->m_Stencil.fRadiusRel = 0.01f * float(version);
  }
  return WriteStencilFile(folder + QStringLiteral("/s.sec"), set);
}

int ReadStencils(const QString& folder) {
  TStencilSlots set;
  CreateStencilSlots(set, nullptr);
  if (ReadStencilFile(folder + QStringLiteral("/s.sec"), set) != EStencilImport::eLoaded) return 0;
  int used = 0;
  for (const auto& slot : set) used += slot->m_bInUse ? 1 : 0;
  return used == 1 ? 1 : used == 200 ? 2 : 0;
}

bool WriteLayers(const QString& folder, int version) {
  std::vector<SColorLayerData> layers(version == 2 ? 10 : 1);
  layers[0].m_fDstValContrast = 0.125f * float(version);
  return WriteLayerFile(folder + QStringLiteral("/l.cml"), layers);
}

int ReadLayers(const QString& folder) {
  QSettings file(folder + QStringLiteral("/l.cml"), QSettings::IniFormat);
  std::vector<SColorLayerData> layers;
  if (!ReadLayerFile(file, &layers) || layers.empty()) return 0;
  if (layers.size() == 1 && layers[0].m_fDstValContrast == 0.125f) return 1;
  if (layers.size() == 10 && layers[0].m_fDstValContrast == 0.25f) return 2;
  return 0;
}

CRawModuleProfile Profile(int version) {
  CRawModuleProfile p;
  p.strBaseName = QStringLiteral("Camera");
  p.Data.strName = QStringLiteral("v%1").arg(version) + Padding(version);
  p.Data.strHash = CRawModuleProfiles::GetProfileHash(p.GetFileName());
  return p;
}

int ReadProfile(const QString& folder) {
  const CRawModuleProfile p = Profile(1);
  QSettings file(p.GetFilePath(folder), QSettings::IniFormat);
  CRawModuleProfile read;
  read.Data.Load(file, SRawModuleData());
  if (!read.Data.IsValid(p.Data.strHash, 0)) return 0;
  if (read.Data.strName == Profile(1).Data.strName) return 1;
  return read.Data.strName == Profile(2).Data.strName ? 2 : 0;
}

bool WritePreset(const QString& folder, int version) {
  CPostProcessing preset;
  preset.SetDisplayName(QStringLiteral("v%1").arg(version) + Padding(version));
  return preset.SavePresetToPath(folder + QStringLiteral("/p.ini"), true);
}

int ReadPreset(const QString& folder) {
  CPostProcessing preset;
  preset.SetFilePath(folder + QStringLiteral("/p.ini"));
  if (!preset.LoadPreset()) return 0;
  const QString name = preset.GetTranslatedDisplayName();
  return name == QStringLiteral("v1") + Padding(1) ? 1 : name == QStringLiteral("v2") + Padding(2) ? 2 : 0;
}

bool WriteOptions(const QString& folder, int version) {
  SOptionsValues values;
  values.exportPrefix = QStringLiteral("v%1").arg(version) + Padding(version);
  return COptionsFile(folder + QStringLiteral("/options.ini")).write(values);
}

int ReadOptions(const QString& folder) {
  const COptionsFile file(folder + QStringLiteral("/options.ini"));
  if (!file.exists()) return 0;
  SOptionsValues values;
  file.load(values);
  return values.exportPrefix == QStringLiteral("v1") + Padding(1)   ? 1
         : values.exportPrefix == QStringLiteral("v2") + Padding(2) ? 2
                                                                    : 0;
}

// The history's counter: 1 and a number long enough to pass the size limit.
constexpr int kHistoryIndex[3] = {0, 1, 1000000000};

bool WriteHistoryIndex(const QString& folder, int version) {
  return CHistoryStore(folder + QLatin1Char('/')).writeIndex(kHistoryIndex[version]);
}

int ReadHistoryIndex(const QString& folder) {
  const int index = CHistoryStore(folder + QLatin1Char('/')).readIndex();
  return index == kHistoryIndex[1] ? 1 : index == kHistoryIndex[2] ? 2 : 0;
}

bool WriteFormatIndex(const QString& folder, int version) {
  return BatchSaveFormatIndex(folder + QLatin1Char('/'), false, kHistoryIndex[version]);
}

int ReadFormatIndex(const QString& folder) {
  if (!QFileInfo::exists(folder + QStringLiteral("/batchsaveformat.ini"))) return 0;
  const int index = BatchLoadFormatIndex(folder + QLatin1Char('/'), false);
  return index == kHistoryIndex[1] ? 1 : index == kHistoryIndex[2] ? 2 : 0;
}

SMeasureProfile Measure(int version) {
  SMeasureProfile p;
  p.iNumber = 7;
  p.bInUse = 1;
  p.strKey = QStringLiteral("Profile7");
  p.strName = QStringLiteral("n");
  p.strNote = QStringLiteral("v%1").arg(version) + Padding(version).left(1900);
  return p;
}

int ReadMeasure(const QString& folder) {
  const std::vector<SMeasureProfile> all = LoadMeasureProfiles(folder);
  if (all.size() != 1) return 0;
  return all[0].strNote == Measure(1).strNote ? 1 : all[0].strNote == Measure(2).strNote ? 2 : 0;
}

// The writers below keep their file in the user's folder (below $HOME).
bool WriteStyle(const QString&, int version) {
  GUI::CStyleManager style;
  return style.saveStyleSettings(1, 2, true, 0, QStringLiteral("v%1").arg(version) + Padding(version));
}

int ReadStyle(const QString&) {
  if (!QFileInfo::exists(GUI::CStyleManager::StyleSettingsPath())) return 0;
  const QString family = QSettings(GUI::CStyleManager::StyleSettingsPath(), QSettings::IniFormat)
                             .value(QStringLiteral("stylefontfamily"))
                             .toString();
  return family == QStringLiteral("v1") + Padding(1) ? 1 : family == QStringLiteral("v2") + Padding(2) ? 2 : 0;
}

QString DatabaseFolder(int version) {
  return QStringLiteral("/v%1/").arg(version) + Padding(version) + QLatin1Char('/');
}

bool WriteLUTDatabase(const QString&, int version) {
  QString path = DatabaseFolder(version);
  return SetLUTDatabasePath(path);
}

int ReadLUTDatabase(const QString&) {
  const QString path = GetLUTDatabasePath();
  return path == DatabaseFolder(1) ? 1 : path == DatabaseFolder(2) ? 2 : 0;
}

bool WriteNNDatabase(const QString&, int version) { return SetNNDatabasePath(DatabaseFolder(version)); }

int ReadNNDatabase(const QString&) {
  const QString path = GetNNDatabasePath();
  return path == DatabaseFolder(1) ? 1 : path == DatabaseFolder(2) ? 2 : 0;
}

bool WriteBytes(const QString& folder, int version) {
  return CommitFile(folder + QStringLiteral("/b.bin"), QByteArray(version == 2 ? 9000 : 10, char('0' + version)));
}

int ReadBytes(const QString& folder) {
  QFile file(folder + QStringLiteral("/b.bin"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  if (bytes == QByteArray(10, '1')) return 1;
  return bytes == QByteArray(9000, '2') ? 2 : 0;
}

bool WriteStackingOptions(const QString& folder, int version) {
  return CStackingOptions(folder + QStringLiteral("/laststackingoptions.ini"))
      .set(QStringLiteral("darkflatlightmode"), version);
}

int ReadStackingOptions(const QString& folder) {
  const int v = CStackingOptions(folder + QStringLiteral("/laststackingoptions.ini"))
                    .value(QStringLiteral("darkflatlightmode"), 0);
  return v == 1 || v == 2 ? v : 0;
}

// The dialog memory: one key of each of its three files.
struct SDialogMemory {
  const char* file;
  const char* key;
};
constexpr SDialogMemory kDialogMemory[] = {
    {"lastsaveformat.ini", "lastDialogPath"},
    {"lastfilefilter.ini", "FileFilter"},
    {"lastvideofilefilter.ini", "FileFilter"},
};

bool WriteDialogMemoryFile(const SDialogMemory& m, const QString& folder, int version) {
  return WriteDialogMemory(folder + QLatin1Char('/') + QLatin1String(m.file), QLatin1String(m.key),
                           QStringLiteral("v%1").arg(version) + Padding(version));
}

int ReadDialogMemoryFile(const SDialogMemory& m, const QString& folder) {
  const QString v = ReadDialogMemory(folder + QLatin1Char('/') + QLatin1String(m.file), QLatin1String(m.key));
  return v == QStringLiteral("v1") + Padding(1) ? 1 : v == QStringLiteral("v2") + Padding(2) ? 2 : 0;
}

// A result image is version 1 at 16 pixels wide, version 2 at 64.
bool WriteResult(const QString& path, int version) {
  const int w = version == 2 ? 64 : 16, h = version == 2 ? 48 : 12;
  std::vector<uint16_t> image(size_t(w) * size_t(h) * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t((i * 7919u) % 65536u);
  const IResultWriterHost host;
  return writeResultImage(path, image.data(), 100, false, nullptr, w, h, QString(), nullptr, host);
}

int ReadResult(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
  if (!bitmap) return 0;
  const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
  FreeImage_Unload(bitmap);
  return w == 16 && h == 12 ? 1 : w == 64 && h == 48 ? 2 : 0;
}

const SWriter kWriters[] = {
    {"network", WriteNetwork, ReadNetwork},
    {"stencils", WriteStencils, ReadStencils},
    {"colour layers", WriteLayers, ReadLayers},
    {"RAW profile", [](const QString& f, int v) { return Profile(v).Save(f); }, ReadProfile},
    {"preset", WritePreset, ReadPreset},
    {"options", WriteOptions, ReadOptions},
    {"history index", WriteHistoryIndex, ReadHistoryIndex},
    {"batch format index", WriteFormatIndex, ReadFormatIndex},
    {"measure profile", [](const QString& f, int v) { return SaveMeasureProfile(f, Measure(v)); }, ReadMeasure},
    {"style settings", WriteStyle, ReadStyle},
    {"LUT database path", WriteLUTDatabase, ReadLUTDatabase},
    {"network database path", WriteNNDatabase, ReadNNDatabase},
    {"stacking options", WriteStackingOptions, ReadStackingOptions},
    {"result JPEG", [](const QString& f, int v) { return WriteResult(f + QStringLiteral("/r.jpg"), v); },
     [](const QString& f) { return ReadResult(f + QStringLiteral("/r.jpg")); }},
    {"result 16-bit TIFF", [](const QString& f, int v) { return WriteResult(f + QStringLiteral("/r.tiff"), v); },
     [](const QString& f) { return ReadResult(f + QStringLiteral("/r.tiff")); }},
    {"committed bytes", WriteBytes, ReadBytes},
    {"dialog folder", [](const QString& f, int v) { return WriteDialogMemoryFile(kDialogMemory[0], f, v); },
     [](const QString& f) { return ReadDialogMemoryFile(kDialogMemory[0], f); }},
    {"open filter", [](const QString& f, int v) { return WriteDialogMemoryFile(kDialogMemory[1], f, v); },
     [](const QString& f) { return ReadDialogMemoryFile(kDialogMemory[1], f); }},
    {"video open filter", [](const QString& f, int v) { return WriteDialogMemoryFile(kDialogMemory[2], f, v); },
     [](const QString& f) { return ReadDialogMemoryFile(kDialogMemory[2], f); }},
};

// Counts the steps of the commits a writer makes and fails one of them.
struct SFaultPlan {
  int failAt = -1;
  ECommitFault fault = ECommitFault::eNone;
  int steps = 0;
  bool reached = false;
};

class CFaultScope {
 public:
  explicit CFaultScope(SFaultPlan* plan) {
    SetCommitFaultHook([plan](ECommitStep, const QString&) {
      const int step = plan->steps++;
      if (step != plan->failAt) return ECommitFault::eNone;
      plan->reached = true;
      return plan->fault;
    });
  }
  ~CFaultScope() { SetCommitFaultHook({}); }
};

qint64 LargestFile(const QString& folder) {
  qint64 largest = 0;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) largest = std::max(largest, QFileInfo(it.next()).size());
  return largest;
}

class FileCommitWriters : public ::testing::TestWithParam<SWriter> {
 protected:
  // A fresh folder (and home) holding version 1.
  std::unique_ptr<QTemporaryDir> Prepared() {
    m_home.reset();
    m_home = std::make_unique<CTemporaryHome>();
    auto dir = std::make_unique<QTemporaryDir>();
    EXPECT_TRUE(GetParam().write(dir->path(), 1));
    EXPECT_EQ(GetParam().read(dir->path()), 1);
    return dir;
  }
  std::unique_ptr<CTemporaryHome> m_home;
};

TEST_P(FileCommitWriters, EveryFailedStepLeavesTheOldOrTheNewFileAndIsReported) {
  const SWriter& w = GetParam();
  // A clean write counts the steps.
  int steps = 0;
  {
    auto dir = Prepared();
    SFaultPlan plan;
    const CFaultScope scope(&plan);
    ASSERT_TRUE(w.write(dir->path(), 2)) << w.name;
    EXPECT_EQ(w.read(dir->path()), 2) << w.name;
    steps = plan.steps;
  }
  ASSERT_GT(steps, 0) << w.name << " writes without the commit helper";
  for (const ECommitFault fault : {ECommitFault::eError, ECommitFault::eKill, ECommitFault::eNoSpace}) {
    for (int k = 0; k < steps; ++k) {
      auto dir = Prepared();
      SFaultPlan plan;
      plan.failAt = k;
      plan.fault = fault;
      bool written = false;
      {
        const CFaultScope scope(&plan);
        written = w.write(dir->path(), 2);
      }
      ASSERT_TRUE(plan.reached) << w.name << " step " << k;
      const int opened = w.read(dir->path());
      const std::string where =
          std::string(w.name) + " step " + std::to_string(k) + " fault " + std::to_string(int(fault));
      // Reported as written only with the new file in place.
      if (written) EXPECT_EQ(opened, 2) << where;
      else EXPECT_NE(opened, 0) << where;
      // After a kill the next write succeeds and nothing but the file is new.
      if (fault == ECommitFault::eKill) {
        ASSERT_TRUE(w.write(dir->path(), 2)) << where;
        EXPECT_EQ(w.read(dir->path()), 2) << where;
      }
    }
  }
}

TEST_P(FileCommitWriters, AFullDiskKeepsTheOldFileAndIsReported) {
  const SWriter& w = GetParam();
  qint64 largest = 0;
  {
    auto scratch = Prepared();
    QTemporaryDir fresh;
    ASSERT_TRUE(w.write(fresh.path(), 2));
    largest = std::max(LargestFile(fresh.path()), LargestFile(m_home->path()));
  }
  auto dir = Prepared();
  bool written = true;
  {
    // The largest file of the new version no longer fits.
    const CFileSizeLimit limit(rlim_t(largest - 1));
    written = w.write(dir->path(), 2);
  }
  EXPECT_FALSE(written) << w.name;
  EXPECT_EQ(w.read(dir->path()), 1) << w.name;
  // No temporary is left beside the file.
  for (const QString& folder : {dir->path(), m_home->path()}) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString name = QFileInfo(it.next()).fileName();
      EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << w.name << ": " << name.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, FileCommitWriters, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<SWriter>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
