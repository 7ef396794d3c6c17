#include "windows/selectivepainter/sp_gradient_dialog.h"

#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "content/gradient_icons.h"
#include "kit/screen.h"

CGradientDialog::CGradientDialog(QWidget* parent) : GUI::CDialog(parent) {
  setObjectName(QStringLiteral("sp_gradient_dialog"));
  setWindowTitle(tr("Verlauf auswählen"));
  setWindowModality(Qt::WindowModal);
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  column->addLayout(grid);
  const int side = GUI::ScalePixels(56);
  for (int i = 1; i <= kItems; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("sp_gradient_%1").arg(i));
    b->setFixedSize(side, side);
    b->setIcon(QIcon(QPixmap::fromImage(GradientIconImage(i))));
    b->setIconSize(QSize(side - 8, side - 8));
    b->setAutoDefault(false);
    grid->addWidget(b, (i - 1) / 11, (i - 1) % 11);
    connect(b, &QPushButton::clicked, this, [this, i] { OnItem(i); });
    m_apItems[size_t(i - 1)] = b;
  }
  m_pCloseButton = new QPushButton(tr("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("sp_gradient_close"));
  m_pCloseButton->setAutoDefault(false);
  column->addWidget(m_pCloseButton, 0, Qt::AlignRight);
  connect(m_pCloseButton, &QPushButton::clicked, this, &CGradientDialog::OnClose);
}

void CGradientDialog::OnItem(int i) {
  std::printf("CGradientDialog::OnItem(): %d\n", i);
  m_iSelectedItem = i;
  accept();
}

void CGradientDialog::OnClose() {
  std::printf("CGradientDialog::OnClose(): \n");
  reject();
}
