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
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/home_folder.h"
#include "content/addons.h"
#include "content/texture_from_image.h"
#include "content/user_textures.h"
#include "core/buffers.h"
#include "export/sibling_programs.h"
#include "startup/startup_files.h"
#include "util/desktop_utils.h"
#include "util/folder_access.h"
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
#include "support/fresh_app_hosts.h"
#include "support/test_file_system.h"
#include "support/texture_databases.h"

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
  return testsupport::WriteFresh(path, image.data(), 100, false, nullptr, w, h, QString(), nullptr).bWritten;
}

int ReadResult(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
  if (!bitmap) return 0;
  const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
  FreeImage_Unload(bitmap);
  return w == 16 && h == 12 ? 1 : w == 64 && h == 48 ? 2 : 0;
}

// Input files the writers read (packages, pictures, databases) lie outside
// the folders the tests look into.
QString InputFolder() {
  static QTemporaryDir dir;
  return dir.path();
}

// Written once (before any limit a test sets), then kept.
void WriteInput(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return;
  file.close();
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// An add-on package: version 2 has larger files and one more texture.
bool ImportAddon(const QString& folder, int version) {
  const QString package = InputFolder() + QStringLiteral("/addon%1/").arg(version);
  {
    QSettings ini(package + QStringLiteral("Looks.luaddon"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("Looks"));
    ini.setValue(QStringLiteral("Addon/ppxml"), QStringLiteral("looks.xml"));
    ini.setValue(QStringLiteral("Addon/xml"), QStringLiteral("xml"));
    ini.setValue(QStringLiteral("Addon/settings"), QStringLiteral("presets"));
    ini.setValue(QStringLiteral("Addon/textures"), QStringLiteral("tex"));
    ini.setValue(QStringLiteral("Addon/hash"), kAddonIdentification);
    ini.setValue(QStringLiteral("Addon/family"), kAddonFamily);
    ini.setValue(QStringLiteral("Addon/majorversion"), 3);
    ini.setValue(QStringLiteral("Addon/minorversion"), 31);
    ini.setValue(QStringLiteral("Addon/buildversion"), 4132);
    ini.setValue(QStringLiteral("Addon/addonversion"), version);
  }
  const char v = char('0' + version);
  WriteInput(package + QStringLiteral("xml/looks.xml"), QByteArray(version == 2 ? 3000 : 20, v));
  WriteInput(package + QStringLiteral("presets/Looks_a.ini"), QByteArray(1, v));
  WriteInput(package + QStringLiteral("tex/an_a.dat"), QByteArray(version == 2 ? 9000 : 60, v));
  if (version == 2) WriteInput(package + QStringLiteral("tex/an_b.dat"), QByteArray(70, v));
  const SAddonMessage message = CAddonManager(folder + QStringLiteral("/user/"), [](const QString&) {
                                }).importAddon(package + QStringLiteral("Looks.luaddon"));
  return message.icon == SAddonMessage::EIcon::eInformation;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The add-on the next start accepts, as a whole: every file of one version.
int ReadAddon(const QString& folder) {
  const QString user = folder + QStringLiteral("/user/");
  CAddonManager start(user, [](const QString&) {});
  start.removeUnusedAddonFiles();
  start.loadAddons();
  if (!start.table()[0].loaded) return 0;
  const int version = start.table()[0].addonversion;
  if (version != 1 && version != 2) return 0;
  const char v = char('0' + version);
  const QString addons = user + QStringLiteral("Addons/");
  const bool whole =
      Contents(addons + QStringLiteral("xml/looks.xml")) == QByteArray(version == 2 ? 3000 : 20, v) &&
      Contents(addons + QStringLiteral("settings/Looks_a.ini")) == QByteArray(1, v) &&
      Contents(addons + QStringLiteral("textures/an_a.dat")) == QByteArray(version == 2 ? 9000 : 60, v) &&
      QFileInfo::exists(addons + QStringLiteral("textures/an_b.dat")) == (version == 2);
  return whole ? version : 0;
}

// User textures: version 1 is one texture of value 11 in slot 803, version 2
// one of value 22 in slot 805.
constexpr int kTextureValue[3] = {0, 11, 22};

int ReadUserTextures(const QString& folder) {
  const QString textures = folder + QStringLiteral("/user/textures/");
  const QStringList files = QDir(textures).entryList({QStringLiteral("sp_*.dat")}, QDir::Files, QDir::Name);
  for (int version : {1, 2}) {
    const QStringList expected{version == 1 ? QStringLiteral("sp_003.dat") : QStringLiteral("sp_005.dat")};
    if (files != expected) continue;
    bool whole = true;
    for (const QString& f : files) {
      const QByteArray bytes = Contents(textures + f);
      const uint16_t value = uint16_t(kTextureValue[version] * 257);
      whole = whole && bytes.size() == kUserTextureBytes16 &&
              bytes.startsWith(QByteArray(reinterpret_cast<const char*>(&value), 2)) &&
              bytes.endsWith(QByteArray(reinterpret_cast<const char*>(&value), 2));
    }
    if (whole) return version;
  }
  return 0;
}

bool LoadTextureDatabase(const QString& folder, int version) {
  const QString db = InputFolder() + QStringLiteral("/set%1.tdb").arg(version);
  WriteInput(db, testsupport::OneTextureDatabase(version == 1 ? 3 : 5, char(kTextureValue[version])));
  if (::testing::Test::HasFailure()) return false;
  CUserTextures textures(folder + QStringLiteral("/user/"));
  const bool ok = textures.readTextureDatabase(db) == kUserTextureDone;
  MP_UI_ReleaseAllTextures();
  return ok;
}

// A texture from a uniform picture in slot 803: its 16-bit values are the
// picture's values times 256.
bool TextureFromPicture(const QString& folder, int version) {
  const QString picture = InputFolder() + QStringLiteral("/picture%1.tif").arg(version);
  if (!QFileInfo::exists(picture)) {
    FIBITMAP* bitmap = FreeImage_Allocate(16, 16, 24);
    RGBQUAD colour{BYTE(kTextureValue[version]), BYTE(kTextureValue[version]), BYTE(kTextureValue[version]), 0};
    FreeImage_FillBackground(bitmap, &colour);
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(picture).constData());
    FreeImage_Unload(bitmap);
  }
  CUserTextures textures(folder + QStringLiteral("/user/"));
  const bool ok = CreateUserTextureFromImage(picture, 803, textures, [](STextureFromImageChoice*) {
                    return true;
                  }) == kTextureFromImageDone;
  MP_UI_ReleaseAllTextures();
  return ok;
}

int ReadTextureFromPicture(const QString& folder) {
  const QByteArray bytes = Contents(folder + QStringLiteral("/user/textures/sp_003.dat"));
  for (int version : {1, 2}) {
    const uint16_t value = uint16_t(kTextureValue[version] * 256);
    if (bytes.size() == kUserTextureBytes16 &&
        bytes.startsWith(QByteArray(reinterpret_cast<const char*>(&value), 2)) &&
        bytes.endsWith(QByteArray(reinterpret_cast<const char*>(&value), 2)))
      return version;
  }
  return 0;
}

bool WritePluginSettings(const QString&, int version) {
  return WritePluginSettingsFile(QStringLiteral("/v%1").arg(version) + Padding(version));
}

int ReadPluginSettings(const QString&) {
  if (!QFileInfo::exists(UserFolderPath() + QStringLiteral("plugin.ini"))) return 0;
  const QString path = QSettings(UserFolderPath() + QStringLiteral("plugin.ini"), QSettings::IniFormat)
                           .value(QStringLiteral("ApplicationPath"))
                           .toString();
  return path == QStringLiteral("/v1") + Padding(1) ? 1 : path == QStringLiteral("/v2") + Padding(2) ? 2 : 0;
}

int ReadChosenSibling(const QString& folder) {
  const QString name = LoadSelectedSibling(folder + QLatin1Char('/'));
  return name == QStringLiteral("v1") + Padding(1) ? 1 : name == QStringLiteral("v2") + Padding(2) ? 2 : 0;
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
    {"result 16-bit PNG", [](const QString& f, int v) { return WriteResult(f + QStringLiteral("/r.png"), v); },
     [](const QString& f) { return ReadResult(f + QStringLiteral("/r.png")); }},
    {"committed bytes", WriteBytes, ReadBytes},
    {"dialog folder", [](const QString& f, int v) { return WriteDialogMemoryFile(kDialogMemory[0], f, v); },
     [](const QString& f) { return ReadDialogMemoryFile(kDialogMemory[0], f); }},
    {"open filter", [](const QString& f, int v) { return WriteDialogMemoryFile(kDialogMemory[1], f, v); },
     [](const QString& f) { return ReadDialogMemoryFile(kDialogMemory[1], f); }},
    {"video open filter", [](const QString& f, int v) { return WriteDialogMemoryFile(kDialogMemory[2], f, v); },
     [](const QString& f) { return ReadDialogMemoryFile(kDialogMemory[2], f); }},
    {"add-on import", ImportAddon, ReadAddon},
    {"texture database load", LoadTextureDatabase, ReadUserTextures},
    {"texture from a picture", TextureFromPicture, ReadTextureFromPicture},
    {"plugin settings", WritePluginSettings, ReadPluginSettings},
    {"chosen sibling program",
     [](const QString& f, int v) {
       return SaveSelectedSibling(f + QLatin1Char('/'), QStringLiteral("v%1").arg(v) + Padding(v));
     },
     ReadChosenSibling},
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

// The system's own answers: a failed call reported after it ran, and, on a
// file system of the test's own, a read-only folder, a rename the folder
// refuses and a full file system.

// True for names of the commits' temporaries and the imports' and texture
// sets' staging folders.
bool IsLeftover(const QString& name) {
  return name.contains(QLatin1String(".vexo-")) || name.contains(QLatin1String(".staging"));
}

std::vector<std::string> Leftovers(const QStringList& folders) {
  std::vector<std::string> found;
  for (const QString& folder : folders) {
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (IsLeftover(QFileInfo(path).fileName())) found.push_back(path.toStdString());
    }
  }
  return found;
}

TEST_P(FileCommitWriters, AFailedSystemCallIsReportedAndKeepsTheOldFile) {
  const SWriter& w = GetParam();
  std::vector<ECommitStep> kinds;
  {
    auto dir = Prepared();
    SetCommitFaultHook([&](ECommitStep s, const QString&) {
      kinds.push_back(s);
      return ECommitFault::eNone;
    });
    const bool written = w.write(dir->path(), 2);
    SetCommitFaultHook({});
    ASSERT_TRUE(written) << w.name;
  }
  ASSERT_FALSE(kinds.empty()) << w.name << " writes without the commit helper";
  for (size_t k = 0; k < kinds.size(); ++k) {
    // Up to the rename: a call that ran and failed leaves the old file.
    if (kinds[k] == ECommitStep::eRename || kinds[k] == ECommitStep::eSyncFolder) continue;
    auto dir = Prepared();
    size_t at = 0;
    SetCommitFaultHook(
        [&](ECommitStep, const QString&) { return at++ == k ? ECommitFault::eRefused : ECommitFault::eNone; });
    const bool written = w.write(dir->path(), 2);
    SetCommitFaultHook({});
    const std::string where =
        std::string(w.name) + " step " + std::to_string(k) + " kind " + std::to_string(int(kinds[k]));
    EXPECT_FALSE(written) << where;
    EXPECT_EQ(w.read(dir->path()), 1) << where;
    // The next write succeeds and takes what the failed one left along.
    ASSERT_TRUE(w.write(dir->path(), 2)) << where;
    EXPECT_EQ(w.read(dir->path()), 2) << where;
    EXPECT_EQ(Leftovers({dir->path(), m_home->path()}), std::vector<std::string>()) << where;
  }
}

class CHomeAt {
 public:
  explicit CHomeAt(const QString& path) : m_saved(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(path)); }
  ~CHomeAt() { qputenv("HOME", m_saved); }
  CHomeAt(const CHomeAt&) = delete;
  CHomeAt& operator=(const CHomeAt&) = delete;

 private:
  QByteArray m_saved;
};

TEST_P(FileCommitWriters, TheFileSystemsRefusalIsReportedAndKeepsTheOldFile) {
  const SWriter& w = GetParam();
  enum class ECase { eReadOnlyFolder, eRenameRefused, eFullFileSystem };
  for (const ECase c : {ECase::eReadOnlyFolder, ECase::eRenameRefused, ECase::eFullFileSystem}) {
    const std::string where = std::string(w.name) + " case " + std::to_string(int(c));
    testsupport::CTestFileSystem fs;
    if (!fs.mounted()) GTEST_SKIP() << "no file system of the test's own can be mounted here";
    const CHomeAt home(fs.home());
    ASSERT_TRUE(w.write(fs.work(), 1)) << where;
    ASSERT_EQ(w.read(fs.work()), 1) << where;
    bool written = true;
    if (c == ECase::eReadOnlyFolder) {
      ASSERT_TRUE(fs.setReadOnly(true)) << where;
      written = w.write(fs.work(), 2);
      ASSERT_TRUE(fs.setReadOnly(false)) << where;
    } else if (c == ECase::eRenameRefused) {
      // Read-only from the first rename on: the system refuses it.
      bool refused = false;
      SetCommitFaultHook([&](ECommitStep s, const QString&) {
        if (s == ECommitStep::eRename && !refused) refused = fs.setReadOnly(true);
        return ECommitFault::eNone;
      });
      written = w.write(fs.work(), 2);
      SetCommitFaultHook({});
      ASSERT_TRUE(refused) << where;
      ASSERT_TRUE(fs.setReadOnly(false)) << where;
    } else {
      ASSERT_TRUE(fs.fill()) << where;
      written = w.write(fs.work(), 2);
      fs.clear();
    }
    EXPECT_FALSE(written) << where;
    EXPECT_EQ(w.read(fs.work()), 1) << where;
    ASSERT_TRUE(w.write(fs.work(), 2)) << where;
    EXPECT_EQ(w.read(fs.work()), 2) << where;
    EXPECT_EQ(Leftovers({fs.work(), fs.home()}), std::vector<std::string>()) << where;
  }
}

// A result the file system refuses says why, in the outcome the batch and
// the save's message read: no space, no permission, or the system's own
// answer. JPEG goes through the encoder's memory, 16-bit TIFF through rows.
TEST(ResultWriteOutcome, ARefusedWriteCarriesItsReason) {
  enum class ECase { eFullFileSystem, eReadOnlyFolder, eNoSpaceInjected, eFailedCreate };
  for (const char* name : {"r.jpg", "r.tiff"}) {
    for (const ECase c :
         {ECase::eFullFileSystem, ECase::eReadOnlyFolder, ECase::eNoSpaceInjected, ECase::eFailedCreate}) {
      const std::string where = std::string(name) + " case " + std::to_string(int(c));
      testsupport::CTestFileSystem fs;
      const bool own = c == ECase::eFullFileSystem || c == ECase::eReadOnlyFolder;
      if (own && !fs.mounted()) continue;  // the injected cases still run
      QTemporaryDir plain;
      const QString folder = own ? fs.work() : plain.path();
      const QString path = folder + QLatin1Char('/') + QLatin1String(name);
      std::vector<uint16_t> image(size_t(64) * 48 * 3, 20000);
      auto write = [&] {
        return testsupport::WriteFresh(path, image.data(), 100, false, nullptr, 64, 48, QString(), nullptr);
      };
      int expected = 0;
      SResultWriteOutcome outcome;
      if (c == ECase::eFullFileSystem) {
        ASSERT_TRUE(fs.fill()) << where;
        outcome = write();
        fs.clear();
        expected = ENOSPC;
      } else if (c == ECase::eReadOnlyFolder) {
        ASSERT_TRUE(fs.setReadOnly(true)) << where;
        outcome = write();
        ASSERT_TRUE(fs.setReadOnly(false)) << where;
        expected = EROFS;
      } else {
        const ECommitStep at = c == ECase::eNoSpaceInjected ? ECommitStep::eWrite : ECommitStep::eCreate;
        const ECommitFault fault = c == ECase::eNoSpaceInjected ? ECommitFault::eNoSpace : ECommitFault::eRefused;
        SetCommitFaultHook([&](ECommitStep s, const QString&) { return s == at ? fault : ECommitFault::eNone; });
        outcome = write();
        SetCommitFaultHook({});
        expected = c == ECase::eNoSpaceInjected ? ENOSPC : EIO;
      }
      const QString reason = WriteFailureReason(expected, folder);
      ASSERT_FALSE(reason.isEmpty()) << where;
      EXPECT_FALSE(outcome.bWritten) << where;
      EXPECT_EQ(outcome.strReason.toStdString(), reason.toStdString()) << where;
      EXPECT_TRUE(outcome.strError.endsWith(reason)) << where << ": " << outcome.strError.toStdString();
      EXPECT_FALSE(QFileInfo::exists(path)) << where;
    }
  }
  // A write that succeeds carries no reason.
  QTemporaryDir plain;
  std::vector<uint16_t> image(size_t(16) * 12 * 3, 30000);
  const SResultWriteOutcome fine = testsupport::WriteFresh(plain.path() + QStringLiteral("/ok.jpg"), image.data(),
                                                           100, false, nullptr, 16, 12, QString(), nullptr);
  EXPECT_TRUE(fine.bWritten);
  EXPECT_TRUE(fine.strReason.isEmpty() && fine.strError.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Writers, FileCommitWriters, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<SWriter>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

}  // namespace
