#include "osversion.h"

#include "simulated/simulation.h"
#include "support.h"

namespace {

TEST(osversion, packs_major_and_minor_or_reports_why_it_cannot) {
    simulated::simulation sim;
    debugcapture sink;
    EXPECT_EQ(osversion(), 0x00050001u);
    sim.fail("GetVersionExA");
    EXPECT_EQ(osversion(), 0u);
    EXPECT_EQ(basedir(), nullptr);
    EXPECT_EQ(sink.take(), texts(2, "ERROR: GetVersionEx - Error 31.\r\n\n"));
}

}  // namespace
