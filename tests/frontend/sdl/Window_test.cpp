// Without a display the game says so and stops, instead of running unseen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(Window, NoDisplayExitsAtOnceAndSaysSo) {
    const std::string dir = testing::TempDir();
    for (const char* driver : {"dummy", "offscreen"}) {
        const std::string command = "SDL_VIDEODRIVER=" + std::string(driver) + " XDG_CONFIG_HOME='" + dir +
                                    "' timeout 20 '" + DREVAN_BINARY_DIR + "/drevan' --data-dir '" + dir + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[256];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << driver << ": status " << status;
        EXPECT_EQ(out.rfind("drevan: no display: use --headless", 0), 0u) << driver << ": " << out;
    }
}

}  // namespace
