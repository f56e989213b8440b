#pragma once

#include "engine/core/DateTime.h"

namespace QuorvexFramework::Utility {

// A moment broken down into its components, which are only checked when it is converted.
struct DateTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;

    static DateTime From(Engine::DateTime moment)
    {
        return {moment.Year(),   moment.Month(),  moment.Day(),        moment.Hour(),
                moment.Minute(), moment.Second(), moment.Millisecond()};
    }

    // All zeros give the earliest moment; any other date that does not exist throws std::invalid_argument.
    operator Engine::DateTime() const
    {
        if (*this == DateTime{})
            return {};
        return {Year, Month, Day, Hour, Minute, Second, Millisecond};
    }

    bool operator==(const DateTime&) const = default;
};

} // namespace QuorvexFramework::Utility
