<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits the gold, hit points and inventory of a Tolvrane save state.</source>
        <translation>Bearbeitet Gold, Trefferpunkte und Inventar eines Tolvrane-Speicherstands.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Save state to load at start, as if chosen with Load.</source>
        <translation>Speicherstand, der beim Start geladen wird, als wäre er mit „Laden“ gewählt.</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY or WAYLAND_DISPLAY); to run it headless, use: xvfb-run %1</source>
        <translation>%1: kein Bildschirm, auf dem das Fenster erscheinen kann (DISPLAY oder WAYLAND_DISPLAY); ohne Bildschirm starten mit: xvfb-run %1</translation>
    </message>
    <message>
        <source>%1: at most one save state can be loaded, not %2</source>
        <translation>%1: höchstens ein Speicherstand kann geladen werden, nicht %2</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Zsnes Savestate (*.zs*)</source>
        <translation>Zsnes-Speicherstand (*.zs*)</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Have all N. Items</source>
        <translation>Alle norm. Gegenstände</translation>
    </message>
    <message>
        <source>Have all Weapons</source>
        <translation>Alle Waffen</translation>
    </message>
    <message>
        <source>Have all Helms</source>
        <translation>Alle Helme</translation>
    </message>
    <message>
        <source>Have all Armors</source>
        <translation>Alle Rüstungen</translation>
    </message>
    <message>
        <source>Have all Shields</source>
        <translation>Alle Schilde</translation>
    </message>
    <message>
        <source>Have all Misc. &amp;&amp; Jades</source>
        <translation>Alles Sonst. &amp;&amp; Jaden</translation>
    </message>
    <message>
        <source>Have all Keys</source>
        <translation>Alle Schlüssel</translation>
    </message>
    <message>
        <source>Have all Spells</source>
        <translation>Alle Zauber</translation>
    </message>
    <message>
        <source>Tolvrane Save State Editor</source>
        <translation>Tolvrane-Speicherstand-Editor</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Gold:</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>Left hit points</source>
        <translation>Linke Trefferpunkte</translation>
    </message>
    <message>
        <source>Right hit points</source>
        <translation>Rechte Trefferpunkte</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Programmed by: </source>
        <translation>Programmiert von: </translation>
    </message>
    <message>
        <source>Offsets by: </source>
        <translation>Offsets ermittelt von: </translation>
    </message>
    <message>
        <source>Bugtestor: </source>
        <translation>Fehlersuche: </translation>
    </message>
    <message>
        <source>About Tolvrane Editor</source>
        <translation>Über den Tolvrane-Editor</translation>
    </message>
</context>
</TS>
