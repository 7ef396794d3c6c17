// The post-processing dock on the offscreen platform: construction from the
// shipped definitions and add-on files, the catalogue lists and headers, the
// operator stack and its parameter slots, the tool-bar settings file and the
// editing modes, the real-time playback, and the parameter pages built on
// first need.

#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QGroupBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>
#include <set>

#include "core/buffers.h"
#include "core/parameters.h"
#include "framework/catalogue.h"
#include "kit/collapsible.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/position_picker.h"
#include "kit/gui_services.h"
#include "kit/tooltip.h"
#include "postprocessing/post_processing.h"
#include "shipped_definitions.h"
#include "postprocessing/pp_area_styles.h"
#include "postprocessing/pp_definitions.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "support/polish_requests.h"
#include "postprocessing/pp_toolbar_table.h"
#include "postprocessing/sr_panel.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"
#include "support/fresh_gui_hosts.h"
#include "support/fresh_kit_hosts.h"
#include "support/fresh_tool_hosts.h"

namespace {

class FakeHost : public testsupport::CFreshPostProcessingDockHost {
 public:
  std::map<int, QString> addons;
  bool isAddonLoaded(int i) const override { return addons.count(i) != 0; }
  QString getAddonPPXml(int i) const override { return addons.count(i) ? addons.at(i) : QString(); }
  QString userFolderPath() const override { return folder; }
  QString folder = QStringLiteral("/nonexistent/");
};

class DockTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    StartEngine(QStringLiteral("/tmp/vexo-tests"), 4, 1920, 1080);
    testing::internal::GetCapturedStdout();
  }
  static void TearDownTestSuite() { StopEngine(); }

  void TearDown() override { QFile::remove(QDir::homePath() + QStringLiteral("/Vexo/pptoolbar.ini")); }

  TestWidgetPtr<HDRPostProcessingDockWidget> MakeDock(const QString& addonFolder = QString()) {
    testing::internal::CaptureStdout();
    if (!addonFolder.isEmpty()) host.folder = addonFolder;
    TestWidgetPtr<HDRPostProcessingDockWidget> dock(new HDRPostProcessingDockWidget(
        QStringLiteral("Expertenmodus"), nullptr, Qt::WindowFlags(), host, services, srHost));
    testing::internal::GetCapturedStdout();
    QObject::connect(dock.get(), &IPostProcessingDock::updateCurrentPostProcessing, [this] { ++updates; });
    return dock;
  }

  // A record of definition k with its default rows, as a preset holds it.
  static SPPOperator Record(HDRPostProcessingDockWidget& dock, const QString& kernel, bool active = true) {
    const int k = dock.GetOperatorIndex(PPKernelHash(kernel));
    EXPECT_GE(k, 0) << kernel.toStdString();
    SPPOperator op = dock.m_vOperatorDefinitions[k].op;
    op.vParameters = dock.defaultRows(k);
    op.bActive = active;
    return op;
  }

  HDRSlider* Slider(HDRPostProcessingDockWidget& dock, int row, int n) {
    return dock.operatorWidgets(dock.GetOperatorIndexOfRow(row)).vpSlider[n];
  }

  FakeHost host;
  testsupport::CFreshPPPanelServices services;
  testsupport::CFreshSRPanelHost srHost;
  int updates = 0;
};

}  // namespace

TEST_F(DockTest, LoadsTheShippedOperatorsInFileOrderWithTheTimingLines) {
  auto dock = MakeDock();
  const SPPDefinitionFile file = ShippedFile();
  ASSERT_EQ(file.operators.size(), ShippedOperatorElements());
  QStringList loaded;
  std::map<QString, int> perType;
  for (const SPPOperatorDefinition& op : file.operators) {
    // Every operator the file names has a CPU implementation.
    bool inCatalogue = false;
    for (const MP_CatalogueEntry& e : MP_OperatorCatalogue)
      inCatalogue = inCatalogue || e.name == op.strKernel.toStdString();
    EXPECT_TRUE(inCatalogue) << op.strKernel.toStdString();
    if (op.bLoadable) {
      loaded << op.strKernel;
      ++perType[op.strType];
    }
    EXPECT_EQ(dock->HasOperatorKernel(op.strKernel.toLower()), op.bLoadable) << op.strKernel.toStdString();
  }
  EXPECT_EQ(dock->m_slOperatorKernels, loaded);
  const int n = int(loaded.size());
  EXPECT_EQ(n, ShippedLoadableOperators());
  EXPECT_GT(n, 0);
  EXPECT_EQ(int(perType.size()), int(dock->m_slOperatorTypes.size()));
  EXPECT_EQ(dock->m_slOperatorTypes, (QStringList{"tonemapping", "mask", "enhance", "geometry", "exposure",
                                                  "color", "smooth", "artwork", "ai"}));
  // The four per-definition containers stay index-parallel.
  EXPECT_EQ(dock->m_aOperatorItems.size(), n);
  EXPECT_EQ(dock->m_vOperatorDefinitions.size(), n);
  EXPECT_EQ(dock->operatorPageCount(), n);
  EXPECT_EQ(dock->m_pOperatorPageStack->count(), n);
  EXPECT_EQ(dock->m_pTonemappingListWidget->count(), perType[QStringLiteral("tonemapping")]);
  EXPECT_EQ(dock->m_pPostProcessListWidget->count(), n - perType[QStringLiteral("tonemapping")]);
  EXPECT_EQ(dock->m_pPostProcessListWidget->count(), ShippedPostProcessOperators());
  EXPECT_EQ(dock->m_pTonemappingCollapsible->m_pTitleLabel->text(),
            QStringLiteral("Tonemapping (%1/%1)").arg(perType[QStringLiteral("tonemapping")]));
  EXPECT_EQ(dock->m_pOperatorStackGroupBox->title(), QStringLiteral("gewählte Filter (0/0)"));
  // Catalogue: masks first, each group alphabetical.
  EXPECT_EQ(dock->m_pPostProcessListWidget->item(0)->text(), QStringLiteral("Maske - Details"));

  QStringList steps;
  for (const QString& line : dock->startupLog())
    if (line.contains(QLatin1String(" ms - "))) steps << line.section(QStringLiteral(" ms - "), 1);
  EXPECT_EQ(steps, (QStringList{"Clear Data",
                                "InitializeEditingMode",
                                "InitializeToolbarArea",
                                "InitializeExportArea",
                                "InitializeVideoSplitArea",
                                "InitializeExpertInfoArea",
                                "InitializeTonemappingPostprocessList",
                                "InitializeGreyConversion",
                                "InitializeFilmtypes",
                                "InitializeMultipleTonemapping",
                                "InitializeStructureDetection",
                                "InitializeOptimizerArea",
                                "InitializeColorTones",
                                "InitializeVirtualDetailArea",
                                "InitializeColorModule",
                                "InitializeStencilPainter",
                                "InitializeWebAnimArea",
                                "InitializeLUTArea",
                                "InitializeNNArea",
                                "InitializeFilterStack",
                                "AddEffectsToStackedWidget",
                                "Addons AddEffectsToStackedWidget",
                                "AddEffectsToListWidgets",
                                "RecalcExpertInfoArea",
                                "updateListHeader",
                                "SetDynamicStyleSheets",
                                "ResetAllFilterButtons",
                                "SetupDockWidgetByMode"}));
  const QString pages = QStringLiteral(" ms (%1)").arg(n);
  EXPECT_TRUE(std::any_of(dock->startupLog().begin(), dock->startupLog().end(),
                          [&](const QString& l) { return l.startsWith(" base ") && l.endsWith(pages); }));
}

