// The export controller on a fake window: sending the result to a program
// (the stand-in editor records what it was given), a failed save that starts
// nothing, the filter plug-in's hand-over target, and the filter-mode
// refusal of every export entry.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "fake_shell.h"
#include "controller_fixture.h"
#include "stub_editor.h"
#include "windows/presets/presets.h"
#include "windows/preview/image_preview.h"
#include "support/fresh_gui_hosts.h"
#include "support/fresh_windows.h"

using namespace mwtest;

namespace {

class ExportControllerTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    handOff.setResultWriter([this](const QString& file, bool forSendTo) { shell.saveResult(file, forSendTo); });
    m_editor = std::make_unique<CStubEditor>(workPath(QStringLiteral("starts.txt")));
    ASSERT_TRUE(m_editor->ready());
    // The send-to folder lies in the user's cache folder: one per test.
    m_previousCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(workPath(QStringLiteral("cache"))));
  }
  void TearDown() override {
    m_editor.reset();
    if (m_previousCache.isEmpty()) qunsetenv("XDG_CACHE_HOME");
    else qputenv("XDG_CACHE_HOME", m_previousCache);
    ControllerTest::TearDown();
  }
  FakeShell shell;
  CExportController controller{shell, shell, shell, shell, m_gui.services};
  CHandOffController handOff{shell, shell, shell, shell, shell, controller, m_gui.services};
  std::unique_ptr<CStubEditor> m_editor;
  QByteArray m_previousCache;
};

TEST_F(ExportControllerTest, SendToStartsTheProgramWithTheWrittenFileOnly) {
  handOff.saveResultImageAndSendTo(CStubEditor::program(), false, QStringLiteral(".jpg"));
  ASSERT_EQ(shell.saved.size(), 1);
  const QString target = shell.saved[0];
  EXPECT_TRUE(target.startsWith(workPath(QStringLiteral("cache/VexoLumoraExport/")))) << target.toStdString();
  EXPECT_TRUE(target.endsWith(QStringLiteral(".jpg")));
  QList<QStringList> starts = m_editor->starts();
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0], QStringList{QDir::toNativeSeparators(target)});
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iImagesExported")), 1);
  // A save that wrote nothing starts nothing; a program that is no file neither.
  shell.bSaveFails = true;
  handOff.saveResultImageAndSendTo(CStubEditor::program(), false, QStringLiteral(".jpg"));
  shell.bSaveFails = false;
  handOff.saveResultImageAndSendTo(workPath(QStringLiteral("missing-program")), false, QStringLiteral(".jpg"));
  EXPECT_EQ(shell.saved.size(), 3);
  EXPECT_EQ(m_editor->starts().size(), 1);
  EXPECT_EQ(shell.iClosed, 0);
  // Without a series nothing is saved.
  shell.series.reset();
  handOff.saveResultImageAndSendTo(CStubEditor::program(), false, QStringLiteral(".jpg"));
  EXPECT_EQ(shell.saved.size(), 3);
}

// A link in the export folder's place (to the user's photos) is refused:
// nothing is removed or written there, and the user is told.
TEST_F(ExportControllerTest, SendToRefusesALinkInTheExportFoldersPlace) {
  const QString photos = workPath(QStringLiteral("photos"));
  ASSERT_TRUE(QDir().mkpath(photos));
  ASSERT_TRUE(QFile(photos + QStringLiteral("/holiday.jpg")).open(QIODevice::WriteOnly));
  ASSERT_TRUE(QDir().mkpath(workPath(QStringLiteral("cache"))));
  ASSERT_TRUE(QFile::link(photos, workPath(QStringLiteral("cache/VexoLumoraExport"))));
  handOff.saveResultImageAndSendTo(CStubEditor::program(), false, QStringLiteral(".jpg"));
  EXPECT_TRUE(shell.saved.isEmpty());
  ASSERT_EQ(shell.errors.size(), 1);
  EXPECT_TRUE(shell.errors[0].contains(QStringLiteral("Link"))) << shell.errors[0].toStdString();
  EXPECT_EQ(QDir(photos).entryList(QDir::Files), QStringList{QStringLiteral("holiday.jpg")});
  EXPECT_TRUE(m_editor->starts().isEmpty());
}

