#pragma once

#include "rules/items/item_record.h"

namespace cinder {

// Part of the saved form; nothing adds to it.
class AchievementRecord {
public:
    struct AchievementStatus {
        std::string _id;
        int _num = 0;

        CINDER_FIELDS(_id, _num);
    };

    CINDER_FIELDS(_achievementStatuses);

private:
    std::vector<AchievementStatus> _achievementStatuses;
};

// What the hero carries, and how long each unit of food has left. Where an operation also looks at the equipment, it
// is the current hero's.
class BagRecord {
public:
    static constexpr int MAX_ITEMSLOT = 30;
    static constexpr int BAG_SIZELEVEL = 3;
    static constexpr int BAG_MAXLEVEL = 10;

    // The two kinds of AddInBag.
    static constexpr int WITH_POPUP = 0;
    static constexpr int SILENT = 2;

    using Slots = std::array<ItemPtr, MAX_ITEMSLOT>;

    // One unit of food.
    class FreshnessStatus {
    public:
        FreshnessStatus() = default;
        FreshnessStatus(std::string id, int freshness) : _id(std::move(id)), _freshness(freshness) {}

        const std::string& ID() const { return _id; }
        // Steps left.
        int Freshness() const { return _freshness; }
        void SetFreshness(int freshness) { _freshness = freshness; }

        CINDER_FIELDS(_id, _freshness);

    private:
        std::string _id;
        int _freshness = 0;
    };

    void InitBag() { _bagSlots = {}; }

    Slots& BagSlots() { return _bagSlots; }
    const Slots& BagSlots() const { return _bagSlots; }
    // The first pouch, with the permanent upgrade, and the second.
    int BagLevel1() const;
    int BagLevel2() const { return _bagLevel2; }
    // The slots from 0 up to this are usable.
    int BagSize() const;
    // Raises pouch 0 or 1.
    void LevelUpBag(int index);

    // Adds one unit of that item, whatever the record's stack. False, with nothing changed, when there is no room.
    bool AddInBag(const ItemRecord& itemRecord, int addType);
    // Takes one unit from the smallest stack, and with it the freshness closest to spoiling. When the bag holds none,
    // the item is taken out of the equipment.
    void RemoveItemInBag(std::string id);
    // Empties that stack's slot.
    void RemoveItemInBagByUUID(std::string_view uuid);
    // Ages all food. A unit that runs out turns into its spoiled item, which is lost if there is no room for it.
    void DownFreshness(int time);

    // In the bag or equipped.
    bool ExistInBag(std::string_view id) const { return FindCarried(id) != nullptr; }
    // -1 when no slot holds it.
    int GetBagSlotNo(std::string_view id) const;
    // Counts the first stack only.
    bool GetIsItem(std::string_view id, int num) const;
    bool GetIsItemList(const ItemList& itemRecords) const;
    // Whether equipment for the same slot, of at least that grade, is worn or carried.
    bool GetIsEquipmentBetter(const ItemRecord& itemRecord) const;
    // Whether the crafted item will have room once its materials are gone.
    bool GetIsEmptySlotAfterCraft(const ItemRecord& craftRecord) const;

    bool IsSound() const;

    CINDER_FIELDS(_bagLevel, _bagLevel1, _bagLevel2, _bagNumber, _bagSlots, _freshnessStatuses, _bagAchievements);

private:
    const ItemRecord* FindCarried(std::string_view id) const;
    void Gain(const ItemRecord& itemRecord, int addType);
    void DropStalestEntry(std::string_view id);
    void Spoil(const std::string& id);

    int _bagLevel = 4;
    int _bagLevel1 = 0;
    int _bagLevel2 = 0;
    int _bagNumber = 0;
    Slots _bagSlots;
    std::vector<FreshnessStatus> _freshnessStatuses;
    AchievementRecord _bagAchievements;
};

}  // namespace cinder
