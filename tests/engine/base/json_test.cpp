/*
 * Takes small structs through JSON and back, and feeds the reader texts that it must refuse. The
 * structs list their fields with macros, and between them they cover a base class, an enum, shared
 * pointers, a vector and a fixed array. ToJson and FromJson work on whole structs, while ParseJson
 * gives bare nodes, so that errors of syntax can be told from errors of type or range. Bad input
 * of either kind ends in a DataError.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>

#include <cmath>

namespace cinder {
namespace {

// The gaps in the values matter: Calm follows -1 and is 0, Spent follows 5 and is 6, and 3 belongs
// to no member.
CINDER_ENUM(Mood, None = -1, Calm, Wild = 5, Spent);

struct Pack {
    std::string ID;
    int _stack = 1;

    CINDER_FIELDS(ID, _stack);
};

struct Creature {
    int zeal = 3;
    float Age = 0;

    CINDER_FIELDS(zeal, Age);
};

struct Mule : Creature {
    Mood mood = Mood::None;
    bool isTame = false;
    std::vector<std::shared_ptr<Pack>> packs;
    std::array<int, 2> shoes{};

    // The base's fields are named through Creature, so they come before the four listed here.
    CINDER_FIELDS_AFTER(Creature, mood, isTame, packs, shoes);
};

TEST(Json, WritesFieldsInDeclarationOrderWithTheBaseFirstAndReadsThemBack) {
    const Mule mule{{7, 0.1f}, Mood::Spent, true, {nullptr, std::make_shared<Pack>(Pack{"塩\"\n", 4})}, {1, -2}};
    const std::string text = ToJson(mule);

    EXPECT_EQ(
        text,
        R"({"zeal":7,"Age":0.1,"mood":6,"isTame":true,"packs":[null,{"ID":"塩\"\n","_stack":4}],"shoes":[1,-2]})");
    // The structs have no equality of their own, so the second text stands in for comparing every
    // field.
    EXPECT_EQ(ToJson(FromJson<Mule>(text)), text);
}

TEST(Json, KeepsEveryBitOfAFloatAndWritesNothingThatItCouldNotRead) {
    // These are values that a short decimal form would spoil: a third, the whole number 2^24, both
    // ends of the exponent's range and the nearest float below 100.
    for (const float age : {1.0f / 3, 16777216.0f, 1e-38f, 3.4e38f, std::nextafter(100.0f, 0.0f)}) {
        EXPECT_EQ(FromJson<Creature>(ToJson(Creature{0, age})).Age, age);
    }
    // JSON has no way to write NaN as a number, so it comes back as 0 and the text stays readable.
    EXPECT_EQ(FromJson<Creature>(ToJson(Creature{0, NAN})).Age, 0);
    // The byte FF can't occur in UTF-8. It is replaced by U+FFFD and its neighbours are kept.
    EXPECT_EQ(FromJson<Pack>(ToJson(Pack{"a\xFFz"})).ID, "a\uFFFDz");
}

TEST(Json, ReadsWhatAnotherVersionWrote) {
    // An unknown field is passed over with all that it holds. Names are matched by case, so ZEAL
    // doesn't touch zeal, which keeps its default of 3, and the 42 that no member has is kept as a
    // number.
    const Mule mule = FromJson<Mule>(R"({"later":{"a":[1]},"ZEAL":9,"Age":2,"mood":42})");

    EXPECT_EQ(mule.zeal, 3);
    EXPECT_EQ(mule.Age, 2);
    EXPECT_EQ(ToInt(mule.mood), 42);
}

TEST(Json, RefusesWhatIsMalformedOrOfTheWrongType) {
    // The explicit length of 4 keeps the bytes after the NUL, which a plain literal would cut off.
    // The last text nests 100,000 lists under an unknown field: even what is passed over must end
    // in an error and not exhaust the stack.
    const std::string texts[] = {
        "",
        R"({"zeal":1)",
        R"({"zeal":1} x)",
        std::string("{}\0x", 4),
        "[]",
        R"({"zeal":"1"})",
        R"({"zeal":1.5})",
        R"({"zeal":1.5e0})",
        R"({"zeal":2147483648.0})",
        R"({"zeal":2147483648})",
        R"({"zeal":99999999999999999999})",
        R"({"isTame":1})",
        R"({"mood":"Calm"})",
        R"({"packs":{}})",
        R"({"shoes":[1,2,3]})",
        "{\"packs\":[{\"ID\":\"\xC3\x28\"}]}",
        R"({"packs":[{"ID":"\ud800"}]})",
        R"({"later":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : texts) EXPECT_THROW(FromJson<Mule>(text), DataError) << text.substr(0, 40);
}

TEST(Json, ReadsEveryNumberAndSaysWhichAreTooLargeForTheirField) {
    // Size alone is no error of syntax. The same digits inside a string or a key must be left as
    // they are.
    for (const char* text : {"[123e65]", "[123e45]", "[123.456e78]", "[-1e400, 1E+99999, 0.5e-99999]",
                             "[\"1e999\", 1e999, {\"1e999\": -1e999}]"}) {
        EXPECT_NO_THROW(ParseJson(text)) << text;
    }
    const Node::List numbers = ParseJson("[\"1e99\", -1e400, 2, 3e38, 1e39]").AsList();
    EXPECT_EQ(numbers[0].AsText(), "1e99");
    EXPECT_EQ(numbers[2].AsInt(), 2);
    EXPECT_EQ(numbers[3].AsFloat(), 3e38f);

    // The first two are one step beyond either end of an int. 1e60 would fit a double but not the
    // float that Age is.
    for (const char* text : {R"({"zeal":2147483648})", R"({"zeal":-2147483649})", R"({"zeal":99999999999999999999})",
                             R"({"zeal":1e30})", R"({"zeal":1e400})", R"({"Age":1e60})", R"({"Age":-123.456e78})"}) {
        EXPECT_THAT([&] { FromJson<Creature>(text); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("out of range")))
            << text;
    }
    // A fraction has its own message, so that it isn't mistaken for a number that is too large.
    EXPECT_THAT([&] { FromJson<Creature>(R"({"zeal":1.5})"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("expected a whole number")));
    // A number too large for the library is written over only where it stands as a number.
    for (const char* text : {"[01e999]", "[1e999 1]", "{1e999: 1}", "[1e999x]", "[\"1e999]"}) {
        EXPECT_THROW(ParseJson(text), DataError) << text;
    }
}

TEST(Enum, KnowsItsMembersFromItsDeclaration) {
    EXPECT_EQ(MembersOf<Mood>(), (std::vector{Mood::None, Mood::Calm, Mood::Wild, Mood::Spent}));
    // A value without a member is written as its number, and ParseEnum takes numbers as well as
    // names, but no other case of a name.
    EXPECT_EQ(fmt::format("{} {} {}", Mood::None, Mood::Spent, Mood{3}), "None Spent 3");
    EXPECT_EQ(ParseEnum<Mood>("Calm"), Mood::Calm);
    EXPECT_EQ(ParseEnum<Mood>("5"), Mood::Wild);
    EXPECT_EQ(ParseEnum<Mood>("calm"), std::nullopt);
}

}  // namespace
}  // namespace cinder
