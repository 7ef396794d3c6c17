// The RAW development window on a small series: one calculation per change
// while input is held, Apply handing a copy of the values over, the view's
// zoom, drag, undeveloped picture and colour and rotation picking, the exposure
// strip developing what is in view and selecting the master, the project
// section, the information area without a series, oversized buffers and
// closing while a calculation runs.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/combobox.h"
#include "windows/rawmodule/raw_module.h"
#include "series/exposure_series.h"
#include "startup/engine_startup.h"
#include "windows/rawmodule/raw_controls.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_profile_controls.h"

namespace {

using D = SRawModuleData;

CExposure* MakeExposure(int w, int h, int shade) {
  auto* e = new CExposure;
  e->m_iWidth = w;
  e->m_iHeight = h;
  e->m_iPreviewWidth = w / 2;
  e->m_iPreviewHeight = h / 2;
  EXPECT_TRUE(e->AllocateBuffers());
  for (size_t i = 0; i < size_t(w) * h; ++i) {
    e->m_pRGB48[i * 3] = uint16_t(20000 + shade);
    e->m_pRGB48[i * 3 + 1] = uint16_t(24000 + shade);
    e->m_pRGB48[i * 3 + 2] = uint16_t(28000 + shade);
  }
  for (size_t i = 0; i < size_t(w / 2) * (h / 2) * 3; ++i) e->m_pPreviewRGB48[i] = e->m_pRGB48[i];
  return e;
}

class RawModuleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    m_gui.services.pPrompt = &prompt;
    module = std::make_unique<CRawModule>(nullptr, host());
  }
  void TearDown() override {
    module.reset();
    for (CExposure* e : series.m_vExposures) delete e;
    series.m_vExposures.clear();
  }
  void Fill(int count, int w, int h, int master) {
    for (int i = 0; i < count; ++i) series.m_vExposures.push_back(MakeExposure(w, h, 500 * i));
    series.m_pMaster = series.m_vExposures[size_t(master)];
  }
  static bool Idle() {
    return QTest::qWaitFor([] { return !CRawModuleLabel::CalculationRunning(); }, 20000);
  }
  bool Run(const std::function<void()>& whileOpen) {
    prompt.queueWindow([&](QDialog&) { whileOpen(); }, QDialog::Rejected);
    return module->ShowModule();
  }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  QTemporaryDir home;
  CExposureSeries series;
  bool withSeries = true;
  std::optional<SRawModuleData::ValueBlock> developed;
  // The main window as the window sees it: the fixture's series (while
  // withSeries), its record of the development, a camera and a home.
  struct FakeHost : IRawModuleHost {
    explicit FakeHost(RawModuleWindow& test) : t(test) {}
    CExposureSeries* series() const override { return t.withSeries ? &t.series : nullptr; }
    void develop(SRawModuleData::ValueBlock v) override { t.developed = v; }
    QString cameraName() const override { return QStringLiteral("Test Cam"); }
    QString profileHome() const override { return t.home.path(); }
    RawModuleWindow& t;
  };
  std::unique_ptr<IRawModuleHost> host() { return std::make_unique<FakeHost>(*this); }
  std::unique_ptr<CRawModule> module;
};

// The view's pictures compared by colour: the engine's operators develop them.
class RawModuleView : public RawModuleWindow {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 1920, 1080);
    testing::internal::GetCapturedStdout();
    MP_UI_SetLogging(0);
  }
  static void TearDownTestSuite() { StopEngine(); }
};

}  // namespace

