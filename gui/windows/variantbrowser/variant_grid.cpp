#include "windows/variantbrowser/variant_grid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/mathutil.h"

namespace {

struct SGridRow {
  int limit, columns, rows;
};

// Every limit is columns x rows; the landscape grids are about twice as wide
// as high (the view's shape), the portrait ones wider still.
constexpr SGridRow kLandscape[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15},
};
constexpr SGridRow kPortrait[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 1},     {8, 4, 2},     {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},   {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},  {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9}, {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
};
// Above the last limit of the tables.
constexpr int kLandscapeMaxColumns = 32, kLandscapeMaxRows = 16;
constexpr int kPortraitMaxColumns = 42, kPortraitMaxRows = 13;

}  // namespace

void CVariantGrid::GridSize(int n, bool landscape, int* columns, int* rows) {
  const auto pick = [&](const SGridRow* first, const SGridRow* last, int maxColumns, int maxRows) {
    const SGridRow* row = std::find_if(first, last, [n](const SGridRow& r) { return r.limit >= n; });
    *columns = row != last ? row->columns : maxColumns;
    *rows = row != last ? row->rows : maxRows;
  };
  if (landscape) pick(std::begin(kLandscape), std::end(kLandscape), kLandscapeMaxColumns, kLandscapeMaxRows);
  else pick(std::begin(kPortrait), std::end(kPortrait), kPortraitMaxColumns, kPortraitMaxRows);
}

float CVariantGrid::FramePeriodFor(float meanFrameMs) {
  const float t = meanFrameMs * 1.5f;
  return t < 16.0f ? 16.66f : t < 32.0f ? 33.33f : t < 49.0f ? 50.0f : t < 65.0f ? 66.66f : 100.0f;
}

void CVariantGrid::setPreviewImage(const unsigned char* rgb, int index, int width, int height) {
  if (index < 0 || index >= kMaxPreviews) return;
  const auto i = size_t(index);
  m_pPreviewImage[i] = rgb;
  m_iPreviewWidth[i] = width;
  m_iPreviewHeight[i] = height;
  m_fAppear[i] = 0.05f;
}

void CVariantGrid::setPreviewAmount(int n) {
  m_iPreviewAmount = std::clamp(n, 0, kMaxPreviews);
  for (int i = 0; i < kMaxPreviews; ++i) m_fPresence[size_t(i)] = i < m_iPreviewAmount ? kKept : kGone;
}

bool CVariantGrid::hasImage(int slot) const {
  if (slot < 0 || slot >= m_iPreviewAmount) return false;
  const auto i = size_t(slot);
  return m_pPreviewImage[i] && m_iPreviewWidth[i] > 0 && m_iPreviewHeight[i] > 0;
}

bool CVariantGrid::isShown(int slot) const {
  return slot >= 0 && slot < m_iPreviewAmount && m_fPresence[size_t(slot)] > kGone;
}

int CVariantGrid::shownCount() const {
  int n = 0;
  for (int i = 0; i < m_iPreviewAmount; ++i) n += isShown(i) ? 1 : 0;
  return n;
}

int CVariantGrid::keptCount() const {
  int n = 0;
  for (int i = 0; i < m_iPreviewAmount; ++i) n += m_fPresence[size_t(i)] >= kKept ? 1 : 0;
  return n;
}

bool CVariantGrid::canCompress() const {
  for (int i = 0; i < m_iPreviewAmount; ++i) {
    const float p = m_fPresence[size_t(i)];
    if (p >= 25.0f && p < kKept) return true;
  }
  return false;
}

void CVariantGrid::chooseGrid() {
  bool landscape = true;
  for (int i = 0; i < m_iPreviewAmount; ++i) {
    if (!hasImage(i)) continue;
    landscape = m_iPreviewWidth[size_t(i)] >= m_iPreviewHeight[size_t(i)];
    break;
  }
  GridSize(shownCount(), landscape, &m_iColumns, &m_iRows);
  m_fMarginX = 0.5f / float(std::max(1, m_iColumns));
  m_fMarginY = 0.5f / float(std::max(1, m_iRows));
}

void CVariantGrid::ease() {
  const float t = m_fFramePeriodMs;
  m_fShownZoom += (m_fZoom - m_fShownZoom) * t * 0.005f;
  m_fShownCenterX += (m_fCenterX - m_fShownCenterX) * t * 0.008f;
  m_fShownCenterY += (m_fCenterY - m_fShownCenterY) * t * 0.008f;
}

void CVariantGrid::resetView() {
  m_iHoverIndex = -1;
  m_iResultIndex = -1;
  m_fMaxZoom = 2.2f;
  m_fZoom = m_fShownZoom = 1.0f;
  m_fCenterX = m_fCenterY = m_fShownCenterX = m_fShownCenterY = 0.5f;
}

