#pragma once
// The texture selector's link to the user textures: the set files and the
// slot files through CUserTextures, the dialogs through the main window's
// (ISePa_TextureDialogs). A set file that cannot be read or written, and a
// texture from a picture that cannot be read or stored, is reported to the
// user here, with the system's reason for a refused write; the selector
// itself shows no message.

#include <QString>

#include <memory>

#include "windows/selectivepainter/sp_selector.h"

class CUserTextures;
class QWidget;

// The dialogs and picture conversions of the main window.
class ISePa_TextureDialogs {
 public:
  virtual ~ISePa_TextureDialogs();
  // A database to load; empty when cancelled.
  virtual QString selectLoadFile() = 0;
  // A database name to write; empty when cancelled.
  virtual QString selectSaveFile() = 0;
  virtual QString selectImageFile() = 0;
  virtual int createFromImage(const QString& file, int slot) = 0;
  virtual int saveAsImage(int slot) = 0;
};

class CSePa_UserTextureLinks : public ISePa_Textures {
 public:
  // dialogs: not null.
  CSePa_UserTextureLinks(CUserTextures& textures, std::unique_ptr<ISePa_TextureDialogs> dialogs, QWidget* parent);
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
  std::unique_ptr<ISePa_TextureDialogs> m_pDialogs;
  QWidget* m_pParent;
};
