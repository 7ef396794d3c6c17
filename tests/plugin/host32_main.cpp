// Runs the plug-in cases against the 32-bit plug-in, without GoogleTest
// (which has no 32-bit build here). Exit 0 when all pass.
#include <cstdio>
#include <cstring>

#include "plugin_cases.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--can-run") == 0) return 0;
  int failed = 0;
  for (const SPluginCase& c : PluginCases()) {
    std::vector<std::string> failures;
    {
      CCaseContext ctx;
      c.run(ctx);
      failures = ctx.failures();
    }
    std::printf("[%s] %s\n", failures.empty() ? "  OK  " : " FAIL ", c.name);
    for (const std::string& f : failures) std::printf("    %s\n", f.c_str());
    if (!failures.empty()) ++failed;
  }
  std::printf("%d of %zu cases failed\n", failed, PluginCases().size());
  return failed == 0 ? 0 : 1;
}
