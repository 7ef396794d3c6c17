#pragma once
// The plug-in's test cases as one table, run by the GoogleTest suite at 64
// bits and by the plain runner at 32 bits. Each case gets a private home and
// temporary folder.

#include <sstream>
#include <string>
#include <vector>

class CCaseContext {
 public:
  CCaseContext();
  ~CCaseContext();
  CCaseContext(const CCaseContext&) = delete;
  CCaseContext& operator=(const CCaseContext&) = delete;

  const std::string& root() const { return m_root; }
  std::string home() const { return m_root + "/home"; }
  std::string temp() const { return m_root + "/tmp"; }
  // The per-user exchange folder the plug-in uses below temp().
  std::string exchange() const;
  void SetTemp(const std::string& folder);

  void Check(bool ok, const char* what, const char* file, int line);
  template <typename A, typename B>
  void CheckEq(const A& a, const B& b, const char* ta, const char* tb, const char* file, int line) {
    if (a == b) return;
    std::ostringstream s;
    s << ta << " == " << tb << " (" << a << " vs " << b << ")";
    Fail(s.str(), file, line);
  }
  void Fail(const std::string& message, const char* file, int line);
  const std::vector<std::string>& failures() const { return m_failures; }

 private:
  std::string m_root;
  std::string m_savedHome, m_savedTemp;
  bool m_hadHome = false, m_hadTemp = false;
  std::vector<std::string> m_failures;
};

#define HOST_CHECK(cond) ctx.Check((cond), #cond, __FILE__, __LINE__)
#define HOST_CHECK_EQ(a, b) ctx.CheckEq((a), (b), #a, #b, __FILE__, __LINE__)

struct SPluginCase {
  const char* name;
  void (*run)(CCaseContext& ctx);
};
const std::vector<SPluginCase>& PluginCases();