TEST_F(RawModuleWindow, EachChangeDevelopsOnceWhileInputIsHeldAndApplyHandsACopyOver) {
  Fill(2, 96, 64, 1);
  EXPECT_TRUE(Run([&] {
    CRawModuleImage* view = module->ImageView();
    // Opening selects the camera's own profile, which develops the preview once.
    ASSERT_TRUE(Idle());
    QTest::qWait(50);
    EXPECT_EQ(module->ProfileControls()->ProfileList()->currentText(), QStringLiteral("Test Cam"));
    EXPECT_EQ(view->m_iCalculations, 1);
    EXPECT_EQ(view->ShownIndex(), 1);  // the master
    EXPECT_FALSE(module->LowerControls()->m_pApplyButton->isEnabled());

    auto* ev = dynamic_cast<CRawModuleSlider*>(module->Controls()->FindControlByItem(31));
    ASSERT_NE(ev, nullptr);
    ev->SetValue(2, false);
    // The change started its calculation at once; it ends only through the
    // event loop, so the checks below run while it is held.
    ASSERT_TRUE(CRawModuleLabel::CalculationRunning());
    EXPECT_EQ(view->m_iCalculations, 2);
    // The calculation holds the input: Close and clicks elsewhere are ignored.
    EXPECT_TRUE(module->IsExclusiveInput());
    module->OnClose();
    EXPECT_TRUE(module->isVisible());
    QPushButton* group = module->findChild<QPushButton*>(QStringLiteral("raw_select_group_0"));
    ASSERT_NE(group, nullptr);
    const int selected = module->Controls()->m_iSelectedGroup;
    QTest::mouseClick(group, Qt::LeftButton);
    EXPECT_EQ(module->Controls()->m_iSelectedGroup, selected);
    ASSERT_TRUE(Idle());
    QTest::qWait(50);
    EXPECT_EQ(view->m_iCalculations, 2);
    EXPECT_FALSE(module->IsExclusiveInput());
    // Refreshed afterwards: the histogram has the developed picture, the
    // controls show the values, Apply is offered.
    int counted = 0;
    for (int v : module->HistogrammAera()->m_pHistogramm->Channel(0)) counted += v;
    EXPECT_GT(counted, 0);
    EXPECT_EQ(ev->GetValue(), 2);
    EXPECT_TRUE(module->LowerControls()->m_pApplyButton->isEnabled());
    // Input is free again: the same click selects the group.
    QTest::mouseClick(group, Qt::LeftButton);
    EXPECT_EQ(module->Controls()->m_iSelectedGroup, 0);
    // Apply; later changes never reach the hand-over. The profile question
    // comes first (the values differ from the camera profile).
    prompt.queueNo();
    QTest::mouseClick(module->LowerControls()->m_pApplyButton, Qt::LeftButton);
  }));
  ASSERT_TRUE(developed.has_value());
  const float ev = *module->Model().Current.GetFloatValue(D::eEXPOSE_EV);
  EXPECT_FLOAT_EQ(developed->Value(D::eEXPOSE_EV), ev);
  *module->Model().Current.GetFloatValue(D::eEXPOSE_EV) = 0.1f;
  EXPECT_FLOAT_EQ(developed->Value(D::eEXPOSE_EV), ev);
  // The camera's profile file is there and valid.
  CRawModuleProfiles catalogue(home.path());
  catalogue.LoadProfiles(module->Model().Defaults, QStringLiteral("Test Cam"));
  EXPECT_GE(catalogue.FindProfileIndex({QStringLiteral("Test_Cam"), 0}), 0);

  // Closing hands nothing over.
  developed.reset();
  EXPECT_FALSE(Run([&] {
    ASSERT_TRUE(Idle());
    prompt.queueNo();
    module->OnClose();
  }));
  EXPECT_FALSE(developed.has_value());
}

