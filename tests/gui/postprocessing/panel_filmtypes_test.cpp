// The film-type file and panel: which entries the file yields, the shipped
// file, the panel's slots and its variant browser.

#include <QComboBox>
#include <QTemporaryDir>

#include <thread>

#include "core/parameters.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/panel_filmtypes.h"
#include "postprocessing/pp_operator.h"

namespace {

using panel_test::PanelTest;

QByteArray Doc(const QString& body) { return ("<filmtypes>" + body + "</filmtypes>").toUtf8(); }

QString Entry(const QString& name, const QString& extra = QString()) {
  return QStringLiteral("<operator visible=\"1\" name=\"%1\" %2/>").arg(name, extra);
}

struct SFileCase {
  const char* what;
  QByteArray xml;
  QStringList combo;  // entry names, "-" for a separator
  QString log;
  bool parseError;
};

TEST(FilmTypeFile, EntriesNumbersAndLogLine) {
  const SFileCase cases[] = {
      {"visible, version and separator rules",
       Doc(Entry("Alpha") + "<operator visible=\"0\" name=\"Beta\"/>" + Entry("My Separator") +
           Entry("Gamma", "version=\"301\"") + Entry("Delta")),
       {"Alpha", "-", "Delta"},
       "filmtypes: Alpha, My Separator, Delta, ",
       false},
      {"a lower-case separator word makes a film type",
       Doc(Entry("a separator line")),
       {"a separator line"},
       "filmtypes: a separator line, ",
       false},
      {"a missing visible attribute does not count",
       Doc("<operator name=\"X\"/>" + Entry("Y", "version=\"abc\"")),
       {"Y"},
       "filmtypes: Y, ",
       false},
      {"entries nested deeper count, the document element does not",
       "<operator visible=\"1\" name=\"Root\"><group>" + Entry("Inner").toUtf8() + "</group></operator>",
       {"Inner"},
       "filmtypes: Inner, ",
       false},
      {"a parse error keeps what was read before it",
       Doc(Entry("First") + "<operator visible=\"1\" name=\"Broken\""),
       {"First"},
       "filmtypes: First, ",
       true},
      {"an empty file gives nothing", QByteArray(), {}, "filmtypes: ", true},
  };
  for (const SFileCase& c : cases) {
    const SFilmTypFile f = ReadFilmTypes(c.xml);
    QStringList combo;
    int number = 0;
    for (const SFilmTypEntry& e : f.entries) {
      combo << (e.bSeparator ? QStringLiteral("-") : e.strName);
      if (!e.bSeparator) {
        EXPECT_EQ(e.iNumber, number++) << c.what;
      }
    }
    EXPECT_EQ(combo, c.combo) << c.what;
    EXPECT_EQ(f.values.size(), number) << c.what;
    EXPECT_EQ(f.strLog, c.log) << c.what;
    EXPECT_EQ(f.bParseError, c.parseError) << c.what;
  }
}

TEST(FilmTypeFile, ValuesInAttributeOrderMissingOnesZero) {
  QString attrs;
  for (int i = 0; i < PP_FILMTYPE_VALUES; ++i)
    attrs += QStringLiteral("%1=\"%2\" ").arg(kFilmTypAttributes[i]).arg(i + 1);
  const SFilmTypFile f = ReadFilmTypes(Doc(Entry("Full", attrs) + Entry("Empty", "grainstrength=\"x\"")));
  ASSERT_EQ(f.values.size(), 2);
  for (int i = 0; i < PP_FILMTYPE_VALUES; ++i) {
    EXPECT_EQ(f.values[0].afValues[size_t(i)], float(i + 1)) << kFilmTypAttributes[i];
    EXPECT_EQ(f.values[1].afValues[size_t(i)], 0.0f) << kFilmTypAttributes[i];
  }
}

TEST(FilmTypeFile, AtMost512FilmTypesAndNothingAfterThem) {
  QString body;
  for (int i = 0; i < 600; ++i) {
    body += Entry(QStringLiteral("F%1").arg(i));
    if (i == 511) body += Entry("Separator late");
  }
  const SFilmTypFile f = ReadFilmTypes(Doc(body));
  ASSERT_EQ(f.entries.size(), 512);
  EXPECT_EQ(f.entries.back().iNumber, 511);
  for (const SFilmTypEntry& e : f.entries) EXPECT_FALSE(e.bSeparator);
}

TEST(FilmTypeFile, TheShippedFileIsFoundAndStartsWithTheNeutralType) {
  const SFilmTypFile f = ReadFilmTypes(LoadFilmTypesFile());
  EXPECT_FALSE(f.bParseError) << f.strError.toStdString();
  ASSERT_GE(f.values.size(), 8);
  ASSERT_FALSE(f.entries.front().bSeparator);
  // The neutral type's values are the neutral values of the film-type step.
  const auto& n = f.values[0].afValues;
  EXPECT_EQ(n[1], 0.5f);
  EXPECT_EQ(n[2], 0.5f);
  EXPECT_EQ(n[5], 0.36f);
  EXPECT_EQ(n[24], 1.0f);
  QStringList names;
  for (const SFilmTypEntry& e : f.entries)
    if (!e.bSeparator) names << e.strName;
  names.removeDuplicates();
  EXPECT_EQ(names.size(), f.values.size());
}

class FilmTypePanelTest : public PanelTest {
 protected:
  // A dock that reads `xml` as the settings folder's film-type file.
  void MakeDockWith(const QByteArray& xml) {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("settings"));
    QFile f(dir.path() + QStringLiteral("/settings/filmtypes_vexo.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    MakeDock();
    QDir::setCurrent(previous);
    panel = dock->filmTypePanel();
  }
  QTemporaryDir dir;
  CFilmTypePanel* panel = nullptr;
};

TEST_F(FilmTypePanelTest, WithoutASettingsFolderTheDockOffersTheShippedFilmTypes) {
  ASSERT_FALSE(QFile::exists(FilmTypesPath()));
  MakeDock();
  const SFilmTypFile shipped = ReadFilmTypes(LoadFilmTypesFile());
  EXPECT_EQ(dock->filmTypePanel()->m_pFilmTypComboBox->count(), shipped.entries.size());
  EXPECT_TRUE(dock->startupLog().contains(shipped.strLog));
  EXPECT_TRUE(dock->filmTypePanel()->m_pFilmTypGroupBox->isHidden());
}

TEST_F(FilmTypePanelTest, ChoosingAFilmTypeSetsTheControlsAndEveryTile) {
  MakeDockWith(Doc(Entry("Neutral", "grainstrength=\"0.1\"") + Entry("Separator") +
                   Entry("Grainy", "grainstrength=\"0.7\"")));
  EXPECT_TRUE(log.contains(QLatin1String("filmtypes: Neutral, Separator, Grainy, ")));
  EXPECT_FALSE(panel->m_pFilmTypResetButton->isEnabled());
  EXPECT_FLOAT_EQ(panel->m_pFilmTypGrainingSlider->relativeValue(), 0.2f);
  panel->m_pFilmTypIntensitySlider->setRelativeValue(0.3f);
  panel->m_pFilmTypComboBox->setCurrentIndex(2);
  EXPECT_EQ(dock->GetFilmTypeIndex(), 1);
  EXPECT_TRUE(panel->m_pFilmTypResetButton->isEnabled());
  EXPECT_FLOAT_EQ(panel->m_pFilmTypIntensitySlider->relativeValue(), 1.0f);
  EXPECT_FLOAT_EQ(panel->m_pFilmTypGrainingSlider->relativeValue(), 0.7f);
  EXPECT_EQ(preset.m_iFilmType, 1);
  for (auto& t : services.tiles) EXPECT_EQ(t->m_iFilmType, 1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(host.usage, QStringList{"0411_FotofilmChanged"});
  ASSERT_NE(dock->GetFilmTypeRecord(1), nullptr);
  EXPECT_FLOAT_EQ(dock->GetFilmTypeRecord(1)[PP_FILMTYPE_GRAINSTRENGTH], 0.7f);
  EXPECT_EQ(dock->GetFilmTypeRecord(2), nullptr);
  panel->m_pFilmTypResetButton->click();
  EXPECT_EQ(dock->GetFilmTypeIndex(), 0);
  EXPECT_FALSE(panel->m_pFilmTypResetButton->isEnabled());
  EXPECT_FLOAT_EQ(panel->m_pFilmTypGrainingSlider->relativeValue(), 0.1f);
}

TEST_F(FilmTypePanelTest, PrePostSwitchRecomputesOnlyWithAFilmTypeChosen) {
  // The buttons start after the chain, whatever the engine holds; they are
  // the recipe's switch.
  MP_UI_SetFilmTypePrePost(0);
  MakeDockWith(Doc(Entry("Neutral") + Entry("Warm")));
  EXPECT_FALSE(panel->m_pFilmTypPreButton->isChecked());
  EXPECT_TRUE(panel->m_pFilmTypPostButton->isChecked());
  EXPECT_EQ(dock->RenderValues().iFilmTypePrePost, 1);
  panel->m_pFilmTypPreButton->click();
  EXPECT_EQ(dock->RenderValues().iFilmTypePrePost, 0);
  EXPECT_FALSE(panel->m_pFilmTypPostButton->isChecked());
  EXPECT_EQ(updates, 0);
  panel->m_pFilmTypComboBox->setCurrentIndex(1);
  const int after = updates;
  panel->m_pFilmTypPreButton->click();
  EXPECT_EQ(dock->RenderValues().iFilmTypePrePost, 1);
  EXPECT_EQ(updates, after + 1);
  EXPECT_EQ(MP_UI_GetFilmTypePrePost(), 0);  // the engine's cell is the run's to set
  MP_UI_SetFilmTypePrePost(1);
}

TEST_F(FilmTypePanelTest, BrowserRendersEveryFilmTypeAndTakesTheChoice) {
  MakeDockWith(Doc(Entry("Alpha") + Entry("Separator") + Entry("Beta") + Entry("Gamma")));
  panel->m_pFilmTypComboBox->setCurrentIndex(3);
  const int before = updates;
  services.browserResult = 1;
  panel->m_pFilmTypBrowserButton->click();
  EXPECT_EQ(services.browserNames, (QStringList{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(services.browserPreselected, 2);
  EXPECT_EQ(panel->m_pFilmTypComboBox->currentIndex(), 2);
  // Three previews and the final one; the preview mode was switched on and back.
  EXPECT_EQ(updates - before, 3);
  EXPECT_EQ(host.toggles, 2);
  EXPECT_FALSE(host.isPreviewMode());
  // Closed without a choice: back to the entry current before.
  services.browserResult = -1;
  panel->m_pFilmTypBrowserButton->click();
  EXPECT_EQ(panel->m_pFilmTypComboBox->currentIndex(), 2);
}

// A render recipe carries the chosen film type with its record and keeps
// them while the user goes on changing the panel.
TEST_F(FilmTypePanelTest, TheRecipeCarriesTheChosenFilmTypeAndItsRecord) {
  MakeDockWith(Doc(Entry("Neutral") + Entry("Warm")));
  const SPPDockValues before = dock->RenderValues();
  EXPECT_EQ(before.iFilmType, 0);
  EXPECT_FALSE(before.filmTypeRecord.has_value());
  panel->m_pFilmTypComboBox->setCurrentIndex(1);
  const SPPDockValues after = dock->RenderValues();
  EXPECT_EQ(after.iFilmType, 1);
  EXPECT_FLOAT_EQ(after.fFilmTypeIntensity, panel->m_pFilmTypIntensitySlider->relativeValue());
  EXPECT_FLOAT_EQ(after.fFilmTypeGrain, panel->m_pFilmTypGrainingSlider->relativeValue());
  const float* record = dock->GetFilmTypeRecord(1);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(after.filmTypeRecord.has_value());
  for (int i = 0; i < PP_FILMTYPE_VALUES; ++i) EXPECT_FLOAT_EQ((*after.filmTypeRecord)[size_t(i)], record[i]) << i;
  EXPECT_EQ(before.iFilmType, 0);
}

TEST_F(FilmTypePanelTest, LayerModeBrowserRendersEveryBlendModeOfTheCurrentRow) {
  MakeDockWith(Doc(Entry("Neutral")));
  panel->layermodeTypBrowserButtonClicked();  // no current row: nothing
  EXPECT_TRUE(services.browserNames.isEmpty());
  const int k = dock->GetOperatorIndex(PPKernelHash(QStringLiteral("MP_calcPixelExposureValue")));
  ASSERT_GE(k, 0);
  CPostProcessing pp;
  SPPOperator op = dock->m_vOperatorDefinitions[k].op;
  op.vParameters = dock->defaultRows(k);
  pp.m_vOperators = {op};
  dock->SetPostProcessing(&pp);
  dock->m_pOperatorStackList->setCurrentRow(0);
  QComboBox* combo = dock->operatorWidgets(k).vpComboBox[0];
  int modes = 0;
  for (int i = 0; i < combo->count(); ++i)
    if (!combo->itemText(i).isEmpty()) ++modes;
  services.browserResult = 2;
  panel->layermodeTypBrowserButtonClicked();
  EXPECT_EQ(services.browserNames.size(), modes);
  EXPECT_EQ(combo->currentText(), services.browserNames[2]);
  EXPECT_EQ(pp.m_vOperators[0].vParameters[2].pfValues[0], float(combo->currentData().toInt()));
  EXPECT_FALSE(host.isPreviewMode());
  dock->SetPostProcessing(nullptr);
}

}  // namespace
