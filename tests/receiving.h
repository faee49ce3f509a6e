// Waiting for a serialport's reader.
#pragma once

#include "serialport.h"
#include "support.h"

// Receives until at least `size` bytes have come, or gives up with fewer.
inline std::vector<unsigned char> receiveall(serialport& port, std::size_t size) {
    std::vector<unsigned char> all, piece;
    eventually([&] {
        port.receive(piece, 100);
        all.insert(all.end(), piece.begin(), piece.end());
        return all.size() >= size;
    });
    return all;
}
