#include "windows/selectivepainter/sp_masks.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "framework/sp_mask_ops.h"

namespace {

constexpr uint32_t kNone = 0xFFFFFFFFu;
constexpr uint32_t kCapacity[CSePa_MaskContainer::kKinds] = {15, 8, 16, 1, 10, 8};

// The enabled identifiers of kinds 0..5 and their combined list. The
// program leaves them empty, so only kind 0 resolves (through its fixed
// identifiers) and no other kind can be chosen.
struct SSubTypeLists {
  std::array<std::vector<uint32_t>, CSePa_MaskContainer::kKinds> kinds;
  std::vector<uint32_t> combined;
  void Combine() {
    combined.clear();
    for (int k = 0; k < CSePa_MaskContainer::kKinds; ++k) {
      const size_t n = std::min<size_t>(kinds[size_t(k)].size(), kCapacity[k]);
      combined.insert(combined.end(), kinds[size_t(k)].begin(), kinds[size_t(k)].begin() + std::ptrdiff_t(n));
    }
  }
};
SSubTypeLists& Lists() {
  static SSubTypeLists lists;
  return lists;
}

void Say(const char* text) { std::printf("%s\n", text); }

}  // namespace

bool CSePa_MaskDescription::sIsEnabled(uint32_t type, uint32_t subType) {
  const auto& combined = Lists().combined;
  if (type < 6 && std::find(combined.begin(), combined.end(), subType) != combined.end()) return true;
  std::printf("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %u / %u\n", type, subType);
  return false;
}

CSePa_MaskContainer::CSePa_MaskContainer(QObject* parent) : QObject(parent) {
  qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
  m_Fallback.pState = &m_FallbackState;
  // The records are small and live as long as the container: the composite
  // masks' records drive the picture preview, the texture masks' the
  // texture preview.
  for (int k = 0; k < kKinds; ++k) {
    m_Params[size_t(k)].assign(kCapacity[k], SSePa_MaskParam());
    for (SSePa_MaskParam& p : m_Params[size_t(k)]) p.iParamKind = k == 1 ? 2 : k == 2 ? 3 : 0;
  }
}

void CSePa_MaskContainer::SetEnabledSubTypes(uint32_t kind, std::vector<uint32_t> ids) {
  if (kind == 0 || kind >= 6) return;
  if (ids.size() > kCapacity[kind]) ids.resize(kCapacity[kind]);
  Lists().kinds[kind] = std::move(ids);
  Lists().Combine();
}

uint32_t CSePa_MaskContainer::GetSubTypeCapacity(uint32_t kind) { return kind < 6 ? kCapacity[kind] : 0; }

uint32_t CSePa_MaskContainer::GetSubTypeListSize(uint32_t kind) {
  return kind < 6 ? uint32_t(Lists().kinds[kind].size()) : 0;
}

uint32_t CSePa_MaskContainer::GetSubTypeId(uint32_t kind, uint32_t position) {
  if (kind == 0) return position < 15 ? position : kNone;
  if (kind >= 6) return kNone;
  const auto& list = Lists().kinds[kind];
  return position < list.size() ? list[position] : kNone;
}

uint32_t CSePa_MaskContainer::GetSubTypePos(uint32_t kind, uint32_t id) {
  if (kind == 0) return id < 15 ? id : kNone;
  if (kind >= 6) return kNone;
  const auto& list = Lists().kinds[kind];
  const auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? kNone : uint32_t(it - list.begin());
}

bool CSePa_MaskContainer::Resolves(const CSePa_MaskDescription& d) {
  if (d.uiType == kNone || d.uiSubType == kNone) return false;
  const uint32_t pos = GetSubTypePos(d.uiType, d.uiSubType);
  return pos != kNone && pos < GetSubTypeCapacity(d.uiType);
}

