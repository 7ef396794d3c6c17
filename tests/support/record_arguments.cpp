// A stand-in editor: appends its arguments, one a line, to the file named by
// VEXO_RECORD_ARGUMENTS, then a line "--" that marks the end of one start.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* path = std::getenv("VEXO_RECORD_ARGUMENTS");
  if (!path) return 2;
  std::FILE* f = std::fopen(path, "a");
  if (!f) return 1;
  for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
  std::fprintf(f, "--\n");
  std::fclose(f);
  return 0;
}
