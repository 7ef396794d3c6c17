#include "framework/framework_init.h"

#include "framework/local_adjust.h"

void MP_FrameworkInit() { MP_FreeGeometryTables(); }

void MP_FrameworkRelease() { MP_FreeGeometryTables(); }
