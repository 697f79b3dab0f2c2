/*
 * Walks the YAML trees of the templates and of the prefab registry, and adds a finding for each
 * text key, glyph or asset that they name but the game lacks. CheckTemplates starts from the
 * content folder; CheckNode descends through maps and lists and hands every text to CheckScalar,
 * along with the name of the field that holds it. CheckRegistry comes last and also works the
 * other way round: it builds the IDs that enums and fixed lists call for and looks for each in the
 * registry. The one thing passed through all of it is Findings.
 */
#include <algorithm>
#include <regex>

#include "checks.h"
#include "engine/base/content.h"
#include "engine/base/strings.h"
#include "engine/base/yaml.h"
#include "engine/scene/template_source.h"
#include "rules/events/root_event_code.h"
#include "rules/items/item_params.h"
#include "rules/sheets/prefab_data.h"
#include "rules/skills/skill_codes.h"
#include "rules/units/condition_codes.h"

namespace cinder {
namespace {

// Templates are read as plain data, because making their components would start the game. An asset's name is known
// by its look: links start with a capital, and the part of a colour after the slash is a number.
bool LooksLikeAsset(const std::string& text) {
    // The whole text must match: "icons/sword_2:small" does, while "white/0.5" fails at the digit
    // after the slash.
    static const std::regex pattern("[a-z_]+/[a-z][a-z0-9_/-]*(:.+)?");
    return Contains(text, "/") && std::regex_match(text, pattern);
}

bool HoldsTextKey(std::string_view field) {
    return std::ranges::any_of(std::array{"localizeID", "messages", "ladderInfo"},
                               [&](std::string_view name) { return EqualsIgnoringCase(field, name); });
}

void CheckScalar(Findings& findings, std::string_view field, const Node& node) {
    const std::string& text = node.AsText();
    if (text.empty()) return;
    if (HoldsTextKey(field)) findings.NeedText(PlaceOf(node), text);
    if (EqualsIgnoringCase(field, "text")) findings.NeedGlyphs(PlaceOf(node), text);
    // One kind of asset is enough, since a field's name doesn't tell which kind it wants.
    if (LooksLikeAsset(text) && !Prefab(text).Exists() && !Sprite(text).Exists() && !SoundClip(text).Exists()) {
        findings.Add(PlaceOf(node), "there is no template, sprite or sound '{}'", text);
    }
}

void CheckNode(Findings& findings, std::string_view field, const Node& node) {
    if (node.IsMap()) {
        for (const auto& [key, value] : node.AsMap()) CheckNode(findings, key, value);
    } else if (node.IsList()) {
        // Items keep the field name of their list, so both keys in "messages: [A, B]" are checked
        // as messages.
        for (const Node& item : node.AsList()) CheckNode(findings, field, item);
    } else if (node.IsText()) {
        CheckScalar(findings, field, node);
    }
}

// E can be deduced only from the exceptions, so a call without them has to name the enum.
template <NamedEnum E>
void AddForEach(std::vector<std::string>& ids, std::string_view prefix, std::initializer_list<E> except = {}) {
    for (const E member : MembersOf<E>()) {
        if (std::ranges::count(except, member) == 0) ids.push_back(fmt::format("{}{}", prefix, member));
    }
}

template <class Entry>
void NeedEntries(Findings& findings, const std::vector<Entry>& entries, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (std::ranges::find(entries, id, &Entry::ID) == entries.end()) {
            findings.Add(PrefabData::ASSET, "there is no entry '{}'", id);
        }
    }
}

// The registry answers an unknown ID with a blank, so nothing else would notice one missing.
void CheckRegistry(Findings& findings) {
    CheckNode(findings, "", LoadYaml(PrefabData::ASSET));

    std::vector<std::string> sprites;
    AddForEach(sprites, "Epilogue", {RootEventCode::None});
    AddForEach(sprites, "FacilityIcon_", {FacilityCode::None, FacilityCode::Dummy});
    // EquipmentIcon0 to EquipmentIcon11.
    for (int slot = 0; slot < 12; ++slot) sprites.push_back(fmt::format("EquipmentIcon{}", slot));
    for (const std::string_view figure :
         {"Weight", "Warmth", "MeleeAttack", "RangedAttack", "Chemical", "Durability", "Defense", "Dex", "DP"}) {
        sprites.push_back(fmt::format("Spec_{}", figure));
    }
    NeedEntries(findings, PrefabData::Instance().SpriteParamsList, sprites);

    std::vector<std::string> colors;
    AddForEach<ConditionCategory>(colors, "Back_");
    AddForEach<ConditionCategory>(colors, "Frame_");
    AddForEach<UseCode>(colors, "Card_");
    NeedEntries(findings, PrefabData::Instance().ColorParamsList, colors);
}

}  // namespace

void CheckTemplates(Findings& findings) {
    constexpr std::string_view FOLDER = "templates/";
    for (const std::string& path : Content::List("templates")) {
        if (!path.ends_with(".yaml")) continue;
        // Cuts off the folder and the extension: "templates/ui/card.yaml" has its last dot at 17,
        // so 7 characters from 10 on give "ui/card".
        const Prefab prefab(path.substr(FOLDER.size(), path.rfind('.') - FOLDER.size()));
        try {
            CheckNode(findings, "", ExpandedTemplate(prefab));
        } catch (const DataError& error) {
            // Caught for each file, so that one broken template becomes a finding and the rest are
            // still checked.
            findings.Add(path, "{}", error.what());
        }
    }
    CheckRegistry(findings);
}

}  // namespace cinder
