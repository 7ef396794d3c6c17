#pragma once
// The selective painter's masks: one 16-bit grey plane per mask slot of six
// kinds, the selected mask, a clipboard plane, five store planes that carry
// the undo and redo history of one mask, and the coloured overlay through
// which the image view shows the selected mask.

#include <QImage>
#include <QString>
#include <QObject>

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "windows/selectivepainter/sp_mask_param.h"

// The main window's AI masks as the painter calls them: each fills a Grey16
// plane of the given size and returns 0, -11 for a cancelled choice, or an
// error code.
class ISePa_AIMasks {
 public:
  virtual ~ISePa_AIMasks() = default;
  virtual int createAISkyMask(int width, int height, uint16_t* mask) = 0;
  virtual int createAIDepthMask(int width, int height, uint16_t* mask) = 0;
  virtual int createAIForegroundMask(int width, int height, uint16_t* mask) = 0;
  virtual int createAIBackgroundMask(int width, int height, uint16_t* mask) = 0;
};

// The main window's mask files as the painter calls them.
class ISePa_MaskFiles {
 public:
  virtual ~ISePa_MaskFiles() = default;
  // The picture file the user chooses; empty when cancelled.
  virtual QString selectImageFile() = 0;
  // The picture scaled to the plane as grey values: 0, or the loader's code.
  virtual int loadImageToGrey16WithProgress(const QString& path, int width, int height, uint16_t* plane) = 0;
  // Asks for a file and writes the plane as a picture.
  virtual void saveMaskImage(int width, int height, const uint16_t* plane) = 0;
  // Combines the gradient preset 1..88 with the plane (mode 1: maximum).
  virtual void createGradientImage(int index, uint16_t* plane, int width, int height, int mode) = 0;
  // The focus fusion's depth map into the plane after asking: 0, -11 when
  // declined, -2 when there is none.
  virtual int copyDepthMapFromFocusFusion(int width, int height, uint16_t* plane) = 0;
};

// A mask named by its kind (0..5) and a subtype identifier; all bits set in
// both is none.
struct CSePa_MaskDescription {
  uint32_t uiType = 0xFFFFFFFFu;
  uint32_t uiSubType = 0xFFFFFFFFu;
  CSePa_MaskDescription() = default;
  CSePa_MaskDescription(uint32_t type, uint32_t subType) : uiType(type), uiSubType(subType) {}
  bool operator==(const CSePa_MaskDescription& o) const { return uiType == o.uiType && uiSubType == o.uiSubType; }
  bool operator!=(const CSePa_MaskDescription& o) const { return !(*this == o); }
  static CSePa_MaskDescription None() { return {}; }
  // Whether the identifier is enabled for any kind (the program enables
  // none, so never).
  static bool sIsEnabled(uint32_t type, uint32_t subType);
};
Q_DECLARE_METATYPE(CSePa_MaskDescription)

struct SSePa_MaskState {
  virtual ~SSePa_MaskState() = default;
  virtual void Reset() {
    bPrimary = 0;
    bHasContent = false;
    bActive = false;
    fIntensity = 0.0f;
  }
  uint8_t bPrimary = 0;
  bool bHasContent = false;
  bool bActive = false;
  float fIntensity = 0.0f;
};

// One mask plane: 0 not selected .. 65535 fully selected, rows packed.
struct TSePa_MaskBuffer {
  std::vector<uint16_t> data;
  int iWidth = 0, iHeight = 0;
  bool bAlphaOverlay = true;
  SSePa_MaskState* pState = nullptr;
  bool IsValid() const { return !data.empty() && iWidth >= 1 && iHeight >= 1; }
  uint16_t* Data() { return data.empty() ? nullptr : data.data(); }
  const uint16_t* Data() const { return data.empty() ? nullptr : data.data(); }
};

