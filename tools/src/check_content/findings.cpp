/*
 * Turns faults into lines with a place in front, and holds the lookups that the checks share.
 * InSheet and InTable search the raw text of a content file for the row of an ID, while PlaceOf
 * reads the position off a node. The Need functions look something up in the loaded data and add a
 * line when it is missing. They do not throw for a missing ID, so a check can go on and report
 * further faults.
 */
#include "findings.h"

#include <utf8.h>

#include "engine/base/content.h"
#include "engine/base/content_cache.h"
#include "engine/scene/template_source.h"
#include "engine/ui/font.h"
#include "rules/items/item_data.h"
#include "rules/sheets/localize_data.h"
#include "rules/skills/skill_data.h"
#include "rules/units/condition_data.h"

namespace cinder {
namespace {

// The line on which one of `marks` first stands. A row that the file lacks is placed at its top.
std::string Locate(const std::string& path, std::string_view id, std::initializer_list<std::string> marks) {
    // Places are built even for entries without a fault, so the text is kept between calls rather
    // than read for each ID.
    static ContentCache<std::string> files;
    const std::string& text = files.Get(path, [&] { return Content::Read(path); });
    // npos is the largest size_t, so min keeps the earliest hit and passes over marks that are not
    // found.
    size_t first = std::string::npos;
    for (const std::string& mark : marks) first = std::min(first, text.find(mark));
    const auto line = first == std::string::npos ? 0 : std::ranges::count(text.substr(0, first + 1), '\n');
    return fmt::format("{}:{} ({})", path, line + 1, id);
}

// Searches the object and then its children at all depths, so the animator may sit anywhere in the
// template. A parameter is known once a transition names it as trigger, when or unless.
bool KnowsParameter(const Node& object, std::string_view parameter) {
    const Node* animator = object.Find("Animator");
    if (const Node* transitions = animator ? animator->Find("transitions") : nullptr) {
        for (const Node& transition : transitions->AsList()) {
            for (const std::string_view test : {"trigger", "when", "unless"}) {
                const Node* name = transition.Find(test);
                if (name && name->AsText() == parameter) return true;
            }
        }
    }
    const Node* children = object.Find("children");
    return children &&
           std::ranges::any_of(children->AsList(), [&](const Node& child) { return KnowsParameter(child, parameter); });
}

// Returns a set, so order and repetition do not count: "{1} of {0}" and "{0}, {1}, {0}" are equal,
// as a translation may turn its words round.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> digits;
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (Contains(text, std::string{'{', digit, '}'})) digits.insert(digit);
    }
    return digits;
}

}  // namespace

// The line break ties the ID to the start of a row, and the closing quote keeps "Bow" from
// matching a longer ID such as "Bow2".
std::string InSheet(std::string_view sheet, std::string_view id) {
    return Locate(fmt::format("sheets/{}.csv", sheet), id, {fmt::format("\n\"{}\",", id)});
}

// An ID may end its line, stand inside a one-line entry before a comma, or be called unitCode. The
// character after it keeps a longer ID with the same beginning from matching.
std::string InTable(std::string_view table, std::string_view id) {
    return Locate(fmt::format("tables/{}.yaml", table), id,
                  {fmt::format("id: {}\n", id), fmt::format("id: {},", id), fmt::format("unitCode: {}\n", id)});
}

std::string PlaceOf(const Node& node) {
    return fmt::format("{}:{}", node.Where().file ? *node.Where().file : "?", node.Where().line);
}

void Findings::NeedItem(std::string_view place, std::string_view id) {
    if (!ItemData::Instance().GetItemParams(id)) Add(place, "there is no item '{}'", id);
}

void Findings::NeedSkill(std::string_view place, std::string_view id) {
    if (!SkillData::Instance().GetSkillParams(id)) Add(place, "there is no skill '{}'", id);
}

void Findings::NeedCondition(std::string_view place, std::string_view id) {
    if (!ConditionData::Instance().GetConditionParams(id)) Add(place, "there is no condition '{}'", id);
}

void Findings::NeedText(std::string_view place, std::string_view key) {
    const auto& texts = LocalizeData::Instance().DataList();
    if (std::ranges::find(texts, key, &LocalizeParams::ID) == texts.end()) Add(place, "there is no text '{}'", key);
}

void Findings::NeedAnimation(std::string_view place, const Prefab& prefab, const std::vector<std::string>& parameters) {
    // A missing template is one fault. Going on would expand something that does not exist.
    if (!NeedAsset(place, prefab)) return;
    for (const std::string& parameter : parameters) {
        if (!KnowsParameter(ExpandedTemplate(prefab), parameter)) {
            Add(place, "'{}' has no animation for '{}'", prefab.Name(), parameter);
        }
    }
}

void Findings::NeedGlyphs(std::string_view place, std::string_view text) {
    // Must come before the loop: the unchecked decoder trusts its input and could read past the
    // end of a broken sequence.
    if (!utf8::is_valid(text.begin(), text.end())) return Add(place, "the text is not UTF-8");
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        const char32_t code = utf8::unchecked::next(next);
        // Control characters such as line breaks need no glyph. The view from start to next holds
        // all bytes of the one character.
        if (code >= U' ' && !HasGlyph(code)) Add(place, "the font lacks '{}'", std::string_view(start, next));
    }
}

void Findings::NeedTwins(std::string_view place, std::string_view japanese, std::string_view english) {
    // Two empty texts are in order. Placeholders are compared only when neither or both are there,
    // so a missing text gives one fault and not two.
    if (japanese.empty() != english.empty()) {
        Add(place, "the {} text is missing", japanese.empty() ? "Japanese" : "English");
    } else if (PlaceholdersOf(japanese) != PlaceholdersOf(english)) {
        Add(place, "the two languages have different placeholders");
    }
    NeedGlyphs(place, japanese);
    NeedGlyphs(place, english);
}

}  // namespace cinder
