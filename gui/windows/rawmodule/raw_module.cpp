#include "windows/rawmodule/raw_module.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "core/settings_file.h"
#include "kit/combobox.h"
#include "kit/messagebox.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/slider.h"
#include "series/exposure_series.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_profile_controls.h"
#include "windows/common/shortcut_manager.h"

namespace {

void Log(const QString& line) {
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString Tip(const char* context, const char* key) { return RawModuleToolTip(Tr(context, key)); }

}  // namespace

// --- Side areas --------------------------------------------------------------------

CRawModuleSideAera::CRawModuleSideAera(QWidget* parent, const QString& title) : HDRCollapsible(parent) {
  setFixedWidth(RawModuleColumnWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
  setTitle(title);
  auto* content = new QWidget(this);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  m_pContentLayout = new QVBoxLayout(content);
  m_pContentLayout->setContentsMargins(0, 0, 0, 0);
  addWidget(content, true, true);
  m_pContentLayout->addSpacing(GUI::ScalePixels(GUI::ScaleToScreen(26, 1.0f) / 4));
}

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget* parent, CRawModuleImage* image)
    : CRawModuleSideAera(parent, Tr("CRawModuleOptionsAera", "Optionen")), m_pImage(image) {
  auto tr = [](const char* t) { return Tr("CRawModuleOptionsAera", t); };
  auto slider = [&](const char* label, const char* stops, float reset, const char* tip) {
    auto* row = new QHBoxLayout();
    row->addSpacing(2);
    auto* s = new GUI::CSlider(this, tr(label), tr("-"), tr("+"));
    s->SetGrooveColors(QString::fromLatin1(stops));
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    s->SetRelativeResetValue(reset);
    s->SetRelativeValue(reset, true);
    s->SetTracking(true);
    s->setToolTip(Tip("CRawModuleOptionsAera", tip));
    row->addWidget(s);
    m_pContentLayout->addLayout(row);
    return s;
  };
  m_pZoomSlider = slider("Zoom", "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f, "tooltip Raw Adjust Window Zoom");
  m_pBrightnessSlider =
      slider("Helligkeit", "stop:0 #0f0f0f, stop:1 #efefef", 0.5f, "tooltip Raw Adjust Window Brightness");
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
  connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
}

void CRawModuleOptionsAera::UpdateControls() {
  if (!m_pImage) return;
  m_pZoomSlider->SetRelativeValue(m_pImage->m_fZoom, true);
  m_pBrightnessSlider->SetRelativeValue(m_pImage->m_fBrightness, true);
}

void CRawModuleOptionsAera::OnZoom() {
  if (m_pImage) m_pImage->m_fZoom = m_pZoomSlider->GetRelativeValue();
  Q_EMIT SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness() {
  if (m_pImage) m_pImage->m_fBrightness = m_pBrightnessSlider->GetRelativeValue();
  Q_EMIT SigUpdate(4);
}

CRawModuleInformationAera::CRawModuleInformationAera(QWidget* parent, std::function<CExposureSeries*()> series)
    : CRawModuleSideAera(parent, Tr("CRawModuleInformationAera", "Information")), m_fnSeries(std::move(series)) {
  m_pResolution = new QLabel(QStringLiteral("---"), this);
  m_pResolution->setObjectName(QStringLiteral("raw_info_resolution"));
  m_pContentLayout->addWidget(m_pResolution);
  auto* row = new QHBoxLayout();
  for (QLabel*& l : m_apCapture) {
    l = new QLabel(QStringLiteral("---"), this);
    row->addWidget(l);
  }
  m_pContentLayout->addLayout(row);
}

void CRawModuleInformationAera::UpdateInformation() {
  CExposureSeries* series = m_fnSeries ? m_fnSeries() : nullptr;
  const CExposure* master = series ? series->m_pMaster : nullptr;
  if (!master) {
    // Nothing loaded (or no master): nothing to read.
    m_pResolution->setText(QStringLiteral("---"));
    for (QLabel* l : m_apCapture) l->setText(QStringLiteral("---"));
    return;
  }
  m_pResolution->setText(QStringLiteral("%1 x %2").arg(master->m_iWidth).arg(master->m_iHeight));
  auto orDash = [](const QString& s) { return s.isEmpty() ? QStringLiteral("---") : s; };
  m_apCapture[0]->setText(orDash(master->m_strFNumber));
  m_apCapture[1]->setText(orDash(master->m_strExposureTime));
  m_apCapture[2]->setText(orDash(master->m_strFocalLength));
  m_apCapture[3]->setText(master->m_iISO > 0 ? QStringLiteral("ISO %1").arg(master->m_iISO)
                                             : QStringLiteral("---"));
}

CRawModuleHistogramm::CRawModuleHistogramm(QWidget* parent) : QWidget(parent) {
  setFixedHeight(100);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CRawModuleHistogramm::SetImage(const uint16_t* rgb48, int width, int height) {
  for (QList<int>& c : m_aChannels) c = QList<int>(256, 0);
  if (!rgb48 || width < 1 || height < 1) return;
  const size_t n = size_t(width) * size_t(height);
  const size_t step = std::max<size_t>(1, n / 400000);
  for (size_t i = 0; i < n; i += step)
    for (int c = 0; c < 3; ++c) ++m_aChannels[c][rgb48[i * 3 + c] >> 8];
  update();
}

void CRawModuleHistogramm::Clear() {
  for (QList<int>& c : m_aChannels) c.clear();
  update();
}

void CRawModuleHistogramm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x20, 0x20, 0x20));
  int top = 1;
  for (const QList<int>& c : m_aChannels)
    for (int v : c) top = std::max(top, v);
  const QColor colours[3] = {QColor(255, 60, 60, 150), QColor(60, 255, 60, 150), QColor(60, 60, 255, 150)};
  for (int c = 0; c < 3; ++c) {
    if (m_aChannels[c].size() != 256) continue;
    p.setPen(colours[c]);
    for (int x = 0; x < 256; ++x) {
      const int px = x * width() / 256;
      const int h = int(double(m_aChannels[c][x]) / top * (height() - 2));
      p.drawLine(px, height() - 1, px, height() - 1 - h);
    }
  }
  if (m_bMouseColor) {
    p.setPen(Qt::white);
    for (int c = 0; c < 3; ++c) {
      const int v = c == 0 ? m_MouseColor.red() : (c == 1 ? m_MouseColor.green() : m_MouseColor.blue());
      p.setPen(colours[c].lighter());
      p.drawLine(v * width() / 256, 0, v * width() / 256, height());
    }
  }
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget* parent)
    : CRawModuleSideAera(parent, Tr("CRawModuleHistogrammAera", "Histogramm")) {
  m_pHistogramm = new CRawModuleHistogramm(this);
  m_pContentLayout->addWidget(m_pHistogramm);
  m_pColorLabel = new QLabel(QStringLiteral("---"), this);
  m_pContentLayout->addWidget(m_pColorLabel);
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool valid, QColor colour) {
  m_pHistogramm->m_bMouseColor = valid;
  m_pHistogramm->m_MouseColor = colour;
  m_pColorLabel->setText(
      valid ? QStringLiteral("R %1  G %2  B %3").arg(colour.red()).arg(colour.green()).arg(colour.blue())
            : QStringLiteral("---"));
  m_pHistogramm->update();
}

CRawModuleProtectAera::CRawModuleProtectAera(QWidget* parent, const std::function<void(QComboBox*)>& fill)
    : CRawModuleSideAera(parent, Tr("CRawModuleProtectAera", "Bildbereiche schützen")) {
  const char* ctx = "CRawModuleProtectAera";
  const int s = GUI::ScaleToScreen(26, 1.0f);
  auto* first = new QHBoxLayout();
  first->setContentsMargins(0, 0, 0, 0);
  m_pResetButton = new GUI::CPushButton(this);
  m_pResetButton->setFixedSize(s, s);
  m_pResetButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
  m_pResetButton->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Protect Effect Reset Settings"));
  m_pMaskList = new GUI::CComboBox(this, true);
  m_pMaskList->setObjectName(QStringLiteral("raw_protect_masks"));
  m_pMaskList->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Protect Effect"));
  m_pMaskList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
  m_pMaskList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (fill) fill(m_pMaskList);
  m_pShowButton = new GUI::CPushButton(this);
  m_pShowButton->setFixedSize(s, s);
  m_pShowButton->setIcon(QIcon::fromTheme(QStringLiteral("RawAreaProtectView")));
  m_pShowButton->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Protect Effect Show"));
  m_pShowButton->setCheckable(true);
  first->addWidget(m_pResetButton);
  first->addWidget(m_pMaskList);
  first->addWidget(m_pShowButton);
  m_pContentLayout->addLayout(first);
  auto* second = new QHBoxLayout();
  second->setContentsMargins(0, 0, 0, 0);
  m_pSoftenSlider = new GUI::CSlider(this, Tr(ctx, "Soften"), Tr(ctx, "-"), Tr(ctx, "+"));
  m_pSoftenSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pSoftenSlider->SetGrooveColors(QStringLiteral(
      "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 "
      "#9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f"));
  m_pSoftenSlider->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Protect Effect Soften"));
  m_pSoftenSlider->SetRelativeResetValue(0.05f);
  second->addWidget(m_pSoftenSlider);
  m_pContentLayout->addLayout(second);
  SetDefaults();
  connect(m_pMaskList, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CRawModuleProtectAera::OnEffectSelected);
  connect(m_pShowButton, &QPushButton::toggled, this, &CRawModuleProtectAera::OnShowChanged);
  connect(m_pSoftenSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleProtectAera::OnSoften);
  connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProtectAera::OnResetToDefaults);
}

