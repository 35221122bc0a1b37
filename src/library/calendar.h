#pragma once
// Dates as the results file and the review records write them: "2026-12-16" and "2026-12-16 09:15:35".

#include "platform/local_time.h"

#include <optional>
#include <string>

// Days since 1970-01-01 (negative before it), so that the days between two dates are a subtraction.
int dayNumber(int year, int month, int day);
int dayNumber(const CalendarTime& time);

std::string formatDate(int dayNumber);
std::string formatDateTime(const CalendarTime& time);

// "YYYY-MM-DD" with a real month and day; nullopt for anything else.
std::optional<int> parseDate(const std::string& text);
