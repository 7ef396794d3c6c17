#include "windows/style/style_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <new>
#include <vector>

#include "core/mathutil.h"
#include "kit/pixmap_request.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "views/option_previews.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRStyleSelectWindow", key); }
QString Tip(const char* key) { return GUI::ToolTip("HDRStyleSelectWindow", key); }
int L() { return GUI::IsLargeScreen() ? 1 : 0; }
constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

void ShowPixels(QLabel* label, const uint32_t* pixels, int width, int height) {
  const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_ARGB32);
  SPixmapFromImage request(&image);
  label->setPixmap(request.pixmap);
}
}  // namespace

float HDRStyleColorLabel::Fraction(int position, int extent) {
  return MP_ClampF(extent > 0 ? float(position) / float(extent) : 0.0f, 0.001f, 0.999f);
}

void HDRStyleColorLabel::report(const QPointF& p) {
  Q_EMIT valueSelected(Fraction(int(p.x()), width()), Fraction(int(p.y()), height()));
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  if (event->buttons() != Qt::NoButton) report(event->position());
}

// --- Interface style window ----------------------------------------------------------------

QSize HDRStyleSelectWindow::FieldSize() { return QSize(L() ? 525 : 350, (L() + 2) * 75); }

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("styleseelect_window")) {
  initLayout(kFlags, true);
  setWindowTitle(Tr("Interface Stil anpassen"));
  const int l = L();
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  auto* group = new QGroupBox(Tr("Stil anpassen"), this);
  group->setFixedWidth((l + 2) * 275);
  auto* groupLayout = new QVBoxLayout(group);
  column->addWidget(group);
  const QString frame = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
  auto* row1 = new QHBoxLayout();
  m_pColorFieldLabel = new HDRStyleColorLabel(group);
  m_pColorFieldLabel->setToolTip(Tip("Tooltip ColorSelectLabel"));
  m_pColorFieldLabel->setScaledContents(true);
  m_pColorFieldLabel->setFixedSize((l + 2) * 175, (l + 2) * 75);
  m_pColorFieldLabel->setStyleSheet(frame);
  connect(m_pColorFieldLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);
  row1->addWidget(m_pColorFieldLabel);
  m_pColorPreviewLabel = new HDRStyleColorLabel(group);
  m_pColorPreviewLabel->setToolTip(Tip("Tooltip ColorLabel"));
  m_pColorPreviewLabel->setScaledContents(true);
  m_pColorPreviewLabel->setFixedSize((l + 2) * 75, (l + 2) * 75);
  m_pColorPreviewLabel->setStyleSheet(frame);
  row1->addWidget(m_pColorPreviewLabel);
  groupLayout->addLayout(row1);
  auto* row2 = new QHBoxLayout();
  m_pBrightCheckBox = new QCheckBox(Tr("helles Design"), group);
  m_pBrightCheckBox->setToolTip(Tip("Tooltip helles Design"));
  m_pBrightCheckBox->setChecked(true);
  connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
  m_pBorderCheckBox = new QCheckBox(Tr("rundes Design"), group);
  m_pBorderCheckBox->setToolTip(Tip("Tooltip rundes Design"));
  m_pBorderCheckBox->setChecked(true);
  connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
  row2->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
  row2->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
  groupLayout->addLayout(row2);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  const QSize size = l ? QSize(126, 42) : QSize(86, 34);
  m_pConfirmButton = new QPushButton(Tr("Übernehmen"), this);
  m_pConfirmButton->setToolTip(Tip("tooltip Übernehmen"));
  m_pConfirmButton->setFixedSize(size);
  connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
  m_pDiscardButton = new QPushButton(Tr("Verwerfen"), this);
  m_pDiscardButton->setToolTip(Tip("tooltip Verwerfen"));
  GUI::StyleManager().setRedButtonStyleSheet(m_pDiscardButton);
  m_pDiscardButton->setFixedSize(size);
  connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
  buttons->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
  buttons->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
  column->addLayout(buttons);
  GUI::CScreenFit::SetActionRow(*this, buttons);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

// The own-colour choice of the style menu: the window run on the stored
// values; discarding returns them unchanged.
void HDRStyleSelectWindow::chooseStyle(int& colour, bool& rounded) {
  setCurrentStyle(colour, rounded);
  Show();
  colour = m_iStyleColor;
  rounded = m_bStyleBorder;
}

void HDRStyleSelectWindow::setCurrentStyle(int colour, bool rounded) {
  m_iStyleColor = m_iSelectedColor = colour;
  m_bStyleBorder = m_bSelectedBorder = rounded;
  m_pBorderCheckBox->setChecked(rounded);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y) {
  m_fColorFieldX = x;
  m_fColorFieldY = y;
  render();
}

void HDRStyleSelectWindow::render() {
  const QSize field = FieldSize();
  std::vector<uint32_t> pixels;
  try {
    pixels.resize(size_t(field.width()) * size_t(field.height()));
  } catch (const std::bad_alloc&) {
    pixels.clear();
  }
  if (!pixels.empty()) {
    m_iSelectedColor =
        MP_UI_RenderColorField(pixels.data(), field.width(), field.height(), field.width(), m_fColorFieldX,
                               m_fColorFieldY, m_pBrightCheckBox->isChecked() ? 1 : 0);
    ShowPixels(m_pColorFieldLabel, pixels.data(), field.width(), field.height());
  }
  const int s = (L() + 2) * 75;
  std::vector<uint32_t> swatch(size_t(s) * size_t(s), 0xFF000000u | (uint32_t(m_iSelectedColor) & 0xFFFFFFu));
  ShowPixels(m_pColorPreviewLabel, swatch.data(), s, s);
}

void HDRStyleSelectWindow::brightCheckBoxClicked() { render(); }
void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bSelectedBorder = m_pBorderCheckBox->isChecked(); }

