#include "tools/drevan-sim/Bot.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "cardgame/CardGame.h"
#include "cardgame/GuardianRows.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "growth/PlayerSkills.h"
#include "growth/Techniques.h"
#include "items/Inventory.h"
#include "items/UIItem.h"
#include "items/ZloiScript.h"
#include "persistence/Records.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "platform/Engine.h"
#include "run/PlayerActions.h"
#include "run/PlayerPoints.h"

namespace {

constexpr float kFrame = 0.25f;
// Presses in a row that change nothing before a run counts as stuck.
constexpr int kStuckPresses = 200;
// Frames in a row with nothing to press: far longer than any round.
constexpr int kStuckFrames = 20000;
const char* const kFiles[2] = {"PlayerData.dat", "MySaveData.dat"};
const char* const kWornSlots[] = {"Slot10", "Slot11", "Slot12", "Slot13", "Slot14"};
static_assert(std::size(kWornSlots) == Inventory::kSlots - Inventory::kOrdinarySlots);
const char* const kPanelCloses[] = {"NotesClose",     "InfoClose", "CharacterClose",
                                    "EvolutionClose", "ShopClose", "ItemDescriptionClose",
                                    "InventoryClose"};

uint64_t Fnv(uint64_t h, const std::string& s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// What the screen shows: hidden parts do not count. Only ever compared within the process,
// so the library's string hash does, a word at a time.
size_t HashText(const std::string& s) {
    // Most objects have no text or no sprite.
    static const size_t empty = std::hash<std::string>{}(std::string());
    return s.empty() ? empty : std::hash<std::string>{}(s);
}

void HashShown(const platform::UiObject& o, uint64_t& h) {
    h = Mix(h, o.activeSelf);
    if (!o.activeSelf) return;
    h = Mix(Mix(h, HashText(o.text)), HashText(o.sprite));
    for (const auto& c : o.children()) HashShown(*c, h);
}

// Shortest text that reads back as the same float, the same on every machine.
std::string Text(float v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
std::string Text(int32_t v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "1" : "0"; }
std::string Text(const std::string& v) { return '"' + v + '"'; }
std::string Text(const std::optional<std::string>& v) { return v ? Text(*v) : "null"; }
template <class T>
std::string Text(const std::vector<T>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += Text(static_cast<const T&>(v[i]));
    }
    return s + "]";
}
std::string Text(const nrbf::BoolGrid& g) {
    std::string s = "[";
    for (int32_t r = 0; r < g.rows; ++r) {
        if (r) s += ',';
        for (int32_t c = 0; c < g.cols; ++c) s += g.cells[static_cast<size_t>(r * g.cols + c)] ? '1' : '0';
    }
    return s + "]";
}
template <class T>
std::string Text(const platform::Result<T>& r) {
    if (r) return Text(*r);
    std::string s = "(";
    s += r.error();
    return s + ")";
}

// A save file's members in file order, name=value, so that the trace shows what each
// save point stored rather than bytes that depend on build settings.
std::vector<std::string> SavedMembers(const std::string& bytes) {
    auto doc = nrbf::Read(bytes);
    if (!doc) return {"unreadable (" + doc.error() + ")"};
    auto known = records::CheckKnownRecord(*doc);
    if (!known) return {"unreadable (" + known.error() + ")"};
    const nrbf::Members m = *nrbf::Members::Root(*doc);
    std::vector<std::string> out;
    records::WithTable(*known, [&](const auto& table) {
        for (const auto& k : table.members) {
            std::string value;
            switch (k.kind) {
                using K = nrbf::MemberKind;
                case K::Int32: value = Text(m.Int32(k.name)); break;
                case K::Single: value = Text(m.Single(k.name)); break;
                case K::Boolean: value = Text(m.Boolean(k.name)); break;
                case K::String: value = Text(m.String(k.name)); break;
                case K::Int32Array: value = Text(m.Int32Array(k.name)); break;
                case K::SingleArray: value = Text(m.SingleArray(k.name)); break;
                case K::BooleanArray: value = Text(m.BooleanArray(k.name)); break;
                case K::StringArray: value = Text(m.StringArray(k.name)); break;
                case K::Boolean2D: value = Text(m.Boolean2D(k.name)); break;
            }
            out.push_back(std::string(k.name) + '=' + value);
        }
    });
    return out;
}

template <class Components, class T>
void FirstOfType(const Components& components, T*& found) {
    found = nullptr;
    for (const auto& c : components)
        if ((found = dynamic_cast<T*>(c.get()))) return;
}

int64_t WearKey(const UIItem& item, int slot) { return static_cast<int64_t>(item.ItemNumber) * 256 + slot; }

int32_t TrailingNumber(const std::string& s) {
    size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    return i == s.size() ? 0 : std::stoi(s.substr(i));
}

}  // namespace

void Bot::Frame() {
    const platform::Scene* before = game_.engine.scenes.Current();
    game_.engine.Frame(kFrame);
    // A save's line comes once its write is done; waiting for the writes puts the lines
    // at the end of their frame, the same on every run of the trace.
    if (trace_) game_.engine.files.Flush();
    if (game_.engine.scenes.Current() != before) {
        driver_.SceneChanged();
        logSeen_ = 0;
    }
}

template <class T>
T* Bot::Find() {
    if (foundAt_ != driver_.ScenesLeft()) Items();
    return std::get<T*>(parts_);
}

const std::vector<UIItem*>& Bot::Items() {
    if (foundAt_ == driver_.ScenesLeft()) return items_;
    foundAt_ = driver_.ScenesLeft();
    items_.clear();
    const auto& components = game_.engine.scenes.Current()->Components();
    for (const auto& c : components)
        if (auto* item = dynamic_cast<UIItem*>(c.get())) items_.push_back(item);
    // Each part is the scene's first component of its type.
    std::apply([&](auto*&... part) { (FirstOfType(components, part), ...); }, parts_);
    return items_;
}

void Bot::LookAtTheHero() {
    const auto* pa = Find<PlayerActions>();
    const auto* pp = Find<PlayerPoints>();
    auto* ps = Find<PlayerSkills>();
    const auto* tech = Find<Techniques>();
    if (!pa || !pp || !ps || !tech) return;
    result_.deepestPower = std::max(result_.deepestPower, pa->PPower);
    result_.evolution = pp->CEvo;
    result_.evolutionName = pp->PlayerEvo;
    for (int i = 0; i < skill::kCount; ++i) result_.skills[i] = ps->Skill(i);
    for (int i = 0; i < technique::kCount; ++i) result_.techniques[i] = tech->Abilities[i];
}

std::vector<std::string> Bot::NewLogLines() {
    std::vector<std::string> added;
    PlayerActions* pa = Find<PlayerActions>();
    if (!pa) return added;
    // The log keeps its last 15 lines; the count says how many of them are new.
    const uint64_t fresh = std::min<uint64_t>(pa->LinesLogged - logSeen_, pa->LogLength);
    for (int32_t i = pa->LogLength - static_cast<int32_t>(fresh); i < pa->LogLength; ++i)
        added.push_back(pa->PlayerLog[i]->text);
    logSeen_ = pa->LinesLogged;
    // The lines that tell of lives lost outside a fight.
    const auto& log = game_.texts.PAText;
    const auto& eat = game_.texts.EatText;
    for (const std::string& line : added) {
        if (line == log[text::kPoisonedSpring]) cause_ = "poisoned spring";
        if (line == log[text::kTrapOneLife] || line == log[text::kTrapTwoLives]) cause_ = "chest trap";
        if (line == eat[text::kPoisonedOneLife] || line.rfind(eat[text::kPoisonedLives], 0) == 0)
            cause_ = "poisoned food";
    }
    if (trace_)
        for (const std::string& line : added) trace_("log", line, result_.rounds);
    return added;
}

void Bot::TraceDebugAndSaves() {
    if (trace_) {
        game_.engine.files.Flush();
        for (const std::string& line : game_.engine.log.Lines()) trace_("debug", line, result_.rounds);
        for (int i = 0; i < 2; ++i) {
            auto bytes = game_.engine.files.Read(kFiles[i]);
            const uint64_t h = bytes ? Fnv(14695981039346656037ull, *bytes) | 1 : 0;
            if (h == files_[i].hash) continue;
            files_[i].hash = h;
            // Only the members this save point changed; all of them after a deletion.
            std::string what = kFiles[i];
            if (bytes) {
                std::vector<std::string> now = SavedMembers(*bytes);
                what += " written";
                for (size_t k = 0; k < now.size(); ++k)
                    if (k >= files_[i].members.size() || files_[i].members[k] != now[k]) what += ' ' + now[k];
                files_[i].members = std::move(now);
            } else {
                what += " deleted";
                files_[i].members.clear();
            }
            trace_("save", what, result_.rounds);
        }
    }
    // Kept in memory otherwise, for the length of the process.
    game_.engine.log.Clear();
}

void Bot::Press(platform::UiObject& object) {
    if (!before_) before_ = Fingerprint();
    driver_.Press(object);
}

void Bot::Drag(platform::UiObject& item, platform::UiObject& target) {
    if (!before_) before_ = Fingerprint();
    driver_.Drag(item, target);
}

uint64_t Bot::Fingerprint() {
    uint64_t h = 14695981039346656037ull;
    HashShown(game_.engine.scenes.Current()->root, h);
    return h;
}

int32_t Bot::LivesShown() {
    int32_t lives = 0;
    for (const char* name : {"Life1", "Life2", "Life3"}) lives += driver_.Shown(name) != nullptr;
    return lives;
}

bool Bot::TendInventory() {
    const std::vector<UIItem*>& items = Items();
    platform::UiObject* open = driver_.Shown("InventoryButton");
    if (!open) return false;

    // The bag's items, in the scene's order, and what each worn slot holds.
    carried_.clear();
    std::array<float, Inventory::kSlots> worn;
    worn.fill(-1);
    for (UIItem* item : items) {
        if (item->CurrentSlot >= 0 && item->CurrentSlot < Inventory::kOrdinarySlots) carried_.push_back(item);
        else if (item->CurrentSlot >= Inventory::kOrdinarySlots && item->CurrentSlot < Inventory::kSlots)
            worn[item->CurrentSlot] = item->EquipPower;
    }

    platform::UiObject* target = nullptr;
    UIItem* chosen = nullptr;
    // A stronger piece of the slot's own kind, once per item and slot.
    for (int k = Inventory::kOrdinarySlots; k < Inventory::kSlots && !chosen; ++k) {
        platform::UiObject* slot = driver_.Named(kWornSlots[k - Inventory::kOrdinarySlots]);
        if (!slot || !slot->activeSelf) continue;
        for (UIItem* item : carried_)
            if (item->IId == Inventory::OwnKind(k) && item->EquipPower > worn[k] &&
                (!chosen || item->EquipPower > chosen->EquipPower) && !triedWear_.count(WearKey(*item, k)))
                chosen = item;
        if (chosen) {
            triedWear_.insert(WearKey(*chosen, k));
            target = slot;
        }
    }
    // Then something to eat, to throw away or to appraise: each item once for each.
    const int32_t lives = LivesShown();
    const PlayerPoints* pp = Find<PlayerPoints>();
    const Inventory* inventory = Find<Inventory>();
    const bool full = inventory && inventory->ItemCount >= Inventory::kOrdinarySlots;
    const bool fallen = pp && pp->TreeEvo[evo::kFallen] == 1;
    const UIItem* weakestTrash = nullptr;
    for (const UIItem* item : carried_)
        if (item->ItemType == itemtype::kTrash && (!weakestTrash || item->EquipPower < weakestTrash->EquipPower))
            weakestTrash = item;
    const char* const targets[] = {"EatButton", "RemoveButton", "AppraisalButton"};
    auto wanted = [&](int d, const UIItem& item) {
        switch (d) {
            case 0: return WorthEating(item, lives);
            // A skull that heals, a Froggy the hero can spare, the weakest trash when the bag is full.
            case 1:
                return (item.IId == item::kScarySkull && fallen) || (item.IId == item::kFroggy && lives >= 3) ||
                       (full && &item == weakestTrash);
            default: return item.ItemType == itemtype::kTrash || item.ItemType == itemtype::kNiceStuff;
        }
    };
    for (int d = 0; d < 3 && !chosen; ++d) {
        for (UIItem* item : carried_) {
            const int32_t key = (item->ItemNumber * 100 + item->IId) * 3 + d;
            if (!chosen && wanted(d, *item) && !triedDrop_.count(key)) {
                chosen = item;
                triedDrop_.insert(key);
                target = driver_.Named(targets[d]);
            }
        }
    }
    if (!chosen || !target) return false;

    Press(*open);
    const bool eating = target->name == "EatButton";
    Drag(chosen->Object(), *target);
    if (eating && chosen->CurrentSlot < 0) ++result_.eaten;
    if (platform::UiObject* close = driver_.Shown("ItemDescriptionClose")) Press(*close);
    if (platform::UiObject* close = driver_.Shown("InventoryClose")) Press(*close);
    return true;
}

bool Bot::PlayCards() {
    CardGame* cg = Find<CardGame>();
    const PlayerActions* pa = Find<PlayerActions>();
    if (!cg || !pa || !driver_.Shown("CardGamePanel")) {
        cardGameSettled_ = false;
        return false;
    }
    if (cg->CardGameResult != 0 && !cardGameSettled_) {
        cardGameSettled_ = true;
        std::string how = cg->CardGameResult > 0 ? "won" : "lost";
        if (cg->CurrentBoss == guardian::kFourth && pa->Boss4Curse > 0) how = "curse-" + std::to_string(pa->Boss4Curse);
        if (cg->CurrentBoss == guardian::kFifth && pa->Boss5Curse > 0) how = "curse-" + std::to_string(pa->Boss5Curse);
        result_.guardians.emplace_back(cg->CurrentBoss, how);
    }
    // A lost game ends the run at one of the presses that follow.
    if (cg->CardGameResult < 0) cause_ = "card game";
    platform::UiObject* confirm = driver_.Shown("CardConfirm");
    if (cg->ButtonAction != 0 && confirm) {
        Press(*confirm);
        return true;
    }
    // The card of the guardian's game the policy plays; the first shown one when it has none.
    // Coins alone always lose to the second guardian; the jumps, made to go deep, send goblins.
    const GuardianRow& row = guardians::Row(cg->CurrentBoss);
    const int preferred = devJumps ? row.botCardOnJumps : row.botCard;
    platform::UiObject* card = driver_.Shown("CardButton" + std::to_string(preferred));
    for (int i = 0; i < 3 && !card; ++i) card = driver_.Shown("CardButton" + std::to_string(i));
    if (!card) return false;
    Press(*card);
    return true;
}

void Bot::NoteFight(float hero, float monster) {
    if (result_.fights.empty() || result_.fights.back().floor != result_.floor)
        result_.fights.push_back({result_.floor, 0, 0, 0});
    RunResult::FloorFights& f = result_.fights.back();
    ++f.presses;
    f.heroPower += hero;
    f.monsterPower += monster;
}

bool Bot::Shop() {
    ZloiScript* zs = Find<ZloiScript>();
    const Inventory* inventory = Find<Inventory>();
    if (!zs || !inventory) return false;
    const float zlo = game_.profile.Zlo;
    auto open = [&](int i) {
        return i != ZloiScript::kShopkeeper && zs->EvilItems[i] && zs->EvilItems[i]->activeSelf &&
               zs->EvilItemPrices[i] <= zlo && !triedGrow_.count(1000 + result_.floor * 10 + i);
    };
    // The screen is looked at only for an offer that depends on it, the hero can pay for
    // and has not tried: most steps there is none.
    bool looked = false, fight = false, guardian = false;
    int32_t ways = 0, lives = 0;
    const bool room = inventory->ItemCount < Inventory::kOrdinarySlots;
    for (int i = 0; i < ZloiScript::kPlaces; ++i) {
        if (!open(i)) continue;
        const float price = zs->EvilItemPrices[i];
        const int32_t kind = zs->EvilItemType[i];
        if (!looked && (kind == offer::kRetreat || kind == offer::kNewWays || kind == offer::kSleep)) {
            looked = true;
            fight = driver_.Shown("FightButton") != nullptr;
            guardian = driver_.Shown("NewLevelBossInAction") != nullptr;
            for (const char* name : {"Button1", "Button2", "Button3"}) ways += driver_.Shown(name) != nullptr;
            lives = LivesShown();
        }
        bool wanted = false;
        switch (kind) {
            case offer::kRetreat: wanted = fight && !guardian && lives <= 1; break;
            case offer::kNewWays: wanted = ways == 1 && !fight && price <= zlo * 0.2f; break;
            case offer::kSleep: wanted = ways > 0 && !fight && lives <= 1 && price <= zlo * 0.3f; break;
            case offer::kBook:
            case offer::kFood:
            case offer::kOutfit: wanted = room && price <= zlo * 0.3f; break;
            case offer::kSpeed: wanted = zs->EvilItemValues[i] >= 2 && price <= zlo * 0.1f; break;
            default: break;
        }
        // Each offer of a stock is tried once: the stock changes with the floor.
        if (!wanted) continue;
        triedGrow_.insert(1000 + result_.floor * 10 + i);
        PressIn("ShopButton", "ShopPlace" + std::to_string(i), "ShopClose");
        if (!zs->EvilItems[i]->activeSelf) {
            result_.evilSpent += zlo - game_.profile.Zlo;
            ++result_.shopBought[kind];
        }
        return true;
    }
    return false;
}

bool Bot::PressIn(const char* open, const std::string& what, const char* close) {
    platform::UiObject* button = driver_.Shown(open);
    if (!button) return false;
    Press(*button);
    platform::UiObject* target = driver_.Shown(what);
    if (target) Press(*target);
    if (platform::UiObject* done = driver_.Shown(close)) Press(*done);
    return true;
}

bool Bot::Grow() {
    const PlayerPoints* pp = Find<PlayerPoints>();
    PlayerSkills* ps = Find<PlayerSkills>();
    if (!pp || !ps) return false;
    auto once = [this](int32_t key) { return triedGrow_.insert(key).second; };

    // A star of grade g costs 10 to the power g.
    constexpr int32_t kStarOrder[] = {skill::kIntelligence, skill::kVileness, skill::kGrudge,    skill::kGreed,
                                      skill::kIntuition,    skill::kVanity,   skill::kCowardice, skill::kAppraisal};
    for (int32_t s : kStarOrder) {
        const int32_t grade = ps->Skill(s);
        if (grade < 0 || grade >= 5) continue;
        float cost = 1;
        for (int32_t g = 0; g < grade; ++g) cost *= 10;
        if (pp->Exp < cost || !once(s * 10 + grade)) continue;
        return PressIn("CharacterButton", "PlusButton" + std::to_string(s), "CharacterClose");
    }

    // The power path; a node is bought with more gens than its cost.
    constexpr int32_t kPath[] = {evo::kFragile, evo::kMighty, evo::kDominant, evo::kTyrant};
    float cost = 100;
    for (int32_t node : kPath) {
        if (pp->TreeEvo[node] != 1) {
            if (pp->Gens <= cost || !once(100 + node)) return false;
            return PressIn("EvolutionButton", "EvoButton" + std::to_string(node), "EvolutionClose");
        }
        cost *= 10;
    }
    return false;
}

bool Bot::WorthEating(const UIItem& item, int32_t lives) {
    switch (item.ItemType) {
        case itemtype::kBook:
        case itemtype::kNote:
        case itemtype::kAbilityTablet: return true;
        case itemtype::kFood:
            if (item.IId == item::kScarySkull) return false;
            // What heals waits for a lost life; the rest is gens, poison and all, while a life can be spared.
            if (item.IId == item::kFroggy || item.IId == item::kLastMushroom) return lives < 3;
            return lives >= 2;
        default: return false;
    }
}

bool Bot::CheckRunFile() {
    // The game hands the run file over only when the record differs from the one before, so
    // a change of it is a save, told without making its bytes.
    platform::SaveWriter& files = game_.engine.files;
    if (runFileChangedAt_ == files.Changes(kFiles[1])) return true;
    runFileChangedAt_ = files.Changes(kFiles[1]);
    if (!files.Exists(kFiles[1])) return true;
    ++result_.saves;
    if (!reloadAtSaves || game_.engine.scenes.Current()->Name() != "Game") return true;

    const std::vector<std::string> saved = SavedMembers(*files.Read(kFiles[1]));
    // A relaunch finds what reached the disk.
    files.Flush();
    game_.engine.scenes.LoadScene("Menu");
    game_.engine.scenes.CarryOutLoad();
    game_.engine.scenes.LoadScene("Game");
    game_.engine.scenes.CarryOutLoad();
    driver_.SceneChanged();
    logSeen_ = 0;
    runFileChangedAt_ = files.Changes(kFiles[1]);
    auto again = files.Read(kFiles[1]);
    // A card game saved lost, before its Next, ends the run as it comes back: nothing to compare.
    if (!again && driver_.Shown("DPanel")) return true;
    const std::vector<std::string> restored = again ? SavedMembers(*again) : std::vector<std::string>{};
    auto recomputed = [](const std::string& member) {
        for (const char* name : kRecomputedOnLoad)
            if (member.rfind(std::string(name) + "=", 0) == 0) return true;
        return false;
    };
    bool same = restored.size() == saved.size();
    if (!same)
        std::fprintf(stderr, "drevan-sim: seed %llu round %d: saved %zu members, restored %zu\n",
                     static_cast<unsigned long long>(result_.seed), result_.rounds, saved.size(), restored.size());
    for (size_t i = 0; i < saved.size() && i < restored.size(); ++i) {
        if (saved[i] == restored[i] || recomputed(saved[i])) continue;
        same = false;
        std::fprintf(stderr, "drevan-sim: seed %llu round %d: saved %s, restored %s\n",
                     static_cast<unsigned long long>(result_.seed), result_.rounds, saved[i].c_str(),
                     restored[i].c_str());
    }
    return same;
}

void Bot::Abandon() {
    // The player leaves the run unfinished; the next run starts anew.
    game_.engine.files.Delete(kFiles[1]);
    game_.engine.scenes.LoadScene("Menu");
    Frame();
    TraceDebugAndSaves();
}

bool Bot::Jump() {
    const PlayerPoints* pp = Find<PlayerPoints>();
    const int32_t next = jumpedTo_ + 1;
    // The next jump waits until the last one's guardian is behind the hero.
    const bool passed = pp && (jumpedTo_ == 0 || pp->StageLevel > guardian::Floor(jumpedTo_) + 1);
    if (!devJumps || !passed || next > guardian::kFifth || pp->StageLevel >= guardian::Floor(next)) return false;
    platform::UiObject* open = driver_.Shown("DevButton");
    if (!open) return false;
    // The shortcuts are a developer's, not a player's: pressed by name, wherever they are drawn.
    const auto press = [this](const std::string& name) {
        if (platform::UiObject* o = driver_.Shown(name)) {
            if (!before_) before_ = Fingerprint();
            o->Press();
        }
    };
    open->Press();
    if (jumpedTo_ == 0) press("DGE");
    press("GoTo" + std::to_string(10 * next));
    press("DevClose");
    jumpedTo_ = next;
    return true;
}

RunResult Bot::Play(uint64_t seed, int32_t maxRounds) {
    result_ = RunResult{};
    result_.seed = seed;
    choices_ = platform::SeededRandom(seed ^ 0x9E3779B97F4A7C15ull);
    triedWear_.clear();
    triedDrop_.clear();
    runFileChangedAt_ = UINT64_MAX;
    triedGrow_.clear();
    jumpedTo_ = 0;
    const float evilBefore = game_.profile.Zlo;

    platform::UiObject* play = driver_.Shown("PlayButton");
    if (!play) {
        result_.end = "stuck";
        return result_;
    }
    driver_.Press(*play);
    Frame();
    if (game_.engine.scenes.Current()->Name() != "Game") {
        result_.end = "stuck";
        return result_;
    }

    const std::string& victory = game_.texts.PAText[text::kVictory];
    const std::string& beaten = game_.texts.PAText[text::kBeaten];
    const std::string& chest = game_.texts.PAText[text::kChest];
    int noChange = 0;
    int idleFrames = 0;
    while (true) {
        NewLogLines();
        TraceDebugAndSaves();
        if (!CheckRunFile()) {
            result_.end = "restore-mismatch";
            Abandon();
            break;
        }
        LookAtTheHero();
        // A panel left open (a note opens its reader) would take the presses meant for the run.
        for (const char* close : kPanelCloses)
            if (platform::UiObject* open = driver_.Shown(close)) driver_.Press(*open);
        if (platform::UiObject* floor = driver_.Shown("CFloor"))
            result_.floor = std::max(result_.floor, TrailingNumber(floor->text));

        if (driver_.Shown("DPanel")) {
            result_.end = "death";
            if (platform::UiObject* back = driver_.Shown("DeathButton")) driver_.Press(*back);
            Frame();
            TraceDebugAndSaves();
            break;
        }
        if (result_.rounds >= maxRounds || noChange >= kStuckPresses || idleFrames >= kStuckFrames) {
            result_.end = result_.rounds >= maxRounds ? "round-limit" : "stuck";
            Abandon();
            break;
        }

        before_.reset();
        cause_.clear();
        bool pressed = true;
        std::vector<platform::UiObject*> ways;
        for (const char* name : {"Button1", "Button2", "Button3"})
            if (platform::UiObject* b = driver_.Shown(name)) ways.push_back(b);

        if (platform::UiObject* next = driver_.Shown("TutorialNext")) {
            // The guide's panel takes every press until its chapter is read.
            Press(*next);
        } else if (PlayCards()) {
        } else if (TendInventory() || Grow() || Shop()) {
        } else if (platform::UiObject* fight = driver_.Shown("FightButton")) {
            // A guardian's beating is no lost fight.
            const bool guardian = driver_.Shown("NewLevelBossInAction") != nullptr;
            const PlayerActions* pa = Find<PlayerActions>();
            const std::string monster = pa ? pa->CurrentMonsterName : std::string();
            if (pa && guardian) cause_ = "guardian " + std::to_string(pa->BFight / 10);
            if (pa && !guardian) NoteFight(pa->PPower, pa->MPower);
            Press(*fight);
            for (const std::string& line : NewLogLines()) {
                if (guardian) continue;
                if (line == victory) ++result_.fightsWon;
                if (line == beaten) {
                    ++result_.fightsLost;
                    cause_ = monster;
                }
            }
        } else if (!ways.empty()) {
            platform::UiObject& way = *ways[choices_.Range(0, static_cast<int32_t>(ways.size()))];
            if (way.children().empty() || way.children()[0]->text.rfind(chest, 0) != 0) ++result_.rounds;
            Press(way);
        } else if (platform::UiObject* resume = driver_.Shown("Resume")) {
            Press(*resume);
        } else if (Jump()) {
        } else {
            pressed = false;
            Frame();
            ++idleFrames;
        }
        if (pressed) {
            idleFrames = 0;
            // Nothing pressed changed nothing either.
            noChange = !before_ || Fingerprint() == *before_ ? noChange + 1 : 0;
        }
    }
    result_.cause = result_.end != "death" ? result_.end : cause_.empty() ? "other" : cause_;
    result_.evilEarned = game_.profile.Zlo - evilBefore + result_.evilSpent;
    return result_;
}
