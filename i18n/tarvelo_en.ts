<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>Conversione</name>
    <message>
        <source>&quot;%1&quot; non è un numero valido</source>
        <translation>&quot;%1&quot; is not a valid number</translation>
    </message>
</context>
<context>
    <name>Errori</name>
    <message>
        <source>Errore sconosciuto</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
