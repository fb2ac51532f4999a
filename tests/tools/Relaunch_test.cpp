// The game closed in the middle of a fight, with the shop half bought or at cards, and started
// again on the same data folder, as a player would: the run file brings the same run back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/Codes.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "support/Harness.h"

namespace {

const std::string kDrevan = std::string(DREVAN_BINARY_DIR) + "/drevan";

// Runs drevan headless on the folder, its preferences kept there too; the exit status.
int Launch(const std::string& dir, const std::string& args) {
    const std::string command = "XDG_CONFIG_HOME='" + dir + "' LANG=en_US.UTF-8 '" + kDrevan +
                                "' --headless --data-dir '" + dir + "' " + args + " >/dev/null 2>&1";
    return std::system(command.c_str());
}

// Reads the run file of the folder and lets `describe` say what it holds; a file that cannot
// be read says why instead.
std::string RunFile(const std::string& dir, const std::function<std::string(const nrbf::Members&)>& describe) {
    std::ifstream in(dir + "/MySaveData.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto doc = nrbf::Read(bytes.str());
    if (!doc) return "unreadable: " + doc.error();
    auto m = nrbf::Members::Root(*doc);
    if (!m) return "no record: " + m.error();
    return describe(*m);
}

// What the run file says of the fight and the hero.
std::string FightInFile(const std::string& dir) {
    return RunFile(dir, [](const nrbf::Members& m) {
        std::ostringstream out;
        out << "fight " << *m.Boolean("FightButton") << " state " << *m.Int32("BFight") << " monster "
            << *m.String("CurrentMonsterName") << " power " << *m.Single("MPower") << " lives " << *m.Int32("LPoints")
            << " floor " << *m.Single("StageLevel") << " time " << *m.Single("TimeLeft");
        return out.str();
    });
}

// The shop's stock in the run file: the price of each place and whether it is still offered.
std::string ShopInFile(const std::string& dir, std::vector<float>* prices = nullptr,
                       std::vector<int32_t>* kinds = nullptr) {
    return RunFile(dir, [&](const nrbf::Members& m) -> std::string {
        auto price = m.SingleArray("EvilItemPrices");
        auto active = m.BooleanArray("EvilItemActive");
        if (!price || !active || price->size() != active->size()) return "no stock";
        if (prices) *prices = *price;
        if (kinds) *kinds = *m.Int32Array("EvilItemType");
        std::ostringstream out;
        for (size_t i = 0; i < price->size(); ++i) out << (*active)[i] << ':' << (*price)[i] << ' ';
        return out.str();
    });
}

// The card game in the run file: whether one is on, the guardian, and both hands.
std::string CardsInFile(const std::string& dir) {
    return RunFile(dir, [](const nrbf::Members& m) {
        std::ostringstream out;
        out << "on " << *m.Boolean("CardGameActive") << " guardian " << *m.Int32("CurrentBoss") << " lives "
            << *m.Int32("LPoints");
        for (const char* hand : {"MyCC", "BCC", "BossHand"}) {
            out << ' ' << hand;
            const auto values = m.Int32Array(hand);
            if (values)
                for (int32_t v : *values) out << ' ' << v;
        }
        return out.str();
    });
}

std::string Pages(int n) {
    std::string pages;
    for (int i = 0; i < n; ++i) pages += " --press TutorialNext";
    return pages;
}

}  // namespace

TEST(Relaunch, AFightComesBackAfterTheGameIsClosed) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    testing_support::TempDir dir;
    // Seed 7 meets its first monster in the first round; the guide's opening pages and its
    // first-fight pages are paged through on the way.
    std::string pages;
    for (int i = 0; i < 8; ++i) pages += " --press TutorialNext";
    ASSERT_EQ(Launch(dir.Path(), "--seed 7 --press PlayButton --frames 5" + pages +
                                     " --frames 360 --press Button1 --frames 5 --press TutorialNext"
                                     " --press TutorialNext"),
              0);
    const std::string fight = FightInFile(dir.Path());
    ASSERT_EQ(fight.rfind("fight 1 state 0 monster ", 0), 0u) << fight;

    // Another seed: what comes back is the file's, not the draws'.
    ASSERT_EQ(Launch(dir.Path(), "--seed 99 --press PlayButton --frames 5"), 0);
    EXPECT_EQ(FightInFile(dir.Path()), fight);
}

TEST(Relaunch, AShopHalfBoughtComesBackAfterTheGameIsClosed) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    testing_support::TempDir dir;
    // A first run, left at its first offer of ways; a new player has 5000 evil points.
    ASSERT_EQ(Launch(dir.Path(), "--seed 3 --press PlayButton --frames 5"), 0);
    std::vector<float> prices;
    std::vector<int32_t> kinds;
    const std::string stock = ShopInFile(dir.Path(), &prices, &kinds);
    // An item (a book, food, an outfit) the hero can afford: services wait for their moment.
    int place = -1;
    for (size_t i = 0; i < prices.size() && i < kinds.size(); ++i)
        if (i != 4 && prices[i] <= 5000 && kinds[i] <= offer::kOutfit && place < 0) place = static_cast<int>(i);
    ASSERT_GE(place, 0) << "nothing affordable in " << stock;

    // The game started again: the same stock, one offer bought from it.
    ASSERT_EQ(Launch(dir.Path(), "--seed 8 --press PlayButton --frames 5 --press ShopButton --press ShopPlace" +
                                     std::to_string(place)),
              0);
    const std::string bought = ShopInFile(dir.Path());
    EXPECT_NE(bought, stock) << "the offer was bought";

    // And again: the half-bought shop is as it was left.
    ASSERT_EQ(Launch(dir.Path(), "--seed 13 --press PlayButton --frames 5"), 0);
    EXPECT_EQ(ShopInFile(dir.Path()), bought);
}

