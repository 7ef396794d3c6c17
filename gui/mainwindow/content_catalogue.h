#pragma once
// CContentCatalogue: the workspace's content: the system textures (loaded
// once, after the first image, project or batch preparation), the AI
// models, the add-on table with its menu and its import, information and
// removal, the user textures, and the painting tool's gradient masks and
// texture-from-picture.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "content/addons.h"
#include "content/texture_from_image.h"
#include "content/user_textures.h"
#include "mainwindow/late_peer.h"

class CWindowSettings;
class IControllerHost;
class QMenu;
class QWidget;
struct SWindowViews;

// What the stages ask of the content: the system textures, loaded once.
class ISystemTextures {
 public:
  virtual ~ISystemTextures() = default;
  virtual void ensureSystemTexturesLoaded() = 0;
};

// What the docks' hosts ask of the add-ons: whether a slot is loaded, its
// operator definitions and its presets.
class IAddonContent {
 public:
  virtual ~IAddonContent() = default;
  virtual bool isAddonLoaded(int index) const = 0;
  virtual QString getAddonPPXml(int index) const = 0;
  virtual QString getAddonPresets(int index) const = 0;
};

class CContentCatalogue : public ISystemTextures, public IAddonContent {
 public:
  CContentCatalogue(IControllerHost& common, CWindowSettings& dialogs, const SWindowViews& views);
  // The progress window's delay for the open series, as the display stage
  // (built after) knows it.
  void connectProgressDelay(const std::function<unsigned()>& delay) { m_progressDelay.connect(delay); }
  ~CContentCatalogue() override;
  CContentCatalogue(const CContentCatalogue&) = delete;
  CContentCatalogue& operator=(const CContentCatalogue&) = delete;

  void ensureSystemTexturesLoaded() override;
  void loadSystemTextures();
  void loadTexture(QString fileName, uint32_t slot, uint32_t width, uint32_t height, uint32_t bytesPerPixel,
                   int kind, int to8Bit, uint32_t fromJob);
  void loadAIModels();
  void loadDenoiseModels(const QString& subFolder);

  // The add-ons: the files no add-on names go, the table loads; the add-on
  // menu gets an entry per active add-on.
  void removeUnusedAddonFiles();
  void loadAddons();
  void fillAddonMenu(QMenu& menu);
  void importAddonClicked();
  void importAddon(const QString& path);
  void infoAddonClicked();
  void removeAddonClicked();
  // An add-on's own menu entry, named by its add-on.
  void menuAddonClicked(const QString& name);
  CAddonManager& addonManager();
  const AddonTable& addonTable();
  bool isAddonLoaded(int index) const override;
  QString getAddonPPXml(int index) const override;
  QString getAddonPresets(int index) const override;

  CUserTextures& userTextures();
  // The painting tool's gradient masks and texture-from-picture. An empty
  // `name` asks for a picture; an empty `choose` asks the three questions
  // through the prompt.
  void createGradientImage(int index, uint16_t* mask, int width, int height, int mode);
  int createUserTextureFromImage(QString name, int slot,
                                 const std::function<bool(STextureFromImageChoice*)>& choose = {});

 private:
  IControllerHost& m_common;
  CWindowSettings& m_dialogs;
  const SWindowViews& m_views;
  CLatePeers<std::function<unsigned()>> m_progressDelay{"content catalogue"};
  bool m_bSystemTexturesLoaded = false;
  std::unique_ptr<CAddonManager> m_pAddonManager;
  std::unique_ptr<CUserTextures> m_pUserTextures;
};
