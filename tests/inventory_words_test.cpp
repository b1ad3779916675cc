// The inventory's words in English, and in German and French through the translations of the
// editor's .ts files, read here as Qt's lookup reads the files it builds from them; and the names
// of the fills, which the inventory shares with the status line and the tool tips.

#include "state/words/inventory_words.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "item_counts.h"
#include "state/words/command_words.h"
#include "state/words/fill_words.h"

namespace Process {
namespace {

using testing::Counts;
using enum testing::Kind;

// The folder of the .ts files, found from the folder the test runs in: the builds lie inside the
// source tree.
[[nodiscard]] std::filesystem::path TranslationsFolder() {
    // Climbs one parent at a time from the working folder, so the test finds the translations
    // whichever build folder inside the source tree it runs from.
    for (std::filesystem::path folder = std::filesystem::current_path();;
         folder = folder.parent_path()) {
        // Only the German file is looked for, and the folder that holds it serves every language.
        if (std::filesystem::exists(folder / "app/translations/tolvrane_de.ts")) {
            return folder / "app/translations";
        }
        // The root is its own parent, so without this check the loop would never end. ADD_FAILURE
        // marks the test failed but goes on, and the caller then builds its file path on an empty
        // folder.
        if (folder == folder.parent_path()) {
            ADD_FAILURE() << "no app/translations above " << std::filesystem::current_path();
            return {};
        }
    }
}

// Turns the XML entities of a .ts file back into characters; &#xa0; becomes the no-break space
// that the French texts put before colons.
[[nodiscard]] std::string Unescaped(std::string text) {
    // &amp; comes last, so an escaped entity such as "&amp;lt;" becomes "&lt;" and is not turned
    // further into "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"},   {"&gt;", ">"},        {"&quot;", "\""},
        {"&apos;", "'"}, {"&#xa0;", "\u00A0"}, {"&amp;", "&"},
    };
    for (const auto& [entity, character] : entities) {
        // The next search starts after the inserted character, so replaced text is not scanned
        // again: "&amp;amp;" becomes "&amp;" and stays so.
        for (auto at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + std::string_view(character).size())) {
            text.replace(at, std::string_view(entity).size(), character);
        }
    }
    return text;
}

// The text between the first `open` and the following `close` from `from` on, and where it ends.
[[nodiscard]] std::pair<std::string, std::size_t> Between(const std::string& xml,
                                                          const std::string& open,
                                                          const std::string& close,
                                                          std::size_t from = 0) {
    // The search for `close` starts after `open`. If `close` is missing, substr runs to the end of
    // the text and the returned end is npos, which stops the callers' loops.
    const auto begin = xml.find(open, from);
    if (begin == std::string::npos) {
        return {{}, std::string::npos};
    }
    const auto end = xml.find(close, begin + open.size());
    return {xml.substr(begin + open.size(), end - begin - open.size()), end};
}

// The finished translations of one context of a .ts file: each source with its forms, one for a
// text without plural forms.
[[nodiscard]] std::map<std::string, std::vector<std::string>> Translations(
    const std::string& language, const std::string& context) {
    std::ifstream file(TranslationsFolder() / ("tolvrane_" + language + ".ts"));
    std::stringstream read;
    read << file.rdbuf();
    const std::string body =
        Between(read.str(), "<name>" + context + "</name>", "</context>").first;
    std::map<std::string, std::vector<std::string>> found;
    // "<message" has no closing bracket so that it matches tags with attributes, such as those of
    // plural messages. Each next search starts at the end of the previous message.
    for (auto [message, end] = Between(body, "<message", "</message>"); end != std::string::npos;
         std::tie(message, end) = Between(body, "<message", "</message>", end)) {
        // The part after "<translation" starts with ">" for a finished translation and with an
        // attribute for any other.
        const std::string translation = Between(message, "<translation", "</translation>").first;
        if (translation.starts_with(" type=")) {
            continue;  // unfinished, which the built translations leave out
        }
        std::vector<std::string> forms;
        // Plural messages hold one numerusform per form, in the order the language's plural rule
        // numbers them.
        for (auto [form, at] = Between(translation, "<numerusform>", "</numerusform>");
             at != std::string::npos;
             std::tie(form, at) = Between(translation, "<numerusform>", "</numerusform>", at)) {
            forms.push_back(Unescaped(form));
        }
        if (forms.empty()) {
            // Without numerus forms, everything after the first '>' (the rest of the opening tag)
            // is the text.
            forms.push_back(Unescaped(translation.substr(translation.find('>') + 1)));
        }
        // Keys are the unescaped sources, as the code passes them; a source that appears twice
        // keeps its last forms.
        found[Unescaped(Between(message, "<source>", "</source>").first)] = forms;
    }
    return found;
}

