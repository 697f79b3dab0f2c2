/*
 * Looks up texts by key and turns them into what the player reads: the translation is picked, its
 * placeholders are wrapped in colour tags, the arguments are filled in and comma marks are
 * replaced, in that order. The rows come from imported sheets, where the place of a colour column
 * ties it to a placeholder number. GetLocalizeList stops after the first of these steps.
 */
#include "rules/sheets/localize_data.h"

#include "engine/base/log.h"
#include "rules/sheets/system_data.h"

namespace cinder {
namespace {

// The token stays inside its tag for FormatText to fill later. With colors {"", "red"}, "{0} hits
// {1}" becomes "{0} hits <color=red>{1}</color>".
std::string ColorPlaceholders(std::string text, const std::vector<std::string>& colors) {
    for (size_t i = 0; i < colors.size(); ++i) {
        if (colors[i].empty()) continue;
        const std::string token = fmt::format("{{{}}}", i);
        text = ReplaceAll(text, token, fmt::format("<color={}>{}</color>", colors[i], token));
    }
    return text;
}

// The placeholder that `text` starts with, braces included; empty when it starts with none.
std::string_view LeadingPlaceholder(std::string_view text) {
    if (!text.starts_with('{')) return {};
    // For "{12}" this is 3, the closing brace. "{}" gives 1 and "{12" gives npos, and neither
    // counts as a placeholder.
    const size_t end = text.find_first_not_of("0123456789", 1);
    return end != text.npos && end > 1 && text[end] == '}' ? text.substr(0, end + 1) : std::string_view();
}

}  // namespace

std::string FormatText(std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view placeholder = LeadingPlaceholder(rest);
        if (placeholder.empty()) {
            result += rest.front();
            // One brace has been added already, so skipping two characters makes "{{0}}" come out
            // as "{0}".
            rest.remove_prefix(rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1);
            continue;
        }
        const std::optional<int> index = ParseInt(placeholder.substr(1, placeholder.size() - 2));
        if (index && *index < std::ssize(arguments)) {
            result += arguments[*index];
        } else {
            Log::Warning("No argument for {} in \"{}\"", placeholder, text);
            result += placeholder;
        }
        rest.remove_prefix(placeholder.size());
    }
    return result;
}

// A language's index in the list is also the index of its text. The fallback is for a language
// that is not listed; an empty cell of a listed one gives the empty text.
std::string LocalizeParams::GetTranslation(SystemLanguage language) const {
    constexpr size_t ENGLISH = 1;
    const auto found = std::ranges::find(_languages, language);
    const size_t index = found == _languages.end() ? ENGLISH : found - _languages.begin();
    return index < _translations.size() ? _translations[index] : "";
}

void LocalizeParams::SetParams(std::string id, std::vector<SystemLanguage> languages,
                               std::vector<std::string> translations, std::vector<std::string> colors) {
    _id = std::move(id);
    _languages = std::move(languages);
    _translations = std::move(translations);
    _colors = std::move(colors);
}

std::string LocalizeData::GetLocalize(std::string_view id, const std::vector<std::string>& replace) {
    if (id == "None" || ParseInt(id)) return "";
    const LocalizeParams* params = Instance()._dataList.Find(id);
    if (!params) return "*****";

    std::string text = params->GetTranslation(SystemData::Instance().LocalizeCode());
    text = ColorPlaceholders(std::move(text), params->Colors());
    // Without arguments the text skips FormatText, so its placeholders and doubled braces stay as
    // written.
    if (!replace.empty()) text = FormatText(text, replace);
    return ReplaceAll(text, "<c>", ",");
}

std::string_view LocalizeData::ListSeparator() {
    return SystemData::Instance().LocalizeCode() == SystemLanguage::Japanese ? "、" : ", ";
}

std::vector<std::string> LocalizeData::GetLocalizeList(std::string_view id) {
    const SystemLanguage language = SystemData::Instance().LocalizeCode();
    std::vector<std::string> texts;
    for (const LocalizeParams* params : Instance().DataList()) {
        if (Contains(params->ID(), id)) texts.push_back(params->GetTranslation(language));
    }
    return texts;
}

// The exchange yields the old flag, so the list is emptied on the first call and left alone on
// later ones, where ImportRow merges by ID.
void LocalizeData::BeginRefresh() {
    if (!std::exchange(_isFirstOnlineLoad, true)) _dataList.RemoveIf([](const LocalizeParams&) { return true; });
}

void LocalizeData::ImportRow(const SheetRow& row) {
    if (row.ID().empty()) return;
    // Empty cells are kept, since a colour's place says which placeholder it is for.
    std::vector<std::string> colors;
    // The overload of GetColumnAll that takes a row drops empty cells: "", "red" would shrink to
    // "red" and colour {0} instead of {1}.
    for (int column : row.Sheet().GetColumnAll("Color")) colors.push_back(row.Sheet().GetField(row.Index(), column));
    // English must stay second, since GetTranslation falls back to index 1.
    _dataList.FindOrAdd(row.ID()).SetParams(row.ID(), {SystemLanguage::Japanese, SystemLanguage::English},
                                            {row.Text("Japanese"), row.Text("English")}, std::move(colors));
}

}  // namespace cinder
