#pragma once

#include "rules/events/event_record.h"
#include "rules/floors/dungeon_record.h"
#include "rules/items/bag_record.h"
#include "rules/run/battle_record.h"
#include "rules/run/powerup_record.h"
#include "rules/run/scene_name.h"
#include "rules/run/team_record.h"
#include "rules/run/tutorial_type.h"
#include "rules/units/hero_record.h"

namespace cinder {

CINDER_ENUM(Sort, OrderAcquisition, OrderCategory, OrderCost);

// The saved game: the player's lasting progress and the run under way. The field names are the keys of the stored
// and the cloud copy. The run's records are shared, since a scene may go on behind the curtain after a new game has
// replaced them.
class PlayRecord {
public:
    bool PrivacyPolicy = false;
    // New games started, until the player answers the review prompt; negative from then on.
    int Review = 0;
    bool IsPrologue = false;
    // The deepest floor reached.
    int RecordFloor = 0;
    // Banked, and gained by the last run.
    int Soul = 0;
    int GainSoul = 0;
    std::vector<PowerupRecord> PowerupRecords;
    // Where a resumed game continues.
    cinder::SceneName SceneName = cinder::SceneName::NONE;
    std::shared_ptr<cinder::BagRecord> BagRecord;
    std::shared_ptr<cinder::DungeonRecord> DungeonRecord;
    // Null after a win. A lost battle stays until the next one replaces it.
    std::shared_ptr<cinder::BattleRecord> BattleRecord;
    std::shared_ptr<cinder::EventRecord> EventRecord;
    std::vector<RootEventCode> EndingList;
    std::vector<TutorialType> TutorialList;

    // Starts a new run and keeps the lasting progress. Install the record first: the hero is made with its upgrades.
    void InitPlayRecord();
    // Returns the new hero's unit number.
    int AddHero();
    int GetUnitNumber() { return _unitIndex++; }
    // Null when there is none.
    std::shared_ptr<TeamRecord> GetActiveTeam() const;
    std::shared_ptr<HeroRecord> GetActiveHero(int selectHero) const;

    // Makes the monsters at the current floor's level. A battle has four places, so the first four of a group fight.
    void InitBattleRecord(const std::vector<std::string>& enemyIDs, std::string dungeonID, Cell dungeonLocation,
                          bool isLastBattle);
    // After a win: takes the group off the map and drops the battle.
    void ResetBattleRecord();

    // The level of an upgrade; 0 for one never bought.
    int GetPowerup(int no) const;
    void IncreasePowerup(int no);
    void AddEnding(RootEventCode rootEventCode);

    // A saved game is outside input. Call this on one that was read, once the tables are loaded and before it is
    // installed: it names the part that the game could not run on, and gives nothing for a sound game.
    std::optional<std::string> FindFault() const;
    // The same for the lasting progress alone.
    bool IsProgressSound() const;

    CINDER_FIELDS(PrivacyPolicy, Review, IsPrologue, _sort, RecordFloor, Soul, GainSoul, PowerupRecords, _walkPoint,
                  _teamIndex, _teamRecords, _seletTeam, SceneName, BagRecord, DungeonRecord, BattleRecord, EventRecord,
                  _unitIndex, _heroRecords, EndingList, TutorialList);

private:
    Sort _sort = Sort::OrderAcquisition;
    int _walkPoint = 0;
    int _teamIndex = 0;
    std::vector<std::shared_ptr<TeamRecord>> _teamRecords;
    int _seletTeam = 0;
    int _unitIndex = 0;
    std::vector<std::shared_ptr<HeroRecord>> _heroRecords;
};

}  // namespace cinder
