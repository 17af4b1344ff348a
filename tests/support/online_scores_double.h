// The tests' edition operations of the online scores: submits are recorded (and the score file saved,
// as the edition does), and every clearing of the frame view is counted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SubmittedScore {
  std::string name;
  int32_t score;
  int framesShownBefore;  // ShowFrame calls made before the submit
};

struct OnlineScoresDouble {
  std::vector<SubmittedScore> submits;
  std::vector<int> frameViewClears;  // ShowFrame calls made before each clear
  void Reset() { *this = OnlineScoresDouble{}; }
};

OnlineScoresDouble& TestOnlineScores();
