// The base fixture of the game tests: every case starts from the module's load-time state, with a
// fresh recording double and an empty data folder that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/recording_platform.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  RecordingPlatform& platform = TestPlatform();
};

struct GameObject;

// The objects of the list, newest first.
std::vector<GameObject*> ObjectsInListOrder();
