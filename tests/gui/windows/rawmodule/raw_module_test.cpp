// The RAW development window on a small series: one calculation per change
// while input is held, Apply handing a copy of the values over, the view's
// zoom steps, limit and one-to-one double click, its gamma brightness and
// grid, the undeveloped picture and colour and rotation picking, the
// exposure strip (what it lists, when it hides, what a click asks for), the
// information, histogram and selector areas, the project section, oversized
// buffers and closing while a calculation runs.
#include <QDir>
#include <QFile>
#include <QBoxLayout>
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

#include "support/fresh_gui_hosts.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/colorelement.h"
#include "kit/combobox.h"
#include "kit/screen.h"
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
    series.m_pMaster->Master = true;
  }
  bool Idle() const {
    return QTest::qWaitFor([this] { return !module->CalculationRunning(); }, 20000);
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
  struct FakeHost : testsupport::CFreshRawModuleHost {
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
    ASSERT_TRUE(module->CalculationRunning());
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
    // Refreshed afterwards: the histogram shows the developed picture (not
    // the empty diagram), the controls show the values, Apply is offered.
    CRawModuleHistogramm empty(nullptr, 426, 170);
    empty.Clear();
    CRawModuleHistogramm* histogram = module->HistogrammAera()->m_pHistogramm;
    ASSERT_FALSE(histogram->pixmap().isNull());
    EXPECT_NE(histogram->pixmap().toImage(), empty.pixmap().toImage().scaled(histogram->pixmap().size()));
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

// Zoom runs from the fitted picture (1) in steps of 1.1 and 0.9090909 up to
// many screen pixels per image pixel; a double click shows one image pixel
// per screen pixel at the clicked point and a second one fits again.
TEST_F(RawModuleView, TheViewZoomsInStepsUpToItsLimitAndADoubleClickShowsOnePixelPerPixel) {
  Fill(1, 1600, 1200, 0);
  EXPECT_FALSE(Run([&] {
    ASSERT_TRUE(Idle());
    CRawModuleImage* view = module->ImageView();
    view->repaint();
    const QRectF area = view->GetDrawRectF();
    const double fit = std::min(area.width() / 1600.0, area.height() / 1200.0);
    ASSERT_LT(fit, 1.0) << "the picture must be larger than the view";
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_NEAR(view->m_rcImage.width(), 1600.0 * fit, 0.5);
    const float limit = float(std::max(1600.0 / area.width(), 1200.0 / area.height())) * GUI::ScreenSizeStep();
    EXPECT_FLOAT_EQ(view->GetMaxZoom(), limit);
    EXPECT_TRUE(view->CanZoom());

    const QPoint centre = view->contentsRect().center();
    auto wheel = [&](int delta) {
      QWheelEvent e(QPointF(centre), QPointF(view->mapToGlobal(centre)), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view, &e);
      view->repaint();
    };
    wheel(120);
    wheel(120);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.1f * 1.1f);
    EXPECT_NEAR(view->m_rcImage.width(), 1600.0 * fit * 1.21, 1.0);
    // The options' slider follows on its logarithmic scale.
    const float relative = std::log(1.21f) / std::log(limit);
    EXPECT_NEAR(view->GetRelativeZoom(), relative, 1e-4f);
    EXPECT_NEAR(module->OptionsAera()->m_pZoomSlider->GetRelativeValue(), relative, 0.01f);
    EXPECT_TRUE(module->OptionsAera()->m_pZoomSlider->isEnabled());
    // In and out is not exactly back: 1.1 x 0.9090909 is just below 1.
    const float before = view->m_fZoom;
    wheel(120);
    EXPECT_FLOAT_EQ(view->m_fZoom, before * 1.1f);
    wheel(-120);
    EXPECT_FLOAT_EQ(view->m_fZoom, before * 1.1f * 0.9090909f);
    // Never below the fitted picture nor above the limit.
    for (int i = 0; i < 5; ++i) wheel(-120);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    for (int i = 0; i < 80; ++i) view->OnZoomIn();
    EXPECT_FLOAT_EQ(view->m_fZoom, limit);
    // The slider sets the zoom on the same scale.
    view->SetRelativeZoom(0.5f);
    EXPECT_NEAR(view->m_fZoom, std::pow(1.1f, 0.5f * std::log(limit) / std::log(1.1f)), 1e-3f);

    // Dragging to the left brings the right part of the picture into the middle.
    view->repaint();
    const QPointF centreBefore = view->m_ptCenter;
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_MOVE);
    QTest::mouseMove(view, centre - QPoint(40, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre - QPoint(40, 0));
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_GT(view->m_ptCenter.x(), centreBefore.x());
    EXPECT_DOUBLE_EQ(view->m_ptCenter.y(), centreBefore.y());

    // A double click away from the fitted zoom fits; at the fitted zoom it
    // shows the clicked point at one image pixel per screen pixel.
    // A user's double click: press, release, double click, release.
    auto doubleClick = [&](QPoint p) {
      QTest::mouseClick(view, Qt::LeftButton, {}, p);
      QTest::mouseDClick(view, Qt::LeftButton, {}, p);
      QTest::mouseRelease(view, Qt::LeftButton, {}, p);
    };
    doubleClick(centre);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    view->repaint();
    const QPoint at = centre + QPoint(int(area.width() / 5), int(area.height() / 6));
    const QPointF point = view->MapToImage(at);
    doubleClick(at);
    EXPECT_FLOAT_EQ(view->m_fZoom, float(1.0 / fit));
    EXPECT_NEAR(view->m_ptCenter.x(), point.x(), 1e-6);
    EXPECT_NEAR(view->m_ptCenter.y(), point.y(), 1e-6);
    view->repaint();
    EXPECT_NEAR(view->m_rcImage.width(), 1600.0, 1.0);
    doubleClick(at);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);

    // While a picking mode holds the view, neither the wheel, the shortcuts
    // nor a double click zoom.
    auto* picker = dynamic_cast<CRawModuleColorPicker*>(module->Controls()->FindControlByItem(4));
    ASSERT_NE(picker, nullptr);
    picker->m_pPickButton->click();
    ASSERT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    wheel(120);
    view->OnZoomIn();
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);
    view->OnAbort();
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_FALSE(module->IsExclusiveInput());
  }));
}

