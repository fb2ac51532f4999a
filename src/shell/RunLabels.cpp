#include "shell/RunLabels.h"

#include <string>

#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "items/ZloiScript.h"
#include "platform/UiObject.h"
#include "run/Codes.h"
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
        if (code >= way::kGoAhead && code <= way::kLastRound)
            Rename(*labels[i], "ButtonText", code - way::kGoAhead, "", t.ButtonText[code - way::kGoAhead]);
        else if (code >= way::kFirstChest && code <= way::kLastChest)
            Rename(*labels[i], "PAText", text::kChest, " № " + std::to_string(i + 1), t.PAText[text::kChest]);
    }
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        const int32_t kind = ZS->EvilItemType[i];
        if (i == ZloiScript::kShopkeeper || kind < 0 || kind >= offer::kKinds) continue;
        platform::UiObject& name = *ZS->EvilItems[i]->children()[0];
        Rename(name, "ZSText", kind, "", t.ZSText[kind]);
        ZS->EvilItemNames[i] = name.text;
    }
}
