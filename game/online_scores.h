// The transport-free half of the online score service: its script path, the decoding of a fetch
// reply into the score table and the building of a submit message. The requests themselves belong to
// the edition's web download.
#pragma once

#include <cstddef>
#include <cstdint>

extern const char* const ScoreScriptPath;  // on ScoreServiceHost

inline constexpr size_t ScoreReplyCapacity = 1024;  // plain text decoded, NUL included
inline constexpr int32_t OnlineScoreLimit = 100000000;
inline constexpr int OnlineNameLength = 9;
inline constexpr size_t ScoreMessageTextSize = 128;  // "%s@%d" before it is scrambled

// Fills ScoreTable from a reply in transport form: drop the last character, reverse, substitute, then
// the row count and up to seven " name score" rows. Rows past the count, or that cannot be read, become
// "empty" with score 0; a score outside 0..OnlineScoreLimit leaves the row's score; names are cut to 9.
// Only the first 1023 plain characters (the reply's end) are read.
void ReadScoreReply(const char* reply, size_t length);

// The submit message for (name, score): "%s@%d" reversed, each character shifted, then the check
// character; NUL-terminated in out. False, with out empty, when it does not fit.
bool BuildScoreMessage(const char* name, int32_t score, char* out, size_t capacity);

// Supplied with the edition's web download: sends the row to the service (a failure is ignored), then
// saves the local score file.
void SubmitOnlineScore(const char* name, int32_t score);