// Display brightness is a gamma table (black and white stay, the middle
// moves), the options' slider maps c = 0.6 + 0.8 r; the grid's spacing.
TEST_F(RawModuleView, BrightnessIsAGammaOfTheShownPictureAndTheGridSpacingFollowsItsSize) {
  struct SBrightness {
    float slider, factor;
  };
  const SBrightness table[] = {{0.5f, 1.0f}, {1.0f, 3.8416f}, {0.0f, 0.36f}, {0.25f, 0.64f}};
  for (const SBrightness& b : table) {
    module->ImageView()->SetBrightness(b.slider);
    EXPECT_NEAR(module->ImageView()->m_fBrightness, b.factor, 1e-4f) << b.slider;
    EXPECT_NEAR(RawModuleBrightnessPosition(b.factor), b.slider, 1e-4f) << b.factor;
  }
  Fill(1, 96, 64, 0);
  EXPECT_FALSE(Run([&] {
    ASSERT_TRUE(Idle());
    CRawModuleImage* view = module->ImageView();
    const QPoint centre = view->contentsRect().center();
    auto shown = [&] { return view->grab().toImage().pixelColor(centre); };
    const QColor plain = shown();
    module->OptionsAera()->m_pBrightnessSlider->SetRelativeValue(1.0f, false);
    EXPECT_NEAR(view->m_fBrightness, 3.8416f, 1e-3f);
    view->repaint();
    const QColor bright = shown();
    EXPECT_EQ(bright.red(), int(view->BrightnessEntry(plain.red())));
    EXPECT_EQ(bright.green(), int(view->BrightnessEntry(plain.green())));
    EXPECT_EQ(bright.blue(), int(view->BrightnessEntry(plain.blue())));
    EXPECT_GT(bright.red(), plain.red());
    // Not a wash: black and white keep their values.
    EXPECT_EQ(view->BrightnessEntry(0), 0u);
    EXPECT_EQ(view->BrightnessEntry(255), 255u);
    module->OptionsAera()->m_pBrightnessSlider->SetRelativeValue(0.0f, false);
    view->repaint();
    EXPECT_LT(shown().red(), plain.red());
    prompt.queueNo();
    module->OnClose();
  }));

  // A view whose contents are 600 x 400: 8 pixels at grid size 0, 80 at 1.
  CRawModuleImage view(nullptr, {});
  view.resize(600, 400);
  ASSERT_EQ(view.contentsRect().size(), QSize(600, 400));
  EXPECT_EQ(view.GridSpacing(0.0f), 8);
  EXPECT_EQ(view.GridSpacing(1.0f), 80);
}

