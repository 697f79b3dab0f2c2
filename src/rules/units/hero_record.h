#pragma once

#include "rules/units/unit_record.h"

namespace cinder {

// The player's character. Bought power-ups and equipment count in its numbers from the moment they are had.
class HeroRecord final : public UnitRecord {
public:
    static constexpr int BASE_MAXHP_HERO = 46;
    static constexpr int SPEC_MAXHP = 4;
    static constexpr int BASE_SKILLPOINT = 3;
    static constexpr int BASE_ARROWPOINT = 2;
    static constexpr int BASE_MATERIALPOINT = 20;
    static constexpr int BASE_DEALNUM = 3;
    // The build-up at which a wound turns into an infection.
    static constexpr int INFECTION = 50;

    // For reading a saved one.
    HeroRecord() = default;
    explicit HeroRecord(int unitNumber);

    int Infection() const { return _infection; }
    void SetInfection(int infection) { _infection = infection; }

    // Changes a meter, up to 100 and with no floor, and brings the survival ailments up to date.
    void RecoverySurvive(cinder::SurvivalStatus status, float value, bool isEffect);
    // Of the equipment.
    int GetWarm() const;
    float GetWeight() const;
    // One step in the dungeon: an open wound festers and an infection takes life.
    void Move();

    int GetDealNum() const override;
    int GetInitPoint(PointCode pointCode, bool isReal) override;
    int GetSpec(SpecCode specNo) const override;
    void InitBattle() override;
    void SetHeroTurn() override;
    int GetMaxLP() override;
    const std::vector<PersonaStatus>& GetPersonaIDs() const override;
    const SpecialSkill* GetSpecialSkill() const override { return nullptr; }
    void ShowEffect(const Prefab& effectObject, int effectValue, Color effectColor, EffectType effectType) override;
    bool IsSound() const override;

    CINDER_FIELDS_AFTER(UnitRecord, _infection);

private:
    void DeadUnit() override;

    int GetInitSkillPoint(bool isReal);
    void Fester();
    void SufferInfection();

    int _infection = 0;
};

}  // namespace cinder
