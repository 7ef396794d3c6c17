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
</TS>
