// Drives the save-state library from the shell, for tests, benchmarks and strace.
//
//   state-driver load FILE
//   state-driver save FILE GOLD HPL HPR TICKS   (TICKS: eight 0/1, chkItem 0..6 then chkSpell)
//   state-driver save-undo FILE GOLD HPL HPR TICKS [COMMAND ARGS...]
//       saves and prints "saved" and each range written as POSITION+LENGTH, runs COMMAND if given
//       (to play another program changing the file), then undoes the save and prints "undone"
//       and each range put back
//   state-driver items FILE
//       prints the 48 slots of the item list as "ID KIND", then the spell count byte, then the
//       13 spell bytes on one line
//   state-driver save-items FILE ITEMS SPELLS
//       writes the lists (ITEMS: ID:KIND,...; SPELLS: ID,...; "-" for none) as the editor does
//   state-driver hexvalue TEXT | unsignedword N | strict TEXT [DECIMAL GROUP]
//   state-driver lenient TEXT | wordbytes NUMBER
//
// Exit status: 0 done, 1 the library refused or failed (message on stderr), 2 wrong usage.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/files/process.h"
#include "state/format/entries.h"
#include "state/format/state_error.h"
#include "state/numbers/decimal.h"
#include "state/numbers/hex.h"
#include "state/numbers/lenient_number.h"
#include "state/numbers/number_scanner.h"
#include "state/numbers/strict_number.h"
#include "state/numbers/word.h"
#include "state/session/save_session.h"
#include "state/words/entry_words.h"
#include "state/words/failure_words.h"

namespace {

constexpr int kRefused = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: state-driver load FILE\n"
                 "       state-driver save FILE GOLD HPL HPR TICKS\n"
                 "       state-driver save-undo FILE GOLD HPL HPR TICKS [COMMAND ARGS...]\n"
                 "       state-driver items FILE\n"
                 "       state-driver save-items FILE ITEMS SPELLS\n"
                 "       state-driver hexvalue TEXT\n"
                 "       state-driver unsignedword N\n"
                 "       state-driver strict TEXT [DECIMAL GROUP]\n"
                 "       state-driver lenient TEXT\n"
                 "       state-driver wordbytes NUMBER\n";
    return kUsage;
}

int Refused(const std::string& message) {
    std::cerr << message << '\n';
    return kRefused;
}

// A sign, digits, a fraction and an exponent, as plain decimal text; or inf / nan.
[[nodiscard]] std::optional<double> PlainNumber(std::string_view text) {
    Process::NumberScanner scan(text);
    Process::DecimalParts parts;
    parts.negative = scan.Sign();
    if (scan.Rest() == "inf") {
        return parts.negative ? -std::numeric_limits<double>::infinity()
                              : std::numeric_limits<double>::infinity();
    }
    if (scan.Rest() == "nan") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    parts.whole = scan.Digits();
    parts.fraction = scan.Fraction(".").value_or("");
    parts.exponent = scan.Exponent("eE").value_or(Process::DecimalExponent{});
    if ((parts.whole.empty() && parts.fraction.empty()) || !scan.AtEnd()) {
        return std::nullopt;
    }
    return Process::NearestDouble(parts);
}

[[nodiscard]] bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

[[nodiscard]] std::optional<std::int16_t> Word(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || !AllDigits(digits)) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

// The shortest text that reads back as `number`, as std::to_chars writes it: fixed or
// scientific, whichever is shorter, fixed on a tie. A standard library without to_chars for
// floating point (libc++ before 14) gets the same text by trying each precision of printf.
[[nodiscard]] std::string Shortest(double number) {
#if defined(__cpp_lib_to_chars)
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return {text, end};
#else
    if (!std::isfinite(number)) {
        return std::isnan(number) ? (std::signbit(number) ? "-nan" : "nan")
                                  : (number < 0 ? "-inf" : "inf");
    }
    const auto first = [number](const char* format) {
        std::vector<char> text(1200);
        for (int precision = 0;; ++precision) {
            std::snprintf(text.data(), text.size(), format, precision, number);
            if (std::strtod(text.data(), nullptr) == number) {
                return std::string(text.data());
            }
        }
    };
    const std::string fixed = first("%.*f");
    const std::string scientific = first("%.*e");
    return scientific.size() < fixed.size() ? scientific : fixed;
#endif
}

