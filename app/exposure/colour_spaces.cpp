#include "exposure/colour_spaces.h"

using std::size_t;

namespace {

struct SSpace {
  double rx, ry, gx, gy, bx, by;
  double wx, wy, wz;  // reference white, XYZ with Y = 1
};

constexpr double D65[3] = {0.95047, 1.0, 1.08883};
constexpr double D50[3] = {0.96422, 1.0, 0.82521};
constexpr double C[3] = {0.98074, 1.0, 1.18232};
constexpr double E[3] = {1.0, 1.0, 1.0};

#define W(x) x[0], x[1], x[2]
// Published primaries (x, y) and reference whites of the sixteen spaces.
constexpr SSpace kSpaces[MP_COLOUR_SPACE_COUNT] = {
    {0.64, 0.33, 0.30, 0.60, 0.15, 0.06, W(D65)},              // sRGB
    {0.64, 0.33, 0.21, 0.71, 0.15, 0.06, W(D65)},              // Adobe RGB (1998)
    {0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, W(D50)},  // ProPhoto RGB
    {0.625, 0.34, 0.28, 0.595, 0.155, 0.07, W(D65)},           // Apple RGB
    {0.7347, 0.2653, 0.215, 0.775, 0.13, 0.035, W(D50)},       // Best RGB
    {0.735, 0.265, 0.115, 0.826, 0.157, 0.018, W(D50)},        // Wide Gamut RGB
    {0.63, 0.34, 0.295, 0.605, 0.15, 0.075, W(D50)},           // ColorMatch RGB
    {0.67, 0.33, 0.21, 0.71, 0.14, 0.08, W(C)},                // NTSC RGB
    {0.64, 0.33, 0.29, 0.60, 0.15, 0.06, W(D65)},              // PAL/SECAM RGB
    {0.6888, 0.3112, 0.1986, 0.7551, 0.1265, 0.0352, W(D50)},  // Beta RGB
    {0.64, 0.33, 0.28, 0.65, 0.15, 0.06, W(D65)},              // Bruce RGB
    {0.735, 0.265, 0.274, 0.717, 0.167, 0.009, W(E)},          // CIE RGB
    {0.696, 0.30, 0.215, 0.765, 0.13, 0.035, W(D50)},          // Don RGB 4
    {0.67, 0.33, 0.21, 0.71, 0.14, 0.08, W(D50)},              // ECI RGB
    {0.695, 0.305, 0.26, 0.70, 0.11, 0.005, W(D50)},           // Ekta Space PS5
    {0.63, 0.34, 0.31, 0.595, 0.155, 0.07, W(D65)},            // SMPTE-C RGB
};
#undef W

using M3 = double[3][3];

void Mul(const M3 a, const M3 b, M3 out) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

void Invert(const M3 m, M3 out) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  out[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
  out[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
  out[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
  out[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
  out[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
  out[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
  out[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
  out[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
  out[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
}

std::array<float, 9> Build(const SSpace& s) {
  // RGB -> XYZ from the primaries, scaled so that RGB white is the space's white.
  const double xs[3] = {s.rx, s.gx, s.bx}, ys[3] = {s.ry, s.gy, s.by};
  M3 p;
  for (int c = 0; c < 3; ++c) {
    p[0][c] = xs[c] / ys[c];
    p[1][c] = 1.0;
    p[2][c] = (1.0 - xs[c] - ys[c]) / ys[c];
  }
  M3 pi;
  Invert(p, pi);
  const double wt[3] = {s.wx, s.wy, s.wz};
  double sc[3];
  for (int i = 0; i < 3; ++i) sc[i] = pi[i][0] * wt[0] + pi[i][1] * wt[1] + pi[i][2] * wt[2];
  M3 m;
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) m[i][c] = p[i][c] * sc[c];
  // Bradford adaptation from the space's white to D50.
  const M3 b = {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}};
  M3 bi;
  Invert(b, bi);
  double src[3], dst[3];
  for (int i = 0; i < 3; ++i) {
    src[i] = b[i][0] * wt[0] + b[i][1] * wt[1] + b[i][2] * wt[2];
    dst[i] = b[i][0] * D50[0] + b[i][1] * D50[1] + b[i][2] * D50[2];
  }
  M3 d = {{dst[0] / src[0], 0, 0}, {0, dst[1] / src[1], 0}, {0, 0, dst[2] / src[2]}};
  M3 t1, adapt, out;
  Mul(d, b, t1);
  Mul(bi, t1, adapt);
  Mul(adapt, m, out);
  std::array<float, 9> r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[size_t(i * 3 + j)] = float(out[i][j]);
  return r;
}

struct STable {
  std::array<std::array<float, 9>, MP_COLOUR_SPACE_COUNT> spaces;
  STable() {
    for (int i = 0; i < MP_COLOUR_SPACE_COUNT; ++i) spaces[size_t(i)] = Build(kSpaces[i]);
  }
};

}  // namespace

const std::array<float, 9>& ColourSpaceToXYZ(int index) {
  static const STable table;
  if (index < 0 || index >= MP_COLOUR_SPACE_COUNT) index = 0;
  return table.spaces[size_t(index)];
}

const std::array<float, 9>& XYZToSRGB() {
  static const std::array<float, 9> m = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                                         0.0334540f, 0.0719453f,  -0.2289914f, 1.4052427f};
  return m;
}
