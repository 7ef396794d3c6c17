// The colour-adjust window on a small picture with a red and a blue half:
// picking, the layers' effect on the preview and on the pipeline's record,
// skipped calculations, the update flags, the project section, the layer
// list's limits and clipboard, Escape while picking and the saved zoom.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "colormodule/cm_effects.h"
#include "colormodule/cm_tables.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "windows/colormodule/cm_controls.h"
#include "windows/colormodule/cm_image.h"
#include "windows/colormodule/cm_layer.h"
#include "windows/colormodule/cm_pages.h"
#include "windows/colormodule/color_module.h"
#include "windows/common/shortcut_manager.h"
#include "support/fresh_tool_hosts.h"

using namespace ColorModule;

namespace {

constexpr int kW = 64, kH = 32;

// Left half red, right half blue, a grey bottom row.
std::vector<uint16_t> RedBlue() {
  std::vector<uint16_t> img(size_t(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint16_t* p = &img[(size_t(y) * kW + x) * 3];
      const bool grey = y == kH - 1, red = x < kW / 2;
      p[0] = grey ? 30000 : (red ? 65535 : 0);
      p[1] = grey ? 30000 : 0;
      p[2] = grey ? 30000 : (red ? 0 : 65535);
    }
  return img;
}

class ColorModuleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_CM_InitRGBToHSVTable();
    m_gui.services.pPrompt = &prompt;
    source = [this](int* w, int* h) -> const uint16_t* {
      *w = image.empty() ? 0 : kW;
      *h = image.empty() ? 0 : kH;
      return image.empty() ? nullptr : image.data();
    };
    module = std::make_unique<CColorModule>(nullptr, host());
  }

  // Runs the window; `whileOpen` acts on it, then it is closed.
  bool Run(const std::function<void()>& whileOpen) {
    prompt.queueWindow([&](QDialog&) { whileOpen(); }, QDialog::Accepted);
    return module->ShowModule();
  }

  CColorControls& List() { return *module->ColorControls(); }
  // A red layer moving red to the given hue.
  void AddRedLayer(float dstHue) {
    ASSERT_TRUE(List().AddLayer());
    CColorLayer* l = List().Layers().back();
    l->ApplySrcColor(QColor(255, 0, 0), QPointF(0.1, 0.1));
    l->m_Data.m_fDstHue = dstHue;
  }
  std::vector<uint16_t> Result() {
    Helper::CRGB48Buffer& r = module->ResultBuffer();
    return std::vector<uint16_t>(r.Data(), r.Data() + size_t(r.Width()) * r.Height() * 3);
  }
  const uint16_t* Px(const std::vector<uint16_t>& v, int x, int y) { return &v[(size_t(y) * kW + x) * 3]; }

  GUI::CScopedGuiServices m_gui;
  GUI::CScriptedPrompt prompt;
  std::vector<uint16_t> image = RedBlue();
  // The main window as the window sees it: the picture of `source`.
  struct FakeHost : testsupport::CFreshColorModuleHost {
    explicit FakeHost(std::function<const uint16_t*(int*, int*)> s) : source(std::move(s)) {}
    const uint16_t* postProcessingImage(int* w, int* h) override { return source(w, h); }
    std::function<const uint16_t*(int*, int*)> source;
  };
  std::unique_ptr<IColorModuleHost> host() { return std::make_unique<FakeHost>(source); }
  std::function<const uint16_t*(int*, int*)> source;
  std::unique_ptr<CColorModule> module;
};

}  // namespace

