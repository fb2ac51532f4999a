// The save component: the profile written with every run save, and deleting the run save.
#include <gtest/gtest.h>

#include "persistence/APlayer.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "run/RunFixture.h"

namespace {

class SaveSerialTest : public RunFixture {};

}  // namespace

TEST_F(SaveSerialTest, EveryRunSaveWritesTheProfile) {
    StartRun();
    G().profile.Zlo = 1234.5f;
    h.Engine().log.Clear();
    SS->SaveGame();
    EXPECT_EQ(h.DebugLines(), std::vector<std::string>{"Player data saved!"});
    auto bytes = h.Engine().files.Read(APlayer::kFileName);
    ASSERT_TRUE(bytes) << bytes.error();
    auto doc = nrbf::Read(*bytes);
    ASSERT_TRUE(doc) << doc.error();
    auto root = nrbf::Members::Root(*doc);
    ASSERT_TRUE(root) << root.error();
    EXPECT_EQ(*root->Single("Zlo"), 1234.5f);
}

TEST_F(SaveSerialTest, ResetDataDeletesTheRunSaveOnlyWhenThere) {
    StartRun();
    h.Engine().log.Clear();
    SS->ResetData();
    h.Engine().files.Flush();
    EXPECT_EQ(h.DebugLines(), std::vector<std::string>{"Data reset complete!"});
    EXPECT_FALSE(h.Engine().files.Exists("MySaveData.dat"));
    EXPECT_TRUE(h.Engine().files.Exists(APlayer::kFileName)) << "the profile outlives the run";

    h.Engine().log.Clear();
    SS->ResetData();
    EXPECT_EQ(h.DebugLines(), std::vector<std::string>{"No save data to delete."});
}