std::vector<CVariantGrid::SFrameSlot> CVariantGrid::layoutFrame(QPoint mouse, bool rightHeld) {
  chooseGrid();
  std::vector<SFrameSlot> out;
  const int W = m_iViewWidth, H = m_iViewHeight;
  const float z = m_fShownZoom, cx = m_fShownCenterX, cy = m_fShownCenterY;
  const float fw = float(W), fh = float(H);
  const int cellW = W / std::max(1, m_iColumns), cellH = H / std::max(1, m_iRows);
  const bool referenceShown = isShown(m_iSelectedIndex);
  int hover = -1;
  int k = 0;
  for (int i = 0; i < m_iPreviewAmount; ++i) {
    float& p = m_fPresence[size_t(i)];
    if (p <= kGone) continue;
    // Fading goes by frames, not by time.
    if (p >= 25.0f && p < kKept) p -= (p - 25.0f) * 0.1f;
    if (p < 25.0f) p -= p * 0.1f;
    const int column = k % m_iColumns, row = k / m_iColumns;
    ++k;
    const float x = ((float(column) + 0.5f) / float(m_iColumns) - (1.0f - cx)) * z * fw + 0.5f * fw;
    const float y = ((float(row) + 0.5f) / float(m_iRows) - (1.0f - cy)) * z * fh + 0.5f * fh;
    SFrameSlot slot;
    slot.iSlot = i;
    slot.fOpacity = p / 100.0f;
    slot.fX = x;
    slot.fY = y;
    if (!hasImage(i)) {
      // The size an image filling its cell would have.
      const int pw = int(float(cellW) * 0.95f * z), ph = int(float(cellH) * 0.95f * z);
      slot.bPlaceholder = true;
      slot.rect = QRect(int(x - float(pw) / 2.0f), int(y - float(ph) / 2.0f), pw, ph);
      out.push_back(slot);
      continue;
    }
    const float iw = float(m_iPreviewWidth[size_t(i)]), ih = float(m_iPreviewHeight[size_t(i)]);
    const float fit = std::min(float(cellW) / iw, float(cellH) / ih);
    m_fMaxZoom = 1.0f / fit / 0.95f;
    float s = MP_ClampF(fit * 0.95f * z, 0.0f, 1.0f);
    float& a = m_fAppear[size_t(i)];
    const float share = float(m_iPreviewAmount - i) / float(m_iPreviewAmount);
    a = MP_ClampF(a + std::pow(share, 0.2f) * m_fFramePeriodMs * 0.002f, 0.05f, 1.0f);
    s *= a;
    const int dw = int(iw * s), dh = int(ih * s);
    const int left = int(x - float(dw) / 2.0f), right = int(x + float(dw) / 2.0f);
    const int top = int(y - float(dh) / 2.0f), bottom = int(y + float(dh) / 2.0f);
    slot.bHovered = left <= mouse.x() && mouse.x() < right && top <= mouse.y() && mouse.y() < bottom;
    if (slot.bHovered) hover = i;
    if (right < 0 || left > W || bottom < 0 || top > H) continue;
    slot.rect = QRect(left, top, right - left, bottom - top);
    slot.bCompared = rightHeld && m_iHoverIndex == i && referenceShown && m_iSelectedIndex != i;
    out.push_back(slot);
  }
  m_iHoverIndex = hover;
  return out;
}

void CVariantGrid::wheelZoom(int delta) {
  m_fZoom = MP_ClampF(m_fZoom + float(delta) * m_fFramePeriodMs * 0.0001f, 1.0f, m_fMaxZoom);
}

void CVariantGrid::zoomStep(int direction) {
  const float step = m_iPreviewAmount <= 150 ? 0.5f : 0.25f;
  m_fZoom = MP_ClampF(m_fZoom + float(direction) * (m_fMaxZoom - 1.0f) * step, 1.0f, m_fMaxZoom);
}

void CVariantGrid::moveColumns(int step) {
  m_fCenterX = MP_ClampF(m_fCenterX + float(step) / float(std::max(1, m_iColumns)), m_fMarginX, 1.0f - m_fMarginX);
}

void CVariantGrid::moveRows(int step) {
  m_fCenterY = MP_ClampF(m_fCenterY + float(step) / float(std::max(1, m_iRows)), m_fMarginY, 1.0f - m_fMarginY);
}

void CVariantGrid::dragBy(int dx, int dy) {
  if (m_iViewWidth < 1 || m_iViewHeight < 1 || m_fShownZoom <= 0.0f) return;
  m_fCenterX =
      MP_ClampF(m_fCenterX - float(dx) / float(m_iViewWidth) / m_fShownZoom, m_fMarginX, 1.0f - m_fMarginX);
  m_fCenterY =
      MP_ClampF(m_fCenterY - float(dy) / float(m_iViewHeight) / m_fShownZoom, m_fMarginY, 1.0f - m_fMarginY);
}

void CVariantGrid::toStart() {
  m_fZoom = 1.0f;
  toCenter();
}

void CVariantGrid::toCenter() { m_fCenterX = m_fCenterY = 0.5f; }

void CVariantGrid::referenceClick() {
  if (m_iHoverIndex >= 0) m_iSelectedIndex = m_iHoverIndex;
}

bool CVariantGrid::selectHovered() {
  m_iResultIndex = m_iHoverIndex;
  return m_iResultIndex >= 0;
}

void CVariantGrid::toggleHoveredRemoval() {
  const int i = m_iHoverIndex;
  if (i < 0 || i >= m_iPreviewAmount) return;
  float& p = m_fPresence[size_t(i)];
  if (keptCount() <= 1 && p >= kKept) return;
  p = p == kKept ? kMarked : kKept;
}

bool CVariantGrid::compress() {
  if (!canCompress()) return false;
  bool referenceLeaves = false;
  for (int i = 0; i < m_iPreviewAmount; ++i) {
    float& p = m_fPresence[size_t(i)];
    if (p < 25.0f || p >= kKept) continue;
    p = kLeaving;
    referenceLeaves = referenceLeaves || i == m_iSelectedIndex;
  }
  if (referenceLeaves) {
    for (int i = 0; i < m_iPreviewAmount; ++i) {
      if (m_fPresence[size_t(i)] < kKept) continue;
      m_iSelectedIndex = i;
      break;
    }
  }
  return true;
}

void CVariantGrid::reset() {
  for (int i = 0; i < m_iPreviewAmount; ++i) m_fPresence[size_t(i)] = kKept;
  m_fZoom = 1.0f;
  toCenter();
}