TEST_F(ColorModuleWindow, PickingRedInANewLayerActivatesItWithTheRedWindows) {
  EXPECT_TRUE(Run([&] {
    List().OnAddLayer();
    ASSERT_EQ(List().Count(), 1);
    CColorLayer* layer = List().Layers().front();
    EXPECT_TRUE(layer->m_bOpen);
    layer->OnPickSrcColor(true);
    EXPECT_TRUE(module->AbortShortcut()->isEnabled());
    EXPECT_FALSE(List().isEnabled());
    CImage* view = module->ImageView();
    const QRectF r = view->ImageRect();
    ASSERT_GT(r.width(), 0);
    const QPoint at(int(r.x() + r.width() * 0.25), int(r.y() + r.height() * 0.5));
    QTest::mouseMove(view, at);
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    EXPECT_FALSE(layer->m_bPickSrcColor);
    EXPECT_TRUE(layer->m_Data.m_bActive);
    EXPECT_NEAR(layer->m_Data.m_fSrcHueMin, 0.95f, 1e-6f);
    EXPECT_NEAR(layer->m_Data.m_fSrcHueMax, 0.05f, 1e-6f);
    EXPECT_NEAR(layer->m_Data.m_fSrcSatMin, 0.8f, 1e-6f);
    EXPECT_NEAR(layer->m_Data.m_fSrcSatMax, 1.0f, 1e-6f);
    EXPECT_FALSE(layer->m_Data.m_bSrcFirstSet);
    EXPECT_FALSE(layer->m_Data.m_bDstFirstSet);
    EXPECT_TRUE(List().isEnabled());
    // A grey pixel cannot be picked.
    layer->OnPickSrcColor(true);
    const QPoint grey(int(r.x() + r.width() * 0.25), int(r.bottom() - 1));
    QTest::mouseMove(view, grey);
    QTest::mouseClick(view, Qt::LeftButton, {}, grey);
    EXPECT_TRUE(layer->m_bPickSrcColor);
    layer->StopPicking();

    // The destination from the colour wheel: right of its centre is hue 0.25;
    // the destination value stays.
    layer->m_Data.m_fDstVal = 0.5f;
    layer->OnPickDstColor(true);
    const QRectF wheel = view->ImageRect();
    ASSERT_GT(wheel.width(), 20);
    const QPoint right(int(wheel.center().x() + wheel.width() * 0.3), int(wheel.center().y()));
    QTest::mouseMove(view, right);
    QTest::mouseClick(view, Qt::LeftButton, {}, right);
    EXPECT_FALSE(layer->m_bPickDstColor);
    EXPECT_FALSE(view->IsDstPicking());
    EXPECT_NEAR(layer->m_Data.m_fDstHue, 0.25f, 0.03f);
    EXPECT_FLOAT_EQ(layer->m_Data.m_fDstVal, 0.5f);
  }));
}

TEST_F(ColorModuleWindow, ADestinationHueChangesOnlyTheSelectionAndInversionTheRest) {
  EXPECT_TRUE(Run([&] {
    module->OnUpdate(eUF_CALC_RESULT);
    EXPECT_EQ(Result(), image) << "no active layer gives a plain copy";
    AddRedLayer(1.0f / 3.0f);
    module->OnUpdate(eUF_CALC_RESULT);
    std::vector<uint16_t> out = Result();
    EXPECT_GT(Px(out, 3, 3)[1], 40000);  // red became green
    EXPECT_LT(Px(out, 3, 3)[0], 20000);
    for (int x : {kW / 2, kW - 1})
      EXPECT_EQ(std::vector<uint16_t>(Px(out, x, 3), Px(out, x, 3) + 3),
                std::vector<uint16_t>(Px(image, x, 3), Px(image, x, 3) + 3));
    List().Layers().front()->m_Data.m_bInverted = true;
    module->OnUpdate(eUF_CALC_RESULT);
    out = Result();
    EXPECT_EQ(std::vector<uint16_t>(Px(out, 3, 3), Px(out, 3, 3) + 3),
              std::vector<uint16_t>(Px(image, 3, 3), Px(image, 3, 3) + 3));
    EXPECT_NE(std::vector<uint16_t>(Px(out, kW - 1, 3), Px(out, kW - 1, 3) + 3),
              std::vector<uint16_t>(Px(image, kW - 1, 3), Px(image, kW - 1, 3) + 3));
  }));
}

TEST_F(ColorModuleWindow, ThePipelineRecordGivesThePreviewsPixels) {
  EXPECT_TRUE(Run([&] {
    AddRedLayer(0.5f);
    AddRedLayer(0.7f);
    List().Layers()[1]->m_Data.m_fDstValContrast = 0.8f;
    List().Layers()[1]->m_Data.m_bInverted = true;
    module->OnUpdate(eUF_CALC_RESULT);
    const std::vector<uint16_t> preview = Result();
    SCMCalcParams params = *module->CreateExternalCalcParams();
    EXPECT_EQ(params.source, nullptr);
    std::vector<uint16_t> piped = image;
    params.width = kW;
    params.height = kH;
    params.source = params.destination = piped.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&params), 0);
    EXPECT_EQ(piped, preview);
  }));
}