TEST_F(DockTest, RowsFollowTheControlKindsAndHiddenControlsKeepTheirRows) {
  auto dock = MakeDock();
  const SPPDefinitionFile file = ShippedFile();
  for (const SPPOperatorDefinition& def : file.operators) {
    if (!def.bLoadable) continue;
    const int k = dock->GetOperatorIndex(PPKernelHash(def.strKernel));
    const QVector<SPPParameter> rows = dock->defaultRows(k);
    QVector<int> expected;
    for (int kind : {ePP_SLIDER, ePP_POSITION, ePP_LINE, ePP_SPLINE, ePP_COLOR, ePP_LAYER, ePP_GEO}) {
      const EPPControl control[] = {EPPControl::eSlider,  EPPControl::ePosition, EPPControl::eLine,
                                    EPPControl::eSpline,  EPPControl::eColor,    EPPControl::eCombo,
                                    EPPControl::eGeometry};
      const int index = kind == ePP_SLIDER     ? 0
                        : kind == ePP_POSITION ? 1
                        : kind == ePP_LINE     ? 2
                        : kind == ePP_SPLINE   ? 3
                        : kind == ePP_COLOR    ? 4
                        : kind == ePP_LAYER    ? 5
                                               : 6;
      for (int i = 0; i < def.count(control[index]); ++i) expected << kind;
    }
    QVector<int> got;
    for (const SPPParameter& r : rows) got << r.eType;
    EXPECT_EQ(got, expected) << def.strKernel.toStdString();
  }
  // "Maske entfernen": only the label, two hidden rows.
  const int k = dock->GetOperatorIndex(PPKernelHash(QStringLiteral("MP_calcPixelMaskRemove")));
  const SOperatorWidgets& w = dock->operatorWidgets(k);
  EXPECT_EQ(w.vpComboBox.size(), 1);
  EXPECT_TRUE(w.vpComboBox[0]->isHidden());
  EXPECT_EQ(w.vpGeometrySelectButton[0], nullptr);
  const QList<QLabel*> labels = dock->m_pOperatorPageStack->widget(k)->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](QLabel* l) { return l->text() == QStringLiteral("keine Parameter verfügbar"); }));
  // A hidden slider holds its default and is disabled.
  const int r = dock->GetOperatorIndex(PPKernelHash(QStringLiteral("MP_calcPixelLumRetinex")));
  HDRSlider* radius = dock->operatorWidgets(r).vpSlider[0];
  EXPECT_TRUE(radius->isHidden());
  EXPECT_FLOAT_EQ(dock->defaultRows(r)[0].pfValues[0], radius->relativeDefaultValue());
}

TEST_F(DockTest, AddonFilesWithDuplicatesParseErrorsAndUnknownTypesKeepTheContainersParallel) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/Addons/xml")));
  auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(folder.path() + QStringLiteral("/Addons/xml/") + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  write(
      "dup.xml",
      "<operators><operator visible=\"1\" version=\"0\" name=\"Doppelt\" kernel=\"MP_calcPixelretinex\" "
      "type=\"enhance\"><slider visible=\"1\"/></operator>"
      "<operator visible=\"1\" version=\"0\" name=\"Neu\" kernel=\"MP_calcPixelVignette\" type=\"artwork\">"
      "<slider visible=\"1\" min=\"0\" max=\"10\" default=\"0.5\"/><combo visible=\"1\"/><geometry visible=\"1\"/>"
      "</operator></operators>");
  write("broken.xml",
        "<operators><operator visible=\"1\" version=\"0\" name=\"Vorher\" kernel=\"MP_calcPixelBokehBlur\" "
        "type=\"glitter\"><slider visible=\"1\"/></operator><operator visible=\"1\" kernel=\"x\" <<<");
  host.addons = {{0, QStringLiteral("dup.xml")},
                 {3, QStringLiteral("broken.xml")},
                 {5, QStringLiteral("missing.xml")},
                 {7, QStringLiteral("../dup.xml")}};
  auto dock = MakeDock(folder.path() + QStringLiteral("/"));
  // The shipped operators, then the add-ons' two.
  const int n = ShippedLoadableOperators() + 2;
  EXPECT_EQ(dock->m_slOperatorKernels.size(), n);
  EXPECT_EQ(dock->m_aOperatorItems.size(), n);
  EXPECT_EQ(dock->m_vOperatorDefinitions.size(), n);
  EXPECT_EQ(dock->operatorPageCount(), n);
  EXPECT_EQ(dock->m_pOperatorPageStack->count(), n);
  EXPECT_EQ(dock->m_slOperatorKernels.mid(n - 2), (QStringList{"MP_calcPixelVignette", "MP_calcPixelBokehBlur"}));
  // The unknown type has the colourless category, listed in a group of its own.
  EXPECT_EQ(dock->m_vOperatorDefinitions[n - 1].op.eType, PP_UNKNOWN_TYPE);
  EXPECT_EQ(dock->m_slOperatorTypes.last(), QStringLiteral("glitter"));
  EXPECT_EQ(dock->m_pPostProcessListWidget->count(), ShippedPostProcessOperators() + 2);
  const QStringList& log = dock->startupLog();
  EXPECT_TRUE(log.contains(QStringLiteral("Addon XML ") + folder.path() +
                           QStringLiteral("/Addons/xml/dup.xml successful")));
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) {
    return l.startsWith(QStringLiteral("ERROR in ") + folder.path() +
                        QStringLiteral("/Addons/xml/broken.xml: ")) &&
           l.contains(QLatin1String(" at line 1 column "));
  }));
  // A stack row of every definition selects its own page.
  CPostProcessing pp;
  for (const QString& kernel : dock->m_slOperatorKernels) pp.m_vOperators.append(Record(*dock, kernel));
  dock->SetPostProcessing(&pp);
  for (int row = 0; row < dock->m_pOperatorStackList->count(); ++row) {
    dock->selectOperator(row);
    EXPECT_EQ(dock->m_pOperatorPageStack->currentIndex(), row);
  }
}

TEST_F(DockTest, APresetShowsItsRowsAndASliderRecomputesOnlyOnACheckedRow) {
  auto dock = MakeDock();
  CPostProcessing pp;
  pp.SetDisplayName(QStringLiteral("Drei"));
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelExposureValue")),
                     Record(*dock, QStringLiteral("MP_calcPixelBasicTools"), false),
                     Record(*dock, QStringLiteral("MP_calcPixelLightShadow"))};
  dock->SetPostProcessing(&pp);
  _QListWidget* list = dock->m_pOperatorStackList;
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(pp.m_vOperators[1].strName, list->item(1)->text());
  EXPECT_EQ(dock->m_pOperatorStackGroupBox->title(), QStringLiteral("gewählte Filter (2/3)"));
  EXPECT_TRUE(dock->windowTitle().endsWith(QStringLiteral(": Drei")));
  EXPECT_EQ(updates, 0);

  // Checked row: one recompute, the record takes the value.
  HDRSlider* s = Slider(*dock, 0, 0);
  s->setSliderValue(s->minimum() + (s->maximum() - s->minimum()) / 4);
  Q_EMIT s->valueUpdated();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(pp.m_bChanged);
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[0].pfValues[0], s->relativeValue());

  // Unchecked row: stored, never recomputed.
  pp.m_bChanged = false;
  dock->selectOperator(1);
  s = Slider(*dock, 1, 0);
  s->setSliderValue(s->maximum());
  Q_EMIT s->valueUpdated();
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(pp.m_bChanged);
  EXPECT_FLOAT_EQ(pp.m_vOperators[1].vParameters[0].pfValues[0], 1.0f);

  // Checking the row recomputes once; a second itemChanged without a change does not.
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(pp.m_vOperators[1].bActive);
  Q_EMIT list->itemChanged(list->item(1));
  EXPECT_EQ(updates, 2);
}

