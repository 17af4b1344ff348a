// SubmitOnlineScore and ClearFrameView for the game tests.
#include "tests/support/online_scores_double.h"

#include "game/online/online_scores.h"
#include "game/online/online_scores_waiting.h"
#include "game/scores/score_file.h"
#include "tests/support/recording_platform.h"

// One double for the whole test process, kept in a function-local static; its Reset empties both
// logs.
OnlineScoresDouble& TestOnlineScores() {
  static OnlineScoresDouble double_;
  return double_;
}

// Logs the name, the score and the ShowFrame count at this moment, then saves the score file as
// the edition's submit does.
void SubmitOnlineScore(const char* name, int32_t score) {
  TestOnlineScores().submits.push_back({name, score, TestPlatform().framesShown});
  SaveScoreFile();
}

void ClearFrameView() { TestOnlineScores().frameViewClears.push_back(TestPlatform().framesShown); }
