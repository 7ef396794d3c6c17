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
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <comment>body</comment>
        <translation>Eine Trennlinie teilt die Ansicht; ziehen Sie sie, um Vergrößerung und Original an derselben Stelle zu vergleichen.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilt: links das Original, rechts das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <comment>body</comment>
        <translation>Eine Trennlinie teilt die Ansicht mit vertauschten Seiten; ziehen Sie sie, um beide an derselben Stelle zu vergleichen.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das Ergebnis, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <comment>body</comment>
        <translation>Zeigt zweimal denselben Bildausschnitt nebeneinander, links vergrößert und rechts das Original.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das Ergebnis</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <comment>body</comment>
        <translation>Zeigt zweimal denselben Bildausschnitt nebeneinander, links das Original und rechts vergrößert.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Glatte (bilineare) Darstellung</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <comment>body</comment>
        <translation>Glättet die Darstellung beim Zoomen; ausgeschaltet sehen Sie die einzelnen Pixel. Die gespeicherte Vergrößerung ändert sich nicht.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des ganzen Bildes</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <comment>body</comment>
        <translation>Blendet eine kleine Übersicht ein, in der ein Rahmen zeigt, welchen Teil des Bildes Sie gerade sehen.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <comment>body</comment>
        <translation>Zeigt beim Bewegen der Maus eine Lupe, die die Stelle unter dem Zeiger vergrößert.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Vergrößerung der Lupe (Pfeiltasten)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <comment>body</comment>
        <translation>Wie stark die Lupe vergrößert; mit den Pfeiltasten ändern Sie es auch während des Betrachtens.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe um den Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <comment>body</comment>
        <translation>Die Lupe liegt über dem Zeiger, ihre Mitte auf der vergrößerten Stelle.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <comment>body</comment>
        <translation>Die Lupe steht neben dem Zeiger, damit sie die Stelle darunter nicht verdeckt.</translation>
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
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <comment>body</comment>
        <translation>Schließt den Vergleich und verwirft die berechnete Vergrößerung; Escape tut dasselbe.</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Vergrößerung übernehmen und speichern (Eingabetaste)</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <comment>body</comment>
        <translation>Schließt den Vergleich und lässt das Programm die Vergrößerung speichern; die Eingabetaste tut dasselbe.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position auf der Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die Aufnahmeposition des Masterbildes in einer Web-Karte im Browser</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie: links vorher, rechts nachher</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <comment>body</comment>
        <translation>Teilt den Vergleich mit einer senkrechten Linie, die Sie mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie: oben vorher, unten nachher</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <comment>body</comment>
        <translation>Teilt den Vergleich mit einer waagrechten Linie, die Sie mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <comment>body</comment>
        <translation>Teilt den Vergleich mit einer schrägen Linie von der Ecke oben rechts zur Ecke unten links, die Sie mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <comment>body</comment>
        <translation>Teilt den Vergleich mit einer schrägen Linie von der Ecke oben links zur Ecke unten rechts, die Sie mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Vorher und nachher tauschen die Seiten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <comment>body</comment>
        <translation>Vertauscht, auf welcher Seite der Trennlinie das Bild vorher und nachher steht.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Helligkeitsmarkierung ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <comment>body</comment>
        <translation>Markiert im Vergleich die Stellen nach ihrer Helligkeit, damit Sie sehen, wo sich Tiefen und Lichter ändern.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Markiert Helligkeiten nahe den Schwellen, zwischen ihnen oder außerhalb</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <comment>body</comment>
        <translation>Wählt, welche Stellen markiert werden: nahe den Schwellen, zwischen ihnen oder außerhalb.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle: Marken ziehen, Doppelklick setzt zurück</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <comment>body</comment>
        <translation>Die beiden Marken legen den Helligkeitsbereich fest, nach dem die Markierung fragt.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Editor</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der gewählten Fläche: von der Raute über die Ellipse zum Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <comment>body</comment>
        <translation>Formt die gewählte Fläche: nach links wird sie zur Raute, in der Mitte zur Ellipse, nach rechts zum Rechteck.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Kante der gewählten Fläche: weich bis scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <comment>body</comment>
        <translation>Bestimmt, wie weich die Wirkung am Rand der gewählten Fläche ausläuft: links allmählich, rechts mit harter Kante.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Stärke des Effekts in der gewählten Fläche</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <comment>body</comment>
        <translation>Wie stark der Effekt in der gewählten Fläche wirkt, von gar nicht bis voll.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Alle Flächen dieses Effekts löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <comment>body</comment>
        <translation>Entfernt alle Flächen dieses Effekts; er wirkt dann wieder auf das ganze Bild.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Fläche hinzufügen, in der der Effekt wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <comment>body</comment>
        <translation>Setzt eine neue Fläche ins Bild, in der der Effekt wirkt; ziehen Sie sie an Ort und Größe.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Fläche hinzufügen, in der der Effekt zurückgenommen wird</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <comment>body</comment>
        <translation>Setzt eine neue Fläche ins Bild, in der der Effekt nicht wirkt; ziehen Sie sie an Ort und Größe.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Gewählte Fläche umkehren (hinzufügend oder abziehend)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <comment>body</comment>
        <translation>Macht aus der gewählten Fläche, in der der Effekt wirkt, eine, in der er nicht wirkt, und umgekehrt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Gewählte Fläche verdoppeln</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <comment>body</comment>
        <translation>Legt eine Kopie der gewählten Fläche mit gleicher Form und Stärke an, die Sie dann verschieben.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Gewählte Fläche löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <comment>body</comment>
        <translation>Entfernt die gewählte Fläche; der Effekt wirkt dort wieder wie ohne sie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Alle Flächen umkehren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <comment>body</comment>
        <translation>Kehrt jede Fläche dieses Effekts um: wo er wirkte, wirkt er nicht mehr, und umgekehrt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Nur die Markierungen zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <comment>body</comment>
        <translation>Blendet die Flächen aus und zeigt nur ihre Anfasser, damit Sie die Wirkung im Bild sehen.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Die gewählte Fläche im Bild zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <comment>body</comment>
        <translation>Zeichnet nur die gewählte Fläche mit ihrem weichen Rand ins Bild.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Alle Flächen im Bild zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <comment>body</comment>
        <translation>Zeichnet alle Flächen dieses Effekts mit ihren weichen Rändern ins Bild.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Nächste Fläche wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <comment>body</comment>
        <translation>Wählt die nächste Fläche dieses Effekts, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Vorige Fläche wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <comment>body</comment>
        <translation>Wählt die vorige Fläche dieses Effekts, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Editor schließen; die Flächen sind schon übernommen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <comment>body</comment>
        <translation>Schließt das Fenster; die Flächen bleiben so, wie Sie sie gesetzt haben.</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Bildformat beibehalten</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Eigenes Verhältnis A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte US groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Auswahl auf die Vorgabe des Formats zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <comment>body</comment>
        <translation>Setzt den Rahmen auf die größte Fläche, die das gewählte Seitenverhältnis im Bild erlaubt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <comment>body</comment>
        <translation>Wählt ein festes Seitenverhältnis wie 3:2 oder 16:9, das der Rahmen beim Ziehen hält, oder ein freies oder eigenes.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Eigenes Verhältnis: Breite</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <comment>body</comment>
        <translation>Die Breite Ihres eigenen Seitenverhältnisses, etwa 5 für 5:4.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Eigenes Verhältnis: Höhe</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <comment>body</comment>
        <translation>Die Höhe Ihres eigenen Seitenverhältnisses, etwa 4 für 5:4.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Von der Mitte aus zuschneiden: gegenüberliegende Kanten bewegen sich mit</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <comment>body</comment>
        <translation>Eingeschaltet bleibt die Mitte des Rahmens beim Ziehen an ihrem Platz: Sie ziehen an einer Kante, die gegenüberliegende folgt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <comment>body</comment>
        <translation>Zeigt den Rahmen ohne Hilfslinien.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <comment>body</comment>
        <translation>Teilt den Rahmen nach dem goldenen Schnitt, etwa 5:3; legen Sie wichtige Linien des Motivs auf die Hilfslinien.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Hilfslinien in Dritteln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <comment>body</comment>
        <translation>Teilt den Rahmen in Drittel; legen Sie Horizont und Hauptmotiv auf die Linien oder ihre Schnittpunkte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <comment>body</comment>
        <translation>Zeichnet eine goldene Spirale in den Rahmen; das Hauptmotiv wirkt an ihrem inneren Ende ausgewogen.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mitte markieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <comment>body</comment>
        <translation>Zeichnet ein Kreuz in die Mitte des Rahmens, an dem Sie das Motiv ausrichten können.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spirale waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <comment>body</comment>
        <translation>Spiegelt die goldene Spirale von links nach rechts, damit ihr Zentrum auf der anderen Seite liegt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spirale senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <comment>body</comment>
        <translation>Spiegelt die goldene Spirale von oben nach unten, damit ihr Zentrum auf der anderen Seite liegt.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  Pixel  (%3 Megapixel)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts in Pixeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <comment>body</comment>
        <translation>Breite und Höhe des Ausschnitts in Pixeln des Originals.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Ausschnitt, Format und Hilfslinien zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <comment>body</comment>
        <translation>Entfernt den Rahmen und stellt Seitenverhältnis und Hilfslinien auf ihre Startwerte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Ausschnitt übernehmen und speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <comment>body</comment>
        <translation>Schneidet das Bild auf den gewählten Ausschnitt zu und speichert das Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Alle Bilder der Reihe auf den Ausschnitt zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <comment>body</comment>
        <translation>Jedes Bild der geladenen Reihe wird auf den Rahmen zugeschnitten; erst mit einem gezogenen Rahmen wählbar.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ohne Zuschnitt schließen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster; das Bild bleibt, wie es war.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Reihe unverändert lassen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster, ohne ein Bild der Reihe zuzuschneiden.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Untertitel im Bild</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <comment>body</comment>
        <translation>Der Text, den das Programm als Untertitel in den Ausschnitt schreibt; leer bleibt das Bild ohne Text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Abgedunkelter Kasten hinter dem Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <comment>body</comment>
        <translation>Legt einen abgedunkelten Kasten hinter den Untertitel, damit er auf hellen Bildstellen lesbar bleibt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <comment>body</comment>
        <translation>Schreibt den Untertitel in kleiner Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlere Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <comment>body</comment>
        <translation>Schreibt den Untertitel in mittlerer Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <comment>body</comment>
        <translation>Schreibt den Untertitel in großer Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text unten</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <comment>body</comment>
        <translation>Setzt den Untertitel an den unteren Rand des Ausschnitts.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text oben</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <comment>body</comment>
        <translation>Setzt den Untertitel an den oberen Rand des Ausschnitts.</translation>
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
        <source>Tooltip im Browser öffnen</source>
        <comment>body</comment>
        <translation>Öffnet die Übersicht als Seite im Webbrowser, wo Sie sie durchsuchen oder drucken können.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <comment>body</comment>
        <translation>Schließt die Übersicht der Tastenkürzel.</translation>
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
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Korrektur nach links</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Korrektur nach rechts</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Korrektur nach oben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Korrektur nach unten</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherige Korrektur</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächste Korrektur</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Korrekturen an oder aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neue Korrektur</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Ausgewählte Korrektur löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Größere Korrektur</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Kleinere Korrektur</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Originalgröße (1:1)</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Ebene löschen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Ebene 1 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Ebene 2 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Ebene 3 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Ebene 4 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Ebene 5 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Ebene 6 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Ebene 7 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Ebene 8 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Ebene 9 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Ebene 10 öffnen</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Ebene nach oben</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Ebene nach unten</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Quellfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Zielfarbe aufnehmen</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Ebene zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Hilfe im Browser</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Auswahl nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Auswahl nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Auswahl nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Auswahl nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Zusammenfassen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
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
        <source>tooltip Checkbox immer anzeigen</source>
        <comment>body</comment>
        <translation>Ausgeschaltet öffnet das Programm ohne dieses Fenster.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <comment>body</comment>
        <translation>Schließt das Begrüßungsfenster; beim nächsten Start erscheint es wieder, solange „Fenster immer anzeigen“ angehakt ist.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Rawformat Window...</source>
        <translation>Unterstützte Kameras...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vexo...</source>
        <translation>RAW-Entwicklung vexo...</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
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
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Willkommen bei Vexo&lt;/h2&gt;&lt;p&gt;Vexo vergrößert und verbessert Ihre Fotos. Ihre Originaldateien bleiben, wie sie sind: Jedes Ergebnis wird als neue Datei gespeichert.&lt;/p&gt;&lt;h3&gt;Erste Schritte&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Foto öffnen&lt;/b&gt; mit „CODE_MENU(loadImageAct)“ oder durch Ziehen in das Fenster. RAW-Dateien der Kamera öffnen sich ebenso.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einen Look wählen&lt;/b&gt; in den Voreinstellungen rechts: Ein Klick zeigt ihn in der Vorschau.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Feinabstimmen&lt;/b&gt; im Expertenmodus: Jede Gruppe von Einstellungen öffnet sich mit einem Klick auf ihre Überschrift.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ergebnis speichern&lt;/b&gt; mit „CODE_MENU(saveResultImageAct)“ und das Dateiformat wählen.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Außerdem&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Projekte bewahren ein Foto mit allen Einstellungen: „CODE_MENU(openProjectAct)“ und „CODE_MENU(saveProjectAsAct)“.&lt;/li&gt;&lt;li&gt;Viele Fotos in einem Durchgang: „CODE_MENU(batchProcessingAct)“.&lt;/li&gt;&lt;li&gt;Sprache, Ordner und Dateiformate: „CODE_MENU(propertiesAct)“.&lt;/li&gt;&lt;li&gt;Alle Tastenkürzel: „CODE_MENU(shortcutWindowAct)“.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Entfernen Sie unten das Häkchen bei „Fenster immer anzeigen“, dann öffnet sich dieses Fenster beim Start nicht mehr.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Zur Homepage&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Für diese Ausgabe ist keine Homepage eingestellt.</source>
        <comment>body</comment>
        <translation>Wer das Programm verteilt, kann eine Adresse in den Einstellungen des Programms hinterlegen; dann öffnet dieser Eintrag sie.</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</translation>
    </message>
    <message>
        <source>Belichtungsreihe/HDR-Fusion</source>
        <translation>Belichtungsreihe/HDR-Fusion</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>BIASframes auswählen</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>DARKframes auswählen</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>FLATframes auswählen</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>LIGHTframes auswählen</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Erneut speichern?</source>
        <translation>Erneut speichern?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?</source>
        <translation>Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My Texturdatabase</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>Addon (*.luaddon)</source>
        <translation>Addon (*.luaddon)</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Information zum Addon</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf</source>
        <translation>Addon aufrufen</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation>Ein Addon kann nur aufgerufen werden, wenn ein Bild geladen ist.</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Aktuelles Bild ersetzen</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Analyse hat in den aktiven Bildern der Belichtungsreihe folgende Auffälligkeiten gefunden:</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern</source>
        <translation>In den aktiven Bildern wurden keine Auffälligkeiten gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Es ist nur ein Bild aktiv.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Mindestens ein Bild muss aktiv bleiben.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Berechnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Bitte nur eine Datei einladen.</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Composingbild speichern</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>Das Dateiformat wird nicht unterstützt.</source>
        <translation>Das Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Das Exportziel des Plug-ins ist ungültig. Das Bild wurde nicht gespeichert.</source>
        <translation>Das Exportziel des Plug-ins ist ungültig. Das Bild wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Das Video kann nicht umgewandelt werden.</source>
        <translation>Das Programm ffmpeg wurde nicht gefunden. Das Video kann nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</source>
        <translation>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht geöffnet werden.</source>
        <translation>Der Drucker konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht als Bild gelesen werden.</source>
        <translation>Die Datei kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden: keine Leseberechtigung.</source>
        <translation>Die Datei kann nicht gelesen werden: keine Leseberechtigung.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Ein Ordner kann nicht als Bild geöffnet werden.</source>
        <translation>Ein Ordner kann nicht als Bild geöffnet werden.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Erfahren Sie mehr über die neue Version:</source>
        <translation>Erfahren Sie mehr über die neue Version:</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fehler beim Laden</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>Fenster schliessen</source>
        <translation>Fenster schliessen</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Forced News Title</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Gestapeltes Bild einladen</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Hier ansehen und informieren</source>
        <translation>Hier ansehen und informieren</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Ihre Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Interface zurücksetzen</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kuvendatei</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Mein Composingbild</source>
        <translation>Mein Composingbild</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Neue Version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>Projektversion ist nicht kompatibel.</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation>Speicher Warnung</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Die Stapelverarbeitung berechnet viele Bilder oder Belichtungsreihen nacheinander mit denselben Einstellungen. Wählen Sie die Quellordner, die Voreinstellungen und das Ziel und starten Sie die Verarbeitung.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stile...</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Unbekanntes Dateiformat:</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Vexo Hoher Speicherbedarf - fortfahren?</source>
        <translation>Vexo Hoher Speicherbedarf - fortfahren?</translation>
    </message>
    <message>
        <source>Vexo-Lumora Projektdatei</source>
        <translation>Vexo-Lumora Projektdatei</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Wollen Sie das gestapelte Ergebnisbild einladen?</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'lumora'-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der 'lumora'-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>vexo lumora Einzelbild laden</source>
        <translation>vexo lumora Einzelbild laden</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumora'-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumora'-Produktfamilie.</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Bestellen</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Verlauf anzeigen...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Betrachter</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>StyleSheet 8</source>
        <translation>Stil 8</translation>
    </message>
    <message>
        <source>StyleSheet 9</source>
        <translation>Stil 9</translation>
    </message>
    <message>
        <source>StyleSheet 10</source>
        <translation>Stil 10</translation>
    </message>
    <message>
        <source>StyleSheet 11</source>
        <translation>Stil 11</translation>
    </message>
    <message>
        <source>StyleSheet 12</source>
        <translation>Stil 12</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Eigener Stil</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Videoanleitung</source>
        <translation>Videoanleitung</translation>
    </message>
    <message>
        <source>Youtube Kanal</source>
        <translation>Youtube Kanal</translation>
    </message>
    <message>
        <source>vexo lumora Einzelbild laden...</source>
        <translation>vexo lumora Einzelbild laden...</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Ihre Version: </source>
        <translation>Ihre Version: </translation>
    </message>
    <message>
        <source>Neue Version: </source>
        <translation>Neue Version: </translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .webp gespeichert.</source>
        <translation>wird als 8-Bit .webp gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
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
    <message>
        <source>About verlassen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster mit Version, Lizenz und den verwendeten Bibliotheken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Abtastdichte Stufe 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Abtastdichte Stufe 6</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Pfad des externen Bildeditors, an den das Ergebnis übergeben wird</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <comment>body</comment>
        <translation>Das Programm, an das „Senden an“ das Ergebnis übergibt; es öffnet die Datei, die das Programm dafür schreibt.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Stellt alle Einstellungen dieses Fensters auf die Werte eines frisch installierten Programms zurück; übernommen werden sie erst mit OK oder Übernehmen.</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch (GB)</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Exportfeld umbenennen</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatiken&lt;/b&gt;&lt;br/&gt;Legen Sie fest, was das Programm beim Öffnen von Bildern und Belichtungsreihen selbst erledigt, etwa die Ausrichtung oder die Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung vexo</source>
        <translation>&lt;b&gt;Berechnung&lt;/b&gt;&lt;br/&gt;Qualität, Abtastrate und Glättung der Berechnung. Höhere Stufen verbessern das Ergebnis und brauchen mehr Zeit und Speicher.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Kompression&lt;/b&gt;&lt;br/&gt;Die Kompression der Projekt- und Undo-Dateien spart Speicherplatz und kostet etwas Zeit.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;Dateiformat&lt;/b&gt;&lt;br/&gt;Format, Qualität, Name und Ziel der gespeicherten Bilder sowie die externen Editoren.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm vexo</source>
        <translation>&lt;b&gt;Programm&lt;/b&gt;&lt;br/&gt;Sprache, Darstellung, Fortschrittsanzeige und Undo-Speicherung des Programms.</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Tooltips&lt;/b&gt;&lt;br/&gt;Die Hinweise über den Bedienelementen lassen sich hier ein- und ausschalten.</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>MaskMode: Normal</source>
        <translation>Maske: normal</translation>
    </message>
    <message>
        <source>MaskMode: VR</source>
        <translation>Maske: VR</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die Änderung wird nach einem Neustart des Programms wirksam.</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>My Path Export Filename</source>
        <translation>MeinExport</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <comment>body</comment>
        <translation>Öffnet einen Dialog, in dem Sie den Ordner wählen.</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen importieren</source>
        <translation>Pfad-Einstellungen importieren</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen speichern</source>
        <translation>Pfad-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <comment>body</comment>
        <translation>Öffnet einen Dialog, in dem Sie die Programmdatei wählen.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Gibt es die Datei schon, wird eine laufende Nummer angehängt</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <comment>body</comment>
        <translation>Zeigt, wie der Name einer exportierten Datei aussieht; gibt es die Datei schon, wird eine laufende Nummer angehängt statt sie zu überschreiben.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastdichte der Berechnung: höhere Stufen sind genauer und langsamer</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Ein externer Editor verwies auf dieses Programm selbst; der Eintrag wurde entfernt.</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Qualitätsstufen verlängern die Berechnung deutlich.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Bereichsschutz und Masken</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Bildnummer und FPS anzeigen</source>
        <translation>Bildnummer und FPS anzeigen</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster und verwirft alle Änderungen, die noch nicht übernommen sind.</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <comment>body</comment>
        <translation>Übernimmt die geänderten Einstellungen, speichert sie für die nächsten Starts und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <comment>body</comment>
        <translation>Übernimmt die geänderten Einstellungen und speichert sie; das Fenster bleibt offen.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma-Optionen</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Groupbox StatusBar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR-Optionen</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Haeufig</source>
        <translation>Häufig</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <source>Interface Updates</source>
        <translation>Aktualisierung der Oberfläche</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <comment>body</comment>
        <translation>Lässt unterstützte Berechnungen auf der Grafikkarte oder einem anderen OpenCL-Gerät laufen; ausgeschaltet rechnet nur der Prozessor.</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner, den der Dialog für Voreinstellungen zuerst zeigt</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, den der Dialog für Projekte zuerst zeigt</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in den Ergebnisbilder zuerst gespeichert werden</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <comment>body</comment>
        <translation>Der Ordner, den der Dialog zum Speichern eines Ergebnisses zuerst zeigt.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, den der Dialog für Belichtungsreihen zuerst zeigt</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, den der Dialog für Einzelbilder zuerst zeigt</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <comment>body</comment>
        <translation>Der Ordner, den der Dialog zum Laden eines einzelnen Bildes zuerst zeigt.</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Pfade exportieren</source>
        <translation>Pfade exportieren</translation>
    </message>
    <message>
        <source>Pfade importieren</source>
        <translation>Pfade importieren</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing-Automatik</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text vor dem Dateinamen</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <comment>body</comment>
        <translation>Dieser Text wird beim Exportieren vor den Namen der Originaldatei gesetzt.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Nach 1 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Nach einer halben Sekunde</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>RAW Profile Never Save beim Schließen</source>
        <translation>RAW-Profil beim Schließen nie speichern</translation>
    </message>
    <message>
        <source>RefreshRate FocusPeaking</source>
        <translation>Fokus-Hervorhebung</translation>
    </message>
    <message>
        <source>RefreshRate MainImage</source>
        <translation>Hauptbild</translation>
    </message>
    <message>
        <source>RefreshRate PSFFunction</source>
        <translation>Schärfefunktion</translation>
    </message>
    <message>
        <source>RefreshRate ProgressBar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>Selten</source>
        <translation>Selten</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <translation>Statusleiste anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <comment>body</comment>
        <translation>Zeigt unter dem Bild eine Zeile mit Position und Farbwerten des Pixels unter der Maus.</translation>
    </message>
    <message>
        <source>Statusleiste anzeigen</source>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text nach dem Dateinamen</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <comment>body</comment>
        <translation>Dieser Text wird beim Exportieren hinter den Namen der Originaldatei gesetzt.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping-Optionen</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Tooltips aktivieren</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Tooltips ein- oder ausschalten</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <comment>body</comment>
        <translation>Zeigt beim Verweilen der Maus über einem Bedienelement eine Erklärung wie diese.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Vorschau in Originalpixeln</translation>
    </message>
    <message>
        <source>Tooltip ActualizeFPS CheckBox</source>
        <translation>Bildnummer und Bildrate beim Abspielen zeigen</translation>
    </message>
    <message>
        <source>Tooltip ActualizeFocusPeakingBox</source>
        <translation>Fokus-Hervorhebung beim Ziehen aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizeMainImageBox</source>
        <translation>Hauptbild beim Ziehen aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizePSFDisplayBox</source>
        <translation>Schärfefunktion beim Ziehen aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizeProgressBarBox</source>
        <translation>Fortschrittsbalken beim Ziehen aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate1 Echtzeit</source>
        <translation>Bei jeder Bewegung aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate2 Haeufig</source>
        <translation>Häufig aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate3 Schnell</source>
        <translation>Zügig aktualisieren</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate4 Performance</source>
        <translation>Selten aktualisieren, schont die Rechenleistung</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Fehlende Dateiendung selbst anhängen</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <comment>body</comment>
        <translation>Hängt beim Speichern die Endung des gewählten Dateityps an, wenn Sie einen Namen ohne Endung eingeben.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Was nach dem Öffnen zuerst angezeigt wird</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Vor dem Farbmodul einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Vor dem HDR-Painter einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Vor der RAW-Entwicklung einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Vor dem selektiven Zeichnen einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Vor der Sensorfehlerkorrektur einen Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Den Bilddatenbrowser im zuletzt genutzten Ordner öffnen</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <comment>body</comment>
        <translation>Der Bilddatenbrowser öffnet sich im Ordner, den Sie zuletzt darin benutzt haben.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Unterordner standardmäßig einbeziehen</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <comment>body</comment>
        <translation>Die Stapelverarbeitung sucht beim Öffnen auch in den Unterordnern des Quellordners nach Bildern.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Beim Import die Bildvorbereitung zeigen</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <comment>body</comment>
        <translation>Zeigt beim Laden von Bildern zuerst das Fenster der Bildvorbereitung, in dem Sie die Entwicklung der RAW-Dateien einstellen.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompression der PNG-Dateien</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <comment>body</comment>
        <translation>Wie stark PNG-Dateien komprimiert werden: stärker gibt kleinere Dateien und speichert langsamer; die Bildqualität bleibt gleich.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Kompression der TIFF-Dateien</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <comment>body</comment>
        <translation>Mit welchem Verfahren TIFF-Dateien komprimiert werden, oder gar nicht; alle Verfahren erhalten das Bild verlustfrei.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>HDR-Gamma in der Bildanzeige anwenden</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert der HDR-Bilder</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschau während der Bearbeitung</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Hinweisfenster immer wieder zeigen</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <comment>body</comment>
        <translation>Zeigt die Hinweisfenster auch dann wieder, wenn Sie bei einem „nicht mehr anzeigen“ gewählt haben.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>JPEG-Dateien mit optimierter Kodierung speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <comment>body</comment>
        <translation>Speichert JPEG-Dateien mit optimierter Kodierung: etwas kleinere Dateien bei gleicher Qualität.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>JPEG-Dateien progressiv speichern</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <comment>body</comment>
        <translation>Speichert JPEG-Dateien so, dass sie beim Laden im Web erst grob und dann immer feiner erscheinen.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Alle Prozessorkerne für die Kompression nutzen</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <comment>body</comment>
        <translation>Komprimiert gespeicherte Dateien mit allen Prozessorkernen gleichzeitig; das Speichern geht schneller, andere Programme werden währenddessen langsamer.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Stärke des räumlichen Tonemappings</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Projektdateien</translation>
    </message>
    <message>
        <source>Tooltip RAW Profile Never Save CheckBox</source>
        <translation>RAW-Profil beim Schließen nicht speichern</translation>
    </message>
    <message>
        <source>Tooltip RAW Profile Never Save CheckBox</source>
        <comment>body</comment>
        <translation>Beim Schließen der RAW-Entwicklung wird das geänderte RAW-Profil nicht gespeichert und nicht nachgefragt.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Kleine Vorschau für schnelle Bearbeitung</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Vor folgenreichen Schritten nachfragen</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <comment>body</comment>
        <translation>Fragt nach, bevor ein Schritt etwas verwirft oder überschreibt, etwa ungesicherte Änderungen.</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Zeitleiste des Videos verkleinert zeigen</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Undo-Stufen mit dem Projekt speichern</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Freier Speicherplatz, der für Undo-Daten bleiben muss</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <translation>WebP-Dateien verlustfrei speichern</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <comment>body</comment>
        <translation>Speichert WebP-Dateien ohne Qualitätsverlust statt mit verlustbehafteter Kompression; die Dateien werden größer.</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Videoeinstellungen bei jedem neuen Video zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Exportierte Dateien neben dem Original speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <comment>body</comment>
        <translation>Exportierte Dateien landen im Ordner der Originaldatei statt im Ergebnisordner.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität der JPEG-Dateien</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <translation>Pfade und externe Programme in eine Datei speichern</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <comment>body</comment>
        <translation>Speichert die Ordner und externen Programme dieses Fensters in einer Datei, etwa für einen anderen Rechner.</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <translation>Pfade und externe Programme aus einer Datei laden</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <comment>body</comment>
        <translation>Liest Ordner und externe Programme aus einer Datei, die Sie zuvor gespeichert haben, und trägt sie in dieses Fenster ein.</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <translation>Maskenmodus der Berechnung</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <comment>body</comment>
        <translation>Normal berechnet die Masken der geometrischen Filter mit allen Verfeinerungsschritten; VR lässt zwei davon aus und rechnet schneller.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>PNG-Dateien mit Zeilensprung speichern</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <comment>body</comment>
        <translation>Speichert PNG-Dateien verschachtelt, sodass sie beim Laden im Web schrittweise schärfer erscheinen; die Dateien werden etwas größer.</translation>
    </message>
    <message>
        <source>Tooltip webp qualitaet</source>
        <translation>Qualität der WebP-Dateien</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation>Verlustfreies Webp</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Zeitleiste verkleinert</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Video-Einstellungen mit neuem Video zurücksetzen</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Virtual Detail auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Webp</source>
        <translation>Webp</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>alle Prozessorkerne nutzen</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>automatisch die Datenextension hinzufügen</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatischen Undo-Punkt vor dem Farbmodul</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Art der Glättung</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Blauanteil der Helligkeit</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbbild vor der Umwandlung</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Grünanteil der Helligkeit</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Graubild nach der Umwandlung</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Vorgegebene Gewichtung der Farbkanäle</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Rotanteil der Helligkeit</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Optimierung</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Stärke der Optimierung</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vorschau der Berechnungsqualität</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualität der Berechnung</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form der Superquadrik</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format der gespeicherten Bilder</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <comment>body</comment>
        <translation>Das Dateiformat, in dem das Programm das Ergebnis schreibt, wenn Sie es an ein anderes Programm senden.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieser Eintrag kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <comment>body</comment>
        <translation>Dieser Eintrag ist fest vorgegeben; sein Name im Menü „Senden an“ lässt sich nicht ändern.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Externes Programm umbenennen</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <comment>body</comment>
        <translation>Gibt dem externen Programm den Namen, unter dem es im Menü „Senden an“ steht.</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann der Fortschrittsbalken erscheint</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <comment>body</comment>
        <translation>Ob das Fortschrittsfenster bei einer Berechnung nie, immer oder erst nach einer kurzen Wartezeit erscheint.</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>Virtual Detail bei jedem neuen Bild zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <comment>body</comment>
        <translation>Stellt Virtual Detail beim Laden jedes neuen Bildes auf seine Startwerte zurück, statt die letzten Einstellungen zu behalten.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Stufen</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Qualitaet</source>
        <translation>Qualität</translation>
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
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <comment>body</comment>
        <translation>Macht die Schrift des Berichts größer oder kleiner.</translation>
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
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <comment>body</comment>
        <translation>Ein laufender Leistungstest wird abgebrochen; sein Ergebnis zählt dann nicht.</translation>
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
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Über-Fenster angezeigt</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Bilddaten-Browser geöffnet</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Eingangsbilddaten zugeschnitten</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Einzelbilder eingeladen</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Farbmodul geöffnet</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur geöffnet</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW-Entwicklung geöffnet</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Stapelverarbeitung geöffnet</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Verlaufs-Browser geöffnet</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Vom Plugin importierte Bilddateien</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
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
    <message>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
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
        <source>tooltip Panoramaview reset</source>
        <comment>body</comment>
        <translation>Stellt Blickrichtung und Zoom auf den Anfang zurück.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <comment>body</comment>
        <translation>Kehrt um, in welche Richtung sich die Ansicht neigt, wenn Sie die Maus nach oben oder unten ziehen.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagerechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <comment>body</comment>
        <translation>Kehrt um, in welche Richtung sich die Ansicht dreht, wenn Sie die Maus nach links oder rechts ziehen.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatischer Rundgang</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <comment>body</comment>
        <translation>Die Ansicht dreht sich von selbst langsam um das Panorama, bis Sie die Maus ziehen.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama Viewer verlassen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <comment>body</comment>
        <translation>Schließt die Panoramaansicht und kehrt zum Bild zurück.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil-Painter</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil-Parameter</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Großer Suchbereich</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr großer Suchbereich</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Datenaustausch</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>Meine Korrekturen</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Korrekturen speichern</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Korrekturen laden</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Korrekturen wirklich überschrieben werden?</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>Die Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <comment>body</comment>
        <translation>Vergrößert die Ansicht, damit Sie kleine Flecken treffen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Zeigt die Detailkarte, in der Staub und Flecken gut sichtbar sind</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <comment>body</comment>
        <translation>Zeigt statt des Bildes eine Karte der feinen Helligkeitsänderungen, in der Staub und Flecken deutlich hervortreten.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Detailkarte</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Zeigt das Bild mit oder ohne Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <comment>body</comment>
        <translation>Schaltet zwischen dem Bild mit und ohne Korrekturen um, damit Sie vergleichen können.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt die Quellkreise aller Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <comment>body</comment>
        <translation>Zeichnet zu jeder Korrektur den Kreis der Stelle, von der sie ihr Bild nimmt.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Qualität und Suchbereich der automatischen Quellsuche</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <comment>body</comment>
        <translation>Höhere Stufen suchen weiter und gründlicher nach der passenden Stelle und rechnen länger.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Klicken Sie ins Bild, um eine neue Korrektur zu setzen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <comment>body</comment>
        <translation>Ein Klick auf einen Fleck oder Kratzer setzt dort einen Kreis, den das Programm mit einer passenden Stelle aus der Umgebung abdeckt.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <comment>body</comment>
        <translation>Der Durchmesser, den neu gesetzte Korrekturen bekommen; wählen Sie ihn etwas größer als die Flecken.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Sucht die Quellen aller Korrekturen neu</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <comment>body</comment>
        <translation>Das Programm sucht für jede Korrektur erneut die Bildstelle, die am besten passt.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Löscht alle Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <comment>body</comment>
        <translation>Entfernt alle Korrekturen dieses Bildes.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <comment>body</comment>
        <translation>Ändert den Durchmesser der gewählten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Sucht die Quelle der ausgewählten Korrektur neu</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <comment>body</comment>
        <translation>Das Programm sucht für die gewählte Korrektur erneut die Bildstelle, die am besten passt, und deckt den Fleck damit ab.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Löscht die ausgewählte Korrektur</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <comment>body</comment>
        <translation>Entfernt die gewählte Korrektur; der Fleck darunter ist wieder zu sehen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Speichert die Korrekturen in einer Datei</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <comment>body</comment>
        <translation>Schreibt die gesetzten Korrekturen in eine Datei, etwa für weitere Bilder mit denselben Sensorflecken.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Lädt Korrekturen aus einer Datei</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <comment>body</comment>
        <translation>Setzt die Korrekturen einer Datei, die Sie früher gespeichert haben, in dieses Bild.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Übernimmt die Korrekturen und schließt das Fenster</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <comment>body</comment>
        <translation>Die Korrekturen wirken ab jetzt im Bild und in jedem Ergebnis, das Sie speichern.</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Schärfeprüfung der Bildsequenz</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Gestapeltes Bild wird gespeichert...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>KI Himmel Maskieren</source>
        <translation>KI Himmel Maskieren</translation>
    </message>
    <message>
        <source>KI Tiefenkarte erzeugen</source>
        <translation>KI Tiefenkarte erzeugen</translation>
    </message>
    <message>
        <source>KI Maskierung erzeugen</source>
        <translation>KI Maskierung erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Nicht signifikante Bilder entfernen...</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanz-Prüfung</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation>Super-Resolution berechnen</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo wiederherstellen</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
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
        <source>tooltip Color Adjust Window Add Layer</source>
        <comment>body</comment>
        <translation>Legt eine neue Farbebene an, die eine gewählte Farbe im Bild zu einer anderen verschiebt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Alle Ebenen in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <comment>body</comment>
        <translation>Schreibt alle Farbebenen mit ihren Einstellungen in eine Datei, um sie auf andere Bilder anzuwenden.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Ebenen aus einer Datei laden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <comment>body</comment>
        <translation>Ersetzt die Farbebenen durch die einer Datei, die Sie früher gespeichert haben.</translation>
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
        <source>tooltip Color Adjust Window Radar Control</source>
        <comment>body</comment>
        <translation>Die Übersicht zeigt das ganze Bild; der Rahmen ist der Teil, den die Ansicht zeigt.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Bild in Originalgröße zeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <comment>body</comment>
        <translation>Zeigt das Bild in 100 %: ein Bildpixel auf einem Bildschirmpixel.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <comment>body</comment>
        <translation>Vergrößert oder verkleinert die Ansicht des Bildes.</translation>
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
        <source>tooltip Color Adjust Window Histogramm</source>
        <comment>body</comment>
        <translation>Verteilung der Helligkeit und der Farben des Ergebnisses mit allen Farbebenen.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger (RGB)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <comment>body</comment>
        <translation>Rot-, Grün- und Blauwert des Pixels unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger (HSL)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <comment>body</comment>
        <translation>Farbton, Sättigung und Helligkeit des Pixels unter dem Mauszeiger.</translation>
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
        <source>tooltip Color Adjust Window Display Controls</source>
        <comment>body</comment>
        <translation>Wie die Ansicht das Bild zeigt: Echtzeit-Aktualisierung und die Farben der Masken.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Ergebnis beim Ziehen im Farbkreis laufend berechnen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <comment>body</comment>
        <translation>Eingeschaltet sehen Sie die Wirkung schon beim Ziehen; ausgeschaltet erst beim Loslassen, was bei großen Bildern flüssiger ist.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Farbe der Maske veränderter Bereiche</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <comment>body</comment>
        <translation>Die Farbe, in der die Maske zeigt, wo die Farbebenen das Bild verändern.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Nicht auswählbare Bereiche weiß statt schwarz zeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <comment>body</comment>
        <translation>Die Maske zeigt die Flächen, deren Farbe sich nicht aufnehmen lässt, weiß statt schwarz; so heben sie sich auf dunklen Bildern ab.</translation>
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
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <comment>body</comment>
        <translation>Schließt das Farbmodul; seine Farbebenen wirken weiter im Bild und in jedem Ergebnis.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>ColorModule Title</source>
        <translation>Farbmodul</translation>
    </message>
    <message>
        <source>RAW Title</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>RAW Adjust Window </source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>tooltip RAW</source>
        <translation>Entwickelt die Bilder der geladenen Serie mit Profilen, Vorgaben und Reglern.</translation>
    </message>
    <message>
        <source>tooltip RAW</source>
        <comment>body</comment>
        <translation>Dieser Abschnitt erscheint, wenn eine RAW-Reihe geladen ist; die Entwicklung wirkt vor der Nachbearbeitung.</translation>
    </message>
    <message>
        <source>tooltip RAW Adjust Window </source>
        <translation>Öffnet die RAW-Entwicklung der geladenen Serie.</translation>
    </message>
    <message>
        <source>tooltip RAW Adjust Window </source>
        <comment>body</comment>
        <translation>Im RAW-Fenster stellen Sie Weißabgleich, Belichtung, Tonwerte und Details der geladenen RAW-Bilder ein.</translation>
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
    <message>
        <source>LUT Title</source>
        <translation>3D-LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Farbtabelle (.cube), die auf das Ergebnis angewandt wird</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>LUT entfernen und ihre Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>LUT ein- oder ausschalten</translation>
    </message>
    <message>
        <source>LUT Load From File</source>
        <translation>LUT-Datei laden</translation>
    </message>
    <message>
        <source>tooltip LUT Load From File</source>
        <translation>Eine LUT aus einer .cube-Datei laden</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>LUT-Datenbank</translation>
    </message>
    <message>
        <source>tooltip LUT ComboBox</source>
        <translation>Eine LUT aus dem Datenbankordner wählen</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Die LUT mit ihren Einstellungen in der Datenbank speichern</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Die gewählte LUT aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Den Ordner der LUT-Datenbank wählen</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>keine LUT ausgewählt</translation>
    </message>
    <message>
        <source>LUT intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LUT intensity Slider</source>
        <translation>Wie stark die LUT wirkt</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>LUT speichern</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>LUT message name not usable</source>
        <translation>Dieser Name ist nicht möglich: er darf nicht leer sein und weder / noch \ enthalten.</translation>
    </message>
    <message>
        <source>LUT message not saved: %1</source>
        <translation>Die LUT konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>LUT löschen</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Wollen Sie die ausgewählte LUT löschen?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>LUT-Datenbankordner auswählen</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation>Pfad gesetzt</translation>
    </message>
    <message>
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %1 LUT Dateien (.cube) importiert.</source>
        <translation>Der LUT-Datenbankpfad wurde gesetzt. Es wurden %1 LUT-Dateien (.cube) gefunden.</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT nicht ladbar</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Diese LUT-Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Gefundene Größe: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Erlaubte Größen: 2 bis %1</translation>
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
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> 10-fache Fläche</source>
        <translation> 10-fache Fläche</translation>
    </message>
    <message>
        <source> 10-fache Kantenlänge</source>
        <translation> 10-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 1200 Dpi</source>
        <translation> 1200 Dpi</translation>
    </message>
    <message>
        <source> 144 Dpi</source>
        <translation> 144 Dpi</translation>
    </message>
    <message>
        <source> 15-fache Kantenlänge</source>
        <translation> 15-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 2-fache Fläche</source>
        <translation> 2-fache Fläche</translation>
    </message>
    <message>
        <source> 2-fache Kantenlänge</source>
        <translation> 2-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 20-fache Fläche</source>
        <translation> 20-fache Fläche</translation>
    </message>
    <message>
        <source> 20-fache Kantenlänge</source>
        <translation> 20-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 3-fache Fläche</source>
        <translation> 3-fache Fläche</translation>
    </message>
    <message>
        <source> 3-fache Kantenlänge</source>
        <translation> 3-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 300 Dpi</source>
        <translation> 300 Dpi</translation>
    </message>
    <message>
        <source> 4-fache Fläche</source>
        <translation> 4-fache Fläche</translation>
    </message>
    <message>
        <source> 4-fache Kantenlänge</source>
        <translation> 4-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 5-fache Fläche</source>
        <translation> 5-fache Fläche</translation>
    </message>
    <message>
        <source> 5-fache Kantenlänge</source>
        <translation> 5-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 50-fache Fläche</source>
        <translation> 50-fache Fläche</translation>
    </message>
    <message>
        <source> 6-fache Kantenlänge</source>
        <translation> 6-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 600 Dpi</source>
        <translation> 600 Dpi</translation>
    </message>
    <message>
        <source> 7-fache Kantenlänge</source>
        <translation> 7-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 72 Dpi</source>
        <translation> 72 Dpi</translation>
    </message>
    <message>
        <source> 8-fache Kantenlänge</source>
        <translation> 8-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 9-fache Kantenlänge</source>
        <translation> 9-fache Kantenlänge</translation>
    </message>
    <message>
        <source> 96 Dpi</source>
        <translation> 96 Dpi</translation>
    </message>
    <message>
        <source> DVD</source>
        <translation> DVD</translation>
    </message>
    <message>
        <source> Full HD (1080p)</source>
        <translation> Full HD (1080p)</translation>
    </message>
    <message>
        <source> HDTV (720p)</source>
        <translation> HDTV (720p)</translation>
    </message>
    <message>
        <source> UDHV-2</source>
        <translation> UDHV-2</translation>
    </message>
    <message>
        <source> UDHV-2a</source>
        <translation> UDHV-2a</translation>
    </message>
    <message>
        <source> UHDV-1</source>
        <translation> UHDV-1</translation>
    </message>
    <message>
        <source> WQHD (1440p)</source>
        <translation> WQHD (1440p)</translation>
    </message>
    <message>
        <source> Web large</source>
        <translation> Web large</translation>
    </message>
    <message>
        <source> Web medium</source>
        <translation> Web medium</translation>
    </message>
    <message>
        <source> Web small</source>
        <translation> Web small</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Mitteltöne/Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Schatten/Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0b</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>SR Qualitylevel 2</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>SR Qualitylevel 3</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>SR Qualitylevel 4</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>SR Qualitylevel 5</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>SR Qualitylevel 6</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>SR Qualitylevel 7</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>SR Qualitylevel 8</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>SR Qualitylevel 9</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SRga2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>SRga 4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>SRga 8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>SRga 16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>SRga 32x</source>
        <translation>32x</translation>
    </message>
    <message>
        <source>SRga 64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>SRga 128x</source>
        <translation>128x</translation>
    </message>
    <message>
        <source>SRga 256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>SRga Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>SRss 4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>SRss 16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>SRss 64x</source>
        <translation>64x</translation>
    </message>
    <message>
        <source>SRss 256x</source>
        <translation>256x</translation>
    </message>
    <message>
        <source>SRss 1024x</source>
        <translation>1024x</translation>
    </message>
    <message>
        <source>SRss Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>SR Mat_Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>SR Mat_Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>SR Mat_Flower</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Flower</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>SR Mat_Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>SR Mat_Mountain</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Mountain</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>SR Mat_Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>SR Mat_Technik</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Technik</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>SR Mat_Tiere</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Tiere</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architektur - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architektur - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architektur - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architektur - vorwiegend Beton</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architektur - vorwiegend Holz</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Dokumente - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Dokumente - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Dokumente - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Dokumente - altes Dokument</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Dokumente - vergilbtes Papier</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Landschaft - Berge</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Landschaft - Blumen</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Landschaft - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Landschaft - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Landschaft - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Landschaft - Tropisch</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Portrait - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Portrait - Haustiere</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Portrait - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Portrait - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Portrait - Wildtiere</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technologie - Gering</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technologie - Intensiv</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technologie - Stark</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SR fotopreset Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SR fotopreset Dokumentenscan</source>
        <translation>Dokumentenscan</translation>
    </message>
    <message>
        <source>SR fotopreset Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>SR fotopreset Kristallklar</source>
        <translation>Kristallklar</translation>
    </message>
    <message>
        <source>SR fotopreset Naturlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>SR fotopreset Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>SR fotopreset Porträt</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>SR fotopreset Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>SR fotopreset Software Screenshot</source>
        <translation>Software Screenshot</translation>
    </message>
    <message>
        <source>SR fotopreset altes Dokument</source>
        <translation>Altes Dokument</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte</source>
        <translation>Geringe Jpg-Artefakte</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte - hohe Schärfe</source>
        <translation>Geringe Jpg-Artefakte - hohe Schärfe</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte</source>
        <translation>Mittlere Jpg-Artefakte</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe</source>
        <translation>Mittlere Jpg-Artefakte - hohe Schärfe</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte</source>
        <translation>Starke Jpg-Artefakte</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte - hohe Schärfe</source>
        <translation>Starke Jpg-Artefakte - hohe Schärfe</translation>
    </message>
    <message>
        <source>SR fotopreset weiches Porträt</source>
        <translation>Weiches Porträt</translation>
    </message>
    <message>
        <source>SR advancedpreset Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>SR advancedpreset high defintion</source>
        <translation>Hohe Auflösung</translation>
    </message>
    <message>
        <source>SR advancedpreset natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>SR advancedpreset scharfe Kanten</source>
        <translation>Scharfe Kanten</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>25 % glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>50 % glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>75 % glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Blauen Himmel intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Blauen Himmel leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Blauen Himmel schützen</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Farben intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Farben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Farben schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Glatte Bereiche + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Glatte Bereiche + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Glatte Bereiche + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Glatte Bereiche + Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Glatte Bereiche + Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Glatte Bereiche + Hauttöne stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Glatte Bereiche + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Glatte Bereiche + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Glatte Bereiche + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Glatte Bereiche + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Glatte Bereiche + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Glatte Bereiche + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Glatte Bereiche + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Glatte Bereiche + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Glatte Bereiche + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Glatte Bereiche + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Glatte Bereiche + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Glatte Bereiche + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Glatte Bereiche + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Glatte Bereiche + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Glatte Bereiche + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Glatte Bereiche + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Glatte Bereiche + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Glatte Bereiche + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Glatte Bereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Glatte Bereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Glatte Bereiche minimal schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Glatte Bereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Glatte Bereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Grautöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Grautöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Grautöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Hauttöne + Himmelblau leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Hauttöne + Himmelblau schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Hauttöne + Himmelblau stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Hauttöne + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Hauttöne + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Hauttöne + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Hauttöne + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Hauttöne + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Hauttöne + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Hauttöne + Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Hauttöne + Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Hauttöne + Randbereiche stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Hauttöne + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Hauttöne + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Hauttöne + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Hauttöne + Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Hauttöne + Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Hauttöne + Zentrum stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Hauttöne intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Hauttöne leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Hauttöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Himmelblau + Details leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Himmelblau + Details schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Himmelblau + Details stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Himmelblau + Lichter leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Himmelblau + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Himmelblau + Lichter stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Himmelblau + Oben leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Himmelblau + Oben schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Himmelblau + Oben stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Himmelblau + Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Himmelblau + Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Himmelblau + Organisches Grün stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Himmelblau + Schatten leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Himmelblau + Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Himmelblau + Schatten stark schützen</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Lichter zulassen</source>
        <translation>Lichter zulassen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Linken Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Linken Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Linken Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne zulassen</source>
        <translation>Mitteltöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>Kein Schutz</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Oberen Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Oberen Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Oberen Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Organisches Grün intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Organisches Grün leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Organisches Grün schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Randbereiche intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Randbereiche leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Randbereiche schützen</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ intensiv schützen</source>
        <translation>RandbereicheQ intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ leicht schützen</source>
        <translation>RandbereicheQ leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ schützen</source>
        <translation>RandbereicheQ schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Rechten Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Rechten Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Rechten Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Schatten + Lichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Schatten zulassen</source>
        <translation>Schatten zulassen</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter schützen</source>
        <translation>Spitzlichter schützen</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter zulassen</source>
        <translation>Spitzlichter zulassen</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten schützen</source>
        <translation>Tiefe Schatten schützen</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten zulassen</source>
        <translation>Tiefe Schatten zulassen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Unteren Bildrand intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Unteren Bildrand leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Unteren Bildrand schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Zentrum intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Zentrum leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Zentrum schützen</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ intensiv schützen</source>
        <translation>ZentrumQ intensiv schützen</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ leicht schützen</source>
        <translation>ZentrumQ leicht schützen</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ schützen</source>
        <translation>ZentrumQ schützen</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>Nur Hauttöne zulassen</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>Nur blauen Himmel zulassen</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>Nur organisches Grün zulassen</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize050 Button</source>
        <translation>Auf 50 % verkleinern</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize050 Button</source>
        <comment>body</comment>
        <translation>Setzt die Zielgröße auf die halbe Breite und Höhe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize200 Button</source>
        <translation>Auf 200 % vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize200 Button</source>
        <comment>body</comment>
        <translation>Setzt die Zielgröße auf die doppelte Breite und Höhe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize300 Button</source>
        <translation>Auf 300 % vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize300 Button</source>
        <comment>body</comment>
        <translation>Setzt die Zielgröße auf die dreifache Breite und Höhe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize400 Button</source>
        <translation>Auf 400 % vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize400 Button</source>
        <comment>body</comment>
        <translation>Setzt die Zielgröße auf die vierfache Breite und Höhe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize600 Button</source>
        <translation>Auf 600 % vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize600 Button</source>
        <comment>body</comment>
        <translation>Setzt die Zielgröße auf die sechsfache Breite und Höhe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize800 Button</source>
        <translation>Auf 800 % vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize800 Button</source>
        <comment>body</comment>
        <translation>Setzt die Zielgröße auf die achtfache Breite und Höhe des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 5Bit Button</source>
        <translation>Zwischenspeicher der Muster mit 5 Bit je Eintrag</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 5Bit Button</source>
        <comment>body</comment>
        <translation>Der kleinste Musterspeicher; er braucht am wenigsten Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <translation>Zwischenspeicher der Muster mit 6 Bit je Eintrag</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <comment>body</comment>
        <translation>Ein mittlerer Musterspeicher, zwischen dem kleinsten und dem größten.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <translation>Zwischenspeicher der Muster mit 7 Bit je Eintrag</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <comment>body</comment>
        <translation>Der größte Musterspeicher; er braucht am meisten Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.00 Button</source>
        <translation>Genauigkeit des Musterspeichers: 1,00</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.25 Button</source>
        <translation>Genauigkeit des Musterspeichers: 1,25</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.50 Button</source>
        <translation>Genauigkeit des Musterspeichers: 1,50</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 2.00 Button</source>
        <translation>Genauigkeit des Musterspeichers: 2,00</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 3.00 Button</source>
        <translation>Genauigkeit des Musterspeichers: 3,00</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung 1: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung 2: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung 3: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung 4: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung 5: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung 6: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung 7: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung 8: Farbe und Stärke dieses Tonbereichs</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Farbfilter Blau</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Farbfilter Cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Farbfilter Gelb</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Farbfilter Grün</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Farbfilter Orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Farbfilter Rot</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Farbfilter Violett</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Farbfilter Weiß</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>Wie stark die Details der Blautöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>Wie stark die Details der Cyantöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>Wie stark die Details der Grüntöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>Wie stark die Details der Grautöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>Wie stark die Details der Violetttöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>Wie stark die Details der Rottöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>Wie stark die Details der Gelbtöne verstärkt werden</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Strukturtyp: Altstadt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Strukturtyp: Blumen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Strukturtyp: Farbe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Strukturtyp: alle Strukturen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Strukturtyp: Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Strukturtyp: Landschaft</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Strukturtyp: Schneeberge</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Strukturtyp: Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strukturtyp: Strand</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Strukturtyp: Wald</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Strukturtyp: Wüste</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Strukturtyp: keine Verstärkung</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Strukturtyp: kein Typ</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>AI Filter</source>
        <translation>KI-Filter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Alle Trainingsbilder aus dem Speicher entfernen?</source>
        <translation>Alle Trainingsbilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>Colortone Colorspace HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Das Trainingsbild kann nicht gelesen werden.</source>
        <translation>Das Trainingsbild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>Die maximale Anzahl Trainingsbilder ist erreicht.</source>
        <translation>Die maximale Anzahl Trainingsbilder ist erreicht.</translation>
    </message>
    <message>
        <source>Dieser Filter ist nicht verfügbar; seine Werte bleiben unverändert.</source>
        <translation>Dieser Filter ist nicht verfügbar; seine Werte bleiben unverändert.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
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
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Fraktales Korn</translation>
    </message>
    <message>
        <source>Gamma-Aliasing Stufe</source>
        <translation>Gamma-Aliasing Stufe</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget vexo VERSION_PRO</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>Korrekturfenster </source>
        <translation>Korrekturfenster</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>Layer Effekt:</source>
        <translation>Ebeneneffekt:</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Ebeneneffekt: </translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Maskenfilter</translation>
    </message>
    <message>
        <source>Maximale Bildanzahl erreicht</source>
        <translation>Maximale Bildanzahl erreicht</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe ist nur im Vorschaumodus möglich.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Minimale Bildgröße</source>
        <translation>Minimale Bildgröße</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Low Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Panorama Filter</source>
        <translation>Panoramafilter</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing-Filter</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>SR Assist Foto Text SelectZoom</source>
        <translation>Wählen Sie die Vergrößerung</translation>
    </message>
    <message>
        <source>SR Assist Ram Text GREEN</source>
        <translation>Arbeitsspeicher reicht aus</translation>
    </message>
    <message>
        <source>SR Assist Time Text Green</source>
        <translation>Kurze Rechenzeit</translation>
    </message>
    <message>
        <source>SR Bildzuschnitt</source>
        <translation>Bildzuschnitt</translation>
    </message>
    <message>
        <source>SR Breite:</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>SR CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>SR Dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation>Erweiterte Qualitätseinstellungen</translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation>Farbnormalisierung</translation>
    </message>
    <message>
        <source>SR Formate</source>
        <translation>Formate</translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>SR Höhe:</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>SR MM</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>SR Masked Grain</source>
        <translation>Maskierte Körnung</translation>
    </message>
    <message>
        <source>SR Materialien</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>SR ModeColor</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>SR ModeMono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>SR Moduseinstellungen</source>
        <translation>Moduseinstellungen</translation>
    </message>
    <message>
        <source>SR PatchCache</source>
        <translation>Musterspeicher</translation>
    </message>
    <message>
        <source>SR PatchCache: aktiv</source>
        <translation>Musterspeicher: aktiv</translation>
    </message>
    <message>
        <source>SR PatchCache: inaktiv</source>
        <translation>Musterspeicher: inaktiv</translation>
    </message>
    <message>
        <source>SR Photographic settings</source>
        <translation>Fotografische Einstellungen</translation>
    </message>
    <message>
        <source>SR Pica</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>SR Super Resolution speichern</source>
        <translation>Super-Resolution speichern</translation>
    </message>
    <message>
        <source>SR Trainingsbild Einladen</source>
        <translation>Trainingsbild einladen</translation>
    </message>
    <message>
        <source>SR Trainingsbilder</source>
        <translation>Trainingsbilder</translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>SR Zoll</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung</source>
        <translation>Zoom-Voreinstellung</translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation>Übersteuerung der Schärfung</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation>Super-Sampling Auflösung</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Farbtonungen zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Filmtypen im Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmtyp, dessen Farben und Körnung das Bild erhält</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Nächster Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Vorheriger Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Filmtyp zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Bereich, auf den der Effekt wirkt, im Bild zeichnen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Geometrien dieses Effekts löschen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Geometrien dieses Effekts kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Kopierte Geometrien einfügen</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Stärke des Ebeneneffekts</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <comment>body</comment>
        <translation>Bei 0 bleibt das Bild unverändert, bei 1 wirkt der Filter voll; Werte dazwischen mischen ihn mit dem Bild.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Ebenenmodi im Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <comment>body</comment>
        <translation>Rechnet den Filter in jeder Ebenenart und zeigt die Ergebnisse nebeneinander; ein Klick auf eines übernimmt seine Ebenenart.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Art der Optimierung</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Optimierung zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Varianten der Optimierung im Browser vergleichen</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius im Bild anzeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Tooltip SR Advanced ComboBox</source>
        <translation>Voreinstellungen der erweiterten Qualität</translation>
    </message>
    <message>
        <source>Tooltip SR Artifacts Slider</source>
        <translation>Wie stark Kompressionsartefakte entfernt werden</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Foto Button</source>
        <translation>Zoom für Fotos vorschlagen</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Foto Button</source>
        <comment>body</comment>
        <translation>Zeigt, solange er gedrückt ist, einen Rat zur Vergrößerung dieses Fotos: wie weit es sich sinnvoll vergrößern lässt.</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Ram Button</source>
        <translation>Benötigter Arbeitsspeicher der Vergrößerung</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Ram Button</source>
        <comment>body</comment>
        <translation>Zeigt, solange er gedrückt ist, wie viel Arbeitsspeicher die Vergrößerung mit den gewählten Einstellungen braucht.</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Time Button</source>
        <translation>Erwartete Rechenzeit der Vergrößerung</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Time Button</source>
        <comment>body</comment>
        <translation>Zeigt, solange er gedrückt ist, wie lange die Vergrößerung mit den gewählten Einstellungen voraussichtlich rechnet.</translation>
    </message>
    <message>
        <source>Tooltip SR Brightness Slider</source>
        <translation>Helligkeit des vergrößerten Bildes</translation>
    </message>
    <message>
        <source>Tooltip SR CM Height Spinbox</source>
        <translation>Höhe des Ergebnisses in Zentimetern</translation>
    </message>
    <message>
        <source>Tooltip SR CM Height Spinbox</source>
        <comment>body</comment>
        <translation>Die Höhe, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR CM Width Spinbox</source>
        <translation>Breite des Ergebnisses in Zentimetern</translation>
    </message>
    <message>
        <source>Tooltip SR CM Width Spinbox</source>
        <comment>body</comment>
        <translation>Die Breite, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR ClearAllTrainImage Button</source>
        <translation>Alle Trainingsbilder entfernen</translation>
    </message>
    <message>
        <source>Tooltip SR ClearAllTrainImage Button</source>
        <comment>body</comment>
        <translation>Entfernt alle geladenen Trainingsbilder; die Vergrößerung lernt dann nur noch aus dem Bild selbst.</translation>
    </message>
    <message>
        <source>Tooltip SR ClearTrainImage Button</source>
        <translation>Trainingsbild entfernen</translation>
    </message>
    <message>
        <source>Tooltip SR ClearTrainImage Button</source>
        <comment>body</comment>
        <translation>Entfernt dieses Trainingsbild aus der Vergrößerung.</translation>
    </message>
    <message>
        <source>Tooltip SR Color Slider</source>
        <translation>Farbsättigung des vergrößerten Bildes</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm scharf Button</source>
        <translation>Scharfe Farbnormalisierung</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm weich Button</source>
        <translation>Weiche Farbnormalisierung</translation>
    </message>
    <message>
        <source>Tooltip SR Contour Slider</source>
        <translation>Wie stark Konturen hervorgehoben werden</translation>
    </message>
    <message>
        <source>Tooltip SR Contrast Slider</source>
        <translation>Kontrast des vergrößerten Bildes</translation>
    </message>
    <message>
        <source>Tooltip SR Crop Button</source>
        <translation>Ausschnitt für die Vergrößerung wählen</translation>
    </message>
    <message>
        <source>Tooltip SR Crop Button</source>
        <comment>body</comment>
        <translation>Öffnet das Zuschneidefenster: vergrößert wird dann nur der Ausschnitt, den Sie dort wählen.</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <translation>Qualitätseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <comment>body</comment>
        <translation>Stellt die Qualitätseinstellungen der Vergrößerung auf ihre Startwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip SR Denoise Slider</source>
        <translation>Wie stark das Rauschen vermindert wird</translation>
    </message>
    <message>
        <source>Tooltip SR DestDpi Label</source>
        <translation>Auflösung des Ergebnisses in dpi</translation>
    </message>
    <message>
        <source>Tooltip SR DestDpi Label</source>
        <comment>body</comment>
        <translation>Mit wie vielen Punkten je Zoll das Ergebnis gedruckt wird; zusammen mit der Druckgröße bestimmt es die Pixelgröße.</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation>Höhe des Ergebnisses</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <comment>body</comment>
        <translation>Höhe des vergrößerten Bildes in Pixeln; eine Eingabe ändert die Breite im gleichen Verhältnis mit.</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation>Breite des Ergebnisses</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <comment>body</comment>
        <translation>Breite des vergrößerten Bildes in Pixeln; eine Eingabe ändert die Höhe im gleichen Verhältnis mit.</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation>Stufe des Gamma-Aliasings</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <comment>body</comment>
        <translation>Die Mustersuche läuft für jede Stufe einmal je Tonkurve, von 2 bis 256 Kurven; jede Verdopplung der Kurven verlängert die Rechnung entsprechend.</translation>
    </message>
    <message>
        <source>Tooltip SR Grain Slider</source>
        <translation>Stärke der hinzugefügten Körnung</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation>Körnung im HSL-Farbraum</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation>Körnung im HSV-Farbraum</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation>Körnung im RGB-Farbraum</translation>
    </message>
    <message>
        <source>Tooltip SR LoadTrainImage Button</source>
        <translation>Trainingsbild einladen, dessen Details die Vergrößerung übernimmt</translation>
    </message>
    <message>
        <source>Tooltip SR LoadTrainImage Button</source>
        <comment>body</comment>
        <translation>Lädt ein scharfes Foto eines ähnlichen Motivs; die Vergrößerung übernimmt dessen Feindetails.</translation>
    </message>
    <message>
        <source>Tooltip SR MM Height Spinbox</source>
        <translation>Höhe des Ergebnisses in Millimetern</translation>
    </message>
    <message>
        <source>Tooltip SR MM Height Spinbox</source>
        <comment>body</comment>
        <translation>Die Höhe, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR MM Width Spinbox</source>
        <translation>Breite des Ergebnisses in Millimetern</translation>
    </message>
    <message>
        <source>Tooltip SR MM Width Spinbox</source>
        <comment>body</comment>
        <translation>Die Breite, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR Masked Grain Slider</source>
        <translation>Stärke der maskierten Körnung</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Material Button</source>
        <translation>Material der maskierten Körnung wählen</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Reset Button</source>
        <translation>Maskierte Körnung zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Reset Button</source>
        <comment>body</comment>
        <translation>Stellt die maskierte Körnung auf ihre Startwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Texture Button</source>
        <translation>Textur der maskierten Körnung wählen</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Texture Button</source>
        <comment>body</comment>
        <translation>Gedrückt entsteht die maskierte Körnung aus Kornstrukturen, sonst aus feinem Rauschen.</translation>
    </message>
    <message>
        <source>Tooltip SR Material Button</source>
        <translation>Material wählen, dessen Details die Vergrößerung ergänzt</translation>
    </message>
    <message>
        <source>Tooltip SR MaterialDefault Button</source>
        <translation>Materialien zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip SR MaterialDefault Button</source>
        <comment>body</comment>
        <translation>Hebt die Wahl der Materialien auf, deren Details die Vergrößerung hinzufügt.</translation>
    </message>
    <message>
        <source>Tooltip SR Mode Plus Button</source>
        <translation>Moduseinstellungen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Tooltip SR Mode Plus Button</source>
        <comment>body</comment>
        <translation>Klappt die Einstellungen auf oder zu, mit denen Sie ein Farb- oder Schwarzweißbild vergrößern.</translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <translation>Farbbild vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <comment>body</comment>
        <translation>Vergrößert das Bild in Farbe.</translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <translation>Schwarzweißbild vergrößern</translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <comment>body</comment>
        <translation>Vergrößert das Bild als Schwarzweißbild; das ist schneller und passt zu Bildern ohne Farbe.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Plus Button</source>
        <translation>Einstellungen des Musterspeichers ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Plus Button</source>
        <comment>body</comment>
        <translation>Klappt die Einstellungen des Musterspeichers auf oder zu, der gefundene Bildmuster für weitere Bilder aufhebt.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <translation>Musterspeicher zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <comment>body</comment>
        <translation>Stellt Größe und Genauigkeit des Musterspeichers auf ihre Startwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <translation>Verfahren für Dokumente und Schrift</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <comment>body</comment>
        <translation>Sucht die Bildmuster so, wie es gescannte Dokumente und Schrift mit harten Kanten brauchen.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <translation>Verfahren für Fotos</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <comment>body</comment>
        <translation>Sucht die Bildmuster so, wie es Fotos mit weichen Übergängen und natürlichen Texturen brauchen.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchSoftness Slider</source>
        <translation>Weichheit der Übergänge zwischen den Mustern</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Height Spinbox</source>
        <translation>Höhe des Ergebnisses in Pica</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Height Spinbox</source>
        <comment>body</comment>
        <translation>Die Höhe, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Width Spinbox</source>
        <translation>Breite des Ergebnisses in Pica</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Width Spinbox</source>
        <comment>body</comment>
        <translation>Die Breite, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR Precision Slider</source>
        <translation>Genauigkeit der Mustersuche</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <translation>Qualitätsstufe der Vergrößerung</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <comment>body</comment>
        <translation>Wählt, wie gründlich das Programm beim Vergrößern nach passenden Bildmustern sucht: höhere Stufen geben feinere Details und rechnen länger.</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation>Vergrößertes Bild speichern</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <comment>body</comment>
        <translation>Rechnet die Vergrößerung in voller Auflösung und speichert das Ergebnis in einer Datei, die Sie wählen.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Inaktiv</source>
        <translation>Lokale Schärfung aus</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size1</source>
        <translation>Lokale Schärfung mit kleinem Radius</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size2</source>
        <translation>Lokale Schärfung mit mittlerem Radius</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size3</source>
        <translation>Lokale Schärfung mit großem Radius</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation>Feine Übersteuerung der Schärfung</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <comment>body</comment>
        <translation>Verstärkt die Schärfung feiner Details über den Schärferegler hinaus.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation>Hohe Übersteuerung der Schärfung</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <comment>body</comment>
        <translation>Verstärkt die Schärfung deutlich über den Schärferegler hinaus, für Bilder, die weich wirken.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation>Keine Übersteuerung der Schärfung</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <comment>body</comment>
        <translation>Die Vergrößerung schärft nur so stark, wie der Schärferegler es sagt.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Slider</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>Tooltip SR SourceDpi Label</source>
        <translation>Auflösung des Originals in dpi</translation>
    </message>
    <message>
        <source>Tooltip SR SourceDpi Label</source>
        <comment>body</comment>
        <translation>Mit wie vielen Punkten je Zoll das Original gedruckt würde; daraus folgt seine Druckgröße.</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation>Auflösung des Super-Samplings</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <comment>body</comment>
        <translation>Rechnet das Bild intern feiner als die Zielgröße und verkleinert es dann; höhere Stufen geben ruhigere Kanten und rechnen deutlich länger.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Height Spinbox</source>
        <translation>Höhe des Ergebnisses in Zoll</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Height Spinbox</source>
        <comment>body</comment>
        <translation>Die Höhe, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Width Spinbox</source>
        <translation>Breite des Ergebnisses in Zoll</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Width Spinbox</source>
        <comment>body</comment>
        <translation>Die Breite, in der das Ergebnis bei der eingestellten Auflösung gedruckt wird; die Pixelgröße folgt.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <translation>Fotografische Voreinstellung der Vergrößerung</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <comment>body</comment>
        <translation>Wählt eine Zusammenstellung von Schärfe, Kontrast, Farbe und Körnung des vergrößerten Bildes für eine Art von Motiv.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <translation>Vorgegebene Zielgröße wählen</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <comment>body</comment>
        <translation>Wählt eine fertige Zielgröße, etwa ein Druckformat oder eine Bildschirmauflösung; Breite und Höhe des Ergebnisses folgen der Wahl.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation>Vergrößerungsfaktor</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <translation>Vergrößerung zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <comment>body</comment>
        <translation>Stellt die Zielgröße wieder auf die Größe des Originals.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Bilder Combobox</source>
        <translation>Anzahl der Bilder, deren Muster gespeichert bleiben</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Bilder Combobox</source>
        <comment>body</comment>
        <translation>Schaltet den Musterspeicher ein oder aus; eingeschaltet rechnen weitere Vergrößerungen ähnlicher Bilder schneller.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Material für Virtual Detail wählen</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Voreinstellung für Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Virtual Detail zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Bereiche, die Virtual Detail auslässt</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor, der in der Web-Animation steht</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel der Web-Animation</translation>
    </message>
    <message>
        <source>Trainingsbild entfernen</source>
        <translation>Trainingsbild entfernen</translation>
    </message>
    <message>
        <source>Trainingsbild nicht lesbar</source>
        <translation>Trainingsbild nicht lesbar</translation>
    </message>
    <message>
        <source>Trainingsbilder entfernen</source>
        <translation>Trainingsbilder entfernen</translation>
    </message>
    <message>
        <source>Trainingsbilder müssen mindestens 32x32 Pixel groß sein.</source>
        <translation>Trainingsbilder müssen mindestens 32x32 Pixel groß sein.</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Bereiche schützen</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Farbtöne maskieren</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtual Detail</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Wollen Sie das Trainingsbild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das Trainingsbild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>alle bis zum selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Hinweis zur Bearbeitung</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Änderungen der RAW-Entwicklung berechnen die Korrekturen des Selektiv- und Stempelmalers neu.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Die Korrekturen des Selektivmalers werden auf das entwickelte Bild angewandt.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Die Korrekturen des Stempelmalers werden auf das entwickelte Bild angewandt.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>globale Intensität</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>körnig</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>natürlich</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>nur selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Das Bild ist ein 360-Grad-Panorama: die Ränder gehen ineinander über</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tonung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Deckkraft der Tonung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Tonung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimale Entrauschung einstellen</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Stärke der Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Alle Filter und ihre Werte einzeln bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <comment>body</comment>
        <translation>Zeigt die Liste der gewählten Filter und ihre Regler, damit Sie Filter hinzufügen, ordnen und einzeln einstellen.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimale Farbdynamik einstellen</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Stärke der Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tonung des Bildes in bis zu acht Farben</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Körnung des Filmtyps</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmtyps</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Das Bild mit wenigen Reglern fertigstellen</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <comment>body</comment>
        <translation>Zeigt die Abschnitte zum Fertigstellen: Vergrößerung, Virtual Detail, Farbmodul, LUT, neuronales Netz und Schablonen.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimales Gamma einstellen</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Gamma des Bildes</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbton, nach dem das Bild in Grau gewandelt wird</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke der Grauwandlung</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualität der JPEG-Kompression</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimale Klarheit einstellen</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Stärke der Klarheit</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster </source>
        <translation>Korrekturfenster öffnen</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorflecken entfernen</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Lichtstimmung der Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Lichtstimmung der Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Lichtstimmung des Tageslichts</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Lichtstimmung des Tonemappings</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Das Bild selbsttätig optimieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle Optimierungen einschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen ausschalten</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Wie stark alle Filter zusammen wirken</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <translation>Alle Bereiche ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <comment>body</comment>
        <translation>Blendet alle Abschnitte des Docks aus, damit mehr Platz bleibt; das Programm merkt sich die Auswahl für den nächsten Start.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <translation>Alle Bereiche einblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <comment>body</comment>
        <translation>Blendet alle Abschnitte des Docks ein, die dieser Modus hat; das Programm merkt sich die Auswahl für den nächsten Start.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <translation>Gewählte Filter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <comment>body</comment>
        <translation>Blendet die Liste der Filter ein oder aus, die auf das Bild wirken, in der Reihenfolge, in der sie gerechnet werden.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <translation>Farbmodul öffnen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <comment>body</comment>
        <translation>Blendet den Abschnitt des Farbmoduls ein oder aus, von dem aus Sie gewählte Farben mit Farbebenen verschieben.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorTones</source>
        <translation>Farbtonungen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Denoise</source>
        <translation>Entrauschen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Documents</source>
        <translation>Dokumentfilter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectList</source>
        <translation>Filterliste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <translation>Filterwerte ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <comment>body</comment>
        <translation>Blendet die Regler des in der Filterliste gewählten Filters ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Emotion</source>
        <translation>Lichtwirkung ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ExpertInfo</source>
        <translation>Hinweise zum Expertenmodus ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Filmtypes</source>
        <translation>Filmtypen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar FocusPeaking</source>
        <translation>Fokus-Hervorhebung ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Grain</source>
        <translation>Körnung ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar GreyConversion</source>
        <translation>Grauwandlung ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRAlgorithm</source>
        <translation>HDR-Algorithmen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRProfile</source>
        <translation>HDR-Profil ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <translation>LUT-Bereich ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <comment>body</comment>
        <translation>Blendet den Abschnitt ein oder aus, in dem Sie eine Farbtabelle (.cube) auf das Ergebnis legen oder aus dem Bild erstellen.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MeasureModule</source>
        <translation>Messwerkzeug öffnen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MultipleTonemapping</source>
        <translation>Mehrfaches Tonemapping ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <translation>Neuronales Netz ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <comment>body</comment>
        <translation>Blendet den Abschnitt ein oder aus, in dem Sie ein neuronales Netz wählen, anlernen und auf das Bild anwenden.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Optimizer</source>
        <translation>Optimierungs-Assistent ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar PointOfInterest</source>
        <translation>Bildschwerpunkt ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Radar</source>
        <translation>Übersicht ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SCA</source>
        <translation>Farbsäume ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SelectivePainter</source>
        <translation>Selektivmaler öffnen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Sharpen</source>
        <translation>Schärfen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <translation>Stempelmaler öffnen</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <comment>body</comment>
        <translation>Blendet den Abschnitt ein oder aus, von dem aus Sie Kratzer und Sensorflecken mit Schablonen entfernen.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Structure</source>
        <translation>Struktur ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <translation>Super-Resolution ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <comment>body</comment>
        <translation>Blendet den Abschnitt ein oder aus, in dem Sie das Bild vergrößern: Zielgröße, Qualität und Methode.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperSampling</source>
        <translation>Super-Sampling ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Tonemappinglist</source>
        <translation>Tonemapping-Liste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Underwater</source>
        <translation>Unterwasserfilter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VRML</source>
        <translation>3D-Ansicht ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <translation>Virtual Detail ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <comment>body</comment>
        <translation>Blendet den Abschnitt ein oder aus, der dem Bild künstliche Feindetails hinzufügt.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Watermark</source>
        <translation>Wasserzeichen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Weather</source>
        <translation>Wetterfilter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar WebAnim</source>
        <translation>Web-Animationen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip PPToolbar XColor</source>
        <translation>Farbkorrektur ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filter des Post-Processings</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimale Schärfe einstellen</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Stempelkorrekturen ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der Struktur</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Stärke der Struktur</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Struktur im Bild anzeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Struktur selbsttätig einstellen</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Wie stark das Tonemapping feine Details schützt</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping des Bildes</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Bereich, in dem Virtual Detail wirkt</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Stärke von Virtual Detail</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Web-Animationen aus dem Bild erzeugen</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die Filter, die auf das Bild wirken</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <comment>body</comment>
        <translation>Die Filter wirken von oben nach unten; wählen Sie einen, um seine Regler darunter zu sehen.</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>NN Title</source>
        <translation>KI-Netzwerk</translation>
    </message>
    <message>
        <source>tooltip NN Area no train</source>
        <translation>Wendet ein KI-Netzwerk aus der Datenbank auf das Bild an.</translation>
    </message>
    <message>
        <source>Train Network</source>
        <translation>Netzwerk trainieren</translation>
    </message>
    <message>
        <source>Tooltip m_pNNTrainButton</source>
        <translation>Trainiert das Netzwerk mit dem Vorher- und dem Nachher-Bild.</translation>
    </message>
    <message>
        <source>AI-Filter Datenbank</source>
        <translation>KI-Filter-Datenbank</translation>
    </message>
    <message>
        <source>NN Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>NN Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>NN Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>NN: Bereiche schützen</source>
        <translation>Bereiche schützen</translation>
    </message>
    <message>
        <source>NN Iteration</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>NN Subdividing Mode</source>
        <translation>Unterteilung</translation>
    </message>
    <message>
        <source>NN Size</source>
        <translation>Eingabegröße</translation>
    </message>
    <message>
        <source>NN Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>NN DestSize</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>NN ExtendedLayer</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>NN Special</source>
        <translation>Besonderheiten</translation>
    </message>
    <message>
        <source>NN Convolution</source>
        <translation>Faltungen</translation>
    </message>
    <message>
        <source>NN Convolution Gradient</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>NN Convolution PoolingContour</source>
        <translation>Pooling Konturen</translation>
    </message>
    <message>
        <source>NN Convolution PoolingScale</source>
        <translation>Pooling Skalierung</translation>
    </message>
    <message>
        <source>NN Averages</source>
        <translation>Mittelwerte</translation>
    </message>
    <message>
        <source>NN Convolution Texturen</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>NN Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>NN Fourier</source>
        <translation>Fourier</translation>
    </message>
    <message>
        <source>NN Check</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>NN Improvement</source>
        <translation>Verbesserung</translation>
    </message>
    <message>
        <source>NN Overfitting</source>
        <translation>Überanpassung</translation>
    </message>
    <message>
        <source>NN DestSize1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>NN DestSize2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>NN DestSize3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>NN Verläufe einbeziehen</source>
        <translation>Verläufe einbeziehen</translation>
    </message>
    <message>
        <source>NN Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>NN Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>NN Iterationen</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>NN Bild(er)</source>
        <translation>Bild(er)</translation>
    </message>
    <message>
        <source>Load NN Original Image</source>
        <translation>Vorher-Bild laden</translation>
    </message>
    <message>
        <source>Load NN Original Image short</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Load NN Destination Image</source>
        <translation>Nachher-Bild laden</translation>
    </message>
    <message>
        <source>Load NN Destination Image short</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>NN Trainingsbilder vergleichen</source>
        <translation>Trainingsbilder vergleichen</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize</source>
        <translation>Raster der Trainingsbilder</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>NN none selected</source>
        <translation>Kein Netzwerk ausgewählt</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateUIButton</source>
        <translation>Zeigt nach jedem Durchlauf den Stand des Netzwerks.</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateImageButton</source>
        <translation>Berechnet das Bild nach jedem Durchlauf neu.</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoSaveImageButton</source>
        <translation>Speichert nach jedem Durchlauf das Bild als Bildfolge.</translation>
    </message>
    <message>
        <source>tooltip m_pNNResetButton</source>
        <translation>Entfernt das Netzwerk und setzt alle Einstellungen zurück.</translation>
    </message>
    <message>
        <source>tooltip NNDatabase Browser Button</source>
        <translation>Zeigt das Bild mit jedem Netzwerk der Datenbank zur Auswahl.</translation>
    </message>
    <message>
        <source>tooltip NN AddDatabase Button</source>
        <translation>Speichert das aktuelle Netzwerk in der Datenbank.</translation>
    </message>
    <message>
        <source>Tooltip NN Database Combobox</source>
        <translation>Wählt ein Netzwerk der Datenbank.</translation>
    </message>
    <message>
        <source>tooltip NN DelDatabase Button</source>
        <translation>Löscht das gewählte Netzwerk aus der Datenbank.</translation>
    </message>
    <message>
        <source>tooltip m_pNNSetDatabaseFolderButton</source>
        <translation>Ordner der Netzwerk-Datenbank festlegen:</translation>
    </message>
    <message>
        <source>tooltip m_pNNActiveButton</source>
        <translation>Schaltet die Wirkung des Netzwerks ein und aus.</translation>
    </message>
    <message>
        <source>tooltip NN Import Button</source>
        <translation>Lädt ein Netzwerk aus einer Datei.</translation>
    </message>
    <message>
        <source>tooltip NN Export Button</source>
        <translation>Speichert das Netzwerk in eine Datei.</translation>
    </message>
    <message>
        <source>tooltip NN Intensity Slider</source>
        <translation>Stärke, mit der das Netzwerk wirkt.</translation>
    </message>
    <message>
        <source>Tooltip NNProtect Combobox</source>
        <translation>Bereiche, die das Netzwerk nicht verändert.</translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckImprovementButton</source>
        <translation>Beendet das Training, wenn ein Durchlauf kaum noch etwas verbessert.</translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckOverfittingButton</source>
        <translation>Beendet das Training, wenn sich das Netzwerk zu sehr an die Trainingsbilder anpasst.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetOriginalImageButton</source>
        <translation>Übernimmt das aktuelle Ergebnis als Vorher-Bild.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadOriginalImageButton</source>
        <translation>Lädt das Vorher-Bild aus einer Datei.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveOriginalImageButton</source>
        <translation>Speichert das Vorher-Bild.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNExchangeImagesButton</source>
        <translation>Tauscht Vorher- und Nachher-Bild.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetDestinationImageButton</source>
        <translation>Übernimmt das aktuelle Ergebnis als Nachher-Bild.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadDestinationImageButton</source>
        <translation>Lädt das Nachher-Bild aus einer Datei.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveDestinationImageButton</source>
        <translation>Speichert das Nachher-Bild.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNCompareTrainImagesButton</source>
        <translation>Zeigt Vorher- und Nachher-Bild nebeneinander.</translation>
    </message>
    <message>
        <source>tooltip m_pNNSizeChannelButton</source>
        <translation>Farbe (an) oder Helligkeit (aus) als Eingabe.</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestChannelButton</source>
        <translation>Farbe (an) oder Helligkeit (aus) als Ausgabe.</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlurChannelsButton</source>
        <translation>Faltungen in Farbe (an) oder Helligkeit (aus).</translation>
    </message>
    <message>
        <source>Tooltip NN Iter Spinbox</source>
        <translation>Anzahl der Trainingsdurchläufe.</translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeWidthSpinBox</source>
        <translation>Anzahl der Bilder nebeneinander in den Trainingsbildern.</translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeHeightSpinBox</source>
        <translation>Anzahl der Bilder untereinander in den Trainingsbildern.</translation>
    </message>
    <message>
        <source>NNInfoTitle AutoCheck</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>NNInfoText AutoCheck</source>
        <translation>Die Prüfungen beenden das Training, wenn es nicht mehr besser wird oder das Netzwerk sich zu sehr an die Trainingsbilder anpasst.</translation>
    </message>
    <message>
        <source>NNInfoTitle OriginalImage</source>
        <translation>Vorher-Bild</translation>
    </message>
    <message>
        <source>NNInfoText OriginalImage</source>
        <translation>Das Vorher-Bild ist die Eingabe, das Nachher-Bild das Ergebnis, das das Netzwerk daraus erzeugen soll. Beide müssen dieselbe Größe haben.</translation>
    </message>
    <message>
        <source>NNInfoTitle DestinationImage</source>
        <translation>Nachher-Bild</translation>
    </message>
    <message>
        <source>NNInfoTitle TrainImageGridSize</source>
        <translation>Raster der Trainingsbilder</translation>
    </message>
    <message>
        <source>NNInfoText TrainImageGridSize</source>
        <translation>Bestehen die Trainingsbilder aus mehreren gleich großen Bildern, geben Sie hier an, wie viele nebeneinander und untereinander liegen.</translation>
    </message>
    <message>
        <source>NNInfoTitle Iter</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>NNInfoText Iter</source>
        <translation>Anzahl der Durchläufe eines Trainings. Ein weiteres Training setzt das Netzwerk fort.</translation>
    </message>
    <message>
        <source>NNInfoTitle Subdivide</source>
        <translation>Unterteilung</translation>
    </message>
    <message>
        <source>NNInfoText Subdivide</source>
        <translation>Die Unterteilung verteilt die Gewichte eines Durchlaufs auf mehrere Teile; große Netzwerke werden so schneller trainiert.</translation>
    </message>
    <message>
        <source>NNInfoTitle Size</source>
        <translation>Eingabegröße</translation>
    </message>
    <message>
        <source>NNInfoText Size</source>
        <translation>Seitenlänge des Bildausschnitts, den das Netzwerk für jedes Pixel sieht.</translation>
    </message>
    <message>
        <source>NNInfoTitle DestSize</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>NNInfoText DestSize</source>
        <translation>Seitenlänge des Bildausschnitts, den das Netzwerk auf einmal berechnet.</translation>
    </message>
    <message>
        <source>NNInfoTitle Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>NNInfoText Precision</source>
        <translation>Wie dicht die Trainingspunkte in den Trainingsbildern liegen. Höhere Genauigkeit braucht größere Bilder und mehr Zeit.</translation>
    </message>
    <message>
        <source>NNInfoTitle LayerExtended</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>NNInfoText LayerExtended</source>
        <translation>Regel für die Größe der verborgenen Schichten: kleinere Netzwerke sind schneller, größere lernen mehr.</translation>
    </message>
    <message>
        <source>NNInfoTitle Special</source>
        <translation>Besonderheiten</translation>
    </message>
    <message>
        <source>NNInfoText Special</source>
        <translation>Zusätzliche Eingaben: die Lage im Bild, vertauschte Farbkanäle und Kontrastvarianten.</translation>
    </message>
    <message>
        <source>NNInfoTitle Convolution</source>
        <translation>Faltungen</translation>
    </message>
    <message>
        <source>NNInfoText Convolution</source>
        <translation>Weichgezeichnete und bearbeitete Fassungen des Bildes als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle Averages</source>
        <translation>Mittelwerte</translation>
    </message>
    <message>
        <source>NNInfoText Averages</source>
        <translation>Mittelwerte der Farbkanäle des ganzen Bildes als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>NNInfoText Textures</source>
        <translation>Texturmerkmale des Bildes als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle Gradient</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>NNInfoText Gradient</source>
        <translation>Helligkeitsverläufe des Bildes als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingContour</source>
        <translation>Pooling Konturen</translation>
    </message>
    <message>
        <source>NNInfoText PoolingContour</source>
        <translation>Zusammengefasste Konturen der Umgebung als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingScale</source>
        <translation>Pooling Skalierung</translation>
    </message>
    <message>
        <source>NNInfoText PoolingScale</source>
        <translation>Verkleinerte Fassungen des Bildes als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>NNInfoText Grid</source>
        <translation>Ein Raster von Lagen im Bild als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>NNInfoTitle Fourer</source>
        <translation>Fourier</translation>
    </message>
    <message>
        <source>NNInfoText Fourier</source>
        <translation>Wellen verschiedener Frequenz über das Bild als zusätzliche Eingaben.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoCheckButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoOriginalImageButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestinationImageButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoTrainImageGridSizeButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoIterButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSubdivideModeButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSizeButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestSizeButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoPrecisionButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoExtendedLayerButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSpecialButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoAveragesButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionTextureButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionGradientButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingContourButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingScaleButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoGridButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoFourierButton</source>
        <translation>Erklärung anzeigen</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter1Button</source>
        <translation>1 Durchlauf</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter5Button</source>
        <translation>5 Durchläufe</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter10Button</source>
        <translation>10 Durchläufe</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter25Button</source>
        <translation>25 Durchläufe</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter50Button</source>
        <translation>50 Durchläufe</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter100Button</source>
        <translation>100 Durchläufe</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter500Button</source>
        <translation>500 Durchläufe</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode1Button</source>
        <translation>Unterteilungsart 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode2Button</source>
        <translation>Unterteilungsart 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode3Button</source>
        <translation>Unterteilungsart 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode4Button</source>
        <translation>Unterteilungsart 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize2Button</source>
        <translation>Eingabe 2 x 2 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize3Button</source>
        <translation>Eingabe 3 x 3 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize4Button</source>
        <translation>Eingabe 4 x 4 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize5Button</source>
        <translation>Eingabe 5 x 5 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize6Button</source>
        <translation>Eingabe 6 x 6 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize7Button</source>
        <translation>Eingabe 7 x 7 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize8Button</source>
        <translation>Eingabe 8 x 8 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize9Button</source>
        <translation>Eingabe 9 x 9 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize10Button</source>
        <translation>Eingabe 10 x 10 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize11Button</source>
        <translation>Eingabe 11 x 11 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize13Button</source>
        <translation>Eingabe 13 x 13 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize15Button</source>
        <translation>Eingabe 15 x 15 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize17Button</source>
        <translation>Eingabe 17 x 17 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize19Button</source>
        <translation>Eingabe 19 x 19 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision20Button</source>
        <translation>Genauigkeit 20</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision40Button</source>
        <translation>Genauigkeit 40</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision80Button</source>
        <translation>Genauigkeit 80</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision160Button</source>
        <translation>Genauigkeit 160</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision320Button</source>
        <translation>Genauigkeit 320</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecisionMaxButton</source>
        <translation>Höchste Genauigkeit</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize1Button</source>
        <translation>Ausgabe 1 x 1 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize2Button</source>
        <translation>Ausgabe 2 x 2 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize3Button</source>
        <translation>Ausgabe 3 x 3 Pixel</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer7Button</source>
        <translation>Sehr flache Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer6Button</source>
        <translation>Flache Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer0Button</source>
        <translation>Zwei kleine Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer1Button</source>
        <translation>Kleine Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer1aButton</source>
        <translation>Schmale Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer2Button</source>
        <translation>Normale Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer3Button</source>
        <translation>Große Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer4Button</source>
        <translation>Sehr große Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer5Button</source>
        <translation>Größte Schichten</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialPositionButton</source>
        <translation>Lage im Bild einbeziehen</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialPermutationButton</source>
        <translation>Vertauschte Farbkanäle trainieren</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialContrastButton</source>
        <translation>Kontrastvarianten trainieren</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur1Button</source>
        <translation>Weichzeichnung 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur2Button</source>
        <translation>Weichzeichnung 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur3Button</source>
        <translation>Weichzeichnung 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur4Button</source>
        <translation>Weichzeichnung 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX1Button</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX2Button</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX3Button</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX4Button</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX5Button</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient1Button</source>
        <translation>Verlauf 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient2Button</source>
        <translation>Verlauf 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient3Button</source>
        <translation>Verlauf 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient4Button</source>
        <translation>Verlauf 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour1Button</source>
        <translation>Konturen-Pooling 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour2Button</source>
        <translation>Konturen-Pooling 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour3Button</source>
        <translation>Konturen-Pooling 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour4Button</source>
        <translation>Konturen-Pooling 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale1Button</source>
        <translation>Skalierungs-Pooling 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale2Button</source>
        <translation>Skalierungs-Pooling 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale3Button</source>
        <translation>Skalierungs-Pooling 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale4Button</source>
        <translation>Skalierungs-Pooling 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesLButton</source>
        <translation>Mittelwert Helligkeit</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRButton</source>
        <translation>Mittelwert Rot</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesGButton</source>
        <translation>Mittelwert Grün</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesBButton</source>
        <translation>Mittelwert Blau</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRGButton</source>
        <translation>Mittelwert Rot und Grün</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRBButton</source>
        <translation>Mittelwert Rot und Blau</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesGBButton</source>
        <translation>Mittelwert Grün und Blau</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture1Button</source>
        <translation>Textur 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture2Button</source>
        <translation>Textur 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture3Button</source>
        <translation>Textur 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture4Button</source>
        <translation>Textur 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid2Button</source>
        <translation>Raster 2 x 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid4Button</source>
        <translation>Raster 4 x 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid6Button</source>
        <translation>Raster 6 x 6</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid8Button</source>
        <translation>Raster 8 x 8</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid10Button</source>
        <translation>Raster 10 x 10</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid12Button</source>
        <translation>Raster 12 x 12</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier1Button</source>
        <translation>Fourier-Stufe 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier2Button</source>
        <translation>Fourier-Stufe 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier3Button</source>
        <translation>Fourier-Stufe 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier4Button</source>
        <translation>Fourier-Stufe 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier5Button</source>
        <translation>Fourier-Stufe 5</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier6Button</source>
        <translation>Fourier-Stufe 6</translation>
    </message>
    <message>
        <source>NN keine Bilder geladen</source>
        <translation>Keine Trainingsbilder</translation>
    </message>
    <message>
        <source>NN message Laden Sie zuerst Trainigsbilder ein um ein KI Netzwerk zu trainieren</source>
        <translation>Laden Sie zuerst ein Vorher- und ein Nachher-Bild, um ein KI-Netzwerk zu trainieren.</translation>
    </message>
    <message>
        <source>NN Improvement check title</source>
        <translation>Training beendet</translation>
    </message>
    <message>
        <source>NN Improvement check information text</source>
        <translation>Das Training wurde beendet, weil der letzte Durchlauf das Netzwerk kaum noch verbessert hat.</translation>
    </message>
    <message>
        <source>NN Overfit check title</source>
        <translation>Training beendet</translation>
    </message>
    <message>
        <source>NN Overfit check information text</source>
        <translation>Das Training wurde beendet, weil sich das Netzwerk zu sehr an die Trainingsbilder anpasst.</translation>
    </message>
    <message>
        <source>NN keine gültige Bilddatei</source>
        <translation>Keine gültige Bilddatei</translation>
    </message>
    <message>
        <source>NN message Datei konnte nicht als Bild erkannt werden</source>
        <translation>Die Datei konnte nicht als Bild erkannt werden.</translation>
    </message>
    <message>
        <source>NN Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation>Netzwerk wird entfernt</translation>
    </message>
    <message>
        <source>NN message Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation>Neue Trainingsbilder entfernen das aktuelle Netzwerk; alle Einstellungen werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>NN Trainingsbilder tauschen</source>
        <translation>Trainingsbilder tauschen</translation>
    </message>
    <message>
        <source>NN Das tauschen der Trianingsbilder setzt das aktuelle Netzwerk zurück. Fortfahren?</source>
        <translation>Das Tauschen der Trainingsbilder entfernt das aktuelle Netzwerk. Fortfahren?</translation>
    </message>
    <message>
        <source>NN Bildsequenz speichern</source>
        <translation>Bildfolge speichern</translation>
    </message>
    <message>
        <source>NN Bildsequenz</source>
        <translation>Bildfolge</translation>
    </message>
    <message>
        <source>Train Neutral Network (ESC to cancel)</source>
        <translation>Netzwerk wird trainiert (ESC bricht ab)</translation>
    </message>
    <message>
        <source>NN Vorher Bild speichern</source>
        <translation>Vorher-Bild speichern</translation>
    </message>
    <message>
        <source>NN Vorher Bild</source>
        <translation>Vorher-Bild</translation>
    </message>
    <message>
        <source>NN Nachher Bild speichern</source>
        <translation>Nachher-Bild speichern</translation>
    </message>
    <message>
        <source>NN Nachher Bild</source>
        <translation>Nachher-Bild</translation>
    </message>
    <message>
        <source>NN Trainingsbilder Vergleichsansicht</source>
        <translation>Trainingsbilder im Vergleich</translation>
    </message>
    <message>
        <source>NN Trainingsbild Vorher</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>NN Trainingsbild Nachher</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>NN Ueberschreiben nicht moeglich</source>
        <translation>Überschreiben nicht möglich</translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht ueberschrieben werden</source>
        <translation>Mitgelieferte KI-Netzwerke können nicht überschrieben werden; das Netzwerk wird als Kopie in Ihrer Datenbank gespeichert.</translation>
    </message>
    <message>
        <source>NN Add Database Dialog</source>
        <translation>Netzwerk in Datenbank speichern</translation>
    </message>
    <message>
        <source>NN Enter Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>NN message name not usable</source>
        <translation>Dieser Name kann nicht als Dateiname verwendet werden. Geben Sie einen Namen ohne / oder \ ein.</translation>
    </message>
    <message>
        <source>NN message not saved: %1</source>
        <translation>Das Netzwerk wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>NN Loeschen nicht moeglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht geloescht werden</source>
        <translation>Mitgelieferte KI-Netzwerke können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>NN Preset löschen</source>
        <translation>Netzwerk löschen</translation>
    </message>
    <message>
        <source>NN Wollen Sie das aktuell ausgewählte KI-Netzwerk löschen?</source>
        <translation>Wollen Sie das ausgewählte KI-Netzwerk löschen?</translation>
    </message>
    <message>
        <source>NN Datenbank-Pfad auswählen</source>
        <translation>Ordner der Netzwerk-Datenbank wählen</translation>
    </message>
    <message>
        <source>Der NN Datenbankpfad wurde gesetzt.</source>
        <translation>Der Ordner der Netzwerk-Datenbank wurde gesetzt.</translation>
    </message>
    <message>
        <source>NN Browser</source>
        <translation>Netzwerk-Browser</translation>
    </message>
    <message>
        <source>NN Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Den Browser starten? Das aktuelle Netzwerk geht dabei verloren.</translation>
    </message>
    <message>
        <source>NN Netzwerk einladen</source>
        <translation>Netzwerk laden</translation>
    </message>
    <message>
        <source>AI-Datei</source>
        <translation>KI-Netzwerk</translation>
    </message>
    <message>
        <source>NN Netzwerk speichern</source>
        <translation>Netzwerk speichern</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>NN name</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>NN _LF+</source>
        <translation>_LF+</translation>
    </message>
    <message>
        <source>NN _LF</source>
        <translation>_LF</translation>
    </message>
    <message>
        <source>NN _T2</source>
        <translation>_T2</translation>
    </message>
    <message>
        <source>NN _T</source>
        <translation>_T</translation>
    </message>
    <message>
        <source>NN _L-</source>
        <translation>_L-</translation>
    </message>
    <message>
        <source>NN _L</source>
        <translation>_L</translation>
    </message>
    <message>
        <source>NN _E</source>
        <translation>_E</translation>
    </message>
    <message>
        <source>NN _E2</source>
        <translation>_E2</translation>
    </message>
    <message>
        <source>NN _E3</source>
        <translation>_E3</translation>
    </message>
    <message>
        <source>NN _A</source>
        <translation>_A</translation>
    </message>
    <message>
        <source>NN _A+</source>
        <translation>_A+</translation>
    </message>
    <message>
        <source>NN _C%1</source>
        <translation>_C%1</translation>
    </message>
    <message>
        <source>NN _T%1</source>
        <translation>_T%1</translation>
    </message>
    <message>
        <source>NN _G%1</source>
        <translation>_G%1</translation>
    </message>
    <message>
        <source>NN _P%1</source>
        <translation>_P%1</translation>
    </message>
    <message>
        <source>NN _PS%1</source>
        <translation>_PS%1</translation>
    </message>
    <message>
        <source>25 Stuetzpunkte</source>
        <translation>25 Stützpunkte</translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation>64 Stützpunkte</translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation>256 Stützpunkte</translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT aus Bilddifferenz</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>Es sind keine LUT-Stile gespeichert.</translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation>Es wurde kein gültiges Hald-Bild gefunden (125 × 125, 512 × 512 oder 4096 × 4096 Pixel).</translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation>Hald-Bild in LUT umwandeln</translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation>Größe des Hald-Bildes</translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation>In welcher Größe soll das Hald-Bild gespeichert werden?</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT-Browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>LUT-Browser trotz Verlust der aktuellen Einstellungen starten?</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>Als Hald-Bild</translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation>LUT-Fotostil erzeugen</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Ebenenmodus</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Neuer LUT</translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation>LUT als Hald-Bild speichern</translation>
    </message>
    <message>
        <source>LUT from Hald-25</source>
        <translation>LUT aus Hald-25</translation>
    </message>
    <message>
        <source>LUT from Hald-256</source>
        <translation>LUT aus Hald-256</translation>
    </message>
    <message>
        <source>LUT from Hald-64</source>
        <translation>LUT aus Hald-64</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT aus Foto</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation>Der LUT gibt die aktuelle Nachbearbeitung wieder: er bildet die Farben des HDR-Bildes auf das angezeigte Ergebnis ab. Danach werden die Filter, das virtuelle Detail, das Farbmodul, die Stempel und das Netz ausgeschaltet, damit der Look nicht doppelt wirkt.</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>LUT aus der Bilddifferenz</translation>
    </message>
    <message>
        <source>LUT message difference without memory</source>
        <translation>Für den LUT aus der Bilddifferenz reicht der Speicher nicht. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Neuen LUT erstellen</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>LUT speichern</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>LUT-Datei</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>LUT-Datei einladen</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Mein LUT</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mein LUT-Stil</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Wie der LUT mit dem Bild verrechnet wird</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Wollen Sie einen neuen leeren LUT-Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>Kein LUT vorhanden</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>Das Foto des LUT; ein Klick erzeugt einen LUT aus einem anderen Foto</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Erzeugt einen LUT, der Tonwerte und Farben eines Fotos trägt</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Erstellt einen neuen, neutralen LUT</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Lädt einen LUT aus einer .cube-Datei</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>LUT aus dem vorigen Foto des Ordners</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>LUT aus dem nächsten Foto des Ordners</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT mit 17 Stützpunkten je Kanal</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT mit 25 Stützpunkten je Kanal</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT mit 32 Stützpunkten je Kanal</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT mit 64 Stützpunkten je Kanal</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Nur die Tonwerte des Fotos</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Tonwerte, und Farbtöne, die das Foto kaum nutzt, entsättigt</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>Wie 2, mit den Gegenfarben der genutzten Farbtöne</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Zeigt alle LUTs der Datenbank nebeneinander</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Speichert den angepassten LUT als .cube-Datei</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>Speichert den angepassten LUT als Hald-Bild</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Zeigt alle Ebenenmodi nebeneinander</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Parameter zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Farbbalance zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Farbtöne zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Schutz zurücksetzen</translation>
    </message>
    <message>
        <source>Patch Deep Search</source>
        <translation>Patch Deep Search</translation>
    </message>
    <message>
        <source>Patch Find Channel Difference (SRpfcd)</source>
        <translation>Patch Find Channel Difference (SRpfcd)</translation>
    </message>
    <message>
        <source>Patch Find Channel Factor (SRpfcf)</source>
        <translation>Patch Find Channel Factor (SRpfcf)</translation>
    </message>
    <message>
        <source>Quality Aliasing Level (SRqalv)</source>
        <translation>Quality Aliasing Level (SRqalv)</translation>
    </message>
    <message>
        <source>Patch Denoise Aliasing Level (SRpdnl)</source>
        <translation>Patch Denoise Aliasing Level (SRpdnl)</translation>
    </message>
    <message>
        <source>PatchMethodMetric Aliasing Level (SRpmal)</source>
        <translation>PatchMethodMetric Aliasing Level (SRpmal)</translation>
    </message>
    <message>
        <source>Adaptive Gamma Aliasing (SRagal)</source>
        <translation>Adaptive Gamma Aliasing (SRagal)</translation>
    </message>
    <message>
        <source>Gamma Patch Stepping (SRgaps)</source>
        <translation>Gamma Patch Stepping (SRgaps)</translation>
    </message>
    <message>
        <source>Symmetrie Aliasing</source>
        <translation>Symmetrie Aliasing</translation>
    </message>
    <message>
        <source>Multi-Exponent Aliasing (Pattern Search)</source>
        <translation>Multi-Exponent Aliasing (Pattern Search)</translation>
    </message>
    <message>
        <source>Multi-Exponent Range (SRmet1, SRmet2)</source>
        <translation>Multi-Exponent Range (SRmet1, SRmet2)</translation>
    </message>
    <message>
        <source>Patch-Metriken (BrillianceCurves for Patches)</source>
        <translation>Patch-Metriken (BrillianceCurves for Patches)</translation>
    </message>
    <message>
        <source>Spiegelungen (BaseAsTrain, Train, Material)</source>
        <translation>Spiegelungen (BaseAsTrain, Train, Material)</translation>
    </message>
    <message>
        <source>PatchAllowPerReflection Mode</source>
        <translation>PatchAllowPerReflection Mode</translation>
    </message>
    <message>
        <source>Patch Gauss-Pyramid Depth</source>
        <translation>Patch Gauss-Pyramid Depth</translation>
    </message>
    <message>
        <source>Big Pattern - Block Size</source>
        <translation>Big Pattern - Block Size</translation>
    </message>
    <message>
        <source>Global Step</source>
        <translation>Global Step</translation>
    </message>
    <message>
        <source>Average Luminance Distance per Pixel</source>
        <translation>Average Luminance Distance per Pixel</translation>
    </message>
    <message>
        <source>Minimum Luminance Distance per Pixel (SRbpvl)</source>
        <translation>Minimum Luminance Distance per Pixel (SRbpvl)</translation>
    </message>
    <message>
        <source>Average Luminance Distance per Pixel (SRbppw)</source>
        <translation>Average Luminance Distance per Pixel (SRbppw)</translation>
    </message>
    <message>
        <source>Base Weight of pre-zoomed Image (SRbpbw)</source>
        <translation>Base Weight of pre-zoomed Image (SRbpbw)</translation>
    </message>
    <message>
        <source>Blend Mode to sum of found patterns</source>
        <translation>Blend Mode to sum of found patterns</translation>
    </message>
    <message>
        <source>Use Image Type</source>
        <translation>Use Image Type</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Each</source>
        <translation>Each</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Variance</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Train Images</source>
        <translation>Train Images</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save PatchCache</source>
        <translation>Save PatchCache</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>¼ SReq</source>
        <translation>¼ SReq</translation>
    </message>
    <message>
        <source>½ SReq</source>
        <translation>½ SReq</translation>
    </message>
    <message>
        <source>¾ SReq</source>
        <translation>¾ SReq</translation>
    </message>
    <message>
        <source>1 SReq</source>
        <translation>1 SReq</translation>
    </message>
    <message>
        <source>2 SReq</source>
        <translation>2 SReq</translation>
    </message>
    <message>
        <source>3 SReq</source>
        <translation>3 SReq</translation>
    </message>
    <message>
        <source>Split Darstellung</source>
        <translation>Split Darstellung</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Patch-Stepping (percentage)</source>
        <translation>Patch-Stepping (percentage)</translation>
    </message>
    <message>
        <source>mod2 skip</source>
        <translation>mod2 skip</translation>
    </message>
    <message>
        <source>Rechengenauigkeit</source>
        <translation>Rechengenauigkeit</translation>
    </message>
    <message>
        <source>Patch Geometrien</source>
        <translation>Patch Geometrien</translation>
    </message>
    <message>
        <source>PatchCache speichern</source>
        <translation>PatchCache speichern</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Whitepoint</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>Blackpoint</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>BalanceShadows</source>
        <translation>Balance Schatten</translation>
    </message>
    <message>
        <source>BalanceLights</source>
        <translation>Balance Lichter</translation>
    </message>
    <message>
        <source>BalanceRed</source>
        <translation>Balance Rot</translation>
    </message>
    <message>
        <source>BalanceShadowRed</source>
        <translation>Schatten Rot</translation>
    </message>
    <message>
        <source>BalanceLightRed</source>
        <translation>Lichter Rot</translation>
    </message>
    <message>
        <source>BalanceGreen</source>
        <translation>Balance Grün</translation>
    </message>
    <message>
        <source>BalanceShadowGreen</source>
        <translation>Schatten Grün</translation>
    </message>
    <message>
        <source>BalanceLightGreen</source>
        <translation>Lichter Grün</translation>
    </message>
    <message>
        <source>BalanceBlue</source>
        <translation>Balance Blau</translation>
    </message>
    <message>
        <source>BalanceShadowBlue</source>
        <translation>Schatten Blau</translation>
    </message>
    <message>
        <source>BalanceLightBlue</source>
        <translation>Lichter Blau</translation>
    </message>
    <message>
        <source>BalanceColortemp</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>BalanceShadowColortemp</source>
        <translation>Farbtemperatur Schatten</translation>
    </message>
    <message>
        <source>BalanceLightColortemp</source>
        <translation>Farbtemperatur Lichter</translation>
    </message>
    <message>
        <source>BalanceHue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>BalanceShadowHue</source>
        <translation>Farbton Schatten</translation>
    </message>
    <message>
        <source>BalanceLightHue</source>
        <translation>Farbton Lichter</translation>
    </message>
    <message>
        <source>BalanceRybHue</source>
        <translation>RYB-Farbton</translation>
    </message>
    <message>
        <source>BalanceShadowRybHue</source>
        <translation>RYB-Farbton Schatten</translation>
    </message>
    <message>
        <source>BalanceLightRybHue</source>
        <translation>RYB-Farbton Lichter</translation>
    </message>
    <message>
        <source>ColortoneRed</source>
        <translation>Rot Farbton</translation>
    </message>
    <message>
        <source>ColortoneRedS</source>
        <translation>Rot Sättigung</translation>
    </message>
    <message>
        <source>ColortoneRedV</source>
        <translation>Rot Helligkeit</translation>
    </message>
    <message>
        <source>ColortoneRedC</source>
        <translation>Rot Kontrast</translation>
    </message>
    <message>
        <source>ColortoneYellow</source>
        <translation>Gelb Farbton</translation>
    </message>
    <message>
        <source>ColortoneYellowS</source>
        <translation>Gelb Sättigung</translation>
    </message>
    <message>
        <source>ColortoneYellowV</source>
        <translation>Gelb Helligkeit</translation>
    </message>
    <message>
        <source>ColortoneYellowC</source>
        <translation>Gelb Kontrast</translation>
    </message>
    <message>
        <source>ColortoneGreen</source>
        <translation>Grün Farbton</translation>
    </message>
    <message>
        <source>ColortoneGreenS</source>
        <translation>Grün Sättigung</translation>
    </message>
    <message>
        <source>ColortoneGreenV</source>
        <translation>Grün Helligkeit</translation>
    </message>
    <message>
        <source>ColortoneGreenC</source>
        <translation>Grün Kontrast</translation>
    </message>
    <message>
        <source>ColortoneCyan</source>
        <translation>Cyan Farbton</translation>
    </message>
    <message>
        <source>ColortoneCyanS</source>
        <translation>Cyan Sättigung</translation>
    </message>
    <message>
        <source>ColortoneCyanV</source>
        <translation>Cyan Helligkeit</translation>
    </message>
    <message>
        <source>ColortoneCyanC</source>
        <translation>Cyan Kontrast</translation>
    </message>
    <message>
        <source>ColortoneBlue</source>
        <translation>Blau Farbton</translation>
    </message>
    <message>
        <source>ColortoneBlueS</source>
        <translation>Blau Sättigung</translation>
    </message>
    <message>
        <source>ColortoneBlueV</source>
        <translation>Blau Helligkeit</translation>
    </message>
    <message>
        <source>ColortoneBlueC</source>
        <translation>Blau Kontrast</translation>
    </message>
    <message>
        <source>ColortonePurple</source>
        <translation>Violett Farbton</translation>
    </message>
    <message>
        <source>ColortonePurpleS</source>
        <translation>Violett Sättigung</translation>
    </message>
    <message>
        <source>ColortonePurpleV</source>
        <translation>Violett Helligkeit</translation>
    </message>
    <message>
        <source>ColortonePurpleC</source>
        <translation>Violett Kontrast</translation>
    </message>
    <message>
        <source>ProtectLights</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>ProtectMidtones</source>
        <translation>Mitteltöne schützen</translation>
    </message>
    <message>
        <source>ProtectShadows</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>ProtectSaturation</source>
        <translation>Sättigung schützen</translation>
    </message>
    <message>
        <source>ProtectSkin</source>
        <translation>Haut schützen</translation>
    </message>
    <message>
        <source>ProtectSky</source>
        <translation>Himmel schützen</translation>
    </message>
    <message>
        <source>ProtectOrganic</source>
        <translation>Organisches schützen</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Letzte Einstellungen verwenden</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Letzte Einstellungen</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>Neue Einstellungen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Biasframes</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Schärfe-Prüfung berechnen?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Möchten Sie eine Schärfeprüfung berechnen lassen?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Schärfe prüfen</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>keine Prüfung</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Schärfegrenze festlegen</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Welche Schärfegrenze möchten Sie festlegen?

