#include "persistence/SaveSerial.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cardgame/CardGame.h"
#include "drevan_settings.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/SceneContext.h"
#include "game/TextIds.h"
#include "growth/EvoScript.h"
#include "growth/PlayerSkills.h"
#include "growth/PlusButton.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/ItemList.h"
#include "items/ItemRows.h"
#include "items/UIItem.h"
#include "items/UISlot.h"
#include "items/ZloiScript.h"
#include "persistence/APlayer.h"
#include "persistence/Records.h"
#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/ShortestText.h"
#include "persistence/nrbf/Writer.h"
#include "platform/NumberFormat.h"
#include "platform/Sound.h"
#include "platform/UiObject.h"
#include "run/NewGame.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"
#include "run/Resume.h"
#include "shell/Tutorial.h"

namespace {

// The price of each evolution node, by node: what the replay adds before buying it again.
float EvoPrice(int32_t node) {
    // The tiers rely on the node numbers rising with the price. A node just above kWeak fails the
    // first test, passes the second and costs 1000. Renumbering nodes changes what LoadEvo
    // refunds.
    return node <= evo::kWeak        ? 100.0f
           : node <= evo::kObservant ? 1000.0f
           : node <= evo::kEquipped  ? 10000.0f
                                     : 100000.0f;
}

// The life maximum a run starts with, and the most the evolutions give.
constexpr int32_t kLeastLifeMax = 3;
constexpr int32_t kMostLives = 7;

// Numbers of the kept file, each the whole word.
bool ReadFloat(std::string_view word, float& out) {
    const std::string s(word);
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

bool ReadWhole(std::string_view word, int32_t& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// The words of a kept file, apart by any white space; none when it cannot be read.
std::vector<std::string_view> Words(const platform::Result<std::string>& bytes) {
    std::vector<std::string_view> words;
    const std::string_view text = bytes ? std::string_view(*bytes) : std::string_view();
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    for (std::size_t at = text.find_first_not_of(kSpace); at != std::string_view::npos;) {
        const std::size_t stop = std::min(text.find_first_of(kSpace, at), text.size());
        words.push_back(text.substr(at, stop - at));
        at = text.find_first_not_of(kSpace, stop);
    }
    return words;
}

}  // namespace

SaveSerial::SaveSerial(SceneContext& c) : game_(c.game) { c.SS = this; }

void SaveSerial::Connect(const SceneContext& c) {
    CardGame = c.CardGame;
    PP = c.PP;
    PS = c.PS;
    PA = c.PA;
    Tech = c.Tech;
    Tutorial = c.Tutorial;
    ZS = c.ZS;
    Inventory = c.Inventory;
    Resume = c.ResumeS;
    NG = c.NG;
    ES = c.ES;
}

void SaveSerial::SaveGame() {
    for (const auto& m : records::RunSave().members)
        if (m.value.save) m.value.save(*this);
    SaveInventory();
    for (int i = 0; i < skill::kCount; ++i) data.Skills[i] = PS->Skill(i);
    const std::array<platform::UiObject*, 3> buttons{Resume->Button1, Resume->Button2, Resume->Button3};
    const std::array<platform::UiObject*, 3> captions{Resume->BText1, Resume->BText2, Resume->BText3};
    for (int i = 0; i < 3; ++i) {
        data.RButtons[i] = buttons[i]->activeSelf;
        records::Keep(data.SButtons[i], captions[i]->text);
    }
    data.BInt = {Resume->BInt1, Resume->BInt2, Resume->BInt3};
    data.ECave = {PA->NNN, PA->RRR};
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        records::Keep(data.EvilItemNames[i], ZS->EvilItemNames[i]);
        records::Keep(data.EvilItemText[i], ZS->EvilItemText[i]);
        data.EvilItemActive[i] = ZS->EvilItems[i]->activeSelf;
    }

    if (keepUnreadableFile_) {
        game_.engine.log.Log("Run not saved: the unreadable file stays as it is");
    } else {
        // A record the file already holds, or is about to, is not handed over again; after a
        // failed write it is, as the next try.
        platform::SaveWriter& files = game_.engine.files;
        const auto& members = records::RunSave().members;
        const bool unchanged = handedOver_ && handedOverAt_ == files.Changes(kFileName) && !files.Problem() &&
                               std::all_of(members.begin(), members.end(), [this](const auto& m) {
                                   return records::Same(m.value.stored.at(data), m.value.stored.at(*handedOver_));
                               });
        if (!unchanged) {
            handedOver_ = std::make_shared<SaveData>(data);
            // Handed to the background writer as a snapshot, encoded only if it is written.
            files.Write(kFileName, [snapshot = handedOver_] {
                nrbf::ClassBuilder record(records::RunSave().className, settings::kLibraryName);
                for (const records::Member<records::RunSaveValue>& m : records::RunSave().members)
                    records::Put(record, m.name, m.value.stored.at(*snapshot));
                return std::move(record).Bytes();
            });
            handedOverAt_ = files.Changes(kFileName);
        }
        // The two values seldom change: the file beside is written again only when they do,
        // told bit for bit, as its text tells -0 from 0.
        std::pair<uint32_t, int32_t> kept{0, PP->LMax};
        std::memcpy(&kept.first, &PP->EPower, sizeof kept.first);  // the browser's library has no bit_cast
        if (kept != keptWritten_) {
            keptWritten_ = kept;
            game_.engine.files.Write(kKeptFileName, "EPower " + nrbf::ShortestText(PP->EPower) + "\nLMax " +
                                                        std::to_string(PP->LMax) + "\n");
        }
        // The figures change at most once a round: like the file above, this one is told
        // and written again only when they do, bit for bit.
        std::array<uint32_t, 6> tally{static_cast<uint32_t>(game_.profile.DCount), 0,
                                      static_cast<uint32_t>(PA->Rounds),           static_cast<uint32_t>(PA->FightsWon),
                                      static_cast<uint32_t>(PA->FightsLost),       0};
        std::memcpy(&tally[1], &PP->StageLevel, sizeof tally[1]);
        std::memcpy(&tally[5], &PA->EvilEarned, sizeof tally[5]);
        if (tally != tallyWritten_) {
            tallyWritten_ = tally;
            game_.engine.files.Write(kTallyFileName, "Death " + std::to_string(game_.profile.DCount) + "\nFloor " +
                                                         nrbf::ShortestText(PP->StageLevel) + "\nRounds " +
                                                         std::to_string(PA->Rounds) + "\nFightsWon " +
                                                         std::to_string(PA->FightsWon) + "\nFightsLost " +
                                                         std::to_string(PA->FightsLost) + "\nEvil " +
                                                         nrbf::ShortestText(PA->EvilEarned) + "\n");
        }
    }
    APlayer::SaveYourData(game_);
}

// The arrays are indexed by container, not by slot: entry i tells which item container i holds and
// where it lies. LoadInventory depends on the same indexing.
void SaveSerial::SaveInventory() {
    for (int i = 0; i < Inventory::kContainers; ++i) {
        const UIItem& item = *Inventory->ItemContainer[i];
        data.ItemId[i] = item.IId;
        data.SlotId[i] = item.CurrentSlot;
        data.ItemPower[i] = item.EquipPower;
    }
    // Stored as a number because a pointer means nothing in a file. The load uses it as an index
    // into ItemContainer.
    data.LastNewItem = Inventory->LastNewItem->ItemNumber;
}

bool SaveSerial::ReadRun() {
    platform::Engine& engine = game_.engine;
    keepUnreadableFile_ = false;

    auto read = [&](const std::string& name) -> platform::Status {
        std::vector<std::string> notes;
        auto parse = [&]() -> platform::Status {
            auto bytes = engine.files.Read(name);
            if (!bytes) return platform::Error{bytes.error()};
            auto doc = nrbf::Read(*bytes);
            if (!doc) return platform::Error{doc.error()};
            auto root = nrbf::Members::Root(*doc);
            if (!root) return platform::Error{root.error()};
            const std::string& cls = root->ClassName();
            const std::string_view className = records::RunSave().className;
            // Another writer may put the class in a namespace ("Game.SaveData").
            const bool named = cls == className || (cls.size() > className.size() && cls.ends_with(className) &&
                                                    cls[cls.size() - className.size() - 1] == '.');
            if (!named) return platform::Error{"the record is " + cls + ", not " + std::string(className)};
            LData = SaveData{};
            records::NoteUnknownMembers(*root, records::RunSave(), kFileName, notes);
            for (const records::Member<records::RunSaveValue>& m : records::RunSave().members) {
                // A member of another type is no member of ours: it keeps the new record's value.
                auto taken = records::Take(*root, m.name, m.value.stored.at(LData), kFileName, notes);
                if (!taken) notes.push_back(std::string(kFileName) + ": " + taken.error() + "; left out");
            }
            return platform::Ok();
        };
        const platform::Status status = parse();
        for (const std::string& note : notes) engine.log.Log(note);
        // What was left out is gone at the next write: the original stays beside it.
        if (status && !notes.empty()) APlayer::KeepOriginal(engine, name);
        return status;
    };
    if (engine.files.Exists(kFileName)) {
        const platform::Status status = read(kFileName);
        if (status) return true;
        // What cannot be read is never overwritten: the run goes on anew beside it.
        auto aside = engine.files.KeepAside(kFileName);
        if (aside) {
            engine.log.Log(std::string(kFileName) + " unreadable (" + status.error() + "), kept aside as " + *aside);
        } else {
            keepUnreadableFile_ = true;
            engine.log.Log(std::string(kFileName) + " unreadable (" + status.error() +
                           "), and could not be kept aside: " + aside.error() + "; it will not be written");
        }
    }
    // The last good copy brings a missing or unreadable run back, short of the last save at
    // most; it is only read, so a start before the next save finds it again.
    const std::string backup = std::string(kFileName) + ".bak";
    if (!engine.files.Exists(backup)) return false;
    const platform::Status old = read(backup);
    if (!old) {
        auto aside = engine.files.KeepAside(backup);
        engine.log.Log(backup + " unreadable too (" + old.error() + ")" +
                       (aside ? ", kept aside as " + *aside : std::string()));
        return false;
    }
    game_.profile.restoredFromBackup = true;
    engine.log.Log("Run restored from " + backup);
    return true;
}

void SaveSerial::LoadGame() {
    if (ReadRun()) {
        const SaveData& d = LData;
        // The next save starts from the stored record: a null it holds stays null.
        data = d;
        LoadRows(records::Restore::Points);
        if (PA->SpeedTimer > 0) PA->TimerBar->children()[0]->spriteColor = ZloiScript::kSpeedBarColor;
        LoadInventory();
        // What the hero already had comes back unheard.
        auto heard = std::exchange(game_.engine.sound, std::make_unique<platform::SilentSound>());
        LoadSkills();
        LoadEvo();
        game_.engine.sound = std::move(heard);
        // Paying a price back in single precision does not always give the sum again.
        PP->Exp = d.Exp;
        PP->Gens = d.Gens;
        if (d.Boss5Curse == curse::kFlesh) LoadKept();
        LoadTally();
        // The techniques before the fight: the hero's power counts them.
        LoadRows(records::Restore::Fight);
        Tech->UpdatePlayerAbilities();
        LoadActionButtons();
        // Before the card game: a game won before its Next goes down at once, and the floor it
        // leaves must know the guardian's curse is taken and the guide's pages are read.
        LoadRows(records::Restore::Rest);
        LoadShop();
        if (d.CardGameActive && d.CurrentBoss >= 1 && d.CurrentBoss <= guardian::kCount) {
            LoadCardGame();
            // A game lost before its Next ends the run as it comes back; the rest of the load
            // would save the finished run again, and every start would die with it.
            if (PA->DPanel->activeSelf) return;
        } else if (PA->BFight >= fight::Guardian(1)) {
            if (fight::IsGuardian(PA->BFight))
                PA->NewLevelBossInAction->sprite = PA->BossSprites[fight::GuardianOf(PA->BFight) - 1];
            PA->NewLevelBossInAction->activeSelf = true;
        }
        PP->MyLifes();
        if (PP->LPoints <= 0) StartNewGame();
    } else {
        StartNewGame();
    }
    if (PA->CFloor) {
        PA->CFloor->text = game_.texts.PAText[text::kFloorLabel] + platform::FormatWhole(PP->StageLevel + 1);
    }
    PP->MyLifes();
}

void SaveSerial::LoadRows(records::Restore when) {
    for (const auto& m : records::RunSave().members)
        if (m.value.load && m.value.when == when) m.value.load(*this);
}

void SaveSerial::LoadInventory() {
    const SaveData& d = LData;
    for (int i = 0; i < Inventory::kContainers; ++i) {
        UIItem& item = *Inventory->ItemContainer[i];
        const int32_t id = d.ItemId[i];
        const int32_t slot = d.SlotId[i];
        item.IId = id;
        // A slot or an id the inventory does not have leaves the item out of play.
        const bool placed = slot >= 0 && slot < Inventory::kSlots && id >= 0 && id < items::kKinds;
        item.CurrentSlot = placed ? slot : -1;
        if (placed) {
            UISlot& s = *Inventory->ISlots[slot];
            item.Picture().sprite = Inventory->IList->items[id].img;
            item.Object().SetParent(s.Object());
            item.Object().rect.x = 0;
            item.Object().rect.y = 0;
            s.ItemInSlot = item.ItemNumber;
        }
        item.NewItemType(id);
        item.EquipPower = d.ItemPower[i];
    }
    if (d.LastNewItem >= 0 && d.LastNewItem < Inventory::kContainers)
        Inventory->LastNewItem = Inventory->ItemContainer[d.LastNewItem];
}

// Works in two passes: the first opens the windows of known skills, the second buys the stars. All
// windows are open before any purchase handler runs.
void SaveSerial::LoadSkills() {
    const SaveData& d = LData;
    for (int i = 0; i < skill::kCount; ++i) {
        if (d.Skills[i] < 0) continue;
        PS->SkillWindows[i]->activeSelf = true;
        // A level of 0 leads to no click in the second pass, so it has to be assigned here.
        if (d.Skills[i] == 0) PS->Skill(i) = 0;
    }
    for (int i = 0; i < skill::kCount; ++i) {
        // Appraisal's first star comes with the run.
        const int first = i == skill::kAppraisal ? 1 : 0;
        for (int k = first; k < 5; ++k) {
            // With 3 stars stored, k = 0, 1 and 2 are bought and k = 3 stops. Appraisal starts at
            // k = 1 and buys two. Negative levels stop at once, and a level above 5 gives five
            // stars.
            if (d.Skills[i] <= k) break;
            PP->Exp += PlusButton::kStarCost[k];
            // The list is copied, so a handler that changes the button's own onClick does not
            // disturb the loop running over it.
            const auto actions = PS->PlusButtons[i]->onClick;
            for (const auto& action : actions) action();
        }
    }
}

// Goes through the nodes in rising order and buys those marked 1. The price is added first so that
// the purchase leaves the gens about where they were; LoadGame then sets them exactly.
void SaveSerial::LoadEvo() {
    for (int32_t k = evo::kFragile; k < evo::kNodes; ++k) {
        if (PP->TreeEvo[k] != 1) continue;
        PP->Gens += EvoPrice(k);
        // A node stored as bought comes back whatever the gens.
        ES->BuyEvo(k, false);
    }
}

void SaveSerial::LoadActionButtons() {
    const SaveData& d = LData;
    platform::UiObject& b1 = *Resume->Button1;
    platform::UiObject& b2 = *Resume->Button2;
    platform::UiObject& b3 = *Resume->Button3;
    auto place = [](platform::UiObject& b, float x, float y) {
        b.rect.x = x;
        b.rect.y = y;
    };
    if (d.WCount == 1) {
        place(b1, 0, 0);
    } else if (d.WCount == 2) {
        place(b1, -250, 0);
        place(b2, 250, 0);
    } else if (d.WCount == 3) {
        place(b1, -250, 75);
        place(b2, 250, 75);
        place(b3, 0, -165);
    }
    // Every code comes back, not only the offer's: a sleeping round shows its buttons again
    // with the codes they held, and the next save writes what was saved.
    Resume->BInt1 = d.BInt[0];
    Resume->BInt2 = d.BInt[1];
    Resume->BInt3 = d.BInt[2];
    const std::array<platform::UiObject*, 3> buttons{&b1, &b2, &b3};
    const std::array<platform::UiObject*, 3> captions{Resume->BText1, Resume->BText2, Resume->BText3};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->activeSelf = d.RButtons[i];
        captions[i]->text = d.SButtons[i].value_or(std::string());
    }
    PA->MyCurrentPower();
    const float total = PA->PPower + PA->MPower;
    PA->n = total > 0 ? PA->PPower * 100 / total : 0;
    if (PA->FightButton->activeSelf) PA->CurrentFight();
    // The monster's picture is not stored: it comes back from the monster's name.
    const int32_t kind = PP->MonsterKind(PA->CurrentMonsterName);
    if (PA->FightButton->activeSelf && !fight::IsGuardian(PA->BFight) && kind >= 0) {
        PA->MonsterPicture->sprite =
            "monster-" + std::to_string(kind) + (PA->BFight == fight::kTitled ? "-titled" : "");
        PA->MonsterPicture->activeSelf = true;
    }
}

