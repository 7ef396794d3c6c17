// The stencil painter's readers: an exchange file (".sec") the user imports,
// and the stencil keys of a project file. The first byte picks the reader,
// the rest is the file.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/settings_file.h"
#include "fuzz_support.h"
#include "postprocessing/stencil_files.h"

namespace {

bool Finite(const SStencil& s) {
  return std::isfinite(s.fPntDstPosRel.x()) && std::isfinite(s.fPntDstPosRel.y()) &&
         std::isfinite(s.fPntSrcPosRel.x()) && std::isfinite(s.fPntSrcPosRel.y());
}

bool Same(const SStencil& a, const SStencil& b) {
  return a.bFindBestMatch == b.bFindBestMatch && a.fRadiusRel == b.fRadiusRel && a.fOpacity == b.fOpacity &&
         a.fPntDstPosRel == b.fPntDstPosRel && a.fPntSrcPosRel == b.fPntSrcPosRel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/input.ini");
  if (!vexo_fuzz::WriteFile(path, data + 1, size - 1)) return 0;
  if (data[0] & 1) {
    const SStencilImport read = ReadStencilExchangeFile(path);
    if (read.stencils.size() > size_t(eMAX_STENCILS)) __builtin_trap();
    if (read.eResult != EStencilImport::eLoaded) {
      if (!read.stencils.empty()) __builtin_trap();
      return 0;
    }
    // What was read is finite and comes back the same from a written file.
    TStencilSlotRecords records{};
    for (size_t i = 0; i < read.stencils.size(); ++i) {
      if (!Finite(read.stencils[i]) || !std::isfinite(read.stencils[i].fRadiusRel)) __builtin_trap();
      records[i] = &read.stencils[i];
    }
    const QString copy = vexo_fuzz::Home() + QStringLiteral("/copy.sec");
    if (!WriteStencilExchangeFile(copy, records)) return 0;
    const SStencilImport back = ReadStencilExchangeFile(copy);
    if (back.eResult != EStencilImport::eLoaded) __builtin_trap();
    if (back.stencils.size() != read.stencils.size()) __builtin_trap();
    for (size_t i = 0; i < back.stencils.size(); ++i)
      if (!Same(back.stencils[i], read.stencils[i])) __builtin_trap();
  } else {
    const CReadOnlySettings settings(path);
    const SStencilProjectKeys keys = ReadStencilProjectKeys(settings);
    if (keys.stencils.size() > size_t(eMAX_STENCILS)) __builtin_trap();
    for (const SStencil& s : keys.stencils)
      if (!Finite(s) || std::isnan(s.fRadiusRel) || std::isnan(s.fOpacity)) __builtin_trap();
  }
  return 0;
}
