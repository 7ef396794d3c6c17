#include "superresolution/sr_settings.h"

#include <cmath>
#include <cstdio>

#include "core/taskpool.h"

SRSettings g_SR;

namespace {

// Start values at engine start. The render's own values start neutral.
SRSettings StartSettings() {
  SRSettings s{};
  s.zoom = 1.0f;
  s.tone = 0.5f;
  s.saturation = 0.5f;
  s.recalcTable = 1;
  s.progressId = 28;

  s.mode = 0;
  s.patchtype = 0;
  s.SRpds = 0;
  s.gammaadaptive = 0;
  s.SRpmthd = 0;
  s.SRpmthm = 0;
  s.SRpmal = 0;
  s.denoisealias = 0;
  s.qualityalias = 2;
  s.SRpdn = 0.0f;
  s.SRpdnv = 0.22f;
  s.SRrefl = 0;
  s.SRrskp = 1;
  s.SRpapr = 0;
  s.SRpgpd = 0;
  s.materials = 0;
  s.SRpfcd = 512;
  s.SRpfcf = 0.008f;
  s.gammaalias = 1;
  s.gammaaliasps = 99;
  s.SRmse = 16384;
  s.SRmset = 32768;
  s.SReq = 768;
  s.SRbc = 25;
  s.SRpr = 0xF800;
  s.SRprPair = 0xF800u * 0x10001u;
  s.slotCount = SR_SLOTS_F800;
  s.SRpclen = -1;
  s.SRpcbit = 6;
  s.SRpcmp = 200;
  s.SRavg = 255;
  s.SRpm = 1;
  s.SRpmt = 1;
  s.SRmet1 = 2.0f;
  s.SRmet2 = 1.5f;
  s.SRpstm = 100;
  s.SRpstp = 0.5f;
  s.SRbps = 0;
  s.SRbpgs = 1;
  s.SRibpgs = 1;
  s.SRbpvh = 255;
  s.SRbpvl = 0;
  s.SRbppw = 0;
  s.SRbpbw = 1;
  s.SRbpbm = 1;
  s.SRbpty = 1;
  s.renderSource = nullptr;
  s.renderSourceWidth = 0;
  s.renderSourceHeight = 0;
  s.patchThreadCount = 32;
  return s;
}

struct StartUp {
  StartUp() { g_SR = StartSettings(); }
} g_startUp;

// One line of the dump: name, how the value is printed, and where it lives.
enum class DumpFormat { Float, Int, Hex, Power, Fixed42, Fixed53, Fixed31 };

struct DumpLine {
  const char* name;
  DumpFormat format;
  int SRSettings::*intField;
  float SRSettings::*floatField;
};

constexpr DumpLine I(const char* n, int SRSettings::*f, DumpFormat fmt = DumpFormat::Int) {
  return {n, fmt, f, nullptr};
}
constexpr DumpLine F(const char* n, float SRSettings::*f, DumpFormat fmt = DumpFormat::Float) {
  return {n, fmt, nullptr, f};
}

constexpr DumpLine kDump[] = {
    F("zoom", &SRSettings::zoom),
    F("tone", &SRSettings::tone),
    F("saturation", &SRSettings::saturation),
    F("artifacts", &SRSettings::artifacts),
    F("sharpen", &SRSettings::sharpen),
    I("sharpenlocal", &SRSettings::sharpenlocal),
    I("sharpenodrv", &SRSettings::sharpenodrv),
    F("contrast", &SRSettings::contrast),
    F("grain", &SRSettings::grain),
    I("grainspace", &SRSettings::grainspace),
    F("maskedgrain", &SRSettings::maskedgrain),
    I("maskedgraintx", &SRSettings::maskedgraintx),
    I("mode", &SRSettings::mode),
    I("patchtype", &SRSettings::patchtype),
    I("searchtype", &SRSettings::searchtype),
    I("denoisealias", &SRSettings::denoisealias),
    I("qualityalias", &SRSettings::qualityalias),
    I("gammaalias", &SRSettings::gammaalias),
    I("gammaadaptive", &SRSettings::gammaadaptive, DumpFormat::Hex),
    I("gammaaliasps", &SRSettings::gammaaliasps),
    I("symalias", &SRSettings::symalias, DumpFormat::Power),
    I("multiexp", &SRSettings::multiexp, DumpFormat::Power),
    I("subpixel", &SRSettings::subpixel),
    I("colornorm", &SRSettings::colornorm),
    F("SRpdn", &SRSettings::SRpdn, DumpFormat::Fixed42),
    F("SRpdnv", &SRSettings::SRpdnv, DumpFormat::Fixed42),
    I("SRpclen", &SRSettings::SRpclen),
    I("SRpcbit", &SRSettings::SRpcbit),
    I("SRpcmp", &SRSettings::SRpcmp),
    I("SRpmthd", &SRSettings::SRpmthd),
    I("SRpmthm", &SRSettings::SRpmthm),
    I("SRpmal", &SRSettings::SRpmal),
    I("SRpds", &SRSettings::SRpds),
    I("SRpfcd", &SRSettings::SRpfcd, DumpFormat::Hex),
    F("SRpfcf", &SRSettings::SRpfcf, DumpFormat::Fixed53),
    I("SRmse", &SRSettings::SRmse, DumpFormat::Hex),
    I("SRmset", &SRSettings::SRmset, DumpFormat::Hex),
    I("SReq", &SRSettings::SReq, DumpFormat::Hex),
    I("SRbc", &SRSettings::SRbc),
    I("SRpr", &SRSettings::SRpr, DumpFormat::Hex),
    I("SRavg", &SRSettings::SRavg),
    I("SRrefl", &SRSettings::SRrefl),
    I("SRrskp", &SRSettings::SRrskp),
    I("SRpapr", &SRSettings::SRpapr),
    I("SRpgpd", &SRSettings::SRpgpd),
    I("SRpm", &SRSettings::SRpm),
    I("SRpmt", &SRSettings::SRpmt),
    F("SRmet1", &SRSettings::SRmet1, DumpFormat::Fixed31),
    F("SRmet2", &SRSettings::SRmet2, DumpFormat::Fixed31),
    I("SRpstm", &SRSettings::SRpstm),
    F("SRpstp", &SRSettings::SRpstp, DumpFormat::Fixed42),
    I("SRbps", &SRSettings::SRbps),
    I("SRibpgs", &SRSettings::SRibpgs),
    I("SRbppw", &SRSettings::SRbppw),
    I("SRbpbw", &SRSettings::SRbpbw),
    I("SRbpvh", &SRSettings::SRbpvh),
    I("SRbpvl", &SRSettings::SRbpvl),
    I("SRbpbm", &SRSettings::SRbpbm),
    I("SRbpty", &SRSettings::SRbpty),
    I("sequenceMem", &SRSettings::sequenceMem),
    I("recalcTable", &SRSettings::recalcTable),
};

}  // namespace

