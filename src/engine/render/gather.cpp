/*
 * Picks the lights and triangles of one picture. Every component in view is turned into jobs, each
 * with a sorting key, a material and a function that will write its triangles. The draw list gets
 * nothing but its clearing until Finish has sorted the jobs, so what they refer to (components,
 * geometry, sky colours) must stay unchanged and alive until then. Culling happens earlier, while
 * jobs are queued, against the view and a map of the walls that block sight.
 */
#include "engine/render/gather.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/render/mesh.h"
#include "engine/render/noise.h"
#include "engine/render/particles.h"
#include "engine/render/patterns.h"
#include "engine/render/sight_map.h"

namespace cinder {
namespace {

using Layer = Material::Layer;

// Zero for an object that is not shown.
float OpacityOf(const Object& object) {
    if (!object.IsShown()) return 0;
    float opacity = 1;
    // Alpha multiplies up through the parents: 0.5 under a parent of 0.5 gives 0.25.
    for (const Object* above = &object; above; above = above->Parent()) opacity *= above->alpha;
    return opacity;
}

Vec3 ScaleOf(const glm::mat4& matrix) {
    // The lengths of the three axis columns. A mirrored axis gives a positive scale too, as a
    // length has no sign.
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

// For bounding spheres: a radius grown by the largest of the three scales still covers a shape
// that is stretched along one axis.
float LargestScaleOf(const glm::mat4& matrix) {
    const Vec3 scale = ScaleOf(matrix);
    return std::max({scale.x, scale.y, scale.z});
}

Color Faded(Color color, float opacity) {
    return color.WithAlpha(std::min(color.a * opacity, 1.0f));
}

// The walls that stand squarely on a cell at the eye's height.
SightMap MapSight(const View& view) {
    std::vector<SightMap::Cell> walls;
    for (const Mesh* mesh : Mesh::All()) {
        // A wall that is even slightly transparent blocks nothing, since what stands behind it
        // shows through.
        if (!mesh->Wall || OpacityOf(mesh->GetObject()) < 1) continue;
        const Vec3 position = mesh->GetObject().WorldPosition();
        const SightMap::Cell cell = SightMap::CellOf(position);
        // A wall that is sliding between two cells covers neither fully, so it must not hide what
        // lies behind it.
        const bool isOnCell = glm::distance(Vec2(cell), Vec2(position.x, position.z)) < 0.01f;
        if (isOnCell && std::abs(position.y - view.eye.y) < 0.5f) walls.push_back(cell);
    }
    return {view.eye, view.range, walls};
}

// Collects what is in view as jobs, and carries them out in drawing order.
class Gatherer {
public:
    Gatherer(const View& view, DrawList& list) : _view(view), _sight(MapSight(view)), _list(list) {}

    template <class T>
    void AddAll() {
        // The type of the component selects the Add overload. Objects at zero opacity never reach
        // it.
        for (const T* component : T::All()) {
            const Object& object = component->GetObject();
            if (const float opacity = OpacityOf(object); opacity > 0) Add(*component, object.WorldMatrix(), opacity);
        }
    }

    void AddSky(const Gradient& colors) {
        // Its distance is 0, so the layer alone settles when it is drawn. The colours are held by
        // reference until Finish.
        Queue({Layer::Sky, false}, _view.eye, [this, &colors] { _list.AddSky(colors, _view); });
    }

    void Finish() {
        // Jobs with equal keys stay in the order in which they were added, so they don't swap
        // places by the whim of the sort.
        std::ranges::stable_sort(_jobs, {}, &Job::order);
        for (const Job& job : _jobs) {
            _list.Use(job.material);
            job.addTriangles();
        }
    }

private:
    struct Job {
        // Compared from left to right: the layer first, then the surface, and the distance only
        // between jobs that share both.
        std::tuple<Layer, Surface, float> order;
        Material material;
        std::function<void()> addTriangles;
    };

    bool MayShow(Vec3 center, float radius) const {
        // The map is asked about the centre's cell alone. Something with a radius above 1.5 can
        // stick out of a hidden cell into an open one, so for it the view test decides.
        return _view.Sees(center, radius) && (radius > 1.5f || _sight.MayShow(SightMap::CellOf(center)));
    }

    void Queue(const Material& material, Vec3 center, std::function<void()> addTriangles, float pull = 0) {
        // `pull` affects the order only: at distance 5 with a pull of 1, a job is sorted as if it
        // were at 4.
        const float distance = glm::distance(center, _view.eye) - pull;
        // Relies on the order of the layers' values. Solid jobs are grouped by surface and go near
        // to far. For the others the surface is left out, as it would break up the order by
        // distance, and the distance is negated: 5 and 2 become -5 and -2, so the farther one
        // comes first.
        const bool isSolid = material.layer <= Layer::Ground;
        _jobs.push_back({{material.layer, isSolid ? material.surface : Surface::None, isSolid ? distance : -distance},
                         material,
                         std::move(addTriangles)});
    }

    void Add(const Mesh& mesh, const glm::mat4& matrix, float opacity) {
        if (!mesh.Endless) return AddOnCell(mesh, matrix, opacity);
        // A range of 8 gives a reach of 9, and so 19 by 19 copies round the eye.
        const int reach = static_cast<int>(_view.range) + 1;
        // Rounded to whole steps from the mesh's own origin, so the copies stay put in the world
        // while the eye moves. With the eye at x = 10.4 and the origin at 0.25, the middle copy
        // stands at 10.25.
        const Vec3 nearest = glm::round(_view.eye - Vec3(matrix[3]));
        for (int x = -reach; x <= reach; ++x) {
            for (int z = -reach; z <= reach; ++z) {
                glm::mat4 copy = matrix;
                copy[3] += Vec4(nearest.x + static_cast<float>(x), 0, nearest.z + static_cast<float>(z), 0);
                AddOnCell(mesh, copy, opacity);
            }
        }
    }

    void AddOnCell(const Mesh& mesh, glm::mat4 matrix, float opacity) {
        if (!mesh.Variants.empty()) {
            // The height is part of the seed for endless meshes only: a wall may slide up or down and stay itself.
            const glm::ivec3 cell = glm::round(Vec3(matrix[3]));
            // Seeded by the place alone, so a cell keeps its turn and variant from picture to
            // picture. The turn is drawn before the variant, and swapping the draws would change
            // the look of the cells.
            Dice dice(mesh.Endless ? cell.y : 0, cell.x, cell.z);
            // Each round is a quarter turn about y: z takes the old x, and x the negated old z.
            // Two rounds negate both. The negation keeps it a rotation rather than a mirroring.
            for (uint32_t turns = dice.Next() % 4; turns > 0; --turns) matrix[0] = -std::exchange(matrix[2], matrix[0]);
            AddShapes(mesh, mesh.Variants[dice.Next() % mesh.Variants.size()], matrix, opacity);
        }
        // These come in addition to the variant, and share its turn because the matrix has been
        // changed by now.
        AddShapes(mesh, mesh.Shapes, matrix, opacity);
    }

    void AddShapes(const Mesh& mesh, const Shapes& shapes, const glm::mat4& matrix, float opacity) {
        const Geometry* geometry = shapes.geometry.get();
        if (!geometry) return;
        // The sphere round the bounding box. A box of 1 by 2 by 2 has a diagonal of 3 and so a
        // radius of 1.5, which still asks the sight map. At twice the scale it no longer does.
        const Vec3 center = matrix * Vec4((geometry->low + geometry->high) / 2.0f, 1);
        if (!MayShow(center, glm::distance(geometry->low, geometry->high) / 2 * LargestScaleOf(matrix))) return;

        DrawList::Placement placement{matrix, Color::White(), Color::Clear()};
        if (const Tint* tint = mesh.GetObject().GetComponentInParent<Tint>()) {
            placement = {matrix, tint->Color, tint->FlashColor.WithAlpha(tint->Flash)};
        }
        placement.tint.a *= opacity;
        // The sight map is made from walls at the eye's height, so it can't speak for the others.
        // Each side looks at the neighbouring cell it faces, through the matrix, so that the sides
        // turn with the wall. The indices match those of Facet::wallSide.
        if (mesh.Wall && std::abs(matrix[3].y - _view.eye.y) < 0.5f) {
            for (size_t side = 0; side < WALL_SIDES.size(); ++side) {
                placement.isSideHidden[side] =
                    !_sight.IsOpenToView(SightMap::CellOf(matrix * Vec4(WALL_SIDES[side], 1)));
            }
        }

        // The later rule wins: an endless mesh at half opacity moves from Ground to Blended, and
        // one marked Front goes there whatever else holds.
        Layer layer = mesh.Endless ? Layer::Ground : Layer::Solid;
        if (mesh.Blend != BlendMode::Solid || placement.tint.a < 1) layer = Layer::Blended;
        if (mesh.Front) layer = Layer::Front;
        const bool isLit = mesh.Blend != BlendMode::Add;
        for (const Geometry::Part& part : geometry->parts) {
            // One job for each surface, since a job has a single material. The part is captured by
            // reference and the placement by value, because the latter ends with this call.
            Queue({layer, isLit, isLit ? part.surface : Surface::None}, center,
                  [this, &part, placement] { _list.AddFacets(part.facets, placement, _view.eye); });
        }
    }

    void Add(const Shadow& shadow, const glm::mat4& matrix, float opacity) {
        // The stamp is faint long before its edge.
        const Vec2 half = shadow.Size * 0.9f;
        // Lifted a little, so that it doesn't share a plane with a floor at the object's own
        // height and flicker against it. It follows the object's x and z axes, and with them its
        // turn and scale.
        const DrawList::Quad quad{Vec3(matrix[3]) + Vec3(0, 0.012f, 0), matrix[0] * half.x, matrix[2] * half.y,
                                  PlaceOfStamp(Stamp::Glow), Faded(Color::Black(), shadow.Strength * opacity)};
        QueueQuad({Layer::Shadows, false}, quad);
    }

    void Add(const Billboard& billboard, const glm::mat4& matrix, float opacity) {
        const Vec3 center = matrix[3];
        const Vec2 half = billboard.Size / 2.0f;
        const Color color = Faded(billboard.Color, opacity * Flicker(billboard.Flicker, center));
        DrawList::Quad quad =
            FacingQuad(billboard, center, half * Vec2(ScaleOf(matrix)), billboard.GetObject().rotation.z, color);
        // A flat one lies in the object's own x-z plane instead of facing the eye. It also keeps
        // its true centre, without the pull.
        if (billboard.Flat) quad = {center, matrix[0] * half.x, matrix[2] * half.y, quad.uv, color, quad.isAdditive};
        QueueQuad(MaterialOf(billboard), quad);
    }

    void Add(const Particles& particles, const glm::mat4& matrix, float opacity) {
        const float scale = LargestScaleOf(matrix);
        if (!MayShow(matrix[3], particles.Reach() * scale)) return;
        // All particles of a component make up one job, sorted by the component's origin. Among
        // themselves they are drawn in the order of Alive.
        const auto addTriangles = [=, this, &particles] {
            for (const Particles::Particle& particle : particles.Alive()) {
                Vec2 half(particle.size * scale / 2);
                float roll = particle.roll;
                if (particles.Stretch > 0) {
                    // With w = 0 the velocity is turned and scaled but not moved. Its part along
                    // the screen's axes lengthens the quad and replaces the particle's own roll: a
                    // path straight up gives 0 degrees, one to the right gives -90.
                    const Vec3 path = matrix * Vec4(particle.velocity * particles.Stretch, 0);
                    const Vec2 seen(glm::dot(path, _view.right), glm::dot(path, _view.up));
                    half.y += glm::length(seen) / 2;
                    roll = glm::degrees(std::atan2(-seen.x, seen.y));
                }
                const Vec3 center = matrix * Vec4(particle.position, 1);
                _list.AddQuad(FacingQuad(particles, center, half, roll, Faded(particle.color, opacity)));
            }
        };
        Queue(MaterialOf(particles), matrix[3], addTriangles, particles.Pull);
    }

    void QueueQuad(const Material& material, const DrawList::Quad& quad) {
        // The distance from the centre to a corner serves as the radius: half sides of 3 and 4
        // give 5.
        if (!MayShow(quad.center, glm::length(quad.right + quad.up))) return;
        Queue(material, quad.center, [this, quad] { _list.AddQuad(quad); });
    }

    static Material MaterialOf(const FacingPicture& picture) {
        return {picture.Front ? Layer::Front : Layer::Blended, false, Surface::None, picture.Sprite};
    }

    DrawList::Quad FacingQuad(const FacingPicture& picture, Vec3 center, Vec2 half, float roll, Color color) const {
        const float distance = std::max(glm::distance(center, _view.eye), 0.001f);
        // Moves the picture towards the eye and shrinks it by the same share, so it looks equally
        // large but wins the depth test against things close to it. A pull of 1 at distance 4
        // gives 0.75. The floor of 0.3 keeps it from reaching or passing the eye.
        const float nearer = std::max(1 - picture.Pull / distance, 0.3f);
        const float cosine = std::cos(glm::radians(roll)) * nearer, sine = std::sin(glm::radians(roll)) * nearer;
        // A sprite's first row is its top.
        const Rect uv = picture.Sprite ? Rect{{0, 1}, {1, 0}} : PlaceOfStamp(picture.Stamp);
        return {glm::mix(_view.eye, center, nearer),
                (_view.right * cosine + _view.up * sine) * half.x,
                (_view.up * cosine - _view.right * sine) * half.y,
                uv,
                color,
                picture.Additive};
    }

    const View& _view;
    const SightMap _sight;
    DrawList& _list;
    std::vector<Job> _jobs;
};

}  // namespace

std::vector<PlacedLight> GatherLights(const View& view) {
    // Pairs of rank and light. A strength of 2 with a range of 6 at distance 3 ranks 2 * 6 / (1 +
    // 3) = 3. The added 1 keeps the division finite for a light at the eye.
    std::vector<std::pair<float, PlacedLight>> ranked;
    for (const Light* light : Light::All()) {
        const float strength = light->Intensity * OpacityOf(light->GetObject());
        if (strength <= 0 || light->Range <= 0) continue;
        const Vec3 position = light->GetObject().WorldPosition();
        if (!view.Sees(position, light->Range)) continue;
        // Flicker stays out of the rank, or two lights would take turns.
        const float rank = strength * light->Range / (1 + glm::distance(position, view.eye));
        const Vec3 color(light->Color.r, light->Color.g, light->Color.b);
        ranked.push_back({rank, {position, light->Range, color * strength * Flicker(light->Flicker, position)}});
    }
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& entry) { return entry.first; });

    std::vector<PlacedLight> lights;
    // Of six ranked lights, the weakest two are dropped here.
    for (size_t i = 0; i < std::min(ranked.size(), MAX_LIGHTS); ++i) lights.push_back(ranked[i].second);
    return lights;
}

// The order of these calls matters only between jobs with equal keys, apart from Finish, which has
// to come last.
void GatherTriangles(const View& view, const Atmosphere::Air& air, DrawList& list) {
    list.Clear();
    Gatherer gatherer(view, list);
    gatherer.AddAll<Mesh>();
    gatherer.AddAll<Shadow>();
    gatherer.AddAll<Billboard>();
    gatherer.AddAll<Particles>();
    if (air.sky) gatherer.AddSky(*air.sky);
    gatherer.Finish();
}

}  // namespace cinder
