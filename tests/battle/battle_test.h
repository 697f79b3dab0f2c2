#pragma once

#include <gmock/gmock.h>

#include "battle/battle_director.h"
#include "rules/run/play_record.h"
#include "support/game/arrange.h"

namespace cinder {

// The real battle scene, over the few skills, conditions and monsters of battle_test.cpp. The hero has 50 LP and
// 3 SP, and is dealt three cards a turn; a monster has 10 LP.
class BattleTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    explicit BattleTest(GameOptions options = {});
    ~BattleTest() override;

    // Gives the hero that deck and waits for her first command.
    void Fight(const Names& deck, const Names& monsters = {"Idler"});
    static void SetDeck(const Names& deck);
    // Until all is dealt and nothing is resolving.
    void AwaitCommand();
    void EndTurn();

    // The first of that skill in the hand.
    static CardController& Card(std::string_view id);
    void Hold(std::string_view id);
    // Drags it to that share of the screen's width, over the monsters, and lets go. It has yet to resolve.
    void Throw(std::string_view id, float across = 0.5f);
    void Play(std::string_view id, float across = 0.5f);

    static HeroRecord& Hero() { return GameManager::HeroRecord(); }
    static EnemyRecord& Monster(int index = 0) { return *GameManager::BattleRecord()->EnemyList().at(index); }
    static HandCardsController& Hand() { return HandCardsController::Instance(); }
    // Sorted.
    static Names IdsOf(const CardList& pile);

    Game game;
};

}  // namespace cinder
