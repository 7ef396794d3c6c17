<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Vexo Lumora Projektdatei</source>
        <translation>Fichier de projet Vexo Lumora</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Partagé : agrandissement à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Partagé : original à gauche, agrandissement à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : agrandissement à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, agrandissement à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Affichage lissé (bilinéaire)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d'ensemble de l'image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Strength</source>
        <translation>Grossissement de la loupe (touches fléchées)</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe autour du curseur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du curseur</translation>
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
        <translation>Agrandi</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard FAMILY_Vexo</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard FAMILY_Vexo</source>
        <translation>Abandonner l'agrandissement ; rien n'est enregistré</translation>
    </message>
    <message>
        <source>Compare Window Accept FAMILY_Vexo</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept FAMILY_Vexo</source>
        <translation>Accepter l'agrandissement et l'enregistrer (Entrée)</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>SR Vergleichsansicht</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>SR Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SR Zeit</source>
        <translation>Durée</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>SR Megapixel</source>
        <translation>mégapixels</translation>
    </message>
</context>
</TS>
