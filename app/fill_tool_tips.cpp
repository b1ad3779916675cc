#include "app/fill_tool_tips.h"

#include <array>
#include <numeric>
#include <span>

#include "state/layout.h"

namespace {

// Indexed like chkItem; %n is how many slots of the item list the box's fill takes.
constexpr std::array<const char*, Process::kItemBoxCount> kItemFills{
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every N. item: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every weapon: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every helm: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every armor: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every shield: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every misc. item and every jade: %n "
                        "of its %1 slots."),
    QT_TRANSLATE_N_NOOP("frmEditor",
                        "Replaces the whole item list with every key: %n of its %1 slots."),
};

[[nodiscard]] int SlotsFilled(std::span<const Process::IdRun> runs) {
    return std::accumulate(runs.begin(), runs.end(), 0, [](int filled, const Process::IdRun& run) {
        return filled + run.last - run.first + 1;
    });
}

}  // namespace

QString FillToolTips::ItemBox(const std::size_t index) {
    const QString fills =
        tr(kItemFills.at(index), nullptr, SlotsFilled(Process::kItemBoxFills[index]))
            .arg(Process::kItemSlots);
    return fills + u' ' +
           tr("Of several ticked item boxes only the last in save order stays: N. Items, "
              "Weapons, Helms, Armors, Shields, Misc. & Jades, Keys.");
}

QString FillToolTips::SpellBox() {
    return tr("Sets the spell list to every spell: a count of %1 and the spells %2 to %3. The "
              "item list stays as it is.")
        .arg(QString::number(Process::kAllSpellsCount),
             QString::number(Process::kAllSpellIds.front()),
             QString::number(Process::kAllSpellIds.back()));
}
