// libFuzzer target for the game's own loading: the input decides every member of a
// profile and a run save that are well-formed records, but hold whatever values (NaN,
// extremes, negative counts, any bytes for a string). The game loads them through the
// menu and the game scene, then plays a few seconds pressing what the input picks. Any
// crash, sanitizer report or hang is a finding; what the game makes of the values is not.
#include <unistd.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "drevan_settings.h"
#include "game/Game.h"
#include "persistence/Records.h"
#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "tools/drevan-sim/Driver.h"

namespace {

// Values drawn from the input, biased towards the ones that break code: the edges of
// each type, small counts and indices near the game's array sizes, and raw bits.
class Values {
public:
    explicit Values(std::string_view in) : in_(in) {}

    uint8_t Byte() { return at_ < in_.size() ? static_cast<uint8_t>(in_[at_++]) : 0; }
    bool Done() const { return at_ >= in_.size(); }

    int32_t Int() {
        switch (Byte() % 8) {
            case 0: return 0;
            case 1: return 1;
            case 2: return -1;
            case 3: return std::numeric_limits<int32_t>::min();
            case 4: return std::numeric_limits<int32_t>::max();
            case 5: return Byte() % 110;
            case 6: return static_cast<int8_t>(Byte());
            default: return static_cast<int32_t>(Raw());
        }
    }
    float Single() {
        switch (Byte() % 8) {
            case 0: return 0;
            case 1: return std::numeric_limits<float>::quiet_NaN();
            case 2: return std::numeric_limits<float>::infinity();
            case 3: return -std::numeric_limits<float>::infinity();
            case 4: return -0.f;
            case 5: return std::numeric_limits<float>::max();
            case 6: return static_cast<float>(static_cast<int8_t>(Byte())) / 4;
            default: {
                const uint32_t bits = Raw();
                float f;
                std::memcpy(&f, &bits, sizeof f);
                return f;
            }
        }
    }
    bool Boolean() { return Byte() & 1; }
    std::string String() {
        std::string s(Byte() % 48, '\0');
        for (char& c : s) c = static_cast<char>(Byte());
        return s;
    }

private:
    uint32_t Raw() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
        return v;
    }

    std::string_view in_;
    size_t at_ = 0;
};

struct Filler {
    Values& v;
    void operator()(int32_t* p) { *p = v.Int(); }
    void operator()(float* p) { *p = v.Single(); }
    void operator()(bool* p) { *p = v.Boolean(); }
    void operator()(std::string* p) { *p = v.String(); }
    // Another writer may leave a string null.
    void operator()(std::optional<std::string>* p) {
        if (v.Byte() % 8 == 0) p->reset();
        else *p = v.String();
    }
    template <class T>
    void operator()(std::span<T> s) {
        for (T& e : s) (*this)(&e);
    }
    void operator()(std::span<std::array<bool, 5>> rows) {
        for (auto& row : rows)
            for (bool& b : row) b = v.Boolean();
    }
    void operator()(std::vector<int32_t>* hand) {
        hand->assign(9 + v.Byte() % 8, 0);
        for (int32_t& e : *hand) e = v.Int();
    }
};

template <class Table, class Data, class At>
std::string Record(const Table& table, Data& data, Values& v, At at) {
    nrbf::ClassBuilder record(table.className, settings::kLibraryName);
    for (const auto& m : table.members) {
        records::Slot slot = at(m, data);
        std::visit(Filler{v}, slot);
        records::Put(record, m.name, slot);
    }
    return std::move(record).Bytes();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// What a press can reach: every shown button of the scene, in tree order.
void Buttons(platform::UiObject& o, std::vector<platform::UiObject*>& out) {
    if (!o.activeSelf) return;
    if (o.IsButton() && o.interactable) out.push_back(&o);
    for (const auto& c : o.children()) Buttons(*c, out);
}

std::string Folder() {
    static const std::string dir = [] {
        std::string base = (std::filesystem::temp_directory_path() / "drevan-fuzz-XXXXXX").string();
        if (!mkdtemp(base.data())) std::abort();
        return base;
    }();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(entry, ec);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Values v(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string dir = Folder();

    APlayer::PlayerData profile;
    WriteFile(dir + "/PlayerData.dat",
              Record(records::Profile(), profile, v, [](const auto& m, auto& d) { return m.value.stored.at(d); }));
    if (v.Byte() & 1) {
        SaveData run;
        WriteFile(dir + "/MySaveData.dat",
                  Record(records::RunSave(), run, v, [](const auto& m, auto& d) { return m.value.stored.at(d); }));
    }

    platform::EngineOptions eo;
    eo.dataDir = dir;
    eo.memoryPrefs = true;
    eo.seed = v.Byte();
    eo.skipVideoCountdown = true;
    eo.backgroundWrites = false;
    platform::Engine engine(eo);
    Game game(engine);
    RegisterScenes(game);
    engine.scenes.LoadScene("Menu");
    engine.scenes.CarryOutLoad();
    engine.Frame(0.1f);
    engine.scenes.LoadScene("Game");
    engine.scenes.CarryOutLoad();

    // A few seconds of play: each step lets time pass or presses the button the input picks.
    Driver driver(engine);
    for (int step = 0; step < 200 && !v.Done(); ++step) {
        const uint8_t pick = v.Byte();
        if (pick < 64) {
            engine.Frame(0.25f);
            continue;
        }
        std::vector<platform::UiObject*> buttons;
        Buttons(engine.scenes.Current()->root, buttons);
        if (!buttons.empty()) driver.Press(*buttons[pick % buttons.size()]);
        const platform::Scene* before = engine.scenes.Current();
        engine.Frame(1.f / 30);
        if (engine.scenes.Current() != before) driver.SceneChanged();
    }
    return 0;
}
