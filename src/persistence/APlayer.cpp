#include "persistence/APlayer.h"

#include <string>
#include <vector>

#include "drevan_settings.h"
#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"
#include "shell/Game.h"

namespace {

constexpr int32_t kStageTypes = 11;
constexpr int32_t kNotes = 10;

// A record read from the file, with which of its arrays were there: an absent or null
// array leaves the profile's own (or, for the layout, gives a new one).
struct StoredProfile {
    APlayer::PlayerData data;
    bool hasStageType = false;
    bool hasStageObs = false;
    bool hasDrevanNotes = false;
    bool hasMyDrevanNotes = false;
    bool hasBossDied = false;
};

// Takes a member's value; the first error met is kept.
template <class T>
void Take(platform::Result<T> stored, T& into, std::string& error) {
    if (stored) into = *stored;
    else if (error.empty()) error = stored.error();
}

// Copies a stored array of exactly the profile's length. Another length cannot be the
// game's own array: it is left out, as if absent, with a debug line.
template <class T, std::size_t N, class V>
platform::Result<bool> TakeArray(const nrbf::Members& m, std::string_view name, platform::Result<std::vector<V>> stored,
                                 std::array<T, N>& into, std::vector<std::string>& notes) {
    if (!stored) return platform::Error{stored.error()};
    if (!m.Has(name)) return false;
    if (stored->size() != N) {
        notes.push_back(std::string(APlayer::kFileName) + ": " + std::string(name) + " has " +
                        std::to_string(stored->size()) + " entries, not " + std::to_string(N) + "; left out");
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) into[i] = static_cast<T>((*stored)[i]);
    return true;
}

platform::Result<StoredProfile> ReadProfile(const std::string& bytes, std::vector<std::string>& notes) {
    auto doc = nrbf::Read(bytes);
    if (!doc) return platform::Error{doc.error()};
    auto root = nrbf::Members::Root(*doc);
    if (!root) return platform::Error{root.error()};
    const nrbf::Members& m = *root;
    // Another writer may put the class in a namespace ("Game.APlayer+PlayerData").
    const std::string& cls = m.ClassName();
    const std::string suffix = std::string(".") + APlayer::kClassName;
    if (cls != APlayer::kClassName &&
        !(cls.size() > suffix.size() && cls.compare(cls.size() - suffix.size(), suffix.size(), suffix) == 0)) {
        return platform::Error{"the record is " + cls + ", not " + APlayer::kClassName};
    }

    StoredProfile s;
    APlayer::PlayerData& d = s.data;
    std::string error;
    Take(m.Single("Zlo"), d.Zlo, error);
    Take(m.String("name"), d.name, error);
    Take(m.Int32("DCount"), d.DCount, error);
    Take(m.Int32("NewPlayer"), d.NewPlayer, error);
    Take(m.Int32("Tutorial"), d.Tutorial, error);
    Take(m.Int32("MaxStage"), d.MaxStage, error);
    Take(m.Int32("CStage"), d.CStage, error);
    Take(m.Boolean("FirstStart"), d.FirstStart, error);
    Take(m.Int32("LastVersion"), d.LastVersion, error);
    if (!error.empty()) return platform::Error{error};

    struct Array {
        platform::Result<bool> taken;
        bool& flag;
    };
    Array arrays[] = {
        {TakeArray(m, "StageType", m.Int32Array("StageType"), d.StageType, notes), s.hasStageType},
        {TakeArray(m, "StageObs", m.BooleanArray("StageObs"), d.StageObs, notes), s.hasStageObs},
        {TakeArray(m, "DrevanNotes", m.BooleanArray("DrevanNotes"), d.DrevanNotes, notes), s.hasDrevanNotes},
        {TakeArray(m, "MyDrevanNotes", m.Int32Array("MyDrevanNotes"), d.MyDrevanNotes, notes), s.hasMyDrevanNotes},
        {TakeArray(m, "BossDied", m.BooleanArray("BossDied"), d.BossDied, notes), s.hasBossDied},
    };
    for (Array& a : arrays) {
        if (!a.taken) return platform::Error{a.taken.error()};
        a.flag = *a.taken;
    }
    return s;
}

// Values the game uses as indices: a floor index, stage types and note numbers. A file
// from elsewhere may hold anything; such a value is put back to its default.
void RepairIndices(APlayer::PlayerData& d, std::vector<std::string>& notes) {
    const std::string file = APlayer::kFileName;
    if (d.CStage < 0 || d.CStage >= static_cast<int32_t>(d.StageType.size())) {
        notes.push_back(file + ": CStage " + std::to_string(d.CStage) + " out of range; set to 0");
        d.CStage = 0;
    }
    for (std::size_t i = 0; i < d.StageType.size(); ++i) {
        if (d.StageType[i] < 0 || d.StageType[i] >= kStageTypes) {
            notes.push_back(file + ": StageType[" + std::to_string(i) + "] " + std::to_string(d.StageType[i]) +
                            " out of range; set to 0");
            d.StageType[i] = 0;
        }
    }
    for (std::size_t i = 0; i < d.MyDrevanNotes.size(); ++i) {
        if (d.MyDrevanNotes[i] < 0 || d.MyDrevanNotes[i] > kNotes) {
            notes.push_back(file + ": MyDrevanNotes[" + std::to_string(i) + "] " + std::to_string(d.MyDrevanNotes[i]) +
                            " out of range; set to 0");
            d.MyDrevanNotes[i] = 0;
        }
    }
}

template <class T, std::size_t N>
std::vector<T> Vector(const std::array<T, N>& a) {
    return std::vector<T>(a.begin(), a.end());
}

}  // namespace

