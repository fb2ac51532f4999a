#include "app/RunLabels.h"

#include <string>

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "items/ZloiScript.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/Resume.h"
#include "shell/LManager.h"

namespace {

const char* const kLanguages[] = {"en_US", "ru_RU"};

// The label's new words when it holds the words of `array[index]` in one of the game's
// languages; anything else it says is left as the run kept it.
void Rename(platform::UiObject& label, const char* array, int index, const std::string& suffix,
            const std::string& now) {
    for (const char* lang : kLanguages)
        if (label.text == LManager::Text(lang, array, index) + suffix) label.text = now + suffix;
}

}  // namespace

RunLabels::RunLabels(SceneContext& c) : game_(c.game) {}

void RunLabels::Connect(const SceneContext& c) {
    PA = c.PA;
    ResumeS = c.ResumeS;
    ZS = c.ZS;
}

void RunLabels::Start() {
    const TextTables& t = game_.texts;
    platform::UiObject* buttons[3] = {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3};
    platform::UiObject* labels[3] = {ResumeS->BText1, ResumeS->BText2, ResumeS->BText3};
    const int32_t codes[3] = {ResumeS->BInt1, ResumeS->BInt2, ResumeS->BInt3};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i]->activeSelf) continue;
        const int32_t code = codes[i];
        if (code >= way::kGoAhead && code <= way::kLastRound) {
            const int caption = text::kWayCaption[code - way::kGoAhead];
            Rename(*labels[i], "ButtonText", caption, "", t.ButtonText[caption]);
        } else if (code >= way::kFirstChest && code <= way::kLastChest)
            Rename(*labels[i], "PAText", text::kChest, " № " + std::to_string(i + 1), t.PAText[text::kChest]);
    }
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        const int32_t kind = ZS->EvilItemType[i];
        if (i == ZloiScript::kShopkeeper || kind < 0 || kind >= offer::kKinds) continue;
        platform::UiObject& name = *ZS->EvilItems[i]->children()[0];
        Rename(name, "ZSText", text::kShopGood[kind], "", t.ZSText[text::kShopGood[kind]]);
        ZS->EvilItemNames[i] = name.text;
    }
    RenameMonster();
}

void RunLabels::RenameMonster() {
    platform::UiObject& picture = *PA->MonsterPicture;
    if (!PA->FightButton->activeSelf || fight::IsGuardian(PA->BFight) || picture.activeSelf) return;
    const TextTables& t = game_.texts;
    const std::string old = PA->CurrentMonsterName;
    // The longest kind's name the old one starts with, in either language: one kind's name
    // may begin another's.
    int kind = -1;
    const char* from = nullptr;
    std::size_t matched = 0;
    for (const char* lang : kLanguages) {
        for (std::size_t k = 0; k < text::kMonsterNames.size(); ++k) {
            const std::string name = LManager::Text(lang, "OtherText", text::kMonsterNames[k]);
            if (!name.empty() && name.size() > matched && old.rfind(name, 0) == 0) {
                kind = static_cast<int>(k);
                from = lang;
                matched = name.size();
            }
        }
    }
    if (kind < 0) return;
    std::string title = old.substr(matched);
    for (const int i : text::kMonsterTitle)
        if (title == LManager::Text(from, "PAText", i)) title = t.PAText[i];
    PA->CurrentMonsterName = t.OtherText[text::kMonsterNames[static_cast<std::size_t>(kind)]] + title;
    if (const std::size_t at = PA->Text2->text.find(old); !old.empty() && at != std::string::npos)
        PA->Text2->text.replace(at, old.size(), PA->CurrentMonsterName);
    picture.sprite = "monster-" + std::to_string(kind) + (PA->BFight == fight::kTitled ? "-titled" : "");
    picture.activeSelf = true;
}