void SaveSerial::LoadShop() {
    const SaveData& d = LData;
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        ZS->EvilItemNames[i] = d.EvilItemNames[i].value_or(std::string());
        ZS->EvilItemText[i] = d.EvilItemText[i].value_or(std::string());
    }
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        platform::UiObject& place = *ZS->EvilItems[i];
        place.activeSelf = d.EvilItemActive[i];
        if (i == ZloiScript::kShopkeeper) continue;
        const int32_t kind = d.EvilItemType[i];
        place.children()[0]->text = ZS->EvilItemNames[i];
        place.children()[1]->sprite = kind >= 0 && kind < offer::kKinds ? ZS->EvilItemSprite[kind] : std::string();
        place.children()[2]->text = ZS->EvilItemText[i];
        place.children()[3]->text = platform::FormatHash(d.EvilItemPrices[i]);
    }
    if (ZS->EvilItemPrices[6] == 0) ZS->UpdateEvilShop();
}

void SaveSerial::LoadCardGame() {
    LoadRows(records::Restore::CardGame);
    CardGame->RefreshGameWindow();
    CardGame->UpdateCardGame();
}

void SaveSerial::LoadKept() {
    platform::Engine& engine = game_.engine;
    if (!engine.files.Exists(kKeptFileName)) return;
    const auto bytes = engine.files.Read(kKeptFileName);
    // "EPower <power> LMax <lives>".
    const std::vector<std::string_view> words = Words(bytes);
    float power = 0;
    int32_t lives = 0;
    const bool read = words.size() == 4 && words[0] == "EPower" && ReadFloat(words[1], power) && words[2] == "LMax" &&
                      ReadWhole(words[3], lives) && std::isfinite(power) && lives >= kLeastLifeMax &&
                      lives <= kMostLives;
    if (!read) {
        engine.log.Log(std::string(kKeptFileName) + " unreadable: the evolutions' power and lives come from the nodes");
        return;
    }
    PP->EPower = power;
    PP->LMax = lives;
}

