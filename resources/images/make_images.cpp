// Draws the pictures the benchmark window loads into the folder given on the
// command line: the 3840 x 768 benchmark picture (a wide landscape with sky,
// mountain ranges, a lake, trees and fine texture, so that every measured
// operator has structure, edges and colour to work on), the 63 x 63
// speedometer and the five star images of the rating (0, 25, 50, 75 and
// 100 % filled). Run once by hand when a picture changes:
//   g++ -std=c++17 -fPIC make_images.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_images
//   QT_QPA_PLATFORM=offscreen /tmp/make_images resources/images
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic generator, so the pictures are the same on every run.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uniform() { return (next() & 0xFFFFFF) / double(0x1000000); }
};

// Value noise on a lattice, smoothly interpolated; octaves summed.
struct Noise {
  std::vector<float> lattice;
  int n = 256;
  explicit Noise(uint32_t seed) : lattice(size_t(256) * 256) {
    Rng r(seed);
    for (float& v : lattice) v = float(r.uniform());
  }
  float at(int x, int y) const { return lattice[size_t((y & 255) * 256 + (x & 255))]; }
  float value(double x, double y) const {
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = at(xi, yi) + (at(xi + 1, yi) - at(xi, yi)) * sx;
    const double b = at(xi, yi + 1) + (at(xi + 1, yi + 1) - at(xi, yi + 1)) * sx;
    return float(a + (b - a) * sy);
  }
  float fbm(double x, double y, int octaves) const {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
      sum += amp * value(x, y);
      norm += amp;
      x *= 2.03;
      y *= 2.03;
      amp *= 0.5;
    }
    return float(sum / norm);
  }
};

