#pragma once
// The selective painter's calculation and brush: fills the engine's record
// from the masks, renders the effects, computes the dab under the pointer
// and paints it into the selected mask in one of five brush modes, or picks
// a mask at a position.

#include <QObject>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

#include "operators/selective/sp_params.h"
#include "windows/selectivepainter/sp_image_container.h"
#include "windows/selectivepainter/sp_masks.h"
#include "formats/sp_paint_param.h"

class CSePa_Painter : public QObject {
  Q_OBJECT
 public:
  // The brush record of the selected mask (never null).
  using ParamOfSelected = std::function<CSePa_PaintParam*()>;
  CSePa_Painter(CSePa_MaskContainer& masks, ParamOfSelected param, QObject* parent = nullptr);

  void SetActive(int mode, int dataId);
  int Mode() const { return m_iMode; }
  int DataId() const { return m_iDataId; }
  bool IsBrushMode() const { return m_iMode >= 1 && m_iMode <= 5; }
  void SetStrokeState(int state);
  int StrokeState() const { return m_iStrokeState; }
  // Effect passes (1), composite slots (4) and texture slots (8).
  uint32_t m_uiEffectGroups = 13;
  // The slot position at a row of a kind's order list, -1 for none (the
  // mask panel's); empty: rows are slot positions.
  std::function<int(int kind, int row)> m_fnOrderEntry;
  // The composite pictures; null: composite slots get no picture.
  CSePa_ImageContainer* m_pImages = nullptr;

  // The picture the painter works on (RGB48, not owned) and its result.
  bool SetImage(const uint16_t* image, int width, int height);
  const uint16_t* Image() const { return m_pImage; }
  int Width() const { return m_iWidth; }
  int Height() const { return m_iHeight; }
  const uint16_t* Result() const { return m_Output.empty() ? nullptr : m_Output.data(); }

  // The record for a render of `source` into `destination` (the masks at
  // their resolution; only active masks give a plane): the effect masks,
  // then the composite and texture masks in the order of their kinds'
  // order lists with their parameters in the engine's ranges.
  void PrepareData(MP_SPEffectsParams& record, const uint16_t* source, uint16_t* destination, int width,
                   int height);
  // Renders the result, inside the brush area when it is usable; the engine
  // answer.
  int CalcResult(const SSePa_BrushArea& area);
  // The effects of the active masks applied to an image in place; false when
  // no mask takes part (image untouched).
  bool ApplyTo(uint16_t* image, int width, int height);
  bool HasActiveMasks();

  void PreviewBrush(QPoint widget, QPoint image);
  // True when a dab went into the selected mask.
  bool PaintStroke();
  void PickMask(QPoint image, bool preview);
  int GetStrokeSpacing() const;
  bool IsDabDue(QPoint image) const;
  const SSePa_BrushArea& BrushArea() const { return m_Area; }

 private:
  uint32_t OrderedId(int kind, int row) const;
  CSePa_MaskContainer& m_Masks;
  ParamOfSelected m_Param;
  int m_iMode = 0, m_iStrokeState = 0, m_iDataId = -1;
  QPoint m_LastDab{-1, -1};
  SSePa_BrushArea m_Area;
  std::vector<uint32_t> m_Preview;
  QRect m_rPreview;  // the part of the preview that may be non-zero
  const uint16_t* m_pImage = nullptr;
  int m_iWidth = 0, m_iHeight = 0;
  std::vector<uint16_t> m_Output;
};