// The geometry buttons are the way to the geometry painter: the page of the
// selected operator shows them, a page not yet selected keeps them hidden.
TEST_F(DockTest, TheSelectedOperatorsPageShowsItsGeometryButtons) {
  auto dock = MakeDock();
  auto buttons = [&](const char* kernel) {
    const SOperatorWidgets& w = dock->operatorWidgets(dock->GetOperatorIndex(PPKernelHash(QLatin1String(kernel))));
    return std::vector<QPushButton*>{w.vpGeometrySelectButton.value(0), w.vpGeometryCopyButton.value(0),
                                     w.vpGeometryPasteButton.value(0), w.vpGeometryClearButton.value(0)};
  };
  // All four exist and are hidden (or all shown).
  auto all = [](const std::vector<QPushButton*>& v, bool hidden) {
    return std::all_of(v.begin(), v.end(),
                       [&](QPushButton* b) { return b != nullptr && b->isHidden() == hidden; });
  };
  EXPECT_TRUE(all(buttons("MP_calcPixelLightShadow"), true));
  CPostProcessing pp;
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelExposureValue"))};
  dock->SetPostProcessing(&pp);
  EXPECT_TRUE(all(buttons("MP_calcPixelExposureValue"), false));
  EXPECT_TRUE(all(buttons("MP_calcPixelLightShadow"), true));
}

TEST_F(DockTest, ThePreviewIsTheRunOfTheStacksRecords) {
  auto dock = MakeDock();
  constexpr int W = 64, H = 48;
  std::vector<uint16_t> picture(size_t(W * H * 3));
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint16_t((i * 977) % 65536);
  CPostProcessing pp;
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelExposureValue")),
                     Record(*dock, QStringLiteral("MP_calcPixelBasicTools"))};
  dock->SetPostProcessing(&pp);
  // What the main window's update does with the chain.
  std::vector<uint16_t> shown;
  QObject::connect(dock.get(), &IPostProcessingDock::updateCurrentPostProcessing, [&] {
    if (!pp.m_bChanged) return;
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
    pp.Process(DockRecipe(AppServices().postProcessingDock().RenderValues()), W, H, false);
    shown.assign(CPostProcessing::GetImageBuffer(), CPostProcessing::GetImageBuffer() + W * H * 3);
  });
  HDRSlider* s = Slider(*dock, 0, 0);
  s->setSliderValue(s->maximum());
  Q_EMIT s->valueUpdated();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown, picture);
  CPostProcessing same;
  same.m_vOperators = pp.m_vOperators;
  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, false));
  same.Process(DockRecipe(AppServices().postProcessingDock().RenderValues()), W, H, false);
  const std::vector<uint16_t> expected(CPostProcessing::GetImageBuffer(),
                                       CPostProcessing::GetImageBuffer() + W * H * 3);
  EXPECT_EQ(shown, expected);
  CPostProcessing::FreeImageBuffers();
}

TEST_F(DockTest, SmallSliderMovesAndRepeatedPickerValuesDoNotMarkTheChainChanged) {
  auto dock = MakeDock();
  CPostProcessing pp;
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelRotate"))};
  dock->SetPostProcessing(&pp);
  HDRSlider* s = Slider(*dock, 0, 0);
  pp.m_vOperators[0].vParameters[0].pfValues[0] = s->relativeValue() + 0.0001f;
  Q_EMIT s->valueUpdated();
  EXPECT_FALSE(pp.m_bChanged);
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[0].pfValues[0], s->relativeValue());
  // A picker reporting its unchanged point.
  HDRPositionPicker* centre = dock->operatorWidgets(dock->GetOperatorIndexOfRow(0)).vpPosition[0];
  Q_EMIT centre->valueUpdated();
  EXPECT_FALSE(pp.m_bChanged);
  centre->setPosition(0.25f, 0.75f, 0);
  Q_EMIT centre->valueUpdated();
  EXPECT_TRUE(pp.m_bChanged);
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[3].pfValues[0], 0.25f);
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[3].pfValues[1], 0.75f);
}

TEST_F(DockTest, LayerModesGiveTheRowsTheirIcons) {
  auto dock = MakeDock();
  CPostProcessing pp;
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelExposureValue")), SPPOperator()};
  pp.m_vOperators[1] = Record(*dock, QStringLiteral("MP_calcPixelSharpen"));
  pp.m_vOperators[1].vParameters.clear();  // no layer row
  dock->SetPostProcessing(&pp);
  QComboBox* combo = dock->operatorWidgets(dock->GetOperatorIndexOfRow(0)).vpComboBox[0];
  const std::pair<int, const char*> cases[] = {
      {37, "Layer_02_lighten"}, {38, "Layer_03_lighten"}, {39, "Layer_04_lighten"}, {0, "Layer_00_normal"}};
  for (const auto& c : cases) {
    combo->setCurrentIndex(combo->findData(c.first));
    EXPECT_EQ(dock->m_pOperatorStackList->item(0)->data(Qt::UserRole + 1).toString(), QLatin1String(c.second));
    EXPECT_EQ(pp.m_vOperators[0].vParameters[2].pfValues[0], float(c.first));
  }
  EXPECT_EQ(dock->m_pOperatorStackList->item(1)->data(Qt::UserRole + 1).toString(),
            QStringLiteral("Layer_xx_impossible"));
  EXPECT_TRUE(dock->m_pOperatorStackList->item(1)->toolTip().contains(QStringLiteral("nicht verfügbar")));
}

TEST_F(DockTest, AnOperatorWithoutDefinitionShowsAReadOnlyPageAndKeepsItsRows) {
  auto dock = MakeDock();
  CPostProcessing pp;
  SPPOperator unknown;
  unknown.strKernel = QStringLiteral("MP_calcPixelNotInThisProgram");
  unknown.uiKernelHash = PPKernelHash(unknown.strKernel);
  unknown.bActive = true;
  SPPParameter row;
  row.pfValues[0] = 0.123f;
  unknown.vParameters = {row, row};
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelExposureValue")), unknown};
  dock->SetPostProcessing(&pp);
  // Until a row needs it the page stands nowhere on the dock.
  EXPECT_FALSE(dock->m_pUnavailablePage->isVisibleTo(dock.get()));
  dock->m_pOperatorStackList->setCurrentRow(1);
  EXPECT_EQ(dock->m_pOperatorPageStack->currentWidget(), dock->m_pUnavailablePage);
  EXPECT_TRUE(dock->m_pUnavailablePage->isVisibleTo(dock->m_pOperatorPageStack));
  EXPECT_EQ(dock->GetOperatorIndexOfRow(1), -1);
  // The first definition's controls do not reach the unknown record.
  HDRSlider* s = dock->operatorWidgets(0).vpSlider[0];
  s->setSliderValue(s->maximum());
  Q_EMIT s->valueUpdated();
  dock->resetOperator(dock->m_pOperatorStackList->item(1));
  EXPECT_FLOAT_EQ(pp.m_vOperators[1].vParameters[0].pfValues[0], 0.123f);
  EXPECT_EQ(pp.m_vOperators[1].strKernel, unknown.strKernel);
}

TEST_F(DockTest, APresetWithMoreRowsThanControlsKeepsTheSurplusRows) {
  auto dock = MakeDock();
  CPostProcessing pp;
  SPPOperator op = Record(*dock, QStringLiteral("MP_calcPixelReduceFog"));  // one slider
  SPPParameter extra;
  extra.eType = ePP_SLIDER;
  extra.pfValues[0] = 0.9f;
  op.vParameters.prepend(extra);
  op.vParameters.prepend(extra);
  op.vParameters[0].pfValues[0] = 0.3f;
  pp.m_vOperators = {op};
  dock->SetPostProcessing(&pp);
  HDRSlider* s = Slider(*dock, 0, 0);
  EXPECT_NEAR(s->relativeValue(), 0.3f, 0.01f);
  dock->resetOperator(dock->m_pOperatorStackList->item(0));
  ASSERT_EQ(pp.m_vOperators[0].vParameters.size(), op.vParameters.size());
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[0].pfValues[0], s->relativeDefaultValue());
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[1].pfValues[0], 0.9f);
  // And one with fewer rows than controls: the missing rows are not written.
  pp.m_vOperators[0].vParameters.clear();
  dock->SetPostProcessing(&pp);
  Q_EMIT Slider(*dock, 0, 0)->valueUpdated();
  EXPECT_TRUE(pp.m_vOperators[0].vParameters.isEmpty());
}

