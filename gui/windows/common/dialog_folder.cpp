#include "windows/common/dialog_folder.h"

IDialogFolderHost::~IDialogFolderHost() = default;