bool CSePa_MaskContainer::Allocate(int width, int height) {
  Release();
  if (width < 1 || height < 1) return false;
  const size_t n = size_t(width) * size_t(height);
  try {
    auto make = [&](TSePa_MaskBuffer& b, SSePa_MaskState* state) {
      b.data.assign(n, 0);
      b.iWidth = width;
      b.iHeight = height;
      b.pState = state;
    };
    for (int k = 0; k < kKinds; ++k) {
      m_States[size_t(k)].assign(kCapacity[k], SSePa_MaskState());
      m_Planes[size_t(k)].resize(kCapacity[k]);
      for (uint32_t i = 0; i < kCapacity[k]; ++i) {
        m_States[size_t(k)][i].fIntensity = 0.5f;
        m_Planes[size_t(k)][i].pState = &m_States[size_t(k)][i];
        // Only the effect masks up front: the other kinds' 43 planes would
        // take 2 GB at 24 MP, and most are never touched.
        if (k == 0) make(m_Planes[size_t(k)][i], &m_States[size_t(k)][i]);
      }
    }
    make(m_Clipboard, &m_ClipState);
    make(m_Pick, &m_PickState);
    for (int i = 0; i < kStorePlanes; ++i) make(m_Store[size_t(i)], &m_StoreState[i]);
    m_OverlayPixels.assign(n, 0);
    m_PickPixels.assign(n, 0);
  } catch (const std::bad_alloc&) {
    Release();
    return false;
  }
  m_iWidth = width;
  m_iHeight = height;
  m_bReady = m_bSelectionEnabled = m_bUndoEnabled = true;
  RebuildOverlayImage();
  return true;
}

void CSePa_MaskContainer::Release() {
  m_bReady = m_bSelectionEnabled = m_bUndoEnabled = false;
  m_bOverlayValid = m_bPickOverlayValid = false;
  m_iWidth = m_iHeight = 0;
  m_Undo.clear();
  m_Redo.clear();
  m_Selected = m_ClipboardSource = m_HistoryOwner = CSePa_MaskDescription::None();
  for (auto& planes : m_Planes) planes.clear();
  for (auto& states : m_States) states.clear();
  for (auto& params : m_Params)
    for (SSePa_MaskParam& p : params) p.Reset();
  for (TSePa_MaskBuffer* b :
       {&m_Clipboard, &m_Pick, &m_Store[0], &m_Store[1], &m_Store[2], &m_Store[3], &m_Store[4]}) {
    b->data = {};
    b->iWidth = b->iHeight = 0;
  }
  m_Overlay = m_PickOverlay = QImage();
  m_OverlayPixels = {};
  m_PickPixels = {};
}

TSePa_MaskBuffer& CSePa_MaskContainer::Fallback() {
  m_Fallback.data = {};
  m_Fallback.iWidth = m_Fallback.iHeight = 0;
  m_FallbackState.Reset();
  m_Fallback.pState = &m_FallbackState;
  return m_Fallback;
}

TSePa_MaskBuffer& CSePa_MaskContainer::GetMaskBuffer(const CSePa_MaskDescription& d) {
  if (!m_bReady || !Resolves(d)) return Fallback();
  TSePa_MaskBuffer& b = m_Planes[d.uiType][GetSubTypePos(d.uiType, d.uiSubType)];
  if (b.data.empty()) {
    try {
      b.data.assign(size_t(m_iWidth) * size_t(m_iHeight), 0);
      b.iWidth = m_iWidth;
      b.iHeight = m_iHeight;
    } catch (const std::bad_alloc&) {
      std::printf("CSePa_MaskContainer::GetMaskBuffer() -> Out of memory: %u / %u\n", d.uiType, d.uiSubType);
      b.data = {};
      b.iWidth = b.iHeight = 0;
    }
  }
  return b;
}

TSePa_MaskBuffer* CSePa_MaskContainer::PeekMaskBuffer(const CSePa_MaskDescription& d) {
  if (!m_bReady || !Resolves(d)) return nullptr;
  return &m_Planes[d.uiType][GetSubTypePos(d.uiType, d.uiSubType)];
}