TEST_F(ColorModuleWindow, UpdatesRecomputeOnlyWhatTheirFlagsName) {
  EXPECT_TRUE(Run([&] {
    AddRedLayer(0.5f);
    const int start = module->CalculationCount();
    module->OnUpdate(eUF_CALC_RESULT);
    testing::internal::CaptureStdout();
    module->OnUpdate(eUF_CALC_RESULT);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(module->CalculationCount(), start + 1) << "the second update is skipped";
    EXPECT_NE(log.find("CColorModule::CalcImage() -> Calculation skipped since data haven't changed."),
              std::string::npos)
        << log;
    module->OnUpdate(eUF_HISTOGRAM | eUF_DISPLAY_IMAGE | eUF_RADAR);
    EXPECT_EQ(module->CalculationCount(), start + 1);
    EXPECT_FALSE(module->HistogrammControls()->Histogram()->HistogramImage().isNull());
    List().Layers().front()->m_Data.m_fDstHue = 0.6f;
    module->OnUpdate(eUF_DISPLAY_IMAGE);
    EXPECT_EQ(module->CalculationCount(), start + 1);
    module->OnUpdate(eUF_CALC_RESULT);
    EXPECT_EQ(module->CalculationCount(), start + 2);
    // The mask record is cached apart from the result record.
    SCMCalcParams* mask = module->CreateCalcParams(-1, true);
    EXPECT_TRUE(module->CalcImage(mask));
    EXPECT_EQ(module->CalculationCount(), start + 3);
  }));
}

TEST_F(ColorModuleWindow, WithoutAnImageTheWindowDoesNotOpen) {
  image.clear();
  prompt.queue(GUI::SPromptAnswer{});  // the system-error box
  EXPECT_FALSE(module->ShowModule());
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
}

TEST_F(ColorModuleWindow, AnImageBeyondTheBufferLimitIsRefusedBeforeAnyAllocation) {
  // 200000 x 200000 pixels: 240 GB of RGB48, far beyond what a buffer may hold;
  // its size formed in 32 bits would wrap to a small allocation.
  source = [this](int* w, int* h) -> const uint16_t* {
    *w = *h = 200000;
    return image.data();
  };
  CColorModule huge(nullptr, host());
  prompt.queue(GUI::SPromptAnswer{});
  EXPECT_FALSE(huge.ShowModule());
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eError);
  EXPECT_EQ(huge.ResultBuffer().capacity(), 0u);
}

TEST_F(ColorModuleWindow, EscapeEndsAPickAndOtherwiseClosesTheWindow) {
  prompt.queueWindow(
      [&](QDialog& dialog) {
        List().OnAddLayer();
        CColorLayer* layer = List().Layers().front();
        layer->OnPickSrcColor(true);
        module->reject();
        EXPECT_TRUE(dialog.isVisible()) << "no closing while a colour is picked";
        Q_EMIT module->AbortShortcut()->activated();
        EXPECT_FALSE(layer->m_bPickSrcColor);
        EXPECT_FALSE(module->AbortShortcut()->isEnabled());
        module->reject();
      },
      QDialog::Accepted);
  EXPECT_TRUE(module->ShowModule());
}

TEST_F(ColorModuleWindow, TheProjectSectionRoundTripsEveryLayer) {
  QTemporaryDir dir;
  QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
  AddRedLayer(0.3f);
  AddRedLayer(0.6f);
  List().Layers()[1]->m_Data.m_fSrcSoftness = 0.25f;
  module->DisplayControls()->m_iMMColor = 5;
  module->SaveProject(project, dir.path());
  module->SaveProject(project, dir.path());
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("ColorModule"))).entryList(QDir::Files),
            QStringList{QStringLiteral("ColorModule.ini")});
  const std::vector<SColorLayerData> saved = List().GetLayerData();

  CColorModule other(nullptr, host());
  other.LoadProject(project, dir.path());
  const std::vector<SColorLayerData> loaded = other.ColorControls()->GetLayerData();
  ASSERT_EQ(loaded.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_TRUE(loaded[i].IsColorPartEqual(saved[i])) << i;
    EXPECT_EQ(loaded[i].m_bActive, saved[i].m_bActive) << i;
  }
  EXPECT_EQ(other.DisplayControls()->m_iMMColor, 5);

  QSettings ini(dir.filePath(QStringLiteral("ColorModule/ColorModule.ini")), QSettings::IniFormat);
  ini.setValue(QStringLiteral("VersionMajor"), 2);
  ini.sync();
  other.LoadProject(project, dir.path());
  EXPECT_EQ(other.ColorControls()->Count(), 0);
  EXPECT_EQ(other.DisplayControls()->m_iMMColor, 0);
}

