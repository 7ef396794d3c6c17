// The AI mask services: a cancelled choice starts nothing, the external
// mask program runs with its argument list and its exchange files go, a
// missing program or a program that writes no result leaves the mask alone
// and reports its code, a failing engine network (depth and sky) leaves the
// mask unstretched, and the curve tables.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <vector>

#include "windows/aimasks/ai_masks.h"
#include "support/fresh_tool_hosts.h"

namespace {

constexpr int kW = 64, kH = 48;

struct AIMasks : ::testing::Test {
  QTemporaryDir dir;
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(kW) * kH * 3, 30000);
  std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(kW) * kH, 1234);
  int choice = 1, sources = 0, runs = 0, failure = 0;
  // What the progress window went through, in order.
  QStringList progress;
  // The main window as the services see it: the fixture's choice and
  // picture (`side` pixels square when set), its record of the progress
  // window and the message, and folders of the temporary folder.
  struct FakeHost : testsupport::CFreshAIMaskHost {
    explicit FakeHost(AIMasks& test) : t(test) {}
    int choose(EAIMask) override { return t.choice; }
    const uint16_t* engineSource(int* w, int* h) override { return source(w, h); }
    const uint16_t* externalSource(int* w, int* h) override { return source(w, h); }
    const uint16_t* source(int* w, int* h) {
      ++t.sources;
      *w = t.side ? t.side : kW;
      *h = t.side ? t.side : kH;
      return t.picture.data();
    }
    void showFailure(int code) override {
      t.failure = code;
      t.progress << QStringLiteral("message");
    }
    void openProgress(const char* title) override {
      t.progress << QStringLiteral("open ") + QString::fromUtf8(title);
    }
    void progressValue(float v) override { t.progress << QString::number(double(v)); }
    void closeProgress() override { t.progress << QStringLiteral("close"); }
    QString programFolder() const override { return t.dir.filePath(QStringLiteral("program")); }
    QString userFolder() const override { return t.dir.filePath(QStringLiteral("user")); }
    AIMasks& t;
  };
  std::unique_ptr<IAIMaskHost> Host() { return std::make_unique<FakeHost>(*this); }
  int side = 0;
  // A stand-in mask program: keeps its arguments and writes a grey result
  // (or runs `body` instead).
  static constexpr const char* kCopiesTheResult =
      "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
      "test -f \"$1\" && cp \"$d/../result.tif\" \"$2\"\n";
  void InstallProgram(const char* body = kCopiesTheResult) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("program/Drevok/models"))));
    FIBITMAP* grey = FreeImage_Allocate(40, 30, 24);
    ASSERT_NE(grey, nullptr);
    RGBQUAD c{200, 200, 200, 0};
    for (unsigned y = 0; y < 30; ++y)
      for (unsigned x = 0; x < 40; ++x) FreeImage_SetPixelColor(grey, x, y, &c);
    const QByteArray result = dir.filePath(QStringLiteral("program/result.tif")).toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, grey, result.constData(), 0));
    FreeImage_Unload(grey);
    const QString script = dir.filePath(QStringLiteral("program/Drevok/Drevok"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(body);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }
};

TEST_F(AIMasks, CancellingAnyChoiceReturnsMinusElevenAndStartsNothing) {
  choice = -1;
  CAIMaskServices s(Host());
  for (auto service : {&CAIMaskServices::createAISkyMask, &CAIMaskServices::createAIDepthMask,
                       &CAIMaskServices::createAIForegroundMask, &CAIMaskServices::createAIBackgroundMask})
    EXPECT_EQ((s.*service)(kW, kH, mask.data()), AI_MASK_CANCELLED);
  EXPECT_EQ(sources, 0);
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(mask[7], 1234);
}

