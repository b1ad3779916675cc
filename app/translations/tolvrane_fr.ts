<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Edits the gold, hit points and inventory of a Tolvrane save state.</source>
        <translation>Modifie l’or, les points de vie et l’inventaire d’une sauvegarde d’état de Tolvrane.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Save state to load at start, as if chosen with Load.</source>
        <translation>Sauvegarde d’état à charger au démarrage, comme si elle était choisie avec «&#xa0;Charger&#xa0;».</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY or WAYLAND_DISPLAY); to run it headless, use: xvfb-run %1</source>
        <translation>%1&#xa0;: aucun écran où afficher la fenêtre (DISPLAY ou WAYLAND_DISPLAY)&#xa0;; pour l’exécuter sans écran&#xa0;: xvfb-run %1</translation>
    </message>
    <message>
        <source>%1: at most one save state can be loaded, not %2</source>
        <translation>%1&#xa0;: une seule sauvegarde d’état peut être chargée, pas %2</translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Zsnes Savestate (*.zs*)</source>
        <translation>Sauvegarde d’état Zsnes (*.zs*)</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Have all N. Items</source>
        <translation>Tous les objets N.</translation>
    </message>
    <message>
        <source>Have all Weapons</source>
        <translation>Toutes les armes</translation>
    </message>
    <message>
        <source>Have all Helms</source>
        <translation>Tous les casques</translation>
    </message>
    <message>
        <source>Have all Armors</source>
        <translation>Toutes les armures</translation>
    </message>
    <message>
        <source>Have all Shields</source>
        <translation>Tous les boucliers</translation>
    </message>
    <message>
        <source>Have all Misc. &amp;&amp; Jades</source>
        <translation>Tous les divers &amp;&amp; jades</translation>
    </message>
    <message>
        <source>Have all Keys</source>
        <translation>Toutes les clés</translation>
    </message>
    <message>
        <source>Have all Spells</source>
        <translation>Tous les sorts</translation>
    </message>
    <message>
        <source>Tolvrane Save State Editor</source>
        <translation>Éditeur de sauvegardes d’état Tolvrane</translation>
    </message>
    <message>
        <source>Gold:</source>
        <translation>Or&#xa0;:</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>PV&#xa0;:</translation>
    </message>
    <message>
        <source>Left hit points</source>
        <translation>Points de vie de gauche</translation>
    </message>
    <message>
        <source>Right hit points</source>
        <translation>Points de vie de droite</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Programmed by: </source>
        <translation>Programmation&#xa0;: </translation>
    </message>
    <message>
        <source>Offsets by: </source>
        <translation>Positions trouvées par&#xa0;: </translation>
    </message>
    <message>
        <source>Bugtestor: </source>
        <translation>Tests&#xa0;: </translation>
    </message>
    <message>
        <source>About Tolvrane Editor</source>
        <translation>À propos de l’éditeur Tolvrane</translation>
    </message>
</context>
</TS>
