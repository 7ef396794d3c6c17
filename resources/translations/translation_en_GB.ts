<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vexo Lumora Projektdatei</source>
        <translation>Vexo Lumora project file</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split: enlargement left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split: original left, enlargement right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: enlargement left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original left, enlargement right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Smooth (bilinear) display</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview of the whole image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Magnification (arrow keys)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier around the cursor</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the cursor</translation>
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
        <translation>Enlarged</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_Vexo</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <translation>Discard the enlargement; nothing is saved</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Accept the enlargement and save it (Enter)</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens this overview in the web browser.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW module</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Algorithm browser</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Correction window</translation>
    </message>
    <message>
        <source>Category [ColorModule]</source>
        <translation>Colour module</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result in external editor</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Print result image</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW module</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows this window at every start of the program.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Compare view</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Time</translation>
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
        <translation>Image size</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Vexo Lumora Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Welcome to Vexo&lt;/h2&gt;&lt;p&gt;Open a photo with “File › Load image…” or drop it onto the window. Open projects with Ctrl+O and save them with Ctrl+Shift+S; “Information › Shortcut Window…” lists every shortcut.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Home page&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Diese Funktion ist in dieser Version noch nicht verfügbar.</source>
        <translation>This function is not available in this version yet.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Für diese Ausgabe ist keine Homepage eingestellt.</source>
        <translation>No homepage is set for this edition.</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Could not check whether a new version is available.</translation>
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
        <translation>Credits</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Die Entwickler von Vexo</source>
        <translation>The Vexo developers</translation>
    </message>
    <message>
        <source>Dieses Programm verwendet:</source>
        <translation>This program uses:</translation>
    </message>
    <message>
        <source>Die Komponenten stehen unter diesen Lizenzen:</source>
        <translation>The components are licensed as follows:</translation>
    </message>
    <message>
        <source>Bedienoberfläche, Bilder und Netzwerk</source>
        <translation>User interface, images and network</translation>
    </message>
    <message>
        <source>Lesen und Schreiben der Bilddateien</source>
        <translation>Reading and writing image files</translation>
    </message>
    <message>
        <source>RAW-Dateien der Kameras (über FreeImage)</source>
        <translation>Camera RAW files (through FreeImage)</translation>
    </message>
    <message>
        <source>JPEG-Fotos</source>
        <translation>JPEG photos</translation>
    </message>
    <message>
        <source>TIFF-Dateien und Texturen</source>
        <translation>TIFF files and textures</translation>
    </message>
    <message>
        <source>Komprimierte Projektdaten</source>
        <translation>Compressed project data</translation>
    </message>
    <message>
        <source>Berechnung auf der Grafikkarte, wenn eine OpenCL-Laufzeit installiert ist</source>
        <translation>Computing on the graphics card when an OpenCL runtime is installed</translation>
    </message>
    <message>
        <source>Umwandeln von Videos, als eigenes Programm aufgerufen, wenn installiert</source>
        <translation>Converting videos, run as a separate program when installed</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Icons</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Programme</source>
        <translation>Programs</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fotos vergrößern und verbessern</source>
        <translation>Enlarge and enhance photos</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Color Adjust Window</source>
        <translation>Colour module</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Target hue</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Target saturation</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Target brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre of the hue range the layer selects</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colours are moved to</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre of the saturation range the layer selects</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation of the selected colours</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Darker colours are selected less strongly</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Brightness of the selected colours</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Target parameters</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Selection softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Saturation contrast</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Brightness contrast</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Paste layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Replace this layer with the copied data?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Reset the colour settings of this layer?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Copy the source colour to the target?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Target colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Open or close the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Switch the layer on or off</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the source colour in the image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the target colour on the colour wheel</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Delete the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Move the layer up</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Move the layer down</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copy the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Paste the copied layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Show the mask of the changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Save the mask of the changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Drag the selection on the colour ring</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Show or hide the source colour sliders</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Soft transition at the edge of the selection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Use the source colour as target colour</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Saturation contrast within the selection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Brightness contrast within the selection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Reset the layer's colour settings</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Add Layer</source>
        <translation>Add layer</translation>
    </message>
    <message>
        <source>Save Layer Settings</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Load Layer Settings</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Add a colour layer (at most 10)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Save every layer to a file</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Load layers from a file</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Delete this layer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>My layers</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Replace the existing layers?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layers (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Color Adjust Window Radar Control Title</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar Control</source>
        <translation>Click or drag to move the visible part</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Show the image at actual size</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Magnification of the image view</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>Color Adjust Window Histogramm Title</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Histogramm</source>
        <translation>Histogram of the result</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer (RGB)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer (HSL)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Color Adjust Window Display Controls Title</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Display Controls</source>
        <translation>Settings of the image view</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recompute the result while dragging on the colour ring</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Colour of the mask of changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Show areas that cannot be picked in white instead of black</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <translation>Close the colour module and keep the result</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>ColorModule Title</source>
        <translation>Colour module</translation>
    </message>
    <message>
        <source>ColorModule </source>
        <translation>Colour module</translation>
    </message>
    <message>
        <source>tooltip ColorModule </source>
        <translation>Open the colour module: change chosen colours of the image</translation>
    </message>
    <message>
        <source>tooltip ColorModule</source>
        <translation>Move chosen colours with colour layers</translation>
    </message>
    <message>
        <source>tooltip ColorModule an/aus</source>
        <translation>Switch the colour module on or off</translation>
    </message>
</context>
</TS>
