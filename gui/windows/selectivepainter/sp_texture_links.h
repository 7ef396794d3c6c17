#pragma once
// The texture selector's link to the user textures: the set files and the
// slot files through CUserTextures, the dialogs through the main window's
// functions. A set file that cannot be read or written is reported to the
// user here; the selector itself shows no message.

#include <QString>

#include <functional>

#include "windows/selectivepainter/sp_selector.h"

class CUserTextures;
class QWidget;

struct SSePa_TextureDialogs {
  std::function<QString()> selectLoadFile;  // a database to load; empty when cancelled
  std::function<QString()> selectSaveFile;  // a database name to write; empty when cancelled
  std::function<QString()> selectImageFile;
  std::function<int(const QString& file, int slot)> createFromImage;
  std::function<int(int slot)> saveAsImage;
};

class CSePa_UserTextureLinks : public ISePa_Textures {
 public:
  CSePa_UserTextureLinks(CUserTextures& textures, SSePa_TextureDialogs dialogs, QWidget* parent);
  bool userTextureFileExists(int slot) override;
  int createUserTextureFromImage(const QString& file, int slot) override;
  int deleteUserTextureFile(int slot) override;
  void deleteAllUserTextureFiles() override;
  void reloadUserTextures() override;
  QString selectTextureDatabaseLoadFile() override;
  QString selectTextureDatabaseSaveFile() override;
  int loadTextureDatabase(const QString& file) override;
  int saveTextureDatabase(const QString& file) override;
  int saveTextureAsImage(int slot) override;
  QString selectImageFile() override;

 private:
  CUserTextures& m_Textures;
  SSePa_TextureDialogs m_Dialogs;
  QWidget* m_pParent;
};
