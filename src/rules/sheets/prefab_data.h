/*
 * Holds the authored assets that one YAML file supplies and gives access to them in two ways: by
 * member for those that code knows by name, and by ID for those in the lists. ContentTable creates
 * the instance on first use and hands the parsed file to ReadAsset. The ID lookups scan a list
 * from the front and fall back to a default, so a misspelt ID shows up as the SolidColor sprite, a
 * transparent colour or an empty template rather than as a failure.
 */
#pragma once

#include "engine/base/asset.h"
#include "engine/base/color.h"
#include "rules/sheets/content_table.h"

namespace cinder {

// The names are data as well: GetPrefab(PrefabCode) searches for an entry whose ID is the
// enumerator's name, so PoisonEffect needs an entry with the ID "PoisonEffect". Renaming one here
// and not in the asset file makes its lookup give an empty template.
CINDER_ENUM(PrefabCode, PoisonEffect, RecoveryEffect, ChargeEffect, UseEffect, ConsumptionEffect, ExtinctionEffect,
            CanvasNPC, CanvasFood);

class SpriteParams {
public:
    const std::string& ID() const { return _id; }
    // The type is written cinder::Sprite because the method's own name hides the short form inside
    // the class.
    const cinder::Sprite& Sprite() const { return _sprite; }

    CINDER_FIELDS(_id, _sprite);

private:
    std::string _id;
    cinder::Sprite _sprite;
};

class ColorParams {
public:
    const std::string& ID() const { return _id; }
    const cinder::Color& Color() const { return _color; }

    CINDER_FIELDS(_id, _color);

private:
    std::string _id;
    cinder::Color _color;
};

class PrefabParams {
public:
    const std::string& ID() const { return _id; }
    const cinder::Prefab& Prefab() const { return _prefab; }

    CINDER_FIELDS(_id, _prefab);

private:
    std::string _id;
    cinder::Prefab _prefab;
};

// The names by which code reaches authored templates, sprites and colours.
class PrefabData : public ContentTable<PrefabData> {
public:
    // There is no SHEET beside it, so ContentTable reads this file alone and imports no rows.
    static constexpr std::string_view ASSET = "tables/prefabs.yaml";

    Sprite SolidColor;
    std::vector<SpriteParams> SpriteParamsList;
    std::vector<ColorParams> ColorParamsList;
    // Indexed by a floor's Wall.
    std::vector<Prefab> WallPrefabs;

    // What stands on a cell.
    Prefab BonfirePrefab;
    Prefab WorkBenchPrefab;
    Prefab ForgePrefab;
    Prefab AnvilPrefab;
    Prefab BrewingStandPrefab;
    Prefab DummyPrefab;
    Prefab BedPrefab;
    Prefab LadderPrefab;
    Prefab WaterPrefab;
    Prefab JunkPrefab;
    Prefab GrassPrefab;
    Prefab ChestPrefab;
    Prefab OrePrefab;

    // Cards.
    Prefab CardPrefab;
    Prefab CardForInfoPrefab;

    // Windows.
    Prefab CanvasConfigPrefab;
    Prefab CanvasInventoryPrefab;
    Prefab CanvasRewardPrefab;
    Prefab CanvasBonfirePrefab;
    Prefab CanvasWaterPrefab;
    Prefab CanvasCraftPrefab;
    Prefab CanvasTrainingPrefab;
    Prefab CanvasSleepingPrefab;
    Prefab CanvasBedPrefab;
    Prefab CanvasForgetPrefab;
    Prefab CanvasLadderPrefab;
    Prefab CanvasConditionInfoPrefab;
    Prefab CanvasBattleDeckPrefab;
    Prefab CanvasPrivacyPolicyPrefab;
    Prefab CanvasReviewPrefab;
    Prefab CanvasTutorialPrefab;
    Prefab CanvasHerbPrefab;
    Prefab CanvasTransitionPrefab;
    Prefab CanvasCloudPrefab;
    Prefab CanvasAwakePrefab;
    Prefab CanvasEventPrefab;
    Prefab CanvasJunkPrefab;
    Prefab CanvasRootPrefab;
    Prefab CanvasGameOverPrefab;

    // Slots, icons and effects.
    Prefab IconConditionPrefab;
    Prefab IconEnemySkillPrefab;
    Prefab IconItemPrefab;
    Prefab CraftSlotPrefab;
    Prefab SkillSlotPrefab;
    Prefab PopupPrefab;
    Prefab PopupSkillPrefab;
    Prefab WinEffectPrefab;
    Prefab MaterialEffectPrefab;

    // An ID that is in both lists gives the entry from this one.
    std::vector<PrefabParams> EffectPrefabList;
    std::vector<PrefabParams> MappingPrefabList;

    // SolidColor for an unknown ID.
    Sprite GetSprite(std::string_view id) const;
    // Transparent for an unknown ID.
    Color GetColor(std::string_view id) const;
    // Searches the effect list, then the other. Empty for an unknown ID.
    Prefab GetPrefab(std::string_view id) const;
    Prefab GetPrefab(PrefabCode code) const { return GetPrefab(NameOf(code)); }

    // Public because ContentTable::Replace calls it from the base class. It runs on a table made
    // anew, so nothing from an earlier load remains.
    void ReadAsset(const Node& asset);

    // A new member has to be named here too if the asset file is to fill it; TeamRecord leaves its
    // unsaved _isDie out of the same kind of list.
    CINDER_FIELDS(SolidColor, SpriteParamsList, ColorParamsList, WallPrefabs, BonfirePrefab, WorkBenchPrefab,
                  ForgePrefab, AnvilPrefab, BrewingStandPrefab, DummyPrefab, BedPrefab, LadderPrefab, WaterPrefab,
                  JunkPrefab, GrassPrefab, ChestPrefab, OrePrefab, CardPrefab, CardForInfoPrefab, CanvasConfigPrefab,
                  CanvasInventoryPrefab, CanvasRewardPrefab, CanvasBonfirePrefab, CanvasWaterPrefab, CanvasCraftPrefab,
                  CanvasTrainingPrefab, CanvasSleepingPrefab, CanvasBedPrefab, CanvasForgetPrefab, CanvasLadderPrefab,
                  CanvasConditionInfoPrefab, CanvasBattleDeckPrefab, CanvasPrivacyPolicyPrefab, CanvasReviewPrefab,
                  CanvasTutorialPrefab, CanvasHerbPrefab, CanvasTransitionPrefab, CanvasCloudPrefab, CanvasAwakePrefab,
                  CanvasEventPrefab, CanvasJunkPrefab, CanvasRootPrefab, CanvasGameOverPrefab, IconConditionPrefab,
                  IconEnemySkillPrefab, IconItemPrefab, CraftSlotPrefab, SkillSlotPrefab, PopupPrefab, PopupSkillPrefab,
                  WinEffectPrefab, MaterialEffectPrefab, EffectPrefabList, MappingPrefabList);
};

}  // namespace cinder