TEST_F(ColorModuleWindow, TheListHoldsTenLayersAndCopiesOneRecord) {
  for (int i = 0; i < 11; ++i) List().OnAddLayer();
  EXPECT_EQ(List().Count(), 10);
  List().Update(0);
  EXPECT_FALSE(List().AddButton()->isEnabled());
  EXPECT_EQ(List().OpenLayerIndex(), 9) << "a new layer opens, the previous one closes";
  for (CColorLayer* l : List().Layers()) EXPECT_EQ(l->m_bOpen, l->m_iIndex == 9);

  prompt.queueYes();
  List().OnRemoveLayer(1);
  EXPECT_EQ(List().Count(), 9);
  EXPECT_EQ(List().Layers()[1]->GetTitle(), QStringLiteral("2."));
  List().Update(0);
  EXPECT_TRUE(List().AddButton()->isEnabled());

  CColorLayer* a = List().Layers()[0];
  CColorLayer* b = List().Layers()[1];
  b->OnPaste();  // nothing copied yet: no question
  EXPECT_TRUE(prompt.asked().size() == 1);
  a->m_Data.SetSrcColor(QColor(0, 0, 255), QPointF(0.5, 0.5));
  a->OnCopy();
  prompt.queueYes();
  b->OnPaste();
  EXPECT_TRUE(b->m_Data.IsColorPartEqual(a->m_Data));
  List().Clear();
  EXPECT_FALSE(List().m_bClipboardFilled);
}

TEST_F(ColorModuleWindow, ShortcutsExistOnlyForAssignedKeys) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
  {
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("Other/zoomIn"), QStringLiteral("Ctrl++"));
  }
  {
    CShortcutManager none(path);
    module->SetShortcuts(&none);
    EXPECT_TRUE(module->ColorControls()->findChildren<QShortcut*>().isEmpty());
  }
  {
    QSettings s(path, QSettings::IniFormat);
    s.setValue(QStringLiteral("ColorModule/openLayer3"), QStringLiteral("3"));
  }
  CShortcutManager manager(path);
  auto other = std::make_unique<CColorModule>(nullptr, host());
  other->SetShortcuts(&manager);
  const QList<QShortcut*> shortcuts = other->ColorControls()->findChildren<QShortcut*>();
  ASSERT_EQ(shortcuts.size(), 1);
  for (int i = 0; i < 2; ++i) other->ColorControls()->AddLayer();
  Q_EMIT shortcuts[0]->activated();
  EXPECT_EQ(other->ColorControls()->OpenLayerIndex(), -1) << "two layers: the third does not exist";
  other->ColorControls()->AddLayer();
  Q_EMIT shortcuts[0]->activated();
  EXPECT_EQ(other->ColorControls()->OpenLayerIndex(), 2);
  Q_EMIT shortcuts[0]->activated();
  EXPECT_EQ(other->ColorControls()->OpenLayerIndex(), -1);
}

TEST_F(ColorModuleWindow, TheZoomBeforeADestinationPickReturnsAfterIt) {
  EXPECT_TRUE(Run([&] {
    AddRedLayer(0.5f);
    CColorLayer* layer = List().Layers().front();
    layer->OnOpen(true);
    CImage* view = module->ImageView();
    view->OnZoomIn();
    view->OnZoomIn();
    const float zoomed = view->Zoom();
    ASSERT_GT(zoomed, 1.0f);
    layer->OnPickDstColor(true);
    EXPECT_FLOAT_EQ(view->Zoom(), 1.0f) << "the colour wheel shows at zoom 1";
    module->OnUpdate(eUF_DISPLAY_IMAGE);
    module->OnUpdate(eUF_DISPLAY_IMAGE);
    layer->StopPicking();
    EXPECT_FLOAT_EQ(view->Zoom(), zoomed);
  }));
}

TEST_F(ColorModuleWindow, EveryVisibleButtonShowsATextOrAnIconOfTheProgram) {
  GUI::InitIconTheme();
  EXPECT_TRUE(Run([&] {
    List().OnAddLayer();
    List().Layers().front()->m_Data.m_bActive = true;
    module->OnUpdate(251);
    QApplication::processEvents();
    QStringList blank;
    for (QAbstractButton* b : module->findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(module.get()) || qobject_cast<QCheckBox*>(b)) continue;
      if (!b->text().trimmed().isEmpty()) continue;
      const QIcon icon = b->icon();
      const bool shipped =
          !icon.isNull() &&
          (icon.name().isEmpty() || QFile::exists(QStringLiteral(":/icons/silk/16x16/") + icon.name() + ".png"));
      if (!shipped) blank << b->toolTip() + QStringLiteral(" [") + icon.name() + QStringLiteral("]");
    }
    EXPECT_TRUE(blank.isEmpty()) << blank.join(QLatin1Char('\n')).toStdString();
  }));
}

