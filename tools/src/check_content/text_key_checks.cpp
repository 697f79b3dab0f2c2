/*
 * Gathers the text keys that the game's code uses and asks Findings for a text for each.
 * CheckTextKeys scans the .cpp files below the source folder for keys written whole, then adds the
 * list from ComposedKeys, which the scan can't see.
 */
#include <filesystem>
#include <regex>

#include "checks.h"
#include "engine/base/content.h"
#include "engine/base/strings.h"

namespace cinder {
namespace {

// Keys that stand whole in the code: as what is looked up, or anywhere when they name a message.
void CheckSourceFile(Findings& findings, const std::string& name, const std::string& source) {
    // The quote must be followed by a comma or bracket, so the first half of a key joined with +
    // is not taken for a key.
    static const std::regex pattern(R"re(Localize\("(\w+)"[,)]|"(\w+_INFO)")re");
    int number = 0;
    for (const std::string& line : Split(source, "\n")) {
        ++number;
        // Either match needs one of these pieces, so most lines are spared the slower regex.
        if (!Contains(line, "Localize(\"") && !Contains(line, "_INFO\"")) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
            // Only one of the two groups takes part in a match and the other gives an empty
            // string, so the sum is the key.
            findings.NeedText(fmt::format("{}:{}", name, number), match->str(1) + match->str(2));
        }
    }
}

// Keys that the code puts together or passes along.
std::vector<std::string> ComposedKeys() {
    // The literals join into one string, so each line but the last must end in a space, or two
    // keys would merge.
    std::vector<std::string> keys = Split(
        "GameOver_LP GameOver_Hunger GameOver_Thirst GameOver_Fatigue GameOver_Temperature Cold1 Cold2 Cold3 "
        "BonfireInfo WaterInfo WorkbenchInfo ForgeInfo AnvilInfo DummyInfo ChestInfo BedInfo JunkInfo_0 JunkInfo_1 "
        "JunkInfo_2 Ladder0 Ladder1 SetGoal NoPath PorchInfo StoryInfo Advice01 RoodMode0 RoodMode1 RoodMode2 "
        "StartBag_1 RestartBag1 RestartBag2 EquipmentIsBetter EquipNow RewardClose IgnitBonfire NoEmptyBottle "
        "Guard Charge RecoveryMonster",
        " ");
    for (const std::string_view node : {"Junk", "Grass", "Ore", "Chest"}) {
        for (const std::string_view state : {"Active", "NoActive"}) keys.push_back(fmt::format("{}{}", node, state));
    }
    for (int no = 0; no < POWERUP_COUNT; ++no) keys.push_back(fmt::format("PowerUp{}", no));
    return keys;
}

}  // namespace

void CheckTextKeys(Findings& findings, const std::string& sourceFolder) {
    namespace fs = std::filesystem;
    for (const fs::path& path : fs::recursive_directory_iterator(sourceFolder)) {
        if (path.extension() != ".cpp") continue;
        CheckSourceFile(findings, "src" / fs::relative(path, sourceFolder), ReadFile(path).value());
    }
    // These keys have no source line to point at, so they are reported against the sheet.
    for (const std::string& key : ComposedKeys()) findings.NeedText("sheets/Localize.csv", key);
}

}  // namespace cinder
