#pragma once
// The local date and time of the clock on the wall, as the results file and the review dates use it.

// A moment in local time, every field as people write it (month 1..12, day 1..31).
struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

CalendarTime localTimeNow();