void CRawModuleProtectAera::SetDefaults() {
  iType = 0;
  bShow = false;
  fSoften = 0.05f;
}

void CRawModuleProtectAera::OnEffectSelected(int index) {
  if (index < 0 || index >= m_pMaskList->count()) return;
  iType = m_pMaskList->itemData(index, Qt::UserRole).toInt();
  Log(QStringLiteral("CRawModuleProtectAera::OnEffectSelected() - Idx: %1 / Type: %2").arg(index).arg(iType));
  Q_EMIT SigUpdate(7);
}

void CRawModuleProtectAera::OnShowChanged(bool show) {
  Log(QStringLiteral("CRawModuleProtectAera::OnShowChanged(): %1").arg(show ? 1 : 0));
  bShow = show;
  Q_EMIT SigUpdate(7);
}

void CRawModuleProtectAera::OnSoften() {
  fSoften = m_pSoftenSlider->GetRelativeValue();
  Log(QStringLiteral("CRawModuleProtectAera::OnSoften(): %1").arg(fSoften));
  Q_EMIT SigUpdate(7);
}

void CRawModuleProtectAera::OnResetToDefaults() {
  const char* ctx = "CRawModuleProtectAera";
  if (!GUI::SecurityQuery(
          this, Tr(ctx, "Bereichsschutz: Einstellungen zurücksetzen"),
          Tr(ctx, "Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"),
          Tr(ctx, "Ja"), Tr(ctx, "Nein"), true, true))
    return;
  SetDefaults();
  Q_EMIT SigUpdate(7);
}

