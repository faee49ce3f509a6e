#include "errorreport.h"

#include "simulated/simulation.h"
#include "support.h"

namespace {

TEST(rapierrorprintf, takes_zero_from_a_library_that_lacks_the_functions) {
    simulated::simulation sim;
    sim.load("rapi.dll", {});
    debugcapture sink;
    rapierrorprintf("remote");
    EXPECT_EQ(sink.take(), texts{"ERROR: remote - Error 0.\r\n\n"});
}

TEST(timestampprintf, fills_each_field_with_zeros) {
    simulated::simulation sim;
    sim.settime({2006, 3, 2, 7, 9, 5, 4, 8});
    debugcapture sink;
    timestampprintf("now");
    EXPECT_EQ(sink.take(), texts{"TIMESTAMP: 2006-03-07 09:05:04.008 now"});
}

}  // namespace