TEST_F(ExportControllerTest, FilterModeWritesOnlyIntoTheHandOverTargetAndCloses) {
  shell.bFilter = true;
  QDir().mkpath(workPath(QStringLiteral("exchange")));
  struct Case {
    const char* image;
    bool written;
  };
  for (const Case& c : {Case{"../escaped.tif", false}, Case{"sub/inner.tif", false}, Case{"Export.tif", true}}) {
    SCOPED_TRACE(c.image);
    shell.saved.clear();
    shell.errors.clear();
    shell.iClosed = 0;
    shell.handOver = {workPath(QStringLiteral("exchange")), QString::fromLatin1(c.image)};
    handOff.saveResultImageAndSendTo(CStubEditor::program(), false, QStringLiteral(".jpg"));
    if (c.written) {
      EXPECT_EQ(shell.saved, QStringList{workPath(QStringLiteral("exchange/Export.tif"))});
      EXPECT_TRUE(shell.errors.isEmpty());
      EXPECT_EQ(shell.iClosed, 1);
    } else {
      EXPECT_TRUE(shell.saved.isEmpty());
      EXPECT_EQ(shell.errors.size(), 1);
      EXPECT_EQ(shell.iClosed, 0);
    }
  }
  // The hand-over goes back to the host: no program is started.
  EXPECT_TRUE(m_editor->starts().isEmpty());
}

TEST_F(ExportControllerTest, FilterModeRefusesEveryExportEntry) {
  shell.bFilter = true;
  const std::vector<std::pair<const char*, std::function<void()>>> entries = {
      {"send-to menu", [this] { handOff.sendResultImageToAction(); }},
      {"editor 3", [this] { handOff.sendResultImageToNoAction(2); }},
      {"sibling program", [this] { handOff.sendResultImageToLumora(); }},
      {"series export", [this] { handOff.exportExposureSeries(workPath(QStringLiteral("series.tiff"))); }},
  };
  for (const auto& [name, run] : entries) {
    SCOPED_TRACE(name);
    shell.refusals.clear();
    run();
    EXPECT_EQ(shell.refusals, std::vector<int>{5});
  }
  EXPECT_TRUE(shell.saved.isEmpty());
  EXPECT_TRUE(m_editor->starts().isEmpty());
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("series_01.tiff"))));
  // Outside filter mode the same entries pass the refusal.
  shell.bFilter = false;
  shell.refusals.clear();
  handOff.sendResultImageToAction();
  EXPECT_TRUE(shell.refusals.empty());
}

// The clipboard action copies the picture the window's preview shows;
// without a preview the clipboard keeps what it held.
TEST_F(ExportControllerTest, ClipboardReceivesThePictureOfThePreview) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  ASSERT_NE(clipboard, nullptr);
  QImage before(4, 3, QImage::Format_RGB32);
  before.fill(Qt::blue);
  clipboard->setImage(before);
  controller.clipboardResultImage();
  EXPECT_EQ(clipboard->image().size(), QSize(4, 3));

  testsupport::CFreshPreviewOwner owner;
  QToolBar bar;
  HDRImagePreview preview(nullptr, &owner, &bar, nullptr);
  QPixmap shown(7, 5);
  shown.fill(Qt::red);
  preview.m_pPreviewLabel->setPixmap(shown);
  shell.pPreview = &preview;
  controller.clipboardResultImage();
  shell.pPreview = nullptr;
  const QImage copied = clipboard->image();
  ASSERT_EQ(copied.size(), QSize(7, 5));
  EXPECT_EQ(copied.pixelColor(3, 2), QColor(Qt::red));
}

// A save the user stops at the memory question ends without any other
// effect: the preset tiles' previews, stopped for the save, run again.
class CRecordingTiles : public testsupport::CFreshPresetsDock {
 public:
  CRecordingTiles() : CFreshPresetsDock(QStringLiteral("Presets"), nullptr) {}
  void stopPreviewTimer() override { calls << QStringLiteral("stop"); }
  void updatePreviews(bool onlySelected) override { calls << QStringLiteral("update %1").arg(onlySelected); }
  QStringList calls;
};

class CRenderNeedsMore : public CFreshSROptions {
 public:
  double memoryEstimateMB(int, int) const override { return 1e12; }
};

class CShellWithTiles : public FakeShell {
 public:
  IPresetsDock* presetTiles() override { return &tiles; }
  bool tilePreviewsRunning() const override { return true; }
  const ISuperResolutionOptions& renderOptions() const override { return hungry; }
  CRecordingTiles tiles;
  CRenderNeedsMore hungry;
};

TEST_F(ExportControllerTest, ASaveDeclinedForItsMemoryNeedRestartsTheTilePreviews) {
  CShellWithTiles tiled;
  CExportController saving{tiled, tiled, tiled, tiled, m_gui.services};
  saving.saveResult(workPath(QStringLiteral("result.jpg")), false);
  ASSERT_EQ(tiled.boxes.size(), 1);  // the question, answered no
  EXPECT_TRUE(tiled.boxes[0].contains(QStringLiteral("Speicher"))) << tiled.boxes[0].toStdString();
  EXPECT_EQ(tiled.tiles.calls, (QStringList{QStringLiteral("stop"), QStringLiteral("update 1")}));
  EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("result.jpg"))));
}

}  // namespace
