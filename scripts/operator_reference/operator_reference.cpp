// Writes the operator reference: every catalogue operator with the table of
// its arguments (cell, identifier, label, kind, range, start value, scale as
// shown), as Markdown, to the file named by the first argument (standard
// output when none). Exits with 1 when a catalogue operator has no table.
#include <cstdio>
#include <string>

#include "framework/catalogue.h"
#include "framework/operator_args.h"
#include "network/ai_operators.h"
#include "operators/families.h"

namespace {

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(v));
  return buf;
}

std::string Cells(const MP_Arg& a) {
  std::string s = "p[" + std::to_string(a.row) + "][" + std::to_string(a.column);
  if (a.cells > 1) s += ".." + std::to_string(a.column + a.cells - 1);
  return s + "]";
}

const char* AreaName(MP_OperatorArea area) {
  switch (area) {
    case MP_OperatorArea::Network: return "neural network";
    case MP_OperatorArea::HdrFusion: return "HDR fusion and focus stacking";
    case MP_OperatorArea::ToneMapping: return "tone mapping";
    case MP_OperatorArea::SharpenNlm: return "sharpening and non-local means";
    case MP_OperatorArea::EnhanceDenoise: return "enhance, denoise, smoothing, local contrast";
    case MP_OperatorArea::ColourExposure: return "colour and exposure";
    case MP_OperatorArea::BasicTools: return "basic tools, grain and tonal";
    case MP_OperatorArea::ArtisticGeometry: return "artistic, style and geometry";
    case MP_OperatorArea::LightTexture: return "light, nature and texture effects";
    case MP_OperatorArea::Masks: return "masks";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  MP_RegisterAllOperators();
  MP_RegisterAIOperators();
  std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : stdout;
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 2;
  }
  std::fprintf(out, "# Operator reference\n\n");
  std::fprintf(out,
               "The arguments of the %d catalogue operators, from their argument tables. A cell "
               "p[row][column] is a float of the parameter block's value rows; a slider's cell holds its "
               "position 0..1, shown on the scale of the last column.\n",
               MP_CATALOGUE_SIZE);
  int missing = 0;
  for (const MP_CatalogueEntry& e : MP_OperatorCatalogue) {
    const std::string name(e.name);
    std::fprintf(out, "\n## %s\n\n%s.", name.c_str(), AreaName(e.area));
    if (!MP_HasOperatorArgs(name.c_str())) {
      std::fprintf(out, " No argument table.\n");
      ++missing;
      continue;
    }
    const MP_ArgTable table = MP_GetOperatorArgs(name.c_str());
    if (table.empty()) {
      std::fprintf(out, " No arguments: it takes everything from the block's settings.\n");
      continue;
    }
    std::fprintf(
        out,
        "\n\n| Cell | Identifier | Name | Kind | Range | Start | Shown as | Ends |\n|---|---|---|---|---|---|---|---|\n");
    for (const MP_Arg& a : table) {
      std::string shown;
      if (a.shownLo != a.shownHi)
        shown = Number(a.shownLo) + " .. " + Number(a.shownHi) + (a.unit.empty() ? "" : " " + std::string(a.unit));
      const std::string range =
          a.kind == MP_ArgKind::Areas ? "checked by the area preparation" : Number(a.lo) + " .. " + Number(a.hi);
      const std::string ends =
          a.low.empty() && a.high.empty() ? "" : std::string(a.low) + " / " + std::string(a.high);
      std::fprintf(out, "| %s | `%.*s` | %.*s | %s | %s | %s | %s | %s |\n", Cells(a).c_str(), int(a.id.size()),
                   a.id.data(), int(a.name.size()), a.name.data(), MP_ArgKindName(a.kind), range.c_str(),
                   Number(a.start).c_str(), shown.c_str(), ends.c_str());
    }
  }
  if (out != stdout) std::fclose(out);
  if (missing) std::fprintf(stderr, "%d catalogue operators without an argument table\n", missing);
  return missing ? 1 : 0;
}
