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
        <translation>Speicherstand, der beim Start geladen wird, als wäre er mit „Laden“ gewählt worden.</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY or WAYLAND_DISPLAY); to run it headless, use: xvfb-run %1</source>
        <translation>%1: kein Bildschirm, auf dem das Fenster erscheinen kann (DISPLAY oder WAYLAND_DISPLAY); zum Starten ohne Bildschirm: xvfb-run %1</translation>
    </message>
    <message>
        <source>%1: at most one save state can be loaded, not %2</source>
        <translation>%1: Es kann höchstens ein Speicherstand geladen werden, nicht %2</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>%1 has changed on disk since it was loaded. Save your values over it anyway?</source>
        <translation>%1 wurde seit dem Laden auf dem Datenträger geändert. Die Datei trotzdem mit Ihren Werten überschreiben?</translation>
    </message>
    <message>
        <source>The gold &quot;%1&quot; will be saved as %2.</source>
        <translation>Das Gold „%1“ wird als %2 gespeichert.</translation>
    </message>
    <message>
        <source>The left hit points &quot;%1&quot; will be saved as %2.</source>
        <translation>Die linken Trefferpunkte „%1“ werden als %2 gespeichert.</translation>
    </message>
    <message>
        <source>The right hit points &quot;%1&quot; will be saved as %2.</source>
        <translation>Die rechten Trefferpunkte „%1“ werden als %2 gespeichert.</translation>
    </message>
    <message>
        <source>N. Items</source>
        <translation>N.-Gegenstände</translation>
    </message>
    <message>
        <source>weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>helms</source>
        <translation>Helme</translation>
    </message>
    <message>
        <source>armors</source>
        <translation>Rüstungen</translation>
    </message>
    <message>
        <source>shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Misc. &amp; Jades</source>
        <translation>Jaden &amp; Sonstiges</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was saved. Save your values over it anyway?</source>
        <translation>%1 wurde seit dem Speichern auf dem Datenträger geändert. Ihre Werte trotzdem darüber speichern?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the save was undone. Save your values over it anyway?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit das Speichern rückgängig gemacht wurde. Ihre Werte trotzdem darüber speichern?</translation>
    </message>
    <message>
        <source>Loaded %1: gold %2, hit points %3 and %4</source>
        <translation>%1 geladen: Gold %2, Trefferpunkte %3 und %4</translation>
    </message>
    <message>
        <source>Loaded %1: gold %2, hit points %3 and %4; the boxes still ticked make the next save fill: %5</source>
        <translation>%1 geladen: Gold %2, Trefferpunkte %3 und %4; die noch angekreuzten Kästchen lassen das nächste Speichern auffüllen: %5</translation>
    </message>
    <message>
        <source>spells</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Saved gold %1, hit points %2 and %3 into %4</source>
        <translation>Gold %1, Trefferpunkte %2 und %3 in %4 gespeichert</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Saved gold %1, hit points %2 and %3 into %4; filled: %5</source>
        <translation>Gold %1, Trefferpunkte %2 und %3 in %4 gespeichert; aufgefüllt: %5</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Undid the last save of %1</source>
        <translation>Letztes Speichern von %1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation>Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>Nothing was loaded; %1 is still open.</source>
        <translation>Es wurde nichts geladen; %1 ist weiterhin geöffnet.</translation>
    </message>
    <message>
        <source>The save into %1 stopped part-way; the message box says what the file now holds.</source>
        <translation>Das Speichern in %1 brach mittendrin ab; die Meldung sagt, was die Datei jetzt enthält.</translation>
    </message>
    <message>
        <source>Nothing was saved; %1 is unchanged.</source>
        <translation>Es wurde nichts gespeichert; %1 ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was saved; %1 no longer exists.</source>
        <translation>Es wurde nichts gespeichert; %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Undoing the last save of %1 stopped part-way; the message box says what the file now holds.</source>
        <translation>Das Rückgängigmachen des letzten Speicherns von %1 brach mittendrin ab; die Meldung sagt, was die Datei jetzt enthält.</translation>
    </message>
    <message>
        <source>The save of %1 was not undone; the file is unchanged.</source>
        <translation>Das Speichern von %1 wurde nicht rückgängig gemacht; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Your values are in the downloaded copy of %1. Replace the original with it to keep them.</source>
        <translation>Ihre Werte stehen in der heruntergeladenen Kopie von %1. Ersetzen Sie das Original durch diese Kopie, um sie zu behalten.</translation>
    </message>
