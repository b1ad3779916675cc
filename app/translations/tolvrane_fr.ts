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
        <translation>Sauvegarde d’état à charger au démarrage, comme si elle avait été choisie avec «&#xa0;Charger&#xa0;».</translation>
    </message>
    <message>
        <source>%1: no display to show the window on (DISPLAY or WAYLAND_DISPLAY); to run it headless, use: xvfb-run %1</source>
        <translation>%1&#xa0;: aucun écran où afficher la fenêtre (DISPLAY ou WAYLAND_DISPLAY)&#xa0;; pour lancer le programme sans écran&#xa0;: xvfb-run %1</translation>
    </message>
    <message>
        <source>%1: at most one save state can be loaded, not %2</source>
        <translation>%1&#xa0;: une seule sauvegarde d’état peut être chargée, pas %2</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>%1 has changed on disk since it was loaded. Save your values over it anyway?</source>
        <translation>%1 a été modifié sur le disque depuis son chargement. Écraser quand même le fichier avec vos valeurs&#xa0;?</translation>
    </message>
    <message>
        <source>The gold &quot;%1&quot; will be saved as %2.</source>
        <translation>L’or «&#xa0;%1&#xa0;» sera enregistré avec la valeur %2.</translation>
    </message>
    <message>
        <source>The left hit points &quot;%1&quot; will be saved as %2.</source>
        <translation>Les points de vie de gauche «&#xa0;%1&#xa0;» seront enregistrés avec la valeur %2.</translation>
    </message>
    <message>
        <source>The right hit points &quot;%1&quot; will be saved as %2.</source>
        <translation>Les points de vie de droite «&#xa0;%1&#xa0;» seront enregistrés avec la valeur %2.</translation>
    </message>
    <message>
        <source>N. Items</source>
        <translation>objets de type N</translation>
    </message>
    <message>
        <source>weapons</source>
        <translation>armes</translation>
    </message>
    <message>
        <source>helms</source>
        <translation>casques</translation>
    </message>
    <message>
        <source>armors</source>
        <translation>armures</translation>
    </message>
    <message>
        <source>shields</source>
        <translation>boucliers</translation>
    </message>
    <message>
        <source>Misc. &amp; Jades</source>
        <translation>objets divers &amp; jades</translation>
    </message>
    <message>
        <source>keys</source>
        <translation>clés</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was saved. Save your values over it anyway?</source>
        <translation>%1 a été modifié sur le disque depuis son enregistrement. Enregistrer quand même vos valeurs par-dessus&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since the save was undone. Save your values over it anyway?</source>
        <translation>%1 a été modifié sur le disque depuis l’annulation de l’enregistrement. Enregistrer quand même vos valeurs par-dessus&#xa0;?</translation>
    </message>
    <message>
        <source>Loaded %1: gold %2, hit points %3 and %4</source>
        <translation>%1 chargé&#xa0;: or %2, points de vie %3 et %4</translation>
    </message>
    <message>
        <source>Loaded %1: gold %2, hit points %3 and %4; the boxes still ticked make the next save fill: %5</source>
        <translation>%1 chargé&#xa0;: or %2, points de vie %3 et %4&#xa0;; les cases encore cochées font remplir au prochain enregistrement&#xa0;: %5</translation>
    </message>
    <message>
        <source>spells</source>
        <translation>sorts</translation>
    </message>
    <message>
        <source>Saved gold %1, hit points %2 and %3 into %4</source>
        <translation>Or %1, points de vie %2 et %3 enregistrés dans %4</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Saved gold %1, hit points %2 and %3 into %4; filled: %5</source>
        <translation>Or %1, points de vie %2 et %3 enregistrés dans %4&#xa0;; remplissage&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Undid the last save of %1</source>
        <translation>Dernier enregistrement de %1 annulé</translation>
    </message>
    <message>
        <source>Nothing was loaded.</source>
        <translation>Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Nothing was loaded; %1 is still open.</source>
        <translation>Rien n’a été chargé&#xa0;; %1 reste ouvert.</translation>
    </message>
    <message>
        <source>The save into %1 stopped part-way; the message box says what the file now holds.</source>
        <translation>L’enregistrement dans %1 s’est arrêté en cours de route&#xa0;; le message indique ce que contient maintenant le fichier.</translation>
    </message>
    <message>
        <source>Nothing was saved; %1 is unchanged.</source>
        <translation>Rien n’a été enregistré&#xa0;; %1 est inchangé.</translation>
    </message>
    <message>
        <source>Nothing was saved; %1 no longer exists.</source>
        <translation>Rien n’a été enregistré&#xa0;; %1 n’existe plus.</translation>
    </message>
    <message>
        <source>Undoing the last save of %1 stopped part-way; the message box says what the file now holds.</source>
        <translation>L’annulation du dernier enregistrement de %1 s’est arrêtée en cours de route&#xa0;; le message indique ce que contient maintenant le fichier.</translation>
    </message>
    <message>
        <source>The save of %1 was not undone; the file is unchanged.</source>
        <translation>L’enregistrement de %1 n’a pas été annulé&#xa0;; le fichier est inchangé.</translation>
    </message>
    <message>
        <source>Your values are in the downloaded copy of %1. Replace the original with it to keep them.</source>
        <translation>Vos valeurs sont dans la copie téléchargée de %1. Remplacez l’original par cette copie pour les garder.</translation>
    </message>
