#include "content/user_folder_leftovers.h"

#include "content/user_textures.h"
#include "core/settings_file.h"

void RemoveUserFolderLeftovers(const QString& userFolder) {
  RemoveStaleCommitTemporariesBelow(userFolder);
  CUserTextures(userFolder).removeStaleStaging();
}
