/*
 * Measures wall-clock time in whole seconds with std::time: pause folds the running span into
 * accumulatedSeconds, so that a later start resumes from it, and reset clears it and leaves the
 * timer stopped.
 */
#include "tools/Timer.h"

#include <iomanip>

namespace Tools {

Timer::Timer(bool start) : stopped(1), startTime(0), accumulatedSeconds(0) {
    if (start) this->start();
}

void Timer::start() {
    // A running timer keeps its start time.
    if (!stopped) return;
    startTime = std::time(nullptr);
    stopped = 0;
}

void Timer::pause() {
    if (stopped) return;
    // Read while still running, so the span since start is added to what was accumulated.
    accumulatedSeconds = getElapsedTime();
    stopped = 1;
}

void Timer::reset() {
    accumulatedSeconds = 0;
    stopped = 1;
}

unsigned long Timer::getElapsedTime() const {
    if (stopped) return accumulatedSeconds;
    double const seconds = std::difftime(std::time(nullptr), startTime) + accumulatedSeconds;
    // A clock set back below the start must not wrap around.
    return seconds > 0 ? static_cast<unsigned long>(seconds) : 0;
}

std::ostream& Timer::getTime(std::ostream& out, unsigned long seconds) const {
    out.fill('0');
    return out << std::setw(3) << getDays(seconds) << ':' << std::setw(2) << getHours(seconds) << ':'
               << std::setw(2) << getMinutes(seconds) << ':' << std::setw(2) << getSeconds(seconds);
}

} // namespace Tools
