// The `.cube` 3D LUT reader: the accepted subset of the text format, read in
// two passes (the size, then title and data lines).
#include <QFile>
#include <QByteArray>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/taskpool.h"
#include "operators/colour/lut.h"

namespace {

// Calls line(view) for every line; "\n" and "\r\n" end a line. Empty lines
// and comments ("#" first) are skipped.
template <class F>
void ForEachLine(std::string_view text, F&& line) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(pos, end - pos);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    pos = end + 1;
    if (l.empty() || l.front() == '#') continue;
    line(l);
  }
}

// The line without every `keyword` and every double quote.
std::string Strip(std::string_view l, std::string_view keyword) {
  std::string s(l);
  for (size_t at; (at = s.find(keyword)) != std::string::npos;) s.erase(at, keyword.size());
  std::string out;
  for (char c : s)
    if (c != '"') out.push_back(c);
  return out;
}

// C-locale number of a text; 0 when it is none.
long ReadInt(const std::string& s) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str()) return 0;
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  return *end ? 0 : v;
}
float ReadFloat(std::string_view t) {
  char buf[64];
  const size_t n = t.size() < sizeof(buf) - 1 ? t.size() : sizeof(buf) - 1;
  std::memcpy(buf, t.data(), n);
  buf[n] = 0;
  // strtod follows the C locale's point, which the engine never changes.
  char* end = nullptr;
  const double v = std::strtod(buf, &end);
  if (end == buf) return 0.0f;
  while (*end == ' ' || *end == '\t') ++end;
  // Trailing text or a value beyond float range (inf, nan) reads as 0.
  if (*end || !(std::fabs(v) <= 3.0e38)) return 0.0f;
  return float(v);
}

bool IsDataLine(std::string_view l) {
  if (l[0] == '0' || l[0] == '1') return true;
  return l.size() > 1 && l[0] == '-' && (l[1] == '0' || l[1] == '1');
}

// Three values separated by single blanks; a line without a blank gives
// the whole line to all three.
void ReadEntry(std::string_view l, float* rgb) {
  std::string_view v[3];
  std::string_view rest = l;
  for (int k = 0; k < 3; ++k) {
    const size_t b = rest.find(' ');
    if (b == std::string_view::npos) {
      v[k] = rest;
    } else {
      v[k] = rest.substr(0, b);
      if (k < 2) rest = rest.substr(b + 1);
    }
  }
  for (int k = 0; k < 3; ++k) rgb[k] = ReadFloat(v[k]);
}

}  // namespace

bool MP_ReadCubeLUT(const char* text, size_t length, float* lut, int* size, char* title, size_t titleCapacity) {
  const std::string_view t(text ? text : "", text ? length : 0);
  long n = 0;
  ForEachLine(t, [&n](std::string_view l) {
    if (l.find("LUT_3D_SIZE") != std::string_view::npos) n = ReadInt(Strip(l, "LUT_3D_SIZE "));
  });
  if (size) *size = n < 0 || n > 1000000 ? 0 : int(n);
  // A size outside 2..64 would index the table negatively or past its end.
  if (n < 2 || n > MP_CUBE_MAX_SIZE || !lut) return false;
  size_t stored = 0;
  ForEachLine(t, [&](std::string_view l) {
    if (l.find("TITLE") != std::string_view::npos) {
      if (title && titleCapacity) {
        const std::string s = Strip(l, "TITLE ");
        const size_t c = s.size() < titleCapacity - 1 ? s.size() : titleCapacity - 1;
        std::memcpy(title, s.data(), c);
        title[c] = 0;
      }
    } else if (l.find("LUT_3D_SIZE") != std::string_view::npos) {
      // the size pass already took the last one
    } else if (IsDataLine(l) && stored < MP_CUBE_MAX_ENTRIES) {
      ReadEntry(l, lut + 3 * stored);
      ++stored;
    }
  });
  return true;
}

bool MP_ReadCubeLUTFile(const char* path, float* lut, int* size, char* title, size_t titleCapacity) {
  MP_Log("LoadLUTFromFile: %s\n", path ? path : "");
  if (size) *size = 0;
  if (!path) return false;
  QFile f(QString::fromLocal8Bit(path));
  // 64^3 lines of a few dozen bytes: far below this bound.
  constexpr qint64 kMaxBytes = qint64(256) << 20;
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxBytes) return false;
  const QByteArray bytes = f.readAll();
  return MP_ReadCubeLUT(bytes.constData(), size_t(bytes.size()), lut, size, title, titleCapacity);
}
