<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VEXO VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>VERSION_NAME VEXO</source>
        <translation>Vexo</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL VEXO</source>
        <translation>Vexo</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vexo Lumora Projektdatei</source>
        <translation>Vexo Lumora Projektdatei</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilt: links das Ergebnis, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilt: links das Original, rechts das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das Ergebnis, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Glatte (bilineare) Darstellung</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des ganzen Bildes</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerung der Lupe (Pfeiltasten)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe um den Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
    <message>
        <source>Zoom Strength 0</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>Zoom Strength 1</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>Zoom Strength 2</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>Zoom Strength 3</source>
        <translation>5x</translation>
    </message>
    <message>
        <source>Zoom Strength 4</source>
        <translation>6x</translation>
    </message>
    <message>
        <source>Zoom Strength 5</source>
        <translation>7x</translation>
    </message>
    <message>
        <source>Zoom Strength 6</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>Zoom Strength 7</source>
        <translation>9x</translation>
    </message>
    <message>
        <source>Zoom Strength 8</source>
        <translation>10x</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_Vexo</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_Vexo</source>
        <translation>Vergrößert</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_Vexo</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <translation>Vergrößerung verwerfen, nichts wird gespeichert</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Vergrößerung übernehmen und speichern (Eingabetaste)</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet diese Übersicht im Webbrowser.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Algorithmen-Browser</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Korrekturfenster</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Passende Größe</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Seite vor</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Programmstart.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>SR Sekunden Abkürzung</source>
        <translation> s</translation>
    </message>
    <message>
        <source>SR Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>SR Bildgröße</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Vexo Lumora Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Willkommen bei Vexo&lt;/h2&gt;&lt;p&gt;Öffnen Sie ein Foto mit „Datei › Einzelbild laden…“ oder ziehen Sie es in das Fenster. Projekte öffnen Sie mit Strg+O und speichern sie mit Strg+Umschalt+S; alle Tastenkürzel zeigt „Information › Shortcut Window…“.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Zur Homepage&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Diese Funktion ist in dieser Version noch nicht verfügbar.</source>
        <translation>Diese Funktion ist in dieser Version noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Für diese Ausgabe ist keine Homepage eingestellt.</source>
        <translation>Für diese Ausgabe ist keine Homepage eingestellt.</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Danksagungen</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Die Entwickler von Vexo</source>
        <translation>Die Entwickler von Vexo</translation>
    </message>
    <message>
        <source>Dieses Programm verwendet:</source>
        <translation>Dieses Programm verwendet:</translation>
    </message>
    <message>
        <source>Die Komponenten stehen unter diesen Lizenzen:</source>
        <translation>Die Komponenten stehen unter diesen Lizenzen:</translation>
    </message>
    <message>
        <source>Bedienoberfläche, Bilder und Netzwerk</source>
        <translation>Bedienoberfläche, Bilder und Netzwerk</translation>
    </message>
    <message>
        <source>Lesen und Schreiben der Bilddateien</source>
        <translation>Lesen und Schreiben der Bilddateien</translation>
    </message>
    <message>
        <source>RAW-Dateien der Kameras (über FreeImage)</source>
        <translation>RAW-Dateien der Kameras (über FreeImage)</translation>
    </message>
    <message>
        <source>JPEG-Fotos</source>
        <translation>JPEG-Fotos</translation>
    </message>
    <message>
        <source>TIFF-Dateien und Texturen</source>
        <translation>TIFF-Dateien und Texturen</translation>
    </message>
    <message>
        <source>Komprimierte Projektdaten</source>
        <translation>Komprimierte Projektdaten</translation>
    </message>
    <message>
        <source>Berechnung auf der Grafikkarte, wenn eine OpenCL-Laufzeit installiert ist</source>
        <translation>Berechnung auf der Grafikkarte, wenn eine OpenCL-Laufzeit installiert ist</translation>
    </message>
    <message>
        <source>Umwandeln von Videos, als eigenes Programm aufgerufen, wenn installiert</source>
        <translation>Umwandeln von Videos, als eigenes Programm aufgerufen, wenn installiert</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fotos vergrößern und verbessern</source>
        <translation>Fotos vergrößern und verbessern</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Farbmodul</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Quell-Farbton</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Ziel-Farbton</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Quell-Sättigung</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Ziel-Sättigung</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Quell-Helligkeit</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Ziel-Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Mitte des Farbtonbereichs, den die Ebene auswählt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die ausgewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Mitte des Sättigungsbereichs, den die Ebene auswählt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Sättigung der ausgewählten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Dunklere Farben werden weniger stark ausgewählt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Helligkeit der ausgewählten Farben</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quell-Parameter</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Ziel-Parameter</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Weichheit der Auswahl</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Sättigungskontrast</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Helligkeitskontrast</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Ebene einfügen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll diese Ebene wirklich durch die kopierten Daten ersetzt werden?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quellfarbe übernehmen</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quellfarbe wirklich ins Ziel übernommen werden?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ebene öffnen oder schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Ebene ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Quellfarbe im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Zielfarbe im Farbkreis aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Ebene nach oben schieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Ebene nach unten schieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Ebene kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Kopierte Ebene einfügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Maske der veränderten Bildbereiche zeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Maske der veränderten Bildbereiche speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Auswahl im Farbkreis ziehen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Regler der Quellfarbe zeigen oder verbergen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Weicher Übergang am Rand der Auswahl</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Quellfarbe als Zielfarbe übernehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Sättigung in der Auswahl</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Kontrast der Helligkeit in der Auswahl</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Farbeinstellungen der Ebene zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Ebenen speichern</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Neue Farbebene anlegen (höchstens 10)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Alle Ebenen in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Ebenen aus einer Datei laden</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll diese Ebene wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Ebenen speichern</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Meine Ebenen</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Sollen die bestehenden Ebenen wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Ebenen laden</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Ebenen (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Klicken oder ziehen verschiebt den Bildausschnitt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Bild in Originalgröße zeigen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Histogramm des Ergebnisses</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger (RGB)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger (HSL)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Einstellungen der Bildansicht</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Ergebnis beim Ziehen im Farbkreis laufend berechnen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Farbe der Maske veränderter Bereiche</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Nicht auswählbare Bereiche weiß statt schwarz zeigen</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Farbmodul schließen und Ergebnis übernehmen</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>ColorModule Title</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>ColorModule </source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>tooltip ColorModule </source>
        <translation>Farbmodul öffnen: Farben des Bildes gezielt verändern</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Ausgewählte Farben mit Farbebenen verschieben</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Farbmodul ein- oder ausschalten</translation>
    </message>
</context>
</TS>