// A lookup in the .ts file of `language` as Qt's translate() does it: the source itself without a
// translation, the form the language's plural rule picks for `n`, and `n` in place of %n.
[[nodiscard]] Translate FromTsFile(const std::string& language,
                                   const std::string& known = "InventoryWords") {
    // The file is read once, when the lookup is made, and the lambda keeps its own copy of the
    // map.
    return [language, known, found = Translations(language, known)](const char* context,
                                                                    const char* source, int n) {
        // The context string is compared by content, so a words class that asks in another context
        // fails the test.
        EXPECT_EQ(context, known);
        const auto entry = found.find(source);
        if (entry == found.end()) {
            return std::string(source);
        }
        // In French 0 and 1 are singular, elsewhere only 1: French n = 0 takes form 0 ("0
        // emplacement libre"), German n = 0 takes form 1 ("0 freie Plätze").
        const bool singular = language == "fr" ? n <= 1 : n == 1;
        // A negative n means the text carries no count, so it takes the first form and keeps any
        // %n.
        std::string text =
            n >= 0 && !singular && entry->second.size() > 1 ? entry->second[1] : entry->second[0];
        // Each search restarts from the start; the written digits never hold "%n", so the loop
        // ends.
        for (auto at = text.find("%n"); n >= 0 && at != std::string::npos; at = text.find("%n")) {
            text.replace(at, 2, std::to_string(n));
        }
        return text;
    };
}

// Five N. Items, three Weapons, an unknown pair, 39 free slots and seven spells.
const Inventory kHeld{Counts({{NItems, 5}, {Weapons, 3}}, 1), 39, 7};
// One of each kind, of the unknown pairs and of the free slots, and more spells than the list has.
const Inventory kOneOfEach{Counts({{NItems, 1},
                                   {Weapons, 1},
                                   {Helms, 1},
                                   {Armors, 1},
                                   {Shields, 1},
                                   {MiscAndJades, 1},
                                   {Keys, 1}},
                                  1),
                           1, 20};
// Thirteen spells fill the list exactly, 255 go past it, and 0 free slots checks the plural for
// zero.
const Inventory kWeaponsAfter{Counts({{Weapons, 18}}), 30, 13};
const Inventory kMiscAfter{Counts({{MiscAndJades, 13}}), 35, 5};
const Inventory kKeysAfter{Counts({{Keys, 48}}), 0, 255};
// Two kinds only, so they are joined by "and" alone.
const ItemCounts kReplaced = Counts({{NItems, 5}, {Weapons, 3}});
// Three parts, joined by a comma and then "and".
const ItemCounts kReplacedThree = Counts({{NItems, 1}, {Weapons, 3}}, 1);
// A single item, for which the Replaced texts below switch to their singular wording.
const ItemCounts kReplacedOne = Counts({{MiscAndJades, 1}});
// Unknown pairs alone, two of them for the plural.
const ItemCounts kReplacedUnknown = Counts({}, 2);

// An empty translate yields the English source texts, as the English cases expect.
struct Language {
    const char* name;
    Translate translate;
};

