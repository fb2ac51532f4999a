#include "run/PlayerActions.h"

#include <cmath>

#include "cardgame/GuardianRows.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/Sounds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "persistence/SaveSerial.h"
#include "platform/NumberFormat.h"
#include "platform/Saturating.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"

namespace {

struct WayRound {
    float length;
    int32_t blocks;
    int32_t chance;
};

// Round length, walking blocks and monster chance of the ways of a round, from Go ahead on.
constexpr WayRound kWayRounds[way::kLastRound] = {{30, 5, 10}, {30, 5, 10}, {30, 5, 10}, {30, 5, 10},
                                                  {30, 5, 30}, {30, 5, 10}, {60, 11, 10}};

// Tint of each stage type, at the alpha of the tint panel.
constexpr platform::Color kStageTints[stage::kTypes] = {
    {0, 0, 0, 0},     {255, 0, 0, 11}, {0, 0, 0, 11},    {0, 255, 151, 11}, {0, 169, 255, 11}, {255, 82, 0, 11},
    {68, 0, 255, 11}, {0, 0, 0, 11},   {43, 255, 0, 11}, {208, 0, 255, 11}, {255, 186, 0, 11}};

bool Shown(const platform::UiObject* o) { return o && o->activeSelf; }

}  // namespace

PlayerActions::PlayerActions(SceneContext& c) : game_(c.game) { c.PA = this; }

void PlayerActions::Connect(const SceneContext& c) {
    CardGame = c.CardGame;
    Tutorial = c.Tutorial;
    ZS = c.ZS;
    ResumeS = c.ResumeS;
    PP = c.PP;
    PS = c.PS;
    Tech = c.Tech;
    Inventory = c.Inventory;
    SS = c.SS;
    BGanim = &c.Object("BGanim");
    TimerBar = &c.Object("TimerBar");
    Resume = &c.Object("Resume");
    FightButton = &c.Object("FightButton");
    MPanel = &c.Object("MPanel");
    DPanel = &c.Object("DPanel");
    Text1 = &c.Object("Text1");
    Text2 = &c.Object("Text2");
    Text3 = &c.Object("Text3");
    for (std::size_t i = 0; i < PlayerLog.size(); ++i) PlayerLog[i] = &c.Object("Log" + std::to_string(i));
    CFloor = &c.Object("CFloor");
    StageTypePanel = &c.Object("StageTypePanel");
    EvilRew = &c.Object("EvilRew");
    NewLevelBossInAction = &c.Object("NewLevelBossInAction");
    MonsterPicture = &c.Object("MonsterPicture");
    for (int g = 1; g <= guardian::kCount; ++g) BossSprites[g - 1] = guardians::Row(g).sprite;
}

int32_t PlayerActions::StageTypeNow() const {
    const int32_t cstage = game_.profile.CStage;
    if (cstage < 0 || cstage >= static_cast<int32_t>(game_.profile.StageType.size())) return stage::kNormal;
    return game_.profile.StageType[cstage];
}

void PlayerActions::Update() {
    if (!Shown(Resume) && !Shown(FightButton) && !Shown(ResumeS->Button1) && !Shown(ResumeS->Button2) &&
        !Shown(ResumeS->Button3) && !Shown(DPanel) && !Shown(TimerBar))
        TimerBar->activeSelf = true;
    // An end of the run inside a press (an awful chest) may leave the timer bar shown.
    if (!TimerBar->activeSelf || Shown(DPanel)) return;
    if (TheWay != way::kSleep) BGanim->animFlags["isWalking"] = true;

    TimeLeft -= game_.engine.clock.deltaTime * TimeSpeed;
    if (TimeLeft <= 0) {
        TimerEnd();
        return;
    }

    // A frame that passes several marks walks once: only the count of blocks left matters.
    TAct[1] = platform::SaturatingInt(platform::RoundHalfEven(TimeLeft - std::fmod(TimeLeft, 5.0f))) / 5;
    if (TAct[1] < TAct[0]) {
        Walking();
        TAct[0] = TAct[1];
    }

    TimerBar->children()[0]->fillAmount = Timer > 0 ? 1 - TimeLeft / Timer : 1;
    std::string& shown = TimerBar->children()[1]->text;
    const double whole = platform::RoundHalfEven(TimeLeft);
    if (whole != timerWhole_) {
        timerText_ = platform::FormatHash(TimeLeft);
        timerWhole_ = whole;
    }
    if (shown != timerText_) shown = timerText_;
}

