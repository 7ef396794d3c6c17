#pragma once
// The texture selector's link to the user textures: the set files and the
// slot files through CUserTextures, the dialogs through the main window's
// (ISePa_TextureDialogs). A set file that cannot be read or written is reported to the
// user here; the selector itself shows no message.

#include <QString>

#include <memory>

#include "windows/selectivepainter/sp_selector.h"

class CUserTextures;
class QWidget;

// The dialogs and picture conversions of the main window; the own answers:
// every dialog cancelled, every conversion failed.
class ISePa_TextureDialogs {
 public:
  virtual ~ISePa_TextureDialogs();
  // A database to load; empty when cancelled.
  virtual QString selectLoadFile() { return QString(); }
  // A database name to write; empty when cancelled.
  virtual QString selectSaveFile() { return QString(); }
  virtual QString selectImageFile() { return QString(); }
  virtual int createFromImage(const QString& file, int slot);
  virtual int saveAsImage(int slot);
};

class CSePa_UserTextureLinks : public ISePa_Textures {
 public:
  // dialogs: null for their own answers.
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
