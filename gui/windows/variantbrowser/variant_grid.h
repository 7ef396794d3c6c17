#pragma once
// The variant browser's model, apart from its widgets: up to 512 preview
// slots with their presence (kept, fading after a removal mark, leaving the
// grid) and grow-in, the grid they fill, the zoom and centre targets the user
// sets and the shown values that ease toward them, and the layout of one
// animation frame. The dialog paints what layoutFrame places.

#include <QRect>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class CVariantGrid {
 public:
  static constexpr int kMaxPreviews = 512;

  // Presence in percent: 100 kept; 25 up to below 100 marked (fading toward
  // 25); below 25 leaving; 0.5 or less gone or unused.
  static constexpr float kKept = 100.0f;
  static constexpr float kMarked = 99.999f;
  static constexpr float kLeaving = 24.999f;
  static constexpr float kGone = 0.5f;

  // Columns x rows for n previews of the given orientation: the first row
  // of the table whose limit holds n; 1 x 1 for none.
  static void GridSize(int n, bool landscape, int* columns, int* rows);
  // The frame period for a measured mean frame time: 1.5 times it, snapped
  // to about 60, 30, 20, 15 or 10 frames per second.
  static float FramePeriodFor(float meanFrameMs);

  // Stores the caller's 8-bit RGB buffer (not copied, not owned) in a slot
  // and restarts its grow-in; a null buffer leaves the slot without image
  // (drawn as a placeholder). Indices outside 0..511 are ignored.
  void setPreviewImage(const unsigned char* rgb, int index, int width, int height);
  // Slots 0..n-1 in use (at most 512) and kept; all others gone.
  void setPreviewAmount(int n);
  void setPreviewNames(const QStringList& names) { m_slPreviewNames = names; }

  // Slots in use that are still on show (presence above 0.5).
  int shownCount() const;
  // Slots in use that are kept (presence 100 or more).
  int keptCount() const;
  bool hasImage(int slot) const;
  bool isShown(int slot) const;
  // Some slot is marked for removal: compressing has something to do.
  bool canCompress() const;

  // The grid for the slots on show: m_iColumns, m_iRows and the margins.
  void chooseGrid();
  // One easing step of the shown zoom and centre toward the targets.
  void ease();
  // The state every show starts from.
  void resetView();

  // One drawn or placeholder slot of a frame.
  struct SFrameSlot {
    int iSlot = -1;
    QRect rect;             // the drawn rectangle on the canvas
    float fX = 0, fY = 0;   // the cell's centre on the canvas
    float fOpacity = 1.0f;  // presence / 100
    bool bPlaceholder = false;
    bool bHovered = false;   // holds the mouse pointer
    bool bCompared = false;  // shows the reference instead (right button held)
  };
  // One animation step: fades marked and leaving slots, grows new ones in,
  // places every slot on show (culling those outside the view), finds the
  // slot under the mouse and makes it m_iHoverIndex. Runs chooseGrid first;
  // ease is the caller's. rightHeld: the right button is held (compare).
  std::vector<SFrameSlot> layoutFrame(QPoint mouse, bool rightHeld);

  // User actions; they set targets, which the frames ease toward.
  void wheelZoom(int delta);
  void zoomStep(int direction);  // +1 in, -1 out
  void moveColumns(int step);    // +1: the grid one column to the right on screen
  void moveRows(int step);       // +1: the grid one row down on screen
  void dragBy(int dx, int dy);   // previous minus current pointer position
  void toStart();
  void toCenter();
  // The slot under the pointer becomes the reference (a click).
  void referenceClick();
  // The slot under the pointer is the choice; false with none.
  bool selectHovered();
  // Marks the slot under the pointer for removal or restores it; the last
  // kept slot cannot be marked.
  void toggleHoveredRemoval();
  // The marked slots leave the grid; false when none was marked.
  bool compress();
  // Every slot in use kept again, zoom 1 and centre (0.5, 0.5).
  void reset();

  int m_iViewWidth = 0, m_iViewHeight = 0;
  int m_iColumns = 1, m_iRows = 1;
  float m_fFramePeriodMs = 1.0f;
  int m_iPreviewAmount = 0;
  std::array<const unsigned char*, kMaxPreviews> m_pPreviewImage{};
  std::array<int, kMaxPreviews> m_iPreviewWidth{}, m_iPreviewHeight{};
  std::array<float, kMaxPreviews> m_fPresence{};
  std::array<float, kMaxPreviews> m_fAppear{};
  QStringList m_slPreviewNames;
  int m_iHoverIndex = -1;
  int m_iSelectedIndex = 0;
  int m_iResultIndex = -1;
  float m_fZoom = 1.0f, m_fCenterX = 0.5f, m_fCenterY = 0.5f;
  float m_fShownZoom = 1.0f, m_fShownCenterX = 0.5f, m_fShownCenterY = 0.5f;
  float m_fMaxZoom = 2.2f;
  float m_fMarginX = 0.1f, m_fMarginY = 0.1f;
};
