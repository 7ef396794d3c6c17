#include "export/animation.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

int AnimationSplitColumn(int frame, int width) {
  if (frame >= 1 && frame <= 4) return int(int64_t(width) * frame / 5);
  if (frame >= 10 && frame <= 13) return int(int64_t(width) * (frame - 9) / 5);
  return 0;
}

void ComposeAnimationFrame(int frame, const uint16_t* before, const uint16_t* after, int width, int height,
                           uint16_t* out) {
  const bool afterRight = frame >= 5;  // frames 5..13 show the after image right of the split
  const uint16_t* left = afterRight ? before : after;
  const uint16_t* right = afterRight ? after : before;
  const size_t c = size_t(AnimationSplitColumn(frame, width));
  const size_t row = size_t(width) * 3;
  for (int y = 0; y < height; ++y) {
    const size_t o = size_t(y) * row;
    if (c > 0) std::memcpy(out + o, left + o, c * 6);
    std::memcpy(out + o + c * 3, right + o + c * 3, (size_t(width) - c) * 6);
  }
}

QSize WebAnimationFrameSize(int width, int height) {
  if (width < height && height > 1024) return QSize(int(float(width) * 1024.0f / float(height)), 1024);
  if (width > 1280) return QSize(1280, int(float(height) * 1280.0f / float(width)));
  return QSize(width, height);
}

QRect MoviePictureRect(int width, int height) {
  int w = kMovieWidth;
  int h = int(float(height) * 800.0f / float(width));
  if (h > kMovieHeight) {
    w = int(800.0f * 600.0f / float(h));
    h = kMovieHeight;
  }
  return QRect((kMovieWidth - w) / 2, (kMovieHeight - h) / 2, w, h);
}

QString AnimationCaption(const QString& title, const QString& author) {
  if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
  return title.isEmpty() ? author : title;
}

QString AnimationStampDate(const QDate& d) {
  return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}
QString AnimationStampTime(const QTime& t) { return t.toString().remove(QLatin1Char(':')); }

namespace {

// HTML-escaped, with every character beyond ASCII as a character reference.
QByteArray Html(const QString& text) {
  const QString escaped = text.toHtmlEscaped();
  QByteArray out;
  for (const char32_t c : escaped.toUcs4()) {
    if (c < 0x80) out += char(c);
    else out += "&#" + QByteArray::number(uint(c)) + ';';
  }
  return out;
}

constexpr const char* kScript[] = {
    "<SCRIPT language=\"JavaScript\">;",
    "var DelayMs = 1000;",
    "var AnimationArr = new Array ();",
    "    AnimationArr[0] = new Array ();",
    "    AnimationArr[0][1] = 14;",
    "    AnimationArr[0][2] = 0;",
    "    AnimationArr[0][3] = null;",
    "function StartAnimation() {",
    "    for (var i = 0; i < AnimationArr.length; i++)",
    "        Next(i);",
    "}",
    "function ShowImage(idx) {",
    "    var ImageAnimator = window.document.getElementById(\"Animation\");",
    "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
    "    ImageAnimator.onload = NextImage;",
    "    ImageAnimator.src = CurrentImage.src;",
    "}",
    "function Next(idx) {",
    "    AnimationArr[idx][2]++;",
    "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
    "        AnimationArr[idx][2] = 0;",
    "    ShowImage(idx);",
    "}",
    "function NextImage(idx) {",
    "    if (isNaN(parseInt(idx)))",
    "        idx = 0;",
    "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
    "}",
    "</SCRIPT>",
    "<style>",
    "    BR.clear {",
    "        height: 2px;",
    "        font-size: 2px;",
    "        clear: both;",
    "    }",
    "    #LoadAllImages {",
    "        display: none;",
    "    }",
    "    #ImageStart {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "    }",
    "    #resolution {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "        display: none;",
    "    }",
    "</style>",
    "</head>",
    "<body bgcolor=\"#272727\">",
    "<font face=Arial,Verdana>",
};

constexpr const char* kPicture[] = {
    "<div id=\"frame\">",
    " <br class=\"clear\" />",
    " <div id=\"content\">",
    "  <br class=\"clear\"/>",
    "  <div id=\"images-container\">",
    "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" valign=\"top\" /></div>",
    "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>",
    "    <br class=\"clear\"/>",
    "  </div>",
    " <br class=\"clear\"/>",
    " </div>",
    " <br class=\"clear\"/>",
    "</div>",
};

