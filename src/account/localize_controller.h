#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace cinder {

// A label that carries its own wording, and follows the device's language.
class LocalizeController final : public Component {
public:
    Handle<cinder::Text> Text;
    // Japanese, then English. With fewer entries the label keeps its text.
    std::vector<std::string> Lozalize{"", ""};

    CINDER_FIELDS(Text, Lozalize);

private:
    void OnCreate() override;

    int _localizeNo = 0;
};

}  // namespace cinder
