// SubmitOnlineScore and ClearFrameView for the game tests.
#include "support/online_scores_double.h"

#include "online/online_scores.h"
#include "online/online_scores_waiting.h"
#include "support/recording_platform.h"
#include "scores/score_file.h"

OnlineScoresDouble& TestOnlineScores() {
  static OnlineScoresDouble double_;
  return double_;
}

void SubmitOnlineScore(const char* name, int32_t score) {
  TestOnlineScores().submits.push_back({name, score, TestPlatform().framesShown});
  SaveScoreFile();
}

void ClearFrameView() { TestOnlineScores().frameViewClears.push_back(TestPlatform().framesShown); }
