// An image editor's run of the filter on a small image that differs top to
// bottom and left to right: loads the plug-in, runs Prepare, Start and
// Finish, and prints the result. Used by the round trip with the program.
// Usage: vexo_plugin_send <plug-in>
#include <cstdio>

#include "plugin_host.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  CTestHost host(argv[1]);
  if (!host.loaded()) {
    std::printf("plug-in not loaded: %s\n", host.loadError().c_str());
    return 2;
  }
  const int w = 64, h = 48;
  std::vector<double> samples;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      samples.push_back(y < h / 2 ? 255 : 0);
      samples.push_back(x * 4);
      samples.push_back(128);
    }
  host.SetImage(host::kModeRGB, 8, w, h, 3, samples);
  const int code = host.Run();
  std::printf("filter result: %d\n", code);
  std::fflush(stdout);
  return code == 0 ? 0 : 1;
}
