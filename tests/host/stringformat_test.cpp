#include "stringformat.h"

#include "support.h"

namespace {

// Not for Windows, whose formatter cuts the argument short at such a character and carries on.
TEST(stringformat, is_empty_when_the_format_cannot_be_rendered) {
    EXPECT_EQ(stringformat("before %ls", L"\x20AC"), "");
}

}  // namespace
