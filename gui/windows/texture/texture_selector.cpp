#include "windows/texture/texture_selector.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include "kit/pixmap_request.h"
#include "kit/pushbutton.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "util/desktop_utils.h"
#include "views/framed_views.h"
#include "windows/common/tool_row.h"
#include "windows/common/tool_services.h"
#include "windows/common/window_views.h"

namespace {
struct SGrid {
  int columns, rows;
};
constexpr SGrid kGrids[CTextureSelector::kLayouts] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                      {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                      {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
}  // namespace

CTextureSelector::CTextureSelector(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("texture_selector_window")), m_screenGeometry(&GetScreenGeometry) {
  setWindowTitle(QCoreApplication::translate("CTextureSelector", "Texture Selector"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  m_pGrid = new QGridLayout();
  m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pGrid->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(m_pGrid);
  m_pButtonGroup = new QButtonGroup(this);
  m_pButtonGroup->setExclusive(false);
  connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 10; ++c) {
      auto* button = new GUI::CPushButton(this);
      m_pTextureButton[r][c] = button;
      m_pButtonGroup->addButton(button, -1);
      m_pGrid->addWidget(button, r, c);
    }
}

CTextureSelector::~CTextureSelector() = default;

std::array<STextureSelectorLayout, CTextureSelector::kLayouts> CTextureSelector::ComputeLayouts(int w, int h) {
  std::array<STextureSelectorLayout, kLayouts> out{};
  for (int i = 0; i < kLayouts; ++i) {
    const int across = std::max(0, w / kGrids[i].columns - 10);
    const int down = std::max(0, h / kGrids[i].rows - 10);
    if (across < 1 || down < 1) continue;
    out[size_t(i)] = {kGrids[i].columns, kGrids[i].rows, std::min(across, down), 5};
  }
  return out;
}

int CTextureSelector::ChooseLayout(const std::array<STextureSelectorLayout, kLayouts>& layouts, int count) {
  for (int i = 0; i < kLayouts; ++i)
    if (layouts[size_t(i)].capacity() >= count) return i;
  return kLayouts - 1;
}

bool CTextureSelector::rangeValid() const {
  return m_iMinTexture >= 0 && m_iMaxTexture >= 0 && m_iTextureCount >= 1 && m_iSelectedTexture >= 0;
}

int CTextureSelector::SelectTexture(QAbstractSlider* slider) {
  const QRect screen = m_screenGeometry ? m_screenGeometry() : QRect();
  m_iAvailableWidth = int(0.7f * float(screen.width()));
  m_iAvailableHeight = int(0.7f * float(screen.height()));
  m_Layouts = ComputeLayouts(m_iAvailableWidth, m_iAvailableHeight);
  m_iMinTexture = slider->minimum();
  m_iMaxTexture = slider->maximum();
  m_iTextureCount = m_iMaxTexture - m_iMinTexture + 1;
  m_iSelectedTexture = slider->value();
  m_iLayout = ChooseLayout(m_Layouts, m_iTextureCount);
  if (!rangeValid()) return slider->value();
  Show();
  return m_iSelectedTexture;
}

void CTextureSelector::showEvent(QShowEvent* event) {
  fillButtons();
  setFocus();
  QDialog::showEvent(event);
}

void CTextureSelector::fillButtons() {
  if (!rangeValid()) return;
  // Cells without a texture keep unique negative ids, which choose nothing.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 10; ++c) {
      GUI::CPushButton* b = m_pTextureButton[r][c];
      b->hide();
      b->setIcon(QIcon());
      b->setEnabled(false);
      m_pButtonGroup->setId(b, -2 - (r * 10 + c));
    }
  adjustSize();
  const STextureSelectorLayout& g = m_Layouts[size_t(m_iLayout)];
  const int s = g.iSize;
  if (s < 1) return;
  try {
    m_ThumbnailBuffer.tCreate(size_t(s) * size_t(s), Helper::eCP_NO_CLEAR);
  } catch (...) {
    return;  // no thumbnail memory: the cells stay empty
  }
  const bool large = GUI::IsLargeScreen();
  bool ok = false;
  const uint hex = GUI::ExpandStyleSheet(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
  const QColor select = ok ? QColor::fromRgb(QRgb(0xFF000000u | hex)) : QColor(Qt::red);
  int id = m_iMinTexture;
  for (int r = 0; r < g.iRows && r < 5; ++r)
    for (int c = 0; c < g.iColumns && c < 10; ++c, ++id) {
      GUI::CPushButton* button = m_pTextureButton[r][c];
      button->setFixedSize(s + 2 * g.iSpacing, s + 2 * g.iSpacing);
      button->setIconSize(QSize(s, s));
      button->show();
      if (id > m_iMaxTexture) continue;
      uint32_t* pixels = m_ThumbnailBuffer.HandleClearPolicy();
      if (MP_MT_RenderTextureSlot(s, s, pixels, id) != 1) continue;
      QImage image(reinterpret_cast<uchar*>(pixels), s, s, s * 4, QImage::Format_ARGB32);
      if (id == m_iSelectedTexture) {
        QPainter painter(&image);
        const int frames = large ? 6 : 3;
        const int coloured = large ? 4 : 2;
        for (int i = 0; i < frames; ++i) {
          painter.setPen(QPen(i < coloured ? select : QColor(0x2E, 0x2E, 0x2E), 1));
          painter.drawRect(QRect(QPoint(i, i), QPoint(s - 2 - i, s - 2 - i)));
        }
      }
      SPixmapFromImage request(&image);
      button->setIcon(QIcon(request.pixmap));
      button->setEnabled(true);
      m_pButtonGroup->setId(button, id);
    }
  adjustSize();
  const QRect screen = m_screenGeometry ? m_screenGeometry() : QRect();
  const QPoint centre((screen.left() + screen.right()) / 2, (screen.top() + screen.bottom()) / 2);
  move(centre.x() - width() / 2, centre.y() - height() / 2);
}

void CTextureSelector::OnTextureSelected(int id) {
  if (id < 0) return;
  m_iSelectedTexture = id;
  accept();
}

SToolRow TextureSelectorToolRow() {
  SToolRow row;
  row.id = "texture_selector_window";
  row.step = "createTextureSelector";
  row.create = [](const SToolContext& c) {
    auto* selector = new CTextureSelector(c.parent);
    c.views.textureSelector = selector;
    return SToolWindow{selector, selector};
  };
  return row;
}