void CRawModuleProtectAera::UpdateControls() {
  m_pShowButton->setEnabled(iType != 0);
  m_pSoftenSlider->SetEnabled(iType != 0);
  const int index = GUI::FindItemDataIndex(m_pMaskList, iType);
  if (index >= 0) m_pMaskList->SetCurrentIndex(index, false);
  m_pShowButton->SetChecked(bShow, true);
  m_pSoftenSlider->SetRelativeValue(fSoften, true);
  m_pResetButton->setEnabled(!(iType == 0 && !bShow && fSoften == 0.05f));
}

CRawModuleSelector::CRawModuleSelector(QWidget* parent, CRawModuleControls* controls)
    : GUI::CGlobalSectionFrame(parent), m_pControls(controls) {
  setFixedWidth(RawModuleColumnWidth());
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  const int s = GUI::ScaleToScreen(26, 1.0f);
  auto add = [&](int group, const QString& icon, const QString& tip) {
    auto* b = new GUI::CPushButton(this);
    b->setFixedSize(s, s);
    b->setCheckable(true);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(RawModuleToolTip(tip));
    b->SetIndex(group);
    b->SetBorderColor(QColor::fromRgb(0x3f, 0xa0, 0xff));
    b->setObjectName(QStringLiteral("raw_select_group_%1").arg(group));
    connect(b, &QPushButton::clicked, this, &CRawModuleSelector::OnClicked);
    row->addWidget(b);
    m_aButtons.append(b);
  };
  add(-1, QStringLiteral("Raw_CatAll"), Tr("CRawModuleSelector", "tooltip Raw Adjust Window Select All Groups"));
  for (uint32_t g : g_AvailableGroups)
    add(int(g), QStringLiteral("Raw_Cat%1").arg(g), CRawModuleGroupData::GetGroupName(int(g)));
  row->addStretch(1);
}