APlayer::APlayer(Game& game) : game(game) {}

void APlayer::Awake() {
    YourData();
    SaveYourData(game);
    // The first component stays registered; a later one has done its part and is discarded.
    if (!game.profile.instance) game.profile.instance = std::make_unique<APlayer>(game);
}

void APlayer::YourData() {
    platform::Engine& engine = game.engine;
    ProfileState& p = game.profile;
    // Only a file that is still there unreadable holds back the saves.
    p.keepUnreadableFile = false;

    if (engine.files.Exists(kFileName)) {
        std::vector<std::string> notes;
        auto bytes = engine.files.Read(kFileName);
        platform::Result<StoredProfile> stored = platform::Error{};
        if (bytes) stored = ReadProfile(*bytes, notes);
        else stored = platform::Error{bytes.error()};
        if (stored) RepairIndices(stored->data, notes);
        for (const std::string& note : notes) engine.log.Log(note);
        if (stored) {
            p.Pdata = stored->data;
            const PlayerData& d = p.Pdata;
            p.Pname = d.name;
            p.Zlo = d.Zlo;
            p.DCount = d.DCount;
            p.NewPlayer = d.NewPlayer;
            p.Tutorial = d.Tutorial;
            if (stored->hasStageType) p.StageType = d.StageType;
            else NewStages();
            if (stored->hasStageObs) p.StageObs = d.StageObs;
            p.CStage = d.CStage;
            p.MaxStage = d.MaxStage;
            p.FirstStart = d.FirstStart;
            p.LastVersion = d.LastVersion;
            CheckVersion();
            if (stored->hasDrevanNotes) p.DrevanNotes = d.DrevanNotes;
            if (stored->hasMyDrevanNotes) p.MyDrevanNotes = d.MyDrevanNotes;
            if (stored->hasBossDied) p.BossDied = d.BossDied;
            engine.log.Log("Player data loaded!");
            return;
        }
        // Never overwrite what cannot be read: the player's evil points may be in it.
        auto aside = engine.files.KeepAside(kFileName);
        if (aside) {
            engine.log.Log(std::string(kFileName) + " unreadable (" + stored.error() + "), kept aside as " + *aside);
        } else {
            p.keepUnreadableFile = true;
            engine.log.Log(std::string(kFileName) + " unreadable (" + stored.error() +
                           "), and could not be kept aside: " + aside.error() + "; it will not be written");
        }
    }

    p.Pname = "Drevan";
    p.DCount = 0;
    p.Zlo = 0;
    NewStages();
    engine.log.Log("new player!");
}

void APlayer::SaveYourData(Game& game) {
    ProfileState& p = game.profile;
    PlayerData& d = p.Pdata;
    d.Zlo = p.Zlo;
    d.name = p.Pname;
    d.DCount = p.DCount;
    d.NewPlayer = p.NewPlayer;
    d.Tutorial = p.Tutorial;
    d.StageType = p.StageType;
    d.StageObs = p.StageObs;
    d.MaxStage = p.MaxStage;
    d.CStage = p.CStage;
    d.FirstStart = p.FirstStart;
    d.LastVersion = p.LastVersion;
    d.DrevanNotes = p.DrevanNotes;
    d.MyDrevanNotes = p.MyDrevanNotes;
    d.BossDied = p.BossDied;
    if (p.keepUnreadableFile) {
        game.engine.log.Log("Player data not saved: the unreadable file stays as it is");
        return;
    }

    const nrbf::Document doc = nrbf::ClassBuilder(kClassName, settings::kLibraryName)
                                   .Single("Zlo", d.Zlo)
                                   .String("name", d.name)
                                   .Int32("DCount", d.DCount)
                                   .Int32("NewPlayer", d.NewPlayer)
                                   .Int32("Tutorial", d.Tutorial)
                                   .Int32Array("StageType", Vector(d.StageType))
                                   .BooleanArray("StageObs", Vector(d.StageObs))
                                   .Int32("MaxStage", d.MaxStage)
                                   .Int32("CStage", d.CStage)
                                   .Boolean("FirstStart", d.FirstStart)
                                   .Int32("LastVersion", d.LastVersion)
                                   .BooleanArray("DrevanNotes", Vector(d.DrevanNotes))
                                   .Int32Array("MyDrevanNotes", Vector(d.MyDrevanNotes))
                                   .BooleanArray("BossDied", Vector(d.BossDied))
                                   .Build();
    // Handed to the background writer: a failed write keeps the old file and logs a line.
    game.engine.files.Write(kFileName, nrbf::Write(doc));
    game.engine.log.Log("Player data saved!");
}

void APlayer::NewStages() {
    ProfileState& p = game.profile;
    platform::Random& random = game.engine.random();
    for (std::size_t i = 0; i < p.StageType.size(); ++i) {
        p.StageType[i] = random.Range(0, kStageTypes);
        p.StageObs[i] = false;
    }
    p.StageObs[0] = true;
    p.StageType[0] = 0;
}

void APlayer::CheckVersion() {
    ProfileState& p = game.profile;
    if (p.LastVersion <= kVersion - 1) {
        NewStages();
        p.LastVersion = kVersion;
    }
    game.engine.log.Log("Version Checked");
}
