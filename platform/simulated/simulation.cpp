#include "simulation.h"

#include "machine.h"

namespace simulated {

simulation::simulation() {
    const machinelock m;
    m->recording = true;
    m->earlierhandles = m->handles.size();
}

simulation::~simulation() {
    static_cast<script&>(*machinelock()) = {};
}

void simulation::fail(const std::string& name, failure how) {
    machinelock()->failures[name] = how;
}

void simulation::settime(const SYSTEMTIME& now) {
    machinelock()->time = now;
}

void simulation::load(const std::string& library, exports functions) {
    machinelock()->libraries[library] = std::move(functions);
}

std::vector<std::string> simulation::calls(const std::string& prefix) const {
    const machinelock m;
    std::vector<std::string> matching;
    for (const std::string& text : m->calls) {
        if (text.compare(0, prefix.size(), prefix) == 0) matching.push_back(text);
    }
    return matching;
}

std::size_t simulation::leftovers() const {
    const machinelock m;
    return m->handles.size() - m->earlierhandles + m->pending.size();
}

void simulation::plug(const std::string& name, responder respond) {
    const machinelock m;
    m->cable->plugged = false;
    m->cable = std::make_shared<device>();
    m->cable->name = name;
    m->cable->respond = std::move(respond);
    m->cable->plugged = true;
}

void simulation::unplug() {
    machinelock()->cable->plugged = false;
}

void simulation::say(const std::string& bytes) {
    machinelock()->cable->say(bytes);
}

void simulation::flood() {
    const machinelock m;
    m->cable->flooding = true;
    m->cable->events |= EV_RXCHAR;
}

void simulation::limitwrites(std::deque<DWORD> limits) {
    machinelock()->cable->writelimits = std::move(limits);
}

std::string simulation::heard() const {
    return machinelock()->cable->heard;
}

}  // namespace simulated
