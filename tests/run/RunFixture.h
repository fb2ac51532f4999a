#pragma once
// The real "Game" scene, started as a new run with a scripted random source, so that every
// draw a test does not queue fails it. Helpers queue the draws of the new run and of an
// offer, set a round running, and read the player log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Codes.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ZloiScript.h"
#include "persistence/SaveSerial.h"
#include "platform/Scene.h"
#include "platform/UiObject.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "shell/LManager.h"
#include "shell/Tutorial.h"
#include "support/Harness.h"

class RunFixture : public ::testing::Test {
protected:
    // Starts the game scene as a new run whose first offer is `ways` (way codes of one,
    // two or three buttons).
    void StartRun(const std::vector<int>& ways = {way::kGoAhead}, const std::string& language = "en_US") {
        LManager texts(h.GameContext());
        texts.CLanguage = language;
        texts.LLText();
        QueueNewRun();
        QueueOffer(ways);
        // A run stored by an earlier start would be restored instead.
        h.Engine().files.Delete(SaveSerial::kFileName);
        h.LoadGameScene("Game");
        FindComponents();
        EXPECT_EQ(h.Script().Pending(), 0u) << h.Script().History();
    }

    // The game scene's components, after it has been loaded.
    void FindComponents() {
        PA = &Get<PlayerActions>();
        PP = &Get<PlayerPoints>();
        PS = &Get<PlayerSkills>();
        Tech = &Get<Techniques>();
        ResumeS = &Get<Resume>();
        SS = &Get<SaveSerial>();
        Tut = &Get<Tutorial>();
        Inv = &Get<Inventory>();
    }

    // The draws of a new run: base power, a book, two foods, the shop's stock.
    void QueueNewRun() {
        h.Script().Int(60).Int(item::kFirstBook).Int(2).Int(item::kFirstFood).Int(item::kFirstFood + 1);
        QueueShop();
    }

    // The draws of a stock of eight offers of one kind and price (a speed offer's factor is 2).
    void QueueShop(int kind = offer::kBook, float price = 7501) {
        for (int i = 0; i < 8; ++i) {
            h.Script().Int(kind).Real(price);
            if (kind == offer::kSpeed) h.Script().Real(2);
        }
    }

    // The draws of an offer of the given way codes, then the madness draw `rf`.
    void QueueOffer(const std::vector<int>& ways, float rf = 100) {
        auto& s = h.Script();
        if (ways.size() == 1) {
            s.Int(1).Int(ways[0] == way::kGoDown ? 0 : 4);
        } else if (ways.size() == 2) {
            s.Int(4);
            for (int code : ways)
                s.Int(code == way::kGoAhead ? 0 : code == way::kSanctuary ? 3 : code == way::kSpring ? 5 : 7);
        } else {
            s.Int(6);
            for (int code : ways) s.Int(code);
        }
        s.Real(rf);
    }

    // Sets a round running as GoForward would, under way code `code`.
    void SetRound(int code, float seconds, int blocks, int chance) {
        for (platform::UiObject* b : {ResumeS->Button1, ResumeS->Button2, ResumeS->Button3, PA->Resume})
            b->activeSelf = false;
        PA->TheWay = code;
        PA->TimeLeft = PA->Timer = seconds;
        PA->TAct = {blocks, blocks};
        PA->MChance = chance;
        PA->TimerBar->activeSelf = true;
    }

    template <class T>
    T& Get() {
        for (const auto& c : h.Scene().Components())
            if (auto* t = dynamic_cast<T*>(c.get())) return *t;
        ADD_FAILURE() << "no such component in the scene";
        std::abort();
    }

    // The lines the log shows, oldest first.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < PA->LogLength; ++i) lines.push_back(PA->PlayerLog[i]->text);
        return lines;
    }
    std::string LastLog() const { return PA->LogLength ? PA->PlayerLog[PA->LogLength - 1]->text : ""; }

    Game& G() { return h.GameContext(); }

    testing_support::Harness h{{.scripted = true, .seed = 1, .dataDir = {}}};
    PlayerActions* PA = nullptr;
    PlayerPoints* PP = nullptr;
    PlayerSkills* PS = nullptr;
    Techniques* Tech = nullptr;
    Resume* ResumeS = nullptr;
    SaveSerial* SS = nullptr;
    Tutorial* Tut = nullptr;
    Inventory* Inv = nullptr;
};
