#include "windows/crop/crop_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "image/display.h"
#include "kit/combobox.h"
#include "kit/crop_presets.h"
#include "kit/painting.h"
#include "kit/pixmap_request.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/screen_fit.h"
#include "kit/spinbox.h"
#include "kit/style_manager.h"
#include "kit/tooltip.h"
#include "util/desktop_utils.h"
#include "views/framed_views.h"
#include "windows/crop/crop_subtitle.h"
#include "windows/common/shortcut_manager.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {

QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
QString Tip(const char* context, const char* key) { return GUI::ToolTip(context, key); }
void Log(const QString& line) {
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
}
QSpacerItem* Expanding() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

constexpr float kGolden = 0.381966f;
constexpr float kThird = 1.0f / 3.0f;
constexpr int kSelectionChange = eCROP_UPDATE_CONTROLS | eCROP_UPDATE_DROP_FOCUS;

float ClampValue(float v) { return Helper::MiddleOfThree(v, 1.0f, 999.99f); }

// The preset's width and height into the record (1 : the image's own).
void SetAspectPreset(SCropAspect& a, int preset) {
  if (preset < 0 || preset >= kAspectItemCount) return;
  float w = 1.0f, h = 1.0f;
  if (preset == 1) {
    w = a.fImageX, h = a.fImageY;
  } else if (preset >= 2) {
    const SAspectUnits u = AspectUnits(preset);
    w = float(u.width), h = float(u.height);
  }
  a.fWidth = ClampValue(w);
  a.fHeight = ClampValue(h);
  a.eRatio = preset;
}

}  // namespace

// --- View ------------------------------------------------------------------------------------

CCropLabel::CCropLabel(CCropWindow* window)
    : GUI::CBaseLabel(window), m_pCropWindow(window), m_pSelection(new CCropSelection(&window->m_context)) {
  setObjectName(QStringLiteral("crop_view"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setMouseTracking(true);
  m_pSelection->Reset();
}

CCropLabel::~CCropLabel() { delete m_pSelection; }

bool CCropLabel::HasPixmap() const {
  const QPixmap p = pixmap();
  return GUI::IsValidPixmap(&p);
}

void CCropLabel::SetImageArea(const Helper::SRangeRect<float>& fit) {
  const int u2 = 2 * m_pCropWindow->m_iScaleUnit;
  Helper::SRangeRect<int> view;
  view.SetHorizontalBounds(u2, width() - u2);
  view.SetVerticalBounds(u2, height() - u2);
  view.Set(u2, u2, width() - u2, height() - u2);
  m_imageArea = Helper::SRangeRect<int>::FromRelative(view, fit);
  m_pSelection->SetBounds(m_imageArea);
}

void CCropLabel::SetShortcuts(CShortcutManager* manager) {
  if (!manager) return;
  manager->SetCategory(QStringLiteral("CropWindow"));
  static const char* const kActions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 4; ++j) {
      QShortcut* shortcut = manager->CreateShortcut(this, QLatin1String(kActions[j]), k);
      if (!shortcut) continue;
      shortcut->setAutoRepeat(false);
      const int action = 4 * k + j;
      connect(shortcut, &QShortcut::activated, this, [this, action] { OnMoveSelection(action); });
    }
}

void CCropLabel::OnMoveSelection(int action) {
  if (!HasPixmap() || action < 0 || action > 11) return;
  static constexpr int kSteps[3] = {1, 5, 10};
  const int step = kSteps[action / 4];
  const int dir = action % 4;
  m_pSelection->MoveBy(dir == 0 ? -step : dir == 1 ? step : 0, dir == 2 ? -step : dir == 3 ? step : 0);
  Q_EMIT SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_pSelection->OnMousePress(event->position().toPoint(), int(event->button()));
    Q_EMIT SigUpdate(kSelectionChange);
  }
  QLabel::mousePressEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_pSelection->OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
    Q_EMIT SigUpdate(0);
  }
  QLabel::mouseMoveEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (HasPixmap()) {
    m_pSelection->OnMouseRelease(event->position().toPoint(), int(event->button()),
                                 event->buttons() == Qt::NoButton);
    Q_EMIT SigUpdate(kSelectionChange);
  }
  QLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (HasPixmap() && m_pSelection->Contains(event->position().toPoint())) {
    // Back to the default selection of the ratio.
    m_pSelection->Reset();
    m_pCropWindow->m_sCropData.bCrop = false;
    m_pCropWindow->m_sCropData.fLeft = m_pCropWindow->m_sCropData.fTop = 0.0f;
    m_pCropWindow->m_sCropData.fRight = m_pCropWindow->m_sCropData.fBottom = 1.0f;
    Q_EMIT SigUpdate(kSelectionChange);
  }
  QWidget::mouseDoubleClickEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event) {
  if (HasPixmap()) {
    m_pSelection->OnLeave();
    Q_EMIT SigUpdate(kSelectionChange);
  }
  QWidget::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent*) {
  const QPixmap p = pixmap();
  if (!GUI::IsValidPixmap(&p)) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const int u2 = 2 * m_pCropWindow->m_iScaleUnit;
  painter.drawPixmap(u2, u2, p);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (m_pCropWindow->m_iMode == CCropWindow::eMODE_IMAGE) {
    const Helper::SRangeRect<int> r =
        Helper::SRangeRect<int>::FromRelative(m_imageArea, m_pSelection->GetRelativeRect());
    PaintSubTitle(painter, r.Left(), r.Top(), r.Right(), r.Bottom(), m_pCropWindow->m_sCropData, true);
  }
  m_pSelection->Paint(painter, m_pCropWindow->Guides());
}

