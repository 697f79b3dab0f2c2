/*
 * Implements the fixture that the dungeon tests share: it prepares the records, builds a floor
 * from a drawn picture and plays the party through it. Draw and GoDownTo work on the records
 * alone, so they come before Enter, which loads the scene. The other helpers act on the running
 * scene and return once it has settled enough for the next check.
 */
#include "dungeon_test.h"

#include "engine/base/strings.h"
#include "rules/events/event_data.h"
#include "rules/floors/dungeon_data.h"

namespace cinder {

DungeonTest::DungeonTest(GameOptions options) : game(std::move(options)) {
    game.OpenStage();
    // Marks the prologue and every tutorial as seen, so that none of them opens over the scene a
    // test is about.
    GameManager::PlayRecord().IsPrologue = true;
    GameManager::PlayRecord().TutorialList = MembersOf<TutorialType>();
}

DungeonTest::~DungeonTest() {
    // Runs after every test, so one that provokes an error has to clear the list itself.
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// Only ever goes down: a team already on this floor or a deeper one stays where it is.
void DungeonTest::GoDownTo(int floor) {
    while (Team().Floor() < floor) Team().MoveFloor();
}

void DungeonTest::Draw(std::string_view picture) {
    // Floor 0 has story events at fixed cells. Those of floor 1 are put off the map, unless a test has placed them.
    GoDownTo(1);
    for (const EventParams* event : EventData::Instance().GetEventParamsInDungeon(Team().Floor())) {
        Team().EventPositions().emplace_back(event->ID(), NO_CELL);
    }
    const DungeonParams& row = *DungeonData::Instance().GetDungeonParams(Team().Floor(), Team().RootEventCode());
    const std::vector<std::string> rows = Split(picture, " ");
    // The width is taken from the first row, so all rows of a picture must be equally long.
    const auto map =
        std::make_shared<MapRecord>(row.ID(), static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    DungeonRecord& dungeon = GameManager::DungeonRecord();
    dungeon.InitRecord(row);
    dungeon.SetMapRecord(map, {});

    for (int y = 0; y < map->height(); ++y) {
        for (int x = 0; x < map->width(); ++x) {
            // The picture is drawn with its top row first, while y grows upwards. In ". @" the
            // height is 2: y 0 reads the second row and finds @, y 1 reads the first.
            const char sign = rows[map->height() - 1 - y][x];
            // Any sign not named here becomes open floor, including M and @, which get their enemy
            // or the party further down.
            const GridCode code = sign == '#'   ? GridCode::MazeWall
                                  : sign == '+' ? GridCode::Door
                                  : sign == '*' ? GridCode::BonFire
                                                : GridCode::MazeFloor;
            map->SetGridRecord({x, y}, code, DirectionCode::None, true);
            if (sign == 'M') map->SetGridEnemyList({x, y}, EnemyGroup{"CaveRat"});
            if (sign == '@') dungeon.SetCurrentGrid(map->StartPosition = {x, y});
        }
    }
}

void DungeonTest::Enter() {
    game.GoTo(SceneName::Dungeon);
    game.Step(3);
}

void DungeonTest::WaitForScene(SceneName scene) {
    game.WaitForScene(scene);
    game.Step(3);
}

void DungeonTest::Move(Key key, int times) {
    for (; times > 0; --times) {
        game.PressKey(key);
        const PlayerController& party = PlayerController::Instance();
        // A window ends the wait as well, since an event that opens one would otherwise keep the
        // party busy until the time ran out.
        game.WaitUntil([&] { return GameManager::Instance().IsModal() || (!party.IsMoving() && !party.IsEvent); });
        game.Step();
    }
}

void DungeonTest::Examine() {
    // Held slightly longer than the examining takes, so that it completes despite the length of a
    // frame.
    game.Hold("ExamineButton", DungeonDirector::EXAMINING_TIME + 0.05f);
    game.Wait(0.3f);
}

void DungeonTest::ReadOn() {
    game.WaitUntilTappable("NextPage");
    while (game.CanTap("NextPage")) game.Tap("NextPage");
    game.Wait(0.3f);
}

}  // namespace cinder
