// The save-state library for the page: a load's values, a save's plan and an undo's check on the
// bytes of a file the page holds, and the words of every failure, through the page's translator.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/words/command_words.h"
#include "state/words/failure_words.h"
#include "state/words/fill_words.h"
#include "state/format/save_plan.h"
#include "state/format/save_texts.h"
#include "state/format/state_error.h"
#include "web/page_words.h"

namespace {

using emscripten::val;

// The page's lookup (context, source, n) => text as the library's translation; none for English.
Process::Translate TranslateThrough(val lookup) {
    if (lookup.isUndefined() || lookup.isNull()) {
        return {};
    }
    return [lookup = std::move(lookup)](const char* context, const char* source, int n) {
        return lookup(std::string(context), std::string(source), n).as<std::string>();
    };
}

std::vector<std::uint8_t> BytesOf(const val& array) {
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

val ArrayOf(const std::vector<std::uint8_t>& bytes) {
    val array = val::global("Uint8Array").new_(bytes.size());
    array.call<void>("set", val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
    return array;
}

val Failed(const Process::StateFailure& failure, const Process::Translate& translate) {
    val result = val::object();
    result.set("failure", Process::FailureWords(failure, translate));
    return result;
}

val Texts(const Process::EditorValues& values) {
    val texts = val::object();
    texts.set("gold", values.gold);
    texts.set("left", values.hitPointsLeft);
    texts.set("right", values.hitPointsRight);
    return texts;
}

// The three texts, and the ticks where `shown` has them (a load's texts have none).
Process::EditorValues ValuesFrom(const val& shown) {
    Process::EditorValues values{shown["gold"].as<std::string>(), shown["left"].as<std::string>(),
                                 shown["right"].as<std::string>()};
    if (!shown["items"].isUndefined()) {
        for (std::size_t i = 0; i < values.items.size(); ++i) {
            values.items[i] = shown["items"][i].as<bool>();
        }
    }
    values.spells = !shown["spells"].isUndefined() && shown["spells"].as<bool>();
    return values;
}

const char* BoxName(Process::ValueBox box) {
    switch (box) {
        case Process::ValueBox::Gold:
            return "gold";
        case Process::ValueBox::LeftHitPoints:
            return "left";
        case Process::ValueBox::RightHitPoints:
            return "right";
    }
    return "";
}

// The one of `values` that the page calls `name`; a name the page has no `what` of is refused,
// not taken for another.
template <typename Value>
Value Named(const std::string& name, std::initializer_list<Value> values,
            const char* (*nameOf)(Value), const std::string& what) {
    for (const Value value : values) {
        if (name == nameOf(value)) {
            return value;
        }
    }
    throw std::invalid_argument("no " + what + " is known as " + name);
}

Process::ValueBox BoxNamed(const std::string& name) {
    return Named(name,
                 {Process::ValueBox::Gold, Process::ValueBox::LeftHitPoints,
                  Process::ValueBox::RightHitPoints},
                 BoxName, "box");
}

// The page's name of the command that last left the file as the page knows it.
const char* CommandName(Process::LastCommand command) {
    switch (command) {
        case Process::LastCommand::Load:
            return "load";
        case Process::LastCommand::Save:
            return "save";
        case Process::LastCommand::Undo:
            return "undo";
    }
    return "";
}

// The three texts a load shows for the file's bytes, or the failure's words.
val ValuesOf(const val& bytes, const std::string& name, const Process::Translate& translate) {
    try {
        return Texts(Process::ValuesOf(BytesOf(bytes), name));
    } catch (const Process::StateError& error) {
        return Failed(error, translate);
    }
}

// A save of `shown` into the file's bytes: each range with its position, the bytes it holds and
// the bytes the save puts there; the texts the file then holds; and the texts read as another
// number. Or the failure's words for a refused text or a short file.
val PlanSave(const val& bytes, const val& shown, const std::string& decimalSeparator,
             const std::string& groupSeparator, const std::string& name,
             const Process::Translate& translate) {
    const Process::EditorValues values = ValuesFrom(shown);
    const Process::NumberFormat format{decimalSeparator, groupSeparator};
    try {
        const Process::SaveRecord record =
            Process::PlanSaveInto(BytesOf(bytes), values, format, name);
        val ranges = val::array();
        for (const Process::ReplacedRange& range : record.ranges) {
            val part = val::object();
            part.set("part", static_cast<int>(range.part));
            part.set("position", range.position);
            part.set("before", ArrayOf(range.before));
            part.set("after", ArrayOf(range.after));
            ranges.call<void>("push", part);
        }
        val others = val::array();
        for (const Process::ReadAsOther& other : Process::TextsReadAsOther(values, format)) {
            val text = val::object();
            text.set("box", std::string(BoxName(other.box)));
            text.set("text", other.text);
            text.set("stored", other.stored);
            others.call<void>("push", text);
        }
        val plan = val::object();
        plan.set("ranges", ranges);
        plan.set("size", static_cast<double>(record.stamp.size));
        plan.set("stored", Texts(Process::StoredTexts(record)));
        plan.set("readAsOther", others);
        return plan;
    } catch (const Process::StateError& error) {
        return Failed(error, translate);
    }
}

Process::SaveRecord RecordFrom(const val& plan, const std::string& name) {
    Process::SaveRecord record{.file = name};
    record.stamp.size = static_cast<std::uint64_t>(plan["size"].as<double>());
    const val ranges = plan["ranges"];
    const auto count = ranges["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
        const val range = ranges[i];
        record.ranges.push_back({.part = static_cast<Process::SavePart>(range["part"].as<int>()),
                                 .position = range["position"].as<Process::Position>(),
                                 .before = BytesOf(range["before"]),
                                 .after = BytesOf(range["after"])});
    }
    return record;
}

// Nothing when the file's bytes still hold what the save of `plan` wrote, at its size; else the
// words of the refusal.
val CheckUndo(const val& plan, const val& bytes, const std::string& name,
              const Process::Translate& translate) {
    try {
        Process::CheckUndo(RecordFrom(plan, name), BytesOf(bytes));
        return val::null();
    } catch (const Process::StateError& error) {
        return Failed(error, translate);
    }
}

std::vector<Process::ReadAsOther> ReadAsOtherFrom(const val& others) {
    std::vector<Process::ReadAsOther> texts;
    const auto count = others["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) {
        const val other = others[i];
        texts.push_back({.box = BoxNamed(other["box"].as<std::string>()),
                         .text = other["text"].as<std::string>(),
                         .stored = other["stored"].as<std::string>()});
    }
    return texts;
}

Process::LastCommand LastCommandFrom(const std::string& since) {
    return Named(
        since, {Process::LastCommand::Load, Process::LastCommand::Save, Process::LastCommand::Undo},
        CommandName, "command");
}

// The window's words for a command (`kind`), with the file's name and what the command needs.
std::string CommandSaid(const std::string& kind, const std::string& name, const val& detail,
                        const Process::Translate& translate) {
    const Process::CommandWords words(translate);
    if (kind == "readAsOther") {
        return words.ReadAsOtherQuestion(ReadAsOtherFrom(detail));
    }
    if (kind == "changedOnDisk") {
        return words.ChangedOnDiskQuestion(name, LastCommandFrom(detail.as<std::string>()));
    }
    if (kind == "loaded") {
        return words.Loaded(name, ValuesFrom(detail));
    }
    if (kind == "saved") {
        return words.Saved(name, ValuesFrom(detail));
    }
    if (kind == "undone") {
        return words.Undone(name);
    }
    if (kind == "nothingLoaded") {
        return words.NothingLoaded(name);
    }
    if (kind == "nothingSaved") {
        return words.NothingSaved(name);
    }
    if (kind == "nothingSavedGone") {
        return words.NothingSavedGone(name);
    }
    if (kind == "nothingUndone") {
        return words.NothingUndone(name);
    }
    throw std::invalid_argument("no command words are known as " + kind);
}

// The library for the page, in the page's language. Each page makes one with its lookup
// (context, source, n) => text, and keeps it while it is open.
class PageLibrary {
public:
    explicit PageLibrary(val lookup) : translate_(TranslateThrough(std::move(lookup))) {}

    [[nodiscard]] val ValuesOf(const val& bytes, const std::string& name) const {
        return ::ValuesOf(bytes, name, translate_);
    }
    [[nodiscard]] val PlanSave(const val& bytes, const val& shown,
                               const std::string& decimalSeparator,
                               const std::string& groupSeparator, const std::string& name) const {
        return ::PlanSave(bytes, shown, decimalSeparator, groupSeparator, name, translate_);
    }
    [[nodiscard]] val CheckUndo(const val& plan, const val& bytes, const std::string& name) const {
        return ::CheckUndo(plan, bytes, name, translate_);
    }
    [[nodiscard]] std::string CommandSaid(const std::string& kind, const std::string& name,
                                          const val& detail) const {
        return ::CommandSaid(kind, name, detail, translate_);
    }
    [[nodiscard]] std::string PageSaid(const std::string& key, const std::string& arg) const {
        return PageWords::Say(key, arg, translate_);
    }
    // The tool tip of the item box `index`, in the order a save fills from them.
    [[nodiscard]] std::string ItemBoxTip(std::size_t index) const {
        return Process::FillWords(translate_).ItemBox(index);
    }
    [[nodiscard]] std::string SpellBoxTip() const {
        return Process::FillWords(translate_).SpellBox();
    }

private:
    Process::Translate translate_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(tolvrane_state) {
    emscripten::class_<PageLibrary>("PageLibrary")
        .constructor<val>()
        .function("valuesOf", &PageLibrary::ValuesOf)
        .function("planSave", &PageLibrary::PlanSave)
        .function("checkUndo", &PageLibrary::CheckUndo)
        .function("commandSaid", &PageLibrary::CommandSaid)
        .function("pageSaid", &PageLibrary::PageSaid)
        .function("itemBoxTip", &PageLibrary::ItemBoxTip)
        .function("spellBoxTip", &PageLibrary::SpellBoxTip);
}
