#pragma once
// The local-adjustment areas of an operator as the geometry painter edits
// them: up to 32 shapes, each a centre, half extents, roundness (diamond to
// rectangle), edge sharpness and strength, additive or subtractive. A shape
// knows its place in the painter's picture, its hit tests, its mouse state
// machine, its eight resize handles and its drawing; the set of 32 adds,
// selects, duplicates, inverts and compacts them and moves them to and from
// the operator's position picker, whose point group i is shape i.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <array>
#include <memory>

#include "kit/helpers_geometry.h"

class HDRPositionPicker;
class QPainter;

inline constexpr int kGeometrySlots = 32;
inline constexpr int kGeometryFloats = 8 * kGeometrySlots;

enum EGeometryType : int { eGT_NONE = 0, eGT_ADD = 1, eGT_SUBTRACT = 2 };
enum EGeometryState : int { eGS_NONE = 0, eGS_HOVER = 1, eGS_SELECTED = 2, eGS_MOVING = 3, eGS_RESIZING = 4 };

// The eight numbers of a shape; fields 1..7 kept within [0, 1].
struct SGeometryData {
  int eType = eGT_NONE;
  Helper::SRange<float> fHalfWidth{0, 0, 1}, fHalfHeight{0, 0, 1}, fSharpness{0, 0, 1}, fRoundness{0, 0, 1},
      fStrength{0, 0, 1}, fCenterX{0, 0, 1}, fCenterY{0, 0, 1};
  // Field i (1..7) in table order.
  Helper::SRange<float>& Field(int i);
  float Value(int i) const { return const_cast<SGeometryData*>(this)->Field(i).value; }
  void Set(int i, float v) { Field(i).value = Helper::ClampToRange(v, Field(i)); }
  // All eight 0.
  void Clear();
  // The type as stored: 1.0, 2.0 or 0.0.
  float TypeValue() const { return eType == eGT_ADD ? 1.0f : eType == eGT_SUBTRACT ? 2.0f : 0.0f; }
};

// What the shapes read of the painter's picture: where the image lies (its
// edges' bounds are the view area), the mouse hit area around it, the
// display mode (0 markers, 1 overlay of the hovered or selected shape, 2 of
// all) and the screen class.
struct SGeometryFrame {
  Helper::SRangeRect<int> rcImage;
  Helper::SRangeRect<int> rcActive;
  int iDisplayMode = 0;
  bool bLarge = false;
  bool ImageValid() const {
    return rcImage.Right() - rcImage.Left() >= 1 && rcImage.Bottom() - rcImage.Top() >= 1;
  }
};

class CGeometry;

struct SGeometryHandle {
  int iCode = 0;  // bit 1 left, 2 top, 4 right, 8 bottom
  bool bVisible = false, bHover = false, bDragging = false;
  QPoint pos, grabOffset;
  void Reset() {
    const int code = iCode;
    *this = {};
    iCode = code;
  }
};

struct SGeometryHandleSet {
  static constexpr std::array<int, 8> kCodes = {3, 6, 12, 9, 1, 2, 4, 8};
  CGeometry* pOwner = nullptr;
  std::array<SGeometryHandle, 8> handles;
  explicit SGeometryHandleSet(CGeometry* owner);
  void Reset();
  // The grab radius of handle i.
  int GrabRadius(int i) const;
};

class CGeometrySet;

class CGeometry : public QObject {
  Q_OBJECT
 public:
  CGeometry(CGeometrySet* set, int index);
  ~CGeometry() override;

  bool IsUsed() const { return m_Data.eType != eGT_NONE; }
  bool IsSelected() const { return m_eState >= eGS_SELECTED; }

  // Pixel geometry in label coordinates; (0, 0) or nothing without an image.
  QPoint GetCenterPixel() const;
  QPoint GetHalfSizePixel() const;
  QRect GetRect() const;
  void SetHalfSizeFromPixels(int dx, int dy);
  void SetCenterFromPixel(int x, int y);
  bool HitCenter(QPoint p) const;
  bool HitRectOrHandle(QPoint p) const;
  QColor GetTypeColor() const;

  void Reset(bool additive);
  void Clear();
  void CopyFrom(const CGeometry& other);
  void ReadFromPicker(const HDRPositionPicker* picker);
  void WriteToPicker(HDRPositionPicker* picker) const;
  void WriteToArray(float* array) const;

  void MousePress(QPoint p, int button, bool force);
  void MouseMove(QPoint p, bool noButtons);
  void MouseRelease(QPoint p, int button, bool noButtons);
  // After every image update: where the handles sit and which show.
  void PlaceHandles();
  // phase: the label's animation phase in ms [0, 2000).
  void Paint(QPainter& painter, float phase) const;

  int m_iIndex = 0;
  CGeometrySet* m_pSet = nullptr;
  int m_eState = eGS_NONE;
  QPoint m_ptMoveOffset;
  std::unique_ptr<SGeometryHandleSet> m_pHandles;
  SGeometryData m_Data;

 Q_SIGNALS:
  void SigUpdateGeometry();
  void SigSelectionChanged();

 private:
  void MoveHandles(QPoint p, bool noButtons);
  const SGeometryFrame& Frame() const;
};

// The 32 slots of the painter's picture and the operations on them.
class CGeometrySet {
 public:
  CGeometrySet();
  ~CGeometrySet();

  CGeometry* At(int i) const { return m_apGeometries[size_t(i)].get(); }
  void ClearAllStates();
  void AddGeometry(bool additive);
  void SelectGeometry(int index);
  void SelectOther(bool next);
  void DuplicateSelected();
  void DeleteSelected();
  void InvertGeometry(int index);
  int CountUsed() const;
  // Lowest-numbered selected slot, -1 when none; lowest free slot likewise.
  int Selected() const;
  int FirstFree() const;
  SGeometryData GetSelectedData() const;

  void ReadFromPicker(const HDRPositionPicker* picker);
  // The commit: the picker back to its default points, every slot written
  // as its point group (free ones with type 0), then valueUpdated().
  void CommitToPicker(HDRPositionPicker* picker) const;
  void WriteToArray(float* array) const;

  // Every event goes to all 32 shapes in slot order.
  void MousePress(QPoint p, int button);
  void MouseMove(QPoint p, bool noButtons);
  void MouseRelease(QPoint p, int button, bool noButtons);
  void PlaceHandles();
  void ClearHover();

  SGeometryFrame m_Frame;

 private:
  std::array<std::unique_ptr<CGeometry>, kGeometrySlots> m_apGeometries;
};

// Channel blend of a towards b with the triangular weight of t (one swing
// from a to b and back as t runs from 0 to 1).
QColor GeometryPulse(QColor a, QColor b, float t);
