#pragma once
// The RAW development chain as data: an ordered table of up to 102 operator
// calls, each with the values that decide whether it runs, its cost weight
// for progress, and the cells of the operator parameter block it fills from
// the value block. Steps whose values sit at their neutral setting are not
// called. The series runs the chain on one 16-bit RGB buffer
// (CExposureSeries::CalcRAWAdjustOnBuffer, raw_adjust_chain.cpp).

#include <cstdint>
#include <vector>

#include "mp_params.h"
#include "series/raw_value_block.h"

// One cell of the parameter block filled from a value (or a constant):
// t = (value^exp + pre) * mul + add, limited to lo..hi, times post and
// times s^sexp, where s is the block's preview scaling factor.
struct SRawCellFill {
  int row = 0, cell = 0;
  int id = -1;  // -1: the constant `add`
  float exp = 1.0f, pre = 0.0f, mul = 1.0f, add = 0.0f;
  float lo = -1e30f, hi = 1e30f, post = 1.0f, sexp = 0.0f;

  SRawCellFill Pow(float e) const {
    SRawCellFill c = *this;
    c.exp = e;
    return c;
  }
  SRawCellFill Pre(float v) const {
    SRawCellFill c = *this;
    c.pre = v;
    return c;
  }
  SRawCellFill Mul(float v) const {
    SRawCellFill c = *this;
    c.mul = v;
    return c;
  }
  SRawCellFill Add(float v) const {
    SRawCellFill c = *this;
    c.add = v;
    return c;
  }
  SRawCellFill Min(float v) const {
    SRawCellFill c = *this;
    c.hi = v;
    return c;
  }
  SRawCellFill Clamp01() const {
    SRawCellFill c = *this;
    c.lo = 0.0f;
    c.hi = 1.0f;
    return c;
  }
  SRawCellFill Post(float v) const {
    SRawCellFill c = *this;
    c.post = v;
    return c;
  }
  SRawCellFill S(float e) const {
    SRawCellFill c = *this;
    c.sexp = e;
    return c;
  }
  float Evaluate(const SRawModuleData::ValueBlock& values, float s) const;
};

// The masking curves of the standard rows (six points x, y in cells 0..11).
enum class ERawCurve { None, Flat, MidTone, Glow, Soft };

// The rows most steps end with: a masking curve, the layer row (blend mode,
// opacity in percent) and a cleared geometry row (-1: not written).
struct SRawStandardRows {
  ERawCurve curve = ERawCurve::None;
  int curveRow = -1;
  int layerRow = -1;
  int layerMode = 0;
  SRawCellFill opacity = SRawCellFill{}.Add(100.0f);  // row and cell unused
  int geometryRow = -1;
};

// When a step runs: one of its values is set (differs from its neutral value
// by 0.001 or more), its values are not all alike, or the geometry changes.
enum class ERawRunTest { AnyOf, NotAllAlike, Geometry };

struct SRawFillContext {
  const SRawModuleData::ValueBlock& values;
  float s;                 // preview scaling factor
  float averageLuminance;  // of the image before the step (read by the brilliance step)
};

struct SRawAdjustStep {
  int number;  // running order, 1..102
  const char* op;
  ERawRunTest test;
  std::vector<int> ids;  // the values tested
  float weight;          // cost added to the total and, after the call, to the work done
  float span;            // weight of the step's progress range
  bool qualityWeight;    // weight and span times (quality x 3 + 0.1)
  std::vector<SRawCellFill> cells;
  SRawStandardRows rows;
  // Cells no fill form expresses, written after the others.
  void (*custom)(const SRawFillContext&, MP_Params&) = nullptr;
  bool brilliance = false;  // mixed back with the image before the step by sqrt(value)
};

// The chain in running order.
const std::vector<SRawAdjustStep>& RawAdjustSteps();

// True when a value differs from its neutral value by at least 0.001.
bool IsRawValueSet(const SRawModuleData::ValueBlock& values, int id);
// The geometry step's test: a lens or rotation value 0.0001 or more from
// 0.5, or one of the ten other geometry values 0.001 or more from it.
bool HasRawGeometryChange(const SRawModuleData::ValueBlock& values);
bool RawStepRuns(const SRawAdjustStep& step, const SRawModuleData::ValueBlock& values);
// The numbers of the steps that run for the values, in running order.
std::vector<int> RawActiveSteps(const SRawModuleData::ValueBlock& values);
// Writes a step's cells (its own, then the standard rows, then its custom
// cells) into the block; every other cell keeps what it held.
void FillRawStep(const SRawAdjustStep& step, const SRawFillContext& context, MP_Params& params);
// The step's weight and span for the values.
float RawStepWeight(const SRawAdjustStep& step, const SRawModuleData::ValueBlock& values);
float RawStepSpan(const SRawAdjustStep& step, const SRawModuleData::ValueBlock& values);

// The size of the RAW module's thumbnails: both sides shrink by 0.999 per
// step while the width exceeds 160 and the height 120 (at most 1000000
// steps), then the last step is undone; null outputs are skipped.
void CalcThumbnailSize(int width, int height, int* outWidth, int* outHeight);
