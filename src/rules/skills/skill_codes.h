#pragma once

#include "engine/base/enum.h"

// Member names double as text keys.
namespace cinder {

// What an element does.
CINDER_ENUM(SkillCode, None = 0, Damage = 100, DamageToRecovery = 101, Guard = 300, DoubleGuard = 310, Charge = 500,
            ChargeToDamage = 509, Recovery = 600, ShareLP = 610, Condition = 700, DamagedCondition = 701,
            ConditionToDamage = 709, GoodConditionUp = 710, BadConditionUp = 720, SkillPoint = 1000, ArrowPoint = 1001,
            MaterialPoint = 1002, Drain = 1010, Swallow = 1011, Deck = 1020, Draw = 1030, Rycycling = 1040,
            Cancel = 1050, ConditionCure = 1060, ConditionRemove = 1065, CureSkill = 1070, AllConstMinus = 1080,
            RandomCostMinus = 1090, DefeatedNum = 1100, LevelUp = 1110);

// Whom it affects.
CINDER_ENUM(TargetCode, None = 0, Self = 10, Friend = 20, FriendAll = 30, Team = 40, RandomTeam = 50, Enemy = 110,
            EnemyAll = 120, EnemyRandom = 130, Counter = 140, LastTarget = 150, All = 200, AllRandom = 210);

// Which of the user's numbers its rate applies to.
CINDER_ENUM(PowerCode, None = 0, PhysicalPower = 10, ChemicalPower = 20, GuardPower = 30, RangePower = 50,
            ChargePower = 60, RecoveryPower = 70, ConditionToTeam = 80, ConditionToEnemy = 90, LVPower = 100,
            LPPower = 200, DamagedLP = 201, MaxLP = 202, GPPower = 210, HPPower = 220, CPPower = 230, SPPower = 240,
            APPower = 250, MPPower = 260, GOLDPower = 270, SkillPower = 310, GoodConditionCount = 400,
            BadConditionCount = 410, GuildLevel = 500, InnLevel = 510);

CINDER_ENUM(AttributeCode, None = 0, Physical = 10, Fire = 100, Ice = 110, Energy = 120, Poison = 140, Exprosion = 150,
            Sound = 160, Other = 190);

// How the card's level changes its power.
CINDER_ENUM(ElementLevelCode, None = 0, BaseRateUP = 10, BaseRateDown = 15, BaseUP = 20, BaseDown = 25, RateUP = 30,
            RateDown = 35);

CINDER_ENUM(ElementOption, None = 0, UnCharge = 10, UnCondition = 11, Sting = 20, SureHit = 21, Slash = 22, Range = 23,
            ConsumptionRate = 30, DestSkillRate = 31, EquipmentRate = 32, GuardKiller = 40, InsectSlayer = 100);

CINDER_ENUM(UsedSkillOption, None = 0, CostDownSP = 100, CostHalfRate = 200);

// What a card gains from level 2 on.
CINDER_ENUM(SkillLevelCode, None = 0, CostDown = 10, NoConsumption = 20);

CINDER_ENUM(CategoryCode, None = 0, Attack = 1, AttackPhysical = 10, AttackRange = 20, AttackChemical = 30, Guard = 40,
            Recovery = 60, ConditionUp = 70, ConditionDown = 80, Music = 90, Special = 100, Bad = 200, Item = 300);

// Where a card goes: Tactical is consumed when played and Oneshot lost for good; left in the hand, Fadeout is
// consumed and Remited leaves the battle.
CINDER_ENUM(UseCode, None = 0, Tactical = 1, Fadeout = 2, Oneshot = 3, Remited = 4);

// Which of a skill's element lists resolves.
CINDER_ENUM(BootCode, Use = 0, Deal = 1, Reserve = 2);

CINDER_ENUM(PointCode, SkillPoint = 0, ArrowPoint = 1, FuelPoint = 2);

}  // namespace cinder
