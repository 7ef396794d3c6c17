#include "windows/selectivepainter/sp_selector.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/parameters.h"
#include "image/display.h"
#include "image/resample.h"
#include "kit/growing_buffer.h"
#include "kit/messagebox.h"
#include "kit/pixmap_request.h"
#include "kit/screen.h"
#include "kit/style_manager.h"
#include "views/framed_views.h"

namespace {

QString T(const char* text) { return QCoreApplication::translate("CSePa_Selector", text); }

// Every icon is rendered through these two buffers in turn; they only grow.
struct SScratch {
  Helper::CGrowingBuffer<uint32_t> argb;
  Helper::CGrowingBuffer<uint16_t> rgb;
};
SScratch& Scratch() {
  static SScratch s;
  return s;
}

QIcon IconOf(const QImage& image) {
  SPixmapFromImage request(&image);
  return QIcon(request.pixmap);
}

// An 8-pixel checkerboard of #585858 and #A8A8A8.
QImage Checkerboard(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      row[x] = ((x / 8 + y / 8) & 1) ? qRgb(0xA8, 0xA8, 0xA8) : qRgb(0x58, 0x58, 0x58);
  }
  return image;
}

}  // namespace

// --- Thumbnail -----------------------------------------------------------------------------

CSePa_Thumbnail::CSePa_Thumbnail(QWidget* parent) : GUI::COpacityPushButton(parent) {}

void CSePa_Thumbnail::Clear() {
  m_Content = SSePa_ThumbnailContent();
  m_iMode = m_bCheckerWhenEmpty ? eModeChecker : eModeNone;
  UpdateIcon();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailContent& content) {
  if (!content.ImageValid()) return Clear();
  m_Content = content;
  m_iMode = eModeImage;
  m_iShownMode = 0;
  UpdateIcon();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailContent& content) {
  if (content.iSlot < 0) return Clear();
  m_Content = content;
  m_iMode = eModeTexture;
  m_iShownMode = 0;
  UpdateIcon();
}

