// Draws the kit's own icons (those the silk set has no counterpart for) and
// the program's icon (program/vexo_<size>.png, installed into the user's
// hicolor theme at start-up) into the folders given on the command line.
// Run once by hand when an icon changes:
//   g++ -std=c++17 -fPIC make_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_icons
//   QT_QPA_PLATFORM=offscreen /tmp/make_icons resources/icons
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

static QImage Canvas(int w = 16, int h = 16) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

static void Save(const QImage& img, const QString& path) { img.save(path, "PNG"); }

static void CheckBox(const QString& dir, bool checked, const char* variant, QColor frame, QColor face, QColor tick) {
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

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const QString silk = dir + "/silk/16x16";
  QDir().mkpath(dir + "/program");
  for (int size : {16, 32, 48, 64, 128, 256}) ProgramIcon(dir, size);

  // Check boxes: normal, hover, pressed, disabled.
  struct { const char* variant; QColor frame, face, tick; } boxes[] = {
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
  const int bases[12][3] = {{88, 85, 101}, {100, 97, 75}, {85, 85, 85}, {191, 191, 191},
                            {79, 79, 100}, {100, 69, 69}, {100, 84, 70}, {76, 120, 158},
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
  return 0;
}
