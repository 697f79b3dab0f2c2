/*
 * Starts runs, hands out the run's records, prepares battles and judges whether a loaded save can
 * be played. A new run replaces the records whole instead of clearing them, so whoever still holds
 * an old one is not disturbed. InitBattleRecord reaches the floor through CurrentGame, not through
 * this object, so a game with a map has to be installed by then.
 */
#include "rules/run/play_record.h"

#include "rules/floors/dungeon_data.h"
#include "rules/run/current_game.h"
#include "rules/units/arithmetic.h"

namespace cinder {
namespace {

constexpr const char* PROVISION = "NapaSolna";
constexpr int PROVISIONS = 5;

// Far beyond what can be bought, and small enough to count out and multiply.
constexpr int MAX_POWERUP_LEVEL = 10'000;

// One monster stands in the middle, and two to either side of it.
int PlaceInLine(int index, int count) {
    // Two monsters get places 0 and 2 and leave the middle free; three or four take their own
    // index, from 0 up.
    if (count == 1) return 1;
    return count == 2 ? index * 2 : index;
}

// The selected team's index is part of the save, so both ends of the range are checked.
template <class Record>
std::shared_ptr<Record> EntryOrNull(const std::vector<std::shared_ptr<Record>>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

template <class Record>
bool IsPresentAndSound(const std::shared_ptr<Record>& record) {
    return record && record->IsSound();
}

}  // namespace

// _unitIndex is not reset, so unit numbers go on from the last run instead of repeating.
void PlayRecord::InitPlayRecord() {
    SceneName = cinder::SceneName::Title;
    if (Review >= 0) Review = Plus(Review, 1);
    GainSoul = 0;
    _teamRecords = {std::make_shared<TeamRecord>(_teamIndex)};
    DungeonRecord = std::make_shared<cinder::DungeonRecord>();
    EventRecord = std::make_shared<cinder::EventRecord>();

    BagRecord = std::make_shared<cinder::BagRecord>();
    BagRecord->InitBag();
    for (int i = 0; i < PROVISIONS; ++i) BagRecord->AddInBag(ItemRecord(PROVISION, 1), cinder::BagRecord::SILENT);

    _heroRecords.clear();
    AddHero();
}

int PlayRecord::AddHero() {
    _heroRecords.push_back(std::make_shared<HeroRecord>(GetUnitNumber()));
    return _heroRecords.back()->UnitNumber();
}

std::shared_ptr<TeamRecord> PlayRecord::GetActiveTeam() const {
    return EntryOrNull(_teamRecords, _seletTeam);
}

std::shared_ptr<HeroRecord> PlayRecord::GetActiveHero(int selectHero) const {
    return EntryOrNull(_heroRecords, selectHero);
}

void PlayRecord::InitBattleRecord(const std::vector<std::string>& enemyIDs, std::string dungeonID, Cell dungeonLocation,
                                  bool isLastBattle) {
    // Read before BattleRecord is replaced: Map throws when there is no map, and the earlier
    // battle is then left as it was.
    const int level = CurrentGame::Map().DungeonParams().DungeonEnemy().Level();
    const std::vector<std::string> group = KnownEnemies(enemyIDs);
    // Counts what KnownEnemies returned, not the IDs passed in, so PlaceInLine spaces the group
    // that really fights: if three come back for five IDs, count is 3.
    const int count = std::min(static_cast<int>(group.size()), EnemyRecord::PLACES);

    BattleRecord = std::make_shared<cinder::BattleRecord>();
    cinder::BattleRecord::Enemies enemies;
    for (int i = 0; i < count; ++i) {
        enemies.push_back(std::make_shared<EnemyRecord>(group[i], GetUnitNumber(), level, PlaceInLine(i, count)));
    }
    BattleRecord->Init(std::move(enemies), std::move(dungeonID), dungeonLocation, isLastBattle);
}

void PlayRecord::ResetBattleRecord() {
    // Reset needs the cell stored in the battle, so it has to run before the pointer is dropped.
    if (BattleRecord) BattleRecord->Reset();
    BattleRecord = nullptr;
}

int PlayRecord::GetPowerup(int no) const {
    const auto found = std::ranges::find(PowerupRecords, no, &PowerupRecord::No);
    return found == PowerupRecords.end() ? 0 : found->Powerup;
}

void PlayRecord::IncreasePowerup(int no) {
    const auto found = std::ranges::find(PowerupRecords, no, &PowerupRecord::No);
    if (found != PowerupRecords.end()) {
        ++found->Powerup;
    } else {
        // A missing entry counts as level 0, so the first purchase stores 1.
        PowerupRecords.push_back({no, 1});
    }
}

void PlayRecord::AddEnding(RootEventCode rootEventCode) {
    if (std::ranges::find(EndingList, rootEventCode) == EndingList.end()) EndingList.push_back(rootEventCode);
}

// The checks run in a fixed order and the first failure is the one reported. The map test for a
// battle scene relies on that order, since DungeonRecord is known to be present by then.
std::optional<std::string> PlayRecord::FindFault() const {
    if (!IsProgressSound()) return "progress";
    // A new game keeps the index and makes one team, so any other index would fail later.
    if (_seletTeam != 0 || !IsPresentAndSound(GetActiveTeam())) return "team";
    if (!IsPresentAndSound(GetActiveHero(0))) return "hero";
    if (!IsPresentAndSound(BagRecord)) return "bag";
    if (!IsPresentAndSound(DungeonRecord)) return "floor";
    if (SceneName == cinder::SceneName::Battle && !DungeonRecord->MapRecord()) return "floor";
    if (!IsPresentAndSound(EventRecord)) return "events";
    if (BattleRecord && !BattleRecord->IsSound()) return "battle";
    return std::nullopt;
}

bool PlayRecord::IsProgressSound() const {
    const auto isLevel = [](int level) { return level >= 0 && level <= MAX_POWERUP_LEVEL; };
    // None is a member of the enum, so IsMember alone would let it pass as an ending.
    const auto isRoute = [](RootEventCode route) { return IsMember(route) && route != RootEventCode::None; };
    return IsMember(SceneName) && IsMember(_sort) && _unitIndex >= 0 &&
           std::ranges::all_of(PowerupRecords, isLevel, &PowerupRecord::Powerup) &&
           std::ranges::all_of(EndingList, isRoute) && std::ranges::all_of(TutorialList, IsMember<TutorialType>);
}

}  // namespace cinder