// Lines gives ten lines in a fixed order: the seven kinds in box order, even at 0, then unknown
// pairs, free slots and spells.
TEST(InventoryWordsTest, OneLinePerKindThenUnknownFreeAndSpells) {
    struct Case {
        Language language;
        std::vector<std::string> held;
        std::vector<std::string> oneOfEach;
    };
    const Case cases[] = {
        {{"English", {}},
         {"N. Items: 5", "Weapons: 3", "Helms: 0", "Armors: 0", "Shields: 0", "Misc. & Jades: 0",
          "Keys: 0", "Unknown pairs: 1", "Free slots: 39", "Spells: 7 of 13"},
         {"N. Items: 1", "Weapons: 1", "Helms: 1", "Armors: 1", "Shields: 1", "Misc. & Jades: 1",
          "Keys: 1", "Unknown pairs: 1", "Free slots: 1",
          "Spells: 20, more than the 13 the list holds"}},
        {{"German", FromTsFile("de")},
         {"N.-Gegenstände: 5", "Waffen: 3", "Helme: 0", "Rüstungen: 0", "Schilde: 0",
          "Jaden & Sonstiges: 0", "Schlüssel: 0", "Unbekannte Paare: 1", "Freie Plätze: 39",
          "Zauber: 7 von 13"},
         {"N.-Gegenstände: 1", "Waffen: 1", "Helme: 1", "Rüstungen: 1", "Schilde: 1",
          "Jaden & Sonstiges: 1", "Schlüssel: 1", "Unbekannte Paare: 1", "Freie Plätze: 1",
          "Zauber: 20, mehr als die 13, die die Liste fasst"}},
        {{"French", FromTsFile("fr")},
         {"Objets de type N\u00A0: 5", "Armes\u00A0: 3", "Casques\u00A0: 0", "Armures\u00A0: 0",
          "Boucliers\u00A0: 0", "Objets divers & jades\u00A0: 0", "Clés\u00A0: 0",
          "Paires inconnues\u00A0: 1", "Emplacements libres\u00A0: 39", "Sorts\u00A0: 7 sur 13"},
         {"Objets de type N\u00A0: 1", "Armes\u00A0: 1", "Casques\u00A0: 1", "Armures\u00A0: 1",
          "Boucliers\u00A0: 1", "Objets divers & jades\u00A0: 1", "Clés\u00A0: 1",
          "Paires inconnues\u00A0: 1", "Emplacements libres\u00A0: 1",
          "Sorts\u00A0: 20, plus que les 13 que contient la liste"}},
    };
    // Each language gets its own InventoryWords built on its lookup.
    for (const Case& c : cases) {
        const InventoryWords words(c.language.translate);
        EXPECT_EQ(words.Lines(kHeld), c.held) << c.language.name;
        EXPECT_EQ(words.Lines(kOneOfEach), c.oneOfEach) << c.language.name;
    }
}

// After names only the kinds held, each with the singular or plural noun its count needs ("1
// Weapon", "3 Weapons").
TEST(InventoryWordsTest, WhatTheSaveLeavesCountsEachKindHeldAndTheFreeSlots) {
    struct Case {
        Language language;
        std::string weapons;
        std::string misc;
        std::string keys;
        std::string held;
        std::string oneOfEach;
    };
    const Case cases[] = {
        {{"English", {}},
         "After the save: 18 Weapons, 30 free slots; spells: 13 of 13",
         "After the save: 13 Misc. & Jades, 35 free slots; spells: 5 of 13",
         "After the save: 48 Keys, 0 free slots; spells: 255, more than the 13 the list holds",
         "After the save: 5 N. Items, 3 Weapons, 1 unknown pair, 39 free slots; spells: 7 of 13",
         "After the save: 1 N. Item, 1 Weapon, 1 Helm, 1 Armor, 1 Shield, 1 Misc. & Jades, 1 "
         "Key, 1 unknown pair, 1 free slot; spells: 20, more than the 13 the list holds"},
        {{"German", FromTsFile("de")},
         "Nach dem Speichern: 18 Waffen, 30 freie Plätze; Zauber: 13 von 13",
         "Nach dem Speichern: 13 Jaden & Sonstiges, 35 freie Plätze; Zauber: 5 von 13",
         "Nach dem Speichern: 48 Schlüssel, 0 freie Plätze; Zauber: 255, mehr als die 13, die die "
         "Liste fasst",
         "Nach dem Speichern: 5 N.-Gegenstände, 3 Waffen, 1 unbekanntes Paar, 39 freie Plätze; "
         "Zauber: 7 von 13",
         "Nach dem Speichern: 1 N.-Gegenstand, 1 Waffe, 1 Helm, 1 Rüstung, 1 Schild, 1 Jaden & "
         "Sonstiges, 1 Schlüssel, 1 unbekanntes Paar, 1 freier Platz; Zauber: 20, mehr als die 13, "
         "die die Liste fasst"},
        {{"French", FromTsFile("fr")},
         "Après l’enregistrement\u00A0: 18 armes, 30 emplacements libres\u00A0; sorts\u00A0: 13 "
         "sur 13",
         "Après l’enregistrement\u00A0: 13 objets divers & jades, 35 emplacements "
         "libres\u00A0; sorts\u00A0: 5 sur 13",
         "Après l’enregistrement\u00A0: 48 clés, 0 emplacement libre\u00A0; sorts\u00A0: 255, plus "
         "que les 13 que contient la liste",
         "Après l’enregistrement\u00A0: 5 objets de type N, 3 armes, 1 paire inconnue, 39 "
         "emplacements libres\u00A0; sorts\u00A0: 7 sur 13",
         "Après l’enregistrement\u00A0: 1 objet de type N, 1 arme, 1 casque, 1 armure, 1 "
         "bouclier, 1 objet divers & jades, 1 clé, 1 paire inconnue, 1 emplacement libre\u00A0; "
         "sorts\u00A0: 20, plus que les 13 que contient la liste"},
    };
    for (const Case& c : cases) {
        const InventoryWords words(c.language.translate);
        EXPECT_EQ(words.After(kWeaponsAfter), c.weapons) << c.language.name;
        EXPECT_EQ(words.After(kMiscAfter), c.misc) << c.language.name;
        EXPECT_EQ(words.After(kKeysAfter), c.keys) << c.language.name;
        EXPECT_EQ(words.After(kHeld), c.held) << c.language.name;
        EXPECT_EQ(words.After(kOneOfEach), c.oneOfEach) << c.language.name;
    }
}

