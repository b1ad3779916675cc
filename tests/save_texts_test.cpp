/*
 * Tests how the editor's gold and two hit-point texts are saved and shown again. TextsReadAsOther
 * names, box by box, the texts a save would ask about and what each would be stored as, and throws
 * StateError for texts that cannot be saved at all. BytesToSave followed by TextsOf gives what a
 * save and a load really produce, and the tests check that the two agree. Most tests walk a table
 * under SCOPED_TRACE, and a NumberFormat's decimal and group separators decide how each text is
 * read.
 */
#include "state/format/save_texts.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/format/state_error.h"

namespace Process {
namespace {

const NumberFormat kEnglish{".", ","};
const NumberFormat kGerman{",", "."};

// One row per typed text: asked says whether TextsReadAsOther reports it, and stored is the text a
// load shows after it is saved.
struct HitPointCase {
    const char* text;
    bool asked;
    const char* stored;  // as a load shows it
};

// What a hit-point text is saved as, and whether the save asks first.
const HitPointCase kHitPoints[] = {
    {"80", false, "80"},      {"+80", false, "80"},   {"&H50", false, "80"},
    {"1 234", false, "1234"}, {" 12\t", false, "12"}, {"1e3", false, "1000"},
    {"-1", false, "65535"},   {"80.0", true, "80"},   {"abc", true, "0"},
    {"", true, "0"},          {"1o0", true, "1"},     {"12ab", true, "12"},
    {"2.5", true, "2"},       {"3.5", true, "4"},     {"1e", true, "1"},
    {"&HFF x", true, "255"},  {"-", true, "0"},       {".", true, "0"},
};

// The rows show how hit points are read. A leading number is kept and the rest dropped, so 12ab
// stores 12. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value of -1 wraps
// to 65535 in the two unsigned bytes.
TEST(TextsReadAsOtherTest, HitPointsReadInPartOrRounded) {
    for (const HitPointCase& c : kHitPoints) {
        SCOPED_TRACE(c.text);
        // Gold 0 and right hit points 7 are plain integers, so only the left text can be asked
        // about.
        const EditorValues values{"0", c.text, "7"};
        const std::vector<ReadAsOther> others = TextsReadAsOther(values, kEnglish);
        // This is checked for every row, asked or not, by saving the texts and showing the bytes
        // again.
        EXPECT_EQ(TextsOf(BytesToSave(values, kEnglish)).hitPointsLeft, c.stored);
        if (!c.asked) {
            EXPECT_TRUE(others.empty());
            continue;
        }
        ASSERT_EQ(others.size(), 1U);
        EXPECT_EQ(others[0].box, ValueBox::LeftHitPoints);
        EXPECT_EQ(others[0].text, c.text);
        EXPECT_EQ(others[0].stored, c.stored);
    }
}

// An empty storedWhenAsked means gold is not asked about; otherwise it holds the text the question
// names as stored.
struct GoldCase {
    const char* text;
    const NumberFormat* format;
    std::optional<const char*> storedWhenAsked;
};

// A fraction, which the rounding drops, makes gold ask; groups of three digits do not. Where the
// comma is the decimal separator, "1,000" is 1.
const GoldCase kGold[] = {
    {"1.000", &kEnglish, "1"},         {"1,000", &kGerman, "1"},
    {"1.000", &kGerman, std::nullopt}, {"1.000", &kEnglish, "1"},
    {"2.5", &kEnglish, "2"},           {"2,5", &kGerman, "2"},
    {"-0.4", &kEnglish, "0"},          {"&H10", &kEnglish, std::nullopt},
    {"1e3", &kEnglish, std::nullopt},  {" 42 ", &kEnglish, std::nullopt},
};

TEST(TextsReadAsOtherTest, GoldWithAFractionDropped) {
    for (const GoldCase& c : kGold) {
        SCOPED_TRACE(std::string(c.text) + " with the decimal mark " + c.format->decimalSeparator);
        // The hit-point texts 1 and 2 are plain, so any question is about gold.
        const std::vector<ReadAsOther> others = TextsReadAsOther({c.text, "1", "2"}, *c.format);
        if (!c.storedWhenAsked) {
            EXPECT_TRUE(others.empty());
            continue;
        }
        ASSERT_EQ(others.size(), 1U);
        EXPECT_EQ(others[0].box, ValueBox::Gold);
        EXPECT_EQ(others[0].stored, *c.storedWhenAsked);
    }
}

const NumberFormat kFrench{",", "\u202F"};     // narrow no-break space
const NumberFormat kFrenchOld{",", "\u00A0"};  // no-break space, as older systems give it

struct ReadAsOtherCase {
    ValueBox box;  // Gold or LeftHitPoints
    const char* text;
    const NumberFormat* format;
    std::optional<const char*> storedWhenAsked;
};

// A number other than zero that underflows a double is stored as 0, and digits joined across a
// group separator where no group of three begins make another number: both are asked about. Zero
// written with an exponent, and separators between groups of three, are not.
const ReadAsOtherCase kUnderflowAndGroups[] = {
    {ValueBox::Gold, "1e-999", &kEnglish, "0"},
    {ValueBox::Gold, "1e-400", &kEnglish, "0"},
    {ValueBox::Gold, "2e-324", &kEnglish, "0"},
    {ValueBox::Gold, "-1e-999", &kEnglish, "0"},
    {ValueBox::Gold, "1E-999", &kGerman, "0"},
    {ValueBox::Gold, "1e-3", &kEnglish, "0"},
    {ValueBox::Gold, "0.0", &kEnglish, "0"},
    {ValueBox::Gold, "0e-999", &kEnglish, std::nullopt},
    {ValueBox::Gold, "-0", &kEnglish, std::nullopt},
    {ValueBox::Gold, "000e-400", &kEnglish, std::nullopt},
    {ValueBox::LeftHitPoints, "1e-999", &kEnglish, "0"},
    {ValueBox::LeftHitPoints, "-1D-400", &kEnglish, "0"},
    {ValueBox::LeftHitPoints, "2e-324", &kEnglish, "0"},
    {ValueBox::LeftHitPoints, "0.0", &kEnglish, "0"},
    {ValueBox::LeftHitPoints, "0e-999", &kEnglish, std::nullopt},
    {ValueBox::LeftHitPoints, "-0", &kEnglish, std::nullopt},
    {ValueBox::Gold, "1,00", &kEnglish, "100"},
    {ValueBox::Gold, "10,00", &kEnglish, "1000"},
    {ValueBox::Gold, "-1,00", &kEnglish, "-100"},
    {ValueBox::Gold, "1,0000", &kEnglish, "10000"},
    {ValueBox::Gold, "1234,567", &kEnglish, "1234567"},
    {ValueBox::Gold, "1,000,00", &kEnglish, "100000"},
    {ValueBox::Gold, "1,00,000", &kEnglish, "100000"},
    {ValueBox::Gold, "1,0e3", &kEnglish, "10000"},
    {ValueBox::Gold, "2.5", &kGerman, "25"},
    {ValueBox::Gold, "1.5", &kGerman, "15"},
    {ValueBox::Gold, "1.000.00", &kGerman, "100000"},
    {ValueBox::Gold, "12.34,5", &kGerman, "1234"},
    {ValueBox::Gold, "1\u202F00", &kFrench, "100"},
    {ValueBox::Gold, "1 00", &kFrench, "100"},
    {ValueBox::Gold, "12\u202F3456", &kFrench, "123456"},
    {ValueBox::Gold, "1\u00A00", &kFrenchOld, "10"},
    {ValueBox::Gold, "1 00,5", &kFrenchOld, "100"},
    {ValueBox::Gold, "1,000", &kEnglish, std::nullopt},
    {ValueBox::Gold, "1,000,000", &kEnglish, std::nullopt},
    {ValueBox::Gold, "-1,000", &kEnglish, std::nullopt},
    {ValueBox::Gold, "+12,345", &kEnglish, std::nullopt},
    {ValueBox::Gold, "1234", &kEnglish, std::nullopt},
    {ValueBox::Gold, "1,000e3", &kEnglish, std::nullopt},
    {ValueBox::Gold, "1.000", &kGerman, std::nullopt},
    {ValueBox::Gold, "1.000.000", &kGerman, std::nullopt},
    {ValueBox::Gold, "-1.000", &kGerman, std::nullopt},
    {ValueBox::Gold, "1\u202F000", &kFrench, std::nullopt},
    {ValueBox::Gold, "1 000", &kFrench, std::nullopt},
    {ValueBox::Gold, "1 000\u202F000", &kFrench, std::nullopt},
    {ValueBox::Gold, "1\u00A0000", &kFrenchOld, std::nullopt},
    {ValueBox::Gold, "1 000", &kFrenchOld, std::nullopt},
};

// 2e-324 lies below the smallest positive double, so it reads as 0 and is asked about, while
// 0e-999 is zero anyway and is not. With English groups, 1,00 joins to 100 and 1234,567 to 1234567
// with a question, while 1,000 gives none. In German, 12.34,5 is 1234.5 and stores 1234. A plain
// space stands in for either French group separator.
TEST(TextsReadAsOtherTest, UnderflowsAndMisplacedGroupSeparators) {
    for (const ReadAsOtherCase& c : kUnderflowAndGroups) {
        SCOPED_TRACE(std::string(c.text) + " with the group separator " + c.format->groupSeparator);
        const bool gold = c.box == ValueBox::Gold;
        const EditorValues values =
            gold ? EditorValues{c.text, "1", "2"} : EditorValues{"0", c.text, "2"};
        const std::vector<ReadAsOther> others = TextsReadAsOther(values, *c.format);
        if (!c.storedWhenAsked) {
            EXPECT_TRUE(others.empty());
            continue;
        }
        ASSERT_EQ(others.size(), 1U);
        EXPECT_EQ(others[0].box, c.box);
        EXPECT_EQ(others[0].text, c.text);
        EXPECT_EQ(others[0].stored, *c.storedWhenAsked);
        // The save must store exactly what the question announced.
        const EditorValues saved = TextsOf(BytesToSave(values, *c.format));
        EXPECT_EQ(gold ? saved.gold : saved.hitPointsLeft, *c.storedWhenAsked);
    }
}

// All three boxes asked at once come back in box order, gold first; 1o0 keeps its leading 1 and
// abc stores 0.
TEST(TextsReadAsOtherTest, EveryBoxInOrder) {
    const std::vector<ReadAsOther> others = TextsReadAsOther({"0.5", "1o0", "abc"}, kEnglish);
    ASSERT_EQ(others.size(), 3U);
    EXPECT_EQ(others[0].box, ValueBox::Gold);
    EXPECT_EQ(others[1].box, ValueBox::LeftHitPoints);
    EXPECT_EQ(others[1].stored, "1");
    EXPECT_EQ(others[2].box, ValueBox::RightHitPoints);
    EXPECT_EQ(others[2].stored, "0");
}

// The refusals come first, as in a save: nothing is asked about texts that cannot be saved.
TEST(TextsReadAsOtherTest, RefusedTextsThrow) {
    // In the first row, abc on its own would only be asked about, so that row shows the refusal
    // winning. 7e4 is 70000 and 65535.5 rounds up to 65536; both are too large for two bytes,
    // while -1 merely wraps.
    const struct {
        EditorValues values;
        Failure kind;
    } refused[] = {
        {{"lots", "abc", "1"}, Failure::GoldRefused},
        {{"1", "7e4", "1"}, Failure::HitPointsRefused},
        {{"1", "1", "65535.5"}, Failure::HitPointsRefused},
    };
    for (const auto& r : refused) {
        try {
            // The cast discards the nodiscard result; ADD_FAILURE runs only when nothing was
            // thrown.
            static_cast<void>(TextsReadAsOther(r.values, kEnglish));
            ADD_FAILURE() << r.values.gold << " " << r.values.hitPointsLeft << " was not refused";
        } catch (const StateError& error) {
            EXPECT_EQ(error.kind, r.kind);
        }
    }
}

TEST(TextsOfTest, ShowsGoldSignedAndHitPointsUnsigned) {
    // Hit points are low byte first, so 0x50 0x00 is 80. Four 0xFF gold bytes show as -1, and two
    // 0xFF hit-point bytes show as 65535.
    const EditorValues texts = TextsOf({{0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF}, {0x50, 0x00}});
    EXPECT_EQ(texts.gold, "-1");
    EXPECT_EQ(texts.hitPointsLeft, "65535");
    EXPECT_EQ(texts.hitPointsRight, "80");
}

}  // namespace
}  // namespace Process