TEST_F(ColorModuleWindow, TheColourFieldKeepsTheWindowsWithinTheirWidths) {
  ASSERT_TRUE(List().AddLayer());
  CColorLayer* layer = List().Layers().front();
  CColorImage* field = layer->ColorField();
  SColorLayerData& d = layer->m_Data;
  struct SCase {
    const char* what;
    float hueMin, hueMax, to;
    bool min;
    float expected;
  } cases[] = {
      {"min dragged onto max stops 0.05 below it", 0.2f, 0.3f, 0.29f, true, 0.25f},
      {"min dragged far away stops 0.5 below max", 0.2f, 0.3f, 0.7f, true, 0.8f},
      {"min within the widths", 0.2f, 0.3f, 0.1f, true, 0.1f},
      {"max dragged across red wraps", 0.9f, 0.95f, 0.02f, false, 0.02f},
      {"max dragged onto min stops 0.05 above it", 0.9f, 0.95f, 0.91f, false, 0.95f},
  };
  for (const SCase& c : cases) {
    d.m_fSrcHueMin = c.hueMin;
    d.m_fSrcHueMax = c.hueMax;
    if (c.min) field->SetHueMin(c.to);
    else field->SetHueMax(c.to);
    EXPECT_NEAR(c.min ? d.m_fSrcHueMin : d.m_fSrcHueMax, c.expected, 1e-5f) << c.what;
  }
  d.m_fSrcSatMin = 0.3f;
  d.m_fSrcSatMax = 0.6f;
  field->SetSatMin(0.55f);
  EXPECT_NEAR(d.m_fSrcSatMin, 0.4f, 1e-5f) << "the saturation window stays 0.2 wide";
  field->MoveSelection(0.5f, 0.99f);
  EXPECT_NEAR(d.m_fSrcSatMax, 1.0f, 1e-5f);
  EXPECT_NEAR(d.m_fSrcSatMax - d.m_fSrcSatMin, 0.2f, 1e-5f) << "moving keeps the width";
  EXPECT_NEAR(d.m_fSrcSat, 0.9f, 1e-5f);
}

TEST_F(ColorModuleWindow, ClosingTheWindowReleasesTheColourFieldsSharedPictures) {
  bool openRendered = false, oneBuffer = false;
  testing::internal::CaptureStdout();
  const bool shown = Run([&] {
    List().OnAddLayer();
    List().OnAddLayer();
    List().Layers().back()->m_Data.m_bActive = true;
    module->OnUpdate(251);
    openRendered = !List().Layers().back()->ColorField()->FieldImage().isNull();
    oneBuffer = List().Layers().front()->ColorField()->FieldImage().constBits() ==
                List().Layers().back()->ColorField()->FieldImage().constBits();
  });
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(openRendered);
  EXPECT_TRUE(oneBuffer) << "the fields share one picture buffer";
  EXPECT_NE(log.find("ColorModule::CColorImage(): Image buffer created."), std::string::npos);
  EXPECT_NE(log.find("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."), std::string::npos);
}

TEST_F(ColorModuleWindow, LayerFilesAreSavedAndLoadedThroughTheirDialogs) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("mine.cml"));
  for (float hue : {0.1f, 0.4f, 0.7f}) AddRedLayer(hue);
  List().Layers()[0]->OnCopy();
  prompt.queueText(path);
  List().OnSaveLayerSettings();
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].eKind, GUI::EPromptKind::eSaveFile);
  EXPECT_EQ(prompt.asked()[0].strFilters, QStringLiteral("*.cml"));
  const std::vector<SColorLayerData> saved = List().GetLayerData();

  List().RemoveLayer(2);
  prompt.queueYes();  // replace the existing layers
  prompt.queueText(path);
  List().OnLoadLayerSettings();
  ASSERT_EQ(prompt.asked().size(), 3u);
  EXPECT_EQ(prompt.asked()[1].eKind, GUI::EPromptKind::eQuestion);
  EXPECT_EQ(prompt.asked()[2].strFilters, QStringLiteral("Layer (*.cml)"));
  ASSERT_EQ(List().Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(List().Layers()[size_t(i)]->m_Data.IsColorPartEqual(saved[size_t(i)])) << i;
    EXPECT_FALSE(List().Layers()[size_t(i)]->m_bOpen) << i;
  }
  EXPECT_FALSE(List().m_bClipboardFilled) << "loading empties the clipboard";

  prompt.queueNo();  // keep the layers
  List().OnLoadLayerSettings();
  EXPECT_EQ(List().Count(), 3);
}

TEST(ColorModulePages, TheWidthRuleFollowsTheScreenClass) {
  const int page = GetPageWidth();
  EXPECT_TRUE(page == 460 || page == 530 || page == 630) << page;
  EXPECT_LT(GetFieldWidth(), GetAreaWidth());
  EXPECT_LT(GetAreaWidth(), GetViewWidth());
  EXPECT_LT(GetViewWidth(), page);
}