SSePa_MaskParam& CSePa_MaskContainer::GetMaskParam(const CSePa_MaskDescription& d) {
  if (!m_bReady || !Resolves(d)) {
    m_FallbackParam = SSePa_MaskParam();
    return m_FallbackParam;
  }
  return m_Params[d.uiType][GetSubTypePos(d.uiType, d.uiSubType)];
}

int CSePa_MaskContainer::AllocatedSlotPlanes() const {
  int n = 0;
  for (const auto& planes : m_Planes)
    for (const TSePa_MaskBuffer& b : planes) n += b.data.empty() ? 0 : 1;
  return n;
}

SSePa_MaskState& CSePa_MaskContainer::GetEffectiveState(const CSePa_MaskDescription& d) {
  TSePa_MaskBuffer& own = GetMaskBuffer(d);
  if (own.pState && own.pState->bPrimary) return *own.pState;
  for (uint32_t p = 0; p < GetSubTypeListSize(d.uiType); ++p) {
    // The other masks' states only: their planes need no pixels for it.
    TSePa_MaskBuffer* b = PeekMaskBuffer(CSePa_MaskDescription(d.uiType, GetSubTypeId(d.uiType, p)));
    if (b && b->pState && b->pState->bPrimary) return *b->pState;
  }
  m_FallbackState.Reset();
  return m_FallbackState;
}

bool CSePa_MaskContainer::HasValidSelection() const { return m_bSelectionEnabled && Resolves(m_Selected); }

bool CSePa_MaskContainer::IsSelectedMaskActive() {
  if (!HasValidSelection()) return false;
  const TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  return b.pState && b.pState->bActive;
}

bool CSePa_MaskContainer::CanPaste() const { return HasValidSelection() && Resolves(m_ClipboardSource); }

bool CSePa_MaskContainer::CanUndoRedo(int mode) {
  return m_bUndoEnabled && HasValidSelection() && Resolves(m_HistoryOwner) && m_HistoryOwner == m_Selected &&
         TakeUndoRedo(mode, false) != nullptr;
}

bool CSePa_MaskContainer::CopyMaskData(TSePa_MaskBuffer& destination, const TSePa_MaskBuffer& source) {
  if (!destination.IsValid() || !source.IsValid() || destination.data.size() != source.data.size()) return false;
  std::memcpy(destination.data.data(), source.data.data(), source.data.size() * 2);
  return true;
}

void CSePa_MaskContainer::CopySelectedMaskToClipboard() {
  if (!HasValidSelection()) return;
  if (CopyMaskData(m_Clipboard, GetMaskBuffer(m_Selected))) m_ClipboardSource = m_Selected;
}

int CSePa_MaskContainer::TranslateCopyMode(int mode) {
  const int result = (mode == 1 || mode == 2 || mode == 3) ? mode : 0;
  std::printf("CSePa_MaskContainer::TranslateCopyMode() -> Enum: %d   Int: %d\n", mode, result);
  return result;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int copyMode) {
  if (!HasValidSelection() || !CanPaste()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid() || m_Clipboard.iWidth != b.iWidth || m_Clipboard.iHeight != b.iHeight) return false;
  if (MP_MT_CalcSPGrey16PasteBoolean(TranslateCopyMode(copyMode), b.iWidth, b.iHeight, m_Clipboard.Data(),
                                     b.Data()) != 0)
    return false;
  b.pState->bHasContent = b.pState->bActive = true;
  RefreshOverlay();
  return true;
}

bool CSePa_MaskContainer::InvertSelectedMask() {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  b.pState->bHasContent = true;
  for (uint16_t& v : b.data) v = uint16_t(65535 - v);
  RefreshOverlay();
  return true;
}

bool CSePa_MaskContainer::ClearSelectedMask() {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  b.pState->bHasContent = false;
  std::fill(b.data.begin(), b.data.end(), uint16_t(0));
  RefreshOverlay();
  return true;
}

bool CSePa_MaskContainer::SmoothSelectedMask(int level) {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  if (MP_BlurSPMask(level, b.iWidth, b.iHeight, b.Data()) != 0) return false;
  RefreshOverlay();
  return true;
}

