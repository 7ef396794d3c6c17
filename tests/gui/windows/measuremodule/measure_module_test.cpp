// The measuring tool: new line elements, the view's zoom model on a
// 4000 x 3000 image in an 800 x 800 area, the grid cell size, the profile
// folders under the user folder, and a placed line's length in the window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "windows/measuremodule/measure_module.h"
#include "support/fresh_tool_hosts.h"

namespace {

using MeasureModule::CImage;

struct MeasureView : ::testing::Test {
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(4000) * 3000 * 3, 30000);
  CImage view{nullptr};
  void SetUp() override {
    view.m_fScreenStep = 10.0f;
    view.resize(800, 800);
    view.SetSource(picture.data(), 4000, 3000);
    ASSERT_TRUE(view.UpdateImage());
    view.SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  }
};

TEST_F(MeasureView, TheZoomModelOfTheExample) {
  EXPECT_FLOAT_EQ(view.GetZoomForScale(1.0f), 5.0f);
  EXPECT_FLOAT_EQ(view.GetMaxZoom(), 50.0f);
  EXPECT_EQ(view.VisibleArea(), QRectF(0, 0, 1, 1));
  EXPECT_EQ(view.ImageRect().size(), QSizeF(800, 600));
  view.SetZoomParamRel(QPointF(0.2, 0.2), 5.0f);
  EXPECT_NEAR(view.GetRelativeZoom(), std::log(5.0) / std::log(50.0), 1e-5);
  EXPECT_NEAR(view.GetRelativeZoom(), 0.411, 5e-4);
  view.SetZoomParamRel(QPointF(0.1, 0.5), 2.0f);
  EXPECT_DOUBLE_EQ(view.Centre().x(), 0.25);
  EXPECT_DOUBLE_EQ(view.VisibleArea().left(), 0.0);
  EXPECT_DOUBLE_EQ(view.VisibleArea().width(), 0.5);
  for (float z : {0.5f, 1000.0f}) {
    view.SetZoomParamRel(QPointF(0.5, 0.5), z);
    EXPECT_FLOAT_EQ(view.Zoom(), std::clamp(z, 1.0f, 50.0f)) << z;
  }
}

TEST_F(MeasureView, NewLinesRunAcrossTheMiddleUnselectedAndRelativeToTheImage) {
  for (int i = 0; i < 3; ++i) view.AddElement();
  ASSERT_EQ(view.Elements().size(), 3u);
  const MeasureModule::CElement& e = view.Elements()[1];
  EXPECT_EQ(e.iKind, 1);
  EXPECT_EQ(e.start.pos, QPointF(0.25, 0.25));
  EXPECT_EQ(e.end.pos, QPointF(0.75, 0.75));
  EXPECT_EQ(view.GetFirstSelectedElement().iKind, 0);
  // The line keeps its image position when the view zooms.
  view.SetZoomParamRel(QPointF(0.5, 0.5), 3.0f);
  EXPECT_EQ(view.Elements()[1].start.pos, QPointF(0.25, 0.25));
}

TEST(MeasureGrid, TheCellSizeOfSixHundredByFourHundredContents) {
  std::vector<uint16_t> picture(size_t(600) * 400 * 3, 1000);
  CImage view(nullptr);
  view.resize(600, 400);
  view.SetSource(picture.data(), 600, 400);
  ASSERT_TRUE(view.UpdateImage());
  view.SetZoomParamRel(QPointF(0.5, 0.5), 1.0f);
  EXPECT_FLOAT_EQ(view.GridCellSize(0.0f), 30.0f);
  EXPECT_FLOAT_EQ(view.GridCellSize(1.0f), 80.0f);
}

TEST(MeasureProfiles, TheFoldersLieInTheUserFolderAndAreCreated) {
  QTemporaryDir home;
  EXPECT_EQ(MeasureModule::GetProfilesFolder(home.path()), home.filePath(QStringLiteral("Measure Profiles")));
  const QString three = MeasureModule::GetProfileFolder(home.path(), 3);
  EXPECT_EQ(three, home.filePath(QStringLiteral("Measure Profiles/Profile3")));
  EXPECT_TRUE(QDir(three).exists());
  EXPECT_TRUE(MeasureModule::GetProfileFolder(home.path(), -1).isEmpty());
  EXPECT_FALSE(QDir(QDir::current().filePath(QStringLiteral("D:"))).exists());
}