void SaveSerial::LoadTally() {
    platform::Engine& engine = game_.engine;
    if (!engine.files.Exists(kTallyFileName)) return;
    const auto bytes = engine.files.Read(kTallyFileName);
    // "Death <n> Floor <floor> Rounds <n> FightsWon <n> FightsLost <n> Evil <points>".
    const std::vector<std::string_view> words = Words(bytes);
    int32_t death = 0, rounds = 0, won = 0, lost = 0;
    float floor = 0, evil = 0;
    // A run only goes down: a tally deeper than the run is another run's.
    const bool read = words.size() == 12 && words[0] == "Death" && ReadWhole(words[1], death) &&
                      death == game_.profile.DCount && words[2] == "Floor" && ReadFloat(words[3], floor) &&
                      floor <= PP->StageLevel && words[4] == "Rounds" && ReadWhole(words[5], rounds) && rounds >= 0 &&
                      words[6] == "FightsWon" && ReadWhole(words[7], won) && won >= 0 && words[8] == "FightsLost" &&
                      ReadWhole(words[9], lost) && lost >= 0 && words[10] == "Evil" && ReadFloat(words[11], evil) &&
                      std::isfinite(evil) && evil >= 0;
    if (!read) {
        engine.log.Log(std::string(kTallyFileName) +
                       " unreadable or of another run: the run's figures count from here");
        return;
    }
    PA->Rounds = rounds;
    PA->FightsWon = won;
    PA->FightsLost = lost;
    PA->EvilEarned = evil;
}

void SaveSerial::StartNewGame() { NG->NewRun(); }

void SaveSerial::ResetData() {
    platform::Engine& engine = game_.engine;
    // An ended run never comes back from its last copy, even when the file itself is gone
    // (the delete of the file takes the copy first too).
    engine.files.Delete(std::string(kFileName) + ".bak");
    engine.files.Delete(kKeptFileName);
    keptWritten_.reset();
    engine.files.Delete(std::string(kKeptFileName) + ".bak");
    engine.files.Delete(kTallyFileName);
    tallyWritten_.reset();
    engine.files.Delete(std::string(kTallyFileName) + ".bak");
    if (engine.files.Exists(kFileName)) {
        engine.files.Delete(kFileName);
        engine.log.Log("Data reset complete!");
    } else {
        engine.log.Log("No save data to delete.");
    }
}