bool CSePa_MaskContainer::MarkSelectedMaskChanged(const SSePa_BrushArea& area) {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  b.pState->bHasContent = b.pState->bActive = true;
  UpdateOverlay(area);
  return true;
}

// --- History --------------------------------------------------------------------------------

bool CSePa_MaskContainer::IsInUndoRedoLists(const TSePa_MaskBuffer* plane) const {
  return std::find(m_Undo.begin(), m_Undo.end(), plane) != m_Undo.end() ||
         std::find(m_Redo.begin(), m_Redo.end(), plane) != m_Redo.end();
}

bool CSePa_MaskContainer::PushUndoRedo(int mode, TSePa_MaskBuffer* plane) {
  if (!plane || !plane->IsValid()) return false;
  auto& list = mode == 1 ? m_Redo : m_Undo;
  list.push_front(plane);
  if (list.size() >= 5) list.resize(kHistoryDepth);
  return true;
}

TSePa_MaskBuffer* CSePa_MaskContainer::TakeUndoRedo(int mode, bool remove) {
  auto& list = mode != 0 ? m_Redo : m_Undo;
  if (list.empty()) return nullptr;
  TSePa_MaskBuffer* plane = list.front();
  if (remove) list.pop_front();
  return plane && plane->IsValid() ? plane : nullptr;
}

TSePa_MaskBuffer* CSePa_MaskContainer::UndoRedoStoreBuffer(int mode) {
  for (int i = 0; i < kStorePlanes; ++i) {
    TSePa_MaskBuffer* plane = &m_Store[size_t(i)];
    if (!plane->IsValid() || IsInUndoRedoLists(plane)) continue;
    std::printf("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %d\n", i);
    return PushUndoRedo(mode, plane) ? plane : nullptr;
  }
  return nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int mode) {
  TSePa_MaskBuffer* plane = UndoRedoStoreBuffer(mode);
  if (!plane || !CopyMaskData(*plane, GetMaskBuffer(m_Selected))) return false;
  std::printf("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %d -> Done.\n", mode);
  return true;
}

void CSePa_MaskContainer::ClearUndoRedo(bool clearRedo) {
  if (!m_bUndoEnabled || !HasValidSelection()) return;
  if (m_Selected != m_HistoryOwner) {
    ResetUndoRedo();
  } else if (clearRedo) {
    m_Redo.clear();
    Say("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 1 -> Done.");
  }
  if (CopySelectedMaskToUndoRedo(0)) m_HistoryOwner = m_Selected;
}

void CSePa_MaskContainer::ResetUndoRedo() {
  m_HistoryOwner = CSePa_MaskDescription::None();
  m_Undo.clear();
  m_Redo.clear();
  Say("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done.");
}

void CSePa_MaskContainer::StoreRedoPoint() {
  if (m_bUndoEnabled && HasValidSelection() && m_Selected == m_HistoryOwner) CopySelectedMaskToUndoRedo(1);
}

bool CSePa_MaskContainer::UndoRedoSelectedMask(int mode) {
  if (!m_bUndoEnabled || !HasValidSelection() || !CanUndoRedo(mode)) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  if (mode == 0) StoreRedoPoint();
  else ClearUndoRedo(false);
  TSePa_MaskBuffer* taken = TakeUndoRedo(mode, true);
  if (!taken || !CopyMaskData(b, *taken)) return false;
  b.pState->bHasContent = true;
  RefreshOverlay();
  return true;
}

// --- Overlay --------------------------------------------------------------------------------