void CSePa_Thumbnail::UpdateIcon() {
  if (m_iMode == m_iShownMode) return;
  const QSize size = iconSize();
  const bool big = size.width() >= 10 && size.height() >= 10;
  switch (m_iMode) {
    case eModeNone:
      m_IconImage = QImage();
      if (!icon().isNull()) setIcon(QIcon());
      break;
    case eModeChecker:
      if (big) {
        m_IconImage = Checkerboard(size);
        setIcon(IconOf(m_IconImage));
      }
      break;
    case eModeImage:
      if (big && m_Content.ImageValid()) {
        // The largest size of the picture's aspect that fits the icon.
        const double s =
            std::min(double(size.width()) / m_Content.iWidth, double(size.height()) / m_Content.iHeight);
        const int w = int(m_Content.iWidth * s), h = int(m_Content.iHeight * s);
        if (w < 1 || h < 1) throw Helper::CExceptionInvalidParameter();
        SScratch& scratch = Scratch();
        scratch.rgb.tCreate(size_t(w) * size_t(h) * 3, Helper::eCP_NO_CLEAR);
        scratch.argb.tCreate(size_t(w) * size_t(h), Helper::eCP_NO_CLEAR);
        uint16_t* rgb = scratch.rgb.HandleClearPolicy();
        uint32_t* argb = scratch.argb.HandleClearPolicy();
        MP_MT_zoomPictureRect(float(w), float(h), float(w), float(m_Content.iWidth), float(m_Content.iHeight),
                              0.0f, 0.0f, float(m_Content.iWidth), float(m_Content.iHeight), m_Content.pImage,
                              rgb);
        MP_MT_ConvertRGB48ToARGB32(w, h, rgb, argb);
        m_IconImage = QImage(reinterpret_cast<const uchar*>(argb), w, h, w * 4, QImage::Format_ARGB32).copy();
        setIcon(IconOf(m_IconImage));
      }
      break;
    case eModeTexture:
      if (big && m_Content.iSlot >= 0) {
        const int w = size.width(), h = size.height();
        Helper::CGrowingBuffer<uint32_t>& buffer = Scratch().argb;
        buffer.tCreate(size_t(w) * size_t(h), Helper::eCP_NO_CLEAR);
        uint32_t* argb = buffer.HandleClearPolicy();
        if (MP_MT_RenderTextureSlot(w, h, argb, m_Content.iSlot) != 1) {
          // An empty slot: the checkerboard, no stale picture of a deleted
          // texture.
          m_IconImage = Checkerboard(size);
          setIcon(IconOf(m_IconImage));
          break;
        }
        QImage image(reinterpret_cast<uchar*>(argb), w, h, w * 4, QImage::Format_ARGB32);
        if (m_Content.bSelected) {
          bool ok = false;
          const uint hex = GUI::ExpandStyleSheet(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
          if (ok) {
            QPainter painter(&image);
            const QColor select = QColor::fromRgb(QRgb(0xFF000000u | hex));
            const bool large = GUI::IsLargeScreen();
            const int frames = large ? 6 : 3, coloured = large ? 4 : 2;
            for (int i = 0; i < frames; ++i) {
              painter.setPen(QPen(i < coloured ? select : QColor(0x2E, 0x2E, 0x2E), 1));
              painter.drawRect(QRect(QPoint(i, i), QPoint(w - 2 - i, h - 2 - i)));
            }
          }
        }
        m_IconImage = image.copy();
        setIcon(IconOf(m_IconImage));
      }
      break;
    default: break;
  }
  m_iShownMode = m_iMode;
}

// --- Hover buttons -------------------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* owner, const QString& toolTip, const QString& symbol,
                                             bool delayed)
    : QObject(owner), m_pOwner(owner), m_bDelayed(delayed), m_strToolTip(toolTip), m_strSymbol(symbol) {
  m_ShowTimer.setSingleShot(true);
  m_ShowTimer.setInterval(150);
  connect(&m_ShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::OnShowTimer() {
  if (!m_bEnabled) return;
  m_bShown = true;
  UpdateHover(m_pOwner->mapFromGlobal(QCursor::pos()));
  m_pOwner->update(m_Rect);
}

void CSePa_ThumbnailButton::Show() {
  if (m_bShown) return;
  if (m_bDelayed) {
    if (!m_ShowTimer.isActive()) m_ShowTimer.start();
  } else {
    m_bShown = true;
    m_pOwner->update(m_Rect);
  }
}

void CSePa_ThumbnailButton::Hide() {
  m_ShowTimer.stop();
  if (!m_bShown) return;
  m_bShown = false;
  m_pOwner->update(m_Rect);
}

void CSePa_ThumbnailButton::UpdateHover(QPoint p) {
  const bool inside = m_Rect.adjusted(1, 1, -1, -1).contains(p);
  if (m_iHover == 0 && inside) {
    m_iHover = 1;
    if (!m_bToolTipShown) {
      QToolTip::showText(QCursor::pos(), m_strToolTip, m_pOwner);
      m_bToolTipShown = true;
    }
  } else if (m_iHover == 1 && !inside) {
    m_iHover = 0;
    if (m_bToolTipShown) QToolTip::hideText();
    m_bToolTipShown = false;
  }
}

// --- Texture thumbnail ---------------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget* parent) : CSePa_Thumbnail(parent) {
  setMouseTracking(true);
  struct SButton {
    const char* tip;
    const char* symbol;
  } const buttons[5] = {{QT_TRANSLATE_NOOP("CSePa_Selector", "Texturfunktionen"), "…"},
                        {QT_TRANSLATE_NOOP("CSePa_Selector", "Schließen"), "×"},
                        {QT_TRANSLATE_NOOP("CSePa_Selector", "Bild als Textur laden"), "+"},
                        {QT_TRANSLATE_NOOP("CSePa_Selector", "Textur als Bild speichern"), "↓"},
                        {QT_TRANSLATE_NOOP("CSePa_Selector", "Textur löschen"), "−"}};
  for (int i = 0; i < 5; ++i)
    m_Buttons.push_back(
        new CSePa_ThumbnailButton(this, T(buttons[i].tip), QString::fromUtf8(buttons[i].symbol), i == 0));
  m_Buttons[0]->m_bShown = true;
  connect(m_Buttons[0], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnOpenPresssed);
  connect(m_Buttons[1], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnClosePresssed);
  connect(m_Buttons[2], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
  connect(m_Buttons[3], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnSavePressed);
  connect(m_Buttons[4], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnDeletePresssed);
}

void CSePa_TextureThumbnail::OnOpenPresssed() {
  std::puts("CSePa_TextureThumbnail::OnOpenPresssed()");
  m_Buttons[0]->Hide();
  for (size_t i = 1; i < m_Buttons.size(); ++i) m_Buttons[i]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed() {
  std::puts("CSePa_TextureThumbnail::OnClosePresssed()");
  m_Buttons[0]->Show();
  for (size_t i = 1; i < m_Buttons.size(); ++i) m_Buttons[i]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed() {
  std::puts("CSePa_TextureThumbnail::OnLoadPresssed()");
  emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed() {
  std::puts("CSePa_TextureThumbnail::OnSavePressed()");
  emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed() {
  std::puts("CSePa_TextureThumbnail::OnDeletePresssed()");
  emit SigDelete();
}

void CSePa_TextureThumbnail::PlaceButtons() {
  const int s = std::max(12, std::min(width(), height()) / 6);
  // Button 0 in the top-right corner; the row of four along the top edge.
  m_Buttons[0]->m_Rect = QRect(width() - s - 2, 2, s, s);
  for (int i = 1; i < 5; ++i) m_Buttons[size_t(i)]->m_Rect = QRect(width() - (5 - i) * (s + 2), 2, s, s);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* event) {
  CSePa_Thumbnail::resizeEvent(event);
  PlaceButtons();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event) {
  CSePa_Thumbnail::paintEvent(event);
  if (!isEnabled()) return;
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  for (const CSePa_ThumbnailButton* b : m_Buttons) {
    if (!b->m_bShown) continue;
    painter.fillRect(b->m_Rect, b->m_iHover ? QColor(0x60, 0x60, 0x60, 230) : QColor(0x30, 0x30, 0x30, 200));
    painter.setPen(Qt::white);
    painter.drawText(b->m_Rect, Qt::AlignCenter, b->m_strSymbol);
  }
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event) {
  for (CSePa_ThumbnailButton* b : m_Buttons)
    if (b->m_bShown) b->UpdateHover(event->position().toPoint());
  CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    for (CSePa_ThumbnailButton* b : m_Buttons)
      if (b->m_bShown && b->m_bEnabled && b->m_Rect.contains(event->position().toPoint())) {
        emit b->SigPressed();
        event->accept();
        return;
      }
  CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event) {
  for (CSePa_ThumbnailButton* b : m_Buttons) b->UpdateHover(QPoint(-1000, -1000));
  CSePa_Thumbnail::leaveEvent(event);
}

// --- Set controls --------------------------------------------------------------------------

void CSePa_TextureDatabaseControls::CCapsule::SetItemEnabled(int index, bool enabled) {
  if (GUI::CPushButton* b = GetObject(index)) b->setEnabled(enabled);
}

bool CSePa_TextureDatabaseControls::CCapsule::IsItemEnabled(int index) const {
  const GUI::CPushButton* b = GetObject(index);
  return b && b->isEnabled();
}

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector& selector, QWidget* parent)
    : QWidget(parent), m_Selector(selector) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  m_pOpenButton = new GUI::CPushButton(T("Texturdatenbank …"), this);
  m_pOpenButton->setObjectName(QStringLiteral("sp_texture_set"));
  row->addWidget(m_pOpenButton);
  const char* const texts[3] = {QT_TRANSLATE_NOOP("CSePa_Selector", "Texturdatenbank laden"),
                                QT_TRANSLATE_NOOP("CSePa_Selector", "Texturdatenbank speichern"),
                                QT_TRANSLATE_NOOP("CSePa_Selector", "Texturdatenbank zurücksetzen")};
  const char* const names[3] = {"sp_texture_set_load", "sp_texture_set_save", "sp_texture_set_reset"};
  using Action = void (CSePa_Selector::*)();
  const Action actions[3] = {&CSePa_Selector::OnLoadSet, &CSePa_Selector::OnSaveSet, &CSePa_Selector::OnResetSet};
  for (int i = 0; i < 3; ++i) {
    m_apCapsules[i] = new CCapsule(this);
    auto* b = new GUI::CPushButton(T(texts[i]), m_apCapsules[i]);
    b->setObjectName(QString::fromLatin1(names[i]));
    m_apCapsules[i]->AddObject(b);
    connect(b, &QPushButton::clicked, &m_Selector, actions[i]);
    row->addWidget(m_apCapsules[i]);
  }
  auto* hide = new GUI::CPushButton(T("Schließen"), this);
  hide->setObjectName(QStringLiteral("sp_texture_set_hide"));
  row->addWidget(hide);
  connect(m_pOpenButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
  connect(hide, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
  m_pHideButton = hide;
  Update();
}

void CSePa_TextureDatabaseControls::OnShowSetControls() {
  m_bShowSetControls = true;
  Update();
}

void CSePa_TextureDatabaseControls::OnHideSetControls() {
  m_bShowSetControls = false;
  Update();
}

void CSePa_TextureDatabaseControls::Update() {
  m_pOpenButton->setEnabled(!m_bShowSetControls);
  m_pHideButton->setVisible(m_bShowSetControls);
  for (int i = 0; i < 3; ++i) {
    GUI::CPushButton* b = m_apCapsules[i]->GetObject(0);
    if (!b) continue;
    // Page 1 holds the button, page 0 is the empty placeholder.
    m_apCapsules[i]->setCurrentIndex(m_bShowSetControls ? 1 : 0);
    if (i > 0) b->setEnabled(m_Selector.m_bHasUserTextures);
  }
}

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector& selector, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  m_pCloseButton = new GUI::CPushButton(T("Schließen"), this);
  m_pCloseButton->setObjectName(QStringLiteral("sp_texture_close"));
  row->addWidget(m_pCloseButton);
  connect(m_pCloseButton, &QPushButton::clicked, &selector, &CSePa_Selector::OnClose);
}

// --- Selector ------------------------------------------------------------------------------

CSePa_Selector::CSePa_Selector(QWidget* parent, int rows, int columns)
    : QWidget(parent), m_iGridRows(rows), m_iGridColumns(columns) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  layout->addLayout(grid, 1);
  for (int i = 0; i < rows * columns; ++i) {
    auto* t = new CSePa_TextureThumbnail(this);
    t->m_bCheckerWhenEmpty = true;
    t->setIconSize(QSize(64, 64));
    t->setMinimumSize(72, 72);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    t->setToolTip(T("Textur %1").arg(i + 1));
    t->setObjectName(QStringLiteral("sp_texture_%1").arg(i));
    t->Clear();  // the checkerboard until the first refresh
    grid->addWidget(t, i / columns, i % columns);
    m_Thumbnails.push_back(t);
    connect(t, &QPushButton::clicked, this, [this, i] { OnTextureSelect(i); });
    connect(t, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
    connect(t, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
    connect(t, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
  }
  auto* bottom = new QHBoxLayout;
  m_pDatabase = new CSePa_TextureDatabaseControls(*this, this);
  m_pGeneral = new CSePa_TextureGeneralControls(*this, this);
  bottom->addWidget(m_pDatabase);
  bottom->addStretch(1);
  bottom->addWidget(m_pGeneral);
  layout->addLayout(bottom);
  m_DimTimer.setSingleShot(true);
  m_DimTimer.setInterval(40);
  connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

CSePa_TextureThumbnail* CSePa_Selector::Thumbnail(int index) const {
  return ValidIndex(index) ? m_Thumbnails[size_t(index)] : nullptr;
}

void CSePa_Selector::Refresh() {
  const int c = MP_UI_GetThemeColor5Shade(1);
  const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                             .arg((c >> 16) & 0xFF)
                             .arg((c >> 8) & 0xFF)
                             .arg(c & 0xFF);
  m_bHasUserTextures = false;
  for (int i = 0; i < int(m_Thumbnails.size()); ++i) {
    CSePa_TextureThumbnail* t = m_Thumbnails[size_t(i)];
    const int slot = SlotOf(i);
    t->SetOpacity(1.0f);
    if (slot > kLastSlot) {
      t->Clear();
      t->setEnabled(false);
      continue;
    }
    const bool exists = m_pTextures && m_pTextures->userTextureFileExists(slot);
    if (exists) m_bHasUserTextures = true;
    const QString sheet = exists ? border : QString();
    if (t->styleSheet() != sheet) t->setStyleSheet(sheet);
    SSePa_ThumbnailContent content;
    content.bSelected = slot == m_iCurrentSlot;
    content.bExists = exists;
    content.iSlot = slot;
    t->SetTexture(content);
    t->setEnabled(true);
  }
  m_pDatabase->Update();
}

void CSePa_Selector::ApplyDim() {
  const int corners[4] = {0, m_iGridColumns - 1, m_iGridRows * (m_iGridColumns - 1),
                          m_iGridRows * m_iGridColumns - 1};
  for (int i = 0; i < int(m_Thumbnails.size()) && SlotOf(i) <= kLastSlot; ++i) {
    const bool full = (m_pTextures && m_pTextures->userTextureFileExists(SlotOf(i))) ||
                      std::find(std::begin(corners), std::end(corners), i) != std::end(corners);
    const float wanted = full ? 1.0f : m_fDimCurrent;
    if (m_Thumbnails[size_t(i)]->Opacity() != wanted) m_Thumbnails[size_t(i)]->SetOpacity(wanted);
  }
}

void CSePa_Selector::CloseAllRows() {
  for (CSePa_TextureThumbnail* t : m_Thumbnails)
    for (CSePa_ThumbnailButton* b : t->m_Buttons) b->Hide();
}

void CSePa_Selector::OnDimTimeot() {
  if (m_fDimCurrent == m_fDimTarget) return;
  if (m_fDimCurrent < m_fDimTarget) m_fDimCurrent = std::min(m_fDimTarget, m_fDimCurrent + 0.2f);
  else m_fDimCurrent = std::max(m_fDimTarget, m_fDimCurrent - 0.2f);
  ApplyDim();
  update();
  m_DimTimer.start();
}

void CSePa_Selector::enterEvent(QEnterEvent* event) {
  // Empty slots come up while the pointer is over the selector.
  m_fDimTarget = 1.0f;
  m_DimTimer.start();
  QWidget::enterEvent(event);
}

void CSePa_Selector::leaveEvent(QEvent* event) {
  m_fDimTarget = 0.4f;
  m_DimTimer.start();
  QWidget::leaveEvent(event);
}

void CSePa_Selector::OnTextureSelect(int index) {
  std::printf("CSePa_Selector::OnTextureSelect() -> %d\n", index);
  if (ValidIndex(index)) emit SigTextureSelect(SlotOf(index));
  emit SigClose();
}

void CSePa_Selector::OnClose() {
  std::puts("CSePa_Selector::OnClose()");
  if (m_iCurrentSlot >= 0) emit SigTextureSelect(m_iCurrentSlot);
  emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int index) {
  std::printf("CSePa_Selector::OnTextureLoad() -> %d\n", index);
  if (!ValidIndex(index) || !m_pTextures) return;
  const int slot = SlotOf(index);
  const QString file = m_pTextures->selectImageFile();
  if (file.isEmpty()) return;
  std::printf("CSePa_Selector::OnTextureLoad() -> Index: %d / %s\n", slot, qPrintable(file));
  if (m_pTextures->createUserTextureFromImage(file, slot) == 0) Refresh();
}

void CSePa_Selector::OnTextureSave(int index) {
  std::printf("CSePa_Selector::OnTextureSave() -> %d\n", index);
  if (!ValidIndex(index) || !m_pTextures) return;
  std::printf("CSePa_Selector::OnTextureSave() -> Index: %d\n", SlotOf(index));
  m_pTextures->saveTextureAsImage(SlotOf(index));
}

void CSePa_Selector::OnTextureDelete(int index) {
  std::printf("CSePa_Selector::OnTextureDelete() -> %d\n", index);
  if (!ValidIndex(index) || !m_pTextures) return;
  std::printf("CSePa_Selector::OnTextureDelete() -> Index: %d\n", SlotOf(index));
  if (m_pTextures->deleteUserTextureFile(SlotOf(index)) == 0) {
    m_pTextures->reloadUserTextures();
    Refresh();
  }
}

void CSePa_Selector::OnLoadSet() {
  std::puts("CSePa_Selector::OnLoadSet()");
  if (!m_pTextures) return;
  if (!GUI::SecurityQuery(this, T("Texturdatenbank laden"),
                          T("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), T("Ja"), T("Nein"),
                          m_bHasUserTextures, false))
    return;
  const QString file = m_pTextures->selectTextureDatabaseLoadFile();
  if (!file.isEmpty() && m_pTextures->loadTextureDatabase(file) == 0) {
    Refresh();
    CloseAllRows();
  }
}

void CSePa_Selector::OnSaveSet() {
  std::puts("CSePa_Selector::OnSaveSet()");
  if (!m_pTextures) return;
  const QString file = m_pTextures->selectTextureDatabaseSaveFile();
  if (!file.isEmpty()) m_pTextures->saveTextureDatabase(file);
}

void CSePa_Selector::OnResetSet() {
  std::puts("CSePa_Selector::OnResetSet()");
  if (!m_pTextures) return;
  if (!GUI::SecurityQuery(this, T("Texturdatenbank zurücksetzen"),
                          T("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), T("Ja"),
                          T("Nein"), true, false))
    return;
  m_pTextures->deleteAllUserTextureFiles();
  m_pTextures->reloadUserTextures();
  Refresh();
  CloseAllRows();
}
