/*
 * Draws many numbers and judges the set of outcomes, so the tests depend on the bounds and not on
 * the generator's exact sequence. Seed and SetScript change state that all draws share, so a test
 * seeds first to be repeatable. Seeding also ends a script.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace cinder {
namespace {

// A thousand draws make it all but certain that each value of a small range turns up.
std::set<int> Outcomes(int min, int max) {
    std::set<int> outcomes;
    for (int i = 0; i < 1000; ++i) outcomes.insert(Random::Range(min, max));
    return outcomes;
}

TEST(Random, DrawsStayWithinTheirBounds) {
    Random::Seed(1);
    // The upper bound is left out, as 2 is here. An empty or reversed range gives its lower bound.
    EXPECT_EQ(Outcomes(-2, 2), (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(Outcomes(4, 4), std::set{4});
    EXPECT_EQ(Outcomes(4, 1), std::set{4});
    // The width of this range doesn't fit an int, so a plain max - min would overflow. Repeats
    // among so many values are rare.
    EXPECT_GT(Outcomes(INT_MIN, INT_MAX).size(), 990u);

    std::set<float> fractions;
    for (int i = 0; i < 1000; ++i) fractions.insert(Random::Range(-0.5f, 0.5f));
    EXPECT_NEAR(*fractions.begin(), -0.49f, 0.01f);
    EXPECT_NEAR(*fractions.rbegin(), 0.49f, 0.01f);
    EXPECT_EQ(Random::Range(2.0f, 1.0f), 2.0f);
}

TEST(Random, ASeedRepeatsPlayWhateverTheLooksDraw) {
    Random::Seed(7);
    const std::set<int> first = Outcomes(0, 1'000'000);
    Random::Seed(7);
    // A cosmetic draw between the seed and the play must not shift the play's sequence.
    CosmeticRandom::Range(0, 10);
    EXPECT_EQ(Outcomes(0, 1'000'000), first);
}

TEST(Random, AScriptDecidesTheDrawsItCaresAbout) {
    // An empty answer leaves the draw to the generator, so only ranges that end at 100 are fixed.
    Random::SetScript([](int, int max) { return max == 100 ? std::optional(99) : std::nullopt; });
    EXPECT_EQ(Outcomes(0, 100), std::set{99});
    EXPECT_EQ(Outcomes(0, 2), (std::set{0, 1}));

    Random::Seed(1);
    EXPECT_GT(Outcomes(0, 100).size(), 1u);
}

}  // namespace
}  // namespace cinder