TEST_F(DockTest, ReorderingKeepsRowsAndRecordsPaired) {
  auto dock = MakeDock();
  CPostProcessing pp;
  const QStringList kernels{"MP_calcPixelExposureValue", "MP_calcPixelBasicTools", "MP_calcPixelLightShadow",
                            "MP_calcPixelReduceFog"};
  for (const QString& k : kernels) pp.m_vOperators.append(Record(*dock, k));
  dock->SetPostProcessing(&pp);
  _QListWidget* list = dock->m_pOperatorStackList;
  auto paired = [&] {
    if (list->count() != pp.m_vOperators.size()) return false;
    for (int r = 0; r < list->count(); ++r)
      if (list->item(r)->data(Qt::UserRole).toUInt() != pp.m_vOperators[r].uiKernelHash) return false;
    return true;
  };
  // Row 3 to the top.
  QVector<QListWidgetItem*> before = list->getAllItems();
  list->insertItem(0, list->takeItem(3));
  list->checkOrderChanged(before);
  EXPECT_TRUE(paired());
  EXPECT_EQ(pp.m_vOperators[0].strKernel, kernels[3]);
  EXPECT_EQ(pp.m_vOperators[1].strKernel, kernels[0]);
  // A drop that brings an item from elsewhere: the table is shorter than the rows.
  before = list->getAllItems();
  list->insertItem(1, new QListWidgetItem(*dock->m_aOperatorItems[5]));
  list->checkOrderChanged(before);
  EXPECT_TRUE(paired());
  EXPECT_EQ(list->count(), 4);
  // A drop that changes nothing emits no order change.
  int orders = 0;
  QObject::connect(list, &_QListWidget::orderChanged, [&] { ++orders; });
  list->checkOrderChanged(list->getAllItems());
  EXPECT_EQ(orders, 0);
}

TEST_F(DockTest, StackButtonsAndCategoryFilters) {
  auto dock = MakeDock();
  CPostProcessing pp;
  for (const char* k : {"MP_calcPixelExposureValue", "MP_calcPixelBasicTools", "MP_calcPixelLightShadow"})
    pp.m_vOperators.append(Record(*dock, QLatin1String(k)));
  dock->SetPostProcessing(&pp);
  dock->m_pFilterAllDeactivateButton->click();
  for (const SPPOperator& op : pp.m_vOperators) EXPECT_FALSE(op.bActive);
  dock->m_pFilterAllToggleButton->click();  // nothing selected: row 0 only
  EXPECT_TRUE(pp.m_vOperators[0].bActive);
  EXPECT_FALSE(pp.m_vOperators[1].bActive);
  EXPECT_EQ(dock->m_pOperatorStackGroupBox->title(), QStringLiteral("gewählte Filter (1/3)"));

  dock->m_pFilterPanoramaButton->setChecked(true);
  dock->m_pFilterAllButton->click();
  EXPECT_TRUE(dock->m_pFilterMaskButton->isChecked());
  EXPECT_TRUE(dock->m_pFilterPanoramaButton->isChecked());
  for (int r = 0; r < dock->m_pPostProcessListWidget->count(); ++r) {
    QListWidgetItem* item = dock->m_pPostProcessListWidget->item(r);
    const int d = dock->GetOperatorIndex(item->data(Qt::UserRole).toUInt());
    EXPECT_EQ(item->isHidden(), !dock->m_vOperatorDefinitions[d].bPano);
  }
  dock->m_pFilterNoneButton->click();
  EXPECT_FALSE(dock->m_pFilterExposureButton->isChecked());
  EXPECT_TRUE(dock->m_pPostProcessCollapsible->m_pTitleLabel->text().endsWith(
      QStringLiteral("(0/%1)").arg(ShippedPostProcessOperators())));
}

TEST_F(DockTest, FirstStartWritesTheToolbarFileAndTheModesShowTheirButtons) {
  const QString path = QDir::homePath() + QStringLiteral("/Vexo/pptoolbar.ini");
  QFile::remove(path);
  auto dock = MakeDock();
  {
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.allKeys().size(), PP_TOOLBAR_BUTTONS);
    const std::set<QString> off{"m_pToolbarVirtualDetailButton", "m_pToolbarColorModuleButton",
                                "m_pToolbarLUTButton", "m_pToolbarNeuralNetworkButton",
                                "m_pToolbarStencilPainterButton"};
    for (const SPPToolbarButton& b : kPPToolbarButtons)
      EXPECT_EQ(ini.value(QLatin1String(b.member)).toBool(), off.count(QLatin1String(b.member)) == 0) << b.member;
  }
  dock->show();
  // Finishing mode: the six finishing buttons.
  for (const SPPToolbarButton& b : kPPToolbarButtons)
    EXPECT_EQ(dock->toolbarButton(b.member)->isVisible(), b.bFinishing) << b.member;
  EXPECT_FALSE(dock->m_pOperatorStackGroupBox->isVisible());
  // Expert mode: the stack section, the parameter pages only with rows.
  dock->m_pExpertModeButton->click();
  EXPECT_FALSE(dock->m_pFinishModeButton->isChecked());
  EXPECT_TRUE(dock->toolbarButton("m_pToolbarChoosenEffectsButton")->isVisible());
  EXPECT_FALSE(dock->toolbarButton("m_pToolbarEffectParamsButton")->isVisible());
  EXPECT_FALSE(dock->toolbarButton("m_pToolbarSRButton")->isVisible());
  EXPECT_TRUE(dock->m_pOperatorStackGroupBox->isVisible());
  EXPECT_FALSE(dock->m_pOperatorPageStack->isVisible());
  CPostProcessing pp;
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelReduceFog"))};
  dock->SetPostProcessing(&pp);
  EXPECT_TRUE(dock->toolbarButton("m_pToolbarEffectParamsButton")->isVisible());
  EXPECT_TRUE(dock->m_pOperatorPageStack->isVisible());
  EXPECT_FALSE(dock->m_pPostProcessCollapsible->isVisible());
  // A click on the checked expert button keeps it checked.
  dock->m_pExpertModeButton->click();
  EXPECT_TRUE(dock->m_pExpertModeButton->isChecked());
  // All off, then one click: every key false but the clicked one.
  dock->m_pToolbarAllOffButton->click();
  dock->toolbarButton("m_pToolbarChoosenEffectsButton")->click();
  QSettings ini(path, QSettings::IniFormat);
  for (const SPPToolbarButton& b : kPPToolbarButtons)
    EXPECT_EQ(ini.value(QLatin1String(b.member)).toBool(),
              std::string(b.member) == "m_pToolbarChoosenEffectsButton")
        << b.member;
}

TEST_F(DockTest, AMissingToolbarKeyTakesItsDefault) {
  const QString path = QDir::homePath() + QStringLiteral("/Vexo/pptoolbar.ini");
  QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
  QFile::remove(path);  // another test of this process may have written every key
  {
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("m_pToolbarSRButton"), false);
    ini.setValue(QStringLiteral("m_pToolbarRadarButton"), true);
  }
  const SPPToolbarStates states = ReadPPToolbarStates(path);
  ASSERT_GT(PP_TOOLBAR_BUTTONS, 2);
  for (int i = 0; i < PP_TOOLBAR_BUTTONS; ++i) {
    const std::string m = kPPToolbarButtons[i].member;
    const bool expected = m == "m_pToolbarSRButton"      ? false
                          : m == "m_pToolbarRadarButton" ? true
                                                         : kPPToolbarButtons[i].bDefault;
    EXPECT_EQ(states.checked[size_t(i)], expected) << m;
  }
}

