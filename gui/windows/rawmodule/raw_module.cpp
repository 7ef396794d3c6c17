#include "windows/rawmodule/raw_module.h"

#include <QApplication>
#include <QButtonGroup>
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

#include "core/parameters.h"
#include "core/settings_file.h"
#include "formats/raw_module_project.h"
#include "kit/colorelement.h"
#include "kit/combobox.h"
#include "kit/helpers_geometry.h"
#include "kit/messagebox.h"
#include "kit/pixmap_request.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/slider.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "series/exposure_series.h"
#include "views/histogram.h"
#include "windows/rawmodule/raw_labels.h"
#include "windows/rawmodule/raw_profile_controls.h"
#include "windows/common/shortcut_manager.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

void Log(const QString& line) {
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString Tip(const char* context, const char* key) { return GUI::ToolTip(context, key); }

// A tool tip whose body says where a read-out's value comes from.
QString TipWithBody(const char* context, const char* key, const char* body) {
  return GUI::ToolTipText(Tr(context, key), Tr(context, body));
}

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
  auto slider = [&](QHBoxLayout* row, const char* label, const char* stops, float reset, const char* tip) {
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
  auto* first = new QHBoxLayout();
  first->addSpacing(2);
  first->addSpacing(6);
  m_pZoomSlider = slider(first, "Zoom", "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f, "tooltip Raw Adjust Window Zoom");
  auto* second = new QHBoxLayout();
  second->addSpacing(2);
  m_pBrightnessSlider =
      slider(second, "Helligkeit", "stop:0 #0f0f0f, stop:1 #efefef", 0.5f, "tooltip Raw Adjust Window Brightness");
  m_pContentLayout->addSpacing(2);
  connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
  connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
}

float RawModuleBrightnessPosition(float factor) {
  const float c = factor >= 1.0f ? std::pow(factor, 0.25f) : std::sqrt(factor);
  return std::clamp((c - 0.6f) / 0.79999995f, 0.0f, 1.0f);
}

void CRawModuleOptionsAera::UpdateControls() {
  if (!m_pImage) return;
  m_pZoomSlider->SetValueClamped(m_pImage->GetRelativeZoom(), true);
  m_pZoomSlider->SetEnabled(m_pImage->CanZoom());
  m_pBrightnessSlider->SetValueClamped(RawModuleBrightnessPosition(m_pImage->m_fBrightness), true);
}

void CRawModuleOptionsAera::OnZoom() {
  if (m_pImage) m_pImage->SetRelativeZoom(m_pZoomSlider->GetRelativeValue());
  Q_EMIT SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness() {
  if (m_pImage) m_pImage->SetBrightness(m_pBrightnessSlider->GetRelativeValue());
  Q_EMIT SigUpdate(4);
}

CRawModuleInformationAera::CRawModuleInformationAera(QWidget* parent, std::function<CExposureSeries*()> series)
    : CRawModuleSideAera(parent, Tr("CRawModuleInformationAera", "Aufnahmedaten")), m_fnSeries(std::move(series)) {
  const char* ctx = "CRawModuleInformationAera";
  auto* content = new QWidget(this);
  content->setAttribute(Qt::WA_TranslucentBackground);
  content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  m_pContentLayout->addWidget(content);
  layout->addSpacing(10);
  auto* first = new QHBoxLayout();
  m_pResolution = new QLabel(QStringLiteral("___EMPTY___"), content);
  m_pResolution->setObjectName(QStringLiteral("raw_info_resolution"));
  m_pResolution->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  m_pResolution->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  first->addWidget(m_pResolution, 0, Qt::AlignHCenter);
  layout->addLayout(first);
  layout->addSpacing(10);
  auto* second = new QHBoxLayout();
  const char* tips[4] = {"tooltip CRawModuleInformationAera Exif FNumber",
                         "tooltip CRawModuleInformationAera Exif ExposureTime",
                         "tooltip CRawModuleInformationAera Exif FocalLength",
                         "tooltip CRawModuleInformationAera Exif ISOSpeedRatings"};
  for (int i = 0; i < 4; ++i) {
    QLabel*& l = m_apCapture[i];
    l = new QLabel(QStringLiteral("___EMPTY___"), content);
    l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setToolTip(
        TipWithBody(ctx, tips[i], "Aus den Aufnahmedaten des Masterbilds; \"---\", wenn das Bild keine nennt."));
    second->addWidget(l);
  }
  layout->addLayout(second);
}

QString RawModuleMegapixels(int width, int height) {
  const float total = float(double(width) * double(height) / 1000000.0);
  float m = 0.0f;
  for (unsigned d = 2; d <= 4 && m == 0.0f; ++d) m = Helper::RoundToDecimals(total, d);
  return QString::number(double(m), 'g', 6);
}

QString RawModuleExposureTimeText(float seconds) {
  if (!(seconds > 0.0f)) return QStringLiteral("---");
  if (seconds >= 1.0f) return QStringLiteral("%1 sec").arg(QString::number(double(seconds), 'g', 6));
  int64_t n = int64_t(Helper::RoundToInt(1.0f / seconds));
  // Two significant digits.
  if (n >= 100000) n -= n % 10000;
  else if (n >= 10000) n -= n % 1000;
  else if (n >= 1000) n -= n % 100;
  else if (n >= 100) n -= n % 10;
  return QStringLiteral("1/%1 sec").arg(n);
}

void CRawModuleInformationAera::UpdateInformation() {
  CExposureSeries* series = m_fnSeries ? m_fnSeries() : nullptr;
  const CExposure* master = series ? series->m_pMaster : nullptr;
  auto show = [](QLabel* l, const QString& text) {
    if (l->text() != text) l->setText(text);
  };
  if (!master) {
    // Nothing loaded (or no master): nothing to read.
    show(m_pResolution, QStringLiteral("---"));
    for (QLabel* l : m_apCapture) show(l, QStringLiteral("---"));
    return;
  }
  show(m_pResolution, Tr("CRawModuleInformationAera", "Resolution: %1x%2 Pixel (%3 MP)")
                          .arg(master->m_iWidth)
                          .arg(master->m_iHeight)
                          .arg(RawModuleMegapixels(master->m_iWidth, master->m_iHeight)));
  QString focal = master->m_strFocalLength;
  focal.remove(QStringLiteral(".0"));
  show(m_apCapture[0], master->m_strFNumber.isEmpty() ? QStringLiteral("---") : master->m_strFNumber);
  show(m_apCapture[1], RawModuleExposureTimeText(master->m_fExposureTime));
  show(m_apCapture[2], focal.isEmpty() ? QStringLiteral("---") : focal);
  show(m_apCapture[3], master->m_iISO > 0 ? QStringLiteral("ISO %1").arg(master->m_iISO) : QStringLiteral("---"));
}

CRawModuleHistogramm::CRawModuleHistogramm(QWidget* parent, int width, int height)
    : QLabel(parent), m_iWidth(width), m_iHeight(height) {
  setFixedSize(std::max(0, width), std::max(0, height));
}

CRawModuleHistogramm::~CRawModuleHistogramm() = default;

void CRawModuleHistogramm::ShowBuffer() {
  const QImage image(reinterpret_cast<const uchar*>(m_Buffer.HandleClearPolicy()), m_iWidth, m_iHeight,
                     4 * m_iWidth, QImage::Format_ARGB32);
  SPixmapFromImage request(&image);
  setPixmap(request.pixmap);
}

void CRawModuleHistogramm::Clear() {
  if (m_iWidth < 1 || m_iHeight < 1) return;
  m_Buffer.tCreate(uint64_t(m_iWidth) * uint64_t(m_iHeight), Helper::eCP_ON_CREATE);
  uint32_t* out = m_Buffer.HandleClearPolicy();
  if (!out) return;
  (void)MP_UI_RenderModuleImage(nullptr, out, m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
  ShowBuffer();
}

void CRawModuleHistogramm::SetImage(const uint16_t* rgb48, int width, int height) {
  if (m_iWidth < 1 || m_iHeight < 1 || !rgb48 || width < 1 || height < 1) return;
  m_Buffer.tCreate(uint64_t(m_iWidth) * uint64_t(m_iHeight), Helper::eCP_ON_CREATE);
  uint32_t* out = m_Buffer.HandleClearPolicy();
  if (!out) return;
  if (MP_UI_RenderModuleImage(rgb48, out, m_iWidth, width, height, m_iWidth, m_iHeight, 1, 1, 1, 1, 0, 1) == 0)
    ShowBuffer();
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget* parent)
    : CRawModuleSideAera(parent, Tr("CRawModuleHistogrammAera", "Histogramm")) {
  const char* ctx = "CRawModuleHistogrammAera";
  const int width = RawModuleColumnWidth() - GUI::ScaleToScreen(24, 1.0f);
  m_pHistogramm = new CRawModuleHistogramm(this, width, (10 * width) / 25);
  m_pHistogramm->setObjectName(QStringLiteral("raw_histogram"));
  m_pContentLayout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
  m_pContentLayout->addSpacing(10);
  auto* row = new QHBoxLayout();
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  row->addSpacing(2);
  const int s = GUI::ScaleToScreen(20, 1.0f);
  m_pSwatchLabel = new QLabel(this);
  m_pSwatchLabel->setFixedSize(s, s);
  m_pSwatchLabel->setScaledContents(true);
  m_pSwatchLabel->setStyleSheet(
      GUI::ExpandStyleSheet(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
  m_pSwatch = std::make_unique<QPixmap>(4, 4);
  m_pSwatch->fill(QColor(0, 0, 0));
  m_pSwatchLabel->setPixmap(*m_pSwatch);
  m_SwatchColor = QColor(0, 0, 0);
  row->addWidget(m_pSwatchLabel);
  auto element = [&](int mode, const char* label, const char* tip) {
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(Tr(ctx, label), this));
    row->addSpacing(5);
    auto* e = new GUI::CColorElement(mode, false, this);
    e->SetReadOnly(true);
    e->setToolTip(TipWithBody(
        ctx, tip, "Der Bildpunkt unter dem Mauszeiger in der Vorschau; schwarz außerhalb des Bildes."));
    row->addWidget(e);
    return e;
  };
  m_pRGBElement = element(0, "RGB:", "tooltip Raw Adjust Window Mouse Pos Color RGB");
  m_pHSLElement = element(1, "HSL:", "tooltip Raw Adjust Window Mouse Pos Color HSL");
  row->addSpacing(2);
  m_pContentLayout->addLayout(row);
  OnSetMouseColor(false, QColor(0, 0, 0));
}

void CRawModuleHistogrammAera::OnSetMouseColor(bool valid, QColor colour) {
  if (!valid) colour = QColor(0, 0, 0, 255);
  m_pSwatchLabel->setEnabled(valid);
  if (colour != m_SwatchColor) {
    m_pSwatch->fill(colour);
    m_pSwatchLabel->setPixmap(*m_pSwatch);
    m_SwatchColor = colour;
    ++m_iSwatchFills;
  }
  for (GUI::CColorElement* e : {m_pRGBElement, m_pHSLElement}) {
    e->SetEnabled(valid);
    e->SetColor(colour);
  }
  update();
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

namespace {

struct SSelectorEntry {
  const char* icon;
  int group;
};
// The category buttons in their order: all groups, then the groups.
constexpr SSelectorEntry kSelectorEntries[] = {
    {"Raw_Cat00_All", -1},         {"Raw_Cat01_WhiteBalance", 0}, {"Raw_Cat02_DeNoise", 1},
    {"Raw_Cat03_ColorBalance", 2}, {"Raw_Cat04_Luminance", 3},    {"Raw_Cat05_Detail", 4},
    {"Raw_Cat11_Colorfilter", 5},  {"Raw_Cat06_Color", 6},        {"Raw_Cat07_Palette", 7},
    {"Raw_Cat08_Verzeichnung", 8}, {"Raw_Cat10_FX", 9},           {"Raw_Cat12_AI", 10},
    {"Raw_Cat09_General", 11}};

}  // namespace

CRawModuleGroupButton::CRawModuleGroupButton(QWidget* parent, int group)
    : GUI::CPushButton(parent), m_iGroup(group) {}

CRawModuleSelector::CRawModuleSelector(QWidget* parent, CRawModuleControls* controls)
    : GUI::CGlobalSectionFrame(parent), m_pControls(controls) {
  setFixedWidth(RawModuleColumnWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setSpacing(6);
  row->addSpacing(2);
  m_pButtonGroup = new QButtonGroup(this);
  m_pButtonGroup->setExclusive(true);
  connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
  const char* ctx = "CRawModuleSelector";
  const int s = GUI::ScaleToScreen(22, 1.0f);
  for (size_t i = 0; i < std::size(kSelectorEntries); ++i) {
    const SSelectorEntry& e = kSelectorEntries[i];
    if (e.group >= 0 && !CRawModuleContentManagement::Contains(g_AvailableGroups, uint32_t(e.group))) continue;
    const char* key = e.group < 0 ? "tooltip Raw Adjust Window Category Selector All"
                                  : "tooltip Raw Adjust Window Category Selector %1";
    const QString heading =
        e.group < 0 ? Tr(ctx, key) : Tr(ctx, key).arg(CRawModuleGroupData::GetGroupName(e.group));
    auto* b = new CRawModuleGroupButton(this, e.group);
    b->setFixedSize(s, s);
    b->setIcon(QIcon::fromTheme(QLatin1String(e.icon)));
    b->setCheckable(true);
    b->SetBorderColor(QColor::fromRgba(QRgb(MP_UI_GetAccentBlendColor())));
    b->setToolTip(GUI::ToolTipText(heading, GUI::ToolTipBody(ctx, key)));
    b->setObjectName(QStringLiteral("raw_select_group_%1").arg(e.group));
    m_aButtons.append(b);
    m_pButtonGroup->addButton(b, e.group);
    row->addWidget(b, i == 1 ? 1 : 0, i == 0 ? Qt::AlignLeft : Qt::AlignRight);
  }
  row->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int group) { Q_EMIT SigGroupSelected(group); }

void CRawModuleSelector::SelectAll() {
  for (CRawModuleGroupButton* b : m_aButtons) {
    if (b->m_iGroup != -1) continue;
    b->setChecked(true);
    Q_EMIT SigGroupSelected(-1);
    break;
  }
  EnableSelectors();
}

void CRawModuleSelector::EnableSelectors() {
  for (CRawModuleGroupButton* b : m_aButtons) {
    if (b->m_iGroup == -1 || CRawModuleContentManagement::Contains(g_ActiveGroups, uint32_t(b->m_iGroup))) {
      b->show();
    } else {
      if (!b->isHidden())
        Log(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: %1").arg(b->m_iGroup));
      b->hide();
    }
  }
}

void CRawModuleSelector::UpdateMarks() {
  // The active groups change with the values (a profile chosen after the
  // window opened): no button stays for a group without controls.
  EnableSelectors();
  for (CRawModuleGroupButton* b : m_aButtons) {
    const int g = b->m_iGroup;
    const bool marked = g >= 0 && g < eGRP_COUNT && m_pControls && m_pControls->m_apGroups[g] &&
                        m_pControls->m_apGroups[g]->property("rawChanged").toBool();
    b->ShowBorder(marked);
  }
}

CRawModuleLowerControls::CRawModuleLowerControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent) {
  const char* ctx = "CRawModuleLowerControls";
  setFixedWidth(RawModuleColumnWidth());
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  const int w = int(float(GUI::ScaleToScreen(76, 1.0f)) * 2.5f), h = GUI::ScaleToScreen(34, 1.0f);
  m_pApplyButton = new GUI::CPushButton(Tr(ctx, "Anwenden"), this);
  m_pApplyButton->setObjectName(QStringLiteral("raw_apply"));
  m_pApplyButton->setFixedSize(w, h);
  m_pApplyButton->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Anwenden"));
  m_pCloseButton = new GUI::CPushButton(Tr(ctx, "Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("raw_close"));
  m_pCloseButton->setFixedSize(w, h);
  m_pCloseButton->setToolTip(Tip(ctx, "tooltip Raw Adjust Window Schließen"));
  row->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
  row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

void CRawModuleLowerControls::showEvent(QShowEvent* event) {
  m_pApplyButton->SetGreenStyle();
  GUI::CGlobalSectionFrame::showEvent(event);
}

// --- The window --------------------------------------------------------------------

IRawModuleHost::~IRawModuleHost() = default;

CRawModule::CRawModule(QWidget* parent, std::unique_ptr<IRawModuleHost> host)
    : CChildWindow(parent, QStringLiteral("raw_adjust_window")), m_pHost(std::move(host)) {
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
  // The exposure strip and the picture beside the settings column: on a
  // screen too small for both, the two are shown as tabs.
  auto* picture = new QHBoxLayout();
  auto* left = new QVBoxLayout();
  auto* middle = new QVBoxLayout();
  auto* right = new QVBoxLayout();
  picture->addLayout(left);
  picture->addLayout(middle, 1);
  row->addLayout(picture, 1);
  row->addLayout(right);
  GUI::CScreenFit::AddPanels(
      *this, row,
      {{nullptr, picture, Tr("CRawModule", "Bild")}, {nullptr, right, Tr("CRawModule", "Einstellungen")}},
      GUI::CScreenFit::EArrange::eTabs);

  SRawModuleLabelLinks labels;
  labels.series = [this] { return Series(); };
  labels.startExclusiveInput = [this](QObject* receiver) { return StartExclusiveInput(receiver); };
  labels.endExclusiveInput = [this] { EndExclusiveInput(); };
  m_pCalculation = labels.calculation;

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
  // The view fits the developed picture into the room it has: the picture's
  // size (a label's own minimum) is no minimum of the window, which would
  // push the settings column out of it on a smaller screen.
  m_pImage->setMinimumSize(GUI::ScalePixels(240), GUI::ScalePixels(160));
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
  m_pImage->SetHistogramm(m_pHistogrammAera->m_pHistogramm);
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
  GUI::CScreenFit::SetActionRow(*this, m_pLowerControls);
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
  m_pImage->SetShortcuts(manager);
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
  CChildWindow::showEvent(event);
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
  const int e = p >= 0 ? m_pExposureSeries->Exposures()[p]->m_iIndex : -1;
  m_pImage->UpdateImage((code & 1) != 0, e, m_Model.Current);
  m_pExposureSeries->UpdateImages((code & 2) != 0, m_Model.Current);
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
  CChildWindow::accept();
}

void CRawModule::reject() {
  if (m_bExclusiveInput) return;
  if (!m_pHost->neverSaveProfile()) m_pProfileControls->AskSaveProfile();
  CChildWindow::reject();
}

void CRawModule::OnClose() { reject(); }
void CRawModule::OnFinish() { accept(); }

bool CRawModule::CalculationRunning() const { return m_pCalculation && m_pCalculation->pThread; }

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
  if (!m_bExclusiveInput) return CChildWindow::eventFilter(watched, event);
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
    default: return CChildWindow::eventFilter(watched, event);
  }
}

// --- The project section -----------------------------------------------------------

QString CRawModule::GetSettingsFileName(const QString& folder) { return RawModuleProjectFile(folder); }

void CRawModule::SaveProtectSettings(QSettings& settings) const {
  settings.beginGroup(QStringLiteral("SData"));
  settings.setValue(QStringLiteral("iType"), m_pProtectAera->iType);
  settings.setValue(QStringLiteral("bShow"), m_pProtectAera->bShow);
  settings.setValue(QStringLiteral("fSoften"), m_pProtectAera->fSoften);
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
    const SRawModuleProject p = ReadRawModuleProject(dataFolder);
    if (p.bFound)
      Log(QStringLiteral("CRawModule::LoadProject() -> Found data version  V%1.%2")
              .arg(p.iVersionMajor)
              .arg(p.iVersionMinor));
    if (!p.bLoaded) return;
    HDRCollapsible* const areas[SRawModuleProject::eAREAS] = {m_pOptionsAera, m_pHistogrammAera,
                                                              m_pInformationAera, m_pProtectAera};
    for (int a = 0; a < SRawModuleProject::eAREAS; ++a) areas[a]->setCollapsed(p.abOpened[size_t(a)]);
    m_pProtectAera->iType = p.iProtectType;
    m_pProtectAera->bShow = p.bProtectShow;
    m_pProtectAera->fSoften = p.fProtectSoften;
  } catch (const std::exception& e) {
    Clear();
    GUI::ShowSystemError(e);
  }
}

SToolRow RawModuleToolRow() {
  SToolRow row;
  row.id = "raw_adjust_window";
  row.step = "createRAWModule";
  row.create = [](const SToolContext& c) {
    auto* module = new CRawModule(c.parent, c.services.rawModuleHost());
    c.views.rawModule = module;
    return SToolWindow{module, module};
  };
  row.reset = eCloseAlways | eForgetSeries;
  return row;
}
