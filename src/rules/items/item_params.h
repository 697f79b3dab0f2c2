#pragma once

#include "engine/base/asset.h"

namespace cinder {

class ItemRecord;

CINDER_ENUM(CraftCategory, None, Food, Material, Weapon, Shield, Armor, Music);
CINDER_ENUM(FacilityCode, None = -1, Bonfire = 0, WorkBench, Forge, Anvil, BrewingStand, Dummy);

class EquipmentElement {
public:
    // Indexed by SpecCode.
    using SpecBonuses = std::array<int, 8>;

    EquipmentElement() = default;
    EquipmentElement(int slot, int grade, int warm, int weight, SpecBonuses specs, int dp, int sp)
        : _slot(slot), _grade(grade), _warm(warm), _weight(weight), _specs(specs), _sp(sp), _dp(dp) {}

    // Below 0 for an item that is not equipment.
    int Slot() const { return _slot; }
    int Grade() const { return _grade; }
    int Warm() const { return _warm; }
    int Weight() const { return _weight; }
    const SpecBonuses& Specs() const { return _specs; }
    // Added to the skill points and to the cards dealt.
    int SP() const { return _sp; }
    int DP() const { return _dp; }

private:
    int _slot = -1;
    int _grade = 0;
    int _warm = 1;
    int _weight = 1;
    SpecBonuses _specs{};
    int _sp = 0;
    int _dp = 0;
};

class FoodElement {
public:
    FoodElement() = default;
    FoodElement(int food, int water, int freshness, std::string spoil, int poison, bool bottle)
        : _food(food),
          _water(water),
          _freshness(freshness),
          _spoil(std::move(spoil)),
          _poison(poison),
          _bottle(bottle) {}

    int Food() const { return _food; }
    int Water() const { return _water; }
    // Steps until a unit spoils; 0 or less for never.
    int Freshness() const { return _freshness; }
    // The item that a spoiled unit becomes, if any.
    const std::string& Spoil() const { return _spoil; }
    // Percent chance of food poisoning.
    int Poison() const { return _poison; }
    // Whether eating it leaves an empty bottle.
    bool Bottle() const { return _bottle; }

private:
    int _food = 1;
    int _water = 1;
    int _freshness = -1;
    std::string _spoil;
    int _poison = 0;
    bool _bottle = false;
};

class CraftElement {
public:
    CraftElement() = default;
    CraftElement(int craftNum, cinder::FacilityCode facility, std::string tool, int grade,
                 std::vector<std::string> materials)
        : _craft(craftNum),
          _facilityCode(facility),
          _tool(std::move(tool)),
          _grade(grade),
          _materials(std::move(materials)) {}

    int Craft() const { return _craft; }
    // None is anywhere.
    cinder::FacilityCode FacilityCode() const { return _facilityCode; }
    const std::string& Tool() const { return _tool; }
    int Grade() const { return _grade; }
    // One item ID for each unit. An item without materials cannot be crafted.
    const std::vector<std::string>& Materilas() const { return _materials; }
    // The same as new stacks, in order of first appearance.
    std::vector<std::shared_ptr<ItemRecord>> GetMaterial() const;

private:
    int _craft = 0;
    cinder::FacilityCode _facilityCode = cinder::FacilityCode::None;
    std::string _tool;
    int _grade = 0;
    std::vector<std::string> _materials;
};

class UseElement {
public:
    UseElement() = default;
    explicit UseElement(std::string skill) : _skill(std::move(skill)) {}

    // Empty for an item that has no use.
    const std::string& Skill() const { return _skill; }

private:
    std::string _skill;
};

// One kind of item. Its icon is authored; all else comes from the sheet.
class ItemParams {
public:
    using Texts = std::array<std::string, 2>;

    cinder::EquipmentElement EquipmentElement;
    cinder::FoodElement FoodElement;
    cinder::CraftElement CraftElement;
    cinder::UseElement UseElement;

    ItemParams() = default;
    explicit ItemParams(std::string id) : _id(std::move(id)) {}

    const std::string& Tag() const { return _tag; }
    const std::string& ID() const { return _id; }
    const Sprite& Icon() const { return _icon; }
    // In the game's language.
    const std::string& Name() const;
    const std::string& Info() const;
    int Sort() const { return _sort; }
    CraftCategory Category() const { return _category; }
    // The most units that one bag slot holds.
    int Stack() const { return _stack; }
    // Where it is found: "Junk", "Grass", "Chest" or "Ore".
    const std::string& Node() const { return _node; }
    // Its weight in a draw from a loot list.
    int Random() const { return _random; }
    // The lowest and highest floor whose junk holds it; a value below 0 leaves that end open.
    const std::array<int, 2>& DropFloors() const { return _dropFloors; }
    // Cannot be dumped.
    bool IsImportant() const { return _isImportant; }
    // Can be drawn as an extra item of the start bag.
    bool InitBag() const { return _initBag; }

    void SetName(Texts names) { _names = std::move(names); }
    void SetInfo(Texts infos) { _infos = std::move(infos); }
    void SetParams(std::string tag, Texts names, Texts infos, int stack, int sort, CraftCategory category,
                   bool isImportant, std::string node, std::array<int, 2> dropFloors, int random, bool initBag);

    CINDER_FIELDS(_id, _icon);

private:
    std::string _tag;
    std::string _id;
    Sprite _icon;
    Texts _names;
    Texts _infos;
    int _sort = 0;
    CraftCategory _category = CraftCategory::None;
    int _stack = 1;
    std::string _node;
    int _random = 0;
    std::array<int, 2> _dropFloors{-1, -1};
    bool _isImportant = false;
    bool _initBag = false;
};

}  // namespace cinder
