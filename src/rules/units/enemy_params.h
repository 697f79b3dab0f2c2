#pragma once

#include "engine/base/asset.h"
#include "rules/floors/weight.h"

namespace cinder {

class ItemRecord;

// A condition that a monster is born with.
class PersonaStatus {
public:
    PersonaStatus() = default;
    PersonaStatus(std::string id, int level) : _id(std::move(id)), _level(level) {}

    const std::string& ID() const { return _id; }
    // Its power; 0 or less stands for the monster's Tcn.
    int Level() const { return _level; }

    CINDER_FIELDS(_id, _level);

private:
    std::string _id;
    int _level = 0;
};

// A card that a monster is dealt in place of a random one when a test holds.
class SpecialSkill {
public:
    CINDER_NESTED_ENUM(SpecialSkillCondition, None, TeamNumLess, GuardMore);

    const std::string& Skill() const { return _skill; }
    SpecialSkillCondition SkillCondition() const { return _skillCondition; }
    int Value() const { return _value; }
    // The chance in percent that the test is tried at all.
    int BootRate() const { return _bootRate; }
    // The rule rests while the hand holds this skill, or the rule's own.
    const std::string& UnchSkill() const { return _unchSkill; }

    CINDER_FIELDS(_skill, _skillCondition, _value, _bootRate, _unchSkill);

private:
    std::string _skill;
    SpecialSkillCondition _skillCondition = SpecialSkillCondition::None;
    int _value = 0;
    int _bootRate = 0;
    std::string _unchSkill;
};

// One kind of monster.
class EnemyParams {
public:
    const std::string& UnitCode() const { return _unitCode; }
    const std::string& Tag() const { return _tag; }
    int Sort() const { return _sort; }
    const Prefab& EnemyPrefab() const { return _enemyPrefab; }
    bool IsBoss() const { return _isBoss; }
    Weight BodySizeCode() const { return _bodySize; }
    int BodySize() const { return ToInt(_bodySize); }
    int HP() const { return _hp; }
    // Its deck, one card to an entry.
    const std::vector<std::string>& Skills() const { return _skills; }
    const cinder::SpecialSkill& SpecialSkill() const { return _specialSkill; }
    int DealNum() const { return _dealNum; }
    const std::vector<PersonaStatus>& PersonaList() const { return _personaList; }
    // Item IDs, and "None" for a draw that gives nothing.
    const std::vector<std::string>& DropItems() const { return _dropItems; }

    // That many draws from the drop list, one record to a find.
    std::vector<std::shared_ptr<ItemRecord>> GetDropItems(int dropNum) const;

    CINDER_FIELDS(_unitCode, _tag, _sort, _enemyPrefab, _isBoss, _bodySize, _hp, _skills, _specialSkill, _dealNum,
                  _personaList, _dropItems);

private:
    friend class EnemyData;

    std::string _unitCode;
    std::string _tag;
    int _sort = 0;
    Prefab _enemyPrefab;
    bool _isBoss = false;
    Weight _bodySize = Weight::S;
    int _hp = 0;
    std::vector<std::string> _skills;
    cinder::SpecialSkill _specialSkill;
    int _dealNum = 1;
    std::vector<PersonaStatus> _personaList;
    std::vector<std::string> _dropItems;
};

}  // namespace cinder
