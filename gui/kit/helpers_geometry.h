#pragma once
// Rounding, range tests, interpolation, angle wrapping, point and size
// arithmetic, aspect fitting, colour mixing and bounded range records shared
// by the image views, tool windows and controls.

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <initializer_list>

namespace Helper {

template <class T>
struct SRangeValue {
  T value{};
  T min{};
  T max{};
};

// A value with its own pair of bounds (min = lower, max = upper, in either
// order); the setters below clamp every value into them.
template <class T>
using SRange = SRangeValue<T>;

template <class T>
struct SRangePoint {
  SRangeValue<T> x;
  SRangeValue<T> y;

  // x and y set to 0, each clamped by its bounds.
  void Reset();
};

template <class T>
struct SRangeRect {
  SRangePoint<T> first;   // left/top
  SRangePoint<T> second;  // right/bottom

  T Left() const { return first.x.value; }
  T Top() const { return first.y.value; }
  T Right() const { return second.x.value; }
  T Bottom() const { return second.y.value; }
  void SetLeft(T v);
  void SetTop(T v);
  void SetRight(T v);
  void SetBottom(T v);
  void Set(T left, T top, T right, T bottom);
  // New bounds for left and right (top and bottom); the values are clamped again.
  void SetHorizontalBounds(T lower, T upper);
  void SetVerticalBounds(T lower, T upper);
  // Every edge to its outer bound.
  void Maximize();
  // The current extent becomes the bounds of every edge.
  void BoundToCurrent();
  // A rectangle inside `reference` from fractions of its extent (int only).
  static SRangeRect<int> FromRelative(const SRangeRect<int>& reference, const SRangeRect<float>& relative);
};

// Middle of three: v limited to the interval between b1 and b2 (either order).
template <class T>
inline T MiddleOfThree(T v, T b1, T b2) {
  const T lo = b1 < b2 ? b1 : b2;
  const T hi = b1 < b2 ? b2 : b1;
  return v < lo ? lo : (v > hi ? hi : v);
}

// Numbers and tests. Rounded means half away from zero, through 32 bits.
int RoundToInt(float v);
float RoundToDecimals(float v, unsigned decimals);
float LogToBase(float base, float v);
bool IsOdd(int v);
bool IsInRange(int v, int lo, int hi);
bool IsValidIndex(int index, int count);
bool IsEqual(float a, float b);
bool IsEqualPoint(QPointF a, QPointF b);
int Interpolate(const int& a, const int& b, float t);
int InterpolateUShort(const unsigned short& a, const unsigned short& b, float t);
// An angle in degrees brought into [0, 360]: 360 gives 0, 720 gives 360.
float WrapIntoRange(float degrees);
int WrapIntIntoRange(int v, int lo, int hi);
float WrappedRatio(float a, float b, float offset);

// Points, sizes and rectangles.
float SquaredDistance(QPointF a, QPointF b);
float Distance(QPointF a, QPointF b);
// Direction from a to b in degrees, screen coordinates: 0 right, 90 up.
float LineAngle(QPointF a, QPointF b);
QPoint ToPoint(QPointF p, bool round);
bool IsRectLargerThan(QRect r, QSize s);
bool IsValidSubRect(QRectF r, QSizeF s);
void ClampPointToRect(QRect& r, const QRect& bounds);
QSize MinSize(QSize a, QSize b);
QSize MaxSize(QSize a, QSize b);
QSize ClampSize(QSize v, QSize b1, QSize b2);
QPointF MedianOfThree(QPointF v, QPointF b1, QPointF b2);
// mode 1 keeps the width, 2 the height, any other the largest fitting size.
QSizeF FitSizeKeepAspect(QSizeF size, QSizeF aspectSource, int mode);
QSize FitRectKeepAspect(QSize size, QSize aspectSource, int mode);

// Colours.
int ColorDistance(QColor a, QColor b);
QColor InterpolateColor(QColor a, QColor b, float t);
int MixChannel(int a, int b, float t);
QColor MixColors(QColor a, QColor b, float t);
QColor NormalizeColor(QColor c);

// Range records.
void ClampValue(SRangeValue<float>& r, float v);
void InitRangeTriple(SRangeValue<float>& r);
void InitRangeTripleFrom(SRangeValue<float>& r, float v);
void InitPointRanges(SRangePoint<float>& p);
void ResetPointValues(SRangePoint<float>& p);
void SetPointValues(SRangePoint<float>& p, float x, float y);
void InitUnitRange(SRangePoint<float>& p);
void InitUnitRangeWith(SRangePoint<float>& p, float x, float y);
void InitRectRanges(SRangeRect<float>& r);
void SetClampedTriple(SRangeRect<float>& r, float x1, float y1, float x2, float y2);
void InitUnitRect(SRangeRect<float>& r);
QRect MakeRect(const SRangeRect<int>& r);

// --- Bounded rectangle members ------------------------------------------------------------

// v clamped into the value's bounds (either order).
template <class T>
inline T ClampToRange(T v, const SRangeValue<T>& r) {
  return MiddleOfThree(v, r.min, r.max);
}
template <class T>
inline void SRangePoint<T>::Reset() {
  x.value = ClampToRange(T(0), x);
  y.value = ClampToRange(T(0), y);
}
template <class T>
inline void SRangeRect<T>::SetLeft(T v) {
  first.x.value = ClampToRange(v, first.x);
}
template <class T>
inline void SRangeRect<T>::SetTop(T v) {
  first.y.value = ClampToRange(v, first.y);
}
template <class T>
inline void SRangeRect<T>::SetRight(T v) {
  second.x.value = ClampToRange(v, second.x);
}
template <class T>
inline void SRangeRect<T>::SetBottom(T v) {
  second.y.value = ClampToRange(v, second.y);
}
template <class T>
inline void SRangeRect<T>::Set(T left, T top, T right, T bottom) {
  SetLeft(left);
  SetTop(top);
  SetRight(right);
  SetBottom(bottom);
}
// Both values of an edge pair take the bounds and are clamped into them.
template <class T>
inline void SetPairBounds(SRangeValue<T>& a, SRangeValue<T>& b, T lower, T upper) {
  for (SRangeValue<T>* r : {&a, &b}) {
    r->min = lower;
    r->max = upper;
    r->value = ClampToRange(r->value, *r);
  }
}
template <class T>
inline void SRangeRect<T>::SetHorizontalBounds(T lower, T upper) {
  SetPairBounds(first.x, second.x, lower, upper);
}
template <class T>
inline void SRangeRect<T>::SetVerticalBounds(T lower, T upper) {
  SetPairBounds(first.y, second.y, lower, upper);
}
template <class T>
inline void SRangeRect<T>::Maximize() {
  first.x.value = first.x.min;
  first.y.value = first.y.min;
  second.x.value = second.x.max;
  second.y.value = second.y.max;
}
template <class T>
inline void SRangeRect<T>::BoundToCurrent() {
  const T l = Left(), t = Top(), r = Right(), b = Bottom();
  first.x.min = second.x.min = l;
  first.x.max = second.x.max = r;
  first.y.min = second.y.min = t;
  first.y.max = second.y.max = b;
}
template <class T>
inline SRangeRect<int> SRangeRect<T>::FromRelative(const SRangeRect<int>& reference,
                                                   const SRangeRect<float>& relative) {
  SRangeRect<int> r;
  r.SetHorizontalBounds(reference.first.x.min, reference.first.x.max);
  r.SetVerticalBounds(reference.first.y.min, reference.first.y.max);
  int w = reference.Right() - reference.Left();
  int h = reference.Bottom() - reference.Top();
  if (w < 1) w = 0;
  if (h < 1) h = 0;
  r.SetLeft(RoundToInt(float(w) * relative.Left()) + reference.Left());
  r.SetTop(RoundToInt(float(h) * relative.Top()) + reference.Top());
  r.SetRight(RoundToInt(float(w) * relative.Right()) + reference.Left());
  r.SetBottom(RoundToInt(float(h) * relative.Bottom()) + reference.Top());
  return r;
}

}  // namespace Helper