void PlayerActions::TimerEnd() {
    TimerBar->activeSelf = false;
    platform::AddSaturating(Rounds, 1);
    if (TheWay == way::kGoDown) {
        AGoDown();
        PS->MadFactor = 1;
        PS->OFactor = 1;
        BGanim->animFlags["isWalking"] = false;
    } else if (TheWay == way::kSleep) {
        UpdatePlayerLog(game_.texts.ZSText[text::kWokeUp]);
        ResumeS->Button1->activeSelf = Sleep[0];
        ResumeS->Button2->activeSelf = Sleep[1];
        ResumeS->Button3->activeSelf = Sleep[2];
        Resume->activeSelf = Sleep[3];
    } else {
        Resume->activeSelf = true;
        PS->MadFactor = 1;
        PS->OFactor = 1;
        BGanim->animFlags["isWalking"] = false;
    }

    if (SpeedTimer > 0) SpeedTimer -= Timer;
    if (SpeedTimer <= 0) {
        TimerBar->children()[0]->spriteColor = {255, 0, 0, 255};
        TimeSpeed = 1;
    }
    if (PP->LPoints >= 1) SS->SaveGame();
}

void PlayerActions::GoForward(int aWay) {
    Way = aWay;
    MPanel->activeSelf = false;
    ResumeS->Button1->activeSelf = false;
    ResumeS->Button2->activeSelf = false;
    ResumeS->Button3->activeSelf = false;

    if (Way == 1) TheWay = ResumeS->BInt1;
    else if (Way == 2) TheWay = ResumeS->BInt2;
    else if (Way == 3) TheWay = ResumeS->BInt3;

    if (PS->OWay != 0) PS->ifObsession();

    if (TheWay >= way::kGoAhead && TheWay <= way::kLastRound) {
        const WayRound& round = kWayRounds[TheWay - way::kGoAhead];
        TimeLeft = round.length;
        Timer = round.length;
        TAct = {round.blocks, round.blocks};
        MChance = round.chance;
        TimerBar->activeSelf = true;
    } else if (TheWay >= way::kFirstChest && TheWay <= way::kLastChest) {
        BattleRewards(TheWay);
        TimerBar->activeSelf = true;
    }

    if (StageTypeNow() == stage::kDespair) MChance *= TheWay == way::kCave ? 2 : 3;
    if (PP->LPoints >= 1) SS->SaveGame();
}

void PlayerActions::Walking() {
    game_.engine.sound->Play(sfx::kStep);
    if (Tech->Abilities[technique::kDragonSteps] >= 1) PP->DSteps += 0.03f * Tech->Abilities[technique::kDragonSteps];

    platform::Random& random = game_.engine.random();
    const int32_t type = StageTypeNow();
    if (random.Range(0, 100) <= MChance) {
        if ((TheWay == way::kLair || type == stage::kCommanders) && random.Range(0, 3) == 0 &&
            BFight == fight::kOrdinary)
            BFight = fight::kTitledNext;
        if (TheWay <= way::kLastRound) {
            BGanim->animFlags["isWalking"] = false;
            TimerBar->activeSelf = false;
            StartFight();
        }
    } else if ((TheWay == way::kSanctuary || type == stage::kSanctuary) && random.Range(0, 5) == 0) {
        ASanctuary();
    } else if ((TheWay == way::kSpring || type == stage::kWater) && random.Range(0, 5) == 0) {
        ASpring();
    } else if (TheWay == way::kSecretRoom && random.Range(0, 5) == 0) {
        ASRoom();
    } else if (TheWay == way::kSleep) {
        ASleep();
    } else if (random.Range(0, 5) != 0) {
        Thinkings();
    } else {
        BattleRewards(reward::kFind);
    }
    PP->MyLifes();
}

void PlayerActions::SetStageType() {
    const int32_t type = StageTypeNow();
    game_.engine.log.Log("Stage - " + std::to_string(game_.profile.CStage) + " StageType=" + std::to_string(type));
    const bool tinted = type > stage::kNormal && type < stage::kTypes;
    BGanim->sprite = "dungeon-bg-" + std::to_string(tinted ? type : stage::kNormal);
    StageTypePanel->activeSelf = tinted;
    if (tinted) StageTypePanel->spriteColor = kStageTints[type];
    game_.engine.sound->SetAmbient(type);
}

// By value: callers pass the working text `str`, which is cleared here.
void PlayerActions::UpdatePlayerLog(std::string Stroka) {
    str.clear();
    ++LinesLogged;
    if (LogLength < 15) {
        LogArray[LogLength] = std::move(Stroka);
        LogLength += 1;
    } else {
        for (int i = 1; i < 15; ++i) LogArray[i - 1] = std::move(LogArray[i]);
        LogArray[14] = std::move(Stroka);
    }
    for (int i = 0; i < 15; ++i) PlayerLog[i]->text = LogArray[i];
}
