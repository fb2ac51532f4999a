#include "persistence/APlayer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drevan_settings.h"
#include "game/Codes.h"
#include "game/Game.h"
#include "persistence/Records.h"
#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {

constexpr int32_t kNotes = 10;  // note numbers run from 1 to 10

// A record read from the file, with which of its members were taken: an absent or null
// array, or one left out, leaves the profile's own (or, for the layout, gives a new one).
struct StoredProfile {
    APlayer::PlayerData data;
    std::vector<bool> taken;  // by member, in table order

    bool Taken(std::string_view name) const {
        const auto& members = records::Profile().members;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].name == name) return taken[i];
        return false;
    }
};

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

    records::NoteUnknownMembers(m, records::Profile(), APlayer::kFileName, notes);
    const auto& members = records::Profile().members;
    StoredProfile s;
    s.taken.resize(members.size());
    // The plain values first: a wrong one refuses the record before any array is looked at.
    for (const bool arrays : {false, true}) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const records::Member<records::ProfileValue>& member = members[i];
            if ((member.length > 0) != arrays) continue;
            auto taken = records::Take(m, member.name, member.value.stored.at(s.data), APlayer::kFileName, notes);
            if (!taken) return platform::Error{taken.error()};
            s.taken[i] = *taken;
        }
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
        if (d.StageType[i] < 0 || d.StageType[i] >= stage::kTypes) {
            notes.push_back(file + ": StageType[" + std::to_string(i) + "] " + std::to_string(d.StageType[i]) +
                            " out of range; set to 0");
            d.StageType[i] = stage::kNormal;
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

}  // namespace

APlayer::APlayer(Game& game) : game_(game) {}

APlayer* APlayer::Registered(Game& game) { return static_cast<APlayer*>(game.profile.instance.get()); }

void APlayer::Awake() {
    YourData();
    SaveYourData(game_);
    // The first component stays registered; a later one has done its part and is discarded.
    if (!game_.profile.instance) game_.profile.instance = std::make_unique<APlayer>(game_);
}

namespace {

// The profile in a file's bytes, its indices repaired; notes say what was left or reset.
platform::Result<StoredProfile> LoadProfile(platform::SaveWriter& files, const std::string& name,
                                            std::vector<std::string>& notes) {
    auto bytes = files.Read(name);
    if (!bytes) return platform::Error{bytes.error()};
    auto stored = ReadProfile(*bytes, notes);
    if (stored) RepairIndices(stored->data, notes);
    return stored;
}

// Puts a stored profile in place.
void TakeProfile(APlayer& player, ProfileState& p, const StoredProfile& stored) {
    p.Pdata = stored.data;
    // An absent layout is rolled anew; stored reached floors still replace the new ones.
    if (!stored.Taken("StageType")) player.NewStages();
    for (std::size_t i = 0; i < records::Profile().members.size(); ++i) {
        const records::ProfileValue& value = records::Profile().members[i].value;
        if (stored.taken[i]) records::Copy(value.stored.at(p.Pdata), value.field.at(p));
    }
    player.CheckVersion();
}

}  // namespace

void APlayer::YourData() {
    platform::Engine& engine = game_.engine;
    ProfileState& p = game_.profile;
    // Only a file that is still there unreadable holds back the saves.
    p.keepUnreadableFile = false;

    if (engine.files.Exists(kFileName)) {
        std::vector<std::string> notes;
        platform::Result<StoredProfile> stored = LoadProfile(engine.files, kFileName, notes);
        for (const std::string& note : notes) engine.log.Log(note);
        if (stored) {
            // What was left out or reset is gone at the next write: the original stays beside it.
            if (!notes.empty()) KeepOriginal(engine, kFileName);
            TakeProfile(*this, p, *stored);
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
    // The last good copy brings a missing or unreadable profile back, short of the last save
    // at most. It is only read: the restored profile is written as the main file, and until
    // then a start finds the same copy again.
    const std::string backup = std::string(kFileName) + ".bak";
    if (engine.files.Exists(backup)) {
        std::vector<std::string> backupNotes;
        platform::Result<StoredProfile> old = LoadProfile(engine.files, backup, backupNotes);
        for (const std::string& note : backupNotes) engine.log.Log(note);
        if (old) {
            if (!backupNotes.empty()) KeepOriginal(engine, backup);
            TakeProfile(*this, p, *old);
            p.restoredFromBackup = true;
            engine.log.Log("Player data restored from " + backup);
            return;
        }
        // The next save's copy would replace it: it is kept aside too.
        auto aside = engine.files.KeepAside(backup);
        engine.log.Log(backup + " unreadable too (" + old.error() + ")" +
                       (aside ? ", kept aside as " + *aside : std::string()));
    }

    p.Pname = "Drevan";
    p.DCount = 0;
    p.Zlo = 0;
    NewStages();
    engine.log.Log("new player!");
}

void APlayer::SaveYourData(Game& game) {
    ProfileState& p = game.profile;
    for (const records::Member<records::ProfileValue>& m : records::Profile().members)
        records::Copy(m.value.field.at(p), m.value.stored.at(p.Pdata));
    if (p.keepUnreadableFile) {
        game.engine.log.Log("Player data not saved: the unreadable file stays as it is");
        return;
    }

    const auto& members = records::Profile().members;
    const bool unchanged = p.handedOver && std::all_of(members.begin(), members.end(), [&p](const auto& m) {
                               return records::Same(m.value.stored.at(p.Pdata), m.value.stored.at(*p.handedOver));
                           });
    if (!unchanged) p.handedOver = std::make_shared<APlayer::PlayerData>(p.Pdata);
    // Handed to the background writer, which encodes the snapshot when it writes it: the
    // line is logged once the bytes are on disk; a failed write keeps the old file and logs why.
    game.engine.files.Write(
        kFileName,
        [snapshot = p.handedOver] {
            nrbf::ClassBuilder record(kClassName, settings::kLibraryName);
            for (const records::Member<records::ProfileValue>& m : records::Profile().members)
                records::Put(record, m.name, m.value.stored.at(*snapshot));
            return std::move(record).Bytes();
        },
        "Player data saved!");
}

void APlayer::KeepOriginal(platform::Engine& engine, const std::string& name) {
    auto kept = engine.files.KeepCopy(name, "repaired");
    if (kept) engine.log.Log(name + " repaired; the original is kept as " + *kept);
    else engine.log.Log(name + " repaired, and the original could not be kept: " + kept.error());
}

void APlayer::NewStages() {
    ProfileState& p = game_.profile;
    platform::Random& random = game_.engine.random();
    for (std::size_t i = 0; i < p.StageType.size(); ++i) {
        p.StageType[i] = random.Range(0, stage::kTypes);
        p.StageObs[i] = false;
    }
    p.StageObs[0] = true;
    p.StageType[0] = stage::kNormal;
}

void APlayer::CheckVersion() {
    ProfileState& p = game_.profile;
    if (p.LastVersion <= kVersion - 1) {
        NewStages();
        p.LastVersion = kVersion;
    }
    game_.engine.log.Log("Version Checked");
}
