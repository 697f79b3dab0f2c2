/*
 * Gives condition definitions their vocabulary: the group a condition belongs to, when it steps
 * and by how much, when and on what terms it fires a skill, and what it does while held.
 * ConditionParams holds one value of each of these enums, except ConditionCode, of which it holds
 * a list. ConditionRecord compares the stepping moment with the one its caller passes and then
 * applies the amount. ConditionStatus turns members into text keys with NameOf, so renaming a
 * member, even one with an odd spelling, makes it ask for a different text.
 */
#pragma once

#include "engine/base/enum.h"

// Member names double as text keys and as the names of effect templates.
namespace cinder {

// ConditionRecord removes or weakens conditions by category, and the match is exact: taking away
// Song leaves the Song2 entries held. Good has a further meaning, since conditions of that
// category stop wearing off while their unit carries TimeStop. Song and Song2 each add a line to
// the description, keyed by the member's own name.
CINDER_ENUM(ConditionCategory, Good, Bad, Neutral, Song, Song2);
// Slash and Trap change how a condition wears off. A Slash condition takes no step while its
// record's slash flag is set, whatever its step amount. A Trap condition that has not yet acted
// takes none while the unit carries TrapKeeper: at power 3 it stays at 3, and steps normally once
// SetBoot has marked it. A condition has a single attribute, so it cannot follow both rules.
CINDER_ENUM(ConditionAttribute, None = 0, Slash = 100, Poison = 200, Sleep = 201, Paralysis = 202, Topple = 203,
            Trap = 300);

// When a condition steps.
CINDER_ENUM(DicreaseCode, None = 0, Dicrease_Before = 100, Dicrease_BeforeHero = 110, Dicrease_BeforeEnemy = 120,
            Dicrease_After = 200, Dicrease_UsedSkill = 300, Dicrease_UsedAttackSkill = 310,
            Dicrease_UsedDefenseSkill = 320, Dicrease_Attacking = 400, Dicrease_PhysicalAttacking = 401,
            Dicrease_Defense = 500, Dicrease_Damaged = 510, Dicrease_DamagedPhysical = 520, Dicrease_DamagedFire = 531,
            Dicrease_Boot = 600, Dicrease_Boot_Before = 610, Dicrease_Boot_After = 620, Dicrease_Move = 1000);

// How it steps. The three "Minus" members all take 1 and differ only in their description.
CINDER_ENUM(DicreaseAmountCode, None = 0, Dicrease_All = 10, Dicrease_Half = 20, Dicrease_Minus = 30,
            Dicrease_Minus2 = 40, Dicrease_Minus3 = 50, Dicrease_Plus = 60);

// When it fires its skill.
CINDER_ENUM(BootTimingCode, None = 0, ActionSkill = 1, Attack = 10, AttackDamaged = 11, AttackNoDamaged = 12,
            AttackPhysicalDamaged = 14, AttackTarget = 15, Defense = 20, DefenseDamaged = 21, DefenseNoDamaged = 22,
            DefenseDamagedToPower = 23, DefensePhysical = 25, DefenseClose = 26, DefenseSelfDamage = 27,
            SkillAttack = 30, SkillAttackPhysical = 31, SkillGuard = 40, Avoided = 50, RecoveryToPower = 63,
            TurnStart = 110, TurnEnd = 120, CommandStart = 130, CommandEnd = 140, BattleWon = 150, BattleLost = 160,
            BattleStart = 170, Revival = 210, Death = 220, LifeOverHalf = 250, LifeHalf = 260, Defeated = 510,
            Consumption = 520);

// What else must hold for the skill to fire.
CINDER_ENUM(BootConditionCode, None = 0, LPRateMore = 100, LPRateLess = 110, EquipedHammar = 200, EquipedAxe = 210,
            EquipedBow = 220, EquipedStaff = 230, DestNum = 300);

// What it does while held. A code does nothing by itself: it acts where a rule asks UnitRecord::BootCondition for it.
CINDER_ENUM(ConditionCode, None = 0, AttackUp = 10, AttackDouble = 11, RangeAttackUp = 40, AttackUpDownFewEnemy = 60,
            AttackUpDwonManyEnemy = 61, GuardUp = 110, RecoveryUp = 120, LifeUp = 121, DamagedDown = 210,
            DamagedHalf = 211, PhysicalDamagedDown = 220, PhysicalNoDamaged = 222, MeleeDamagedDown = 230,
            MeleeDamagedHalf = 231, MeleeNoDamaged = 232, RangeDamagedDown = 240, RangeDamagedHalf = 241,
            RangeNoDamaged = 242, PhysicalChemicalDamagedDown = 260, PoisonDown = 280, PoisonResist = 282,
            SleepResist = 285, ParalysisResist = 288, Avoid = 290, ToppleResist = 291, BleedingResist = 292,
            MaxSP = 310, MaxAP = 311, MaxFP = 312, CostMinus_Over = 320, Resist = 330, Resist_50Rate = 331,
            KeepGuard = 340, KeepGuardHalf = 341, CostSPZero = 350, CostAPZero = 351, CostFPZero = 352, CostMinus = 360,
            Resuscitation = 370, DamagedToTimerBomb = 380, BootUpSkill = 390, BootUpPhysicalAttack = 391,
            BootUpRangeAttack = 392, BootUpChemicalAttack = 393, DealUp = 400, DealDown = 401, DeckUp = 410,
            Reject_BadSkill = 510, Reject_BadSkill_50Rate = 511, TimeStop = 900, TrapKeeper = 910, SongKeeper = 920,
            AttackDown = 1010, GuardDown = 1030, DamagedUp = 1210, PhysicalDamagedUp = 1211, PoisonDamageUp = 1220,
            CostSPUp = 1350, DisableAction = 1510, DisableGuard = 1520, DisableBuff = 1530, DisableAttackSkill = 1539,
            DisableAttack = 1540, DisableStatusUp = 1550, DisableAvoid = 1551, StartSP1 = 1601, Sleeping = 1700,
            Fumble50 = 1950, FireUp = 2010, FireDown = 2011, IceUp = 2020, EnergyUp = 2030, PoisonUp = 2100,
            ChangeFireDamage = 2520, FireResist = 3010, FireDamageUp = 3011, FireDamageHalf = 3013, IceResist = 3020,
            IceDamageUp = 3021, IceDamageHalf = 3023, EnergyResist = 3030, EnergyDamageUp = 3031,
            EnergyDamageHalf = 3033, RangedResist = 3040, RangedDamageUp = 3041, ExprosionDamgeUp = 3200,
            ExprosionDamageHalf = 3203, SoundDamageHalf = 3213, Insects = 4000, Disable_BadCondition_Song = 5020,
            DropRate_Up = 6000, Guard = 9000, Charge = 9020);

}  // namespace cinder