void CRawModuleSelector::SelectAll() {
  for (GUI::CPushButton* b : m_aButtons) b->SetChecked(b->Index() < 0, true);
  Q_EMIT SigGroupSelected(-1);
}

void CRawModuleSelector::OnClicked() {
  auto* clicked = qobject_cast<GUI::CPushButton*>(sender());
  if (!clicked) return;
  for (GUI::CPushButton* b : m_aButtons) b->SetChecked(b == clicked, true);
  Q_EMIT SigGroupSelected(clicked->Index());
}

void CRawModuleSelector::UpdateMarks() {
  for (GUI::CPushButton* b : m_aButtons) {
    const int g = b->Index();
    if (g < 0 || g >= eGRP_COUNT) continue;
    b->setVisible(CRawModuleContentManagement::Contains(g_ActiveGroups, uint32_t(g)));
    b->ShowBorder(m_pControls && m_pControls->m_apGroups[g]->property("rawChanged").toBool());
  }
}

CRawModuleLowerControls::CRawModuleLowerControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent) {
  setFixedWidth(RawModuleColumnWidth());
  auto* row = new QHBoxLayout(this);
  m_pApplyButton = new GUI::CPushButton(Tr("CRawModuleLowerControls", "Anwenden"), this);
  m_pApplyButton->setObjectName(QStringLiteral("raw_apply"));
  m_pApplyButton->setToolTip(Tip("CRawModuleLowerControls", "tooltip Raw Adjust Window Apply"));
  m_pCloseButton = new GUI::CPushButton(Tr("CRawModuleLowerControls", "Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("raw_close"));
  m_pCloseButton->setToolTip(Tip("CRawModuleLowerControls", "tooltip Raw Adjust Window Close"));
  row->addWidget(m_pApplyButton);
  row->addStretch(1);
  row->addWidget(m_pCloseButton);
}

// --- The window --------------------------------------------------------------------

IRawModuleHost::~IRawModuleHost() = default;

QString IRawModuleHost::cameraName() const { return CExposureSeries::GetCameraName(true); }

CRawModule::CRawModule(QWidget* parent, std::unique_ptr<IRawModuleHost> host)
    : IRawModule(parent), m_pHost(host ? std::move(host) : std::make_unique<IRawModuleHost>()) {
  const QRect screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 800);
  m_iFixedWidth = int(float(screen.width()) * 0.9f);
  m_iFixedHeight = int(float(screen.height()) * 0.9f);
  setWindowTitle(Tr("CRawModule", "Raw Adjust Window"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(m_iFixedWidth, m_iFixedHeight);

  m_Model.seriesMinSide = [this] {
    CExposureSeries* s = Series();
    if (!s || s->Count() < 1 || !s->GetExposure(0)) return -1;
    const CExposure* e = s->m_pMaster ? s->m_pMaster : s->GetExposure(0);
    return std::min(e->m_iWidth, e->m_iHeight);
  };
  m_Model.imageMode = [this] { return m_pImage ? int(m_pImage->m_eMode) : 0; };
  m_Model.gridDrawn = [this] { return m_pImage && m_pImage->m_bGridDrawn; };

  auto* main = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  main->addLayout(row);
  auto* left = new QVBoxLayout();
  auto* middle = new QVBoxLayout();
  auto* right = new QVBoxLayout();
  row->addLayout(left);
  row->addLayout(middle, 1);
  row->addLayout(right);

  SRawModuleLabelLinks labels;
  labels.series = [this] { return Series(); };
  labels.startExclusiveInput = [this](QObject* receiver) { return StartExclusiveInput(receiver); };
  labels.endExclusiveInput = [this] { EndExclusiveInput(); };

  m_pExposureSeries = new CRawModuleExposureSeries(this, labels);
  left->addWidget(m_pExposureSeries, 1);
  connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
  SetUpDefaultData();
  m_pProfileControls = new CRawModuleProfileControls(this, m_Model, m_pHost->profileHome());
  middle->addWidget(m_pProfileControls);
  connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
  connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
  connect(m_pProfileControls->ResetToDefaultsButton(), &QPushButton::clicked, this,
          &CRawModule::OnResetToDefaults);
  m_pImage = new CRawModuleImage(this, labels);
  middle->addWidget(m_pImage, 1);
  connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
  m_pOptionsAera = new CRawModuleOptionsAera(this, m_pImage);
  right->addWidget(m_pOptionsAera);
  connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
  connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
  m_pInformationAera = new CRawModuleInformationAera(this, [this] { return Series(); });
  right->addWidget(m_pInformationAera);
  m_pHistogrammAera = new CRawModuleHistogrammAera(this);
  right->addWidget(m_pHistogrammAera);
  connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
  m_pProtectAera = new CRawModuleProtectAera(this, [this](QComboBox* list) { m_pHost->fillProtectMasks(list); });
  right->addWidget(m_pProtectAera);
  connect(m_pProtectAera, &CRawModuleProtectAera::SigUpdate, this, &CRawModule::OnUpdate);
  m_pControls = new CRawModuleControls(this, m_Model);
  m_pImage->SetControls(m_pControls);
  m_pSelector = new CRawModuleSelector(this, m_pControls);
  right->addWidget(m_pSelector);
  right->addWidget(m_pControls, 1);
  connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
  connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
  connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
  connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
  connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
  connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
  connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
  connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera,
          &CRawModuleHistogrammAera::OnSetMouseColor);
  connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);
  m_pLowerControls = new CRawModuleLowerControls(this);
  right->addWidget(m_pLowerControls);
  connect(m_pLowerControls->m_pApplyButton, &QPushButton::clicked, this, &CRawModule::OnFinish);
  connect(m_pLowerControls->m_pCloseButton, &QPushButton::clicked, this, &CRawModule::OnClose);
  Clear();
}

CRawModule::~CRawModule() {
  // A calculation still running is cancelled and waited for before the
  // labels (its parents) go.
  if (m_pImage) m_pImage->StopCalculation();
  if (m_pExposureSeries) m_pExposureSeries->Clear();
  if (m_bExclusiveInput) EndExclusiveInput();
  delete m_pImage;
  m_pImage = nullptr;
  delete m_pExposureSeries;
  m_pExposureSeries = nullptr;
}

CExposureSeries* CRawModule::Series() const { return m_pHost->series(); }

void CRawModule::SetUpDefaultData() {
  SRawModuleData defaults;
  defaults.Reset();
  m_Model.Values.WriteDefaults(defaults);
  m_Model.Defaults.Values = defaults.Values;
  Log(QStringLiteral("CRawModule::SetUpDefaultData()"));
}

void CRawModule::Clear() {
  Log(QStringLiteral("CRawModule::Clear()"));
  m_Model.Current.Values = m_Model.Defaults.Values;
  m_pOptionsAera->setCollapsed(true);
  m_pHistogrammAera->setCollapsed(false);
  m_pInformationAera->setCollapsed(false);
  m_pProtectAera->setCollapsed(false);
  m_pProtectAera->SetDefaults();
}

bool CRawModule::UpdateProfiles() {
  m_pProfileControls->LoadProfiles(m_pHost->cameraName());
  return !m_pProfileControls->Catalogue().Profiles().isEmpty();
}

void CRawModule::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("RawModule"));
  if (QShortcut* s = manager->CreateShortcut(m_pImage, QStringLiteral("zoomIn"), 0))
    connect(s, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomIn);
  if (QShortcut* s = manager->CreateShortcut(m_pImage, QStringLiteral("zoomOut"), 0))
    connect(s, &QShortcut::activated, m_pImage, &CRawModuleImage::OnZoomOut);
}

