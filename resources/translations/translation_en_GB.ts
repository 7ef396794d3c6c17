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
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <comment>body</comment>
        <translation>A dividing line splits the view; drag it to compare the enlargement and the original at the same place.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split: original left, enlargement right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <comment>body</comment>
        <translation>A dividing line splits the view with the sides swapped; drag it to compare both at the same place.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: enlargement left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <comment>body</comment>
        <translation>Shows the same part of the picture twice side by side, enlarged on the left and the original on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original left, enlargement right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <comment>body</comment>
        <translation>Shows the same part of the picture twice side by side, the original on the left and enlarged on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Smooth (bilinear) display</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <comment>body</comment>
        <translation>Smooths the display when zoomed; when off you see the single pixels. The saved enlargement does not change.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview of the whole image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <comment>body</comment>
        <translation>Shows a small overview in which a frame marks the part of the picture you are looking at.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <comment>body</comment>
        <translation>Shows a magnifier while you move the mouse, enlarging the place under the pointer.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Magnification (arrow keys)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <comment>body</comment>
        <translation>How strongly the magnifier enlarges; the arrow keys change it while you look too.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier around the cursor</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <comment>body</comment>
        <translation>The magnifier lies over the pointer, its centre on the enlarged place.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the cursor</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <comment>body</comment>
        <translation>The magnifier stands beside the pointer, so that it does not hide the place beneath.</translation>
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
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <comment>body</comment>
        <translation>Closes the comparison and throws the calculated enlargement away; Escape does the same.</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Accept the enlargement and save it (Enter)</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <comment>body</comment>
        <translation>Closes the comparison and lets the program save the enlargement; the Enter key does the same.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Show GPS position on the map</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the master image's capture position in a web map in the browser</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical split line: before on the left, after on the right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <comment>body</comment>
        <translation>Splits the comparison with a vertical line that you move with the mouse.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal split line: before above, after below</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <comment>body</comment>
        <translation>Splits the comparison with a horizontal line that you move with the mouse.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal split line from top right to bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <comment>body</comment>
        <translation>Splits the comparison with a slanting line from the top right to the bottom left corner, which you move with the mouse.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal split line from top left to bottom right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <comment>body</comment>
        <translation>Splits the comparison with a slanting line from the top left to the bottom right corner, which you move with the mouse.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the sides of before and after</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <comment>body</comment>
        <translation>Swaps on which side of the dividing line the before and after pictures stand.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Luminance marking on or off</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <comment>body</comment>
        <translation>Marks places in the comparison by their brightness, so that you see where shadows and highlights change.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marks luminances near the thresholds, between them or outside them</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <comment>body</comment>
        <translation>Chooses which places are marked: near the thresholds, between them or outside them.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper luminance threshold: drag the markers, double-click resets</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <comment>body</comment>
        <translation>The two markers set the brightness range the marking asks about.</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all areas</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Really delete all areas?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected area: from diamond through ellipse to rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <comment>body</comment>
        <translation>Shapes the selected area: to the left it becomes a diamond, in the middle an ellipse, to the right a rectangle.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Edge of the selected area: soft to sharp</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <comment>body</comment>
        <translation>Sets how softly the effect fades out at the edge of the selected area: gradually to the left, with a hard edge to the right.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Strength of the effect in the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <comment>body</comment>
        <translation>How strongly the effect acts in the selected area, from not at all to fully.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all areas of this effect</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <comment>body</comment>
        <translation>Removes every area of this effect; it then acts on the whole picture again.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add an area in which the effect acts</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <comment>body</comment>
        <translation>Places a new area in the picture in which the effect acts; drag it into place and size.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add an area in which the effect is taken back</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <comment>body</comment>
        <translation>Places a new area in the picture in which the effect does not act; drag it into place and size.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Invert the selected area (adding or subtracting)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <comment>body</comment>
        <translation>Turns the selected area from one in which the effect acts into one in which it does not, and back.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <comment>body</comment>
        <translation>Makes a copy of the selected area with the same shape and strength, which you then move.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <comment>body</comment>
        <translation>Removes the selected area; the effect acts there again as it did without it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Invert all areas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <comment>body</comment>
        <translation>Reverses every area of this effect: where it acted it no longer acts, and the other way round.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show the markers only</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <comment>body</comment>
        <translation>Hides the areas and shows only their handles, so that you see the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Show the selected area in the picture</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <comment>body</comment>
        <translation>Draws only the selected area, with its soft edge, into the picture.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Show all areas in the picture</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <comment>body</comment>
        <translation>Draws every area of this effect, with their soft edges, into the picture.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <comment>body</comment>
        <translation>Selects the next area of this effect, to edit it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <comment>body</comment>
        <translation>Selects the previous area of this effect, to edit it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the editor; the areas are already applied</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <comment>body</comment>
        <translation>Closes the window; the areas stay as you placed them.</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Keep the image proportions</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Own ratio A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 4.5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Half-frame 35 mm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Golden section</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Large postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Large US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Reset the selection to the format's default</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <comment>body</comment>
        <translation>Sets the frame to the largest area the chosen aspect ratio allows in the picture.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Aspect ratio of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <comment>body</comment>
        <translation>Picks a fixed aspect ratio such as 3:2 or 16:9 that the frame keeps while you drag it, or a free or your own one.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Own ratio: width</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <comment>body</comment>
        <translation>The width of your own aspect ratio, such as 5 for 5:4.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Own ratio: height</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <comment>body</comment>
        <translation>The height of your own aspect ratio, such as 4 for 5:4.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Crop from the centre: opposite edges move along</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <comment>body</comment>
        <translation>When on, the frame's centre stays in place while you drag: you pull one edge and the opposite one follows.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <comment>body</comment>
        <translation>Shows the frame without guides.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Golden section guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <comment>body</comment>
        <translation>Divides the frame by the golden section, about 5:3; place the subject's main lines on the guides.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Rule of thirds guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <comment>body</comment>
        <translation>Divides the frame into thirds; place the horizon and the main subject on the lines or where they cross.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <comment>body</comment>
        <translation>Draws a golden spiral into the frame; the main subject looks balanced at its inner end.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mark the centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <comment>body</comment>
        <translation>Draws a cross at the centre of the frame, to line the subject up with.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirror the spiral horizontally</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <comment>body</comment>
        <translation>Mirrors the golden spiral from left to right, so that its centre lies on the other side.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirror the spiral vertically</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <comment>body</comment>
        <translation>Mirrors the golden spiral from top to bottom, so that its centre lies on the other side.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in pixels</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <comment>body</comment>
        <translation>Width and height of the crop in pixels of the original.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Reset crop, format and guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <comment>body</comment>
        <translation>Removes the frame and sets the aspect ratio and guides back to their starting values.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Take the crop and save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <comment>body</comment>
        <translation>Crops the picture to the chosen part and saves the result.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop every image of the series to the selection</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <comment>body</comment>
        <translation>Every picture of the loaded series is cut to the frame; available only once a frame has been drawn.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Close without cropping</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <comment>body</comment>
        <translation>Closes the window; the picture stays as it was.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Leave the series as it is</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <comment>body</comment>
        <translation>Closes the window without cropping any picture of the series.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Subtitle in the picture</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <comment>body</comment>
        <translation>The text the program writes into the crop as a subtitle; when empty the picture stays without text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Darkened box behind the text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <comment>body</comment>
        <translation>Puts a darkened box behind the subtitle, so that it stays readable on bright parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <comment>body</comment>
        <translation>Writes the subtitle in small letters.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <comment>body</comment>
        <translation>Writes the subtitle in medium letters.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <comment>body</comment>
        <translation>Writes the subtitle in large letters.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <comment>body</comment>
        <translation>Puts the subtitle at the bottom edge of the crop.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text at the top</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <comment>body</comment>
        <translation>Puts the subtitle at the top edge of the crop.</translation>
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
        <source>Tooltip im Browser öffnen</source>
        <comment>body</comment>
        <translation>Opens the overview as a page in the web browser, where you can search or print it.</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <comment>body</comment>
        <translation>Closes the overview of keyboard shortcuts.</translation>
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
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move the correction left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move the correction right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move the correction up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move the correction down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Previous correction</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Next correction</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Corrections on or off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New correction</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete the selected correction</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger correction</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller correction</translation>
    </message>
    <message>
        <source>[ColorModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[ColorModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[ColorModule]zoom1To1</source>
        <translation>Actual size (1:1)</translation>
    </message>
    <message>
        <source>[ColorModule]newLayer</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>[ColorModule]deleteLayer</source>
        <translation>Delete the layer</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer1</source>
        <translation>Open layer 1</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer2</source>
        <translation>Open layer 2</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer3</source>
        <translation>Open layer 3</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer4</source>
        <translation>Open layer 4</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer5</source>
        <translation>Open layer 5</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer6</source>
        <translation>Open layer 6</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer7</source>
        <translation>Open layer 7</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer8</source>
        <translation>Open layer 8</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer9</source>
        <translation>Open layer 9</translation>
    </message>
    <message>
        <source>[ColorModule]openLayer10</source>
        <translation>Open layer 10</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerUp</source>
        <translation>Move the layer up</translation>
    </message>
    <message>
        <source>[ColorModule]moveLayerDown</source>
        <translation>Move the layer down</translation>
    </message>
    <message>
        <source>[ColorModule]pickSourceColor</source>
        <translation>Pick the source colour</translation>
    </message>
    <message>
        <source>[ColorModule]pickDestinationColor</source>
        <translation>Pick the target colour</translation>
    </message>
    <message>
        <source>[ColorModule]invertSelection</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>[ColorModule]showMask</source>
        <translation>Show the mask</translation>
    </message>
    <message>
        <source>[ColorModule]saveMask</source>
        <translation>Save the mask</translation>
    </message>
    <message>
        <source>[ColorModule]copyToClipboard</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>[ColorModule]pasteFromClipboard</source>
        <translation>Paste from the clipboard</translation>
    </message>
    <message>
        <source>[ColorModule]resetLayer</source>
        <translation>Reset the layer</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Help in the browser</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load an exposure series</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export the exposure series</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move the selection left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move the selection right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move the selection up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move the selection down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To the centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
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
        <source>tooltip Checkbox immer anzeigen</source>
        <comment>body</comment>
        <translation>When off, the program opens without this window.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <comment>body</comment>
        <translation>Closes the welcome window; it appears again at the next start while "Always show this window" is ticked.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Rawformat Window...</source>
        <translation>Supported cameras...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vexo...</source>
        <translation>Vexo RAW development...</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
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
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2 align="center"&gt;Welcome to Vexo&lt;/h2&gt;&lt;p&gt;Vexo enlarges and enhances your photographs. Your original files stay as they are: every result is saved as a new file.&lt;/p&gt;&lt;h3&gt;First steps&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Open a photo&lt;/b&gt; with “CODE_MENU(loadImageAct)” or drop it onto the window. Camera RAW files open too.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Choose a look&lt;/b&gt; in the presets on the right: a click shows it in the preview.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fine-tune it&lt;/b&gt; in the expert mode: each group of settings opens with a click on its heading.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Save the result&lt;/b&gt; with “CODE_MENU(saveResultImageAct)” and choose the file format.&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Also&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Projects keep a photo with all its settings: “CODE_MENU(openProjectAct)” and “CODE_MENU(saveProjectAsAct)”.&lt;/li&gt;&lt;li&gt;Many photos in one go: “CODE_MENU(batchProcessingAct)”.&lt;/li&gt;&lt;li&gt;Language, folders and file formats: “CODE_MENU(propertiesAct)”.&lt;/li&gt;&lt;li&gt;Every keyboard shortcut: “CODE_MENU(shortcutWindowAct)”.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Untick “Always show this window” below and this window no longer opens at the start.&lt;/p&gt;&lt;p align="center"&gt;&lt;a href="CODE_HOMEPAGEURL"&gt;Home page&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Für diese Ausgabe ist keine Homepage eingestellt.</source>
        <comment>body</comment>
        <translation>Whoever distributes the program can store an address in its settings; this entry then opens it.</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Could not check whether a new version is available.</translation>
    </message>
    <message>
        <source>Belichtungsreihe/HDR-Fusion</source>
        <translation>Exposure series/HDR fusion</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choose bias frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choose dark frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choose flat frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choose light frames</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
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
        <translation>Save again?</translation>
    </message>
    <message>
        <source>Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?</source>
        <translation>Would you like to save the stacking result in another format?</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?</source>
        <translation>Copy the depth map from the focus fusion?</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My texture database</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>Addon (*.luaddon)</source>
        <translation>Add-on (*.luaddon)</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf</source>
        <translation>Run add-on</translation>
    </message>
    <message>
        <source>Addon Menu Aufruf nur möglich, wenn ein Bild geladen ist.</source>
        <translation>An add-on can only be run when an image is loaded.</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Replace the current image</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Sample projects cannot be exported.</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Sample projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The analysis found the following issues in the active images of the exposure series:</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern</source>
        <translation>No issues were found in the active images.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>At least one image must stay active.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping the image data</translation>
    </message>
    <message>
        <source>Bilder auswählen</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Please load only one file.</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Save composite image</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed.</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported.</translation>
    </message>
    <message>
        <source>Das Dateiformat wird nicht unterstützt.</source>
        <translation>The file format is not supported.</translation>
    </message>
    <message>
        <source>Das Exportziel des Plug-ins ist ungültig. Das Bild wurde nicht gespeichert.</source>
        <translation>The plug-in's export target is invalid. The image was not saved.</translation>
    </message>
    <message>
        <source>Das Programm ffmpeg wurde nicht gefunden. Das Video kann nicht umgewandelt werden.</source>
        <translation>The program ffmpeg was not found. The video cannot be converted.</translation>
    </message>
    <message>
        <source>Das Video konnte nicht in eine Bildsequenz umgewandelt werden.</source>
        <translation>The video could not be converted into an image sequence.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht geöffnet werden.</source>
        <translation>The printer could not be opened.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht als Bild gelesen werden.</source>
        <translation>The file cannot be read as an image.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden: keine Leseberechtigung.</source>
        <translation>The file cannot be read: no read permission.</translation>
    </message>
    <message>
        <source>Die Datei wurde nicht gefunden.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect at the next start of the main program.</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least program version</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Ein Ordner kann nicht als Bild geöffnet werden.</source>
        <translation>A folder cannot be opened as an image.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Erfahren Sie mehr über die neue Version:</source>
        <translation>Learn more about the new version:</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images were found.</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Only little space is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation>No file was written.</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler beim Laden</source>
        <translation>Error while loading</translation>
    </message>
    <message>
        <source>Fenster schliessen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Forced News Title</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Gestapeltes Bild einladen</source>
        <translation>Load stacked image</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The chosen crop is smaller than the minimum size. The crop is adjusted.</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Hier ansehen und informieren</source>
        <translation>Read more here</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Ihre Version:</source>
        <translation>Your version:</translation>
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
        <translation>Information</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Mein Composingbild</source>
        <translation>My composite image</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My curve</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>Restart required</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>Restart required:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Neue Version:</source>
        <translation>New version:</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the image.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate in full quality before handing over?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate in full quality?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Cannot overwrite the project</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>The project files are not compatible.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>The project files are incomplete.</translation>
    </message>
    <message>
        <source>Projektversion ist nicht kompatibel.</source>
        <translation>The project version is not compatible.</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Should the created exposure series be opened in your external editor?</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all calculation settings be reset to their defaults?</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all interface settings be reset to their defaults?</translation>
    </message>
    <message>
        <source>Speicher Warnung</source>
        <translation>Memory warning</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose where to save</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Text bei erstem Aufruf</source>
        <translation>Batch processing calculates many images or exposure series one after another with the same settings. Choose the source folders, the presets and the destination, then start the processing.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Infobox Überschrift</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Unknown file format:</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Vexo Hoher Speicherbedarf - fortfahren?</source>
        <translation>Vexo: high memory demand - continue?</translation>
    </message>
    <message>
        <source>Vexo-Lumora Projektdatei</source>
        <translation>Vexo Lumora project file</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?</source>
        <translation>Do you want to discard your current work?</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to load the stacked result image?</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'lumora'-Produktfamilie für die Übertragung.</source>
        <translation>Choose a program of the 'lumora' family to hand the image over to.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>vexo lumora Einzelbild laden</source>
        <translation>Vexo Lumora: load single image</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'lumora'-Produktfamilie.</source>
        <translation>Hands the current image over to the chosen program of the 'lumora' family.</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load sample</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image data browser...</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Very small</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Very large</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet 8</source>
        <translation>Style 8</translation>
    </message>
    <message>
        <source>StyleSheet 9</source>
        <translation>Style 9</translation>
    </message>
    <message>
        <source>StyleSheet 10</source>
        <translation>Style 10</translation>
    </message>
    <message>
        <source>StyleSheet 11</source>
        <translation>Style 11</translation>
    </message>
    <message>
        <source>StyleSheet 12</source>
        <translation>Style 12</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Own style</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Videoanleitung</source>
        <translation>Video guide</translation>
    </message>
    <message>
        <source>Youtube Kanal</source>
        <translation>YouTube channel</translation>
    </message>
    <message>
        <source>vexo lumora Einzelbild laden...</source>
        <translation>Vexo Lumora: load single image...</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as an 8-bit .png.</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>Ihre Version: </source>
        <translation>Your version: </translation>
    </message>
    <message>
        <source>Neue Version: </source>
        <translation>New version: </translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as a 16-bit .ppm file.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as a 16-bit .tiff file.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as a 32-bit .pfm file.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as a 32-bit .tif file.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as an 8-bit .jpg file.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as an 8-bit .tif file.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .webp gespeichert.</source>
        <translation>is saved as an 8-bit .webp file.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as a 16-bit .png file.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as a 16-bit .jp2 file.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as an HDR .hdr file.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as an OpenEXR .exr file.</translation>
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
    <message>
        <source>About verlassen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <comment>body</comment>
        <translation>Closes the window with the version, licence and libraries used.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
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
        <translation>Programs</translation>
    </message>
    <message>
        <source> GB</source>
        <translation>GB</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling density level 5 makes the calculation considerably slower.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling density level 6 makes the calculation very slow and needs much memory.</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the safety questions is dangerous.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Path of the external image editor the result is handed over to</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <comment>body</comment>
        <translation>The program that send-to hands the result to; it opens the file the program writes for it.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset settings to defaults</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Sets every setting of this window back to the values of a freshly installed program; they take effect only with OK or Apply.</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English (GB)</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image display:</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export field</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatics&lt;/b&gt;&lt;br/&gt;Choose what the program does on its own when it opens images and exposure series, such as alignment or ghost removal.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung vexo</source>
        <translation>&lt;b&gt;Calculation&lt;/b&gt;&lt;br/&gt;Quality, sampling rate and smoothing of the calculation. Higher levels improve the result and take more time and memory.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Compression&lt;/b&gt;&lt;br/&gt;Compressing the project and undo files saves disk space and costs some time.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;File format&lt;/b&gt;&lt;br/&gt;Format, quality, name and destination of saved images, and the external editors.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm vexo</source>
        <translation>&lt;b&gt;Program&lt;/b&gt;&lt;br/&gt;Language, appearance, progress display and undo storage of the program.</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Tool tips&lt;/b&gt;&lt;br/&gt;The hints shown over the controls can be switched on and off here.</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>MaskMode: Normal</source>
        <translation>Mask: normal</translation>
    </message>
    <message>
        <source>MaskMode: VR</source>
        <translation>Mask: VR</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixels</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The change takes effect after the program is restarted.</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>My Path Export Filename</source>
        <translation>MyExport</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose path</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <comment>body</comment>
        <translation>Opens a dialog in which you choose the folder.</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen importieren</source>
        <translation>Import path settings</translation>
    </message>
    <message>
        <source>Pfad-Einstellungen speichern</source>
        <translation>Save path settings</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <comment>body</comment>
        <translation>Opens a dialog in which you choose the program file.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>When the file exists already, a running number is appended</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <comment>body</comment>
        <translation>Shows what an exported file's name looks like; where the file exists already a running number is appended instead of overwriting it.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling density of the calculation: higher levels are more precise and slower</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>An external editor pointed to this program itself; the entry was removed.</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Higher quality levels make the calculation take considerably longer.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used only for floating-point image formats.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo levels</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Bereichsschutz und Masken</source>
        <translation>Area protection and masks</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image data browser / batch processing</translation>
    </message>
    <message>
        <source>Bildnummer und FPS anzeigen</source>
        <translation>Show frame number and FPS</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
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
        <translation>Real time</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <comment>body</comment>
        <translation>Closes the window and discards every change not yet applied.</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <comment>body</comment>
        <translation>Applies the changed settings, keeps them for the next starts and closes the window.</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <comment>body</comment>
        <translation>Applies the changed settings and keeps them; the window stays open.</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save exported files in the original folder</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Groupbox StatusBar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tool tips</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Haeufig</source>
        <translation>Often</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Interface Updates</source>
        <translation>Interface updates</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Enable/disable OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <comment>body</comment>
        <translation>Lets supported calculations run on the graphics card or another OpenCL device; when off, only the processor calculates.</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder the preset dialog shows first</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder the project dialog shows first</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder result images are saved to first</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <comment>body</comment>
        <translation>The folder the dialog for saving a result shows first.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder the exposure series dialog shows first</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder the single image dialog shows first</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <comment>body</comment>
        <translation>The folder the dialog for loading a single picture shows first.</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Pfade exportieren</source>
        <translation>Export paths</translation>
    </message>
    <message>
        <source>Pfade importieren</source>
        <translation>Import paths</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing automatics</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text before the file name</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <comment>body</comment>
        <translation>This text is put before the original file's name when exporting.</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>After 1 second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>After half a second</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>RAW Profile Never Save beim Schließen</source>
        <translation>Never save the RAW profile on closing</translation>
    </message>
    <message>
        <source>RefreshRate FocusPeaking</source>
        <translation>Focus peaking</translation>
    </message>
    <message>
        <source>RefreshRate MainImage</source>
        <translation>Main image</translation>
    </message>
    <message>
        <source>RefreshRate PSFFunction</source>
        <translation>Sharpness function</translation>
    </message>
    <message>
        <source>RefreshRate ProgressBar</source>
        <translation>Progress bar</translation>
    </message>
    <message>
        <source>Selten</source>
        <translation>Rarely</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask the safety questions</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Save formats</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default paths</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Statusbar anzeigen/nicht anzeigen</source>
        <comment>body</comment>
        <translation>Shows a row under the picture with the position and colour values of the pixel under the mouse.</translation>
    </message>
    <message>
        <source>Statusleiste anzeigen</source>
        <translation>Show status bar</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text after the file name</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <comment>body</comment>
        <translation>This text is put after the original file's name when exporting.</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Enable tool tips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch tool tips on or off</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <comment>body</comment>
        <translation>Shows an explanation like this one when the mouse rests over a control.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Preview in original pixels</translation>
    </message>
    <message>
        <source>Tooltip ActualizeFPS CheckBox</source>
        <translation>Show the frame number and rate during playback</translation>
    </message>
    <message>
        <source>Tooltip ActualizeFocusPeakingBox</source>
        <translation>Update the focus peaking while dragging</translation>
    </message>
    <message>
        <source>Tooltip ActualizeMainImageBox</source>
        <translation>Update the main image while dragging</translation>
    </message>
    <message>
        <source>Tooltip ActualizePSFDisplayBox</source>
        <translation>Update the sharpness function while dragging</translation>
    </message>
    <message>
        <source>Tooltip ActualizeProgressBarBox</source>
        <translation>Update the progress bar while dragging</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate1 Echtzeit</source>
        <translation>Update at every movement</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate2 Haeufig</source>
        <translation>Update often</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate3 Schnell</source>
        <translation>Update quickly</translation>
    </message>
    <message>
        <source>Tooltip ActualizeRate4 Performance</source>
        <translation>Update rarely, sparing computing power</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Append a missing file extension automatically</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <comment>body</comment>
        <translation>When you enter a name without an extension while saving, adds the extension of the chosen file type.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>What is shown first after opening</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Set an undo point before the colour module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Set an undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Set an undo point before the RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Set an undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Set an undo point before the sensor-spot correction</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Open the image data browser in the folder used last</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <comment>body</comment>
        <translation>The image data browser opens in the folder you used in it last.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Include subfolders by default</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <comment>body</comment>
        <translation>When opened, batch processing also looks for pictures in the source folder's subfolders.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Show the image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <comment>body</comment>
        <translation>When pictures load, first shows the image preparation window, where you set how RAW files are developed.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression of PNG files</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <comment>body</comment>
        <translation>How strongly PNG files are compressed: stronger gives smaller files and saves more slowly; picture quality stays the same.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression of TIFF files</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <comment>body</comment>
        <translation>Which method compresses TIFF files, or none; every method keeps the picture lossless.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Apply the HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value of HDR images</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview while editing</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Keep showing the information windows</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <comment>body</comment>
        <translation>Shows the information windows again even where you chose not to see one again.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Save JPEG files with optimised coding</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <comment>body</comment>
        <translation>Saves JPEG files with optimised coding: slightly smaller files at the same quality.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Save JPEG files as progressive</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <comment>body</comment>
        <translation>Saves JPEG files so that, loading on the web, they appear coarse first and then ever finer.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Use all processor cores for compression</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <comment>body</comment>
        <translation>Compresses saved files with every processor core at once; saving is faster, other programs slow down meanwhile.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Strength of the spatial tone mapping</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of project files</translation>
    </message>
    <message>
        <source>Tooltip RAW Profile Never Save CheckBox</source>
        <translation>Do not save the RAW profile on closing</translation>
    </message>
    <message>
        <source>Tooltip RAW Profile Never Save CheckBox</source>
        <comment>body</comment>
        <translation>On closing the RAW development the changed RAW profile is neither saved nor asked about.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Small preview for quick editing</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Ask before consequential steps</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <comment>body</comment>
        <translation>Asks before a step discards or overwrites something, such as unsaved changes.</translation>
    </message>
    <message>
        <source>Tooltip TimelineReduced CheckBox</source>
        <translation>Show the video timeline reduced</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Save the undo levels with the project</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Free disk space that must remain for undo data</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <translation>Save WebP files lossless</translation>
    </message>
    <message>
        <source>Tooltip Verlustfreies Webp</source>
        <comment>body</comment>
        <translation>Saves WebP files without loss of quality instead of with lossy compression; the files get larger.</translation>
    </message>
    <message>
        <source>Tooltip VideoSettingsReset CheckBox</source>
        <translation>Reset the video settings with every new video</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Save exported files beside the original</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <comment>body</comment>
        <translation>Exported files go into the original file's folder instead of the results folder.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of JPEG files</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <translation>Save the paths and external programs to a file</translation>
    </message>
    <message>
        <source>Tooltip m_pExportExternalPathes</source>
        <comment>body</comment>
        <translation>Saves this window's folders and external programs to a file, for instance for another computer.</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <translation>Load the paths and external programs from a file</translation>
    </message>
    <message>
        <source>Tooltip m_pImportExternalPathes</source>
        <comment>body</comment>
        <translation>Reads folders and external programs from a file you saved earlier and enters them in this window.</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <translation>Mask mode of the calculation</translation>
    </message>
    <message>
        <source>Tooltip m_pVRMaskComboBox</source>
        <comment>body</comment>
        <translation>Normal calculates the masks of the geometric filters with every refinement step; VR leaves two of them out and calculates faster.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Save PNG files interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <comment>body</comment>
        <translation>Saves PNG files interlaced, so that they sharpen step by step while loading on the web; the files get slightly larger.</translation>
    </message>
    <message>
        <source>Tooltip webp qualitaet</source>
        <translation>Quality of WebP files</translation>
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
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>Verlustfreies Webp</source>
        <translation>Lossless WebP</translation>
    </message>
    <message>
        <source>Video Einstellungen</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>Video Timline reduced</source>
        <translation>Reduced timeline</translation>
    </message>
    <message>
        <source>Video-Einstellungen mit neuem Video zurücksetzen</source>
        <translation>Reset video settings with a new video</translation>
    </message>
    <message>
        <source>VirtualDetail auf Standardwerte zurücksetzen</source>
        <translation>Reset Virtual Detail to defaults</translation>
    </message>
    <message>
        <source>Webp</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>add the file extension automatically</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatic undo point before the RAW development</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatic undo point before the sensor-spot correction</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>start the image data browser in the folder used last</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>switch on 'include subfolders' in the image data browser / batch processing</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Kind of smoothing</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Blue share of the luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour image before the conversion</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Green share of the luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Grey image after the conversion</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Preset weighting of the colour channels</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Red share of the luminance</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Preview of the optimisation</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Strength of the optimisation</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Preview of the calculation quality</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Quality of the calculation</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the superquadric</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>not compressed</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format of saved images</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <comment>body</comment>
        <translation>The file format in which the program writes the result when you send it to another program.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This entry cannot be renamed</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <comment>body</comment>
        <translation>This entry is built in; its name in the send-to menu cannot be changed.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename the external program</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <comment>body</comment>
        <translation>Gives the external program the name under which it stands in the send-to menu.</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress bar appears</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <comment>body</comment>
        <translation>Whether the progress window appears never, always or only after a short wait while a calculation runs.</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <translation>Reset Virtual Detail with every new image</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail zurücksetzen</source>
        <comment>body</comment>
        <translation>Sets Virtual Detail back to its starting values whenever a new picture loads, instead of keeping the last settings.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Maximum number of undo levels</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Qualitaet</source>
        <translation>Quality</translation>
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
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <comment>body</comment>
        <translation>Makes the report's lettering larger or smaller.</translation>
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
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <comment>body</comment>
        <translation>A benchmark still running is stopped; its result then does not count.</translation>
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
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Image files handed over to external programs</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series flipped horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series flipped vertically</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image data browser opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Exif information opened</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Input image data cropped</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Farbmodul geöffnet</source>
        <translation>Colour module opened</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped-pixel display viewed</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (in megapixels)</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage visited</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch and sensor-spot correction opened</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading and saving</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing and presets</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW development opened</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Batch processing opened</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Image files imported by the plug-in</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Extra functions</translation>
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
    <message>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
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
        <source>tooltip Panoramaview reset</source>
        <comment>body</comment>
        <translation>Sets the viewing direction and zoom back to the start.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <comment>body</comment>
        <translation>Reverses the direction in which the view tilts when you drag the mouse up or down.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <comment>body</comment>
        <translation>Reverses the direction in which the view turns when you drag the mouse left or right.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatic tour</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <comment>body</comment>
        <translation>The view turns slowly round the panorama by itself until you drag the mouse.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <comment>body</comment>
        <translation>Closes the panorama view and returns to the picture.</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil painter</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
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
        <translation>Stencil parameters</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide range</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Very wide range</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected correction</translation>
    </message>
    <message>
        <source>Datenaustausch</source>
        <translation>Data exchange</translation>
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
        <translation>Finish</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Meine Korrekturen</source>
        <translation>My corrections</translation>
    </message>
    <message>
        <source>Korrekturen speichern</source>
        <translation>Save corrections</translation>
    </message>
    <message>
        <source>Korrekturen laden</source>
        <translation>Load corrections</translation>
    </message>
    <message>
        <source>Sollen bestehende Korrekturen wirklich überschrieben werden?</source>
        <translation>Really overwrite the existing corrections?</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Really delete the selected correction?</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Really delete all corrections?</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>The file could not be written:</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the image view</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <comment>body</comment>
        <translation>Enlarges the view, so that you can hit small spots.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Shows the detail map, in which dust and blemishes stand out</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <comment>body</comment>
        <translation>Shows a map of the fine changes in brightness instead of the picture, in which dust and spots stand out clearly.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the detail map</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Shows the image with or without the corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <comment>body</comment>
        <translation>Switches between the picture with and without the corrections, so that you can compare.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Shows the source circles of all corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <comment>body</comment>
        <translation>Draws, for every correction, the circle of the place it takes its picture from.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Quality and search range of the automatic source search</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <comment>body</comment>
        <translation>Higher levels search farther and more thoroughly for the matching part and take longer.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Click into the image to place a new correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <comment>body</comment>
        <translation>A click on a spot or scratch places a circle there, which the program covers with a matching part from around it.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <comment>body</comment>
        <translation>The diameter newly placed corrections get; choose it slightly larger than the spots.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Searches the sources of all corrections again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <comment>body</comment>
        <translation>The program searches again for the best-fitting part of the picture for every correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Deletes all corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <comment>body</comment>
        <translation>Removes every correction of this picture.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <comment>body</comment>
        <translation>Changes the diameter of the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Searches the source of the selected correction again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <comment>body</comment>
        <translation>The program searches again for the part of the picture that fits the selected correction best, and covers the spot with it.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Deletes the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <comment>body</comment>
        <translation>Removes the selected correction; the spot beneath shows again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <translation>Saves the corrections into a file</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Export</source>
        <comment>body</comment>
        <translation>Writes the corrections placed to a file, for instance for further pictures with the same sensor spots.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <translation>Loads corrections from a file</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Import</source>
        <comment>body</comment>
        <translation>Places the corrections of a file you saved earlier into this picture.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Takes over the corrections and closes the window</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <comment>body</comment>
        <translation>The corrections act from now on in the picture and in every result you save.</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Schärfeprüfung der Bildsequenz</source>
        <translation>Checking the sharpness of the image sequence</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking the image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving the stacked image...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>KI Himmel Maskieren</source>
        <translation>AI sky masking</translation>
    </message>
    <message>
        <source>KI Tiefenkarte erzeugen</source>
        <translation>Creating the AI depth map</translation>
    </message>
    <message>
        <source>KI Maskierung erzeugen</source>
        <translation>Creating the AI mask</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analysing the exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creating the exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting the exposure series</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving the image</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing to print</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading the project</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving the project</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance check</translation>
    </message>
    <message>
        <source>Super-Resolution berechnen</source>
        <translation>Calculating super-resolution</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating the history</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Converting video to image sequence</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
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
        <source>tooltip Color Adjust Window Add Layer</source>
        <comment>body</comment>
        <translation>Adds a new colour layer, which moves a chosen colour of the picture to another.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <translation>Save every layer to a file</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layer Settings</source>
        <comment>body</comment>
        <translation>Writes every colour layer with its settings to a file, to apply them to other pictures.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <translation>Load layers from a file</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layer Settings</source>
        <comment>body</comment>
        <translation>Replaces the colour layers with those of a file you saved earlier.</translation>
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
        <source>tooltip Color Adjust Window Radar Control</source>
        <comment>body</comment>
        <translation>The overview shows the whole picture; the frame is the part the view shows.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <translation>Show the image at actual size</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window 1-Zu-1 Zoom</source>
        <comment>body</comment>
        <translation>Shows the picture at 100 %: one picture pixel on one screen pixel.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Magnification of the image view</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <comment>body</comment>
        <translation>Enlarges or reduces the view of the picture.</translation>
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
        <source>tooltip Color Adjust Window Histogramm</source>
        <comment>body</comment>
        <translation>How the result's brightness and colours are spread, with every colour layer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer (RGB)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color RGB</source>
        <comment>body</comment>
        <translation>Red, green and blue value of the pixel under the mouse pointer.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer (HSL)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mouse Pos Color HSL</source>
        <comment>body</comment>
        <translation>Hue, saturation and lightness of the pixel under the mouse pointer.</translation>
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
        <source>tooltip Color Adjust Window Display Controls</source>
        <comment>body</comment>
        <translation>How the view shows the picture: real-time updating and the colours of the masks.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recompute the result while dragging on the colour ring</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <comment>body</comment>
        <translation>When on, you see the effect while dragging; when off, only on letting go, which is smoother on large pictures.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Colour of the mask of changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <comment>body</comment>
        <translation>The colour in which the mask shows where the colour layers change the picture.</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Show areas that cannot be picked in white instead of black</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <comment>body</comment>
        <translation>The mask shows the areas whose colour cannot be picked in white instead of black, so that they stand out on dark pictures.</translation>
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
    <message>
        <source>tooltip Color Adjust Window Close</source>
        <comment>body</comment>
        <translation>Closes the colour module; its colour layers keep acting in the picture and in every result.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>ColorModule Title</source>
        <translation>Colour module</translation>
    </message>
    <message>
        <source>RAW Title</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>RAW Adjust Window </source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>tooltip RAW</source>
        <translation>Develops the images of the loaded series with profiles, presets and controls.</translation>
    </message>
    <message>
        <source>tooltip RAW</source>
        <comment>body</comment>
        <translation>This section appears when a RAW series is loaded; the development acts before the post-processing.</translation>
    </message>
    <message>
        <source>tooltip RAW Adjust Window </source>
        <translation>Opens the RAW development of the loaded series.</translation>
    </message>
    <message>
        <source>tooltip RAW Adjust Window </source>
        <comment>body</comment>
        <translation>In the RAW window you set the white balance, exposure, tones and detail of the loaded RAW pictures.</translation>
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
    <message>
        <source>LUT Title</source>
        <translation>3D-LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Colour look-up table (.cube) applied to the result</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Remove the LUT and reset its settings</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Switch the LUT on or off</translation>
    </message>
    <message>
        <source>LUT Load From File</source>
        <translation>Load LUT file</translation>
    </message>
    <message>
        <source>tooltip LUT Load From File</source>
        <translation>Load a LUT from a .cube file</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>LUT database</translation>
    </message>
    <message>
        <source>tooltip LUT ComboBox</source>
        <translation>Choose a LUT of the database folder</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Store the LUT with its settings in the database</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Delete the chosen LUT from the database</translation>
    </message>
    <message>
        <source>tooltip LUT SetDatabaseFolder Button</source>
        <translation>Choose the LUT database folder</translation>
    </message>
    <message>
        <source>LUT nichts ausgewählt</source>
        <translation>no LUT chosen</translation>
    </message>
    <message>
        <source>LUT intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LUT intensity Slider</source>
        <translation>How strongly the LUT acts</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Store LUT</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>LUT message name not usable</source>
        <translation>This name cannot be used: it must not be empty or contain / or \.</translation>
    </message>
    <message>
        <source>LUT message not saved: %1</source>
        <translation>The LUT could not be written to %1.</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Delete LUT</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Do you want to delete the chosen LUT?</translation>
    </message>
    <message>
        <source>LUT Datenbank-Pfad auswählen</source>
        <translation>Choose the LUT database folder</translation>
    </message>
    <message>
        <source>Pfad gesetzt</source>
        <translation>Folder set</translation>
    </message>
    <message>
        <source>Der LUT Datenbankpfad wurde gesetzt. Es wurden %1 LUT Dateien (.cube) importiert.</source>
        <translation>The LUT database folder is set. It holds %1 LUT files (.cube).</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT not loadable</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>This LUT file cannot be loaded.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Size found: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Allowed sizes: 2 to %1</translation>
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
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> 10-fache Fläche</source>
        <translation> 10 x area</translation>
    </message>
    <message>
        <source> 10-fache Kantenlänge</source>
        <translation> 10 x edge length</translation>
    </message>
    <message>
        <source> 1200 Dpi</source>
        <translation> 1200 dpi</translation>
    </message>
    <message>
        <source> 144 Dpi</source>
        <translation> 144 dpi</translation>
    </message>
    <message>
        <source> 15-fache Kantenlänge</source>
        <translation> 15 x edge length</translation>
    </message>
    <message>
        <source> 2-fache Fläche</source>
        <translation> 2 x area</translation>
    </message>
    <message>
        <source> 2-fache Kantenlänge</source>
        <translation> 2 x edge length</translation>
    </message>
    <message>
        <source> 20-fache Fläche</source>
        <translation> 20 x area</translation>
    </message>
    <message>
        <source> 20-fache Kantenlänge</source>
        <translation> 20 x edge length</translation>
    </message>
    <message>
        <source> 3-fache Fläche</source>
        <translation> 3 x area</translation>
    </message>
    <message>
        <source> 3-fache Kantenlänge</source>
        <translation> 3 x edge length</translation>
    </message>
    <message>
        <source> 300 Dpi</source>
        <translation> 300 dpi</translation>
    </message>
    <message>
        <source> 4-fache Fläche</source>
        <translation> 4 x area</translation>
    </message>
    <message>
        <source> 4-fache Kantenlänge</source>
        <translation> 4 x edge length</translation>
    </message>
    <message>
        <source> 5-fache Fläche</source>
        <translation> 5 x area</translation>
    </message>
    <message>
        <source> 5-fache Kantenlänge</source>
        <translation> 5 x edge length</translation>
    </message>
    <message>
        <source> 50-fache Fläche</source>
        <translation> 50 x area</translation>
    </message>
    <message>
        <source> 6-fache Kantenlänge</source>
        <translation> 6 x edge length</translation>
    </message>
    <message>
        <source> 600 Dpi</source>
        <translation> 600 dpi</translation>
    </message>
    <message>
        <source> 7-fache Kantenlänge</source>
        <translation> 7 x edge length</translation>
    </message>
    <message>
        <source> 72 Dpi</source>
        <translation> 72 dpi</translation>
    </message>
    <message>
        <source> 8-fache Kantenlänge</source>
        <translation> 8 x edge length</translation>
    </message>
    <message>
        <source> 9-fache Kantenlänge</source>
        <translation> 9 x edge length</translation>
    </message>
    <message>
        <source> 96 Dpi</source>
        <translation> 96 dpi</translation>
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
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greys dominate</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Midtone/Lichter dominieren</source>
        <translation>Midtones/highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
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
        <translation>Quadratic divide</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Schatten/Midtone dominieren</source>
        <translation>Shadows/midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>SR Qualitylevel 0b</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>SR Qualitylevel 2</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>SR Qualitylevel 3</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>SR Qualitylevel 4</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>SR Qualitylevel 5</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>SR Qualitylevel 6</source>
        <translation>High</translation>
    </message>
    <message>
        <source>SR Qualitylevel 7</source>
        <translation>Very high</translation>
    </message>
    <message>
        <source>SR Qualitylevel 8</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>SR Qualitylevel 9</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>SR Qualitylevel User</source>
        <translation>User</translation>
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
        <translation>Off</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>SR Mat_Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>SR Mat_Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR Mat_Flower</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Flower</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>SR Mat_Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>SR Mat_Mountain</source>
        <translation>Mountains</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Mountain</source>
        <translation>Mountains</translation>
    </message>
    <message>
        <source>SR Mat_Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>SR Mat_Technik</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Technik</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>SR Mat_Tiere</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>SR MaskedGrain_Tiere</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>VD Type01 Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>VD Type02 Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>VD Type03 Technic</source>
        <translation>Technology</translation>
    </message>
    <message>
        <source>VD Type04 Animal</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>VD Type05 Architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>VD Type06 Flower</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>VD Type07 Mountain</source>
        <translation>Mountains</translation>
    </message>
    <message>
        <source>VD Type08 Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Gering</source>
        <translation>Architecture - Low</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Intensiv</source>
        <translation>Architecture - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - Stark</source>
        <translation>Architecture - Strong</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Beton</source>
        <translation>Architecture - mostly concrete</translation>
    </message>
    <message>
        <source>VD Preset: Architektur - vorwiegend Holz</source>
        <translation>Architecture - mostly wood</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Gering</source>
        <translation>Documents - Low</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Intensiv</source>
        <translation>Documents - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - Stark</source>
        <translation>Documents - Strong</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - altes Dokument</source>
        <translation>Documents - old document</translation>
    </message>
    <message>
        <source>VD Preset: Dokumente - vergilbtes Papier</source>
        <translation>Documents - yellowed paper</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Berge</source>
        <translation>Landscape - Mountains</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Blumen</source>
        <translation>Landscape - Flowers</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Gering</source>
        <translation>Landscape - Low</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Intensiv</source>
        <translation>Landscape - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Stark</source>
        <translation>Landscape - Strong</translation>
    </message>
    <message>
        <source>VD Preset: Landschaft - Tropisch</source>
        <translation>Landscape - Tropical</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Gering</source>
        <translation>Portrait - Low</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Haustiere</source>
        <translation>Portrait - Pets</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Intensiv</source>
        <translation>Portrait - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Stark</source>
        <translation>Portrait - Strong</translation>
    </message>
    <message>
        <source>VD Preset: Portrait - Wildtiere</source>
        <translation>Portrait - Wild animals</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Gering</source>
        <translation>Technology - Low</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Intensiv</source>
        <translation>Technology - Intense</translation>
    </message>
    <message>
        <source>VD Preset: Technologie - Stark</source>
        <translation>Technology - Strong</translation>
    </message>
    <message>
        <source>VD Preset: Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SR fotopreset Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SR fotopreset Dokumentenscan</source>
        <translation>Document scan</translation>
    </message>
    <message>
        <source>SR fotopreset Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR fotopreset Kristallklar</source>
        <translation>Crystal clear</translation>
    </message>
    <message>
        <source>SR fotopreset Naturlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>SR fotopreset Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>SR fotopreset Porträt</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>SR fotopreset Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>SR fotopreset Software Screenshot</source>
        <translation>Software screenshot</translation>
    </message>
    <message>
        <source>SR fotopreset altes Dokument</source>
        <translation>Old document</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte</source>
        <translation>Slight JPEG artefacts</translation>
    </message>
    <message>
        <source>SR fotopreset geringe Jpg-Artefakte - hohe Schärfe</source>
        <translation>Slight JPEG artefacts - high sharpness</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte</source>
        <translation>Medium JPEG artefacts</translation>
    </message>
    <message>
        <source>SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe</source>
        <translation>Medium JPEG artefacts - high sharpness</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte</source>
        <translation>Strong JPEG artefacts</translation>
    </message>
    <message>
        <source>SR fotopreset starke Jpg-Artefakte - hohe Schärfe</source>
        <translation>Strong JPEG artefacts - high sharpness</translation>
    </message>
    <message>
        <source>SR fotopreset weiches Porträt</source>
        <translation>Soft portrait</translation>
    </message>
    <message>
        <source>SR advancedpreset Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>SR advancedpreset high defintion</source>
        <translation>High definition</translation>
    </message>
    <message>
        <source>SR advancedpreset natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>SR advancedpreset scharfe Kanten</source>
        <translation>Sharp edges</translation>
    </message>
    <message>
        <source>ShProt: 25% Glatte B. minimal</source>
        <translation>Minimally protect 25 % of smooth areas</translation>
    </message>
    <message>
        <source>ShProt: 50% Glatte B. minimal</source>
        <translation>Minimally protect 50 % of smooth areas</translation>
    </message>
    <message>
        <source>ShProt: 75% Glatte B. minimal</source>
        <translation>Minimally protect 75 % of smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel intensiv schützen</source>
        <translation>Intensely protect blue sky</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel leicht schützen</source>
        <translation>Slightly protect blue sky</translation>
    </message>
    <message>
        <source>ShProt: Blauen Himmel schützen</source>
        <translation>Protect blue sky</translation>
    </message>
    <message>
        <source>ShProt: Details leicht schützen</source>
        <translation>Slightly protect details</translation>
    </message>
    <message>
        <source>ShProt: Details schützen</source>
        <translation>Protect details</translation>
    </message>
    <message>
        <source>ShProt: Details stark schützen</source>
        <translation>Strongly protect details</translation>
    </message>
    <message>
        <source>ShProt: Farben intensiv schützen</source>
        <translation>Intensely protect colours</translation>
    </message>
    <message>
        <source>ShProt: Farben leicht schützen</source>
        <translation>Slightly protect colours</translation>
    </message>
    <message>
        <source>ShProt: Farben schützen</source>
        <translation>Protect colours</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details leicht schützen</source>
        <translation>Slightly protect smooth areas and details</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details schützen</source>
        <translation>Protect smooth areas and details</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Details stark schützen</source>
        <translation>Strongly protect smooth areas and details</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne leicht schützen</source>
        <translation>Slightly protect smooth areas and skin tones</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne schützen</source>
        <translation>Protect smooth areas and skin tones</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Hauttöne stark schützen</source>
        <translation>Strongly protect smooth areas and skin tones</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau leicht schützen</source>
        <translation>Slightly protect smooth areas and sky blue</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau schützen</source>
        <translation>Protect smooth areas and sky blue</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Himmelblau stark schützen</source>
        <translation>Strongly protect smooth areas and sky blue</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter leicht schützen</source>
        <translation>Slightly protect smooth areas and highlights</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter schützen</source>
        <translation>Protect smooth areas and highlights</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Lichter stark schützen</source>
        <translation>Strongly protect smooth areas and highlights</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün leicht schützen</source>
        <translation>Slightly protect smooth areas and organic green</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün schützen</source>
        <translation>Protect smooth areas and organic green</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Organisches Grün stark schützen</source>
        <translation>Strongly protect smooth areas and organic green</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche leicht schützen</source>
        <translation>Slightly protect smooth areas and borders</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche schützen</source>
        <translation>Protect smooth areas and borders</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Randbereiche stark schützen</source>
        <translation>Strongly protect smooth areas and borders</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten leicht schützen</source>
        <translation>Slightly protect smooth areas and shadows</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten schützen</source>
        <translation>Protect smooth areas and shadows</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Schatten stark schützen</source>
        <translation>Strongly protect smooth areas and shadows</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum leicht schützen</source>
        <translation>Slightly protect smooth areas and centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum schützen</source>
        <translation>Protect smooth areas and centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche + Zentrum stark schützen</source>
        <translation>Strongly protect smooth areas and centre</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche intensiv schützen</source>
        <translation>Intensely protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche leicht schützen</source>
        <translation>Slightly protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche minimal schützen</source>
        <translation>Minimally protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche schützen</source>
        <translation>Protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Glatte Bereiche stark schützen</source>
        <translation>Strongly protect smooth areas</translation>
    </message>
    <message>
        <source>ShProt: Grautöne intensiv schützen</source>
        <translation>Intensely protect grey tones</translation>
    </message>
    <message>
        <source>ShProt: Grautöne leicht schützen</source>
        <translation>Slightly protect grey tones</translation>
    </message>
    <message>
        <source>ShProt: Grautöne schützen</source>
        <translation>Protect grey tones</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau leicht schützen</source>
        <translation>Slightly protect skin tones and sky blue</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau schützen</source>
        <translation>Protect skin tones and sky blue</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Himmelblau stark schützen</source>
        <translation>Strongly protect skin tones and sky blue</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter leicht schützen</source>
        <translation>Slightly protect skin tones and highlights</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter schützen</source>
        <translation>Protect skin tones and highlights</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Lichter stark schützen</source>
        <translation>Strongly protect skin tones and highlights</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün leicht schützen</source>
        <translation>Slightly protect skin tones and organic green</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün schützen</source>
        <translation>Protect skin tones and organic green</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Organisches Grün stark schützen</source>
        <translation>Strongly protect skin tones and organic green</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche leicht schützen</source>
        <translation>Slightly protect skin tones and borders</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche schützen</source>
        <translation>Protect skin tones and borders</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Randbereiche stark schützen</source>
        <translation>Strongly protect skin tones and borders</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten leicht schützen</source>
        <translation>Slightly protect skin tones and shadows</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten schützen</source>
        <translation>Protect skin tones and shadows</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Schatten stark schützen</source>
        <translation>Strongly protect skin tones and shadows</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum leicht schützen</source>
        <translation>Slightly protect skin tones and centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum schützen</source>
        <translation>Protect skin tones and centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne + Zentrum stark schützen</source>
        <translation>Strongly protect skin tones and centre</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne intensiv schützen</source>
        <translation>Intensely protect skin tones</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne leicht schützen</source>
        <translation>Slightly protect skin tones</translation>
    </message>
    <message>
        <source>ShProt: Hauttöne schützen</source>
        <translation>Protect skin tones</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details leicht schützen</source>
        <translation>Slightly protect sky blue and details</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details schützen</source>
        <translation>Protect sky blue and details</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Details stark schützen</source>
        <translation>Strongly protect sky blue and details</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter leicht schützen</source>
        <translation>Slightly protect sky blue and highlights</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter schützen</source>
        <translation>Protect sky blue and highlights</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Lichter stark schützen</source>
        <translation>Strongly protect sky blue and highlights</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben leicht schützen</source>
        <translation>Slightly protect sky blue and top</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben schützen</source>
        <translation>Protect sky blue and top</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Oben stark schützen</source>
        <translation>Strongly protect sky blue and top</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün leicht schützen</source>
        <translation>Slightly protect sky blue and organic green</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün schützen</source>
        <translation>Protect sky blue and organic green</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Organisches Grün stark schützen</source>
        <translation>Strongly protect sky blue and organic green</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten leicht schützen</source>
        <translation>Slightly protect sky blue and shadows</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten schützen</source>
        <translation>Protect sky blue and shadows</translation>
    </message>
    <message>
        <source>ShProt: Himmelblau + Schatten stark schützen</source>
        <translation>Strongly protect sky blue and shadows</translation>
    </message>
    <message>
        <source>ShProt: Lichter schützen</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>ShProt: Lichter zulassen</source>
        <translation>Allow highlights</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand intensiv schützen</source>
        <translation>Intensely protect left edge</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand leicht schützen</source>
        <translation>Slightly protect left edge</translation>
    </message>
    <message>
        <source>ShProt: Linken Bildrand schützen</source>
        <translation>Protect left edge</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne schützen</source>
        <translation>Protect midtones</translation>
    </message>
    <message>
        <source>ShProt: Mitteltöne zulassen</source>
        <translation>Allow midtones</translation>
    </message>
    <message>
        <source>ShProt: None</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand intensiv schützen</source>
        <translation>Intensely protect top edge</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand leicht schützen</source>
        <translation>Slightly protect top edge</translation>
    </message>
    <message>
        <source>ShProt: Oberen Bildrand schützen</source>
        <translation>Protect top edge</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün intensiv schützen</source>
        <translation>Intensely protect organic green</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün leicht schützen</source>
        <translation>Slightly protect organic green</translation>
    </message>
    <message>
        <source>ShProt: Organisches Grün schützen</source>
        <translation>Protect organic green</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche intensiv schützen</source>
        <translation>Intensely protect borders</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche leicht schützen</source>
        <translation>Slightly protect borders</translation>
    </message>
    <message>
        <source>ShProt: Randbereiche schützen</source>
        <translation>Protect borders</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ intensiv schützen</source>
        <translation>Intensely protect borders (square)</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ leicht schützen</source>
        <translation>Slightly protect borders (square)</translation>
    </message>
    <message>
        <source>ShProt: RandbereicheQ schützen</source>
        <translation>Protect borders (square)</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand intensiv schützen</source>
        <translation>Intensely protect right edge</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand leicht schützen</source>
        <translation>Slightly protect right edge</translation>
    </message>
    <message>
        <source>ShProt: Rechten Bildrand schützen</source>
        <translation>Protect right edge</translation>
    </message>
    <message>
        <source>ShProt: Schatten + Lichter schützen</source>
        <translation>Protect shadows and highlights</translation>
    </message>
    <message>
        <source>ShProt: Schatten schützen</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>ShProt: Schatten zulassen</source>
        <translation>Allow shadows</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter schützen</source>
        <translation>Protect specular highlights</translation>
    </message>
    <message>
        <source>ShProt: Spitzlichter zulassen</source>
        <translation>Allow specular highlights</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten schützen</source>
        <translation>Protect deep shadows</translation>
    </message>
    <message>
        <source>ShProt: Tiefe Schatten zulassen</source>
        <translation>Allow deep shadows</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand intensiv schützen</source>
        <translation>Intensely protect bottom edge</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand leicht schützen</source>
        <translation>Slightly protect bottom edge</translation>
    </message>
    <message>
        <source>ShProt: Unteren Bildrand schützen</source>
        <translation>Protect bottom edge</translation>
    </message>
    <message>
        <source>ShProt: Zentrum intensiv schützen</source>
        <translation>Intensely protect centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum leicht schützen</source>
        <translation>Slightly protect centre</translation>
    </message>
    <message>
        <source>ShProt: Zentrum schützen</source>
        <translation>Protect centre</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ intensiv schützen</source>
        <translation>Intensely protect centre (square)</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ leicht schützen</source>
        <translation>Slightly protect centre (square)</translation>
    </message>
    <message>
        <source>ShProt: ZentrumQ schützen</source>
        <translation>Protect centre (square)</translation>
    </message>
    <message>
        <source>ShProt: nur Hauttöne zulassen</source>
        <translation>Allow only skin tones</translation>
    </message>
    <message>
        <source>ShProt: nur blauen Himmel zulassen</source>
        <translation>Allow only blue sky</translation>
    </message>
    <message>
        <source>ShProt: nur organisches Grün zulassen</source>
        <translation>Allow only organic green</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize050 Button</source>
        <translation>Reduce to 50 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize050 Button</source>
        <comment>body</comment>
        <translation>Sets the target size to half the picture's width and height.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize200 Button</source>
        <translation>Enlarge to 200 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize200 Button</source>
        <comment>body</comment>
        <translation>Sets the target size to twice the picture's width and height.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize300 Button</source>
        <translation>Enlarge to 300 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize300 Button</source>
        <comment>body</comment>
        <translation>Sets the target size to three times the picture's width and height.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize400 Button</source>
        <translation>Enlarge to 400 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize400 Button</source>
        <comment>body</comment>
        <translation>Sets the target size to four times the picture's width and height.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize600 Button</source>
        <translation>Enlarge to 600 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize600 Button</source>
        <comment>body</comment>
        <translation>Sets the target size to six times the picture's width and height.</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize800 Button</source>
        <translation>Enlarge to 800 %</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomSize800 Button</source>
        <comment>body</comment>
        <translation>Sets the target size to eight times the picture's width and height.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 5Bit Button</source>
        <translation>Pattern cache with 5 bits per entry</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 5Bit Button</source>
        <comment>body</comment>
        <translation>The smallest pattern cache; it needs the least memory.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <translation>Pattern cache with 6 bits per entry</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 6Bit Button</source>
        <comment>body</comment>
        <translation>A medium pattern cache, between the smallest and the largest.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <translation>Pattern cache with 7 bits per entry</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheMemorySize 7Bit Button</source>
        <comment>body</comment>
        <translation>The largest pattern cache; it needs the most memory.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.00 Button</source>
        <translation>Pattern cache precision: 1.00</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.25 Button</source>
        <translation>Pattern cache precision: 1.25</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 1.50 Button</source>
        <translation>Pattern cache precision: 1.50</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 2.00 Button</source>
        <translation>Pattern cache precision: 2.00</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCachePrecision 3.00 Button</source>
        <translation>Pattern cache precision: 3.00</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Colour tone 1: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Colour tone 2: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Colour tone 3: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Colour tone 4: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Colour tone 5: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Colour tone 6: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Colour tone 7: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Colour tone 8: colour and strength of this tonal range</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>White colour filter</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Blue Slider</source>
        <translation>How strongly the details of the blue tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Cyan Slider</source>
        <translation>How strongly the details of the cyan tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Green Slider</source>
        <translation>How strongly the details of the green tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Grey Slider</source>
        <translation>How strongly the details of the grey tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Purple Slider</source>
        <translation>How strongly the details of the purple tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Red Slider</source>
        <translation>How strongly the details of the red tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Yellow Slider</source>
        <translation>How strongly the details of the yellow tones are enhanced</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Structure type: old town</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Structure type: flowers</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Structure type: colour</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Structure type: all structures</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Structure type: brightness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Structure type: landscape</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Structure type: snowy mountains</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Structure type: sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Structure type: beach</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Structure type: forest</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Structure type: desert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Structure type: no enhancement</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Structure type: no type</translation>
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
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>AI Filter</source>
        <translation>AI filters</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Alle Trainingsbilder aus dem Speicher entfernen?</source>
        <translation>Remove all training images from memory?</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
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
        <translation>The training image cannot be read.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>Die maximale Anzahl Trainingsbilder ist erreicht.</source>
        <translation>The maximum number of training images has been reached.</translation>
    </message>
    <message>
        <source>Dieser Filter ist nicht verfügbar; seine Werte bleiben unverändert.</source>
        <translation>This filter is not available; its values stay unchanged.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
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
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>Fein</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Gamma-Aliasing Stufe</source>
        <translation>Gamma aliasing level</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget vexo VERSION_PRO</source>
        <translation>Post-processing</translation>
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
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Korrekturfenster </source>
        <translation>Correction window</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Layer Effekt:</source>
        <translation>Layer effect:</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light mood</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Maximale Bildanzahl erreicht</source>
        <translation>Maximum number of images reached</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback is only possible in preview mode.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Minimale Bildgröße</source>
        <translation>Minimum image size</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Panorama Filter</source>
        <translation>Panorama filters</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>SR Assist Foto Text SelectZoom</source>
        <translation>Choose the enlargement</translation>
    </message>
    <message>
        <source>SR Assist Ram Text GREEN</source>
        <translation>Enough memory</translation>
    </message>
    <message>
        <source>SR Assist Time Text Green</source>
        <translation>Short calculation time</translation>
    </message>
    <message>
        <source>SR Bildzuschnitt</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>SR Breite:</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>SR CM</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>SR Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>SR Dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>SR Erweiterte Qualitäts-Einstellungen</source>
        <translation>Advanced quality settings</translation>
    </message>
    <message>
        <source>SR Farb-Normalisierung</source>
        <translation>Colour normalisation</translation>
    </message>
    <message>
        <source>SR Formate</source>
        <translation>Formats</translation>
    </message>
    <message>
        <source>SR Fotografie</source>
        <translation>Photography</translation>
    </message>
    <message>
        <source>SR Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>SR Höhe:</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>SR Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>SR MM</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>SR Masked Grain</source>
        <translation>Masked grain</translation>
    </message>
    <message>
        <source>SR Materialien</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>SR ModeColor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>SR ModeMono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>SR Moduseinstellungen</source>
        <translation>Mode settings</translation>
    </message>
    <message>
        <source>SR PatchCache</source>
        <translation>Pattern cache</translation>
    </message>
    <message>
        <source>SR PatchCache: aktiv</source>
        <translation>Pattern cache: on</translation>
    </message>
    <message>
        <source>SR PatchCache: inaktiv</source>
        <translation>Pattern cache: off</translation>
    </message>
    <message>
        <source>SR Photographic settings</source>
        <translation>Photographic settings</translation>
    </message>
    <message>
        <source>SR Pica</source>
        <translation>pica</translation>
    </message>
    <message>
        <source>SR Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>SR Super Resolution speichern</source>
        <translation>Save super-resolution</translation>
    </message>
    <message>
        <source>SR Trainingsbild Einladen</source>
        <translation>Load training image</translation>
    </message>
    <message>
        <source>SR Trainingsbilder</source>
        <translation>Training images</translation>
    </message>
    <message>
        <source>SR Verfahren</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>SR Zoll</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>SR Zoom Voreinstellung</source>
        <translation>Zoom preset</translation>
    </message>
    <message>
        <source>SR scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>SR weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Sharpen Overdrive Mode</source>
        <translation>Sharpening overdrive</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Should all geometries be pasted from the clipboard?</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Should all geometries of this effect be removed?</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Should all operators be removed from the list?</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Super-Sampling Auflösung</source>
        <translation>Super-sampling resolution</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Reset the colour toning</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the colour filter</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Compare the film types in the browser</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Film type whose colours and grain the image takes</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Next film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Previous film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Reset the film type</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Draw the area the effect works on in the image</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Delete all geometries of this effect</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy this effect's geometries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste copied geometries</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Strength of the layer effect</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <comment>body</comment>
        <translation>At 0 the picture stays unchanged, at 1 the filter acts fully; values between mix it with the picture.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Compare the layer modes in the browser</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <comment>body</comment>
        <translation>Calculates the filter in every layer mode and shows the results side by side; a click on one takes over its layer mode.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Kind of optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Reset the optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare the optimisation variants in the browser</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the radius in the image</translation>
    </message>
    <message>
        <source>Tooltip SR Advanced ComboBox</source>
        <translation>Presets of the advanced quality</translation>
    </message>
    <message>
        <source>Tooltip SR Artifacts Slider</source>
        <translation>How strongly compression artefacts are removed</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Foto Button</source>
        <translation>Suggest a zoom for photos</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Foto Button</source>
        <comment>body</comment>
        <translation>While pressed, shows advice on enlarging this photo: how far it can sensibly be enlarged.</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Ram Button</source>
        <translation>Memory the enlargement needs</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Ram Button</source>
        <comment>body</comment>
        <translation>While pressed, shows how much memory the enlargement needs with the chosen settings.</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Time Button</source>
        <translation>Expected calculation time of the enlargement</translation>
    </message>
    <message>
        <source>Tooltip SR Assist Time Button</source>
        <comment>body</comment>
        <translation>While pressed, shows how long the enlargement is expected to take with the chosen settings.</translation>
    </message>
    <message>
        <source>Tooltip SR Brightness Slider</source>
        <translation>Brightness of the enlarged image</translation>
    </message>
    <message>
        <source>Tooltip SR CM Height Spinbox</source>
        <translation>Height of the result in centimetres</translation>
    </message>
    <message>
        <source>Tooltip SR CM Height Spinbox</source>
        <comment>body</comment>
        <translation>The height the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR CM Width Spinbox</source>
        <translation>Width of the result in centimetres</translation>
    </message>
    <message>
        <source>Tooltip SR CM Width Spinbox</source>
        <comment>body</comment>
        <translation>The width the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR ClearAllTrainImage Button</source>
        <translation>Remove all training images</translation>
    </message>
    <message>
        <source>Tooltip SR ClearAllTrainImage Button</source>
        <comment>body</comment>
        <translation>Removes every loaded training image; the enlargement then learns from the picture itself only.</translation>
    </message>
    <message>
        <source>Tooltip SR ClearTrainImage Button</source>
        <translation>Remove the training image</translation>
    </message>
    <message>
        <source>Tooltip SR ClearTrainImage Button</source>
        <comment>body</comment>
        <translation>Removes this training image from the enlargement.</translation>
    </message>
    <message>
        <source>Tooltip SR Color Slider</source>
        <translation>Colour saturation of the enlarged image</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm scharf Button</source>
        <translation>Sharp colour normalisation</translation>
    </message>
    <message>
        <source>Tooltip SR ColorNorm weich Button</source>
        <translation>Soft colour normalisation</translation>
    </message>
    <message>
        <source>Tooltip SR Contour Slider</source>
        <translation>How strongly contours are emphasised</translation>
    </message>
    <message>
        <source>Tooltip SR Contrast Slider</source>
        <translation>Contrast of the enlarged image</translation>
    </message>
    <message>
        <source>Tooltip SR Crop Button</source>
        <translation>Choose the part of the image to enlarge</translation>
    </message>
    <message>
        <source>Tooltip SR Crop Button</source>
        <comment>body</comment>
        <translation>Opens the crop window: only the part you choose there is then enlarged.</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <translation>Reset the quality settings</translation>
    </message>
    <message>
        <source>Tooltip SR Default Button</source>
        <comment>body</comment>
        <translation>Sets the enlargement's quality settings back to their starting values.</translation>
    </message>
    <message>
        <source>Tooltip SR Denoise Slider</source>
        <translation>How strongly noise is reduced</translation>
    </message>
    <message>
        <source>Tooltip SR DestDpi Label</source>
        <translation>Resolution of the result in dpi</translation>
    </message>
    <message>
        <source>Tooltip SR DestDpi Label</source>
        <comment>body</comment>
        <translation>How many dots per inch the result prints with; together with the print size it sets the pixel size.</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <translation>Height of the result</translation>
    </message>
    <message>
        <source>Tooltip SR DestHeight Label</source>
        <comment>body</comment>
        <translation>Height of the enlarged picture in pixels; entering a value changes the width in proportion.</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <translation>Width of the result</translation>
    </message>
    <message>
        <source>Tooltip SR DestWidth Label</source>
        <comment>body</comment>
        <translation>Width of the enlarged picture in pixels; entering a value changes the height in proportion.</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <translation>Gamma aliasing level</translation>
    </message>
    <message>
        <source>Tooltip SR GammAlias Button</source>
        <comment>body</comment>
        <translation>The pattern search runs once per tone curve of the level, from 2 to 256 curves; each doubling of the curves lengthens the calculation accordingly.</translation>
    </message>
    <message>
        <source>Tooltip SR Grain Slider</source>
        <translation>Strength of the added grain</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSL</source>
        <translation>Grain in the HSL colour space</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace HSV</source>
        <translation>Grain in the HSV colour space</translation>
    </message>
    <message>
        <source>Tooltip SR GrainSpace RGB</source>
        <translation>Grain in the RGB colour space</translation>
    </message>
    <message>
        <source>Tooltip SR LoadTrainImage Button</source>
        <translation>Load a training image whose details the enlargement takes over</translation>
    </message>
    <message>
        <source>Tooltip SR LoadTrainImage Button</source>
        <comment>body</comment>
        <translation>Loads a sharp photo of a similar subject; the enlargement takes over its fine detail.</translation>
    </message>
    <message>
        <source>Tooltip SR MM Height Spinbox</source>
        <translation>Height of the result in millimetres</translation>
    </message>
    <message>
        <source>Tooltip SR MM Height Spinbox</source>
        <comment>body</comment>
        <translation>The height the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR MM Width Spinbox</source>
        <translation>Width of the result in millimetres</translation>
    </message>
    <message>
        <source>Tooltip SR MM Width Spinbox</source>
        <comment>body</comment>
        <translation>The width the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR Masked Grain Slider</source>
        <translation>Strength of the masked grain</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Material Button</source>
        <translation>Choose the material of the masked grain</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Reset Button</source>
        <translation>Reset the masked grain</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Reset Button</source>
        <comment>body</comment>
        <translation>Sets the masked grain back to its starting values.</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Texture Button</source>
        <translation>Choose the texture of the masked grain</translation>
    </message>
    <message>
        <source>Tooltip SR MaskedGrain Texture Button</source>
        <comment>body</comment>
        <translation>When pressed, the masked grain is made from grain textures; otherwise from fine noise.</translation>
    </message>
    <message>
        <source>Tooltip SR Material Button</source>
        <translation>Choose the material whose details the enlargement adds</translation>
    </message>
    <message>
        <source>Tooltip SR MaterialDefault Button</source>
        <translation>Reset the materials</translation>
    </message>
    <message>
        <source>Tooltip SR MaterialDefault Button</source>
        <comment>body</comment>
        <translation>Clears the choice of materials whose detail the enlargement adds.</translation>
    </message>
    <message>
        <source>Tooltip SR Mode Plus Button</source>
        <translation>Show or hide the mode settings</translation>
    </message>
    <message>
        <source>Tooltip SR Mode Plus Button</source>
        <comment>body</comment>
        <translation>Opens or closes the settings for enlarging a colour or a black-and-white picture.</translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <translation>Enlarge a colour image</translation>
    </message>
    <message>
        <source>Tooltip SR ModeColor Button</source>
        <comment>body</comment>
        <translation>Enlarges the picture in colour.</translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <translation>Enlarge a black-and-white image</translation>
    </message>
    <message>
        <source>Tooltip SR ModeMono Button</source>
        <comment>body</comment>
        <translation>Enlarges the picture in black and white; this is faster and suits pictures without colour.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Plus Button</source>
        <translation>Show or hide the pattern cache settings</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Plus Button</source>
        <comment>body</comment>
        <translation>Opens or closes the settings of the pattern cache, which keeps patterns found for further pictures.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <translation>Reset the pattern cache</translation>
    </message>
    <message>
        <source>Tooltip SR PatchCache Reset Button</source>
        <comment>body</comment>
        <translation>Sets the pattern cache's size and precision back to their starting values.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <translation>Method for documents and text</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Dokument Button</source>
        <comment>body</comment>
        <translation>Searches patterns the way scanned documents and lettering with hard edges need.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <translation>Method for photos</translation>
    </message>
    <message>
        <source>Tooltip SR PatchMedthod Foto Button</source>
        <comment>body</comment>
        <translation>Searches patterns the way photos with soft transitions and natural textures need.</translation>
    </message>
    <message>
        <source>Tooltip SR PatchSoftness Slider</source>
        <translation>Softness of the transitions between patterns</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Height Spinbox</source>
        <translation>Height of the result in picas</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Height Spinbox</source>
        <comment>body</comment>
        <translation>The height the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Width Spinbox</source>
        <translation>Width of the result in picas</translation>
    </message>
    <message>
        <source>Tooltip SR Pica Width Spinbox</source>
        <comment>body</comment>
        <translation>The width the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR Precision Slider</source>
        <translation>Precision of the pattern search</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <translation>Quality level of the enlargement</translation>
    </message>
    <message>
        <source>Tooltip SR Presets Combobox</source>
        <comment>body</comment>
        <translation>Picks how thoroughly the program searches for matching patterns while enlarging: higher levels give finer detail and take longer.</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <translation>Save the enlarged image</translation>
    </message>
    <message>
        <source>Tooltip SR Save Button</source>
        <comment>body</comment>
        <translation>Calculates the enlargement at full resolution and saves the result to a file you choose.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Inaktiv</source>
        <translation>Local sharpening off</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size1</source>
        <translation>Local sharpening with a small radius</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size2</source>
        <translation>Local sharpening with a medium radius</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen LocalKernel Size3</source>
        <translation>Local sharpening with a large radius</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <translation>Fine sharpening overdrive</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Fein</source>
        <comment>body</comment>
        <translation>Strengthens the sharpening of fine detail beyond the sharpening slider.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <translation>High sharpening overdrive</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Hoch</source>
        <comment>body</comment>
        <translation>Strengthens the sharpening well beyond the sharpening slider, for pictures that look soft.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <translation>No sharpening overdrive</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Overdrive Inaktiv</source>
        <comment>body</comment>
        <translation>The enlargement sharpens only as much as the sharpening slider says.</translation>
    </message>
    <message>
        <source>Tooltip SR Sharpen Slider</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>Tooltip SR SourceDpi Label</source>
        <translation>Resolution of the original in dpi</translation>
    </message>
    <message>
        <source>Tooltip SR SourceDpi Label</source>
        <comment>body</comment>
        <translation>How many dots per inch the original would print with; its print size follows from it.</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <translation>Super-sampling resolution</translation>
    </message>
    <message>
        <source>Tooltip SR SuperSampling Button</source>
        <comment>body</comment>
        <translation>Calculates the picture internally finer than the target size and then reduces it; higher levels give calmer edges and take much longer.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Height Spinbox</source>
        <translation>Height of the result in inches</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Height Spinbox</source>
        <comment>body</comment>
        <translation>The height the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Width Spinbox</source>
        <translation>Width of the result in inches</translation>
    </message>
    <message>
        <source>Tooltip SR Zoll Width Spinbox</source>
        <comment>body</comment>
        <translation>The width the result prints at the resolution set; the pixel size follows.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <translation>Photographic preset of the enlargement</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Fotosettings ComboBox</source>
        <comment>body</comment>
        <translation>Picks a set of sharpness, contrast, colour and grain for the enlarged picture, suited to one kind of subject.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <translation>Choose a preset target size</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Preset ComboBox</source>
        <comment>body</comment>
        <translation>Picks a ready-made target size, such as a print format or a screen resolution; the result's width and height follow the choice.</translation>
    </message>
    <message>
        <source>Tooltip SR Zoom Slider</source>
        <translation>Enlargement factor</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <translation>Reset the enlargement</translation>
    </message>
    <message>
        <source>Tooltip SR ZoomDefault Button</source>
        <comment>body</comment>
        <translation>Sets the target size back to the size of the original.</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Bilder Combobox</source>
        <translation>Number of images whose patterns stay cached</translation>
    </message>
    <message>
        <source>Tooltip SRPatchCacheLengthComboBox Bilder Combobox</source>
        <comment>body</comment>
        <translation>Switches the pattern cache on or off; when on, further enlargements of similar pictures calculate faster.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <source>Tooltip VD Material Button</source>
        <translation>Choose the material for Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail ComboBox</source>
        <translation>Preset for Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetail Reset</source>
        <translation>Reset Virtual Detail</translation>
    </message>
    <message>
        <source>Tooltip VirtualDetailProtect Combobox</source>
        <translation>Areas Virtual Detail leaves out</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Author named in the web animation</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Title of the web animation</translation>
    </message>
    <message>
        <source>Trainingsbild entfernen</source>
        <translation>Remove training image</translation>
    </message>
    <message>
        <source>Trainingsbild nicht lesbar</source>
        <translation>Training image not readable</translation>
    </message>
    <message>
        <source>Trainingsbilder entfernen</source>
        <translation>Remove training images</translation>
    </message>
    <message>
        <source>Trainingsbilder müssen mindestens 32x32 Pixel groß sein.</source>
        <translation>Training images must be at least 32x32 pixels.</translation>
    </message>
    <message>
        <source>VD: Bereiche schützen</source>
        <translation>Protect areas</translation>
    </message>
    <message>
        <source>VD: Farbtone maskieren</source>
        <translation>Mask colour tones</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Virtual Detail</source>
        <translation>Virtual Detail</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Wollen Sie das Trainingsbild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the training image from memory?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>activate all</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>switch on all up to the selected filter</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>deactivate all</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activate all chosen filters</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>deactivate all chosen filters</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Note on editing</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Changes to the RAW development recalculate the corrections of the selective and stencil painters.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>The selective painter's corrections are applied to the developed image.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>The stencil painter's corrections are applied to the developed image.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>chosen filters</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>overall intensity</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>grainy</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>artistic filters</translation>
    </message>
    <message>
        <source>natürlich</source>
        <translation>natural</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>switch on only the selected filter</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal dynamics</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tonal value</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>The image is a 360-degree panorama: its edges join</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Hue of the toning</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacity of the toning</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the toning</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Set the optimal noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Strength of the noise reduction</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Edit every filter and its values one by one</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <comment>body</comment>
        <translation>Shows the list of chosen filters and their controls, so that you add, order and set filters one by one.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Set the optimal colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Strength of the colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Toning of the image in up to eight colours</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Grain of the film type</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Strength of the film type</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finish the image with a few sliders</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <comment>body</comment>
        <translation>Shows the sections for finishing: enlargement, Virtual Detail, colour module, LUT, neural network and stencils.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Set the optimal gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Gamma of the image</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue by which the image is converted to grey</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the greyscale conversion</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Quality of the JPEG compression</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Set the optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Strength of the clarity</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster </source>
        <translation>Open the correction window</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor spots</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Light mood of dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Light mood of night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Light mood of daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Light mood of the tone mapping</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise the image automatically</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switch all optimisations on</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch all optimisations off</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimisation</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>How strongly all filters act together</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <translation>Hide all sections</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOff</source>
        <comment>body</comment>
        <translation>Hides every section of the dock to leave more room; the program remembers the choice for the next start.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <translation>Show all sections</translation>
    </message>
    <message>
        <source>tooltip PPToolbar AllOn</source>
        <comment>body</comment>
        <translation>Shows every section of the dock this mode has; the program remembers the choice for the next start.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <translation>Show or hide the chosen filters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ChoosenEffects</source>
        <comment>body</comment>
        <translation>Shows or hides the list of filters acting on the picture, in the order in which they are calculated.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <translation>Open the colour module</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorModule</source>
        <comment>body</comment>
        <translation>Shows or hides the colour module's section, from which you move chosen colours with colour layers.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ColorTones</source>
        <translation>Show or hide the colour toning</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Denoise</source>
        <translation>Show or hide noise reduction</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Documents</source>
        <translation>Show or hide the document filters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectList</source>
        <translation>Show or hide the filter list</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <translation>Show or hide the filter values</translation>
    </message>
    <message>
        <source>tooltip PPToolbar EffectParams</source>
        <comment>body</comment>
        <translation>Shows or hides the controls of the filter chosen in the filter list.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Emotion</source>
        <translation>Show or hide the light mood</translation>
    </message>
    <message>
        <source>tooltip PPToolbar ExpertInfo</source>
        <translation>Show or hide the notes on expert mode</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Filmtypes</source>
        <translation>Show or hide the film types</translation>
    </message>
    <message>
        <source>tooltip PPToolbar FocusPeaking</source>
        <translation>Show or hide focus peaking</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Grain</source>
        <translation>Show or hide the grain</translation>
    </message>
    <message>
        <source>tooltip PPToolbar GreyConversion</source>
        <translation>Show or hide the greyscale conversion</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRAlgorithm</source>
        <translation>Show or hide the HDR algorithms</translation>
    </message>
    <message>
        <source>tooltip PPToolbar HDRProfile</source>
        <translation>Show or hide the HDR profile</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <translation>Show or hide the LUT section</translation>
    </message>
    <message>
        <source>tooltip PPToolbar LUT</source>
        <comment>body</comment>
        <translation>Shows or hides the section where you apply a colour look-up table (.cube) to the result or make one from the picture.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MeasureModule</source>
        <translation>Open the measuring tool</translation>
    </message>
    <message>
        <source>tooltip PPToolbar MultipleTonemapping</source>
        <translation>Show or hide multiple tone mapping</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <translation>Show or hide the neural network</translation>
    </message>
    <message>
        <source>tooltip PPToolbar NeuralNetwork</source>
        <comment>body</comment>
        <translation>Shows or hides the section where you choose a neural network, train it and apply it to the picture.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Optimizer</source>
        <translation>Show or hide the optimisation assistant</translation>
    </message>
    <message>
        <source>tooltip PPToolbar PointOfInterest</source>
        <translation>Show or hide the point of interest</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Radar</source>
        <translation>Show or hide the overview</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SCA</source>
        <translation>Show or hide colour fringe correction</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SelectivePainter</source>
        <translation>Open the selective painter</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Sharpen</source>
        <translation>Show or hide sharpening</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <translation>Open the stencil painter</translation>
    </message>
    <message>
        <source>tooltip PPToolbar StencilPainter</source>
        <comment>body</comment>
        <translation>Shows or hides the section from which you remove scratches and sensor spots with stencils.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Structure</source>
        <translation>Show or hide structure</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <translation>Show or hide super-resolution</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperResolution</source>
        <comment>body</comment>
        <translation>Shows or hides the section where you enlarge the picture: target size, quality and method.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar SuperSampling</source>
        <translation>Show or hide super-sampling</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Tonemappinglist</source>
        <translation>Show or hide the tone mapping list</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Underwater</source>
        <translation>Show or hide the underwater filters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VRML</source>
        <translation>Show or hide the 3D view</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <translation>Show or hide Virtual Detail</translation>
    </message>
    <message>
        <source>tooltip PPToolbar VirtualDetail</source>
        <comment>body</comment>
        <translation>Shows or hides the section that adds artificial fine detail to the picture.</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Watermark</source>
        <translation>Show or hide the watermark</translation>
    </message>
    <message>
        <source>tooltip PPToolbar Weather</source>
        <translation>Show or hide the weather filters</translation>
    </message>
    <message>
        <source>tooltip PPToolbar WebAnim</source>
        <translation>Show or hide the web animations</translation>
    </message>
    <message>
        <source>tooltip PPToolbar XColor</source>
        <translation>Show or hide the colour correction</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filters of the post-processing</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Set the optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Switch the stencil corrections on or off</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Strength of the structure</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the structure in the image</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Set the structure automatically</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>How strongly the tone mapping protects fine details</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone mapping of the image</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Area</source>
        <translation>Area Virtual Detail works in</translation>
    </message>
    <message>
        <source>tooltip VirtualDetail Strength Slider</source>
        <translation>Strength of Virtual Detail</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Save the web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Create web animations from the image</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The filters acting on the image</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <comment>body</comment>
        <translation>The filters act from top to bottom; choose one to see its controls below.</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>NN Title</source>
        <translation>Neural network</translation>
    </message>
    <message>
        <source>tooltip NN Area no train</source>
        <translation>Applies a neural network from the database to the picture.</translation>
    </message>
    <message>
        <source>Train Network</source>
        <translation>Train network</translation>
    </message>
    <message>
        <source>Tooltip m_pNNTrainButton</source>
        <translation>Trains the network on the before and after pictures.</translation>
    </message>
    <message>
        <source>AI-Filter Datenbank</source>
        <translation>AI filter database</translation>
    </message>
    <message>
        <source>NN Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>NN Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>NN Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>NN: Bereiche schützen</source>
        <translation>Protect areas</translation>
    </message>
    <message>
        <source>NN Iteration</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>NN Subdividing Mode</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>NN Size</source>
        <translation>Input size</translation>
    </message>
    <message>
        <source>NN Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>NN DestSize</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>NN ExtendedLayer</source>
        <translation>Hidden layers</translation>
    </message>
    <message>
        <source>NN Special</source>
        <translation>Special inputs</translation>
    </message>
    <message>
        <source>NN Convolution</source>
        <translation>Convolutions</translation>
    </message>
    <message>
        <source>NN Convolution Gradient</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>NN Convolution PoolingContour</source>
        <translation>Contour pooling</translation>
    </message>
    <message>
        <source>NN Convolution PoolingScale</source>
        <translation>Scale pooling</translation>
    </message>
    <message>
        <source>NN Averages</source>
        <translation>Averages</translation>
    </message>
    <message>
        <source>NN Convolution Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>NN Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>NN Fourier</source>
        <translation>Fourier</translation>
    </message>
    <message>
        <source>NN Check</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>NN Improvement</source>
        <translation>Improvement</translation>
    </message>
    <message>
        <source>NN Overfitting</source>
        <translation>Overfitting</translation>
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
        <translation>Include gradients</translation>
    </message>
    <message>
        <source>NN Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>NN Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>NN Iterationen</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>NN Bild(er)</source>
        <translation>picture(s)</translation>
    </message>
    <message>
        <source>Load NN Original Image</source>
        <translation>Load before picture</translation>
    </message>
    <message>
        <source>Load NN Original Image short</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Load NN Destination Image</source>
        <translation>Load after picture</translation>
    </message>
    <message>
        <source>Load NN Destination Image short</source>
        <translation>After</translation>
    </message>
    <message>
        <source>NN Trainingsbilder vergleichen</source>
        <translation>Compare training pictures</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize</source>
        <translation>Training picture grid</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize Width</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>NN TrainImage GridSize Height</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>NN none selected</source>
        <translation>No network selected</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateUIButton</source>
        <translation>Shows the network's state after every pass.</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoUpdateImageButton</source>
        <translation>Recomputes the picture after every pass.</translation>
    </message>
    <message>
        <source>tooltip m_pNNAutoSaveImageButton</source>
        <translation>Saves the picture after every pass as an image sequence.</translation>
    </message>
    <message>
        <source>tooltip m_pNNResetButton</source>
        <translation>Removes the network and resets every option.</translation>
    </message>
    <message>
        <source>tooltip NNDatabase Browser Button</source>
        <translation>Shows the picture with every network of the database to choose from.</translation>
    </message>
    <message>
        <source>tooltip NN AddDatabase Button</source>
        <translation>Stores the current network in the database.</translation>
    </message>
    <message>
        <source>Tooltip NN Database Combobox</source>
        <translation>Chooses a network of the database.</translation>
    </message>
    <message>
        <source>tooltip NN DelDatabase Button</source>
        <translation>Deletes the chosen network from the database.</translation>
    </message>
    <message>
        <source>tooltip m_pNNSetDatabaseFolderButton</source>
        <translation>Choose the folder of the network database:</translation>
    </message>
    <message>
        <source>tooltip m_pNNActiveButton</source>
        <translation>Switches the network's effect on and off.</translation>
    </message>
    <message>
        <source>tooltip NN Import Button</source>
        <translation>Loads a network from a file.</translation>
    </message>
    <message>
        <source>tooltip NN Export Button</source>
        <translation>Saves the network to a file.</translation>
    </message>
    <message>
        <source>tooltip NN Intensity Slider</source>
        <translation>Strength of the network's effect.</translation>
    </message>
    <message>
        <source>Tooltip NNProtect Combobox</source>
        <translation>Areas the network leaves unchanged.</translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckImprovementButton</source>
        <translation>Stops the training when a pass hardly improves anything.</translation>
    </message>
    <message>
        <source>tooltip m_pNNCheckOverfittingButton</source>
        <translation>Stops the training when the network fits the training pictures too closely.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetOriginalImageButton</source>
        <translation>Takes the current result as the before picture.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadOriginalImageButton</source>
        <translation>Loads the before picture from a file.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveOriginalImageButton</source>
        <translation>Saves the before picture.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNExchangeImagesButton</source>
        <translation>Swaps the before and after pictures.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNGetDestinationImageButton</source>
        <translation>Takes the current result as the after picture.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNLoadDestinationImageButton</source>
        <translation>Loads the after picture from a file.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNSaveDestinationImageButton</source>
        <translation>Saves the after picture.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNCompareTrainImagesButton</source>
        <translation>Shows the before and after pictures side by side.</translation>
    </message>
    <message>
        <source>tooltip m_pNNSizeChannelButton</source>
        <translation>Colour (on) or brightness (off) as input.</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestChannelButton</source>
        <translation>Colour (on) or brightness (off) as output.</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlurChannelsButton</source>
        <translation>Convolutions in colour (on) or brightness (off).</translation>
    </message>
    <message>
        <source>Tooltip NN Iter Spinbox</source>
        <translation>Number of training passes.</translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeWidthSpinBox</source>
        <translation>Number of pictures side by side in the training pictures.</translation>
    </message>
    <message>
        <source>Tooltip NN m_pNNTrainImageGridSizeHeightSpinBox</source>
        <translation>Number of pictures one above the other in the training pictures.</translation>
    </message>
    <message>
        <source>NNInfoTitle AutoCheck</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>NNInfoText AutoCheck</source>
        <translation>The checks stop the training when it no longer improves or when the network fits the training pictures too closely.</translation>
    </message>
    <message>
        <source>NNInfoTitle OriginalImage</source>
        <translation>Before picture</translation>
    </message>
    <message>
        <source>NNInfoText OriginalImage</source>
        <translation>The before picture is the input, the after picture the result the network is to make of it. Both must have the same size.</translation>
    </message>
    <message>
        <source>NNInfoTitle DestinationImage</source>
        <translation>After picture</translation>
    </message>
    <message>
        <source>NNInfoTitle TrainImageGridSize</source>
        <translation>Training picture grid</translation>
    </message>
    <message>
        <source>NNInfoText TrainImageGridSize</source>
        <translation>When the training pictures are made of several pictures of one size, give here how many lie side by side and one above the other.</translation>
    </message>
    <message>
        <source>NNInfoTitle Iter</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>NNInfoText Iter</source>
        <translation>Number of passes of one training. A further training continues the network.</translation>
    </message>
    <message>
        <source>NNInfoTitle Subdivide</source>
        <translation>Subdivision</translation>
    </message>
    <message>
        <source>NNInfoText Subdivide</source>
        <translation>Subdivision spreads a pass's weights over several parts, which trains large networks faster.</translation>
    </message>
    <message>
        <source>NNInfoTitle Size</source>
        <translation>Input size</translation>
    </message>
    <message>
        <source>NNInfoText Size</source>
        <translation>Side of the picture patch the network sees for every pixel.</translation>
    </message>
    <message>
        <source>NNInfoTitle DestSize</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>NNInfoText DestSize</source>
        <translation>Side of the picture patch the network computes at once.</translation>
    </message>
    <message>
        <source>NNInfoTitle Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>NNInfoText Precision</source>
        <translation>How densely the training points lie in the training pictures. Higher precision needs larger pictures and more time.</translation>
    </message>
    <message>
        <source>NNInfoTitle LayerExtended</source>
        <translation>Hidden layers</translation>
    </message>
    <message>
        <source>NNInfoText LayerExtended</source>
        <translation>Rule for the size of the hidden layers: smaller networks are faster, larger ones learn more.</translation>
    </message>
    <message>
        <source>NNInfoTitle Special</source>
        <translation>Special inputs</translation>
    </message>
    <message>
        <source>NNInfoText Special</source>
        <translation>Extra inputs: the position in the picture, swapped colour channels and contrast variants.</translation>
    </message>
    <message>
        <source>NNInfoTitle Convolution</source>
        <translation>Convolutions</translation>
    </message>
    <message>
        <source>NNInfoText Convolution</source>
        <translation>Blurred and processed versions of the picture as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle Averages</source>
        <translation>Averages</translation>
    </message>
    <message>
        <source>NNInfoText Averages</source>
        <translation>Averages of the whole picture's colour channels as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle Textures</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>NNInfoText Textures</source>
        <translation>Texture features of the picture as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle Gradient</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>NNInfoText Gradient</source>
        <translation>Brightness gradients of the picture as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingContour</source>
        <translation>Contour pooling</translation>
    </message>
    <message>
        <source>NNInfoText PoolingContour</source>
        <translation>Pooled contours of the surroundings as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle PoolingScale</source>
        <translation>Scale pooling</translation>
    </message>
    <message>
        <source>NNInfoText PoolingScale</source>
        <translation>Reduced versions of the picture as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>NNInfoText Grid</source>
        <translation>A grid of positions in the picture as extra inputs.</translation>
    </message>
    <message>
        <source>NNInfoTitle Fourer</source>
        <translation>Fourier</translation>
    </message>
    <message>
        <source>NNInfoText Fourier</source>
        <translation>Waves of several frequencies across the picture as extra inputs.</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoCheckButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoOriginalImageButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestinationImageButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoTrainImageGridSizeButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoIterButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSubdivideModeButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSizeButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoDestSizeButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoPrecisionButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoExtendedLayerButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoSpecialButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoAveragesButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionTextureButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionGradientButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingContourButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoConvolutionPoolingScaleButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoGridButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>Tooltip m_pNNInfoFourierButton</source>
        <translation>Show an explanation</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter1Button</source>
        <translation>1 pass</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter5Button</source>
        <translation>5 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter10Button</source>
        <translation>10 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter25Button</source>
        <translation>25 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter50Button</source>
        <translation>50 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter100Button</source>
        <translation>100 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNIter500Button</source>
        <translation>500 passes</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode1Button</source>
        <translation>Subdivision mode 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode2Button</source>
        <translation>Subdivision mode 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode3Button</source>
        <translation>Subdivision mode 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNSubdivideMode4Button</source>
        <translation>Subdivision mode 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize2Button</source>
        <translation>Input of 2 x 2 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize3Button</source>
        <translation>Input of 3 x 3 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize4Button</source>
        <translation>Input of 4 x 4 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize5Button</source>
        <translation>Input of 5 x 5 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize6Button</source>
        <translation>Input of 6 x 6 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize7Button</source>
        <translation>Input of 7 x 7 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize8Button</source>
        <translation>Input of 8 x 8 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize9Button</source>
        <translation>Input of 9 x 9 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize10Button</source>
        <translation>Input of 10 x 10 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize11Button</source>
        <translation>Input of 11 x 11 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize13Button</source>
        <translation>Input of 13 x 13 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize15Button</source>
        <translation>Input of 15 x 15 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize17Button</source>
        <translation>Input of 17 x 17 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSize19Button</source>
        <translation>Input of 19 x 19 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision20Button</source>
        <translation>Precision 20</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision40Button</source>
        <translation>Precision 40</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision80Button</source>
        <translation>Precision 80</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision160Button</source>
        <translation>Precision 160</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecision320Button</source>
        <translation>Precision 320</translation>
    </message>
    <message>
        <source>tooltip m_pNNPrecisionMaxButton</source>
        <translation>Highest precision</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize1Button</source>
        <translation>Output of 1 x 1 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize2Button</source>
        <translation>Output of 2 x 2 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNDestSize3Button</source>
        <translation>Output of 3 x 3 pixels</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer7Button</source>
        <translation>Very shallow layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer6Button</source>
        <translation>Shallow layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer0Button</source>
        <translation>Two small layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer1Button</source>
        <translation>Small layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer1aButton</source>
        <translation>Narrow layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer2Button</source>
        <translation>Normal layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer3Button</source>
        <translation>Large layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer4Button</source>
        <translation>Very large layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNExtendedLayer5Button</source>
        <translation>Largest layers</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialPositionButton</source>
        <translation>Include the position in the picture</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialPermutationButton</source>
        <translation>Train with swapped colour channels</translation>
    </message>
    <message>
        <source>tooltip m_pNNSpecialContrastButton</source>
        <translation>Train with contrast variants</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur1Button</source>
        <translation>Blur 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur2Button</source>
        <translation>Blur 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur3Button</source>
        <translation>Blur 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionBlur4Button</source>
        <translation>Blur 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX1Button</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX2Button</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX3Button</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX4Button</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionFX5Button</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient1Button</source>
        <translation>Gradient 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient2Button</source>
        <translation>Gradient 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient3Button</source>
        <translation>Gradient 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionGradient4Button</source>
        <translation>Gradient 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour1Button</source>
        <translation>Contour pooling 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour2Button</source>
        <translation>Contour pooling 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour3Button</source>
        <translation>Contour pooling 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingContour4Button</source>
        <translation>Contour pooling 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale1Button</source>
        <translation>Scale pooling 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale2Button</source>
        <translation>Scale pooling 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale3Button</source>
        <translation>Scale pooling 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionPoolingScale4Button</source>
        <translation>Scale pooling 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesLButton</source>
        <translation>Average of brightness</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRButton</source>
        <translation>Average of red</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesGButton</source>
        <translation>Average of green</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesBButton</source>
        <translation>Average of blue</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRGButton</source>
        <translation>Average of red and green</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesRBButton</source>
        <translation>Average of red and blue</translation>
    </message>
    <message>
        <source>tooltip m_pNNAveragesGBButton</source>
        <translation>Average of green and blue</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture1Button</source>
        <translation>Texture 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture2Button</source>
        <translation>Texture 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture3Button</source>
        <translation>Texture 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNConvolutionTexture4Button</source>
        <translation>Texture 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid2Button</source>
        <translation>Grid of 2 x 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid4Button</source>
        <translation>Grid of 4 x 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid6Button</source>
        <translation>Grid of 6 x 6</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid8Button</source>
        <translation>Grid of 8 x 8</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid10Button</source>
        <translation>Grid of 10 x 10</translation>
    </message>
    <message>
        <source>tooltip m_pNNGrid12Button</source>
        <translation>Grid of 12 x 12</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier1Button</source>
        <translation>Fourier level 1</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier2Button</source>
        <translation>Fourier level 2</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier3Button</source>
        <translation>Fourier level 3</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier4Button</source>
        <translation>Fourier level 4</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier5Button</source>
        <translation>Fourier level 5</translation>
    </message>
    <message>
        <source>tooltip m_pNNFourier6Button</source>
        <translation>Fourier level 6</translation>
    </message>
    <message>
        <source>NN keine Bilder geladen</source>
        <translation>No training pictures</translation>
    </message>
    <message>
        <source>NN message Laden Sie zuerst Trainigsbilder ein um ein KI Netzwerk zu trainieren</source>
        <translation>Load a before and an after picture first to train a neural network.</translation>
    </message>
    <message>
        <source>NN Improvement check title</source>
        <translation>Training stopped</translation>
    </message>
    <message>
        <source>NN Improvement check information text</source>
        <translation>The training stopped because the last pass hardly improved the network.</translation>
    </message>
    <message>
        <source>NN Overfit check title</source>
        <translation>Training stopped</translation>
    </message>
    <message>
        <source>NN Overfit check information text</source>
        <translation>The training stopped because the network fits the training pictures too closely.</translation>
    </message>
    <message>
        <source>NN keine gültige Bilddatei</source>
        <translation>Not a valid picture file</translation>
    </message>
    <message>
        <source>NN message Datei konnte nicht als Bild erkannt werden</source>
        <translation>The file could not be read as a picture.</translation>
    </message>
    <message>
        <source>NN Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation>The network is removed</translation>
    </message>
    <message>
        <source>NN message Bilder laden entfernt das aktuelle neuronale Netzwerk</source>
        <translation>New training pictures remove the current network; every option is reset.</translation>
    </message>
    <message>
        <source>NN Trainingsbilder tauschen</source>
        <translation>Swap training pictures</translation>
    </message>
    <message>
        <source>NN Das tauschen der Trianingsbilder setzt das aktuelle Netzwerk zurück. Fortfahren?</source>
        <translation>Swapping the training pictures removes the current network. Continue?</translation>
    </message>
    <message>
        <source>NN Bildsequenz speichern</source>
        <translation>Save image sequence</translation>
    </message>
    <message>
        <source>NN Bildsequenz</source>
        <translation>Image sequence</translation>
    </message>
    <message>
        <source>Train Neutral Network (ESC to cancel)</source>
        <translation>Training the network (Esc cancels)</translation>
    </message>
    <message>
        <source>NN Vorher Bild speichern</source>
        <translation>Save before picture</translation>
    </message>
    <message>
        <source>NN Vorher Bild</source>
        <translation>Before picture</translation>
    </message>
    <message>
        <source>NN Nachher Bild speichern</source>
        <translation>Save after picture</translation>
    </message>
    <message>
        <source>NN Nachher Bild</source>
        <translation>After picture</translation>
    </message>
    <message>
        <source>NN Trainingsbilder Vergleichsansicht</source>
        <translation>Training pictures compared</translation>
    </message>
    <message>
        <source>NN Trainingsbild Vorher</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>NN Trainingsbild Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <source>NN Ueberschreiben nicht moeglich</source>
        <translation>Cannot overwrite</translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht ueberschrieben werden</source>
        <translation>Shipped neural networks cannot be overwritten; the network is stored as a copy in your database.</translation>
    </message>
    <message>
        <source>NN Add Database Dialog</source>
        <translation>Store network in database</translation>
    </message>
    <message>
        <source>NN Enter Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>NN message name not usable</source>
        <translation>This name cannot be used as a file name. Enter a name without / or \.</translation>
    </message>
    <message>
        <source>NN message not saved: %1</source>
        <translation>The network was not saved: %1</translation>
    </message>
    <message>
        <source>NN Loeschen nicht moeglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>NN System KI-Netzwerke koennen nicht geloescht werden</source>
        <translation>Shipped neural networks cannot be deleted.</translation>
    </message>
    <message>
        <source>NN Preset löschen</source>
        <translation>Delete network</translation>
    </message>
    <message>
        <source>NN Wollen Sie das aktuell ausgewählte KI-Netzwerk löschen?</source>
        <translation>Do you want to delete the chosen neural network?</translation>
    </message>
    <message>
        <source>NN Datenbank-Pfad auswählen</source>
        <translation>Choose the network database folder</translation>
    </message>
    <message>
        <source>Der NN Datenbankpfad wurde gesetzt.</source>
        <translation>The network database folder has been set.</translation>
    </message>
    <message>
        <source>NN Browser</source>
        <translation>Network browser</translation>
    </message>
    <message>
        <source>NN Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Start the browser? The current network will be lost.</translation>
    </message>
    <message>
        <source>NN Netzwerk einladen</source>
        <translation>Load network</translation>
    </message>
    <message>
        <source>AI-Datei</source>
        <translation>Neural network</translation>
    </message>
    <message>
        <source>NN Netzwerk speichern</source>
        <translation>Save network</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>NN name</source>
        <translation>Network</translation>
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
        <translation>25 points</translation>
    </message>
    <message>
        <source>64 Stuetzpunkte</source>
        <translation>64 points</translation>
    </message>
    <message>
        <source>256 Stuetzpunkte</source>
        <translation>256 points</translation>
    </message>
    <message>
        <source>Dateiname LUT from Difference</source>
        <translation>LUT from difference</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>No LUT styles are stored.</translation>
    </message>
    <message>
        <source>Es wurde kein gueltiges Hald Bild gefunden.</source>
        <translation>This is not a valid Hald image (125 × 125, 512 × 512 or 4096 × 4096 pixels).</translation>
    </message>
    <message>
        <source>Hald Bild zu LUT kovertieren</source>
        <translation>Convert Hald image to LUT</translation>
    </message>
    <message>
        <source>Hald-Bild Groesse</source>
        <translation>Hald image size</translation>
    </message>
    <message>
        <source>In welcher Groesse soll das Hald-Bild gespeichert werden?</source>
        <translation>In which size should the Hald image be saved?</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Start the LUT browser although the current settings are lost?</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>LUT Export Hald</source>
        <translation>As Hald image</translation>
    </message>
    <message>
        <source>LUT Fotostil erzeugen</source>
        <translation>Creating LUT photo style</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Layer mode</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>New LUT</translation>
    </message>
    <message>
        <source>LUT als Hald-Bild speichern</source>
        <translation>Save LUT as Hald image</translation>
    </message>
    <message>
        <source>LUT from Hald-25</source>
        <translation>LUT from Hald-25</translation>
    </message>
    <message>
        <source>LUT from Hald-256</source>
        <translation>LUT from Hald-256</translation>
    </message>
    <message>
        <source>LUT from Hald-64</source>
        <translation>LUT from Hald-64</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT from photo</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Inhalt</source>
        <translation>The LUT reproduces the current post-processing: it maps the colours of the HDR image onto the displayed result. Afterwards the filters, virtual detail, colour module, stencils and network are switched off so the look is not applied twice.</translation>
    </message>
    <message>
        <source>LUT from Image Difference Infobox Überschrift</source>
        <translation>LUT from the image difference</translation>
    </message>
    <message>
        <source>LUT message difference without memory</source>
        <translation>There is not enough memory for the LUT from the image difference. Nothing was changed.</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Create new LUT</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Save LUT</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>LUT file</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Load LUT file</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>My LUT</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>My LUT style</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>How the LUT is blended with the image</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Do you want to create a new empty LUT photo style and discard your current settings?</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>No LUT available</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>The LUT's photo; a click makes a LUT from another photo</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Makes a LUT that carries the tones and colours of a photo</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Creates a new, neutral LUT</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Loads a LUT from a .cube file</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>LUT from the previous photo of the folder</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>LUT from the next photo of the folder</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT with 17 points per channel</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT with 25 points per channel</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT with 32 points per channel</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT with 64 points per channel</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>The photo's tones only</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Tones, with hues the photo hardly uses desaturated</translation>
    </message>
    <message>
        <source>tooltip LUT Type3 Button</source>
        <translation>As 2, keeping the complements of the hues used</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Shows every LUT of the database side by side</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Saves the adjusted LUT as a .cube file</translation>
    </message>
    <message>
        <source>tooltip LUT Save Hald Button</source>
        <translation>Saves the adjusted LUT as a Hald image</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Shows every layer mode side by side</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Reset the parameters</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Reset the colour balance</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Colortone Button</source>
        <translation>Reset the colour tones</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Reset the protections</translation>
    </message>
    <message>
        <source>Patch Deep Search</source>
        <translation>Deep patch search</translation>
    </message>
    <message>
        <source>Patch Find Channel Difference (SRpfcd)</source>
        <translation>Channel difference in the patch search</translation>
    </message>
    <message>
        <source>Patch Find Channel Factor (SRpfcf)</source>
        <translation>Channel weight in the patch search</translation>
    </message>
    <message>
        <source>Quality Aliasing Level (SRqalv)</source>
        <translation>Quality anti-aliasing level</translation>
    </message>
    <message>
        <source>Patch Denoise Aliasing Level (SRpdnl)</source>
        <translation>Denoising anti-aliasing level</translation>
    </message>
    <message>
        <source>PatchMethodMetric Aliasing Level (SRpmal)</source>
        <translation>Patch metric anti-aliasing level</translation>
    </message>
    <message>
        <source>Adaptive Gamma Aliasing (SRagal)</source>
        <translation>Adaptive gamma anti-aliasing</translation>
    </message>
    <message>
        <source>Gamma Patch Stepping (SRgaps)</source>
        <translation>Gamma patch stepping</translation>
    </message>
    <message>
        <source>Symmetrie Aliasing</source>
        <translation>Symmetry anti-aliasing</translation>
    </message>
    <message>
        <source>Multi-Exponent Aliasing (Pattern Search)</source>
        <translation>Multi-exponent anti-aliasing (pattern search)</translation>
    </message>
    <message>
        <source>Multi-Exponent Range (SRmet1, SRmet2)</source>
        <translation>Multi-exponent range</translation>
    </message>
    <message>
        <source>Patch-Metriken (BrillianceCurves for Patches)</source>
        <translation>Patch metrics (brilliance curves of the patches)</translation>
    </message>
    <message>
        <source>Spiegelungen (BaseAsTrain, Train, Material)</source>
        <translation>Reflections (source picture, training pictures, material)</translation>
    </message>
    <message>
        <source>PatchAllowPerReflection Mode</source>
        <translation>Allow patches per reflection</translation>
    </message>
    <message>
        <source>Patch Gauss-Pyramid Depth</source>
        <translation>Gaussian pyramid depth</translation>
    </message>
    <message>
        <source>Big Pattern - Block Size</source>
        <translation>Large patterns – block size</translation>
    </message>
    <message>
        <source>Global Step</source>
        <translation>Global step</translation>
    </message>
    <message>
        <source>Average Luminance Distance per Pixel</source>
        <translation>Average luminance distance per pixel</translation>
    </message>
    <message>
        <source>Minimum Luminance Distance per Pixel (SRbpvl)</source>
        <translation>Minimum luminance distance per pixel</translation>
    </message>
    <message>
        <source>Average Luminance Distance per Pixel (SRbppw)</source>
        <translation>Weighting of the luminance distance per pixel</translation>
    </message>
    <message>
        <source>Base Weight of pre-zoomed Image (SRbpbw)</source>
        <translation>Weight of the pre-enlarged picture</translation>
    </message>
    <message>
        <source>Blend Mode to sum of found patterns</source>
        <translation>Blend mode of the patterns found</translation>
    </message>
    <message>
        <source>Use Image Type</source>
        <translation>Picture type used</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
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
        <translation>Every 2nd</translation>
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
        <translation>Contrast</translation>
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
        <translation>Training pictures</translation>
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
        <translation>Save the patch cache</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>¼ SReq</source>
        <translation>¼ ×</translation>
    </message>
    <message>
        <source>½ SReq</source>
        <translation>½ ×</translation>
    </message>
    <message>
        <source>¾ SReq</source>
        <translation>¾ ×</translation>
    </message>
    <message>
        <source>1 SReq</source>
        <translation>1 ×</translation>
    </message>
    <message>
        <source>2 SReq</source>
        <translation>2 ×</translation>
    </message>
    <message>
        <source>3 SReq</source>
        <translation>3 ×</translation>
    </message>
    <message>
        <source>Split Darstellung</source>
        <translation>Split view</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Patch-Stepping (percentage)</source>
        <translation>Patch stepping (percent)</translation>
    </message>
    <message>
        <source>mod2 skip</source>
        <translation>Every second</translation>
    </message>
    <message>
        <source>Rechengenauigkeit</source>
        <translation>Calculation precision</translation>
    </message>
    <message>
        <source>Patch Geometrien</source>
        <translation>Patch geometries</translation>
    </message>
    <message>
        <source>PatchCache speichern</source>
        <translation>Save the patch cache</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Whitepoint</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>Blackpoint</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>BalanceShadows</source>
        <translation>Shadow balance</translation>
    </message>
    <message>
        <source>BalanceLights</source>
        <translation>Highlight balance</translation>
    </message>
    <message>
        <source>BalanceRed</source>
        <translation>Red balance</translation>
    </message>
    <message>
        <source>BalanceShadowRed</source>
        <translation>Shadows red</translation>
    </message>
    <message>
        <source>BalanceLightRed</source>
        <translation>Highlights red</translation>
    </message>
    <message>
        <source>BalanceGreen</source>
        <translation>Green balance</translation>
    </message>
    <message>
        <source>BalanceShadowGreen</source>
        <translation>Shadows green</translation>
    </message>
    <message>
        <source>BalanceLightGreen</source>
        <translation>Highlights green</translation>
    </message>
    <message>
        <source>BalanceBlue</source>
        <translation>Blue balance</translation>
    </message>
    <message>
        <source>BalanceShadowBlue</source>
        <translation>Shadows blue</translation>
    </message>
    <message>
        <source>BalanceLightBlue</source>
        <translation>Highlights blue</translation>
    </message>
    <message>
        <source>BalanceColortemp</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>BalanceShadowColortemp</source>
        <translation>Shadow colour temperature</translation>
    </message>
    <message>
        <source>BalanceLightColortemp</source>
        <translation>Highlight colour temperature</translation>
    </message>
    <message>
        <source>BalanceHue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>BalanceShadowHue</source>
        <translation>Shadow hue</translation>
    </message>
    <message>
        <source>BalanceLightHue</source>
        <translation>Highlight hue</translation>
    </message>
    <message>
        <source>BalanceRybHue</source>
        <translation>RYB hue</translation>
    </message>
    <message>
        <source>BalanceShadowRybHue</source>
        <translation>Shadow RYB hue</translation>
    </message>
    <message>
        <source>BalanceLightRybHue</source>
        <translation>Highlight RYB hue</translation>
    </message>
    <message>
        <source>ColortoneRed</source>
        <translation>Red hue</translation>
    </message>
    <message>
        <source>ColortoneRedS</source>
        <translation>Red saturation</translation>
    </message>
    <message>
        <source>ColortoneRedV</source>
        <translation>Red brightness</translation>
    </message>
    <message>
        <source>ColortoneRedC</source>
        <translation>Red contrast</translation>
    </message>
    <message>
        <source>ColortoneYellow</source>
        <translation>Yellow hue</translation>
    </message>
    <message>
        <source>ColortoneYellowS</source>
        <translation>Yellow saturation</translation>
    </message>
    <message>
        <source>ColortoneYellowV</source>
        <translation>Yellow brightness</translation>
    </message>
    <message>
        <source>ColortoneYellowC</source>
        <translation>Yellow contrast</translation>
    </message>
    <message>
        <source>ColortoneGreen</source>
        <translation>Green hue</translation>
    </message>
    <message>
        <source>ColortoneGreenS</source>
        <translation>Green saturation</translation>
    </message>
    <message>
        <source>ColortoneGreenV</source>
        <translation>Green brightness</translation>
    </message>
    <message>
        <source>ColortoneGreenC</source>
        <translation>Green contrast</translation>
    </message>
    <message>
        <source>ColortoneCyan</source>
        <translation>Cyan hue</translation>
    </message>
    <message>
        <source>ColortoneCyanS</source>
        <translation>Cyan saturation</translation>
    </message>
    <message>
        <source>ColortoneCyanV</source>
        <translation>Cyan brightness</translation>
    </message>
    <message>
        <source>ColortoneCyanC</source>
        <translation>Cyan contrast</translation>
    </message>
    <message>
        <source>ColortoneBlue</source>
        <translation>Blue hue</translation>
    </message>
    <message>
        <source>ColortoneBlueS</source>
        <translation>Blue saturation</translation>
    </message>
    <message>
        <source>ColortoneBlueV</source>
        <translation>Blue brightness</translation>
    </message>
    <message>
        <source>ColortoneBlueC</source>
        <translation>Blue contrast</translation>
    </message>
    <message>
        <source>ColortonePurple</source>
        <translation>Purple hue</translation>
    </message>
    <message>
        <source>ColortonePurpleS</source>
        <translation>Purple saturation</translation>
    </message>
    <message>
        <source>ColortonePurpleV</source>
        <translation>Purple brightness</translation>
    </message>
    <message>
        <source>ColortonePurpleC</source>
        <translation>Purple contrast</translation>
    </message>
    <message>
        <source>ProtectLights</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>ProtectMidtones</source>
        <translation>Protect midtones</translation>
    </message>
    <message>
        <source>ProtectShadows</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>ProtectSaturation</source>
        <translation>Protect saturation</translation>
    </message>
    <message>
        <source>ProtectSkin</source>
        <translation>Protect skin</translation>
    </message>
    <message>
        <source>ProtectSky</source>
        <translation>Protect sky</translation>
    </message>
    <message>
        <source>ProtectOrganic</source>
        <translation>Protect organic tones</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Letzte Einstellungen verwenden</source>
        <translation>Use last settings</translation>
    </message>
    <message>
        <source>Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?</source>
        <translation>Would you like to use the last settings of the stacking module again?</translation>
    </message>
    <message>
        <source>Letzte Einstellungen</source>
        <translation>Last settings</translation>
    </message>
    <message>
        <source>Neue Einstellungen</source>
        <translation>New settings</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of images do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Schärfe-Prüfung berechnen?</source>
        <translation>Check sharpness?</translation>
    </message>
    <message>
        <source>Möchten Sie eine Schärfeprüfung berechnen lassen?</source>
        <translation>Would you like the sharpness of the frames to be checked?</translation>
    </message>
    <message>
        <source>Schärfe prüfen</source>
        <translation>Check sharpness</translation>
    </message>
    <message>
        <source>keine Prüfung</source>
        <translation>No check</translation>
    </message>
    <message>
        <source>Schärfegrenze festlegen</source>
        <translation>Set sharpness limit</translation>
    </message>
    <message>
        <source>Welche Schärfegrenze möchten Sie festlegen?</source>
        <translation>Which sharpness limit would you like to set?

Sigma: %1 of %2 frames are kept
90%: %3 of %4 frames are kept
50%: %5 of %6 frames are kept
10%: %7 of %8 frames are kept

The sharpness of every frame is listed in %9</translation>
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
        <translation>Keep all</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacked image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the frame</translation>
    </message>
    <message>
        <source>KI Himmel Konturenschärfe Auswahl</source>
        <translation>AI sky: edge sharpness</translation>
    </message>
    <message>
        <source>Welche Konturenschärfe soll bei der KI Himmelsmaskierung verwendet werden</source>
        <translation>Which edge sharpness should the AI sky mask use?</translation>
    </message>
    <message>
        <source>Schwach</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Ausgewogen</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>KI Depthmap Weichheit Auswahl</source>
        <translation>AI depth map: softness</translation>
    </message>
    <message>
        <source>Welche Stärke der Weichzeichnung soll für die KI Tiefenkarte verwendet werden?</source>
        <translation>How strongly should the AI depth map be softened?</translation>
    </message>
    <message>
        <source>Konturiert</source>
        <translation>Contoured</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Sehr weich</source>
        <translation>Very soft</translation>
    </message>
    <message>
        <source>KI Foreground_OpenCV  Auswahl</source>
        <translation>AI foreground</translation>
    </message>
    <message>
        <source>Wie stark soll der Vordergrund isoliert werden?</source>
        <translation>How strongly should the foreground be isolated?</translation>
    </message>
    <message>
        <source>Foreground Tief</source>
        <translation>Foreground deep</translation>
    </message>
    <message>
        <source>Foreground Mitte</source>
        <translation>Foreground middle</translation>
    </message>
    <message>
        <source>Foreground Vorne</source>
        <translation>Foreground front</translation>
    </message>
    <message>
        <source>KI Background_OpenCV  Auswahl</source>
        <translation>AI background</translation>
    </message>
    <message>
        <source>Wie stark soll der Hintergrund isoliert werden?</source>
        <translation>How strongly should the background be isolated?</translation>
    </message>
    <message>
        <source>Background Tief</source>
        <translation>Background deep</translation>
    </message>
    <message>
        <source>Background Mitte</source>
        <translation>Background middle</translation>
    </message>
    <message>
        <source>Background Vorne</source>
        <translation>Background front</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das KI-Netzwerk konnte nicht korrekt ausgeführt werden. Fehlercode: %1</source>
        <translation>The AI network could not be run correctly. Error code: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen</source>
        <translation>Replace the current image</translation>
    </message>
    <message>
        <source>Aktuelles Bild ersetzen Warnungen</source>
        <translation>The current image is replaced by the one you choose. The settings of the exposure series are kept.</translation>
    </message>
    <message>
        <source>Akzeptieren</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Automatic exposure</source>
        <translation>Automatic exposure</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Deactivate blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Deactivate badly exposed images</translation>
    </message>
    <message>
        <source>Bildformat wählen</source>
        <translation>Choose image format</translation>
    </message>
    <message>
        <source>Bildsequenz aus Video direkt einladen?</source>
        <translation>Load the image sequence from the video right away?</translation>
    </message>
    <message>
        <source>Bildvorbereitung anzeigen</source>
        <translation>Show image preparation</translation>
    </message>
    <message>
        <source>Composingbild speichern</source>
        <translation>Save composite image</translation>
    </message>
    <message>
        <source>Composingbild speichern Warnung</source>
        <translation>The composite image is saved at the size of the current image.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>A file could not be read</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight-based</translation>
    </message>
    <message>
        <source>In welchem Bildformat möchten Sie die Bildsequenz erzeugen?</source>
        <translation>In which image format do you want to create the image sequence?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>&lt;br/&gt;&lt;br/&gt;Evens out the brightness at the texture's edges so that its tiles join without a visible seam.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>&lt;br/&gt;&lt;b&gt;Fine structures:&lt;/b&gt; for fabric, sand or plaster.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>&lt;br/&gt;&lt;b&gt;Coarse structures:&lt;/b&gt; for stones, wood or foliage.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;Very fine structures:&lt;/b&gt; for paper, noise or grain.</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content-based</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>&lt;br/&gt;&lt;b&gt;No edge matching:&lt;/b&gt; the texture stays as it is.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>&lt;br/&gt;&lt;b&gt;Radial:&lt;/b&gt; fades the edges out in a circle towards the centre.</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>&lt;br/&gt;&lt;br/&gt;&lt;b&gt;StencilCopy:&lt;/b&gt; covers the edges with matching pieces of the image.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>&lt;br/&gt;&lt;b&gt;Symmetry:&lt;/b&gt; mirrors the image so that the edges match.</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method</translation>
    </message>
    <message>
        <source>Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?</source>
        <translation>Do you want to load the image sequence created from the video right away?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced image sequence?</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be matched automatically?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Video als Sequenz einladen Warnungen</source>
        <translation>The video is split into single frames with ffmpeg. For long videos this may take a while and use a lot of disk space.</translation>
    </message>
    <message>
        <source>Video in Bildsequenz umwandeln</source>
        <translation>Convert video to image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Which kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance check?</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the created exposure series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method of automatic edge matching should be applied?</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image that was found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die Bildvorbeitung öffnen?</source>
        <translation>Do you want to open the image preparation?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused images that were found from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to reload the reduced image sequence?</translation>
    </message>
    <message>
        <source>mit Bildvorbereitung</source>
        <translation>with image preparation</translation>
    </message>
    <message>
        <source>ohne Bildvorbereitung</source>
        <translation>without image preparation</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating the HDR image</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing the image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating the weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing the exposure series</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>NN Databank Ordner festlegen</source>
        <translation>Network database folder</translation>
    </message>
    <message>
        <source>Möchten Sie den NN Datenbank Ordner neu festlegen?</source>
        <translation>Do you want to choose the network database folder again?</translation>
    </message>
    <message>
        <source>Standardordner</source>
        <translation>Default folder</translation>
    </message>
    <message>
        <source>Ordner festlegen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>LUT Databank Ordner festlegen</source>
        <translation>Set the LUT database folder</translation>
    </message>
    <message>
        <source>Möchten Sie den LUT Datenbank Ordner neu festlegen?</source>
        <translation>Do you want to set the LUT database folder anew?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all pictures could be loaded.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; lights</translation>
    </message>
    <message>
        <source>Schwarz- &amp; Weisspunkt</source>
        <translation>Black &amp; white point</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Bildverbesserung</source>
        <translation>Image enhancement</translation>
    </message>
    <message>
        <source>Bildreparatur</source>
        <translation>Image repair</translation>
    </message>
    <message>
        <source>Bildveraenderung</source>
        <translation>Image alteration</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr warm</source>
        <translation>very warm</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE kühl</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE sehr kühl</source>
        <translation>very cool</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Rotstich korrigieren</source>
        <translation>Correct red cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Orangestich korrigieren</source>
        <translation>Correct orange cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE gelbstich korrigieren</source>
        <translation>Correct yellow cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Grünstich korrigieren</source>
        <translation>Correct green cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Türkisstich korrigieren</source>
        <translation>Correct turquoise cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_WHITEBALANCE Blaustich korrigieren</source>
        <translation>Correct blue cast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr leicht entrauschen</source>
        <translation>Denoise very lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht entrauschen</source>
        <translation>Denoise lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark entrauschen</source>
        <translation>Denoise strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stärker entrauschen</source>
        <translation>Denoise more strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE sehr stark entrauschen</source>
        <translation>Denoise very strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE nur Farbe entrauschen</source>
        <translation>Denoise colour only</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE Hotpixel reduzieren</source>
        <translation>Reduce hot pixels</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht schärfen</source>
        <translation>Sharpen lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark schärfen</source>
        <translation>Sharpen strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv schärfen</source>
        <translation>Sharpen intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE leicht glätten</source>
        <translation>Smooth lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE stark glätten</source>
        <translation>Smooth strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DENOISE intensiv glätten</source>
        <translation>Smooth intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE roter Farbton</source>
        <translation>Red tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE grüner Farbton</source>
        <translation>Green tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE blauer Farbton</source>
        <translation>Blue tint</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 1</source>
        <translation>Cross colour 1</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 2</source>
        <translation>Cross colour 2</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE cross color 3</source>
        <translation>Cross colour 3</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE stark komprimiert</source>
        <translation>Strongly compressed</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORBALANCE hoher kontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE brillant</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dramatisch</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE hell</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr hell</source>
        <translation>Very bright</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE sehr dunkel</source>
        <translation>Very dark</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter reduzieren</source>
        <translation>Reduce highlights</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Spitzlichter stark reduzieren</source>
        <translation>Reduce highlights strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten aufhellen</source>
        <translation>Brighten shadows</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE Schatten stark aufhellen</source>
        <translation>Brighten shadows strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_EXPOSE stark normalisieren</source>
        <translation>Normalise strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details erhöhen</source>
        <translation>Increase details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark erhöhen</source>
        <translation>Increase details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details reduzieren</source>
        <translation>Reduce details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Details stark reduzieren</source>
        <translation>Reduce details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails verstärken</source>
        <translation>Boost micro details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL intensive Mikrodetails</source>
        <translation>Intense micro details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails reduzieren</source>
        <translation>Reduce micro details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL Mikrodetails stark reduzieren</source>
        <translation>Reduce micro details strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DETAIL weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (gering)</source>
        <translation>Red filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Rotfilter (stark)</source>
        <translation>Red filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orangefilter</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Orange-Gelbfilter</source>
        <translation>Orange-yellow filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelbfilter</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (leicht)</source>
        <translation>Yellow-green filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Gelb-Grünfilter (stark)</source>
        <translation>Yellow-green filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Grünfilter</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Türkisfilter</source>
        <translation>Turquoise filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (leicht)</source>
        <translation>Blue filter (light)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Blaufilter (stark)</source>
        <translation>Blue filter (strong)</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLORFILTER Violettfilter</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas verstärken</source>
        <translation>Boost colour a little</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich verstärken</source>
        <translation>Boost colour clearly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe etwas reduzieren</source>
        <translation>Reduce colour a little</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Farbe deutlich reduzieren</source>
        <translation>Reduce colour clearly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Sommerlich</source>
        <translation>Summery</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Winterlich</source>
        <translation>Wintry</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA leicht reduzieren</source>
        <translation>Reduce CA lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR CA stark reduzieren</source>
        <translation>Reduce CA strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Magenta-Grün</source>
        <translation>Fringe magenta-green</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Gelb-Blau</source>
        <translation>Fringe yellow-blue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_COLOR Beugung Cyan-Red</source>
        <translation>Fringe cyan-red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE tiefes Rot</source>
        <translation>Deep red</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE Organisch</source>
        <translation>Organic</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Grün</source>
        <translation>Intense green</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE intensives Himmelblau</source>
        <translation>Intense sky blue</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE warme Farbtöne</source>
        <translation>Warm tones</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_PALETTE frische Farbtöne</source>
        <translation>Fresh tones</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht aufhellen</source>
        <translation>Brighten the edges</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark aufhellen</source>
        <translation>Brighten the edges strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht abdunkeln</source>
        <translation>Darken the edges</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Randlicht stark abdunkeln</source>
        <translation>Darken the edges strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Tonnenverzeichnung ausgleichen</source>
        <translation>Correct light barrel distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Tonnenverzeichnung ausgleichen</source>
        <translation>Correct strong barrel distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION leichte Kissenverzeichnung ausgleichen</source>
        <translation>Correct light pincushion distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION starke Kissenverzeichnung ausgleichen</source>
        <translation>Correct strong pincushion distortion</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 10% verkleinern</source>
        <translation>Shrink the image area by 10%</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION Bildbereich um 20% verkleinern</source>
        <translation>Shrink the image area by 20%</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% breiter</source>
        <translation>10% wider</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION 10% schmaler</source>
        <translation>10% narrower</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach hinten kippen</source>
        <translation>Tilt backwards</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach vorne kippen</source>
        <translation>Tilt forwards</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach links kippen</source>
        <translation>Tilt left</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_DISTORTION nach rechts kippen</source>
        <translation>Tilt right</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst leicht reduzieren</source>
        <translation>Reduce haze lightly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst stark reduzieren</source>
        <translation>Reduce haze strongly</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Dunst intensiv reduzieren</source>
        <translation>Reduce haze intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher Polfilter</source>
        <translation>Weak polariser</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker Polfilter</source>
        <translation>Strong polariser</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX Altes Foto</source>
        <translation>Old photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr altes Foto</source>
        <translation>Very old photo</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX leuchtend</source>
        <translation>Glowing</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX intensiv leuchtend</source>
        <translation>Glowing intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX sehr weich</source>
        <translation>Very soft</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX schwacher ND Verlaufsfilter</source>
        <translation>Weak graduated ND filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_FX starker ND Verlaufsfilter</source>
        <translation>Strong graduated ND filter</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg Reparieren</source>
        <translation>Repair JPG</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Jpg intensiv Reparieren</source>
        <translation>Repair JPG intensely</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Intensive Details</source>
        <translation>Intense details</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Optimieren</source>
        <translation>Optimise</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Ausgeblichene Farben</source>
        <translation>Faded colours</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Glamour Look</source>
        <translation>Glamour look</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Mondnacht</source>
        <translation>Moonlit night</translation>
    </message>
    <message>
        <source>RAWPreset eGRP_AI Sonnenlicht</source>
        <translation>Sunlight</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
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
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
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
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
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
        <source>Luecken fuellen</source>
        <translation>Fill gaps</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Adaptiv Schärfen</source>
        <translation>Adaptive sharpening</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Rot/Gruen</source>
        <translation>Red/Green</translation>
    </message>
    <message>
        <source>Gruen</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Rot/Blau</source>
        <translation>Red/Blue</translation>
    </message>
    <message>
        <source>Gruen/Blau</source>
        <translation>Green/Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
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
        <translation>Black</translation>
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
        <translation>EV fine</translation>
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
        <translation>Brilliance</translation>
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
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise lights</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lights</translation>
    </message>
    <message>
        <source>Spitzlichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalisation</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Fringe green</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Fringe blue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Fringe red</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik adaptiv</source>
        <translation>Adaptive vibrance</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Shadows red</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lights red</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Shadows green</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lights green</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Shadows blue</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lights blue</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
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
        <translation>Hue angle (RYB)</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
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
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Reduce veiling glare</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polariser</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>Gauss-Blur Farbe</source>
        <translation>Gaussian blur colour</translation>
    </message>
    <message>
        <source>Samt-Weichzeichnung</source>
        <translation>Velvet softening</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intense glow</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>Low-Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>High-Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Lomografie</source>
        <translation>Lomography</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Buttercream</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>Plastiklinse</source>
        <translation>Plastic lens</translation>
    </message>
    <message>
        <source>Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Colour filter red</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Colour filter orange</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Colour filter yellow</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Colour filter yellow-green</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Colour filter green</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Colour filter cyan</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Colour filter blue</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Colour filter violet</translation>
    </message>
    <message>
        <source>JPG Artefakte</source>
        <translation>JPG artefacts</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimise</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Sonnenlicht</source>
        <translation>Sunlight</translation>
    </message>
    <message>
        <source>Mondlicht</source>
        <translation>Moonlight</translation>
    </message>
    <message>
        <source>Schaerfen</source>
        <translation>Sharpen</translation>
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
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Farbe altern</source>
        <translation>Age colours</translation>
    </message>
    <message>
        <source>Blaue Schatten reduzieren</source>
        <translation>Reduce blue shadows</translation>
    </message>
    <message>
        <source>Dunst reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>HDR Kontrast</source>
        <translation>HDR contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Sets &quot;Temperature&quot;, from &quot;cold&quot; to &quot;warm&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <comment>body</comment>
        <translation>To the left the picture gets cooler and bluer, to the right warmer and more yellow; it balances the colour of the light the shot was taken in.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Sets &quot;Quality&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Sets &quot;Denoise&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <comment>body</comment>
        <translation>Smooths the noise of high ISO values; to the right the picture gets calmer, but fine detail is lost.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Sets &quot;Colour noise&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Sets &quot;Colour clouds&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Sets &quot;Banding&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Sets &quot;Smooth&quot;, from &quot;rough&quot; to &quot;smooth&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Sets &quot;Hot pixels&quot;, from &quot;sharp&quot; to &quot;soft&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <comment>body</comment>
        <translation>Removes single over-bright pixels of the sensor; to the right the correction reaches further and smooths more.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen GapFill</source>
        <translation>Sets &quot;Fill gaps&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Sets &quot;Sharpen&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <comment>body</comment>
        <translation>Makes edges and detail crisper; too much of it shows bright halos along edges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Adaptiv Schärfen</source>
        <translation>Sets &quot;Adaptive sharpening&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Erosion</source>
        <translation>Sets &quot;Erosion&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Dilatation</source>
        <translation>Sets &quot;Dilation&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Sets &quot;Cyan/Red&quot;, from &quot;Cyan&quot; to &quot;Red&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <comment>body</comment>
        <translation>Moves the colours of the whole picture towards cyan or towards red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Sets &quot;Magenta/Green&quot;, from &quot;Magenta&quot; to &quot;Green&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <comment>body</comment>
        <translation>Moves the colours of the whole picture towards magenta or towards green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Sets &quot;Yellow/Blue&quot;, from &quot;Yellow&quot; to &quot;Blue&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <comment>body</comment>
        <translation>Moves the colours of the whole picture towards yellow or towards blue.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange RedGrn</source>
        <translation>Sets &quot;Red/Green&quot;, from &quot;Red&quot; to &quot;Green&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange RedBlu</source>
        <translation>Sets &quot;Red/Blue&quot;, from &quot;Red&quot; to &quot;Blue&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbexchange GrnBlu</source>
        <translation>Sets &quot;Green/Blue&quot;, from &quot;Green&quot; to &quot;Blue&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Sets &quot;White&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <comment>body</comment>
        <translation>Makes the brightest tones darker or brighter; the sliders below tint them.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Sets &quot;Cyan/Red&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <comment>body</comment>
        <translation>Tints the bright tones towards cyan (−) or towards red (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Sets &quot;Magenta/Green&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <comment>body</comment>
        <translation>Tints the bright tones towards magenta (−) or towards green (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Sets &quot;Yellow/Blue&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <comment>body</comment>
        <translation>Tints the bright tones towards yellow (−) or towards blue (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Sets &quot;Black&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <comment>body</comment>
        <translation>Makes the darkest tones darker or brighter; the sliders below tint them.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Sets &quot;Cyan/Red&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <comment>body</comment>
        <translation>Tints the dark tones towards cyan (−) or towards red (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Sets &quot;Magenta/Green&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <comment>body</comment>
        <translation>Tints the dark tones towards magenta (−) or towards green (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Sets &quot;Yellow/Blue&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <comment>body</comment>
        <translation>Tints the dark tones towards yellow (−) or towards blue (+).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Sets &quot;EV&quot;, from &quot;-10 EV&quot; to &quot;10 EV&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <comment>body</comment>
        <translation>Changes the exposure in whole stops, like a longer or shorter exposure time: +1 EV doubles the light.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Sets &quot;EV fine&quot;, from &quot;-1 EV&quot; to &quot;1 EV&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <comment>body</comment>
        <translation>Changes the exposure finely in fractions of a stop, on top of the EV slider.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Sets &quot;Brilliance&quot;, from &quot;normal&quot; to &quot;brilliant&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <comment>body</comment>
        <translation>Gives the picture more glow by lifting the midtones and strengthening the colours, without burning out the highlights.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Sets &quot;Brightness&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <comment>body</comment>
        <translation>Makes the whole picture evenly darker or brighter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Sets &quot;Dynamic brightness&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <comment>body</comment>
        <translation>Brightens or darkens mainly the dark and middle tones while sparing the highlights.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Sets &quot;Contrast&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <comment>body</comment>
        <translation>Widens or narrows the gap between bright and dark tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <translation>Sets &quot;Deep shadows&quot;, from &quot;darker&quot; to &quot;brighter&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Tiefe Schatten</source>
        <comment>body</comment>
        <translation>Acts on the deepest shadows only: brings detail out of nearly black places or deepens them.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Sets &quot;Shadows&quot;, from &quot;darker&quot; to &quot;brighter&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <comment>body</comment>
        <translation>Brightens or darkens the dark parts of the picture without changing the bright ones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Sets &quot;Normalise shadows&quot;, from &quot;off&quot; to &quot;max&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <comment>body</comment>
        <translation>Stretches the shadows until the darkest detail is nearly black; takes a flat grey veil off the picture.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Sets &quot;Normalise lights&quot;, from &quot;off&quot; to &quot;max&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <comment>body</comment>
        <translation>Stretches the highlights until the brightest detail is nearly white; makes flat pictures look fresher.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Sets &quot;Lights&quot;, from &quot;darker&quot; to &quot;brighter&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <comment>body</comment>
        <translation>Darkens or brightens the bright parts of the picture, for instance to bring back detail in a bright sky.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <translation>Sets &quot;Highlights&quot;, from &quot;darker&quot; to &quot;brighter&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Spitzlichter</source>
        <comment>body</comment>
        <translation>Acts on the brightest places only, such as reflections and light sources: darkens or brightens them.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Sets &quot;Soft contrast&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Histogram Abgleich</source>
        <translation>Sets &quot;Histogram equalisation&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Sets &quot;Black point&quot;, from &quot;black&quot; to &quot;grey&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <comment>body</comment>
        <translation>Sets which tone becomes pure black: to the right more dark tones become black and the picture gains contrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Sets &quot;White point&quot;, from &quot;grey&quot; to &quot;white&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <comment>body</comment>
        <translation>Sets which tone becomes pure white: to the left more bright tones become white and the picture looks brighter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Sets &quot;Clarity&quot;, from &quot;soft&quot; to &quot;clear&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Sets &quot;Shadows&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Sets &quot;Midtones&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Sets &quot;Lights&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Sets &quot;Micro details&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <comment>body</comment>
        <translation>Brings out the finest structures such as skin, cloth or leaves, without oversharpening edges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Sets &quot;Shadows&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Sets &quot;Midtones&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Sets &quot;Lights&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Sets &quot;Soft details&quot;, from &quot;soft&quot; to &quot;detailed&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Sets &quot;Fringe green&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <comment>body</comment>
        <translation>Moves the green channel slightly against the others, to remove green or magenta fringes along edges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Sets &quot;Fringe blue&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <comment>body</comment>
        <translation>Moves the blue channel slightly against the others, to remove blue or yellow fringes along edges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Sets &quot;Fringe red&quot;, from &quot;-&quot; to &quot;+&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <comment>body</comment>
        <translation>Moves the red channel slightly against the others, to remove red or cyan fringes along edges.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Sets &quot;Aberration corr.&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Sets &quot;Vibrance&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <comment>body</comment>
        <translation>Strengthens mainly the pale colours and spares colours that are strong already and skin tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <translation>Sets &quot;Adaptive vibrance&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik adaptiv</source>
        <comment>body</comment>
        <translation>Strengthens the colours after the picture's content: weakly saturated areas more, saturated ones hardly.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Sets &quot;Luminosity&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <comment>body</comment>
        <translation>Makes the colours more luminous by raising their saturation and brightness together.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sets &quot;Shadows&quot;, from &quot;colourless&quot; to &quot;colourful&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <comment>body</comment>
        <translation>Makes the colours in the dark parts of the picture paler or stronger.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sets &quot;Lights&quot;, from &quot;colourless&quot; to &quot;colourful&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <comment>body</comment>
        <translation>Makes the colours in the bright parts of the picture paler or stronger.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe SchattenNorm</source>
        <translation>Sets &quot;Shadows red&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe LichterNorm</source>
        <translation>Sets &quot;Lights red&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Sets &quot;Pastel&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <comment>body</comment>
        <translation>Mixes white into the colours and gives the picture soft pastel tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Sets &quot;Bleach&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <comment>body</comment>
        <translation>Takes saturation out of the colours and raises the contrast, as in a bleach-bypass film development.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Sets &quot;Gamma red&quot;, from &quot;off&quot; to &quot;max&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <comment>body</comment>
        <translation>Brightens the midtones of the red channel; this balances a colour cast in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Sets &quot;Gamma green&quot;, from &quot;off&quot; to &quot;max&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <comment>body</comment>
        <translation>Brightens the midtones of the green channel; this balances a colour cast in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Sets &quot;Gamma blue&quot;, from &quot;off&quot; to &quot;max&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <comment>body</comment>
        <translation>Brightens the midtones of the blue channel; this balances a colour cast in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Sets &quot;Hue angle&quot;, from &quot;-180&quot; to &quot;180&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <comment>body</comment>
        <translation>Turns every hue round the colour wheel by the angle set; at 180 colours become their opposites.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <translation>Sets &quot;Hue angle (RYB)&quot;, from &quot;-180&quot; to &quot;180&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel RYB</source>
        <comment>body</comment>
        <translation>Turns every hue round the painters' colour wheel (red, yellow, blue) by the angle set.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Sets &quot;Red&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <comment>body</comment>
        <translation>Strengthens the picture's red tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Sets &quot;Orange&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <comment>body</comment>
        <translation>Strengthens the picture's orange tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Sets &quot;Yellow&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <comment>body</comment>
        <translation>Strengthens the picture's yellow tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Sets &quot;Green&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <comment>body</comment>
        <translation>Strengthens the picture's green tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Sets &quot;Sky blue&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <comment>body</comment>
        <translation>Strengthens the picture's sky-blue tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Sets &quot;Royal blue&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <comment>body</comment>
        <translation>Strengthens the picture's royal-blue tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Sets &quot;Violet&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <comment>body</comment>
        <translation>Strengthens the picture's violet tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Sets &quot;Magenta&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <comment>body</comment>
        <translation>Strengthens the picture's magenta tones without changing the other colours.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Luminanz Farbton</source>
        <translation>Sets &quot;Red&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Luminanz Farbwinkel</source>
        <translation>Sets &quot;Red&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Sets &quot;Vignetting&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <comment>body</comment>
        <translation>Darkens or brightens the picture's corners, for instance to balance the lens's vignetting.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Sets &quot;Lens correction&quot;, from &quot;Barrel&quot; to &quot;Pincushion&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <comment>body</comment>
        <translation>Balances the lens's distortion: straight lines that bulge outwards (barrel) or inwards (pincushion) become straight again.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Sets &quot;Rotation&quot;, from &quot;left&quot; to &quot;right&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <comment>body</comment>
        <translation>Rotates the picture about its centre, for instance to level a tilted horizon.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Sets &quot;Vertical&quot;, from &quot;front&quot; to &quot;back&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <comment>body</comment>
        <translation>Tilts the picture forwards or backwards, for instance to straighten the converging lines of a building.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Sets &quot;Horizontal&quot;, from &quot;left&quot; to &quot;right&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <comment>body</comment>
        <translation>Swings the picture to the left or right, as if it had been taken at an angle to the surface.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Sets &quot;Zoom&quot;, from &quot;smaller&quot; to &quot;larger&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <comment>body</comment>
        <translation>Enlarges or reduces the picture within its frame, for instance to cut off empty borders after a correction.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Sets &quot;Keystone L-R&quot;, from &quot;left&quot; to &quot;right&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <comment>body</comment>
        <translation>Pulls one side of the picture taller than the other, to balance surfaces shot at an angle.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Sets &quot;Keystone T-B&quot;, from &quot;top&quot; to &quot;bottom&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <comment>body</comment>
        <translation>Makes the top or bottom edge of the picture wider than the other, to balance converging lines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Sets &quot;Stretch L-R&quot;, from &quot;left&quot; to &quot;right&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <comment>body</comment>
        <translation>Stretches or squeezes the picture in width.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Sets &quot;Stretch T-B&quot;, from &quot;top&quot; to &quot;bottom&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <comment>body</comment>
        <translation>Stretches or squeezes the picture in height.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Sets &quot;Aspect&quot;, from &quot;narrow&quot; to &quot;wide&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <comment>body</comment>
        <translation>Changes the picture's ratio of width to height, for instance to balance shapes squeezed by a perspective correction.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Sets &quot;Shift L-R&quot;, from &quot;left&quot; to &quot;right&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <comment>body</comment>
        <translation>Moves the picture within its frame to the left or right.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Sets &quot;Shift T-B&quot;, from &quot;top&quot; to &quot;bottom&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <comment>body</comment>
        <translation>Moves the picture within its frame up or down.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Sets &quot;Haze &amp; fog&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Sets &quot;Recover highlights&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Sets &quot;Reduce veiling glare&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Sets &quot;Polariser&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Sets &quot;Gaussian blur&quot;, from &quot;off&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur Farbe</source>
        <translation>Sets &quot;Gaussian blur colour&quot;, from &quot;off&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Velvet-Blur</source>
        <translation>Sets &quot;Velvet softening&quot;, from &quot;off&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Sets &quot;Aura&quot;, from &quot;none&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX IntenseGlow</source>
        <translation>Sets &quot;Intense glow&quot;, from &quot;off&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Sets &quot;Sepia&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <comment>body</comment>
        <translation>Tones the picture brown like an old print.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Sets &quot;Film grain&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Dithering</source>
        <translation>Sets &quot;Dithering&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Sets &quot;Ageing&quot;, from &quot;normal&quot; to &quot;old&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <comment>body</comment>
        <translation>Makes the picture look like an old photo: paler, shifted colours and less contrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style LowKey</source>
        <translation>Sets &quot;Low key&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style HighKey</source>
        <translation>Sets &quot;High key&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Lomografie</source>
        <translation>Sets &quot;Lomography&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Infrarot</source>
        <translation>Sets &quot;Infrared&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Buttercream</source>
        <translation>Sets &quot;Buttercream&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Plastiklinse</source>
        <translation>Sets &quot;Plastic lens&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Style Weiches Licht</source>
        <translation>Sets &quot;Soft light&quot;, from &quot;weak&quot; to &quot;strong&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Sets &quot;Gradient top&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <comment>body</comment>
        <translation>Darkens or brightens the picture from its top edge, like a graduated filter, for instance for a bright sky.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Sets &quot;Gradient bottom&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <comment>body</comment>
        <translation>Darkens or brightens the picture from its bottom edge, like a graduated filter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Sets &quot;Gradient left&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <comment>body</comment>
        <translation>Darkens or brightens the picture from its left edge, like a graduated filter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Sets &quot;Gradient right&quot;, from &quot;dark&quot; to &quot;bright&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <comment>body</comment>
        <translation>Darkens or brightens the picture from its right edge, like a graduated filter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Sets &quot;Colour filter red&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <comment>body</comment>
        <translation>Acts like a red filter in front of the lens: red tones get brighter, blue and green ones darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Sets &quot;Colour filter orange&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <comment>body</comment>
        <translation>Acts like an orange filter in front of the lens: orange tones and skin get brighter, blue ones darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Sets &quot;Colour filter yellow&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <comment>body</comment>
        <translation>Acts like a yellow filter in front of the lens: yellow tones get brighter, a blue sky darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Sets &quot;Colour filter yellow-green&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <comment>body</comment>
        <translation>Acts like a yellow-green filter in front of the lens: foliage and grass get brighter, red and blue darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Sets &quot;Colour filter green&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <comment>body</comment>
        <translation>Acts like a green filter in front of the lens: green tones get brighter, red ones darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Sets &quot;Colour filter cyan&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <comment>body</comment>
        <translation>Acts like a cyan filter in front of the lens: cyan tones get brighter, red ones darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Sets &quot;Colour filter blue&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <comment>body</comment>
        <translation>Acts like a blue filter in front of the lens: blue tones get brighter, yellow and red ones darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Sets &quot;Colour filter violet&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <comment>body</comment>
        <translation>Acts like a violet filter in front of the lens: violet tones get brighter, yellow-green ones darker.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI JpgArtifacts</source>
        <translation>Sets &quot;JPG artefacts&quot;, from &quot;more&quot; to &quot;less&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Optimize</source>
        <translation>Sets &quot;Optimise&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Compress</source>
        <translation>Sets &quot;Compress&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Mikrodetails</source>
        <translation>Sets &quot;Micro details&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sunlight</source>
        <translation>Sets &quot;Sunlight&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DayToNight</source>
        <translation>Sets &quot;Moonlight&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Sharpen</source>
        <translation>Sets &quot;Sharpen&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Denoise</source>
        <translation>Sets &quot;Denoise&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Glamour</source>
        <translation>Sets &quot;Glamour&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI Details</source>
        <translation>Sets &quot;Details&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorBalance</source>
        <translation>Sets &quot;Colour balance&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI ColorAge</source>
        <translation>Sets &quot;Age colours&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI BlueShadow</source>
        <translation>Sets &quot;Reduce blue shadows&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI DeHaze</source>
        <translation>Sets &quot;Reduce haze&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window AI HDRContrast</source>
        <translation>Sets &quot;HDR contrast&quot;, from &quot;low&quot; to &quot;high&quot;.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>One channel of the white balance reference colour (0 to 255).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <comment>body</comment>
        <translation>Together with the other two fields, the colour that should become neutral grey or white in the picture.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the image after a geometry correction so that no empty borders appear.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <comment>body</comment>
        <translation>After rotating or correcting the perspective, enlarges the picture just enough for the empty corners to vanish.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the image as a 360-degree panorama: its left and right edges meet.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <comment>body</comment>
        <translation>Corrections at the edges carry on across the seam, so that it does not show in a panorama viewer.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets every setting of this section to its default.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <comment>body</comment>
        <translation>Only this section returns to its starting values; the others keep their settings.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>There are no presets for this section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets for this section: choosing one sets the section&apos;s settings.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <comment>body</comment>
        <translation>Ready-made sets of this section's sliders, which you can adjust further afterwards.</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite your own settings of the section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite your own settings of this section?</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Picks the white balance reference colour from the image with a click.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <comment>body</comment>
        <translation>Then click a place that should be grey or white, such as a wall or a cloud; its colour becomes neutral.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Resets the reference colour.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <comment>body</comment>
        <translation>Sets the reference colour back to neutral white; the white balance then no longer acts through it.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw a line in the image along an edge that should be level or upright.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <comment>body</comment>
        <translation>The program then rotates the picture so that the line you drew stands exactly level or upright.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Shows the angle circle while straightening.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <comment>body</comment>
        <translation>While you draw the line, draws a circle with the angle by which the picture will be rotated.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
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
        <translation>Shows a grid over the preview.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <comment>body</comment>
        <translation>Lays a grid over the preview, to line up the horizon and upright lines with.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <comment>body</comment>
        <translation>How close together the grid's lines lie.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <comment>body</comment>
        <translation>How clearly the grid shows over the picture.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Adds a profile of your own with the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <comment>body</comment>
        <translation>Makes a new profile under a name you choose, starting from the starting values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <translation>Adds a profile of your own with the current settings.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile Extended</source>
        <comment>body</comment>
        <translation>Makes a new profile under a name you choose, with every slider as it stands now.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Resets every setting to its default.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <comment>body</comment>
        <translation>Every slider of every section returns to its starting value.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Returns the settings to the profile&apos;s stored values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <comment>body</comment>
        <translation>Discards the changes made since the profile was chosen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>The profiles: your own at the top, camera profiles below.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <comment>body</comment>
        <translation>A click on a profile sets every slider to its values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Saves the current settings in the chosen profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <comment>body</comment>
        <translation>Overwrites the chosen profile with the sliders as they stand now.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Chooses the profile of the camera of this image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <comment>body</comment>
        <translation>Chooses the profile that fits the camera model in this picture's EXIF data.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden:</source>
        <translation>The profile could not be saved:</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Return the settings to the stored values?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My Profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the profile?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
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
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset every setting to its default?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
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
        <translation>Magnification of the preview.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <comment>body</comment>
        <translation>Enlarges the preview, to judge sharpness and noise.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the display (does not change the development).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <comment>body</comment>
        <translation>Brightens or darkens the preview so that you see detail better; the developed picture stays the same.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Capture data</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 pixels (%3 MP)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Aperture of the shot.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Exposure time of the shot.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focal length of the shot.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO speed of the shot.</translation>
    </message>
    <message>
        <source>Aus den Aufnahmedaten des Masterbilds; &quot;---&quot;, wenn das Bild keine nennt.</source>
        <translation>From the master image&apos;s capture data; &quot;---&quot; when the image names none.</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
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
        <translation>Colour under the mouse pointer (RGB).</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer (HSL).</translation>
    </message>
    <message>
        <source>Der Bildpunkt unter dem Mauszeiger in der Vorschau; schwarz außerhalb des Bildes.</source>
        <translation>The pixel under the mouse pointer in the preview; black outside the picture.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProtectAera</name>
    <message>
        <source>Bildbereiche schützen</source>
        <translation>Protect image areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <translation>Resets the area protection.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Reset Settings</source>
        <comment>body</comment>
        <translation>Removes the protection; the development acts the same everywhere again.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <translation>The image area in which the development is held back.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect</source>
        <comment>body</comment>
        <translation>Choose the part of the picture the development should leave out or touch less.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <translation>Shows the protection mask over the preview.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Show</source>
        <comment>body</comment>
        <translation>Colours the places in the preview where the development is held back.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <translation>Softness of the mask edge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Protect Effect Soften</source>
        <comment>body</comment>
        <translation>To the right the protected area blends more softly into the rest, without a visible edge.</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Soften</translation>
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
        <translation>Area protection: reset settings</translation>
    </message>
    <message>
        <source>Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Area protection: reset every setting to its default?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Shows every section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Shows only the section %1.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <comment>body</comment>
        <translation>Shows the controls of every section. A frame around a section&apos;s button shows that you have changed something in it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <comment>body</comment>
        <translation>Hides the other sections. A frame around the button shows that you have changed something in this section.</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develops every image of the series with these settings.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <comment>body</comment>
        <translation>Closes the window; every picture of the series is developed with these settings and calculated anew.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without developing the series.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <comment>body</comment>
        <translation>The changes made in this window are discarded; the series stays as it was.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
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
        <source>Tooltip Quellpfad auswählen</source>
        <comment>body</comment>
        <translation>Opens a dialog for the folder holding the pictures to process; the list is then filled anew.</translation>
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
        <source>Zuordnungsverfahren wählen</source>
        <comment>body</comment>
        <translation>"Automatic grouping" gathers the shots of one exposure series; "Single images" processes each file on its own.</translation>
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
        <source>Checkbox rekursiv</source>
        <comment>body</comment>
        <translation>Also looks for pictures in every subfolder of the source folder.</translation>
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
        <source>Tooltip Ausgabepfad auswählen</source>
        <comment>body</comment>
        <translation>Opens a dialog for the folder the results are written to.</translation>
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
        <source>Speicherformat wählen</source>
        <comment>body</comment>
        <translation>The file format in which every result is saved to the target folder.</translation>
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
        <source>Tooltip RenameMask Default Button</source>
        <comment>body</comment>
        <translation>Sets the name mask for re-sorting back to its default.</translation>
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
        <source>tooltip Originaldateien löschen</source>
        <comment>body</comment>
        <translation>Switch it on only when the copies in the target folder are all you want to keep: the program keeps no other copy of the originals.</translation>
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
        <source>tooltip Unterverzeichnis anlegen</source>
        <comment>body</comment>
        <translation>Each series goes into a subfolder of its own in the target folder.</translation>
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
        <source>tooltip Dateiextension Filter wählen</source>
        <comment>body</comment>
        <translation>Takes only files with this extension from the source folder into the list.</translation>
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
        <source>tooltip Textfilter eingeben</source>
        <comment>body</comment>
        <translation>"holiday" takes, for instance, "2024_holiday_01.jpg", "/IMG" only files whose name begins with IMG; empty lets every file through.</translation>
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
        <source>tooltip Größenfilter wählen</source>
        <comment>body</comment>
        <translation>Takes only pictures of this pixel size into the list, for instance to leave out thumbnails.</translation>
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
        <source>HDR Vorbereitung vexo:</source>
        <translation>HDR preparation:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vexo</source>
        <translation>Opens the RAW development: its settings apply to every picture of the folder, which is read again afterwards.</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten vexo</source>
        <comment>body</comment>
        <translation>Set, for instance, white balance, colour space and correction frames there once for the whole folder.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>HDR operator of the batch</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treats the pictures as 360° panoramas: the left and right edges join.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimises every picture automatically.</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext vexo</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;br/&gt;Choose a source folder, a preset and a target folder, then start. Every ticked series is processed with the preset and saved as a file of its own in the target folder; existing files are never overwritten.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext vexo</source>
        <translation>&lt;b&gt;Image browser&lt;/b&gt;&lt;br/&gt;Choose a folder: its pictures appear as series. A double click on a series' preview opens it in the main window.</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Preset applied to every series</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <comment>body</comment>
        <translation>The preset whose post-processing is applied to every series before its result is saved.</translation>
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
        <source>Batch Einzelbildbereich</source>
        <comment>body</comment>
        <translation>Each row is a series or a single picture from the source folder; remove its tick to leave it out when you start.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Sets this window's filters, format, preset and options back to their starting values.</translation>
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
        <source>Stapelverarbeitung Abbrechen</source>
        <comment>body</comment>
        <translation>Closes batch processing without processing a picture.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Process every ticked series</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <comment>body</comment>
        <translation>Processes every ticked series in turn with the chosen settings and writes the results to the target folder.</translation>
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
        <source>Nicht lesbar, übersprungen: %1</source>
        <translation>Cannot be read, skipped: %1</translation>
    </message>
    <message>
        <source>(%1 nicht lesbar)</source>
        <translation>(%1 cannot be read)</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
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
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>KI Himmel</source>
        <translation>AI sky</translation>
    </message>
    <message>
        <source>KI Tiefenkarte</source>
        <translation>AI depth map</translation>
    </message>
    <message>
        <source>KI Vordergrund</source>
        <translation>AI foreground</translation>
    </message>
    <message>
        <source>KI Hintergrund</source>
        <translation>AI background</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>More colour intensity</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Less colour intensity</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Colour shift</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>More detail</translation>
    </message>
    <message>
        <source>Details abschwächen</source>
        <translation>Less detail</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>More contrast</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Less contrast</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Skin smoothing</translation>
    </message>
    <message>
        <source>Effektüberblendung</source>
        <translation>Effect blend</translation>
    </message>
    <message>
        <source>Selektives Zeichnen</source>
        <translation>Selective painting</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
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
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Maske aktiv</source>
        <translation>Mask active</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Leicht glätten</source>
        <translation>Smooth lightly</translation>
    </message>
    <message>
        <source>Stark glätten</source>
        <translation>Smooth strongly</translation>
    </message>
    <message>
        <source>Sehr stark glätten</source>
        <translation>Smooth very strongly</translation>
    </message>
    <message>
        <source>Maske aus Bild</source>
        <translation>Mask from picture</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Verlauf hinzufügen</source>
        <translation>Add gradient</translation>
    </message>
    <message>
        <source>Tiefenkarte übernehmen</source>
        <translation>Take the depth map</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Entfernt die Maske mit allen Einstellungen</source>
        <translation>Removes the mask with all its settings</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Malen</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Malen bis Wert</source>
        <translation>Paint to value</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Radieren bis Wert</source>
        <translation>Erase to value</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Werkzeug ablegen</source>
        <translation>Put the tool down</translation>
    </message>
    <message>
        <source>Flächenpinsel</source>
        <translation>Area brush</translation>
    </message>
    <message>
        <source>Strahlenpinsel</source>
        <translation>Ray brush</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Select by colour</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Select by luminance</translation>
    </message>
    <message>
        <source>Auswahl nach Details</source>
        <translation>Select by detail</translation>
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
        <translation>Save brush</translation>
    </message>
    <message>
        <source>Pinsel laden</source>
        <translation>Load brush</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen speichern</source>
        <translation>Save brush settings</translation>
    </message>
    <message>
        <source>Meine Pinsel Einstellungen</source>
        <translation>My brush settings</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geschrieben werden:</source>
        <translation>The file could not be written:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen</source>
        <translation>Brush settings</translation>
    </message>
    <message>
        <source>Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?</source>
        <translation>Really overwrite the current brush settings?</translation>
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
        <source>Pinsel Einstellungen einladen</source>
        <translation>Load brush settings</translation>
    </message>
    <message>
        <source>Pinsel Einstellungen (*.%1)</source>
        <translation>Brush settings (*.%1)</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
</context>
<context>
    <name>CMeasureModule</name>
    <message>
        <source>Messwerkzeug</source>
        <translation>Measuring tool</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Referenzlänge</source>
        <translation>Reference length</translation>
    </message>
    <message>
        <source>Gemessene Länge</source>
        <translation>Measured length</translation>
    </message>
    <message>
        <source>Messlinie</source>
        <translation>Measuring line</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Referenzbild anzeigen</source>
        <translation>Show reference picture</translation>
    </message>
    <message>
        <source>Referenzbild laden</source>
        <translation>Load reference picture</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Kein Raster</source>
        <translation>No grid</translation>
    </message>
    <message>
        <source>Rechteckraster</source>
        <translation>Rectangular grid</translation>
    </message>
    <message>
        <source>Kreisraster</source>
        <translation>Circular grid</translation>
    </message>
    <message>
        <source>Nur Raster</source>
        <translation>Grid only</translation>
    </message>
    <message>
        <source>Rastergröße</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name des Profils:</source>
        <translation>Name of the profile:</translation>
    </message>
    <message>
        <source>Profil %1</source>
        <translation>Profile %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>The profile could not be saved.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Mask opacity</translation>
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
        <translation>Hide mask</translation>
    </message>
    <message>
        <source>Maske deckend</source>
        <translation>Opaque mask</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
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
        <translation>Choose a gradient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Grating</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Forenoon/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <source>RAW-Entwicklung vexo</source>
        <translation>Vexo RAW development</translation>
    </message>
    <message>
        <source>RAW Development label text</source>
        <translation>These settings apply to every RAW image and exposure series you load from now on.</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>What do the images show?</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation>Calibration frames</translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <translation>Subtracts a dark frame from every loaded image and divides it by a flat frame.</translation>
    </message>
    <message>
        <source>RAW Korrekturbilder Groupbox</source>
        <comment>body</comment>
        <translation>A dark frame (shot with the lens covered) removes hot pixels and the noise floor; a flat frame (an even surface) removes vignetting and dust shadows.</translation>
    </message>
    <message>
        <source>Darkframe:</source>
        <translation>Dark frame:</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <translation>The dark frame's file.</translation>
    </message>
    <message>
        <source>Tooltip DarkFramePath LineEdit</source>
        <comment>body</comment>
        <translation>Path of the dark frame; it is subtracted from every loaded picture while the correction frames are on.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <translation>Choose the dark frame.</translation>
    </message>
    <message>
        <source>Tooltip DarkFrame PathSelect</source>
        <comment>body</comment>
        <translation>Opens a dialog in which you choose the dark frame's file.</translation>
    </message>
    <message>
        <source>Flatframe:</source>
        <translation>Flat frame:</translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <translation>The flat frame's file.</translation>
    </message>
    <message>
        <source>Tooltip FlatFramePath LineEdit</source>
        <comment>body</comment>
        <translation>Path of the flat frame; every loaded picture is divided by it while the correction frames are on.</translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <translation>Choose the flat frame.</translation>
    </message>
    <message>
        <source>Tooltip FlatFrame PathSelect</source>
        <comment>body</comment>
        <translation>Opens a dialog in which you choose the flat frame's file.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scales every loaded image.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Size in percent of the original.</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>First-order B-spline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>The scaling method.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeAus Button</source>
        <translation>Keep the original size.</translation>
    </message>
    <message>
        <source>720p</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeSD Button</source>
        <translation>Scale to 1280 x 720 pixels.</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeHD Button</source>
        <translation>Scale to 1920 x 1080 pixels.</translation>
    </message>
    <message>
        <source>2160p</source>
        <translation>2160p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeUHD Button</source>
        <translation>Scale to 3840 x 2160 pixels.</translation>
    </message>
    <message>
        <source>4320p</source>
        <translation>4320p</translation>
    </message>
    <message>
        <source>Tooltip Scale SizeUHD2 Button</source>
        <translation>Scale to 7680 x 4320 pixels.</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Feste Breite:</source>
        <translation>Fixed width:</translation>
    </message>
    <message>
        <source>tooltip RAW FesteBreite Checkbox</source>
        <translation>Bring every image to a fixed width.</translation>
    </message>
    <message>
        <source>RAW FesteBreite Spinbox</source>
        <translation>The fixed width in pixels.</translation>
    </message>
    <message>
        <source>Feste Hoehe:</source>
        <translation>Fixed height:</translation>
    </message>
    <message>
        <source>tooltip RAW FesteHoehe Checkbox</source>
        <translation>Bring every image to a fixed height.</translation>
    </message>
    <message>
        <source>RAW FesteHoehe Spinbox</source>
        <translation>The fixed height in pixels.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts every loaded image from the chosen colour space.</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <comment>body</comment>
        <translation>When on, the program converts every loaded picture from the colour space chosen here, so that its colours come out right.</translation>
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
        <translation>The colour space the images are in.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <comment>body</comment>
        <translation>Choose the colour space in which the camera or program saved the pictures, such as sRGB or Adobe RGB.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Balances every loaded image for the chosen colour temperature.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <comment>body</comment>
        <translation>When on, the program balances the colours of every loaded picture for the chosen light source or colour temperature, so that white looks white.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>The light source of the shot.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <comment>body</comment>
        <translation>Choose the light the picture was taken in, such as daylight, shade or tungsten; the white balance follows it.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>The colour temperature in kelvin; you can also click the colour bar.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <comment>body</comment>
        <translation>Low values balance warm light (tungsten) and make the picture cooler; high values balance cool light (shade) and make it warmer.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>How RAW files are developed.</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <comment>body</comment>
        <translation>These settings apply to every RAW file you load: profile, brightness, channel balance and rotation.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Evens out the colour channels of every RAW image.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <comment>body</comment>
        <translation>Stretches the red, green and blue values of every RAW picture over the full tonal range, so that no channel stays flat.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match the camera display</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Develops RAW images as bright as the camera shows them.</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <comment>body</comment>
        <translation>Matches the brightness of every RAW file to the camera's preview picture stored in it.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises the brightness and contrast of every RAW image.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <comment>body</comment>
        <translation>The program sets each RAW picture's brightness and contrast itself on loading; when off, the development's values stay.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turns every image by the orientation the camera stored.</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <comment>body</comment>
        <translation>Portrait pictures come out upright: the program rotates each picture by the orientation the camera noted in its EXIF data.</translation>
    </message>
    <message>
        <source>RAW Profil</source>
        <translation>RAW profile</translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <translation>The RAW profile RAW images are developed with when they load.</translation>
    </message>
    <message>
        <source>RAW Profile Combobox</source>
        <comment>body</comment>
        <translation>The profile sets how the raw data become a picture: tone curve, colours and sharpness on loading.</translation>
    </message>
    <message>
        <source>kein RAW Profil ausgewaehlt</source>
        <translation>no RAW profile chosen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Denoises every loaded image.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast denoising.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Thorough denoising.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Very thorough denoising.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>How sharp the denoised image stays.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Denoise dark images more</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark images are noisier and are denoised more.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes single bright sensor pixels.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposure of every loaded image.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Evens out the exposures of the series.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Removes the colour cast of dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extract details in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recovers details from bright areas.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use the original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Calculates with the sensor's unchanged data.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the images of a series with each other.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignment of normal quality.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Precise alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very precise alignment.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Ultra PLUS quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most precise alignment; takes very long.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB size 6</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>The size of the alignment's threshold bitmap.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Automatic crop of aligned images</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Cuts away the borders aligning leaves.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>No interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratic S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Cubic S-curve interpolation</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Softens edges aligning creates.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects shifts between the images.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects turns of the camera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects size differences between the images.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects movements in parts of the image.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects the finest shifts.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precision</translation>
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
        <source>RAW Align Genauigkeit Slider</source>
        <translation>How precisely the images are aligned.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the matching position is searched for.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Use the genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches the alignment with a genetic algorithm.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>De-ghosting</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of moving things.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Looks for movement area by area.</translation>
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
        <source>LocalMTB Method</source>
        <translation>What moves in the images.</translation>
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
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly ghosts are removed.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sharp the edge of the correction is.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama series</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>The images are parts of a panorama.</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton1</source>
        <translation>Gradient from the top</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton2</source>
        <translation>Gradient from the bottom</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton3</source>
        <translation>Gradient from the left</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton4</source>
        <translation>Gradient from the right</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton5</source>
        <translation>Gradient from the top left</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton6</source>
        <translation>Gradient from the top right</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton7</source>
        <translation>Gradient from the bottom left</translation>
    </message>
    <message>
        <source>tooltip deGhostGradientButton8</source>
        <translation>Gradient from the bottom right</translation>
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
        <source>RAW DeGhost Gradient Slider</source>
        <translation>How far the gradient reaches.</translation>
    </message>
    <message>
        <source>Gradientenuntergrenze</source>
        <translation>Gradient lower limit</translation>
    </message>
    <message>
        <source>RAW DeGhost GradientMinimum Slider</source>
        <translation>How much correction remains at the end of the gradient.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Set every setting of this window back to its default.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <comment>body</comment>
        <translation>Profile, white balance, colour space, correction frames and options get the values of a freshly installed program again.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Shows this window before every new series is loaded.</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <comment>body</comment>
        <translation>When off, the program loads new pictures without asking, with the settings last confirmed.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continue with these settings.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <comment>body</comment>
        <translation>Closes the window and loads the pictures with these settings.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vexo Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow vexo</source>
        <translation>&lt;p&gt;Here you decide how RAW files and exposure series are prepared when they load: calibration frames, colour space, white balance, RAW options and the RAW profile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;With “Automatic rotation” every image is turned the way the camera was held.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darkframe auswaehlen</source>
        <translation>Choose the dark frame</translation>
    </message>
    <message>
        <source>Flatframe auswaehlen</source>
        <translation>Choose the flat frame</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention: long calculation</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>The alignment “ultra PLUS” takes a very long time.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAW Profile Title</source>
        <translation>RAW profile</translation>
    </message>
    <message>
        <source>RAW Profile Bildvorbereitung Text.</source>
        <translation>The chosen RAW profile is applied to every RAW image you load from now on.</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Show only this maker's cameras.</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <comment>body</comment>
        <translation>Shows only the cameras of the chosen maker, so that you find your model faster.</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all makers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Opens this list in the web browser.</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <comment>body</comment>
        <translation>Opens the list as a page in the web browser, where you can search or print it.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Close the window.</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <comment>body</comment>
        <translation>Closes the list of cameras whose RAW files the program opens.</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Bild ist mit %1 x %2 Pixeln (%3 Megapixel) zu groß: höchstens %4 Megapixel können geöffnet werden.</source>
        <translation>The image of %1 x %2 pixels (%3 megapixels) is too large: at most %4 megapixels can be opened.</translation>
    </message>
    <message>
        <source>Das Bild mit %1 x %2 Pixeln (%3 Megapixel) braucht zum Öffnen %4 MB Arbeitsspeicher, frei sind %5 MB.</source>
        <translation>Opening the image of %1 x %2 pixels (%3 megapixels) needs %4 MB of memory; %5 MB are free.</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>The file is not a picture</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture selector</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the entry</translation>
    </message>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <comment>body</comment>
        <translation>Deletes the text of this field.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Takes the variants marked for removal out of the grid; the others close up in larger cells.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Brings every removed variant back and shows the whole grid again.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without a choice; the previous setting stays.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - this project will be loaded automatically at the next regular start of the program.</translation>
    </message>
    <message>
        <source>Trotzdem starten</source>
        <translation>Start anyway</translation>
    </message>
    <message>
        <source>Vexo läuft bereits</source>
        <translation>Vexo is already running</translation>
    </message>
    <message>
        <source>Vexo läuft bereits, antwortet aber nicht: die Dateien konnten nicht übergeben werden. Trotzdem ein weiteres Vexo starten?</source>
        <translation>Vexo is already running but does not answer: the files could not be handed over. Start another Vexo anyway?</translation>
    </message>
    <message>
        <source>Sperrdatei kann nicht entfernt werden</source>
        <translation>The lock file cannot be removed</translation>
    </message>
    <message>
        <source>Kein laufendes Vexo gefunden, aber die Sperrdatei %1 kann nicht entfernt werden (sie gehört einem anderen Benutzer, ist schreibgeschützt oder ein Ordner). Entfernen Sie sie, damit ein zweiter Start seine Dateien wieder an dieses Vexo übergibt. Trotzdem starten?</source>
        <translation>No running Vexo was found, but the lock file %1 cannot be removed (it belongs to another user, is write-protected or is a folder). Remove it so that a second start hands its files to this Vexo again. Start anyway?</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>Exposure series of %n image(s)</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget vexo</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Use this image in the calculation or leave it out</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>How strongly each exposure contributes to the result</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be removed because it is the only active image at the moment.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot remove</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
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
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Preview of this exposure; a click shows it large</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of this image in stops (EV)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Weighting of this image: bright counts strongly, dark weakly</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly this image contributes to the result overall</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>An exposure calculated from another image rather than a shot</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <comment>body</comment>
        <translation>Closes the choice; the filter keeps its previous gradient.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a gradient</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <comment>body</comment>
        <translation>Takes this gradient for the filter and closes the choice.</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select a grain</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which grain do you prefer?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Fine grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Coarse grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>This grain is chosen</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <comment>body</comment>
        <translation>This grain is on the picture now; choose another to replace it.</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Choose this grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <comment>body</comment>
        <translation>Takes this grain for the picture.</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>History</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear the history?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixels</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Show only the entries of the last days</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <comment>body</comment>
        <translation>Hides the entries older than the chosen number of days.</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Filter the entries by name</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <comment>body</comment>
        <translation>Shows only entries whose name contains the text you enter.</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Keep the history automatically</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <comment>body</comment>
        <translation>When on, the program enters every picture opened and project saved into the history by itself.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Delete all history entries</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <comment>body</comment>
        <translation>Removes every entry of the history; your pictures and projects themselves are kept.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Close the history</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <comment>body</comment>
        <translation>Closes the history window.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Show the images of the history</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Show the projects of the history</translation>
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
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating the gallery</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining calculation time</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Rotate 90 degrees left</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <comment>body</comment>
        <translation>Rotates the picture by 90 degrees anticlockwise.</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Rotate 90 degrees right</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <comment>body</comment>
        <translation>Rotates the picture by 90 degrees clockwise.</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop the exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <comment>body</comment>
        <translation>Opens the crop window, where you set the part of the picture to keep for every image of the loaded series.</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <comment>body</comment>
        <translation>Marks the pixels in the preview that reach pure black or pure white and so hold no more detail.</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <comment>body</comment>
        <translation>Shows the picture at 100 %: one picture pixel on one screen pixel.</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Display quality of the preview</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <comment>body</comment>
        <translation>When on, the preview scales the picture smoothly when zoomed instead of showing it pixel by pixel. The result itself does not change.</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Vorschaumodus an/aus</source>
        <comment>body</comment>
        <translation>When on, the program works on a reduced copy of the picture so that every change shows quickly. When off, the preview shows the picture at full resolution.</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide extra functions</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <comment>body</comment>
        <translation>Shows or hides the image tools on the tool bar: crop, mirror and rotate.</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <comment>body</comment>
        <translation>Mirrors the picture about its vertical axis: left becomes right.</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <comment>body</comment>
        <translation>Fits the whole picture into the preview; while the button is pressed the picture stays fitted when the window changes size.</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <comment>body</comment>
        <translation>Flips the picture about its horizontal axis: top becomes bottom.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Kurve laden</source>
        <translation>Load curve</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Save curve</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position in the image with the eyedropper</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constantly low</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cut the extremes</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Expand strongly</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <translation>Lower the curve</translation>
    </message>
    <message>
        <source>tooltip Decrease Button</source>
        <comment>body</comment>
        <translation>Moves every point of the curve down a step: the filter acts more weakly everywhere.</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve horizontally</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <comment>body</comment>
        <translation>Swaps the curve's left and right: what acted in the shadows then acts in the highlights.</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <translation>Raise the curve</translation>
    </message>
    <message>
        <source>tooltip Increase Button</source>
        <comment>body</comment>
        <translation>Moves every point of the curve up a step: the filter acts more strongly everywhere.</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load the curve from a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <comment>body</comment>
        <translation>Replaces this curve with one you saved to a file earlier.</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <comment>body</comment>
        <translation>Saves this curve's points to a file, to load them again later.</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <comment>body</comment>
        <translation>Replaces this curve with the curve you copied to the clipboard before.</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <comment>body</comment>
        <translation>Puts this curve's points on the clipboard, so that you can paste them into another curve.</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve vertically</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <comment>body</comment>
        <translation>Turns the curve upside down: where the filter acted strongly it then acts weakly.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue share in the histogram</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <comment>body</comment>
        <translation>Draws how the picture's blue values are spread into the histogram.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green share in the histogram</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <comment>body</comment>
        <translation>Draws how the picture's green values are spread into the histogram.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance in the histogram</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <comment>body</comment>
        <translation>Draws how brightness is spread over all channels: dark tones on the left, bright tones on the right.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red share in the histogram</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <comment>body</comment>
        <translation>Draws how the picture's red values are spread into the histogram.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the histogram cumulated</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <comment>body</comment>
        <translation>Each point shows the share of pixels that are as dark or darker; the curve rises from left to right up to 100 %.</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAIAct</source>
        <translation>AI filters</translation>
    </message>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>All filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Enhancement filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>No filters</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cancel combining</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <comment>body</comment>
        <translation>Closes the window without making a new preset.</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Combine now</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <comment>body</comment>
        <translation>Makes a new preset from the filters of both presets, which appears in the list of presets.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Preset A</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <comment>body</comment>
        <translation>Choose the first preset whose filters go into the combination.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Preset B</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <comment>body</comment>
        <translation>Choose the second preset whose filters go into the combination.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>First preset of the combination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <comment>body</comment>
        <translation>Your picture with the first preset.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Second preset of the combination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <comment>body</comment>
        <translation>Your picture with the second preset.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Result of the combination</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <comment>body</comment>
        <translation>Your picture with both presets together, as the new preset will show it.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are selected at the moment</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Very many presets are active for the browser. Do you really want them calculated?</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel the calculation?</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets that exist already:</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht geschrieben werden:</source>
        <translation>The preset could not be written:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget vexo</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall the program.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the calculation of the gallery?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Should the gallery be created at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose where to save</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many images to calculate</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>overall intensity</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>How strongly the chosen preset acts</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Preset: a click applies it to the image</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <comment>body</comment>
        <translation>The tile shows your picture with this preset; a click takes over its post-processing, which you can then adjust further in the post-processing dock.</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Calculate all presets as a gallery</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <comment>body</comment>
        <translation>Calculates your picture with every preset and shows all results side by side, so that you can compare them and pick one.</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error has occurred: read the log or continue.</translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Estimated time left: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Time elapsed: </translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>being estimated</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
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
        <translation>Drag or scroll to set the value.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt „%1“ ein.</source>
        <translation>Drag or scroll to set “%1”.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: wählt zwischen „%1“ und „%2“.</source>
        <translation>Drag or scroll to choose between “%1” and “%2”.</translation>
    </message>
    <message>
        <source>Ziehen oder scrollen: stellt „%1“ zwischen „%2“ und „%3“ ein.</source>
        <translation>Drag or scroll to set “%1” between “%2” and “%3”.</translation>
    </message>
    <message>
        <source>Ein Doppelklick stellt den Startwert wieder her.</source>
        <translation>A double-click returns it to its start value.</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <comment>body</comment>
        <translation>Closes the window with the usage statistics.</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adjust the interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Colour of the interface</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <comment>body</comment>
        <translation>The base tone in which windows, docks and controls are drawn.</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choose the colour of the interface</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <comment>body</comment>
        <translation>A click opens the colour picker for the interface's base tone.</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Light interface</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <comment>body</comment>
        <translation>Draws the interface light with dark lettering instead of dark with light lettering.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rounded controls</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <comment>body</comment>
        <translation>Draws buttons and fields with rounded corners.</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>light design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>round design</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Discard the style changes</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <comment>body</comment>
        <translation>Closes the window; the interface keeps its previous look.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Apply the style</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <comment>body</comment>
        <translation>Applies the colour and form to the whole interface and keeps them for the next starts.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Select an HDR style</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this HDR style</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <comment>body</comment>
        <translation>Takes this HDR style for the picture and closes the choice.</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Deleting an undo point</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The picture file could not be loaded again</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The picture file loaded again does not have the matching resolution</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Abendlicht</source>
        <translation>Evening light</translation>
    </message>
    <message>
        <source>Analoger Film</source>
        <translation>Analogue film</translation>
    </message>
    <message>
        <source>Brillant</source>
        <translation>Brilliant</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Clear lines</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Schwarzweiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Dream world</translation>
    </message>
    <message>
        <source>Weite Landschaft</source>
        <translation>Wide landscape</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Deactivate all</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activate only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Toggle all</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top of the list</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the end of the list</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>0 Uhr</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>Abfall</source>
        <translation>Falloff</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Aquarell Pinselstriche</source>
        <translation>Watercolour brush strokes</translation>
    </message>
    <message>
        <source>Aufhellung</source>
        <translation>Brightening</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Adjust exposure</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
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
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Noise reduction (banding)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Noise reduction: colour blotches</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Luminance noise reduction (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Luminance noise reduction (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Luminance noise reduction (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance iterativ (HD)</source>
        <translation>Iterative luminance noise reduction (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Lücken füllen</source>
        <translation>Noise reduction: fill gaps</translation>
    </message>
    <message>
        <source>Entrauschen Median</source>
        <translation>Median noise reduction</translation>
    </message>
    <message>
        <source>Entrauschen MinMax</source>
        <translation>Min/max noise reduction</translation>
    </message>
    <message>
        <source>Entrauschen Mittelwert</source>
        <translation>Mean noise reduction</translation>
    </message>
    <message>
        <source>Entrauschen Varianz</source>
        <translation>Variance noise reduction</translation>
    </message>
    <message>
        <source>Entrauschen iterativ</source>
        <translation>Iterative noise reduction</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Colour dynamics</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Colour channel curves</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithmisch)</source>
        <translation>Colour channel curves (logarithmic)</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour vibrance</translation>
    </message>
    <message>
        <source>Farbstiftzeichnung</source>
        <translation>Coloured pencil drawing</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Fotoanteil</source>
        <translation>Photo share</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>Gradationskurve (HSL)</source>
        <translation>Tone curve (HSL)</translation>
    </message>
    <message>
        <source>Gradationskurve (HSV)</source>
        <translation>Tone curve (HSV)</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithmisch)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Grautoleranz</source>
        <translation>Grey tolerance</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Größenverlauf</source>
        <translation>Size gradient</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness, contrast, gamma</translation>
    </message>
    <message>
        <source>Helligkeitsfaltung</source>
        <translation>Brightness folding</translation>
    </message>
    <message>
        <source>Helligkeitsschutz</source>
        <translation>Brightness protection</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iterative tone mapping: brilliance</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iterative tone mapping: contrast</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>KI Blaue Schatten</source>
        <translation>AI blue shadows</translation>
    </message>
    <message>
        <source>KI Details</source>
        <translation>AI details</translation>
    </message>
    <message>
        <source>KI Dunst entfernen</source>
        <translation>AI haze removal</translation>
    </message>
    <message>
        <source>KI Entrauschen</source>
        <translation>AI noise reduction</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 1</source>
        <translation>AI noise reduction, quality 1</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 2</source>
        <translation>AI noise reduction, quality 2</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 3</source>
        <translation>AI noise reduction, quality 3</translation>
    </message>
    <message>
        <source>KI Entrauschen Qualität 4</source>
        <translation>AI noise reduction, quality 4</translation>
    </message>
    <message>
        <source>KI Farbalterung</source>
        <translation>AI colour ageing</translation>
    </message>
    <message>
        <source>KI Farbbalance</source>
        <translation>AI colour balance</translation>
    </message>
    <message>
        <source>KI Glamour</source>
        <translation>AI glamour</translation>
    </message>
    <message>
        <source>KI HDR Kontrast</source>
        <translation>AI HDR contrast</translation>
    </message>
    <message>
        <source>KI JPG Artefakte entfernen</source>
        <translation>AI JPEG artefact removal</translation>
    </message>
    <message>
        <source>KI Kompression</source>
        <translation>AI compression</translation>
    </message>
    <message>
        <source>KI Kunstwerk 2</source>
        <translation>AI artwork 2</translation>
    </message>
    <message>
        <source>KI Kunstwerk 5</source>
        <translation>AI artwork 5</translation>
    </message>
    <message>
        <source>KI Kunstwerk 6</source>
        <translation>AI artwork 6</translation>
    </message>
    <message>
        <source>KI Kunstwerk 9</source>
        <translation>AI artwork 9</translation>
    </message>
    <message>
        <source>KI Landschaft Herbst</source>
        <translation>AI landscape: autumn</translation>
    </message>
    <message>
        <source>KI Landschaft Infrarot Purpur</source>
        <translation>AI landscape: infrared purple</translation>
    </message>
    <message>
        <source>KI Landschaft SW zu Farbe</source>
        <translation>AI landscape: black and white to colour</translation>
    </message>
    <message>
        <source>KI Landschaft Sonnenuntergang</source>
        <translation>AI landscape: sunset</translation>
    </message>
    <message>
        <source>KI Landschaft Winter</source>
        <translation>AI landscape: winter</translation>
    </message>
    <message>
        <source>KI Mikrodetails</source>
        <translation>AI micro details</translation>
    </message>
    <message>
        <source>KI Mikrodetails schärfen</source>
        <translation>AI micro detail sharpening</translation>
    </message>
    <message>
        <source>KI Märchen</source>
        <translation>AI fairy tale</translation>
    </message>
    <message>
        <source>KI Optimieren</source>
        <translation>AI optimisation</translation>
    </message>
    <message>
        <source>KI Schärfen</source>
        <translation>AI sharpening</translation>
    </message>
    <message>
        <source>KI Sonnenlicht</source>
        <translation>AI sunlight</translation>
    </message>
    <message>
        <source>KI Tag zu Nacht</source>
        <translation>AI day to night</translation>
    </message>
    <message>
        <source>Kaffeeflecken</source>
        <translation>Coffee stains</translation>
    </message>
    <message>
        <source>Kantenhärte</source>
        <translation>Edge hardness</translation>
    </message>
    <message>
        <source>Kantenschwelle</source>
        <translation>Edge threshold</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Leuchtweite</source>
        <translation>Glow range</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust light/shadow</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <source>Lichtfleck</source>
        <translation>Light spot</translation>
    </message>
    <message>
        <source>Lichtintensität</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Light painting</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Light direction</translation>
    </message>
    <message>
        <source>Lichtstruktur</source>
        <translation>Light structure</translation>
    </message>
    <message>
        <source>Lichtstärke</source>
        <translation>Light strength</translation>
    </message>
    <message>
        <source>Lichtsättigung</source>
        <translation>Light saturation</translation>
    </message>
    <message>
        <source>Linienempfindlichkeit</source>
        <translation>Line sensitivity</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask: details</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask: blue share</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask: green share</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask: red share</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask: hue</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask: tone curve</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask: skin tones</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask: highlights</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask: luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask: min/max</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask: midtones</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask: areas without details</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask: shadows</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask: saturation</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Mittelwertanteil</source>
        <translation>Mean share</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce fog</translation>
    </message>
    <message>
        <source>Nebelband</source>
        <translation>Fog band</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Fog colour</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising filter</translation>
    </message>
    <message>
        <source>Posterisierung</source>
        <translation>Posterisation</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transformation</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB transformation (automatic)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Schwarzpunkt Blau</source>
        <translation>Blue black point</translation>
    </message>
    <message>
        <source>Schwarzpunkt Grün</source>
        <translation>Green black point</translation>
    </message>
    <message>
        <source>Schwarzpunkt Rot</source>
        <translation>Red black point</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Schärfebereich</source>
        <translation>Sharp area</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Chrominance sharpening (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Luminance sharpening (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Luminance sharpening (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Luminance sharpening (UHD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance maskiert (HD)</source>
        <translation>Masked luminance sharpening (HD)</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover specular highlights</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Dust</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scattering</translation>
    </message>
    <message>
        <source>Strichanzahl</source>
        <translation>Stroke count</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Stroke size</translation>
    </message>
    <message>
        <source>Strichlänge</source>
        <translation>Stroke length</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Stroke width</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Tafelfarbe</source>
        <translation>Board colour</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tone mapping: colour constancy</translation>
    </message>
    <message>
        <source>Tonemapping Gradient Luminanz</source>
        <translation>Tone mapping: luminance gradient</translation>
    </message>
    <message>
        <source>Tonemapping Intensität</source>
        <translation>Tone mapping: intensity</translation>
    </message>
    <message>
        <source>Tonemapping Kontrastexponent</source>
        <translation>Tone mapping: contrast exponent</translation>
    </message>
    <message>
        <source>Tonemapping Luminanz Mittelwertgradient</source>
        <translation>Tone mapping: luminance mean gradient</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert exponentiell</source>
        <translation>Tone mapping: exponential mean</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert linear</source>
        <translation>Tone mapping: linear mean</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert logarithmisch</source>
        <translation>Tone mapping: logarithmic mean</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwertdifferenz</source>
        <translation>Tone mapping: mean difference</translation>
    </message>
    <message>
        <source>Tonemapping Retinex</source>
        <translation>Tone mapping: Retinex</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping: sigmoid</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient Luminanz</source>
        <translation>Tone mapping: constant luminance gradient</translation>
    </message>
    <message>
        <source>Tonstruktur</source>
        <translation>Tonal structure</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Verlaufstönung</source>
        <translation>Gradient toning</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce camera shake</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Reduce camera shake (colour)</translation>
    </message>
    <message>
        <source>Wachs</source>
        <translation>Wax</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Weißpunkt Blau</source>
        <translation>Blue white point</translation>
    </message>
    <message>
        <source>Weißpunkt Grün</source>
        <translation>Green white point</translation>
    </message>
    <message>
        <source>Weißpunkt Rot</source>
        <translation>Red white point</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Wunderkerze</source>
        <translation>Sparkler</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatic black/white point</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>correct chromatic aberrations</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>weighted black/white point</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>manueller RGB Schwarz/Weißpunkt</source>
        <translation>manual RGB black/white point</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manual black/white point</translation>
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
        <source>Ölbild</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Oil paint</translation>
    </message>
    <message>
        <source>stop:0.00 #0f0f0f, stop:1.00 #efefef</source>
        <translation>stop:0.00 #0f0f0f, stop:1.00 #efefef</translation>
    </message>
    <message>
        <source>tooltip Geometrie</source>
        <translation>Area of the image the filter works on</translation>
    </message>
    <message>
        <source>tooltip Layer Effekt</source>
        <translation>How the filter's result is blended with the image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 1</source>
        <translation>Tone mapping: colour constancy – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 2</source>
        <translation>Tone mapping: colour constancy – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 3</source>
        <translation>Tone mapping: colour constancy – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 4</source>
        <translation>Tone mapping: colour constancy – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex slider 5</source>
        <translation>Tone mapping: colour constancy – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex spline 1</source>
        <translation>Tone mapping: colour constancy – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 1</source>
        <translation>Tone mapping: Retinex – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 2</source>
        <translation>Tone mapping: Retinex – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 3</source>
        <translation>Tone mapping: Retinex – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 4</source>
        <translation>Tone mapping: Retinex – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex slider 5</source>
        <translation>Tone mapping: Retinex – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex spline 1</source>
        <translation>Tone mapping: Retinex – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 1</source>
        <translation>Iterative tone mapping: contrast – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 2</source>
        <translation>Iterative tone mapping: contrast – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 3</source>
        <translation>Iterative tone mapping: contrast – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 4</source>
        <translation>Iterative tone mapping: contrast – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast slider 5</source>
        <translation>Iterative tone mapping: contrast – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast spline 1</source>
        <translation>Iterative tone mapping: contrast – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 1</source>
        <translation>Iterative tone mapping: brilliance – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 2</source>
        <translation>Iterative tone mapping: brilliance – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 3</source>
        <translation>Iterative tone mapping: brilliance – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 4</source>
        <translation>Iterative tone mapping: brilliance – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance slider 5</source>
        <translation>Iterative tone mapping: brilliance – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance spline 1</source>
        <translation>Iterative tone mapping: brilliance – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 1</source>
        <translation>Mask: details – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 2</source>
        <translation>Mask: details – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 3</source>
        <translation>Mask: details – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 4</source>
        <translation>Mask: details – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail slider 5</source>
        <translation>Mask: details – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 1</source>
        <translation>Mask: luminance – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 2</source>
        <translation>Mask: luminance – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 3</source>
        <translation>Mask: luminance – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 4</source>
        <translation>Mask: luminance – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance slider 5</source>
        <translation>Mask: luminance – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 1</source>
        <translation>Mask: saturation – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 2</source>
        <translation>Mask: saturation – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 3</source>
        <translation>Mask: saturation – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 4</source>
        <translation>Mask: saturation – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation slider 5</source>
        <translation>Mask: saturation – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 1</source>
        <translation>Mask: hue – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 2</source>
        <translation>Mask: hue – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 3</source>
        <translation>Mask: hue – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 4</source>
        <translation>Mask: hue – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor slider 5</source>
        <translation>Mask: hue – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor color 1</source>
        <translation>Mask: hue – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 1</source>
        <translation>Mask: highlights – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 2</source>
        <translation>Mask: highlights – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 3</source>
        <translation>Mask: highlights – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 4</source>
        <translation>Mask: highlights – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights slider 5</source>
        <translation>Mask: highlights – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 1</source>
        <translation>Mask: shadows – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 2</source>
        <translation>Mask: shadows – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 3</source>
        <translation>Mask: shadows – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 4</source>
        <translation>Mask: shadows – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows slider 5</source>
        <translation>Mask: shadows – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 1</source>
        <translation>Mask: red share – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 2</source>
        <translation>Mask: red share – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 3</source>
        <translation>Mask: red share – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 4</source>
        <translation>Mask: red share – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR slider 5</source>
        <translation>Mask: red share – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 1</source>
        <translation>Mask: green share – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 2</source>
        <translation>Mask: green share – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 3</source>
        <translation>Mask: green share – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 4</source>
        <translation>Mask: green share – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG slider 5</source>
        <translation>Mask: green share – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 1</source>
        <translation>Mask: blue share – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 2</source>
        <translation>Mask: blue share – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 3</source>
        <translation>Mask: blue share – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 4</source>
        <translation>Mask: blue share – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB slider 5</source>
        <translation>Mask: blue share – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 1</source>
        <translation>Mask: min/max – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 2</source>
        <translation>Mask: min/max – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 3</source>
        <translation>Mask: min/max – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 4</source>
        <translation>Mask: min/max – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 5</source>
        <translation>Mask: min/max – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax slider 6</source>
        <translation>Mask: min/max – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 1</source>
        <translation>Mask: tone curve – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 2</source>
        <translation>Mask: tone curve – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 3</source>
        <translation>Mask: tone curve – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation slider 4</source>
        <translation>Mask: tone curve – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation spline 1</source>
        <translation>Mask: tone curve – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 1</source>
        <translation>Mask: midtones – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 2</source>
        <translation>Mask: midtones – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 3</source>
        <translation>Mask: midtones – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 4</source>
        <translation>Mask: midtones – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones slider 5</source>
        <translation>Mask: midtones – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 1</source>
        <translation>Mask: areas without details – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 2</source>
        <translation>Mask: areas without details – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 3</source>
        <translation>Mask: areas without details – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 4</source>
        <translation>Mask: areas without details – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail slider 5</source>
        <translation>Mask: areas without details – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 1</source>
        <translation>Mask: skin tones – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 2</source>
        <translation>Mask: skin tones – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 3</source>
        <translation>Mask: skin tones – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin slider 4</source>
        <translation>Mask: skin tones – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds slider 1</source>
        <translation>Noise reduction: colour blotches – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds slider 2</source>
        <translation>Noise reduction: colour blotches – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds spline 1</source>
        <translation>Noise reduction: colour blotches – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding slider 1</source>
        <translation>Noise reduction (banding) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding slider 2</source>
        <translation>Noise reduction (banding) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding spline 1</source>
        <translation>Noise reduction (banding) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD slider 1</source>
        <translation>Luminance noise reduction (HD) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD slider 2</source>
        <translation>Luminance noise reduction (HD) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD spline 1</source>
        <translation>Luminance noise reduction (HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen slider 1</source>
        <translation>Chrominance sharpening (HD) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen slider 2</source>
        <translation>Chrominance sharpening (HD) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen spline 1</source>
        <translation>Chrominance sharpening (HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen slider 1</source>
        <translation>Luminance sharpening (HD) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen slider 2</source>
        <translation>Luminance sharpening (HD) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen spline 1</source>
        <translation>Luminance sharpening (HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 1</source>
        <translation>Reduce camera shake – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 2</source>
        <translation>Reduce camera shake – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 3</source>
        <translation>Reduce camera shake – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 4</source>
        <translation>Reduce camera shake – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 5</source>
        <translation>Reduce camera shake – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 6</source>
        <translation>Reduce camera shake – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen slider 7</source>
        <translation>Reduce camera shake – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 1</source>
        <translation>Reduce camera shake (colour) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 2</source>
        <translation>Reduce camera shake (colour) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 3</source>
        <translation>Reduce camera shake (colour) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 4</source>
        <translation>Reduce camera shake (colour) – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 5</source>
        <translation>Reduce camera shake (colour) – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 6</source>
        <translation>Reduce camera shake (colour) – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen slider 7</source>
        <translation>Reduce camera shake (colour) – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode slider 1</source>
        <translation>Erosion – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode slider 2</source>
        <translation>Erosion – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode spline 1</source>
        <translation>Erosion – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate slider 1</source>
        <translation>Dilation – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate slider 2</source>
        <translation>Dilation – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate spline 1</source>
        <translation>Dilation – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen slider 1</source>
        <translation>Sharpen – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen spline 1</source>
        <translation>Sharpen – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection slider 1</source>
        <translation>Lens correction – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection position 1</source>
        <translation>Lens correction – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 1</source>
        <translation>Rotation – angle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 2</source>
        <translation>Rotation – twist</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate slider 3</source>
        <translation>Rotation – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate position 1</source>
        <translation>Rotation – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 1</source>
        <translation>Dissolve – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 2</source>
        <translation>Dissolve – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve slider 3</source>
        <translation>Dissolve – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 1</source>
        <translation>Greyscale conversion – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 2</source>
        <translation>Greyscale conversion – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 3</source>
        <translation>Greyscale conversion – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 4</source>
        <translation>Greyscale conversion – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 5</source>
        <translation>Greyscale conversion – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale slider 6</source>
        <translation>Greyscale conversion – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance slider 1</source>
        <translation>Dynamic brightness – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance slider 2</source>
        <translation>Dynamic brightness – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain slider 1</source>
        <translation>Add grain – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain slider 2</source>
        <translation>Add grain – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain spline 1</source>
        <translation>Add grain – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint slider 1</source>
        <translation>manual black/white point – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint slider 2</source>
        <translation>manual black/white point – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue slider 1</source>
        <translation>Adjust exposure – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue slider 2</source>
        <translation>Adjust exposure – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight slider 1</source>
        <translation>Normalise – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight slider 2</source>
        <translation>Normalise – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog slider 1</source>
        <translation>Reduce fog – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 1</source>
        <translation>Recover specular highlights – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 2</source>
        <translation>Recover specular highlights – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover slider 3</source>
        <translation>Recover specular highlights – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 1</source>
        <translation>Luminance contrast – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 2</source>
        <translation>Luminance contrast – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast slider 3</source>
        <translation>Luminance contrast – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast spline 1</source>
        <translation>Luminance contrast – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW slider 1</source>
        <translation>weighted black/white point – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 1</source>
        <translation>Brightness, contrast, gamma – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 2</source>
        <translation>Brightness, contrast, gamma – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools slider 3</source>
        <translation>Brightness, contrast, gamma – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools spline 1</source>
        <translation>Brightness, contrast, gamma – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 1</source>
        <translation>Adjust light/shadow – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 2</source>
        <translation>Adjust light/shadow – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 3</source>
        <translation>Adjust light/shadow – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow slider 4</source>
        <translation>Adjust light/shadow – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast slider 1</source>
        <translation>Soft contrast – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast slider 2</source>
        <translation>Soft contrast – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast spline 1</source>
        <translation>Soft contrast – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail slider 1</source>
        <translation>Soft details – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail slider 2</source>
        <translation>Soft details – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail spline 1</source>
        <translation>Soft details – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast slider 1</source>
        <translation>Local contrast – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast slider 2</source>
        <translation>Local contrast – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast spline 1</source>
        <translation>Local contrast – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange spline 1</source>
        <translation>Tone curve – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration slider 1</source>
        <translation>correct chromatic aberrations – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration slider 2</source>
        <translation>correct chromatic aberrations – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform slider 1</source>
        <translation>RGB transformation (automatic) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform slider 2</source>
        <translation>RGB transformation (automatic) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 1</source>
        <translation>RGB transformation – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 2</source>
        <translation>RGB transformation – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 3</source>
        <translation>RGB transformation – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 4</source>
        <translation>RGB transformation – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 5</source>
        <translation>RGB transformation – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 6</source>
        <translation>RGB transformation – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 7</source>
        <translation>RGB transformation – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 8</source>
        <translation>RGB transformation – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform slider 9</source>
        <translation>RGB transformation – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance slider 1</source>
        <translation>Colour dynamics – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance spline 1</source>
        <translation>Colour dynamics – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Colour vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity slider 1</source>
        <translation>Colour vibrance – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity spline 1</source>
        <translation>Colour vibrance – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature slider 1</source>
        <translation>Colour temperature – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature spline 1</source>
        <translation>Colour temperature – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 1</source>
        <translation>Colour channel curves – red by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 2</source>
        <translation>Colour channel curves – green by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation spline 3</source>
        <translation>Colour channel curves – blue by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime slider 1</source>
        <translation>Time of day – time</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime spline 1</source>
        <translation>Time of day – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 1</source>
        <translation>Tone mapping: mean difference – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 2</source>
        <translation>Tone mapping: mean difference – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 3</source>
        <translation>Tone mapping: mean difference – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 4</source>
        <translation>Tone mapping: mean difference – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff slider 5</source>
        <translation>Tone mapping: mean difference – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff spline 1</source>
        <translation>Tone mapping: mean difference – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 1</source>
        <translation>Tone mapping: logarithmic mean – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 2</source>
        <translation>Tone mapping: logarithmic mean – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 3</source>
        <translation>Tone mapping: logarithmic mean – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 4</source>
        <translation>Tone mapping: logarithmic mean – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog slider 5</source>
        <translation>Tone mapping: logarithmic mean – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog spline 1</source>
        <translation>Tone mapping: logarithmic mean – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 1</source>
        <translation>Tone mapping: linear mean – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 2</source>
        <translation>Tone mapping: linear mean – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 3</source>
        <translation>Tone mapping: linear mean – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 4</source>
        <translation>Tone mapping: linear mean – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin slider 5</source>
        <translation>Tone mapping: linear mean – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin spline 1</source>
        <translation>Tone mapping: linear mean – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 1</source>
        <translation>Tone mapping: exponential mean – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 2</source>
        <translation>Tone mapping: exponential mean – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 3</source>
        <translation>Tone mapping: exponential mean – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 4</source>
        <translation>Tone mapping: exponential mean – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp slider 5</source>
        <translation>Tone mapping: exponential mean – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp spline 1</source>
        <translation>Tone mapping: exponential mean – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 1</source>
        <translation>Tone mapping: contrast exponent – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 2</source>
        <translation>Tone mapping: contrast exponent – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 3</source>
        <translation>Tone mapping: contrast exponent – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 4</source>
        <translation>Tone mapping: contrast exponent – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal slider 5</source>
        <translation>Tone mapping: contrast exponent – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal spline 1</source>
        <translation>Tone mapping: contrast exponent – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 1</source>
        <translation>Tone mapping: intensity – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 2</source>
        <translation>Tone mapping: intensity – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 3</source>
        <translation>Tone mapping: intensity – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 4</source>
        <translation>Tone mapping: intensity – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense slider 5</source>
        <translation>Tone mapping: intensity – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense spline 1</source>
        <translation>Tone mapping: intensity – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 1</source>
        <translation>Tone mapping: luminance gradient – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 2</source>
        <translation>Tone mapping: luminance gradient – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 3</source>
        <translation>Tone mapping: luminance gradient – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 4</source>
        <translation>Tone mapping: luminance gradient – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum slider 5</source>
        <translation>Tone mapping: luminance gradient – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum spline 1</source>
        <translation>Tone mapping: luminance gradient – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 1</source>
        <translation>Tone mapping: constant luminance gradient – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 2</source>
        <translation>Tone mapping: constant luminance gradient – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 3</source>
        <translation>Tone mapping: constant luminance gradient – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 4</source>
        <translation>Tone mapping: constant luminance gradient – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum slider 5</source>
        <translation>Tone mapping: constant luminance gradient – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum spline 1</source>
        <translation>Tone mapping: constant luminance gradient – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 1</source>
        <translation>Tone mapping: sigmoid – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 2</source>
        <translation>Tone mapping: sigmoid – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 3</source>
        <translation>Tone mapping: sigmoid – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 4</source>
        <translation>Tone mapping: sigmoid – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid slider 5</source>
        <translation>Tone mapping: sigmoid – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid spline 1</source>
        <translation>Tone mapping: sigmoid – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 1</source>
        <translation>Tone mapping: luminance mean gradient – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 2</source>
        <translation>Tone mapping: luminance mean gradient – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 3</source>
        <translation>Tone mapping: luminance mean gradient – highlight compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 4</source>
        <translation>Tone mapping: luminance mean gradient – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad slider 5</source>
        <translation>Tone mapping: luminance mean gradient – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad spline 1</source>
        <translation>Tone mapping: luminance mean gradient – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen slider 1</source>
        <translation>Luminance sharpening (UHD) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen slider 2</source>
        <translation>Luminance sharpening (UHD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen spline 1</source>
        <translation>Luminance sharpening (UHD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen slider 1</source>
        <translation>Luminance sharpening (U2HD) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen slider 2</source>
        <translation>Luminance sharpening (U2HD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen spline 1</source>
        <translation>Luminance sharpening (U2HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 1</source>
        <translation>Masked luminance sharpening (HD) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 2</source>
        <translation>Masked luminance sharpening (HD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 3</source>
        <translation>Masked luminance sharpening (HD) – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 4</source>
        <translation>Masked luminance sharpening (HD) – smooth mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 5</source>
        <translation>Masked luminance sharpening (HD) – add luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 6</source>
        <translation>Masked luminance sharpening (HD) – invert mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen slider 7</source>
        <translation>Masked luminance sharpening (HD) – show mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen spline 1</source>
        <translation>Masked luminance sharpening (HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage slider 1</source>
        <translation>Mean noise reduction – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage spline 1</source>
        <translation>Mean noise reduction – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian slider 1</source>
        <translation>Median noise reduction – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian spline 1</source>
        <translation>Median noise reduction – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax slider 1</source>
        <translation>Min/max noise reduction – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax spline 1</source>
        <translation>Min/max noise reduction – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 1</source>
        <translation>Noise reduction: fill gaps – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 2</source>
        <translation>Noise reduction: fill gaps – iterations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill slider 3</source>
        <translation>Noise reduction: fill gaps – mean share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill spline 1</source>
        <translation>Noise reduction: fill gaps – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance slider 1</source>
        <translation>Variance noise reduction – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance slider 2</source>
        <translation>Variance noise reduction – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance spline 1</source>
        <translation>Variance noise reduction – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 1</source>
        <translation>Iterative noise reduction – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 2</source>
        <translation>Iterative noise reduction – iterations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative slider 3</source>
        <translation>Iterative noise reduction – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative spline 1</source>
        <translation>Iterative noise reduction – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD slider 1</source>
        <translation>Luminance noise reduction (UHD) – sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD slider 2</source>
        <translation>Luminance noise reduction (UHD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD spline 1</source>
        <translation>Luminance noise reduction (UHD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD slider 1</source>
        <translation>Luminance noise reduction (U2HD) – sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD slider 2</source>
        <translation>Luminance noise reduction (U2HD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD spline 1</source>
        <translation>Luminance noise reduction (U2HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 1</source>
        <translation>Iterative luminance noise reduction (HD) – sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 2</source>
        <translation>Iterative luminance noise reduction (HD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD slider 3</source>
        <translation>Iterative luminance noise reduction (HD) – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD spline 1</source>
        <translation>Iterative luminance noise reduction (HD) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 1</source>
        <translation>manual RGB black/white point – red black point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 2</source>
        <translation>manual RGB black/white point – red white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 3</source>
        <translation>manual RGB black/white point – green black point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 4</source>
        <translation>manual RGB black/white point – green white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 5</source>
        <translation>manual RGB black/white point – blue black point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint slider 6</source>
        <translation>manual RGB black/white point – blue white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 1</source>
        <translation>Polarising filter – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 2</source>
        <translation>Polarising filter – highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter slider 3</source>
        <translation>Polarising filter – colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 1</source>
        <translation>Pastel – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 2</source>
        <translation>Pastel – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell slider 3</source>
        <translation>Pastel – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange spline 1</source>
        <translation>Tone curve (logarithmic) – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSLLagrange spline 1</source>
        <translation>Tone curve (HSL) – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationHSVLagrange spline 1</source>
        <translation>Tone curve (HSV) – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 1</source>
        <translation>Colour channel curves (logarithmic) – red by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 2</source>
        <translation>Colour channel curves (logarithmic) – green by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation spline 3</source>
        <translation>Colour channel curves (logarithmic) – blue by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus slider 1</source>
        <translation>Focus – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus slider 2</source>
        <translation>Focus – sharp area</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus position 1</source>
        <translation>Focus – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint slider 1</source>
        <translation>Oil paint – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 1</source>
        <translation>Fog band – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 2</source>
        <translation>Fog band – width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 3</source>
        <translation>Fog band – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog slider 4</source>
        <translation>Fog band – brightness protection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog line 1</source>
        <translation>Fog band – gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog color 1</source>
        <translation>Fog band – fog colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint slider 1</source>
        <translation>Pencil drawing – fineness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint slider 2</source>
        <translation>Pencil drawing – stroke width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint spline 1</source>
        <translation>Pencil drawing – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint slider 1</source>
        <translation>Coloured pencil drawing – fineness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint slider 2</source>
        <translation>Coloured pencil drawing – stroke width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint spline 1</source>
        <translation>Coloured pencil drawing – tone curve by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 1</source>
        <translation>Light painting – light strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 2</source>
        <translation>Light painting – edge threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 3</source>
        <translation>Light painting – light saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 4</source>
        <translation>Light painting – glow range</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint slider 5</source>
        <translation>Light painting – photo share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 1</source>
        <translation>Comic – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 2</source>
        <translation>Comic – line sensitivity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 3</source>
        <translation>Comic – brightness folding</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint slider 4</source>
        <translation>Comic – posterisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint color 1</source>
        <translation>Comic – line colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 1</source>
        <translation>Oil painting – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 2</source>
        <translation>Oil painting – depth</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild slider 3</source>
        <translation>Oil painting – grey tolerance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild position 1</source>
        <translation>Oil painting – light direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 1</source>
        <translation>Brush strokes – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 2</source>
        <translation>Brush strokes – passes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 3</source>
        <translation>Brush strokes – brush size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 4</source>
        <translation>Brush strokes – stroke width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 5</source>
        <translation>Brush strokes – variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush slider 6</source>
        <translation>Brush strokes – wax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush position 1</source>
        <translation>Brush strokes – light direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 1</source>
        <translation>Watercolour brush strokes – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 2</source>
        <translation>Watercolour brush strokes – passes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 3</source>
        <translation>Watercolour brush strokes – stroke width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 4</source>
        <translation>Watercolour brush strokes – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 5</source>
        <translation>Watercolour brush strokes – size gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 6</source>
        <translation>Watercolour brush strokes – scattering</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush slider 7</source>
        <translation>Watercolour brush strokes – variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 1</source>
        <translation>Chalk drawing – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 2</source>
        <translation>Chalk drawing – edge hardness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 3</source>
        <translation>Chalk drawing – stroke size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 4</source>
        <translation>Chalk drawing – brightening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint slider 5</source>
        <translation>Chalk drawing – background</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint color 1</source>
        <translation>Chalk drawing – board colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 1</source>
        <translation>Hatching – stroke count</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 2</source>
        <translation>Hatching – stroke length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 3</source>
        <translation>Hatching – tilt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching slider 4</source>
        <translation>Hatching – stroke width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 1</source>
        <translation>Tonal structure – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 2</source>
        <translation>Tonal structure – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 3</source>
        <translation>Tonal structure – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 4</source>
        <translation>Tonal structure – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 5</source>
        <translation>Tonal structure – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 6</source>
        <translation>Tonal structure – shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone slider 7</source>
        <translation>Tonal structure – highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone spline 1</source>
        <translation>Tonal structure – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 1</source>
        <translation>Gradient toning – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 2</source>
        <translation>Gradient toning – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 3</source>
        <translation>Gradient toning – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 4</source>
        <translation>Gradient toning – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 5</source>
        <translation>Gradient toning – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 6</source>
        <translation>Gradient toning – shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone slider 7</source>
        <translation>Gradient toning – highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGradientTone spline 1</source>
        <translation>Gradient toning – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 1</source>
        <translation>Dust – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 2</source>
        <translation>Dust – count</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 3</source>
        <translation>Dust – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 4</source>
        <translation>Dust – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust slider 5</source>
        <translation>Dust – variation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust position 1</source>
        <translation>Dust – shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 1</source>
        <translation>Light structure – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 2</source>
        <translation>Light structure – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 3</source>
        <translation>Light structure – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight slider 4</source>
        <translation>Light structure – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight position 1</source>
        <translation>Light structure – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight spline 1</source>
        <translation>Light structure – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 1</source>
        <translation>Glow – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 2</source>
        <translation>Glow – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 3</source>
        <translation>Glow – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 4</source>
        <translation>Glow – light intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 5</source>
        <translation>Glow – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow slider 6</source>
        <translation>Glow – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow position 1</source>
        <translation>Glow – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow spline 1</source>
        <translation>Glow – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 1</source>
        <translation>Light spot – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 2</source>
        <translation>Light spot – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 3</source>
        <translation>Light spot – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 4</source>
        <translation>Light spot – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot slider 5</source>
        <translation>Light spot – falloff</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot position 1</source>
        <translation>Light spot – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot color 1</source>
        <translation>Light spot – light colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 1</source>
        <translation>Coffee stains – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 2</source>
        <translation>Coffee stains – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 3</source>
        <translation>Coffee stains – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 4</source>
        <translation>Coffee stains – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 5</source>
        <translation>Coffee stains – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 6</source>
        <translation>Coffee stains – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee slider 7</source>
        <translation>Coffee stains – scattering</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCoffee position 1</source>
        <translation>Coffee stains – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 1</source>
        <translation>Fireworks – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 2</source>
        <translation>Fireworks – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 3</source>
        <translation>Fireworks – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 4</source>
        <translation>Fireworks – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 5</source>
        <translation>Fireworks – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 6</source>
        <translation>Fireworks – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework slider 7</source>
        <translation>Fireworks – scattering</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework position 1</source>
        <translation>Fireworks – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 1</source>
        <translation>Sparkler – texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 2</source>
        <translation>Sparkler – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 3</source>
        <translation>Sparkler – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 4</source>
        <translation>Sparkler – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 5</source>
        <translation>Sparkler – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 6</source>
        <translation>Sparkler – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler slider 7</source>
        <translation>Sparkler – scattering</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSparkler position 1</source>
        <translation>Sparkler – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts slider 1</source>
        <translation>AI JPEG artefact removal – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIJpgArtifacts spline 1</source>
        <translation>AI JPEG artefact removal – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight slider 1</source>
        <translation>AI day to night – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDayToNight spline 1</source>
        <translation>AI day to night – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize slider 1</source>
        <translation>AI optimisation – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIOptimize spline 1</source>
        <translation>AI optimisation – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight slider 1</source>
        <translation>AI sunlight – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISunlight spline 1</source>
        <translation>AI sunlight – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress slider 1</source>
        <translation>AI compression – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAICompress spline 1</source>
        <translation>AI compression – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails slider 1</source>
        <translation>AI micro details – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMicrodetails spline 1</source>
        <translation>AI micro details – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen slider 1</source>
        <translation>AI sharpening – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAISharpen spline 1</source>
        <translation>AI sharpening – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise slider 1</source>
        <translation>AI noise reduction – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDenoise spline 1</source>
        <translation>AI noise reduction – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour slider 1</source>
        <translation>AI glamour – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIGlamour spline 1</source>
        <translation>AI glamour – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails slider 1</source>
        <translation>AI details – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDetails spline 1</source>
        <translation>AI details – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance slider 1</source>
        <translation>AI colour balance – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorBalance spline 1</source>
        <translation>AI colour balance – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge slider 1</source>
        <translation>AI colour ageing – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIColorAge spline 1</source>
        <translation>AI colour ageing – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow slider 1</source>
        <translation>AI blue shadows – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIBlueShadow spline 1</source>
        <translation>AI blue shadows – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast slider 1</source>
        <translation>AI HDR contrast – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIHDRContrast spline 1</source>
        <translation>AI HDR contrast – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze slider 1</source>
        <translation>AI haze removal – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIDeHaze spline 1</source>
        <translation>AI haze removal – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 1</source>
        <translation>AI landscape: autumn – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 2</source>
        <translation>AI landscape: autumn – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 3</source>
        <translation>AI landscape: autumn – colour dynamics</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn slider 4</source>
        <translation>AI landscape: autumn – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeAutumn spline 1</source>
        <translation>AI landscape: autumn – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 1</source>
        <translation>AI landscape: black and white to colour – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 2</source>
        <translation>AI landscape: black and white to colour – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 3</source>
        <translation>AI landscape: black and white to colour – colour dynamics</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col slider 4</source>
        <translation>AI landscape: black and white to colour – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeBW2Col spline 1</source>
        <translation>AI landscape: black and white to colour – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 1</source>
        <translation>AI landscape: infrared purple – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 2</source>
        <translation>AI landscape: infrared purple – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 3</source>
        <translation>AI landscape: infrared purple – colour dynamics</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple slider 4</source>
        <translation>AI landscape: infrared purple – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeIRPurple spline 1</source>
        <translation>AI landscape: infrared purple – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 1</source>
        <translation>AI landscape: sunset – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 2</source>
        <translation>AI landscape: sunset – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 3</source>
        <translation>AI landscape: sunset – colour dynamics</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset slider 4</source>
        <translation>AI landscape: sunset – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeSunset spline 1</source>
        <translation>AI landscape: sunset – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 1</source>
        <translation>AI landscape: winter – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 2</source>
        <translation>AI landscape: winter – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 3</source>
        <translation>AI landscape: winter – colour dynamics</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter slider 4</source>
        <translation>AI landscape: winter – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAILandscapeWinter spline 1</source>
        <translation>AI landscape: winter – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 1</source>
        <translation>AI artwork 2 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 2</source>
        <translation>AI artwork 2 – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 3</source>
        <translation>AI artwork 2 – colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 4</source>
        <translation>AI artwork 2 – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork2 slider 5</source>
        <translation>AI artwork 2 – brush</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 1</source>
        <translation>AI artwork 5 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 2</source>
        <translation>AI artwork 5 – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 3</source>
        <translation>AI artwork 5 – colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 4</source>
        <translation>AI artwork 5 – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork5 slider 5</source>
        <translation>AI artwork 5 – brush</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 1</source>
        <translation>AI artwork 6 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 2</source>
        <translation>AI artwork 6 – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 3</source>
        <translation>AI artwork 6 – colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 4</source>
        <translation>AI artwork 6 – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork6 slider 5</source>
        <translation>AI artwork 6 – brush</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 1</source>
        <translation>AI artwork 9 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 2</source>
        <translation>AI artwork 9 – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 3</source>
        <translation>AI artwork 9 – colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 4</source>
        <translation>AI artwork 9 – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIArtwork9 slider 5</source>
        <translation>AI artwork 9 – brush</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 1</source>
        <translation>AI fairy tale – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 2</source>
        <translation>AI fairy tale – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 3</source>
        <translation>AI fairy tale – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIFairytale slider 4</source>
        <translation>AI fairy tale – colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen slider 1</source>
        <translation>AI micro detail sharpening – level</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen slider 2</source>
        <translation>AI micro detail sharpening – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAIMDSharpen spline 1</source>
        <translation>AI micro detail sharpening – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ1 slider 1</source>
        <translation>AI noise reduction, quality 1 – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ1 spline 1</source>
        <translation>AI noise reduction, quality 1 – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ2 slider 1</source>
        <translation>AI noise reduction, quality 2 – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ2 spline 1</source>
        <translation>AI noise reduction, quality 2 – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ3 slider 1</source>
        <translation>AI noise reduction, quality 3 – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ3 spline 1</source>
        <translation>AI noise reduction, quality 3 – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ4 slider 1</source>
        <translation>AI noise reduction, quality 4 – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAIQ4 spline 1</source>
        <translation>AI noise reduction, quality 4 – masking by tonal value</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Analogue grain (HSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Analogue grain (HSV)</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Colour dynamics (smart)</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Fractal grain (HSL)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Fractal grain (HSV)</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Mask: protect skin tones</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Mask: sky colours</translation>
    </message>
    <message>
        <source>Maske - JPG Artefakte</source>
        <translation>Mask: JPEG artefacts</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask: gradient</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask: vignette</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Mask: organic green</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distortion</translation>
    </message>
    <message>
        <source>_Mikrostruktur addieren</source>
        <translation>Add micro structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 1</source>
        <translation>Mask: gradient – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 2</source>
        <translation>Mask: gradient – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient slider 3</source>
        <translation>Mask: gradient – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient line 1</source>
        <translation>Mask: gradient – gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 1</source>
        <translation>Mask: vignette – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 2</source>
        <translation>Mask: vignette – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette slider 3</source>
        <translation>Mask: vignette – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette position 1</source>
        <translation>Mask: vignette – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 1</source>
        <translation>Mask: protect skin tones – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 2</source>
        <translation>Mask: protect skin tones – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 3</source>
        <translation>Mask: protect skin tones – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin slider 4</source>
        <translation>Mask: protect skin tones – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 1</source>
        <translation>Mask: sky colours – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 2</source>
        <translation>Mask: sky colours – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 3</source>
        <translation>Mask: sky colours – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky slider 4</source>
        <translation>Mask: sky colours – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky position 1</source>
        <translation>Mask: sky colours – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 1</source>
        <translation>Mask: organic green – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 2</source>
        <translation>Mask: organic green – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 3</source>
        <translation>Mask: organic green – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass slider 4</source>
        <translation>Mask: organic green – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 1</source>
        <translation>Mask: JPEG artefacts – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 2</source>
        <translation>Mask: JPEG artefacts – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 3</source>
        <translation>Mask: JPEG artefacts – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 4</source>
        <translation>Mask: JPEG artefacts – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskArtifacts slider 5</source>
        <translation>Mask: JPEG artefacts – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 1</source>
        <translation>Add micro structure – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 2</source>
        <translation>Add micro structure – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 3</source>
        <translation>Add micro structure – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 4</source>
        <translation>Add micro structure – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 5</source>
        <translation>Add micro structure – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 6</source>
        <translation>Add micro structure – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 7</source>
        <translation>Add micro structure – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 8</source>
        <translation>Add micro structure – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure slider 9</source>
        <translation>Add micro structure – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 1</source>
        <translation>Fractal grain – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 2</source>
        <translation>Fractal grain – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain slider 3</source>
        <translation>Fractal grain – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain spline 1</source>
        <translation>Fractal grain – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 1</source>
        <translation>Analogue grain – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 2</source>
        <translation>Analogue grain – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 3</source>
        <translation>Analogue grain – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain slider 4</source>
        <translation>Analogue grain – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain spline 1</source>
        <translation>Analogue grain – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain color 1</source>
        <translation>Analogue grain – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 1</source>
        <translation>Fractal grain (HSV) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 2</source>
        <translation>Fractal grain (HSV) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain slider 3</source>
        <translation>Fractal grain (HSV) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain spline 1</source>
        <translation>Fractal grain (HSV) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 1</source>
        <translation>Fractal grain (HSL) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 2</source>
        <translation>Fractal grain (HSL) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain slider 3</source>
        <translation>Fractal grain (HSL) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain spline 1</source>
        <translation>Fractal grain (HSL) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 1</source>
        <translation>Analogue grain (HSV) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 2</source>
        <translation>Analogue grain (HSV) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 3</source>
        <translation>Analogue grain (HSV) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain slider 4</source>
        <translation>Analogue grain (HSV) – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain spline 1</source>
        <translation>Analogue grain (HSV) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain color 1</source>
        <translation>Analogue grain (HSV) – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 1</source>
        <translation>Analogue grain (HSL) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 2</source>
        <translation>Analogue grain (HSL) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 3</source>
        <translation>Analogue grain (HSL) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain slider 4</source>
        <translation>Analogue grain (HSL) – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain spline 1</source>
        <translation>Analogue grain (HSL) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain color 1</source>
        <translation>Analogue grain (HSL) – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance slider 1</source>
        <translation>Colour dynamics (smart) – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance spline 1</source>
        <translation>Colour dynamics (smart) – masking by tonal value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 1</source>
        <translation>Kirlian glow – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 2</source>
        <translation>Kirlian glow – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 3</source>
        <translation>Kirlian glow – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 4</source>
        <translation>Kirlian glow – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 5</source>
        <translation>Kirlian glow – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 6</source>
        <translation>Kirlian glow – details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian slider 7</source>
        <translation>Kirlian glow – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian color 1</source>
        <translation>Kirlian glow – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 1</source>
        <translation>Kaleidoscope – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 2</source>
        <translation>Kaleidoscope – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 3</source>
        <translation>Kaleidoscope – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop slider 4</source>
        <translation>Kaleidoscope – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop position 1</source>
        <translation>Kaleidoscope – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 1</source>
        <translation>Mirroring – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 2</source>
        <translation>Mirroring – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection slider 3</source>
        <translation>Mirroring – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection position 1</source>
        <translation>Mirroring – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 1</source>
        <translation>Starry sky – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 2</source>
        <translation>Starry sky – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars slider 3</source>
        <translation>Starry sky – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars color 1</source>
        <translation>Starry sky – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars position 1</source>
        <translation>Starry sky – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 1</source>
        <translation>Wave distortion – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 2</source>
        <translation>Wave distortion – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 3</source>
        <translation>Wave distortion – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 4</source>
        <translation>Wave distortion – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort slider 5</source>
        <translation>Wave distortion – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort spline 1</source>
        <translation>Wave distortion – masking by tonal value</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 1</source>
        <translation>AI iterative tone mapping 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 1</source>
        <translation>AI iterative tone mapping 1 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 2</source>
        <translation>AI iterative tone mapping 1 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 3</source>
        <translation>AI iterative tone mapping 1 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 4</source>
        <translation>AI iterative tone mapping 1 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 slider 5</source>
        <translation>AI iterative tone mapping 1 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI01 spline 1</source>
        <translation>AI iterative tone mapping 1 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 2</source>
        <translation>AI iterative tone mapping 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 1</source>
        <translation>AI iterative tone mapping 2 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 2</source>
        <translation>AI iterative tone mapping 2 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 3</source>
        <translation>AI iterative tone mapping 2 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 4</source>
        <translation>AI iterative tone mapping 2 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 slider 5</source>
        <translation>AI iterative tone mapping 2 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI02 spline 1</source>
        <translation>AI iterative tone mapping 2 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 3</source>
        <translation>AI iterative tone mapping 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 1</source>
        <translation>AI iterative tone mapping 3 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 2</source>
        <translation>AI iterative tone mapping 3 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 3</source>
        <translation>AI iterative tone mapping 3 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 4</source>
        <translation>AI iterative tone mapping 3 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 slider 5</source>
        <translation>AI iterative tone mapping 3 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI03 spline 1</source>
        <translation>AI iterative tone mapping 3 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping 4</source>
        <translation>AI iterative tone mapping 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 1</source>
        <translation>AI iterative tone mapping 4 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 2</source>
        <translation>AI iterative tone mapping 4 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 3</source>
        <translation>AI iterative tone mapping 4 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 4</source>
        <translation>AI iterative tone mapping 4 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 slider 5</source>
        <translation>AI iterative tone mapping 4 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAI04 spline 1</source>
        <translation>AI iterative tone mapping 4 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U1</source>
        <translation>AI iterative tone mapping U1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 1</source>
        <translation>AI iterative tone mapping U1 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 2</source>
        <translation>AI iterative tone mapping U1 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 3</source>
        <translation>AI iterative tone mapping U1 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 4</source>
        <translation>AI iterative tone mapping U1 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 slider 5</source>
        <translation>AI iterative tone mapping U1 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU01 spline 1</source>
        <translation>AI iterative tone mapping U1 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U2</source>
        <translation>AI iterative tone mapping U2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 1</source>
        <translation>AI iterative tone mapping U2 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 2</source>
        <translation>AI iterative tone mapping U2 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 3</source>
        <translation>AI iterative tone mapping U2 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 4</source>
        <translation>AI iterative tone mapping U2 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 slider 5</source>
        <translation>AI iterative tone mapping U2 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU02 spline 1</source>
        <translation>AI iterative tone mapping U2 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U3</source>
        <translation>AI iterative tone mapping U3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 1</source>
        <translation>AI iterative tone mapping U3 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 2</source>
        <translation>AI iterative tone mapping U3 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 3</source>
        <translation>AI iterative tone mapping U3 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 4</source>
        <translation>AI iterative tone mapping U3 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 slider 5</source>
        <translation>AI iterative tone mapping U3 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU03 spline 1</source>
        <translation>AI iterative tone mapping U3 – masking</translation>
    </message>
    <message>
        <source>KI Iter Tonemapping U4</source>
        <translation>AI iterative tone mapping U4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 1</source>
        <translation>AI iterative tone mapping U4 – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 2</source>
        <translation>AI iterative tone mapping U4 – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 3</source>
        <translation>AI iterative tone mapping U4 – light compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 4</source>
        <translation>AI iterative tone mapping U4 – macro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 slider 5</source>
        <translation>AI iterative tone mapping U4 – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterAIU04 spline 1</source>
        <translation>AI iterative tone mapping U4 – masking</translation>
    </message>
    <message>
        <source>Gradientenschärfung</source>
        <translation>Gradient sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 1</source>
        <translation>Gradient sharpening – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 2</source>
        <translation>Gradient sharpening – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 3</source>
        <translation>Gradient sharpening – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 4</source>
        <translation>Gradient sharpening – brightness protection</translation>
    </message>
    <message>
        <source>Detailmodulation</source>
        <translation>Detail modulation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 5</source>
        <translation>Gradient sharpening – detail modulation</translation>
    </message>
    <message>
        <source>Farbton erhalten</source>
        <translation>Keep the hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen slider 6</source>
        <translation>Gradient sharpening – keep the hue</translation>
    </message>
    <message>
        <source>Lokale Kernel-Schärfung</source>
        <translation>Local kernel sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 1</source>
        <translation>Local kernel sharpening – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 2</source>
        <translation>Local kernel sharpening – strength</translation>
    </message>
    <message>
        <source>Wertschutz</source>
        <translation>Value protection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 3</source>
        <translation>Local kernel sharpening – value protection</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen slider 4</source>
        <translation>Local kernel sharpening – weighting</translation>
    </message>
    <message>
        <source>Entrauschen (HD)</source>
        <translation>Denoise (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD slider 1</source>
        <translation>Denoise (HD) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD slider 2</source>
        <translation>Denoise (HD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD spline 1</source>
        <translation>Denoise (HD) – masking</translation>
    </message>
    <message>
        <source>Entrauschen (UHD)</source>
        <translation>Denoise (UHD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD slider 1</source>
        <translation>Denoise (UHD) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD slider 2</source>
        <translation>Denoise (UHD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD spline 1</source>
        <translation>Denoise (UHD) – masking</translation>
    </message>
    <message>
        <source>Entrauschen (U2HD)</source>
        <translation>Denoise (U2HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD slider 1</source>
        <translation>Denoise (U2HD) – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD slider 2</source>
        <translation>Denoise (U2HD) – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD spline 1</source>
        <translation>Denoise (U2HD) – masking</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz maskiert</source>
        <translation>Masked luminance denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 1</source>
        <translation>Masked luminance denoise – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 2</source>
        <translation>Masked luminance denoise – quality</translation>
    </message>
    <message>
        <source>Maskenstärke</source>
        <translation>Mask strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 3</source>
        <translation>Masked luminance denoise – mask strength</translation>
    </message>
    <message>
        <source>Maskenglättung</source>
        <translation>Mask smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 4</source>
        <translation>Masked luminance denoise – mask smoothing</translation>
    </message>
    <message>
        <source>Maskenhelligkeit</source>
        <translation>Mask brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 5</source>
        <translation>Masked luminance denoise – mask brightness</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 6</source>
        <translation>Masked luminance denoise – invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD slider 7</source>
        <translation>Masked luminance denoise – show the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD spline 1</source>
        <translation>Masked luminance denoise – masking</translation>
    </message>
    <message>
        <source>JPG Artefakte entfernen maskiert</source>
        <translation>Masked JPEG artefact removal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 1</source>
        <translation>Masked JPEG artefact removal – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 2</source>
        <translation>Masked JPEG artefact removal – quality</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 3</source>
        <translation>Masked JPEG artefact removal – mask strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 4</source>
        <translation>Masked JPEG artefact removal – mask smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 5</source>
        <translation>Masked JPEG artefact removal – mask brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 6</source>
        <translation>Masked JPEG artefact removal – invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD slider 7</source>
        <translation>Masked JPEG artefact removal – show the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD spline 1</source>
        <translation>Masked JPEG artefact removal – masking</translation>
    </message>
    <message>
        <source>Entrauschen Farbe</source>
        <translation>Colour denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor slider 1</source>
        <translation>Colour denoise – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor slider 2</source>
        <translation>Colour denoise – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor spline 1</source>
        <translation>Colour denoise – masking</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz glätten</source>
        <translation>Luminance flattening denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten slider 1</source>
        <translation>Luminance flattening denoise – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten slider 2</source>
        <translation>Luminance flattening denoise – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten spline 1</source>
        <translation>Luminance flattening denoise – masking</translation>
    </message>
    <message>
        <source>Entrauschen Struktur wiederherstellen</source>
        <translation>Structure recovery denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover slider 1</source>
        <translation>Structure recovery denoise – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover slider 2</source>
        <translation>Structure recovery denoise – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover spline 1</source>
        <translation>Structure recovery denoise – masking</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 1</source>
        <translation>Enhance details – radius</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 2</source>
        <translation>Enhance details – detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance slider 3</source>
        <translation>Enhance details – micro detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance spline 1</source>
        <translation>Enhance details – masking</translation>
    </message>
    <message>
        <source>Farbdetails verstärken</source>
        <translation>Enhance colour details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 1</source>
        <translation>Enhance colour details – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 2</source>
        <translation>Enhance colour details – detail</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Micro contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance slider 3</source>
        <translation>Enhance colour details – micro contrast</translation>
    </message>
    <message>
        <source>Zielfarbe</source>
        <translation>Target colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance color 1</source>
        <translation>Enhance colour details – target colour</translation>
    </message>
    <message>
        <source>Künstlerische Details</source>
        <translation>Artistic details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance slider 1</source>
        <translation>Artistic details – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance slider 2</source>
        <translation>Artistic details – detail</translation>
    </message>
    <message>
        <source>Bild glätten</source>
        <translation>Smooth image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth slider 1</source>
        <translation>Smooth image – radius</translation>
    </message>
    <message>
        <source>Kantenschärfe</source>
        <translation>Edge sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth slider 2</source>
        <translation>Smooth image – edge sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth spline 1</source>
        <translation>Smooth image – masking</translation>
    </message>
    <message>
        <source>Farbkanäle glätten</source>
        <translation>Smooth colour channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 1</source>
        <translation>Smooth colour channels – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 2</source>
        <translation>Smooth colour channels – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 3</source>
        <translation>Smooth colour channels – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth slider 4</source>
        <translation>Smooth colour channels – blue</translation>
    </message>
    <message>
        <source>Streulicht</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare slider 1</source>
        <translation>Veiling glare – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare slider 2</source>
        <translation>Veiling glare – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare spline 1</source>
        <translation>Veiling glare – masking</translation>
    </message>
    <message>
        <source>Gauß Weichzeichner</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth slider 1</source>
        <translation>Gaussian blur – size</translation>
    </message>
    <message>
        <source>Gauß Sättigung glätten</source>
        <translation>Gaussian saturation smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSaturationSmooth slider 1</source>
        <translation>Gaussian saturation smoothing – size</translation>
    </message>
    <message>
        <source>Gauß Aura</source>
        <translation>Gaussian aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 1</source>
        <translation>Gaussian aura – size</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 2</source>
        <translation>Gaussian aura – aura</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darkening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura slider 3</source>
        <translation>Gaussian aura – darkening</translation>
    </message>
    <message>
        <source>Chroma ausgleichen</source>
        <translation>Balance chroma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma slider 1</source>
        <translation>Balance chroma – strength</translation>
    </message>
    <message>
        <source>Durchläufe</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma slider 2</source>
        <translation>Balance chroma – iterations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma spline 1</source>
        <translation>Balance chroma – masking</translation>
    </message>
    <message>
        <source>Lokale Kontur</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour slider 1</source>
        <translation>Local contour – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour slider 2</source>
        <translation>Local contour – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour spline 1</source>
        <translation>Local contour – masking</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Colour contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast slider 1</source>
        <translation>Colour contrast – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast slider 2</source>
        <translation>Colour contrast – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast spline 1</source>
        <translation>Colour contrast – masking</translation>
    </message>
    <message>
        <source>Farbe glätten</source>
        <translation>Smooth a colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth slider 1</source>
        <translation>Smooth a colour – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth slider 2</source>
        <translation>Smooth a colour – edge sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth color 1</source>
        <translation>Smooth a colour – target colour</translation>
    </message>
    <message>
        <source>Himmel glätten</source>
        <translation>Smooth the sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth slider 1</source>
        <translation>Smooth the sky – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth slider 2</source>
        <translation>Smooth the sky – edge sharpness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth color 1</source>
        <translation>Smooth the sky – target colour</translation>
    </message>
    <message>
        <source>Gradient HD Schärfen</source>
        <translation>Gradient HD sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 1</source>
        <translation>Gradient HD sharpening – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 2</source>
        <translation>Gradient HD sharpening – strength</translation>
    </message>
    <message>
        <source>Mischung</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 3</source>
        <translation>Gradient HD sharpening – mix</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen slider 4</source>
        <translation>Gradient HD sharpening – unused</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen spline 1</source>
        <translation>Gradient HD sharpening – masking</translation>
    </message>
    <message>
        <source>Gradient weichzeichnen</source>
        <translation>Gradient softening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 1</source>
        <translation>Gradient softening – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 2</source>
        <translation>Gradient softening – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 3</source>
        <translation>Gradient softening – mix</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften slider 4</source>
        <translation>Gradient softening – unused</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften spline 1</source>
        <translation>Gradient softening – masking</translation>
    </message>
    <message>
        <source>Lokaler Kontrast maskiert</source>
        <translation>Masked local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 1</source>
        <translation>Masked local contrast – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 2</source>
        <translation>Masked local contrast – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 3</source>
        <translation>Masked local contrast – mask strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 4</source>
        <translation>Masked local contrast – mask smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 5</source>
        <translation>Masked local contrast – mask brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 6</source>
        <translation>Masked local contrast – invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast slider 7</source>
        <translation>Masked local contrast – show the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast spline 1</source>
        <translation>Masked local contrast – masking</translation>
    </message>
    <message>
        <source>Vignettierung reduzieren</source>
        <translation>Reduce vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette slider 1</source>
        <translation>Reduce vignetting – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceVignette slider 2</source>
        <translation>Reduce vignetting – iterations</translation>
    </message>
    <message>
        <source>Bildglühen</source>
        <translation>Image bloom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 1</source>
        <translation>Image bloom – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 2</source>
        <translation>Image bloom – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom slider 3</source>
        <translation>Image bloom – colour temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom spline 1</source>
        <translation>Image bloom – masking</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Neon light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 1</source>
        <translation>Neon light – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 2</source>
        <translation>Neon light – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight slider 3</source>
        <translation>Neon light – darkening</translation>
    </message>
    <message>
        <source>Neonfarbe</source>
        <translation>Neon colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight color 1</source>
        <translation>Neon light – neon colour</translation>
    </message>
    <message>
        <source>Original überblenden</source>
        <translation>Blend with the original</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend slider 1</source>
        <translation>Blend with the original – amount</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend spline 1</source>
        <translation>Blend with the original – masking</translation>
    </message>
    <message>
        <source>Farbe mischen</source>
        <translation>Mix a colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix slider 1</source>
        <translation>Mix a colour – amount</translation>
    </message>
    <message>
        <source>Mischfarbe</source>
        <translation>Mixing colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix color 1</source>
        <translation>Mix a colour – mixing colour</translation>
    </message>
    <message>
        <source>Lokaler Weißabgleich</source>
        <translation>Local white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance slider 1</source>
        <translation>Local white balance – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance slider 2</source>
        <translation>Local white balance – strength</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Filterfarbton</source>
        <translation>Filter hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 1</source>
        <translation>Colour filter – filter hue</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Filter strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 2</source>
        <translation>Colour filter – filter strength</translation>
    </message>
    <message>
        <source>Grauanteil</source>
        <translation>Grey share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter slider 3</source>
        <translation>Colour filter – grey share</translation>
    </message>
    <message>
        <source>Gewogener RGB Punkt</source>
        <translation>Weighted RGB point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 1</source>
        <translation>Weighted RGB point – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 2</source>
        <translation>Weighted RGB point – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB slider 3</source>
        <translation>Weighted RGB point – blue</translation>
    </message>
    <message>
        <source>Halb gewogener Schwarz/Weißpunkt</source>
        <translation>Half-weighted black and white point</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW slider 1</source>
        <translation>Half-weighted black and white point – spread</translation>
    </message>
    <message>
        <source>Doppelte dynamische Helligkeit</source>
        <translation>Double dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance slider 1</source>
        <translation>Double dynamic brightness – intensity</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance slider 2</source>
        <translation>Double dynamic brightness – compression</translation>
    </message>
    <message>
        <source>Farbe aufhellen</source>
        <translation>Colour wash</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint slider 1</source>
        <translation>Colour wash – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint spline 1</source>
        <translation>Colour wash – masking</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes slider 1</source>
        <translation>Red eyes – strength</translation>
    </message>
    <message>
        <source>Bleichbadüberbrückung</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass slider 1</source>
        <translation>Bleach bypass – contrast</translation>
    </message>
    <message>
        <source>Entsättigung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass slider 2</source>
        <translation>Bleach bypass – desaturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass spline 1</source>
        <translation>Bleach bypass – masking</translation>
    </message>
    <message>
        <source>Farbauszug</source>
        <translation>Colour key</translation>
    </message>
    <message>
        <source>Graukurve</source>
        <translation>Grey curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity spline 1</source>
        <translation>Colour key – grey curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity color 1</source>
        <translation>Colour key – target colour</translation>
    </message>
    <message>
        <source>Farbauszug umgekehrt</source>
        <translation>Inverse colour key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity spline 1</source>
        <translation>Inverse colour key – grey curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity color 1</source>
        <translation>Inverse colour key – target colour</translation>
    </message>
    <message>
        <source>Farbe Licht/Schatten</source>
        <translation>Colour highlights and shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow slider 1</source>
        <translation>Colour highlights and shadows – highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow slider 2</source>
        <translation>Colour highlights and shadows – shadows</translation>
    </message>
    <message>
        <source>RGB Normalisieren</source>
        <translation>Normalise RGB</translation>
    </message>
    <message>
        <source>Schatten Rot</source>
        <translation>Red shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 1</source>
        <translation>Normalise RGB – red shadows</translation>
    </message>
    <message>
        <source>Lichter Rot</source>
        <translation>Red highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 2</source>
        <translation>Normalise RGB – red highlights</translation>
    </message>
    <message>
        <source>Schatten Grün</source>
        <translation>Green shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 3</source>
        <translation>Normalise RGB – green shadows</translation>
    </message>
    <message>
        <source>Lichter Grün</source>
        <translation>Green highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 4</source>
        <translation>Normalise RGB – green highlights</translation>
    </message>
    <message>
        <source>Schatten Blau</source>
        <translation>Blue shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 5</source>
        <translation>Normalise RGB – blue shadows</translation>
    </message>
    <message>
        <source>Lichter Blau</source>
        <translation>Blue highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight slider 6</source>
        <translation>Normalise RGB – blue highlights</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Colour harmony</translation>
    </message>
    <message>
        <source>Referenzbild</source>
        <translation>Reference picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 1</source>
        <translation>Colour harmony – reference picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 2</source>
        <translation>Colour harmony – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 3</source>
        <translation>Colour harmony – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 4</source>
        <translation>Colour harmony – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 5</source>
        <translation>Colour harmony – saturation</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 6</source>
        <translation>Colour harmony – sky</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic slider 7</source>
        <translation>Colour harmony – skin</translation>
    </message>
    <message>
        <source>Farbharmonie A</source>
        <translation>Colour harmony A</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 1</source>
        <translation>Colour harmony A – reference picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 2</source>
        <translation>Colour harmony A – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 3</source>
        <translation>Colour harmony A – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 4</source>
        <translation>Colour harmony A – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 5</source>
        <translation>Colour harmony A – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 6</source>
        <translation>Colour harmony A – sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorAHarmonic slider 7</source>
        <translation>Colour harmony A – skin</translation>
    </message>
    <message>
        <source>Farbharmonie B</source>
        <translation>Colour harmony B</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 1</source>
        <translation>Colour harmony B – reference picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 2</source>
        <translation>Colour harmony B – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 3</source>
        <translation>Colour harmony B – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 4</source>
        <translation>Colour harmony B – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 5</source>
        <translation>Colour harmony B – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 6</source>
        <translation>Colour harmony B – sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBHarmonic slider 7</source>
        <translation>Colour harmony B – skin</translation>
    </message>
    <message>
        <source>Farbharmonie C</source>
        <translation>Colour harmony C</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 1</source>
        <translation>Colour harmony C – reference picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 2</source>
        <translation>Colour harmony C – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 3</source>
        <translation>Colour harmony C – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 4</source>
        <translation>Colour harmony C – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 5</source>
        <translation>Colour harmony C – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 6</source>
        <translation>Colour harmony C – sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorCHarmonic slider 7</source>
        <translation>Colour harmony C – skin</translation>
    </message>
    <message>
        <source>Farbharmonie D</source>
        <translation>Colour harmony D</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 1</source>
        <translation>Colour harmony D – reference picture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 2</source>
        <translation>Colour harmony D – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 3</source>
        <translation>Colour harmony D – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 4</source>
        <translation>Colour harmony D – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 5</source>
        <translation>Colour harmony D – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 6</source>
        <translation>Colour harmony D – sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorDHarmonic slider 7</source>
        <translation>Colour harmony D – skin</translation>
    </message>
    <message>
        <source>Helligkeit anpassen</source>
        <translation>Adjust brightness</translation>
    </message>
    <message>
        <source>Helligkeit 1</source>
        <translation>Brightness 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 1</source>
        <translation>Adjust brightness – brightness 1</translation>
    </message>
    <message>
        <source>Helligkeit 2</source>
        <translation>Brightness 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 2</source>
        <translation>Adjust brightness – brightness 2</translation>
    </message>
    <message>
        <source>Helligkeit 3</source>
        <translation>Brightness 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 3</source>
        <translation>Adjust brightness – brightness 3</translation>
    </message>
    <message>
        <source>Helligkeit 4</source>
        <translation>Brightness 4</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 4</source>
        <translation>Adjust brightness – brightness 4</translation>
    </message>
    <message>
        <source>Helligkeit 5</source>
        <translation>Brightness 5</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 5</source>
        <translation>Adjust brightness – brightness 5</translation>
    </message>
    <message>
        <source>Helligkeit 6</source>
        <translation>Brightness 6</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 6</source>
        <translation>Adjust brightness – brightness 6</translation>
    </message>
    <message>
        <source>Helligkeit 7</source>
        <translation>Brightness 7</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 7</source>
        <translation>Adjust brightness – brightness 7</translation>
    </message>
    <message>
        <source>Helligkeit 8</source>
        <translation>Brightness 8</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance slider 8</source>
        <translation>Adjust brightness – brightness 8</translation>
    </message>
    <message>
        <source>Licht formen</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner slider 1</source>
        <translation>Light tuner – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner slider 2</source>
        <translation>Light tuner – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner position 1</source>
        <translation>Light tuner – light direction</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector position 1</source>
        <translation>Reflector – light direction</translation>
    </message>
    <message>
        <source>Reflektorfarbe</source>
        <translation>Reflector colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector color 1</source>
        <translation>Reflector – reflector colour</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 1</source>
        <translation>Soft relief – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 2</source>
        <translation>Soft relief – strength</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Softening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 3</source>
        <translation>Soft relief – softening</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief slider 4</source>
        <translation>Soft relief – tint</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief position 1</source>
        <translation>Soft relief – light direction</translation>
    </message>
    <message>
        <source>Tönungsfarbe</source>
        <translation>Tint colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief color 1</source>
        <translation>Soft relief – tint colour</translation>
    </message>
    <message>
        <source>Richtungsunschärfe</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur slider 1</source>
        <translation>Directional blur – glow</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur line 1</source>
        <translation>Directional blur – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur spline 1</source>
        <translation>Directional blur – masking</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur slider 1</source>
        <translation>Horizontal blur – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur line 1</source>
        <translation>Horizontal blur – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur spline 1</source>
        <translation>Horizontal blur – masking</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur slider 1</source>
        <translation>Vertical blur – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur line 1</source>
        <translation>Vertical blur – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur spline 1</source>
        <translation>Vertical blur – masking</translation>
    </message>
    <message>
        <source>Richtungsschärfe</source>
        <translation>Directional sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen slider 1</source>
        <translation>Directional sharpening – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen line 1</source>
        <translation>Directional sharpening – direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen spline 1</source>
        <translation>Directional sharpening – masking</translation>
    </message>
    <message>
        <source>Radiale Unschärfe</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>Bogenlänge</source>
        <translation>Arc length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur slider 1</source>
        <translation>Radial blur – arc length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur slider 2</source>
        <translation>Radial blur – rotation</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Stärkekurve</source>
        <translation>Strength curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia spline 1</source>
        <translation>Sepia – strength curve</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Tone colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia color 1</source>
        <translation>Sepia – tone colour</translation>
    </message>
    <message>
        <source>Gamma Farbe</source>
        <translation>Colour gamma</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 1</source>
        <translation>Colour gamma – red gamma</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 2</source>
        <translation>Colour gamma – green gamma</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor slider 3</source>
        <translation>Colour gamma – blue gamma</translation>
    </message>
    <message>
        <source>Sigmoid Farbe</source>
        <translation>Sigmoid colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 1</source>
        <translation>Sigmoid colour – red gamma</translation>
    </message>
    <message>
        <source>Steilheit Rot</source>
        <translation>Red steepness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 2</source>
        <translation>Sigmoid colour – red steepness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 3</source>
        <translation>Sigmoid colour – green gamma</translation>
    </message>
    <message>
        <source>Steilheit Grün</source>
        <translation>Green steepness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 4</source>
        <translation>Sigmoid colour – green steepness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 5</source>
        <translation>Sigmoid colour – blue gamma</translation>
    </message>
    <message>
        <source>Steilheit Blau</source>
        <translation>Blue steepness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor slider 6</source>
        <translation>Sigmoid colour – blue steepness</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 1</source>
        <translation>Colour palette – red</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 2</source>
        <translation>Colour palette – orange</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 3</source>
        <translation>Colour palette – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 4</source>
        <translation>Colour palette – green</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 5</source>
        <translation>Colour palette – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 6</source>
        <translation>Colour palette – blue</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 7</source>
        <translation>Colour palette – magenta</translation>
    </message>
    <message>
        <source>Rosa</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette slider 8</source>
        <translation>Colour palette – rose</translation>
    </message>
    <message>
        <source>Farbpalette HSL</source>
        <translation>HSL colour palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 1</source>
        <translation>HSL colour palette – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 2</source>
        <translation>HSL colour palette – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 3</source>
        <translation>HSL colour palette – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 4</source>
        <translation>HSL colour palette – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 5</source>
        <translation>HSL colour palette – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 6</source>
        <translation>HSL colour palette – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 7</source>
        <translation>HSL colour palette – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLColorPalette slider 8</source>
        <translation>HSL colour palette – rose</translation>
    </message>
    <message>
        <source>Helligkeitspalette HSL</source>
        <translation>HSL lightness palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 1</source>
        <translation>HSL lightness palette – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 2</source>
        <translation>HSL lightness palette – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 3</source>
        <translation>HSL lightness palette – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 4</source>
        <translation>HSL lightness palette – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 5</source>
        <translation>HSL lightness palette – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 6</source>
        <translation>HSL lightness palette – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 7</source>
        <translation>HSL lightness palette – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLLuminancePalette slider 8</source>
        <translation>HSL lightness palette – rose</translation>
    </message>
    <message>
        <source>Farbtonpalette HSL</source>
        <translation>HSL hue palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 1</source>
        <translation>HSL hue palette – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 2</source>
        <translation>HSL hue palette – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 3</source>
        <translation>HSL hue palette – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 4</source>
        <translation>HSL hue palette – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 5</source>
        <translation>HSL hue palette – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 6</source>
        <translation>HSL hue palette – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 7</source>
        <translation>HSL hue palette – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSLHuePalette slider 8</source>
        <translation>HSL hue palette – rose</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Colour spectrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 1</source>
        <translation>Colour spectrum – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 2</source>
        <translation>Colour spectrum – orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 3</source>
        <translation>Colour spectrum – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 4</source>
        <translation>Colour spectrum – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 5</source>
        <translation>Colour spectrum – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 6</source>
        <translation>Colour spectrum – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 7</source>
        <translation>Colour spectrum – magenta</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum slider 8</source>
        <translation>Colour spectrum – rose</translation>
    </message>
    <message>
        <source>Erweitertes Farbspektrum</source>
        <translation>Extended colour spectrum</translation>
    </message>
    <message>
        <source>Rot/Orange</source>
        <translation>Red/orange</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 1</source>
        <translation>Extended colour spectrum – red/orange</translation>
    </message>
    <message>
        <source>Orange/Gelb</source>
        <translation>Orange/yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 2</source>
        <translation>Extended colour spectrum – orange/yellow</translation>
    </message>
    <message>
        <source>Gelb/Grün</source>
        <translation>Yellow/green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 3</source>
        <translation>Extended colour spectrum – yellow/green</translation>
    </message>
    <message>
        <source>Grün/Cyan</source>
        <translation>Green/cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 4</source>
        <translation>Extended colour spectrum – green/cyan</translation>
    </message>
    <message>
        <source>Cyan/Blau</source>
        <translation>Cyan/blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 5</source>
        <translation>Extended colour spectrum – cyan/blue</translation>
    </message>
    <message>
        <source>Blau/Violett</source>
        <translation>Blue/violet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 6</source>
        <translation>Extended colour spectrum – blue/violet</translation>
    </message>
    <message>
        <source>Magenta/Rosa</source>
        <translation>Magenta/rose</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 7</source>
        <translation>Extended colour spectrum – magenta/rose</translation>
    </message>
    <message>
        <source>Rosa/Rot</source>
        <translation>Rose/red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExtendedColorSpectrum slider 8</source>
        <translation>Extended colour spectrum – rose/red</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 1</source>
        <translation>Colour balance – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 2</source>
        <translation>Colour balance – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance slider 3</source>
        <translation>Colour balance – blue</translation>
    </message>
    <message>
        <source>Farbkanäle tauschen</source>
        <translation>Exchange colour channels</translation>
    </message>
    <message>
        <source>Rot/Grün</source>
        <translation>Red/green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 1</source>
        <translation>Exchange colour channels – red/green</translation>
    </message>
    <message>
        <source>Rot/Blau</source>
        <translation>Red/blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 2</source>
        <translation>Exchange colour channels – red/blue</translation>
    </message>
    <message>
        <source>Grün/Blau</source>
        <translation>Green/blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange slider 3</source>
        <translation>Exchange colour channels – green/blue</translation>
    </message>
    <message>
        <source>Chromatischer Zoom</source>
        <translation>Chromatic zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 1</source>
        <translation>Chromatic zoom – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 2</source>
        <translation>Chromatic zoom – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 3</source>
        <translation>Chromatic zoom – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom slider 4</source>
        <translation>Chromatic zoom – unused</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom position 1</source>
        <translation>Chromatic zoom – centre</translation>
    </message>
    <message>
        <source>Histogramm ausgleichen</source>
        <translation>Equalise the histogram</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize slider 1</source>
        <translation>Equalise the histogram – strength</translation>
    </message>
    <message>
        <source>Schwarz/Weiß Korrektur</source>
        <translation>Black and white correction</translation>
    </message>
    <message>
        <source>Lichter Helligkeit</source>
        <translation>Highlight brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 1</source>
        <translation>Black and white correction – highlight brightness</translation>
    </message>
    <message>
        <source>Lichter Cyan/Rot</source>
        <translation>Highlights cyan/red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 2</source>
        <translation>Black and white correction – highlights cyan/red</translation>
    </message>
    <message>
        <source>Lichter Magenta/Grün</source>
        <translation>Highlights magenta/green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 3</source>
        <translation>Black and white correction – highlights magenta/green</translation>
    </message>
    <message>
        <source>Lichter Gelb/Blau</source>
        <translation>Highlights yellow/blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 4</source>
        <translation>Black and white correction – highlights yellow/blue</translation>
    </message>
    <message>
        <source>Schatten Helligkeit</source>
        <translation>Shadow brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 5</source>
        <translation>Black and white correction – shadow brightness</translation>
    </message>
    <message>
        <source>Schatten Cyan/Rot</source>
        <translation>Shadows cyan/red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 6</source>
        <translation>Black and white correction – shadows cyan/red</translation>
    </message>
    <message>
        <source>Schatten Magenta/Grün</source>
        <translation>Shadows magenta/green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 7</source>
        <translation>Black and white correction – shadows magenta/green</translation>
    </message>
    <message>
        <source>Schatten Gelb/Blau</source>
        <translation>Shadows yellow/blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection slider 8</source>
        <translation>Black and white correction – shadows yellow/blue</translation>
    </message>
    <message>
        <source>Tonkalibrierung</source>
        <translation>Tone calibration</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 1</source>
        <translation>Tone calibration – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 2</source>
        <translation>Tone calibration – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 3</source>
        <translation>Tone calibration – blue</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 4</source>
        <translation>Tone calibration – luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 5</source>
        <translation>Tone calibration – width</translation>
    </message>
    <message>
        <source>Kurven anzeigen</source>
        <translation>Show the curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate slider 6</source>
        <translation>Tone calibration – show the curves</translation>
    </message>
    <message>
        <source>Kalibrierfarbe</source>
        <translation>Calibration colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate color 1</source>
        <translation>Tone calibration – calibration colour</translation>
    </message>
    <message>
        <source>Luminanz glätten</source>
        <translation>Flatten luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 1</source>
        <translation>Flatten luminance – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 2</source>
        <translation>Flatten luminance – smoothing</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance slider 3</source>
        <translation>Flatten luminance – gamma correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance color 1</source>
        <translation>Flatten luminance – target colour</translation>
    </message>
    <message>
        <source>Samtweich</source>
        <translation>Velvet softening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 1</source>
        <translation>Velvet softening – mix</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 2</source>
        <translation>Velvet softening – size</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 3</source>
        <translation>Velvet softening – magnification</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth slider 4</source>
        <translation>Velvet softening – spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVelvetGaussSmooth position 1</source>
        <translation>Velvet softening – centre</translation>
    </message>
    <message>
        <source>Farbton Sättigung Helligkeit</source>
        <translation>Hue, saturation and value</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 1</source>
        <translation>Hue, saturation and value – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 2</source>
        <translation>Hue, saturation and value – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL slider 3</source>
        <translation>Hue, saturation and value – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL spline 1</source>
        <translation>Hue, saturation and value – masking</translation>
    </message>
    <message>
        <source>Farbton Sättigung Helligkeit (RYB)</source>
        <translation>Hue, saturation and value (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 1</source>
        <translation>Hue, saturation and value (RYB) – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 2</source>
        <translation>Hue, saturation and value (RYB) – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL slider 3</source>
        <translation>Hue, saturation and value (RYB) – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRYBHSL spline 1</source>
        <translation>Hue, saturation and value (RYB) – masking</translation>
    </message>
    <message>
        <source>Farbe gezielt anpassen</source>
        <translation>Adjust one colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 1</source>
        <translation>Adjust one colour – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 2</source>
        <translation>Adjust one colour – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 3</source>
        <translation>Adjust one colour – brightness</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL slider 4</source>
        <translation>Adjust one colour – tolerance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL color 1</source>
        <translation>Adjust one colour – target colour</translation>
    </message>
    <message>
        <source>Farbtonverschiebung</source>
        <translation>Hue shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 1</source>
        <translation>Hue shift – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 2</source>
        <translation>Hue shift – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 3</source>
        <translation>Hue shift – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 4</source>
        <translation>Hue shift – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 5</source>
        <translation>Hue shift – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift slider 6</source>
        <translation>Hue shift – magenta</translation>
    </message>
    <message>
        <source>Farbbelichtung</source>
        <translation>Colour exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 1</source>
        <translation>Colour exposure – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 2</source>
        <translation>Colour exposure – yellow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 3</source>
        <translation>Colour exposure – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 4</source>
        <translation>Colour exposure – cyan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 5</source>
        <translation>Colour exposure – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose slider 6</source>
        <translation>Colour exposure – magenta</translation>
    </message>
    <message>
        <source>Zentrumslicht</source>
        <translation>Centre light</translation>
    </message>
    <message>
        <source>Zentrum hell</source>
        <translation>Centre brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 1</source>
        <translation>Centre light – centre brightness</translation>
    </message>
    <message>
        <source>Umgebung hell</source>
        <translation>Surroundings brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 2</source>
        <translation>Centre light – surroundings brightness</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Follow the picture format</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight slider 3</source>
        <translation>Centre light – follow the picture format</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight position 1</source>
        <translation>Centre light – centre</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Graupunkt</source>
        <translation>Grey point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance color 1</source>
        <translation>White balance – grey point</translation>
    </message>
    <message>
        <source>Schwarz/Weißpunkt (Perzentil)</source>
        <translation>Black and white point (percentile)</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 1</source>
        <translation>Black and white point (percentile) – black point</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Middle point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 2</source>
        <translation>Black and white point (percentile) – middle point</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint slider 3</source>
        <translation>Black and white point (percentile) – white point</translation>
    </message>
    <message>
        <source>Doppelkontur</source>
        <translation>Double contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler slider 1</source>
        <translation>Double contour – radius</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler slider 2</source>
        <translation>Double contour – softness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler spline 1</source>
        <translation>Double contour – masking</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Remove artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 1</source>
        <translation>Remove artefacts – smoothing</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 2</source>
        <translation>Remove artefacts – levels</translation>
    </message>
    <message>
        <source>Farbstufen</source>
        <translation>Colour levels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts slider 3</source>
        <translation>Remove artefacts – colour levels</translation>
    </message>
    <message>
        <source>Rasterung (Floyd-Steinberg)</source>
        <translation>Dithering (Floyd–Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS slider 1</source>
        <translation>Dithering (Floyd–Steinberg) – strength</translation>
    </message>
    <message>
        <source>Spitzlichter schützen</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 1</source>
        <translation>Protect highlights – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 2</source>
        <translation>Protect highlights – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect slider 3</source>
        <translation>Protect highlights – contrast</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour slider 1</source>
        <translation>Soft contour – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour slider 2</source>
        <translation>Soft contour – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour spline 1</source>
        <translation>Soft contour – masking</translation>
    </message>
    <message>
        <source>Weicher RGB Kontrast</source>
        <translation>Soft RGB contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast slider 1</source>
        <translation>Soft RGB contrast – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast slider 2</source>
        <translation>Soft RGB contrast – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast spline 1</source>
        <translation>Soft RGB contrast – masking</translation>
    </message>
    <message>
        <source>Weiches Randlicht</source>
        <translation>Soft border light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 1</source>
        <translation>Soft border light – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 2</source>
        <translation>Soft border light – strength</translation>
    </message>
    <message>
        <source>Rand links</source>
        <translation>Left edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 3</source>
        <translation>Soft border light – left edge</translation>
    </message>
    <message>
        <source>Rand rechts</source>
        <translation>Right edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 4</source>
        <translation>Soft border light – right edge</translation>
    </message>
    <message>
        <source>Rand oben</source>
        <translation>Top edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 5</source>
        <translation>Soft border light – top edge</translation>
    </message>
    <message>
        <source>Rand unten</source>
        <translation>Bottom edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight slider 6</source>
        <translation>Soft border light – bottom edge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight spline 1</source>
        <translation>Soft border light – masking</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 1</source>
        <translation>Tilt-shift – radius</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 2</source>
        <translation>Tilt-shift – transition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift slider 3</source>
        <translation>Tilt-shift – colour temperature</translation>
    </message>
    <message>
        <source>Schärfeachse</source>
        <translation>Focus axis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift line 1</source>
        <translation>Tilt-shift – focus axis</translation>
    </message>
    <message>
        <source>Tilt Farbe</source>
        <translation>Tilt colour</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Band width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor slider 1</source>
        <translation>Tilt colour – band width</translation>
    </message>
    <message>
        <source>Luminanz erhalten</source>
        <translation>Keep luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor slider 2</source>
        <translation>Tilt colour – keep luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor line 1</source>
        <translation>Tilt colour – focus axis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor color 1</source>
        <translation>Tilt colour – tint colour</translation>
    </message>
    <message>
        <source>Tilt Gamma</source>
        <translation>Tilt gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma slider 1</source>
        <translation>Tilt gamma – gamma correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma slider 2</source>
        <translation>Tilt gamma – band width</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma line 1</source>
        <translation>Tilt gamma – focus axis</translation>
    </message>
    <message>
        <source>Stil Buttercreme</source>
        <translation>Buttercream look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 1</source>
        <translation>Buttercream look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 2</source>
        <translation>Buttercream look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream slider 3</source>
        <translation>Buttercream look – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream color 1</source>
        <translation>Buttercream look – tint colour</translation>
    </message>
    <message>
        <source>Stil Holga</source>
        <translation>Holga look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 1</source>
        <translation>Holga look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 2</source>
        <translation>Holga look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga slider 3</source>
        <translation>Holga look – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga position 1</source>
        <translation>Holga look – centre</translation>
    </message>
    <message>
        <source>Stil Orton</source>
        <translation>Orton look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 1</source>
        <translation>Orton look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 2</source>
        <translation>Orton look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton slider 3</source>
        <translation>Orton look – grain</translation>
    </message>
    <message>
        <source>Stil Lomo</source>
        <translation>Lomo look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 1</source>
        <translation>Lomo look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 2</source>
        <translation>Lomo look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo slider 3</source>
        <translation>Lomo look – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo position 1</source>
        <translation>Lomo look – centre</translation>
    </message>
    <message>
        <source>Stil Dragan</source>
        <translation>Dragan look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 1</source>
        <translation>Dragan look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 2</source>
        <translation>Dragan look – brightness</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Enhancement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 3</source>
        <translation>Dragan look – enhancement</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan slider 4</source>
        <translation>Dragan look – bleach</translation>
    </message>
    <message>
        <source>Stil Lithografie</source>
        <translation>Lith print look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 1</source>
        <translation>Lith print look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 2</source>
        <translation>Lith print look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint slider 3</source>
        <translation>Lith print look – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint color 1</source>
        <translation>Lith print look – tone colour</translation>
    </message>
    <message>
        <source>Stil Infrarot</source>
        <translation>Infrared look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 1</source>
        <translation>Infrared look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 2</source>
        <translation>Infrared look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared slider 3</source>
        <translation>Infrared look – grain</translation>
    </message>
    <message>
        <source>Stil High Key</source>
        <translation>High-key look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 1</source>
        <translation>High-key look – strength</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 2</source>
        <translation>High-key look – local contrast</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 3</source>
        <translation>High-key look – colour intensity</translation>
    </message>
    <message>
        <source>Feinkontrast</source>
        <translation>Fine contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 4</source>
        <translation>High-key look – fine contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey slider 5</source>
        <translation>High-key look – wash towards white</translation>
    </message>
    <message>
        <source>Stil Low Key</source>
        <translation>Low-key look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 1</source>
        <translation>Low-key look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 2</source>
        <translation>Low-key look – local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 3</source>
        <translation>Low-key look – colour intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey slider 4</source>
        <translation>Low-key look – fine contrast</translation>
    </message>
    <message>
        <source>Stil Crossentwicklung</source>
        <translation>Cross-processing look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 1</source>
        <translation>Cross-processing look – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 2</source>
        <translation>Cross-processing look – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 3</source>
        <translation>Cross-processing look – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 4</source>
        <translation>Cross-processing look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 5</source>
        <translation>Cross-processing look – grain</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Border light</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross slider 6</source>
        <translation>Cross-processing look – border light</translation>
    </message>
    <message>
        <source>Stil Indian Summer</source>
        <translation>Indian summer look</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 1</source>
        <translation>Indian summer look – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 2</source>
        <translation>Indian summer look – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 3</source>
        <translation>Indian summer look – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 4</source>
        <translation>Indian summer look – grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer slider 5</source>
        <translation>Indian summer look – glow</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Underwater</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater slider 1</source>
        <translation>Underwater – depth</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 1</source>
        <translation>Mandelbrot – iterations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 2</source>
        <translation>Mandelbrot – magnification</translation>
    </message>
    <message>
        <source>Farbversatz</source>
        <translation>Colour offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 3</source>
        <translation>Mandelbrot – colour offset</translation>
    </message>
    <message>
        <source>Farbbänder</source>
        <translation>Colour bands</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 4</source>
        <translation>Mandelbrot – colour bands</translation>
    </message>
    <message>
        <source>Farbdrehung</source>
        <translation>Colour twirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 5</source>
        <translation>Mandelbrot – colour twirl</translation>
    </message>
    <message>
        <source>Kantenglättung</source>
        <translation>Anti-aliasing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot slider 6</source>
        <translation>Mandelbrot – anti-aliasing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot position 1</source>
        <translation>Mandelbrot – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot color 1</source>
        <translation>Mandelbrot – colour</translation>
    </message>
    <message>
        <source>C64</source>
        <translation>C64</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64 slider 1</source>
        <translation>C64 – block size</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillism</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize slider 1</source>
        <translation>Pointillism – rounds</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Own colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize slider 2</source>
        <translation>Pointillism – own colour</translation>
    </message>
    <message>
        <source>Rasterdruck</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Zellgröße</source>
        <translation>Cell size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 1</source>
        <translation>Halftone – cell size</translation>
    </message>
    <message>
        <source>Punktstärke</source>
        <translation>Dot strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 2</source>
        <translation>Halftone – dot strength</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Dot size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone slider 3</source>
        <translation>Halftone – dot size</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Cube size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 1</source>
        <translation>Cubes – cube size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 2</source>
        <translation>Cubes – own colour</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify slider 3</source>
        <translation>Cubes – spacing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify spline 1</source>
        <translation>Cubes – brightness</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 1</source>
        <translation>Ornament – density</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 2</source>
        <translation>Ornament – brush size</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 3</source>
        <translation>Ornament – amplitude</translation>
    </message>
    <message>
        <source>Kurvenanzahl</source>
        <translation>Number of curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 4</source>
        <translation>Ornament – number of curves</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 5</source>
        <translation>Ornament – frequency</translation>
    </message>
    <message>
        <source>Verjüngung</source>
        <translation>Taper</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 6</source>
        <translation>Ornament – taper</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament slider 7</source>
        <translation>Ornament – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament color 1</source>
        <translation>Ornament – tint colour</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>Kachelgröße</source>
        <translation>Tile size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 1</source>
        <translation>Photo mosaic – tile size</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 2</source>
        <translation>Photo mosaic – grid</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Colour adaptation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik slider 3</source>
        <translation>Photo mosaic – colour adaptation</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Theme mosaic</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 1</source>
        <translation>Theme mosaic – theme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 2</source>
        <translation>Theme mosaic – tile size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik slider 3</source>
        <translation>Theme mosaic – colour adaptation</translation>
    </message>
    <message>
        <source>Blasen</source>
        <translation>Bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble slider 1</source>
        <translation>Bubbles – cell size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble slider 2</source>
        <translation>Bubbles – own colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble position 1</source>
        <translation>Bubbles – light direction</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 1</source>
        <translation>Air bubbles – count</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 2</source>
        <translation>Air bubbles – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 3</source>
        <translation>Air bubbles – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles slider 4</source>
        <translation>Air bubbles – spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles position 1</source>
        <translation>Air bubbles – centre</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 1</source>
        <translation>Soap bubbles – count</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 2</source>
        <translation>Soap bubbles – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 3</source>
        <translation>Soap bubbles – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles slider 4</source>
        <translation>Soap bubbles – spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles position 1</source>
        <translation>Soap bubbles – centre</translation>
    </message>
    <message>
        <source>Pop Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Felder</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 1</source>
        <translation>Pop art – panels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 2</source>
        <translation>Pop art – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 3</source>
        <translation>Pop art – saturation</translation>
    </message>
    <message>
        <source>Farbspreizung</source>
        <translation>Colour spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 4</source>
        <translation>Pop art – colour spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart slider 5</source>
        <translation>Pop art – posterisation</translation>
    </message>
    <message>
        <source>Pop Art (RYB)</source>
        <translation>Pop art (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 1</source>
        <translation>Pop art (RYB) – panels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 2</source>
        <translation>Pop art (RYB) – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 3</source>
        <translation>Pop art (RYB) – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 4</source>
        <translation>Pop art (RYB) – colour spread</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPopart slider 5</source>
        <translation>Pop art (RYB) – posterisation</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 1</source>
        <translation>Psychedelic – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 2</source>
        <translation>Psychedelic – saturation</translation>
    </message>
    <message>
        <source>Farbwechsel</source>
        <translation>Colour changes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho slider 3</source>
        <translation>Psychedelic – colour changes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho spline 1</source>
        <translation>Psychedelic – masking</translation>
    </message>
    <message>
        <source>Psychedelisch (RYB)</source>
        <translation>Psychedelic (RYB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 1</source>
        <translation>Psychedelic (RYB) – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 2</source>
        <translation>Psychedelic (RYB) – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho slider 3</source>
        <translation>Psychedelic (RYB) – colour changes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRybPsycho spline 1</source>
        <translation>Psychedelic (RYB) – masking</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Posterise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize slider 1</source>
        <translation>Posterise – levels</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Wax painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint slider 1</source>
        <translation>Wax painting – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint slider 2</source>
        <translation>Wax painting – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint position 1</source>
        <translation>Wax painting – light direction</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags slider 1</source>
        <translation>Flags – flag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags slider 2</source>
        <translation>Flags – strength</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv slider 1</source>
        <translation>Motif – motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv slider 2</source>
        <translation>Motif – strength</translation>
    </message>
    <message>
        <source>Motiv (Hochformat)</source>
        <translation>Motif (portrait)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv slider 1</source>
        <translation>Motif (portrait) – motif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv slider 2</source>
        <translation>Motif (portrait) – strength</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Strahllänge</source>
        <translation>Ray length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp slider 1</source>
        <translation>Warp – ray length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp slider 2</source>
        <translation>Warp – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp position 1</source>
        <translation>Warp – centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp spline 1</source>
        <translation>Warp – masking</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics slider 1</source>
        <translation>Plastic – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics slider 2</source>
        <translation>Plastic – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics position 1</source>
        <translation>Plastic – light direction</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder slider 1</source>
        <translation>Border – softness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder slider 2</source>
        <translation>Border – width</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder color 1</source>
        <translation>Border – border colour</translation>
    </message>
    <message>
        <source>Schwarz Weiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite slider 1</source>
        <translation>Black and white – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite slider 2</source>
        <translation>Black and white – threshold</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite spline 1</source>
        <translation>Black and white – masking</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Colour solarisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize slider 1</source>
        <translation>Colour solarisation – frequency</translation>
    </message>
    <message>
        <source>Altern</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging slider 1</source>
        <translation>Ageing – age</translation>
    </message>
    <message>
        <source>Körnungsmuster</source>
        <translation>Grain pattern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging slider 2</source>
        <translation>Ageing – grain pattern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging color 1</source>
        <translation>Ageing – tint colour</translation>
    </message>
    <message>
        <source>Sinus Plasma</source>
        <translation>Sine plasma</translation>
    </message>
    <message>
        <source>Amplitude Rot</source>
        <translation>Red amplitude</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 1</source>
        <translation>Sine plasma – red amplitude</translation>
    </message>
    <message>
        <source>Frequenz 1 Rot</source>
        <translation>Red frequency 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 2</source>
        <translation>Sine plasma – red frequency 1</translation>
    </message>
    <message>
        <source>Frequenz 2 Rot</source>
        <translation>Red frequency 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 3</source>
        <translation>Sine plasma – red frequency 2</translation>
    </message>
    <message>
        <source>Amplitude Grün</source>
        <translation>Green amplitude</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 4</source>
        <translation>Sine plasma – green amplitude</translation>
    </message>
    <message>
        <source>Frequenz 1 Grün</source>
        <translation>Green frequency 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 5</source>
        <translation>Sine plasma – green frequency 1</translation>
    </message>
    <message>
        <source>Frequenz 2 Grün</source>
        <translation>Green frequency 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 6</source>
        <translation>Sine plasma – green frequency 2</translation>
    </message>
    <message>
        <source>Amplitude Blau</source>
        <translation>Blue amplitude</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 7</source>
        <translation>Sine plasma – blue amplitude</translation>
    </message>
    <message>
        <source>Frequenz 1 Blau</source>
        <translation>Blue frequency 1</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 8</source>
        <translation>Sine plasma – blue frequency 1</translation>
    </message>
    <message>
        <source>Frequenz 2 Blau</source>
        <translation>Blue frequency 2</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinePlasma slider 9</source>
        <translation>Sine plasma – blue frequency 2</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 1</source>
        <translation>Polygons – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 2</source>
        <translation>Polygons – density</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 3</source>
        <translation>Polygons – wax</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 4</source>
        <translation>Polygons – shape</translation>
    </message>
    <message>
        <source>Umriss</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 5</source>
        <translation>Polygons – outline</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 6</source>
        <translation>Polygons – detail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize slider 7</source>
        <translation>Polygons – tolerance</translation>
    </message>
    <message>
        <source>Umrissfarbe</source>
        <translation>Outline colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize color 1</source>
        <translation>Polygons – outline colour</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset slider 1</source>
        <translation>Offset – horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset slider 2</source>
        <translation>Offset – vertical</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>Vertikal Trapez</source>
        <translation>Vertical keystone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 1</source>
        <translation>Keystone – vertical keystone</translation>
    </message>
    <message>
        <source>Horizontal Trapez</source>
        <translation>Horizontal keystone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 2</source>
        <translation>Keystone – horizontal keystone</translation>
    </message>
    <message>
        <source>Vertikal Dehnung</source>
        <translation>Vertical stretch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 3</source>
        <translation>Keystone – vertical stretch</translation>
    </message>
    <message>
        <source>Horizontal Dehnung</source>
        <translation>Horizontal stretch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez slider 4</source>
        <translation>Keystone – horizontal stretch</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror slider 1</source>
        <translation>Mirror horizontally – mirroring</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror position 1</source>
        <translation>Mirror horizontally – axis</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror slider 1</source>
        <translation>Mirror vertically – mirroring</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror position 1</source>
        <translation>Mirror vertically – axis</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Straighten the horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon slider 1</source>
        <translation>Straighten the horizon – tilt</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon slider 2</source>
        <translation>Straighten the horizon – zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon position 1</source>
        <translation>Straighten the horizon – centre</translation>
    </message>
    <message>
        <source>Bilderrahmen</source>
        <translation>Picture frame</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame slider 1</source>
        <translation>Picture frame – picture size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame position 1</source>
        <translation>Picture frame – centre</translation>
    </message>
    <message>
        <source>Motivrahmen</source>
        <translation>Motif frame</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 1</source>
        <translation>Motif frame – tiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 2</source>
        <translation>Motif frame – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 3</source>
        <translation>Motif frame – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 4</source>
        <translation>Motif frame – brightness</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 5</source>
        <translation>Motif frame – blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 6</source>
        <translation>Motif frame – picture size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotivFrame slider 7</source>
        <translation>Motif frame – unused</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Vertikal Neigung</source>
        <translation>Vertical tilt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 1</source>
        <translation>Perspective – vertical tilt</translation>
    </message>
    <message>
        <source>Horizontal Neigung</source>
        <translation>Horizontal tilt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 2</source>
        <translation>Perspective – horizontal tilt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective slider 3</source>
        <translation>Perspective – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective position 1</source>
        <translation>Perspective – centre</translation>
    </message>
    <message>
        <source>Scherung</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Horizontal Scherung</source>
        <translation>Horizontal shear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 1</source>
        <translation>Shear – horizontal shear</translation>
    </message>
    <message>
        <source>Vertikal Scherung</source>
        <translation>Vertical shear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 2</source>
        <translation>Shear – vertical shear</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor slider 3</source>
        <translation>Shear – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor position 1</source>
        <translation>Shear – centre</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 1</source>
        <translation>Stretch – horizontal stretch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 2</source>
        <translation>Stretch – vertical stretch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch slider 3</source>
        <translation>Stretch – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch position 1</source>
        <translation>Stretch – centre</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 1</source>
        <translation>Magnet – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 2</source>
        <translation>Magnet – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet slider 3</source>
        <translation>Magnet – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet position 1</source>
        <translation>Magnet – centre</translation>
    </message>
    <message>
        <source>Farbkanäle verschieben</source>
        <translation>Shift colour channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 1</source>
        <translation>Shift colour channels – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 2</source>
        <translation>Shift colour channels – red</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 3</source>
        <translation>Shift colour channels – green</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove slider 4</source>
        <translation>Shift colour channels – blue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove position 1</source>
        <translation>Shift colour channels – centre</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag slider 1</source>
        <translation>Airbag – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag slider 2</source>
        <translation>Airbag – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag position 1</source>
        <translation>Airbag – centre</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Glass structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct slider 1</source>
        <translation>Glass structure – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct slider 2</source>
        <translation>Glass structure – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct position 1</source>
        <translation>Glass structure – light direction</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 1</source>
        <translation>Twirl – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 2</source>
        <translation>Twirl – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl slider 3</source>
        <translation>Twirl – zoom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl position 1</source>
        <translation>Twirl – centre</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime slider 1</source>
        <translation>Season – time of year</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 1</source>
        <translation>Lightning – thickness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 2</source>
        <translation>Lightning – intensity</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 3</source>
        <translation>Lightning – branching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 4</source>
        <translation>Lightning – aura</translation>
    </message>
    <message>
        <source>Zittern</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 5</source>
        <translation>Lightning – jitter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash slider 6</source>
        <translation>Lightning – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash line 1</source>
        <translation>Lightning – course</translation>
    </message>
    <message>
        <source>Blitzfarbe</source>
        <translation>Lightning colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash color 1</source>
        <translation>Lightning – lightning colour</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 1</source>
        <translation>Fire – smoothing</translation>
    </message>
    <message>
        <source>Flammenlänge</source>
        <translation>Flame length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 2</source>
        <translation>Fire – flame length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 3</source>
        <translation>Fire – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 4</source>
        <translation>Fire – sharpness</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 5</source>
        <translation>Fire – wind</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 6</source>
        <translation>Fire – turbulence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire slider 7</source>
        <translation>Fire – unused</translation>
    </message>
    <message>
        <source>Flammenfarbe</source>
        <translation>Flame colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire color 1</source>
        <translation>Fire – flame colour</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 1</source>
        <translation>Smoke – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 2</source>
        <translation>Smoke – unused</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 3</source>
        <translation>Smoke – density</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 4</source>
        <translation>Smoke – wind</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 5</source>
        <translation>Smoke – lift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 6</source>
        <translation>Smoke – turbulence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke slider 7</source>
        <translation>Smoke – variant</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Smoke colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke color 1</source>
        <translation>Smoke – smoke colour</translation>
    </message>
    <message>
        <source>Weiches Kirlian Leuchten</source>
        <translation>Soft Kirlian glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 1</source>
        <translation>Soft Kirlian glow – smoothing</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 2</source>
        <translation>Soft Kirlian glow – length</translation>
    </message>
    <message>
        <source>Feldstärke</source>
        <translation>Field strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian slider 3</source>
        <translation>Soft Kirlian glow – field strength</translation>
    </message>
    <message>
        <source>Fließendes Kirlian Leuchten</source>
        <translation>Fluid Kirlian glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 1</source>
        <translation>Fluid Kirlian glow – smoothing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 2</source>
        <translation>Fluid Kirlian glow – length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian slider 3</source>
        <translation>Fluid Kirlian glow – field strength</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 1</source>
        <translation>Moon – size</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 2</source>
        <translation>Moon – phase</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 3</source>
        <translation>Moon – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 4</source>
        <translation>Moon – colour</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon slider 5</source>
        <translation>Moon – halo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon position 1</source>
        <translation>Moon – position</translation>
    </message>
    <message>
        <source>Blendenfleck</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 1</source>
        <translation>Lens flare – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 2</source>
        <translation>Lens flare – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 3</source>
        <translation>Lens flare – shape</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 4</source>
        <translation>Lens flare – rays</translation>
    </message>
    <message>
        <source>Strahlstärke</source>
        <translation>Ray strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare slider 5</source>
        <translation>Lens flare – ray strength</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare position 1</source>
        <translation>Lens flare – light source</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare color 1</source>
        <translation>Lens flare – light colour</translation>
    </message>
    <message>
        <source>Linsenleuchten</source>
        <translation>Lens glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 1</source>
        <translation>Lens glow – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 2</source>
        <translation>Lens glow – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 3</source>
        <translation>Lens glow – shape</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 4</source>
        <translation>Lens glow – rays</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow slider 5</source>
        <translation>Lens glow – ray strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow position 1</source>
        <translation>Lens glow – light source</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow color 1</source>
        <translation>Lens glow – light colour</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 1</source>
        <translation>Rain – density</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 2</source>
        <translation>Rain – length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 3</source>
        <translation>Rain – tilt</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain slider 4</source>
        <translation>Rain – transparency</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 1</source>
        <translation>Snow – density</translation>
    </message>
    <message>
        <source>Flockengröße</source>
        <translation>Flake size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 2</source>
        <translation>Snow – flake size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow slider 3</source>
        <translation>Snow – brightness</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 1</source>
        <translation>Rainbow – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 2</source>
        <translation>Rainbow – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 3</source>
        <translation>Rainbow – band width</translation>
    </message>
    <message>
        <source>Linkes Ende</source>
        <translation>Left end</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 4</source>
        <translation>Rainbow – left end</translation>
    </message>
    <message>
        <source>Rechtes Ende</source>
        <translation>Right end</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen slider 5</source>
        <translation>Rainbow – right end</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen position 1</source>
        <translation>Rainbow – position</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 1</source>
        <translation>Aurora – brightness</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 2</source>
        <translation>Aurora – height</translation>
    </message>
    <message>
        <source>Welligkeit</source>
        <translation>Waviness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 3</source>
        <translation>Aurora – waviness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight slider 4</source>
        <translation>Aurora – variant</translation>
    </message>
    <message>
        <source>Grundlinie</source>
        <translation>Base line</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight line 1</source>
        <translation>Aurora – base line</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight color 1</source>
        <translation>Aurora – colour</translation>
    </message>
    <message>
        <source>Flächenmalerei</source>
        <translation>Region painting</translation>
    </message>
    <message>
        <source>Pfadlänge</source>
        <translation>Path length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting slider 1</source>
        <translation>Region painting – path length</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting slider 2</source>
        <translation>Region painting – tolerance</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Light border</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 1</source>
        <translation>Light border – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 2</source>
        <translation>Light border – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 3</source>
        <translation>Light border – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 4</source>
        <translation>Light border – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 5</source>
        <translation>Light border – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 6</source>
        <translation>Light border – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder slider 7</source>
        <translation>Light border – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder spline 1</source>
        <translation>Light border – masking</translation>
    </message>
    <message>
        <source>Fehlbelichtung</source>
        <translation>Light leak</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 1</source>
        <translation>Light leak – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 2</source>
        <translation>Light leak – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 3</source>
        <translation>Light leak – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 4</source>
        <translation>Light leak – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 5</source>
        <translation>Light leak – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 6</source>
        <translation>Light leak – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure slider 7</source>
        <translation>Light leak – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure spline 1</source>
        <translation>Light leak – masking</translation>
    </message>
    <message>
        <source>Bokeh Leuchten</source>
        <translation>Bokeh glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 1</source>
        <translation>Bokeh glow – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 2</source>
        <translation>Bokeh glow – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 3</source>
        <translation>Bokeh glow – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 4</source>
        <translation>Bokeh glow – rotation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 5</source>
        <translation>Bokeh glow – aspect ratio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 6</source>
        <translation>Bokeh glow – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 7</source>
        <translation>Bokeh glow – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow slider 8</source>
        <translation>Bokeh glow – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehGlow spline 1</source>
        <translation>Bokeh glow – masking</translation>
    </message>
    <message>
        <source>Bokeh Herzen</source>
        <translation>Heart bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 1</source>
        <translation>Heart bokeh – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 2</source>
        <translation>Heart bokeh – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 3</source>
        <translation>Heart bokeh – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 4</source>
        <translation>Heart bokeh – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 5</source>
        <translation>Heart bokeh – aspect ratio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 6</source>
        <translation>Heart bokeh – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 7</source>
        <translation>Heart bokeh – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow slider 8</source>
        <translation>Heart bokeh – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehHeartGlow spline 1</source>
        <translation>Heart bokeh – masking</translation>
    </message>
    <message>
        <source>Bokeh Sterne</source>
        <translation>Star bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 1</source>
        <translation>Star bokeh – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 2</source>
        <translation>Star bokeh – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 3</source>
        <translation>Star bokeh – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 4</source>
        <translation>Star bokeh – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 5</source>
        <translation>Star bokeh – aspect ratio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 6</source>
        <translation>Star bokeh – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 7</source>
        <translation>Star bokeh – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow slider 8</source>
        <translation>Star bokeh – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehStarGlow spline 1</source>
        <translation>Star bokeh – masking</translation>
    </message>
    <message>
        <source>Neonröhren</source>
        <translation>Neon tubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 1</source>
        <translation>Neon tubes – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 2</source>
        <translation>Neon tubes – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 3</source>
        <translation>Neon tubes – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 4</source>
        <translation>Neon tubes – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 5</source>
        <translation>Neon tubes – aspect ratio</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 6</source>
        <translation>Neon tubes – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 7</source>
        <translation>Neon tubes – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights slider 8</source>
        <translation>Neon tubes – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureNeonLights spline 1</source>
        <translation>Neon tubes – masking</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 1</source>
        <translation>Double exposure – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 2</source>
        <translation>Double exposure – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 3</source>
        <translation>Double exposure – contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble slider 4</source>
        <translation>Double exposure – saturation</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble position 1</source>
        <translation>Double exposure – section</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble spline 1</source>
        <translation>Double exposure – masking</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Film frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe slider 1</source>
        <translation>Film frame – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe slider 2</source>
        <translation>Film frame – strength</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 1</source>
        <translation>Projection – variant</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 2</source>
        <translation>Projection – share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 3</source>
        <translation>Projection – magnification</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>Upside down</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection slider 4</source>
        <translation>Projection – upside down</translation>
    </message>
    <message>
        <source>Strukturvignette</source>
        <translation>Structure vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 1</source>
        <translation>Structure vignette – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 2</source>
        <translation>Structure vignette – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette slider 3</source>
        <translation>Structure vignette – course</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette position 1</source>
        <translation>Structure vignette – centre</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Fabric structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 1</source>
        <translation>Fabric structure – variant</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 2</source>
        <translation>Fabric structure – scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 3</source>
        <translation>Fabric structure – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth slider 4</source>
        <translation>Fabric structure – displacement</translation>
    </message>
    <message>
        <source>Leinenstruktur</source>
        <translation>Linen structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 1</source>
        <translation>Linen structure – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 2</source>
        <translation>Linen structure – scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 3</source>
        <translation>Linen structure – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen slider 4</source>
        <translation>Linen structure – displacement</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Cracks</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 1</source>
        <translation>Cracks – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 2</source>
        <translation>Cracks – scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 3</source>
        <translation>Cracks – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack slider 4</source>
        <translation>Cracks – displacement</translation>
    </message>
    <message>
        <source>Papierstruktur</source>
        <translation>Paper structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 1</source>
        <translation>Paper structure – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 2</source>
        <translation>Paper structure – scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper slider 3</source>
        <translation>Paper structure – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper color 1</source>
        <translation>Paper structure – tint colour</translation>
    </message>
    <message>
        <source>Metallstruktur</source>
        <translation>Metal structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 1</source>
        <translation>Metal structure – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 2</source>
        <translation>Metal structure – scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 3</source>
        <translation>Metal structure – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal slider 4</source>
        <translation>Metal structure – displacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal position 1</source>
        <translation>Metal structure – light direction</translation>
    </message>
    <message>
        <source>Wellenstruktur</source>
        <translation>Wave structure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 1</source>
        <translation>Wave structure – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 2</source>
        <translation>Wave structure – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave slider 3</source>
        <translation>Wave structure – displacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave position 1</source>
        <translation>Wave structure – light direction</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Jigsaw</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 1</source>
        <translation>Jigsaw – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 2</source>
        <translation>Jigsaw – scale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle slider 3</source>
        <translation>Jigsaw – brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle position 1</source>
        <translation>Jigsaw – light direction</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Light window</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 1</source>
        <translation>Light window – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 2</source>
        <translation>Light window – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 3</source>
        <translation>Light window – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 4</source>
        <translation>Light window – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow slider 5</source>
        <translation>Light window – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow spline 1</source>
        <translation>Light window – masking</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 1</source>
        <translation>Laser – variant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 2</source>
        <translation>Laser – size</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 3</source>
        <translation>Laser – rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 4</source>
        <translation>Laser – intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 5</source>
        <translation>Laser – glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 6</source>
        <translation>Laser – hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser slider 7</source>
        <translation>Laser – saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser spline 1</source>
        <translation>Laser – masking</translation>
    </message>
    <message>
        <source>Maske - Vignette (exponentiell)</source>
        <translation>Mask – vignette (exponential)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 1</source>
        <translation>Mask – vignette (exponential) – radius</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 2</source>
        <translation>Mask – vignette (exponential) – shape</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 3</source>
        <translation>Mask – vignette (exponential) – invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette slider 4</source>
        <translation>Mask – vignette (exponential) – show the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskExpVignette position 1</source>
        <translation>Mask – vignette (exponential) – position</translation>
    </message>
    <message>
        <source>Maske - KI Tiefenkarte</source>
        <translation>Mask – AI depth map</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 1</source>
        <translation>Mask – AI depth map – depth</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 2</source>
        <translation>Mask – AI depth map – smooth the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 3</source>
        <translation>Mask – AI depth map – invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAIDepthmap slider 4</source>
        <translation>Mask – AI depth map – show the mask</translation>
    </message>
    <message>
        <source>Maske - KI Himmel</source>
        <translation>Mask – AI sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 1</source>
        <translation>Mask – AI sky – strength</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 2</source>
        <translation>Mask – AI sky – smooth the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 3</source>
        <translation>Mask – AI sky – invert the mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskAISky slider 4</source>
        <translation>Mask – AI sky – show the mask</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Vertical frequency</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating the gallery</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining calculation time</translation>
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
        <translation>3D mask %1</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alle belegte Maske aktivieren</source>
        <translation>Activate all painted masks</translation>
    </message>
    <message>
        <source>Automatisches Seitenverhältnis</source>
        <translation>Automatic aspect ratio</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Bildmaske %1</source>
        <translation>Picture mask %1</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Picture structure</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Effekt %1</source>
        <translation>Effect %1</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Farbfilter %1</source>
        <translation>Colour filter %1</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Gloss</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Kolorieren %1</source>
        <translation>Colourise %1</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nur diese Maske aktivieren</source>
        <translation>Activate only this mask</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to start</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to end</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Horizontal scale</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Vertical scale</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the settings of this section?</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Choose texture</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Vergrößerung</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Horizontal shift</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Vertical shift</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Das Bild kann nicht gelesen werden:</source>
        <translation>The picture cannot be read:</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Malerei</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask including all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the subordinate mask?</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Bild als Textur laden</source>
        <translation>Load picture as texture</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Texturdatenbank, die Texturen bleiben unverändert: %1</source>
        <translation>The file is not a readable texture database; the textures stay unchanged: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geschrieben werden: %1</source>
        <translation>The texture database could not be written: %1</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Textur als Bild speichern</source>
        <translation>Save texture as picture</translation>
    </message>
    <message>
        <source>Textur löschen</source>
        <translation>Delete texture</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank …</source>
        <translation>Texture database …</translation>
    </message>
    <message>
        <source>Texturfunktionen</source>
        <translation>Texture functions</translation>
    </message>
</context>
<context>
    <name>GUI::CDialogPrompt</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Dateiendung "%1" ist unbekannt. Bitte wählen Sie einen Dateityp oder eine seiner Endungen.</source>
        <translation>The file ending "%1" is unknown. Please choose a file type or one of its endings.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>filmtypes_vexo.xml</name>
    <message>
        <source>Kein Filmtyp</source>
        <translation>No film type</translation>
    </message>
    <message>
        <source>Farbnegativ 100</source>
        <translation>Colour negative 100</translation>
    </message>
    <message>
        <source>Farbnegativ 400</source>
        <translation>Colour negative 400</translation>
    </message>
    <message>
        <source>Diafilm 50</source>
        <translation>Slide film 50</translation>
    </message>
    <message>
        <source>Diafilm 100 warm</source>
        <translation>Slide film 100 warm</translation>
    </message>
    <message>
        <source>Sofortbild</source>
        <translation>Instant film</translation>
    </message>
    <message>
        <source>Verblasst 70er</source>
        <translation>Faded 70s</translation>
    </message>
    <message>
        <source>Kinofilm</source>
        <translation>Cinema film</translation>
    </message>
    <message>
        <source>Schwarzweiß 100</source>
        <translation>Black and white 100</translation>
    </message>
    <message>
        <source>Schwarzweiß 400</source>
        <translation>Black and white 400</translation>
    </message>
    <message>
        <source>Schwarzweiß 3200</source>
        <translation>Black and white 3200</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
</context>
</TS>