// Replaces is the warning before a save and Replaced the report after it.
TEST(InventoryWordsTest, WhatTheSaveReplacesBeforeAndAfterIt) {
    struct Case {
        Language language;
        std::vector<std::string> replaces;  // for kReplaced, kReplacedThree, kReplacedOne, unknown
        std::vector<std::string> replaced;
    };
    const Case cases[] = {
        {{"English", {}},
         {"The save replaces 5 N. Items and 3 Weapons",
          "The save replaces 1 N. Item, 3 Weapons and 1 unknown pair",
          "The save replaces 1 Misc. & Jades", "The save replaces 2 unknown pairs"},
         {"replaced 5 N. Items and 3 Weapons; Undo Save takes them back",
          "replaced 1 N. Item, 3 Weapons and 1 unknown pair; Undo Save takes them back",
          "replaced 1 Misc. & Jades; Undo Save takes it back",
          "replaced 2 unknown pairs; Undo Save takes them back"}},
        {{"German", FromTsFile("de")},
         {"Das Speichern ersetzt 5 N.-Gegenstände und 3 Waffen",
          "Das Speichern ersetzt 1 N.-Gegenstand, 3 Waffen und 1 unbekanntes Paar",
          "Das Speichern ersetzt 1 Jaden & Sonstiges", "Das Speichern ersetzt 2 unbekannte Paare"},
         {"5 N.-Gegenstände und 3 Waffen ersetzt; „Speichern rückgängig machen“ holt sie zurück",
          "1 N.-Gegenstand, 3 Waffen und 1 unbekanntes Paar ersetzt; „Speichern rückgängig "
          "machen“ holt sie zurück",
          "1 Jaden & Sonstiges ersetzt; „Speichern rückgängig machen“ stellt das "
          "Ersetzte wieder her",
          "2 unbekannte Paare ersetzt; „Speichern rückgängig machen“ holt sie zurück"}},
        {{"French", FromTsFile("fr")},
         {"L’enregistrement remplace 5 objets de type N et 3 armes",
          "L’enregistrement remplace 1 objet de type N, 3 armes et 1 paire inconnue",
          "L’enregistrement remplace 1 objet divers & jades",
          "L’enregistrement remplace 2 paires inconnues"},
         {"remplacement de 5 objets de type N et 3 armes\u00A0; «\u00A0Annuler "
          "l’enregistrement\u00A0» les rétablit",
          "remplacement de 1 objet de type N, 3 armes et 1 paire inconnue\u00A0; «\u00A0Annuler "
          "l’enregistrement\u00A0» les rétablit",
          "remplacement de 1 objet divers & jades\u00A0; «\u00A0Annuler l’enregistrement\u00A0» "
          "annule ce remplacement",
          "remplacement de 2 paires inconnues\u00A0; «\u00A0Annuler l’enregistrement\u00A0» les "
          "rétablit"}},
    };
    // Same order as the strings in each case; at() throws if a case lists fewer.
    const ItemCounts replaced[] = {kReplaced, kReplacedThree, kReplacedOne, kReplacedUnknown};
    for (const Case& c : cases) {
        const InventoryWords words(c.language.translate);
        for (std::size_t i = 0; i < std::size(replaced); ++i) {
            EXPECT_EQ(words.Replaces(replaced[i]), c.replaces.at(i)) << c.language.name << i;
            EXPECT_EQ(words.Replaced(replaced[i]), c.replaced.at(i)) << c.language.name << i;
        }
        // A save that replaces nothing adds no words.
        EXPECT_EQ(words.Replaces({}), "") << c.language.name;
        // Replaced, too, yields an empty text for an empty count.
        EXPECT_EQ(words.Replaced({}), "") << c.language.name;
    }
}