bool CRawModule::ShowModule() {
  CExposureSeries* series = Series();
  if (!series || series->Count() < 1) return false;
  m_pControls->PrepareContent();
  m_pSelector->SelectAll();
  m_pImage->Reset();
  m_pExposureSeries->Fill();
  m_pHistogrammAera->m_pHistogramm->Clear();
  m_pInformationAera->setVisible(true);
  UpdateProfiles();
  const bool accepted = Show() == GUI::eACCEPTED;
  if (accepted) {
    const SRawModuleData::ValueBlock copy = m_Model.Current.Values;
    m_pHost->develop(copy);
  }
  m_pImage->ReleaseImages();
  m_pExposureSeries->Clear();
  return accepted;
}

void CRawModule::showEvent(QShowEvent* event) {
  const int automatic = m_pProfileControls->AutomaticProfileIndex();
  if (automatic >= 0 && automatic < m_pProfileControls->ProfileList()->count())
    m_pProfileControls->ProfileList()->setCurrentIndex(automatic);
  else OnUpdate(4);
  setFocus(Qt::OtherFocusReason);
  IRawModule::showEvent(event);
}

void CRawModule::OnUpdate(quint32 code) {
  ++m_iUpdates;
  m_pProfileControls->UpdateButtons();
  m_pLowerControls->m_pApplyButton->setEnabled(!m_Model.Current.HasEqualValues(m_Model.Defaults));
  m_pProtectAera->UpdateControls();
  SRawModuleData::ValueBlock& v = m_Model.Current.Values;
  const int type = m_pProtectAera->iType;
  v.iProtectEffect = type;
  v.iProtectShow = type != 0 && m_pProtectAera->bShow ? 1 : 0;
  v.fProtectSoften = type != 0 ? m_pProtectAera->fSoften : 0.05f;
  m_pOptionsAera->UpdateControls();
  m_pControls->UpdateControls((code & 4) != 0);
  const int p = m_pExposureSeries->GetSelectedIndex();
  const int e = p >= 0 ? m_pExposureSeries->Labels()[p]->m_iIndex : -1;
  m_pImage->UpdateImage((code & 1) != 0, e, m_Model.Current);
  m_pExposureSeries->UpdateImages((code & 2) != 0, m_Model.Current);
  const SRawModuleImageBuffer& shown = m_pImage->Developed();
  if (!m_pImage->m_bCalculating && shown.pData)
    m_pHistogrammAera->m_pHistogramm->SetImage(shown.pData, shown.iWidth, shown.iHeight);
  m_pInformationAera->UpdateInformation();
  m_pSelector->UpdateMarks();
  if (!m_pImage->m_bCalculating) m_pImage->update();
}