constexpr const char* kEnd[] = {
    "</font>",
    "</body>",
    "<SCRIPT language=\"JavaScript\">",
    "    window.onload = function() \t{",
    "        StartAnimation();",
    "    }",
    "</SCRIPT>",
    "</html>",
};

}  // namespace

QByteArray WebAnimationHtml(const SWebPageTexts& t) {
  QByteArray page;
  auto line = [&page](const QByteArray& text) { page += text + '\n'; };
  line(
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
  line("<head>");
  const QByteArray title =
      Html(QStringLiteral("%1 %2 - %3").arg(t.programName, t.proName, QStringLiteral("V3.31.04132")));
  line(" <title>" + title + "</title>");
  for (const char* l : kScript) line(l);
  if (!t.caption.isEmpty()) line(" <font size=\"6\" color=\"#cfcfcf\"> " + Html(t.caption) + "</br>");
  for (const char* l : kPicture) line(l);
  QByteArray preload = "<div id=\"LoadAllImages\">";
  for (int n = 0; n < kAnimationFrameCount; ++n)
    preload += " <img src=\"ImageSequence/" + QString::asprintf("%04d", n).toLatin1() + ".jpg\" id=\"FP" +
               QByteArray::number(n) + "\"/>";
  line(preload + "</div>");
  line(" <font size=\"4\" color=\"#cfcfcf\">" + Html(t.when.date().toString()) + ", " +
       Html(t.when.time().toString()) + "</font></br></br>");
  if (t.homepage.isEmpty())  // no homepage set: the name without a link
    line(" <font size=\"5\" color=\"#cfcfcf\">" + Html(t.createdWith) + " " + title + "</font></br>");
  else
    line(" <font size=\"5\" color=\"#cfcfcf\">" + Html(t.createdWith) + " <a href=\"http://" + Html(t.homepage) +
         "\">" + title + "</a></font></br>");
  for (const char* l : kEnd) line(l);
  return page;
}

bool WriteWebAnimationHtml(const QString& path, const SWebPageTexts& texts) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray page = WebAnimationHtml(texts);
  if (file.write(page) != page.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString MovieFileName(const QString& chosen) {
  return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}

namespace {

// Big-endian atom writing.
class CAtomWriter {
 public:
  void u8(uint8_t v) { m_bytes += char(v); }
  void u16(uint16_t v) {
    u8(uint8_t(v >> 8));
    u8(uint8_t(v));
  }
  void u32(uint32_t v) {
    u16(uint16_t(v >> 16));
    u16(uint16_t(v));
  }
  void type(const char* fourcc) { m_bytes.append(fourcc, 4); }
  void zeros(int n) { m_bytes.append(n, '\0'); }
  void bytes(const char* data, int n) { m_bytes.append(data, n); }
  // Opens an atom; close() fills in its size.
  int open(const char* fourcc) {
    const int at = int(m_bytes.size());
    u32(0);
    type(fourcc);
    return at;
  }
  void close(int at) { qToBigEndian<uint32_t>(uint32_t(m_bytes.size() - at), m_bytes.data() + at); }
  void matrix() {
    for (uint32_t v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u}) u32(v);
  }
  const QByteArray& result() const { return m_bytes; }

 private:
  QByteArray m_bytes;
};

// Movie and media clocks: 1000 units a second for the movie, 1024 for the
// media with one frame of 1024 units a second, so both last 14 seconds.
constexpr uint32_t kMovieTimeScale = 1000;
constexpr uint32_t kMovieDuration = 14000;
constexpr uint32_t kMediaTimeScale = 1024;
constexpr uint32_t kSampleDuration = 1024;
constexpr uint32_t kMediaDuration = kSampleDuration * kAnimationFrameCount;
static_assert(uint64_t(kMediaDuration) * kMovieTimeScale == uint64_t(kMovieDuration) * kMediaTimeScale);

}  // namespace

QByteArray MovieHeader(uint32_t frameBytes) {
  CAtomWriter w;
  w.u32(20);
  w.type("ftyp");
  w.type("qt  ");
  w.u32(0x00000200);
  w.type("qt  ");
  w.u32(8);
  w.type("wide");
  w.u32(frameBytes + 8);
  w.type("mdat");
  return w.result();
}

QByteArray MovieAtom(const std::array<uint32_t, kAnimationFrameCount>& sizes) {
  CAtomWriter w;
  const int moov = w.open("moov");
  {
    const int a = w.open("mvhd");
    w.u32(0);  // version and flags
    w.u32(0);
    w.u32(0);
    w.u32(kMovieTimeScale);
    w.u32(kMovieDuration);
    w.u32(0x00010000);
    w.u16(0x0100);
    w.zeros(10);
    w.matrix();
    w.zeros(24);  // preview time .. current time
    w.u32(2);     // next track ID
    w.close(a);
  }
  const int trak = w.open("trak");
  {
    const int a = w.open("tkhd");
    w.u32(3);  // version 0, flags 3
    w.u32(0);
    w.u32(0);
    w.u32(1);  // track ID
    w.zeros(4);
    w.u32(kMovieDuration);
    w.zeros(8);
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.zeros(2);
    w.matrix();
    w.u32(0x03200000);
    w.u32(0x02580000);
    w.close(a);
  }
  {
    const int edts = w.open("edts");
    const int a = w.open("elst");
    w.u32(0);
    w.u32(1);
    w.u32(kMovieDuration);
    w.u32(0);
    w.u32(0x00010000);
    w.close(a);
    w.close(edts);
  }
  const int mdia = w.open("mdia");
  {
    const int a = w.open("mdhd");
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(kMediaTimeScale);
    w.u32(kMediaDuration);
    w.u16(0);
    w.u16(0);
    w.close(a);
  }
  auto handler = [&w](const char* component, const char* subtype, const char* name) {
    const int a = w.open("hdlr");
    w.u32(0);
    w.type(component);
    w.type(subtype);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    const int n = int(std::strlen(name));
    w.u8(uint8_t(n));
    w.bytes(name, n);
    w.close(a);
  };
  handler("mhlr", "vide", "VideoHandler");
  const int minf = w.open("minf");
  {
    const int a = w.open("vmhd");
    w.u32(1);
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.u16(0);
    w.close(a);
  }
  handler("dhlr", "url ", "DataHandler");
  {
    const int dinf = w.open("dinf");
    const int dref = w.open("dref");
    w.u32(0);
    w.u32(1);
    w.u32(12);
    w.type("url ");
    w.u32(1);  // version 0, flags 1: data in this file
    w.close(dref);
    w.close(dinf);
  }
  const int stbl = w.open("stbl");
  {
    const int stsd = w.open("stsd");
    w.u32(0);
    w.u32(1);
    const int entry = w.open("jpeg");
    w.zeros(6);
    w.u16(1);
    w.u16(0);
    w.u16(0);
    w.type("FFMP");
    w.u32(512);
    w.u32(512);
    w.u16(kMovieWidth);
    w.u16(kMovieHeight);
    w.u32(0x00480000);
    w.u32(0x00480000);
    w.u32(0);
    w.u16(1);
    w.zeros(32);
    w.u16(24);
    w.u16(0xFFFF);
    w.close(entry);
    w.close(stsd);
  }
  {
    const int a = w.open("stts");
    w.u32(0);
    w.u32(1);
    w.u32(kAnimationFrameCount);
    w.u32(kSampleDuration);
    w.close(a);
  }
  {
    const int a = w.open("stsc");
    w.u32(0);
    w.u32(1);
    w.u32(1);
    w.u32(kAnimationFrameCount);
    w.u32(1);
    w.close(a);
  }
  {
    const int a = w.open("stsz");
    w.u32(0);
    w.u32(0);
    w.u32(kAnimationFrameCount);
    for (uint32_t s : sizes) w.u32(s);
    w.close(a);
  }
  {
    const int a = w.open("stco");
    w.u32(0);
    w.u32(1);
    w.u32(36);
    w.close(a);
  }
  w.close(stbl);
  w.close(minf);
  w.close(mdia);
  w.close(trak);
  {
    const int udta = w.open("udta");
    const int a = w.open("\xA9swr");
    w.u16(13);
    w.u16(0x55C4);
    w.bytes("Lavf55.16.102", 13);
    w.close(a);
    w.close(udta);
  }
  w.close(moov);
  return w.result();
}

bool WriteAnimationMovie(const QString& path, const QStringList& frameFiles) {
  std::array<uint32_t, kAnimationFrameCount> sizes{};
  QList<QByteArray> frames;
  uint32_t total = 0;
  for (int i = 0; i < kAnimationFrameCount; ++i) {
    QByteArray bytes;
    if (i < frameFiles.size()) {
      QFile f(frameFiles[i]);
      if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    }
    sizes[size_t(i)] = uint32_t(bytes.size());
    total += uint32_t(bytes.size());
    frames << bytes;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  bool ok = file.write(MovieHeader(total)) == 36;
  for (const QByteArray& f : frames) ok = ok && file.write(f) == f.size();
  const QByteArray moov = MovieAtom(sizes);
  ok = ok && file.write(moov) == moov.size();
  if (!ok) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
