#pragma once

#include "rules/floors/cell.h"
#include "rules/units/enemy_record.h"

namespace cinder {

// The encounter being fought, with enough of its progress to resume it.
class BattleRecord {
public:
    using Enemies = std::vector<std::shared_ptr<EnemyRecord>>;

    void Init(Enemies enemyList, std::string dungeonID, Cell dungeonLocation, bool isLastBattle);
    // Takes the beaten group off the map, if it came from one.
    void Reset();

    bool IsInit() const { return _isInit; }
    const Enemies& EnemyList() const { return _enemyList; }
    // The start-of-battle actions are done.
    bool IsBattleInit() const { return _isBattleInit; }
    void SetIsBattleInit(bool isBattleInit) { _isBattleInit = isBattleInit; }
    // The hero's turn has begun and its cards are dealt.
    bool IsDealed() const { return _isDealed; }
    void SetIsDealed(bool isDealed) { _isDealed = isDealed; }
    // Winning it leads to the ending.
    bool IsLastBattle() const { return _isLastBattle; }

    bool IsSound() const;

    CINDER_FIELDS(_isInit, _dungeonID, _dungeonLocation, _enemyList, _isBattleInit, _isDealed, _isLastBattle);

private:
    bool _isInit = false;
    std::string _dungeonID;
    Cell _dungeonLocation;
    Enemies _enemyList;
    bool _isBattleInit = false;
    bool _isDealed = false;
    bool _isLastBattle = false;
};

}  // namespace cinder