int Load(const std::string& fileName) {
    Process::EditorValues values;
    static_cast<void>(Process::ReadState(fileName, values));
    std::cout << values.gold << '\n'
              << values.hitPointsLeft << '\n'
              << values.hitPointsRight << '\n';
    return 0;
}

// The editor values of GOLD HPL HPR TICKS, or nothing when TICKS is not eight 0s and 1s.
[[nodiscard]] std::optional<Process::EditorValues> Values(std::span<char* const> args) {
    const std::string_view ticks = args[3];
    if (ticks.size() != Process::kItemBoxCount + 1 ||
        ticks.find_first_not_of("01") != std::string_view::npos) {
        return std::nullopt;
    }
    Process::EditorValues values{args[0], args[1], args[2]};
    for (std::size_t i = 0; i < Process::kItemBoxCount; ++i) {
        values.items[i] = ticks[i] == '1';
    }
    values.spells = ticks.back() == '1';
    return values;
}

int Save(std::span<char*> args) {
    const auto values = Values(args.subspan(1));
    if (!values) {
        return Usage();
    }
    static_cast<void>(Process::WriteState(args[0], *values));
    return 0;
}

// Runs `command` and waits for it to end; whether it ran and exited with 0.
// WebAssembly has no processes: there the command is never run.
[[nodiscard]] bool RunToEnd(std::span<char* const> command) {
#if defined(__EMSCRIPTEN__)
    std::cerr << "state-driver: WebAssembly cannot run " << command[0] << '\n';
    return false;
#else
    std::vector<char*> argv(command.begin(), command.end());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

// "WORD POSITION+LENGTH ...", a line for each range of `record`.
[[nodiscard]] std::string RangesLine(std::string line, const Process::SaveRecord& record) {
    for (const Process::ReplacedRange& range : record.ranges) {
        line += ' ';
        line += std::to_string(range.position);
        line += '+';
        line += std::to_string(range.before.size());
    }
    return line;
}

// A command of the session that failed throws its failure, as the library's other calls do.
void ThrowOnFailure(const Process::SaveSession& session, const Process::Step& step) {
    if (const auto& failure = session.Doc().LastFailure()) {
        throw Process::StateError(*failure);
    }
    if (step.message == Process::Step::Message::Error) {
        throw std::runtime_error(step.words);
    }
}

// The save and its undo go through one session, which holds the file saved until the undo, so
// that a file put at the name meanwhile cannot pass for it.
int SaveAndUndo(std::span<char*> args) {
    const auto values = Values(args.subspan(1, 4));
    if (!values) {
        return Usage();
    }
    if (std::string_view(args[0]).empty()) {
        return 0;  // an empty name saves nothing, so there is nothing to undo
    }
    Process::SaveSession session;
    ThrowOnFailure(session, session.Load(args[0], {}));
    // Texts read as another number are saved as they read, as `save` saves them.
    Process::Step step = session.Save(*values, {});
    while (step.kind == Process::Step::Kind::Ask) {
        step = session.Answer(true);
    }
    ThrowOnFailure(session, step);
    const Process::SaveRecord record = *session.Doc().LastSave();
    std::cout << RangesLine("saved", record) << std::endl;  // out before COMMAND writes
    if (const auto command = args.subspan(5); !command.empty() && !RunToEnd(command)) {
        std::cerr << "state-driver: " << command[0] << " failed; the save was not undone\n";
        return kUsage;
    }
    ThrowOnFailure(session, session.Undo());
    std::cout << RangesLine("undone", record) << '\n';
    return 0;
}

// Decimal, as a script reads bytes; a uint8_t alone would print as a character.
[[nodiscard]] unsigned Decimal(const std::uint8_t byte) {
    return byte;
}

int Items(const std::string& fileName) {
    const Process::Places places = Process::LoadState(fileName).places;
    for (const Process::ItemPair pair : Process::SlotsOf(places.itemList)) {
        std::cout << Decimal(pair.id) << ' ' << Decimal(pair.kind) << '\n';
    }
    std::cout << Decimal(places.spellCount[0]) << '\n';
    const char* separator = "";
    for (const std::uint8_t id : places.spellList) {
        std::cout << separator << Decimal(id);
        separator = " ";
    }
    std::cout << '\n';
    return 0;
}

[[nodiscard]] std::optional<std::uint8_t> Byte(std::string_view text) {
    if (text.empty() || !AllDigits(text)) {
        return std::nullopt;
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value > std::numeric_limits<std::uint8_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

// The elements of `list` between its commas; "-" is a list of none. Nothing when an element
// does not read as `read` reads it, an empty one (",,", a trailing comma) included.
template <typename Element>
[[nodiscard]] std::optional<std::vector<Element>> ListOf(
    std::string_view list, std::optional<Element> (*read)(std::string_view)) {
    std::vector<Element> elements;
    if (list == "-") {
        return elements;
    }
    for (;;) {
        const std::size_t comma = list.find(',');
        const auto element = read(list.substr(0, comma));
        if (!element) {
            return std::nullopt;
        }
        elements.push_back(*element);
        if (comma == std::string_view::npos) {
            return elements;
        }
        list.remove_prefix(comma + 1);
    }
}

[[nodiscard]] std::optional<Process::ItemPair> Pair(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto id = Byte(text.substr(0, colon));
    const auto kind = Byte(text.substr(colon + 1));
    if (!id || !kind) {
        return std::nullopt;
    }
    return Process::ItemPair{*id, *kind};
}

// Prints nothing on success, as `save` does.
int SaveItems(std::span<char*> args) {
    const auto items = ListOf<Process::ItemPair>(args[1], Pair);
    const auto spells = ListOf<std::uint8_t>(args[2], Byte);
    if (!items || !spells) {
        return Usage();
    }
    try {
        static_cast<void>(Process::SaveLists(args[0], *items, *spells));
    } catch (const Process::EntryRefused& refused) {
        return Refused(Process::EntryWords{}.Refused(refused.Refusal()));
    }
    return 0;
}

int Strict(std::span<char*> args) {
    Process::NumberFormat format;
    if (args.size() == 3) {
        format = {args[1], args[2]};
        if (format.decimalSeparator.empty() || format.groupSeparator.empty() ||
            format.decimalSeparator == format.groupSeparator) {
            return Usage();
        }
    } else if (args.size() != 1) {
        return Usage();
    }
    const auto value = Process::StrictReading(args[0], format);
    if (!value) {
        return Refused(
            Process::FailureWords({.kind = Process::Failure::GoldRefused,
                                   .text = args[0],
                                   .decimalSeparator = format.decimalSeparator,
                                   .groupSeparators = Process::AcceptedGroupSeparators(format)}));
    }
    std::cout << *value << '\n';
    return 0;
}

int WordBytes(std::string_view text) {
    const auto number = PlainNumber(text);
    if (!number) {
        return Usage();
    }
    const auto bytes = Process::WordBytes(*number);
    if (!bytes) {
        std::string message(1, '"');
        message += text;
        message += "\" cannot be stored as a word: it must lie from -32768 to 65535.";
        return Refused(message);
    }
    std::printf("%02X %02X\n", (*bytes)[0], (*bytes)[1]);
    return 0;
}

int Run(std::string_view command, std::span<char*> args) {
    if (command == "load" && args.size() == 1) {
        return Load(args[0]);
    }
    if (command == "save" && args.size() == 5) {
        return Save(args);
    }
    if (command == "save-undo" && args.size() >= 5) {
        return SaveAndUndo(args);
    }
    if (command == "items" && args.size() == 1) {
        return Items(args[0]);
    }
    if (command == "save-items" && args.size() == 3) {
        return SaveItems(args);
    }
    if (command == "hexvalue" && args.size() == 1) {
        std::cout << Process::HexValue(args[0]) << '\n';
        return 0;
    }
    if (command == "unsignedword" && args.size() == 1) {
        const auto word = Word(args[0]);
        if (!word) {
            return Usage();
        }
        std::cout << Process::UnsignedWord(*word) << '\n';
        return 0;
    }
    if (command == "strict") {
        return Strict(args);
    }
    if (command == "lenient" && args.size() == 1) {
        std::cout << Shortest(Process::LenientReading(args[0])) << '\n';
        return 0;
    }
    if (command == "wordbytes" && args.size() == 1) {
        return WordBytes(args[0]);
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit then fails with EFBIG and is reported like any other,
    // instead of ending the program between two parts of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) {
        return Usage();
    }
    try {
        return Run(argv[1], std::span(argv + 2, argv + argc));
    } catch (const Process::StateError& error) {
        return Refused(Process::FailureWords(error));
    } catch (const std::runtime_error& error) {
        return Refused(error.what());
    }
}
