#pragma once

#include <gmock/gmock.h>

#include "camp/camp_site.h"
#include "rules/run/play_record.h"
#include "rules/sheets/prefab_data.h"
#include "support/game/game.h"

namespace cinder {

// The camp's real windows on a bare stage, with a small item table, an empty bag of 12 slots, and a party that
// stands on an active cell. Every tutorial counts as seen.
class CampTest : public testing::Test {
protected:
    static constexpr Cell HERE{2, 3};

    struct Site : Tracked, ICampSite {
        bool isLookingDown = true;
        int herbEffects = 0;

        void EndLookDown() override { isLookingDown = false; }
        void EffectHerb() override { ++herbEffects; }
    };

    explicit CampTest(GameOptions options = {});
    ~CampTest() override;

    static HeroRecord& hero() { return CurrentGame::Hero(); }
    static MapRecord& map() { return CurrentGame::Map(); }
    static const PrefabData& prefabs() { return PrefabData::Instance(); }
    static float& Meter(SurvivalStatus need) { return hero().SurvivalStatus()[ToInt(need)]; }

    static void Give(const std::string& id, int units = 1);
    // With bricks, which Carried leaves out.
    static void FillBag();
    // Such as "Stone 2, Bread 1".
    static std::string Carried();
    static std::string Worn();

    // Each waits until the windows have come to rest.
    void Open(const Prefab& window);
    void Press(std::string_view path);
    void Settle() { game.Wait(0.3f); }
    // Two taps, as fast as a finger can, on the place where that button is.
    void PressTwice(std::string_view path);

    // Taps the nth slot that shows this item, or the row of this recipe.
    void Choose(std::string_view id, int nth = 0);
    // A dialog shows the text of that key.
    bool Says(std::string_view key, const std::vector<std::string>& arguments = {}) const;

    Game game;
    Site site;
};

}  // namespace cinder