TEST_F(RawModuleView, TheViewZoomsDragsShowsTheUndevelopedPictureAndPicksColourAndRotation) {
  Fill(1, 96, 64, 0);
  EXPECT_FALSE(Run([&] {
    ASSERT_TRUE(Idle());
    CRawModuleImage* view = module->ImageView();
    CRawModuleControls* controls = module->Controls();
    const QPoint centre = view->contentsRect().center();
    auto shown = [&] { return view->grab().toImage().pixelColor(centre); };
    // The camera profile holds the default values: the view shows the picture as loaded.
    const QColor undeveloped = shown();
    auto* ev = dynamic_cast<CRawModuleSlider*>(controls->FindControlByItem(31));
    ASSERT_NE(ev, nullptr);
    ev->SetValue(1, false);
    ASSERT_TRUE(Idle());
    const QColor developed = shown();
    EXPECT_GT(developed.red(), undeveloped.red());

    // The wheel zooms in steps of a tenth, the options' slider follows.
    auto wheel = [&](int delta) {
      QWheelEvent e(QPointF(centre), QPointF(view->mapToGlobal(centre)), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view, &e);
    };
    const double fitted = view->ImageRect().width();
    wheel(120);
    wheel(120);
    EXPECT_NEAR(view->m_fZoom, 0.2f, 1e-5f);
    EXPECT_NEAR(module->OptionsAera()->m_pZoomSlider->GetRelativeValue(), 0.2f, 0.01f);
    EXPECT_NEAR(view->ImageRect().width(), fitted * 1.6, 1.0);
    // Dragging to the left brings the right part of the picture into the middle.
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    QTest::mouseMove(view, centre - QPoint(20, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre - QPoint(20, 0));
    EXPECT_GT(view->m_Center.x(), 0.5);
    EXPECT_DOUBLE_EQ(view->m_Center.y(), 0.5);
    wheel(-120);
    wheel(-120);
    wheel(-120);
    EXPECT_FLOAT_EQ(view->m_fZoom, 0.0f);
    EXPECT_NEAR(module->OptionsAera()->m_pZoomSlider->GetRelativeValue(), 0.0f, 0.01f);

    // The right button shows the undeveloped picture while it is held.
    QTest::mousePress(view, Qt::RightButton, {}, centre);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_BEFORE);
    EXPECT_EQ(shown(), undeveloped);
    QTest::mouseRelease(view, Qt::RightButton, {}, centre);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_EQ(shown(), developed);

    // A colour picked in the view becomes the white-balance channels, with one update.
    auto* picker = dynamic_cast<CRawModuleColorPicker*>(controls->FindControlByItem(4));
    ASSERT_NE(picker, nullptr);
    const uint16_t* px = view->Developed().pData;  // one colour all over
    ASSERT_NE(px, nullptr);
    const int expected[3] = {px[0] >> 8, px[1] >> 8, px[2] >> 8};
    picker->m_pPickButton->click();
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(module->IsExclusiveInput());
    const int calculations = view->m_iCalculations;
    QSignalSpy updates(controls, &CRawModuleControls::SigUpdate);
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_FALSE(picker->m_pPickButton->isChecked());
    for (int i = 0; i < 3; ++i) {
      auto* box = dynamic_cast<CRawModuleSpinBox*>(controls->FindControlByItem(i + 1));
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->GetValue(), expected[i]) << "channel " << i;
    }
    int recalculations = 0;
    for (const QList<QVariant>& u : updates) recalculations += u.at(0).toUInt() == 7u;
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(view->m_iCalculations, calculations + 1);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(module->IsExclusiveInput());

    // A line drawn along something level or upright sets the rotation, in
    // minutes of arc, against the tilt.
    auto* rotate = dynamic_cast<CRawModuleRotatePicker*>(controls->FindControlByItem(106));
    ASSERT_NE(rotate, nullptr);
    ASSERT_NE(rotate->m_pSlider, nullptr);
    struct SLine {
      QPoint from, to;
      int minutes;
    };
    const SLine lines[] = {
        {{-71, 2}, {72, -3}, -120},  // rising by 2 degrees to the right
        {{2, -71}, {-3, 72}, 120},   // an upright leaning by 2 degrees
        {{-71, -3}, {72, 2}, 120},   // falling by 2 degrees
    };
    for (const SLine& line : lines) {
      QSignalSpy set(view, &CRawModuleImage::SigSetRotate);
      rotate->m_pPickButton->click();
      EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
      QTest::mousePress(view, Qt::LeftButton, {}, centre + line.from);
      QTest::mouseMove(view, centre + line.to);
      QTest::mouseRelease(view, Qt::LeftButton, {}, centre + line.to);
      ASSERT_EQ(set.count(), 1) << line.minutes;
      EXPECT_EQ(set.at(0).at(0).toInt(), line.minutes);
      EXPECT_EQ(rotate->m_pSlider->GetValue(), line.minutes);
      EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
      EXPECT_FALSE(rotate->m_pPickButton->isChecked());
      ASSERT_TRUE(Idle());
    }
    // A click without a line picks nothing and keeps the picker waiting.
    rotate->m_pPickButton->click();
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
    EXPECT_EQ(rotate->m_pSlider->GetValue(), 120);
    rotate->m_pPickButton->click();
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_FALSE(module->IsExclusiveInput());
  }));
}

