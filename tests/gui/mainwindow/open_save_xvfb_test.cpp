// Runs only on a real X server (xvfb_test.sh): a user's whole path through
// the window with its real dialogs. The window starts on a JPEG with EXIF,
// a click on a preset tile applies it, the save action renders the
// enlargement (the compare window accepted, the name typed into the save
// dialog) into a 16-bit TIFF that equals the enlargement of the pipeline's
// result at the panel's factor and carries the photo's EXIF; the project is
// saved the same way and a fresh window started on it shows the same pixels
// in the same stage.
#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <vector>

#include "files/sr_render_options.h"
#include "support/camera_jpeg.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/presets/presets_dock.h"
#include "preset_tile_click.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "postprocessing/post_processing.h"
#include "mp_types.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_render.h"
#include "window_lookup.h"
#include "support/shown_work.h"

namespace mwtest {
namespace {

class RealFilesChildren : public TestChildren {
 public:
  IPresetsDock* createPresetsDock(QWidget* parent, const QString& title) override {
    return CMainWindowChildren::createPresetsDock(parent, title);
  }
  std::unique_ptr<IProjectFiles> createProjectFiles() override { return nullptr; }
};

// The user in front of the screen: answers the modal windows that open, in
// order, through their widgets. A window nobody expected is rejected and
// recorded.
class CUser : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;
  CUser() {
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start(150);
  }
  void expect(const char* what, Step step) { m_steps.push_back({what, std::move(step)}); }
  // Clicks into the file dialog's name field, types the path and presses
  // Return. Under a real X server the dialog becomes the active window a
  // moment after it opens; typed without the focus, the dialog takes each
  // folder of the path as a selection of its own and refuses the name, so
  // the user waits for the window first. An open list of the name
  // completer takes a Return for itself: Esc closes it, as a user does.
  static Step typeFileName(const QString& path) {
    return [path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(edit, nullptr);
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      QTest::mouseClick(edit, Qt::LeftButton);
      EXPECT_TRUE(edit->hasFocus());
      edit->selectAll();
      QTest::keyClicks(edit, path);
      for (int press = 0; press < 3 && dialog->isVisible(); ++press) {
        if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
      }
      EXPECT_FALSE(dialog->isVisible())
          << "the file dialog did not take " << path.toStdString() << ": name field \""
          << edit->text().toStdString() << "\", chosen \""
          << dialog->selectedFiles().join(QStringLiteral(", ")).toStdString() << "\"";
      if (dialog->isVisible()) dialog->reject();
    };
  }
  static Step accept() {
    return [](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); };
  }
  bool done() const { return m_steps.empty(); }
  QStringList unexpected;

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_last) return;
    m_last = modal;
    if (m_steps.empty()) {
      unexpected << modal->windowTitle();
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      return;
    }
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    step.second(modal);
  }
  QTimer m_timer;
  QPointer<QWidget> m_last;
  std::deque<std::pair<const char*, Step>> m_steps;
};

// A JPEG of w x h with the camera's EXIF written by exiftool.
bool WriteCameraJpeg(const QString& path, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90 + (x + y) % 60));
  return testsupport::WriteCameraJpeg(image, path, 95);
}

using testsupport::ExifTag;

std::vector<uint16_t> PostProcessingPixels(int* w, int* h) {
  CPostProcessing::GetImageBufferSize(w, h);
  const uint16_t* p = CPostProcessing::GetImageBuffer();
  if (!p || *w < 1 || *h < 1) return {};
  return std::vector<uint16_t>(p, p + size_t(*w) * size_t(*h) * 3);
}