</context>
<context>
    <name>DiskWords</name>
    <message>
        <source>%1 changed on disk.</source>
        <translation>%1 a changé sur le disque.</translation>
    </message>
    <message>
        <source>gold %1 → %2</source>
        <translation>or %1 → %2</translation>
    </message>
    <message>
        <source>left hit points %1 → %2</source>
        <translation>points de vie de gauche %1 → %2</translation>
    </message>
    <message>
        <source>right hit points %1 → %2</source>
        <translation>points de vie de droite %1 → %2</translation>
    </message>
    <message>
        <source>the item list changed</source>
        <translation>la liste des objets a changé</translation>
    </message>
    <message>
        <source>the spell list changed</source>
        <translation>la liste des sorts a changé</translation>
    </message>
    <message>
        <source>%1 changed on disk; the values shown are the same</source>
        <translation>%1 a changé sur le disque&#xa0;; les valeurs affichées sont les mêmes</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 changed on disk: %2</source>
        <translation>%1 a changé sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was deleted or renamed on disk.</source>
        <translation>%1 a été supprimé ou renommé sur le disque.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a save state now; another program may be writing it.</source>
        <translation>%1 ne peut pas être lu comme une sauvegarde pour le moment&#xa0;; un autre programme est peut-être en train de l’écrire.</translation>
    </message>
    <message>
        <source>Drop your changes and load %1 as it is on disk?</source>
        <translation>Abandonner vos modifications et charger %1 tel qu’il est sur le disque&#xa0;?</translation>
    </message>
    <message>
        <source>Reloaded %1; it had not changed on disk.</source>
        <translation>%1 rechargé&#xa0;; il n’avait pas changé sur le disque.</translation>
    </message>
