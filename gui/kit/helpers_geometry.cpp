#include "kit/helpers_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Helper {

int RoundToInt(float v) { return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f); }

float RoundToDecimals(float v, unsigned decimals) {
  if (decimals > 8) return v;
  if (decimals == 0) return float(RoundToInt(v));
  const float p = std::pow(10.0f, float(decimals));
  return float(RoundToInt(v * p)) / p;
}

float LogToBase(float base, float v) {
  if (!(base > 1.0f) || !(v >= 1.0f)) return 0.0f;
  return std::log(v) / std::log(base);
}

bool IsOdd(int v) { return (v & 1) != 0; }

bool IsInRange(int v, int lo, int hi) { return lo <= hi && lo <= v && v <= hi; }

bool IsValidIndex(int index, int count) { return count > 0 && index >= 0 && index <= count - 1; }

bool IsEqual(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

bool IsEqualPoint(QPointF a, QPointF b) {
  return IsEqual(float(a.x()), float(b.x())) && IsEqual(float(a.y()), float(b.y()));
}

int Interpolate(const int& a, const int& b, float t) {
  return MiddleOfThree(RoundToInt(float(a) + float(b - a) * t), a, b);
}

int InterpolateUShort(const unsigned short& a, const unsigned short& b, float t) {
  return Interpolate(int(a), int(b), t) & 0xFFFF;
}

float WrapIntoRange(float v) {
  // 360 itself is 0; a larger angle comes down to (0, 360], so 720 gives 360.
  if (v < 0.0f) v += std::ceil(-v / 360.0f) * 360.0f;
  else if (v > 360.0f) v += std::floor((360.0f - v) / 360.0f) * 360.0f;
  else if (v == 360.0f) v = 0.0f;
  if (!(v >= 0.0f)) v = 0.0f;  // NaN as well
  if (v > 360.0f) v = 360.0f;
  return v + 0.0f;  // no negative zero
}

int WrapIntIntoRange(int v, int lo, int hi) {
  const int n = hi - lo + 1;
  if (n > 0 && v < lo) v += int(std::ceil(float(lo - v) / float(n))) * n;
  if (n > 0 && v > hi) v += int(std::floor(float(hi - v) / float(n))) * n;
  return MiddleOfThree(v, lo, hi);
}

float WrappedRatio(float a, float b, float offset) {
  if (!(a > 0.0f) || !(b > 0.0f)) return 0.0f;
  float r = a / b;
  if (offset > 0.0f) {
    const float s = r + offset;
    r = s - std::floor(s);
  }
  return MiddleOfThree(r, 0.0f, 1.0f);
}

float SquaredDistance(QPointF a, QPointF b) {
  const float dx = float(a.x()) - float(b.x());
  const float dy = float(a.y()) - float(b.y());
  return dx * dx + dy * dy;
}

float Distance(QPointF a, QPointF b) { return std::sqrt(SquaredDistance(a, b)); }

float LineAngle(QPointF a, QPointF b) {
  if (std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12) return 0.0f;
  const float angle = std::atan2(-float(b.y() - a.y()), float(b.x() - a.x()));
  return WrapIntoRange(angle * 57.2957763671875f);
}

QPoint ToPoint(QPointF p, bool round) {
  if (round) return QPoint(RoundToInt(float(p.x())), RoundToInt(float(p.y())));
  return QPoint(int(p.x()), int(p.y()));
}

bool IsRectLargerThan(QRect r, QSize s) {
  return r.left() <= r.right() && r.top() <= r.bottom() && r.width() > s.width() && r.height() > s.height();
}

bool IsValidSubRect(QRectF r, QSizeF s) {
  return r.width() > 0 && r.height() > 0 && s.width() >= 0 && s.height() >= 0 && r.width() > s.width() &&
         r.height() > s.height();
}

void ClampPointToRect(QRect& r, const QRect& bounds) {
  r.setLeft(MiddleOfThree(r.left(), bounds.left(), bounds.right()));
  r.setRight(MiddleOfThree(r.right(), bounds.left(), bounds.right()));
  r.setTop(MiddleOfThree(r.top(), bounds.top(), bounds.bottom()));
  r.setBottom(MiddleOfThree(r.bottom(), bounds.top(), bounds.bottom()));
}

QSize MinSize(QSize a, QSize b) { return QSize(qMin(a.width(), b.width()), qMin(a.height(), b.height())); }
QSize MaxSize(QSize a, QSize b) { return QSize(qMax(a.width(), b.width()), qMax(a.height(), b.height())); }

QSize ClampSize(QSize v, QSize b1, QSize b2) {
  return QSize(MiddleOfThree(v.width(), b1.width(), b2.width()),
               MiddleOfThree(v.height(), b1.height(), b2.height()));
}

QPointF MedianOfThree(QPointF v, QPointF b1, QPointF b2) {
  return QPointF(MiddleOfThree(v.x(), b1.x(), b2.x()), MiddleOfThree(v.y(), b1.y(), b2.y()));
}

QSizeF FitSizeKeepAspect(QSizeF size, QSizeF aspectSource, int mode) {
  if (size.width() <= 0 || size.height() <= 0 || aspectSource.width() <= 0 || aspectSource.height() <= 0)
    return size;
  const float target = float(aspectSource.width()) / float(aspectSource.height());
  const float current = float(size.width()) / float(size.height());
  if (mode == 1) return QSizeF(size.width(), size.width() / target);
  if (mode == 2) return QSizeF(size.height() * target, size.height());
  if (current > target) return QSizeF(size.height() * target, size.height());
  if (target > current) return QSizeF(size.width(), size.width() / target);
  return size;
}

QSize FitRectKeepAspect(QSize size, QSize aspectSource, int mode) {
  const QSizeF f = FitSizeKeepAspect(QSizeF(size), QSizeF(aspectSource), mode);
  return QSize(RoundToInt(float(f.width())), RoundToInt(float(f.height())));
}

int ColorDistance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor InterpolateColor(QColor a, QColor b, float t) {
  return QColor(Interpolate(a.red(), b.red(), t), Interpolate(a.green(), b.green(), t),
                Interpolate(a.blue(), b.blue(), t), Interpolate(a.alpha(), b.alpha(), t));
}

int MixChannel(int a, int b, float t) {
  float w = 0.0f;
  if (t >= 0.0f && t <= 0.5f) w = 2.0f * t;
  else if (t > 0.5f && t <= 1.0f) w = 2.0f - 2.0f * t;
  return MiddleOfThree(RoundToInt(float(a) + float(b - a) * w), a, b);
}

QColor MixColors(QColor a, QColor b, float t) {
  return QColor(MixChannel(a.red(), b.red(), t), MixChannel(a.green(), b.green(), t),
                MixChannel(a.blue(), b.blue(), t), MixChannel(a.alpha(), b.alpha(), t));
}

QColor NormalizeColor(QColor c) {
  if (c.spec() != QColor::Rgb) return c;
  const float m = std::max({c.redF(), c.greenF(), c.blueF()});
  if (!(m > 0.0f)) return c;
  QColor out = c;
  out.setRgbF(MiddleOfThree(c.redF() / m, 0.0f, 1.0f), MiddleOfThree(c.greenF() / m, 0.0f, 1.0f),
              MiddleOfThree(c.blueF() / m, 0.0f, 1.0f), c.alphaF());
  return out;
}

void ClampValue(SRangeValue<float>& r, float v) { r.value = MiddleOfThree(v, r.min, r.max); }

void InitRangeTriple(SRangeValue<float>& r) { r = {0.0f, 0.0f, 1.0f}; }

void InitRangeTripleFrom(SRangeValue<float>& r, float v) {
  r.min = 0.0f;
  r.max = 1.0f;
  ClampValue(r, v);
}

void InitPointRanges(SRangePoint<float>& p) {
  p.x = {0.0f, 0.0f, 0.0f};
  p.y = {0.0f, 0.0f, 0.0f};
}

void ResetPointValues(SRangePoint<float>& p) { SetPointValues(p, 0.0f, 0.0f); }

void SetPointValues(SRangePoint<float>& p, float x, float y) {
  ClampValue(p.x, x);
  ClampValue(p.y, y);
}

void InitUnitRange(SRangePoint<float>& p) {
  InitPointRanges(p);
  p.x = {0.0f, 0.0f, 1.0f};
  p.y = {0.0f, 0.0f, 1.0f};
}

void InitUnitRangeWith(SRangePoint<float>& p, float x, float y) {
  InitUnitRange(p);
  SetPointValues(p, x, y);
}

void InitRectRanges(SRangeRect<float>& r) {
  InitPointRanges(r.first);
  InitPointRanges(r.second);
}

void SetClampedTriple(SRangeRect<float>& r, float x1, float y1, float x2, float y2) {
  SetPointValues(r.first, x1, y1);
  SetPointValues(r.second, x2, y2);
}

void InitUnitRect(SRangeRect<float>& r) {
  InitRectRanges(r);
  InitUnitRange(r.first);
  InitUnitRange(r.second);
}

QRect MakeRect(const SRangeRect<int>& r) {
  return QRect(QPoint(r.first.x.value, r.first.y.value), QPoint(r.second.x.value, r.second.y.value));
}

}  // namespace Helper