TEST(MeasureWindow, DraggingALineEndShowsItsLength) {
  std::vector<uint16_t> picture(size_t(400) * 400 * 3, 20000);
  CMeasureModule window(nullptr, std::make_unique<testsupport::CFreshMeasureModuleHost>());
  window.resize(900, 600);
  window.show();
  CImage* view = window.View();
  view->SetSource(picture.data(), 400, 400);
  window.OnUpdate(15);
  QTest::mouseClick(window.m_pAddLineButton, Qt::LeftButton);
  ASSERT_EQ(view->Elements().size(), 1u);
  const QPoint end = view->ToWidget(QPointF(0.75, 0.75)).toPoint();
  const QPoint to = view->ToWidget(QPointF(0.75, 0.25)).toPoint();
  QTest::mousePress(view, Qt::LeftButton, {}, end);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  EXPECT_NEAR(window.m_pMeasuredLength->value(), 0.5, 0.01);
  window.m_pReferenceLength->setValue(12.5);
  EXPECT_FLOAT_EQ(window.ReferenceLength(), 12.5f);
}

}  // namespace

namespace {

// A profile file a user may have edited: its values are held to their ranges.
TEST(MeasureProfiles, FilesRoundTripAndOddValuesAreHeldOrRefused) {
  QTemporaryDir home;
  MeasureModule::SMeasureProfile p;
  p.iNumber = 4;
  p.bInUse = 1;
  p.strName = QStringLiteral("Zollstock");
  p.strKey = QStringLiteral("Profile4");
  p.fRefLength = 12.5f;
  p.refLine.start.pos = QPointF(0.1, 0.2);
  p.refLine.end.pos = QPointF(0.9, 0.2);
  ASSERT_TRUE(MeasureModule::SaveMeasureProfile(home.path(), p));
  const QString file = home.filePath(QStringLiteral("Measure Profiles/Profile4/profile.ini"));
  MeasureModule::SMeasureProfile back;
  ASSERT_TRUE(MeasureModule::LoadMeasureProfileFile(file, back));
  EXPECT_EQ(back.iNumber, 4);
  EXPECT_EQ(back.strName, QStringLiteral("Zollstock"));
  EXPECT_FLOAT_EQ(back.fRefLength, 12.5f);
  EXPECT_EQ(back.refLine.end.pos, QPointF(0.9, 0.2));
  struct SCase {
    const char* text;
    bool read;
    float length;
  } cases[] = {
      {"[MeasureModule]\nVersionMajor=1\nNumber=4\nReferenceLength=nan\nLineX1=7\n", true, 1.0f},
      {"[MeasureModule]\nVersionMajor=1\nNumber=4\nReferenceLength=-3\n", true, 0.0f},
      {"[MeasureModule]\nVersionMajor=2\nNumber=4\n", false, 0.0f},
      {"[MeasureModule]\nVersionMajor=1\nNumber=-2\n", false, 0.0f},
      {"no profile at all", false, 0.0f},
  };
  for (const SCase& c : cases) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.text);
    f.close();
    MeasureModule::SMeasureProfile r;
    r.strName = QStringLiteral("unchanged");
    EXPECT_EQ(MeasureModule::LoadMeasureProfileFile(file, r), c.read) << c.text;
    if (c.read) {
      EXPECT_FLOAT_EQ(r.fRefLength, c.length) << c.text;
      EXPECT_GE(r.refLine.start.pos.x(), 0.0);
      EXPECT_LE(r.refLine.start.pos.x(), 1.0);
    } else {
      EXPECT_EQ(r.strName, QStringLiteral("unchanged"));
    }
  }
  // A folder whose file names another number is not listed.
  MeasureModule::SMeasureProfile other = p;
  other.iNumber = 2;
  other.strKey = QStringLiteral("Profile2");
  ASSERT_TRUE(MeasureModule::SaveMeasureProfile(home.path(), other));
  QDir(home.filePath(QStringLiteral("Measure Profiles"))).mkdir(QStringLiteral("Profile9"));
  QFile::copy(home.filePath(QStringLiteral("Measure Profiles/Profile2/profile.ini")),
              home.filePath(QStringLiteral("Measure Profiles/Profile9/profile.ini")));
  const auto list = MeasureModule::LoadMeasureProfiles(home.path());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].iNumber, 2);
}

