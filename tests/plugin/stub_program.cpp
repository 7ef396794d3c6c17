// Stands in for the main program in the launch tests: writes its argument
// vector to the file named by VEXO_STUB_LOG, then, VEXO_STUB_DELAY_MS later,
// a second file beside it, so a test can tell that the plug-in did not wait.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  const char* log = std::getenv("VEXO_STUB_LOG");
  if (!log) return 2;
  const std::string temporary = std::string(log) + ".part";
  if (FILE* f = std::fopen(temporary.c_str(), "wb")) {
    std::fprintf(f, "%d\n", argc);
    for (int i = 0; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    std::rename(temporary.c_str(), log);
  }
  const char* delay = std::getenv("VEXO_STUB_DELAY_MS");
  std::this_thread::sleep_for(std::chrono::milliseconds(delay ? std::atoi(delay) : 0));
  if (FILE* f = std::fopen((std::string(log) + ".done").c_str(), "wb")) std::fclose(f);
  return 0;
}
