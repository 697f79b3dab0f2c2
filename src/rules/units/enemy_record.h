#pragma once

#include "rules/units/unit_record.h"

namespace cinder {

// One monster of an encounter: a row of the enemy table, grown to the floor's level.
class EnemyRecord final : public UnitRecord {
public:
    static constexpr int BASE_SKILLPOINT = 3;
    static constexpr int BASE_ARROWPOINT = 2;
    static constexpr int BASE_MATERIALPOINT = 20;
    static constexpr int PLACES = 4;

    // For reading a saved one.
    EnemyRecord() = default;
    EnemyRecord(std::string unitCode, int unitNumber, int enemyLevel, int positionNo);

    int PositionNo = 0;  // its place in the battle line

    // Throws a DataError when the table has no such monster.
    const cinder::EnemyParams& EnemyParams() const;

    const Handle<IEnemyModel>& EnemyController() const { return _enemyController; }
    void SetEnemyController(Handle<IEnemyModel> enemyController) { _enemyController = std::move(enemyController); }
    // Plays an attack motion of the model.
    void ActionUnit(int motionNumber);

    int GetDealNum() const override { return _dealNum; }
    int GetInitPoint(PointCode pointCode, bool isReal) override;
    void InitBattle() override;
    void SetEnemyTurn() override;
    int GetMaxLP() override;
    // Whatever lifts a monster from 0 also stands its model up.
    void SetLP(int lp) override;
    // A fallen monster rises, with fresh piles and no cards this turn.
    int RecoveryLP(int value) override;
    const std::vector<PersonaStatus>& GetPersonaIDs() const override { return EnemyParams().PersonaList(); }
    const SpecialSkill* GetSpecialSkill() const override;
    void ShowEffect(const Prefab& effectObject, int effectValue, Color effectColor, EffectType effectType) override;
    bool IsSound() const override;

    CINDER_FIELDS_AFTER(UnitRecord, PositionNo, _finishingBlowSkill, _finishingBlowEquip, _isDefeated);

private:
    void DeadUnit() override;
    void LeaveLoot();

    mutable const cinder::EnemyParams* _enemyParams = nullptr;
    std::optional<std::string> _finishingBlowSkill;
    std::optional<std::vector<std::string>> _finishingBlowEquip;
    bool _isDefeated = false;  // it has fallen before, and left its loot then
    Handle<IEnemyModel> _enemyController;
};

}  // namespace cinder
