#include "kit/kit_links.h"

namespace GUI {
namespace {
IMainWindowLink* g_pMainWindowLink = nullptr;
IInfoDockLink* g_pInfoDockLink = nullptr;
IOptionsLink* g_pOptionsLink = nullptr;
}  // namespace

void SetMainWindowLink(IMainWindowLink* link) { g_pMainWindowLink = link; }
IMainWindowLink* MainWindowLink() { return g_pMainWindowLink; }
void SetInfoDockLink(IInfoDockLink* link) { g_pInfoDockLink = link; }
IInfoDockLink* InfoDockLink() { return g_pInfoDockLink; }
void SetOptionsLink(IOptionsLink* link) { g_pOptionsLink = link; }
IOptionsLink* OptionsLink() { return g_pOptionsLink; }

}  // namespace GUI
