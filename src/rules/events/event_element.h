#pragma once

#include "engine/base/asset.h"

namespace cinder {

// What a stage makes of its cell. Floor and None let the terrain show.
CINDER_ENUM(EventType, None = 0, Wall = 10, Floor = 20, Door = 30, Ladder = 40, Event = 90);

// When a stage triggers. Before: on trying to enter its cell, or examining it. After: on arriving there. AfterSerch:
// on examining it. Nothing looks for BeforeSerch.
CINDER_ENUM(EventBoot, None, Before, After, BeforeSerch, AfterSerch);

// One page of an event.
class EventTextLine {
public:
    SoundClip audioClip;

    const std::string& TextID() const { return _textID; }
    std::string GetText() const;

    CINDER_FIELDS(_textID, audioClip);

private:
    std::string _textID;
};

struct EventContent {
    std::vector<EventTextLine> EventTexts;
    // The event that advances when the window closes.
    std::string UpdateFlagID;
    // The reward set handed out, or -1.
    int EventRewardNo = -1;

    CINDER_FIELDS(EventTexts, UpdateFlagID, EventRewardNo);
};

// One stage of a story event.
class EventElement {
public:
    // The progress at which it applies.
    int Flag() const { return _flag; }
    // The facing that triggers it and that its object has; -1 for any.
    int Direct() const { return _direct; }
    // The item that must be carried, if any, and whether passing the stage uses one up.
    const std::string& EventItem() const { return _eventItem; }
    bool IsConsumable() const { return _isConsumable; }
    bool IsPassing() const { return _isPassing; }
    const Prefab& EventPrefab() const { return _eventPrefab; }
    cinder::EventType EventType() const { return _eventType; }
    cinder::EventBoot EventBoot() const { return _eventBoot; }
    const cinder::EventContent& EventContent() const { return _eventContent; }
    // Opened in place of the usual event window.
    const Prefab& EventCanvas() const { return _eventCanvas; }
    bool IsLookdown() const { return _isLookdown; }
    // An animation switch to set on its object.
    const std::string& Parameter() const { return _parameter; }

    // In degrees.
    float GetObjectRotation() const { return _direct == -1 ? 0 : static_cast<float>(_direct) * 90; }

    bool IsSound() const { return IsMember(_eventType) && IsMember(_eventBoot); }

    CINDER_FIELDS(_flag, _direct, _eventItem, _isConsumable, _isPassing, _eventPrefab, _eventType, _eventBoot,
                  _eventContent, _eventCanvas, _isLookdown, _parameter);

private:
    int _flag = 0;
    int _direct = -1;
    std::string _eventItem;
    bool _isConsumable = false;
    bool _isPassing = true;
    Prefab _eventPrefab;
    cinder::EventType _eventType = cinder::EventType::None;
    cinder::EventBoot _eventBoot = cinder::EventBoot::None;
    cinder::EventContent _eventContent;
    Prefab _eventCanvas;
    bool _isLookdown = false;
    std::string _parameter;
};

}  // namespace cinder
