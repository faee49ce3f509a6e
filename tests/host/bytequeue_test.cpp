#include "bytequeue.h"

#include "simulated/simulation.h"
#include "support.h"

namespace {

TEST(bytequeue, works_without_waiting_when_it_got_no_event) {
    simulated::simulation sim;
    sim.fail("CreateEventA");
    bytequeue queue(8);
    std::vector<unsigned char> out;
    EXPECT_EQ(queue.get(out, INFINITE), 0);
    EXPECT_TRUE(queue.put(bytes("abc")));
    EXPECT_EQ(queue.get(out, INFINITE), 3);
}

}  // namespace
