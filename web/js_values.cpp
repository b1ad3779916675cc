/*
 * Converts between the library's editing values and the emscripten val objects the page's
 * JavaScript uses, in both directions. Each function stands alone; the only state kept is the
 * page's lookup captured inside the translation.
 */
#include "web/js_values.h"

#include <string>
#include <utility>

namespace JsValues {

Process::Translate TranslateThrough(val lookup) {
    // An absent lookup gives an empty function, not one wrapping null.
    if (lookup.isUndefined() || lookup.isNull()) {
        return {};
    }
    // The lookup is moved into the closure, so it stays usable as long as the translation is kept;
    // each call copies both C strings into JavaScript strings and takes the result back as a
    // std::string.
    return [lookup = std::move(lookup)](const char* context, const char* source, int n) {
        return lookup(std::string(context), std::string(source), n).as<std::string>();
    };
}

std::vector<std::uint8_t> BytesOf(const val& array) {
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

val ArrayOf(const std::vector<std::uint8_t>& bytes) {
    // A typed memory view aliases the vector's memory; set copies it into the new JavaScript-owned
    // array, so the result stays valid after bytes goes away.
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
        // Reads exactly as many entries as the library has item boxes, whatever the array's
        // length.
        for (std::size_t i = 0; i < result.items.size(); ++i) {
            result.items[i] = items[i].as<bool>();
        }
    }
    const val spells = values["spells"];
    // A missing spells flag means unticked.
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
    // Reached only for a value outside the listed kinds; the page then sees an empty name.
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
    result.set("discard", step.discard);
    result.set("reload", step.reload);
    result.set("done", step.done);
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
