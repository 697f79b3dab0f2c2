/*
 * Builds geometry from short YAML shapes and checks it by measuring instead of comparing lists of
 * corners. Measure sums over the facets of a shape to get its volume and to show whether its
 * surface is closed. Other tests check how colours pass from shape to shape, and that a mistake is
 * reported with its line. FacetsOf is the common way in and looks at the first part only.
 */
#include "engine/render/geometry.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/base/yaml.h"

namespace cinder {
namespace {

std::vector<Facet> FacetsOf(const std::string& shapes) {
    // The name given here is the one that error messages quote, and at(0) throws if the shapes
    // make no part.
    return BuildGeometry(ParseYaml(shapes, "model.yaml")).parts.at(0).facets;
}

// The divergence theorem: a gap in the surface shows in `openness`, and a facet that looks inwards in both figures.
struct Measures {
    float volume = 0;
    Vec3 openness{0};
};

// Each facet adds the signed volume of the pyramid from the origin to it: its distance along the
// normal, times its area, over 3. For a unit cube around the origin that is 6 * 0.5 * 1 / 3 = 1.
// The normals weighted by area cancel out when the surface is closed, wherever the shape stands.
Measures Measure(const std::vector<Facet>& facets) {
    Measures measures;
    for (const Facet& facet : facets) {
        const auto& [a, b, c] = facet.corners;
        const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
        measures.volume += glm::dot(a.position, facet.normal) * area / 3;
        measures.openness += facet.normal * area;
    }
    return measures;
}

TEST(Geometry, SolidsAreClosedAndFaceOutwardsHoweverTheyAreWritten) {
    // With four sides a circle of radius 1 becomes a square of area 2, so the cylinder has 2 * 2 =
    // 4 and the cone 2 * 3 / 3 = 2. In the group, 2 boxes scaled by -2 make 4, and a ring of 3
    // makes 12. The negative scale mirrors the boxes, which would turn them inside out if the
    // facets weren't turned back.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 1, taper: [0, 1]}", 0.5},
        {"{box: 2, bevel: 0.1, jitter: 0.005}", 7.9},
        {"{ball: 1, sides: 40}", 4.19},
        {"{cylinder: [1, 2], sides: 4}", 4},
        {"{cone: [1, 3], sides: 4}", 2},
        {"{lathe: [[1, 2], [1, 0]], sides: 4}", 4},
        {"{torus: [2, 0.5], sides: 40}", 8.2},
        {"{limb: [[0, 0, 0, 1], [5, 0, 0, 1]], sides: 4}", 10.67},
        {"{limb: [[0, 0, 0, 1], [0, -2, 0, 1], [0, -5, 0, 1]], sides: 4, smooth: 2}", 10.67},
        {"{plate: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1}", 3},
        {"{box: 1, at: [3, 1, 0], turn: [10, 20, 30], mirror: true}", 2},
        {"{group: [{box: 1, at: [0, 0, 4], repeat: 2, step: {at: [0, 2, 0]}}], scale: [-2, 1, 1], ring: 3}", 12},
    };
    for (const auto& [shape, volume] : volumes) {
        const Measures measures = Measure(FacetsOf(fmt::format("[{}]", shape)));
        // The volume is signed, so a shape that faces inwards fails here even though it is closed.
        EXPECT_NEAR(measures.volume, volume, volume * 0.02f) << shape;
        EXPECT_LT(glm::length(measures.openness), 0.001f) << shape;
    }
}

TEST(Geometry, PaintIsHandedOnToLaterShapesAndIntoGroupsButNotOutOfThem) {
    const std::vector<Facet> facets = FacetsOf(R"(
        - {color: "#F00", vary: 0}
        - group: [{box: 1}, {color: "#0F0"}, {box: 1}]
        - {box: 1})");
    // A box has 6 faces of 2 triangles, so 12 facets each: 0 is in the group's first box, 12 in
    // its second, after the green, and 24 in the box that follows the group.
    ASSERT_EQ(facets.size(), 36u);
    EXPECT_EQ(facets[0].corners[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(facets[12].corners[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(facets[24].corners[0].color, (Color{1, 0, 0, 1}));
}

TEST(Geometry, ASlipNamesItsLine) {
    for (const char* shape : {"{bal: 1}", "{at: 1}", "{ball: 1, box: 1}", "{ball: 1, sides: 2}", "{ball: 1, color: []}",
                              "{limb: [[0, 0, 0, 1]]}", "{limb: [[0, 0, 0], [1, 1, 1]]}", "{sheet: 1, cuts: 0}",
                              "{cloth: [[0, 1], [2]]}"}) {
        // The good box on the first line makes sure that the reported line is the one with the
        // slip and not simply the start of the text.
        EXPECT_THAT([&] { FacetsOf(fmt::format("- box: 1\n- {}", shape)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("model.yaml:2")))
            << shape;
    }
}

}  // namespace
}  // namespace cinder