</context>
<context>
    <name>DiskWords</name>
    <message>
        <source>%1 changed on disk.</source>
        <translation>%1 wurde auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>gold %1 → %2</source>
        <translation>Gold %1 → %2</translation>
    </message>
    <message>
        <source>left hit points %1 → %2</source>
        <translation>linke Trefferpunkte %1 → %2</translation>
    </message>
    <message>
        <source>right hit points %1 → %2</source>
        <translation>rechte Trefferpunkte %1 → %2</translation>
    </message>
    <message>
        <source>the item list changed</source>
        <translation>die Gegenstandsliste hat sich geändert</translation>
    </message>
    <message>
        <source>the spell list changed</source>
        <translation>die Zauberliste hat sich geändert</translation>
    </message>
    <message>
        <source>%1 changed on disk; the values shown are the same</source>
        <translation>%1 wurde auf dem Datenträger geändert; die angezeigten Werte sind dieselben</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 changed on disk: %2</source>
        <translation>%1 wurde auf dem Datenträger geändert: %2</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed on disk.</source>
        <translation>%1 wurde auf dem Datenträger gelöscht oder umbenannt.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a save state now; another program may be writing it.</source>
        <translation>%1 lässt sich gerade nicht als Spielstand lesen; vielleicht schreibt ein anderes Programm die Datei.</translation>
    </message>
    <message>
        <source>Drop your changes and load %1 as it is on disk?</source>
        <translation>Ihre Änderungen verwerfen und %1 so laden, wie die Datei auf dem Datenträger ist?</translation>
    </message>
    <message>
        <source>Reloaded %1; it had not changed on disk.</source>
        <translation>%1 neu geladen; die Datei war auf dem Datenträger unverändert.</translation>
    </message>