void CRawModule::OnResetToDefaults() {
  if (!GUI::SecurityQuery(this, Tr("CRawModule", "Einstellungen zurücksetzen"),
                          Tr("CRawModule", "Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"),
                          Tr("CRawModule", "Ja"), Tr("CRawModule", "Nein"), true, true))
    return;
  m_Model.Current.Values = m_Model.Defaults.Values;
  m_pControls->UpdateResetValues();
  m_pControls->m_bOpenChangedGroups = true;
  OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool openChangedGroups, bool recalculate) {
  m_Model.Current = m_pProfileControls->CurrentProfile().Data;
  m_pControls->UpdateResetValues();
  m_pControls->m_bOpenChangedGroups = openChangedGroups;
  OnUpdate(recalculate ? 7 : 4);
}

void CRawModule::accept() {
  if (m_bExclusiveInput) return;
  if (!m_pHost->neverSaveProfile()) m_pProfileControls->AskSaveProfile();
  IRawModule::accept();
}

void CRawModule::reject() {
  if (m_bExclusiveInput) return;
  if (!m_pHost->neverSaveProfile()) m_pProfileControls->AskSaveProfile();
  IRawModule::reject();
}

void CRawModule::OnClose() { reject(); }
void CRawModule::OnFinish() { accept(); }

bool CRawModule::StartExclusiveInput(QObject* receiver) {
  if (m_bExclusiveInput) return false;
  m_pInputReceiver = receiver;
  qApp->installEventFilter(this);
  QApplication::setOverrideCursor(Qt::ForbiddenCursor);
  if (receiver) connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
  m_bExclusiveInput = true;
  return true;
}

void CRawModule::EndExclusiveInput() {
  if (!m_bExclusiveInput) return;
  if (m_pInputReceiver) disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
  m_pInputReceiver = nullptr;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  m_bExclusiveInput = false;
}