TEST_F(RawModuleWindow, TheStripSelectsTheMasterAndDevelopsWhatIsInView) {
  Fill(12, 160, 120, 3);
  EXPECT_TRUE(!Run([&] {
    CRawModuleExposureSeries* strip = module->ExposureStrip();
    ASSERT_EQ(strip->Labels().size(), 12);
    EXPECT_EQ(strip->SelectedExposure(), 3);
    // Every development that the window asks for runs one after the other.
    for (int round = 0; round < 30; ++round) {
      Idle();
      module->OnUpdate(0);
      QTest::qWait(20);
    }
    ASSERT_TRUE(Idle());
    const CRawModuleExposureLabel* last = strip->Labels().back();
    EXPECT_TRUE(strip->Labels().front()->HasImage());
    EXPECT_FALSE(last->HasImage());
    EXPECT_EQ(last->m_iCalculations, 0);
    // Scrolling brings the last one into view, and it is developed.
    strip->ScrollArea()->verticalScrollBar()->setValue(strip->ScrollArea()->verticalScrollBar()->maximum());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          module->OnUpdate(0);
          return last->HasImage();
        },
        20000));
    // Choosing an exposure shows it in the large view.
    strip->OnExposureClicked(11);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(module->ImageView()->ShownIndex(), 11);
    prompt.queueNo();
    module->OnClose();
  }));
}