</context>
<context>
    <name>EntryWords</name>
    <message>
        <source>N. Items</source>
        <translation>N.-Gegenstände</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Waffen</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Helme</translation>
    </message>
    <message>
        <source>Armors</source>
        <translation>Rüstungen</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Schilde</translation>
    </message>
    <message>
        <source>Misc. items</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Jades</source>
        <translation>Jaden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>N. Item %1</source>
        <translation>N.-Gegenstand %1</translation>
    </message>
    <message>
        <source>Weapon %1</source>
        <translation>Waffe %1</translation>
    </message>
    <message>
        <source>Helm %1</source>
        <translation>Helm %1</translation>
    </message>
    <message>
        <source>Armor %1</source>
        <translation>Rüstung %1</translation>
    </message>
    <message>
        <source>Shield %1</source>
        <translation>Schild %1</translation>
    </message>
    <message>
        <source>Misc. item %1</source>
        <translation>Sonstiges %1</translation>
    </message>
    <message>
        <source>Jade %1</source>
        <translation>Jade %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Schlüssel %1</translation>
    </message>
    <message>
        <source>Free slot</source>
        <translation>Freier Platz</translation>
    </message>
    <message>
        <source>Unknown (id %1, kind %2)</source>
        <translation>Unbekannt (ID %1, Art %2)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Platz %1: %2</translation>
    </message>
    <message>
        <source>Every missing item of this kind</source>
        <translation>Alle fehlenden Gegenstände dieser Art</translation>
    </message>
    <message>
        <source>Unknown spell (id %1)</source>
        <translation>Unbekannter Zauber (ID %1)</translation>
    </message>
    <message>
        <source>Spell %1, again</source>
        <translation>Zauber %1, nochmals</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Zauber %1</translation>
    </message>
    <message>
        <source>The spell count byte says %1; the list holds %2. A save keeps it until you change the list.</source>
        <translation>Das Zählerbyte der Zauber sagt %1; die Liste fasst %2. Ein Speichern lässt es so, bis Sie die Liste ändern.</translation>
    </message>
    <message>
        <source>The file holds free slots between items. A save keeps the list as it is until you edit it.</source>
        <translation>Die Datei hat freie Plätze zwischen Gegenständen. Ein Speichern lässt die Liste so, bis Sie sie bearbeiten.</translation>
    </message>
    <message>
        <source>The item list of %1 is packed now: its items from the first slot on, then the free slots.</source>
        <translation>Die Gegenstandsliste von %1 ist jetzt lückenlos: ihre Gegenstände ab dem ersten Platz, dann die freien Plätze.</translation>
    </message>
    <message>
        <source>&quot;Have all Spells&quot; is ticked: a save writes all 13 spells. Untick it to change the list.</source>
        <translation>„Alle Zauber“ ist angekreuzt: ein Speichern schreibt alle 13 Zauber. Entfernen Sie das Häkchen, um die Liste zu ändern.</translation>
    </message>
    <message>
        <source>A ticked &quot;Have all&quot; item box replaces this list with the one shown when you save. Untick it to edit the list entry by entry.</source>
        <translation>Ein angekreuztes „Alle …“-Kästchen für Gegenstände ersetzt beim Speichern diese Liste durch die gezeigte. Entfernen Sie das Häkchen, um die Liste Eintrag für Eintrag zu bearbeiten.</translation>
    </message>
    <message>
        <source>The item list is full: it holds %1 items. Remove one to add another.</source>
        <translation>Die Gegenstandsliste ist voll: sie fasst %1 Gegenstände. Entfernen Sie einen, um einen anderen hinzuzufügen.</translation>
    </message>
    <message>
        <source>No such item: the game has no item of that kind and id.</source>
        <translation>Diesen Gegenstand gibt es nicht: das Spiel hat keinen Gegenstand dieser Art und ID.</translation>
    </message>
    <message>
        <source>Every item of that kind is in the list already.</source>
        <translation>Alle Gegenstände dieser Art sind schon in der Liste.</translation>
    </message>
    <message>
        <source>The spell list is full: it holds %1 spells. Forget one to learn another.</source>
        <translation>Die Zauberliste ist voll: sie fasst %1 Zauber. Vergessen Sie einen, um einen anderen zu lernen.</translation>
    </message>
    <message>
        <source>No such spell: spells are %1 to %2.</source>
        <translation>Diesen Zauber gibt es nicht: Zauber sind %1 bis %2.</translation>
    </message>
    <message>
        <source>That spell is in the list already.</source>
        <translation>Dieser Zauber ist schon in der Liste.</translation>
    </message>
    <message>
        <source>The lists in the file are not known since the last command. Load the file again to edit them.</source>
        <translation>Die Listen in der Datei sind seit dem letzten Befehl nicht bekannt. Laden Sie die Datei erneut, um sie zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Could not examine &quot;%1&quot;: %2.</source>
        <translation>Die Angaben zu „%1“ konnten nicht abgefragt werden: %2.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <translation>In „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; to disk: %2.</source>
        <translation>„%1“ konnte nicht auf den Datenträger übertragen werden: %2.</translation>
    </message>
    <message>
        <source>Could not close &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geschlossen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended early: it has no byte at position %2.</source>
        <translation>„%1“ endet zu früh: An Position %2 steht kein Byte mehr.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it cannot be a save state.</source>
        <translation>„%1“ ist keine gewöhnliche Datei und kann daher kein Speicherstand sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced by another file while it was being saved.</source>
        <translation>„%1“ wurde während des Speicherns durch eine andere Datei ersetzt.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>ein geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>ein schmales geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Left hit points must be a number from -32768 to 65535, and &quot;%1&quot; is not.</source>
        <translation>Die linken Trefferpunkte müssen zwischen -32768 und 65535 liegen, und „%1“ ist keine Zahl in diesem Bereich.</translation>
    </message>
    <message>
        <source>Right hit points must be a number from -32768 to 65535, and &quot;%1&quot; is not.</source>
        <translation>Die rechten Trefferpunkte müssen zwischen -32768 und 65535 liegen, und „%1“ ist keine Zahl in diesem Bereich.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Every part of this save had been written and flushed to disk.</source>
        <translation>Alle Teile dieses Speichervorgangs waren geschrieben und auf den Datenträger übertragen.</translation>
    </message>
    <message>
        <source>%1 had been written and flushed to disk, into the file that was at that name before.</source>
        <translation>Geschrieben und auf den Datenträger übertragen, in die Datei, die vorher unter diesem Namen lag: %1.</translation>
    </message>
    <message>
        <source>%1 had been written and flushed to disk.</source>
        <translation>Geschrieben und auf den Datenträger übertragen: %1.</translation>
    </message>
    <message>
        <source>%1 had been written, but may not be in the file.</source>
        <translation>Geschrieben, aber möglicherweise nicht in der Datei: %1.</translation>
    </message>
    <message>
        <source>%1 had not been written.</source>
        <translation>Nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>das Gold</translation>
    </message>
    <message>
        <source>the spell count</source>
        <translation>die Anzahl der Zauber</translation>
    </message>
    <message>
        <source>the spell list</source>
        <translation>die Zauberliste</translation>
    </message>
    <message>
        <source>the item list</source>
        <translation>die Gegenstandsliste</translation>
    </message>
    <message>
        <source>the left hit points</source>
        <translation>die linken Trefferpunkte</translation>
    </message>
    <message>
        <source>the right hit points</source>
        <translation>die rechten Trefferpunkte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer the file that was saved: another file has been put at that name since.</source>
        <translation>„%1“ ist nicht mehr die Datei, die gespeichert wurde: Seitdem wurde eine andere Datei unter diesem Namen abgelegt.</translation>
    </message>
    <message>
        <source>Could not undo the save of &quot;%1&quot;: the file has changed since the save, by another program: undoing would overwrite that change.</source>
        <translation>Das Speichern von „%1“ konnte nicht rückgängig gemacht werden: Ein anderes Programm hat die Datei seit dem Speichern geändert, und das Rückgängigmachen würde diese Änderung überschreiben.</translation>
    </message>
    <message>
        <source>Nothing was put back.</source>
        <translation>Es wurde nichts zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Every part of the save had been put back and flushed to disk.</source>
        <translation>Alle Teile des Speichervorgangs waren zurückgeschrieben und auf den Datenträger übertragen.</translation>
    </message>
    <message>
        <source>%1 had been put back and flushed to disk, into the file that was at that name before.</source>
        <translation>Zurückgeschrieben und auf den Datenträger übertragen, in die Datei, die vorher unter diesem Namen lag: %1.</translation>
    </message>
    <message>
        <source>%1 had been put back and flushed to disk.</source>
        <translation>Zurückgeschrieben und auf den Datenträger übertragen: %1.</translation>
    </message>
    <message>
        <source>%1 had been put back, but may not be in the file.</source>
        <translation>Zurückgeschrieben, aber möglicherweise nicht in der Datei: %1.</translation>
    </message>
    <message>
        <source>%1 had not been put back.</source>
        <translation>Nicht zurückgeschrieben: %1.</translation>
    </message>
    <message>
        <source>The save&apos;s bytes for %1 are no longer there.</source>
        <translation>Die gespeicherten Bytes für %1 sind nicht mehr in der Datei.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; while it was being saved, after the editor last looked at it.</source>
        <translation>Ein anderes Programm hat „%1“ während des Speicherns geändert, nachdem der Editor die Datei zuletzt angesehen hatte.</translation>
    </message>
    <message>
        <source>The save stopped before writing over its change to %1.</source>
        <translation>Das Speichern wurde vor dem Schreiben angehalten, damit diese Änderung erhalten bleibt (%1).</translation>
    </message>
    <message>
        <source>Another program wrote into &quot;%1&quot; while it was being saved.</source>
        <translation>Ein anderes Programm hat während des Speicherns in „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>Another program wrote into &quot;%1&quot; while the save was being undone.</source>
        <translation>Ein anderes Programm hat in „%1“ geschrieben, während das Speichern rückgängig gemacht wurde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted while it was being saved.</source>
        <translation>„%1“ wurde während des Speicherns gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted while the save was being undone.</source>
        <translation>„%1“ wurde gelöscht, während das Speichern rückgängig gemacht wurde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being written by another program: it held other values at each of three reads. Try again once it is done.</source>
        <translation>„%1“ wird gerade von einem anderen Programm geschrieben: Bei jedem von drei Lesevorgängen enthielt die Datei andere Werte. Versuchen Sie es erneut, sobald das Programm fertig ist.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: /proc is not mounted, and the editor opens a file it has looked at only through /proc, so that nothing put at the name meanwhile is opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden: /proc ist nicht eingehängt, und der Editor öffnet eine Datei, die er sich angesehen hat, nur über /proc, damit nichts geöffnet wird, was inzwischen unter diesem Namen abgelegt wurde.</translation>
    </message>
    <message>
        <source>%1 was written, but another program has since written over it.</source>
        <translation>Geschrieben, aber seitdem von einem anderen Programm überschrieben: %1.</translation>
    </message>
    <message>
        <source>%1 were written, but another program has since written over them.</source>
        <translation>Geschrieben, aber seitdem von einem anderen Programm überschrieben: %1.</translation>
    </message>
    <message>
        <source>Nothing of this save is in a file: what had been written went into the deleted file.</source>
        <translation>Nichts von diesem Speichervorgang ist in einer Datei: Was geschrieben war, ging in die gelöschte Datei.</translation>
    </message>
    <message>
        <source>%1 was put back, but another program has since written over it.</source>
        <translation>Zurückgeschrieben, aber seitdem von einem anderen Programm überschrieben: %1.</translation>
    </message>
    <message>
        <source>%1 were put back, but another program has since written over them.</source>
        <translation>Zurückgeschrieben, aber seitdem von einem anderen Programm überschrieben: %1.</translation>
    </message>
    <message>
        <source>Nothing of the undo is in a file: what had been put back went into the deleted file.</source>
        <translation>Nichts vom Rückgängigmachen ist in einer Datei: Was zurückgeschrieben war, ging in die gelöschte Datei.</translation>
    </message>
    <message numerus="yes">
        <source>%1 was partly written: %n of its %2 bytes.</source>
        <translation>
            <numerusform>Teilweise geschrieben: %1 (%n Byte von %2).</numerusform>
            <numerusform>Teilweise geschrieben: %1 (%n Bytes von %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 was partly put back: %n of its %2 bytes.</source>
        <translation>
            <numerusform>Teilweise zurückgeschrieben: %1 (%n Byte von %2).</numerusform>
            <numerusform>Teilweise zurückgeschrieben: %1 (%n Bytes von %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is too short to be a save state: it has %n bytes, and a save state has at least %2.</source>
        <translation>
            <numerusform>„%1“ ist zu kurz für einen Speicherstand: Die Datei hat %n Byte, ein Speicherstand hat mindestens %2.</numerusform>
            <numerusform>„%1“ ist zu kurz für einen Speicherstand: Die Datei hat %n Bytes, ein Speicherstand hat mindestens %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes while it was being saved: another program is writing it.</source>
        <translation>
            <numerusform>Die Größe von „%1“ hat sich während des Speicherns von %2 auf %n Byte geändert: Ein anderes Programm schreibt in die Datei.</numerusform>
            <numerusform>Die Größe von „%1“ hat sich während des Speicherns von %2 auf %n Bytes geändert: Ein anderes Programm schreibt in die Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes since it was saved: another program is writing it.</source>
        <translation>
            <numerusform>Die Größe von „%1“ hat sich seit dem Speichern von %2 auf %n Byte geändert: Ein anderes Programm schreibt in die Datei.</numerusform>
            <numerusform>Die Größe von „%1“ hat sich seit dem Speichern von %2 auf %n Bytes geändert: Ein anderes Programm schreibt in die Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes while it was being saved: another program cut it shorter, and this save&apos;s own write of %3, which ends there, made it that long again.</source>
        <translation>
            <numerusform>Die Größe von „%1“ hat sich während des Speicherns von %2 auf %n Byte geändert: Ein anderes Programm hat die Datei gekürzt, und dieser Speichervorgang hat sie selbst wieder auf diese Länge gebracht, als er %3 schrieb, denn dort endet dieser Teil.</numerusform>
            <numerusform>Die Größe von „%1“ hat sich während des Speicherns von %2 auf %n Bytes geändert: Ein anderes Programm hat die Datei gekürzt, und dieser Speichervorgang hat sie selbst wieder auf diese Länge gebracht, als er %3 schrieb, denn dort endet dieser Teil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes while the save was being undone: another program cut it shorter, and the undo&apos;s own write of %3, which ends there, made it that long again.</source>
        <translation>
            <numerusform>Die Größe von „%1“ hat sich beim Rückgängigmachen des Speicherns von %2 auf %n Byte geändert: Ein anderes Programm hat die Datei gekürzt, und das Rückgängigmachen hat sie selbst wieder auf diese Länge gebracht, als es %3 zurückschrieb, denn dort endet dieser Teil.</numerusform>
            <numerusform>Die Größe von „%1“ hat sich beim Rückgängigmachen des Speicherns von %2 auf %n Bytes geändert: Ein anderes Programm hat die Datei gekürzt, und das Rückgängigmachen hat sie selbst wieder auf diese Länge gebracht, als es %3 zurückschrieb, denn dort endet dieser Teil.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last two of a list</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>an earlier item of a list</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, so it cannot be a save state.</source>
        <translation>„%1“ ist ein Ordner und kann daher kein Speicherstand sein.</translation>
    </message>
    <message>
        <source>The save of &quot;%1&quot; is undone: every part was put back and flushed to disk, but closing the file afterwards failed: %2.</source>
        <translation>Das Speichern von „%1“ wurde rückgängig gemacht: Alle Teile wurden zurückgeschrieben und auf den Datenträger übertragen, aber das anschließende Schließen der Datei ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is saved: every part was written and flushed to disk, but closing it afterwards failed: %2.</source>
        <translation>„%1“ ist gespeichert: Alle Teile wurden geschrieben und auf den Datenträger übertragen, aber das anschließende Schließen der Datei ist fehlgeschlagen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 were partly written: %n of their %2 bytes.</source>
        <translation>
            <numerusform>Teilweise geschrieben: %1 (%n Byte von %2).</numerusform>
            <numerusform>Teilweise geschrieben: %1 (%n Bytes von %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 were partly put back: %n of their %2 bytes.</source>
        <translation>
            <numerusform>Teilweise zurückgeschrieben: %1 (%n Byte von %2).</numerusform>
            <numerusform>Teilweise zurückgeschrieben: %1 (%n Bytes von %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Gold must be a number from %1 to %2 (a fraction is rounded to a whole number), and &quot;%3&quot; is not one.</source>
        <extracomment>%1 and %2 the least and the greatest gold, %3 the refused text</extracomment>
        <translation>Gold muss eine Zahl von %1 bis %2 sein (Zahlen mit Nachkommastellen werden gerundet), und „%3“ ist keine.</translation>
    </message>
    <message>
        <source>Use &quot;%1&quot; before a fraction.</source>
        <extracomment>%1 the decimal separator</extracomment>
        <translation>Vor Nachkommastellen steht „%1“.</translation>
    </message>
    <message>
        <source>Use &quot;%1&quot; before a fraction and %2 between groups of digits.</source>
        <extracomment>%1 the decimal separator, %2 the group separators, each quoted or named (&quot;a no-break space&quot;), joined by &quot; or &quot;</extracomment>
        <translation>Vor Nachkommastellen steht „%1“, zwischen Zifferngruppen %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened for writing: it is read-only (%2).</source>
        <translation>„%1“ kann nicht zum Schreiben geöffnet werden: Die Datei ist schreibgeschützt (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened for writing: it is on a read-only file system.</source>
        <translation>„%1“ kann nicht zum Schreiben geöffnet werden: Die Datei liegt auf einem schreibgeschützten Dateisystem.</translation>
    </message>
</context>
<context>
    <name>FillWords</name>
    <message numerus="yes">
        <source>Replaces the whole item list with all N. Items: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle N.-Gegenstände: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle N.-Gegenstände: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Weapons: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Waffen: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Waffen: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Helms: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Helme: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Helme: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Armors: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Rüstungen: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Rüstungen: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Shields: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Schilde: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Schilde: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Misc. &amp; Jades: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Jaden &amp; Sonstiges: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Jaden &amp; Sonstiges: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Keys: %n of its %1 slots.</source>
        <translation>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Schlüssel: %n von %1 Plätzen.</numerusform>
            <numerusform>Ersetzt die gesamte Gegenstandsliste durch alle Schlüssel: %n von %1 Plätzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of several ticked item boxes only the last in save order stays: N. Items, Weapons, Helms, Armors, Shields, Misc. &amp; Jades, Keys.</source>
        <translation>Sind mehrere Gegenstandsfelder angekreuzt, zählt nur das letzte in der Speicherreihenfolge: N.-Gegenstände, Waffen, Helme, Rüstungen, Schilde, Jaden &amp; Sonstiges, Schlüssel.</translation>
    </message>
    <message>
        <source>Sets the spell list to every spell: a count of %1 and the spells %2 to %3. The item list stays as it is.</source>
        <translation>Füllt die Zauberliste mit allen Zaubern: Anzahl %1, Zauber %2 bis %3. Die Gegenstandsliste bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>InventoryWords</name>
    <message>
        <source>N. Items: %1</source>
        <translation>N.-Gegenstände: %1</translation>
    </message>
    <message>
        <source>Weapons: %1</source>
        <translation>Waffen: %1</translation>
    </message>
    <message>
        <source>Helms: %1</source>
        <translation>Helme: %1</translation>
    </message>
    <message>
        <source>Armors: %1</source>
        <translation>Rüstungen: %1</translation>
    </message>
    <message>
        <source>Shields: %1</source>
        <translation>Schilde: %1</translation>
    </message>
    <message>
        <source>Misc. &amp; Jades: %1</source>
        <translation>Jaden &amp; Sonstiges: %1</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Schlüssel: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n N. Items</source>
        <translation>
            <numerusform>%n N.-Gegenstand</numerusform>
            <numerusform>%n N.-Gegenstände</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Weapons</source>
        <translation>
            <numerusform>%n Waffe</numerusform>
            <numerusform>%n Waffen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Helms</source>
        <translation>
            <numerusform>%n Helm</numerusform>
            <numerusform>%n Helme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Armors</source>
        <translation>
            <numerusform>%n Rüstung</numerusform>
            <numerusform>%n Rüstungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Shields</source>
        <translation>
            <numerusform>%n Schild</numerusform>
            <numerusform>%n Schilde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Misc. &amp; Jades</source>
        <translation>
            <numerusform>%n Jaden &amp; Sonstiges</numerusform>
            <numerusform>%n Jaden &amp; Sonstiges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Keys</source>
        <translation>
            <numerusform>%n Schlüssel</numerusform>
            <numerusform>%n Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown pairs</source>
        <translation>
            <numerusform>%n unbekanntes Paar</numerusform>
            <numerusform>%n unbekannte Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free slots</source>
        <translation>
            <numerusform>%n freier Platz</numerusform>
            <numerusform>%n freie Plätze</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown pairs: %1</source>
        <translation>Unbekannte Paare: %1</translation>
    </message>
    <message>
        <source>Free slots: %1</source>
        <translation>Freie Plätze: %1</translation>
    </message>
    <message>
        <source>Spells: %1, more than the %2 the list holds</source>
        <translation>Zauber: %1, mehr als die %2, die die Liste fasst</translation>
    </message>
    <message>
        <source>Spells: %1 of %2</source>
        <translation>Zauber: %1 von %2</translation>
    </message>
    <message>
        <source>After the save: %1; spells: %2, more than the %3 the list holds</source>
        <translation>Nach dem Speichern: %1; Zauber: %2, mehr als die %3, die die Liste fasst</translation>
    </message>
    <message>
        <source>After the save: %1; spells: %2 of %3</source>
        <translation>Nach dem Speichern: %1; Zauber: %2 von %3</translation>
    </message>
    <message>
        <source>The save replaces %1</source>
        <translation>Das Speichern ersetzt %1</translation>
    </message>
    <message numerus="yes">
        <source>replaced %1; Undo Save takes them back</source>
        <translation>
            <numerusform>%1 ersetzt; „Speichern rückgängig machen“ stellt das Ersetzte wieder her</numerusform>
            <numerusform>%1 ersetzt; „Speichern rückgängig machen“ holt sie zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 mehr</translation>
    </message>
    <message>
        <source>%1 fewer</source>
        <translation>%1 weniger</translation>
    </message>
    <message numerus="yes">
        <source>%n spells</source>
        <translation>
            <numerusform>%n Zauber</numerusform>
            <numerusform>%n Zauber</numerusform>
        </translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-spezifischen Optionen an.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Zeigt die Hilfe einschließlich der allgemeinen Qt-Optionen an.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Save writes your values into the file you opened. The browser writes a copy of the file and puts it in place of the original, so each save is all or nothing; another name for the same file (a hard link) keeps the old content.</source>
        <translation>Speichern schreibt Ihre Werte in die geöffnete Datei. Der Browser schreibt eine Kopie der Datei und setzt sie an die Stelle des Originals, daher gelingt jedes Speichern ganz oder gar nicht; ein anderer Name derselben Datei (ein harter Link) behält den alten Inhalt.</translation>
    </message>
    <message>
        <source>This browser cannot write into a file it opened: Save downloads the edited file under the same name, to put in place of the original. Undo Save needs a browser that writes into the file (Chromium, Chrome or Edge).</source>
        <translation>Dieser Browser kann nicht in eine geöffnete Datei schreiben: Speichern lädt die bearbeitete Datei unter demselben Namen herunter, damit Sie sie an die Stelle des Originals setzen. „Speichern rückgängig machen“ braucht einen Browser, der in die Datei schreibt (Chromium, Chrome oder Edge).</translation>
    </message>
    <message>
        <source>The file never leaves this page: it is read and written here, on this computer.</source>
        <translation>Die Datei verlässt diese Seite nie: Sie wird hier gelesen und geschrieben, auf diesem Computer.</translation>
    </message>
    <message>
        <source>Undo Save needs a browser that writes into the file it opened (Chromium, Chrome or Edge). Here Save downloads a copy instead.</source>
        <translation>„Speichern rückgängig machen“ braucht einen Browser, der in die geöffnete Datei schreibt (Chromium, Chrome oder Edge). Hier lädt Speichern stattdessen eine Kopie herunter.</translation>
    </message>
    <message>
        <source>the browser was not given permission to write it</source>
        <translation>der Browser hat keine Erlaubnis zum Schreiben erhalten</translation>
    </message>
    <message>
        <source>The command failed: %1</source>
        <translation>Der Befehl ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Inventory in the file</source>
        <translation>Inventar in der Datei</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Have all N. Items</source>
        <translation>Alle N.-Gegenstände</translation>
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
        <translation>Alle Jaden &amp;&amp; Sonstiges</translation>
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
        <translation>Übe&amp;r</translation>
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
        <translation>Getestet von: </translation>
    </message>
    <message>
        <source>About Tolvrane Editor</source>
        <translation>Über den Tolvrane-Editor</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo &amp;Save</source>
        <translation>&amp;Speichern rückgängig machen</translation>
    </message>
    <message>
        <source>Puts back the bytes the last save replaced in the file. Works once, for the last save only, and only while no other program has changed those bytes.</source>
        <translation>Schreibt die Bytes zurück, die das letzte Speichern in der Datei ersetzt hat. Funktioniert nur einmal, nur für das letzte Speichern und nur, solange kein anderes Programm diese Bytes geändert hat.</translation>
    </message>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; may have bytes that are not text (shown as �), so the editor cannot be sure that it would open that very file. Nothing was loaded. Rename the file, or give its name on the command line.</source>
        <translation>Der Name von „%1“ enthält möglicherweise Bytes, die kein Text sind (angezeigt als �). Daher kann der Editor nicht sicherstellen, dass er genau diese Datei öffnet. Es wurde nichts geladen. Benennen Sie die Datei um oder geben Sie ihren Namen auf der Befehlszeile an.</translation>
    </message>
    <message>
        <source>Load a save state: Ctrl+O</source>
        <translation>Speicherstand laden: Strg+O</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;Item list</source>
        <translation>&amp;Gegenstände</translation>
    </message>
    <message>
        <source>A&amp;dd…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>S&amp;pell list</source>
        <translation>&amp;Zauber</translation>
    </message>
    <message>
        <source>Lear&amp;n…</source>
        <translation>&amp;Lernen…</translation>
    </message>
    <message>
        <source>F&amp;orget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>Add an item</source>
        <translation>Gegenstand hinzufügen</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Gegenstand:</translation>
    </message>
    <message>
        <source>Learn a spell</source>
        <translation>Zauber lernen</translation>
    </message>
    <message>
        <source>Spell:</source>
        <translation>Zauber:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep my values</source>
        <translation>Meine Werte behalten</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
</context>
</TS>
