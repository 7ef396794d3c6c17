#include "windows/presets/preset_browser.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kThumb = 200;
constexpr int kColumns = 4;
}  // namespace

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent)
    : IChildWindow(parent, QStringLiteral("HDRalgorithmbrowser")) {
  setWindowTitle(QCoreApplication::translate("HDRAlgorithmBrowser", "Browser"));
  auto* layout = new QVBoxLayout(this);
  m_pArea = new QScrollArea(this);
  m_pArea->setWidgetResizable(true);
  layout->addWidget(m_pArea);
  resize(kColumns * (kThumb + 16) + 40, 2 * (kThumb + 40) + 40);
}

HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;

void HDRAlgorithmBrowser::setPreviewAmount(int count) { m_iAmount = std::clamp(count, 0, kMaxPreviews); }

void HDRAlgorithmBrowser::setPreviewImage(const uint8_t* rgb, int index, int width, int height) {
  if (!rgb || index < 0 || index >= kMaxPreviews || width < 1 || height < 1) return;
  m_previews[size_t(index)] = {rgb, width, height};
}

void HDRAlgorithmBrowser::setPreviewNames(const QStringList& names) { m_names = names; }

void HDRAlgorithmBrowser::closeWithoutSelection() {
  m_iSelected = -2;
  reject();
}

QPushButton* HDRAlgorithmBrowser::previewButton(int index) const {
  return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void HDRAlgorithmBrowser::build() {
  m_buttons.clear();
  auto* inner = new QWidget();
  auto* grid = new QGridLayout(inner);
  for (int k = 0; k < m_iAmount; ++k) {
    auto* button = new QPushButton(inner);
    const SPreview& p = m_previews[size_t(k)];
    if (p.pRgb) {
      const QImage image(p.pRgb, p.iWidth, p.iHeight, p.iWidth * 3, QImage::Format_RGB888);
      button->setIcon(
          QPixmap::fromImage(image.scaled(kThumb, kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
      button->setIconSize(QSize(kThumb, kThumb));
    }
    button->setText(k < m_names.size() ? m_names.at(k) : QString());
    button->setCheckable(true);
    button->setChecked(k == m_iCurrent);
    connect(button, &QPushButton::clicked, this, [this, k] {
      m_iSelected = k;
      accept();
    });
    grid->addWidget(button, k / kColumns, k % kColumns);
    m_buttons << button;
  }
  m_pArea->setWidget(inner);
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event) {
  m_iSelected = -1;
  build();
  QDialog::showEvent(event);
}