// --- Top bar ---------------------------------------------------------------------------------

CCropTopControls::CCropTopControls(CCropWindow* window) : GUI::CGlobalSectionFrame(window), m_pCropWindow(window) {
  static constexpr const char* C = "CCropTopControls";
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  const int s22 = GUI::ScaleToScreen(22, 1.0f), s26 = GUI::ScaleToScreen(26, 1.0f);
  auto button = [&](const char* icon, const char* tip, int w, int h, bool checkable, const char* name) {
    auto* b = new GUI::CPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    b->setToolTip(Tip(C, tip));
    return b;
  };
  row->addItem(Expanding());
  m_pResetButton =
      button("CropFormatReset", "tooltip Crop Window Reset Aspect Ratio", s22, s22, false, "crop_aspect_reset");
  row->addWidget(m_pResetButton);
  connect(m_pResetButton, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
  m_pAspectCombo = new GUI::CComboBox(this, false);
  m_pAspectCombo->setObjectName(QStringLiteral("crop_aspect_presets"));
  m_pAspectCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  m_pAspectCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_pAspectCombo->setMaxVisibleItems(30);
  m_pAspectCombo->setToolTip(Tip(C, "tooltip Crop Window Aspect Ratio"));
  row->addWidget(m_pAspectCombo);
  connect(m_pAspectCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &CCropTopControls::OnAspectSelected);
  const char* const valueTips[2] = {"tooltip Crop Window Aspect Ratio Value A",
                                    "tooltip Crop Window Aspect Ratio Value B"};
  for (int i = 0; i < 2; ++i) {
    auto* box = new GUI::CDoubleSpinBox(this);
    box->setObjectName(QStringLiteral("crop_aspect_value_%1").arg(i == 0 ? QLatin1Char('a') : QLatin1Char('b')));
    box->setFixedHeight(s22);
    box->setDecimals(2);
    box->setAlignment(Qt::AlignRight);
    box->setRange(1.0, 999.99);
    box->setKeyboardTracking(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setStyleSheet(
        QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                       "QDoubleSpinBox::down-button { width: 0px; height: 0px; }"));
    box->setToolTip(Tip(C, valueTips[i]));
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, i](double) { OnAspectValueChanged(i); });
    m_apAspectValue[i] = box;
    row->addWidget(box);
    if (i == 0) {
      m_pColonLabel = new QLabel(QStringLiteral(":"), this);
      row->addWidget(m_pColonLabel);
    }
  }
  row->addSpacing(GUI::ScalePixels(20));
  m_pCenterCropButton =
      button("CropMode_Center", "tooltip Crop Window Center Crop", s26, s26, true, "crop_center_crop");
  row->addWidget(m_pCenterCropButton);
  connect(m_pCenterCropButton, &QPushButton::toggled, this, &CCropTopControls::OnCenterCrop);
  row->addSpacing(GUI::ScalePixels(75));
  m_pHelperGroup = new QButtonGroup(this);
  m_pHelperGroup->setExclusive(true);
  const char* const icons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt", "CropHelplines_Drittel",
                                "CropHelplines_GoldenSpiral"};
  const char* const tips[4] = {
      "tooltip Crop Window Helplines None", "tooltip Crop Window Helplines GoldenerSchnitt",
      "tooltip Crop Window Helplines Drittel", "tooltip Crop Window Helplines GoldenSpiral"};
  for (int id = 0; id < 4; ++id) {
    m_apHelperButtons[id] = button(icons[id], tips[id], Helper::RoundToInt(1.36f * float(s26)), s26, true,
                                   QStringLiteral("crop_guide_%1").arg(id).toLatin1().constData());
    m_pHelperGroup->addButton(m_apHelperButtons[id], id);
    row->addWidget(m_apHelperButtons[id]);
  }
  connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
  row->addSpacing(GUI::ScalePixels(20));
  m_pCenterMarkButton =
      button("CropHelpLines_Center", "tooltip Crop Window Center Marking", s26, s26, true, "crop_center_mark");
  m_pFlipXButton = button("CropHelplines_flipX", "tooltip Crop Window Helplines GoldenSpiral FlipX", s26, s26,
                          true, "crop_flip_x");
  m_pFlipYButton = button("CropHelplines_flipY", "tooltip Crop Window Helplines GoldenSpiral FlipY", s26, s26,
                          true, "crop_flip_y");
  for (GUI::CPushButton* b : {m_pCenterMarkButton, m_pFlipXButton, m_pFlipYButton}) row->addWidget(b);
  connect(m_pCenterMarkButton, &QPushButton::toggled, this, &CCropTopControls::OnEnableCenter);
  connect(m_pFlipXButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipX);
  connect(m_pFlipYButton, &QPushButton::toggled, this, &CCropTopControls::OnHelperFlipY);
  row->addItem(Expanding());
}