int Clamp8(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

QRgb Mix(QRgb a, QRgb b, double t) {
  return qRgb(Clamp8(qRed(a) + (qRed(b) - qRed(a)) * t), Clamp8(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
              Clamp8(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QImage Landscape() {
  const int W = 3840, H = 768;
  QImage img(W, H, QImage::Format_RGB32);
  Noise clouds(11), ridgeA(23), ridgeB(37), ground(41), detail(53);
  // Ridge heights per column: a far and a near range.
  std::vector<double> far(W), near(W);
  for (int x = 0; x < W; ++x) {
    far[x] = H * (0.42 - 0.22 * ridgeA.fbm(x / 420.0, 3.0, 6));
    near[x] = H * (0.60 - 0.18 * ridgeB.fbm(x / 260.0, 7.0, 6));
  }
  const double lake = H * 0.70;
  for (int y = 0; y < H; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < W; ++x) {
      QRgb c;
      const double t = double(y) / H;
      if (y < far[x]) {
        // Sky: evening gradient from deep blue to warm haze, with clouds.
        c = Mix(qRgb(38, 72, 150), qRgb(250, 190, 130), std::pow(t / 0.45, 1.6));
        const double cl = clouds.fbm(x / 300.0, y / 90.0, 5);
        if (cl > 0.52) c = Mix(c, qRgb(255, 244, 236), std::min(1.0, (cl - 0.52) * 3.5));
        // The sun, left of the middle.
        const double dx = x - 1500.0, dy = y - H * 0.30;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < 140) c = Mix(c, qRgb(255, 250, 215), std::pow(1.0 - d / 140, 2.0));
      } else if (y < near[x]) {
        // Far range: bluish rock with snow on the peaks.
        const double r = ridgeA.fbm(x / 40.0, y / 40.0, 4);
        c = Mix(qRgb(92, 104, 140), qRgb(140, 148, 170), r);
        if (y < far[x] + 24 && r > 0.45) c = Mix(c, qRgb(242, 246, 252), 0.85);
      } else if (y < lake) {
        // Near range: forest green and brown rock, fine texture.
        const double g = ground.fbm(x / 25.0, y / 25.0, 5);
        c = Mix(qRgb(38, 82, 34), qRgb(118, 96, 60), g);
        c = Mix(c, qRgb(12, 30, 14), detail.fbm(x / 4.0, y / 4.0, 2) * 0.5);
      } else {
        // Lake: the scene mirrored, darker, with ripples.
        const int my = int(2 * lake - y + 6 * std::sin(x / 17.0 + y / 5.0));
        const int sy = my < 0 ? 0 : my >= H ? H - 1 : my;
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(sy));
        c = sy < y ? Mix(src[x], qRgb(20, 40, 70), 0.35 + 0.25 * (y - lake) / (H - lake)) : qRgb(20, 40, 70);
      }
      row[x] = c;
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Trees along the near shore, and a few bright boats with sharp edges.
  Rng r(97);
  for (int i = 0; i < 420; ++i) {
    const double x = r.uniform() * W, h = 30 + r.uniform() * 70, w = h * 0.35;
    const double base = lake - 2 - r.uniform() * 30;
    QPainterPath tree;
    tree.moveTo(x, base - h);
    tree.lineTo(x - w, base);
    tree.lineTo(x + w, base);
    tree.closeSubpath();
    p.fillPath(tree, QColor(int(10 + r.uniform() * 30), int(50 + r.uniform() * 50), int(18 + r.uniform() * 20)));
  }
  const QColor boats[] = {QColor(220, 40, 30), QColor(250, 210, 40), QColor(240, 240, 240), QColor(30, 110, 220)};
  for (int i = 0; i < 24; ++i) {
    const double x = 80 + i * 158 + r.uniform() * 60, y = lake + 30 + r.uniform() * 160;
    p.setBrush(boats[i % 4]);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawRect(QRectF(x, y, 46, 12));
    p.drawLine(QPointF(x + 23, y), QPointF(x + 23, y - 40));
    QPolygonF sail;
    sail << QPointF(x + 25, y - 38) << QPointF(x + 25, y - 4) << QPointF(x + 46, y - 4);
    p.setBrush(QColor(250, 250, 245));
    p.drawPolygon(sail);
  }
  return img;
}

// The dial: a dark face with a coloured scale from red (-120 degrees) through
// yellow to green (+120 degrees) and tick marks; the needle is drawn on top.
QImage Speedometer() {
  QImage img(63, 63, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(31.5, 31.5);
  QRadialGradient face(c, 31);
  face.setColorAt(0.0, QColor(70, 70, 74, 230));
  face.setColorAt(1.0, QColor(20, 20, 22, 230));
  p.setBrush(face);
  p.setPen(QPen(QColor(200, 200, 205), 1.5));
  p.drawEllipse(c, 30, 30);
  for (int i = 0; i <= 48; ++i) {
    const double deg = -120.0 + i * 5.0;
    const double t = (deg + 120.0) / 240.0;
    const QColor col = t < 0.5 ? QColor(255, int(255 * t * 2), 0) : QColor(int(255 * (2 - t * 2)), 255, 0);
    const double a = (deg - 90.0) * kPi / 180.0;
    const double r1 = i % 8 == 0 ? 19 : 23, r2 = 27;
    p.setPen(QPen(col, i % 8 == 0 ? 2.0 : 1.2));
    p.drawLine(QPointF(c.x() + r1 * std::cos(a), c.y() + r1 * std::sin(a)),
               QPointF(c.x() + r2 * std::cos(a), c.y() + r2 * std::sin(a)));
  }
  p.setBrush(QColor(180, 180, 185));
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, 3, 3);
  return img;
}

// A five-pointed star filled in gold from the left up to `fill` of its width,
// the rest grey.
QImage Star(double fill) {
  const int S = 24;
  QImage img(S, S, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 11.5 : 4.8;
    const double a = (-90.0 + i * 36.0) * kPi / 180.0;
    const QPointF pt(12 + r * std::cos(a), 12.8 + r * std::sin(a));
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  p.fillPath(star, QColor(120, 120, 124));
  if (fill > 0) {
    p.save();
    p.setClipRect(QRectF(0, 0, 0.5 + fill * 23.0, S));
    p.fillPath(star, QColor(255, 196, 32));
    p.restore();
  }
  p.setPen(QPen(QColor(60, 50, 20), 1.0));
  p.drawPath(star);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(dir);
  bool ok = Landscape().save(dir + QStringLiteral("/Benchmark1.png"), "PNG");
  ok = Speedometer().save(dir + QStringLiteral("/Tacho.png"), "PNG") && ok;
  const struct {
    const char* name;
    double fill;
  } stars[] = {{"Star000", 0.0}, {"Star025", 0.25}, {"Star050", 0.5}, {"Star075", 0.75}, {"Star100", 1.0}};
  for (const auto& s : stars)
    ok =
        Star(s.fill).save(dir + QStringLiteral("/") + QLatin1String(s.name) + QStringLiteral(".png"), "PNG") && ok;
  return ok ? 0 : 1;
}