QColor CSePa_MaskContainer::GetOverlayColor(int index) {
  static const QColor table[8] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                                  {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
  return index >= 0 && index < 8 ? table[index] : table[0];
}

void CSePa_MaskContainer::RebuildOverlayImage() {
  if (m_OverlayPixels.empty() || m_iWidth < 1 || m_iHeight < 1) return;
  m_Overlay = QImage(reinterpret_cast<uchar*>(m_OverlayPixels.data()), m_iWidth, m_iHeight, m_iWidth * 4,
                     QImage::Format_ARGB32);
}

void CSePa_MaskContainer::UpdateOverlay(const SSePa_BrushArea& area) {
  m_rLastPartial = QRect();
  if (m_bSelectionEnabled && Resolves(m_Selected) && IsSelectedMaskActive()) {
    const QColor c = GetOverlayColor(m_iOverlayColor);
    TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
    if (m_bOverlayValid && area.IsUsable()) {
      if (!b.IsValid()) return;
      const int h = int(std::lround(double(area.iDiameter) * 0.5));
      const int left = std::clamp(area.iImageX - h - 2, 0, b.iWidth - 1);
      const int top = std::clamp(area.iImageY - h - 2, 0, b.iHeight - 1);
      const int right = std::clamp(area.iImageX - h + area.iDiameter + 1, 0, b.iWidth - 1);
      const int bottom = std::clamp(area.iImageY - h + area.iDiameter + 1, 0, b.iHeight - 1);
      const int w = right - left + 1, hh = bottom - top + 1;
      if (right <= left || bottom <= top) return;
      std::vector<uint32_t> scratch(size_t(w) * size_t(hh));
      MP_MT_RenderSPMaskOverlay(b.iWidth, b.iHeight, left, top, right + 1, bottom + 1, w, hh, b.Data(),
                                scratch.data(), b.bAlphaOverlay ? 1 : 0, 1.0f, c.red(), c.green(), c.blue());
      for (int y = 0; y < hh; ++y)
        std::memcpy(&m_OverlayPixels[size_t(top + y) * size_t(m_iWidth) + size_t(left)], &scratch[size_t(y) * w],
                    size_t(w) * 4);
      m_rLastPartial = QRect(QPoint(left, top), QPoint(right, bottom));
      return;
    }
    m_bOverlayValid = false;
    if (!b.IsValid()) return;
    MP_MT_RenderSPMaskOverlay(b.iWidth, b.iHeight, 0, 0, b.iWidth, b.iHeight, m_iWidth, m_iHeight, b.Data(),
                              m_OverlayPixels.data(), b.bAlphaOverlay ? 1 : 0, 1.0f, c.red(), c.green(), c.blue());
    RebuildOverlayImage();
    m_bOverlayValid = true;
    return;
  }
  std::fill(m_OverlayPixels.begin(), m_OverlayPixels.end(), 0u);
  RebuildOverlayImage();
}

void CSePa_MaskContainer::RenderPickOverlay() {
  m_bPickOverlayValid = false;
  if (!m_Pick.IsValid()) return;
  const QColor c = GetOverlayColor(m_iOverlayColor);
  MP_MT_RenderSPMaskOverlay(m_Pick.iWidth, m_Pick.iHeight, 0, 0, m_Pick.iWidth, m_Pick.iHeight, m_iWidth,
                            m_iHeight, m_Pick.Data(), m_PickPixels.data(), 1, 1.0f, c.red(), c.green(), c.blue());
  m_PickOverlay = QImage(reinterpret_cast<uchar*>(m_PickPixels.data()), m_iWidth, m_iHeight, m_iWidth * 4,
                         QImage::Format_ARGB32);
  m_bPickOverlayValid = true;
}

bool CSePa_MaskContainer::ShowPickOverlay() {
  if (m_Pick.IsValid()) {
    m_PickState.bHasContent = true;
    RenderPickOverlay();
  }
  return false;
}

void CSePa_MaskContainer::ClearOverlayMask() {
  if (!m_Pick.IsValid() || !m_PickState.bHasContent) return;
  m_PickState.bHasContent = false;
  std::fill(m_Pick.data.begin(), m_Pick.data.end(), uint16_t(0));
  RenderPickOverlay();
  Say("CSePa_MaskContainer::ClearOverlayMask() -> Done.");
}

void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription d) {
  if (!m_bSelectionEnabled) return;
  m_Selected = d;
  RefreshOverlay();
  emit SigRecalculate();
  emit SigUpdate(17);
}

// --- Masks from outside ------------------------------------------------------------------------