TEST_F(DockTest, RealTimePlaybackRestoresTheEngineAfterEscape) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/Addons/xml")));
  {
    QFile f(folder.path() + QStringLiteral("/Addons/xml/tex.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<operators><operator visible=\"1\" version=\"0\" name=\"Textur\" kernel=\"MP_calcPixelVignette\" "
        "type=\"artwork\"><slider visible=\"1\" min=\"900\" max=\"917\" default=\"0.25\" hastexture=\"1\"/>"
        "<combo visible=\"1\"/><geometry visible=\"1\"/></operator></operators>");
  }
  host.addons = {{0, QStringLiteral("tex.xml")}};
  host.m_bPreviewMode = true;
  auto dock = MakeDock(folder.path() + QStringLiteral("/"));
  CPostProcessing pp;
  pp.m_vOperators = {Record(*dock, QStringLiteral("MP_calcPixelVignette"))};
  dock->SetPostProcessing(&pp);
  const SOperatorWidgets& w = dock->operatorWidgets(dock->GetOperatorIndexOfRow(0));
  ASSERT_EQ(w.vpTextureButton.size(), 1);
  EXPECT_TRUE(w.vpSlider[0]->isHidden());
  QObject::connect(w.vpTextureButton[0], &QPushButton::clicked, dock.get(),
                   &HDRPostProcessingDockWidget::sliderButtonPressed);
  const float multiplier = MP_UI_GetCPULoopStepMultiplier(), exponent = MP_UI_GetKernelExponent();
  const float start = w.vpSlider[0]->relativeValue();
  float during = 1.0f, highest = 0.0f;
  QObject::connect(dock.get(), &IPostProcessingDock::updateCurrentPostProcessing, [&] {
    during = std::min(during, MP_UI_GetCPULoopStepMultiplier());
    highest = std::max(highest, pp.m_vOperators[0].vParameters[0].pfValues[0]);
    if (updates == 100) MP_UI_SetPreviewCancelRequest(1);  // Escape
  });
  w.vpTextureButton[0]->click();
  EXPECT_FLOAT_EQ(during, 0.45f);
  EXPECT_GE(updates, 100);
  EXPECT_LT(updates, 110);
  EXPECT_GT(highest, start);
  EXPECT_EQ(MP_UI_GetRealtimePreviewRunning(), 0);
  EXPECT_FLOAT_EQ(MP_UI_GetCPULoopStepMultiplier(), multiplier);
  EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), exponent);
  EXPECT_FLOAT_EQ(w.vpSlider[0]->relativeValue(), start);
  EXPECT_FLOAT_EQ(pp.m_vOperators[0].vParameters[0].pfValues[0], start);
  EXPECT_TRUE(pp.m_bPanelChanged);
  MP_UI_SetPreviewCancelRequest(0);
}

// The chain changes as a whole (a preset, remove-all, a drop): a double
// click or "add" on a picker list, and "copy" on the stack, change nothing.
TEST_F(DockTest, PickerListsAddAndStackCopyChangeNothing) {
  auto dock = MakeDock();
  CPostProcessing pp;
  pp.m_vOperators.append(dock->m_vOperatorDefinitions[0].op);
  dock->SetPostProcessing(&pp);
  ASSERT_EQ(dock->m_pOperatorStackList->count(), 1);
  pp.m_bChanged = false;
  for (HDRTonemappingListWidget* list : {static_cast<HDRTonemappingListWidget*>(dock->m_pPostProcessListWidget),
                                         static_cast<HDRTonemappingListWidget*>(dock->m_pTonemappingListWidget)}) {
    if (list->count() == 0) continue;
    Q_EMIT list->itemDoubleClicked(list->item(0));
    Q_EMIT list->contextItemAdd(list->item(0));
  }
  ASSERT_GT(dock->m_pPostProcessListWidget->count(), 0);
  Q_EMIT dock->m_pOperatorStackList->itemContextCopyClicked(dock->m_pOperatorStackList->item(0));
  EXPECT_EQ(pp.m_vOperators.size(), 1);
  EXPECT_EQ(dock->m_pOperatorStackList->count(), 1);
  EXPECT_FALSE(pp.m_bChanged);
  EXPECT_EQ(updates, 0);
}

TEST(DockBlendModes, ListsEveryModeOnceWithSeparatorsAndAppendsWithoutClearing) {
  HDRPostProcessingDockWidget::FillBlendModeComboBox(nullptr);
  QComboBox combo;
  HDRPostProcessingDockWidget::FillBlendModeComboBox(&combo);
  ASSERT_EQ(combo.count(), 61);
  std::multiset<int> modes;
  int separators = 0;
  for (int i = 0; i < combo.count(); ++i) {
    if (combo.itemText(i).isEmpty()) {
      ++separators;
      continue;
    }
    EXPECT_TRUE(combo.itemText(i).startsWith(QStringLiteral("Blendmode "))) << i;
    modes.insert(combo.itemData(i).toInt());
  }
  EXPECT_EQ(separators, 11);
  std::multiset<int> expected;
  for (int m = 0; m <= 47; ++m) expected.insert(m);
  expected.insert(82);
  expected.insert(83);
  EXPECT_EQ(modes, expected);
  // The row index is never the mode.
  EXPECT_EQ(combo.itemText(5), QStringLiteral("Blendmode Addieren"));
  EXPECT_EQ(combo.itemData(5).toInt(), 45);
  EXPECT_EQ(combo.itemText(60), QString::fromUtf8("Blendmode kein Blaukanal"));
  HDRPostProcessingDockWidget::FillBlendModeComboBox(&combo);
  EXPECT_EQ(combo.count(), 122);
  EXPECT_EQ(combo.itemData(61 + 5).toInt(), 45);
}

TEST(DockAreaStyles, ColoursFollowThemeColourOne) {
  struct SCase {
    int theme;
    QColor accent, light;
  } cases[] = {
      {0x000000, QColor(38, 50, 38), QColor(88, 114, 88)},
      {0xFFFFFF, QColor(204, 215, 204), QColor(139, 165, 139)},
      {0x204060, QColor(59, 91, 101), QColor(95, 127, 108)},
  };
  for (const SCase& c : cases) {
    const SPPAreaColours got = PPAreaColours(c.theme);
    EXPECT_EQ(got.accent, c.accent) << std::hex << c.theme;
    EXPECT_EQ(got.light, c.light) << std::hex << c.theme;
    EXPECT_EQ(got.hover, QColor(122, 157, 122));
    EXPECT_EQ(got.normal, QColor(111, 143, 111));
  }
}

namespace {

class FakeMainWindow : public testsupport::CFreshMainWindowLink {
 public:
  QWidget* mainWindowWidget() override { return &widget; }
  QWidget widget;
};

class ThemeEngine : public GUI::IEngineLink {
 public:
  int screenWidth() const override { return 1920; }
  int screenHeight() const override { return 1080; }
  void setThemeColor(int, int) override {}
  int themeColor1() const override { return 0x000000; }
  void setThemeFactor(float) override {}
  float unitKernelMultiplier() const override { return 1.0f; }
  void setLastSliderValue(float) override {}
};

// The checked and the normal colour of a button's area style.
std::pair<QString, QString> CheckedAndNormal(const QPushButton* b) {
  const QString sheet = b->styleSheet();
  auto colourAfter = [&](const QString& selector) {
    const int at = sheet.indexOf(selector + QStringLiteral(" { background-color: "));
    if (at < 0) return QString();
    const int from = at + selector.size() + 21;
    return sheet.mid(from, sheet.indexOf(QLatin1Char(';'), from) - from);
  };
  return {colourAfter(QStringLiteral("QPushButton:checked")), colourAfter(QStringLiteral("QPushButton"))};
}

}  // namespace

