#include <gmock/gmock.h>

#include <limits>

#include "battle/stage/battle_arena.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "rules/floors/weight.h"
#include "rules/run/play_record.h"
#include "rules/units/enemy_data.h"
#include "support/game/arrange.h"
#include "support/game/game.h"

namespace cinder {
namespace {

struct Span {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
};

// The shipped arena and monsters, in the rows of three and four that a floor can bring each monster into.
class Arena : public testing::Test {
protected:
    Arena() {
        game.Boot();
        GameManager::PlayRecord().PrivacyPolicy = GameManager::PlayRecord().IsPrologue = true;
        GameManager::PlayRecord().TutorialList = MembersOf<TutorialType>();
        game.Press("TouchArea");
        game.Press("StartButton");
        game.WaitForScene(SceneName::Dungeon);
    }

    // How far across the screen each model of the row reaches, over a beat of its wings.
    std::vector<Span> SpansOf(const std::vector<std::string>& row) {
        EnterBattle(game, row);
        std::vector<Span> spans(row.size());
        for (int frame = 0; frame < 16; ++frame) {
            game.Wait(0.05f);
            for (size_t at = 0; at < row.size(); ++at) {
                const EnemyRecord& monster = *GameManager::BattleRecord()->EnemyList().at(at);
                for (const Mesh* mesh : ModelOf(monster)->GetObject().GetComponentsInChildren<Mesh>()) {
                    if (mesh->Shapes.geometry) Widen(spans[at], *mesh);
                }
            }
        }
        return spans;
    }

    static void Widen(Span& span, const Mesh& mesh) {
        const glm::mat4 world = mesh.GetObject().WorldMatrix();
        for (const Geometry::Part& part : mesh.Shapes.geometry->parts) {
            for (const Facet& facet : part.facets) {
                for (const Facet::Corner& corner : facet.corners) {
                    const float x = Camera::Main()->WorldToScreen(Vec3(world * glm::vec4(corner.position, 1))).x;
                    span = {std::min(span.left, x), std::max(span.right, x)};
                }
            }
        }
    }

    Game game;
};

TEST_F(Arena, NeighboursInARowNeverReachIntoEachOther) {
    // Small monsters come four abreast, a medium one beside another or among small ones, a large one only between
    // two small ones. A bat's wings reach furthest of the small neighbours.
    constexpr char WIDE[] = "DuskBat";
    for (const EnemyParams* monster : EnemyData::Instance().EnemyList()) {
        const std::string& id = monster->UnitCode();
        std::vector<std::vector<std::string>> rows;
        switch (monster->BodySizeCode()) {
            case Weight::S: rows = {{id, id, id}, {id, id, id, id}}; break;
            case Weight::M: rows = {{id, id, WIDE}, {WIDE, id, WIDE, WIDE}}; break;
            case Weight::L: rows = {{WIDE, id, WIDE}}; break;
            default: break;
        }
        for (const auto& row : rows) {
            const std::vector<Span> spans = SpansOf(row);
            for (size_t at = 1; at < spans.size(); ++at) {
                EXPECT_LT(spans[at - 1].right, spans[at].left)
                    << id << " in a row of " << row.size() << ", place " << at;
            }
        }
    }
}

}  // namespace
}  // namespace cinder