// The dab under the pointer; an unusable area stands for the whole image.
struct SSePa_BrushArea {
  int iDiameter = 0;
  float fRelativeSize = 0.0f;
  int iWidgetX = -1, iWidgetY = -1;
  int iImageX = -1, iImageY = -1;
  QImage preview;
  bool bValid = false;
  void Reset() { *this = SSePa_BrushArea(); }
  bool IsUsable() const {
    return bValid && iDiameter >= 1 && fRelativeSize > 0.0f && iWidgetX >= 0 && iWidgetY >= 0 && iImageX >= 0 &&
           iImageY >= 0 && !preview.isNull();
  }
};

class CSePa_MaskContainer : public QObject {
  Q_OBJECT
 public:
  static constexpr int kKinds = 6;
  static constexpr int kStorePlanes = 5;
  static constexpr int kHistoryDepth = 4;

  explicit CSePa_MaskContainer(QObject* parent = nullptr);

  // Kind and identifier mapping; -1 (all bits) for none.
  static uint32_t GetSubTypeCapacity(uint32_t kind);
  static uint32_t GetSubTypeListSize(uint32_t kind);
  static uint32_t GetSubTypeId(uint32_t kind, uint32_t position);
  static uint32_t GetSubTypePos(uint32_t kind, uint32_t id);
  static bool Resolves(const CSePa_MaskDescription& d);
  // Enables identifiers of kind 1..5 in slot order (at most its capacity).
  // The program enables none; tests enable kinds to exercise them.
  static void SetEnabledSubTypes(uint32_t kind, std::vector<uint32_t> ids);

  // Allocates every plane at the resolution and enables selection and undo;
  // false (container not ready) for an empty size or when memory fails.
  bool Allocate(int width, int height);
  void Release();
  bool IsReady() const { return m_bReady; }
  int MaskWidth() const { return m_iWidth; }
  int MaskHeight() const { return m_iHeight; }

  // The plane of a mask; the planes of kinds 1 to 5 are allocated on their
  // first use (only the effect masks exist up front).
  TSePa_MaskBuffer& GetMaskBuffer(const CSePa_MaskDescription& d);
  // The plane of a mask as it stands (without pixels when never used);
  // null for a description that does not resolve.
  TSePa_MaskBuffer* PeekMaskBuffer(const CSePa_MaskDescription& d);
  // The parameter record of a mask; a fresh default record for a
  // description that does not resolve (writes to it do not last).
  SSePa_MaskParam& GetMaskParam(const CSePa_MaskDescription& d);
  // Planes holding pixels, the slot planes of all kinds together.
  int AllocatedSlotPlanes() const;
  SSePa_MaskState& GetEffectiveState(const CSePa_MaskDescription& d);
  const CSePa_MaskDescription& Selected() const { return m_Selected; }

  bool HasValidSelection() const;
  bool IsSelectedMaskActive();
  bool CanPaste() const;
  bool CanUndoRedo(int mode);

  static bool CopyMaskData(TSePa_MaskBuffer& destination, const TSePa_MaskBuffer& source);
  void CopySelectedMaskToClipboard();
  bool PasteToSelectedMask(int copyMode);
  static int TranslateCopyMode(int mode);
  bool InvertSelectedMask();
  bool ClearSelectedMask();
  bool SmoothSelectedMask(int level);
  bool MarkSelectedMaskChanged(const SSePa_BrushArea& area);
  void RefreshOverlay() { UpdateOverlay(SSePa_BrushArea()); }
  // The selected mask filled by an AI service; false (flags and overlay as
  // they were) for any result but 0.
  bool CreateAIMaskSkyToSelectedMask(ISePa_AIMasks& ai);
  bool CreateAIMaskDepthmapToSelectedMask(ISePa_AIMasks& ai);
  bool CreateAIMaskForegroundToSelectedMask(ISePa_AIMasks& ai);
  bool CreateAIMaskBackgroundToSelectedMask(ISePa_AIMasks& ai);
  // A picture file as the selected mask; false when cancelled or unreadable.
  bool LoadToSelectedMask(ISePa_MaskFiles& files);
  // Hands the selected mask to the main window for saving.
  void SaveSelectedMask(ISePa_MaskFiles& files);
  // The gradient preset 1..88 merged into the selected mask by the maximum.
  bool AddGradientToSelectedMask(int gradient, ISePa_MaskFiles& files);
  // The focus fusion's depth map as the selected mask.
  bool CreateGetDepthmapToSelectedMask(ISePa_MaskFiles& files);