namespace {
const char* CodeText(int r) {
  switch (r) {
    case -8: return "MP_NOPATH";
    case -7: return "MP_NORESOLUTION";
    case -2: return "MP_ZEROPOINTER";
    case -1: return "MP_OUTOFMEMORY";
    case 0: return "MP_SUCCESS";
    default: return "___UNKNOWN___";
  }
}
}  // namespace

bool CSePa_MaskContainer::FillSelected(const char* name, int (ISePa_AIMasks::*service)(int, int, uint16_t*),
                                       ISePa_AIMasks& ai) {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  const int r = (ai.*service)(b.iWidth, b.iHeight, b.Data());
  if (name)
    std::printf("CSePa_MaskContainer::%s() -> Resolution: %d/%d    Result: %s\n", name, b.iWidth, b.iHeight,
                CodeText(r));
  if (r != 0) return false;
  b.pState->bHasContent = b.pState->bActive = true;
  RefreshOverlay();
  return true;
}

bool CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask(ISePa_AIMasks& ai) {
  return FillSelected("CreateAIMaskSkyToSelectedMask", &ISePa_AIMasks::createAISkyMask, ai);
}
bool CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask(ISePa_AIMasks& ai) {
  return FillSelected("CreateAIMaskDepthmapToSelectedMask", &ISePa_AIMasks::createAIDepthMask, ai);
}
bool CSePa_MaskContainer::CreateAIMaskForegroundToSelectedMask(ISePa_AIMasks& ai) {
  return FillSelected(nullptr, &ISePa_AIMasks::createAIForegroundMask, ai);
}
bool CSePa_MaskContainer::CreateAIMaskBackgroundToSelectedMask(ISePa_AIMasks& ai) {
  return FillSelected(nullptr, &ISePa_AIMasks::createAIBackgroundMask, ai);
}

bool CSePa_MaskContainer::LoadToSelectedMask(ISePa_MaskFiles& files) {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  const QString path = files.selectImageFile();
  if (path.isEmpty()) return false;
  // Read into a scratch plane: a failed load leaves the mask as it was.
  std::vector<uint16_t> loaded;
  try {
    loaded.resize(b.data.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  const int r = files.loadImageToGrey16WithProgress(path, b.iWidth, b.iHeight, loaded.data());
  std::printf("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %d/%d    Result: %s\n", b.iWidth,
              b.iHeight, CodeText(r));
  if (r != 0) return false;
  b.data.swap(loaded);
  b.pState->bHasContent = b.pState->bActive = true;
  RefreshOverlay();
  return true;
}

void CSePa_MaskContainer::SaveSelectedMask(ISePa_MaskFiles& files) {
  if (!HasValidSelection()) return;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return;
  std::printf("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %d/%d\n", b.iWidth, b.iHeight);
  files.saveMaskImage(b.iWidth, b.iHeight, b.Data());
}

bool CSePa_MaskContainer::AddGradientToSelectedMask(int gradient, ISePa_MaskFiles& files) {
  std::printf("CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: %d\n", gradient);
  if (gradient < 1 || gradient > 88) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid() || !b.pState) return false;
  files.createGradientImage(gradient, b.Data(), b.iWidth, b.iHeight, 1);
  b.pState->bHasContent = b.pState->bActive = true;
  RefreshOverlay();
  return true;
}

bool CSePa_MaskContainer::CreateGetDepthmapToSelectedMask(ISePa_MaskFiles& files) {
  if (!HasValidSelection()) return false;
  TSePa_MaskBuffer& b = GetMaskBuffer(m_Selected);
  if (!b.IsValid()) return false;
  const int r = files.copyDepthMapFromFocusFusion(b.iWidth, b.iHeight, b.Data());
  std::printf("CSePa_MaskContainer::CreateGetDepthmapToSelectedMask() -> Resolution: %d/%d    Result: %s\n",
              b.iWidth, b.iHeight, CodeText(r));
  if (r != 0) return false;
  b.pState->bHasContent = b.pState->bActive = true;
  RefreshOverlay();
  return true;
}
