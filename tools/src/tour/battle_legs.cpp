#include "battle/battle_director.h"
#include "battle/hand/hand_cards_controller.h"
#include "rules/run/play_record.h"
#include "rules/units/enemy_data.h"
#include "support/game/arrange.h"
#include "tourist.h"
#include "views/cards/card_controller.h"

namespace cinder {
namespace {

void Meet(Tourist& game, const EnemyGroup& monsters, bool isLastBattle = false) {
    GameManager::HeroRecord().SetLP(GameManager::HeroRecord().GetMaxLP());
    EnterBattle(game, monsters, isLastBattle);
    game.WaitUntilTappable("EndTurnButton");
    game.Wait(1);
}

// Lifts the first card of the hand and holds it over the monsters.
void Aim(Tourist& game) {
    game.PointerDown(game.PointOn(HandCardsController::Instance().Cards().at(0)->GetObject()));
    game.Wait(0.3f);
    game.PointerMove({540, 1200});
}

}  // namespace

void TourBattle(Tourist& game) {
    game.StartRun(6);
    Meet(game, {"SporeCap", "GreyWolf", "DreamMoth"});
    game.Snap("three");
    game.PointerDown(game.PointOn(HandCardsController::Instance().Cards().at(2)->GetObject()));
    game.Snap("held");
    game.PointerUp();
    game.Wait(0.5f);
    Aim(game);
    game.Snap("aimed");
    game.PointerUp();
    game.Snap("played", 0.3f);
    game.Wait(2);
    game.Press("DeckButton");
    game.Snap("deck");
    game.Press("DeckWindow/CloseButton");
    game.Press("EndTurnButton");
    game.Snap("monsters-turn", 1.7f);

    Meet(game, {"TuskBoar", "IceTroll", "RockCrab", "BloatToad"});
    game.Snap("four");

    Meet(game, {"CaveRat"});
    GameManager::BattleRecord()->EnemyList().at(0)->SetLP(0);
    GameManager::Instance().UpdateInfo();
    game.Snap("won", 1.2f);
    game.WaitUntilShown("RewardWindow");
    game.Snap("spoils");
}

void TourMonsters(Tourist& game) {
    game.StartRun(9);
    for (const EnemyParams* monster : EnemyData::Instance().EnemyList()) {
        Meet(game, {monster->UnitCode()});
        game.Snap(monster->UnitCode(), 0);
    }
    for (const EnemyParams* boss : EnemyData::Instance().BossList()) {
        Meet(game, {boss->UnitCode()}, true);
        game.Snap(boss->UnitCode(), 0);
    }
}

}  // namespace cinder