</context>
<context>
    <name>EntryWords</name>
    <message>
        <source>N. Items</source>
        <translation>Objets de type N</translation>
    </message>
    <message>
        <source>Weapons</source>
        <translation>Armes</translation>
    </message>
    <message>
        <source>Helms</source>
        <translation>Casques</translation>
    </message>
    <message>
        <source>Armors</source>
        <translation>Armures</translation>
    </message>
    <message>
        <source>Shields</source>
        <translation>Boucliers</translation>
    </message>
    <message>
        <source>Misc. items</source>
        <translation>Objets divers</translation>
    </message>
    <message>
        <source>Jades</source>
        <translation>Jades</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>N. Item %1</source>
        <translation>Objet de type N %1</translation>
    </message>
    <message>
        <source>Weapon %1</source>
        <translation>Arme %1</translation>
    </message>
    <message>
        <source>Helm %1</source>
        <translation>Casque %1</translation>
    </message>
    <message>
        <source>Armor %1</source>
        <translation>Armure %1</translation>
    </message>
    <message>
        <source>Shield %1</source>
        <translation>Bouclier %1</translation>
    </message>
    <message>
        <source>Misc. item %1</source>
        <translation>Objet divers %1</translation>
    </message>
    <message>
        <source>Jade %1</source>
        <translation>Jade %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Clé %1</translation>
    </message>
    <message>
        <source>Free slot</source>
        <translation>Emplacement libre</translation>
    </message>
    <message>
        <source>Unknown (id %1, kind %2)</source>
        <translation>Inconnu (id %1, type %2)</translation>
    </message>
    <message>
        <source>Slot %1: %2</source>
        <translation>Emplacement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Every missing item of this kind</source>
        <translation>Tous les objets manquants de ce type</translation>
    </message>
    <message>
        <source>Unknown spell (id %1)</source>
        <translation>Sort inconnu (id %1)</translation>
    </message>
    <message>
        <source>Spell %1, again</source>
        <translation>Sort %1, de nouveau</translation>
    </message>
    <message>
        <source>Spell %1</source>
        <translation>Sort %1</translation>
    </message>
    <message>
        <source>The spell count byte says %1; the list holds %2. A save keeps it until you change the list.</source>
        <translation>L’octet du nombre de sorts indique %1&#xa0;; la liste en contient %2. Un enregistrement le garde tant que vous ne changez pas la liste.</translation>
    </message>
    <message>
        <source>The file holds free slots between items. A save keeps the list as it is until you edit it.</source>
        <translation>Le fichier a des emplacements libres entre les objets. Un enregistrement garde la liste telle quelle tant que vous ne la modifiez pas.</translation>
    </message>
    <message>
        <source>The item list of %1 is packed now: its items from the first slot on, then the free slots.</source>
        <translation>La liste d’objets de %1 est maintenant tassée&#xa0;: ses objets à partir du premier emplacement, puis les emplacements libres.</translation>
    </message>
    <message>
        <source>&quot;Have all Spells&quot; is ticked: a save writes all 13 spells. Untick it to change the list.</source>
        <translation>«&#xa0;Tous les sorts&#xa0;» est coché&#xa0;: un enregistrement écrit les 13 sorts. Décochez-le pour changer la liste.</translation>
    </message>
    <message>
        <source>A ticked &quot;Have all&quot; item box replaces this list with the one shown when you save. Untick it to edit the list entry by entry.</source>
        <translation>Une case «&#xa0;Tous les …&#xa0;» cochée pour les objets remplace cette liste par celle affichée à l’enregistrement. Décochez-la pour modifier la liste entrée par entrée.</translation>
    </message>
    <message>
        <source>The item list is full: it holds %1 items. Remove one to add another.</source>
        <translation>La liste d’objets est pleine&#xa0;: elle contient %1 objets. Retirez-en un pour en ajouter un autre.</translation>
    </message>
    <message>
        <source>No such item: the game has no item of that kind and id.</source>
        <translation>Cet objet n’existe pas&#xa0;: le jeu n’a aucun objet de ce type et de cet id.</translation>
    </message>
    <message>
        <source>Every item of that kind is in the list already.</source>
        <translation>Tous les objets de ce type sont déjà dans la liste.</translation>
    </message>
    <message>
        <source>The spell list is full: it holds %1 spells. Forget one to learn another.</source>
        <translation>La liste de sorts est pleine&#xa0;: elle contient %1 sorts. Oubliez-en un pour en apprendre un autre.</translation>
    </message>
    <message>
        <source>No such spell: spells are %1 to %2.</source>
        <translation>Ce sort n’existe pas&#xa0;: les sorts vont de %1 à %2.</translation>
    </message>
    <message>
        <source>That spell is in the list already.</source>
        <translation>Ce sort est déjà dans la liste.</translation>
    </message>
    <message>
        <source>The lists in the file are not known since the last command. Load the file again to edit them.</source>
        <translation>Les listes du fichier ne sont plus connues depuis la dernière commande. Rechargez le fichier pour les modifier.</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not examine &quot;%1&quot;: %2.</source>
        <translation>Impossible d’obtenir les informations sur «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.</source>
        <translation>Impossible d’écrire dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot; to disk: %2.</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;» sur le disque&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not close &quot;%1&quot;: %2.</source>
        <translation>Impossible de fermer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ended early: it has no byte at position %2.</source>
        <translation>«&#xa0;%1&#xa0;» se termine trop tôt&#xa0;: il n’y a pas d’octet à la position %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it cannot be a save state.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire et ne peut donc pas être une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced by another file while it was being saved.</source>
        <translation>«&#xa0;%1&#xa0;» a été remplacé par un autre fichier pendant l’enregistrement.</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <translation>une espace insécable</translation>
    </message>
    <message>
        <source>a narrow no-break space</source>
        <translation>une espace fine insécable</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Left hit points must be a number from -32768 to 65535, and &quot;%1&quot; is not.</source>
        <translation>Les points de vie de gauche doivent être compris entre -32768 et 65535, et «&#xa0;%1&#xa0;» n’est pas dans cet intervalle.</translation>
    </message>
    <message>
        <source>Right hit points must be a number from -32768 to 65535, and &quot;%1&quot; is not.</source>
        <translation>Les points de vie de droite doivent être compris entre -32768 et 65535, et «&#xa0;%1&#xa0;» n’est pas dans cet intervalle.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Every part of this save had been written and flushed to disk.</source>
        <translation>Toutes les parties de cet enregistrement avaient été écrites et enregistrées sur le disque.</translation>
    </message>
    <message>
        <source>%1 had been written and flushed to disk, into the file that was at that name before.</source>
        <translation>Écrit et enregistré sur le disque, dans le fichier qui portait ce nom auparavant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 had been written and flushed to disk.</source>
        <translation>Écrit et enregistré sur le disque&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 had been written, but may not be in the file.</source>
        <translation>Écrit, mais peut-être absent du fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 had not been written.</source>
        <translation>Non écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>l’or</translation>
    </message>
    <message>
        <source>the spell count</source>
        <translation>le nombre de sorts</translation>
    </message>
    <message>
        <source>the spell list</source>
        <translation>la liste des sorts</translation>
    </message>
    <message>
        <source>the item list</source>
        <translation>la liste d’objets</translation>
    </message>
    <message>
        <source>the left hit points</source>
        <translation>les points de vie de gauche</translation>
    </message>
    <message>
        <source>the right hit points</source>
        <translation>les points de vie de droite</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer the file that was saved: another file has been put at that name since.</source>
        <translation>«&#xa0;%1&#xa0;» n’est plus le fichier qui a été enregistré&#xa0;: un autre fichier a été placé sous ce nom depuis.</translation>
    </message>
    <message>
        <source>Could not undo the save of &quot;%1&quot;: the file has changed since the save, by another program: undoing would overwrite that change.</source>
        <translation>Impossible d’annuler l’enregistrement de «&#xa0;%1&#xa0;»&#xa0;: un autre programme a modifié le fichier depuis l’enregistrement, et l’annulation écraserait cette modification.</translation>
    </message>
    <message>
        <source>Nothing was put back.</source>
        <translation>Rien n’a été remis en place.</translation>
    </message>
    <message>
        <source>Every part of the save had been put back and flushed to disk.</source>
        <translation>Toutes les parties de l’enregistrement avaient été remises en place et enregistrées sur le disque.</translation>
    </message>
    <message>
        <source>%1 had been put back and flushed to disk, into the file that was at that name before.</source>
        <translation>Remis en place et enregistré sur le disque, dans le fichier qui portait ce nom auparavant&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 had been put back and flushed to disk.</source>
        <translation>Remis en place et enregistré sur le disque&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 had been put back, but may not be in the file.</source>
        <translation>Remis en place, mais peut-être absent du fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 had not been put back.</source>
        <translation>Non remis en place&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The save&apos;s bytes for %1 are no longer there.</source>
        <translation>Les octets enregistrés pour %1 ne sont plus dans le fichier.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; while it was being saved, after the editor last looked at it.</source>
        <translation>Un autre programme a modifié «&#xa0;%1&#xa0;» pendant l’enregistrement, après le dernier regard de l’éditeur sur le fichier.</translation>
    </message>
    <message>
        <source>The save stopped before writing over its change to %1.</source>
        <translation>L’enregistrement s’est arrêté avant d’écraser cette modification (%1).</translation>
    </message>
    <message>
        <source>Another program wrote into &quot;%1&quot; while it was being saved.</source>
        <translation>Un autre programme a écrit dans «&#xa0;%1&#xa0;» pendant l’enregistrement.</translation>
    </message>
    <message>
        <source>Another program wrote into &quot;%1&quot; while the save was being undone.</source>
        <translation>Un autre programme a écrit dans «&#xa0;%1&#xa0;» pendant l’annulation de l’enregistrement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted while it was being saved.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé pendant l’enregistrement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted while the save was being undone.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé pendant l’annulation de l’enregistrement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is being written by another program: it held other values at each of three reads. Try again once it is done.</source>
        <translation>«&#xa0;%1&#xa0;» est en cours d’écriture par un autre programme&#xa0;: il contenait d’autres valeurs à chacune de trois lectures. Réessayez une fois qu’il aura terminé.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: /proc is not mounted, and the editor opens a file it has looked at only through /proc, so that nothing put at the name meanwhile is opened.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: /proc n’est pas monté, et l’éditeur n’ouvre un fichier qu’il a examiné qu’en passant par /proc, afin de ne rien ouvrir qui aurait été placé sous ce nom entre-temps.</translation>
    </message>
    <message>
        <source>%1 was written, but another program has since written over it.</source>
        <translation>Écrit, mais un autre programme a écrit par-dessus depuis&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 were written, but another program has since written over them.</source>
        <translation>Écrit, mais un autre programme a écrit par-dessus depuis&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing of this save is in a file: what had been written went into the deleted file.</source>
        <translation>Rien de cet enregistrement n’est dans un fichier&#xa0;: ce qui avait été écrit est allé dans le fichier supprimé.</translation>
    </message>
    <message>
        <source>%1 was put back, but another program has since written over it.</source>
        <translation>Remis en place, mais un autre programme a écrit par-dessus depuis&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 were put back, but another program has since written over them.</source>
        <translation>Remis en place, mais un autre programme a écrit par-dessus depuis&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing of the undo is in a file: what had been put back went into the deleted file.</source>
        <translation>Rien de l’annulation n’est dans un fichier&#xa0;: ce qui avait été remis en place est allé dans le fichier supprimé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 was partly written: %n of its %2 bytes.</source>
        <translation>
            <numerusform>Partiellement écrit&#xa0;: %1 (%n octet sur %2).</numerusform>
            <numerusform>Partiellement écrit&#xa0;: %1 (%n octets sur %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 was partly put back: %n of its %2 bytes.</source>
        <translation>
            <numerusform>Partiellement remis en place&#xa0;: %1 (%n octet sur %2).</numerusform>
            <numerusform>Partiellement remis en place&#xa0;: %1 (%n octets sur %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is too short to be a save state: it has %n bytes, and a save state has at least %2.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» est trop court pour être une sauvegarde d’état&#xa0;: il fait %n octet, et une sauvegarde d’état en fait au moins %2.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» est trop court pour être une sauvegarde d’état&#xa0;: il fait %n octets, et une sauvegarde d’état en fait au moins %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes while it was being saved: another program is writing it.</source>
        <translation>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octet pendant l’enregistrement&#xa0;: un autre programme écrit dans ce fichier.</numerusform>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octets pendant l’enregistrement&#xa0;: un autre programme écrit dans ce fichier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes since it was saved: another program is writing it.</source>
        <translation>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octet depuis l’enregistrement&#xa0;: un autre programme écrit dans ce fichier.</numerusform>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octets depuis l’enregistrement&#xa0;: un autre programme écrit dans ce fichier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes while it was being saved: another program cut it shorter, and this save&apos;s own write of %3, which ends there, made it that long again.</source>
        <translation>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octet pendant l’enregistrement&#xa0;: un autre programme a raccourci le fichier, puis cet enregistrement l’a lui-même rallongé jusque-là en écrivant %3, une partie qui se termine précisément à cet endroit.</numerusform>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octets pendant l’enregistrement&#xa0;: un autre programme a raccourci le fichier, puis cet enregistrement l’a lui-même rallongé jusque-là en écrivant %3, une partie qui se termine précisément à cet endroit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The size of &quot;%1&quot; changed from %2 to %n bytes while the save was being undone: another program cut it shorter, and the undo&apos;s own write of %3, which ends there, made it that long again.</source>
        <translation>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octet pendant l’annulation de l’enregistrement&#xa0;: un autre programme a raccourci le fichier, puis l’annulation l’a elle-même rallongé jusque-là en remettant en place %3, une partie qui se termine précisément à cet endroit.</numerusform>
            <numerusform>La taille de «&#xa0;%1&#xa0;» est passée de %2 à %n octets pendant l’annulation de l’enregistrement&#xa0;: un autre programme a raccourci le fichier, puis l’annulation l’a elle-même rallongé jusque-là en remettant en place %3, une partie qui se termine précisément à cet endroit.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last two of a list</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>an earlier item of a list</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, so it cannot be a save state.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier et ne peut donc pas être une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>The save of &quot;%1&quot; is undone: every part was put back and flushed to disk, but closing the file afterwards failed: %2.</source>
        <translation>L’enregistrement de «&#xa0;%1&#xa0;» est annulé&#xa0;: toutes les parties ont été remises en place et enregistrées sur le disque, mais la fermeture du fichier a ensuite échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is saved: every part was written and flushed to disk, but closing it afterwards failed: %2.</source>
        <translation>«&#xa0;%1&#xa0;» est enregistré&#xa0;: toutes les parties ont été écrites et enregistrées sur le disque, mais sa fermeture a ensuite échoué&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 were partly written: %n of their %2 bytes.</source>
        <translation>
            <numerusform>Partiellement écrit&#xa0;: %1 (%n octet sur %2).</numerusform>
            <numerusform>Partiellement écrit&#xa0;: %1 (%n octets sur %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 were partly put back: %n of their %2 bytes.</source>
        <translation>
            <numerusform>Partiellement remis en place&#xa0;: %1 (%n octet sur %2).</numerusform>
            <numerusform>Partiellement remis en place&#xa0;: %1 (%n octets sur %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Gold must be a number from %1 to %2 (a fraction is rounded to a whole number), and &quot;%3&quot; is not one.</source>
        <extracomment>%1 and %2 the least and the greatest gold, %3 the refused text</extracomment>
        <translation>L’or doit être un nombre compris entre %1 et %2 (un nombre décimal est arrondi à l’entier le plus proche), et «&#xa0;%3&#xa0;» n’en est pas un.</translation>
    </message>
    <message>
        <source>Use &quot;%1&quot; before a fraction.</source>
        <extracomment>%1 the decimal separator</extracomment>
        <translation>La partie décimale suit «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Use &quot;%1&quot; before a fraction and %2 between groups of digits.</source>
        <extracomment>%1 the decimal separator, %2 the group separators, each quoted or named (&quot;a no-break space&quot;), joined by &quot; or &quot;</extracomment>
        <translation>La partie décimale suit «&#xa0;%1&#xa0;», et les groupes de chiffres sont séparés par %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened for writing: it is read-only (%2).</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;» en écriture&#xa0;: le fichier est en lecture seule (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened for writing: it is on a read-only file system.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;» en écriture&#xa0;: le fichier se trouve sur un système de fichiers en lecture seule.</translation>
    </message>