TEST_F(AIMasks, TheExternalProgramRunsWithItsArgumentsAndTheExchangeFilesGo) {
  InstallProgram();
  CAIMaskServices s(Host());
  ASSERT_EQ(s.createAIForegroundMask(kW, kH, mask.data()), 0);
  EXPECT_NE(mask[7], 1234);
  QFile args(dir.filePath(QStringLiteral("program/Drevok/args.txt")));
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLocal8Bit(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], s.InputPath());
  EXPECT_EQ(lines[1], s.OutputPath());
  EXPECT_EQ(lines[2], QStringLiteral("1"));
  EXPECT_EQ(lines[3], dir.filePath(QStringLiteral("program/Drevok/models/DM384.onnx 384 384 255")));
  EXPECT_FALSE(QFileInfo::exists(s.InputPath()));
  EXPECT_FALSE(QFileInfo::exists(s.OutputPath()));
  EXPECT_EQ(progress, (QStringList{QStringLiteral("open KI Maskierung erzeugen"), QStringLiteral("0"),
                                   QStringLiteral("0.25"), QStringLiteral("0.75"), QStringLiteral("close")}));
}

TEST_F(AIMasks, AMissingProgramReportsItsCodeUnlessSilentAndLeavesTheMask) {
  CAIMaskServices s(Host());
  const int code = s.runExternalMaskNetwork(kW, kH, mask.data(), false);
  EXPECT_NE(code, 0);
  EXPECT_EQ(failure, code);
  // The message follows the closed progress window.
  ASSERT_FALSE(progress.isEmpty());
  EXPECT_EQ(progress.first(), QStringLiteral("open KI Maskierung erzeugen"));
  EXPECT_EQ(progress.mid(progress.size() - 2), (QStringList{QStringLiteral("close"), QStringLiteral("message")}));
  failure = 0;
  EXPECT_EQ(s.createAIBackgroundMask(kW, kH, mask.data()), code);
  EXPECT_EQ(failure, code);
  failure = 0;
  progress.clear();
  EXPECT_NE(s.runExternalMaskNetwork(kW, kH, mask.data(), true), 0);
  EXPECT_EQ(failure, 0);
  EXPECT_TRUE(progress.isEmpty()) << "a silent run shows no progress window";
  EXPECT_EQ(mask[7], 1234);
  EXPECT_FALSE(QFileInfo::exists(s.InputPath()));
}

TEST_F(AIMasks, AProgramThatWritesNoResultReportsItUnlessSilentAndLeavesTheMask) {
  // A program that finds no model (or fails otherwise) and writes nothing.
  InstallProgram("#!/bin/sh\ntest -f \"$1\" || exit 2\necho 'model missing' >&2\nexit 1\n");
  CAIMaskServices s(Host());
  for (const bool silent : {false, true}) {
    failure = 0;
    const int code = s.runExternalMaskNetwork(kW, kH, mask.data(), silent);
    EXPECT_NE(code, 0) << silent;
    EXPECT_EQ(failure, silent ? 0 : code);
    EXPECT_EQ(mask, std::vector<uint16_t>(mask.size(), 1234)) << silent;
    EXPECT_FALSE(QFileInfo::exists(s.InputPath())) << silent;
    EXPECT_FALSE(QFileInfo::exists(s.OutputPath())) << silent;
  }
  // Through the foreground service: the code, no curve on the mask.
  failure = 0;
  const int code = s.createAIForegroundMask(kW, kH, mask.data());
  EXPECT_NE(code, 0);
  EXPECT_EQ(failure, code);
  EXPECT_EQ(mask[7], 1234);
}

TEST_F(AIMasks, AFailingEngineNetworkLeavesTheMaskUnstretched) {
  for (int i = 0; i < kW * kH; ++i) mask[size_t(i)] = uint16_t(20000 + i % 100);
  const std::vector<uint16_t> before = mask;
  // A size whose work images cannot be had: the network fails before it
  // reads the picture or writes the mask.
  constexpr int kHuge = 200000;
  side = kHuge;
  CAIMaskServices s(Host());
  EXPECT_EQ(s.createAIDepthMask(kHuge, kHuge, mask.data()), -1);
  EXPECT_EQ(mask, before);
  EXPECT_EQ(progress, (QStringList{QStringLiteral("open KI Tiefenkarte erzeugen"), QStringLiteral("0"),
                                   QStringLiteral("1"), QStringLiteral("close")}));
}

