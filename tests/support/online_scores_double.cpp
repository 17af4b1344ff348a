// SubmitOnlineScore and ClearFrameView for the game tests.
#include "online_scores_double.h"

#include "online_scores.h"
#include "online_scores_waiting.h"
#include "recording_platform.h"
#include "score_file.h"

OnlineScoresDouble& TestOnlineScores() {
  static OnlineScoresDouble double_;
  return double_;
}

void SubmitOnlineScore(const char* name, int32_t score) {
  TestOnlineScores().submits.push_back({name, score, TestPlatform().framesShown});
  SaveScoreFile();
}

void ClearFrameView() { TestOnlineScores().frameViewClears.push_back(TestPlatform().framesShown); }