void MP_SR_ResetSettings() { g_SR = StartSettings(); }

int MP_SR_ScaledSide(float zoom, int side) {
  const float v = zoom * float(side) + 0.5f;
  // 2^31 is exact in float; the float below it converts to an int.
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return -1;
  return int(v);
}

float MP_SR_CorrectZoom(float zoom, int width, int height) {
  if (width <= 0 || height <= 0 || !MP_SR_ZoomInRange(zoom)) return zoom;
  const int tw = MP_SR_ScaledSide(zoom, width);
  const int th = MP_SR_ScaledSide(zoom, height);
  if (tw < 0 || th < 0) return zoom;
  return tw >= th ? float(tw) / float(width) : float(th) / float(height);
}

void MP_SR_TakeSettings(const SRZoomArgs& a) {
  SRSettings& s = g_SR;
  s.zoom = MP_SR_CorrectZoom(a.zoom, a.width, a.height);
  s.contrast = a.contrast;
  s.tone = a.tone;
  s.saturation = a.saturation > 0.5f ? (a.saturation - 0.5f) * 0.25f + 0.5f : a.saturation;
  s.artifacts = a.artifacts;
  s.sharpen = a.sharpen;
  s.sharpenlocal = a.sharpenlocal;
  s.sharpenodrv = a.sharpenodrv;
  s.maskedgrain = a.maskedgrain;
  s.maskedgraintx = a.maskedgraintx;
  s.grain = a.grain;
  s.grainspace = a.grainspace;
  s.searchtype = a.searchtype;
  s.symalias = a.symalias;
  s.multiexp = a.multiexp;
  s.subpixel = a.subpixel;
  s.colornorm = a.colornorm;
  s.sequenceMem = a.sequenceMem;
  s.recalcTable = a.recalcTable;
  s.splitView = a.splitView;
  s.progressId = a.progressId;

  s.mode = a.mode;
  s.patchtype = a.patchtype;
  if (a.mode == 1) {
    const int doubled = 2 * (a.deepSearch > 1 ? a.deepSearch : 1);
    s.SRpds = doubled < 32767 ? doubled : 32767;
  } else {
    s.SRpds = a.deepSearch;
  }
  s.gammaadaptive = a.gammaadaptive;
  s.SRpmthd = a.SRpmthd;
  s.SRpmal = a.SRpmal;
  s.denoisealias = a.denoisealias;
  s.qualityalias = a.qualityalias;
  s.SRpdnv = a.SRpdnv;
  s.SRrefl = a.SRrefl;
  s.SRrskp = a.SRrskp;
  s.SRpapr = a.SRpapr;
  s.SRpgpd = a.SRpgpd;
  s.materials = a.materials;
  s.SRpfcd = a.SRpfcd;
  s.SRpfcf = a.SRpfcf;
  s.gammaalias = a.gammaalias;
  s.gammaaliasps = a.gammaaliasps;
  s.SRmse = a.SRmse;
  s.SRmset = a.SRmse + 32768;
  s.SReq = a.SReq;
  s.SRbc = a.SRbc;
  s.SRpr = a.SRpr;
  s.SRprPair = uint32_t(a.SRpr) * 0x10001u;
  if (a.SRpr == 0xFC00) s.slotCount = SR_SLOTS_FC00;
  else if (a.SRpr == 0xF800) s.slotCount = SR_SLOTS_F800;
  s.SRpclen = a.SRpclen;
  s.SRpcbit = a.SRpcbit;
  s.SRpcmp = a.SRpcmp;
  s.SRavg = a.softness < 255 ? a.softness : 255;
  s.SRpm = a.patchMetric;
  s.SRpmt = a.patchMetric;
  switch (a.searchMetric) {
    case 0:
      s.SRmet1 = 2.0f;
      s.SRmet2 = 1.5f;
      break;
    case 1:
      s.SRmet1 = 2.0f;
      s.SRmet2 = 1.0f;
      break;
    case 2:
      s.SRmet1 = 2.0f;
      s.SRmet2 = 0.5f;
      break;
    default: break;
  }
  s.SRpstp = a.mode == 1 ? std::sqrt(a.patchStepping) : a.patchStepping;
  s.SRbps = a.SRbps;
  s.SRbpgs = a.SRbpgs;
  s.SRbpvh = a.SRbpvh;
  switch (a.distanceMinimum) {
    case 1: s.SRbpvl = a.SRbpvh >> 2; break;
    case 2: s.SRbpvl = a.SRbpvh >> 1; break;
    case 3: s.SRbpvl = a.SRbpvh; break;
    default: s.SRbpvl = 0; break;
  }
  s.SRbppw = a.SRbppw;
  s.SRbpbw = a.SRbpbw;
  s.SRbpbm = a.SRbpbm;
  s.SRbpty = a.SRbpty;
  s.renderSource = a.image;
  s.renderSourceWidth = a.width;
  s.renderSourceHeight = a.height;
}

