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
</TS>