// The right button shows the undeveloped picture while held; colours and
// the rotation are picked in the view, a rotation beyond the slider's range
// is skipped.
TEST_F(RawModuleView, TheViewShowsTheUndevelopedPictureAndPicksColourAndRotation) {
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

    // The right button shows the undeveloped picture while it is held.
    QTest::mousePress(view, Qt::RightButton, {}, centre);
    EXPECT_EQ(shown(), undeveloped);
    QTest::mouseRelease(view, Qt::RightButton, {}, centre);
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

    // A line pressed, dragged and released along something level or upright
    // turns the picture towards the nearest axis, from the slider's value.
    auto* rotate = dynamic_cast<CRawModuleRotatePicker*>(controls->FindControlByItem(106));
    ASSERT_NE(rotate, nullptr);
    ASSERT_NE(rotate->m_pSlider, nullptr);
    struct SLine {
      QPoint from, to;
      int correction;  // minutes of arc
    };
    const SLine lines[] = {
        {{-71, 2}, {72, -3}, 120},   // rising by 2 degrees to the right
        {{2, -71}, {-3, 72}, -120},  // an upright leaning by 2 degrees
        {{-71, -3}, {72, 2}, -120},  // falling by 2 degrees
    };
    for (const SLine& line : lines) {
      const int start = rotate->m_pSlider->GetValue();
      QSignalSpy set(view, &CRawModuleImage::SigSetRotate);
      rotate->m_pPickButton->click();
      EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
      QTest::mousePress(view, Qt::LeftButton, {}, centre + line.from);
      QTest::mouseMove(view, centre + line.to);
      QTest::mouseRelease(view, Qt::LeftButton, {}, centre + line.to);
      ASSERT_EQ(set.count(), 1) << line.correction;
      EXPECT_EQ(set.at(0).at(0).toInt(), start + line.correction);
      EXPECT_EQ(rotate->m_pSlider->GetValue(), start + line.correction);
      EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
      EXPECT_FALSE(rotate->m_pPickButton->isChecked());
      ASSERT_TRUE(Idle());
    }
    // A line at 45 degrees asks for 45 degrees, beyond the slider's 20: it
    // turns red and nothing is applied; the mode ends.
    const int kept = rotate->m_pSlider->GetValue();
    QSignalSpy set(view, &CRawModuleImage::SigSetRotate);
    rotate->m_pPickButton->click();
    testing::internal::CaptureStdout();
    QTest::mousePress(view, Qt::LeftButton, {}, centre + QPoint(-20, 20));
    QTest::mouseMove(view, centre + QPoint(20, -20));
    EXPECT_FALSE(view->m_bRotateValid);
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre + QPoint(20, -20));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Skipping rotate since angle is out of bounds."), std::string::npos);
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(rotate->m_pSlider->GetValue(), kept);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    // A right click ends the picking without a line.
    rotate->m_pPickButton->click();
    QTest::mouseClick(view, Qt::RightButton, {}, centre);
    EXPECT_EQ(view->m_eMode, CRawModuleImage::eMODE_NORMAL);
    EXPECT_FALSE(module->IsExclusiveInput());
  }));
}

TEST_F(RawModuleWindow, TheStripSelectsTheMasterAndDevelopsWhatIsInView) {
  Fill(12, 160, 120, 3);
  // Dark and flat frames are not listed; the boxes keep the series' numbering.
  series.m_vExposures[0]->Dark = true;
  series.m_vExposures[5]->Flat = true;
  series.m_vExposures[7]->FileName = QStringLiteral("a_very_long_file_name_of_a_bracketed_exposure_0007.dng");
  EXPECT_TRUE(!Run([&] {
    CRawModuleExposureSeries* strip = module->ExposureStrip();
    ASSERT_EQ(strip->Exposures().size(), 10);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->Exposures()[0]->m_iIndex, 1);
    EXPECT_EQ(strip->Exposures()[4]->m_iIndex, 6);
    ASSERT_EQ(strip->GetSelectedIndex(), 2);
    EXPECT_EQ(strip->Exposures()[2]->m_iIndex, 3);
    EXPECT_TRUE(strip->Exposures()[2]->m_pMasterLabel->isVisible());
    EXPECT_FALSE(strip->Exposures()[1]->m_pMasterLabel->isVisible());
    // A long name is shortened in the middle and shown whole in the tool tip.
    const CRawModuleExposure* named = strip->Exposures()[5];
    EXPECT_TRUE(named->title().contains(QStringLiteral("...")));
    EXPECT_TRUE(named->title().startsWith(QStringLiteral("a_")));
    EXPECT_TRUE(named->title().endsWith(QStringLiteral(".dng")));
    EXPECT_TRUE(
        named->toolTip().contains(QStringLiteral("a_very_long_file_name_of_a_bracketed_exposure_0007.dng")));
    // Every development that the window asks for runs one after the other.
    for (int round = 0; round < 30; ++round) {
      Idle();
      module->OnUpdate(0);
      QTest::qWait(20);
    }
    ASSERT_TRUE(Idle());
    const CRawModuleExposureLabel* last = strip->Exposures().back()->m_pLabel;
    EXPECT_TRUE(strip->Exposures()[2]->m_pLabel->HasImage());
    EXPECT_FALSE(last->HasImage());
    EXPECT_EQ(last->m_iCalculations, 0);
    // Scrolling while thumbnails wait asks for an update (code 4), which
    // develops the last one once it is in view.
    QSignalSpy codes(strip, &CRawModuleExposureSeries::SigUpdate);
    strip->verticalScrollBar()->setValue(strip->verticalScrollBar()->maximum());
    ASSERT_GE(codes.count(), 1);
    EXPECT_EQ(codes.at(0).at(0).toUInt(), 4u);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          module->OnUpdate(0);
          return last->HasImage();
        },
        20000));
    // Choosing an exposure shows it in the large view; clicking the
    // selected box again still asks for the development (code 5).
    strip->OnExposureClicked(9);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(module->ImageView()->ShownIndex(), 11);
    QSignalSpy again(strip, &CRawModuleExposureSeries::SigUpdate);
    QTest::mouseClick(strip->Exposures()[9], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.at(0).at(0).toUInt(), 5u);
    EXPECT_EQ(strip->GetSelectedIndex(), 9);
    ASSERT_TRUE(Idle());
    prompt.queueNo();
    module->OnClose();
  }));
}

