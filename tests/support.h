// Small things that many tests need.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "debug.h"

using texts = std::vector<std::string>;

inline std::vector<unsigned char> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Bytes in which a lost, doubled or swapped stretch shows.
inline std::vector<unsigned char> noise(std::size_t size) {
    std::minstd_rand random;
    std::vector<unsigned char> data(size);
    for (unsigned char& byte : data) byte = static_cast<unsigned char>(random());
    return data;
}

// Asks until `holds` says yes. False after a minute, which only a fault takes.
template <class condition>
bool eventually(condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Collects the debug output of all threads while it lives. Like a real sink, it spoils the
// last-error value.
class debugcapture final : debugcallback {
public:
    debugcapture() { debugsetcallback(this); }
    ~debugcapture() { debugsetcallback(nullptr); }

    // The texts printed since the last take.
    texts take() {
        const std::lock_guard lock(guard);
        return std::exchange(printed, {});
    }

private:
    void output(const char* text) override {
        const std::lock_guard lock(guard);
        printed.push_back(text);
        SetLastError(ERROR_INVALID_PARAMETER);
    }

    std::mutex guard;
    texts printed;
};

// A log file named after the running test, switched on while this lives.
class testlog {
public:
    explicit testlog(const std::string& ending = ".log")
        : name(testing::UnitTest::GetInstance()->current_test_info()->name() + ending) {
        std::remove(path.c_str());
        debuglogfile(name.c_str());
    }
    ~testlog() {
        debuglogfile(nullptr);
        std::remove(path.c_str());
    }

    std::string contents() const {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    const std::string name;
    const std::string path = ".\\" + name;  // on Linux the backslash is just part of the name
};

template <class function>
std::string stdoutduring(function action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}
