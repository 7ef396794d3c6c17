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
    <message>
        <source>Belichtungsreihe/HDR-Fusion</source>
        <translation>Belichtungsreihe/HDR-Fusion</translation>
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
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Die Schriftgröße des Berichts.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Beendet den Benchmark und schließt das Fenster.</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Strukturbeleuchtung</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget vexo</source>
        <translation>&lt;H3&gt;HDR Algorithmen&lt;/H3&gt;&lt;p&gt;Wählen Sie hier, wie die Belichtungsreihe zu einem Bild wird: HDR-Presets mit Fusionsoperator und Parametern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradientengröße</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradientenuntergrenze</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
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
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>HDR-Summen</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Schwellwertbilder</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Unterer Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Unterer Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Unterer Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Oberer Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Oberer Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Oberer Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Linker Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Linker Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Linker Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Rechter Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Rechter Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Rechter Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Zentraler Bildbereich (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Zentraler Bildbereich (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Zentraler Bildbereich (gering)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Bildrand (intensiv)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Bildrand (mittel)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Bildrand (gering)</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>AI01 scharf</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>AI01 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>AI01 weich</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>AI01 sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>AI02 scharf</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>AI02 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>AI02 weich</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>AI02 sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM weich</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Ein HDR-Preset wählt Fusionsoperator und Parameter in einem Schritt.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung des gewählten Operators.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Die Methode der HDR-Fusion.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-Bit-HDR (diskrete Fusion)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-Bit-Ultra-HDR (integrale Fusion)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Metrik der integralen Fusion für das Motiv.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Diskrete oder integrale Fusion.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Mehrfache HDR-Summen.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>HDR-Summe x3</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>HDR-Summe x5</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>HDR-Summe x7</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Messerscharfe HDR-Fusion</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Automatische Geisterbildkorrektur bewegter Motive.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Lokale Schwellwertbilder für die Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Die Art des Motivs für die lokalen Schwellwertbilder.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Linker und rechter Bildrand gehören zusammen (360°-Panorama).</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Verlauf zurücksetzen</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Wo im Bild die Geisterbildkorrektur wirkt.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Vorschau des Verlaufs: hell wirkt die Korrektur voll.</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Größe des Verlaufs.</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Untergrenze des Verlaufs.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Tiefenkarte umkehren</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion der Tiefenkarte</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Tiefenkarte als Bild speichern</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Kompression der HDR-Dynamik</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Dynamik für hohen Kontrast optimieren</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Dynamik optimal einstellen</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Dynamik stark komprimieren</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Verlauf der Dynamik-Kompression</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang des HDR-Bildes</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und an Lightroom übergeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und an Photoshop übergeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und an Photoshop Elements übergeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Ohne Übergabe beenden</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Senkrechte Mitte</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Waagerechte Mitte</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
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
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius der Fusion</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Anpassung gegen Halos</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Entrauschung des HDR-Bildes</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Nacht- oder Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättung der Gewichte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Gewichteter Durchschnitt der Belichtungen</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagerechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatischer Rundgang</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama Viewer verlassen</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Zuordnungsverfahren wählen</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder der Unterordner verarbeiten</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisse wählen</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Kopiert die Dateien unter neuen Namen, statt Bilder zu berechnen</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Jede Folge von # wird eine Nummer: zuerst die Serie, dann das Bild</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Namensmaske zurücksetzen</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Löscht jede Quelldatei, nachdem sie kopiert wurde</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Legt für jede Serie einen Ordner mit ihrem Namen an</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Nur Dateien dieses Typs verarbeiten</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien, deren Name diesen Text enthält; mit / am Anfang: deren Name so beginnt</translation>
    </message>
    <message>
        <source>Bildgroesse:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <translation>Nur Bilder dieser Größe verarbeiten</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vexo:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Voreinstellung, mit der jede Serie nachbearbeitet wird</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Die gefundenen Serien; nur angehakte werden verarbeitet</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fenster schließen, ohne zu verarbeiten</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle angehakten Serien verarbeiten</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser beenden</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell- und Zielordner wählen...</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Ordner wird nach Bildmaterial durchsucht...</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Auflösung: %1 x %2 Pixel&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Vorschauen der gefundenen Bilder werden erzeugt...</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Bilder anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Die Dateisortierung ist eingeschaltet: Start kopiert die Dateien unter neuen Namen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation>Webp 8-Bit (*.webp)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 2000 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Sizefilter: alle Groessen</source>
        <translation>alle Größen</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 1 Megapixel</source>
        <translation>kleiner als 1 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5 Megapixel</source>
        <translation>kleiner als 5 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10 Megapixel</source>
        <translation>kleiner als 10 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 25 Megapixel</source>
        <translation>kleiner als 25 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50 Megapixel</source>
        <translation>kleiner als 50 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100 Megapixel</source>
        <translation>kleiner als 100 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 1 Megapixel</source>
        <translation>mindestens 1 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5 Megapixel</source>
        <translation>mindestens 5 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10 Megapixel</source>
        <translation>mindestens 10 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 25 Megapixel</source>
        <translation>mindestens 25 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50 Megapixel</source>
        <translation>mindestens 50 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100 Megapixel</source>
        <translation>mindestens 100 Megapixel</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (breiter als hoch)</source>
        <translation>Querformat (breiter als hoch)</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (2:1 oder breiter)</source>
        <translation>Querformat (2:1 oder breiter)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (hoeher als breit)</source>
        <translation>Hochformat (höher als breit)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (1:2 oder hoeher)</source>
        <translation>Hochformat (1:2 oder höher)</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5cm bei 300dpi</source>
        <translation>kürzere Seite unter 5 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10cm bei 300dpi</source>
        <translation>kürzere Seite unter 10 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 20cm bei 300dpi</source>
        <translation>kürzere Seite unter 20 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 30cm bei 300dpi</source>
        <translation>kürzere Seite unter 30 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 40cm bei 300dpi</source>
        <translation>kürzere Seite unter 40 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50cm bei 300dpi</source>
        <translation>kürzere Seite unter 50 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 60cm bei 300dpi</source>
        <translation>kürzere Seite unter 60 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 80cm bei 300dpi</source>
        <translation>kürzere Seite unter 80 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100cm bei 300dpi</source>
        <translation>kürzere Seite unter 100 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5cm bei 300dpi</source>
        <translation>kürzere Seite ab 5 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10cm bei 300dpi</source>
        <translation>kürzere Seite ab 10 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 20cm bei 300dpi</source>
        <translation>kürzere Seite ab 20 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 30cm bei 300dpi</source>
        <translation>kürzere Seite ab 30 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 40cm bei 300dpi</source>
        <translation>kürzere Seite ab 40 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50cm bei 300dpi</source>
        <translation>kürzere Seite ab 50 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 60cm bei 300dpi</source>
        <translation>kürzere Seite ab 60 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 80cm bei 300dpi</source>
        <translation>kürzere Seite ab 80 cm bei 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100cm bei 300dpi</source>
        <translation>kürzere Seite ab 100 cm bei 300 dpi</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätzte Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vexo</source>
        <translation>Gefundene Serie: angehakt wird sie verarbeitet, Doppelklick auf die Vorschau öffnet sie</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vexo Browser</source>
        <translation>Gefundene Serie: Doppelklick auf die Vorschau öffnet sie</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Bild deaktivieren</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Bildsequenz-Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Vor und zurück abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Geschwindigkeit der Wiedergabe</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Zwischen den Bildern überblenden</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Anteil der Gewichtungskarte im Bild</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Player schließen</translation>
    </message>
</context>
</TS>
