#pragma once
// The hero's notes: finding one records it in the profile and opens it; the reader pages
// through the notes found, in the order they were found.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"

struct Game;
struct SceneContext;

namespace platform {
class UiObject;
}

class NotesScript : public platform::Component {
public:
    static constexpr int kNotes = 10;

    explicit NotesScript(SceneContext& c);
    void Start() override;

    // Finds a note, new or already found, and opens it.
    void OpenNewNote();
    // Opens note `id` (1..10) in the panel; any other id shows an empty page.
    void OpenNote(int id);
    // Opens the reader at SNote.
    void OpenMyDrevanNotes();
    void NextNote();
    void PrevNote();

    // References, supplied by the scene.
    platform::UiObject* Panel = nullptr;
    platform::UiObject* Text1 = nullptr;
    platform::UiObject* Img1 = nullptr;
    platform::UiObject* PrevButton = nullptr;
    platform::UiObject* NextButton = nullptr;
    // The button that opens the reader: offered once there is a note to read.
    platform::UiObject* ReadButton = nullptr;
    // Sprite ids of the illustrations of notes 5, 6, 8 and 10.
    std::array<std::string, 4> NotesImages;

    std::array<int32_t, kNotes> MNote{};
    // The reader's place in the notes found.
    int32_t SNote = 0;

private:
    Game& game_;
};
