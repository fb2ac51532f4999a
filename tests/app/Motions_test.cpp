// The screen's small motions: the hero's steps, the blow of a fight press, the top bar's
// pulse and lost life, the descent's shade and the panels' fade; and the pictures they and
// the fights name.
#include <set>
#include <string>
#include <vector>

#include "app/FightMotion.h"
#include "app/HeroWalk.h"
#include "app/TopBarMotion.h"
#include "app/ViewMotion.h"
#include "game/Codes.h"
#include "platform/Sprite.h"
#include "run/DungeonFixture.h"

class Motions : public DungeonFixture {};

TEST(MotionPictures, EveryPictureTheScreenChoosesExists) {
    std::vector<std::string> ids = {"hero", "life-full", "life-empty"};
    for (int f = 0; f < HeroWalk::kFrames; ++f) ids.push_back("hero-walk-" + std::to_string(f));
    for (int k = 0; k < 10; ++k) {
        ids.push_back("monster-" + std::to_string(k));
        ids.push_back("monster-" + std::to_string(k) + "-titled");
    }
    for (int g = 1; g <= guardian::kCount; ++g) ids.push_back("boss-" + std::to_string(g));
    for (int t = 0; t < stage::kTypes; ++t) {
        ids.push_back("dungeon-bg-" + std::to_string(t));
        ids.push_back("stage-" + std::to_string(t));
    }
    for (const std::string& id : ids) EXPECT_FALSE(platform::SpriteText(id).empty()) << id;
}

TEST_F(Motions, TheHeroStepsOnlyWhileTheWallWalks) {
    platform::UiObject& hero = h.Object("Hero");
    PA->BGanim->animFlags["isWalking"] = true;
    std::set<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        h.Advance(HeroWalk::kFrameTime);
        seen.insert(hero.sprite);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(HeroWalk::kFrames));
    EXPECT_TRUE(seen.contains("hero-walk-0"));
    PA->BGanim->animFlags["isWalking"] = false;
    h.Advance(0.1f);
    EXPECT_EQ(hero.sprite, "hero");
}

TEST_F(Motions, AFightPressStrikesTheFoeEvenAsItLeaves) {
    platform::UiObject& hero = h.Object("Hero");
    platform::UiObject& hit = h.Object("MonsterHit");
    const float heroX = hero.rect.x;
    PP->PlayerPower = 100;
    MeetSkeleton(100);
    QueueLostPress();
    QueueBeating();
    ASSERT_TRUE(h.Press(*PA->FightButton));
    EXPECT_EQ(h.Script().Pending(), 0u) << "the blow draws nothing from the game: " << h.Script().History();
    EXPECT_FALSE(PA->MonsterPicture->activeSelf);
    EXPECT_TRUE(hit.activeSelf) << "the blow shows though the fight is over";
    EXPECT_EQ(hit.sprite, "monster-0");

    h.Advance(FightMotion::kTime / 3);
    EXPECT_GT(hero.rect.x, heroX) << "the hero lunges";
    EXPECT_LT(hit.groupAlpha, 1);
    h.Advance(FightMotion::kTime);
    EXPECT_FALSE(hit.activeSelf);
    EXPECT_EQ(hero.rect.x, heroX);
}

TEST_F(Motions, AGuardianIsStruckInItsOwnPicture) {
    PA->MonsterPicture->activeSelf = false;
    PA->NewLevelBossInAction->sprite = "boss-2";
    PA->NewLevelBossInAction->activeSelf = true;
    Get<FightMotion>().Hit();
    EXPECT_EQ(h.Object("MonsterHit").sprite, "boss-2");
    EXPECT_EQ(h.Object("MonsterHit").rect.h, PA->NewLevelBossInAction->rect.h);
}

TEST_F(Motions, ACounterPulsesWithoutTouchingItsLabel) {
    platform::UiObject& icon = h.Object("GenIcon");
    const platform::Rect rest = icon.rect;
    PP->Gens = 1234;
    PP->MyLifes();
    h.Advance(TopBarMotion::kPulseTime / 2);
    EXPECT_GT(icon.rect.w, rest.w);
    EXPECT_EQ(PP->GenText->text, "1234");
    EXPECT_EQ(h.Object("ExpIcon").rect.w, h.Object("ExpIcon").rect.h) << "an unchanged counter stays still";
    h.Advance(TopBarMotion::kPulseTime);
    EXPECT_EQ(icon.rect.w, rest.w);
    EXPECT_EQ(icon.rect.h, rest.h);
}

TEST_F(Motions, ALostLifeLeavesItsSocketAndFlashesIt) {
    platform::UiObject& socket = h.Object("LifeSocket3");
    PP->LPoints = 2;
    PP->MyLifes();
    h.Advance(TopBarMotion::kFlashTime / 4);
    EXPECT_FALSE(PP->Life3->activeSelf);
    EXPECT_TRUE(socket.activeSelf);
    EXPECT_LT(socket.spriteColor.g, 255) << "the socket flashes red";
    EXPECT_EQ(h.Object("LifeSocket2").spriteColor, (platform::Color{255, 255, 255, 255}));
    h.Advance(TopBarMotion::kFlashTime);
    EXPECT_EQ(socket.spriteColor, (platform::Color{255, 255, 255, 255}));
}

TEST_F(Motions, ADescentDarkensTheViewForAMoment) {
    platform::UiObject& shade = h.Object("DescentShade");
    h.Advance(0.1f);
    EXPECT_FALSE(shade.activeSelf) << "the first floor's label is no descent";
    PA->CFloor->text = "Floor: 2";
    h.Advance(ViewMotion::kDescentTime / 2);
    EXPECT_TRUE(shade.activeSelf);
    EXPECT_GT(shade.background.a, 100);
    h.Advance(ViewMotion::kDescentTime);
    EXPECT_FALSE(shade.activeSelf);
}

TEST_F(Motions, AnOpenedPanelFadesIn) {
    platform::UiObject& panel = h.Object("InventoryPanel");
    ASSERT_TRUE(h.Press(h.Object("InventoryButton")));
    h.Advance(ViewMotion::kFadeTime / 2);
    ASSERT_TRUE(panel.activeSelf);
    EXPECT_GT(panel.groupAlpha, 0);
    EXPECT_LT(panel.groupAlpha, 1);
    h.Advance(ViewMotion::kFadeTime);
    EXPECT_EQ(panel.groupAlpha, 1);
}