void CCropTopControls::ResetForData() {
  m_bAspectsSetUp = false;
  m_apHelperButtons[0]->setChecked(true);
  for (GUI::CPushButton* b : {m_pCenterMarkButton, m_pCenterCropButton, m_pFlipXButton, m_pFlipYButton})
    b->setChecked(false);
}

void CCropTopControls::SetUpAspectRatios() {
  if (m_bAspectsSetUp) return;
  const bool full = m_pCropWindow->m_pCropLabel->m_pSelection->m_bImageUsable;
  const bool blocked = m_pAspectCombo->blockSignals(true);
  m_pAspectCombo->clear();
  for (int v = 0; v < kAspectItemCount; ++v) {
    if (!full && v != 0) continue;
    if (AspectStartsSection(v)) m_pAspectCombo->insertSeparator(m_pAspectCombo->count());
    m_vAspectValues.append(v);
    m_vAspectIndices.append(m_pAspectCombo->count());
    m_pAspectCombo->addItem(AspectItemText(v), v);
  }
  m_pAspectCombo->blockSignals(blocked);
  Log(QStringLiteral("CCropTopControls::SetUpAspectRatios(): %1 Item(s) available.").arg(m_pAspectCombo->count()));
  m_pAspectCombo->setCurrentIndex(full ? 1 : 0);
  if (full) m_bAspectsSetUp = true;
}

void CCropTopControls::OnAspectSelected(int index) {
  Log(QStringLiteral("CCropTopControls::OnAspectSelected(): %1").arg(index));
  if (!Helper::IsValidIndex(index, m_pAspectCombo->count())) return;
  const QVariant data = m_pAspectCombo->itemData(index);
  if (!data.isValid()) return;  // a separator
  const int v = data.toInt();
  if (v < 0 || v >= kAspectItemCount) return;
  m_pCropWindow->SetAspect(v);
}

void CCropTopControls::OnAspectValueChanged(int which) {
  Log(QStringLiteral("CCropTopControls::OnAspectValueChanged(): %1").arg(which));
  const CCropSelection& sel = *m_pCropWindow->m_pCropLabel->m_pSelection;
  if (sel.m_fMinAspect <= 0.0f || sel.m_fMaxAspect <= 0.0f) return;
  float A = float(m_apAspectValue[0]->value()), B = float(m_apAspectValue[1]->value());
  if (which == 1) {
    A = Helper::RoundToDecimals(Helper::MiddleOfThree(A, B * sel.m_fMinAspect, B * sel.m_fMaxAspect), 2);
    {
      const bool b = m_apAspectValue[0]->blockSignals(true);
      m_apAspectValue[0]->setValue(A);
      m_apAspectValue[0]->blockSignals(b);
    }
  } else if (which == 0) {
    B = Helper::RoundToDecimals(Helper::MiddleOfThree(B, A / sel.m_fMaxAspect, A / sel.m_fMinAspect), 2);
    {
      const bool b = m_apAspectValue[1]->blockSignals(true);
      m_apAspectValue[1]->setValue(B);
      m_apAspectValue[1]->blockSignals(b);
    }
  } else {
    return;
  }
  if (m_pAspectCombo->currentIndex() != 2) m_pAspectCombo->SetCurrentIndex(2, true);
  m_pCropWindow->SetAspect(A, B);
}

void CCropTopControls::OnAspectReset() {
  Log(QStringLiteral("CCropTopControls::OnAspectReset()"));
  m_pCropWindow->m_pCropLabel->m_pSelection->Reset();
  m_pCropWindow->m_pCropLabel->ResetArea();
  Q_EMIT SigUpdate(kSelectionChange);
}

void CCropTopControls::OnHelperChanged(int id) {
  SCropData& d = m_pCropWindow->m_sCropData;
  switch (id) {
    case 1: d.iHelperType = 1, d.fHelperRatio = kGolden; break;
    case 2: d.iHelperType = 1, d.fHelperRatio = kThird; break;
    case 3: d.iHelperType = 2, d.fHelperRatio = kGolden; break;
    default: d.iHelperType = 0, d.fHelperRatio = -1.0f; break;
  }
  Q_EMIT SigUpdate(kSelectionChange);
}

void CCropTopControls::OnEnableCenter(bool on) {
  m_pCropWindow->m_sCropData.bCenterEnabled = on;
  Q_EMIT SigUpdate(kSelectionChange);
}
void CCropTopControls::OnCenterCrop(bool on) {
  m_pCropWindow->m_sCropData.bCenterCrop = on;
  Q_EMIT SigUpdate(kSelectionChange);
}
void CCropTopControls::OnHelperFlipX(bool on) {
  m_pCropWindow->m_sCropData.bHelperFlipX = on;
  Q_EMIT SigUpdate(kSelectionChange);
}
void CCropTopControls::OnHelperFlipY(bool on) {
  m_pCropWindow->m_sCropData.bHelperFlipY = on;
  Q_EMIT SigUpdate(kSelectionChange);
}

