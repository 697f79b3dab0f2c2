#pragma once

#include "engine/scene/links.h"

namespace cinder {

// One number, or one switch, that an animator drives. A vector or a colour is a channel for each of its components.
class Channel {
public:
    Channel(Object& owner, float* number) : _owner(&owner), _number(number) {}
    Channel(Object& owner, bool* flag) : _owner(&owner), _flag(flag) {}

    // Neither touches an object that has been destroyed.
    float Get() const;
    void Set(float value) const;
    bool operator==(const Channel&) const = default;

private:
    Handle<Object> _owner;
    float* _number = nullptr;
    bool* _flag = nullptr;
};

// What a track's name refers to: "[Object.][Component.]field[.axis]", such as "Panel.alpha", "Head.rotation.x" or
// "Flame.Light.intensity". Without an object it means the animator's own.
class TrackTarget {
public:
    TrackTarget(std::string_view path, const TemplateReader& reader, const Node& where);

    const std::vector<Channel>& Channels() const { return _channels; }
    bool IsFlag() const { return _form == Form::Flag; }
    // A key's value, written as the field itself would be, with one component for each channel.
    Vec4 ReadValue(const Node& node) const;

private:
    enum class Form { Numbers, Color, Flag };

    void AddChannels(Object& object, const Field& field, const Node& where);

    std::vector<Channel> _channels;
    Form _form = Form::Numbers;
};

}  // namespace cinder