bool CRawModule::eventFilter(QObject* watched, QEvent* event) {
  if (!m_bExclusiveInput) return IRawModule::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return !(m_pInputReceiver && watched == m_pInputReceiver);
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove: return true;
    default: return IRawModule::eventFilter(watched, event);
  }
}

// --- The project section -----------------------------------------------------------

QString CRawModule::GetSettingsFileName(const QString& folder) {
  return folder + QStringLiteral("/RawModule.ini");
}

void CRawModule::SaveProtectSettings(QSettings& settings) const {
  settings.beginGroup(QStringLiteral("SData"));
  settings.setValue(QStringLiteral("iType"), m_pProtectAera->iType);
  settings.setValue(QStringLiteral("bShow"), m_pProtectAera->bShow);
  settings.setValue(QStringLiteral("fSoften"), m_pProtectAera->fSoften);
  settings.endGroup();
}

void CRawModule::LoadProtectSettings(QSettings& settings) {
  settings.beginGroup(QStringLiteral("SData"));
  m_pProtectAera->iType = settings.value(QStringLiteral("iType"), 0).toInt();
  m_pProtectAera->bShow = settings.value(QStringLiteral("bShow"), false).toBool();
  // A relative value: a number outside 0..1 is held to it, text that is no
  // number reads as the missing key does.
  const float soften = settings.value(QStringLiteral("fSoften"), true).toFloat();
  m_pProtectAera->fSoften = std::isfinite(soften) ? std::clamp(soften, 0.0f, 1.0f) : 1.0f;
  settings.endGroup();
}

void CRawModule::SaveProject(QSettings& settings, const QString& dataFolder) {
  (void)settings;
  Log(QStringLiteral("CRawModule::SaveProject() -> ") + dataFolder);
  try {
    QDir data(dataFolder);
    const QString folder = dataFolder + QStringLiteral("/RawModule");
    if (!data.exists(QStringLiteral("RawModule")) && !data.mkpath(QStringLiteral("RawModule"))) return;
    QDir dir(folder);
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) dir.remove(f);
    QSettings ini(GetSettingsFileName(folder), QSettings::IniFormat);
    ini.setValue(QStringLiteral("VersionMajor"), 1);
    ini.setValue(QStringLiteral("VersionMinor"), 0);
    Log(QStringLiteral("CRawModule::SaveProject() -> Saving data version  V1.0"));
    const std::pair<const char*, HDRCollapsible*> areas[] = {{"OptionesAera", m_pOptionsAera},
                                                             {"HistogrammAera", m_pHistogrammAera},
                                                             {"InformationAera", m_pInformationAera},
                                                             {"ProtectAera", m_pProtectAera}};
    for (const auto& [group, area] : areas) {
      ini.beginGroup(QString::fromLatin1(group));
      ini.setValue(QStringLiteral("HDRCollapsible::IsOpened()"), area->IsOpened());
      if (area == m_pProtectAera) SaveProtectSettings(ini);
      ini.endGroup();
    }
    ini.sync();
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

void CRawModule::LoadProject(QSettings& settings, const QString& dataFolder) {
  (void)settings;
  Log(QStringLiteral("CRawModule::LoadProject() -> ") + dataFolder);
  try {
    Clear();
    const QString folder = dataFolder + QStringLiteral("/RawModule");
    if (!QDir(folder).exists() || !QFileInfo::exists(GetSettingsFileName(folder))) return;
    CReadOnlySettings ini(GetSettingsFileName(folder));
    const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt();
    const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
    Log(QStringLiteral("CRawModule::LoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
    if (major != 1) return;
    const std::tuple<const char*, HDRCollapsible*, bool> areas[] = {{"OptionesAera", m_pOptionsAera, true},
                                                                    {"HistogrammAera", m_pHistogrammAera, false},
                                                                    {"InformationAera", m_pInformationAera, false},
                                                                    {"ProtectAera", m_pProtectAera, false}};
    for (const auto& [group, area, open] : areas) {
      ini.beginGroup(QString::fromLatin1(group));
      area->setCollapsed(ini.value(QStringLiteral("HDRCollapsible::IsOpened()"), open).toBool());
      if (area == m_pProtectAera) LoadProtectSettings(ini);
      ini.endGroup();
    }
  } catch (const std::exception& e) {
    Clear();
    GUI::ShowSystemError(e);
  }
}
