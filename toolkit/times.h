#pragma once
// Time texts (hh:mm:ss, 24-hour clock), display times (" 1:05:09 pm") and elapsed time.
// Results come back through the last parameters.

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

// The numbers in characters 1-2, 4-5 and the last two of the text; all three unchanged when
// the text is shorter than 8 characters.
void SPLITTIME(std::string_view timeText, int& hours, int& minutes, int& seconds);

// hh:mm:ss when 0 <= hours <= 23 and 0 <= minutes, seconds <= 59; otherwise unchanged.
void MAKETIME(int hours, int minutes, int seconds, std::string& timeText);

// The 12-hour display time: " 1:05:09 pm", "12:00:00 pm", " 0:30:00 am" (hour 0 stays 0).
// Unchanged when the text is shorter than 8 characters.
void FMTTIME(std::string_view timeText, std::string& display);

// Seconds since midnight from the digit pairs at characters 1-2, 4-5 and 7-8, read by their
// character codes without a check; a missing character counts as "0".
std::int32_t TIME2SECS(std::string_view timeText);

// The time text of a number of seconds, in one static buffer that starts as "##:##:##" and
// whose ":" are never rewritten: each call overwrites the previous result, so copy it out.
// Hours above 99 keep their last two digits; a negative count shows as 00:00:00.
const std::string& SECS2TIME(std::int32_t seconds);

// The time from start to end as a time text. Callers make sure the end is not before the
// start; an end before the start is counted over midnight.
void ELAPSED(std::string_view startText, std::string_view endText, std::string& resultText);

}  // namespace toolkit
