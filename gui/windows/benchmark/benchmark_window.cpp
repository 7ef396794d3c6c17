#include "windows/benchmark/benchmark_window.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/colormath.h"
#include "core/engine.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "image/display.h"
#include "kit/combobox.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "mp_params.h"
#include "mp_types.h"
#include "runtime/product_info.h"
#include "services/app_services.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

static void InitImagesQrc() { Q_INIT_RESOURCE(images); }

namespace {

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString FontOpen(int size) { return QStringLiteral("<font size=\"%1\">").arg(size); }

// The measured steps: their names (translated in the context "Benchmark"),
// where the viewport heads during the step, and the operator it runs.
struct SBenchmarkStep {
  const char* name;
  float viewTarget;
  const char* op;
};
constexpr SBenchmarkStep kStepTable[HDRBenchmarkWindow::kSteps] = {
    {QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung"), 0.0f, "MP_calcPixelPlastics"},
    {QT_TRANSLATE_NOOP("Benchmark", "Geometrie"), 768.0f, "MP_calcPixelRotate"},
    {QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), 1536.0f, "MP_calcPixelLocalContrast"},
    {QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"), 2304.0f, "MP_calcPixelHueShift"},
    {QT_TRANSLATE_NOOP("Benchmark", "Skizze"), 3072.0f, "MP_calcPixelPencilPaint"},
};

// The rating's classes: lower bound of the score (inclusive); the class index
// i gives 1 + i / 4 full stars and a quarter star for i % 4.
constexpr double kStarBounds[] = {0,    1000, 1300, 1700, 2200,  2800,  3500,  4300, 5200,
                                  6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};

struct SScoreCode {
  double bound;
  const char* code;
};
constexpr SScoreCode kScoreCodes[] = {
    {500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
    {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
    {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
    {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
    {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
    {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
    {25000, "0595_Benchmark_to25000pts"},
};

int StarClass(double score) {
  int i = 0;
  while (i + 1 < int(std::size(kStarBounds)) && score >= kStarBounds[i + 1]) ++i;
  return i;
}

// The layer row: blend mode 0, opacity 100.
void LayerRow(MP_Params* p, int row) {
  p->p[row][0] = 0.0f;
  p->p[row][1] = 100.0f;
}

// A curve row of six points (x, y): x at 0, 0.2, ... 1.
void CurveRow(MP_Params* p, int row, const float y[6]) {
  for (int k = 0; k < 6; ++k) {
    p->p[row][2 * k] = 0.2f * float(k);
    p->p[row][2 * k + 1] = y[k];
  }
}

float S(double f, double e) { return float(std::sin(f * e)); }
float C(double f, double e) { return float(std::cos(f * e)); }

}  // namespace

// --- Speedometer ---------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent) {
  InitImagesQrc();
  m_speedometer.load(QStringLiteral(":/images/Tacho.png"));
}

float benchmarkQLabel::NeedleTarget(float frameMs) {
  return MP_LogBase(1000.0f / frameMs + 1.0f, 1.35f) * 10.0f - 120.0f;
}

QColor benchmarkQLabel::NeedleColour(float angle) {
  static constexpr int kRed[3] = {255, 255, 0}, kGreen[3] = {0, 255, 255}, kBlue[3] = {0, 0, 0};
  const float t = std::clamp((angle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
  const int i = int(t);
  const float u = t - float(i);
  auto mix = [&](const int* table) { return int(float(table[i]) * (1.0f - u) + float(table[i + 1]) * u); };
  return QColor(mix(kRed), mix(kGreen), mix(kBlue));
}

void benchmarkQLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap shown = pixmap();
  if (!shown.isNull()) painter.drawPixmap(rect(), shown);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawPixmap(4, 4, m_speedometer);
  m_fNeedleTarget = NeedleTarget(m_fLastFrameMs);
  m_fNeedleAngle += (m_fNeedleTarget - m_fNeedleAngle) * 0.075f;
  painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
  painter.setBrush(QBrush(NeedleColour(m_fNeedleAngle), Qt::SolidPattern));
  painter.translate(m_speedometer.width() / 2 + 4, m_speedometer.height() / 2 + 4);
  painter.rotate(m_fNeedleAngle);
  const QPolygon needle({QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)});
  painter.drawPolygon(needle, Qt::OddEvenFill);
}

// --- Window --------------------------------------------------------------------

IBenchmarkHost::~IBenchmarkHost() = default;

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent, std::unique_ptr<IBenchmarkHost> host)
    : CChildWindow(parent, QStringLiteral("benchmark_window")), m_pHost(std::move(host)) {
  InitImagesQrc();
  initLayout(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint,
             true);
  setWindowTitle(tr("Benchmark Window Title"));
  const GUI::EScreenClass screen = GUI::ScreenClass();
  const int m = screen >= GUI::eSCREEN_MEDIUM ? 1 : 0, l = screen == GUI::eSCREEN_LARGE ? 1 : 0;
  const int reportWidth = 450 + 40 * (m + l);

  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->insertLayout(0, column);

  auto* top = new QHBoxLayout();
  column->addLayout(top);
  m_pTextSizeComboBox = new GUI::CComboBox(this, false);
  m_pTextSizeComboBox->setToolTip(GUI::ToolTip("HDRBenchmarkWindow", "tooltip BenchnarkWindow TextSize Combobox"));
  m_pTextSizeComboBox->setFixedSize(reportWidth, 24 + 8 * l);
  for (const char* item : {QT_TR_NOOP("textgröße: klein"), QT_TR_NOOP("textgröße: normal"),
                           QT_TR_NOOP("textgröße: groß"), QT_TR_NOOP("textgröße: sehr groß")})
    m_pTextSizeComboBox->addItem(tr(item));
  m_pTextSizeComboBox->setCurrentIndex(1);
  top->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
  connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this,
          &HDRBenchmarkWindow::textSizeComboBoxChanged);

  auto* middle = new QHBoxLayout();
  column->addLayout(middle);
  m_pImageLabel = new benchmarkQLabel(this);
  m_pImageLabel->setScaledContents(true);
  m_pImageLabel->setFixedSize(kViewSize, kViewSize);
  middle->addWidget(m_pImageLabel);
  m_pReportBrowser = new QTextBrowser(this);
  m_pReportBrowser->setReadOnly(true);
  m_pReportBrowser->setFixedSize(reportWidth, kViewSize);
  m_pReportBrowser->setContextMenuPolicy(Qt::NoContextMenu);
  m_pReportBrowser->setOpenExternalLinks(true);
  middle->addWidget(m_pReportBrowser);

  auto* bottom = new QHBoxLayout();
  column->addLayout(bottom);
  m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
  m_pExitButton->setFixedSize(90 + 30 * l, 34 + 8 * l);
  m_pExitButton->setToolTip(GUI::ToolTip("HDRBenchmarkWindow", "tooltip BenchnarkWindow verlassen"));
  m_pExitButton->setAutoDefault(false);
  GUI::StyleManager().setGreenButtonStyleSheet(m_pExitButton);
  bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
  connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
  GUI::CScreenFit::SetActionRow(*this, bottom);

  // Allocated once, so that the ticks allocate no image memory. Without them
  // the window stays usable and shows nothing new.
  m_pRGB48.reset(new (std::nothrow) uint16_t[size_t(kViewSize) * kViewSize * 3]);
  m_pARGB32.reset(new (std::nothrow) uint32_t[size_t(kViewSize) * kViewSize]);
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() {
  // The run timer goes before the buffers its ticks write.
  delete m_pTimer;
  m_pTimer = nullptr;
  m_pRGB48.reset();
  m_pARGB32.reset();
}

double HDRBenchmarkWindow::now() const { return m_pHost->clockMs(); }

void HDRBenchmarkWindow::noteUsageCode(const QString& code) const { m_pHost->noteUsageCode(code); }

double HDRBenchmarkWindow::StepRate(double sumMs, double frames) {
  if (frames <= 0.0) return 0.0;
  return 2560.0 / (sumMs / frames + 0.001) * double(kViewSize) * double(kViewSize) / 1000000.0;
}

double HDRBenchmarkWindow::Score(const double rates[kSteps]) {
  double sum = 0.0;
  for (int i = 0; i < kSteps; ++i) sum += rates[i];
  return sum * 9.80665 * 1.414;
}

QString HDRBenchmarkWindow::StarsHtml(double score) {
  const int i = StarClass(score);
  const int full = 1 + i / 4, quarter = i % 4;
  static const char* const kPartial[4] = {nullptr, "Star025", "Star050", "Star075"};
  QString html;
  auto star = [&html](const char* name) {
    html += QStringLiteral("<img src=\":images/%1.png\">").arg(QLatin1String(name));
  };
  for (int k = 0; k < full; ++k) star("Star100");
  if (quarter) star(kPartial[quarter]);
  for (int k = full + (quarter ? 1 : 0); k < 5; ++k) star("Star000");
  return html;
}

QString HDRBenchmarkWindow::RatingText(double score) {
  return QStringLiteral(" (%1/5)").arg(QString::number(1.0 + 0.25 * StarClass(score)));
}

QString HDRBenchmarkWindow::ScoreCode(double score) {
  for (const SScoreCode& row : kScoreCodes)
    if (score <= row.bound) return QLatin1String(row.code);
  return QStringLiteral("0596_Benchmark_MOREpts");
}

int HDRBenchmarkWindow::MeasuredStep(double e) {
  for (int k = 1; k <= kSteps; ++k)
    if (e > kStepMs * (k - 1) && e < kStepMs * k) return k;
  return 0;
}

float HDRBenchmarkWindow::ViewTarget(double e) {
  const int step = MeasuredStep(e);
  return step ? kStepTable[step - 1].viewTarget : 0.0f;
}

int HDRBenchmarkWindow::FillParameters(double e, MP_Params* p, const char* operators[2], float* viewOffset) {
  static const float kFlat[6] = {1, 1, 1, 1, 1, 1};
  switch (MeasuredStep(e)) {
    case 1:
      p->p[0][0] = 0.6f;
      p->p[1][0] = 0.85f + 0.15f * S(0.0017, e);
      p->p[2][0] = 0.5f + 0.5f * S(0.0009, e);
      p->p[2][1] = 0.5f + 0.5f * C(0.0009, e);
      LayerRow(p, 3);
      break;
    case 2:
      p->p[0][0] = 0.5f + 0.05f * S(0.0017, e);
      p->p[1][0] = 0.5f + 0.15f * S(0.0025, e);
      p->p[2][0] = 0.2f + 0.1f * S(0.0011, e);
      p->p[3][0] = 0.5f;
      p->p[3][1] = 0.5f;
      LayerRow(p, 4);
      break;
    case 3:
      p->p[0][0] = 0.1f;
      p->p[1][0] = 0.63f + 0.37f * S(0.0037, e);
      CurveRow(p, 2, kFlat);
      LayerRow(p, 3);
      break;
    case 4:
      for (int k = 0; k < 6; ++k) p->p[k][0] = 0.5f + 0.35f * S(0.0011 + 0.0001 * k, e);
      LayerRow(p, 6);
      break;
    case 5: {
      p->p[0][0] = 0.75f;
      p->p[1][0] = 0.5f + 0.25f * S(0.0027, e);
      float y[6];
      for (int k = 0; k < 6; ++k) y[k] = 0.5f + 0.5f * S(0.0011 + 0.0002 * k, e);
      CurveRow(p, 2, y);
      LayerRow(p, 3);
      break;
    }
    default:
      if (e <= kRunMs) return 0;  // the ends of the steps run nothing
      // After the run: a slow swing over the picture, the turn and then the
      // warp on one block (FillWarpParameters refills it between the two).
      if (viewOffset) *viewOffset = float((0.5 + 0.5 * std::cos(0.000057 * (e - kRunMs))) * 3071.0);
      p->p[0][0] = 0.5f;
      p->p[1][0] = 0.5f + 0.05f * S(0.00031, e);
      p->p[2][0] = 0.3f + 0.1f * S(0.00043, e);
      p->p[3][0] = 0.5f;
      p->p[3][1] = 0.5f;
      LayerRow(p, 4);
      operators[0] = "MP_calcPixelRotate";
      operators[1] = "MP_calcPixelWarp";
      return 2;
  }
  operators[0] = kStepTable[MeasuredStep(e) - 1].op;
  return 1;
}

void HDRBenchmarkWindow::FillWarpParameters(double e, MP_Params* p) {
  static const float kFlat[6] = {1, 1, 1, 1, 1, 1};
  p->p[0][0] = 0.4f;
  p->p[1][0] = 0.9f;
  p->p[2][0] = 0.5f + 0.35f * S(0.00051, e);
  p->p[2][1] = 0.5f + 0.35f * C(0.00063, e);
  CurveRow(p, 3, kFlat);
  LayerRow(p, 4);
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, qint32 row, float v0, float v1, float v2, float v3,
                                             float v4, float v5, float v6, float v7) {
  if (!params || row < 0 || row >= MP_MAX_PARAMETER) return;
  const float values[8] = {v0, v1, v2, v3, v4, v5, v6, v7};
  std::memcpy(params->p[row], values, sizeof(values));
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event) {
  if (m_picture.isNull()) {
    QImage picture(QStringLiteral(":/images/Benchmark1.png"));
    if (!picture.isNull()) {
      if (picture.height() != kViewSize) picture = picture.scaledToHeight(kViewSize, Qt::SmoothTransformation);
      m_picture = picture.convertToFormat(QImage::Format_RGB32);
    }
  }
  // Before the clock starts: the first calls on a calculation path carry
  // one-time costs (a device compiles a kernel at its first launch, the
  // engine allocates its scratch memory) that are no part of the rate.
  warmUp();
  m_bFinished = false;
  m_dRunStart = now();
  m_dElapsedMs = 0.0;
  std::fill(std::begin(m_afFrames), std::end(m_afFrames), 0.0f);
  std::fill(std::begin(m_afTimeMs), std::end(m_afTimeMs), 0.0f);
  m_fViewOffset = m_fViewOffsetTarget = 0.0f;
  calcView();
  textSizeComboBoxChanged(0);
  m_fTimerInterval = 1.0f;
  delete m_pTimer;
  m_pTimer = new QTimer(this);
  connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
  m_pTimer->start(int(m_fTimerInterval));
  CChildWindow::showEvent(event);
}

void HDRBenchmarkWindow::copyViewport() {
  if (m_picture.isNull()) return;
  const int maxOffset = std::max(0, m_picture.width() - kViewSize);
  const int x0 = std::clamp(int(m_fViewOffset), 0, maxOffset);
  const int columns = std::min(kViewSize, m_picture.width());
  const int rows = std::min(kViewSize, m_picture.height());
  uint16_t* out = m_pRGB48.get();
  std::memset(out, 0, size_t(kViewSize) * kViewSize * 3 * sizeof(uint16_t));
  for (int y = 0; y < rows; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y)) + x0;
    uint16_t* row = out + size_t(y) * kViewSize * 3;
    for (int x = 0; x < columns; ++x) {
      row[3 * x] = uint16_t(qRed(in[x]) * 256);
      row[3 * x + 1] = uint16_t(qGreen(in[x]) * 256);
      row[3 * x + 2] = uint16_t(qBlue(in[x]) * 256);
    }
  }
}

// The benchmark's engine settings, set for one tick and then restored.
struct HDRBenchmarkWindow::SEngineSettings {
  float unitKernel = MP_UI_GetUnitKernelMultiplier();
  float cpuLoopStep = MP_UI_GetCPULoopStepMultiplier();
  float kernelExponent = MP_UI_GetKernelExponent();
  int precalcSmooth = MP_UI_GetPrecalcSmooth();
  int logging = MP_UI_GetLogging();

  SEngineSettings() {
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetCPULoopStepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetLogging(0);
    MP_UI_SetPrecalcSmooth(0);
  }
  ~SEngineSettings() {
    MP_UI_SetLogging(logging);
    MP_UI_SetCPULoopStepMultiplier(cpuLoopStep);
    MP_UI_SetKernelExponent(kernelExponent);
    MP_UI_SetUnitKernelMultiplier(unitKernel);
    MP_UI_SetPrecalcSmooth(precalcSmooth);
  }
};

int HDRBenchmarkWindow::runOperators(double e, float* swing) {
  MP_Params params;
  std::memset(&params, 0, sizeof(params));
  params.loopstep = MP_UI_GetLoopStep();
  MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
  params.lummin = 0.1f;
  params.lummax = 0.9f;
  params.previewscalingfactor = 1.0f;
  params.kernel_exponent = MP_UI_GetKernelExponent();
  const char* operators[2] = {nullptr, nullptr};
  const int count = FillParameters(e, &params, operators, swing);
  for (int i = 0; i < count; ++i) {
    if (i == 1) FillWarpParameters(e, &params);  // the second operator of the swing, on the same block
    AppServices().kernelRunner().executeKernel(operators[i], kViewSize, kViewSize, m_pRGB48.get(), m_pRGB48.get(),
                                               6, 6, &params, -1, 0.0f, 0.0f, true, true);
  }
  return count;
}

void HDRBenchmarkWindow::warmUp() {
  const int mode = MP_UI_GetCalcMode();
  if (!hasBuffers() || mode == m_iWarmCalcMode) return;
  m_iWarmCalcMode = mode;
  const SEngineSettings settings;
  float swing = 0.0f;
  for (int k = 0; k < kSteps; ++k) {
    copyViewport();
    runOperators(kStepMs * (k + 0.5), &swing);
  }
}

void HDRBenchmarkWindow::calcView() {
  const SEngineSettings settings;  // for this tick only

  if (hasBuffers()) copyViewport();
  const double e = now() - m_dRunStart;
  m_dElapsedMs = e;
  if (hasBuffers()) {
    const double frameStart = now();
    float swing = m_fViewOffset;
    if (e > kRunMs) {
      runOperators(e, &swing);
      m_fViewOffset = m_fViewOffsetTarget = swing;
    } else {
      if (MeasuredStep(e)) m_fViewOffsetTarget = ViewTarget(e);
      runOperators(e, &swing);
    }
    const float frameMs = float(now() - frameStart);
    MP_MT_ConvertRGB48ToARGB32(kViewSize, kViewSize, m_pRGB48.get(), m_pARGB32.get());
    const QImage frame(reinterpret_cast<const uchar*>(m_pARGB32.get()), kViewSize, kViewSize, kViewSize * 4,
                       QImage::Format_RGB32);
    // A deep copy: a pixmap made from the wrapped buffer could share it, and
    // the next tick (or the destructor) changes it under the label.
    m_pImageLabel->setPixmap(QPixmap::fromImage(frame.copy()));

    // Slide towards the step's target, at least a pixel a tick, never past it.
    const float slide = (m_fViewOffsetTarget - m_fViewOffset) * 0.005f * frameMs;
    if (slide > 0.0f) m_fViewOffset = std::min(m_fViewOffset + std::max(slide, 1.0f), m_fViewOffsetTarget);
    else if (slide < 0.0f) m_fViewOffset = std::max(m_fViewOffset + std::min(slide, -1.0f), m_fViewOffsetTarget);

    if (const int step = MeasuredStep(e)) {
      m_afFrames[step - 1] += 1.0f;
      m_afTimeMs[step - 1] += frameMs;
    }
    m_pImageLabel->m_fLastFrameMs = frameMs;
  }
  // Without buffers nothing was measured: the tick records no frame time.
  // The report follows the run until 25.25 s; a tick that jumps past that
  // (a slow machine) still shows the result once.
  if (e < kRunMs + 250.0 || (e > kRunMs && !m_bFinished)) textSizeComboBoxChanged(0);
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int) {
  const int s = m_pTextSizeComboBox ? std::max(0, m_pTextSizeComboBox->currentIndex()) : 0;
  const double e = m_dElapsedMs;
  QString html = QStringLiteral("<center>");
  html += FontOpen(s + 3) + QStringLiteral("<u>") + ProductName() + QLatin1Char(' ') + ProductEdition() +
          QStringLiteral(" - ") + ProductVersionText() + QStringLiteral("</u><br/><br/></font>");
  html += FontOpen(s + 5) + Tr("Benchmark", "Benchmark") + QStringLiteral("<br/></font>");
  html += FontOpen(s + 3) + m_pHost->operatingSystemText();
  const QString device = m_pHost->deviceText();
  if (!device.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU) html += QStringLiteral(" - ") + device;
  else html += QStringLiteral(" - %1 logical cores").arg(MP_UI_GetIdealThreadCount());
  html += QStringLiteral("<br/>") + QDate::currentDate().toString(QStringLiteral("dd.MMMM yyyy")) +
          QStringLiteral(" - ") + QTime::currentTime().toString(Qt::TextDate) +
          QStringLiteral("<br/><br/></font>");

  double rates[kSteps] = {};
  for (int k = 0; k < kSteps; ++k) {
    if (m_afFrames[k] < 1.0f) continue;
    rates[k] = StepRate(m_afTimeMs[k], m_afFrames[k]);
    const bool current = e >= kStepMs * k && e < kStepMs * (k + 1);
    html += FontOpen(s + 3) + QStringLiteral("<b>") + Tr("Benchmark", kStepTable[k].name) +
            QStringLiteral("</b><br/>");
    if (current) html += QStringLiteral("<font color=\"#4f0f0f\">");
    html += QString::asprintf("%6.2f ", rates[k]) + Tr("Statistic", "Megapixel/Sekunde") + QStringLiteral("<br/>");
    if (current) html += QStringLiteral("</font>");
    html += QStringLiteral("</font>") + FontOpen(s + 2) + QStringLiteral("<br/></font>");
  }
  if (e > kRunMs) {
    const double score = Score(rates);
    html += QStringLiteral("<br/>") + FontOpen(s + 4) + QStringLiteral("<b>") + Tr("Benchmark", "Ihr Ergebnis") +
            QStringLiteral("</b><br/>");
    html += QString::asprintf("%6.0f ", score) + QLatin1Char(' ') + ProductName() + QLatin1Char('-') +
            Tr("Benchmark", "Marks") + QStringLiteral("<br/>") + StarsHtml(score) + RatingText(score) +
            QStringLiteral("<br/>");
    if (!m_bFinished) {
      m_bFinished = true;
      noteUsageCode(QStringLiteral("0581_BenchmarkFinished"));
      noteUsageCode(ScoreCode(score));
    }
  }
  html += QStringLiteral("</font></center>");
  m_strReport = html;
  m_pReportBrowser->setHtml(html);
}

void HDRBenchmarkWindow::exitClicked() {
  if (!m_bFinished) noteUsageCode(QStringLiteral("0582_BenchmarkCancelled"));
  m_pImageLabel->m_fNeedleTarget = -120.0f;
  m_pImageLabel->m_fNeedleAngle = -120.0f;
  close();
}

void HDRBenchmarkWindow::done(int result) {
  delete m_pTimer;
  m_pTimer = nullptr;
  QDialog::done(result);
}

SToolRow BenchmarkToolRow() {
  SToolRow row;
  row.id = "benchmark_window";
  row.step = "createBenchmarkWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRBenchmarkWindow(c.parent, c.services.benchmarkHost());
    return SToolWindow{window, window};
  };
  row.action = {"benchmarkAct",      "Benchmark", QT_TRANSLATE_NOOP("HDRMainWindow", "Benchmark"),
                EToolPlace::eExtras, true,        nullptr};
  row.run = {"m_iBenchmarkOpened", true, -1, true};
  row.reset = eCloseWhenShown;
  return row;
}