// Each item fill has one name in each language: the status line after a save that made it, the
// start of its box's tool tip and its line of the inventory.
TEST(InventoryWordsTest, EachFillHasOneNameInTheStatusLineTheToolTipAndTheInventory) {
    // The three places where one fill's name appears.
    struct Named {
        std::string status;
        std::string tip;
        std::string line;
    };
    struct Case {
        const char* language;  // empty: English
        Named nItems;
        Named misc;
    };
    const Case cases[] = {
        {"",
         {"Saved gold 1, hit points 2 and 3 into slot1.zst; filled: N. Items",
          "Replaces the whole item list with all N. Items: 35 of its 48 slots.", "N. Items: 0"},
         {"Saved gold 1, hit points 2 and 3 into slot1.zst; filled: Misc. & Jades",
          "Replaces the whole item list with all Misc. & Jades: 13 of its 48 slots.",
          "Misc. & Jades: 0"}},
        {"de",
         {"Gold 1, Trefferpunkte 2 und 3 in slot1.zst gespeichert; aufgefüllt: N.-Gegenstände",
          "Ersetzt die gesamte Gegenstandsliste durch alle N.-Gegenstände: 35 von 48 Plätzen.",
          "N.-Gegenstände: 0"},
         {"Gold 1, Trefferpunkte 2 und 3 in slot1.zst gespeichert; aufgefüllt: Jaden & Sonstiges",
          "Ersetzt die gesamte Gegenstandsliste durch alle Jaden & Sonstiges: 13 von 48 Plätzen.",
          "Jaden & Sonstiges: 0"}},
        {"fr",
         {"Or 1, points de vie 2 et 3 enregistrés dans slot1.zst\u00A0; remplissage\u00A0: objets "
          "de type N",
          "Remplace toute la liste d’objets par tous les objets de type N\u00A0: 35 emplacements "
          "occupés sur 48.",
          "Objets de type N\u00A0: 0"},
         {"Or 1, points de vie 2 et 3 enregistrés dans slot1.zst\u00A0; remplissage\u00A0: objets "
          "divers & jades",
          "Remplace toute la liste d’objets par tous les objets divers & jades\u00A0: 13 "
          "emplacements occupés sur 48.",
          "Objets divers & jades\u00A0: 0"}},
    };
    // An empty language name gives the empty lookup, so the texts come out in English. Otherwise
    // each words class gets the .ts lookup for its own context, and the context check in
    // FromTsFile verifies that the class asks there.
    const auto in = [](const char* language, const char* context) {
        return *language == '\0' ? Translate() : FromTsFile(language, context);
    };
    for (const Case& c : cases) {
        const CommandWords status(in(c.language, "CommandWords"));
        const FillWords tips(in(c.language, "FillWords"));
        const std::vector<std::string> lines =
            InventoryWords(in(c.language, "InventoryWords")).Lines({});
        // Boxes 0 and 5 are N. Items and Misc. & Jades, the indices of those kinds in Kind.
        for (const auto& [box, named] : {std::pair{0, c.nItems}, std::pair{5, c.misc}}) {
            EditorValues saved{.gold = "1", .hitPointsLeft = "2", .hitPointsRight = "3"};
            // Ticks only the one box whose fill the status line must name.
            saved.items.at(box) = true;
            EXPECT_EQ(status.Saved("slot1.zst", saved), named.status) << c.language << box;
            // The tool tip goes on to say which of several ticked boxes stays.
            EXPECT_TRUE(tips.ItemBox(box).starts_with(named.tip + ' '))
                << c.language << box << ": " << tips.ItemBox(box);
            // Lines lists the kinds first in box order, so the box index also picks the line, here
            // at count 0 because Lines got empty counts.
            EXPECT_EQ(lines.at(box), named.line) << c.language << box;
        }
    }
}

}  // namespace
}  // namespace Process