TEST_F(DockTest, AreaStylesColourThePanelsOnlyOnceTheMainWindowExists) {
  auto dock = MakeDock();
  CSRPanel& sr = *dock->m_pSRPanel;
  QPushButton original, train, type1, parameter;
  QLabel lutImage;
  dock->m_pNNLoadOriginalImageButton = &original;
  dock->m_pNNTrainButton = &train;
  dock->m_pLUTType1Button = &type1;
  dock->m_pLUTParameterButton = &parameter;
  dock->m_pLUTImageLabel = &lutImage;
  const QString subPixel64 = sr.m_pSRSubPixelButton[3]->styleSheet();
  dock->UpdateAreaStyleSheets();  // no main window: nothing
  EXPECT_TRUE(original.styleSheet().isEmpty());
  EXPECT_TRUE(lutImage.styleSheet().isEmpty());

  GUI::CScopedGuiServices context;
  FakeMainWindow window;
  ThemeEngine engine;
  context.services.pMainWindow = &window;
  context.services.pEngine = &engine;
  dock->UpdateAreaStyleSheets();
  const QString a = QStringLiteral("rgb(38, 50, 38)"), n = QStringLiteral("rgb(111, 143, 111)"),
                h = QStringLiteral("rgb(122, 157, 122)");
  struct SCase {
    const char* what;
    QPushButton* button;
    QString checked, normal;
  } cases[] = {
      {"S1 save", sr.m_pSRSaveButton, a, n},
      {"S1 plus", sr.m_pSRFotoSettingsPlusButton, a, n},
      {"S2 load training image", sr.m_pSRLoadTrainImageButton, n, a},
      {"S2 mono", sr.m_pSRModeMonoButton, n, a},
      {"S2 gamma", sr.m_pSRGammaAliasButton[8], n, a},
      {"S2 size", sr.m_pSRZoomSizeButton[5], n, a},
      {"S2 network", &original, n, a},
      {"S3 train", &train, a, n},
      {"S2 LUT type", &type1, n, a},
      {"S3 LUT parameter", &parameter, a, n},
  };
  for (const SCase& c : cases) {
    ASSERT_NE(c.button, nullptr) << c.what;
    EXPECT_EQ(CheckedAndNormal(c.button), std::make_pair(c.checked, c.normal)) << c.what;
  }
  EXPECT_TRUE(train.styleSheet().contains(QStringLiteral("QPushButton:hover { background-color: ") + h));
  EXPECT_EQ(lutImage.styleSheet(), QStringLiteral("border: 2px solid rgb(111, 143, 111);"));
  // A super-sampling button the scheme does not name keeps its own sheet.
  EXPECT_EQ(sr.m_pSRSubPixelButton[3]->styleSheet(), subPixel64);
}

// The program loads its shipped presets with the dock in place, so every
// operator of every preset must be one the dock defines.
TEST_F(DockTest, EveryShippedPresetLoadsWithTheDocksOwnDefinitions) {
  auto dock = MakeDock();
  ASSERT_EQ(AppServices().pPostProcessingDock, dock.get());
  const QDir folder(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
  const QStringList files = folder.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 8);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const QSettings raw(folder.filePath(name), QSettings::IniFormat);
    int written = 0;
    for (const QString& group : raw.childGroups()) {
      if (!group.startsWith(QLatin1String("Operator_"))) continue;
      ++written;
      EXPECT_TRUE(dock->HasOperatorKernel(raw.value(group + QStringLiteral("/Kernel")).toString()));
    }
    CPostProcessing preset;
    preset.SetFilePath(folder.filePath(name));
    testing::internal::CaptureStdout();
    const bool loaded = preset.LoadPreset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(out.find("Missing Effect"), std::string::npos) << out;
    EXPECT_TRUE(preset.GetLoadProblems().isEmpty()) << preset.GetLoadProblems().join('\n').toStdString();
    EXPECT_EQ(preset.m_vOperators.size(), written);
  }
}

TEST_F(DockTest, TheStencilSectionKeepsItsOpenStateInCollapsiblesIni) {
  QTemporaryDir folder;
  const QString ini = folder.path() + QStringLiteral("/collapsibles.ini");
  const QString key = QStringLiteral("PostProcessingDock/StencilPainter");
  auto dock = MakeDock();
  dock->SetSettingsFolder(folder.path() + QStringLiteral("/"));
  HDRCollapsible* section = dock->toolWindowPanels()->m_pStencilCollapsible;
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(static_cast<QGroupBox*>(section), dock->toolWindowPanels()->m_pStencilGroupBox);
  // Nothing stored: the section stays as built.
  dock->LoadStencilPainterSettings();
  EXPECT_TRUE(section->IsOpened());
  EXPECT_FALSE(QFile::exists(ini));
  QSettings(ini, QSettings::IniFormat).setValue(key, false);
  dock->LoadStencilPainterSettings();
  EXPECT_FALSE(section->IsOpened());
  EXPECT_FALSE(dock->toolWindowPanels()->m_pStencilOpenButton->isVisibleTo(dock.get()));
  section->collapseClicked();
  dock->SaveStencilPainterSettings();
  EXPECT_TRUE(QSettings(ini, QSettings::IniFormat).value(key).toBool());
  // Without a settings folder nothing is read or written.
  auto other = MakeDock();
  other->SaveStencilPainterSettings();
  other->LoadStencilPainterSettings();
  EXPECT_TRUE(other->toolWindowPanels()->m_pStencilCollapsible->IsOpened());
}

// The grain and time-of-day operators of two shipped presets: their controls
// give the rows the kernels read (sliders, then the masking curve).
// The geometry operators' controls carry their own tool-tip keys.
TEST(DockDefinitions, TheGeometryOperatorsCarryTheirToolTipKeys) {
  const SPPDefinitionFile file = ShippedFileAsWritten();
  const std::pair<const char*, QStringList> cases[] = {
      {"MP_calcPixelRotate",
       {"tooltip GE Drehung Winkel", "tooltip GE Drehung Twist", "tooltip GE Drehung Zoom",
        "tooltip GE Drehung Zentrum", "tooltip LayerEffekt Combo", "tooltip Geometry"}},
      {"MP_calcPixelLensCorrection",
       {"tooltip GE Linsenkorrektur Stärke", "tooltip GE Linsenkorrektur position", "tooltip LayerEffekt Combo",
        "tooltip Geometry"}},
      {"MP_calcPixelDissolve",
       {"tooltip GE Dissolve Radius", "tooltip GE Dissolve Zufall", "tooltip GE Dissolve Glättung",
        "tooltip LayerEffekt Combo", "tooltip Geometry"}},
  };
  for (const auto& [kernel, keys] : cases) {
    const QLatin1String name(kernel);  // clang 14 cannot capture a structured binding
    const auto it = std::find_if(file.operators.begin(), file.operators.end(),
                                 [&](const SPPOperatorDefinition& d) { return d.strKernel == name; });
    ASSERT_NE(it, file.operators.end()) << kernel;
    QStringList tips;
    for (const SPPControlDefinition& control : it->controls) tips << control.strTooltip;
    EXPECT_EQ(tips, keys) << kernel;
  }
}

TEST_F(DockTest, TheGrainAndDaytimeDefinitionsMatchTheirKernelsRows) {
  const SPPDefinitionFile file = ShippedFile();
  struct SSlider {
    const char* name;
    int min, max;
    double relativeDefault;
  };
  struct SCase {
    const char* kernel;
    std::vector<SSlider> sliders;
    uint splineCategory, splinePreset;
  } cases[] = {{"MP_calcPixelAddGrain", {{"Körnung", 0, 100, 0.50}, {"Glättung", 0, 100, 0.10}}, 1, 1},
               {"MP_calcPixelDaytime", {{"Uhrzeit", 0, 24, 0.65}}, 1, 10}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.kernel);
    const auto it =
        std::find_if(file.operators.begin(), file.operators.end(),
                     [&](const SPPOperatorDefinition& d) { return d.strKernel == QLatin1String(c.kernel); });
    ASSERT_NE(it, file.operators.end());
    EXPECT_TRUE(it->bLoadable);
    ASSERT_EQ(it->count(EPPControl::eSlider), int(c.sliders.size()));
    EXPECT_EQ(it->count(EPPControl::eSpline), 1);
    EXPECT_EQ(it->count(EPPControl::eCombo), 1);
    EXPECT_EQ(it->count(EPPControl::eGeometry), 1);
    size_t s = 0;
    for (const SPPControlDefinition& control : it->controls) {
      if (control.eKind == EPPControl::eSpline) {
        EXPECT_EQ(control.uiCategory, c.splineCategory);
        EXPECT_EQ(control.uiPreset, c.splinePreset);
      }
      if (control.eKind != EPPControl::eSlider) continue;
      EXPECT_EQ(control.strName, QString::fromUtf8(c.sliders[s].name));
      EXPECT_EQ(control.iMin, c.sliders[s].min);
      EXPECT_EQ(control.iMax, c.sliders[s].max);
      EXPECT_FLOAT_EQ(float(control.dDefault), float(c.sliders[s].relativeDefault));  // the table holds floats
      EXPECT_TRUE(control.bShown);
      ++s;
    }
  }
}