TEST(Relaunch, ACardGameComesBackAfterTheGameIsClosed) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    testing_support::TempDir dir;
    // With the developer shortcuts: a round, a jump to the end of floor 9, the first guardian,
    // two lives lost to it, and the third press opens the cards; the guide's chapters (the
    // opening, the guardian, the lost life, the last life, the cards) are paged through.
    ASSERT_EQ(Launch(dir.Path(), "--dev --seed 3 --press PlayButton --frames 5" + Pages(8) +
                                     " --press Button1 --press DevButton --press GoTo10 --press DevClose"
                                     " --frames 700 --press DevButton --frames 5 --press DevClose" +
                                     Pages(4) + " --press FightButton" + Pages(2) + " --press FightButton" + Pages(4) +
                                     " --press FightButton" + Pages(3)),
              0);
    const std::string cards = CardsInFile(dir.Path());
    ASSERT_EQ(cards.rfind("on 1 guardian 1 lives 1 ", 0), 0u) << cards;

    ASSERT_EQ(Launch(dir.Path(), "--seed 99 --press PlayButton --frames 5"), 0);
    EXPECT_EQ(CardsInFile(dir.Path()), cards);
}

namespace {

// Runs drevan headless with `args`; its exit status and what it wrote on stderr.
std::pair<int, std::string> Refused(const std::string& dir, const std::string& args) {
    const std::string err = dir + "/stderr.txt";
    const std::string command = "XDG_CONFIG_HOME='" + dir + "/cfg' '" + kDrevan + "' --headless " + args +
                                " --screenshot '" + dir + "/shot.png' >/dev/null 2>'" + err + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::ostringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

}  // namespace

TEST(Relaunch, AStartThatCouldNotSaveIsRefusedWithOneLine) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    testing_support::TempDir dir;
    const std::string data = dir.Path() + "/data";
    std::filesystem::create_directories(data + "/drevan.lock");
    const std::string deep = dir.Path() + "/" + std::string(4068 - dir.Path().size() - 1, 'd');
    const std::string recording = dir.Path() + "/huge.replay";
    std::filesystem::resize_file((std::ofstream(recording), recording), std::uintmax_t{65} << 20);
    const struct {
        const char* what;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"a lock file that cannot be taken", "--data-dir '" + data + "'", 1, "cannot lock"},
        {"a data path too long to save in", "--data-dir '" + deep + "'", 1, "too long to save in"},
        {"a recording too large to play", "--replay '" + recording + "'", 2, "is not played"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [status, err] = Refused(dir.Path(), c.args);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/shot.png")) << "nothing was played";
    }
}

// The fourth and the fifth guardian let the hero pass after one round. A game won and closed
// before its Next goes down at the next start, and the guardian, its curse taken, stays behind.
TEST(Relaunch, AGuardianBeatenAtCardsBeforeItsNextStaysBehind) {
    if (access(kDrevan.c_str(), X_OK) != 0) GTEST_SKIP() << "drevan is not built";
    struct Case {
        const char* jump;
        int guardian;
        const char* curse;
    };
    for (const Case& c :
         {Case{"GoTo40", guardian::kFourth, "Boss4Curse"}, Case{"GoTo50", guardian::kFifth, "Boss5Curse"}}) {
        SCOPED_TRACE(c.jump);
        testing_support::TempDir dir;
        // The jump, two lives lost to the guardian, the cards on the third press, one card
        // played; the guide's chapters are paged through.
        ASSERT_EQ(Launch(dir.Path(), std::string("--dev --seed 3 --press PlayButton --frames 5") + Pages(8) +
                                         " --press Button1 --press DevButton --press " + c.jump +
                                         " --press DevClose --frames 300 --press DevButton --frames 5"
                                         " --press DevClose --press FightButton" +
                                         Pages(2) + " --press FightButton" + Pages(4) + " --press FightButton" +
                                         Pages(3) + " --press CardButton0 --press CardConfirm"),
                  0);
        const float floor = static_cast<float>(guardian::Floor(c.guardian));
        auto state = [&]() {
            return RunFile(dir.Path(), [&](const nrbf::Members& m) {
                std::ostringstream out;
                out << "cards " << *m.Boolean("CardGameActive") << " result " << *m.Int32("CardGameResult") << " fight "
                    << *m.Int32("BFight") << " floor " << *m.Single("StageLevel") - floor << " cursed "
                    << (*m.Int32(c.curse) > 0);
                return out.str();
            });
        };
        ASSERT_EQ(state(),
                  "cards 1 result 1 fight " + std::to_string(fight::Guardian(c.guardian)) + " floor 0 cursed 1");

        ASSERT_EQ(Launch(dir.Path(), "--seed 99 --press PlayButton --frames 5"), 0);
        EXPECT_EQ(state(), "cards 0 result 1 fight 0 floor 1 cursed 1");
    }
}
