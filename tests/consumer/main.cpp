#include "debug.h"
#include "escape.h"

int main() {
    debugstdouton();
    debugprintf("%hs\n", escape({'O', 'K', '\r'}, "", false).c_str());
}
