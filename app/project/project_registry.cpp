#include "project/project_registry.h"

#include <algorithm>

std::vector<IProject*> g_vIProjectRegistry;
bool g_bIProjectLoading = false;

namespace {
bool g_bSaveFailed = false;
}

void IProject::ReportSaveFailure() { g_bSaveFailed = true; }

IProject::IProject() {
  if (std::find(g_vIProjectRegistry.begin(), g_vIProjectRegistry.end(), this) == g_vIProjectRegistry.end())
    g_vIProjectRegistry.push_back(this);
}

IProject::~IProject() {
  const auto it = std::find(g_vIProjectRegistry.begin(), g_vIProjectRegistry.end(), this);
  if (it != g_vIProjectRegistry.end()) g_vIProjectRegistry.erase(it);
}

bool IProject::SaveAllProjects(QSettings& settings, const QString& dataFolder) {
  g_bSaveFailed = false;
  for (size_t i = 0; i < g_vIProjectRegistry.size(); ++i)
    g_vIProjectRegistry[i]->SaveProject(settings, dataFolder);
  return !g_bSaveFailed;
}

void IProject::LoadAllProjects(QSettings& settings, const QString& dataFolder) {
  g_bIProjectLoading = true;
  for (size_t i = 0; i < g_vIProjectRegistry.size(); ++i)
    g_vIProjectRegistry[i]->LoadProject(settings, dataFolder);
  g_bIProjectLoading = false;
}