// One listed image (the others dark, flat or synthetic) hides the strip; the
// preview still develops the master.
TEST_F(RawModuleWindow, TheStripIsHiddenForASingleListedImage) {
  Fill(3, 96, 64, 1);
  series.m_vExposures[0]->Dark = true;
  series.m_vExposures[2]->Synthetic = true;
  EXPECT_FALSE(Run([&] {
    ASSERT_TRUE(Idle());
    CRawModuleExposureSeries* strip = module->ExposureStrip();
    EXPECT_EQ(strip->Exposures().size(), 1);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(module->ImageView()->ShownIndex(), 1);
    EXPECT_GE(module->ImageView()->m_iCalculations, 1);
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
  EXPECT_EQ(module->InformationAera()->m_pResolution->text(),
            QStringLiteral("Resolution: 64x48 Pixel (0.003 MP)"));
}

TEST(RawModuleInformation, MegapixelsAndExposureTimesReadAsThePhotographerWrites) {
  const struct {
    int w, h;
    const char* text;
  } sizes[] = {{6000, 4000, "24"}, {100, 30, "0.003"}, {10, 10, "0.0001"}, {1, 1, "0"}, {6016, 4016, "24.16"}};
  for (const auto& c : sizes) EXPECT_EQ(RawModuleMegapixels(c.w, c.h), QLatin1String(c.text)) << c.w << "x" << c.h;
  const struct {
    float seconds;
    const char* text;
  } times[] = {{2.5f, "2.5 sec"},           {1.0f, "1 sec"},
               {0.5f, "1/2 sec"},           {1.0f / 125, "1/120 sec"},
               {1.0f / 1250, "1/1200 sec"}, {1.0f / 125000, "1/120000 sec"},
               {1.0f / 4000, "1/4000 sec"}, {0.0f, "---"}};
  for (const auto& c : times) EXPECT_EQ(RawModuleExposureTimeText(c.seconds), QLatin1String(c.text)) << c.seconds;
}

TEST_F(RawModuleWindow, TheInformationAreaShowsTheMastersCaptureDataOnce) {
  Fill(1, 6000, 4, 0);
  CExposure* e = series.m_vExposures[0];
  e->m_strFNumber = QStringLiteral("f/8");
  e->m_fExposureTime = 1.0f / 125;
  e->m_strFocalLength = QStringLiteral("50.0 mm");
  e->m_iISO = 200;
  CRawModuleInformationAera* info = module->InformationAera();
  EXPECT_EQ(info->m_pTitleLabel->text(), QStringLiteral("Aufnahmedaten"));
  EXPECT_EQ(info->m_pResolution->text(), QStringLiteral("___EMPTY___"));
  info->UpdateInformation();
  EXPECT_EQ(info->m_pResolution->text(), QStringLiteral("Resolution: 6000x4 Pixel (0.02 MP)"));
  EXPECT_EQ(info->m_apCapture[0]->text(), QStringLiteral("f/8"));
  EXPECT_EQ(info->m_apCapture[1]->text(), QStringLiteral("1/120 sec"));
  EXPECT_EQ(info->m_apCapture[2]->text(), QStringLiteral("50 mm"));
  EXPECT_EQ(info->m_apCapture[3]->text(), QStringLiteral("ISO 200"));
  for (const QLabel* l : info->m_apCapture) EXPECT_FALSE(l->toolTip().isEmpty());
  e->m_iISO = -1;
  e->m_strFNumber.clear();
  info->UpdateInformation();
  EXPECT_EQ(info->m_apCapture[0]->text(), QStringLiteral("---"));
  EXPECT_EQ(info->m_apCapture[3]->text(), QStringLiteral("---"));
}

// The colour under the mouse: swatch and both read-outs black and disabled
// off the picture; the same colour twice fills the swatch once.
TEST_F(RawModuleWindow, TheHistogramAreaShowsTheColourUnderTheMouse) {
  CRawModuleHistogrammAera* area = module->HistogrammAera();
  EXPECT_EQ(area->m_pHistogramm->m_iWidth, RawModuleColumnWidth() - GUI::ScaleToScreen(24, 1.0f));
  EXPECT_EQ(area->m_pHistogramm->m_iHeight, (10 * area->m_pHistogramm->m_iWidth) / 25);
  const QColor orange(250, 120, 10);
  const int fills = area->m_iSwatchFills;
  area->OnSetMouseColor(true, orange);
  area->OnSetMouseColor(true, orange);
  EXPECT_EQ(area->m_iSwatchFills, fills + 1);
  EXPECT_TRUE(area->m_pSwatchLabel->isEnabled());
  EXPECT_EQ(area->m_pRGBElement->Color(), orange);
  EXPECT_EQ(area->m_pHSLElement->Color(), orange);
  EXPECT_EQ(area->m_pSwatchLabel->pixmap().toImage().pixelColor(1, 1), orange);
  area->OnSetMouseColor(false, orange);
  EXPECT_FALSE(area->m_pSwatchLabel->isEnabled());
  EXPECT_EQ(area->m_pRGBElement->Color(), QColor(0, 0, 0));
  EXPECT_EQ(area->m_pSwatchLabel->pixmap().toImage().pixelColor(1, 1), QColor(0, 0, 0));
  // An empty picture keeps the diagram shown.
  area->m_pHistogramm->Clear();
  const QImage cleared = area->m_pHistogramm->pixmap().toImage();
  area->m_pHistogramm->SetImage(nullptr, 0, 0);
  EXPECT_EQ(area->m_pHistogramm->pixmap().toImage(), cleared);
}

// The category buttons in their order, the white balance's button taking the
// stretch, and the apply and close buttons' size.
TEST_F(RawModuleWindow, TheGroupSelectorsOrderAndTheLowerButtonsSize) {
  const int expected[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::vector<int> order;
  for (const CRawModuleGroupButton* b : module->Selector()->m_aButtons) order.push_back(b->m_iGroup);
  std::vector<int> available{-1};
  for (int g : expected)
    if (g >= 0 && CRawModuleContentManagement::Contains(g_AvailableGroups, uint32_t(g))) available.push_back(g);
  EXPECT_EQ(order, available);
  ASSERT_GE(order.size(), 2u);
  auto* layout = qobject_cast<QBoxLayout*>(module->Selector()->layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->stretch(layout->indexOf(module->Selector()->m_aButtons[1])), 1);
  EXPECT_EQ(layout->stretch(layout->indexOf(module->Selector()->m_aButtons[0])), 0);
  EXPECT_EQ(module->Selector()->m_aButtons[0]->size(),
            QSize(GUI::ScaleToScreen(22, 1.0f), GUI::ScaleToScreen(22, 1.0f)));
  const QSize button(int(float(GUI::ScaleToScreen(76, 1.0f)) * 2.5f), GUI::ScaleToScreen(34, 1.0f));
  EXPECT_EQ(module->LowerControls()->m_pApplyButton->size(), button);
  EXPECT_EQ(module->LowerControls()->m_pCloseButton->size(), button);
  // Pressing a button selects its group.
  QSignalSpy chosen(module->Selector(), &CRawModuleSelector::SigGroupSelected);
  QTest::mouseClick(module->Selector()->m_aButtons[1], Qt::LeftButton);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), module->Selector()->m_aButtons[1]->m_iGroup);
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
  EXPECT_TRUE(module->CalculationRunning());
  const QPointer<CRawModuleCalcThread> thread = module->ImageView()->findChild<CRawModuleCalcThread*>();
  ASSERT_FALSE(thread.isNull());
  module.reset();
  EXPECT_TRUE(thread.isNull());
}
