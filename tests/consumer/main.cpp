#include "debug.h"
#include "escape.h"
#include "serialport.h"

int main() {
    serialport port;
    std::vector<unsigned char> answer;
    port.receive(answer, 0);
    debugprintf("%hs\n", escape(answer, "", false).c_str());
}
