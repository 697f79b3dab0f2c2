/*
 * Resolves a track's path to pointers into an object or its component, with one Channel for each
 * number or flag, and reads key values in the form that suits the field. TrackTarget walks the
 * path from left to right: perhaps an object, perhaps a component, then a field, and perhaps an
 * axis. A Channel holds a handle to the owning object and tests it before it uses the pointer.
 */
#include "engine/scene/channels.h"

#include "engine/base/color.h"
#include "engine/base/strings.h"
#include "engine/base/yaml.h"
#include "engine/scene/registry.h"
#include "engine/scene/template_source.h"

namespace cinder {
namespace {

// The order is the one that AxisIndex counts in, so number 1 is y or g. A bool gives nothing here
// and is left to AddChannels.
std::vector<float*> NumbersOf(const Field& field) {
    if (auto* number = field.As<float>()) return {number};
    if (auto* v = field.As<Vec2>()) return {&v->x, &v->y};
    if (auto* v = field.As<Vec3>()) return {&v->x, &v->y, &v->z};
    if (auto* v = field.As<Vec4>()) return {&v->x, &v->y, &v->z, &v->w};
    if (auto* color = field.As<Color>()) return {&color->r, &color->g, &color->b, &color->a};
    return {};
}

Component* FindComponent(const Object& object, std::string_view typeName) {
    if (!FindComponentFactory(typeName)) return nullptr;
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        if (TypeName(typeid(candidate)) == typeName) return component.get();
    }
    return nullptr;
}

size_t AxisIndex(std::string_view axis) {
    // Letters four apart share an axis: 'g' is at 5, and 5 % 4 = 1, the same as 'y'. The size is
    // checked because find would also accept an empty axis or "xy", both at 0. npos is returned as
    // it is, since npos % 4 would be 3, a real axis.
    const size_t index = axis.size() == 1 ? std::string_view("xyzwrgba").find(axis) : std::string_view::npos;
    return index == std::string_view::npos ? index : index % 4;
}

}  // namespace

float Channel::Get() const {
    if (!_owner) return 0;
    return _number ? *_number : static_cast<float>(*_flag);
}

void Channel::Set(float value) const {
    if (!_owner) return;
    if (_number) {
        *_number = value;
    } else if (_flag == &_owner->_isActive) {
        // Through the object, so that what is below it learns that it is shown or hidden.
        _owner->SetActive(value >= 0.5f);
    } else {
        *_flag = value >= 0.5f;
    }
}

TrackTarget::TrackTarget(std::string_view path, const TemplateReader& reader, const Node& where) {
    const std::vector<std::string_view> steps = SplitViews(path, ".");
    size_t next = 0;
    const auto peek = [&] { return next < steps.size() ? steps[next] : std::string_view(); };

    Object* object = &reader.GetObject();
    // A component on the animator's own object wins over another object of the same name.
    if (IsComponentKey(peek()) && !FindComponent(*object, peek())) object = &reader.FindObject(steps[next++], where);

    Component* component = FindComponent(*object, peek());
    if (component) ++next;
    const FieldList fields = component ? Codec<Component>::FieldsOf(*component) : Codec<Object>::FieldsOf(*object);
    const Field* field = fields.FindAuthored(peek());
    if (!field) where.Fail(fmt::format("'{}' names no field", path));
    AddChannels(*object, *field, where);

    if (++next == steps.size()) return;
    const size_t axis = AxisIndex(peek());
    // npos is larger than any count, so one comparison rejects both unknown letters and axes that
    // the field lacks.
    if (axis >= _channels.size() || next + 1 != steps.size()) where.Fail(fmt::format("'{}' names no axis", path));
    _channels = {_channels[axis]};
    // A single component of a colour is keyed with a plain number, no longer with a whole colour.
    _form = Form::Numbers;
}

void TrackTarget::AddChannels(Object& object, const Field& field, const Node& where) {
    for (float* number : NumbersOf(field)) _channels.emplace_back(object, number);
    if (field.As<Color>()) _form = Form::Color;
    if (bool* flag = field.As<bool>()) {
        _channels.emplace_back(object, flag);
        _form = Form::Flag;
    }
    if (_channels.empty()) where.Fail(fmt::format("'{}' cannot be animated", field.name));
}

Vec4 TrackTarget::ReadValue(const Node& node) const {
    if (_form == Form::Flag) return Vec4(static_cast<float>(node.AsBool()));
    if (_form == Form::Color) {
        const auto color = ReadAuthored<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    Vec4 value(0);
    Reader reader(Reader::Source::Authored);
    // Fills as many floats as there are channels, which is at most four; the others stay 0.
    ReadVector(node, &value.x, _channels.size(), reader);
    return value;
}

}  // namespace cinder
