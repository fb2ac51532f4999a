#include "run/Resume.h"

#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "persistence/SaveSerial.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

namespace {

// Way codes of a two-way offer by the draw 0..8.
constexpr int32_t kTwoWayCodes[9] = {way::kGoAhead, way::kGoAhead, way::kGoAhead, way::kSanctuary, way::kSanctuary,
                                     way::kSpring,  way::kSpring,  way::kGoDown,  way::kGoDown};

struct Place {
    float x, y;
};
// Button positions within the choice area, by number of ways offered.
constexpr Place kPlaces[3][3] = {
    {{0, 0}, {0, 0}, {0, 0}}, {{-250, 0}, {250, 0}, {0, 0}}, {{-250, 75}, {250, 75}, {0, -165}}};

}  // namespace

Resume::Resume(SceneContext& c) : game_(c.game) { c.ResumeS = this; }

void Resume::Connect(const SceneContext& c) {
    Button1 = &c.Object("Button1");
    Button2 = &c.Object("Button2");
    Button3 = &c.Object("Button3");
    BText1 = &c.Object("BText1");
    BText2 = &c.Object("BText2");
    BText3 = &c.Object("BText3");
    PA = c.PA;
    PS = c.PS;
    Tech = c.Tech;
    SS = c.SS;
}

void Resume::BackToActions() {
    PA->Text1->text.clear();
    PA->Text2->text.clear();
    PA->Text3->text.clear();

    platform::Random& random = game_.engine.random();
    const auto& names = game_.texts.ButtonText;
    Rint = random.Range(1, 11);
    if (Rint <= 3) {
        WCount = 1;
        RR = random.Range(0, 10);
        IArray[0] = RR <= 3 ? way::kGoDown : way::kGoAhead;
    } else if (Rint <= 5) {
        WCount = 2;
        for (int i = 0; i < 2; ++i) {
            RR = random.Range(0, 9);
            IArray[i] = kTwoWayCodes[RR];
        }
    } else {
        WCount = 3;
        for (int i = 0; i < 3; ++i) {
            RR = random.Range(way::kGoAhead, way::kLastRound + 1);
            IArray[i] = RR;
        }
    }

    platform::UiObject* buttons[3] = {Button1, Button2, Button3};
    platform::UiObject* labels[3] = {BText1, BText2, BText3};
    for (int i = 0; i < WCount; ++i) {
        SArray[i] = names[text::kWayCaption[IArray[i] - way::kGoAhead]];
        buttons[i]->rect.x = kPlaces[WCount - 1][i].x;
        buttons[i]->rect.y = kPlaces[WCount - 1][i].y;
        buttons[i]->activeSelf = true;
        labels[i]->text = SArray[i];
    }
    BInt1 = IArray[0];
    if (WCount >= 2) BInt2 = IArray[1];
    if (WCount == 3) BInt3 = IArray[2];

    RF = random.Range(0.0f, 100.0f);
    if (PS->Insanity >= 1 && RF < 5 * PS->Insanity) {
        PS->SelfControlCheck();
        PS->MadFactor = random.Range(0.0f, 5.0f);
        WaitPanel(1);
    }
    if (PS->Obsession >= 1 && random.Range(0, 100) < 5 * PS->Obsession) PS->AObsession();
    SS->SaveGame();
}

void Resume::WaitPanel(float timeToWait) {
    // Delayed calls belong to the scene, so `this` outlives the call.
    game_.engine.Invoke(timeToWait, [this] { Madness(); });
}

// The insanity step, a second after the offer: the choice is taken away.
void Resume::Madness() {
    PA->MPanel->activeSelf = true;
    platform::Random& random = game_.engine.random();
    if (!Tech->SControl) {
        if (WCount == 2) {
            if (random.Range(0, 2) == 1) Button1->activeSelf = false;
            else Button2->activeSelf = false;
        } else if (WCount == 3) {
            const int32_t kept = random.Range(0, 3);
            Button1->activeSelf = Button1->activeSelf && kept == 0;
            Button2->activeSelf = Button2->activeSelf && kept == 1;
            Button3->activeSelf = Button3->activeSelf && kept == 2;
        }
    }
    str = game_.texts.InsanityText[text::kInsanityRemark[random.Range(0, 4)]];
    if (Tech->SControl) PA->UpdatePlayerLog(game_.texts.TechniquesText[text::kMadnessControlled]);
    Tech->SControl = false;
    PA->UpdatePlayerLog(str);
    // The run may have ended within the second; its deleted save must stay deleted.
    if (PA->PP->LPoints >= 1) SS->SaveGame();
}
