#pragma once
// The program's table of tool windows: every window the main window builds
// after its first docks, in the order it builds them, each a row its folder
// defines (windows/common/tool_row.h). The window's construction, its tool
// actions, the menus' tool lines and the project reset's lists read it.

#include <vector>

#include "windows/common/tool_row.h"

std::vector<SToolRow> ToolRegistry();
