/*
 * Holds the one installed saved game and resolves each lookup from it afresh, so a replaced record
 * is seen at the next call. Lookups chain: Map asks Dungeon, which asks Play, and Require throws
 * at the first gap. The links are kept apart from the saved game and survive an Install.
 */
#include "rules/run/current_game.h"

#include "rules/run/play_record.h"

namespace cinder {
namespace {

std::shared_ptr<PlayRecord> installed;

template <class Record>
Record& Require(const std::shared_ptr<Record>& record, std::string_view what) {
    if (!record) throw std::logic_error(fmt::format("There is no {} yet", what));
    return *record;
}

}  // namespace

void CurrentGame::Install(std::shared_ptr<PlayRecord> playRecord) {
    installed = std::move(playRecord);
}

bool CurrentGame::IsInstalled() {
    return installed != nullptr;
}

PlayRecord& CurrentGame::Play() {
    return Require(installed, "saved game");
}

TeamRecord& CurrentGame::Team() {
    return Require(Play().GetActiveTeam(), "team");
}

HeroRecord& CurrentGame::Hero() {
    return Require(Play().GetActiveHero(0), "hero");
}

BagRecord& CurrentGame::Bag() {
    return Require(Play().BagRecord, "bag");
}

DungeonRecord& CurrentGame::Dungeon() {
    return Require(Play().DungeonRecord, "dungeon");
}

MapRecord& CurrentGame::Map() {
    return Require(Dungeon().MapRecord(), "map");
}

EventRecord& CurrentGame::Events() {
    return Require(Play().EventRecord, "event record");
}

// Only the battle itself may be missing here; without a saved game, Play still throws.
BattleRecord* CurrentGame::Battle() {
    return Play().BattleRecord.get();
}

int CurrentGame::Powerup(int no) {
    // Unlike Play, this does not throw, so a hero made before Install goes without its upgrades
    // and no error shows it.
    return installed ? installed->GetPowerup(no) : 0;
}

GameLinks& CurrentGame::Links() {
    static GameLinks links;
    return links;
}

void CurrentGame::PlaySE(std::string_view name) {
    if (const auto& sound = Links().sound) sound->PlaySE(name);
}

void CurrentGame::UpdateInfo() {
    if (const auto& host = Links().host) host->UpdateInfo();
}

}  // namespace cinder
