// A stand-in for rapi.dll, whose answers a test sets through `codes`.
#include <cstdint>

extern "C" {

__declspec(dllexport) std::uint32_t codes[2];

__declspec(dllexport) std::uint32_t CeRapiGetError() {
    return codes[0];
}

__declspec(dllexport) std::uint32_t CeGetLastError() {
    return codes[1];
}
}