  // History: before every change, after an undo.
  void ClearUndoRedo(bool clearRedo);
  // Empties both lists; no mask owns the history afterwards.
  void ResetUndoRedo();
  const CSePa_MaskDescription& HistoryOwner() const { return m_HistoryOwner; }
  void StoreRedoPoint();
  bool CopySelectedMaskToUndoRedo(int mode);
  TSePa_MaskBuffer* UndoRedoStoreBuffer(int mode);
  bool IsInUndoRedoLists(const TSePa_MaskBuffer* plane) const;
  bool PushUndoRedo(int mode, TSePa_MaskBuffer* plane);
  TSePa_MaskBuffer* TakeUndoRedo(int mode, bool remove);
  bool UndoRedoSelectedMask(int mode);
  int UndoCount() const { return int(m_Undo.size()); }
  int RedoCount() const { return int(m_Redo.size()); }

  // Overlay: the selected mask in the overlay colour at the mask resolution.
  void UpdateOverlay(const SSePa_BrushArea& area);
  static QColor GetOverlayColor(int index);
  void SetOverlayColorIndex(int index) { m_iOverlayColor = index; }
  const QImage& OverlayImage() const { return m_Overlay; }
  const QImage& PickOverlayImage() const { return m_PickOverlay; }
  bool IsOverlayValid() const { return m_bOverlayValid; }
  // The rectangle the last partial update rendered (mask pixels, ends
  // included); empty after a full one.
  QRect LastPartialRect() const { return m_rLastPartial; }
  TSePa_MaskBuffer& PickPlane() { return m_Pick; }
  bool ShowPickOverlay();
  void ClearOverlayMask();

  bool m_bSelectionEnabled = false;
  bool m_bUndoEnabled = false;

 public Q_SLOTS:
  void OnSelectMask(CSePa_MaskDescription d);

 Q_SIGNALS:
  void SigUpdate(quint32 flags);
  // Selecting a mask asks the painter for a whole-image result.
  void SigRecalculate();

 private:
  bool FillSelected(const char* name, int (ISePa_AIMasks::*service)(int, int, uint16_t*), ISePa_AIMasks& ai);
  void RenderPickOverlay();
  void RebuildOverlayImage();
  TSePa_MaskBuffer& Fallback();

  bool m_bReady = false;
  int m_iWidth = 0, m_iHeight = 0;
  bool m_bOverlayValid = false, m_bPickOverlayValid = false;
  int m_iOverlayColor = 1;
  CSePa_MaskDescription m_Selected, m_ClipboardSource, m_HistoryOwner;
  std::vector<uint32_t> m_OverlayPixels, m_PickPixels;
  QImage m_Overlay, m_PickOverlay;
  QRect m_rLastPartial;
  TSePa_MaskBuffer m_Clipboard, m_Pick;
  std::array<TSePa_MaskBuffer, kStorePlanes> m_Store;
  std::list<TSePa_MaskBuffer*> m_Undo, m_Redo;
  std::array<std::vector<TSePa_MaskBuffer>, kKinds> m_Planes;
  std::array<std::vector<SSePa_MaskState>, kKinds> m_States;
  std::array<std::vector<SSePa_MaskParam>, kKinds> m_Params;
  SSePa_MaskParam m_FallbackParam;
  SSePa_MaskState m_ClipState, m_PickState, m_StoreState[kStorePlanes];
  TSePa_MaskBuffer m_Fallback;
  SSePa_MaskState m_FallbackState;
};
