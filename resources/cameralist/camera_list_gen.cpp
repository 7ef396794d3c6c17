// Writes the supported camera list as a C++ table, taken from the installed
// LibRaw's own list: exact repeats dropped, the entries of one maker (the
// word before the first blank, compared without regard to case) moved
// together in the order in which the makers first appear, each maker's
// models in the library's order.

#include <libraw/libraw.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Maker(const std::string& entry) {
  std::string maker = entry.substr(0, entry.find(' '));
  std::transform(maker.begin(), maker.end(), maker.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return maker;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c > 0x7e) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
    return 2;
  }
  std::vector<std::string> makers;
  std::vector<std::vector<std::string>> byMaker;
  std::set<std::string> seen;
  for (const char* const* p = libraw_cameraList(); p && *p; ++p) {
    const std::string entry = *p;
    if (entry.empty() || !seen.insert(entry).second) continue;
    const std::string maker = Maker(entry);
    auto it = std::find(makers.begin(), makers.end(), maker);
    if (it == makers.end()) {
      makers.push_back(maker);
      byMaker.emplace_back();
      it = makers.end() - 1;
    }
    byMaker[size_t(it - makers.begin())].push_back(entry);
  }
  FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Generated at build time from LibRaw %s (%d entries); do not edit.\n", libraw_version(),
               libraw_cameraCount());
  std::fprintf(out, "static const char* const kSupportedCameraList[] = {\n");
  for (const auto& group : byMaker)
    for (const std::string& entry : group) std::fprintf(out, "    %s,\n", Quoted(entry).c_str());
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