// The window on a 300 x 200 picture with its profiles in a fresh user folder.
struct MeasureTool : ::testing::Test {
  // The main window as the tool sees it: the user folder and the picture
  // the dialog answers with.
  struct FakeHost : testsupport::CFreshMeasureModuleHost {
    explicit FakeHost(QString folder) : strFolder(std::move(folder)) {}
    QString userFolder() const override { return strFolder; }
    QString selectImageFile() override { return strPicture; }
    QString strFolder, strPicture;
  };
  std::unique_ptr<FakeHost> makeHost() { return std::make_unique<FakeHost>(home.path()); }
  QTemporaryDir home;
  std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(300) * 200 * 3, 20000);
  FakeHost* host = nullptr;
  std::unique_ptr<FakeHost> ownHost() {
    auto own = makeHost();
    host = own.get();
    return own;
  }
  CMeasureModule window{nullptr, ownHost()};
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  void SetUp() override {
    gui.services.pPrompt = &prompt;
    window.resize(1100, 800);
    window.show();
    ASSERT_TRUE(window.Prepare(picture.data(), 300, 200));
  }
  // A picture file of its own size for the reference.
  QString Picture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(200, 10, 10));
    const QString path = home.filePath(QStringLiteral("ref.png"));
    EXPECT_TRUE(img.save(path));
    return path;
  }
};

TEST_F(MeasureTool, WithoutAProfileTheReferencePictureIsReadButNotKept) {
  EXPECT_EQ(window.GetCurrentProfile().bInUse, 0);
  EXPECT_TRUE(window.GetCurrentProfile().strKey.isEmpty());
  EXPECT_FALSE(window.LoadReferenceImage(Picture(60, 40)));
  EXPECT_FALSE(QDir(home.filePath(QStringLiteral("Measure Profiles"))).exists() &&
               !QDir(home.filePath(QStringLiteral("Measure Profiles"))).isEmpty());
}

TEST_F(MeasureTool, ANewProfileKeepsItsLengthAndReferencePicture) {
  prompt.queueText(QStringLiteral("Maßband"));
  window.m_pNewProfileButton->click();
  ASSERT_EQ(window.Profiles().size(), 1u);
  EXPECT_EQ(window.GetCurrentProfile().strName, QStringLiteral("Maßband"));
  // Shown before a picture is kept: black at the measured picture's size.
  window.m_pShowReferenceButton->click();
  ASSERT_TRUE(window.ShowsReference());
  EXPECT_FALSE(window.m_pAddLineButton->isEnabled());
  EXPECT_TRUE(window.m_pReferenceLength->isEnabled());
  int w = 0, h = 0;
  const uint16_t* black = window.GetReferenceImageOfProfile(&w, &h);
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(QSize(w, h), QSize(300, 200));
  EXPECT_EQ(black[100], 0);
  window.m_pReferenceLength->setValue(12.5);
  Picture(60, 40);
  host->strPicture = home.filePath(QStringLiteral("ref.png"));
  window.m_pLoadReferenceButton->click();
  const QString kept = home.filePath(QStringLiteral("Measure Profiles/Profile1/ReferenceImage.jpg"));
  ASSERT_TRUE(QFileInfo(kept).size() > 0);
  const uint16_t* ref = window.GetReferenceImageOfProfile(&w, &h);
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(QSize(w, h), QSize(60, 40));
  EXPECT_GT(ref[0], 40000);
  // The profile comes back with the window.
  CMeasureModule again(nullptr, makeHost());
  std::vector<uint16_t> small(size_t(30) * 20 * 3, 1000);
  prompt.queueWindow([&](QDialog&) {
    EXPECT_EQ(again.Profiles().size(), 1u);
    EXPECT_FLOAT_EQ(again.ReferenceLength(), 12.5f);
    again.m_pCloseButton->click();
  });
  EXPECT_TRUE(again.Show(small.data(), 30, 20));
}

TEST_F(MeasureTool, TheGridAndTheNavigatorFollowTheControls) {
  window.OnGridSelected(2);
  window.OnGridSelected(3);
  window.OnGridSelected(-1);
  EXPECT_EQ(window.m_pGridBox->currentIndex(), 2);
  window.m_pGridOnlyBox->setChecked(true);
  EXPECT_TRUE(window.m_pGridOnlyBox->isChecked());
  MeasureModule::CRadarImage* radar = window.Navigator();
  window.OnUpdate(4);
  ASSERT_FALSE(radar->ThumbRect().isEmpty());
  window.View()->SetZoomParamRel(QPointF(0.5, 0.5), window.View()->GetMaxZoom());
  EXPECT_EQ(radar->ZoomArea(), window.View()->VisibleArea());
  EXPECT_LT(radar->ZoomArea().width(), 1.0);
  QTest::mouseClick(radar, Qt::LeftButton, {}, radar->ThumbRect().topLeft());
  EXPECT_LT(window.View()->Centre().x(), 0.5);
  EXPECT_LT(window.View()->Centre().y(), 0.5);
}

}  // namespace
