<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Program</name>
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
</context>
</TS>
