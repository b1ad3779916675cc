#include "web/js_values.h"

#include <string>
#include <utility>

namespace JsValues {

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

val StringsOf(const std::vector<std::string>& lines) {
    val array = val::array();
    for (const std::string& line : lines) {
        array.call<void>("push", line);
    }
    return array;
}

Process::EditorValues ValuesFrom(const val& values) {
    Process::EditorValues result{values["gold"].as<std::string>(), values["left"].as<std::string>(),
                                 values["right"].as<std::string>()};
    const val items = values["items"];
    if (!items.isUndefined()) {
        for (std::size_t i = 0; i < result.items.size(); ++i) {
            result.items[i] = items[i].as<bool>();
        }
    }
    const val spells = values["spells"];
    result.spells = !spells.isUndefined() && spells.as<bool>();
    return result;
}

val ValuesOf(const Process::EditorValues& values) {
    val result = val::object();
    result.set("gold", values.gold);
    result.set("left", values.hitPointsLeft);
    result.set("right", values.hitPointsRight);
    val items = val::array();
    for (const bool ticked : values.items) {
        items.call<void>("push", ticked);
    }
    result.set("items", items);
    result.set("spells", values.spells);
    return result;
}

std::optional<Process::FileStamp> StampFrom(const val& stamp) {
    if (stamp.isUndefined() || stamp.isNull()) {
        return std::nullopt;
    }
    const auto milliseconds = static_cast<std::int64_t>(stamp["lastModified"].as<double>());
    // Floor division, so that a time before 1970 splits the same way as one after.
    std::int64_t seconds = milliseconds / 1000;
    std::int64_t rest = milliseconds % 1000;
    if (rest < 0) {
        seconds -= 1;
        rest += 1000;
    }
    return Process::FileStamp{.size = static_cast<std::uint64_t>(stamp["size"].as<double>()),
                              .modifiedSeconds = seconds,
                              .modifiedNanoseconds = rest * 1'000'000};
}

namespace {

const char* KindName(Process::Step::Kind kind) {
    switch (kind) {
        case Process::Step::Kind::Ask:
            return "ask";
        case Process::Step::Kind::Look:
            return "look";
        case Process::Step::Kind::Write:
            return "write";
        case Process::Step::Kind::Done:
            return "done";
    }
    return "";
}

const char* MessageName(Process::Step::Message message) {
    switch (message) {
        case Process::Step::Message::None:
            return "none";
        case Process::Step::Message::Error:
            return "error";
        case Process::Step::Message::Warning:
            return "warning";
    }
    return "";
}

}  // namespace

val StepOf(const Process::Step& step) {
    val result = val::object();
    result.set("kind", std::string(KindName(step.kind)));
    result.set("words", step.words);
    result.set("message", std::string(MessageName(step.message)));
    return result;
}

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

}  // namespace JsValues
