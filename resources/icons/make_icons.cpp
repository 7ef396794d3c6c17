// Draws the kit's own icons (those the silk set has no counterpart for) and
// the program's icon (program/vexo_<size>.png, installed into the user's
// hicolor theme at start-up) and the pictograms of the program's buttons into
// the folder given on the command line. Run once by hand when an icon changes
// (then list any new file in resources/kit.qrc):
//   g++ -std=c++17 -fPIC make_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_icons
//   QT_QPA_PLATFORM=offscreen /tmp/make_icons resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

static QImage Canvas(int w = 16, int h = 16) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

static void Save(const QImage& img, const QString& path) { img.save(path, "PNG"); }

static void CheckBox(const QString& dir, bool checked, const char* variant, QColor frame, QColor face,
                     QColor tick) {
  QImage img = Canvas(15, 15);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(frame, 1));
  p.setBrush(face);
  p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 2, 2);
  if (checked) {
    p.setPen(QPen(tick, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    path.moveTo(3.5, 7.5);
    path.lineTo(6.5, 10.5);
    path.lineTo(11.5, 4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.end();
  Save(img, QString("%1/checkbox_%2%3.png").arg(dir, checked ? "checked" : "unchecked", variant));
}

static void ComboArrow(const QString& dir, const char* name, QColor colour, bool on) {
  QImage img = Canvas(9, 6);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  QPolygonF tri;
  if (on) tri << QPointF(0, 6) << QPointF(9, 6) << QPointF(4.5, 0);
  else tri << QPointF(0, 0) << QPointF(9, 0) << QPointF(4.5, 6);
  p.drawPolygon(tri);
  p.end();
  Save(img, QString("%1/%2.png").arg(dir, name));
}

static void Arrow(const QString& dir, const char* name, bool up, QColor colour) {
  QImage img = Canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(160), 1));
  p.setBrush(colour);
  QPolygonF tri;
  if (up) tri << QPointF(3, 11) << QPointF(13, 11) << QPointF(8, 5);
  else tri << QPointF(3, 5) << QPointF(13, 5) << QPointF(8, 11);
  p.drawPolygon(tri);
  p.end();
  Save(img, QString("%1/silk/16x16/%2.png").arg(dir, name));
}

// The program's icon: a photo (sun over two hills) on a rounded tile, with
// an arrow out of its corner for the enlargement. Drawn as vectors, so each
// size is sharp.
static void ProgramIcon(const QString& dir, int size) {
  QImage img = Canvas(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  QLinearGradient tile(0, 0, 0, 256);
  tile.setColorAt(0, QColor(38, 70, 120));
  tile.setColorAt(1, QColor(18, 32, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  const QRectF photo(40, 64, 150, 128);
  p.setBrush(QColor(235, 240, 245));
  p.drawRoundedRect(photo.adjusted(-8, -8, 8, 8), 10, 10);
  QLinearGradient sky(0, photo.top(), 0, photo.bottom());
  sky.setColorAt(0, QColor(110, 180, 235));
  sky.setColorAt(1, QColor(200, 230, 250));
  p.setBrush(sky);
  p.drawRect(photo);
  p.setBrush(QColor(250, 200, 60));
  p.drawEllipse(QPointF(150, 100), 16, 16);
  QPainterPath hills;
  hills.moveTo(photo.left(), photo.bottom());
  hills.lineTo(photo.left(), 160);
  hills.quadTo(80, 120, 120, 158);
  hills.quadTo(150, 135, photo.right(), 150);
  hills.lineTo(photo.right(), photo.bottom());
  hills.closeSubpath();
  p.setBrush(QColor(70, 150, 80));
  p.drawPath(hills);
  QPen arrow(QColor(250, 160, 40), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(arrow);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(160, 160), QPointF(214, 214));
  QPainterPath head;
  head.moveTo(178, 218);
  head.lineTo(218, 218);
  head.lineTo(218, 178);
  p.drawPath(head);
  p.end();
  Save(img, QString("%1/program/vexo_%2.png").arg(dir).arg(size));
}

// --- Pictograms of the program's buttons -------------------------------------
// Each button icon is one simple shape on the 16x16 grid, in the colour its
// table row gives; a short label (zoom factors, sizes, levels) is drawn as
// text on a rounded tile.
enum class EPicto {
  eLabel,
  eReset,
  eBrowser,
  eMagnifier,
  eEye,
  eEyeOff,
  eCross,
  ePlus,
  eSwatch,
  eGrain,
  eArrowRight,
  eArrowUp,
  eArrowDown,
  ePipette,
  eTarget,
  eFolder,
  eDisk,
  ePlay,
  eCheck,
  eBrush,
  eLayers,
  eFilm,
  eCrop,
  eGrid,
  ePerson,
  eMountain,
  eGear,
  eClock,
  eChip,
  eCamera,
  eDocument,
  eFlower,
  eAnimal,
  eHouse,
  eList,
  eSliders,
  eDrop,
  eSun,
  eWave,
  eDiamond,
  eHalf,
  eTriangle,
  eNetwork,
  eStamp,
  eCube,
  eText,
  eStar,
  eStack,
  eSplit,
  eBin
};

struct SPicto {
  const char* name;
  EPicto shape;
  QRgb colour;
  const char* label;  // eLabel: the text; others: an optional small badge
};

static QPen Outline(QColor c, qreal w = 1.2) {
  return QPen(c.darker(170), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

static void Tile(QPainter& p, QColor c) {
  p.setPen(Outline(c, 1));
  p.setBrush(c);
  p.drawRoundedRect(QRectF(0.5, 2.5, 15, 11), 2.5, 2.5);
}

static void Badge(QPainter& p, const char* text, QColor c) {
  if (!text || !*text) return;
  QFont f;
  f.setPixelSize(7);
  f.setBold(true);
  p.setFont(f);
  const QRectF r(7, 8.5, 9, 7.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(c.darker(180));
  p.drawText(r, Qt::AlignCenter, QString::fromLatin1(text));
}

static void DrawPicto(QPainter& p, const SPicto& s) {
  const QColor c = QColor::fromRgb(s.colour);
  const QColor dark = c.darker(170);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QPainterPath path;
  switch (s.shape) {
    case EPicto::eLabel: {
      Tile(p, c);
      QFont f;
      const int n = int(qstrlen(s.label));
      f.setPixelSize(n <= 2 ? 10 : n == 3 ? 8 : 7);
      f.setBold(true);
      p.setFont(f);
      p.setPen(c.lightness() > 150 ? QColor(20, 20, 20) : QColor(255, 255, 255));
      p.drawText(QRectF(0, 2, 16, 12), Qt::AlignCenter, QString::fromLatin1(s.label));
      return;
    }
    case EPicto::eReset:
      p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawArc(QRectF(3, 3, 10, 10), 100 * 16, 270 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(1.5, 4) << QPointF(7.5, 1) << QPointF(7, 7.5));
      break;
    case EPicto::eBrowser:
      p.setPen(Outline(c, 1));
      for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 3 == 0 ? c : c.lighter(135));
        p.drawRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6));
      }
      break;
    case EPicto::eMagnifier:
      p.setPen(QPen(dark, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      p.setPen(QPen(dark, 1.5));
      p.setBrush(c.lighter(160));
      p.drawEllipse(QRectF(1.5, 1.5, 9.5, 9.5));
      break;
    case EPicto::eEye:
    case EPicto::eEyeOff:
      path.moveTo(1, 8);
      path.quadTo(8, 0.5, 15, 8);
      path.quadTo(8, 15.5, 1, 8);
      p.setPen(Outline(c));
      p.setBrush(QColor(250, 250, 250));
      p.drawPath(path);
      p.setBrush(c);
      p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
      if (s.shape == EPicto::eEyeOff) {
        p.setPen(QPen(QColor(200, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
      }
      break;
    case EPicto::eCross:
      p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4, 4), QPointF(12, 12));
      p.drawLine(QPointF(12, 4), QPointF(4, 12));
      break;
    case EPicto::ePlus:
      p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 3), QPointF(8, 13));
      p.drawLine(QPointF(3, 8), QPointF(13, 8));
      break;
    case EPicto::eSwatch:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
      p.setPen(Qt::NoPen);
      p.setBrush(c.lighter(135));
      p.drawRect(QRectF(4, 4, 8, 3));
      break;
    case EPicto::eGrain: {
      p.setPen(Outline(c, 1));
      p.setBrush(c.lighter(150));
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
      // A fixed scatter of dots; the label's digit shifts it so levels differ.
      unsigned seed = 7u + (s.label ? unsigned(s.label[0]) : 0u);
      p.setPen(Qt::NoPen);
      p.setBrush(dark);
      for (int i = 0; i < 18; ++i) {
        seed = seed * 1103515245u + 12345u;
        const qreal x = 3 + (seed >> 16) % 10, y = 3 + (seed >> 8) % 10;
        p.drawEllipse(QRectF(x, y, 1.6, 1.6));
      }
      return;
    }
    case EPicto::eArrowRight:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(2, 5.5) << QPointF(8, 5.5) << QPointF(8, 2) << QPointF(14.5, 8)
                                << QPointF(8, 14) << QPointF(8, 10.5) << QPointF(2, 10.5));
      break;
    case EPicto::eArrowUp:
    case EPicto::eArrowDown: {
      QPolygonF a;
      a << QPointF(5.5, 14) << QPointF(5.5, 8) << QPointF(2, 8) << QPointF(8, 1.5) << QPointF(14, 8)
        << QPointF(10.5, 8) << QPointF(10.5, 14);
      if (s.shape == EPicto::eArrowDown)
        for (QPointF& q : a) q.setY(16 - q.y());
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(a);
      break;
    }
    case EPicto::ePipette:
      p.setPen(QPen(QColor(60, 60, 60), 1.2));
      p.setBrush(QColor(230, 230, 230));
      p.drawPolygon(QPolygonF() << QPointF(2, 14) << QPointF(3, 11) << QPointF(9, 5) << QPointF(11, 7)
                                << QPointF(5, 13));
      p.setBrush(c);
      p.drawRoundedRect(QRectF(9, 1.5, 5.5, 5.5), 2, 2);
      break;
    case EPicto::eTarget:
      p.setPen(QPen(c, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      p.drawLine(QPointF(8, 0.5), QPointF(8, 5.5));
      p.drawLine(QPointF(8, 10.5), QPointF(8, 15.5));
      p.drawLine(QPointF(0.5, 8), QPointF(5.5, 8));
      p.drawLine(QPointF(10.5, 8), QPointF(15.5, 8));
      break;
    case EPicto::eFolder:
      p.setPen(Outline(c, 1));
      p.setBrush(c.darker(115));
      p.drawRect(QRectF(1.5, 3.5, 6, 3));
      p.setBrush(c);
      p.drawRect(QRectF(1.5, 5.5, 13, 8));
      break;
    case EPicto::eDisk:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
      p.setBrush(QColor(245, 245, 245));
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.setBrush(c.darker(140));
      p.drawRect(QRectF(4, 9.5, 8, 5));
      break;
    case EPicto::ePlay:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(4, 2) << QPointF(14, 8) << QPointF(4, 14));
      break;
    case EPicto::eCheck:
      p.setPen(QPen(c, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      path.moveTo(2.5, 8.5);
      path.lineTo(6.5, 12.5);
      path.lineTo(13.5, 3.5);
      p.drawPath(path);
      break;
    case EPicto::eBrush:
      p.setPen(QPen(QColor(120, 80, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(14, 2), QPointF(7.5, 8.5));
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      path.moveTo(7.5, 7);
      path.cubicTo(11, 10, 7, 15, 1.5, 14.5);
      path.cubicTo(4, 12, 3, 8, 7.5, 7);
      p.drawPath(path);
      break;
    case EPicto::eLayers:
      for (int i = 2; i >= 0; --i) {
        QPolygonF d;
        d << QPointF(8, 1.5 + 3 * i) << QPointF(15, 5 + 3 * i) << QPointF(8, 8.5 + 3 * i) << QPointF(1, 5 + 3 * i);
        p.setPen(Outline(c, 1));
        p.setBrush(i == 0 ? c : c.lighter(100 + 20 * i));
        p.drawPolygon(d);
      }
      break;
    case EPicto::eFilm:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(50, 50, 50));
      p.drawRect(QRectF(2, 1, 12, 14));
      p.setBrush(c);
      p.drawRect(QRectF(5, 3, 6, 4.5));
      p.drawRect(QRectF(5, 8.5, 6, 4.5));
      p.setBrush(QColor(240, 240, 240));
      for (int y = 2; y < 15; y += 3) {
        p.drawRect(QRectF(2.7, y, 1.3, 1.5));
        p.drawRect(QRectF(12, y, 1.3, 1.5));
      }
      break;
    case EPicto::eCrop:
      p.setPen(QPen(c, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      path.moveTo(4, 1);
      path.lineTo(4, 12);
      path.lineTo(15, 12);
      path.moveTo(1, 4);
      path.lineTo(12, 4);
      path.lineTo(12, 15);
      p.drawPath(path);
      break;
    case EPicto::eGrid:
      p.setPen(QPen(c, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      for (qreal t : {5.83, 10.17}) {
        p.drawLine(QPointF(t, 1.5), QPointF(t, 14.5));
        p.drawLine(QPointF(1.5, t), QPointF(14.5, t));
      }
      break;
    case EPicto::ePerson:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawEllipse(QRectF(5, 1.5, 6, 6));
      path.moveTo(2, 15);
      path.cubicTo(2, 8, 14, 8, 14, 15);
      path.closeSubpath();
      p.drawPath(path);
      break;
    case EPicto::eMountain:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 200, 60));
      p.drawEllipse(QRectF(10.5, 1.5, 4, 4));
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(0.5, 14.5) << QPointF(6, 4) << QPointF(9, 9) << QPointF(11, 7)
                                << QPointF(15.5, 14.5));
      break;
    case EPicto::eGear: {
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      QPolygonF g;
      for (int i = 0; i < 16; ++i) {
        const qreal r = (i % 2) ? 5 : 7.2, a = i * M_PI / 8;
        g << QPointF(8 + r * std::cos(a), 8 + r * std::sin(a));
      }
      p.drawPolygon(g);
      p.setBrush(QColor(250, 250, 250));
      p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
      break;
    }
    case EPicto::eClock:
      p.setPen(Outline(c, 1.2));
      p.setBrush(QColor(250, 250, 250));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(QPen(c.darker(150), 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 8), QPointF(8, 4));
      p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
      break;
    case EPicto::eChip:
      p.setPen(QPen(QColor(90, 90, 90), 1));
      for (int x = 3; x <= 13; x += 2) p.drawLine(QPointF(x, 2), QPointF(x, 14));
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRect(QRectF(1.5, 4.5, 13, 7));
      break;
    case EPicto::eCamera:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
      p.drawRect(QRectF(5.5, 2.5, 5, 2));
      p.setBrush(QColor(245, 245, 245));
      p.drawEllipse(QRectF(5, 6, 6, 6));
      break;
    case EPicto::eDocument:
      p.setPen(Outline(c, 1));
      p.setBrush(QColor(252, 252, 252));
      p.drawPolygon(QPolygonF() << QPointF(3.5, 1.5) << QPointF(10, 1.5) << QPointF(12.5, 4) << QPointF(12.5, 14.5)
                                << QPointF(3.5, 14.5));
      p.setPen(QPen(c, 1));
      for (qreal y : {5.5, 8.0, 10.5, 13.0}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
      break;
    case EPicto::eFlower:
      p.setPen(Outline(c, 0.8));
      p.setBrush(c);
      for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(QPointF(8 + 3.8 * std::cos(a), 7 + 3.8 * std::sin(a)), 2.8, 2.8);
      }
      p.setBrush(QColor(250, 210, 40));
      p.drawEllipse(QPointF(8, 7), 2.2, 2.2);
      p.setPen(QPen(QColor(60, 140, 40), 1.4));
      p.drawLine(QPointF(8, 11), QPointF(8, 15.5));
      break;
    case EPicto::eAnimal:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawEllipse(QRectF(4.5, 7.5, 7, 7));
      for (const QPointF& q : {QPointF(3, 6), QPointF(6.3, 3.2), QPointF(9.7, 3.2), QPointF(13, 6)})
        p.drawEllipse(q, 1.9, 2.3);
      break;
    case EPicto::eHouse:
      p.setPen(Outline(c, 1));
      p.setBrush(c.lighter(130));
      p.drawRect(QRectF(3.5, 7.5, 9, 7));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(1, 8) << QPointF(8, 1.5) << QPointF(15, 8));
      p.setBrush(c.darker(140));
      p.drawRect(QRectF(7, 10.5, 2.5, 4));
      break;
    case EPicto::eList:
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 4; ++i) {
        p.setBrush(c);
        p.drawRect(QRectF(1.5, 2 + 3.5 * i, 2.5, 2.5));
        p.setBrush(c.darker(130));
        p.drawRect(QRectF(5.5, 2.5 + 3.5 * i, 9, 1.5));
      }
      break;
    case EPicto::eSliders:
      p.setPen(QPen(QColor(80, 80, 80), 1.2));
      for (qreal y : {3.5, 8.0, 12.5}) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRect(QRectF(9, 1.5, 3, 4));
      p.drawRect(QRectF(3.5, 6, 3, 4));
      p.drawRect(QRectF(7, 10.5, 3, 4));
      break;
    case EPicto::eDrop:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      path.moveTo(8, 1);
      path.cubicTo(10, 5, 13, 7, 13, 10);
      path.arcTo(QRectF(3, 5, 10, 10), 0, -180);
      path.cubicTo(3, 7, 6, 5, 8, 1);
      p.drawPath(path);
      break;
    case EPicto::eSun:
      p.setPen(QPen(c.darker(120), 1.4, Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(8 + 5 * std::cos(a), 8 + 5 * std::sin(a)),
                   QPointF(8 + 7 * std::cos(a), 8 + 7 * std::sin(a)));
      }
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
      break;
    case EPicto::eWave:
      p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
      for (qreal y : {4.0, 8.0, 12.0}) {
        QPainterPath w;
        w.moveTo(1, y);
        w.cubicTo(4, y - 3, 5, y + 3, 8, y);
        w.cubicTo(11, y - 3, 12, y + 3, 15, y);
        p.drawPath(w);
      }
      break;
    case EPicto::eDiamond:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(8, 1) << QPointF(15, 8) << QPointF(8, 15) << QPointF(1, 8));
      p.setBrush(c.lighter(150));
      p.drawPolygon(QPolygonF() << QPointF(8, 1) << QPointF(15, 8) << QPointF(8, 8));
      break;
    case EPicto::eHalf:
      p.setPen(Outline(QColor(60, 60, 60), 1));
      p.setBrush(QColor(250, 250, 250));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(c);
      p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, 180 * 16);
      break;
    case EPicto::eTriangle:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(8, 1.5) << QPointF(15, 14.5) << QPointF(1, 14.5));
      p.setPen(QPen(QColor(255, 255, 255), 1.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 6), QPointF(8, 10));
      p.drawPoint(QPointF(8, 12.5));
      break;
    case EPicto::eNetwork: {
      const QPointF n[5] = {QPointF(3, 4), QPointF(3, 12), QPointF(8, 8), QPointF(13, 3.5), QPointF(13, 12.5)};
      p.setPen(QPen(c.darker(140), 1));
      for (int a : {0, 1})
        for (int b : {3, 4}) {
          p.drawLine(n[a], n[2]);
          p.drawLine(n[2], n[b]);
        }
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      for (const QPointF& q : n) p.drawEllipse(q, 2.2, 2.2);
      break;
    }
    case EPicto::eStamp:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRect(QRectF(6, 2, 4, 6));
      p.drawRoundedRect(QRectF(2, 8, 12, 4), 1, 1);
      p.setBrush(c.darker(150));
      p.drawRect(QRectF(2, 13, 12, 1.5));
      break;
    case EPicto::eCube:
      p.setPen(Outline(c, 1));
      p.setBrush(c.lighter(140));
      p.drawPolygon(QPolygonF() << QPointF(8, 1) << QPointF(14.5, 4.5) << QPointF(8, 8) << QPointF(1.5, 4.5));
      p.setBrush(c);
      p.drawPolygon(QPolygonF() << QPointF(1.5, 4.5) << QPointF(8, 8) << QPointF(8, 15) << QPointF(1.5, 11.5));
      p.setBrush(c.darker(130));
      p.drawPolygon(QPolygonF() << QPointF(14.5, 4.5) << QPointF(8, 8) << QPointF(8, 15) << QPointF(14.5, 11.5));
      break;
    case EPicto::eText: {
      QFont f(QStringLiteral("serif"));
      f.setPixelSize(14);
      f.setBold(true);
      p.setFont(f);
      p.setPen(c);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
      break;
    }
    case EPicto::eStar: {
      QPolygonF st;
      for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? 3 : 7, a = i * M_PI / 5 - M_PI / 2;
        st << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
      }
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawPolygon(st);
      break;
    }
    case EPicto::eStack:
      p.setPen(Outline(c, 1));
      for (int i = 2; i >= 0; --i) {
        p.setBrush(i == 0 ? c : c.lighter(100 + 20 * i));
        p.drawRect(QRectF(1.5 + 2.5 * i, 5.5 - 2 * i, 9, 9));
      }
      break;
    case EPicto::eSplit:
      p.setPen(Outline(QColor(70, 70, 70), 1));
      p.setBrush(c.lighter(150));
      p.drawRect(QRectF(1.5, 2.5, 13, 11));
      p.setBrush(c);
      p.drawRect(QRectF(8, 2.5, 6.5, 11));
      break;
    case EPicto::eBin:
      p.setPen(Outline(c, 1));
      p.setBrush(c);
      p.drawRect(QRectF(3.5, 4.5, 9, 10));
      p.drawRect(QRectF(2, 2.5, 12, 2));
      p.drawRect(QRectF(6, 1, 4, 1.5));
      p.setPen(QPen(c.darker(170), 1));
      for (qreal x : {6.0, 8.0, 10.0}) p.drawLine(QPointF(x, 6.5), QPointF(x, 13));
      break;
  }
  if (s.label) Badge(p, s.label, c);
}

static void Pictograms(const QString& silk) {
  const QRgb kBlue = qRgb(60, 110, 190), kGreen = qRgb(70, 150, 60), kRed = qRgb(200, 60, 50),
             kOrange = qRgb(230, 140, 40), kGrey = qRgb(120, 120, 120), kPurple = qRgb(140, 80, 170),
             kTeal = qRgb(40, 150, 150), kYellow = qRgb(235, 195, 50), kBrown = qRgb(150, 100, 60);
  (void)kBlue;
  (void)kGreen;
  (void)kRed;
  (void)kOrange;
  (void)kGrey;
  (void)kPurple;
  (void)kTeal;
  (void)kYellow;
  (void)kBrown;
  const SPicto icons[] = {
      // Main window tool bars and menus.
      {"newProject", EPicto::eDocument, kGreen, "+"},
      {"openProject", EPicto::eFolder, kYellow, nullptr},
      {"saveProject", EPicto::eDisk, kBlue, nullptr},
      {"saveProjectAs", EPicto::eDisk, kBlue, "..."},
      {"loadImage", EPicto::eMountain, kGreen, nullptr},
      {"batchbrowser", EPicto::eBrowser, kBlue, nullptr},
      {"History", EPicto::eClock, kBlue, nullptr},
      {"saveResultImage", EPicto::eDisk, kGreen, nullptr},
      {"ErgebnisbildDrucken", EPicto::eDocument, kGrey, "P"},
      {"Clipboard", EPicto::eStack, kGrey, nullptr},
      {"sendResultImageTo_menu", EPicto::eArrowRight, kOrange, nullptr},
      {"sendResultImageToLumora", EPicto::eArrowRight, kPurple, nullptr},
      {"UndoSpeichern", EPicto::eDisk, kOrange, nullptr},
      {"UndoLaden", EPicto::eReset, kOrange, nullptr},
      {"UndoLaden10p", EPicto::eReset, kOrange, "10"},
      {"Timeline", EPicto::eFilm, kBlue, nullptr},
      {"SequencePlayer", EPicto::ePlay, kBlue, nullptr},
      {"panorama", EPicto::eMountain, kTeal, nullptr},
      {"CompareWindow", EPicto::eSplit, kBlue, nullptr},
      {"ProgramQuit", EPicto::eCross, kRed, nullptr},
      {"RAWadjust", EPicto::eLabel, kBrown, "RAW"},
      // The RAW Adjust Window: profile row, group tools, picking, protect area, group selector.
      {"RawProfileNew", EPicto::ePerson, kGreen, nullptr},
      {"RawProfileNewExt", EPicto::ePerson, kOrange, nullptr},
      {"RAWunbearbeitet", EPicto::eReset, kGrey, nullptr},
      {"RAWreset", EPicto::eReset, kBrown, nullptr},
      {"RAWsave", EPicto::eDisk, kGreen, nullptr},
      {"AutoProfile", EPicto::eCamera, kGreen, nullptr},
      {"RAWProfileActivate", EPicto::eCheck, kGreen, nullptr},
      {"RAWProfileRename", EPicto::eText, kBlue, nullptr},
      {"RAWProfileDelete", EPicto::eBin, kRed, nullptr},
      {"RAWToDefault", EPicto::eReset, kBlue, nullptr},
      {"RAWhorizon", EPicto::eMountain, kBlue, nullptr},
      {"RAWShowAngle", EPicto::eTarget, kOrange, nullptr},
      {"RAWadjust_grid", EPicto::eGrid, kGrey, nullptr},
      {"RawAreaProtectView", EPicto::eEye, kTeal, nullptr},
      {"Raw_CatAll", EPicto::eLabel, kGrey, "*"},
      {"Raw_Cat0", EPicto::eSun, kYellow, nullptr},
      {"Raw_Cat1", EPicto::eGrain, kTeal, nullptr},
      {"Raw_Cat2", EPicto::eSwatch, kOrange, nullptr},
      {"Raw_Cat3", EPicto::eHalf, kGrey, nullptr},
      {"Raw_Cat4", EPicto::eDiamond, kBlue, nullptr},
      {"Raw_Cat5", EPicto::eDrop, kRed, nullptr},
      {"Raw_Cat6", EPicto::eDrop, kPurple, nullptr},
      {"Raw_Cat7", EPicto::eSwatch, kGreen, nullptr},
      {"Raw_Cat8", EPicto::eCrop, kBlue, nullptr},
      {"Raw_Cat9", EPicto::eStar, kYellow, nullptr},
      {"Raw_Cat10", EPicto::eNetwork, kPurple, nullptr},
      {"Raw_Cat11", EPicto::eMountain, kTeal, nullptr},
      {"postProcessing", EPicto::eSliders, kOrange, nullptr},
      {"rawdevelopment", EPicto::eCamera, kBrown, nullptr},
      {"ResetWindowPositions", EPicto::eReset, kBlue, nullptr},
      {"properties", EPicto::eGear, kGrey, nullptr},
      {"GlobalReset", EPicto::eReset, kRed, nullptr},
      {"GlobalReset_Interface", EPicto::eReset, kBlue, nullptr},
      {"GlobalReset_Calc", EPicto::eReset, kGrey, nullptr},
      {"batch", EPicto::eStack, kBlue, nullptr},
      {"Web", EPicto::eHouse, kBlue, nullptr},
      {"YoutubeManual", EPicto::ePlay, kRed, nullptr},
      {"VideoManual", EPicto::ePlay, kBlue, nullptr},
      {"Newsletter", EPicto::eDocument, kBlue, nullptr},
      {"Statistic", EPicto::eSliders, kBlue, nullptr},
      {"Benchmark", EPicto::eClock, kRed, nullptr},
      {"UpdateCheck", EPicto::eArrowDown, kGreen, nullptr},
      {"ShortCutWindow", EPicto::eLabel, kGrey, "Ctrl"},
      {"RawFormatWindow", EPicto::eList, kBrown, nullptr},
      {"showExifInfo", EPicto::eCamera, kGrey, "i"},
      {"histogramm", EPicto::eSliders, kGrey, nullptr},
      {"HideInterface", EPicto::eEyeOff, kBlue, nullptr},
      {"AddonMenu", EPicto::eCube, kPurple, nullptr},
      {"AddonImport", EPicto::eCube, kPurple, "+"},
      {"AddonRemove", EPicto::eCube, kPurple, "-"},
      {"AddonInfo", EPicto::eCube, kPurple, "i"},
      {"Example1", EPicto::eLabel, kGreen, "1"},
      {"Example2", EPicto::eLabel, kGreen, "2"},
      {"Example3", EPicto::eLabel, kGreen, "3"},
      {"NeutralLogo", EPicto::eLabel, kBlue, "V"},
      {"NeutralLogoNews", EPicto::eLabel, kOrange, "V"},
      {"StyleMenu", EPicto::eSwatch, kPurple, nullptr},
      {"FontMenu", EPicto::eText, kBlue, nullptr},
      {"FontFamilyMenu", EPicto::eText, kGrey, nullptr},
      {"FontFamilyMenu_Reset", EPicto::eReset, kGrey, nullptr},
      {"FontFamilyMenu_Entry", EPicto::eText, kGrey, nullptr},
      {"FrameColor", EPicto::eSwatch, kGrey, nullptr},
      // Preview and its side docks.
      {"Zoom1to1", EPicto::eLabel, kGrey, "1:1"},
      {"ZoomFit2Screen", EPicto::eCrop, kGrey, nullptr},
      {"ImageCrop", EPicto::eCrop, kOrange, nullptr},
      {"Geometrie", EPicto::eCube, kTeal, nullptr},
      {"Mirror", EPicto::eSplit, kBlue, nullptr},
      {"Flip", EPicto::eHalf, kBlue, nullptr},
      {"RotateLeft", EPicto::eReset, kBlue, nullptr},
      {"RotateRight", EPicto::eReset, kTeal, nullptr},
      {"BorderPixel", EPicto::eGrid, kRed, nullptr},
      {"DisplayQuality", EPicto::eDiamond, kBlue, nullptr},
      {"PreviewMode", EPicto::eEye, kBlue, nullptr},
      {"PreviewMode_off", EPicto::eEyeOff, kGrey, nullptr},
      {"ExposureDelete", EPicto::eBin, kRed, nullptr},
      {"HDRBrowser", EPicto::eBrowser, kBlue, nullptr},
      {"TimelineDelete", EPicto::eBin, kRed, nullptr},
      {"TimelineLoad", EPicto::eFolder, kYellow, nullptr},
      {"PresetCopy", EPicto::eStack, kBlue, nullptr},
      {"PresetDelete", EPicto::eBin, kRed, nullptr},
      {"PresetEdit", EPicto::eBrush, kOrange, nullptr},
      {"PresetSave", EPicto::eDisk, kBlue, nullptr},
      {"PresetToDefault", EPicto::eReset, kGrey, nullptr},
      {"PresetCombine", EPicto::eLayers, kPurple, nullptr},
      {"PresetCombineAdd", EPicto::ePlus, kGreen, nullptr},
      // Post-processing dock: tool bar.
      {"PPToolbar_Lupe", EPicto::eMagnifier, kBlue, nullptr},
      {"PointOfInterest", EPicto::eTarget, kRed, nullptr},
      {"PPToolbar_SuperSampling", EPicto::eGrid, kBlue, nullptr},
      {"PPToolbar_HDRProfile", EPicto::eLabel, kOrange, "HDR"},
      {"PPToolbar_HDRAlgorithmus", EPicto::eGear, kOrange, nullptr},
      {"PPToolbar_SuperResolution", EPicto::eLabel, kGreen, "SR"},
      {"PPToolbar_ExpertInfo", EPicto::eLabel, kBlue, "i"},
      {"PPToolbar_SCA", EPicto::eSplit, kPurple, nullptr},
      {"PPToolbar_Denoise", EPicto::eGrain, kTeal, nullptr},
      {"PPToolbar_TonemappingList", EPicto::eList, kOrange, nullptr},
      {"PPToolbar_BlackWhite", EPicto::eHalf, qRgb(40, 40, 40), nullptr},
      {"PPToolbar_Filmtype", EPicto::eFilm, kOrange, nullptr},
      {"TMmu", EPicto::eLayers, kOrange, nullptr},
      {"Stru", EPicto::eGrid, kGreen, nullptr},
      {"PPToolbar_Document", EPicto::eDocument, kGrey, nullptr},
      {"PPToolbar_Emotion", EPicto::eStar, kYellow, nullptr},
      {"PPToolbar_Weather", EPicto::eSun, kYellow, nullptr},
      {"PPToolbar_Underwater", EPicto::eWave, kTeal, nullptr},
      {"PPToolbar_Sharpen", EPicto::eTriangle, kBlue, nullptr},
      {"PPToolbar_XColor", EPicto::eDrop, kPurple, nullptr},
      {"PPToolbar_Optimize", EPicto::eCheck, kGreen, nullptr},
      {"PPToolbar_Colortones", EPicto::eSwatch, kOrange, nullptr},
      {"PPToolbar_VirtualDetail", EPicto::eDiamond, kTeal, nullptr},
      {"PPToolbar_Grain", EPicto::eGrain, kBrown, nullptr},
      {"SP_open", EPicto::eBrush, kBlue, nullptr},
      {"SP_RemoveMask", EPicto::eBin, kRed, nullptr},
      {"CM_open", EPicto::eDrop, kRed, nullptr},
      // The colour-adjust window.
      {"CM_Arrow", EPicto::eArrowRight, kGrey, nullptr},
      {"CM_OpenLayer", EPicto::eArrowDown, kGreen, nullptr},
      {"CM_CloseLayer", EPicto::eArrowUp, kGreen, nullptr},
      {"CM_NewLayer", EPicto::eLayers, kGreen, "+"},
      {"CM_DeleteLayer", EPicto::eBin, kRed, nullptr},
      {"CM_LayerMoveUp", EPicto::eArrowUp, kBlue, nullptr},
      {"CM_LayerMoveDown", EPicto::eArrowDown, kBlue, nullptr},
      {"CM_PickFromImage", EPicto::ePipette, kBlue, nullptr},
      {"CM_PickColor", EPicto::ePipette, kOrange, nullptr},
      {"CM_Invert", EPicto::eHalf, kGrey, nullptr},
      {"CM_Copy", EPicto::eStack, kBlue, nullptr},
      {"CM_Paste", EPicto::eDocument, kBlue, "V"},
      {"CM_ShowMask", EPicto::eEye, kTeal, nullptr},
      {"CM_ShowMask_disabled", EPicto::eEyeOff, kGrey, nullptr},
      {"CM_SaveMask", EPicto::eDisk, kTeal, nullptr},
      {"CM_DestParamCopy", EPicto::eArrowDown, kOrange, nullptr},
      {"CM_Reset", EPicto::eReset, kRed, nullptr},
      {"CM_SourceShowValues_on", EPicto::eSliders, kGreen, nullptr},
      {"CM_SourceShowValues_off", EPicto::eSliders, kGrey, nullptr},
      {"CM_save_layers", EPicto::eDisk, kGreen, nullptr},
      {"CM_load_layers", EPicto::eFolder, kYellow, nullptr},
      {"CM_Realtime_on", EPicto::eClock, kGreen, nullptr},
      {"CM_Realtime_off", EPicto::eClock, kGrey, nullptr},
      {"CM_PickMaskColor", EPicto::eHalf, kYellow, nullptr},
      {"SP_1zu1", EPicto::eLabel, kGrey, "1:1"},
      {"PPToolbar_LUT", EPicto::eCube, kOrange, nullptr},
      {"PPToolbar_KI", EPicto::eNetwork, kPurple, nullptr},
      {"PPToolbar_Sensorfehler", EPicto::eStamp, kGrey, nullptr},
      {"FocusPeaking", EPicto::eTarget, kGreen, nullptr},
      {"MM_Open", EPicto::eCrop, kBlue, nullptr},
      {"AnimWeb", EPicto::ePlay, kGreen, nullptr},
      {"PPToolbar_VRML", EPicto::eCube, kBlue, nullptr},
      {"PPToolbar_Watermark", EPicto::eText, kGrey, nullptr},
      {"PPToolbar_EffectList", EPicto::eList, kBlue, nullptr},
      {"PPToolbar_ChoosenEffects", EPicto::eList, kGreen, nullptr},
      {"PPToolbar_Parameter", EPicto::eSliders, kBlue, nullptr},
      {"PaintPlus", EPicto::ePlus, kGreen, nullptr},
      {"PaintMinus", EPicto::eCross, kRed, nullptr},
      // Post-processing dock: filter lists, stack, pages.
      {"FilterListAllActive", EPicto::eCheck, kGreen, nullptr},
      {"FilterListAllInActive", EPicto::eCross, kGrey, nullptr},
      {"StacklistAllActive", EPicto::eCheck, kGreen, nullptr},
      {"StacklistUptothis", EPicto::eArrowDown, kGreen, nullptr},
      {"StacklistOnlythis", EPicto::eArrowRight, kGreen, nullptr},
      {"StacklistAllInActive", EPicto::eCross, kGrey, nullptr},
      {"RadiusDisplay", EPicto::eTarget, kBlue, nullptr},
      {"GeometryEdit", EPicto::eCrop, kBlue, nullptr},
      {"GeometryCopy", EPicto::eStack, kBlue, nullptr},
      {"GeometryPaste", EPicto::eArrowDown, kBlue, nullptr},
      {"GeometryDelete", EPicto::eBin, kRed, nullptr},
      {"TextureSelect_050", EPicto::eGrain, kBrown, "1"},
      {"TextureSelect_100", EPicto::eGrain, kBrown, "2"},
      {"TextureSelect_150", EPicto::eGrain, kBrown, "3"},
      {"ExportLR", EPicto::eArrowRight, kBlue, nullptr},
      {"ExportPS", EPicto::eArrowRight, kBlue, nullptr},
      {"ExportPSE", EPicto::eArrowRight, kBlue, nullptr},
      {"ExportCancel", EPicto::eCross, kRed, nullptr},
      {"Pipette", EPicto::ePipette, kRed, nullptr},
      {"PositionPicker", EPicto::eTarget, kRed, nullptr},
      {"Spline_MirrorHir", EPicto::eSplit, kBlue, nullptr},
      {"Spline_MirrorVer", EPicto::eSplit, kTeal, nullptr},
      {"Spline_decrease", EPicto::eArrowDown, kBlue, nullptr},
      {"Spline_increase", EPicto::eArrowUp, kBlue, nullptr},
      {"Spline_load", EPicto::eFolder, kYellow, nullptr},
      {"Spline_save", EPicto::eDisk, kBlue, nullptr},
      {"Spline_toClipboard", EPicto::eStack, kGrey, nullptr},
      {"Spline_fromClipboard", EPicto::eArrowDown, kGrey, nullptr},
      // Panels: film types, structure, optimizer, colour tones, virtual detail,
      // tool windows, LUT.
      {"FilmTypeToDefault", EPicto::eReset, kGrey, nullptr},
      {"FilmTypPre", EPicto::eFilm, kBlue, "1"},
      {"FilmTypPost", EPicto::eFilm, kOrange, "2"},
      {"StructureShowDetection", EPicto::eEye, kGreen, nullptr},
      {"StrukturSetValue", EPicto::eCheck, kGreen, nullptr},
      {"StrukturTyp_01_Wiese", EPicto::eWave, kGreen, nullptr},
      {"StrukturTyp_02_Altstadt", EPicto::eHouse, kBrown, nullptr},
      {"StrukturTyp_03_Strand", EPicto::eSun, kYellow, nullptr},
      {"StrukturTyp_04_Blume", EPicto::eFlower, qRgb(220, 90, 150), nullptr},
      {"StrukturTyp_05_Wald", EPicto::eTriangle, qRgb(40, 110, 50), nullptr},
      {"StrukturTyp_06_Wuste", EPicto::eWave, qRgb(210, 170, 90), nullptr},
      {"StrukturTyp_07_Schneeberg", EPicto::eMountain, qRgb(170, 190, 215), nullptr},
      {"StrukturTyp_08_Sharpness", EPicto::eTriangle, kBlue, nullptr},
      {"StrukturTyp_09_Luminanz", EPicto::eHalf, kGrey, nullptr},
      {"StrukturTyp_10_Saturation", EPicto::eDrop, kRed, nullptr},
      {"ResetOptimizer", EPicto::eReset, kGrey, nullptr},
      {"OptimizerColor", EPicto::eDrop, kRed, nullptr},
      {"OptimizerEntrauschen", EPicto::eGrain, kTeal, nullptr},
      {"OptimizerKlarheity", EPicto::eDiamond, kBlue, nullptr},
      {"OptimizerScharf", EPicto::eTriangle, kBlue, nullptr},
      {"OptimizerTonwert", EPicto::eHalf, kGrey, nullptr},
      {"FarbfilterToDefault", EPicto::eReset, kGrey, nullptr},
      {"Farbfilter_rot", EPicto::eSwatch, qRgb(210, 50, 40), nullptr},
      {"Farbfilter_orange", EPicto::eSwatch, qRgb(240, 140, 30), nullptr},
      {"Farbfilter_gelb", EPicto::eSwatch, qRgb(240, 220, 50), nullptr},
      {"Farbfilter_grun", EPicto::eSwatch, qRgb(60, 170, 60), nullptr},
      {"Farbfilter_cyan", EPicto::eSwatch, qRgb(50, 190, 210), nullptr},
      {"Farbfilter_blau", EPicto::eSwatch, qRgb(50, 80, 210), nullptr},
      {"Farbfilter_violett", EPicto::eSwatch, qRgb(150, 60, 190), nullptr},
      {"Farbfilter_weiss", EPicto::eSwatch, qRgb(245, 245, 245), nullptr},
      {"Farbtonung1", EPicto::eSwatch, qRgb(112, 66, 20), nullptr},
      {"Farbtonung2", EPicto::eSwatch, qRgb(160, 130, 80), nullptr},
      {"Farbtonung3", EPicto::eSwatch, qRgb(70, 100, 150), nullptr},
      {"Farbtonung4", EPicto::eSwatch, qRgb(80, 130, 90), nullptr},
      {"Farbtonung5", EPicto::eSwatch, qRgb(170, 80, 80), nullptr},
      {"Farbtonung6", EPicto::eSwatch, qRgb(130, 90, 150), nullptr},
      {"Farbtonung7", EPicto::eSwatch, qRgb(200, 170, 60), nullptr},
      {"Farbtonung8", EPicto::eSwatch, qRgb(90, 150, 160), nullptr},
      {"ResetVirtualDetail", EPicto::eReset, kGrey, nullptr},
      {"StencilView", EPicto::eEye, kGrey, nullptr},
      {"StencilCopy", EPicto::eStack, kGrey, nullptr},
      {"StencilShowVariation", EPicto::eWave, kGrey, nullptr},
      {"StencilActive", EPicto::eStamp, kGreen, nullptr},
      {"StencilShowSources", EPicto::eTarget, kBlue, nullptr},
      {"StencilNew", EPicto::ePlus, kGreen, nullptr},
      {"StencilRecalcAll", EPicto::eReset, kBlue, nullptr},
      {"StencilDeleteAll", EPicto::eBin, kRed, nullptr},
      {"StencilBestMatch", EPicto::eMagnifier, kBlue, nullptr},
      {"StencilDelete", EPicto::eCross, kRed, nullptr},
      {"Stencil_Export", EPicto::eDisk, kBlue, nullptr},
      {"Stencil_Import", EPicto::eFolder, kBlue, nullptr},
      {"LUTView", EPicto::eEye, kOrange, nullptr},
      {"LUTSize17", EPicto::eLabel, kOrange, "17"},
      {"LUTSize25", EPicto::eLabel, kOrange, "25"},
      {"LUTSize32", EPicto::eLabel, kOrange, "32"},
      {"LUTSize64", EPicto::eLabel, kOrange, "64"},
      {"LUTDatabasePath", EPicto::eFolder, kYellow, nullptr},
      // Network panel (and the buttons it shares with the LUT panel).
      {"Info", EPicto::eLabel, kBlue, "i"},
      {"RadarCompareWindow", EPicto::eSplit, kTeal, nullptr},
      {"NN_Train", EPicto::eNetwork, kGreen, nullptr},
      {"NN_AutoData", EPicto::eSliders, kPurple, nullptr},
      {"NN_AutoImage", EPicto::eCamera, kPurple, nullptr},
      {"NN_AutoSave", EPicto::eDisk, kPurple, nullptr},
      {"NN_AddToDatabase", EPicto::ePlus, kGreen, nullptr},
      {"NN_DelFromDatabase", EPicto::eBin, kRed, nullptr},
      {"NN_GetImage", EPicto::eArrowDown, kGreen, nullptr},
      {"NN_LoadImage", EPicto::eFolder, kYellow, nullptr},
      {"NN_ExchangeImages", EPicto::eReset, kTeal, nullptr},
      {"NN_ConvRGB", EPicto::eDrop, kRed, nullptr},
      {"NN_CheckImprovement", EPicto::eCheck, kGreen, nullptr},
      {"NN_CheckOverfit", EPicto::eTarget, kOrange, nullptr},
      {"NN_Iter1", EPicto::eLabel, kGreen, "1"},
      {"NN_Iter5", EPicto::eLabel, kGreen, "5"},
      {"NN_Iter10", EPicto::eLabel, kGreen, "10"},
      {"NN_Iter25", EPicto::eLabel, kGreen, "25"},
      {"NN_Iter50", EPicto::eLabel, kGreen, "50"},
      {"NN_Iter100", EPicto::eLabel, kGreen, "100"},
      {"NN_Iter500", EPicto::eLabel, kGreen, "500"},
      {"NN_Subdivide1", EPicto::eLabel, kTeal, "/1"},
      {"NN_Subdivide2", EPicto::eLabel, kTeal, "/2"},
      {"NN_Subdivide3", EPicto::eLabel, kTeal, "/3"},
      {"NN_Subdivide4", EPicto::eLabel, kTeal, "/4"},
      {"NN_Size2", EPicto::eLabel, kBlue, "2"},
      {"NN_Size3", EPicto::eLabel, kBlue, "3"},
      {"NN_Size4", EPicto::eLabel, kBlue, "4"},
      {"NN_Size5", EPicto::eLabel, kBlue, "5"},
      {"NN_Size6", EPicto::eLabel, kBlue, "6"},
      {"NN_Size7", EPicto::eLabel, kBlue, "7"},
      {"NN_Size8", EPicto::eLabel, kBlue, "8"},
      {"NN_Size9", EPicto::eLabel, kBlue, "9"},
      {"NN_Size10", EPicto::eLabel, kBlue, "10"},
      {"NN_Size11", EPicto::eLabel, kBlue, "11"},
      {"NN_Size13", EPicto::eLabel, kBlue, "13"},
      {"NN_Size15", EPicto::eLabel, kBlue, "15"},
      {"NN_Size17", EPicto::eLabel, kBlue, "17"},
      {"NN_Size19", EPicto::eLabel, kBlue, "19"},
      {"NN_BlockSize1", EPicto::eLabel, kOrange, "20"},
      {"NN_BlockSize2", EPicto::eLabel, kOrange, "40"},
      {"NN_BlockSize3", EPicto::eLabel, kOrange, "80"},
      {"NN_BlockSize4", EPicto::eLabel, kOrange, "160"},
      {"NN_BlockSize5", EPicto::eLabel, kOrange, "320"},
      {"NN_BlockSize6", EPicto::eLabel, kOrange, "max"},
      {"NN_DestBlockSize1", EPicto::eLabel, kPurple, "1x1"},
      {"NN_DestBlockSize2", EPicto::eLabel, kPurple, "2x2"},
      {"NN_DestBlockSize3", EPicto::eLabel, kPurple, "3x3"},
      {"NN_ExtendedLayer_L2", EPicto::eLabel, kBrown, "L2"},
      {"NN_ExtendedLayer_L", EPicto::eLabel, kBrown, "L"},
      {"NN_ExtendedLayer_m2", EPicto::eLabel, kBrown, "-2"},
      {"NN_ExtendedLayer_m1", EPicto::eLabel, kBrown, "-1"},
      {"NN_ExtendedLayer_m3", EPicto::eLabel, kBrown, "-3"},
      {"NN_ExtendedLayer", EPicto::eLabel, kBrown, "0"},
      {"NN_ExtendedLayer_p1", EPicto::eLabel, kBrown, "+1"},
      {"NN_ExtendedLayer_p2", EPicto::eLabel, kBrown, "+2"},
      {"NN_ExtendedLayer_p3", EPicto::eLabel, kBrown, "+3"},
      {"NN_Verlauf", EPicto::eHalf, kBlue, nullptr},
      {"NN_Permutation", EPicto::eSwatch, kPurple, nullptr},
      {"NN_contrast", EPicto::eDiamond, kGrey, nullptr},
      {"NN_ConvBlur1", EPicto::eDrop, kBlue, "1"},
      {"NN_ConvBlur2", EPicto::eDrop, kBlue, "2"},
      {"NN_ConvBlur3", EPicto::eDrop, kBlue, "3"},
      {"NN_ConvBlur4", EPicto::eDrop, kBlue, "4"},
      {"NN_ConvMicrodetail", EPicto::eGrain, kTeal, nullptr},
      {"NN_ConvClarity", EPicto::eDiamond, kBlue, nullptr},
      {"NN_ConvSharpen", EPicto::eTriangle, kBlue, nullptr},
      {"NN_ConvDenoise", EPicto::eWave, kTeal, nullptr},
      {"NN_ConvGrain", EPicto::eGrain, kBrown, nullptr},
      {"NN_ConvGradient1", EPicto::eHalf, kOrange, "1"},
      {"NN_ConvGradient2", EPicto::eHalf, kOrange, "2"},
      {"NN_ConvGradient3", EPicto::eHalf, kOrange, "3"},
      {"NN_ConvGradient4", EPicto::eHalf, kOrange, "4"},
      {"NN_PoolingContour1", EPicto::eGrid, kGreen, "1"},
      {"NN_PoolingContour2", EPicto::eGrid, kGreen, "2"},
      {"NN_PoolingContour3", EPicto::eGrid, kGreen, "3"},
      {"NN_PoolingContour4", EPicto::eGrid, kGreen, "4"},
      {"NN_PoolingScale1", EPicto::eStack, kGreen, "1"},
      {"NN_PoolingScale2", EPicto::eStack, kGreen, "2"},
      {"NN_PoolingScale3", EPicto::eStack, kGreen, "3"},
      {"NN_PoolingScale4", EPicto::eStack, kGreen, "4"},
      {"NN_AverageL", EPicto::eLabel, kGrey, "L"},
      {"NN_AverageR", EPicto::eLabel, qRgb(210, 50, 40), "R"},
      {"NN_AverageG", EPicto::eLabel, qRgb(60, 170, 60), "G"},
      {"NN_AverageB", EPicto::eLabel, qRgb(50, 80, 210), "B"},
      {"NN_AverageY", EPicto::eLabel, qRgb(240, 220, 50), "Y"},
      {"NN_AverageP", EPicto::eLabel, qRgb(150, 60, 190), "P"},
      {"NN_AverageC", EPicto::eLabel, qRgb(50, 190, 210), "C"},
      {"NN_ConvTexture1", EPicto::eGrain, kPurple, "1"},
      {"NN_ConvTexture2", EPicto::eGrain, kPurple, "2"},
      {"NN_ConvTexture3", EPicto::eGrain, kPurple, "3"},
      {"NN_ConvTexture4", EPicto::eGrain, kPurple, "4"},
      {"NN_GridSize2", EPicto::eGrid, kBlue, "2"},
      {"NN_GridSize4", EPicto::eGrid, kBlue, "4"},
      {"NN_GridSize6", EPicto::eGrid, kBlue, "6"},
      {"NN_GridSize8", EPicto::eGrid, kBlue, "8"},
      {"NN_GridSize10", EPicto::eGrid, kBlue, "10"},
      {"NN_GridSize12", EPicto::eGrid, kBlue, "12"},
      {"NN_Fourier1", EPicto::eWave, kPurple, "1"},
      {"NN_Fourier2", EPicto::eWave, kPurple, "2"},
      {"NN_Fourier3", EPicto::eWave, kPurple, "3"},
      {"NN_Fourier4", EPicto::eWave, kPurple, "4"},
      {"NN_Fourier5", EPicto::eWave, kPurple, "5"},
      {"NN_Fourier6", EPicto::eWave, kPurple, "6"},
      {"LUTReset", EPicto::eReset, kOrange, nullptr},
      {"LUTCreateFromImage", EPicto::eCamera, kOrange, nullptr},
      {"LUTCreateNew", EPicto::ePlus, kOrange, nullptr},
      {"LUTLoadFromFile", EPicto::eFolder, kOrange, nullptr},
      {"LUTPrevImage", EPicto::eLabel, kOrange, "<"},
      {"LUTNextImage", EPicto::eLabel, kOrange, ">"},
      {"LUTType1", EPicto::eLabel, kOrange, "1"},
      {"LUTType2", EPicto::eLabel, kOrange, "2"},
      {"LUTType3", EPicto::eLabel, kOrange, "3"},
      {"LUTAddToDatabase", EPicto::ePlus, kGreen, nullptr},
      {"LUTDelFromDatabase", EPicto::eBin, kRed, nullptr},
      {"LUTChangeDatabaseFolder", EPicto::eFolder, kYellow, nullptr},
      {"LUTExport", EPicto::eDisk, kOrange, nullptr},
      {"LUTResetParameter", EPicto::eReset, kGrey, nullptr},
      {"LUTResetBalance", EPicto::eReset, kGrey, nullptr},
      {"LUTResetProtect", EPicto::eReset, kGrey, nullptr},
      {"LUTShowValuesOn", EPicto::eEye, kOrange, nullptr},
      {"LUTShowValuesOff", EPicto::eEyeOff, kGrey, nullptr},
      {"LUTcolortoneSaturation", EPicto::eDrop, kOrange, nullptr},
      {"LUTcolortoneBrightness", EPicto::eSun, kOrange, nullptr},
      {"LUTcolortoneContrast", EPicto::eHalf, kOrange, nullptr},
      // Super-resolution panel.
      {"SR_Defaults", EPicto::eReset, kGrey, nullptr},
      {"ZOOM_050", EPicto::eLabel, kGreen, "0.5x"},
      {"ZOOM_200", EPicto::eLabel, kGreen, "2x"},
      {"ZOOM_300", EPicto::eLabel, kGreen, "3x"},
      {"ZOOM_400", EPicto::eLabel, kGreen, "4x"},
      {"ZOOM_600", EPicto::eLabel, kGreen, "6x"},
      {"ZOOM_800", EPicto::eLabel, kGreen, "8x"},
      {"SRga2x", EPicto::eLabel, kGreen, "2x"},
      {"SRModeColor", EPicto::eDrop, kRed, nullptr},
      {"SRModeMono", EPicto::eHalf, kGrey, nullptr},
      {"SR_Assist_foto1", EPicto::eCamera, kGreen, "1"},
      {"SR_Assist_foto2", EPicto::eCamera, kOrange, "2"},
      {"SR_Assist_foto3", EPicto::eCamera, kRed, "3"},
      {"SR_Assist_time1", EPicto::eClock, kGreen, nullptr},
      {"SR_Assist_time2", EPicto::eClock, kOrange, nullptr},
      {"SR_Assist_time3", EPicto::eClock, kRed, nullptr},
      {"SR_Assist_ram1", EPicto::eChip, kGreen, nullptr},
      {"SR_Assist_ram2", EPicto::eChip, kOrange, nullptr},
      {"SR_Assist_ram3", EPicto::eChip, kRed, nullptr},
      {"SR_LoadTrainImage", EPicto::eFolder, kYellow, nullptr},
      {"SR_RemoveTrainImage", EPicto::eBin, kRed, nullptr},
      {"SR_PatchCache_VerySmall", EPicto::eLabel, kTeal, "XS"},
      {"SR_PatchCache_Small", EPicto::eLabel, kTeal, "S"},
      {"SR_PatchCache_Big", EPicto::eLabel, kTeal, "L"},
      {"SR_PatchCache_Precision1", EPicto::eLabel, kBlue, "1"},
      {"SR_PatchCache_Precision2", EPicto::eLabel, kBlue, "2"},
      {"SR_PatchCache_Precision3", EPicto::eLabel, kBlue, "3"},
      {"SR_PatchCache_Precision4", EPicto::eLabel, kBlue, "4"},
      {"SR_PatchCache_Precision5", EPicto::eLabel, kBlue, "5"},
      {"SharpenLocalSize0", EPicto::eCross, kGrey, nullptr},
      {"SharpenLocalSize1", EPicto::eLabel, kBlue, "1"},
      {"SharpenLocalSize2", EPicto::eLabel, kBlue, "2"},
      {"SharpenLocalSize3", EPicto::eLabel, kBlue, "3"},
      {"Space_RGB", EPicto::eSwatch, kRed, nullptr},
      {"Space_HSV", EPicto::eSwatch, kGreen, nullptr},
      {"Space_HSL", EPicto::eSwatch, kBlue, nullptr},
      {"SR_maskedgrain_texturemode", EPicto::eGrain, kBrown, nullptr},
      {"SR_mat01_Portrait", EPicto::ePerson, qRgb(210, 150, 110), nullptr},
      {"SR_mat02_landscape", EPicto::eMountain, qRgb(70, 150, 60), nullptr},
      {"SR_mat03_technic", EPicto::eGear, qRgb(120, 120, 120), nullptr},
      {"SR_mat04_animal", EPicto::eAnimal, qRgb(150, 100, 60), nullptr},
      {"SR_mat05_architecture", EPicto::eHouse, qRgb(150, 100, 60), nullptr},
      {"SR_mat06_flower", EPicto::eFlower, qRgb(220, 90, 150), nullptr},
      {"SR_mat07_mountain", EPicto::eMountain, qRgb(120, 140, 170), nullptr},
      {"SR_mat08_document", EPicto::eDocument, qRgb(60, 110, 190), nullptr},
      {"VD_mat01_Portrait", EPicto::ePerson, qRgb(210, 150, 110), nullptr},
      {"VD_mat02_landscape", EPicto::eMountain, qRgb(70, 150, 60), nullptr},
      {"VD_mat03_technic", EPicto::eGear, qRgb(120, 120, 120), nullptr},
      {"VD_mat04_animal", EPicto::eAnimal, qRgb(150, 100, 60), nullptr},
      {"VD_mat05_architecture", EPicto::eHouse, qRgb(150, 100, 60), nullptr},
      {"VD_mat06_flower", EPicto::eFlower, qRgb(220, 90, 150), nullptr},
      {"VD_mat07_mountain", EPicto::eMountain, qRgb(120, 140, 170), nullptr},
      {"VD_mat08_document", EPicto::eDocument, qRgb(60, 110, 190), nullptr},
      // Windows: super-resolution compare, progress, options.
      {"SRCompare_DisplayType_0", EPicto::eSplit, kBlue, "1"},
      {"SRCompare_DisplayType_1", EPicto::eSplit, kBlue, "2"},
      {"SRCompare_DisplayType_2", EPicto::eSplit, kBlue, "3"},
      {"SRCompare_DisplayType_3", EPicto::eSplit, kBlue, "4"},
      {"SRCompare_ZoomMode1", EPicto::eMagnifier, kBlue, "1"},
      {"SRCompare_ZoomMode2", EPicto::eMagnifier, kBlue, "2"},
      {"SRCompare_DisplayQuality", EPicto::eDiamond, kBlue, nullptr},
      {"SRCompare_Radar", EPicto::eTarget, kGreen, nullptr},
      {"SRCompare_Zoom", EPicto::eMagnifier, kGreen, nullptr},
      {"ProgressContinue", EPicto::ePlay, kGreen, nullptr},
      {"ProgressStop", EPicto::eCross, kRed, nullptr},
      {"ProgressWait", EPicto::eClock, kOrange, nullptr},
      {"PfeilRechts", EPicto::eArrowRight, kBlue, nullptr},
      {"RenameExternalEditor", EPicto::eBrush, kBlue, nullptr},
      {"RenameExternalEditorNo", EPicto::eCross, kGrey, nullptr},
      {"SetDefault", EPicto::eReset, kGrey, nullptr},
      // HDR operator dock and panorama viewer.
      {"editExposureLatitude", EPicto::eLayers, kBlue, nullptr},
      {"HDRMode1", EPicto::eLabel, kBlue, "32"},
      {"HDRMode2", EPicto::eLabel, kPurple, "64"},
      {"HDRFusionSum1", EPicto::eLabel, kTeal, "x3"},
      {"HDRFusionSum2", EPicto::eLabel, kTeal, "x5"},
      {"HDRFusionSum3", EPicto::eLabel, kTeal, "x7"},
      {"HDRFusionSharp", EPicto::eDiamond, kTeal, nullptr},
      {"Reset", EPicto::eReset, kBlue, nullptr},
      {"KontextMenuToDefault", EPicto::eReset, kGrey, nullptr},
      {"PluginSendTo", EPicto::eArrowRight, kGreen, nullptr},
      {"PluginCancel", EPicto::eCross, kRed, nullptr},
      {"ExposureSeriesInvertOrder", EPicto::eArrowDown, kBlue, nullptr},
      {"TiefenkarteSpeichern", EPicto::eDisk, kGrey, nullptr},
      {"MouseInvertVertikal", EPicto::eArrowUp, kOrange, nullptr},
      {"MouseInvertHorizontal", EPicto::eArrowRight, kOrange, nullptr},
      // The geometry painter.
      {"GeometryAddPositive", EPicto::ePlus, kGreen, nullptr},
      {"GeometryAddNegative", EPicto::eLabel, kRed, "-"},
      {"GeometryInvert", EPicto::eHalf, kPurple, nullptr},
      {"GeometryDuplicate", EPicto::eStack, kBlue, nullptr},
      {"GeometrySingleDelete", EPicto::eBin, kRed, nullptr},
      {"GeometryInvertAll", EPicto::eHalf, kOrange, "A"},
      {"GeometryShowNone", EPicto::eEyeOff, kGrey, nullptr},
      {"GeometryShowSingle", EPicto::eEye, kBlue, "1"},
      {"GeometryShowAll", EPicto::eEye, kGreen, "A"},
      {"GeometrySelectNext", EPicto::eArrowRight, kBlue, nullptr},
      {"GeometrySelectPrevious", EPicto::eArrowRight, kBlue, nullptr},
      // The crop window.
      {"CropFormatReset", EPicto::eReset, kGrey, nullptr},
      {"CropMode_Center", EPicto::eTarget, kOrange, nullptr},
      {"CropHelplines_None", EPicto::eCross, kGrey, nullptr},
      {"CropHelplines_GoldenerSchnitt", EPicto::eGrid, kOrange, "G"},
      {"CropHelplines_Drittel", EPicto::eGrid, kBlue, "3"},
      {"CropHelplines_GoldenSpiral", EPicto::eWave, kOrange, nullptr},
      {"CropHelpLines_Center", EPicto::eTarget, kBlue, nullptr},
      {"CropHelplines_flipX", EPicto::eArrowRight, kTeal, "X"},
      {"CropHelplines_flipY", EPicto::eArrowUp, kTeal, "Y"},
      {"CropTextBackground", EPicto::eText, kGrey, "B"},
      {"CropTextSmall", EPicto::eText, kBlue, "S"},
      {"CropTextMedium", EPicto::eText, kBlue, "M"},
      {"CropTextLarge", EPicto::eText, kBlue, "L"},
      {"CropTextBottom", EPicto::eArrowDown, kBlue, nullptr},
      {"CropTextTop", EPicto::eArrowUp, kBlue, nullptr},
      // The RAW import options window: continue and the subjects.
      {"Continue", EPicto::ePlay, kGreen, nullptr},
      {"ImageType_01_Landschaft", EPicto::eMountain, qRgb(70, 150, 60), nullptr},
      {"ImageType_02_Architektur", EPicto::eHouse, qRgb(150, 100, 60), nullptr},
      {"ImageType_03_Nachtaufnahme", EPicto::eStar, qRgb(60, 70, 140), nullptr},
      {"ImageType_04_Portrait", EPicto::ePerson, qRgb(210, 150, 110), nullptr},
      {"ImageType_05_Gewoelbe", EPicto::eHouse, qRgb(120, 120, 120), "V"},
      {"ImageType_06_Innenraum", EPicto::eHouse, qRgb(190, 150, 90), "I"},
      {"ImageType_07_Botanik", EPicto::eFlower, qRgb(220, 90, 150), nullptr},
      {"ImageType_08_Gewaesser", EPicto::eDrop, qRgb(60, 130, 200), nullptr},
      {"ImageType_09_Makroaufnahme", EPicto::eMagnifier, qRgb(70, 150, 60), nullptr},
  };
  for (const SPicto& s : icons) {
    QImage img = Canvas();
    QPainter p(&img);
    DrawPicto(p, s);
    p.end();
    // The turn to the right is the left one mirrored.
    if (s.shape == EPicto::eReset && QLatin1String(s.name).endsWith(QLatin1String("Right")))
      img = img.mirrored(true, false);
    if (QLatin1String(s.name).endsWith(QLatin1String("Previous"))) img = img.mirrored(true, false);
    Save(img, QString("%1/%2.png").arg(silk, QLatin1String(s.name)));
  }
}

// The de-ghosting gradient shapes: white where the correction works fully,
// dark where it fades (top, bottom, left, right, centre, edges, vertical and
// horizontal middle band).
static void DeGhostGradients(const QString& silk) {
  for (int k = 0; k < 8; ++k) {
    QImage img = Canvas();
    for (int y = 1; y < 15; ++y)
      for (int x = 1; x < 15; ++x) {
        const float u = (x - 1) / 13.0f, v = (y - 1) / 13.0f;
        const float cx = std::fabs(u - 0.5f) * 2.0f, cy = std::fabs(v - 0.5f) * 2.0f;
        const float w[8] = {1.0f - v,         v,         1.0f - u, u, 1.0f - std::max(cx, cy),
                            std::max(cx, cy), 1.0f - cx, 1.0f - cy};
        const int g = 40 + int(200.0f * std::clamp(w[k], 0.0f, 1.0f));
        img.setPixel(x, y, qRgba(g, g, g, 255));
      }
    QPainter p(&img);
    p.setPen(QColor(30, 30, 30));
    p.drawRect(0, 0, 15, 15);
    p.end();
    Save(img, QString("%1/DeGhostGradient%2.png").arg(silk).arg(k + 1, 2, 10, QLatin1Char('0')));
  }
}

// The compare dock's buttons: a picture split by a line in one of four
// directions (dark before, light after; flipped exchanges them), the flip
// and luminance switches and the three luminance marking modes.
static void CompareIcons(const QString& silk) {
  const QColor before(50, 80, 140), after(150, 190, 240), line(255, 255, 255);
  const char* names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
  for (int o = 0; o < 4; ++o)
    for (bool flipped : {false, true}) {
      QImage img = Canvas();
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      const QRectF r(1.5, 2.5, 13, 11);
      QPolygonF first;
      QLineF split;
      switch (o) {
        case 0:
          first << r.topLeft() << QPointF(8, r.top()) << QPointF(8, r.bottom()) << r.bottomLeft();
          split = QLineF(8, r.top(), 8, r.bottom());
          break;
        case 1:
          first << r.bottomLeft() << r.bottomRight() << QPointF(r.right(), 8) << QPointF(r.left(), 8);
          split = QLineF(r.left(), 8, r.right(), 8);
          break;
        case 2:
          first << r.topLeft() << r.topRight() << r.bottomLeft();
          split = QLineF(r.topRight(), r.bottomLeft());
          break;
        default:
          first << r.bottomLeft() << r.topLeft() << r.bottomRight();
          split = QLineF(r.topLeft(), r.bottomRight());
          break;
      }
      p.setPen(Qt::NoPen);
      p.setBrush(flipped ? before : after);
      p.drawRect(r);
      p.setBrush(flipped ? after : before);
      p.drawPolygon(first);
      p.setPen(QPen(line, 1.5));
      p.drawLine(split);
      p.setPen(Outline(before, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
      p.end();
      Save(img, QString("%1/%2%3.png").arg(silk, QLatin1String(names[o]), flipped ? "Flipped" : ""));
    }
  {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(225, 225, 225), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(2, 5), QPointF(14, 5));
    p.drawLine(QPointF(11, 2), QPointF(14, 5));
    p.drawLine(QPointF(11, 8), QPointF(14, 5));
    p.drawLine(QPointF(2, 11), QPointF(14, 11));
    p.drawLine(QPointF(5, 8), QPointF(2, 11));
    p.drawLine(QPointF(5, 14), QPointF(2, 11));
    p.end();
    Save(img, QString("%1/CompareBufferFlip.png").arg(silk));
  }
  // A grey ramp; the switch shows it whole, the modes hatch the dark and
  // light ends (1), the middle (2) or both ends (3).
  for (int mode = 0; mode <= 3; ++mode) {
    QImage img = Canvas();
    QPainter p(&img);
    QLinearGradient g(1, 0, 15, 0);
    g.setColorAt(0, QColor(10, 10, 10));
    g.setColorAt(1, QColor(245, 245, 245));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(g);
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    p.setPen(QPen(QColor(230, 40, 40), 1.5));
    auto hatch = [&](qreal from, qreal to) {
      for (qreal x = from; x < to; x += 3) p.drawLine(QPointF(x, 12), QPointF(x + 3, 4));
    };
    if (mode == 0) {
      p.setPen(QPen(QColor(230, 40, 40), 2));
      p.drawLine(QPointF(3, 8), QPointF(13, 8));
    }
    if (mode == 1) {
      hatch(1, 5);
      hatch(11, 15);
    }
    if (mode == 2) hatch(5, 11);
    if (mode == 3) {
      hatch(1, 4);
      hatch(12, 15);
    }
    p.end();
    Save(img, mode == 0 ? QString("%1/CompareLuminanceSelectOnOff.png").arg(silk)
                        : QString("%1/CompareLuminanceSelect%2.png").arg(silk).arg(mode));
  }
}

// The pictures of the preset pickers, drawn at the size the buttons show
// them: 88 brightness gradients (80 x 80; the selective painter turns one
// into a mask through its green channel), the two grain samples (504 x 384)
// and one scene per tone-mapping style (360 x 240).
static float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

static void GradientPictures(const QString& silk) {
  const int n = 80;
  for (int k = 0; k < 88; ++k) {
    const int family = k / 8, variant = k % 8;
    const float angle = float(variant) * 3.14159265f / 4.0f;
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Eight centres for the round families: the middle, the four corners'
    // halves and three thirds.
    const float cxs[8] = {0.5f, 0.25f, 0.75f, 0.25f, 0.75f, 0.5f, 0.5f, 0.5f};
    const float cys[8] = {0.5f, 0.25f, 0.25f, 0.75f, 0.75f, 0.33f, 0.67f, 0.9f};
    QImage img(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
        // Position along the direction, 0 at one side and 1 at the other.
        const float t = std::clamp(
            ((u - 0.5f) * dx + (v - 0.5f) * dy) / (std::fabs(dx) * 0.5f + std::fabs(dy) * 0.5f) * 0.5f + 0.5f,
            0.0f, 1.0f);
        const float r = std::hypot(u - cxs[variant], v - cys[variant]) / 0.7071f;
        float g = 0.0f;
        switch (family) {
          case 0: g = t; break;                                  // linear ramp
          case 1: g = Smooth(t); break;                          // soft ramp
          case 2: g = Smooth(t * 2.0f); break;                   // ramp over the first half
          case 3: g = Smooth((t - 0.45f) * 10.0f); break;        // hard edge
          case 4: g = 1.0f - std::fabs(t - 0.5f) * 2.0f; break;  // band through the middle
          case 5: g = std::fabs(t - 0.5f) * 2.0f; break;         // dark band
          case 6: g = 1.0f - Smooth(r * 1.6f); break;            // light spot
          case 7: g = Smooth(r * 1.6f); break;                   // dark spot
          case 8:
            g = 1.0f - Smooth(std::hypot((u - cxs[variant]) * (variant % 2 ? 2.2f : 1.0f),
                                         (v - cys[variant]) * (variant % 2 ? 1.0f : 2.2f)) *
                              2.0f);
            break;                                                                              // ellipse
          case 9: g = 0.5f + 0.5f * std::cos(t * 3.14159265f * float(2 + variant % 4)); break;  // stripes
          default: g = Smooth(std::fabs(t - 0.5f) * 2.0f) * (1.0f - Smooth(r)); break;          // vignetted band
        }
        const int c = int(std::clamp(g, 0.0f, 1.0f) * 255.0f + 0.5f);
        img.setPixel(x, y, qRgba(c, c, c, 255));
      }
    QPainter p(&img);
    p.setPen(QColor(60, 60, 60));
    p.drawRect(0, 0, n - 1, n - 1);
    p.end();
    Save(img, QString("%1/Gradient%2.png").arg(silk).arg(k + 1, 2, 10, QLatin1Char('0')));
  }
}

// A fixed pseudo-random sequence, so the pictures come out the same each run.
static quint32 NextRandom(quint32& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

static void GrainPictures(const QString& silk) {
  const int w = 504, h = 384;
  for (int kind = 0; kind < 2; ++kind) {
    // Noise at the grain's size: single pixels (fine) or blobs of about 4 px.
    const int cell = kind == 0 ? 1 : 4;
    const int gw = w / cell + 2, gh = h / cell + 2;
    std::vector<float> noise(size_t(gw) * size_t(gh));
    quint32 state = 12345u + quint32(kind);
    for (float& f : noise) f = float(NextRandom(state) % 1000u) / 1000.0f - 0.5f;
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // A soft photo-like backdrop: sky to ground.
        const float v = float(y) / h, u = float(x) / w;
        float base = 0.75f - 0.45f * v + 0.08f * std::sin(u * 6.0f);
        const float fx = float(x) / cell, fy = float(y) / cell;
        const int ix = int(fx), iy = int(fy);
        const float ax = fx - ix, ay = fy - iy;
        auto at = [&](int i, int j) { return noise[size_t(j) * size_t(gw) + size_t(i)]; };
        const float grain = (at(ix, iy) * (1 - ax) + at(ix + 1, iy) * ax) * (1 - ay) +
                            (at(ix, iy + 1) * (1 - ax) + at(ix + 1, iy + 1) * ax) * ay;
        base += grain * (kind == 0 ? 0.22f : 0.30f);
        const int c = int(std::clamp(base, 0.0f, 1.0f) * 255.0f);
        img.setPixel(x, y, qRgba(std::min(255, c + 6), c, std::max(0, c - 6), 255));
      }
    Save(img, QString("%1/graindefault_%2.png").arg(silk).arg(kind + 1, 2, 10, QLatin1Char('0')));
  }
}

static void ToneMappingStylePictures(const QString& silk) {
  const int w = 360, h = 240;
  // The scene in linear light: bright sky with a sun, dark hills, a lake.
  auto scene = [&](int x, int y, float rgb[3]) {
    const float u = float(x) / w, v = float(y) / h;
    const float hill = 0.55f + 0.08f * std::sin(u * 7.0f) + 0.05f * std::sin(u * 17.0f + 1.0f);
    const float sun = std::exp(-(std::pow(u - 0.72f, 2.0f) + std::pow(v - 0.25f, 2.0f)) * 160.0f);
    if (v < hill) {
      rgb[0] = 0.55f + 0.4f * v + 3.0f * sun;
      rgb[1] = 0.65f + 0.25f * v + 2.6f * sun;
      rgb[2] = 0.95f - 0.2f * v + 1.8f * sun;
    } else if (v < 0.8f) {
      const float shade = 0.08f + 0.1f * std::sin(u * 40.0f + v * 30.0f) * 0.5f;
      rgb[0] = shade * 0.8f;
      rgb[1] = shade * 1.3f + 0.05f;
      rgb[2] = shade * 0.6f;
    } else {
      rgb[0] = 0.25f + 0.6f * sun;
      rgb[1] = 0.35f + 0.5f * sun;
      rgb[2] = 0.55f + 0.3f * sun;
    }
  };
  for (int style = 0; style < 5; ++style) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float c[3];
        scene(x, y, c);
        const float lum = 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2];
        for (float& ch : c) {
          switch (style) {
            case 0:
              ch = ch / (1.0f + ch);
              ch *= 1.5f;
              break;                                                      // natural
            case 1: ch = std::pow(ch / (1.0f + ch), 0.8f) * 1.3f; break;  // balanced
            case 2:
              ch = lum + (ch - lum) * 1.8f;
              ch = ch / (1.0f + ch) * 1.6f;
              break;                                                                              // vivid
            case 3: ch = std::pow(std::clamp(ch / (0.6f + ch), 0.0f, 1.0f), 1.6f) * 1.4f; break;  // dramatic
            default:
              ch = std::floor(std::clamp(ch / (1.0f + ch) * 1.5f, 0.0f, 1.0f) * 5.0f) / 4.0f;
              break;  // artistic
          }
        }
        if (style == 4) {  // a warm tone over the posterised picture
          c[0] = std::min(1.0f, c[0] * 1.1f + 0.05f);
          c[2] *= 0.8f;
        }
        img.setPixel(x, y,
                     qRgba(int(std::clamp(c[0], 0.0f, 1.0f) * 255), int(std::clamp(c[1], 0.0f, 1.0f) * 255),
                           int(std::clamp(c[2], 0.0f, 1.0f) * 255), 255));
      }
    Save(img, QString("%1/TMStyle%2.png").arg(silk).arg(style + 1, 2, 10, QLatin1Char('0')));
  }
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const QString silk = dir + "/silk/16x16";
  QDir().mkpath(dir + "/program");
  for (int size : {16, 32, 48, 64, 128, 256}) ProgramIcon(dir, size);

  // Check boxes: normal, hover, pressed, disabled.
  struct {
    const char* variant;
    QColor frame, face, tick;
  } boxes[] = {
      {"", QColor(40, 40, 40), QColor(230, 230, 230), QColor(60, 140, 40)},
      {"_hover", QColor(89, 176, 47), QColor(245, 245, 245), QColor(70, 160, 50)},
      {"_pressed", QColor(40, 40, 40), QColor(200, 200, 200), QColor(50, 120, 30)},
      {"_disabled", QColor(110, 110, 110), QColor(160, 160, 160), QColor(110, 110, 110)},
  };
  for (const auto& b : boxes) {
    CheckBox(dir, true, b.variant, b.frame, b.face, b.tick);
    CheckBox(dir, false, b.variant, b.frame, b.face, b.tick);
  }

  ComboArrow(dir, "combobox_downarrow", QColor(220, 220, 220), false);
  ComboArrow(dir, "combobox_downarrow_on", QColor(240, 240, 240), true);
  ComboArrow(dir, "combobox_downarrow_disabled", QColor(120, 120, 120), false);
  ComboArrow(dir, "combobox_downarrow_on_disabled", QColor(120, 120, 120), true);

  Arrow(dir, "CollapsableArrowUp", true, QColor(200, 200, 200));
  Arrow(dir, "CollapsableArrowDown", false, QColor(200, 200, 200));
  Arrow(dir, "CollapsableArrowUp_Changed", true, QColor(235, 150, 40));
  Arrow(dir, "CollapsableArrowDown_Changed", false, QColor(235, 150, 40));

  // Font sizes: a letter A growing with the level.
  for (int level = 1; level <= 5; ++level) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f;
    f.setPixelSize(6 + 2 * level);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 60, 120));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "A");
    p.end();
    Save(img, QString("%1/FontSize%2.png").arg(silk).arg(level));
  }

  // Preset schemes: a swatch of the scheme's base colour with its text shade.
  const int bases[12][3] = {{88, 85, 101},   {100, 97, 75},   {85, 85, 85},    {191, 191, 191},
                            {79, 79, 100},   {100, 69, 69},   {100, 84, 70},   {76, 120, 158},
                            {196, 213, 213}, {214, 214, 193}, {127, 127, 127}, {85, 100, 85}};
  for (int i = 0; i < 12; ++i) {
    QImage img = Canvas();
    QPainter p(&img);
    const QColor base(bases[i][0], bases[i][1], bases[i][2]);
    p.setPen(QColor(30, 30, 30));
    p.setBrush(base);
    p.drawRect(1, 1, 13, 13);
    p.fillRect(3, 3, 10, 3, base.lighter(140));
    p.end();
    Save(img, QString("%1/StyleSheet%2.png").arg(silk).arg(i + 1));
  }

  Pictograms(silk);
  DeGhostGradients(silk);
  CompareIcons(silk);
  GradientPictures(silk);
  GrainPictures(silk);
  ToneMappingStylePictures(silk);
  return 0;
}
