// The transport-free half of the online score service: its script path and the reading of a fetch
// reply into the score table (the scramblers are in score_codec.h). The requests themselves belong to
// the edition's web download.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/core/main_edition_ops.h"  // SubmitOnlineScore, which the main edition supplies

inline constexpr char ScoreScriptPath[] = "/scoring/quarvel/qvlscore.php";  // on ScoreServiceHost

inline constexpr size_t ScoreReplyCapacity = 1024;  // plain text decoded, NUL included
inline constexpr int32_t OnlineScoreLimit = 100000000;
inline constexpr int OnlineNameLength = 9;

// Fills ScoreTable from a reply in transport form: drop the last character, reverse, substitute, then
// the row count and that many " name score" rows; rows past the count become "empty" with score 0, a
// score outside 0..OnlineScoreLimit leaves the row's score, names are cut to 9. Only the first 1023
// plain characters (the reply's end) are read. A reply that is no table (no count first, a count
// outside 0..7, fewer readable rows than it announces, anything but white space after the rows)
// changes nothing and gives false.
bool ReadScoreReply(const char* reply, size_t length);
