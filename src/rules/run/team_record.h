#pragma once

#include "rules/events/root_event_code.h"
#include "rules/floors/cell.h"
#include "rules/items/item_record.h"

namespace cinder {

class EnemyRecord;

// The cell that the generator chose for a story event.
class EventPosition {
public:
    EventPosition() = default;
    EventPosition(std::string id, Cell position) : _id(std::move(id)), _position(position) {}

    const std::string& ID() const { return _id; }
    Cell Position() const { return _position; }

    CINDER_FIELDS(_id, _position);

private:
    std::string _id;
    Cell _position;
};

// The facing that the generator chose for a story event's object.
class EventDirection {
public:
    EventDirection() = default;
    EventDirection(std::string id, DirectionCode direction) : _id(std::move(id)), _direction(direction) {}

    const std::string& ID() const { return _id; }
    DirectionCode Direction() const { return _direction; }

    CINDER_FIELDS(_id, _direction);

private:
    std::string _id;
    DirectionCode _direction = DirectionCode::North;
};

// The run under way: its floor, route and souls, and what walking and fighting cost the current hero.
class TeamRecord {
public:
    static constexpr int ROOT_MODES = 3;

    // For reading a saved one.
    TeamRecord() = default;
    // Draws the route mode.
    explicit TeamRecord(int teamIndex);

    int TeamNo() const { return _teamIndex; }
    int SelectHero() const { return _selectHero; }
    int Floor() const { return _floor; }
    cinder::RootEventCode RootEventCode() const { return _rootEventCode; }
    void SetRootEventCode(cinder::RootEventCode route) { _rootEventCode = route; }
    // Chooses the last boss.
    int RootMode() const { return _rootMode; }
    // The run is lost. Not saved.
    bool IsDie() const { return _isDie; }
    void SetIsDie(bool isDie) { _isDie = isDie; }

    // Steps counted towards the next herb, and whether one is on offer.
    int MoveNum() const { return _moveNum; }
    void SetMoveNum(int moveNum) { _moveNum = moveNum; }
    bool IsHerb() const { return _isHerb; }
    void SetIsHerb(bool isHerb) { _isHerb = isHerb; }

    std::vector<EventPosition>& EventPositions() { return _eventPositions; }
    std::vector<EventDirection>& EventDirections() { return _eventDirections; }

    // Survival
    // One step: wounds heal, needs drain, conditions wear off, and a need below zero may end the run.
    void ProgressDungeon();
    // One battle turn, which tires the hero.
    void StartTurn();
    // Gives the hero the ailment of each low need and lifts those of the others.
    void UpdateSurvivalStatus();

    // Souls
    int Soul() const { return _soul; }
    void SetSoul(int soul) { _soul = soul; }
    int IsDoubleSoul() const { return _isDoubleSoul; }
    void SetIsDoubleSoul(int isDoubleSoul) { _isDoubleSoul = isDoubleSoul; }
    // On this floor.
    int DefeatCount() const { return _defeatCount; }
    // What this floor is worth so far.
    int GetExpectSoul() const;
    // Gathers this floor's souls and goes down.
    void MoveFloor();

    // Battles
    void StartBattle();
    void WonBattle();
    void LostBattle() {}
    void KillEnemy(const EnemyRecord&) { ++_defeatCount; }
    // Loot that waits to be shown on the return to the dungeon.
    const ItemList& RewardRecords() const { return _rewardRecords; }
    void AddRewardItem(ItemPtr itemRecord) { _rewardRecords.push_back(std::move(itemRecord)); }
    void ClearRewardItem() { _rewardRecords.clear(); }

    // Statistics, which are saved and never shown
    void RecordSkill() { ++_sumSkill; }
    void RecordKill1() { ++_sumKill; }
    void RecordKill2() {}
    void RcordDamageDealt(int damage);
    void RecordDamageTaken(int damage);
    void RecordGuard(int guard);

    bool IsSound() const;

    CINDER_FIELDS(_teamIndex, _floor, _moveNum, _isHerb, _selectHero, _rewardRecords, _rootEventCode, _rootMode,
                  _defeatCount, _soul, _isDoubleSoul, _sumExploration, _sumProgress, _successExploration,
                  _failureExploration, _returnExploration, _sumBattle, _sumTurn, _sumKill, _sumSkill, _maxDamage,
                  _maxDamaged, _maxGuard, _eventPositions, _eventDirections);

private:
    int _teamIndex = 0;
    int _floor = 0;
    int _moveNum = 0;
    bool _isHerb = false;
    int _selectHero = 0;
    ItemList _rewardRecords;
    cinder::RootEventCode _rootEventCode = cinder::RootEventCode::A;
    int _rootMode = 0;
    bool _isDie = false;
    int _defeatCount = 0;
    int _soul = 0;
    int _isDoubleSoul = 0;
    int _sumExploration = 0;
    int _sumProgress = 0;
    int _successExploration = 0;
    int _failureExploration = 0;
    int _returnExploration = 0;
    int _sumBattle = 0;
    int _sumTurn = 0;
    int _sumKill = 0;
    int _sumSkill = 0;
    int _maxDamage = 0;
    int _maxDamaged = 0;
    int _maxGuard = 0;
    std::vector<EventPosition> _eventPositions;
    std::vector<EventDirection> _eventDirections;
};

}  // namespace cinder