void CCropTopControls::UpdateControls(bool dropFocus) {
  const CCropSelection& sel = *m_pCropWindow->m_pCropLabel->m_pSelection;
  const SCropData& d = m_pCropWindow->m_sCropData;
  const bool E = sel.m_bImageUsable;
  m_pAspectCombo->setEnabled(E);
  const bool untouched =
      sel.m_bounds.Right() > sel.m_bounds.Left() && sel.m_bounds.Bottom() > sel.m_bounds.Top() &&
      sel.m_selection.Left() == sel.m_defaultRect.Left() && sel.m_selection.Top() == sel.m_defaultRect.Top() &&
      sel.m_selection.Right() == sel.m_defaultRect.Right() &&
      sel.m_selection.Bottom() == sel.m_defaultRect.Bottom();
  m_pResetButton->setEnabled(E && !untouched);
  const bool active = d.aspect.eRatio != 0 && d.aspect.eRatio != 1;
  for (int i = 0; i < 2; ++i) {
    GUI::CDoubleSpinBox* box = m_apAspectValue[i];
    const bool blocked = box->blockSignals(true);
    box->setAlignment(active ? Qt::AlignRight : Qt::AlignCenter);
    box->setSpecialValueText(active ? QString() : QStringLiteral("----"));
    box->setValue(active ? double(i == 0 ? d.aspect.fWidth : d.aspect.fHeight) : 1.0);
    box->setEnabled(active);
    box->blockSignals(blocked);
  }
  m_pColonLabel->setEnabled(active);
  m_pFlipXButton->setEnabled(d.iHelperType == 2);
  m_pFlipYButton->setEnabled(d.iHelperType == 2);
  if (dropFocus && E && (m_apAspectValue[0]->hasFocus() || m_apAspectValue[1]->hasFocus()))
    m_pAspectCombo->setFocus();
}

void CCropTopControls::SetFromCropData(const SCropData& data) {
  if (!m_vAspectValues.isEmpty() && m_vAspectValues.size() == m_vAspectIndices.size()) {
    const int at = int(m_vAspectValues.indexOf(data.aspect.eRatio));
    if (at >= 0 && m_vAspectIndices[at] < m_pAspectCombo->count())
      m_pAspectCombo->SetCurrentIndex(m_vAspectIndices[at], true);
  }
  if (data.iHelperType == 0) m_apHelperButtons[0]->setChecked(true);
  else if (data.iHelperType == 1 && data.fHelperRatio == kGolden) m_apHelperButtons[1]->setChecked(true);
  else if (data.iHelperType == 1 && data.fHelperRatio == kThird) m_apHelperButtons[2]->setChecked(true);
  else if (data.iHelperType == 2) m_apHelperButtons[3]->setChecked(true);
  m_pCenterMarkButton->SetChecked(data.bCenterEnabled, true);
  m_pCenterCropButton->SetChecked(data.bCenterCrop, true);
  m_pFlipXButton->SetChecked(data.bHelperFlipX, true);
  m_pFlipYButton->SetChecked(data.bHelperFlipY, true);
  OnAspectReset();
}

