#include "commandline.h"

#include <utility>

#include "debug.h"

bool splitcommandline(const std::string& cmdline, std::vector<std::string>& args,
                      bool allowescape) {
    std::string current;
    const auto endargument = [&] { args.push_back(std::exchange(current, {})); };

    bool inquotes = false;
    bool escaped = false;
    for (const char c : cmdline) {
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == '\\' && allowescape) {
            escaped = true;
        } else if (c == '"') {
            if (inquotes) endargument();
            inquotes = !inquotes;
        } else if (!inquotes && (c == ' ' || c == '\t')) {
            if (!current.empty()) endargument();
        } else {
            current += c;
        }
    }
    if (!current.empty()) endargument();

    if (inquotes || escaped) {
        debugprintf("ERROR: Unterminated commandline\n");
        return false;
    }
    return true;
}
