#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "figures.h"
#include "measure.h"
#include "rules/run/current_game.h"
#include "rules/skills/skill_data.h"
#include "rules/units/hero_record.h"
#include "support/game/game.h"
#include "views/cards/card_controller.h"

namespace cinder {

// Every card text of the game, laid out in the card of the hand as the card lays it out when its skill changes.
void MeasureText() {
    constexpr int PASSES = 50;
    for (const auto& [language, name] :
         {std::pair(SystemLanguage::Japanese, "Japanese"), std::pair(SystemLanguage::English, "English")}) {
        Game game({.engine = {.language = language}});
        game.OpenStage();
        Object& canvas = Object::Create("Canvas").AddComponent<Canvas>().GetObject();
        auto& card = Instantiate<CardController>(Prefab("views/card"), &canvas);
        Text& text = *card.GetObject().Find("Face/CardText")->GetComponent<Text>();
        std::vector<std::string> texts;
        for (const SkillParams* skill : SkillData::Instance().GetAllSkillParamList()) {
            if (skill->IsCondition) continue;
            card.SetSkill(-1, CurrentGame::Hero().shared_from_this(), std::make_shared<SkillRecord>(skill->ID), {}, {});
            card.ShowSkill(false);
            // A text set twice in a row would not be laid out again.
            if (texts.empty() || texts.back() != text.GetText()) texts.push_back(text.GetText());
        }
        const std::vector<double> passes = TimesOf(PASSES, [&] {
            for (const std::string& shown : texts) {
                text.SetText(shown);
                text.PreferredSize();
            }
        });
        Report(fmt::format("card text layout, 50 %: {}", name),
               Percentile(passes, 50) * 1000 / static_cast<double>(texts.size()), {12, "µs"});
        canvas.Destroy();
    }
}

}  // namespace cinder