std::string MP_SR_FormatSettingsDump() {
  std::string out;
  char line[128];
  for (const DumpLine& d : kDump) {
    const int iv = d.intField ? g_SR.*d.intField : 0;
    const double fv = d.floatField ? double(g_SR.*d.floatField) : 0.0;
    switch (d.format) {
      case DumpFormat::Float: std::snprintf(line, sizeof line, "%-13s= %f\r\n", d.name, fv); break;
      case DumpFormat::Int: std::snprintf(line, sizeof line, "%-13s= %d\r\n", d.name, iv); break;
      case DumpFormat::Hex: std::snprintf(line, sizeof line, "%-13s= 0x%04X\r\n", d.name, unsigned(iv)); break;
      case DumpFormat::Power: {
        const int power = iv >= 0 && iv < 31 ? 1 << iv : 0;
        std::snprintf(line, sizeof line, "%-13s= %d (x%d)\r\n", d.name, iv, power);
        break;
      }
      case DumpFormat::Fixed42: std::snprintf(line, sizeof line, "%-13s= %4.2f\r\n", d.name, fv); break;
      case DumpFormat::Fixed53: std::snprintf(line, sizeof line, "%-13s= %5.3f\r\n", d.name, fv); break;
      case DumpFormat::Fixed31: std::snprintf(line, sizeof line, "%-13s= %3.1f\r\n", d.name, fv); break;
    }
    out += line;
  }
  return out;
}

void MP_SR_PrintSettingsDump() {
  if (MP_UI_GetLogging() == 0) return;
  const std::string dump = MP_SR_FormatSettingsDump();
  MP_Log("------------------------------------------------\r\n%s", dump.c_str());
}
