#include "postprocessing/panel_filmtypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstdio>

#include "core/parameters.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock.h"

using PPPanel::Large;
using PPPanel::TipKey;
using PPPanel::Tr;

static void InitFilmTypesQrc() { Q_INIT_RESOURCE(filmtypes); }

static QString FilmTypeName(const QString& name) {
  return QCoreApplication::translate("filmtypes_vexo.xml", name.toUtf8().constData());
}

QString FilmTypesPath() {
  return QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("/filmtypes_vexo.xml");
}

QByteArray LoadFilmTypesFile() {
  // The settings folder beside the program wins; the program carries the
  // shipped file for a start from anywhere else.
  InitFilmTypesQrc();
  for (const QString& path : {FilmTypesPath(), QStringLiteral(":/settings/filmtypes_vexo.xml")}) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) return f.readAll();
  }
  return QByteArray();
}

CFilmTypePanel::CFilmTypePanel(HDRPostProcessingDockWidget& dock) : CDockPanel(dock) {}

void CFilmTypePanel::InitializeFilmtypes() {
  const int L = Large();
  QVBoxLayout* column = nullptr;
  m_pFilmTypGroupBox = NewSection(Tr("Filmtyp"), nullptr, &column);
  column->setContentsMargins(11, 11, 11, 11);
  m_pFilmTypResetButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("FilmTypeToDefault")), QString(), &m_dock);
  m_pFilmTypResetButton->setFixedSize(18, 20 + 4 * L);
  m_pFilmTypResetButton->setToolTip(TipKey("Tooltip Filmtyp ResetButton"));
  m_pFilmTypResetButton->setEnabled(false);
  connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypResetButtonClicked);
  m_pFilmTypBrowserButton =
      new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), &m_dock);
  m_pFilmTypBrowserButton->setToolTip(TipKey("Tooltip FilmType Browser Button"));
  m_pFilmTypBrowserButton->setFixedSize(32, 26 + 6 * L);
  connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypeTypBrowserButtonClicked);
  m_pFilmTypComboBox = new GUI::CComboBox(&m_dock, false);
  m_pFilmTypComboBox->setToolTip(TipKey("Tooltip Filmtyp"));
  // The file is read once; the log goes to the start-up log.
  const SFilmTypFile file = ReadFilmTypes(LoadFilmTypesFile());
  if (file.bParseError) {
    const QString line = QStringLiteral("ERROR in filmtypes.xml: ") +
                         QString::fromLatin1(file.strError.toLatin1()) + QStringLiteral(" at line ") +
                         QString::number(file.iErrorLine) + QStringLiteral(" column ") +
                         QString::number(file.iErrorColumn);
    m_slLog << line;
    std::puts(line.toLatin1().constData());
  }
  m_slLog << file.strLog;
  std::puts(file.strLog.toLatin1().constData());
  std::fflush(stdout);
  for (const SFilmTypEntry& e : file.entries) {
    if (e.bSeparator) m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
    // The shipped names have translations; a name of the user's own shows as written.
    else m_pFilmTypComboBox->addItem(QIcon(), FilmTypeName(e.strName), e.iNumber);
  }
  m_afFilmTypValues = file.values;
  m_pFilmTypComboBox->setMaxVisibleItems(70);
  m_pFilmTypComboBox->setFixedHeight(24 + 8 * L);
  connect(m_pFilmTypComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CFilmTypePanel::filmTypIndexChanged);
  auto* row = new QHBoxLayout();
  column->addLayout(row);
  auto prePost = [&](GUI::CPushButton*& member, const char* tip, const char* icon, int state,
                     void (CFilmTypePanel::*slot)()) {
    member = new GUI::CPushButton(QIcon::fromTheme(QLatin1String(icon)), QString(), &m_dock);
    member->setFixedSize(18, 20 + 4 * L);
    member->setToolTip(TipKey(tip));
    member->setCheckable(true);
    member->setChecked(state == 1);  // after the chain until a project says otherwise
    connect(member, &QPushButton::clicked, this, slot);
  };
  prePost(m_pFilmTypPreButton, "Tooltip Filmtyp PreButton", "FilmTypPre", 0,
          &CFilmTypePanel::filmTypPreButtonClicked);
  prePost(m_pFilmTypPostButton, "Tooltip Filmtyp PostButton", "FilmTypPost", 1,
          &CFilmTypePanel::filmTypPostButtonClicked);
  m_pFilmTypPostButton->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{m_pFilmTypBrowserButton, m_pFilmTypResetButton,
                                                    m_pFilmTypComboBox, m_pFilmTypPreButton, m_pFilmTypPostButton})
    row->addWidget(w);
  m_pFilmTypIntensitySlider =
      PPPanel::NewSlider(&m_dock, Tr("Intensität"), Tr("schwach"), Tr("stark"), QStringLiteral("%"), 0, 100, 1,
                         QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), "tooltip Filmtype Intensity Slider");
  column->addWidget(m_pFilmTypIntensitySlider);
  m_pFilmTypIntensitySlider->setRelativeDefaultValue(1.0f);
  m_pFilmTypIntensitySlider->resetToDefault();
  m_pFilmTypIntensitySlider->hide();
  connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this,
          &CFilmTypePanel::filmTypIntensitySliderChanged);
  m_pFilmTypGrainingSlider = PPPanel::NewSlider(
      &m_dock, Tr("Körnung"), Tr("gering"), Tr("hoch"), QStringLiteral("%"), 0, 100, 1,
      QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                     "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                     "stop:1 #2f2f2f"),
      "tooltip Filmtype Graining Slider");
  column->addWidget(m_pFilmTypGrainingSlider);
  m_pFilmTypGrainingSlider->setRelativeDefaultValue(0.2f);
  m_pFilmTypGrainingSlider->resetToDefault();
  m_pFilmTypGrainingSlider->hide();
  connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this, &CFilmTypePanel::filmTypGrainingSliderChanged);
  m_pFilmTypGroupBox->hide();
}

