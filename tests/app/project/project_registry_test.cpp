// The project registry: registration order, removal, the loading flag, and
// a section that registers a new object during a pass.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "project/project_registry.h"

namespace {

std::vector<std::string> g_calls;

class CSection : public IProject {
 public:
  explicit CSection(std::string name) : m_name(std::move(name)) {}
  void SaveProject(QSettings& settings, const QString& dataFolder) override {
    settings.setValue(QString::fromStdString(m_name), dataFolder);
    g_calls.push_back("save " + m_name);
  }
  void LoadProject(QSettings&, const QString&) override {
    g_calls.push_back("load " + m_name + (g_bIProjectLoading ? " loading" : ""));
    if (spawn) child = std::make_unique<CSection>(m_name + ".child");
  }
  bool spawn = false;
  std::unique_ptr<CSection> child;

 private:
  std::string m_name;
};

}  // namespace

TEST(ProjectRegistry, PassesVisitSectionsInRegistrationOrder) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("p.vexoProject")), QSettings::IniFormat);
  g_calls.clear();
  IProject::SaveAllProjects(settings, dir.path());  // empty registry
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(g_bIProjectLoading);
  {
    CSection a("a"), b("b");
    auto c = std::make_unique<CSection>("c");
    EXPECT_EQ(g_vIProjectRegistry.size(), 3u);
    c.reset();  // leaves the registry
    a.spawn = true;
    IProject::SaveAllProjects(settings, dir.path());
    IProject::LoadAllProjects(settings, dir.path());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save a", "save b", "load a loading", "load b loading",
                                                 "load a.child loading"}));
    EXPECT_FALSE(g_bIProjectLoading);
    EXPECT_EQ(settings.value(QStringLiteral("b")).toString(), dir.path());
  }
  EXPECT_TRUE(g_vIProjectRegistry.empty());
}