TEST_F(RawModuleWindow, TheProjectRestoresTheAreasAndTheProtectSettings) {
  QTemporaryDir data;
  CRawModuleProtectAera* protect = module->ProtectAera();
  protect->setCollapsed(true);
  protect->iType = 3;
  protect->bShow = true;
  protect->fSoften = 0.4f;
  QDir(data.path()).mkpath(QStringLiteral("RawModule"));
  QFile stray(data.path() + QStringLiteral("/RawModule/old.txt"));
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  QSettings unused(data.path() + QStringLiteral("/project.ini"), QSettings::IniFormat);
  module->SaveProject(unused, data.path());
  module->SaveProject(unused, data.path());
  EXPECT_EQ(QDir(data.path() + QStringLiteral("/RawModule")).entryList(QDir::Files),
            QStringList{QStringLiteral("RawModule.ini")});

  CRawModule fresh(nullptr, host());
  fresh.LoadProject(unused, data.path());
  EXPECT_TRUE(fresh.ProtectAera()->IsOpened());
  EXPECT_EQ(fresh.ProtectAera()->iType, 3);
  EXPECT_TRUE(fresh.ProtectAera()->bShow);
  EXPECT_FLOAT_EQ(fresh.ProtectAera()->fSoften, 0.4f);
  // The next update puts them into the value block.
  fresh.OnUpdate(0);
  EXPECT_EQ(fresh.Model().Current.Values.iProtectEffect, 3);
  EXPECT_EQ(fresh.Model().Current.Values.iProtectShow, 1);
  EXPECT_FLOAT_EQ(fresh.Model().Current.Values.fProtectSoften, 0.4f);

  // A file without soften reads 1.0; another major version reads nothing.
  {
    QSettings ini(CRawModule::GetSettingsFileName(data.path() + QStringLiteral("/RawModule")),
                  QSettings::IniFormat);
    ini.remove(QStringLiteral("ProtectAera/SData/fSoften"));
  }
  fresh.LoadProject(unused, data.path());
  EXPECT_FLOAT_EQ(fresh.ProtectAera()->fSoften, 1.0f);
  // A softness outside 0..1 or no number at all is held to the relative range.
  for (const auto& [text, soften] : {std::pair{"5", 1.0f}, {"-2", 0.0f}, {"nan", 1.0f}, {"0.25", 0.25f}}) {
    {
      QSettings ini(CRawModule::GetSettingsFileName(data.path() + QStringLiteral("/RawModule")),
                    QSettings::IniFormat);
      ini.setValue(QStringLiteral("ProtectAera/SData/fSoften"), QString::fromLatin1(text));
    }
    fresh.LoadProject(unused, data.path());
    EXPECT_FLOAT_EQ(fresh.ProtectAera()->fSoften, soften) << text;
  }
  {
    QSettings ini(CRawModule::GetSettingsFileName(data.path() + QStringLiteral("/RawModule")),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("VersionMajor"), 2);
  }
  fresh.LoadProject(unused, data.path());
  EXPECT_EQ(fresh.ProtectAera()->iType, 0);
  EXPECT_FLOAT_EQ(fresh.ProtectAera()->fSoften, 0.05f);
  EXPECT_FALSE(fresh.ProtectAera()->IsOpened());
  EXPECT_TRUE(fresh.OptionsAera()->IsOpened());
}

TEST_F(RawModuleWindow, WithoutASeriesNothingOpensAndTheInformationShowsDashes) {
  withSeries = false;
  EXPECT_FALSE(module->ShowModule());
  module->InformationAera()->UpdateInformation();
  EXPECT_EQ(module->InformationAera()->m_pResolution->text(), QStringLiteral("---"));
  // A series without a master: no reading through a null master.
  withSeries = true;
  Fill(1, 64, 48, 0);
  series.m_pMaster = nullptr;
  module->InformationAera()->UpdateInformation();
  EXPECT_EQ(module->InformationAera()->m_pResolution->text(), QStringLiteral("---"));
  series.m_pMaster = series.m_vExposures[0];
  module->InformationAera()->UpdateInformation();
  EXPECT_EQ(module->InformationAera()->m_pResolution->text(), QStringLiteral("64 x 48"));
}

TEST(RawModuleBuffers, SizesAreCountedIn64BitsAndRefusedAboveTheLimit) {
  EXPECT_EQ(RawModuleBufferElements(6000, 4000, 3), 72000000u);
  // 50000 x 50000 x 3 wraps in 32 bits; it fits in 64 and is still allowed.
  EXPECT_EQ(RawModuleBufferElements(50000, 50000, 3), 7500000000u);
  EXPECT_THROW(RawModuleBufferElements(2000000000, 2000000000, 3), Helper::CExceptionInvalidParameter);
  EXPECT_THROW(RawModuleBufferElements(-1, 10, 3), Helper::CExceptionInvalidParameter);
}

TEST_F(RawModuleWindow, DeletingTheWindowWhileACalculationRunsCancelsAndWaitsForIt) {
  Fill(1, 1600, 1200, 0);
  SRawModuleData v = module->Model().Current;
  *v.GetFloatValue(D::eDENOISE_NOISE) = 0.5f;
  module->ImageView()->UpdateImage(true, 0, v);
  EXPECT_TRUE(CRawModuleLabel::CalculationRunning());
  module.reset();
  EXPECT_FALSE(CRawModuleLabel::CalculationRunning());
}