TEST_F(MainWindowTest, XvfbOpenAPhotoApplyAPresetSaveTheEnlargementAndReopenTheProject) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty()) GTEST_SKIP() << "needs exiftool";
  const QDir shipped(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
  for (const QString& name : shipped.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(shipped.filePath(name), QStringLiteral("settings/") + name));
  const QString jpeg = workPath(QStringLiteral("holiday.jpg"));
  ASSERT_TRUE(WriteCameraJpeg(jpeg, 240, 160));
  ASSERT_EQ(ExifTag(jpeg, QStringLiteral("Make")), QStringLiteral("VexoTestCam"));
  GUI::CDialogPrompt dialogs;
  m_gui.services.pPrompt = &dialogs;

  // The start with the photo as its argument.
  auto children = std::make_unique<RealFilesChildren>();
  kids = children.get();
  window = std::make_unique<CWorkspace>(QStringList{jpeg}, QStringLiteral("test"), std::move(children));
  HDRMainWindow& w = *window;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_NE(w.workspace().series(), nullptr);
  ASSERT_EQ(w.workspace().series()->width(), 240);
  EXPECT_EQ(w.workspace().series()->master()->FileName, QStringLiteral("holiday.jpg"));
  winlookup::Action(w, "postProcessingAct")->trigger();

  // A click on the monochrome tile.
  auto* dock = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  ASSERT_NE(dock, nullptr);
  HDRPresetGroupBox* mono = ClickPresetTile(dock, QStringLiteral("monochrome"));
  ASSERT_NE(mono, nullptr);
  ASSERT_EQ(shownwork::CurrentChain(w), mono->m_pPostProcessing);
  int pw = 0, ph = 0;
  const std::vector<uint16_t> pipeline = PostProcessingPixels(&pw, &ph);
  ASSERT_EQ(pw, 240);
  ASSERT_EQ(ph, 160);

  // Saving the result: the compare window, then the name typed.
  const QString tiff = workPath(QStringLiteral("holiday_big.tiff"));
  CUser user;
  user.expect("compare window", CUser::accept());
  user.expect("save dialog", CUser::typeFileName(tiff));
  winlookup::Action(w, "saveResultImageAct")->trigger();
  EXPECT_TRUE(user.done());
  EXPECT_TRUE(user.unexpected.isEmpty()) << user.unexpected.join(", ").toStdString();
  ASSERT_TRUE(QFileInfo(tiff).isFile());
  // It carries the photo's EXIF.
  EXPECT_EQ(ExifTag(tiff, QStringLiteral("Make")), QStringLiteral("VexoTestCam"));
  EXPECT_EQ(ExifTag(tiff, QStringLiteral("Model")), QStringLiteral("Model 7"));
  EXPECT_EQ(ExifTag(tiff, QStringLiteral("ExposureTime")), QStringLiteral("1/250"));
  EXPECT_EQ(ExifTag(tiff, QStringLiteral("ISO")), QStringLiteral("400"));

  // The file holds the enlargement of the pipeline's result at the panel's factor.
  std::vector<uint16_t> source = pipeline;
  SRZoomArgs args = CWorkspaceParts::stage(w.workspace()).renderOptions().renderArguments(source.data(), pw, ph);
  ASSERT_EQ(MP_SR_ZoomWith(args), MP_SUCCESS);
  uint32_t ew = 0, eh = 0;
  const uint16_t* expected = MP_SR_GetResultImage(&ew, &eh);
  ASSERT_NE(expected, nullptr);
  // The panel's factor, also named in the compare window's title.
  const int percent = int(args.zoom * 100.0f + 0.5f);
  EXPECT_TRUE(winlookup::SRCompareWindow(w)->windowTitle().contains(QStringLiteral(": %1%").arg(percent)))
      << winlookup::SRCompareWindow(w)->windowTitle().toStdString();
  EXPECT_EQ(int(ew), int(float(pw) * args.zoom + 0.5f));
  EXPECT_EQ(int(eh), int(float(ph) * args.zoom + 0.5f));
  FIBITMAP* written = FreeImage_Load(FIF_TIFF, QFile::encodeName(tiff).constData(), 0);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(written), FIT_RGB16);
  ASSERT_EQ(FreeImage_GetWidth(written), ew);
  ASSERT_EQ(FreeImage_GetHeight(written), eh);
  size_t differing = 0;
  for (uint32_t y = 0; y < eh; ++y) {
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(written, int(eh - 1 - y)));
    for (uint32_t x = 0; x < ew; ++x) {
      const uint16_t* e = expected + (size_t(y) * ew + x) * 3;
      if (row[x].red != e[0] || row[x].green != e[1] || row[x].blue != e[2]) ++differing;
    }
  }
  FreeImage_Unload(written);
  MP_SR_FreeMemory();
  EXPECT_EQ(differing, 0u);

  // Saving the project under a typed name.
  const QString project = workPath(QStringLiteral("holiday.vexoProject"));
  user.expect("project dialog", CUser::typeFileName(project));
  winlookup::Action(w, "saveProjectAsAct")->trigger();
  EXPECT_TRUE(user.done());
  ASSERT_TRUE(QFileInfo(project).isFile());
  EXPECT_EQ(w.workspace().project().projectPath(), project);
  EXPECT_FALSE(winlookup::Action(w, "saveProjectAct")->isEnabled());
  const QString preset = shownwork::CurrentChain(w) ? shownwork::CurrentChain(w)->m_strDisplayName : QString();
  ASSERT_TRUE(w.close());
  dropWindow();

  // A fresh window started on the project.
  auto again = std::make_unique<RealFilesChildren>();
  kids = again.get();
  window = std::make_unique<CWorkspace>(QStringList{project}, QStringLiteral("test"), std::move(again));
  HDRMainWindow& r = *window;
  r.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
  ASSERT_NE(r.workspace().series(), nullptr);
  EXPECT_EQ(r.workspace().project().projectPath(), project);
  EXPECT_EQ(r.workspace().series()->master()->FileName, QStringLiteral("holiday.jpg"));
  EXPECT_TRUE(winlookup::Action(r, "postProcessingAct")->isChecked());
  EXPECT_TRUE(winlookup::PresetsDock(r)->isVisible());
  ASSERT_NE(shownwork::CurrentChain(r), nullptr);
  EXPECT_EQ(shownwork::CurrentChain(r)->m_strDisplayName, preset);
  int rw = 0, rh = 0;
  const std::vector<uint16_t> reopened = PostProcessingPixels(&rw, &rh);
  EXPECT_EQ(rw, pw);
  EXPECT_EQ(rh, ph);
  EXPECT_TRUE(reopened == pipeline);
  EXPECT_TRUE(user.unexpected.isEmpty()) << user.unexpected.join(", ").toStdString();
  EXPECT_TRUE(r.close());
}

}  // namespace
}  // namespace mwtest
