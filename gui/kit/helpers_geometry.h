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

namespace Helper {

template <class T>
struct SRangeValue {
  T value{};
  T min{};
  T max{};
};

template <class T>
struct SRangePoint {
  SRangeValue<T> x;
  SRangeValue<T> y;
};

template <class T>
struct SRangeRect {
  SRangePoint<T> first;   // left/top
  SRangePoint<T> second;  // right/bottom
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
// An angle in degrees brought into [0, 360).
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

}  // namespace Helper
