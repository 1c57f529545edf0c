#pragma once
// The wall clock: UTC milliseconds and the local time zone. The system clock is the default;
// headless runs install a virtual clock that moves only with game time.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowUtcMs() const = 0;
    // Offset of local time from UTC, in minutes, at the given UTC instant.
    virtual int localOffsetMinutes(std::int64_t utcMs) const = 0;
    // Called by the frame loop with the scaled frame time (seconds).
    virtual void advance(double seconds) {}

    static Clock& current();
    static void install(std::unique_ptr<Clock> clock);
};

class SystemClock : public Clock {
public:
    std::int64_t nowUtcMs() const override;
    int localOffsetMinutes(std::int64_t utcMs) const override;
};

// Starts at a given instant and advances only when the frame loop says so.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t startUtcMs, int offsetMinutes = 0) : _ms(startUtcMs), _offset(offsetMinutes) {}
    std::int64_t nowUtcMs() const override { return _ms; }
    int localOffsetMinutes(std::int64_t) const override { return _offset; }
    void advance(double seconds) override { _accum += seconds * 1000.0; auto whole = static_cast<std::int64_t>(_accum); _ms += whole; _accum -= static_cast<double>(whole); }
    void set(std::int64_t utcMs) { _ms = utcMs; _accum = 0; }
    void setOffset(int minutes) { _offset = minutes; }

private:
    std::int64_t _ms;
    int _offset;
    double _accum = 0;
};

// Parses "2026-12-23T08:00:00", with an optional "Z" or "+08:00" offset. Without an offset the
// time is taken as UTC. Returns false on a malformed text.
bool parseIso8601(const std::string& text, std::int64_t& utcMs, int& offsetMinutes, bool& hasOffset);

// Broken-down local time of a UTC instant for the given offset.
struct LocalDateTime {
    int year, month, day, hour, minute, second, millisecond;
};
LocalDateTime toLocal(std::int64_t utcMs, int offsetMinutes);
std::int64_t fromLocal(const LocalDateTime& t, int offsetMinutes);
// Days since 1970-01-01 of a calendar date (month 1 to 12); a day past the month's end counts
// on into the next month, as "2024-02-31" names March 2.
std::int64_t daysSinceEpoch(int year, int month, int day);

}  // namespace eng