// --- Parameter pages built on first need ---------------------------------------------------

namespace {

// What a page shows of each control, in creation order: its class, state,
// size, tip and the values it holds.
QStringList PageFingerprint(QWidget* page) {
  QStringList out;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    QString s = QString::fromLatin1(w->metaObject()->className()) +
                QStringLiteral(" hidden %1 enabled %2 hint %3x%4 height %5..%6 tip %7")
                    .arg(w->isHidden())
                    .arg(w->isEnabled())
                    .arg(w->sizeHint().width())
                    .arg(w->sizeHint().height())
                    .arg(w->minimumHeight())
                    .arg(w->maximumHeight())
                    .arg(w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) s += QStringLiteral(" text ") + b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) s += QStringLiteral(" text ") + l->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
      s += QStringLiteral(" item %1 of %2").arg(c->currentIndex()).arg(c->count());
    if (auto* b = qobject_cast<QSpinBox*>(w))
      s += QStringLiteral(" %1 in %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
    if (auto* b = qobject_cast<QDoubleSpinBox*>(w))
      s += QStringLiteral(" %1 in %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
    if (auto* b = qobject_cast<QAbstractSlider*>(w))
      s += QStringLiteral(" %1 in %2..%3").arg(b->value()).arg(b->minimum()).arg(b->maximum());
    out << s;
  }
  return out;
}

// The shipped definitions by page index of the dock.
std::map<int, SPPOperatorDefinition> DefinitionsByPage(HDRPostProcessingDockWidget& dock) {
  std::map<int, SPPOperatorDefinition> pages;
  for (const SPPOperatorDefinition& def : ShippedFile().operators)
    if (def.bLoadable) pages[dock.GetOperatorIndex(PPKernelHash(def.strKernel))] = def;
  return pages;
}

bool Shows(const SPPOperatorDefinition& def, EPPControl kind) {
  return std::any_of(def.controls.begin(), def.controls.end(),
                     [&](const SPPControlDefinition& c) { return c.eKind == kind && c.bShown; });
}

QString OperatorTipOf(const QString& key) { return GUI::ToolTip("PPOperators.xml", key.toUtf8().constData()); }

}  // namespace

TEST_F(DockTest, AFreshDockBuildsFewPagesAndAPageBuiltOnDemandIsItsDefinition) {
  for (int slot = 0; slot < 1360; ++slot) MP_UI_SetTextureWanted(slot, 0);
  auto dock = MakeDock();
  const std::map<int, SPPOperatorDefinition> defs = DefinitionsByPage(*dock);
  ASSERT_EQ(int(defs.size()), dock->operatorPageCount());
  // Every slot a texture slider offers is wanted, its page built or not.
  int wanted = 0;
  for (const auto& [k, def] : defs)
    for (const SPPControlDefinition& c : def.controls)
      if (c.eKind == EPPControl::eSlider && c.bTexture)
        for (int slot = std::max(0, c.iMin); slot <= c.iMax && slot < 1360; ++slot) {
          EXPECT_EQ(MP_UI_GetTextureWanted(slot), 1) << slot;
          ++wanted;
        }
  EXPECT_GT(wanted, 0);
  std::vector<int> unbuilt;
  for (int k = 0; k < dock->operatorPageCount(); ++k)
    if (!dock->operatorControlsBuilt(k)) unbuilt.push_back(k);
  // The first page (it shows with the dock) and the few that size the stack.
  EXPECT_TRUE(dock->operatorControlsBuilt(0));
  EXPECT_GE(unbuilt.size(), 300u);
  EXPECT_TRUE(std::any_of(dock->startupLog().begin(), dock->startupLog().end(), [&](const QString& l) {
    return l.startsWith(QLatin1String(" early ")) &&
           l.endsWith(QStringLiteral(" (%1 of %2 pages)")
                          .arg(dock->operatorPageCount() - int(unbuilt.size()))
                          .arg(dock->operatorPageCount()));
  }));
  const QSize stack = dock->m_pOperatorPageStack->sizeHint();
  // Every page, those built at start and those built now, as its definition says.
  int labelPages = 0, textureButtons = 0;
  for (int k = 0; k < dock->operatorPageCount(); ++k) {
    const SPPOperatorDefinition& def = defs.at(k);
    const SOperatorWidgets& w = dock->operatorWidgets(k);
    ASSERT_TRUE(dock->operatorControlsBuilt(k));
    const std::string name = def.strKernel.toStdString();
    EXPECT_EQ(w.vpComboBox.size(), def.count(EPPControl::eCombo)) << name;
    EXPECT_EQ(w.vpSpinBox.size(), def.count(EPPControl::eCombo)) << name;
    EXPECT_EQ(w.vpSlider.size(), def.count(EPPControl::eSlider)) << name;
    EXPECT_EQ(w.vpPosition.size(), def.count(EPPControl::ePosition)) << name;
    EXPECT_EQ(w.vpLine.size(), def.count(EPPControl::eLine)) << name;
    EXPECT_EQ(w.vpSpline.size(), def.count(EPPControl::eSpline)) << name;
    EXPECT_EQ(w.vpColor.size(), def.count(EPPControl::eColor)) << name;
    EXPECT_EQ(w.vpGeometry.size(), def.count(EPPControl::eGeometry)) << name;
    int slider = 0, picker[PP_CONTROL_KINDS] = {}, textures = 0;
    for (const SPPControlDefinition& c : def.controls) {
      if (c.eKind == EPPControl::eSlider) {
        HDRSlider* s = w.vpSlider[slider++];
        // A tip without a body takes the slider's own hint on dragging.
        const QString tip = OperatorTipOf(c.strTooltip);
        if (tip.endsWith(QLatin1String("</H4><p></p>")))
          EXPECT_TRUE(s->toolTip().startsWith(tip.chopped(4))) << name;
        else EXPECT_EQ(s->toolTip(), tip) << name;
        EXPECT_EQ(s->minimum(), c.iMin) << name;
        EXPECT_EQ(s->maximum(), std::max(c.iMin, c.iMax)) << name;
        // The start position as the definitions place it, the reset position
        // the relative default gives.
        const int top = std::max(c.iMin, c.iMax);
        EXPECT_EQ(s->intValue(), PPSliderInitialPosition(c.iMin, top, c.dDefault)) << name;
        EXPECT_EQ(s->defaultValue(), c.iMin + int(float(top - c.iMin) * float(c.dDefault))) << name;
        EXPECT_EQ(s->isHidden(), !c.bShown || c.bTexture) << name;
        if (c.bTexture) {
          EXPECT_EQ(w.vpTextureSlider[textures], s) << name;
          EXPECT_EQ(w.vpTextureButton[textures++]->isHidden(), !c.bShown) << name;
        }
      } else if (c.eKind == EPPControl::eCombo) {
        EXPECT_EQ(w.vpComboBox[picker[int(c.eKind)]]->isHidden(), !c.bShown) << name;
        EXPECT_EQ(w.vpComboBox[picker[int(c.eKind)]++]->count(), c.bShown ? 61 : 0) << name;
      } else if (c.eKind != EPPControl::eGeometry) {
        const auto& list = c.eKind == EPPControl::ePosition ? w.vpPosition
                           : c.eKind == EPPControl::eLine   ? w.vpLine
                           : c.eKind == EPPControl::eSpline ? w.vpSpline
                                                            : w.vpColor;
        HDRPositionPicker* p = list[picker[int(c.eKind)]++];
        EXPECT_EQ(p->toolTip(), OperatorTipOf(c.strTooltip)) << name;
        EXPECT_EQ(p->isHidden(), !c.bShown) << name;
      }
    }
    EXPECT_EQ(w.vpTextureButton.size(), textures) << name;
    textureButtons += textures;
    const QList<QLabel*> labels =
        dock->m_pOperatorPageStack->widget(k)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const bool label = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
      return l->text() == QStringLiteral("keine Parameter verfügbar");
    });
    const bool controls = def.count(EPPControl::eSlider) + def.count(EPPControl::ePosition) +
                                  def.count(EPPControl::eLine) + def.count(EPPControl::eSpline) +
                                  def.count(EPPControl::eColor) >
                              0 ||
                          Shows(def, EPPControl::eCombo) || Shows(def, EPPControl::eGeometry);
    EXPECT_EQ(label, !controls) << name;
    labelPages += label ? 1 : 0;
    // Its rows at their defaults are those the definition's controls give.
    EXPECT_EQ(dock->defaultRows(k).size(), def.controls.size()) << name;
  }
  EXPECT_EQ(labelPages, 1);
  EXPECT_GT(textureButtons, 0);
  // With every page built the stack keeps the size the early pages gave it.
  EXPECT_EQ(dock->m_pOperatorPageStack->sizeHint(), stack);
}