void HDRStyleSelectWindow::confirmClicked() {
  m_iStyleColor = m_iSelectedColor;
  m_bStyleBorder = m_bSelectedBorder;
  close();
}

void HDRStyleSelectWindow::discardClicked() { close(); }

void HDRStyleSelectWindow::showEvent(QShowEvent* event) {
  const int r = (m_iStyleColor >> 16) & 0xFF, g = (m_iStyleColor >> 8) & 0xFF, b = m_iStyleColor & 0xFF;
  m_pBrightCheckBox->setChecked(r + g + b >= 384);
  MP_UI_FindColorFieldPosition(L() * 275 + 400, 100, m_iStyleColor, m_pBrightCheckBox->isChecked() ? 1 : 0,
                               &m_fColorFieldX, &m_fColorFieldY);
  render();
  QDialog::showEvent(event);
}

// --- Tone-mapping style window ----------------------------------------------------------------

namespace {
QString TrTM(const char* key) { return QCoreApplication::translate("HDRTMStyleWindow", key); }
}  // namespace

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : CChildWindow(parent, QStringLiteral("tmstyle_window")) {
  initLayout(kFlags, true);
  setWindowTitle(TrTM("Select a TMStyle Preset"));
  const bool large = GUI::IsLargeScreen();
  auto* column = new QVBoxLayout();
  column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_pMainLayout->addLayout(column);
  m_pHeadlineLabel = new QLabel(TrTM("Welchen HDR-Stil bevorzugen Sie?"), this);
  m_pHeadlineLabel->setAlignment(Qt::AlignCenter);
  m_pHeadlineLabel->setStyleSheet(
      QLatin1String(large ? "QLabel { font: bold 24px; }" : "QLabel { font: bold 16px; }"));
  column->addWidget(m_pHeadlineLabel);
  column->addSpacing(10);
  QHBoxLayout* row = nullptr;
  for (int i = 1; i <= 5; ++i) {
    if (i == 1 || i == 4) {
      row = new QHBoxLayout();
      row->setAlignment(Qt::AlignHCenter);
      column->addLayout(row);
    }
    auto* cell = new QVBoxLayout();
    row->addLayout(cell);
    QLabel*& label = m_pTMStyleLabel[i - 1];
    label = new QLabel(TrTM(QStringLiteral("TMStyle %1 Name").arg(i).toUtf8().constData()), this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(large ? "QLabel { font: bold 20px; }" : "QLabel { font: bold 14px; }"));
    cell->addWidget(label);
    GUI::CPushButton*& button = m_pTMStyleButton[i - 1];
    button = new GUI::CPushButton(this);
    button->setFixedSize(370, 250);
    button->setToolTip(GUI::ToolTip("HDRTMStyleWindow", "Tooltip TMStyleButtonPreset auswählen"));
    button->setIcon(QIcon::fromTheme(QStringLiteral("TMStyle%1").arg(i, 2, 10, QLatin1Char('0'))));
    button->setIconSize(QSize(360, 240));
    connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
    cell->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
  }
}

HDRTMStyleWindow::~HDRTMStyleWindow() = default;

void HDRTMStyleWindow::tmstyleButtonClicked() {
  for (int i = 0; i < 5; ++i)
    if (sender() == m_pTMStyleButton[i]) m_iSelectedStyle = i;
  close();
}

void HDRTMStyleWindow::confirmClicked() { close(); }

void HDRTMStyleWindow::showEvent(QShowEvent* event) {
  m_iSelectedStyle = -1;
  QDialog::showEvent(event);
}

SToolRow TMStyleToolRow() {
  SToolRow row;
  row.id = "tmstyle_window";
  row.step = "createTMStyleWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRTMStyleWindow(c.parent);
    return SToolWindow{window, window};
  };
  row.reset = eRejectWhenShown;
  return row;
}

SToolRow StyleSelectToolRow() {
  SToolRow row;
  row.id = "styleseelect_window";
  row.step = "createStyleSelectWindow";
  row.create = [](const SToolContext& c) {
    auto* window = new HDRStyleSelectWindow(c.parent);
    c.views.styleSelect = window;
    return SToolWindow{window, window};
  };
  return row;
}