</context>
<context>
    <name>FillWords</name>
    <message numerus="yes">
        <source>Replaces the whole item list with all N. Items: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par tous les objets de type N&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par tous les objets de type N&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Weapons: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par toutes les armes&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par toutes les armes&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Helms: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par tous les casques&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par tous les casques&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Armors: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par toutes les armures&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par toutes les armures&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Shields: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par tous les boucliers&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par tous les boucliers&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Misc. &amp; Jades: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par tous les objets divers &amp; jades&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par tous les objets divers &amp; jades&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaces the whole item list with all Keys: %n of its %1 slots.</source>
        <translation>
            <numerusform>Remplace toute la liste d’objets par toutes les clés&#xa0;: %n emplacement occupé sur %1.</numerusform>
            <numerusform>Remplace toute la liste d’objets par toutes les clés&#xa0;: %n emplacements occupés sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of several ticked item boxes only the last in save order stays: N. Items, Weapons, Helms, Armors, Shields, Misc. &amp; Jades, Keys.</source>
        <translation>Si plusieurs cases d’objets sont cochées, seule compte la dernière dans l’ordre d’enregistrement&#xa0;: objets de type N, armes, casques, armures, boucliers, objets divers &amp; jades, clés.</translation>
    </message>
    <message>
        <source>Sets the spell list to every spell: a count of %1 and the spells %2 to %3. The item list stays as it is.</source>
        <translation>Remplit la liste des sorts avec tous les sorts&#xa0;: nombre de sorts %1, sorts %2 à %3. La liste d’objets reste inchangée.</translation>
    </message>