TEST_F(DockTest, APageBuiltAfterThePostProcessingACopiedGeometryAndAModeIsLikeOneBuiltBefore) {
  // g: the stack's row whose geometry is copied; k: the page compared.
  int g = -1, k = -1;
  {
    auto dock = MakeDock();
    for (const auto& [page, def] : DefinitionsByPage(*dock)) {
      if (dock->operatorControlsBuilt(page) || !Shows(def, EPPControl::eGeometry)) continue;
      if (g < 0) g = page;
      else if (k < 0 && Shows(def, EPPControl::ePosition)) k = page;
    }
  }
  ASSERT_GE(g, 0);
  ASSERT_GE(k, 0);
  PositionPickerContext().currentImage = QImage(400, 300, QImage::Format_RGB32);
  auto page = [&](bool builtFirst) {
    auto dock = MakeDock();
    EXPECT_FALSE(dock->operatorControlsBuilt(k));
    if (builtFirst) dock->operatorWidgets(k);
    CPostProcessing pp;
    pp.m_vOperators = {Record(*dock, dock->m_vOperatorDefinitions[g].op.strKernel)};
    dock->SetPostProcessing(&pp);
    for (QPushButton* copy : dock->operatorWidgets(g).vpGeometryCopyButton)
      if (copy) {
        copy->click();
        break;
      }
    dock->m_pExpertModeButton->click();
    EXPECT_EQ(dock->operatorControlsBuilt(k), builtFirst);
    const SOperatorWidgets& w = dock->operatorWidgets(k);
    EXPECT_TRUE(std::any_of(w.vpGeometryPasteButton.begin(), w.vpGeometryPasteButton.end(),
                            [](QPushButton* b) { return b && b->isEnabled(); }));
    const QList<QSpinBox*> spins = w.vpPosition[0]->findChildren<QSpinBox*>();
    EXPECT_TRUE(std::any_of(spins.begin(), spins.end(), [](QSpinBox* s) { return s->maximum() == 400; }));
    return PageFingerprint(dock->m_pOperatorPageStack->widget(k));
  };
  const QStringList before = page(true), after = page(false);
  PositionPickerContext().currentImage = QImage();
  EXPECT_GT(before.size(), 10);
  EXPECT_EQ(after, before);
}

TEST_F(DockTest, APresetSetsPagesNeverShownAndTheStackReadsBackItsValues) {
  auto dock = MakeDock();
  // Four operators with shown sliders and blend mode whose pages are not built.
  QStringList kernels;
  for (const auto& [k, def] : DefinitionsByPage(*dock))
    if (kernels.size() < 4 && !dock->operatorControlsBuilt(k) && Shows(def, EPPControl::eCombo) &&
        def.count(EPPControl::eSlider) >= 2 && Shows(def, EPPControl::eSlider))
      kernels << def.strKernel;
  ASSERT_EQ(kernels.size(), 4);
  const std::map<int, SPPOperatorDefinition> defs = DefinitionsByPage(*dock);
  CPostProcessing pp;
  for (int i = 0; i < 4; ++i) {
    const int k = dock->GetOperatorIndex(PPKernelHash(kernels[i]));
    SPPOperator op = dock->m_vOperatorDefinitions[k].op;
    // The rows as a preset file gives them, without building the page.
    SPPOperatorDefinition def = defs.at(k);
    for (const SPPControlDefinition* c : PPControlsByRow(def)) {
      SPPParameter row;
      row.eType = c->eKind == EPPControl::eSlider     ? ePP_SLIDER
                  : c->eKind == EPPControl::eCombo    ? ePP_LAYER
                  : c->eKind == EPPControl::ePosition ? ePP_POSITION
                  : c->eKind == EPPControl::eLine     ? ePP_LINE
                  : c->eKind == EPPControl::eSpline   ? ePP_SPLINE
                  : c->eKind == EPPControl::eColor    ? ePP_COLOR
                                                      : ePP_GEO;
      op.vParameters.append(row);
    }
    int sliders = 0;
    for (SPPParameter& row : op.vParameters) {
      if (row.eType == ePP_SLIDER) row.pfValues[0] = 0.2f + 0.1f * float(i) + 0.05f * float(sliders++);
      if (row.eType == ePP_LAYER) {
        row.pfValues[0] = 37.0f + float(i);
        row.pfValues[1] = 40.0f + float(i);
      }
    }
    pp.m_vOperators.append(op);
  }
  const QVector<SPPOperator> preset = pp.m_vOperators;
  dock->SetPostProcessing(&pp);
  // The first and last rows were shown on loading; the middle ones never.
  ASSERT_FALSE(dock->operatorControlsBuilt(dock->GetOperatorIndexOfRow(1)));
  ASSERT_FALSE(dock->operatorControlsBuilt(dock->GetOperatorIndexOfRow(2)));
  for (int row = 0; row < 4; ++row) {
    dock->m_pOperatorStackList->setCurrentRow(row);
    const int k = dock->GetOperatorIndexOfRow(row);
    EXPECT_EQ(dock->m_pOperatorPageStack->currentIndex(), k);
    const SOperatorWidgets& w = dock->operatorWidgets(k);
    int slider = 0;
    for (const SPPParameter& r : preset[row].vParameters) {
      if (r.eType == ePP_SLIDER) {
        HDRSlider* s = w.vpSlider[slider++];
        EXPECT_NEAR(s->relativeValue(), r.pfValues[0], 1.0f / float(std::max(1, s->maximum() - s->minimum())))
            << row;
      } else if (r.eType == ePP_LAYER) {
        EXPECT_EQ(w.vpComboBox[0]->currentData().toInt(), int(r.pfValues[0])) << row;
        EXPECT_DOUBLE_EQ(w.vpSpinBox[0]->value(), double(r.pfValues[1])) << row;
      }
    }
  }
  // Showing the pages changed no record; a control read back gives its row.
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < preset[row].vParameters.size(); ++i)
      EXPECT_EQ(pp.m_vOperators[row].vParameters[i].pfValues, preset[row].vParameters[i].pfValues) << row;
  dock->m_pOperatorStackList->setCurrentRow(2);
  const SOperatorWidgets& w = dock->operatorWidgets(dock->GetOperatorIndexOfRow(2));
  Q_EMIT w.vpSpinBox[0]->valueChanged(w.vpSpinBox[0]->value());
  Q_EMIT w.vpSlider[1]->valueUpdated();
  const int layerRow = int(std::find_if(preset[2].vParameters.begin(), preset[2].vParameters.end(),
                                        [](const SPPParameter& r) { return r.eType == ePP_LAYER; }) -
                           preset[2].vParameters.begin());
  EXPECT_FLOAT_EQ(pp.m_vOperators[2].vParameters[layerRow].pfValues[0], 39.0f);
  EXPECT_FLOAT_EQ(pp.m_vOperators[2].vParameters[layerRow].pfValues[1], 42.0f);
  EXPECT_NEAR(pp.m_vOperators[2].vParameters[1].pfValues[0], preset[2].vParameters[1].pfValues[0], 0.02f);
}
