#include "mainwindow/controller_host.h"

#include <QCoreApplication>

#include "kit/gui_services.h"
#include "kit/messagebox.h"
#include "kit/prompt.h"
#include "mainwindow/children.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

CControllerHost::CControllerHost(QWidget& parent, const QString& userFolder, IProgressLink& progress)
    : m_parent(parent), m_sUserFolder(userFolder), m_progress(progress) {}

bool CControllerHost::refuseInFilterMode(int kind) {
  if (!filterMode()) return false;
  showFilterModeMessage(kind);
  return true;
}

void CControllerHost::showFilterModeMessage(int kind) {
  static const char* const kTexts[] = {
      "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
      "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
      "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
      "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
      ("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den "
       "Stand-Alone-Modus."),
      "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden."};
  if (kind < 0 || kind > 5) return;
  inform(Tr("Info"), Tr(kTexts[kind]), Tr("Ok"));
}

void CControllerHost::inform(const QString& title, const QString& text, const QString& button) {
  GUI::Information(&m_parent, title, text, button, true, false);
}

bool CControllerHost::ask(const QString& title, const QString& text, bool acceptDefault) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eQuestion;
  p.pParent = &m_parent;
  p.strTitle = title;
  p.strText = text;
  p.strAccept = Tr("Ja");
  p.strReject = Tr("Nein");
  p.bAcceptDefault = acceptDefault;
  return GUI::GuiServices().prompt().ask(p).bAccepted;
}

void CControllerHost::reportError(const QString& title, const QString& text) {
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eError;
  p.pParent = &m_parent;
  p.strTitle = title;
  p.strText = text;
  p.strReject = Tr("Ok");
  GUI::GuiServices().prompt().ask(p);
}

void CControllerHost::countUse(const QString& counter, int value) {
  if (m_pStatistic) m_pStatistic->AddToCounter(counter, value);
}