int CFilmTypePanel::GetFilmTypeIndex() const {
  if (!m_pFilmTypComboBox || m_pFilmTypComboBox->currentIndex() < 0) return 0;
  return m_pFilmTypComboBox->currentData().toInt();
}

const float* CFilmTypePanel::GetFilmTypeRecord(int n) const {
  return n >= 0 && n < m_afFilmTypValues.size() ? m_afFilmTypValues[n].afValues.data() : nullptr;
}

void CFilmTypePanel::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

void CFilmTypePanel::filmTypIndexChanged() {
  host().reportUsage(QStringLiteral("0411_FotofilmChanged"));
  handleFilmTypIndexChanged();
  RequestUpdatePreview();
}

void CFilmTypePanel::handleFilmTypIndexChanged() {
  const int n = GetFilmTypeIndex();
  m_pFilmTypResetButton->setEnabled(n != 0);
  m_pFilmTypIntensitySlider->setRelativeValue(1.0f);
  const float* record = GetFilmTypeRecord(n);
  m_pFilmTypGrainingSlider->setRelativeDefaultValue(record ? record[PP_FILMTYPE_GRAINSTRENGTH] : 0.0f);
  m_pFilmTypGrainingSlider->resetToDefault();
  services().setFilmTypeForAllPresets(n);
  if (m_dock.m_pCurrentPostProcessing) m_dock.m_pCurrentPostProcessing->SetFilmType(n);
}

void CFilmTypePanel::filmTypIntensitySliderChanged() { RequestUpdatePreview(); }

void CFilmTypePanel::filmTypGrainingSliderChanged() { RequestUpdatePreview(); }

int CFilmTypePanel::FilmTypePrePost() const {
  return m_pFilmTypPreButton && m_pFilmTypPreButton->isChecked() ? 0 : 1;
}

void CFilmTypePanel::SetFilmTypPrePost() {
  if (GetFilmTypeIndex() > 0) RequestUpdatePreview();
}

void CFilmTypePanel::filmTypPreButtonClicked() {
  m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
  SetFilmTypPrePost();
}

void CFilmTypePanel::filmTypPostButtonClicked() {
  m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
  SetFilmTypPrePost();
}

void CFilmTypePanel::filmTypeTypBrowserButtonClicked() {
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  host().reportUsage(QStringLiteral("0410_FotofilmBrowser"));
  host().stopPreviewTimer();
  if (!pm) host().togglePreviewMode();
  QStringList texts;
  for (int i = 0; i < m_pFilmTypComboBox->count(); ++i) texts << m_pFilmTypComboBox->itemText(i);
  const int cur = m_pFilmTypComboBox->currentIndex();
  const int sel = RenderAndBrowse(texts, cur, [this](int i) {
    const bool blocked = m_pFilmTypComboBox->blockSignals(true);
    m_pFilmTypComboBox->setCurrentIndex(i);
    m_pFilmTypComboBox->blockSignals(blocked);
    handleFilmTypIndexChanged();
    RequestUpdate();
  });
  if (sel == PP_BROWSER_PROJECT_RESET) return;
  const bool blocked = m_pFilmTypComboBox->blockSignals(true);
  m_pFilmTypComboBox->setCurrentIndex(sel);
  m_pFilmTypComboBox->blockSignals(blocked);
  handleFilmTypIndexChanged();
  if (host().isPreviewMode() == pm) RequestUpdate();
  else host().togglePreviewMode();
  services().restoreZoomAndScroll();
  if (services().isPresetsDockVisible()) host().updatePreviews(true);
}

void CFilmTypePanel::layermodeTypBrowserButtonClicked() {
  const int row = m_dock.m_pOperatorStackList ? m_dock.m_pOperatorStackList->currentRow() : -1;
  if (row < 0) return;
  const int k = m_dock.GetOperatorIndexOfRow(row);
  if (k < 0 || k >= m_dock.operatorPageCount() || m_dock.operatorWidgets(k).vpComboBox.isEmpty()) return;
  QComboBox* combo = m_dock.operatorWidgets(k).vpComboBox[0];
  host().reportUsage(QStringLiteral("0706_LayermodeBrowser"));
  const bool pm = host().isPreviewMode();
  services().saveZoomAndScroll();
  host().stopPreviewTimer();
  if (!pm) host().togglePreviewMode();
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  // With its signals active, the combo box stores the blend mode in the
  // operator's record and recomputes when the row is checked.
  const int sel = RenderAndBrowse(texts, combo->currentIndex(), [combo](int i) { combo->setCurrentIndex(i); });
  if (sel == PP_BROWSER_PROJECT_RESET) return;
  combo->setCurrentIndex(sel);
  if (host().isPreviewMode() == pm) RequestUpdate();
  else host().togglePreviewMode();
  services().restoreZoomAndScroll();
}
