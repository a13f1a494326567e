#ifndef VARN_TOOLS_TIMER_H
#define VARN_TOOLS_TIMER_H

#include <ctime>
#include <ostream>

namespace Tools {

// A stopwatch in whole seconds.
class Timer {
public:
    // Stopped with nothing accumulated; running from now with start.
    explicit Timer(bool start);
    virtual ~Timer() = default;

    void start();
    void pause();
    void reset();

    unsigned long getElapsedTime() const;
    unsigned long getElapsedSeconds() const { return getSeconds(getElapsedTime()); }
    unsigned long getElapsedMinutes() const { return getMinutes(getElapsedTime()); }
    unsigned long getElapsedHours() const { return getHours(getElapsedTime()); }
    unsigned long getElapsedDays() const { return getDays(getElapsedTime()); }

    unsigned long getSeconds(unsigned long seconds) const { return seconds % 60; }
    unsigned long getMinutes(unsigned long seconds) const { return seconds / 60 % 60; }
    unsigned long getHours(unsigned long seconds) const { return seconds / 3600 % 24; }
    unsigned long getDays(unsigned long seconds) const { return seconds / 86400 % 1000; }

    // Writes the seconds as DDD:HH:MM:SS; the stream's fill character stays '0'.
    std::ostream& getTime(std::ostream& out, unsigned long seconds) const;

private:
    int stopped;
    std::time_t startTime;
    unsigned long accumulatedSeconds;
};

} // namespace Tools

#endif
