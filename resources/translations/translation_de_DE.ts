<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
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
</context>
</TS>
