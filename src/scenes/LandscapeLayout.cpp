#include "scenes/LandscapeLayout.h"

#include "game/TextIds.h"

namespace scenes {

namespace {

// A panel on its side: two columns, or one page across, that keep to the strip of kLandscapeShortH.
constexpr platform::Rect kWide{0, 0, 2080, 960};
// The corner of kWide that a panel's close button takes.
constexpr platform::Rect kClose{970, 410, 110, 110};
// A guardian's rules over the right column of the card game, and a duel's title and page
// turn sharing their top row over its pages.
constexpr platform::Rect kRules{520, 0, 1000, 930};
constexpr platform::Rect kRulesTitle{-100, 410, 740, 60};
constexpr platform::Rect kRulesTurn{390, 405, 200, 100};
constexpr platform::Rect kRulesPage{0, 0, 1000, 930};
constexpr float kRulesPageLift = -115;
constexpr float kRulesLift = -80;
// The keys' lines, eight a column, each with room for two lines of the larger text.
constexpr float kHelpTop = 314, kHelpStep = 105, kHelpLineH = 103, kHelpColumn = 520;
constexpr platform::Rect HelpLine(int i) {
    return {i < 8 ? -kHelpColumn : kHelpColumn, kHelpTop - kHelpStep * static_cast<float>(i % 8), 960, kHelpLineH};
}
// A floor's cell in the menu's overview, five a row, and its label under it.
constexpr platform::Rect StageCell(int i) {
    return {-400 + 200 * static_cast<float>(i % 5), i < 5 ? 160.0f : -70.0f, 120, 120};
}
constexpr platform::Rect kStageLabel{0, -111.5f, 200, 103};
// A row of the log.
constexpr platform::Rect kLogRow{0, 0, 1040, 105};
// A card's name and count.
constexpr platform::Rect kCardName{0, -102, 306, 104};
constexpr platform::Rect kCardCount{80, 125, 110, 52};
// A duel's second page: its three rules under the title and the turn, the middle one with
// room for a fifth line of the larger text.
constexpr platform::Rect kSecondPage[] = {{0, 235, 940, 230}, {0, -12, 940, 260}, {0, -305, 940, 320}};
// The right column of the inventory under its title's row.
constexpr platform::Rect kItemBox{520, -57.5f, 1000, 825};
// The top bar in two rows, so that its counters have room for seven digits of the larger text.
constexpr float kBarTop = 28, kBarBottom = -28, kBarRow = 52;
// An evolution node's name and price, by the node's width: the body and the last two tiers are
// wider, for their longest names in two lines of the larger text.
constexpr float kFirstPageNode = 260, kWideNode = 480;
// A node of the last two tiers, in its column and its row of the squeezed page.
constexpr platform::Rect LastTiersNode(int column, int row) {
    return {column == 0 ? -270.0f : 270.0f, 270 - 180 * static_cast<float>(row), kWideNode, 110};
}
constexpr platform::Rect NodeName(float w) { return {0, 0, w - 20, 106}; }
constexpr platform::Rect NodePrice(float w) { return {0, 83, w, 52}; }
// A technique's window: its name with room for two lines of the larger text over a lower row of parts.
constexpr platform::Rect kTechniqueName{0, 22, 460, 104};
constexpr platform::Rect TechniquePart(int k) { return {-120 + 60 * static_cast<float>(k), -52, 42, 42}; }
// An information page across the panel, under the title and the sections' buttons.
constexpr platform::Rect kInfoText{0, -10, 1600, 460};
// Four rows of settings need less.
constexpr platform::Rect kSettings{0, 0, 2080, 700};

// clang-format off
// Left: the dungeon view over the log. Right: the top bar, the timer, the fight information,
// the choice area and the panel buttons. Both columns 1080 wide, as in portrait.
constexpr Place kGame[] = {
    {"DungeonView", {-540, 290, 1080, 380}},
    {"PlayerLog", {-540, -210, 1080, 540}},
    // Its rows taller, so five of them show two lines of the larger text; the log stands them
    // one under another.
    {"Log0", kLogRow},
    {"Log1", kLogRow},
    {"Log2", kLogRow},
    {"Log3", kLogRow},
    {"Log4", kLogRow},
    {"Log5", kLogRow},
    {"Log6", kLogRow},
    {"Log7", kLogRow},
    {"Log8", kLogRow},
    {"Log9", kLogRow},
    {"Log10", kLogRow},
    {"Log11", kLogRow},
    {"Log12", kLogRow},
    {"Log13", kLogRow},
    {"Log14", kLogRow},
    {"TopBar", {540, 425, 1080, 110}},
    {"CFloor", {-395, kBarTop, 270, kBarRow}},
    {"Life1", {-225, kBarTop, 44, 44}},
    {"Life2", {-177, kBarTop, 44, 44}},
    {"Life3", {-129, kBarTop, 44, 44}},
    {"LifeSocket1", {-225, kBarTop, 48, 48}},
    {"LifeSocket2", {-177, kBarTop, 48, 48}},
    {"LifeSocket3", {-129, kBarTop, 48, 48}},
    {"LifeCount", {-70, kBarTop, 50, kBarRow}},
    {"GenIcon", {-515, kBarBottom, 30, 30}},
    {"GenText", {-405, kBarBottom, 190, kBarRow}},
    {"ExpIcon", {-190, kBarBottom, 30, 30}},
    {"ExpText", {-80, kBarBottom, 190, kBarRow}},
    {"ZloIcon", {135, kBarBottom, 30, 30}},
    {"ZloText", {245, kBarBottom, 190, kBarRow}},
    {"TimerBar", {540, 330, 900, 50}},
    {"Text1", {270, 225, 520, 140}},
    {"Text2", {810, 225, 520, 140}},
    {"Text3", {540, 130, 1040, 46}},
    {"ChoiceArea", {540, -113, 1080, 440}},
    {"PanelButtons", {540, -421, 1080, 176}},
    // Within the dungeon view, as in portrait.
    // Both stay inside the view however far a taller window spreads the blocks.
    {"DevButton", {-85, 180, 110, 80}},
    // The pause button keeps its corner of the dungeon view.
    {"PauseButton", {-1030, 410, 80, 80}},
    // The guide's box lies over the log, so that the ways and the fight stay to be seen.
    {"TutorialBox", {-540, -155, 1040, 700}},
    // As tall as a panel, so that the summary's lines hold the larger text.
    {"DeathBox", {0, 0, 1000, 960}},
    {"DPanelText", {0, 405, 940, 120}},
    {"DeathSummaryText", {0, 20, 920, 630}},
    {"DeathButton", {0, -385, 520, 150}},
    {"SaveNotice", {0, 450, 1080, 120}},
    // Left of the panels' box, over the dungeon view.
    {"PausedNotice", {-800, 290, 520, 110}},
    // The slots, the item's name and the drop targets on the left; the description, or the
    // tooltip, takes the right column from the title's row down, for the larger text.
    {"InventoryPanel", kWide, -100},
    {"InventoryItemName", {-520, -175, 1000, 110}},
    {"EatButton", {-850, -355, 280, 120}},
    {"RemoveButton", {-520, -355, 280, 120}},
    {"AppraisalButton", {-190, -355, 280, 120}},
    {"ItemDescriptionPanel", kItemBox},
    {"ItemDescription", {-45, 0, 890, 790}},
    {"ItemDescriptionClose", {455, 365, 70, 70}},
    {"ItemTooltip", kItemBox},
    {"ItemTooltipName", {0, 360, 960, 105}},
    {"ItemTooltipText", {0, -52.5f, 980, 720}},
    {"ShopPanel", kWide, 170},
    {"CharacterPanel", kWide, 0},
    // Windows on the left, the description of the one pressed on the right.
    {"SkillsPanel", kWide, -150},
    {"AbilityPanel", kWide, -150},
    {"AbilityWindow0Name", kTechniqueName},
    {"AbilityWindow0Part0", TechniquePart(0)},
    {"AbilityWindow0Part1", TechniquePart(1)},
    {"AbilityWindow0Part2", TechniquePart(2)},
    {"AbilityWindow0Part3", TechniquePart(3)},
    {"AbilityWindow0Part4", TechniquePart(4)},
    {"AbilityWindow1Name", kTechniqueName},
    {"AbilityWindow1Part0", TechniquePart(0)},
    {"AbilityWindow1Part1", TechniquePart(1)},
    {"AbilityWindow1Part2", TechniquePart(2)},
    {"AbilityWindow1Part3", TechniquePart(3)},
    {"AbilityWindow1Part4", TechniquePart(4)},
    {"AbilityWindow2Name", kTechniqueName},
    {"AbilityWindow2Part0", TechniquePart(0)},
    {"AbilityWindow2Part1", TechniquePart(1)},
    {"AbilityWindow2Part2", TechniquePart(2)},
    {"AbilityWindow2Part3", TechniquePart(3)},
    {"AbilityWindow2Part4", TechniquePart(4)},
    {"AbilityWindow3Name", kTechniqueName},
    {"AbilityWindow3Part0", TechniquePart(0)},
    {"AbilityWindow3Part1", TechniquePart(1)},
    {"AbilityWindow3Part2", TechniquePart(2)},
    {"AbilityWindow3Part3", TechniquePart(3)},
    {"AbilityWindow3Part4", TechniquePart(4)},
    {"AbilityWindow4Name", kTechniqueName},
    {"AbilityWindow4Part0", TechniquePart(0)},
    {"AbilityWindow4Part1", TechniquePart(1)},
    {"AbilityWindow4Part2", TechniquePart(2)},
    {"AbilityWindow4Part3", TechniquePart(3)},
    {"AbilityWindow4Part4", TechniquePart(4)},
    {"AbilityWindow5Name", kTechniqueName},
    {"AbilityWindow5Part0", TechniquePart(0)},
    {"AbilityWindow5Part1", TechniquePart(1)},
    {"AbilityWindow5Part2", TechniquePart(2)},
    {"AbilityWindow5Part3", TechniquePart(3)},
    {"AbilityWindow5Part4", TechniquePart(4)},
    {"AbilityWindow6Name", kTechniqueName},
    {"AbilityWindow6Part0", TechniquePart(0)},
    {"AbilityWindow6Part1", TechniquePart(1)},
    {"AbilityWindow6Part2", TechniquePart(2)},
    {"AbilityWindow6Part3", TechniquePart(3)},
    {"AbilityWindow6Part4", TechniquePart(4)},
    {"AbilityWindow7Name", kTechniqueName},
    {"AbilityWindow7Part0", TechniquePart(0)},
    {"AbilityWindow7Part1", TechniquePart(1)},
    {"AbilityWindow7Part2", TechniquePart(2)},
    {"AbilityWindow7Part3", TechniquePart(3)},
    {"AbilityWindow7Part4", TechniquePart(4)},
    {"AbilityWindow8Name", kTechniqueName},
    {"AbilityWindow8Part0", TechniquePart(0)},
    {"AbilityWindow8Part1", TechniquePart(1)},
    {"AbilityWindow8Part2", TechniquePart(2)},
    {"AbilityWindow8Part3", TechniquePart(3)},
    {"AbilityWindow8Part4", TechniquePart(4)},
    {"AbilityWindow9Name", kTechniqueName},
    {"AbilityWindow9Part0", TechniquePart(0)},
    {"AbilityWindow9Part1", TechniquePart(1)},
    {"AbilityWindow9Part2", TechniquePart(2)},
    {"AbilityWindow9Part3", TechniquePart(3)},
    {"AbilityWindow9Part4", TechniquePart(4)},
    // The title and the sections' buttons keep their row, the page goes across under them.
    {"InfoPanel", kWide, {}, 1, -270},
    {"InfoClose", kClose},
    {"InfoText0", kInfoText},
    {"InfoText1", kInfoText},
    {"InfoText2", kInfoText},
    {"InfoText3", kInfoText},
    {"InfoText4", kInfoText},
    // The tree on the left, drawn closer together; the description of a node beside it.
    {"EvolutionPanel", kWide},
    {"EvolutionTitle", {-800, 410, 440, 90}},
    {"EvoInfoButton", {-350, 410, 210, 90}},
    {"EvoRefusal", {520, 405, 780, 105}},
    {"EvolutionClose", {970, 410, 110, 110}},
    {"EvoTree", {-520, -40, 1040, 880}},
    // The tree's pages, each drawn closer together.
    {"EvoPage0", {0, 0, 1040, 880}, {}, 0.6f},
    {"EvoPage1", {0, 0, 1040, 880}, {}, 0.6f},
    {"EvoPage2", {0, 0, 1040, 880}, {}, 0.6f},
    // The body as tall as the other nodes, so that the gens label, riding the hero's form in its
    // price's place, stays clear of the rows above. Names with room for two lines of the larger
    // text, prices and the label for one.
    {"EvoButton0", {-280, 0, kWideNode, 110}},
    {"EvoButton7", LastTiersNode(0, 0)},
    {"EvoButton8", LastTiersNode(0, 1)},
    {"EvoButton9", LastTiersNode(0, 2)},
    {"EvoButton10", LastTiersNode(0, 3)},
    {"EvoButton11", LastTiersNode(0, 0)},
    {"EvoButton12", LastTiersNode(0, 1)},
    {"EvoButton13", LastTiersNode(0, 2)},
    {"EvoButton14", LastTiersNode(0, 3)},
    {"EvoButton15", LastTiersNode(1, 0)},
    {"EvoButton16", LastTiersNode(1, 1)},
    {"EvoButton17", LastTiersNode(1, 0)},
    {"EvoButton18", LastTiersNode(1, 1)},
    {"EvoButton19", LastTiersNode(1, 3)},
    {"EvoButton20", LastTiersNode(1, 2)},
    {"EvoButton21", LastTiersNode(1, 2)},
    {"EvoButton22", LastTiersNode(1, 3)},
    {"EvoButton0Text", NodeName(kWideNode)},
    {"EvoButton0Cost", NodePrice(kWideNode)},
    {"EvoButton1Text", NodeName(kFirstPageNode)},
    {"EvoButton1Cost", NodePrice(kFirstPageNode)},
    {"EvoButton2Text", NodeName(kFirstPageNode)},
    {"EvoButton2Cost", NodePrice(kFirstPageNode)},
    {"EvoButton3Text", NodeName(kFirstPageNode)},
    {"EvoButton3Cost", NodePrice(kFirstPageNode)},
    {"EvoButton4Text", NodeName(kFirstPageNode)},
    {"EvoButton4Cost", NodePrice(kFirstPageNode)},
    {"EvoButton5Text", NodeName(kFirstPageNode)},
    {"EvoButton5Cost", NodePrice(kFirstPageNode)},
    {"EvoButton6Text", NodeName(kFirstPageNode)},
    {"EvoButton6Cost", NodePrice(kFirstPageNode)},
    {"EvoButton7Text", NodeName(kWideNode)},
    {"EvoButton7Cost", NodePrice(kWideNode)},
    {"EvoButton8Text", NodeName(kWideNode)},
    {"EvoButton8Cost", NodePrice(kWideNode)},
    {"EvoButton9Text", NodeName(kWideNode)},
    {"EvoButton9Cost", NodePrice(kWideNode)},
    {"EvoButton10Text", NodeName(kWideNode)},
    {"EvoButton10Cost", NodePrice(kWideNode)},
    {"EvoButton11Text", NodeName(kWideNode)},
    {"EvoButton11Cost", NodePrice(kWideNode)},
    {"EvoButton12Text", NodeName(kWideNode)},
    {"EvoButton12Cost", NodePrice(kWideNode)},
    {"EvoButton13Text", NodeName(kWideNode)},
    {"EvoButton13Cost", NodePrice(kWideNode)},
    {"EvoButton14Text", NodeName(kWideNode)},
    {"EvoButton14Cost", NodePrice(kWideNode)},
    {"EvoButton15Text", NodeName(kWideNode)},
    {"EvoButton15Cost", NodePrice(kWideNode)},
    {"EvoButton16Text", NodeName(kWideNode)},
    {"EvoButton16Cost", NodePrice(kWideNode)},
    {"EvoButton17Text", NodeName(kWideNode)},
    {"EvoButton17Cost", NodePrice(kWideNode)},
    {"EvoButton18Text", NodeName(kWideNode)},
    {"EvoButton18Cost", NodePrice(kWideNode)},
    {"EvoButton19Text", NodeName(kWideNode)},
    {"EvoButton19Cost", NodePrice(kWideNode)},
    {"EvoButton20Text", NodeName(kWideNode)},
    {"EvoButton20Cost", NodePrice(kWideNode)},
    {"EvoButton21Text", NodeName(kWideNode)},
    {"EvoButton21Cost", NodePrice(kWideNode)},
    {"EvoButton22Text", NodeName(kWideNode)},
    {"EvoButton22Cost", NodePrice(kWideNode)},
    {"GenToEvo", NodePrice(340)},
    {"EvoPagePrevious", {-170, 410, 110, 110}},
    {"EvoPageNext", {-40, 410, 110, 110}},
    {"EvoDescription", {520, -50, 960, 790}},
    {"EvoDescriptionText", {0, 0, 920, 760}},
    // The illustration and the way back on the left, the note across the rest.
    {"NotesPanel", kWide},
    {"NotesClose", kClose},
    {"NotesImage", {-830, 130, 280, 280}},
    {"NotesText", {130, 20, 1600, 640}},
    {"NotesPrev", {-830, -390, 240, 110}},
    {"NotesNext", {830, -390, 240, 110}},
    {"SettingsPanel", kSettings, 170},
    // As tall as the settings and at their height, so that settings opened from the pause hide it.
    {"PauseBox", {0, 0, 800, 700}},
    {"HelpPanel", kWide, -100},
    {"HelpLine0", HelpLine(0)},
    {"HelpLine1", HelpLine(1)},
    {"HelpLine2", HelpLine(2)},
    {"HelpLine3", HelpLine(3)},
    {"HelpLine4", HelpLine(4)},
    {"HelpLine5", HelpLine(5)},
    {"HelpLine6", HelpLine(6)},
    {"HelpLine7", HelpLine(7)},
    {"HelpLine8", HelpLine(8)},
    {"HelpLine9", HelpLine(9)},
    {"HelpLine10", HelpLine(10)},
    {"HelpLine11", HelpLine(11)},
    {"HelpLine12", HelpLine(12)},
    {"HelpLine13", HelpLine(13)},
    {"HelpLine14", HelpLine(14)},
    // The guardian's side on the left: its picture, the rules button, its cards and this
    // round's two. The log, the hero's hand and Confirm on the right, where the rules open,
    // so that the guardian's side stays in sight beside them.
    {"CardGamePanel", kWide, 0},
    {"CardLogText", {520, 300, 1000, 310}},
    // The hand's cards a little larger than in portrait, so that their names hold the larger text.
    {"CardButton0", {190, -10, 310, 310}},
    {"CardButton1", {520, -10, 310, 310}},
    {"CardButton2", {850, -10, 310, 310}},
    {"CardButton0Name", kCardName},
    {"CardButton1Name", kCardName},
    {"CardButton2Name", kCardName},
    {"CardButton0Count", kCardCount},
    {"CardButton1Count", kCardCount},
    {"CardButton2Count", kCardCount},
    {"CardConfirm", {520, -340, 400, 100}},
    {"CardRules1", kRules},
    {"CardRule1", kRulesTitle},
    {"CardRules1Turn", kRulesTurn},
    {"CardRules1Page0", kRulesPage, {}, 1, kRulesPageLift},
    {"CardRules1Page1", kRulesPage, {}, 1, kRulesPageLift},
    {"CardRule4", kSecondPage[0]},
    {"CardRule5", kSecondPage[1]},
    {"CardRule6", kSecondPage[2]},
    {"CardRules2", kRules},
    {"CardRule8", kRulesTitle},
    {"CardRules2Turn", kRulesTurn},
    {"CardRules2Page0", kRulesPage, {}, 1, kRulesPageLift},
    {"CardRules2Page1", kRulesPage, {}, 1, kRulesPageLift},
    {"CardRule11", kSecondPage[0]},
    {"CardRule12", kSecondPage[1]},
    {"CardRule13", kSecondPage[2]},
    {"CardRules3", kRules},
    {"CardRule15", kRulesTitle},
    {"CardRules3Turn", kRulesTurn},
    {"CardRules3Page0", kRulesPage, {}, 1, kRulesPageLift},
    {"CardRules3Page1", kRulesPage, {}, 1, kRulesPageLift},
    {"CardRule18", kSecondPage[0]},
    {"CardRule19", kSecondPage[1]},
    {"CardRule20", kSecondPage[2]},
    {"CardRules4", kRules, {}, 1, kRulesLift},
    // The last rule of the fourth and both of the fifth take more lines of the larger text.
    {"CardRule24", {0, -35, 940, 210}},
    {"CardRules5", kRules},
    {"CardRule25", {0, 290, 940, 320}},
    {"CardRule26", {0, -150, 940, 540}},
    // Four shortcuts on the left, three on the right.
    {"DevPanel", kWide, -90},
};

// Left: the title, the name and the counters. Right: the floors' overview, Play, the
// languages and the bottom row.
constexpr Place kMenu[] = {
    {"Title", {-540, 420, 1000, 180}},
    {"NameCaption", {-540, 250, 900, 70}},
    {"NameField", {-540, 150, 960, 100}},
    {"SetNameButton", {-540, 20, 640, 100}},
    {"ZloPointsIcon", {-1020, -120, 72, 72}},
    {"ZloPoints", {-850, -120, 260, 80}},
    {"DeathCountIcon", {-680, -120, 72, 72}},
    {"DeathCount", {-510, -120, 260, 80}},
    {"NotesCountIcon", {-340, -120, 72, 72}},
    {"NotesCount", {-170, -120, 260, 80}},
    {"StageTypePanel", {540, 272, 1040, 480}},
    // The floors' cells drawn apart, so that their labels hold the word over the number in the larger text.
    {"StageCell0", StageCell(0)},
    {"StageCell1", StageCell(1)},
    {"StageCell2", StageCell(2)},
    {"StageCell3", StageCell(3)},
    {"StageCell4", StageCell(4)},
    {"StageCell5", StageCell(5)},
    {"StageCell6", StageCell(6)},
    {"StageCell7", StageCell(7)},
    {"StageCell8", StageCell(8)},
    {"StageCell9", StageCell(9)},
    {"StageLabel0", kStageLabel},
    {"StageLabel1", kStageLabel},
    {"StageLabel2", kStageLabel},
    {"StageLabel3", kStageLabel},
    {"StageLabel4", kStageLabel},
    {"StageLabel5", kStageLabel},
    {"StageLabel6", kStageLabel},
    {"StageLabel7", kStageLabel},
    {"StageLabel8", kStageLabel},
    {"StageLabel9", kStageLabel},
    {"PlayButton", {540, -108, 560, 150}},
    {"EnglishButton", {340, -278, 340, 100}},
    {"RussianButton", {740, -278, 340, 100}},
    {"SettingsButton", {990, -278, 100, 100}},
    {"MessageButton", {130, -448, 130, 130}},
    {"ExitButton", {540, -448, 400, 120}},
    {"ChatButton", {268, -448, 130, 130}},
    {"HallOfFameButton", {950, -448, 120, 120}},
    {"SaveNotice", {0, 450, 1080, 120}},
    {"SettingsPanel", kSettings, 170},
    {"HelpPanel", kWide, -100},
    {"HelpLine0", HelpLine(0)},
    {"HelpLine1", HelpLine(1)},
    {"HelpLine2", HelpLine(2)},
    {"HelpLine3", HelpLine(3)},
    {"HelpLine4", HelpLine(4)},
    {"HelpLine5", HelpLine(5)},
    {"HelpLine6", HelpLine(6)},
    {"HelpLine7", HelpLine(7)},
    {"HelpLine8", HelpLine(8)},
    {"HelpLine9", HelpLine(9)},
    {"HelpLine10", HelpLine(10)},
    {"HelpLine11", HelpLine(11)},
    {"HelpLine12", HelpLine(12)},
    {"HelpLine13", HelpLine(13)},
    {"HelpLine14", HelpLine(14)},
    // The best runs on the left, the last ones on the right; a run's record over both.
    {"HallOfFamePanel", kWide, -20},
    // Each list in two columns of its own: its first runs on the left, the others on the right.
    {"HallOfFameBest", kWide, 100},
    {"HallOfFameLast", kWide, 100},
    // The page turns under the columns, clear of the rows.
    {"HallOfFamePrevious", {-150, -420, 200, 90}},
    {"HallOfFameNext", {150, -420, 200, 90}},
    {"HallOfFameRecord", kWide},
    {"HallOfFameRecordTitle", {0, 410, 860, 90}},
    {"HallOfFameRecordClose", {970, 410, 110, 110}},
    {"HallOfFameRecordText", {0, -60, 940, 820}},
    {"HelpButton", {110, -278, 100, 100}},
};
// clang-format on

// The keys' page has a place for each of its lines in both scenes: a line added without one
// would lie over another.
constexpr std::size_t HelpLinePlaces(std::span<const Place> places) {
    std::size_t n = 0;
    for (const Place& p : places) n += p.name.starts_with("HelpLine");
    return n;
}
static_assert(HelpLinePlaces(kGame) == text::kHelpLine.size() && HelpLinePlaces(kMenu) == text::kHelpLine.size());

}  // namespace

std::span<const Place> LandscapeLayout(const std::string& sceneName) {
    if (sceneName == "Game") return kGame;
    if (sceneName == "Menu") return kMenu;
    return {};
}

}  // namespace scenes