</context>
<context>
    <name>InventoryWords</name>
    <message>
        <source>N. Items: %1</source>
        <translation>Objets de type N&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weapons: %1</source>
        <translation>Armes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Helms: %1</source>
        <translation>Casques&#xa0;: %1</translation>
    </message>
    <message>
        <source>Armors: %1</source>
        <translation>Armures&#xa0;: %1</translation>
    </message>
    <message>
        <source>Shields: %1</source>
        <translation>Boucliers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Misc. &amp; Jades: %1</source>
        <translation>Objets divers &amp; jades&#xa0;: %1</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Clés&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n N. Items</source>
        <translation>
            <numerusform>%n objet de type N</numerusform>
            <numerusform>%n objets de type N</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Weapons</source>
        <translation>
            <numerusform>%n arme</numerusform>
            <numerusform>%n armes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Helms</source>
        <translation>
            <numerusform>%n casque</numerusform>
            <numerusform>%n casques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Armors</source>
        <translation>
            <numerusform>%n armure</numerusform>
            <numerusform>%n armures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Shields</source>
        <translation>
            <numerusform>%n bouclier</numerusform>
            <numerusform>%n boucliers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Misc. &amp; Jades</source>
        <translation>
            <numerusform>%n objet divers &amp; jades</numerusform>
            <numerusform>%n objets divers &amp; jades</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Keys</source>
        <translation>
            <numerusform>%n clé</numerusform>
            <numerusform>%n clés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown pairs</source>
        <translation>
            <numerusform>%n paire inconnue</numerusform>
            <numerusform>%n paires inconnues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n free slots</source>
        <translation>
            <numerusform>%n emplacement libre</numerusform>
            <numerusform>%n emplacements libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown pairs: %1</source>
        <translation>Paires inconnues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Free slots: %1</source>
        <translation>Emplacements libres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spells: %1, more than the %2 the list holds</source>
        <translation>Sorts&#xa0;: %1, plus que les %2 que contient la liste</translation>
    </message>
    <message>
        <source>Spells: %1 of %2</source>
        <translation>Sorts&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>After the save: %1; spells: %2, more than the %3 the list holds</source>
        <translation>Après l’enregistrement&#xa0;: %1&#xa0;; sorts&#xa0;: %2, plus que les %3 que contient la liste</translation>
    </message>
    <message>
        <source>After the save: %1; spells: %2 of %3</source>
        <translation>Après l’enregistrement&#xa0;: %1&#xa0;; sorts&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>The save replaces %1</source>
        <translation>L’enregistrement remplace %1</translation>
    </message>
    <message numerus="yes">
        <source>replaced %1; Undo Save takes them back</source>
        <translation>
            <numerusform>remplacement de %1&#xa0;; «&#xa0;Annuler l’enregistrement&#xa0;» annule ce remplacement</numerusform>
            <numerusform>remplacement de %1&#xa0;; «&#xa0;Annuler l’enregistrement&#xa0;» les rétablit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>%1 fewer</source>
        <translation>%1 de moins</translation>
    </message>
    <message numerus="yes">
        <source>%n spells</source>
        <translation>
            <numerusform>%n sort</numerusform>
            <numerusform>%n sorts</numerusform>
        </translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Lien symbolique</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Afficher l’aide, y compris les options génériques de Qt.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Save writes your values into the file you opened. The browser writes a copy of the file and puts it in place of the original, so each save is all or nothing; another name for the same file (a hard link) keeps the old content.</source>
        <translation>Enregistrer écrit vos valeurs dans le fichier ouvert. Le navigateur écrit une copie du fichier et la met à la place de l’original&#xa0;: chaque enregistrement se fait en entier ou pas du tout&#xa0;; un autre nom du même fichier (un lien physique) garde l’ancien contenu.</translation>
    </message>
    <message>
        <source>This browser cannot write into a file it opened: Save downloads the edited file under the same name, to put in place of the original. Undo Save needs a browser that writes into the file (Chromium, Chrome or Edge).</source>
        <translation>Ce navigateur ne peut pas écrire dans un fichier qu’il a ouvert&#xa0;: Enregistrer télécharge le fichier modifié sous le même nom, à mettre à la place de l’original. «&#xa0;Annuler l’enregistrement&#xa0;» nécessite un navigateur qui écrit dans le fichier (Chromium, Chrome ou Edge).</translation>
    </message>
    <message>
        <source>The file never leaves this page: it is read and written here, on this computer.</source>
        <translation>Le fichier ne quitte jamais cette page&#xa0;: il est lu et écrit ici, sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Undo Save needs a browser that writes into the file it opened (Chromium, Chrome or Edge). Here Save downloads a copy instead.</source>
        <translation>«&#xa0;Annuler l’enregistrement&#xa0;» nécessite un navigateur qui écrit dans le fichier qu’il a ouvert (Chromium, Chrome ou Edge). Ici, Enregistrer télécharge une copie à la place.</translation>
    </message>
    <message>
        <source>the browser was not given permission to write it</source>
        <translation>le navigateur n’a pas reçu la permission d’y écrire</translation>
    </message>
    <message>
        <source>The command failed: %1</source>
        <translation>La commande a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Inventory in the file</source>
        <translation>Inventaire dans le fichier</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Have all N. Items</source>
        <translation>Tous les objets de type N</translation>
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
        <translation>Tous les objets divers &amp;&amp; jades</translation>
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
        <translation>Éditeur de sauvegardes d’état de Tolvrane</translation>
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
        <translation>Programmé par&#xa0;: </translation>
    </message>
    <message>
        <source>Offsets by: </source>
        <translation>Positions trouvées par&#xa0;: </translation>
    </message>
    <message>
        <source>Bugtestor: </source>
        <translation>Testé par&#xa0;: </translation>
    </message>
    <message>
        <source>About Tolvrane Editor</source>
        <translation>À propos de l’éditeur Tolvrane</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications apportées à %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo &amp;Save</source>
        <translation>Annuler l’&amp;enregistrement</translation>
    </message>
    <message>
        <source>Puts back the bytes the last save replaced in the file. Works once, for the last save only, and only while no other program has changed those bytes.</source>
        <translation>Remet dans le fichier les octets que le dernier enregistrement a remplacés. Ne fonctionne qu’une fois, pour le dernier enregistrement seulement, et tant qu’aucun autre programme n’a modifié ces octets.</translation>
    </message>
    <message>
        <source>%1 no longer exists.</source>
        <translation>%1 n’existe plus.</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; may have bytes that are not text (shown as �), so the editor cannot be sure that it would open that very file. Nothing was loaded. Rename the file, or give its name on the command line.</source>
        <translation>Le nom de «&#xa0;%1&#xa0;» contient peut-être des octets qui ne sont pas du texte (affichés sous la forme �)&#xa0;: l’éditeur ne peut donc pas être sûr d’ouvrir ce fichier-là. Rien n’a été chargé. Renommez le fichier ou indiquez son nom sur la ligne de commande.</translation>
    </message>
    <message>
        <source>Load a save state: Ctrl+O</source>
        <translation>Charger une sauvegarde d’état&#xa0;: Ctrl+O</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;Item list</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>A&amp;dd…</source>
        <translation>A&amp;jouter…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>S&amp;pell list</source>
        <translation>&amp;Sorts</translation>
    </message>
    <message>
        <source>Lear&amp;n…</source>
        <translation>Appre&amp;ndre…</translation>
    </message>
    <message>
        <source>F&amp;orget</source>
        <translation>O&amp;ublier</translation>
    </message>
    <message>
        <source>Add an item</source>
        <translation>Ajouter un objet</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Learn a spell</source>
        <translation>Apprendre un sort</translation>
    </message>
    <message>
        <source>Spell:</source>
        <translation>Sort&#xa0;:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Keep my values</source>
        <translation>Garder mes valeurs</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
</context>
</TS>
