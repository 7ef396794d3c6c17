#include "windows/colormodule/color_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

#include "core/settings_file.h"
#include "kit/collapsible.h"
#include "kit/messagebox.h"
#include "kit/pushbutton.h"
#include "kit/screen_fit.h"
#include "windows/colormodule/cm_controls.h"
#include "windows/colormodule/cm_image.h"
#include "windows/colormodule/cm_layer.h"
#include "windows/colormodule/cm_pages.h"
#include "windows/common/shortcut_manager.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

using namespace ColorModule;

namespace {

QString Tr(const char* t) { return QCoreApplication::translate("CColorModule", t); }
void Log(const QString& line) {
  std::puts(line.toLocal8Bit().constData());
  std::fflush(stdout);
}
bool ValidImage(const uint16_t* data, int w, int h) { return data && w >= 1 && h >= 1; }

}  // namespace

CColorModule::CColorModule(QWidget* parent, std::unique_ptr<IColorModuleHost> host)
    : CChildWindow(parent, QStringLiteral("color_adjust_window")), m_pHost(std::move(host)) {
  ClearRecords();
  const QRect screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1280, 800);
  m_sizeFixed = QSize(qRound(float(screen.width()) * 0.9f), qRound(float(screen.height()) * 0.9f));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setFixedSize(m_sizeFixed);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setWindowTitle(Tr("Color Adjust Window"));
  m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  m_pAbortShortcut->setContext(Qt::WindowShortcut);
  m_pAbortShortcut->setEnabled(false);
  connect(m_pAbortShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

  auto* layout = new QHBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
  auto* left = new QVBoxLayout();
  auto* right = new QVBoxLayout();
  m_pImageControls = new CImageControls(this);
  m_pRadarControls = new CRadarControls(this);
  m_pHistogrammControls = new CHistogrammControls(this);
  m_pDisplayControls = new CDisplayControls(this);
  m_pColorControls = new CColorControls(this);
  m_pPageControls = new CPageControls(this);
  left->addWidget(m_pImageControls);
  right->addWidget(m_pRadarControls);
  right->addWidget(m_pHistogrammControls);
  right->addWidget(m_pDisplayControls);
  right->addWidget(m_pColorControls);
  right->addWidget(m_pPageControls);
  layout->addLayout(left, 1);
  layout->addLayout(right);
  GUI::CScreenFit::SetActionRow(*this, m_pPageControls);
  // The navigator and the histogram as tabs of their titles on a low screen.
  GUI::CScreenFit::AddPanels(
      *this, right,
      {{m_pRadarControls, nullptr, m_pRadarControls->Section()->m_pTitleLabel->text()},
       {m_pHistogrammControls, nullptr, m_pHistogrammControls->Section()->m_pTitleLabel->text()}},
      GUI::CScreenFit::EArrange::eTabs);

  connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pHistogrammControls, &CHistogrammControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pDisplayControls, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pPageControls, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
  connect(m_pPageControls->CloseButton(), &QPushButton::clicked, this, &CColorModule::OnClose);
  CImage* view = m_pImageControls->Image();
  CRadarImage* radar = m_pRadarControls->Radar();
  connect(radar, &CRadarImage::SigWheel, view, &CImage::OnWheel);
  connect(radar, &CRadarImage::SigSetZoomCenter, view, &CImage::OnSetZoomCenter);
  connect(view, &CImage::SigSetZoomArea, radar, &CRadarImage::OnSetZoomArea);
  connect(view, &CImage::SigMouseColor, m_pHistogrammControls, &CHistogrammControls::OnSetMouseColor);
  connect(view, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
  connect(view, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
  ClearRecords();
}

CColorModule::~CColorModule() {
  delete m_pPageControls;
  delete m_pColorControls;
  m_pColorControls = nullptr;
  delete m_pDisplayControls;
  delete m_pHistogrammControls;
  delete m_pRadarControls;
  delete m_pImageControls;
  m_pImageControls = nullptr;
  Log(QStringLiteral("CColorModule::CleanUp()"));
  m_bufResult.Destroy();
  m_bufMaskSource.Destroy();
}

CImage* CColorModule::ImageView() const { return m_pImageControls ? m_pImageControls->Image() : nullptr; }

void CColorModule::ClearRecords() {
  for (SCMCalcParams* p : {&m_CalcParams, &m_ResultCache, &m_MaskCache}) {
    std::memset(static_cast<void*>(p), 0, sizeof(*p));
  }
  m_bResultCacheValid = m_bMaskCacheValid = false;
}

const uint16_t* CColorModule::PostProcessingImage(int* width, int* height) const {
  *width = *height = 0;
  const uint16_t* data = m_pHost->postProcessingImage(width, height);
  if (!ValidImage(data, *width, *height)) {
    *width = *height = 0;
    return nullptr;
  }
  return data;
}

const SCMCalcParams* CColorModule::CreateExternalCalcParams() {
  const std::vector<SColorLayerData> layers = m_pColorControls->GetLayerData();
  m_CalcParams.calcMode = eEXTERNAL;
  FillCalcParams(m_CalcParams, layers, -1);
  return &m_CalcParams;
}

SCMCalcParams* CColorModule::CreateCalcParams(int limit, bool mask) {
  const std::vector<SColorLayerData> layers = m_pColorControls->GetLayerData();
  Helper::CRGB48Buffer& dst = mask ? m_bufMaskSource : m_bufResult;
  m_CalcParams.calcMode = mask ? eMASK : eRESULT;
  FillCalcParams(m_CalcParams, layers, limit);
  int w = 0, h = 0;
  const uint16_t* src = PostProcessingImage(&w, &h);
  uint16_t* out = dst.Data();
  if (ValidImage(src, w, h) && ValidImage(out, dst.Width(), dst.Height())) {
    if (dst.Width() != w || dst.Height() != h) throw Helper::CExceptionInvalidImageMetric();
    m_CalcParams.width = w;
    m_CalcParams.height = h;
    m_CalcParams.source = const_cast<uint16_t*>(src);
    m_CalcParams.destination = out;
  }
  return &m_CalcParams;
}

bool CColorModule::CalcImage(SCMCalcParams* params) {
  if (!params) return false;
  const bool mask = params->calcMode == eMASK;
  SCMCalcParams& cache = mask ? m_MaskCache : m_ResultCache;
  bool& valid = mask ? m_bMaskCacheValid : m_bResultCacheValid;
  if (valid && CalcParamsEqual(cache, *params)) {
    Log(QStringLiteral("CColorModule::CalcImage() -> Calculation skipped since data haven't changed."));
    return true;
  }
  if (MP_UI_CalcCMEffects(params) != 0) return false;
  ++m_iCalculations;
  cache = *params;
  valid = true;
  return true;
}

bool CColorModule::AnyLayerPicks() const {
  return m_pColorControls && (m_pColorControls->IsPickingSrcColor() || m_pColorControls->IsPickingDstColor());
}

void CColorModule::tCreateImages() {
  Log(QStringLiteral("CColorModule::tCreateImages()"));
  int w = 0, h = 0;
  PostProcessingImage(&w, &h);
  const QSize size(w, h);
  for (Helper::CRGB48Buffer* b : {&m_bufResult, &m_bufMaskSource}) {
    b->Create(size, Helper::eCP_ON_CREATE);
    std::memset(b->HandleClearPolicy(), 0, size_t(w) * size_t(h) * 3 * sizeof(uint16_t));
  }
}

bool CColorModule::Prepare() {
  ClearRecords();
  try {
    tCreateImages();
    ImageView()->Reset();
    m_pRadarControls->Radar()->Reset();
    for (CColorLayer* l : m_pColorControls->Layers()) {
      l->m_bPickSrcColor = l->m_bPickDstColor = false;
      l->ColorField()->Init();
    }
    if (m_pAbortShortcut) m_pAbortShortcut->setEnabled(false);
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
    return false;
  }
  return true;
}

void CColorModule::CleanUp() {
  for (CColorLayer* l : m_pColorControls->Layers()) l->ColorField()->Release();
  m_pHistogrammControls->Histogram()->CleanUp();
  m_pRadarControls->Radar()->CleanUp();
  ImageView()->CleanUp();
  Log(QStringLiteral("CColorModule::CleanUp()"));
  m_bufResult.Destroy();
  m_bufMaskSource.Destroy();
}

bool CColorModule::ShowModule() {
  bool result = false;
  if (Prepare()) result = Show() != GUI::eCONTROLLED_CLOSED;
  CleanUp();
  Log(QStringLiteral("CColorModule::Show() -> Return value: %1").arg(result ? 1 : 0));
  return result;
}

void CColorModule::showEvent(QShowEvent* event) {
  setFocus();
  try {
    OnUpdate(251);
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
  CChildWindow::showEvent(event);
}

void CColorModule::OnUpdate(unsigned flags) {
  if (!m_pColorControls || !m_pImageControls) return;
  try {
    if (flags & eUF_RADAR) m_pRadarControls->Radar()->CreateImage();
    m_pRadarControls->Update();
    m_pDisplayControls->Update();
    m_pColorControls->Update(flags);
    ImageView()->OnUpdate(flags);
    if ((flags & eUF_HISTOGRAM) && m_pHistogrammControls->Histogram()->CreateImage())
      m_pHistogrammControls->Histogram()->update();
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
  const bool picks = AnyLayerPicks();
  m_pRadarControls->setEnabled(!(m_pRadarControls->m_bDisableWhilePicking && picks));
  m_pDisplayControls->setEnabled(!(m_pDisplayControls->m_bDisableWhilePicking && picks));
  m_pHistogrammControls->setEnabled(!(m_pHistogrammControls->m_bDisableWhilePicking && picks));
  m_pPageControls->setEnabled(!(m_pPageControls->m_bDisableWhilePicking && picks));
}

void CColorModule::reject() {
  if (!AnyLayerPicks()) CChildWindow::reject();
}

void CColorModule::OnAbort() {
  Log(QStringLiteral("CColorModule;:OnAbort()"));
  if (AnyLayerPicks()) m_pColorControls->StopPicking();
}

void CColorModule::OnClose() { accept(); }

void CColorModule::Clear() {
  Log(QStringLiteral("CColorModule::Clear()"));
  ClearRecords();
  m_pRadarControls->Section()->setCollapsed(false);
  m_pHistogrammControls->Section()->setCollapsed(false);
  m_pDisplayControls->Section()->setCollapsed(false);
  m_pDisplayControls->m_bRealtimeUpdate = true;
  m_pDisplayControls->m_iMMColor = 0;
  m_pDisplayControls->m_iPMColor = 0;
  m_pColorControls->Clear();
}

void CColorModule::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("ColorModule"));
  ImageView()->SetShortcuts(manager);
  CColorControls* list = m_pColorControls;
  auto* mapper = new QSignalMapper(this);
  for (int i = 1; i <= MP_CM_LAYER_SLOTS; ++i)
    if (QShortcut* s = manager->CreateShortcut(list, QStringLiteral("openLayer%1").arg(i), 0)) {
      connect(s, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
      mapper->setMapping(s, i - 1);
    }
  connect(mapper, &QSignalMapper::mappedInt, list, &CColorControls::OnSCOpenLayer);
  struct SEntry {
    const char* name;
    void (CColorControls::*slot)();
  };
  static const SEntry kEntries[] = {
      {"newLayer", &CColorControls::OnSCNewLayer},
      {"deleteLayer", &CColorControls::OnSCDeleteLayer},
      {"pickSourceColor", &CColorControls::OnSCPickSourceColor},
      {"pickDestinationColor", &CColorControls::OnSCPickDestinationColor},
      {"invertSelection", &CColorControls::OnSCInvertSelection},
      {"copyToClipboard", &CColorControls::OnSCCopy},
      {"pasteFromClipboard", &CColorControls::OnSCPaste},
      {"showMask", &CColorControls::OnSCShowMask},
      {"saveMask", &CColorControls::OnSCSaveMask},
      {"resetLayer", &CColorControls::OnSCResetLayer},
      {"moveLayerUp", &CColorControls::OnSCMoveLayerUp},
      {"moveLayerDown", &CColorControls::OnSCMoveLayerDown},
  };
  for (const SEntry& e : kEntries)
    if (QShortcut* s = manager->CreateShortcut(list, QLatin1String(e.name), 0))
      connect(s, &QShortcut::activated, list, e.slot);
}

void CColorModule::SaveProject(QSettings&, const QString& dataFolder) {
  Log(QStringLiteral("CColorModule::SaveProject() -> ") + dataFolder);
  try {
    QDir data(dataFolder);
    if (!data.exists(QStringLiteral("ColorModule")) && !data.mkpath(QStringLiteral("ColorModule"))) {
      IProject::ReportSaveFailure();
      return;
    }
    QDir folder(data.filePath(QStringLiteral("ColorModule")));
    for (const QString& f : folder.entryList(QDir::Files | QDir::Hidden)) folder.remove(f);
    QSettings file(folder.filePath(QStringLiteral("ColorModule.ini")), QSettings::IniFormat);
    file.setValue(QStringLiteral("VersionMajor"), 1);
    file.setValue(QStringLiteral("VersionMinor"), 0);
    Log(QStringLiteral("CColorModule::SaveProject() ->") + QStringLiteral(" Saving data version  V") +
        QStringLiteral("1.0"));
    file.beginGroup(QStringLiteral("DisplayControls"));
    file.setValue(QStringLiteral("m_bRealtimeUpdate"), m_pDisplayControls->m_bRealtimeUpdate);
    file.setValue(QStringLiteral("m_iMMColor"), m_pDisplayControls->m_iMMColor);
    file.setValue(QStringLiteral("m_iPMColor"), m_pDisplayControls->m_iPMColor);
    file.endGroup();
    WriteLayers(file, m_pColorControls->GetLayerData());
    file.sync();
    if (file.status() != QSettings::NoError) IProject::ReportSaveFailure();
  } catch (const std::exception& e) {
    GUI::ShowSystemError(e);
  }
}

void CColorModule::LoadProject(QSettings&, const QString& dataFolder) {
  Log(QStringLiteral("CColorModule::LoadProject() -> ") + dataFolder);
  Clear();
  try {
    const QString path = QDir(dataFolder).filePath(QStringLiteral("ColorModule/ColorModule.ini"));
    if (!QFileInfo(path).isFile()) return;
    CReadOnlySettings file(path);
    const int major = file.value(QStringLiteral("VersionMajor"), -1).toInt();
    const int minor = file.value(QStringLiteral("VersionMinor"), -1).toInt();
    Log(QStringLiteral("CColorModule::LoadProject() ->") + QStringLiteral(" Found data version  V") +
        QString::number(major) + QStringLiteral(".") + QString::number(minor));
    if (major != 1) return;
    file.beginGroup(QStringLiteral("DisplayControls"));
    CDisplayControls* d = m_pDisplayControls;
    d->m_bRealtimeUpdate = file.value(QStringLiteral("m_bRealtimeUpdate"), d->m_bRealtimeUpdate).toBool();
    d->m_iMMColor = file.value(QStringLiteral("m_iMMColor"), d->m_iMMColor).toInt();
    d->m_iPMColor = file.value(QStringLiteral("m_iPMColor"), d->m_iPMColor).toInt();
    file.endGroup();
    m_pColorControls->SetLayerData(ReadLayers(file));
  } catch (const std::exception& e) {
    Clear();
    GUI::ShowSystemError(e);
  }
}

SToolRow ColorModuleToolRow() {
  SToolRow row;
  row.id = "color_adjust_window";
  row.step = "createColorModule";
  row.create = [](const SToolContext& c) {
    auto* module = new CColorModule(c.parent, c.services.colorModuleHost());
    c.views.colorModule = module;
    return SToolWindow{module, module};
  };
  row.reset = eForgetSeries;
  return row;
}
