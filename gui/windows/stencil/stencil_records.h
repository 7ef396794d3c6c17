#pragma once
// The stencil painter's corrections: the 500 slots that hold the records
// (postprocessing/stencil_files.h) with their two mouse handles, the flat
// list the engine and the pipeline read, the clamping at every refresh, and
// the ".sec" exchange file applied to the slots.

#include <QPointF>
#include <QString>

#include <array>
#include <memory>

#include "postprocessing/stencil_files.h"

class QPainter;
class CStencilLabel;

inline constexpr float kStencilMinRadius = 0.009f;
inline constexpr float kStencilMaxRadius = 0.05f;

struct SStencilSlot;

struct SStencilHandle {
  enum EKind { eDESTINATION = 1, eSOURCE = 2 };
  SStencilHandle(SStencilSlot* slot, int kind) : m_pSlot(slot), m_iKind(kind) {}

  QPointF& Point();
  const QPointF& Point() const;
  void Reset() {
    m_bHovered = m_bSelected = false;
    m_GrabOffset = QPointF(0, 0);
  }
  // Hover test and dragging (mouse q in widget pixels, p relative).
  void UpdateFromMouse(QPointF q, QPointF p, bool leftHeld);
  void Press(QPointF p, bool left);
  void Draw(QPainter& painter) const;

  SStencilSlot* m_pSlot;
  int m_iKind;
  bool m_bHovered = false;
  bool m_bSelected = false;
  QPointF m_GrabOffset{0, 0};
};

struct SStencilSlot {
  explicit SStencilSlot(CStencilLabel* owner = nullptr)
      : m_pOwner(owner), m_Dst(this, SStencilHandle::eDESTINATION), m_Src(this, SStencilHandle::eSOURCE) {}
  SStencilSlot(const SStencilSlot&) = delete;
  SStencilSlot& operator=(const SStencilSlot&) = delete;

  void Reset() {
    m_bInUse = false;
    m_Stencil = SStencil();
    m_Dst.Reset();
    m_Src.Reset();
  }
  bool IsSelected() const { return m_Dst.m_bSelected || m_Src.m_bSelected; }
  bool IsHovered() const { return m_Dst.m_bHovered || m_Src.m_bHovered; }
  // 2 when the source is hovered, else 1 for the destination, 0 for none.
  int GetHoveredHandle() const { return m_Src.m_bHovered ? 2 : (m_Dst.m_bHovered ? 1 : 0); }
  void ClearSelection() { m_Dst.m_bSelected = m_Src.m_bSelected = false; }
  void Press(QPointF p, bool left);
  void Draw(QPainter& painter) const;

  CStencilLabel* m_pOwner;
  bool m_bInUse = false;
  SStencil m_Stencil;
  SStencilHandle m_Dst, m_Src;
};

using TStencilSlots = std::array<std::unique_ptr<SStencilSlot>, eMAX_STENCILS>;

// 500 fresh slots owned by `owner`.
void CreateStencilSlots(TStencilSlots& set, CStencilLabel* owner);

// Radius within [0.009, 0.05], destination inside the image's pixels and the
// source circle wholly inside the image (single precision). Sides below 1
// count as 1.
void ClampStencil(SStencil& stencil, int width, int height);

// The size sliders' relative value of a radius and the radius of one.
float StencilRadiusToRelative(float radius);
float StencilRelativeToRadius(float relative);

// The in-use slots in slot order.
void BuildStencilList(const TStencilSlots& set, SStencilList& list);

// Moves the in-use slots down over the free ones, keeping their order; the
// freed slots are reset.
void CompactStencilSlots(TStencilSlots& set);

// Writes the exchange file (an existing file is replaced); false when it
// could not be written completely.
bool WriteStencilFile(const QString& path, const TStencilSlots& set);

// Reads an exchange file: another major version or a slot count outside
// 1..500 change nothing; otherwise every slot is reset and the loaded
// stencils fill the first slots in their index order, so a new stencil
// never lands on a loaded one.
EStencilImport ReadStencilFile(const QString& path, TStencilSlots& set);
