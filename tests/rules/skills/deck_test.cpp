/*
 * Runs the hero's deck through draws, reshuffles and returns, and single cards through changes of
 * cost and level, then compares card numbers, pile sizes and costs. Cards move between the deck,
 * hand, discard and consumed piles, and the tests fill those piles directly to reach a state
 * quickly. Where the choice of card matters, a test sets the fixture's list of draws before the
 * call that uses it.
 */
#include "rules/items/item_data.h"
#include "support/rules/fight_test.h"

namespace cinder {
namespace {

using Deck = FightTest;

// Lists the numbers in pile order, so a comparison checks both which cards are there and how they
// are arranged.
std::vector<int> Orders(const CardList& pile) {
    std::vector<int> orders;
    for (const auto& card : pile) orders.push_back(card->Order());
    return orders;
}

TEST_F(Deck, NumbersOwnedCardsUpAndBattleCopiesDown) {
    StartFight();
    DeckRecord& deck = Hero().DeckRecord();
    // The hero starts with cards 1 to 7. Removing the highest number before adding a card shows
    // that numbers are not reused: the new Kick becomes 8, not 7.
    deck.RemoveSkillList(7);
    deck.RemoveSkillList(2);
    deck.AddSkillList("Kick", 1, false);
    // The second round expects the same list, so InitBattle must drop the earlier battle copies
    // and restart their numbering at -1. Copies added by one call share a number.
    for (int battle = 0; battle < 2; ++battle) {
        deck.InitBattle();
        deck.AddBattleDeck(std::make_shared<SkillRecord>("Punch"), 2);
        deck.AddBattleDeck(std::make_shared<SkillRecord>("Punch"), 1);
        EXPECT_EQ(Orders(deck.DeckCards), (std::vector{1, 3, 4, 5, 6, 8, -1, -1, -2}));
    }
    // Position 7, counted from zero, is the second card numbered -1. One of the twins leaves and
    // the other stays, so cards must not be removed by number alone.
    draws = {7};
    deck.DrawCard();
    EXPECT_EQ(Orders(deck.DeckCards), (std::vector{1, 3, 4, 5, 6, 8, -1, -2}));
    EXPECT_EQ(Orders(deck.DealCards), std::vector{-1});
}

TEST_F(Deck, AFullHandStillReshufflesAndStillTakesASpecialCard) {
    StartFight();
    DeckRecord& deck = Hero().DeckRecord();
    // Both the deck and the discard pile are still empty here, so there is nothing to draw or
    // reshuffle.
    EXPECT_EQ(deck.DrawCard(), nullptr);
    deck.AddSkillList("Kick", 7, false);
    deck.DisCards = deck.GetAllSkillList();
    // The first draw moves all 14 discards into the deck; the loop ends when the hand reaches its
    // limit of 12, leaving two.
    while (deck.DrawCard()) {
    }
    EXPECT_EQ(deck.DealCards.size(), 12u);

    // Now the deck is empty and the discards hold 13 and 14. The draw fails on the full hand, yet
    // the reshuffle has already happened.
    std::swap(deck.DeckCards, deck.DisCards);
    EXPECT_EQ(deck.DrawCard(), nullptr);
    EXPECT_EQ(Orders(deck.DeckCards), (std::vector{13, 14}));
    EXPECT_TRUE(deck.DisCards.empty());

    // Drawing by name makes a one-shot card beyond the hand limit and takes nothing from the deck,
    // which still holds two.
    EXPECT_TRUE(deck.DrawCard("Kick")->IsOneShot());
    EXPECT_EQ(deck.DealCards.size(), 13u);
    EXPECT_EQ(deck.DeckCards.size(), 2u);
}

TEST_F(Deck, ConsumedCardsReturnByCategory) {
    StartFight({.skills = "- {id: Kick, categoryCode: Attack}"});
    DeckRecord& deck = Hero().DeckRecord();
    deck.ConCards = deck.GetAllSkillList();
    // Three cards are asked for but a single one matches, number 4, so the call returns fewer. An
    // empty category matches any card.
    deck.ReturnCosumptionDeck(3, "Attack");
    // With 4 gone, the pile is 1, 2, 3, 5, 6, 7: position 5 picks 7, then position 0 picks 1.
    draws = {5, 0};
    deck.ReturnCosumptionDeck(2, "");
    EXPECT_EQ(Orders(deck.DeckCards), (std::vector{4, 7, 1}));
    EXPECT_EQ(Orders(deck.ConCards), (std::vector{2, 3, 5, 6}));
}

TEST_F(Deck, ACopysCostChangesLastForATurnOrABattle) {
    StartFight({.skills = "- {id: Jab, skillPoint: 2, usedSkillOptions: [CostDownSP]}"});
    SkillRecord card("Jab");
    // 2 minus 3 stops at 0, and Dested then drops the change.
    card.ChangePoint(-3);
    EXPECT_EQ(card.GetSkillPoint(), 0);
    card.Dested();
    EXPECT_EQ(card.GetSkillPoint(), 2);
    card.ChangePoint(-1);
    // The cost reads 1, not 0: the earlier cut and the one from CostDownSP do not add up once the
    // card is used.
    card.Used();
    EXPECT_EQ(card.GetSkillPoint(), 1);
    card.FinishedBattle();
    EXPECT_EQ(card.GetSkillPoint(), 2);
}

TEST_F(Deck, OnlyTheStoredLevelSwitchesLevelRulesOn) {
    StartFight({.skills = "- {id: Bomb, skillPoint: 2, materialPoint: 3, arrowPoint: 1, useCode: Tactical, "
                          "skillLevelCodes: [CostDown, NoConsumption]}"});
    SkillRecord card("Bomb");
    const auto face = [&] {
        return std::tuple(card.GetSkillPoint(), card.GetArrowPoint(), card.GetFuelPoint(), card.GetUseCode());
    };
    // The inner level leaves costs and use code alone. With the stored level at 2, CostDown takes
    // one off skill and fuel points but not arrow points, and NoConsumption clears the use code.
    card.AddChangeInnerLevel(1);
    EXPECT_EQ(face(), std::tuple(2, 1, 3, UseCode::Tactical));
    card.SetLevel(2);
    EXPECT_EQ(face(), std::tuple(1, 1, 2, UseCode::None));
}

TEST_F(Deck, EachOwnedCopyMakesTheNextDearer) {
    StartFight({.skills = "- {id: Cleave, craftMaterials: [Bone, Hide, Bone]}"});
    // Materials are returned as item records, so both need a row in the item table.
    UseTable<ItemData>("[]", "ID,Category\nBone,0\nHide,0");
    Hero().DeckRecord().AddSkillList("Cleave", 2, false);
    Lines materials;
    for (const auto& item : SkillRecord("Cleave").GetMaterial()) {
        materials.push_back(fmt::format("{} {}", item->ID, item->Stack()));
    }
    // With two copies owned, each listing costs 5. Bone is listed twice, so its amounts merge into
    // a single entry of 10.
    EXPECT_EQ(materials, (Lines{"Bone 10", "Hide 5"}));
}

TEST_F(Deck, AFaceTakesItsMarksFromDifferentElements) {
    StartFight({.skills = R"(
- id: Mixed
  useElement:
    - {skillCode: Damage, attribute: Physical, elementOptionList: [Range], isShowInCard: false}
    - {skillCode: Damage, attribute: Ice, elementOptionList: [Slash], isShowInCard: false}
  dealElement: [{skillCode: Guard, attribute: Physical}])"});
    const SkillRecord card("Mixed");
    // Options are read from the first use element alone, so Slash on the second is not found,
    // while the attribute check does find Ice there.
    EXPECT_TRUE(card.IsGetOption(ElementOption::Range));
    EXPECT_FALSE(card.IsGetOption(ElementOption::Slash));
    EXPECT_TRUE(card.IsGetAttribute(AttributeCode::Ice, &Hero(), false));
    EXPECT_FALSE(card.IsGetAttribute(AttributeCode::Fire, &Hero(), false));

    // Fire now matches although no element names it. The Guard element keeps Physical, so the
    // change does not reach it.
    Give(Hero(), "ChangeFireDamage");
    EXPECT_TRUE(card.IsGetAttribute(AttributeCode::Fire, &Hero(), false));
    const SkillElement* first = card.SkillParams().GetFirstElement();
    EXPECT_EQ(first->SkillCode, SkillCode::Guard);
    EXPECT_EQ(first->GetAttribute(&Hero(), false), AttributeCode::Physical);
}

}  // namespace
}  // namespace cinder
