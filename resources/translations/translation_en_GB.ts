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
    <message>
        <source>Belichtungsreihe/HDR-Fusion</source>
        <translation>Exposure series/HDR fusion</translation>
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
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>The text size of the report.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Ends the benchmark and closes the window.</translation>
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
        <translation>Structure lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extracting details</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget vexo</source>
        <translation>&lt;H3&gt;HDR algorithms&lt;/H3&gt;&lt;p&gt;Choose here how the exposure series becomes one image: HDR presets with the fusion operator and its parameters.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: inside &amp; outside</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Gradientengröße</source>
        <translation>Gradient size</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradient floor</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>The HDR dynamics optimisation is best run in preview mode. Switch it on for the optimisation?</translation>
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
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch off automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really clear the current weights and switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really clear the current weights and switch off ghost removal?</translation>
    </message>
    <message>
        <source>Fusion HDR-Sums Groupbox</source>
        <translation>HDR sums</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>local threshold bitmaps</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama (360°)</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>DeGhostGradient Benutzer</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>DeGhostGradient Vollständig</source>
        <translation>Whole image</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (intensiv)</source>
        <translation>Lower part (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (mittel)</source>
        <translation>Lower part (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Unterer Bildbereich (gering)</source>
        <translation>Lower part (slight)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (intensiv)</source>
        <translation>Upper part (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (mittel)</source>
        <translation>Upper part (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Oberer Bildbereich (gering)</source>
        <translation>Upper part (slight)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (intensiv)</source>
        <translation>Left part (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (mittel)</source>
        <translation>Left part (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Linker Bildbereich (gering)</source>
        <translation>Left part (slight)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (intensiv)</source>
        <translation>Right part (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (mittel)</source>
        <translation>Right part (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Rechter Bildbereich (gering)</source>
        <translation>Right part (slight)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (intensiv)</source>
        <translation>Centre (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (mittel)</source>
        <translation>Centre (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Zentraler Bildbereich (gering)</source>
        <translation>Centre (slight)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (intensiv)</source>
        <translation>Edges (strong)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (mittel)</source>
        <translation>Edges (medium)</translation>
    </message>
    <message>
        <source>DeGhostGradient Bildrand (gering)</source>
        <translation>Edges (slight)</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset AI01 scharf</source>
        <translation>AI01 sharp</translation>
    </message>
    <message>
        <source>HDR Preset AI01 normal</source>
        <translation>AI01 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI01 weich</source>
        <translation>AI01 soft</translation>
    </message>
    <message>
        <source>HDR Preset AI01 sehr weich</source>
        <translation>AI01 very soft</translation>
    </message>
    <message>
        <source>HDR Preset AI02 scharf</source>
        <translation>AI02 sharp</translation>
    </message>
    <message>
        <source>HDR Preset AI02 normal</source>
        <translation>AI02 normal</translation>
    </message>
    <message>
        <source>HDR Preset AI02 weich</source>
        <translation>AI02 soft</translation>
    </message>
    <message>
        <source>HDR Preset AI02 sehr weich</source>
        <translation>AI02 very soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM soft</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>An HDR preset sets the fusion operator and its parameters in one step.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the chosen operator.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>The HDR fusion method.</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-bit HDR (discrete fusion)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-bit ultra HDR (integral fusion)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The integral fusion's metric for the subject.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Discrete or integral fusion.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums Groupbox</source>
        <translation>Multiple HDR sums.</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x3</source>
        <translation>HDR sum x3</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x5</source>
        <translation>HDR sum x5</translation>
    </message>
    <message>
        <source>tooltip Fusion HDR-Sums x7</source>
        <translation>HDR sum x7</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusion Razor Sharp</source>
        <translation>Razor-sharp HDR fusion</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Automatic removal of ghosts from moving subjects.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Local threshold bitmaps for ghost removal.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>The kind of subject for the local threshold bitmaps.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost removal.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>The left and right edges meet (360° panorama).</translation>
    </message>
    <message>
        <source>Tooltip DeGhostGradientResetButton</source>
        <translation>Reset the gradient</translation>
    </message>
    <message>
        <source>DeGhost Gradient ComboBox</source>
        <translation>Where in the picture the ghost removal works.</translation>
    </message>
    <message>
        <source>tooltip m_pDeGhostGradientLabel</source>
        <translation>Gradient preview: bright where the removal works fully.</translation>
    </message>
    <message>
        <source>RAW DeGhost Gradient Slider</source>
        <translation>Size of the gradient.</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>Lower limit of the gradient.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Invert the depth map</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smoothing of the depth map</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion of the depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Save the depth map as an image</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression of the HDR dynamics</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Optimise the dynamics for high contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Set the dynamics optimally</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compress the dynamics strongly</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Curve of the dynamics compression</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the HDR image</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and hand over to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand over to Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand over to Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Quit without handing over</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Vertical middle</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Horizontal middle</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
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
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the fusion</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Adjustment against halos</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Noise reduction of the HDR image</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Night or daylight</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smoothing of the weights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Weighted average of the exposures</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Reset the view</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatic tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image browser</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how images are grouped</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also process the images in subfolders</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copies the files under new names instead of processing images</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Each run of # becomes a number: first the series, then the image</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Reset the name mask</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete the original files</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Deletes each source file once it has been copied</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>One subfolder per series</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Creates a folder named after each series</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>All images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Process only files of this type</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Only files whose name contains this text; starting with /: whose name begins with it</translation>
    </message>
    <message>
        <source>Bildgroesse:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>tooltip Größenfilter wählen</source>
        <translation>Process only images of this size</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>PP Voreinstellung Vexo:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Preset applied to every series</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>The series found; only ticked ones are processed</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close the window without processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Process every ticked series</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the browser</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source and target folders...</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Loading the images of the folder...</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 Pixel&lt;br/&gt;</source>
        <translation>Resolution: %1 x %2 pixels&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creating previews of the images found...</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the images or start processing</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>File re-sorting is on: start copies the files under new names.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Webp 8-Bit (*.webp)</source>
        <translation>WebP 8-bit (*.webp)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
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
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Sizefilter: alle Groessen</source>
        <translation>all sizes</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 1 Megapixel</source>
        <translation>under 1 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5 Megapixel</source>
        <translation>under 5 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10 Megapixel</source>
        <translation>under 10 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 25 Megapixel</source>
        <translation>under 25 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50 Megapixel</source>
        <translation>under 50 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100 Megapixel</source>
        <translation>under 100 megapixels</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 1 Megapixel</source>
        <translation>1 megapixels or more</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5 Megapixel</source>
        <translation>5 megapixels or more</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10 Megapixel</source>
        <translation>10 megapixels or more</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 25 Megapixel</source>
        <translation>25 megapixels or more</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50 Megapixel</source>
        <translation>50 megapixels or more</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100 Megapixel</source>
        <translation>100 megapixels or more</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (breiter als hoch)</source>
        <translation>Landscape (wider than high)</translation>
    </message>
    <message>
        <source>Sizefilter: Landscape (2:1 oder breiter)</source>
        <translation>Landscape (2:1 or wider)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (hoeher als breit)</source>
        <translation>Portrait (higher than wide)</translation>
    </message>
    <message>
        <source>Sizefilter: Portrait (1:2 oder hoeher)</source>
        <translation>Portrait (1:2 or higher)</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 5cm bei 300dpi</source>
        <translation>shorter side under 5 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 10cm bei 300dpi</source>
        <translation>shorter side under 10 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 20cm bei 300dpi</source>
        <translation>shorter side under 20 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 30cm bei 300dpi</source>
        <translation>shorter side under 30 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 40cm bei 300dpi</source>
        <translation>shorter side under 40 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 50cm bei 300dpi</source>
        <translation>shorter side under 50 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 60cm bei 300dpi</source>
        <translation>shorter side under 60 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 80cm bei 300dpi</source>
        <translation>shorter side under 80 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: kleiner als 100cm bei 300dpi</source>
        <translation>shorter side under 100 cm at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 5cm bei 300dpi</source>
        <translation>shorter side 5 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 10cm bei 300dpi</source>
        <translation>shorter side 10 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 20cm bei 300dpi</source>
        <translation>shorter side 20 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 30cm bei 300dpi</source>
        <translation>shorter side 30 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 40cm bei 300dpi</source>
        <translation>shorter side 40 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 50cm bei 300dpi</source>
        <translation>shorter side 50 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 60cm bei 300dpi</source>
        <translation>shorter side 60 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 80cm bei 300dpi</source>
        <translation>shorter side 80 cm or more at 300 dpi</translation>
    </message>
    <message>
        <source>Sizefilter: groesser als 100cm bei 300dpi</source>
        <translation>shorter side 100 cm or more at 300 dpi</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>done</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>remaining time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The series could not be loaded.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Stopping</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe vexo</source>
        <translation>Series found: ticked it is processed, a double-click on the preview opens it</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe vexo Browser</source>
        <translation>Series found: a double-click on the preview opens it</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade between the frames</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Share of the weight map in the picture</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the defaults</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the player</translation>
    </message>
</context>
</TS>