Sigma: %1 von %2 Bildern bleiben
90%: %3 von %4 Bildern bleiben
50%: %5 von %6 Bildern bleiben
10%: %7 von %8 Bildern bleiben

Die Schärfe jedes Bildes steht in %9</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Sigma</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>nicht entfernen</source>
        <translation>nicht entfernen</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>KI Himmel Konturenschärfe Auswahl</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>KI Depthmap Weichheit Auswahl</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation>Konturiert</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation>Sehr weich</translation>
    </message>
    <message>
        <source>KI Foreground_OpenCV  Auswahl</source>
        <translation>KI Foreground_OpenCV  Auswahl</translation>
    </message>
    <message>
        <source>Wie stark soll der Vordergrund isoliert werden?</source>
        <translation>Wie stark soll der Vordergrund isoliert werden?</translation>
    </message>
    <message>
        <source>Foreground Tief</source>
        <translation>Foreground Tief</translation>
    </message>
    <message>
        <source>Foreground Mitte</source>
        <translation>Foreground Mitte</translation>
    </message>
    <message>
        <source>Foreground Vorne</source>
        <translation>Foreground Vorne</translation>
    </message>
    <message>
        <source>KI Background_OpenCV  Auswahl</source>
        <translation>KI Background_OpenCV  Auswahl</translation>
    </message>
    <message>
        <source>Wie stark soll der Hintergrund isoliert werden?</source>
        <translation>Wie stark soll der Hintergrund isoliert werden?</translation>
    </message>
    <message>
        <source>Background Tief</source>
        <translation>Background Tief</translation>
    </message>
    <message>
        <source>Background Mitte</source>
        <translation>Background Mitte</translation>
    </message>
    <message>
        <source>Background Vorne</source>
        <translation>Background Vorne</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1</source>
        <translation>Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Aktuelles Bild ersetzen</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen Warnungen</source>
        <translation>Das aktuelle Bild wird durch das gewählte ersetzt. Die Einstellungen der Belichtungsreihe bleiben erhalten.</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Akzeptieren</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse der Belichtungsreihe</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Bilder mit Belichtungsproblemen deaktivieren</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Bildformat wählen</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Bildsequenz aus Video direkt einladen?</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Bildvorbereitung anzeigen</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Composingbild speichern</translation>
    </message>
    <message>
        <source>Composingbild speichern Warnung</source>
        <translation>Das Composingbild wird mit der Größe des aktuellen Bildes gespeichert.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Eine Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Gleicht die Helligkeit an den Kanten der Textur an, damit die Kacheln ohne sichtbaren Übergang aneinanderpassen.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>&lt;br/&gt;&lt;b&gt;Feine Strukturen:&lt;/b&gt; für Gewebe, Sand oder Putz.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>&lt;br/&gt;&lt;b&gt;Grobe Strukturen:&lt;/b&gt; für Steine, Holz oder Laub.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Sehr feine Strukturen:&lt;/b&gt; für Papier, Rauschen oder Körnung.</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>&lt;br/&gt;&lt;b&gt;Kein Kantenangleich:&lt;/b&gt; die Textur bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>&lt;br/&gt;&lt;b&gt;Radial:&lt;/b&gt; blendet die Ränder kreisförmig zur Mitte hin aus.</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;StencilCopy:&lt;/b&gt; überdeckt die Kanten mit passenden Stücken aus dem Bild.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>&lt;br/&gt;&lt;b&gt;Symmetrie:&lt;/b&gt; spiegelt das Bild, so dass die Kanten zusammenpassen.</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildasequenz laden?</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>Das Video wird mit ffmpeg in einzelne Bilder zerlegt. Bei langen Videos kann das einige Zeit dauern und viel Speicherplatz belegen.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Video in Bildsequenz umwandeln</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Wollen Sie die Bildvorbeitung öffnen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>mit Bildvorbereitung</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>ohne Bildvorbereitung</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>NN Databank Ordner festlegen</source>
        <translation>Ordner der Netzwerk-Datenbank</translation>
    </message>
    <message>
        <source>Möchten Sie den NN Datenbank Ordner neu festlegen?</source>
        <translation>Möchten Sie den NN Datenbank Ordner neu festlegen?</translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation>Ordner festlegen</translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>LUT-Datenbankordner festlegen</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation>Möchten Sie den LUT Datenbank Ordner neu festlegen?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation>Schwarz- &amp; Weisspunkt</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspekt-Ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>Bildverbesserung</source>
        <translation>Bildverbesserung</translation>
    </message>
    <message>
        <source>Bildreparatur</source>
        <translation>Bildreparatur</translation>
    </message>
    <message>
        <source>Bildveraenderung</source>
        <translation>Bildveraenderung</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>sehr warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>kühl</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>sehr kühl</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Rotstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Orangestich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>gelbstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Grünstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Türkisstich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Blaustich korrigieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>sehr leicht entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>leicht entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>stark entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>stärker entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>sehr stark entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>nur Farbe entrauschen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Hotpixel reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>leicht schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>stark schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>intensiv schärfen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>leicht glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>stark glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>intensiv glätten</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>roter Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>grüner Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>blauer Farbton</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>cross color 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>cross color 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>cross color 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>komprimiert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>stark komprimiert</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>kontrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>hoher kontrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>dramatisch</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Spitzlichter reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Spitzlichter stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Schatten aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Schatten stark aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>bleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>normalisieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>stark normalisieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Details erhöhen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Details stark erhöhen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Details reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Details stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Mikrodetails verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>intensive Mikrodetails</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Mikrodetails reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Mikrodetails stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>weiche Details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Rotfilter (gering)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Rotfilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Orange-Gelbfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Gelb-Grünfilter (leicht)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Gelb-Grünfilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Türkisfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Blaufilter (leicht)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Blaufilter (stark)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Violettfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Farbe etwas verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Farbe deutlich verstärken</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Farbe etwas reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Farbe deutlich reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Sommerlich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Winterlich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>CA leicht reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>CA stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Beugung Magenta-Grün</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Beugung Gelb-Blau</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Beugung Cyan-Red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>tiefes Rot</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organisch</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>intensives Grün</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>intensives Himmelblau</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>warme Farbtöne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>frische Farbtöne</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Randlicht aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Randlicht stark aufhellen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Randlicht abdunkeln</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Randlicht stark abdunkeln</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>leichte Tonnenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>starke Tonnenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>leichte Kissenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>starke Kissenverzeichnung ausgleichen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Bildbereich um 10% verkleinern</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Bildbereich um 20% verkleinern</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10% breiter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10% schmaler</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>nach hinten kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>nach vorne kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>nach links kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>nach rechts kippen</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Dunst leicht reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Dunst stark reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Dunst intensiv reduzieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>schwacher Polfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>starker Polfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Altes Foto</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>sehr altes Foto</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>leuchtend</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>intensiv leuchtend</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>schwacher ND Verlaufsfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>starker ND Verlaufsfilter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg Reparieren</source>
        <translation>Jpg Reparieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg intensiv Reparieren</source>
        <translation>Jpg intensiv Reparieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Intensive Details</source>
        <translation>Intensive Details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Optimieren</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Ausgeblichene Farben</source>
        <translation>Ausgeblichene Farben</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Glamour Look</source>
        <translation>Glamour Look</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Mondnacht</source>
        <translation>Mondnacht</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Sonnenlicht</source>
        <translation>Sonnenlicht</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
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
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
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
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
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
        <source>Luecken fuellen</source>
        <translation>Luecken fuellen</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Adaptiv Schärfen</source>
        <translation>Adaptiv Schärfen</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Rot/Gruen</source>
        <translation>Rot/Gruen</translation>
    </message>
    <message>
        <source>Gruen</source>
        <translation>Gruen</translation>
    </message>
    <message>
        <source>Rot/Blau</source>
        <translation>Rot/Blau</translation>
    </message>
    <message>
        <source>Gruen/Blau</source>
        <translation>Gruen/Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Spitzlichter</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogramm Abgleich</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Farbdynamik adaptiv</source>
        <translation>Farbdynamik adaptiv</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Farbwinkel (RYB)</source>
        <translation>Farbwinkel (RYB)</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Streulicht reduzieren</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gauss-Blur</translation>
    </message>
    <message>
        <source>Gauss-Blur Farbe</source>
        <translation>Gauss-Blur Farbe</translation>
    </message>
    <message>
        <source>Samt-Weichzeichnung</source>
        <translation>Samt-Weichzeichnung</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Alterung</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>Low-Key</source>
        <translation>Low-Key</translation>
    </message>
    <message>
        <source>High-Key</source>
        <translation>High-Key</translation>
    </message>
    <message>
        <source>Lomografie</source>
        <translation>Lomografie</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Buttercream</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>Plastiklinse</source>
        <translation>Plastiklinse</translation>
    </message>
    <message>
        <source>Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Farbfilter Rot</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Farbfilter Orange</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Farbfilter Gelb</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Farbfilter Gelb-Grün</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Farbfilter Grün</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Farbfilter Cyan</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Farbfilter Blau</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Farbfilter Violett</translation>
    </message>
    <message>
        <source>JPG Artefakte</source>
        <translation>JPG Artefakte</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>mehr</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Sonnenlicht</source>
        <translation>Sonnenlicht</translation>
    </message>
    <message>
        <source>Mondlicht</source>
        <translation>Mondlicht</translation>
    </message>
    <message>
        <source>Schaerfen</source>
        <translation>Schaerfen</translation>
    </message>
    <message>
        <source>Glamour</source>
        <translation>Glamour</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>ColorBalance</source>
        <translation>ColorBalance</translation>
    </message>
    <message>
        <source>Farbe altern</source>
        <translation>Farbe altern</translation>
    </message>
    <message>
        <source>Blaue Schatten reduzieren</source>
        <translation>Blaue Schatten reduzieren</translation>
    </message>
    <message>
        <source>Dunst reduzieren</source>
        <translation>Dunst reduzieren</translation>
    </message>
    <message>
        <source>HDR Kontrast</source>
        <translation>HDR Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Stellt „Temperatur“ ein, von „kalt“ bis „warm“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <comment>body</comment>
        <translation>Nach links wird das Bild kühler und blauer, nach rechts wärmer und gelber; gleicht die Farbe des Lichts bei der Aufnahme aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Stellt „Qualität“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stellt „Entrauschen“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <comment>body</comment>
        <translation>Glättet das Rauschen hoher ISO-Werte; nach rechts wird das Bild ruhiger, feine Details gehen aber verloren.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Stellt „Farbrauschen“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Stellt „Farbwolken“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Stellt „Banding“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Stellt „Glätten“ ein, von „rau“ bis „glatt“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Stellt „Hotpixel“ ein, von „scharf“ bis „weich“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <comment>body</comment>
        <translation>Entfernt einzelne zu helle Pixel des Sensors; nach rechts greift die Korrektur weiter und glättet mehr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen GapFill</source>
        <translation>Stellt „Luecken fuellen“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stellt „Schärfen“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <comment>body</comment>
        <translation>Macht Kanten und Details schärfer; zu viel davon zeigt helle Säume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Adaptiv Schärfen</source>
        <translation>Stellt „Adaptiv Schärfen“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Erosion</source>
        <translation>Stellt „Erosion“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Dilatation</source>
        <translation>Stellt „Dilatation“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Stellt „Cyan/Rot“ ein, von „Cyan“ bis „Rot“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <comment>body</comment>
        <translation>Verschiebt die Farben des ganzen Bildes zu Cyan oder zu Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Stellt „Magenta/Grün“ ein, von „Magenta“ bis „Grün“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <comment>body</comment>
        <translation>Verschiebt die Farben des ganzen Bildes zu Magenta oder zu Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Stellt „Gelb/Blau“ ein, von „Gelb“ bis „Blau“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <comment>body</comment>
        <translation>Verschiebt die Farben des ganzen Bildes zu Gelb oder zu Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange RedGrn</source>
        <translation>Stellt „Rot/Gruen“ ein, von „Rot“ bis „Gruen“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange RedBlu</source>
        <translation>Stellt „Rot/Blau“ ein, von „Rot“ bis „Blau“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange GrnBlu</source>
        <translation>Stellt „Gruen/Blau“ ein, von „Gruen“ bis „Blau“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Stellt „Weiß“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <comment>body</comment>
        <translation>Macht die hellsten Töne dunkler oder heller; die Regler darunter tönen sie.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Stellt „Cyan/Rot“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <comment>body</comment>
        <translation>Tönt die hellen Töne zu Cyan (−) oder zu Rot (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Stellt „Magenta/Grün“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <comment>body</comment>
        <translation>Tönt die hellen Töne zu Magenta (−) oder zu Grün (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Stellt „Gelb/Blau“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <comment>body</comment>
        <translation>Tönt die hellen Töne zu Gelb (−) oder zu Blau (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Stellt „Schwarz“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <comment>body</comment>
        <translation>Macht die dunkelsten Töne dunkler oder heller; die Regler darunter tönen sie.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Stellt „Cyan/Rot“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <comment>body</comment>
        <translation>Tönt die dunklen Töne zu Cyan (−) oder zu Rot (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Stellt „Magenta/Grün“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <comment>body</comment>
        <translation>Tönt die dunklen Töne zu Magenta (−) oder zu Grün (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Stellt „Gelb/Blau“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <comment>body</comment>
        <translation>Tönt die dunklen Töne zu Gelb (−) oder zu Blau (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Stellt „EV“ ein, von „-10 EV“ bis „10 EV“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <comment>body</comment>
        <translation>Ändert die Belichtung in ganzen Blendenstufen, wie eine längere oder kürzere Belichtungszeit: +1 EV verdoppelt das Licht.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Stellt „EV Feinheit“ ein, von „-1 EV“ bis „1 EV“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <comment>body</comment>
        <translation>Ändert die Belichtung fein in Bruchteilen einer Blendenstufe, zusätzlich zum EV-Regler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Stellt „Brillianz“ ein, von „normal“ bis „brilliant“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <comment>body</comment>
        <translation>Gibt dem Bild mehr Leuchten, indem es die Mitteltöne hebt und die Farben kräftigt, ohne Lichter ausfressen zu lassen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Stellt „Helligkeit“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <comment>body</comment>
        <translation>Macht das ganze Bild gleichmäßig dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Stellt „Dynamische Helligkeit“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <comment>body</comment>
        <translation>Hellt vor allem die dunklen und mittleren Töne auf oder dunkelt sie ab und schont dabei die Lichter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Stellt „Kontrast“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <comment>body</comment>
        <translation>Vergrößert oder verringert den Abstand zwischen hellen und dunklen Tönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation>Stellt „Tiefe Schatten“ ein, von „dunkler“ bis „heller“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <comment>body</comment>
        <translation>Wirkt nur auf die tiefsten Schatten: holt Zeichnung aus fast schwarzen Stellen oder vertieft sie.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Stellt „Schatten“ ein, von „dunkler“ bis „heller“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <comment>body</comment>
        <translation>Hellt die dunklen Bildteile auf oder dunkelt sie ab, ohne die hellen zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Stellt „Schatten normalisieren“ ein, von „aus“ bis „max“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <comment>body</comment>
        <translation>Streckt die Tiefen, bis das dunkelste Bilddetail fast schwarz ist; nimmt dem Bild einen flauen Grauschleier.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Stellt „Lichter normalisieren“ ein, von „aus“ bis „max“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <comment>body</comment>
        <translation>Streckt die Lichter, bis das hellste Bilddetail fast weiß ist; macht flaue Bilder frischer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Stellt „Lichter“ ein, von „dunkler“ bis „heller“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <comment>body</comment>
        <translation>Dunkelt die hellen Bildteile ab oder hellt sie auf, etwa um Zeichnung in einem hellen Himmel zurückzuholen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation>Stellt „Spitzlichter“ ein, von „dunkler“ bis „heller“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <comment>body</comment>
        <translation>Wirkt nur auf die hellsten Stellen, etwa Reflexe und Lichtquellen: dunkelt sie ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Stellt „Weicher Kontrast“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Histogram Abgleich</source>
        <translation>Stellt „Histogramm Abgleich“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Stellt „Schwarzpunkt“ ein, von „schwarz“ bis „grau“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <comment>body</comment>
        <translation>Legt fest, welcher Ton reines Schwarz wird: nach rechts werden mehr dunkle Töne schwarz und das Bild kontrastreicher.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Stellt „Weißpunkt“ ein, von „grau“ bis „weiß“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <comment>body</comment>
        <translation>Legt fest, welcher Ton reines Weiß wird: nach links werden mehr helle Töne weiß und das Bild strahlender.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Stellt „Klarheit“ ein, von „weich“ bis „klar“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Stellt „Schatten“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Stellt „Mitteltöne“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Stellt „Lichter“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Stellt „Mikrodetails“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <comment>body</comment>
        <translation>Hebt feinste Strukturen wie Haut, Stoff oder Blätter hervor, ohne Kanten zu überschärfen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Stellt „Schatten“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Stellt „Mitteltöne“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Stellt „Lichter“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Stellt „Weiche Details“ ein, von „weich“ bis „details“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Stellt „Beugung Grün“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <comment>body</comment>
        <translation>Verschiebt den Grünkanal ein wenig gegen die anderen, um grüne oder magentafarbene Farbsäume an Kanten zu entfernen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Stellt „Beugung Blau“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <comment>body</comment>
        <translation>Verschiebt den Blaukanal ein wenig gegen die anderen, um blaue oder gelbe Farbsäume an Kanten zu entfernen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Stellt „Beugung Rot“ ein, von „-“ bis „+“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <comment>body</comment>
        <translation>Verschiebt den Rotkanal ein wenig gegen die anderen, um rote oder cyanfarbene Farbsäume an Kanten zu entfernen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Stellt „Aberrationsk.“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Stellt „Farbdynamik“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <comment>body</comment>
        <translation>Kräftigt vor allem die blassen Farben und schont bereits kräftige und Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation>Stellt „Farbdynamik adaptiv“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <comment>body</comment>
        <translation>Kräftigt die Farben nach dem Bildinhalt: schwach gesättigte Bereiche stärker, gesättigte kaum.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Stellt „Leuchtkraft“ ein, von „niedrig“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <comment>body</comment>
        <translation>Macht die Farben leuchtender, indem es ihre Sättigung und Helligkeit gemeinsam hebt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Stellt „Schatten“ ein, von „farblos“ bis „farbig“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <comment>body</comment>
        <translation>Macht die Farben in den dunklen Bildteilen blasser oder kräftiger.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Stellt „Lichter“ ein, von „farblos“ bis „farbig“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <comment>body</comment>
        <translation>Macht die Farben in den hellen Bildteilen blasser oder kräftiger.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe SchattenNorm</source>
        <translation>Stellt „Schatten rot“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe LichterNorm</source>
        <translation>Stellt „Lichter rot“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Stellt „Pastell“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <comment>body</comment>
        <translation>Mischt den Farben Weiß bei und gibt dem Bild weiche Pastelltöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Stellt „Bleichen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <comment>body</comment>
        <translation>Nimmt den Farben Sättigung und hebt den Kontrast, wie bei einer gebleichten Filmentwicklung.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Stellt „Gamma Rot“ ein, von „aus“ bis „max“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <comment>body</comment>
        <translation>Hellt die Mitteltöne des Rotkanals auf; so lässt sich ein Farbstich in den Mitteltönen ausgleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Stellt „Gamma Grün“ ein, von „aus“ bis „max“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <comment>body</comment>
        <translation>Hellt die Mitteltöne des Grünkanals auf; so lässt sich ein Farbstich in den Mitteltönen ausgleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Stellt „Gamma Blau“ ein, von „aus“ bis „max“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <comment>body</comment>
        <translation>Hellt die Mitteltöne des Blaukanals auf; so lässt sich ein Farbstich in den Mitteltönen ausgleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Stellt „Farbwinkel“ ein, von „-180“ bis „180“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <comment>body</comment>
        <translation>Dreht alle Farbtöne auf dem Farbkreis um den eingestellten Winkel; bei 180 werden Farben zu ihren Gegenfarben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation>Stellt „Farbwinkel (RYB)“ ein, von „-180“ bis „180“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <comment>body</comment>
        <translation>Dreht alle Farbtöne auf dem Farbkreis der Maler (Rot, Gelb, Blau) um den eingestellten Winkel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Stellt „Rot“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <comment>body</comment>
        <translation>Verstärkt die roten Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Stellt „Orange“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <comment>body</comment>
        <translation>Verstärkt die orangen Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Stellt „Gelb“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <comment>body</comment>
        <translation>Verstärkt die gelben Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Stellt „Grün“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <comment>body</comment>
        <translation>Verstärkt die grünen Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Stellt „Himmelblau“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <comment>body</comment>
        <translation>Verstärkt die himmelblauen Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Stellt „Königsblau“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <comment>body</comment>
        <translation>Verstärkt die königsblauen Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Stellt „Violett“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <comment>body</comment>
        <translation>Verstärkt die violetten Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Stellt „Magenta“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <comment>body</comment>
        <translation>Verstärkt die magentafarbenen Töne des Bildes, ohne die anderen Farben zu ändern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Luminanz Farbton</source>
        <translation>Stellt „Rot“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Luminanz Farbwinkel</source>
        <translation>Stellt „Rot“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Stellt „Randlicht“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <comment>body</comment>
        <translation>Dunkelt die Bildecken ab oder hellt sie auf, etwa um die Vignettierung des Objektivs auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Stellt „Linsenkorrektur“ ein, von „Tonne“ bis „Kissen“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <comment>body</comment>
        <translation>Gleicht die Verzeichnung des Objektivs aus: gerade Linien, die sich nach außen wölben (Tonne) oder nach innen (Kissen), werden wieder gerade.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Stellt „Drehung“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <comment>body</comment>
        <translation>Dreht das Bild um seine Mitte, etwa um einen schiefen Horizont gerade zu stellen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Stellt „Vertikal“ ein, von „vorn“ bis „hinten“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <comment>body</comment>
        <translation>Kippt das Bild nach vorn oder hinten, etwa um stürzende Linien eines Gebäudes aufzurichten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Stellt „Horizontal“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <comment>body</comment>
        <translation>Schwenkt das Bild nach links oder rechts, als wäre es schräg zur Fläche aufgenommen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Stellt „Zoom“ ein, von „kleiner“ bis „größer“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <comment>body</comment>
        <translation>Vergrößert oder verkleinert das Bild in seinem Rahmen, etwa um leere Ränder nach einer Korrektur abzuschneiden.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Stellt „Trapez L-R“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <comment>body</comment>
        <translation>Zieht eine Seite des Bildes höher als die andere, um schräg aufgenommene Flächen auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Stellt „Trapez O-U“ ein, von „oben“ bis „unten“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <comment>body</comment>
        <translation>Macht die obere oder untere Bildkante breiter als die andere, um stürzende Linien auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stellt „Strecken L-R“ ein, von „links“ bis „rechts“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <comment>body</comment>
        <translation>Streckt oder staucht das Bild in der Breite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stellt „Strecken O-U“ ein, von „oben“ bis „unten“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <comment>body</comment>
        <translation>Streckt oder staucht das Bild in der Höhe.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Stellt „Aspekt“ ein, von „schmal“ bis „breit“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <comment>body</comment>
        <translation>Ändert das Verhältnis von Breite zu Höhe des Bildes, etwa um nach einer Perspektivkorrektur gestauchte Formen auszugleichen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Stellt „Verschiebung L-R“ ein, von „links“ bis „rechts “.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <comment>body</comment>
        <translation>Verschiebt das Bild in seinem Rahmen nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Stellt „Verschiebung O-U“ ein, von „oben“ bis „unten“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <comment>body</comment>
        <translation>Verschiebt das Bild in seinem Rahmen nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Stellt „Dunst &amp; Nebel“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Stellt „Spitzlichter retten“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Stellt „Streulicht reduzieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Stellt „Polfilter“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Stellt „Gauss-Blur“ ein, von „aus“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur Farbe</source>
        <translation>Stellt „Gauss-Blur Farbe“ ein, von „aus“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Velvet-Blur</source>
        <translation>Stellt „Samt-Weichzeichnung“ ein, von „aus“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Stellt „Aura“ ein, von „keine“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX IntenseGlow</source>
        <translation>Stellt „Intensives Leuchten“ ein, von „aus“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Stellt „Sepia“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <comment>body</comment>
        <translation>Tönt das Bild braun wie einen alten Abzug.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Stellt „Filmkorn“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Dithering</source>
        <translation>Stellt „Dithering“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Stellt „Alterung“ ein, von „normal“ bis „alt“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <comment>body</comment>
        <translation>Lässt das Bild wie ein altes Foto aussehen: blassere, verschobene Farben und weniger Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style LowKey</source>
        <translation>Stellt „Low-Key“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style HighKey</source>
        <translation>Stellt „High-Key“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Lomografie</source>
        <translation>Stellt „Lomografie“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Infrarot</source>
        <translation>Stellt „Infrarot“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Buttercream</source>
        <translation>Stellt „Buttercream“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Plastiklinse</source>
        <translation>Stellt „Plastiklinse“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Weiches Licht</source>
        <translation>Stellt „Weiches Licht“ ein, von „schwach“ bis „stark“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Stellt „Verlauf oben“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <comment>body</comment>
        <translation>Dunkelt das Bild von der oberen Kante her ab oder hellt es auf, wie ein Verlaufsfilter, etwa für einen hellen Himmel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Stellt „Verlauf unten“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <comment>body</comment>
        <translation>Dunkelt das Bild von der unteren Kante her ab oder hellt es auf, wie ein Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Stellt „Verlauf links“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <comment>body</comment>
        <translation>Dunkelt das Bild von der linken Kante her ab oder hellt es auf, wie ein Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Stellt „Verlauf rechts“ ein, von „dunkel“ bis „hell“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <comment>body</comment>
        <translation>Dunkelt das Bild von der rechten Kante her ab oder hellt es auf, wie ein Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Stellt „Farbfilter Rot“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Rotfilter vor dem Objektiv: rote Töne werden heller, blaue und grüne dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Stellt „Farbfilter Orange“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Orangefilter vor dem Objektiv: orange Töne und Haut werden heller, blaue dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Stellt „Farbfilter Gelb“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Gelbfilter vor dem Objektiv: gelbe Töne werden heller, der blaue Himmel dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Stellt „Farbfilter Gelb-Grün“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Gelbgrünfilter vor dem Objektiv: Laub und Gras werden heller, Rot und Blau dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Stellt „Farbfilter Grün“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Grünfilter vor dem Objektiv: grüne Töne werden heller, rote dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Stellt „Farbfilter Cyan“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Cyanfilter vor dem Objektiv: cyanfarbene Töne werden heller, rote dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Stellt „Farbfilter Blau“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Blaufilter vor dem Objektiv: blaue Töne werden heller, gelbe und rote dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Stellt „Farbfilter Violett“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <comment>body</comment>
        <translation>Wirkt wie ein Violettfilter vor dem Objektiv: violette Töne werden heller, gelbgrüne dunkler.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI JpgArtifacts</source>
        <translation>Stellt „JPG Artefakte“ ein, von „mehr“ bis „weniger“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Optimize</source>
        <translation>Stellt „Optimieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Compress</source>
        <translation>Stellt „Komprimieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Mikrodetails</source>
        <translation>Stellt „Mikrodetails“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sunlight</source>
        <translation>Stellt „Sonnenlicht“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DayToNight</source>
        <translation>Stellt „Mondlicht“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sharpen</source>
        <translation>Stellt „Schaerfen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Denoise</source>
        <translation>Stellt „Entrauschen“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Glamour</source>
        <translation>Stellt „Glamour“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Details</source>
        <translation>Stellt „Details“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorBalance</source>
        <translation>Stellt „ColorBalance“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorAge</source>
        <translation>Stellt „Farbe altern“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI BlueShadow</source>
        <translation>Stellt „Blaue Schatten reduzieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DeHaze</source>
        <translation>Stellt „Dunst reduzieren“ ein, von „gering“ bis „hoch“.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI HDRContrast</source>
        <translation>Stellt „HDR Kontrast“ ein, von „gering“ bis „hoch“.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Ein Farbkanal der Referenzfarbe des Weißabgleichs (0 bis 255).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <comment>body</comment>
        <translation>Zusammen mit den anderen beiden Feldern die Farbe, die im Bild neutral grau oder weiß werden soll.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das Bild nach einer Entzerrung so ein, dass keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <comment>body</comment>
        <translation>Vergrößert das Bild nach Drehen oder Entzerren gerade so weit, dass die leeren Ecken verschwinden.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama: die Ränder gehen ineinander über.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <comment>body</comment>
        <translation>Korrekturen an den Rändern setzen sich über die Naht fort, damit sie im Panoramabetrachter nicht sichtbar wird.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Einstellungen dieses Bereichs auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <comment>body</comment>
        <translation>Nur dieser Abschnitt kehrt zu den Startwerten zurück; die anderen behalten ihre Einstellungen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Für diesen Bereich gibt es keine Vorgaben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Vorgaben für diesen Bereich: eine Auswahl setzt die Einstellungen des Bereichs.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <comment>body</comment>
        <translation>Fertige Zusammenstellungen der Regler dieses Abschnitts, die Sie danach weiter anpassen können.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Bereich Eigene Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Nimmt die Referenzfarbe des Weißabgleichs per Klick aus dem Bild.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <comment>body</comment>
        <translation>Klicken Sie danach auf eine Stelle, die grau oder weiß sein sollte, etwa eine Wand oder Wolke; ihre Farbe wird neutral.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Setzt die Referenzfarbe zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <comment>body</comment>
        <translation>Setzt die Bezugsfarbe auf neutrales Weiß; der Weißabgleich wirkt dann nicht mehr über sie.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Ziehen Sie im Bild eine Linie entlang einer Kante, die waagerecht oder senkrecht sein soll.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <comment>body</comment>
        <translation>Das Programm dreht das Bild danach so, dass die gezogene Linie genau waagrecht oder senkrecht steht.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Zeigt den Winkelkreis beim Ausrichten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <comment>body</comment>
        <translation>Zeichnet beim Ziehen der Linie einen Kreis mit dem Winkel, um den das Bild gedreht wird.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Zeigt ein Gitter über der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <comment>body</comment>
        <translation>Legt ein Gitter über die Vorschau, an dem Sie Horizont und senkrechte Linien ausrichten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Gitterlinien.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <comment>body</comment>
        <translation>Wie eng die Linien des Gitters beieinander liegen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Gitterlinien.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <comment>body</comment>
        <translation>Wie deutlich das Gitter über dem Bild zu sehen ist.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Fügt ein eigenes Profil mit den Standardwerten hinzu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <comment>body</comment>
        <translation>Legt ein neues Profil unter einem Namen an, den Sie wählen, beginnend mit den Startwerten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Fügt ein eigenes Profil mit den aktuellen Einstellungen hinzu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <comment>body</comment>
        <translation>Legt ein neues Profil unter einem Namen an, den Sie wählen, mit allen Reglern, wie sie gerade stehen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Einstellungen auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <comment>body</comment>
        <translation>Alle Regler aller Abschnitte kehren zu den Startwerten zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Einstellungen auf die gespeicherten Werte des Profils zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <comment>body</comment>
        <translation>Verwirft die Änderungen seit dem Wählen des Profils.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Die Profile: eigene Profile oben, Kameraprofile darunter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <comment>body</comment>
        <translation>Ein Klick auf ein Profil stellt alle Regler auf seine Werte.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die aktuellen Einstellungen im gewählten Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <comment>body</comment>
        <translation>Überschreibt das gewählte Profil mit den Reglern, wie sie gerade stehen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil der Kamera dieses Bildes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <comment>body</comment>
        <translation>Wählt das Profil, das zum Kameramodell in den EXIF-Daten dieses Bildes passt.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>Das Profil konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren User Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>User Profil hinzufügen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <comment>body</comment>
        <translation>Vergrößert die Vorschau, um Schärfe und Rauschen zu beurteilen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Anzeige (ändert die Entwicklung nicht).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <comment>body</comment>
        <translation>Hellt die Vorschau auf oder dunkelt sie ab, damit Sie Details besser sehen; das entwickelte Bild bleibt gleich.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Auflösung: %1x%2 Pixel (%3 MP)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende der Aufnahme.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit der Aufnahme.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite der Aufnahme.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit der Aufnahme.</translation>
    </message>
    <message>
        <source>Aus den Aufnahmedaten des Masterbilds; &quot;---&quot;, wenn das Bild keine nennt.</source>
        <translation>Aus den Aufnahmedaten des Masterbilds; &quot;---&quot;, wenn das Bild keine nennt.</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger (RGB).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger (HSL).</translation>
    </message>
    <message>
        <source>Der Bildpunkt unter dem Mauszeiger in der Vorschau; schwarz außerhalb des Bildes.</source>
        <translation>Der Bildpunkt unter dem Mauszeiger in der Vorschau; schwarz außerhalb des Bildes.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Bildbereiche schützen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Setzt den Bereichsschutz zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <comment>body</comment>
        <translation>Hebt den Schutz auf; die Entwicklung wirkt wieder überall gleich.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>Der Bildbereich, in dem die Entwicklung zurückgehalten wird.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <comment>body</comment>
        <translation>Wählen Sie den Teil des Bildes, den die Entwicklung aussparen oder schwächer treffen soll.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Zeigt die Schutzmaske über der Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <comment>body</comment>
        <translation>Färbt in der Vorschau die Stellen ein, an denen die Entwicklung zurückgehalten wird.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Weichheit des Maskenrands.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <comment>body</comment>
        <translation>Nach rechts geht der geschützte Bereich weicher in den übrigen über, ohne sichtbare Kante.</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Bereichsschutz: Einstellungen zurücksetzen</source>
        <translation>Bereichsschutz: Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Zeigt alle Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Zeigt nur den Bereich %1.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <comment>body</comment>
        <translation>Zeigt die Regler aller Bereiche. Ein Rahmen um die Schaltfläche eines Bereichs zeigt an, dass Sie darin etwas geändert haben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <comment>body</comment>
        <translation>Blendet die übrigen Bereiche aus. Ein Rahmen um die Schaltfläche zeigt an, dass Sie in diesem Bereich etwas geändert haben.</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Entwickelt alle Bilder der Serie mit diesen Einstellungen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <comment>body</comment>
        <translation>Schließt das Fenster; jedes Bild der Reihe wird mit diesen Einstellungen entwickelt und neu berechnet.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Serie zu entwickeln.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <comment>body</comment>
        <translation>Die Änderungen dieses Fensters werden verworfen; die Reihe bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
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
        <source>Tooltip Quellpfad auswählen</source>
        <comment>body</comment>
        <translation>Öffnet einen Dialog für den Ordner mit den Bildern, die verarbeitet werden sollen; die Liste wird danach neu gefüllt.</translation>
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
        <source>Zuordnungsverfahren wählen</source>
        <comment>body</comment>
        <translation>„Automatische Zuordnung“ fasst die Aufnahmen einer Belichtungsreihe zusammen, „Einzelbilder“ verarbeitet jede Datei für sich.</translation>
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
        <source>Checkbox rekursiv</source>
        <comment>body</comment>
        <translation>Sucht auch in allen Unterordnern des Quellordners nach Bildern.</translation>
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
        <source>Tooltip Ausgabepfad auswählen</source>
        <comment>body</comment>
        <translation>Öffnet einen Dialog für den Ordner, in den die Ergebnisse geschrieben werden.</translation>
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
        <source>Speicherformat wählen</source>
        <comment>body</comment>
        <translation>Das Dateiformat, in dem jedes Ergebnis im Zielordner gespeichert wird.</translation>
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
        <source>Tooltip RenameMask Default Button</source>
        <comment>body</comment>
        <translation>Stellt die Namensmaske für das Umsortieren wieder auf ihre Vorgabe.</translation>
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
        <source>tooltip Originaldateien löschen</source>
        <comment>body</comment>
        <translation>Nur einschalten, wenn die Kopien im Zielordner alles sind, was Sie behalten wollen: das Programm hebt keine weitere Kopie der Originale auf.</translation>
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
        <source>tooltip Unterverzeichnis anlegen</source>
        <comment>body</comment>
        <translation>Jede Reihe kommt in einen eigenen Unterordner des Zielordners.</translation>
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
        <source>tooltip Dateiextension Filter wählen</source>
        <comment>body</comment>
        <translation>Nimmt nur Dateien mit dieser Endung aus dem Quellordner in die Liste auf.</translation>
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
        <source>tooltip Textfilter eingeben</source>
        <comment>body</comment>
        <translation>„urlaub“ nimmt etwa „2024_urlaub_01.jpg“ auf, „/IMG“ nur Dateien, deren Name mit IMG beginnt; leer lässt alle Dateien durch.</translation>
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
        <source>tooltip Größenfilter wählen</source>
        <comment>body</comment>
        <translation>Nimmt nur Bilder mit dieser Pixelgröße in die Liste auf, etwa um Vorschaubilder auszulassen.</translation>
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
        <source>HDR Vorbereitung vexo:</source>
        <translation>HDR-Vorbereitung:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vexo</source>
        <translation>Öffnet die RAW-Entwicklung: ihre Einstellungen gelten für alle Bilder des Ordners, die danach neu eingelesen werden.</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vexo</source>
        <comment>body</comment>
        <translation>Stellen Sie dort zum Beispiel Weißabgleich, Farbraum und Korrekturbilder einmal für den ganzen Ordner ein.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR-Operator der Stapelverarbeitung</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Behandelt die Bilder als 360-Grad-Panoramen: linke und rechte Kante schließen aneinander an.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiert jedes Bild automatisch.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext vexo</source>
        <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br/&gt;Wählen Sie einen Quellordner, eine Voreinstellung und einen Zielordner und starten Sie. Jede angehakte Bildserie wird mit der Voreinstellung bearbeitet und als eigene Datei im Zielordner gespeichert; vorhandene Dateien werden nicht überschrieben.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext vexo</source>
        <translation>&lt;b&gt;Bilddaten-Browser&lt;/b&gt;&lt;br/&gt;Wählen Sie einen Ordner: seine Bilder erscheinen als Serien. Ein Doppelklick auf die Vorschau einer Serie öffnet sie im Hauptfenster.</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Voreinstellung, mit der jede Serie nachbearbeitet wird</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <comment>body</comment>
        <translation>Die Voreinstellung, deren Nachbearbeitung auf jede Reihe angewendet wird, bevor das Ergebnis gespeichert wird.</translation>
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
        <source>Batch Einzelbildbereich</source>
        <comment>body</comment>
        <translation>Jede Zeile ist eine Reihe oder ein Einzelbild aus dem Quellordner; nehmen Sie den Haken weg, um sie beim Start auszulassen.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Stellt Filter, Format, Voreinstellung und Optionen dieses Fensters auf ihre Startwerte zurück.</translation>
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
        <source>Stapelverarbeitung Abbrechen</source>
        <comment>body</comment>
        <translation>Schließt die Stapelverarbeitung, ohne ein Bild zu verarbeiten.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle angehakten Serien verarbeiten</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <comment>body</comment>
        <translation>Verarbeitet nacheinander jede angehakte Reihe mit den gewählten Einstellungen und schreibt die Ergebnisse in den Zielordner.</translation>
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
        <source>Nicht lesbar, übersprungen: %1</source>
        <translation>Nicht lesbar, übersprungen: %1</translation>
    </message>
    <message>
        <source>(%1 nicht lesbar)</source>
        <translation>(%1 nicht lesbar)</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>und %1 weitere</translation>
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
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>KI Himmel</source>
        <translation>KI Himmel</translation>
    </message>
    <message>
        <source>KI Tiefenkarte</source>
        <translation>KI Tiefenkarte</translation>
    </message>
    <message>
        <source>KI Vordergrund</source>
        <translation>KI Vordergrund</translation>
    </message>
    <message>
        <source>KI Hintergrund</source>
        <translation>KI Hintergrund</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Farbintensität erhöhen</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Farbintensität verringern</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Farbverschiebung</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>Details abschwächen</source>
        <translation>Details abschwächen</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Hautglättung</translation>
    </message>
    <message>
        <source>Effektüberblendung</source>
        <translation>Effektüberblendung</translation>
    </message>
    <message>
        <source>Selektives Zeichnen</source>
        <translation>Selektives Zeichnen</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Maske aktiv</source>
        <translation>Maske aktiv</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Leicht glätten</source>
        <translation>Leicht glätten</translation>
    </message>
    <message>
        <source>Stark glätten</source>
        <translation>Stark glätten</translation>
    </message>
    <message>
        <source>Sehr stark glätten</source>
        <translation>Sehr stark glätten</translation>
    </message>
    <message>
        <source>Maske aus Bild</source>
        <translation>Maske aus Bild</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Verlauf hinzufügen</translation>
    </message>
    <message>
        <source>Tiefenkarte übernehmen</source>
        <translation>Tiefenkarte übernehmen</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>Entfernt die Maske mit allen Einstellungen</source>
        <translation>Entfernt die Maske mit allen Einstellungen</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Malen bis Wert</source>
        <translation>Malen bis Wert</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Radieren bis Wert</source>
        <translation>Radieren bis Wert</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Werkzeug ablegen</source>
        <translation>Werkzeug ablegen</translation>
    </message>
    <message>
        <source>Flächenpinsel</source>
        <translation>Flächenpinsel</translation>
    </message>
    <message>
        <source>Strahlenpinsel</source>
        <translation>Strahlenpinsel</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Auswahl nach Farbe</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Auswahl nach Helligkeit</translation>
    </message>
    <message>
        <source>Auswahl nach Details</source>
        <translation>Auswahl nach Details</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Pinsel speichern</source>
        <translation>Pinsel speichern</translation>
    </message>
    <message>
        <source>Pinsel laden</source>
        <translation>Pinsel laden</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Pinsel Einstellungen speichern</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>Meine Pinsel Einstellungen</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>Die Datei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Pinsel Einstellungen</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</translation>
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
        <source>Pinsel Einstellungen einladen</source>
        <translation>Pinsel Einstellungen einladen</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Pinsel Einstellungen (*.%1)</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Messwerkzeug</source>
        <translation>Messwerkzeug</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Referenzlänge</source>
        <translation>Referenzlänge</translation>
    </message>
    <message>
        <source>Gemessene Länge</source>
        <translation>Gemessene Länge</translation>
    </message>
    <message>
        <source>Messlinie</source>
        <translation>Messlinie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Referenzbild anzeigen</source>
        <translation>Referenzbild anzeigen</translation>
    </message>
    <message>
        <source>Referenzbild laden</source>
        <translation>Referenzbild laden</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Kein Raster</source>
        <translation>Kein Raster</translation>
    </message>
    <message>
        <source>Rechteckraster</source>
        <translation>Rechteckraster</translation>
    </message>
    <message>
        <source>Kreisraster</source>
        <translation>Kreisraster</translation>
    </message>
    <message>
        <source>Nur Raster</source>
        <translation>Nur Raster</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name des Profils:</source>
        <translation>Name des Profils:</translation>
    </message>
    <message>
        <source>Profil %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Maske ausblenden</source>
        <translation>Maske ausblenden</translation>
    </message>
    <message>
        <source>Maske deckend</source>
        <translation>Maske deckend</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>CGradientDialog</name>
    <message>
        <source>Verlauf auswählen</source>
        <translation>Verlauf auswählen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vexo</source>
        <translation>RAW-Entwicklung vexo</translation>
    </message>
    <message>
        <source>RAW Development label text</source>
        <translation>Diese Einstellungen gelten für jedes RAW-Bild und jede Belichtungsreihe, die Sie ab jetzt laden.</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Welches Motiv zeigen die Bilder?</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahmen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation>Korrekturbilder</translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <translation>Zieht von jedem geladenen Bild ein Dunkelbild ab und teilt es durch ein Weißbild.</translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <comment>body</comment>
        <translation>Ein Dunkelbild (bei geschlossenem Objektiv aufgenommen) entfernt Hotpixel und Grundrauschen, ein Weißbild (eine gleichmäßige Fläche) Vignettierung und Staubschatten.</translation>
    </message>
    <message>
        <source>Darkframe:</source>
        <translation>Dunkelbild:</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <translation>Die Datei des Dunkelbilds.</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <comment>body</comment>
        <translation>Pfad des Dunkelbildes; es wird von jedem geladenen Bild abgezogen, solange die Korrekturbilder eingeschaltet sind.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <translation>Dunkelbild auswählen.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <comment>body</comment>
        <translation>Öffnet einen Dialog, in dem Sie die Datei des Dunkelbildes wählen.</translation>
    </message>
    <message>
        <source>Flatframe:</source>
        <translation>Weißbild:</translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <translation>Die Datei des Weißbilds.</translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <comment>body</comment>
        <translation>Pfad des Weißbildes; jedes geladene Bild wird durch es geteilt, solange die Korrekturbilder eingeschaltet sind.</translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <translation>Weißbild auswählen.</translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <comment>body</comment>
        <translation>Öffnet einen Dialog, in dem Sie die Datei des Weißbildes wählen.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Skaliert jedes geladene Bild.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Größe in Prozent der Originalgröße.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-Spline 1. Ordnung</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Das Verfahren der Skalierung.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeAus Button</source>
        <translation>Originalgröße behalten.</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeSD Button</source>
        <translation>Auf 1280 x 720 Pixel skalieren.</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeHD Button</source>
        <translation>Auf 1920 x 1080 Pixel skalieren.</translation>
    </message>
    <message>
        <source>2160p</source>
        <translation>2160p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeUHD Button</source>
        <translation>Auf 3840 x 2160 Pixel skalieren.</translation>
    </message>
    <message>
        <source>4320p</source>
        <translation>4320p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeUHD2 Button</source>
        <translation>Auf 7680 x 4320 Pixel skalieren.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Feste Breite:</source>
        <translation>Feste Breite:</translation>
    </message>
    <message>
        <source>tooltip RAW FesteBreite Checkbox</source>
        <translation>Alle Bilder auf eine feste Breite bringen.</translation>
    </message>
    <message>
        <source>RAW FesteBreite Spinbox</source>
        <translation>Die feste Breite in Pixeln.</translation>
    </message>
    <message>
        <source>Feste Hoehe:</source>
        <translation>Feste Höhe:</translation>
    </message>
    <message>
        <source>tooltip RAW FesteHoehe Checkbox</source>
        <translation>Alle Bilder auf eine feste Höhe bringen.</translation>
    </message>
    <message>
        <source>RAW FesteHoehe Spinbox</source>
        <translation>Die feste Höhe in Pixeln.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt jedes geladene Bild aus dem gewählten Farbraum um.</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <comment>body</comment>
        <translation>Eingeschaltet rechnet das Programm jedes geladene Bild aus dem hier gewählten Farbraum um, damit die Farben stimmen.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Der Farbraum, in dem die Bilder vorliegen.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <comment>body</comment>
        <translation>Wählen Sie den Farbraum, in dem die Kamera oder das Programm die Bilder gespeichert hat, etwa sRGB oder Adobe RGB.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Gleicht das Licht jedes geladenen Bildes auf die gewählte Farbtemperatur ab.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <comment>body</comment>
        <translation>Eingeschaltet gleicht das Programm die Farben jedes geladenen Bildes auf die gewählte Lichtart oder Farbtemperatur ab, damit Weiß weiß erscheint.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Die Lichtquelle der Aufnahme.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <comment>body</comment>
        <translation>Wählen Sie das Licht, unter dem aufgenommen wurde, etwa Tageslicht, Schatten oder Glühlampe; der Weißabgleich richtet sich danach.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Die Farbtemperatur in Kelvin; klicken Sie auch auf den Farbbalken.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <comment>body</comment>
        <translation>Niedrige Werte gleichen warmes Licht (Glühlampe) aus und machen das Bild kühler, hohe Werte gleichen kühles Licht (Schatten) aus und machen es wärmer.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Wie RAW-Dateien entwickelt werden.</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <comment>body</comment>
        <translation>Diese Einstellungen gelten für jede RAW-Datei, die Sie laden: Profil, Helligkeit, Kanalausgleich und Drehung.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht die Farbkanäle jedes RAW-Bildes aneinander an.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <comment>body</comment>
        <translation>Streckt die Rot-, Grün- und Blauwerte jedes RAW-Bildes auf den ganzen Tonwertbereich, damit kein Kanal flau bleibt.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Kameradisplay-Anpassung</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Entwickelt RAW-Bilder so hell, wie die Kamera sie zeigt.</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <comment>body</comment>
        <translation>Gleicht die Helligkeit jeder RAW-Datei an das in ihr gespeicherte Vorschaubild der Kamera an.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatisch optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert Helligkeit und Kontrast jedes RAW-Bildes.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <comment>body</comment>
        <translation>Das Programm stellt Helligkeit und Kontrast jedes RAW-Bildes beim Laden selbst ein; ausgeschaltet bleiben die Werte der Entwicklung.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht jedes Bild nach der Lage, die die Kamera gespeichert hat.</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <comment>body</comment>
        <translation>Hochformatbilder erscheinen aufrecht: das Programm dreht jedes Bild nach der Lage, die die Kamera in den EXIF-Daten vermerkt hat.</translation>
    </message>
    <message>
        <source>RAW Profil</source>
        <translation>RAW-Profil</translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <translation>Das RAW-Profil, mit dem RAW-Bilder beim Laden entwickelt werden.</translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <comment>body</comment>
        <translation>Das Profil legt fest, wie die Rohdaten in ein Bild umgerechnet werden: Tonkurve, Farben und Schärfe beim Laden.</translation>
    </message>
    <message>
        <source>kein RAW Profil ausgewaehlt</source>
        <translation>kein RAW-Profil ausgewählt</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauscht jedes geladene Bild.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelles Entrauschen.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Gründliches Entrauschen.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Sehr gründliches Entrauschen.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Wie scharf das entrauschte Bild bleibt.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Bilder rauschen stärker und werden stärker entrauscht.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt einzelne helle Pixel des Sensors.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtung jedes geladenen Bildes.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Gleicht die Belichtungen der Reihe an.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Nimmt dunklen Bereichen den Farbstich.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details aus hellen Bereichen.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Rechnet mit den unveränderten Daten des Sensors.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder einer Reihe aneinander aus.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausrichtung in normaler Qualität.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualität ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung; rechnet sehr lange.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB-Größe 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB-Größe 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB-Größe 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Die Größe des Schwellwertbilds der Ausrichtung.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die Ränder ab, die beim Ausrichten entstehen.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>keine Interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>lineare Interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>kubische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>quadratische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>kubische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Mildert Kanten, die beim Ausrichten entstehen.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Gleicht Verschiebungen zwischen den Bildern aus.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Gleicht Drehungen der Kamera aus.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Gleicht Größenunterschiede zwischen den Bildern aus.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Gleicht Bewegungen in Teilen des Bildes aus.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Gleicht feinste Verschiebungen aus.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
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
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Wie genau die Bilder ausgerichtet werden.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit nach der passenden Lage gesucht wird.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die Ausrichtung mit einem genetischen Algorithmus.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder bewegter Dinge.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokales MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Sucht Bewegungen Bereich für Bereich.</translation>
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
        <source>LocalMTB Method</source>
        <translation>Was sich in den Bildern bewegt.</translation>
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
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Wie stark Geisterbilder entfernt werden.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Wie scharf die Grenze der Korrektur ist.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panoramareihe</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Die Bilder sind Teile eines Panoramas.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Verlauf von oben</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Verlauf von unten</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Verlauf von links</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Verlauf von rechts</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Verlauf von links oben</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Verlauf von rechts oben</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Verlauf von links unten</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Verlauf von rechts unten</translation>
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
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Wie weit der Verlauf reicht.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradientenuntergrenze</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Wie viel Korrektur am Ende des Verlaufs bleibt.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen dieses Fensters auf ihre Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Profil, Weißabgleich, Farbraum, Korrekturbilder und Optionen erhalten wieder die Werte eines frisch installierten Programms.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Zeigt dieses Fenster vor jedem Laden einer neuen Reihe.</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <comment>body</comment>
        <translation>Ausgeschaltet lädt das Programm neue Bilder ohne Nachfrage mit den zuletzt bestätigten Einstellungen.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Mit diesen Einstellungen fortfahren.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster und lädt die Bilder mit diesen Einstellungen.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vexo Topic</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vexo</source>
        <translation>&lt;p&gt;Hier legen Sie fest, wie RAW-Dateien und Belichtungsreihen beim Laden vorbereitet werden: Korrekturbilder, Farbraum, Weißabgleich, RAW-Optionen und das RAW-Profil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Mit „automatische Drehung“ wird jedes Bild so gedreht, wie die Kamera es gehalten hat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darkframe auswaehlen</source>
        <translation>Dunkelbild auswählen</translation>
    </message>
    <message>
        <source>Flatframe auswaehlen</source>
        <translation>Weißbild auswählen</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Achtung: Lange Berechnungszeit</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Die Ausrichtung „ultra PLUS“ rechnet sehr lange.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAW Profile Title</source>
        <translation>RAW-Profil</translation>
    </message>
    <message>
        <source>RAW Profile Bildvorbereitung Text.</source>
        <translation>Das gewählte RAW-Profil wird auf jedes RAW-Bild angewandt, das Sie ab jetzt laden.</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte Kameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Nur die Kameras dieses Herstellers zeigen.</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <comment>body</comment>
        <translation>Zeigt nur die Kameras des gewählten Herstellers, damit Sie Ihr Modell schneller finden.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Öffnet diese Liste im Webbrowser.</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <comment>body</comment>
        <translation>Öffnet die Liste als Seite im Webbrowser, wo Sie sie durchsuchen oder drucken können.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Das Fenster schließen.</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <comment>body</comment>
        <translation>Schließt die Liste der Kameras, deren RAW-Dateien das Programm öffnet.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Bild ist mit %1 x %2 Pixeln (%3 Megapixel) zu groß: höchstens %4 Megapixel können geöffnet werden.</source>
        <translation>Das Bild ist mit %1 x %2 Pixeln (%3 Megapixel) zu groß: höchstens %4 Megapixel können geöffnet werden.</translation>
    </message>
    <message>
        <source>Das Bild mit %1 x %2 Pixeln (%3 Megapixel) braucht zum Öffnen %4 MB Arbeitsspeicher, frei sind %5 MB.</source>
        <translation>Das Bild mit %1 x %2 Pixeln (%3 Megapixel) braucht zum Öffnen %4 MB Arbeitsspeicher, frei sind %5 MB.</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <comment>body</comment>
        <translation>Löscht den Text dieses Feldes.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Nimmt die zum Entfernen markierten Varianten aus dem Raster; die übrigen rücken in größeren Feldern zusammen.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Holt alle entfernten Varianten zurück und zeigt wieder das ganze Raster.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser ohne Auswahl; die vorherige Einstellung bleibt.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
    <message>
        <source>Trotzdem starten</source>
        <translation>Trotzdem starten</translation>
    </message>
    <message>
        <source>Vexo läuft bereits</source>
        <translation>Vexo läuft bereits</translation>
    </message>
    <message>
        <source>Vexo läuft bereits, antwortet aber nicht: die Dateien konnten nicht übergeben werden. Trotzdem ein weiteres Vexo starten?</source>
        <translation>Vexo läuft bereits, antwortet aber nicht: die Dateien konnten nicht übergeben werden. Trotzdem ein weiteres Vexo starten?</translation>
    </message>
    <message>
        <source>Sperrdatei kann nicht entfernt werden</source>
        <translation>Sperrdatei kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Kein laufendes Vexo gefunden, aber die Sperrdatei %1 kann nicht entfernt werden (sie gehört einem anderen Benutzer, ist schreibgeschützt oder ein Ordner). Entfernen Sie sie, damit ein zweiter Start seine Dateien wieder an dieses Vexo übergibt. Trotzdem starten?</source>
        <translation>Kein laufendes Vexo gefunden, aber die Sperrdatei %1 kann nicht entfernt werden (sie gehört einem anderen Benutzer, ist schreibgeschützt oder ein Ordner). Entfernen Sie sie, damit ein zweiter Start seine Dateien wieder an dieses Vexo übergibt. Trotzdem starten?</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Belichtungsreihe mit %n Bild(ern)</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget vexo</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Bild für die Berechnung verwenden oder auslassen</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wie stark jede Belichtung in das Ergebnis eingeht</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleichmäßig</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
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
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Vorschau dieser Belichtung; ein Klick zeigt sie groß</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert dieses Bildes in Blendenstufen (EV)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtung dieses Bildes: hell zählt stark, dunkel schwach</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild insgesamt in das Ergebnis eingeht</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Aus einem anderen Bild errechnete Belichtung statt einer Aufnahme</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <comment>body</comment>
        <translation>Schließt die Auswahl; der Filter behält seinen bisherigen Verlauf.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlauf auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf übernehmen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <comment>body</comment>
        <translation>Übernimmt diesen Verlauf für den Filter und schließt die Auswahl.</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Körnung auswählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welche Körnung bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Feine Körnung</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Grobe Körnung</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Diese Körnung ist gewählt</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <comment>body</comment>
        <translation>Diese Körnung liegt gerade auf dem Bild; wählen Sie eine andere, um sie zu ersetzen.</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Diese Körnung wählen</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <comment>body</comment>
        <translation>Übernimmt diese Körnung für das Bild.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>History löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Nur Einträge der letzten Tage zeigen</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <comment>body</comment>
        <translation>Blendet die Einträge aus, die älter als die gewählte Zahl von Tagen sind.</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Einträge nach Namen filtern</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <comment>body</comment>
        <translation>Zeigt nur Einträge, deren Name den eingegebenen Text enthält.</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle History Einträge endgültig löschen?</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Verlauf selbsttätig führen</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <comment>body</comment>
        <translation>Eingeschaltet trägt das Programm jedes geöffnete Bild und gespeicherte Projekt von selbst in die Chronik ein.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Alle Einträge des Verlaufs löschen</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <comment>body</comment>
        <translation>Entfernt alle Einträge der Chronik; Ihre Bilder und Projekte selbst bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Verlauf schließen</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster der Chronik.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Bilder des Verlaufs zeigen</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Projekte des Verlaufs zeigen</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <comment>body</comment>
        <translation>Dreht das Bild um 90 Grad gegen den Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <comment>body</comment>
        <translation>Dreht das Bild um 90 Grad im Uhrzeigersinn.</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <comment>body</comment>
        <translation>Öffnet das Zuschneidefenster, in dem Sie den Bildausschnitt für alle Bilder der geladenen Reihe festlegen.</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <comment>body</comment>
        <translation>Markiert in der Vorschau die Pixel, die reines Schwarz oder reines Weiß erreichen und deshalb keine Zeichnung mehr haben.</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <comment>body</comment>
        <translation>Zeigt das Bild in 100 %: ein Bildpixel auf einem Bildschirmpixel.</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Darstellungsqualität der Vorschau</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <comment>body</comment>
        <translation>Eingeschaltet wird das Bild beim Vergrößern und Verkleinern in der Vorschau weich skaliert statt Pixel für Pixel gezeigt. Das Ergebnis selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <comment>body</comment>
        <translation>Eingeschaltet rechnet das Programm mit einer verkleinerten Arbeitskopie des Bildes, damit jede Änderung schnell sichtbar wird. Ausgeschaltet zeigt die Vorschau das Bild in voller Auflösung.</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <comment>body</comment>
        <translation>Zeigt oder verbirgt die Bildwerkzeuge in der Werkzeugleiste: Zuschneiden, Spiegeln und Drehen.</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <comment>body</comment>
        <translation>Spiegelt das Bild an der senkrechten Achse, links wird rechts.</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <comment>body</comment>
        <translation>Passt das ganze Bild in das Vorschaufenster ein; solange der Knopf gedrückt ist, bleibt es auch beim Ändern der Fenstergröße eingepasst.</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <comment>body</comment>
        <translation>Spiegelt das Bild an der waagrechten Achse, oben wird unten.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Kurve laden</source>
        <translation>Kurve laden</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Kurve speichern</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild mit der Pipette wählen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Gleichmäßig schwach</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Spreizen</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Stark spreizen</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <translation>Kurve absenken</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <comment>body</comment>
        <translation>Verschiebt alle Punkte der Kurve ein Stück nach unten: der Filter wirkt überall schwächer.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Kurve waagerecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <comment>body</comment>
        <translation>Vertauscht links und rechts der Kurve: was in den Tiefen wirkte, wirkt dann in den Lichtern.</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <translation>Kurve anheben</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <comment>body</comment>
        <translation>Verschiebt alle Punkte der Kurve ein Stück nach oben: der Filter wirkt überall stärker.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <comment>body</comment>
        <translation>Ersetzt diese Kurve durch eine, die Sie früher in einer Datei gespeichert haben.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <comment>body</comment>
        <translation>Speichert die Punkte dieser Kurve in einer Datei, um sie später wieder zu laden.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <comment>body</comment>
        <translation>Ersetzt diese Kurve durch die Kurve, die Sie zuvor in die Zwischenablage kopiert haben.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <comment>body</comment>
        <translation>Legt die Punkte dieser Kurve in die Zwischenablage, damit Sie sie in eine andere Kurve einfügen.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Kurve senkrecht spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <comment>body</comment>
        <translation>Kehrt die Kurve oben und unten um: wo der Filter stark wirkte, wirkt er dann schwach.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blauanteil im Histogramm zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <comment>body</comment>
        <translation>Zeichnet die Verteilung der Blauwerte des Bildes ins Histogramm.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Grünanteil im Histogramm zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <comment>body</comment>
        <translation>Zeichnet die Verteilung der Grünwerte des Bildes ins Histogramm.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Helligkeit im Histogramm zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <comment>body</comment>
        <translation>Zeichnet die Verteilung der Helligkeit über alle Kanäle: links die dunklen, rechts die hellen Töne.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Rotanteil im Histogramm zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <comment>body</comment>
        <translation>Zeichnet die Verteilung der Rotwerte des Bildes ins Histogramm.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Histogramm aufsummiert zeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <comment>body</comment>
        <translation>Jede Stelle zeigt den Anteil der Pixel, die so dunkel oder dunkler sind; die Kurve steigt von links nach rechts bis 100 %.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAIAct</source>
        <translation>KI-Filter</translation>
    </message>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Alle Filter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Verbesserungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Maskenfilter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Keine Filter</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panoramafilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster, ohne eine neue Voreinstellung anzulegen.</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <comment>body</comment>
        <translation>Legt aus den Filtern beider Voreinstellungen eine neue an, die in der Voreinstellungsliste erscheint.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Voreinstellung A</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <comment>body</comment>
        <translation>Wählen Sie die erste Voreinstellung, deren Filter in die Kombination eingehen.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Voreinstellung B</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <comment>body</comment>
        <translation>Wählen Sie die zweite Voreinstellung, deren Filter in die Kombination eingehen.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Erste Voreinstellung der Kombination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <comment>body</comment>
        <translation>Ihr Bild mit der ersten Voreinstellung.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Zweite Voreinstellung der Kombination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <comment>body</comment>
        <translation>Ihr Bild mit der zweiten Voreinstellung.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Ergebnis der Kombination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <comment>body</comment>
        <translation>Ihr Bild mit beiden Voreinstellungen zusammen, so wie die neue Voreinstellung es zeigen wird.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht geschrieben werden:</source>
        <translation>Die Voreinstellung konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget vexo</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeineVoreinstellung</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Voreinstellungen gefunden! Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Voreinstellung exportieren</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Voreinstellungen importieren</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Gallerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>globale Intensität</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Wie stark die gewählte Voreinstellung wirkt</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Voreinstellung: ein Klick wendet sie auf das Bild an</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <comment>body</comment>
        <translation>Die Kachel zeigt Ihr Bild mit dieser Voreinstellung; ein Klick übernimmt ihre Nachbearbeitung, die Sie danach im Nachbearbeitungsdock weiter anpassen können.</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Alle Voreinstellungen als Galerie berechnen</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <comment>body</comment>
        <translation>Rechnet Ihr Bild mit jeder Voreinstellung und zeigt alle Ergebnisse nebeneinander, damit Sie vergleichen und eine wählen können.</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten: lesen Sie das Protokoll oder fahren Sie fort.</translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Verbleibende Zeit: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Vergangene Zeit: </translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>wird ermittelt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt den Wert ein.</source>
        <translation>Ziehen oder scrollen: stellt den Wert ein.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt „%1“ ein.</source>
        <translation>Ziehen oder scrollen: stellt „%1“ ein.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: wählt zwischen „%1“ und „%2“.</source>
        <translation>Ziehen oder scrollen: wählt zwischen „%1“ und „%2“.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt „%1“ zwischen „%2“ und „%3“ ein.</source>
        <translation>Ziehen oder scrollen: stellt „%1“ zwischen „%2“ und „%3“ ein.</translation>
    </message>
    <message>
        <source>Ein Doppelklick stellt den Startwert wieder her.</source>
        <translation>Ein Doppelklick stellt den Startwert wieder her.</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Statistik schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster mit der Nutzungsstatistik.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Stil der Oberfläche anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Farbe der Oberfläche</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <comment>body</comment>
        <translation>Der Grundton, in dem Fenster, Docks und Bedienelemente gezeichnet werden.</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Farbe der Oberfläche wählen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <comment>body</comment>
        <translation>Ein Klick öffnet die Farbwahl für den Grundton der Oberfläche.</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Helle Oberfläche</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <comment>body</comment>
        <translation>Zeichnet die Oberfläche hell mit dunkler Schrift statt dunkel mit heller Schrift.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Abgerundete Bedienelemente</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <comment>body</comment>
        <translation>Zeichnet Knöpfe und Felder mit abgerundeten Ecken.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Änderungen des Stils verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <comment>body</comment>
        <translation>Schließt das Fenster; die Oberfläche behält ihr bisheriges Aussehen.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Stil übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <comment>body</comment>
        <translation>Übernimmt Farbe und Form für die ganze Oberfläche und merkt sie sich für die nächsten Starts.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil auswählen</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen HDR-Stil wählen</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <comment>body</comment>
        <translation>Übernimmt diesen HDR-Stil für das Bild und schließt die Auswahl.</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passende Auflösung</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Abendlicht</source>
        <translation>Abendlicht</translation>
    </message>
    <message>
        <source>Analoger Film</source>
        <translation>Analoger Film</translation>
    </message>
    <message>
        <source>Brillant</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Klare Linien</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Traumwelt</translation>
    </message>
    <message>
        <source>Weite Landschaft</source>
        <translation>Weite Landschaft</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Alle umschalten</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>0 Uhr</source>
        <translation>0 Uhr</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 Uhr</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Abfall</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Aquarell Pinselstriche</source>
        <translation>Aquarell Pinselstriche</translation>
    </message>
    <message>
        <source>Aufhellung</source>
        <translation>Aufhellung</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Aufloesen</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Entrauschen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Entrauschen Luminance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance iterativ (HD)</source>
        <translation>Entrauschen Luminance iterativ (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Lücken füllen</source>
        <translation>Entrauschen Lücken füllen</translation>
    </message>
    <message>
        <source>Entrauschen Median</source>
        <translation>Entrauschen Median</translation>
    </message>
    <message>
        <source>Entrauschen MinMax</source>
        <translation>Entrauschen MinMax</translation>
    </message>
    <message>
        <source>Entrauschen Mittelwert</source>
        <translation>Entrauschen Mittelwert</translation>
    </message>
    <message>
        <source>Entrauschen Varianz</source>
        <translation>Entrauschen Varianz</translation>
    </message>
    <message>
        <source>Entrauschen iterativ</source>
        <translation>Entrauschen iterativ</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithmisch)</source>
        <translation>Farbkanal Gradation (logarithmisch)</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>Farbstiftzeichnung</source>
        <translation>Farbstiftzeichnung</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Feuerwerk</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Fotoanteil</source>
        <translation>Fotoanteil</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>Gradationskurve (HSL)</source>
        <translation>Gradationskurve (HSL)</translation>
    </message>
    <message>
        <source>Gradationskurve (HSV)</source>
        <translation>Gradationskurve (HSV)</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithmisch)</source>
        <translation>Gradationskurve (logarithmisch)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>Grautoleranz</source>
        <translation>Grautoleranz</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Größenverlauf</source>
        <translation>Größenverlauf</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>Helligkeitsfaltung</source>
        <translation>Helligkeitsfaltung</translation>
    </message>
    <message>
        <source>Helligkeitsschutz</source>
        <translation>Helligkeitsschutz</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iter Tonemapping Brillanz</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iter Tonemapping Kontrast</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>KI Blaue Schatten</source>
        <translation>KI Blaue Schatten</translation>
    </message>
    <message>
        <source>KI Details</source>
        <translation>KI Details</translation>
    </message>
    <message>
        <source>KI Dunst entfernen</source>
        <translation>KI Dunst entfernen</translation>
    </message>
    <message>
        <source>KI Entrauschen</source>
        <translation>KI Entrauschen</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 1</source>
        <translation>KI Entrauschen Qualität 1</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 2</source>
        <translation>KI Entrauschen Qualität 2</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 3</source>
        <translation>KI Entrauschen Qualität 3</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 4</source>
        <translation>KI Entrauschen Qualität 4</translation>
    </message>
    <message>
        <source>KI Farbalterung</source>
        <translation>KI Farbalterung</translation>
    </message>
    <message>
        <source>KI Farbbalance</source>
        <translation>KI Farbbalance</translation>
    </message>
    <message>
        <source>KI Glamour</source>
        <translation>KI Glamour</translation>
    </message>
    <message>
        <source>KI HDR Kontrast</source>
        <translation>KI HDR Kontrast</translation>
    </message>
    <message>
        <source>KI JPG Artefakte entfernen</source>
        <translation>KI JPG Artefakte entfernen</translation>
    </message>
    <message>
        <source>KI Kompression</source>
        <translation>KI Kompression</translation>
    </message>
    <message>
        <source>KI Kunstwerk 2</source>
        <translation>KI Kunstwerk 2</translation>
    </message>
    <message>
        <source>KI Kunstwerk 5</source>
        <translation>KI Kunstwerk 5</translation>
    </message>
    <message>
        <source>KI Kunstwerk 6</source>
        <translation>KI Kunstwerk 6</translation>
    </message>
    <message>
        <source>KI Kunstwerk 9</source>
        <translation>KI Kunstwerk 9</translation>
    </message>
    <message>
        <source>KI Landschaft Herbst</source>
        <translation>KI Landschaft Herbst</translation>
    </message>
    <message>
        <source>KI Landschaft Infrarot Purpur</source>
        <translation>KI Landschaft Infrarot Purpur</translation>
    </message>
    <message>
        <source>KI Landschaft SW zu Farbe</source>
        <translation>KI Landschaft SW zu Farbe</translation>
    </message>
    <message>
        <source>KI Landschaft Sonnenuntergang</source>
        <translation>KI Landschaft Sonnenuntergang</translation>
    </message>
    <message>
        <source>KI Landschaft Winter</source>
        <translation>KI Landschaft Winter</translation>
    </message>
    <message>
        <source>KI Mikrodetails</source>
        <translation>KI Mikrodetails</translation>
    </message>
    <message>
        <source>KI Mikrodetails schärfen</source>
        <translation>KI Mikrodetails schärfen</translation>
    </message>
    <message>
        <source>KI Märchen</source>
        <translation>KI Märchen</translation>
    </message>
    <message>
        <source>KI Optimieren</source>
        <translation>KI Optimieren</translation>
    </message>
    <message>
        <source>KI Schärfen</source>
        <translation>KI Schärfen</translation>
    </message>
    <message>
        <source>KI Sonnenlicht</source>
        <translation>KI Sonnenlicht</translation>
    </message>
    <message>
        <source>KI Tag zu Nacht</source>
        <translation>KI Tag zu Nacht</translation>
    </message>
    <message>
        <source>Kaffeeflecken</source>
        <translation>Kaffeeflecken</translation>
    </message>
    <message>
        <source>Kantenhärte</source>
        <translation>Kantenhärte</translation>
    </message>
    <message>
        <source>Kantenschwelle</source>
        <translation>Kantenschwelle</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Leuchtweite</source>
        <translation>Leuchtweite</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Lichtfarbe</translation>
    </message>
    <message>
        <source>Lichtfleck</source>
        <translation>Lichtfleck</translation>
    </message>
    <message>
        <source>Lichtintensität</source>
        <translation>Lichtintensität</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Lichtmalerei</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Lichtrichtung</translation>
    </message>
    <message>
        <source>Lichtstruktur</source>
        <translation>Lichtstruktur</translation>
    </message>
    <message>
        <source>Lichtstärke</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>Lichtsättigung</source>
        <translation>Lichtsättigung</translation>
    </message>
    <message>
        <source>Linienempfindlichkeit</source>
        <translation>Linienempfindlichkeit</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminanz Kontrast</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>Mittelwertanteil</source>
        <translation>Mittelwertanteil</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>Nebelband</source>
        <translation>Nebelband</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Nebelfarbe</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>Posterisierung</source>
        <translation>Posterisierung</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB Transformation (autom.)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Schwarzpunkt Blau</source>
        <translation>Schwarzpunkt Blau</translation>
    </message>
    <message>
        <source>Schwarzpunkt Grün</source>
        <translation>Schwarzpunkt Grün</translation>
    </message>
    <message>
        <source>Schwarzpunkt Rot</source>
        <translation>Schwarzpunkt Rot</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Schärfebereich</source>
        <translation>Schärfebereich</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Schärfen Chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Schärfen Luminance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Schärfen Luminance (UHD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance maskiert (HD)</source>
        <translation>Schärfen Luminance maskiert (HD)</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Staub</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Strichanzahl</source>
        <translation>Strichanzahl</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Strichgröße</translation>
    </message>
    <message>
        <source>Strichlänge</source>
        <translation>Strichlänge</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Tafelfarbe</source>
        <translation>Tafelfarbe</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tonemapping Color Constancy</translation>
    </message>
    <message>
        <source>Tonemapping Gradient Luminanz</source>
        <translation>Tonemapping Gradient Luminanz</translation>
    </message>
    <message>
        <source>Tonemapping Intensität</source>
        <translation>Tonemapping Intensität</translation>
    </message>
    <message>
        <source>Tonemapping Kontrastexponent</source>
        <translation>Tonemapping Kontrastexponent</translation>
    </message>
    <message>
        <source>Tonemapping Luminanz Mittelwertgradient</source>
        <translation>Tonemapping Luminanz Mittelwertgradient</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert exponentiell</source>
        <translation>Tonemapping Mittelwert exponentiell</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert linear</source>
        <translation>Tonemapping Mittelwert linear</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert logarithmisch</source>
        <translation>Tonemapping Mittelwert logarithmisch</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwertdifferenz</source>
        <translation>Tonemapping Mittelwertdifferenz</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tonemapping Retinex</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient Luminanz</source>
        <translation>Tonemapping konstanter Gradient Luminanz</translation>
    </message>
    <message>
        <source>Tonstruktur</source>
        <translation>Tonstruktur</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Verlaufstönung</source>
        <translation>Verlaufstönung</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Verwacklungen reduzieren (Farbe)</translation>
    </message>
    <message>
        <source>Wachs</source>
        <translation>Wachs</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>Weißpunkt Blau</source>
        <translation>Weißpunkt Blau</translation>
    </message>
    <message>
        <source>Weißpunkt Grün</source>
        <translation>Weißpunkt Grün</translation>
    </message>
    <message>
        <source>Weißpunkt Rot</source>
        <translation>Weißpunkt Rot</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Wunderkerze</source>
        <translation>Wunderkerze</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>manueller RGB Schwarz/Weißpunkt</source>
        <translation>manueller RGB Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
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
        <source>Ölbild</source>
        <translation>Ölbild</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Ölfarbe</translation>
    </message>
    <message>
        <source>stop:0.00 #0f0f0f, stop:1.00 #efefef</source>
        <translation>stop:0.00 #0f0f0f, stop:1.00 #efefef</translation>
    </message>
    <message>
        <source>tooltip Geometrie</source>
        <translation>Bereich im Bild, auf den der Filter wirkt</translation>
    </message>
    <message>
        <source>tooltip Layer Effekt</source>
        <translation>Wie das Ergebnis des Filters mit dem Bild verrechnet wird</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 1</source>
        <translation>Tonemapping Color Constancy – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 2</source>
        <translation>Tonemapping Color Constancy – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 3</source>
        <translation>Tonemapping Color Constancy – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 4</source>
        <translation>Tonemapping Color Constancy – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 5</source>
        <translation>Tonemapping Color Constancy – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex spline 1</source>
        <translation>Tonemapping Color Constancy – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 1</source>
        <translation>Tonemapping Retinex – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 2</source>
        <translation>Tonemapping Retinex – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 3</source>
        <translation>Tonemapping Retinex – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 4</source>
        <translation>Tonemapping Retinex – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 5</source>
        <translation>Tonemapping Retinex – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex spline 1</source>
        <translation>Tonemapping Retinex – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 1</source>
        <translation>Iter Tonemapping Kontrast – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 2</source>
        <translation>Iter Tonemapping Kontrast – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 3</source>
        <translation>Iter Tonemapping Kontrast – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 4</source>
        <translation>Iter Tonemapping Kontrast – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 5</source>
        <translation>Iter Tonemapping Kontrast – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast spline 1</source>
        <translation>Iter Tonemapping Kontrast – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 1</source>
        <translation>Iter Tonemapping Brillanz – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 2</source>
        <translation>Iter Tonemapping Brillanz – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 3</source>
        <translation>Iter Tonemapping Brillanz – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 4</source>
        <translation>Iter Tonemapping Brillanz – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 5</source>
        <translation>Iter Tonemapping Brillanz – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance spline 1</source>
        <translation>Iter Tonemapping Brillanz – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 1</source>
        <translation>Maske - Details – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 2</source>
        <translation>Maske - Details – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 3</source>
        <translation>Maske - Details – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 4</source>
        <translation>Maske - Details – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 5</source>
        <translation>Maske - Details – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 1</source>
        <translation>Maske - Luminanz – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 2</source>
        <translation>Maske - Luminanz – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 3</source>
        <translation>Maske - Luminanz – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 4</source>
        <translation>Maske - Luminanz – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 5</source>
        <translation>Maske - Luminanz – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 1</source>
        <translation>Maske - Sättigung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 2</source>
        <translation>Maske - Sättigung – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 3</source>
        <translation>Maske - Sättigung – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 4</source>
        <translation>Maske - Sättigung – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 5</source>
        <translation>Maske - Sättigung – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 1</source>
        <translation>Maske - Farbton – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 2</source>
        <translation>Maske - Farbton – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 3</source>
        <translation>Maske - Farbton – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 4</source>
        <translation>Maske - Farbton – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 5</source>
        <translation>Maske - Farbton – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor color 1</source>
        <translation>Maske - Farbton – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 1</source>
        <translation>Maske - Lichter – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 2</source>
        <translation>Maske - Lichter – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 3</source>
        <translation>Maske - Lichter – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 4</source>
        <translation>Maske - Lichter – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 5</source>
        <translation>Maske - Lichter – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 1</source>
        <translation>Maske - Schatten – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 2</source>
        <translation>Maske - Schatten – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 3</source>
        <translation>Maske - Schatten – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 4</source>
        <translation>Maske - Schatten – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 5</source>
        <translation>Maske - Schatten – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 1</source>
        <translation>Maske - Farbanteil Rot – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 2</source>
        <translation>Maske - Farbanteil Rot – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 3</source>
        <translation>Maske - Farbanteil Rot – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 4</source>
        <translation>Maske - Farbanteil Rot – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 5</source>
        <translation>Maske - Farbanteil Rot – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 1</source>
        <translation>Maske - Farbanteil Grün – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 2</source>
        <translation>Maske - Farbanteil Grün – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 3</source>
        <translation>Maske - Farbanteil Grün – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 4</source>
        <translation>Maske - Farbanteil Grün – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 5</source>
        <translation>Maske - Farbanteil Grün – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 1</source>
        <translation>Maske - Farbanteil Blau – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 2</source>
        <translation>Maske - Farbanteil Blau – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 3</source>
        <translation>Maske - Farbanteil Blau – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 4</source>
        <translation>Maske - Farbanteil Blau – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 5</source>
        <translation>Maske - Farbanteil Blau – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 1</source>
        <translation>Maske - MinMax – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 2</source>
        <translation>Maske - MinMax – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 3</source>
        <translation>Maske - MinMax – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 4</source>
        <translation>Maske - MinMax – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 5</source>
        <translation>Maske - MinMax – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 6</source>
        <translation>Maske - MinMax – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 1</source>
        <translation>Maske - Gradation – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 2</source>
        <translation>Maske - Gradation – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 3</source>
        <translation>Maske - Gradation – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 4</source>
        <translation>Maske - Gradation – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation spline 1</source>
        <translation>Maske - Gradation – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 1</source>
        <translation>Maske - Mitteltöne – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 2</source>
        <translation>Maske - Mitteltöne – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 3</source>
        <translation>Maske - Mitteltöne – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 4</source>
        <translation>Maske - Mitteltöne – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 5</source>
        <translation>Maske - Mitteltöne – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 1</source>
        <translation>Maske - NonDetails – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 2</source>
        <translation>Maske - NonDetails – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 3</source>
        <translation>Maske - NonDetails – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 4</source>
        <translation>Maske - NonDetails – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 5</source>
        <translation>Maske - NonDetails – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 1</source>
        <translation>Maske - Hauttöne – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 2</source>
        <translation>Maske - Hauttöne – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 3</source>
        <translation>Maske - Hauttöne – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 4</source>
        <translation>Maske - Hauttöne – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds slider 1</source>
        <translation>Entrauschen Farbwolken – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds slider 2</source>
        <translation>Entrauschen Farbwolken – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds spline 1</source>
        <translation>Entrauschen Farbwolken – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding slider 1</source>
        <translation>Entrauschen (Banding) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding slider 2</source>
        <translation>Entrauschen (Banding) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding spline 1</source>
        <translation>Entrauschen (Banding) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD slider 1</source>
        <translation>Entrauschen Luminance (HD) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD slider 2</source>
        <translation>Entrauschen Luminance (HD) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD spline 1</source>
        <translation>Entrauschen Luminance (HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen slider 1</source>
        <translation>Schärfen Chrominance (HD) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen slider 2</source>
        <translation>Schärfen Chrominance (HD) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen spline 1</source>
        <translation>Schärfen Chrominance (HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen slider 1</source>
        <translation>Schärfen Luminance (HD) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen slider 2</source>
        <translation>Schärfen Luminance (HD) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen spline 1</source>
        <translation>Schärfen Luminance (HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 1</source>
        <translation>Verwacklungen reduzieren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 2</source>
        <translation>Verwacklungen reduzieren – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 3</source>
        <translation>Verwacklungen reduzieren – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 4</source>
        <translation>Verwacklungen reduzieren – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 5</source>
        <translation>Verwacklungen reduzieren – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 6</source>
        <translation>Verwacklungen reduzieren – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 7</source>
        <translation>Verwacklungen reduzieren – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 1</source>
        <translation>Verwacklungen reduzieren (Farbe) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 2</source>
        <translation>Verwacklungen reduzieren (Farbe) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 3</source>
        <translation>Verwacklungen reduzieren (Farbe) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 4</source>
        <translation>Verwacklungen reduzieren (Farbe) – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 5</source>
        <translation>Verwacklungen reduzieren (Farbe) – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 6</source>
        <translation>Verwacklungen reduzieren (Farbe) – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 7</source>
        <translation>Verwacklungen reduzieren (Farbe) – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode slider 1</source>
        <translation>Erosion – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode slider 2</source>
        <translation>Erosion – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode spline 1</source>
        <translation>Erosion – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate slider 1</source>
        <translation>Dilatation – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate slider 2</source>
        <translation>Dilatation – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate spline 1</source>
        <translation>Dilatation – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen slider 1</source>
        <translation>Schärfen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen spline 1</source>
        <translation>Schärfen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection slider 1</source>
        <translation>Linsenkorrektur – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection position 1</source>
        <translation>Linsenkorrektur – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 1</source>
        <translation>Drehung – Winkel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 2</source>
        <translation>Drehung – Twist</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 3</source>
        <translation>Drehung – Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate position 1</source>
        <translation>Drehung – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 1</source>
        <translation>Aufloesen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 2</source>
        <translation>Aufloesen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 3</source>
        <translation>Aufloesen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 1</source>
        <translation>Graustufenumwandlung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 2</source>
        <translation>Graustufenumwandlung – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 3</source>
        <translation>Graustufenumwandlung – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 4</source>
        <translation>Graustufenumwandlung – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 5</source>
        <translation>Graustufenumwandlung – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 6</source>
        <translation>Graustufenumwandlung – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance slider 1</source>
        <translation>Dynamische Helligkeit – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance slider 2</source>
        <translation>Dynamische Helligkeit – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain slider 1</source>
        <translation>Körnung hinzufügen – Körnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain slider 2</source>
        <translation>Körnung hinzufügen – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain spline 1</source>
        <translation>Körnung hinzufügen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint slider 1</source>
        <translation>manueller Schwarz/Weißpunkt – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint slider 2</source>
        <translation>manueller Schwarz/Weißpunkt – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue slider 1</source>
        <translation>Belichtung einstellen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue slider 2</source>
        <translation>Belichtung einstellen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight slider 1</source>
        <translation>Normalisieren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight slider 2</source>
        <translation>Normalisieren – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog slider 1</source>
        <translation>Nebel reduzieren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 1</source>
        <translation>Spitzlichter wiederherstellen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 2</source>
        <translation>Spitzlichter wiederherstellen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 3</source>
        <translation>Spitzlichter wiederherstellen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 1</source>
        <translation>Luminanz Kontrast – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 2</source>
        <translation>Luminanz Kontrast – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 3</source>
        <translation>Luminanz Kontrast – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast spline 1</source>
        <translation>Luminanz Kontrast – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW slider 1</source>
        <translation>gewogener Schwarz/Weißpunkt – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 1</source>
        <translation>Helligkeit Kontrast Gamma – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 2</source>
        <translation>Helligkeit Kontrast Gamma – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 3</source>
        <translation>Helligkeit Kontrast Gamma – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools spline 1</source>
        <translation>Helligkeit Kontrast Gamma – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 1</source>
        <translation>Licht/Schatten anpassen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 2</source>
        <translation>Licht/Schatten anpassen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 3</source>
        <translation>Licht/Schatten anpassen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 4</source>
        <translation>Licht/Schatten anpassen – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast slider 1</source>
        <translation>Weicher Kontrast – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast slider 2</source>
        <translation>Weicher Kontrast – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast spline 1</source>
        <translation>Weicher Kontrast – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail slider 1</source>
        <translation>Weiche Details – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail slider 2</source>
        <translation>Weiche Details – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail spline 1</source>
        <translation>Weiche Details – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast slider 1</source>
        <translation>Local Contrast – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast slider 2</source>
        <translation>Local Contrast – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast spline 1</source>
        <translation>Local Contrast – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange spline 1</source>
        <translation>Gradationskurve – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration slider 1</source>
        <translation>chromatische Aberrationen korrigieren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration slider 2</source>
        <translation>chromatische Aberrationen korrigieren – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform slider 1</source>
        <translation>RGB Transformation (autom.) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform slider 2</source>
        <translation>RGB Transformation (autom.) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 1</source>
        <translation>RGB Transformation – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 2</source>
        <translation>RGB Transformation – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 3</source>
        <translation>RGB Transformation – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 4</source>
        <translation>RGB Transformation – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 5</source>
        <translation>RGB Transformation – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 6</source>
        <translation>RGB Transformation – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 7</source>
        <translation>RGB Transformation – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 8</source>
        <translation>RGB Transformation – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 9</source>
        <translation>RGB Transformation – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance slider 1</source>
        <translation>Farbdynamik – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance spline 1</source>
        <translation>Farbdynamik – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity slider 1</source>
        <translation>Farbleuchtkraft – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity spline 1</source>
        <translation>Farbleuchtkraft – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature slider 1</source>
        <translation>Farbtemperatur – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature spline 1</source>
        <translation>Farbtemperatur – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 1</source>
        <translation>Farbkanal Gradation – Rot je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 2</source>
        <translation>Farbkanal Gradation – Grün je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 3</source>
        <translation>Farbkanal Gradation – Blau je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime slider 1</source>
        <translation>Tageszeit – Uhrzeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime spline 1</source>
        <translation>Tageszeit – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 1</source>
        <translation>Tonemapping Mittelwertdifferenz – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 2</source>
        <translation>Tonemapping Mittelwertdifferenz – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 3</source>
        <translation>Tonemapping Mittelwertdifferenz – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 4</source>
        <translation>Tonemapping Mittelwertdifferenz – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 5</source>
        <translation>Tonemapping Mittelwertdifferenz – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff spline 1</source>
        <translation>Tonemapping Mittelwertdifferenz – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 1</source>
        <translation>Tonemapping Mittelwert logarithmisch – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 2</source>
        <translation>Tonemapping Mittelwert logarithmisch – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 3</source>
        <translation>Tonemapping Mittelwert logarithmisch – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 4</source>
        <translation>Tonemapping Mittelwert logarithmisch – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 5</source>
        <translation>Tonemapping Mittelwert logarithmisch – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog spline 1</source>
        <translation>Tonemapping Mittelwert logarithmisch – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 1</source>
        <translation>Tonemapping Mittelwert linear – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 2</source>
        <translation>Tonemapping Mittelwert linear – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 3</source>
        <translation>Tonemapping Mittelwert linear – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 4</source>
        <translation>Tonemapping Mittelwert linear – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 5</source>
        <translation>Tonemapping Mittelwert linear – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin spline 1</source>
        <translation>Tonemapping Mittelwert linear – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 1</source>
        <translation>Tonemapping Mittelwert exponentiell – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 2</source>
        <translation>Tonemapping Mittelwert exponentiell – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 3</source>
        <translation>Tonemapping Mittelwert exponentiell – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 4</source>
        <translation>Tonemapping Mittelwert exponentiell – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 5</source>
        <translation>Tonemapping Mittelwert exponentiell – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp spline 1</source>
        <translation>Tonemapping Mittelwert exponentiell – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 1</source>
        <translation>Tonemapping Kontrastexponent – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 2</source>
        <translation>Tonemapping Kontrastexponent – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 3</source>
        <translation>Tonemapping Kontrastexponent – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 4</source>
        <translation>Tonemapping Kontrastexponent – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 5</source>
        <translation>Tonemapping Kontrastexponent – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal spline 1</source>
        <translation>Tonemapping Kontrastexponent – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 1</source>
        <translation>Tonemapping Intensität – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 2</source>
        <translation>Tonemapping Intensität – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 3</source>
        <translation>Tonemapping Intensität – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 4</source>
        <translation>Tonemapping Intensität – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 5</source>
        <translation>Tonemapping Intensität – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense spline 1</source>
        <translation>Tonemapping Intensität – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 1</source>
        <translation>Tonemapping Gradient Luminanz – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 2</source>
        <translation>Tonemapping Gradient Luminanz – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 3</source>
        <translation>Tonemapping Gradient Luminanz – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 4</source>
        <translation>Tonemapping Gradient Luminanz – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 5</source>
        <translation>Tonemapping Gradient Luminanz – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum spline 1</source>
        <translation>Tonemapping Gradient Luminanz – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 1</source>
        <translation>Tonemapping konstanter Gradient Luminanz – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 2</source>
        <translation>Tonemapping konstanter Gradient Luminanz – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 3</source>
        <translation>Tonemapping konstanter Gradient Luminanz – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 4</source>
        <translation>Tonemapping konstanter Gradient Luminanz – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 5</source>
        <translation>Tonemapping konstanter Gradient Luminanz – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum spline 1</source>
        <translation>Tonemapping konstanter Gradient Luminanz – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 1</source>
        <translation>Tonemapping Sigmoid – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 2</source>
        <translation>Tonemapping Sigmoid – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 3</source>
        <translation>Tonemapping Sigmoid – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 4</source>
        <translation>Tonemapping Sigmoid – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 5</source>
        <translation>Tonemapping Sigmoid – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid spline 1</source>
        <translation>Tonemapping Sigmoid – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 1</source>
        <translation>Tonemapping Luminanz Mittelwertgradient – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 2</source>
        <translation>Tonemapping Luminanz Mittelwertgradient – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 3</source>
        <translation>Tonemapping Luminanz Mittelwertgradient – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 4</source>
        <translation>Tonemapping Luminanz Mittelwertgradient – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 5</source>
        <translation>Tonemapping Luminanz Mittelwertgradient – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad spline 1</source>
        <translation>Tonemapping Luminanz Mittelwertgradient – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen slider 1</source>
        <translation>Schärfen Luminance (UHD) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen slider 2</source>
        <translation>Schärfen Luminance (UHD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen spline 1</source>
        <translation>Schärfen Luminance (UHD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen slider 1</source>
        <translation>Schärfen Luminance (U2HD) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen slider 2</source>
        <translation>Schärfen Luminance (U2HD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen spline 1</source>
        <translation>Schärfen Luminance (U2HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 1</source>
        <translation>Schärfen Luminance maskiert (HD) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 2</source>
        <translation>Schärfen Luminance maskiert (HD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 3</source>
        <translation>Schärfen Luminance maskiert (HD) – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 4</source>
        <translation>Schärfen Luminance maskiert (HD) – Maske glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 5</source>
        <translation>Schärfen Luminance maskiert (HD) – Luminanz addieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 6</source>
        <translation>Schärfen Luminance maskiert (HD) – Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 7</source>
        <translation>Schärfen Luminance maskiert (HD) – Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen spline 1</source>
        <translation>Schärfen Luminance maskiert (HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage slider 1</source>
        <translation>Entrauschen Mittelwert – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage spline 1</source>
        <translation>Entrauschen Mittelwert – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian slider 1</source>
        <translation>Entrauschen Median – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian spline 1</source>
        <translation>Entrauschen Median – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax slider 1</source>
        <translation>Entrauschen MinMax – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax spline 1</source>
        <translation>Entrauschen MinMax – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 1</source>
        <translation>Entrauschen Lücken füllen – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 2</source>
        <translation>Entrauschen Lücken füllen – Iterationen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 3</source>
        <translation>Entrauschen Lücken füllen – Mittelwertanteil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill spline 1</source>
        <translation>Entrauschen Lücken füllen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance slider 1</source>
        <translation>Entrauschen Varianz – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance slider 2</source>
        <translation>Entrauschen Varianz – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance spline 1</source>
        <translation>Entrauschen Varianz – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 1</source>
        <translation>Entrauschen iterativ – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 2</source>
        <translation>Entrauschen iterativ – Iterationen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 3</source>
        <translation>Entrauschen iterativ – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative spline 1</source>
        <translation>Entrauschen iterativ – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD slider 1</source>
        <translation>Entrauschen Luminance (UHD) – Schärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD slider 2</source>
        <translation>Entrauschen Luminance (UHD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD spline 1</source>
        <translation>Entrauschen Luminance (UHD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD slider 1</source>
        <translation>Entrauschen Luminance (U2HD) – Schärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD slider 2</source>
        <translation>Entrauschen Luminance (U2HD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD spline 1</source>
        <translation>Entrauschen Luminance (U2HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 1</source>
        <translation>Entrauschen Luminance iterativ (HD) – Schärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 2</source>
        <translation>Entrauschen Luminance iterativ (HD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 3</source>
        <translation>Entrauschen Luminance iterativ (HD) – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD spline 1</source>
        <translation>Entrauschen Luminance iterativ (HD) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 1</source>
        <translation>manueller RGB Schwarz/Weißpunkt – Schwarzpunkt Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 2</source>
        <translation>manueller RGB Schwarz/Weißpunkt – Weißpunkt Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 3</source>
        <translation>manueller RGB Schwarz/Weißpunkt – Schwarzpunkt Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 4</source>
        <translation>manueller RGB Schwarz/Weißpunkt – Weißpunkt Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 5</source>
        <translation>manueller RGB Schwarz/Weißpunkt – Schwarzpunkt Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 6</source>
        <translation>manueller RGB Schwarz/Weißpunkt – Weißpunkt Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 1</source>
        <translation>Polfilter – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 2</source>
        <translation>Polfilter – Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 3</source>
        <translation>Polfilter – Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 1</source>
        <translation>Pastell – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 2</source>
        <translation>Pastell – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 3</source>
        <translation>Pastell – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange spline 1</source>
        <translation>Gradationskurve (logarithmisch) – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSLLagrange spline 1</source>
        <translation>Gradationskurve (HSL) – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSVLagrange spline 1</source>
        <translation>Gradationskurve (HSV) – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 1</source>
        <translation>Farbkanal Gradation (logarithmisch) – Rot je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 2</source>
        <translation>Farbkanal Gradation (logarithmisch) – Grün je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 3</source>
        <translation>Farbkanal Gradation (logarithmisch) – Blau je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus slider 1</source>
        <translation>Fokus – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus slider 2</source>
        <translation>Fokus – Schärfebereich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus position 1</source>
        <translation>Fokus – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint slider 1</source>
        <translation>Ölfarbe – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 1</source>
        <translation>Nebelband – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 2</source>
        <translation>Nebelband – Breite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 3</source>
        <translation>Nebelband – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 4</source>
        <translation>Nebelband – Helligkeitsschutz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog line 1</source>
        <translation>Nebelband – Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog color 1</source>
        <translation>Nebelband – Nebelfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint slider 1</source>
        <translation>Bleistiftzeichnung – Feinheit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint slider 2</source>
        <translation>Bleistiftzeichnung – Strichstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint spline 1</source>
        <translation>Bleistiftzeichnung – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint slider 1</source>
        <translation>Farbstiftzeichnung – Feinheit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint slider 2</source>
        <translation>Farbstiftzeichnung – Strichstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint spline 1</source>
        <translation>Farbstiftzeichnung – Gradation je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 1</source>
        <translation>Lichtmalerei – Lichtstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 2</source>
        <translation>Lichtmalerei – Kantenschwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 3</source>
        <translation>Lichtmalerei – Lichtsättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 4</source>
        <translation>Lichtmalerei – Leuchtweite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 5</source>
        <translation>Lichtmalerei – Fotoanteil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 1</source>
        <translation>Comic – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 2</source>
        <translation>Comic – Linienempfindlichkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 3</source>
        <translation>Comic – Helligkeitsfaltung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 4</source>
        <translation>Comic – Posterisierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint color 1</source>
        <translation>Comic – Linienfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 1</source>
        <translation>Ölbild – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 2</source>
        <translation>Ölbild – Tiefe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 3</source>
        <translation>Ölbild – Grautoleranz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild position 1</source>
        <translation>Ölbild – Lichtrichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 1</source>
        <translation>Pinselstriche – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 2</source>
        <translation>Pinselstriche – Durchgänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 3</source>
        <translation>Pinselstriche – Pinselgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 4</source>
        <translation>Pinselstriche – Strichstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 5</source>
        <translation>Pinselstriche – Variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 6</source>
        <translation>Pinselstriche – Wachs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush position 1</source>
        <translation>Pinselstriche – Lichtrichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 1</source>
        <translation>Aquarell Pinselstriche – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 2</source>
        <translation>Aquarell Pinselstriche – Durchgänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 3</source>
        <translation>Aquarell Pinselstriche – Strichstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 4</source>
        <translation>Aquarell Pinselstriche – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 5</source>
        <translation>Aquarell Pinselstriche – Größenverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 6</source>
        <translation>Aquarell Pinselstriche – Streuung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 7</source>
        <translation>Aquarell Pinselstriche – Variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 1</source>
        <translation>Kreidezeichnung – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 2</source>
        <translation>Kreidezeichnung – Kantenhärte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 3</source>
        <translation>Kreidezeichnung – Strichgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 4</source>
        <translation>Kreidezeichnung – Aufhellung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 5</source>
        <translation>Kreidezeichnung – Hintergrund</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint color 1</source>
        <translation>Kreidezeichnung – Tafelfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 1</source>
        <translation>Schraffur – Strichanzahl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 2</source>
        <translation>Schraffur – Strichlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 3</source>
        <translation>Schraffur – Neigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 4</source>
        <translation>Schraffur – Strichstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 1</source>
        <translation>Tonstruktur – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 2</source>
        <translation>Tonstruktur – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 3</source>
        <translation>Tonstruktur – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 4</source>
        <translation>Tonstruktur – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 5</source>
        <translation>Tonstruktur – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 6</source>
        <translation>Tonstruktur – Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 7</source>
        <translation>Tonstruktur – Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone spline 1</source>
        <translation>Tonstruktur – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 1</source>
        <translation>Verlaufstönung – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 2</source>
        <translation>Verlaufstönung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 3</source>
        <translation>Verlaufstönung – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 4</source>
        <translation>Verlaufstönung – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 5</source>
        <translation>Verlaufstönung – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 6</source>
        <translation>Verlaufstönung – Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 7</source>
        <translation>Verlaufstönung – Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone spline 1</source>
        <translation>Verlaufstönung – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 1</source>
        <translation>Staub – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 2</source>
        <translation>Staub – Anzahl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 3</source>
        <translation>Staub – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 4</source>
        <translation>Staub – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 5</source>
        <translation>Staub – Variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust position 1</source>
        <translation>Staub – Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 1</source>
        <translation>Lichtstruktur – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 2</source>
        <translation>Lichtstruktur – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 3</source>
        <translation>Lichtstruktur – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 4</source>
        <translation>Lichtstruktur – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight position 1</source>
        <translation>Lichtstruktur – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight spline 1</source>
        <translation>Lichtstruktur – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 1</source>
        <translation>Leuchten – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 2</source>
        <translation>Leuchten – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 3</source>
        <translation>Leuchten – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 4</source>
        <translation>Leuchten – Lichtintensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 5</source>
        <translation>Leuchten – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 6</source>
        <translation>Leuchten – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow position 1</source>
        <translation>Leuchten – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow spline 1</source>
        <translation>Leuchten – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 1</source>
        <translation>Lichtfleck – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 2</source>
        <translation>Lichtfleck – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 3</source>
        <translation>Lichtfleck – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 4</source>
        <translation>Lichtfleck – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 5</source>
        <translation>Lichtfleck – Abfall</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot position 1</source>
        <translation>Lichtfleck – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot color 1</source>
        <translation>Lichtfleck – Lichtfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 1</source>
        <translation>Kaffeeflecken – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 2</source>
        <translation>Kaffeeflecken – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 3</source>
        <translation>Kaffeeflecken – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 4</source>
        <translation>Kaffeeflecken – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 5</source>
        <translation>Kaffeeflecken – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 6</source>
        <translation>Kaffeeflecken – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 7</source>
        <translation>Kaffeeflecken – Streuung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee position 1</source>
        <translation>Kaffeeflecken – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 1</source>
        <translation>Feuerwerk – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 2</source>
        <translation>Feuerwerk – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 3</source>
        <translation>Feuerwerk – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 4</source>
        <translation>Feuerwerk – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 5</source>
        <translation>Feuerwerk – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 6</source>
        <translation>Feuerwerk – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 7</source>
        <translation>Feuerwerk – Streuung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework position 1</source>
        <translation>Feuerwerk – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 1</source>
        <translation>Wunderkerze – Textur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 2</source>
        <translation>Wunderkerze – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 3</source>
        <translation>Wunderkerze – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 4</source>
        <translation>Wunderkerze – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 5</source>
        <translation>Wunderkerze – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 6</source>
        <translation>Wunderkerze – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 7</source>
        <translation>Wunderkerze – Streuung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler position 1</source>
        <translation>Wunderkerze – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts slider 1</source>
        <translation>KI JPG Artefakte entfernen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts spline 1</source>
        <translation>KI JPG Artefakte entfernen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight slider 1</source>
        <translation>KI Tag zu Nacht – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight spline 1</source>
        <translation>KI Tag zu Nacht – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize slider 1</source>
        <translation>KI Optimieren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize spline 1</source>
        <translation>KI Optimieren – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight slider 1</source>
        <translation>KI Sonnenlicht – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight spline 1</source>
        <translation>KI Sonnenlicht – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress slider 1</source>
        <translation>KI Kompression – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress spline 1</source>
        <translation>KI Kompression – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails slider 1</source>
        <translation>KI Mikrodetails – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails spline 1</source>
        <translation>KI Mikrodetails – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen slider 1</source>
        <translation>KI Schärfen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen spline 1</source>
        <translation>KI Schärfen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise slider 1</source>
        <translation>KI Entrauschen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise spline 1</source>
        <translation>KI Entrauschen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour slider 1</source>
        <translation>KI Glamour – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour spline 1</source>
        <translation>KI Glamour – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails slider 1</source>
        <translation>KI Details – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails spline 1</source>
        <translation>KI Details – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance slider 1</source>
        <translation>KI Farbbalance – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance spline 1</source>
        <translation>KI Farbbalance – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge slider 1</source>
        <translation>KI Farbalterung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge spline 1</source>
        <translation>KI Farbalterung – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow slider 1</source>
        <translation>KI Blaue Schatten – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow spline 1</source>
        <translation>KI Blaue Schatten – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast slider 1</source>
        <translation>KI HDR Kontrast – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast spline 1</source>
        <translation>KI HDR Kontrast – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze slider 1</source>
        <translation>KI Dunst entfernen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze spline 1</source>
        <translation>KI Dunst entfernen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 1</source>
        <translation>KI Landschaft Herbst – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 2</source>
        <translation>KI Landschaft Herbst – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 3</source>
        <translation>KI Landschaft Herbst – Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 4</source>
        <translation>KI Landschaft Herbst – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn spline 1</source>
        <translation>KI Landschaft Herbst – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 1</source>
        <translation>KI Landschaft SW zu Farbe – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 2</source>
        <translation>KI Landschaft SW zu Farbe – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 3</source>
        <translation>KI Landschaft SW zu Farbe – Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 4</source>
        <translation>KI Landschaft SW zu Farbe – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col spline 1</source>
        <translation>KI Landschaft SW zu Farbe – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 1</source>
        <translation>KI Landschaft Infrarot Purpur – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 2</source>
        <translation>KI Landschaft Infrarot Purpur – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 3</source>
        <translation>KI Landschaft Infrarot Purpur – Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 4</source>
        <translation>KI Landschaft Infrarot Purpur – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple spline 1</source>
        <translation>KI Landschaft Infrarot Purpur – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 1</source>
        <translation>KI Landschaft Sonnenuntergang – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 2</source>
        <translation>KI Landschaft Sonnenuntergang – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 3</source>
        <translation>KI Landschaft Sonnenuntergang – Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 4</source>
        <translation>KI Landschaft Sonnenuntergang – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset spline 1</source>
        <translation>KI Landschaft Sonnenuntergang – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 1</source>
        <translation>KI Landschaft Winter – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 2</source>
        <translation>KI Landschaft Winter – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 3</source>
        <translation>KI Landschaft Winter – Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 4</source>
        <translation>KI Landschaft Winter – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter spline 1</source>
        <translation>KI Landschaft Winter – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 1</source>
        <translation>KI Kunstwerk 2 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 2</source>
        <translation>KI Kunstwerk 2 – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 3</source>
        <translation>KI Kunstwerk 2 – Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 4</source>
        <translation>KI Kunstwerk 2 – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 5</source>
        <translation>KI Kunstwerk 2 – Pinsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 1</source>
        <translation>KI Kunstwerk 5 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 2</source>
        <translation>KI Kunstwerk 5 – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 3</source>
        <translation>KI Kunstwerk 5 – Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 4</source>
        <translation>KI Kunstwerk 5 – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 5</source>
        <translation>KI Kunstwerk 5 – Pinsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 1</source>
        <translation>KI Kunstwerk 6 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 2</source>
        <translation>KI Kunstwerk 6 – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 3</source>
        <translation>KI Kunstwerk 6 – Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 4</source>
        <translation>KI Kunstwerk 6 – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 5</source>
        <translation>KI Kunstwerk 6 – Pinsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 1</source>
        <translation>KI Kunstwerk 9 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 2</source>
        <translation>KI Kunstwerk 9 – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 3</source>
        <translation>KI Kunstwerk 9 – Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 4</source>
        <translation>KI Kunstwerk 9 – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 5</source>
        <translation>KI Kunstwerk 9 – Pinsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 1</source>
        <translation>KI Märchen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 2</source>
        <translation>KI Märchen – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 3</source>
        <translation>KI Märchen – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 4</source>
        <translation>KI Märchen – Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen slider 1</source>
        <translation>KI Mikrodetails schärfen – Stufe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen slider 2</source>
        <translation>KI Mikrodetails schärfen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen spline 1</source>
        <translation>KI Mikrodetails schärfen – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ1 slider 1</source>
        <translation>KI Entrauschen Qualität 1 – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ1 spline 1</source>
        <translation>KI Entrauschen Qualität 1 – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ2 slider 1</source>
        <translation>KI Entrauschen Qualität 2 – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ2 spline 1</source>
        <translation>KI Entrauschen Qualität 2 – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ3 slider 1</source>
        <translation>KI Entrauschen Qualität 3 – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ3 spline 1</source>
        <translation>KI Entrauschen Qualität 3 – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ4 slider 1</source>
        <translation>KI Entrauschen Qualität 4 – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ4 spline 1</source>
        <translation>KI Entrauschen Qualität 4 – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges_Korn</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analoges_Korn (HSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analoges_Korn (HSV)</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Farbdynamik (Smart)</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales_Korn</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fraktales_Korn (HSL)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fraktales_Korn (HSV)</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Maske - Hauttöne schützen</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Maske - Himmelsfarben</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Maske - JPG Artefakte</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Maske - Verlauf</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Maske - Vignette</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Maske - organisches Grün</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Sternenhimmel</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave Distort</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>_Mikrostruktur addieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 1</source>
        <translation>Maske - Verlauf – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 2</source>
        <translation>Maske - Verlauf – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 3</source>
        <translation>Maske - Verlauf – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient line 1</source>
        <translation>Maske - Verlauf – Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 1</source>
        <translation>Maske - Vignette – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 2</source>
        <translation>Maske - Vignette – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 3</source>
        <translation>Maske - Vignette – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette position 1</source>
        <translation>Maske - Vignette – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 1</source>
        <translation>Maske - Hauttöne schützen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 2</source>
        <translation>Maske - Hauttöne schützen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 3</source>
        <translation>Maske - Hauttöne schützen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 4</source>
        <translation>Maske - Hauttöne schützen – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 1</source>
        <translation>Maske - Himmelsfarben – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 2</source>
        <translation>Maske - Himmelsfarben – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 3</source>
        <translation>Maske - Himmelsfarben – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 4</source>
        <translation>Maske - Himmelsfarben – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky position 1</source>
        <translation>Maske - Himmelsfarben – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 1</source>
        <translation>Maske - organisches Grün – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 2</source>
        <translation>Maske - organisches Grün – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 3</source>
        <translation>Maske - organisches Grün – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 4</source>
        <translation>Maske - organisches Grün – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 1</source>
        <translation>Maske - JPG Artefakte – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 2</source>
        <translation>Maske - JPG Artefakte – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 3</source>
        <translation>Maske - JPG Artefakte – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 4</source>
        <translation>Maske - JPG Artefakte – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 5</source>
        <translation>Maske - JPG Artefakte – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 1</source>
        <translation>_Mikrostruktur addieren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 2</source>
        <translation>_Mikrostruktur addieren – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 3</source>
        <translation>_Mikrostruktur addieren – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 4</source>
        <translation>_Mikrostruktur addieren – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 5</source>
        <translation>_Mikrostruktur addieren – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 6</source>
        <translation>_Mikrostruktur addieren – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 7</source>
        <translation>_Mikrostruktur addieren – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 8</source>
        <translation>_Mikrostruktur addieren – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 9</source>
        <translation>_Mikrostruktur addieren – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 1</source>
        <translation>Fraktales_Korn – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 2</source>
        <translation>Fraktales_Korn – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 3</source>
        <translation>Fraktales_Korn – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain spline 1</source>
        <translation>Fraktales_Korn – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 1</source>
        <translation>Analoges_Korn – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 2</source>
        <translation>Analoges_Korn – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 3</source>
        <translation>Analoges_Korn – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 4</source>
        <translation>Analoges_Korn – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain spline 1</source>
        <translation>Analoges_Korn – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain color 1</source>
        <translation>Analoges_Korn – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 1</source>
        <translation>Fraktales_Korn (HSV) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 2</source>
        <translation>Fraktales_Korn (HSV) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 3</source>
        <translation>Fraktales_Korn (HSV) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain spline 1</source>
        <translation>Fraktales_Korn (HSV) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 1</source>
        <translation>Fraktales_Korn (HSL) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 2</source>
        <translation>Fraktales_Korn (HSL) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 3</source>
        <translation>Fraktales_Korn (HSL) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain spline 1</source>
        <translation>Fraktales_Korn (HSL) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 1</source>
        <translation>Analoges_Korn (HSV) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 2</source>
        <translation>Analoges_Korn (HSV) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 3</source>
        <translation>Analoges_Korn (HSV) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 4</source>
        <translation>Analoges_Korn (HSV) – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain spline 1</source>
        <translation>Analoges_Korn (HSV) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain color 1</source>
        <translation>Analoges_Korn (HSV) – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 1</source>
        <translation>Analoges_Korn (HSL) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 2</source>
        <translation>Analoges_Korn (HSL) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 3</source>
        <translation>Analoges_Korn (HSL) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 4</source>
        <translation>Analoges_Korn (HSL) – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain spline 1</source>
        <translation>Analoges_Korn (HSL) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain color 1</source>
        <translation>Analoges_Korn (HSL) – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance slider 1</source>
        <translation>Farbdynamik (Smart) – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance spline 1</source>
        <translation>Farbdynamik (Smart) – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 1</source>
        <translation>Kirlian Leuchten – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 2</source>
        <translation>Kirlian Leuchten – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 3</source>
        <translation>Kirlian Leuchten – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 4</source>
        <translation>Kirlian Leuchten – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 5</source>
        <translation>Kirlian Leuchten – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 6</source>
        <translation>Kirlian Leuchten – Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 7</source>
        <translation>Kirlian Leuchten – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian color 1</source>
        <translation>Kirlian Leuchten – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 1</source>
        <translation>Kaleidoskop – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 2</source>
        <translation>Kaleidoskop – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 3</source>
        <translation>Kaleidoskop – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 4</source>
        <translation>Kaleidoskop – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop position 1</source>
        <translation>Kaleidoskop – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 1</source>
        <translation>Spiegelung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 2</source>
        <translation>Spiegelung – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 3</source>
        <translation>Spiegelung – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection position 1</source>
        <translation>Spiegelung – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 1</source>
        <translation>Sternenhimmel – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 2</source>
        <translation>Sternenhimmel – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 3</source>
        <translation>Sternenhimmel – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars color 1</source>
        <translation>Sternenhimmel – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars position 1</source>
        <translation>Sternenhimmel – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 1</source>
        <translation>Wave Distort – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 2</source>
        <translation>Wave Distort – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 3</source>
        <translation>Wave Distort – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 4</source>
        <translation>Wave Distort – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 5</source>
        <translation>Wave Distort – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort spline 1</source>
        <translation>Wave Distort – Maskierung je Tonwert</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 1</source>
        <translation>KI Iter Tonemapping 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 1</source>
        <translation>KI Iter Tonemapping 1 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 2</source>
        <translation>KI Iter Tonemapping 1 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 3</source>
        <translation>KI Iter Tonemapping 1 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 4</source>
        <translation>KI Iter Tonemapping 1 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 5</source>
        <translation>KI Iter Tonemapping 1 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 spline 1</source>
        <translation>KI Iter Tonemapping 1 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 2</source>
        <translation>KI Iter Tonemapping 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 1</source>
        <translation>KI Iter Tonemapping 2 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 2</source>
        <translation>KI Iter Tonemapping 2 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 3</source>
        <translation>KI Iter Tonemapping 2 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 4</source>
        <translation>KI Iter Tonemapping 2 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 5</source>
        <translation>KI Iter Tonemapping 2 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 spline 1</source>
        <translation>KI Iter Tonemapping 2 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 3</source>
        <translation>KI Iter Tonemapping 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 1</source>
        <translation>KI Iter Tonemapping 3 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 2</source>
        <translation>KI Iter Tonemapping 3 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 3</source>
        <translation>KI Iter Tonemapping 3 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 4</source>
        <translation>KI Iter Tonemapping 3 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 5</source>
        <translation>KI Iter Tonemapping 3 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 spline 1</source>
        <translation>KI Iter Tonemapping 3 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 4</source>
        <translation>KI Iter Tonemapping 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 1</source>
        <translation>KI Iter Tonemapping 4 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 2</source>
        <translation>KI Iter Tonemapping 4 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 3</source>
        <translation>KI Iter Tonemapping 4 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 4</source>
        <translation>KI Iter Tonemapping 4 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 5</source>
        <translation>KI Iter Tonemapping 4 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 spline 1</source>
        <translation>KI Iter Tonemapping 4 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U1</source>
        <translation>KI Iter Tonemapping U1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 1</source>
        <translation>KI Iter Tonemapping U1 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 2</source>
        <translation>KI Iter Tonemapping U1 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 3</source>
        <translation>KI Iter Tonemapping U1 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 4</source>
        <translation>KI Iter Tonemapping U1 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 5</source>
        <translation>KI Iter Tonemapping U1 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 spline 1</source>
        <translation>KI Iter Tonemapping U1 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U2</source>
        <translation>KI Iter Tonemapping U2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 1</source>
        <translation>KI Iter Tonemapping U2 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 2</source>
        <translation>KI Iter Tonemapping U2 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 3</source>
        <translation>KI Iter Tonemapping U2 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 4</source>
        <translation>KI Iter Tonemapping U2 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 5</source>
        <translation>KI Iter Tonemapping U2 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 spline 1</source>
        <translation>KI Iter Tonemapping U2 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U3</source>
        <translation>KI Iter Tonemapping U3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 1</source>
        <translation>KI Iter Tonemapping U3 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 2</source>
        <translation>KI Iter Tonemapping U3 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 3</source>
        <translation>KI Iter Tonemapping U3 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 4</source>
        <translation>KI Iter Tonemapping U3 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 5</source>
        <translation>KI Iter Tonemapping U3 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 spline 1</source>
        <translation>KI Iter Tonemapping U3 – Maskierung</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U4</source>
        <translation>KI Iter Tonemapping U4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 1</source>
        <translation>KI Iter Tonemapping U4 – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 2</source>
        <translation>KI Iter Tonemapping U4 – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 3</source>
        <translation>KI Iter Tonemapping U4 – Lichtkompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 4</source>
        <translation>KI Iter Tonemapping U4 – Makrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 5</source>
        <translation>KI Iter Tonemapping U4 – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 spline 1</source>
        <translation>KI Iter Tonemapping U4 – Maskierung</translation>
    </message>
    <message>
        <source>Gradientenschärfung</source>
        <translation>Gradientenschärfung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 1</source>
        <translation>Gradientenschärfung – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 2</source>
        <translation>Gradientenschärfung – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 3</source>
        <translation>Gradientenschärfung – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 4</source>
        <translation>Gradientenschärfung – Helligkeitsschutz</translation>
    </message>
    <message>
        <source>Detailmodulation</source>
        <translation>Detailmodulation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 5</source>
        <translation>Gradientenschärfung – Detailmodulation</translation>
    </message>
    <message>
        <source>Farbton erhalten</source>
        <translation>Farbton erhalten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 6</source>
        <translation>Gradientenschärfung – Farbton erhalten</translation>
    </message>
    <message>
        <source>Lokale Kernel-Schärfung</source>
        <translation>Lokale Kernel-Schärfung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 1</source>
        <translation>Lokale Kernel-Schärfung – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 2</source>
        <translation>Lokale Kernel-Schärfung – Stärke</translation>
    </message>
    <message>
        <source>Wertschutz</source>
        <translation>Wertschutz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 3</source>
        <translation>Lokale Kernel-Schärfung – Wertschutz</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 4</source>
        <translation>Lokale Kernel-Schärfung – Gewichtung</translation>
    </message>
    <message>
        <source>Entrauschen (HD)</source>
        <translation>Entrauschen (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD slider 1</source>
        <translation>Entrauschen (HD) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD slider 2</source>
        <translation>Entrauschen (HD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD spline 1</source>
        <translation>Entrauschen (HD) – Maskierung</translation>
    </message>
    <message>
        <source>Entrauschen (UHD)</source>
        <translation>Entrauschen (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD slider 1</source>
        <translation>Entrauschen (UHD) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD slider 2</source>
        <translation>Entrauschen (UHD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD spline 1</source>
        <translation>Entrauschen (UHD) – Maskierung</translation>
    </message>
    <message>
        <source>Entrauschen (U2HD)</source>
        <translation>Entrauschen (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD slider 1</source>
        <translation>Entrauschen (U2HD) – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD slider 2</source>
        <translation>Entrauschen (U2HD) – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD spline 1</source>
        <translation>Entrauschen (U2HD) – Maskierung</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz maskiert</source>
        <translation>Entrauschen Luminanz maskiert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 1</source>
        <translation>Entrauschen Luminanz maskiert – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 2</source>
        <translation>Entrauschen Luminanz maskiert – Qualität</translation>
    </message>
    <message>
        <source>Maskenstärke</source>
        <translation>Maskenstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 3</source>
        <translation>Entrauschen Luminanz maskiert – Maskenstärke</translation>
    </message>
    <message>
        <source>Maskenglättung</source>
        <translation>Maskenglättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 4</source>
        <translation>Entrauschen Luminanz maskiert – Maskenglättung</translation>
    </message>
    <message>
        <source>Maskenhelligkeit</source>
        <translation>Maskenhelligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 5</source>
        <translation>Entrauschen Luminanz maskiert – Maskenhelligkeit</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 6</source>
        <translation>Entrauschen Luminanz maskiert – Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 7</source>
        <translation>Entrauschen Luminanz maskiert – Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD spline 1</source>
        <translation>Entrauschen Luminanz maskiert – Maskierung</translation>
    </message>
    <message>
        <source>JPG Artefakte entfernen maskiert</source>
        <translation>JPG Artefakte entfernen maskiert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 1</source>
        <translation>JPG Artefakte entfernen maskiert – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 2</source>
        <translation>JPG Artefakte entfernen maskiert – Qualität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 3</source>
        <translation>JPG Artefakte entfernen maskiert – Maskenstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 4</source>
        <translation>JPG Artefakte entfernen maskiert – Maskenglättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 5</source>
        <translation>JPG Artefakte entfernen maskiert – Maskenhelligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 6</source>
        <translation>JPG Artefakte entfernen maskiert – Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 7</source>
        <translation>JPG Artefakte entfernen maskiert – Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD spline 1</source>
        <translation>JPG Artefakte entfernen maskiert – Maskierung</translation>
    </message>
    <message>
        <source>Entrauschen Farbe</source>
        <translation>Entrauschen Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor slider 1</source>
        <translation>Entrauschen Farbe – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor slider 2</source>
        <translation>Entrauschen Farbe – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor spline 1</source>
        <translation>Entrauschen Farbe – Maskierung</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz glätten</source>
        <translation>Entrauschen Luminanz glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten slider 1</source>
        <translation>Entrauschen Luminanz glätten – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten slider 2</source>
        <translation>Entrauschen Luminanz glätten – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten spline 1</source>
        <translation>Entrauschen Luminanz glätten – Maskierung</translation>
    </message>
    <message>
        <source>Entrauschen Struktur wiederherstellen</source>
        <translation>Entrauschen Struktur wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover slider 1</source>
        <translation>Entrauschen Struktur wiederherstellen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover slider 2</source>
        <translation>Entrauschen Struktur wiederherstellen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover spline 1</source>
        <translation>Entrauschen Struktur wiederherstellen – Maskierung</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 1</source>
        <translation>Details verstärken – Radius</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 2</source>
        <translation>Details verstärken – Detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 3</source>
        <translation>Details verstärken – Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance spline 1</source>
        <translation>Details verstärken – Maskierung</translation>
    </message>
    <message>
        <source>Farbdetails verstärken</source>
        <translation>Farbdetails verstärken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 1</source>
        <translation>Farbdetails verstärken – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 2</source>
        <translation>Farbdetails verstärken – Detail</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Mikrokontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 3</source>
        <translation>Farbdetails verstärken – Mikrokontrast</translation>
    </message>
    <message>
        <source>Zielfarbe</source>
        <translation>Zielfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance color 1</source>
        <translation>Farbdetails verstärken – Zielfarbe</translation>
    </message>
    <message>
        <source>Künstlerische Details</source>
        <translation>Künstlerische Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance slider 1</source>
        <translation>Künstlerische Details – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance slider 2</source>
        <translation>Künstlerische Details – Detail</translation>
    </message>
    <message>
        <source>Bild glätten</source>
        <translation>Bild glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth slider 1</source>
        <translation>Bild glätten – Radius</translation>
    </message>
    <message>
        <source>Kantenschärfe</source>
        <translation>Kantenschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth slider 2</source>
        <translation>Bild glätten – Kantenschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth spline 1</source>
        <translation>Bild glätten – Maskierung</translation>
    </message>
    <message>
        <source>Farbkanäle glätten</source>
        <translation>Farbkanäle glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 1</source>
        <translation>Farbkanäle glätten – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 2</source>
        <translation>Farbkanäle glätten – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 3</source>
        <translation>Farbkanäle glätten – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 4</source>
        <translation>Farbkanäle glätten – Blau</translation>
    </message>
    <message>
        <source>Streulicht</source>
        <translation>Streulicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare slider 1</source>
        <translation>Streulicht – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare slider 2</source>
        <translation>Streulicht – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare spline 1</source>
        <translation>Streulicht – Maskierung</translation>
    </message>
    <message>
        <source>Gauß Weichzeichner</source>
        <translation>Gauß Weichzeichner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth slider 1</source>
        <translation>Gauß Weichzeichner – Größe</translation>
    </message>
    <message>
        <source>Gauß Sättigung glätten</source>
        <translation>Gauß Sättigung glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth slider 1</source>
        <translation>Gauß Sättigung glätten – Größe</translation>
    </message>
    <message>
        <source>Gauß Aura</source>
        <translation>Gauß Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 1</source>
        <translation>Gauß Aura – Größe</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 2</source>
        <translation>Gauß Aura – Aura</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 3</source>
        <translation>Gauß Aura – Abdunkeln</translation>
    </message>
    <message>
        <source>Chroma ausgleichen</source>
        <translation>Chroma ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma slider 1</source>
        <translation>Chroma ausgleichen – Stärke</translation>
    </message>
    <message>
        <source>Durchläufe</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma slider 2</source>
        <translation>Chroma ausgleichen – Durchläufe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma spline 1</source>
        <translation>Chroma ausgleichen – Maskierung</translation>
    </message>
    <message>
        <source>Lokale Kontur</source>
        <translation>Lokale Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour slider 1</source>
        <translation>Lokale Kontur – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour slider 2</source>
        <translation>Lokale Kontur – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour spline 1</source>
        <translation>Lokale Kontur – Maskierung</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Farbkontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast slider 1</source>
        <translation>Farbkontrast – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast slider 2</source>
        <translation>Farbkontrast – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast spline 1</source>
        <translation>Farbkontrast – Maskierung</translation>
    </message>
    <message>
        <source>Farbe glätten</source>
        <translation>Farbe glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth slider 1</source>
        <translation>Farbe glätten – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth slider 2</source>
        <translation>Farbe glätten – Kantenschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth color 1</source>
        <translation>Farbe glätten – Zielfarbe</translation>
    </message>
    <message>
        <source>Himmel glätten</source>
        <translation>Himmel glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth slider 1</source>
        <translation>Himmel glätten – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth slider 2</source>
        <translation>Himmel glätten – Kantenschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth color 1</source>
        <translation>Himmel glätten – Zielfarbe</translation>
    </message>
    <message>
        <source>Gradient HD Schärfen</source>
        <translation>Gradient HD Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 1</source>
        <translation>Gradient HD Schärfen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 2</source>
        <translation>Gradient HD Schärfen – Stärke</translation>
    </message>
    <message>
        <source>Mischung</source>
        <translation>Mischung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 3</source>
        <translation>Gradient HD Schärfen – Mischung</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 4</source>
        <translation>Gradient HD Schärfen – Reserve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen spline 1</source>
        <translation>Gradient HD Schärfen – Maskierung</translation>
    </message>
    <message>
        <source>Gradient weichzeichnen</source>
        <translation>Gradient weichzeichnen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 1</source>
        <translation>Gradient weichzeichnen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 2</source>
        <translation>Gradient weichzeichnen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 3</source>
        <translation>Gradient weichzeichnen – Mischung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 4</source>
        <translation>Gradient weichzeichnen – Reserve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften spline 1</source>
        <translation>Gradient weichzeichnen – Maskierung</translation>
    </message>
    <message>
        <source>Lokaler Kontrast maskiert</source>
        <translation>Lokaler Kontrast maskiert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 1</source>
        <translation>Lokaler Kontrast maskiert – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 2</source>
        <translation>Lokaler Kontrast maskiert – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 3</source>
        <translation>Lokaler Kontrast maskiert – Maskenstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 4</source>
        <translation>Lokaler Kontrast maskiert – Maskenglättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 5</source>
        <translation>Lokaler Kontrast maskiert – Maskenhelligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 6</source>
        <translation>Lokaler Kontrast maskiert – Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 7</source>
        <translation>Lokaler Kontrast maskiert – Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast spline 1</source>
        <translation>Lokaler Kontrast maskiert – Maskierung</translation>
    </message>
    <message>
        <source>Vignettierung reduzieren</source>
        <translation>Vignettierung reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette slider 1</source>
        <translation>Vignettierung reduzieren – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette slider 2</source>
        <translation>Vignettierung reduzieren – Durchläufe</translation>
    </message>
    <message>
        <source>Bildglühen</source>
        <translation>Bildglühen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 1</source>
        <translation>Bildglühen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 2</source>
        <translation>Bildglühen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 3</source>
        <translation>Bildglühen – Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom spline 1</source>
        <translation>Bildglühen – Maskierung</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Neonlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 1</source>
        <translation>Neonlicht – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 2</source>
        <translation>Neonlicht – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 3</source>
        <translation>Neonlicht – Abdunkeln</translation>
    </message>
    <message>
        <source>Neonfarbe</source>
        <translation>Neonfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight color 1</source>
        <translation>Neonlicht – Neonfarbe</translation>
    </message>
    <message>
        <source>Original überblenden</source>
        <translation>Original überblenden</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend slider 1</source>
        <translation>Original überblenden – Menge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend spline 1</source>
        <translation>Original überblenden – Maskierung</translation>
    </message>
    <message>
        <source>Farbe mischen</source>
        <translation>Farbe mischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix slider 1</source>
        <translation>Farbe mischen – Menge</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Mischfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix color 1</source>
        <translation>Farbe mischen – Mischfarbe</translation>
    </message>
    <message>
        <source>Lokaler Weißabgleich</source>
        <translation>Lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance slider 1</source>
        <translation>Lokaler Weißabgleich – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance slider 2</source>
        <translation>Lokaler Weißabgleich – Stärke</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Filterfarbton</source>
        <translation>Filterfarbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 1</source>
        <translation>Farbfilter – Filterfarbton</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Filterstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 2</source>
        <translation>Farbfilter – Filterstärke</translation>
    </message>
    <message>
        <source>Grauanteil</source>
        <translation>Grauanteil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 3</source>
        <translation>Farbfilter – Grauanteil</translation>
    </message>
    <message>
        <source>Gewogener RGB Punkt</source>
        <translation>Gewogener RGB Punkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 1</source>
        <translation>Gewogener RGB Punkt – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 2</source>
        <translation>Gewogener RGB Punkt – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 3</source>
        <translation>Gewogener RGB Punkt – Blau</translation>
    </message>
    <message>
        <source>Halb gewogener Schwarz/Weißpunkt</source>
        <translation>Halb gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW slider 1</source>
        <translation>Halb gewogener Schwarz/Weißpunkt – Spreizung</translation>
    </message>
    <message>
        <source>Doppelte dynamische Helligkeit</source>
        <translation>Doppelte dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance slider 1</source>
        <translation>Doppelte dynamische Helligkeit – Intensität</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance slider 2</source>
        <translation>Doppelte dynamische Helligkeit – Kompression</translation>
    </message>
    <message>
        <source>Farbe aufhellen</source>
        <translation>Farbe aufhellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint slider 1</source>
        <translation>Farbe aufhellen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint spline 1</source>
        <translation>Farbe aufhellen – Maskierung</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes slider 1</source>
        <translation>Rote Augen – Stärke</translation>
    </message>
    <message>
        <source>Bleichbadüberbrückung</source>
        <translation>Bleichbadüberbrückung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass slider 1</source>
        <translation>Bleichbadüberbrückung – Kontrast</translation>
    </message>
    <message>
        <source>Entsättigung</source>
        <translation>Entsättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass slider 2</source>
        <translation>Bleichbadüberbrückung – Entsättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass spline 1</source>
        <translation>Bleichbadüberbrückung – Maskierung</translation>
    </message>
    <message>
        <source>Farbauszug</source>
        <translation>Farbauszug</translation>
    </message>
    <message>
        <source>Graukurve</source>
        <translation>Graukurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity spline 1</source>
        <translation>Farbauszug – Graukurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity color 1</source>
        <translation>Farbauszug – Zielfarbe</translation>
    </message>
    <message>
        <source>Farbauszug umgekehrt</source>
        <translation>Farbauszug umgekehrt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity spline 1</source>
        <translation>Farbauszug umgekehrt – Graukurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity color 1</source>
        <translation>Farbauszug umgekehrt – Zielfarbe</translation>
    </message>
    <message>
        <source>Farbe Licht/Schatten</source>
        <translation>Farbe Licht/Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow slider 1</source>
        <translation>Farbe Licht/Schatten – Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow slider 2</source>
        <translation>Farbe Licht/Schatten – Schatten</translation>
    </message>
    <message>
        <source>RGB Normalisieren</source>
        <translation>RGB Normalisieren</translation>
    </message>
    <message>
        <source>Schatten Rot</source>
        <translation>Schatten Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 1</source>
        <translation>RGB Normalisieren – Schatten Rot</translation>
    </message>
    <message>
        <source>Lichter Rot</source>
        <translation>Lichter Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 2</source>
        <translation>RGB Normalisieren – Lichter Rot</translation>
    </message>
    <message>
        <source>Schatten Grün</source>
        <translation>Schatten Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 3</source>
        <translation>RGB Normalisieren – Schatten Grün</translation>
    </message>
    <message>
        <source>Lichter Grün</source>
        <translation>Lichter Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 4</source>
        <translation>RGB Normalisieren – Lichter Grün</translation>
    </message>
    <message>
        <source>Schatten Blau</source>
        <translation>Schatten Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 5</source>
        <translation>RGB Normalisieren – Schatten Blau</translation>
    </message>
    <message>
        <source>Lichter Blau</source>
        <translation>Lichter Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 6</source>
        <translation>RGB Normalisieren – Lichter Blau</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Farbharmonie</translation>
    </message>
    <message>
        <source>Referenzbild</source>
        <translation>Referenzbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 1</source>
        <translation>Farbharmonie – Referenzbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 2</source>
        <translation>Farbharmonie – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 3</source>
        <translation>Farbharmonie – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 4</source>
        <translation>Farbharmonie – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 5</source>
        <translation>Farbharmonie – Sättigung</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 6</source>
        <translation>Farbharmonie – Himmel</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 7</source>
        <translation>Farbharmonie – Haut</translation>
    </message>
    <message>
        <source>Farbharmonie A</source>
        <translation>Farbharmonie A</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 1</source>
        <translation>Farbharmonie A – Referenzbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 2</source>
        <translation>Farbharmonie A – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 3</source>
        <translation>Farbharmonie A – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 4</source>
        <translation>Farbharmonie A – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 5</source>
        <translation>Farbharmonie A – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 6</source>
        <translation>Farbharmonie A – Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 7</source>
        <translation>Farbharmonie A – Haut</translation>
    </message>
    <message>
        <source>Farbharmonie B</source>
        <translation>Farbharmonie B</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 1</source>
        <translation>Farbharmonie B – Referenzbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 2</source>
        <translation>Farbharmonie B – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 3</source>
        <translation>Farbharmonie B – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 4</source>
        <translation>Farbharmonie B – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 5</source>
        <translation>Farbharmonie B – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 6</source>
        <translation>Farbharmonie B – Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 7</source>
        <translation>Farbharmonie B – Haut</translation>
    </message>
    <message>
        <source>Farbharmonie C</source>
        <translation>Farbharmonie C</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 1</source>
        <translation>Farbharmonie C – Referenzbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 2</source>
        <translation>Farbharmonie C – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 3</source>
        <translation>Farbharmonie C – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 4</source>
        <translation>Farbharmonie C – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 5</source>
        <translation>Farbharmonie C – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 6</source>
        <translation>Farbharmonie C – Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 7</source>
        <translation>Farbharmonie C – Haut</translation>
    </message>
    <message>
        <source>Farbharmonie D</source>
        <translation>Farbharmonie D</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 1</source>
        <translation>Farbharmonie D – Referenzbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 2</source>
        <translation>Farbharmonie D – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 3</source>
        <translation>Farbharmonie D – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 4</source>
        <translation>Farbharmonie D – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 5</source>
        <translation>Farbharmonie D – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 6</source>
        <translation>Farbharmonie D – Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 7</source>
        <translation>Farbharmonie D – Haut</translation>
    </message>
    <message>
        <source>Helligkeit anpassen</source>
        <translation>Helligkeit anpassen</translation>
    </message>
    <message>
        <source>Helligkeit 1</source>
        <translation>Helligkeit 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 1</source>
        <translation>Helligkeit anpassen – Helligkeit 1</translation>
    </message>
    <message>
        <source>Helligkeit 2</source>
        <translation>Helligkeit 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 2</source>
        <translation>Helligkeit anpassen – Helligkeit 2</translation>
    </message>
    <message>
        <source>Helligkeit 3</source>
        <translation>Helligkeit 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 3</source>
        <translation>Helligkeit anpassen – Helligkeit 3</translation>
    </message>
    <message>
        <source>Helligkeit 4</source>
        <translation>Helligkeit 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 4</source>
        <translation>Helligkeit anpassen – Helligkeit 4</translation>
    </message>
    <message>
        <source>Helligkeit 5</source>
        <translation>Helligkeit 5</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 5</source>
        <translation>Helligkeit anpassen – Helligkeit 5</translation>
    </message>
    <message>
        <source>Helligkeit 6</source>
        <translation>Helligkeit 6</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 6</source>
        <translation>Helligkeit anpassen – Helligkeit 6</translation>
    </message>
    <message>
        <source>Helligkeit 7</source>
        <translation>Helligkeit 7</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 7</source>
        <translation>Helligkeit anpassen – Helligkeit 7</translation>
    </message>
    <message>
        <source>Helligkeit 8</source>
        <translation>Helligkeit 8</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 8</source>
        <translation>Helligkeit anpassen – Helligkeit 8</translation>
    </message>
    <message>
        <source>Licht formen</source>
        <translation>Licht formen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner slider 1</source>
        <translation>Licht formen – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner slider 2</source>
        <translation>Licht formen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner position 1</source>
        <translation>Licht formen – Lichtrichtung</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector position 1</source>
        <translation>Reflektor – Lichtrichtung</translation>
    </message>
    <message>
        <source>Reflektorfarbe</source>
        <translation>Reflektorfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector color 1</source>
        <translation>Reflektor – Reflektorfarbe</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 1</source>
        <translation>Weiches Relief – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 2</source>
        <translation>Weiches Relief – Stärke</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 3</source>
        <translation>Weiches Relief – Weichzeichnung</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 4</source>
        <translation>Weiches Relief – Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief position 1</source>
        <translation>Weiches Relief – Lichtrichtung</translation>
    </message>
    <message>
        <source>Tönungsfarbe</source>
        <translation>Tönungsfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief color 1</source>
        <translation>Weiches Relief – Tönungsfarbe</translation>
    </message>
    <message>
        <source>Richtungsunschärfe</source>
        <translation>Richtungsunschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur slider 1</source>
        <translation>Richtungsunschärfe – Leuchten</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur line 1</source>
        <translation>Richtungsunschärfe – Richtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur spline 1</source>
        <translation>Richtungsunschärfe – Maskierung</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Horizontale Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur slider 1</source>
        <translation>Horizontale Unschärfe – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur line 1</source>
        <translation>Horizontale Unschärfe – Richtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur spline 1</source>
        <translation>Horizontale Unschärfe – Maskierung</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Vertikale Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur slider 1</source>
        <translation>Vertikale Unschärfe – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur line 1</source>
        <translation>Vertikale Unschärfe – Richtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur spline 1</source>
        <translation>Vertikale Unschärfe – Maskierung</translation>
    </message>
    <message>
        <source>Richtungsschärfe</source>
        <translation>Richtungsschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen slider 1</source>
        <translation>Richtungsschärfe – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen line 1</source>
        <translation>Richtungsschärfe – Richtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen spline 1</source>
        <translation>Richtungsschärfe – Maskierung</translation>
    </message>
    <message>
        <source>Radiale Unschärfe</source>
        <translation>Radiale Unschärfe</translation>
    </message>
    <message>
        <source>Bogenlänge</source>
        <translation>Bogenlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur slider 1</source>
        <translation>Radiale Unschärfe – Bogenlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur slider 2</source>
        <translation>Radiale Unschärfe – Drehung</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Stärkekurve</source>
        <translation>Stärkekurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia spline 1</source>
        <translation>Sepia – Stärkekurve</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Tonfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia color 1</source>
        <translation>Sepia – Tonfarbe</translation>
    </message>
    <message>
        <source>Gamma Farbe</source>
        <translation>Gamma Farbe</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 1</source>
        <translation>Gamma Farbe – Gamma Rot</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 2</source>
        <translation>Gamma Farbe – Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 3</source>
        <translation>Gamma Farbe – Gamma Blau</translation>
    </message>
    <message>
        <source>Sigmoid Farbe</source>
        <translation>Sigmoid Farbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 1</source>
        <translation>Sigmoid Farbe – Gamma Rot</translation>
    </message>
    <message>
        <source>Steilheit Rot</source>
        <translation>Steilheit Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 2</source>
        <translation>Sigmoid Farbe – Steilheit Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 3</source>
        <translation>Sigmoid Farbe – Gamma Grün</translation>
    </message>
    <message>
        <source>Steilheit Grün</source>
        <translation>Steilheit Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 4</source>
        <translation>Sigmoid Farbe – Steilheit Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 5</source>
        <translation>Sigmoid Farbe – Gamma Blau</translation>
    </message>
    <message>
        <source>Steilheit Blau</source>
        <translation>Steilheit Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 6</source>
        <translation>Sigmoid Farbe – Steilheit Blau</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 1</source>
        <translation>Farbpalette – Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 2</source>
        <translation>Farbpalette – Orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 3</source>
        <translation>Farbpalette – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 4</source>
        <translation>Farbpalette – Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 5</source>
        <translation>Farbpalette – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 6</source>
        <translation>Farbpalette – Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 7</source>
        <translation>Farbpalette – Magenta</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 8</source>
        <translation>Farbpalette – Rosa</translation>
    </message>
    <message>
        <source>Farbpalette HSL</source>
        <translation>Farbpalette HSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 1</source>
        <translation>Farbpalette HSL – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 2</source>
        <translation>Farbpalette HSL – Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 3</source>
        <translation>Farbpalette HSL – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 4</source>
        <translation>Farbpalette HSL – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 5</source>
        <translation>Farbpalette HSL – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 6</source>
        <translation>Farbpalette HSL – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 7</source>
        <translation>Farbpalette HSL – Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 8</source>
        <translation>Farbpalette HSL – Rosa</translation>
    </message>
    <message>
        <source>Helligkeitspalette HSL</source>
        <translation>Helligkeitspalette HSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 1</source>
        <translation>Helligkeitspalette HSL – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 2</source>
        <translation>Helligkeitspalette HSL – Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 3</source>
        <translation>Helligkeitspalette HSL – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 4</source>
        <translation>Helligkeitspalette HSL – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 5</source>
        <translation>Helligkeitspalette HSL – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 6</source>
        <translation>Helligkeitspalette HSL – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 7</source>
        <translation>Helligkeitspalette HSL – Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 8</source>
        <translation>Helligkeitspalette HSL – Rosa</translation>
    </message>
    <message>
        <source>Farbtonpalette HSL</source>
        <translation>Farbtonpalette HSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 1</source>
        <translation>Farbtonpalette HSL – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 2</source>
        <translation>Farbtonpalette HSL – Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 3</source>
        <translation>Farbtonpalette HSL – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 4</source>
        <translation>Farbtonpalette HSL – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 5</source>
        <translation>Farbtonpalette HSL – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 6</source>
        <translation>Farbtonpalette HSL – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 7</source>
        <translation>Farbtonpalette HSL – Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 8</source>
        <translation>Farbtonpalette HSL – Rosa</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Farbspektrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 1</source>
        <translation>Farbspektrum – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 2</source>
        <translation>Farbspektrum – Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 3</source>
        <translation>Farbspektrum – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 4</source>
        <translation>Farbspektrum – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 5</source>
        <translation>Farbspektrum – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 6</source>
        <translation>Farbspektrum – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 7</source>
        <translation>Farbspektrum – Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 8</source>
        <translation>Farbspektrum – Rosa</translation>
    </message>
    <message>
        <source>Erweitertes Farbspektrum</source>
        <translation>Erweitertes Farbspektrum</translation>
    </message>
    <message>
        <source>Rot/Orange</source>
        <translation>Rot/Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 1</source>
        <translation>Erweitertes Farbspektrum – Rot/Orange</translation>
    </message>
    <message>
        <source>Orange/Gelb</source>
        <translation>Orange/Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 2</source>
        <translation>Erweitertes Farbspektrum – Orange/Gelb</translation>
    </message>
    <message>
        <source>Gelb/Grün</source>
        <translation>Gelb/Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 3</source>
        <translation>Erweitertes Farbspektrum – Gelb/Grün</translation>
    </message>
    <message>
        <source>Grün/Cyan</source>
        <translation>Grün/Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 4</source>
        <translation>Erweitertes Farbspektrum – Grün/Cyan</translation>
    </message>
    <message>
        <source>Cyan/Blau</source>
        <translation>Cyan/Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 5</source>
        <translation>Erweitertes Farbspektrum – Cyan/Blau</translation>
    </message>
    <message>
        <source>Blau/Violett</source>
        <translation>Blau/Violett</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 6</source>
        <translation>Erweitertes Farbspektrum – Blau/Violett</translation>
    </message>
    <message>
        <source>Magenta/Rosa</source>
        <translation>Magenta/Rosa</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 7</source>
        <translation>Erweitertes Farbspektrum – Magenta/Rosa</translation>
    </message>
    <message>
        <source>Rosa/Rot</source>
        <translation>Rosa/Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 8</source>
        <translation>Erweitertes Farbspektrum – Rosa/Rot</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 1</source>
        <translation>Farbbalance – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 2</source>
        <translation>Farbbalance – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 3</source>
        <translation>Farbbalance – Blau</translation>
    </message>
    <message>
        <source>Farbkanäle tauschen</source>
        <translation>Farbkanäle tauschen</translation>
    </message>
    <message>
        <source>Rot/Grün</source>
        <translation>Rot/Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 1</source>
        <translation>Farbkanäle tauschen – Rot/Grün</translation>
    </message>
    <message>
        <source>Rot/Blau</source>
        <translation>Rot/Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 2</source>
        <translation>Farbkanäle tauschen – Rot/Blau</translation>
    </message>
    <message>
        <source>Grün/Blau</source>
        <translation>Grün/Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 3</source>
        <translation>Farbkanäle tauschen – Grün/Blau</translation>
    </message>
    <message>
        <source>Chromatischer Zoom</source>
        <translation>Chromatischer Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 1</source>
        <translation>Chromatischer Zoom – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 2</source>
        <translation>Chromatischer Zoom – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 3</source>
        <translation>Chromatischer Zoom – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 4</source>
        <translation>Chromatischer Zoom – Reserve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom position 1</source>
        <translation>Chromatischer Zoom – Zentrum</translation>
    </message>
    <message>
        <source>Histogramm ausgleichen</source>
        <translation>Histogramm ausgleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize slider 1</source>
        <translation>Histogramm ausgleichen – Stärke</translation>
    </message>
    <message>
        <source>Schwarz/Weiß Korrektur</source>
        <translation>Schwarz/Weiß Korrektur</translation>
    </message>
    <message>
        <source>Lichter Helligkeit</source>
        <translation>Lichter Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 1</source>
        <translation>Schwarz/Weiß Korrektur – Lichter Helligkeit</translation>
    </message>
    <message>
        <source>Lichter Cyan/Rot</source>
        <translation>Lichter Cyan/Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 2</source>
        <translation>Schwarz/Weiß Korrektur – Lichter Cyan/Rot</translation>
    </message>
    <message>
        <source>Lichter Magenta/Grün</source>
        <translation>Lichter Magenta/Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 3</source>
        <translation>Schwarz/Weiß Korrektur – Lichter Magenta/Grün</translation>
    </message>
    <message>
        <source>Lichter Gelb/Blau</source>
        <translation>Lichter Gelb/Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 4</source>
        <translation>Schwarz/Weiß Korrektur – Lichter Gelb/Blau</translation>
    </message>
    <message>
        <source>Schatten Helligkeit</source>
        <translation>Schatten Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 5</source>
        <translation>Schwarz/Weiß Korrektur – Schatten Helligkeit</translation>
    </message>
    <message>
        <source>Schatten Cyan/Rot</source>
        <translation>Schatten Cyan/Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 6</source>
        <translation>Schwarz/Weiß Korrektur – Schatten Cyan/Rot</translation>
    </message>
    <message>
        <source>Schatten Magenta/Grün</source>
        <translation>Schatten Magenta/Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 7</source>
        <translation>Schwarz/Weiß Korrektur – Schatten Magenta/Grün</translation>
    </message>
    <message>
        <source>Schatten Gelb/Blau</source>
        <translation>Schatten Gelb/Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 8</source>
        <translation>Schwarz/Weiß Korrektur – Schatten Gelb/Blau</translation>
    </message>
    <message>
        <source>Tonkalibrierung</source>
        <translation>Tonkalibrierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 1</source>
        <translation>Tonkalibrierung – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 2</source>
        <translation>Tonkalibrierung – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 3</source>
        <translation>Tonkalibrierung – Blau</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 4</source>
        <translation>Tonkalibrierung – Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 5</source>
        <translation>Tonkalibrierung – Breite</translation>
    </message>
    <message>
        <source>Kurven anzeigen</source>
        <translation>Kurven anzeigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 6</source>
        <translation>Tonkalibrierung – Kurven anzeigen</translation>
    </message>
    <message>
        <source>Kalibrierfarbe</source>
        <translation>Kalibrierfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate color 1</source>
        <translation>Tonkalibrierung – Kalibrierfarbe</translation>
    </message>
    <message>
        <source>Luminanz glätten</source>
        <translation>Luminanz glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 1</source>
        <translation>Luminanz glätten – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 2</source>
        <translation>Luminanz glätten – Glättung</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 3</source>
        <translation>Luminanz glätten – Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance color 1</source>
        <translation>Luminanz glätten – Zielfarbe</translation>
    </message>
    <message>
        <source>Samtweich</source>
        <translation>Samtweich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 1</source>
        <translation>Samtweich – Mischung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 2</source>
        <translation>Samtweich – Größe</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 3</source>
        <translation>Samtweich – Vergrößerung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 4</source>
        <translation>Samtweich – Spreizung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth position 1</source>
        <translation>Samtweich – Zentrum</translation>
    </message>
    <message>
        <source>Farbton Sättigung Helligkeit</source>
        <translation>Farbton Sättigung Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 1</source>
        <translation>Farbton Sättigung Helligkeit – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 2</source>
        <translation>Farbton Sättigung Helligkeit – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 3</source>
        <translation>Farbton Sättigung Helligkeit – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL spline 1</source>
        <translation>Farbton Sättigung Helligkeit – Maskierung</translation>
    </message>
    <message>
        <source>Farbton Sättigung Helligkeit (RYB)</source>
        <translation>Farbton Sättigung Helligkeit (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 1</source>
        <translation>Farbton Sättigung Helligkeit (RYB) – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 2</source>
        <translation>Farbton Sättigung Helligkeit (RYB) – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 3</source>
        <translation>Farbton Sättigung Helligkeit (RYB) – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL spline 1</source>
        <translation>Farbton Sättigung Helligkeit (RYB) – Maskierung</translation>
    </message>
    <message>
        <source>Farbe gezielt anpassen</source>
        <translation>Farbe gezielt anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 1</source>
        <translation>Farbe gezielt anpassen – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 2</source>
        <translation>Farbe gezielt anpassen – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 3</source>
        <translation>Farbe gezielt anpassen – Helligkeit</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 4</source>
        <translation>Farbe gezielt anpassen – Toleranz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL color 1</source>
        <translation>Farbe gezielt anpassen – Zielfarbe</translation>
    </message>
    <message>
        <source>Farbtonverschiebung</source>
        <translation>Farbtonverschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 1</source>
        <translation>Farbtonverschiebung – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 2</source>
        <translation>Farbtonverschiebung – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 3</source>
        <translation>Farbtonverschiebung – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 4</source>
        <translation>Farbtonverschiebung – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 5</source>
        <translation>Farbtonverschiebung – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 6</source>
        <translation>Farbtonverschiebung – Magenta</translation>
    </message>
    <message>
        <source>Farbbelichtung</source>
        <translation>Farbbelichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 1</source>
        <translation>Farbbelichtung – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 2</source>
        <translation>Farbbelichtung – Gelb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 3</source>
        <translation>Farbbelichtung – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 4</source>
        <translation>Farbbelichtung – Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 5</source>
        <translation>Farbbelichtung – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 6</source>
        <translation>Farbbelichtung – Magenta</translation>
    </message>
    <message>
        <source>Zentrumslicht</source>
        <translation>Zentrumslicht</translation>
    </message>
    <message>
        <source>Zentrum hell</source>
        <translation>Zentrum hell</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 1</source>
        <translation>Zentrumslicht – Zentrum hell</translation>
    </message>
    <message>
        <source>Umgebung hell</source>
        <translation>Umgebung hell</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 2</source>
        <translation>Zentrumslicht – Umgebung hell</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 3</source>
        <translation>Zentrumslicht – Bildformat</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight position 1</source>
        <translation>Zentrumslicht – Zentrum</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Graupunkt</source>
        <translation>Graupunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance color 1</source>
        <translation>Weißabgleich – Graupunkt</translation>
    </message>
    <message>
        <source>Schwarz/Weißpunkt (Perzentil)</source>
        <translation>Schwarz/Weißpunkt (Perzentil)</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 1</source>
        <translation>Schwarz/Weißpunkt (Perzentil) – Schwarzpunkt</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 2</source>
        <translation>Schwarz/Weißpunkt (Perzentil) – Mittelpunkt</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 3</source>
        <translation>Schwarz/Weißpunkt (Perzentil) – Weißpunkt</translation>
    </message>
    <message>
        <source>Doppelkontur</source>
        <translation>Doppelkontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler slider 1</source>
        <translation>Doppelkontur – Radius</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler slider 2</source>
        <translation>Doppelkontur – Weichheit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler spline 1</source>
        <translation>Doppelkontur – Maskierung</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Artefakte entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 1</source>
        <translation>Artefakte entfernen – Glättung</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 2</source>
        <translation>Artefakte entfernen – Stufen</translation>
    </message>
    <message>
        <source>Farbstufen</source>
        <translation>Farbstufen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 3</source>
        <translation>Artefakte entfernen – Farbstufen</translation>
    </message>
    <message>
        <source>Rasterung (Floyd-Steinberg)</source>
        <translation>Rasterung (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS slider 1</source>
        <translation>Rasterung (Floyd-Steinberg) – Stärke</translation>
    </message>
    <message>
        <source>Spitzlichter schützen</source>
        <translation>Spitzlichter schützen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 1</source>
        <translation>Spitzlichter schützen – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 2</source>
        <translation>Spitzlichter schützen – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 3</source>
        <translation>Spitzlichter schützen – Kontrast</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Weiche Kontur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour slider 1</source>
        <translation>Weiche Kontur – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour slider 2</source>
        <translation>Weiche Kontur – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour spline 1</source>
        <translation>Weiche Kontur – Maskierung</translation>
    </message>
    <message>
        <source>Weicher RGB Kontrast</source>
        <translation>Weicher RGB Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast slider 1</source>
        <translation>Weicher RGB Kontrast – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast slider 2</source>
        <translation>Weicher RGB Kontrast – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast spline 1</source>
        <translation>Weicher RGB Kontrast – Maskierung</translation>
    </message>
    <message>
        <source>Weiches Randlicht</source>
        <translation>Weiches Randlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 1</source>
        <translation>Weiches Randlicht – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 2</source>
        <translation>Weiches Randlicht – Stärke</translation>
    </message>
    <message>
        <source>Rand links</source>
        <translation>Rand links</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 3</source>
        <translation>Weiches Randlicht – Rand links</translation>
    </message>
    <message>
        <source>Rand rechts</source>
        <translation>Rand rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 4</source>
        <translation>Weiches Randlicht – Rand rechts</translation>
    </message>
    <message>
        <source>Rand oben</source>
        <translation>Rand oben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 5</source>
        <translation>Weiches Randlicht – Rand oben</translation>
    </message>
    <message>
        <source>Rand unten</source>
        <translation>Rand unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 6</source>
        <translation>Weiches Randlicht – Rand unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight spline 1</source>
        <translation>Weiches Randlicht – Maskierung</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Tilt-Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 1</source>
        <translation>Tilt-Shift – Radius</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 2</source>
        <translation>Tilt-Shift – Übergang</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 3</source>
        <translation>Tilt-Shift – Farbtemperatur</translation>
    </message>
    <message>
        <source>Schärfeachse</source>
        <translation>Schärfeachse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift line 1</source>
        <translation>Tilt-Shift – Schärfeachse</translation>
    </message>
    <message>
        <source>Tilt Farbe</source>
        <translation>Tilt Farbe</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor slider 1</source>
        <translation>Tilt Farbe – Bandbreite</translation>
    </message>
    <message>
        <source>Luminanz erhalten</source>
        <translation>Luminanz erhalten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor slider 2</source>
        <translation>Tilt Farbe – Luminanz erhalten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor line 1</source>
        <translation>Tilt Farbe – Schärfeachse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor color 1</source>
        <translation>Tilt Farbe – Tönungsfarbe</translation>
    </message>
    <message>
        <source>Tilt Gamma</source>
        <translation>Tilt Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma slider 1</source>
        <translation>Tilt Gamma – Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma slider 2</source>
        <translation>Tilt Gamma – Bandbreite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma line 1</source>
        <translation>Tilt Gamma – Schärfeachse</translation>
    </message>
    <message>
        <source>Stil Buttercreme</source>
        <translation>Stil Buttercreme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 1</source>
        <translation>Stil Buttercreme – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 2</source>
        <translation>Stil Buttercreme – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 3</source>
        <translation>Stil Buttercreme – Körnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream color 1</source>
        <translation>Stil Buttercreme – Tönungsfarbe</translation>
    </message>
    <message>
        <source>Stil Holga</source>
        <translation>Stil Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 1</source>
        <translation>Stil Holga – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 2</source>
        <translation>Stil Holga – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 3</source>
        <translation>Stil Holga – Körnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga position 1</source>
        <translation>Stil Holga – Zentrum</translation>
    </message>
    <message>
        <source>Stil Orton</source>
        <translation>Stil Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 1</source>
        <translation>Stil Orton – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 2</source>
        <translation>Stil Orton – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 3</source>
        <translation>Stil Orton – Körnung</translation>
    </message>
    <message>
        <source>Stil Lomo</source>
        <translation>Stil Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 1</source>
        <translation>Stil Lomo – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 2</source>
        <translation>Stil Lomo – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 3</source>
        <translation>Stil Lomo – Körnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo position 1</source>
        <translation>Stil Lomo – Zentrum</translation>
    </message>
    <message>
        <source>Stil Dragan</source>
        <translation>Stil Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 1</source>
        <translation>Stil Dragan – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 2</source>
        <translation>Stil Dragan – Helligkeit</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 3</source>
        <translation>Stil Dragan – Verstärkung</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 4</source>
        <translation>Stil Dragan – Bleichen</translation>
    </message>
    <message>
        <source>Stil Lithografie</source>
        <translation>Stil Lithografie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 1</source>
        <translation>Stil Lithografie – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 2</source>
        <translation>Stil Lithografie – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 3</source>
        <translation>Stil Lithografie – Körnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint color 1</source>
        <translation>Stil Lithografie – Tonfarbe</translation>
    </message>
    <message>
        <source>Stil Infrarot</source>
        <translation>Stil Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 1</source>
        <translation>Stil Infrarot – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 2</source>
        <translation>Stil Infrarot – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 3</source>
        <translation>Stil Infrarot – Körnung</translation>
    </message>
    <message>
        <source>Stil High Key</source>
        <translation>Stil High Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 1</source>
        <translation>Stil High Key – Stärke</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Lokaler Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 2</source>
        <translation>Stil High Key – Lokaler Kontrast</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Farbintensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 3</source>
        <translation>Stil High Key – Farbintensität</translation>
    </message>
    <message>
        <source>Feinkontrast</source>
        <translation>Feinkontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 4</source>
        <translation>Stil High Key – Feinkontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 5</source>
        <translation>Stil High Key – Aufhellung</translation>
    </message>
    <message>
        <source>Stil Low Key</source>
        <translation>Stil Low Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 1</source>
        <translation>Stil Low Key – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 2</source>
        <translation>Stil Low Key – Lokaler Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 3</source>
        <translation>Stil Low Key – Farbintensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 4</source>
        <translation>Stil Low Key – Feinkontrast</translation>
    </message>
    <message>
        <source>Stil Crossentwicklung</source>
        <translation>Stil Crossentwicklung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 1</source>
        <translation>Stil Crossentwicklung – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 2</source>
        <translation>Stil Crossentwicklung – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 3</source>
        <translation>Stil Crossentwicklung – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 4</source>
        <translation>Stil Crossentwicklung – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 5</source>
        <translation>Stil Crossentwicklung – Körnung</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 6</source>
        <translation>Stil Crossentwicklung – Randlicht</translation>
    </message>
    <message>
        <source>Stil Indian Summer</source>
        <translation>Stil Indian Summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 1</source>
        <translation>Stil Indian Summer – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 2</source>
        <translation>Stil Indian Summer – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 3</source>
        <translation>Stil Indian Summer – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 4</source>
        <translation>Stil Indian Summer – Körnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 5</source>
        <translation>Stil Indian Summer – Leuchten</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Unterwasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater slider 1</source>
        <translation>Unterwasser – Tiefe</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 1</source>
        <translation>Mandelbrot – Iterationen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 2</source>
        <translation>Mandelbrot – Vergrößerung</translation>
    </message>
    <message>
        <source>Farbversatz</source>
        <translation>Farbversatz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 3</source>
        <translation>Mandelbrot – Farbversatz</translation>
    </message>
    <message>
        <source>Farbbänder</source>
        <translation>Farbbänder</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 4</source>
        <translation>Mandelbrot – Farbbänder</translation>
    </message>
    <message>
        <source>Farbdrehung</source>
        <translation>Farbdrehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 5</source>
        <translation>Mandelbrot – Farbdrehung</translation>
    </message>
    <message>
        <source>Kantenglättung</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 6</source>
        <translation>Mandelbrot – Kantenglättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot position 1</source>
        <translation>Mandelbrot – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot color 1</source>
        <translation>Mandelbrot – Farbe</translation>
    </message>
    <message>
        <source>C64</source>
        <translation>C64</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Blockgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64 slider 1</source>
        <translation>C64 – Blockgröße</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillismus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize slider 1</source>
        <translation>Pointillismus – Durchgänge</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Eigenfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize slider 2</source>
        <translation>Pointillismus – Eigenfarbe</translation>
    </message>
    <message>
        <source>Rasterdruck</source>
        <translation>Rasterdruck</translation>
    </message>
    <message>
        <source>Zellgröße</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 1</source>
        <translation>Rasterdruck – Zellgröße</translation>
    </message>
    <message>
        <source>Punktstärke</source>
        <translation>Punktstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 2</source>
        <translation>Rasterdruck – Punktstärke</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 3</source>
        <translation>Rasterdruck – Punktgröße</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Würfelgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 1</source>
        <translation>Würfel – Würfelgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 2</source>
        <translation>Würfel – Eigenfarbe</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 3</source>
        <translation>Würfel – Abstand</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify spline 1</source>
        <translation>Würfel – Helligkeit</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 1</source>
        <translation>Ornament – Dichte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 2</source>
        <translation>Ornament – Pinselgröße</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 3</source>
        <translation>Ornament – Amplitude</translation>
    </message>
    <message>
        <source>Kurvenanzahl</source>
        <translation>Kurvenanzahl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 4</source>
        <translation>Ornament – Kurvenanzahl</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 5</source>
        <translation>Ornament – Frequenz</translation>
    </message>
    <message>
        <source>Verjüngung</source>
        <translation>Verjüngung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 6</source>
        <translation>Ornament – Verjüngung</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 7</source>
        <translation>Ornament – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament color 1</source>
        <translation>Ornament – Tönungsfarbe</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Fotomosaik</translation>
    </message>
    <message>
        <source>Kachelgröße</source>
        <translation>Kachelgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 1</source>
        <translation>Fotomosaik – Kachelgröße</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 2</source>
        <translation>Fotomosaik – Raster</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 3</source>
        <translation>Fotomosaik – Farbanpassung</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Themenmosaik</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 1</source>
        <translation>Themenmosaik – Thema</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 2</source>
        <translation>Themenmosaik – Kachelgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 3</source>
        <translation>Themenmosaik – Farbanpassung</translation>
    </message>
    <message>
        <source>Blasen</source>
        <translation>Blasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble slider 1</source>
        <translation>Blasen – Zellgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble slider 2</source>
        <translation>Blasen – Eigenfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble position 1</source>
        <translation>Blasen – Lichtrichtung</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Luftblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 1</source>
        <translation>Luftblasen – Anzahl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 2</source>
        <translation>Luftblasen – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 3</source>
        <translation>Luftblasen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 4</source>
        <translation>Luftblasen – Streuung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles position 1</source>
        <translation>Luftblasen – Zentrum</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 1</source>
        <translation>Seifenblasen – Anzahl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 2</source>
        <translation>Seifenblasen – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 3</source>
        <translation>Seifenblasen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 4</source>
        <translation>Seifenblasen – Streuung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles position 1</source>
        <translation>Seifenblasen – Zentrum</translation>
    </message>
    <message>
        <source>Pop Art</source>
        <translation>Pop Art</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 1</source>
        <translation>Pop Art – Felder</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 2</source>
        <translation>Pop Art – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 3</source>
        <translation>Pop Art – Sättigung</translation>
    </message>
    <message>
        <source>Farbspreizung</source>
        <translation>Farbspreizung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 4</source>
        <translation>Pop Art – Farbspreizung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 5</source>
        <translation>Pop Art – Posterisierung</translation>
    </message>
    <message>
        <source>Pop Art (RYB)</source>
        <translation>Pop Art (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 1</source>
        <translation>Pop Art (RYB) – Felder</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 2</source>
        <translation>Pop Art (RYB) – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 3</source>
        <translation>Pop Art (RYB) – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 4</source>
        <translation>Pop Art (RYB) – Farbspreizung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 5</source>
        <translation>Pop Art (RYB) – Posterisierung</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychedelisch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 1</source>
        <translation>Psychedelisch – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 2</source>
        <translation>Psychedelisch – Sättigung</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 3</source>
        <translation>Psychedelisch – Farbwechsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho spline 1</source>
        <translation>Psychedelisch – Maskierung</translation>
    </message>
    <message>
        <source>Psychedelisch (RYB)</source>
        <translation>Psychedelisch (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 1</source>
        <translation>Psychedelisch (RYB) – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 2</source>
        <translation>Psychedelisch (RYB) – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 3</source>
        <translation>Psychedelisch (RYB) – Farbwechsel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho spline 1</source>
        <translation>Psychedelisch (RYB) – Maskierung</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Posterisieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize slider 1</source>
        <translation>Posterisieren – Stufen</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Wachsmalerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint slider 1</source>
        <translation>Wachsmalerei – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint slider 2</source>
        <translation>Wachsmalerei – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint position 1</source>
        <translation>Wachsmalerei – Lichtrichtung</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags slider 1</source>
        <translation>Flaggen – Flagge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags slider 2</source>
        <translation>Flaggen – Stärke</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv slider 1</source>
        <translation>Motiv – Motiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv slider 2</source>
        <translation>Motiv – Stärke</translation>
    </message>
    <message>
        <source>Motiv (Hochformat)</source>
        <translation>Motiv (Hochformat)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv slider 1</source>
        <translation>Motiv (Hochformat) – Motiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv slider 2</source>
        <translation>Motiv (Hochformat) – Stärke</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Strahllänge</source>
        <translation>Strahllänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp slider 1</source>
        <translation>Warp – Strahllänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp slider 2</source>
        <translation>Warp – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp position 1</source>
        <translation>Warp – Zentrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp spline 1</source>
        <translation>Warp – Maskierung</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics slider 1</source>
        <translation>Plastik – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics slider 2</source>
        <translation>Plastik – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics position 1</source>
        <translation>Plastik – Lichtrichtung</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder slider 1</source>
        <translation>Rahmen – Weichheit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder slider 2</source>
        <translation>Rahmen – Breite</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder color 1</source>
        <translation>Rahmen – Rahmenfarbe</translation>
    </message>
    <message>
        <source>Schwarz Weiß</source>
        <translation>Schwarz Weiß</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite slider 1</source>
        <translation>Schwarz Weiß – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite slider 2</source>
        <translation>Schwarz Weiß – Schwelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite spline 1</source>
        <translation>Schwarz Weiß – Maskierung</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Farbsolarisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize slider 1</source>
        <translation>Farbsolarisation – Frequenz</translation>
    </message>
    <message>
        <source>Altern</source>
        <translation>Altern</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging slider 1</source>
        <translation>Altern – Alter</translation>
    </message>
    <message>
        <source>Körnungsmuster</source>
        <translation>Körnungsmuster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging slider 2</source>
        <translation>Altern – Körnungsmuster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging color 1</source>
        <translation>Altern – Tönungsfarbe</translation>
    </message>
    <message>
        <source>Sinus Plasma</source>
        <translation>Sinus Plasma</translation>
    </message>
    <message>
        <source>Amplitude Rot</source>
        <translation>Amplitude Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 1</source>
        <translation>Sinus Plasma – Amplitude Rot</translation>
    </message>
    <message>
        <source>Frequenz 1 Rot</source>
        <translation>Frequenz 1 Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 2</source>
        <translation>Sinus Plasma – Frequenz 1 Rot</translation>
    </message>
    <message>
        <source>Frequenz 2 Rot</source>
        <translation>Frequenz 2 Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 3</source>
        <translation>Sinus Plasma – Frequenz 2 Rot</translation>
    </message>
    <message>
        <source>Amplitude Grün</source>
        <translation>Amplitude Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 4</source>
        <translation>Sinus Plasma – Amplitude Grün</translation>
    </message>
    <message>
        <source>Frequenz 1 Grün</source>
        <translation>Frequenz 1 Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 5</source>
        <translation>Sinus Plasma – Frequenz 1 Grün</translation>
    </message>
    <message>
        <source>Frequenz 2 Grün</source>
        <translation>Frequenz 2 Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 6</source>
        <translation>Sinus Plasma – Frequenz 2 Grün</translation>
    </message>
    <message>
        <source>Amplitude Blau</source>
        <translation>Amplitude Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 7</source>
        <translation>Sinus Plasma – Amplitude Blau</translation>
    </message>
    <message>
        <source>Frequenz 1 Blau</source>
        <translation>Frequenz 1 Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 8</source>
        <translation>Sinus Plasma – Frequenz 1 Blau</translation>
    </message>
    <message>
        <source>Frequenz 2 Blau</source>
        <translation>Frequenz 2 Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 9</source>
        <translation>Sinus Plasma – Frequenz 2 Blau</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 1</source>
        <translation>Polygone – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 2</source>
        <translation>Polygone – Dichte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 3</source>
        <translation>Polygone – Wachs</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 4</source>
        <translation>Polygone – Form</translation>
    </message>
    <message>
        <source>Umriss</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 5</source>
        <translation>Polygone – Umriss</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 6</source>
        <translation>Polygone – Detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 7</source>
        <translation>Polygone – Toleranz</translation>
    </message>
    <message>
        <source>Umrissfarbe</source>
        <translation>Umrissfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize color 1</source>
        <translation>Polygone – Umrissfarbe</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset slider 1</source>
        <translation>Verschieben – Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset slider 2</source>
        <translation>Verschieben – Vertikal</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Vertikal Trapez</source>
        <translation>Vertikal Trapez</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 1</source>
        <translation>Trapez – Vertikal Trapez</translation>
    </message>
    <message>
        <source>Horizontal Trapez</source>
        <translation>Horizontal Trapez</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 2</source>
        <translation>Trapez – Horizontal Trapez</translation>
    </message>
    <message>
        <source>Vertikal Dehnung</source>
        <translation>Vertikal Dehnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 3</source>
        <translation>Trapez – Vertikal Dehnung</translation>
    </message>
    <message>
        <source>Horizontal Dehnung</source>
        <translation>Horizontal Dehnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 4</source>
        <translation>Trapez – Horizontal Dehnung</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror slider 1</source>
        <translation>Horizontal spiegeln – Spiegelung</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror position 1</source>
        <translation>Horizontal spiegeln – Achse</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror slider 1</source>
        <translation>Vertikal spiegeln – Spiegelung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror position 1</source>
        <translation>Vertikal spiegeln – Achse</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon slider 1</source>
        <translation>Horizont ausrichten – Neigung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon slider 2</source>
        <translation>Horizont ausrichten – Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon position 1</source>
        <translation>Horizont ausrichten – Zentrum</translation>
    </message>
    <message>
        <source>Bilderrahmen</source>
        <translation>Bilderrahmen</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame slider 1</source>
        <translation>Bilderrahmen – Bildgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame position 1</source>
        <translation>Bilderrahmen – Zentrum</translation>
    </message>
    <message>
        <source>Motivrahmen</source>
        <translation>Motivrahmen</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 1</source>
        <translation>Motivrahmen – Kacheln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 2</source>
        <translation>Motivrahmen – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 3</source>
        <translation>Motivrahmen – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 4</source>
        <translation>Motivrahmen – Helligkeit</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 5</source>
        <translation>Motivrahmen – Unschärfe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 6</source>
        <translation>Motivrahmen – Bildgröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 7</source>
        <translation>Motivrahmen – Reserve</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Vertikal Neigung</source>
        <translation>Vertikal Neigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 1</source>
        <translation>Perspektive – Vertikal Neigung</translation>
    </message>
    <message>
        <source>Horizontal Neigung</source>
        <translation>Horizontal Neigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 2</source>
        <translation>Perspektive – Horizontal Neigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 3</source>
        <translation>Perspektive – Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective position 1</source>
        <translation>Perspektive – Zentrum</translation>
    </message>
    <message>
        <source>Scherung</source>
        <translation>Scherung</translation>
    </message>
    <message>
        <source>Horizontal Scherung</source>
        <translation>Horizontal Scherung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 1</source>
        <translation>Scherung – Horizontal Scherung</translation>
    </message>
    <message>
        <source>Vertikal Scherung</source>
        <translation>Vertikal Scherung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 2</source>
        <translation>Scherung – Vertikal Scherung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 3</source>
        <translation>Scherung – Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor position 1</source>
        <translation>Scherung – Zentrum</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 1</source>
        <translation>Strecken – Horizontal Dehnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 2</source>
        <translation>Strecken – Vertikal Dehnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 3</source>
        <translation>Strecken – Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch position 1</source>
        <translation>Strecken – Zentrum</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 1</source>
        <translation>Magnet – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 2</source>
        <translation>Magnet – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 3</source>
        <translation>Magnet – Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet position 1</source>
        <translation>Magnet – Zentrum</translation>
    </message>
    <message>
        <source>Farbkanäle verschieben</source>
        <translation>Farbkanäle verschieben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 1</source>
        <translation>Farbkanäle verschieben – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 2</source>
        <translation>Farbkanäle verschieben – Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 3</source>
        <translation>Farbkanäle verschieben – Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 4</source>
        <translation>Farbkanäle verschieben – Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove position 1</source>
        <translation>Farbkanäle verschieben – Zentrum</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag slider 1</source>
        <translation>Airbag – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag slider 2</source>
        <translation>Airbag – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag position 1</source>
        <translation>Airbag – Zentrum</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Glasstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct slider 1</source>
        <translation>Glasstruktur – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct slider 2</source>
        <translation>Glasstruktur – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct position 1</source>
        <translation>Glasstruktur – Lichtrichtung</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Strudel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 1</source>
        <translation>Strudel – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 2</source>
        <translation>Strudel – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 3</source>
        <translation>Strudel – Zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl position 1</source>
        <translation>Strudel – Zentrum</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime slider 1</source>
        <translation>Jahreszeit – Jahreszeit</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 1</source>
        <translation>Blitz – Dicke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 2</source>
        <translation>Blitz – Intensität</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 3</source>
        <translation>Blitz – Verzweigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 4</source>
        <translation>Blitz – Aura</translation>
    </message>
    <message>
        <source>Zittern</source>
        <translation>Zittern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 5</source>
        <translation>Blitz – Zittern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 6</source>
        <translation>Blitz – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash line 1</source>
        <translation>Blitz – Verlauf</translation>
    </message>
    <message>
        <source>Blitzfarbe</source>
        <translation>Blitzfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash color 1</source>
        <translation>Blitz – Blitzfarbe</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 1</source>
        <translation>Feuer – Glättung</translation>
    </message>
    <message>
        <source>Flammenlänge</source>
        <translation>Flammenlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 2</source>
        <translation>Feuer – Flammenlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 3</source>
        <translation>Feuer – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 4</source>
        <translation>Feuer – Schärfe</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 5</source>
        <translation>Feuer – Wind</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulenz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 6</source>
        <translation>Feuer – Turbulenz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 7</source>
        <translation>Feuer – Reserve</translation>
    </message>
    <message>
        <source>Flammenfarbe</source>
        <translation>Flammenfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire color 1</source>
        <translation>Feuer – Flammenfarbe</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 1</source>
        <translation>Rauch – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 2</source>
        <translation>Rauch – Reserve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 3</source>
        <translation>Rauch – Dichte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 4</source>
        <translation>Rauch – Wind</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation>Auftrieb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 5</source>
        <translation>Rauch – Auftrieb</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 6</source>
        <translation>Rauch – Turbulenz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 7</source>
        <translation>Rauch – Variante</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Rauchfarbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke color 1</source>
        <translation>Rauch – Rauchfarbe</translation>
    </message>
    <message>
        <source>Weiches Kirlian Leuchten</source>
        <translation>Weiches Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 1</source>
        <translation>Weiches Kirlian Leuchten – Glättung</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 2</source>
        <translation>Weiches Kirlian Leuchten – Länge</translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation>Feldstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 3</source>
        <translation>Weiches Kirlian Leuchten – Feldstärke</translation>
    </message>
    <message>
        <source>Fließendes Kirlian Leuchten</source>
        <translation>Fließendes Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 1</source>
        <translation>Fließendes Kirlian Leuchten – Glättung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 2</source>
        <translation>Fließendes Kirlian Leuchten – Länge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 3</source>
        <translation>Fließendes Kirlian Leuchten – Feldstärke</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 1</source>
        <translation>Mond – Größe</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 2</source>
        <translation>Mond – Phase</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 3</source>
        <translation>Mond – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 4</source>
        <translation>Mond – Farbe</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 5</source>
        <translation>Mond – Halo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon position 1</source>
        <translation>Mond – Position</translation>
    </message>
    <message>
        <source>Blendenfleck</source>
        <translation>Blendenfleck</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 1</source>
        <translation>Blendenfleck – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 2</source>
        <translation>Blendenfleck – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 3</source>
        <translation>Blendenfleck – Form</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 4</source>
        <translation>Blendenfleck – Strahlen</translation>
    </message>
    <message>
        <source>Strahlstärke</source>
        <translation>Strahlstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 5</source>
        <translation>Blendenfleck – Strahlstärke</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare position 1</source>
        <translation>Blendenfleck – Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare color 1</source>
        <translation>Blendenfleck – Lichtfarbe</translation>
    </message>
    <message>
        <source>Linsenleuchten</source>
        <translation>Linsenleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 1</source>
        <translation>Linsenleuchten – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 2</source>
        <translation>Linsenleuchten – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 3</source>
        <translation>Linsenleuchten – Form</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 4</source>
        <translation>Linsenleuchten – Strahlen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 5</source>
        <translation>Linsenleuchten – Strahlstärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow position 1</source>
        <translation>Linsenleuchten – Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow color 1</source>
        <translation>Linsenleuchten – Lichtfarbe</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 1</source>
        <translation>Regen – Dichte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 2</source>
        <translation>Regen – Länge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 3</source>
        <translation>Regen – Neigung</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 4</source>
        <translation>Regen – Transparenz</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 1</source>
        <translation>Schnee – Dichte</translation>
    </message>
    <message>
        <source>Flockengröße</source>
        <translation>Flockengröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 2</source>
        <translation>Schnee – Flockengröße</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 3</source>
        <translation>Schnee – Helligkeit</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 1</source>
        <translation>Regenbogen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 2</source>
        <translation>Regenbogen – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 3</source>
        <translation>Regenbogen – Bandbreite</translation>
    </message>
    <message>
        <source>Linkes Ende</source>
        <translation>Linkes Ende</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 4</source>
        <translation>Regenbogen – Linkes Ende</translation>
    </message>
    <message>
        <source>Rechtes Ende</source>
        <translation>Rechtes Ende</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 5</source>
        <translation>Regenbogen – Rechtes Ende</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen position 1</source>
        <translation>Regenbogen – Position</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 1</source>
        <translation>Polarlicht – Helligkeit</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 2</source>
        <translation>Polarlicht – Höhe</translation>
    </message>
    <message>
        <source>Welligkeit</source>
        <translation>Welligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 3</source>
        <translation>Polarlicht – Welligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 4</source>
        <translation>Polarlicht – Variante</translation>
    </message>
    <message>
        <source>Grundlinie</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight line 1</source>
        <translation>Polarlicht – Grundlinie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight color 1</source>
        <translation>Polarlicht – Farbe</translation>
    </message>
    <message>
        <source>Flächenmalerei</source>
        <translation>Flächenmalerei</translation>
    </message>
    <message>
        <source>Pfadlänge</source>
        <translation>Pfadlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting slider 1</source>
        <translation>Flächenmalerei – Pfadlänge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting slider 2</source>
        <translation>Flächenmalerei – Toleranz</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Lichtrand</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 1</source>
        <translation>Lichtrand – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 2</source>
        <translation>Lichtrand – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 3</source>
        <translation>Lichtrand – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 4</source>
        <translation>Lichtrand – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 5</source>
        <translation>Lichtrand – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 6</source>
        <translation>Lichtrand – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 7</source>
        <translation>Lichtrand – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder spline 1</source>
        <translation>Lichtrand – Maskierung</translation>
    </message>
    <message>
        <source>Fehlbelichtung</source>
        <translation>Fehlbelichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 1</source>
        <translation>Fehlbelichtung – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 2</source>
        <translation>Fehlbelichtung – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 3</source>
        <translation>Fehlbelichtung – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 4</source>
        <translation>Fehlbelichtung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 5</source>
        <translation>Fehlbelichtung – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 6</source>
        <translation>Fehlbelichtung – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 7</source>
        <translation>Fehlbelichtung – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure spline 1</source>
        <translation>Fehlbelichtung – Maskierung</translation>
    </message>
    <message>
        <source>Bokeh Leuchten</source>
        <translation>Bokeh Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 1</source>
        <translation>Bokeh Leuchten – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 2</source>
        <translation>Bokeh Leuchten – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 3</source>
        <translation>Bokeh Leuchten – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 4</source>
        <translation>Bokeh Leuchten – Drehung</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 5</source>
        <translation>Bokeh Leuchten – Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 6</source>
        <translation>Bokeh Leuchten – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 7</source>
        <translation>Bokeh Leuchten – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 8</source>
        <translation>Bokeh Leuchten – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow spline 1</source>
        <translation>Bokeh Leuchten – Maskierung</translation>
    </message>
    <message>
        <source>Bokeh Herzen</source>
        <translation>Bokeh Herzen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 1</source>
        <translation>Bokeh Herzen – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 2</source>
        <translation>Bokeh Herzen – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 3</source>
        <translation>Bokeh Herzen – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 4</source>
        <translation>Bokeh Herzen – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 5</source>
        <translation>Bokeh Herzen – Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 6</source>
        <translation>Bokeh Herzen – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 7</source>
        <translation>Bokeh Herzen – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 8</source>
        <translation>Bokeh Herzen – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow spline 1</source>
        <translation>Bokeh Herzen – Maskierung</translation>
    </message>
    <message>
        <source>Bokeh Sterne</source>
        <translation>Bokeh Sterne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 1</source>
        <translation>Bokeh Sterne – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 2</source>
        <translation>Bokeh Sterne – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 3</source>
        <translation>Bokeh Sterne – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 4</source>
        <translation>Bokeh Sterne – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 5</source>
        <translation>Bokeh Sterne – Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 6</source>
        <translation>Bokeh Sterne – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 7</source>
        <translation>Bokeh Sterne – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 8</source>
        <translation>Bokeh Sterne – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow spline 1</source>
        <translation>Bokeh Sterne – Maskierung</translation>
    </message>
    <message>
        <source>Neonröhren</source>
        <translation>Neonröhren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 1</source>
        <translation>Neonröhren – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 2</source>
        <translation>Neonröhren – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 3</source>
        <translation>Neonröhren – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 4</source>
        <translation>Neonröhren – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 5</source>
        <translation>Neonröhren – Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 6</source>
        <translation>Neonröhren – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 7</source>
        <translation>Neonröhren – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 8</source>
        <translation>Neonröhren – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights spline 1</source>
        <translation>Neonröhren – Maskierung</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Doppelbelichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 1</source>
        <translation>Doppelbelichtung – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 2</source>
        <translation>Doppelbelichtung – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 3</source>
        <translation>Doppelbelichtung – Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 4</source>
        <translation>Doppelbelichtung – Sättigung</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble position 1</source>
        <translation>Doppelbelichtung – Ausschnitt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble spline 1</source>
        <translation>Doppelbelichtung – Maskierung</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Filmrahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe slider 1</source>
        <translation>Filmrahmen – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe slider 2</source>
        <translation>Filmrahmen – Stärke</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 1</source>
        <translation>Projektion – Variante</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 2</source>
        <translation>Projektion – Anteil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 3</source>
        <translation>Projektion – Vergrößerung</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 4</source>
        <translation>Projektion – Umkehren</translation>
    </message>
    <message>
        <source>Strukturvignette</source>
        <translation>Strukturvignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 1</source>
        <translation>Strukturvignette – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 2</source>
        <translation>Strukturvignette – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 3</source>
        <translation>Strukturvignette – Verlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette position 1</source>
        <translation>Strukturvignette – Zentrum</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Stoffstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 1</source>
        <translation>Stoffstruktur – Variante</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 2</source>
        <translation>Stoffstruktur – Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 3</source>
        <translation>Stoffstruktur – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 4</source>
        <translation>Stoffstruktur – Verschiebung</translation>
    </message>
    <message>
        <source>Leinenstruktur</source>
        <translation>Leinenstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 1</source>
        <translation>Leinenstruktur – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 2</source>
        <translation>Leinenstruktur – Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 3</source>
        <translation>Leinenstruktur – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 4</source>
        <translation>Leinenstruktur – Verschiebung</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Risse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 1</source>
        <translation>Risse – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 2</source>
        <translation>Risse – Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 3</source>
        <translation>Risse – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 4</source>
        <translation>Risse – Verschiebung</translation>
    </message>
    <message>
        <source>Papierstruktur</source>
        <translation>Papierstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 1</source>
        <translation>Papierstruktur – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 2</source>
        <translation>Papierstruktur – Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 3</source>
        <translation>Papierstruktur – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper color 1</source>
        <translation>Papierstruktur – Tönungsfarbe</translation>
    </message>
    <message>
        <source>Metallstruktur</source>
        <translation>Metallstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 1</source>
        <translation>Metallstruktur – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 2</source>
        <translation>Metallstruktur – Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 3</source>
        <translation>Metallstruktur – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 4</source>
        <translation>Metallstruktur – Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal position 1</source>
        <translation>Metallstruktur – Lichtrichtung</translation>
    </message>
    <message>
        <source>Wellenstruktur</source>
        <translation>Wellenstruktur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 1</source>
        <translation>Wellenstruktur – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 2</source>
        <translation>Wellenstruktur – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 3</source>
        <translation>Wellenstruktur – Verschiebung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave position 1</source>
        <translation>Wellenstruktur – Lichtrichtung</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 1</source>
        <translation>Puzzle – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 2</source>
        <translation>Puzzle – Skalierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 3</source>
        <translation>Puzzle – Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle position 1</source>
        <translation>Puzzle – Lichtrichtung</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Lichtfenster</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 1</source>
        <translation>Lichtfenster – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 2</source>
        <translation>Lichtfenster – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 3</source>
        <translation>Lichtfenster – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 4</source>
        <translation>Lichtfenster – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 5</source>
        <translation>Lichtfenster – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow spline 1</source>
        <translation>Lichtfenster – Maskierung</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 1</source>
        <translation>Laser – Variante</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 2</source>
        <translation>Laser – Größe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 3</source>
        <translation>Laser – Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 4</source>
        <translation>Laser – Intensität</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 5</source>
        <translation>Laser – Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 6</source>
        <translation>Laser – Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 7</source>
        <translation>Laser – Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser spline 1</source>
        <translation>Laser – Maskierung</translation>
    </message>
    <message>
        <source>Maske - Vignette (exponentiell)</source>
        <translation>Maske - Vignette (exponentiell)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 1</source>
        <translation>Maske - Vignette (exponentiell) – Radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 2</source>
        <translation>Maske - Vignette (exponentiell) – Form</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 3</source>
        <translation>Maske - Vignette (exponentiell) – Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 4</source>
        <translation>Maske - Vignette (exponentiell) – Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette position 1</source>
        <translation>Maske - Vignette (exponentiell) – Position</translation>
    </message>
    <message>
        <source>Maske - KI Tiefenkarte</source>
        <translation>Maske - KI Tiefenkarte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 1</source>
        <translation>Maske - KI Tiefenkarte – Tiefe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 2</source>
        <translation>Maske - KI Tiefenkarte – Maske glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 3</source>
        <translation>Maske - KI Tiefenkarte – Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 4</source>
        <translation>Maske - KI Tiefenkarte – Maske anzeigen</translation>
    </message>
    <message>
        <source>Maske - KI Himmel</source>
        <translation>Maske - KI Himmel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 1</source>
        <translation>Maske - KI Himmel – Stärke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 2</source>
        <translation>Maske - KI Himmel – Maske glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 3</source>
        <translation>Maske - KI Himmel – Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 4</source>
        <translation>Maske - KI Himmel – Maske anzeigen</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal Amplitude</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal Frequenz</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertikal Amplitude</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertikal Frequenz</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>3D-Maske %1</source>
        <translation>3D-Maske %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Alle belegte Maske aktivieren</translation>
    </message>
    <message>
        <source>Automatisches Seitenverhältnis</source>
        <translation>Automatisches Seitenverhältnis</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Bildmaske %1</source>
        <translation>Bildmaske %1</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Effekt %1</source>
        <translation>Effekt %1</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Farbfilter %1</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Kolorieren %1</source>
        <translation>Kolorieren %1</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Nur diese Maske aktivieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Position Anfang</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Position Ende</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Position Hoch</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Position Runter</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Skalierung horizontal</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Skalierung vertikal</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Verschiebung horizontal</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Verschiebung vertikal</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Das Bild kann nicht gelesen werden:</source>
        <translation>Das Bild kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>Malerei</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Bild als Textur laden</source>
        <translation>Bild als Textur laden</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Texturdatenbank, die Texturen bleiben unverändert: %1</source>
        <translation>Die Datei ist keine lesbare Texturdatenbank, die Texturen bleiben unverändert: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geschrieben werden: %1</source>
        <translation>Die Texturdatenbank konnte nicht geschrieben werden: %1</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Textur als Bild speichern</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Texturdatenbank …</source>
        <translation>Texturdatenbank …</translation>
    </message>
    <message>
        <source>Texturfunktionen</source>
        <translation>Texturfunktionen</translation>
    </message>
</context>
<context>
    <name>GUI::CDialogPrompt</name>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Die Dateiendung "%1" ist unbekannt. Bitte wählen Sie einen Dateityp oder eine seiner Endungen.</source>
        <translation>Die Dateiendung "%1" ist unbekannt. Bitte wählen Sie einen Dateityp oder eine seiner Endungen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>filmtypes_vexo.xml</name>
    <message>
        <source>Kein Filmtyp</source>
        <translation>Kein Filmtyp</translation>
    </message>
    <message>
        <source>Farbnegativ 100</source>
        <translation>Farbnegativ 100</translation>
    </message>
    <message>
        <source>Farbnegativ 400</source>
        <translation>Farbnegativ 400</translation>
    </message>
    <message>
        <source>Diafilm 50</source>
        <translation>Diafilm 50</translation>
    </message>
    <message>
        <source>Diafilm 100 warm</source>
        <translation>Diafilm 100 warm</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Sofortbild</translation>
    </message>
    <message>
        <source>Verblasst 70er</source>
        <translation>Verblasst 70er</translation>
    </message>
    <message>
        <source>Kinofilm</source>
        <translation>Kinofilm</translation>
    </message>
    <message>
        <source>Schwarzweiß 100</source>
        <translation>Schwarzweiß 100</translation>
    </message>
    <message>
        <source>Schwarzweiß 400</source>
        <translation>Schwarzweiß 400</translation>
    </message>
    <message>
        <source>Schwarzweiß 3200</source>
        <translation>Schwarzweiß 3200</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
</context>
</TS>
