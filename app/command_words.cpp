#include "app/command_words.h"

#include <array>
#include <cstddef>
#include <optional>

#include <QStringList>

namespace {

// Indexed like Process::ValueBox.
constexpr std::array<const char*, 3> kReadAsOther{
    QT_TRANSLATE_NOOP("frmEditor", "The gold \"%1\" will be saved as %2."),
    QT_TRANSLATE_NOOP("frmEditor", "The left hit points \"%1\" will be saved as %2."),
    QT_TRANSLATE_NOOP("frmEditor", "The right hit points \"%1\" will be saved as %2."),
};

// What each item box's fill puts into the item list, indexed like the boxes.
constexpr std::array<const char*, Process::kItemBoxCount> kItemFills{
    QT_TRANSLATE_NOOP("frmEditor", "N. items"),
    QT_TRANSLATE_NOOP("frmEditor", "weapons"),
    QT_TRANSLATE_NOOP("frmEditor", "helms"),
    QT_TRANSLATE_NOOP("frmEditor", "armors"),
    QT_TRANSLATE_NOOP("frmEditor", "shields"),
    QT_TRANSLATE_NOOP("frmEditor", "misc. items & jades"),
    QT_TRANSLATE_NOOP("frmEditor", "keys"),
};

// The item box whose fill a save leaves in the file: the last ticked, since the boxes are indexed
// in the order a save fills from them and each fill replaces the whole list.
[[nodiscard]] std::optional<std::size_t> ItemFillLeft(const Process::EditorValues& values) {
    for (std::size_t i = values.items.size(); i-- > 0;) {
        if (values.items[i]) {
            return i;
        }
    }
    return std::nullopt;
}

[[nodiscard]] QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

QString CommandWords::ReadAsOtherQuestion(const std::vector<Process::ReadAsOther>& texts) {
    QStringList lines;
    for (const Process::ReadAsOther& text : texts) {
        lines << tr(kReadAsOther.at(static_cast<std::size_t>(text.box)))
                     .arg(Text(text.text), Text(text.stored));
    }
    lines << tr("Save anyway?");
    return lines.join(u'\n');
}

QString CommandWords::ChangedOnDiskQuestion(const QString& file, Process::LastCommand since) {
    switch (since) {
        case Process::LastCommand::Save:
            return tr("%1 has changed on disk since it was saved. Save your values over it "
                      "anyway?")
                .arg(file);
        case Process::LastCommand::Undo:
            return tr("%1 has changed on disk since the save was undone. Save your values over "
                      "it anyway?")
                .arg(file);
        case Process::LastCommand::Load:
            break;
    }
    return tr("%1 has changed on disk since it was loaded. Save your values over it anyway?")
        .arg(file);
}

QString CommandWords::Loaded(const QString& file, const Process::EditorValues& texts) {
    return tr("Loaded %1: gold %2, hit points %3 and %4")
        .arg(file, Text(texts.gold), Text(texts.hitPointsLeft), Text(texts.hitPointsRight));
}

QString CommandWords::Saved(const QString& file, const Process::EditorValues& stored) {
    QStringList fills;
    if (const std::optional<std::size_t> items = ItemFillLeft(stored)) {
        fills << tr(kItemFills.at(*items));
    }
    if (stored.spells) {
        fills << tr("spells");
    }
    const QString gold = Text(stored.gold);
    const QString left = Text(stored.hitPointsLeft);
    const QString right = Text(stored.hitPointsRight);
    if (fills.isEmpty()) {
        return tr("Saved gold %1, hit points %2 and %3 into %4").arg(gold, left, right, file);
    }
    const QString filled =
        fills.size() == 1 ? fills[0] : tr("%1 and %2", "two fills").arg(fills[0], fills[1]);
    return tr("Saved gold %1, hit points %2 and %3 into %4; filled: %5")
        .arg(gold, left, right, file, filled);
}

QString CommandWords::Undone(const QString& file) {
    return tr("Undid the last save of %1").arg(file);
}

QString CommandWords::NothingLoaded(const QString& open) {
    return open.isEmpty() ? tr("Nothing was loaded.")
                          : tr("Nothing was loaded; %1 is still open.").arg(open);
}

QString CommandWords::NothingSaved(const QString& file) {
    return tr("Nothing was saved; %1 is unchanged.").arg(file);
}

QString CommandWords::NothingSavedGone(const QString& file) {
    return tr("Nothing was saved; %1 no longer exists.").arg(file);
}

QString CommandWords::NothingUndone(const QString& file) {
    return tr("The save of %1 was not undone; the file is unchanged.").arg(file);
}

QString CommandWords::SaveStopped(const QString& file) {
    return tr("The save into %1 stopped part-way; the message box says what the file now holds.")
        .arg(file);
}

QString CommandWords::UndoStopped(const QString& file) {
    return tr("Undoing the last save of %1 stopped part-way; the message box says what the file "
              "now holds.")
        .arg(file);
}
