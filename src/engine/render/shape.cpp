/*
 * Reads entries that describe shapes and builds their geometry. Shape::Read finds the one key that
 * names a form, keeps a pointer to it and reads the other keys over the inherited paint. MakeForm
 * later looks the name up in FORM_KINDS and passes on the key's value, so a form's own numbers are
 * checked only then. The node must therefore outlive the shape.
 */
#include "engine/render/shape.h"

#include <algorithm>

namespace cinder {
namespace {

template <class T>
T Value(const Node& node) {
    T value{};
    Reader reader(Reader::Source::Authored);
    Codec<T>::Read(node, value, reader);
    return value;
}

// The count is checked first, so callers may index the first `least` entries without a check of
// their own.
template <class T>
std::vector<T> Values(const Node& node, size_t least) {
    if (node.AsList().size() < least) node.Fail(fmt::format("this needs at least {} entries", least));
    return Value<std::vector<T>>(node);
}

// The usual number of sides counts only when neither the entry nor its inherited paint sets one.
Sweep SweepOf(const Shape& shape, int usualSides = 8) {
    return {shape.sides.value_or(usualSides), shape.arc, shape.open};
}

Form MakeCylinder(const Node& node, const Shape& shape, uint32_t) {
    const std::vector<float> numbers = Values<float>(node, 2);
    if (numbers.size() > 3) node.Fail("a cylinder is [radius, height] or [bottom radius, top radius, height]");
    // With two numbers, size - 2 is index 0, so both ends share a radius. With [0.3, 0.2, 1] it is
    // index 1, which gives the top 0.2 and the height 1.
    return forms::Lathe(std::array{Vec2(numbers[0], 0), Vec2(numbers[numbers.size() - 2], numbers.back())},
                        SweepOf(shape));
}

Form MakeCone(const Node& node, const Shape& shape, uint32_t) {
    const auto size = Value<Vec2>(node);
    // The second point lies on the axis, which closes the tip.
    return forms::Lathe(std::array{Vec2(size.x, 0), Vec2(0, size.y)}, SweepOf(shape, 6));
}

Form MakeTorus(const Node& node, const Shape& shape, uint32_t) {
    const auto radii = Value<Vec2>(node);
    return forms::Torus(radii.x, radii.y, SweepOf(shape, 10));
}

Form MakeLimb(const Node& node, const Shape& shape, uint32_t) {
    std::vector<LimbJoint> joints;
    for (const std::vector<float>& joint : Values<std::vector<float>>(node, 2)) {
        if (joint.size() != 4 && joint.size() != 5) node.Fail("a limb's point is [x, y, z] and one radius or two");
        // With four numbers the last is also joint[3], so both radii are equal.
        joints.push_back({{joint[0], joint[1], joint[2]}, {joint[3], joint.back()}});
    }
    return forms::Limb(joints, shape.sides.value_or(6), shape.smooth);
}

Form MakeCloth(const Node& node, const Shape&, uint32_t) {
    const auto rows = Values<std::vector<Vec3>>(node, 2);
    for (const auto& row : rows) {
        if (row.size() != rows[0].size()) node.Fail("a cloth's rows must be of one length");
    }
    return forms::Cloth(rows);
}

// The maker is a plain function pointer, so the lambdas in the table cannot capture anything.
struct FormKind {
    std::string_view name;
    Form (*make)(const Node& node, const Shape& shape, uint32_t seed);
};

// A name listed here becomes a key that Shape::Read takes for the form, so it must not equal the
// name of a field. Groups are missing because they have no maker.
const FormKind FORM_KINDS[] = {
    {"box", [](auto& node, auto& shape, auto) { return forms::Box(Value<Vec3>(node), shape.bevel, shape.taper); }},
    {"ball", [](auto& node, auto& shape, auto) { return forms::Ball(Value<Vec3>(node), SweepOf(shape)); }},
    {"cylinder", MakeCylinder},
    {"cone", MakeCone},
    {"torus", MakeTorus},
    {"limb", MakeLimb},
    {"lathe", [](auto& node, auto& shape, auto) { return forms::Lathe(Values<Vec2>(node, 2), SweepOf(shape)); }},
    {"plate",
     [](auto& node, auto& shape, auto) { return forms::Plate(Values<Vec2>(node, 3), shape.depth, shape.bevel); }},
    {"fan", [](auto& node, auto&, auto) { return forms::Fan(Values<Vec3>(node, 3)); }},
    {"cloth", MakeCloth},
    {"sheet", [](auto& node, auto& shape, auto) { return forms::Sheet(Value<Vec2>(node), shape.cuts); }},
    {"bricks", [](auto& node, auto& shape,
                  auto seed) { return forms::Bricks(Value<Vec2>(node), shape.cuts, shape.depth, shape.bevel, seed); }},
};

const FormKind* FindFormKind(std::string_view name) {
    const auto found = std::ranges::find(FORM_KINDS, name, &FormKind::name);
    return found == std::end(FORM_KINDS) ? nullptr : found;
}

}  // namespace

Shape Shape::Read(const Node& entry, const Paint& inherited) {
    Shape shape{inherited};
    for (const Node::Entry& key : entry.AsMap()) {
        if (key.key != "group" && !FindFormKind(key.key)) continue;
        if (shape.form) entry.Fail(fmt::format("a shape cannot be both '{}' and '{}'", shape.form->key, key.key));
        // The address of the key is kept, and the loop below compares addresses to leave it out of
        // the fields.
        shape.form = &key;
    }

    Reader reader(Reader::Source::Authored);
    // An entry without a form only hands on paint, so only paint fields are offered to it.
    const FieldList fields = shape.form ? Codec<Shape>::FieldsOf(shape) : Codec<Paint>::FieldsOf(shape);
    for (const Node::Entry& key : entry.AsMap()) {
        if (&key != shape.form) reader.ReadField(key, fields);
    }
    // Unset sides pass as 3, since each maker then picks its own number.
    if (shape.sides.value_or(3) < 3) entry.Fail("a round shape needs at least 3 sides");
    if (shape.cuts.x < 1 || shape.cuts.y < 1 || shape.smooth < 0) entry.Fail("'cuts' or 'smooth' is too small");
    return shape;
}

// Call this only on a shape that has a form and is no group, because the lookup's result is used
// unchecked.
Form Shape::MakeForm(uint32_t formSeed) const {
    return FindFormKind(form->key)->make(form->value, *this, formSeed);
}

}  // namespace cinder
