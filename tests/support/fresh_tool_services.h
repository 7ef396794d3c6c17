#pragma once
// The program's side of the tool windows' factories (IToolServices) as a
// freshly started program without a main window answers it: a user folder
// and homepage the test sets, no series and no picture, every dialog
// cancelled, the hosts the fresh hosts of fresh_tool_hosts.h; the hosts
// that reach further into the program (benchmark, RAW module, batch,
// selective painter) are none. A window's test builds the window through
// its row with it.

#include <QString>

#include <functional>
#include <memory>

#include "content/user_textures.h"
#include "support/fresh_tool_hosts.h"
#include "windows/batch/batch_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/common/tool_services.h"
#include "windows/compare/compare_views.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/selectivepainter/selective_painter.h"

namespace testsupport {

class CFreshToolServices : public IToolServices {
 public:
  explicit CFreshToolServices(QString userFolder = QString(), QString homepage = QString())
      : m_userFolder(std::move(userFolder)), m_homepage(std::move(homepage)), m_textures(m_userFolder) {}

  QString userFolder() const override { return m_userFolder; }
  QString homepage() const override { return m_homepage; }
  QString statisticPage() const override { return QString(); }
  ISeriesLink* series() const override { return nullptr; }
  const uint16_t* currentImage(int* width, int* height) const override {
    *width = *height = 0;
    return nullptr;
  }
  QString selectImageFile() override { return QString(); }
  std::unique_ptr<IDialogFolderHost> dialogFolders() override {
    return std::make_unique<CFreshDialogFolderHost>();
  }
  std::function<SCompareImages()> compareImages() override {
    return [] { return SCompareImages(); };
  }
  std::unique_ptr<IHistoryViewHost> historyViewHost() override {
    return std::make_unique<CFreshHistoryViewHost>();
  }
  std::unique_ptr<IBenchmarkHost> benchmarkHost() override { return nullptr; }
  std::unique_ptr<ColorModule::IColorModuleHost> colorModuleHost() override {
    return std::make_unique<CFreshColorModuleHost>();
  }
  std::unique_ptr<IRawModuleHost> rawModuleHost() override { return nullptr; }
  std::unique_ptr<IBatchHost> batchHost() override { return nullptr; }
  std::unique_ptr<ISePa_ProgramLinks> selectivePainterLinks() override { return nullptr; }
  CUserTextures& userTextures() override { return m_textures; }
  std::unique_ptr<ISePa_TextureDialogs> textureDialogs() override {
    return std::make_unique<CFreshTextureDialogs>();
  }

 private:
  QString m_userFolder, m_homepage;
  CUserTextures m_textures;
};

}  // namespace testsupport