TEST(AIMaskCurves, TheStrengthTablesOfForegroundAndBackground) {
  using P = std::array<float, 12>;
  struct SCase {
    EAIMask service;
    int level;
    P points;
  } cases[] = {
      {EAIMask::eForeground, 1, {0, 0.16f, 0.33f, 0.55f, 0.8f, 1.0f, -1, -1, -0.6f, 0.6f, 1, 1}},
      {EAIMask::eForeground, 2, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, -1, -1, -0.6f, 0.6f, 1, 1}},
      {EAIMask::eForeground, 3, {0, 0.4f, 0.58f, 0.72f, 0.9f, 1.0f, -1, -1, -0.6f, 0.6f, 1, 1}},
      {EAIMask::eBackground, 1, {0, 0.1f, 0.28f, 0.42f, 0.6f, 1.0f, 1, 1, 0.6f, -0.6f, -1, -1}},
      {EAIMask::eBackground, 2, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1, 1, 0.6f, -0.6f, -1, -1}},
      {EAIMask::eBackground, 3, {0, 0.2f, 0.45f, 0.67f, 0.84f, 1.0f, 1, 1, 0.6f, -0.6f, -1, -1}},
  };
  for (const SCase& c : cases) EXPECT_EQ(CAIMaskServices::CurvePoints(c.service, c.level), c.points) << c.level;
  EXPECT_EQ(CAIMaskServices::BlurKernel(1000, 500), 2);
  EXPECT_EQ(CAIMaskServices::BlurKernel(4000, 3000), 10);
}

}  // namespace

#include "mw_fixture.h"

namespace {

// The focus fusion's depth map as a mask: it asks first, and without a
// depth map nothing is copied.
class FocusFusionDepthMap : public mwtest::MainWindowTest {};

TEST_F(FocusFusionDepthMap, ItAsksFirstAndWithoutADepthMapLeavesTheMask) {
  HDRMainWindow& w = build();
  std::vector<uint16_t> mask(size_t(20) * 10, 5);
  EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).toolRuns.copyDepthMapFromFocusFusion(20, 10, nullptr), -2);
  prompt.queueNo();
  EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).toolRuns.copyDepthMapFromFocusFusion(20, 10, mask.data()),
            AI_MASK_CANCELLED);
  prompt.queueYes();
  EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).toolRuns.copyDepthMapFromFocusFusion(20, 10, mask.data()), -2);
  EXPECT_EQ(mask[7], 5);
}

}  // namespace

namespace {

// The texture database's file dialogs: the chosen name comes back and its
// folder is where the next dialog starts; a cancelled dialog gives nothing.
class TextureDatabaseFiles : public mwtest::MainWindowTest {};

TEST_F(TextureDatabaseFiles, TheChosenNameComesBackAndItsFolderIsRemembered) {
  HDRMainWindow& w = build();
  const QString folder = workPath(QStringLiteral("sets"));
  ASSERT_TRUE(QDir().mkpath(folder));
  prompt.queueText(folder + QStringLiteral("/Meine.tdb"));
  EXPECT_EQ(CWorkspaceParts::dialogs(w.workspace()).selectTextureDatabaseSaveFile(),
            folder + QStringLiteral("/Meine.tdb"));
  EXPECT_EQ(CWorkspaceParts::dialogs(w.workspace()).lastDialogPath(QStringLiteral("lastDialogPath")), folder);
  prompt.queueNo();
  EXPECT_TRUE(CWorkspaceParts::dialogs(w.workspace()).selectTextureDatabaseLoadFile().isEmpty());
  prompt.queueText(folder + QStringLiteral("/Alt.tdb"));
  EXPECT_EQ(CWorkspaceParts::dialogs(w.workspace()).selectTextureDatabaseLoadFile(),
            folder + QStringLiteral("/Alt.tdb"));
  ASSERT_GE(prompt.asked().size(), 3u);
  const GUI::SPrompt& save = prompt.asked()[prompt.asked().size() - 3];
  EXPECT_EQ(save.eKind, GUI::EPromptKind::eSaveFile);
  EXPECT_TRUE(save.strValue.endsWith(QStringLiteral("/My Texturdatabase"))) << save.strValue.toStdString();
  EXPECT_TRUE(save.strFilters.contains(QStringLiteral("*.tdb")));
  const GUI::SPrompt& load = prompt.asked().back();
  EXPECT_EQ(load.eKind, GUI::EPromptKind::eOpenFile);
  EXPECT_EQ(load.strValue, folder) << "the load dialog starts where the last one ended";
}

}  // namespace
