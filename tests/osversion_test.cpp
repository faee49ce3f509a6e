#include "osversion.h"

#include "support.h"

namespace {

TEST(osversion, is_at_least_that_of_windows_xp) {
    EXPECT_GE(osversion(), 0x00050001u);
    EXPECT_STREQ(basedir(), ".\\");
}

}  // namespace
