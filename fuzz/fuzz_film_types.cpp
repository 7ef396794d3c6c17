// filmtypes_vexo.xml: the film types the post-processing dock reads once
// from its settings folder while it is built.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "fuzz_support.h"
#include "postprocessing/pp_film_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const SFilmTypFile file = ReadFilmTypes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
  // Film-type numbers run 0.. over the non-separator entries, one record each.
  int n = 0;
  for (const SFilmTypEntry& e : file.entries)
    if (!e.bSeparator && e.iNumber != n++) __builtin_trap();
  if (n != file.values.size() || n > PP_MAX_FILMTYPES) __builtin_trap();
  return 0;
}
