#include "windows/selectivepainter/sp_texture_links.h"

#include <QCoreApplication>
#include <QDir>

#include "content/texture_from_image.h"
#include "content/user_textures.h"
#include "kit/messagebox.h"

namespace {
QString T(const char* text) { return QCoreApplication::translate("CSePa_Selector", text); }
// The message, and on a line of its own why the system refused the write.
QString WithReason(const QString& text, const QString& reason) {
  return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}
}  // namespace

ISePa_TextureDialogs::~ISePa_TextureDialogs() = default;

CSePa_UserTextureLinks::CSePa_UserTextureLinks(CUserTextures& textures,
                                               std::unique_ptr<ISePa_TextureDialogs> dialogs, QWidget* parent)
    : m_Textures(textures), m_pDialogs(std::move(dialogs)), m_pParent(parent) {}

bool CSePa_UserTextureLinks::userTextureFileExists(int slot) { return m_Textures.userTextureFileExists(slot); }

int CSePa_UserTextureLinks::createUserTextureFromImage(const QString& file, int slot) {
  const int result = m_pDialogs->createFromImage(file, slot);
  const QString shown = QDir::toNativeSeparators(file);
  if (result == kTextureFromImageNotLoaded)
    GUI::ErrorMessage(
        m_pParent, T("Textur erzeugen"),
        T("Das Bild kann nicht als Textur gelesen werden, die Textur bleibt unverändert: %1").arg(shown), T("OK"),
        true);
  else if (result == kTextureFromImageNotWritten)
    GUI::ErrorMessage(m_pParent, T("Textur erzeugen"),
                      WithReason(T("Die Textur konnte nicht gespeichert werden, die bisherige bleibt erhalten."),
                                 m_Textures.lastWriteFailure()),
                      T("OK"), true);
  return result;
}

int CSePa_UserTextureLinks::deleteUserTextureFile(int slot) { return m_Textures.deleteUserTextureFile(slot); }

void CSePa_UserTextureLinks::deleteAllUserTextureFiles() { m_Textures.deleteAllUserTextureFiles(); }

void CSePa_UserTextureLinks::reloadUserTextures() { m_Textures.reloadUserTextures(); }

QString CSePa_UserTextureLinks::selectTextureDatabaseLoadFile() { return m_pDialogs->selectLoadFile(); }

QString CSePa_UserTextureLinks::selectTextureDatabaseSaveFile() { return m_pDialogs->selectSaveFile(); }

int CSePa_UserTextureLinks::loadTextureDatabase(const QString& file) {
  const int result = m_Textures.loadTextureDatabase(file);
  const QString shown = QDir::toNativeSeparators(file);
  // A set that was read but cannot be stored is told with the disk's
  // reason, not as a damaged file.
  if (result == kUserTextureNotWritten)
    GUI::ErrorMessage(
        m_pParent, T("Texturdatenbank laden"),
        WithReason(T("Die Texturen aus %1 konnten nicht gespeichert werden, die Texturen bleiben unverändert.")
                       .arg(shown),
                   m_Textures.lastWriteFailure()),
        T("OK"), true);
  else if (result != kUserTextureDone && !file.isEmpty())
    GUI::ErrorMessage(
        m_pParent, T("Texturdatenbank laden"),
        T("Die Datei ist keine lesbare Texturdatenbank, die Texturen bleiben unverändert: %1").arg(shown), T("OK"),
        true);
  return result;
}

int CSePa_UserTextureLinks::saveTextureDatabase(const QString& file) {
  const int result = m_Textures.saveTextureDatabase(file);
  if (result != kUserTextureDone && !file.isEmpty())
    GUI::ErrorMessage(m_pParent, T("Texturdatenbank speichern"),
                      WithReason(T("Die Texturdatenbank konnte nicht geschrieben werden: %1")
                                     .arg(QDir::toNativeSeparators(WithDatabaseExtension(file))),
                                 m_Textures.lastWriteFailure()),
                      T("OK"), true);
  return result;
}

int CSePa_UserTextureLinks::saveTextureAsImage(int slot) { return m_pDialogs->saveAsImage(slot); }

QString CSePa_UserTextureLinks::selectImageFile() { return m_pDialogs->selectImageFile(); }