// --- Subtitle bar ----------------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pCropWindow(window) {
  static constexpr const char* C = "CCropSubtitleControls";
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  auto* label = new QLabel(Tr(C, "Texteingabe"), this);
  label->setFixedWidth(GUI::ScalePixels(90));
  row->addWidget(label, 0, Qt::AlignLeft);
  m_pTextEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), this);
  m_pTextEdit->setObjectName(QStringLiteral("crop_subtitle_text"));
  m_pTextEdit->setFixedWidth(window->m_iWidth / 2);
  m_pTextEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_pTextEdit->setMaxLength(1000);
  m_pTextEdit->setToolTip(Tip(C, "tooltip Crop Window SubTitle"));
  row->addWidget(m_pTextEdit, 0, Qt::AlignLeft);
  connect(m_pTextEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
  row->addStretch(1);
  const int s26 = GUI::ScaleToScreen(26, 1.0f);
  auto button = [&](const char* icon, const char* tip) {
    auto* b = new GUI::CPushButton(this);
    b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    b->setFixedSize(s26, s26);
    b->setCheckable(true);
    b->setToolTip(Tip(C, tip));
    row->addWidget(b, 0, Qt::AlignRight);
    return b;
  };
  m_pBackgroundButton = button("CropTextBackground", "tooltip Crop Window Background");
  connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
  row->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
  auto* sizes = new QButtonGroup(this);
  const char* const sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
  const char* const sizeTips[3] = {"tooltip Crop Window Font Small", "tooltip Crop Window Font Normal",
                                   "tooltip Crop Window Font Large"};
  for (int id = 0; id < 3; ++id) {
    m_pSizeButtons[id] = button(sizeIcons[id], sizeTips[id]);
    sizes->addButton(m_pSizeButtons[id], id);
  }
  connect(sizes, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);
  row->addItem(new QSpacerItem(50, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
  auto* positions = new QButtonGroup(this);
  m_pBottomButton = button("CropTextBottom", "tooltip Crop Window Position Bottom");
  m_pTopButton = button("CropTextTop", "tooltip Crop Window Position Top");
  positions->addButton(m_pBottomButton, 0);
  positions->addButton(m_pTopButton, 1);
  connect(positions, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::OnSubTitleChanged(const QString& text) {
  m_pCropWindow->m_sCropData.strText = text;
  Q_EMIT SigUpdate(kSelectionChange);
}
void CCropSubtitleControls::OnBackgroundChanged(bool on) {
  m_pCropWindow->m_sCropData.bTextBackground = on;
  Q_EMIT SigUpdate(kSelectionChange);
}
void CCropSubtitleControls::OnSizeChanged(int id) {
  if (id >= 0 && id <= 2) m_pCropWindow->m_sCropData.iTextSize = id;
  Q_EMIT SigUpdate(kSelectionChange);
}
void CCropSubtitleControls::OnPositionChanged(int id) {
  if (id == 0 || id == 1) m_pCropWindow->m_sCropData.bTextBottom = id == 0;
  Q_EMIT SigUpdate(kSelectionChange);
}

void CCropSubtitleControls::SetData(const SCropData& data) {
  auto silent = [](QAbstractButton* b, bool on) {
    const bool blocked = b->blockSignals(true);
    b->setChecked(on);
    b->blockSignals(blocked);
  };
  const bool blocked = m_pTextEdit->blockSignals(true);
  m_pTextEdit->setText(data.strText);
  m_pTextEdit->blockSignals(blocked);
  silent(m_pBackgroundButton, data.bTextBackground);
  silent(m_pBottomButton, data.bTextBottom);
  silent(m_pTopButton, !data.bTextBottom);
  for (int i = 0; i < 3; ++i) silent(m_pSizeButtons[i], i == data.iTextSize);
}

void CCropSubtitleControls::Reset() {
  const bool blocked = m_pTextEdit->blockSignals(true);
  m_pTextEdit->clear();
  m_pTextEdit->blockSignals(blocked);
  const SCropData& d = m_pCropWindow->m_sCropData;
  m_pBackgroundButton->setChecked(d.bTextBackground);
  (d.bTextBottom ? m_pBottomButton : m_pTopButton)->setChecked(true);
  if (d.iTextSize >= 0 && d.iTextSize <= 2) m_pSizeButtons[d.iTextSize]->setChecked(true);
}

// --- Bottom bar ------------------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow* window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window) {
  static constexpr const char* C = "CCropBottomControls";
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  const QSize size(int(float(GUI::ScaleToScreen(76, 1.0f)) * 2.5f), GUI::ScaleToScreen(34, 1.0f));
  auto button = [&](const char* text, const char* tip, const char* name) {
    auto* b = new QPushButton(Tr(C, text), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(Tip(C, tip));
    b->setFixedSize(size);
    return b;
  };
  row->addSpacing(6);
  m_pResetButton = button("Reset", "tooltip Crop Window Reset", "crop_reset");
  row->addWidget(m_pResetButton, 1, Qt::AlignLeft);
  connect(m_pResetButton, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);
  m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
  m_pRejectCapsule = new GUI::CPushButtonHideCapsule(this);
  QPushButton* save = button("Speichern", "tooltip Crop Window Speichern", "crop_accept_image");
  QPushButton* take = button("Übernehmen", "tooltip Crop Window Exposure Series Übernehmen", "crop_accept_series");
  QPushButton* cancelImage = button("Abbrechen", "tooltip Crop Window Abbrechen", "crop_reject_image");
  QPushButton* cancelSeries =
      button("Abbrechen", "tooltip Crop Window Exposure Series Abbrechen", "crop_reject_series");
  for (QPushButton* b : {save, take}) {
    GUI::StyleManager().setGreenButtonStyleSheet(b);
    connect(b, &QPushButton::clicked, window, &CCropWindow::OnAccept);
  }
  for (QPushButton* b : {cancelImage, cancelSeries}) {
    GUI::StyleManager().setRedButtonStyleSheet(b);
    connect(b, &QPushButton::clicked, window, &CCropWindow::OnReject);
  }
  m_iAcceptImage = m_pAcceptCapsule->AddObject(save);
  m_iAcceptSeries = m_pAcceptCapsule->AddObject(take);
  m_iRejectImage = m_pRejectCapsule->AddObject(cancelImage);
  m_iRejectSeries = m_pRejectCapsule->AddObject(cancelSeries);
  row->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);
  row->addWidget(m_pRejectCapsule, 0, Qt::AlignRight);
  row->addSpacing(6);
}

// --- Window ----------------------------------------------------------------------------------

CCropWindow::CCropWindow(QWidget* parent) : ICropWindow(parent) {
  const QRect screen = GetScreenGeometry();
  m_iWidth = int(float(screen.width()) * 0.8f);
  m_iHeight = int(float(screen.height()) * 0.8f);
  m_iScaleUnit = std::max(3, Helper::RoundToInt(float(screen.width()) / 1440.0f * 3.0f));
  m_context.iScaleUnit = m_iScaleUnit;
  m_context.bLargeScreen = GUI::IsLargeScreen();
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  setFixedSize(m_iWidth, m_iHeight);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pCropLabel = new CCropLabel(this);
  m_pTopControls = new CCropTopControls(this);
  layout->addWidget(m_pTopControls);
  auto* inner = new QVBoxLayout;
  inner->setSpacing(2);
  layout->addLayout(inner, 1);
  m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  inner->addWidget(m_pCropLabel, 1);
  auto* status = new QHBoxLayout;
  status->setContentsMargins(0, 0, 0, 8);
  status->addItem(Expanding());
  m_pStatusLabel = new QLabel(QStringLiteral(" "), this);
  m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_pStatusLabel->setFixedWidth(300);
  m_pStatusLabel->setAlignment(Qt::AlignCenter);
  m_pStatusLabel->setToolTip(Tip("CCropWindow", "tooltip Crop Window Image Crop Size"));
  status->addWidget(m_pStatusLabel, 0, Qt::AlignHCenter);
  status->addItem(Expanding());
  inner->addLayout(status);
  m_pSeparator = new QWidget(this);
  m_pSeparator->setMinimumSize(0, 1);
  m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
  inner->addWidget(m_pSeparator);
  m_pSubtitleControls = new CCropSubtitleControls(this);
  layout->addWidget(m_pSubtitleControls);
  m_pBottomControls = new CCropBottomControls(this);
  layout->addWidget(m_pBottomControls);
  GUI::CScreenFit::SetActionRow(*this, m_pBottomControls);
  for (auto* source : {static_cast<QObject*>(m_pTopControls), static_cast<QObject*>(m_pSubtitleControls),
                       static_cast<QObject*>(m_pCropLabel)})
    connect(source, SIGNAL(SigUpdate(quint32)), this, SLOT(OnUpdate(quint32)));
  Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

SCropGuides CCropWindow::Guides() const {
  SCropGuides g;
  g.bCenterEnabled = m_sCropData.bCenterEnabled;
  g.bCenterCrop = m_sCropData.bCenterCrop;
  g.iHelperType = m_sCropData.iHelperType;
  g.fHelperRatio = m_sCropData.fHelperRatio;
  g.bHelperFlipX = m_sCropData.bHelperFlipX;
  g.bHelperFlipY = m_sCropData.bHelperFlipY;
  return g;
}

const uint16_t* CCropWindow::Image(int* w, int* h) const {
  *w = *h = 0;
  const uint16_t* image = m_source ? m_source(w, h) : nullptr;
  if (!image) *w = *h = 0;
  return image;
}

void CCropWindow::Reset(bool resetData, bool creation) {
  Log(QStringLiteral("CCropWindow::Reset() - Window mode: %1 - Reset data: %2 - Creation: %3")
          .arg(m_iMode)
          .arg(resetData ? 1 : 0)
          .arg(creation ? 1 : 0));
  if (resetData) {
    m_sCropData.Reset();
    m_pCropLabel->m_pSelection->Reset();
    m_pCropLabel->ResetArea();
    m_pSubtitleControls->Reset();
    m_pTopControls->ResetForData();
  }
  m_context.fAspect = m_sCropData.fAspect;
  m_context.bCenterCrop = m_sCropData.bCenterCrop;
  m_context.eRatio = m_sCropData.aspect.eRatio;
  if (creation) return;
  int w = 0, h = 0;
  Image(&w, &h);
  if (w >= 1 && h >= 1) {
    const float r = float(w) / float(h);
    m_sCropData.aspect.fImageX = r >= 1.0f ? r : 1.0f;
    m_sCropData.aspect.fImageY = r >= 1.0f ? 1.0f : float(h) / float(w);
  } else {
    m_sCropData.aspect.fImageX = m_sCropData.aspect.fImageY = 1.0f;
  }
  const int minimum = 24 * m_iScaleUnit + 8;
  m_pCropLabel->m_pSelection->m_bImageUsable = w >= minimum && h >= minimum;
  m_pTopControls->SetUpAspectRatios();
}

void CCropWindow::SetAspect(int preset) {
  Log(QStringLiteral("CCropWindow::SetAspect(): %1").arg(preset));
  SetAspectPreset(m_sCropData.aspect, preset);
  const SCropAspect& a = m_sCropData.aspect;
  m_sCropData.fAspect = a.eRatio != 0 && a.fWidth > 0 && a.fHeight > 0 ? a.fWidth / a.fHeight : -1.0f;
  m_pCropLabel->m_pSelection->Reset();
  m_pCropLabel->ResetArea();
  OnUpdate(kSelectionChange);
}

void CCropWindow::SetAspect(float width, float height) {
  Log(QStringLiteral("CCropWindow::SetAspect(): %1 / %2").arg(width).arg(height));
  SCropAspect& a = m_sCropData.aspect;
  a.fWidth = ClampValue(width);
  a.fHeight = ClampValue(height);
  m_sCropData.fAspect = a.eRatio != 0 ? a.fWidth / a.fHeight : -1.0f;
  m_pCropLabel->m_pSelection->Reset();
  m_pCropLabel->ResetArea();
  OnUpdate(eCROP_UPDATE_CONTROLS);
}

SCropData CCropWindow::ResultCopy(const SCropData& data) const {
  SCropData r = data;
  if (m_iMode != eMODE_IMAGE) {
    const SCropData defaults;
    r.bTextBottom = defaults.bTextBottom;
    r.bTextBackground = defaults.bTextBackground;
    r.iTextSize = defaults.iTextSize;
    r.strText = defaults.strText;
    r.strFont = defaults.strFont;
  }
  return r;
}

SCropResult CCropWindow::ShowCrop(int mode) {
  SCropResult result;
  m_iMode = mode;
  setWindowTitle(mode == eMODE_IMAGE             ? Tr("CCropWindow", "Crop Window Title")
                 : mode == eMODE_EXPOSURE_SERIES ? Tr("CCropWindow", "Crop Window Exposure Series Title")
                                                 : QStringLiteral("___UNKNOWN___"));
  if (mode == eMODE_IMAGE) {
    m_pBottomControls->m_pAcceptCapsule->SetCurrentPage(m_pBottomControls->m_iAcceptImage);
    m_pBottomControls->m_pRejectCapsule->SetCurrentPage(m_pBottomControls->m_iRejectImage);
  } else if (mode == eMODE_EXPOSURE_SERIES) {
    m_pBottomControls->m_pAcceptCapsule->SetCurrentPage(m_pBottomControls->m_iAcceptSeries);
    m_pBottomControls->m_pRejectCapsule->SetCurrentPage(m_pBottomControls->m_iRejectSeries);
  }
  m_pSeparator->setVisible(mode == eMODE_IMAGE);
  m_pSubtitleControls->setVisible(mode == eMODE_IMAGE);
  Log(QStringLiteral("CCropWindow::Show(): %1 Aspect presets found.").arg(kAspectItemCount));
  qApp->installEventFilter(this);
  const GUI::EDialogResult outcome = GUI::CDialog::Show();
  CCropSelection& sel = *m_pCropLabel->m_pSelection;
  if (sel.HasSelection()) {
    const Helper::SRangeRect<float> r = sel.GetRelativeRect();
    m_sCropData.bCrop = true;
    m_sCropData.fLeft = r.Left(), m_sCropData.fTop = r.Top(), m_sCropData.fRight = r.Right(),
    m_sCropData.fBottom = r.Bottom();
  }
  if (outcome == GUI::eACCEPTED) {
    result.bLeftWithoutCrop = false;
    result.crop = ResultCopy(m_sCropData);
    if (result.crop.bCrop) Log(QStringLiteral("CCropWindow::Show() -> Crop is used..."));
  }
  qApp->removeEventFilter(this);
  return result;
}

void CCropWindow::OnUpdate(quint32 flags) {
  m_context.fAspect = m_sCropData.fAspect;
  m_context.bCenterCrop = m_sCropData.bCenterCrop;
  m_context.eRatio = m_sCropData.aspect.eRatio;
  int w = 0, h = 0;
  const uint16_t* image = Image(&w, &h);
  if (isVisible() && image && w > 0 && h > 0) {
    const int RW = m_pCropLabel->width() - 4 * m_iScaleUnit, RH = m_pCropLabel->height() - 4 * m_iScaleUnit;
    bool ok = RW > 0 && RH > 0;
    try {
      if (ok) m_bufView.tCreate(uint64_t(RW) * uint64_t(RH), Helper::eCP_ON_CREATE);
    } catch (const std::exception&) {
      ok = false;
    }
    uint32_t* pixels = ok ? m_bufView.HandleClearPolicy() : nullptr;
    float fl = 0, ft = 0, fr = 1, fb = 1;
    if (pixels && MP_MT_RenderCropView(RW, RH, pixels, w, h, image, 0, 0, 1, 1, &fl, &ft, &fr, &fb)) {
      Helper::SRangeRect<float> fit;
      fit.SetHorizontalBounds(0.0f, 1.0f);
      fit.SetVerticalBounds(0.0f, 1.0f);
      fit.Set(fl, ft, fr, fb);
      m_pCropLabel->SetImageArea(fit);
      CCropSelection& sel = *m_pCropLabel->m_pSelection;
      sel.UpdateHandles();
      const Helper::SRangeRect<float> r = sel.GetRelativeRect();
      if (MP_MT_RenderCropView(RW, RH, pixels, w, h, image, r.Left(), r.Top(), r.Right(), r.Bottom(), nullptr,
                               nullptr, nullptr, nullptr)) {
        const QImage picture(reinterpret_cast<const uchar*>(pixels), RW, RH, RW * 4, QImage::Format_ARGB32);
        SPixmapFromImage request(&picture);
        m_pCropLabel->setPixmap(request.pixmap);
        m_pCropLabel->update();
      }
    }
  }
  if (flags & eCROP_UPDATE_CONTROLS) {
    m_pTopControls->UpdateControls((flags & eCROP_UPDATE_DROP_FOCUS) != 0);
    RefreshAcceptButton();
  }
  UpdateStatus();
}

void CCropWindow::RefreshAcceptButton() {
  CCropBottomControls& b = *m_pBottomControls;
  if (m_iMode == eMODE_IMAGE) b.m_pAcceptCapsule->GetObject(b.m_iAcceptImage)->setEnabled(true);
  else if (m_iMode == eMODE_EXPOSURE_SERIES)
    b.m_pAcceptCapsule->GetObject(b.m_iAcceptSeries)->setEnabled(m_pCropLabel->m_pSelection->HasSelection());
}

QSize CCropWindow::CropSize() const {
  int w = 0, h = 0;
  Image(&w, &h);
  if (w < 1 || h < 1) return QSize();
  SCropData data = ResultCopy(m_sCropData);
  const Helper::SRangeRect<float> r = m_pCropLabel->m_pSelection->GetRelativeRect();
  data.bCrop = true;
  data.fLeft = r.Left(), data.fTop = r.Top(), data.fRight = r.Right(), data.fBottom = r.Bottom();
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0, cw = 0, ch = 0;
  calcCropRect(data, w, h, &x1, &x2, &y1, &y2, &cw, &ch);
  return QSize(cw, ch);
}

void CCropWindow::UpdateStatus() {
  const QString sheet = GUI::ExpandStyleSheet(QStringLiteral(
      "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; border-color: "
      "#STYLE_BORDERCOLOR; }"));
  if (m_pStatusLabel->styleSheet() != sheet) m_pStatusLabel->setStyleSheet(sheet);
  const QString separator = GUI::ExpandStyleSheet(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
  if (m_pSeparator->isVisible() && m_pSeparator->styleSheet() != separator) m_pSeparator->setStyleSheet(separator);
  const CCropSelection& sel = *m_pCropLabel->m_pSelection;
  const bool untouched =
      sel.m_bounds.Right() > sel.m_bounds.Left() && sel.m_bounds.Bottom() > sel.m_bounds.Top() &&
      sel.m_selection.Left() == sel.m_defaultRect.Left() && sel.m_selection.Right() == sel.m_defaultRect.Right() &&
      sel.m_selection.Top() == sel.m_defaultRect.Top() && sel.m_selection.Bottom() == sel.m_defaultRect.Bottom();
  if (!untouched && !sel.HasSelection()) return;
  const QSize size = CropSize();
  const float raw = float(size.width()) * float(size.height()) / 1000000.0f;
  float mp = Helper::RoundToDecimals(raw, 2);
  if (mp == 0.0f) mp = Helper::RoundToDecimals(raw, 3);
  if (mp == 0.0f) mp = Helper::RoundToDecimals(raw, 4);
  const QString text = Tr("CCropWindow", "%1 x %2  Pixel  (%3 Megapixel)")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(QString::number(double(mp), 'g', 6));
  m_pStatusLabel->setText(text);
  const int wanted = std::min(Helper::RoundToInt(float(fontMetrics().horizontalAdvance(text)) * 1.5f),
                              Helper::RoundToInt(float(width()) * 0.9f));
  if (wanted > m_pStatusLabel->width()) m_pStatusLabel->setFixedWidth(wanted);
}

void CCropWindow::OnResetClicked() {
  Reset(true, false);
  OnUpdate(kSelectionChange);
}

void CCropWindow::OnAccept() { accept(); }
void CCropWindow::OnReject() { reject(); }

void CCropWindow::showEvent(QShowEvent* event) {
  setFocus();
  Reset(false, false);
  m_pTopControls->SetFromCropData(m_sCropData);
  // The last selection comes back once the bounds are adopted.
  OnUpdate(0);
  Helper::SRangeRect<float> r;
  r.SetHorizontalBounds(0.0f, 1.0f);
  r.SetVerticalBounds(0.0f, 1.0f);
  r.Set(m_sCropData.fLeft, m_sCropData.fTop, m_sCropData.fRight, m_sCropData.fBottom);
  if (m_sCropData.bCrop) m_pCropLabel->m_pSelection->SetRelativeRect(r);
  if (m_iMode == eMODE_IMAGE) m_pSubtitleControls->SetData(m_sCropData);
  m_pTopControls->SetUpAspectRatios();
  ICropWindow::showEvent(event);
  OnUpdate(kSelectionChange);
}

void CCropWindow::hideEvent(QHideEvent* event) {
  m_pCropLabel->setPixmap(QPixmap());
  ICropWindow::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;  // neither accepts nor rejects
  }
  return ICropWindow::eventFilter(watched, event);
}

SToolRow CropToolRow() {
  SToolRow row;
  row.id = "crop_window";
  row.step = "createCropWindow";
  row.create = [](const SToolContext& c) {
    IToolServices& services = c.services;
    auto* window = new CCropWindow(c.parent);
    window->SetImageSource([&services](int* width, int* height) { return services.currentImage(width, height); });
    c.views.cropWindow = window;
    return SToolWindow{window, window};
  };
  row.reset = eCloseAlways;
  return row;
}
