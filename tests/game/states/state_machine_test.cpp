// The state machine: transitions as a table, the Escape rule against the lowest best score, the start
// of a stage, the stage-end timer and count-down, the episode end and the move to the next stage.
#include <limits>
#include <string>
#include <vector>

#include "game/core/input_flags.h"
#include "game/player/player_rules.h"
#include "game/scores/score_table.h"
#include "game/sound/sound_table.h"
#include "game/stage/stage_grid.h"
#include "game/states/pause.h"
#include "tests/game/states/stage_states_fixture.h"

namespace {

// Held together, these three keys end a stage at once, with no count-down: to the outro before the
// last stage, to the episode end on stage 20.
constexpr uint32_t SkipKeys = InputSkipKey | InputP2Right | InputUp;

// One row of the transition table: the stage to play, what to change once play has begun, the one
// input word of the checked frame, and the state expected after it.
struct Transition {
  const char* name;
  int episode, stage;
  std::function<void()> setUp;  // from a stage in play
  uint32_t event;
  int expected;
};

class StateMachineTest : public StageStatesTest {};

TEST_F(StateMachineTest, TransitionsFromEachStageState) {
  // Each row's set-up puts the game one frame before its transition, for example a clock of 0.001
  // s that the next frame runs out.
  const Transition table[] = {
      {"intro timer runs out", 1, 3, [] { GameState = StateStageIntro; IntroTimer = 10.0f; }, 0, StatePlaying},
      {"P pauses", 1, 3, [] {}, InputPause, StatePaused},
      {"P resumes", 1, 3, [] { GameState = StatePaused; Paused = true; }, InputPause, StatePlaying},
      {"open door, stage 3", 1, 3, [this] { OpenDoorUnderPlayer(); }, 0, StateStageCleared},
      {"skip keys, stage 19", 1, 19, [] {}, SkipKeys, StateStageOutro},
      {"open door, stage 20", 1, 20, [this] { OpenDoorUnderPlayer(); }, 0, StateEpisodeCleared},
      {"skip keys, stage 20", 1, 20, [] {}, SkipKeys, StateEpisodeCleared},
      {"clock at 0", 1, 3, [] { StageTime = 0.001f; }, 0, StatePlayerDying},
      {"count-down over", 1, 3, [this] { OpenDoorUnderPlayer(); Frame(); StageTime = 0.0f; }, 0, StateStageOutro},
      {"outro curtain closed", 1, 3,
       [] {
         GameState = StateStageOutro;
         // A negative stage-end timer together with a shut, holding curtain whose hold has run out
         // makes the next frame the one that opens onto the next stage's intro.
         StageEndTimer = -1.0f;  // the curtain was started
         StartCurtain();
         PanelCurtain.CurtainPosition = CurtainShut;
         PanelCurtain.CurtainPhase = CurtainHolding;
         PanelCurtain.CurtainHoldTimer = 0.0f;
       },
       0, StateStageIntro},
      {"episode end over", 1, 20, [] { CompleteEpisode(); StageEndTimer = 10.0f; }, 0, StateStageIntro},
      {"fall over, lives left", 1, 3, [] { KillPlayer(); DyingTimer = 10.0f; Lives = 2; }, 0, StateStageIntro},
      {"fall over, last life, score above", 1, 3, [] { KillPlayer(); DyingTimer = 10.0f; Lives = 1; Score = 1; },
       0, StateNameEntry},
      {"fall over, last life", 1, 3, [] { KillPlayer(); DyingTimer = 10.0f; Lives = 1; Score = 0; }, 0,
       StateGameOver},
      {"game over timer", 1, 3, [] { GameState = StateGameOver; GameOverTimer = 10.0f; }, 0, StateTitleMenu},
      {"game over Escape", 1, 3, [] { GameState = StateGameOver; GameOverTimer = 4000.0f; }, InputEscape,
       StateTitleMenu},
  };
  // Each row resets the module and reruns the fixture's set-up, so the stage, the time table and
  // the sprite sheet are fresh and no row sees an earlier row's state.
  for (const Transition& t : table) {
    ResetGameModule();
    SetUp();
    PlayAt(t.episode, t.stage);
    ASSERT_EQ(GameState, StatePlaying) << t.name;
    t.setUp();
    Frame(t.event);
    EXPECT_EQ(GameState, t.expected) << t.name;
  }
}

TEST_F(StateMachineTest, EscapeLeavesAGameForTheTitleOrTheNameEntryByTheLowestBestScore) {
  // Escape is checked in every state a game can be in, and in each with a score equal to and one
  // above the lowest best score.
  const int states[] = {StateStageIntro, StatePlaying,        StatePaused,     StateStageCleared,
                        StateStageOutro, StateEpisodeCleared, StatePlayerDying};
  for (int state : states) {
    for (int above : {0, 1}) {
      ResetGameModule();
      SetUp();
      // The last row of the table holds the lowest best score. A score equal to it goes to the
      // title, and 501 goes to the name entry, where it is expected in row 0.
      ScoreTable[ScoreRowCount - 1].score = 500;
      PlayAt(1, 3);
      GameState = state;
      Score = 500 + above;
      // A track other than the title's, and an empty sound log, so the title tune's start is the
      // one sound the Escape frame makes.
      MusicTrack = 2;
      platform.sounds.clear();
      Frame(InputEscape);
      if (above) {
        EXPECT_EQ(GameState, StateNameEntry) << state;
        EXPECT_EQ(ScoreTable[0].score, 501) << state;
      } else {
        EXPECT_EQ(GameState, StateTitleMenu) << state;
        EXPECT_EQ(MusicTrack, 0) << state;
        ASSERT_EQ(platform.sounds.size(), 1u) << state;
        EXPECT_EQ(platform.sounds[0].op, SoundOp::StartMusicTrack) << state;
      }
      // The background is never drawn in the Escape frame, so the Escape rule is applied before
      // the frame draws anything.
      EXPECT_TRUE(platform.DrawsOf("bg1.bmp").empty()) << "nothing drawn before the Escape rule";
    }
  }
}

// The time comes from the table by difficulty: hard as it stands, normal x 1.5, easy x 2. Stage 7
// of episode 1 (106 s) gives 106, 159 and 212 s.
TEST_F(StateMachineTest, StartStageTakesTheTableTimeByDifficulty) {
  struct Case {
    int difficulty, episode, stage;
    float time;
  };
  const Case cases[] = {
      {DifficultyHard, 1, 7, float(TableTime(1, 7))},
      {DifficultyNormal, 1, 7, float(TableTime(1, 7)) * 1.5f},
      {DifficultyEasy, 1, 7, float(TableTime(1, 7)) * 2.0f},
      {DifficultyHard, 2, 21, float(TableTime(3, 1))},  // the stage the load will set up
      {DifficultyHard, 5, 21, float(TableTime(1, 1))},
  };
  for (const Case& c : cases) {
    // The stage file the load moves to must exist: the next episode's, or episode 1's after
    // episode 5.
    WriteEpisode(c.episode == 5 ? 1 : c.episode + 1);
    WriteEpisode(c.episode);
    Difficulty = c.difficulty;
    Episode = c.episode;
    Stage = c.stage;
    // A stale open door and gold count, which the start of the stage must reset.
    DoorOpen = true;
    GoldCount = 9;
    platform.sounds.clear();
    StartStage();
    EXPECT_EQ(StageTime, c.time) << c.difficulty << " " << c.episode << "/" << c.stage;
    EXPECT_EQ(GameState, StateStageIntro);
    EXPECT_EQ(IntroTimer, 2500.0f);
    EXPECT_FALSE(DoorOpen);
    EXPECT_EQ(GoldCount, 1);  // the stage's one gold, counted by the load
    ASSERT_NE(ObjectList, nullptr);
    EXPECT_EQ(ObjectList->type, ObjPlayer);
    EXPECT_EQ(ObjectList->x, StageStartX);
    ASSERT_FALSE(platform.sounds.empty());
    EXPECT_EQ(platform.sounds[0].op, SoundOp::StopEffect);
    EXPECT_EQ(platform.sounds[0].id, SfxClock);
    // Frees the loaded objects so that the next case's list again starts with its own player.
    FreeAllObjects();
  }
}

// While the curtain moves the intro timer stands still. The frame that opens the curtain runs the
// first 16 ms of the 2500 ms intro.
TEST_F(StateMachineTest, IntroRunsAfterTheCurtainShowsTheSpiralThenTheBlinkingBanner) {
  StartAt(1, 3);
  StartCurtain();  // a game's first stage opens under the curtain
  PanelCurtain.CurtainPosition = 100;
  PanelCurtain.CurtainPhase = CurtainOpening;
  Frame();
  EXPECT_EQ(IntroTimer, 2500.0f);
  EXPECT_TRUE(SheetDraws(1, 277).empty());  // no spiral while the curtain moves
  RunUntil([] { return IsCurtainOpen(); });
  EXPECT_EQ(IntroTimer, 2500.0f - 16.0f);  // the frame that opened it started the intro
  // The count starts at 1 for the frame that opened the curtain.
  int bannerFrames = 0, frames = 1, teleports = 0;
  while (GameState == StateStageIntro) {
    const float before = IntroTimer;
    const bool appearing = Player()->dir == DirAppearing;
    const int px = static_cast<int>(Player()->x), py = static_cast<int>(Player()->y);
    platform.sounds.clear();
    Frame();
    ++frames;
    teleports += Played(SfxTeleport);
    EXPECT_EQ(SheetDraws(1, 277).size(), 14u);
    const auto banner = SheetDraws(209, 71);
    // The banner blinks on a 300 ms period, shown when the timer's whole milliseconds modulo 300
    // are above 150. For example 2484 % 300 = 84 hides it and 2460 % 300 = 60 hides it, while 2420
    // % 300 = 20 hides it and 2350 % 300 = 250 shows it.
    if (static_cast<int>(before) % 300 > 150) {
      ASSERT_EQ(banner.size(), 1u) << before;
      EXPECT_EQ(std::make_pair(banner[0].destX, banner[0].destY), std::make_pair(300, 285));
      ++bannerFrames;
    } else {
      EXPECT_TRUE(banner.empty()) << before;
    }
    // The ring reaches the player with 500 ms left; from the next frame on the player shows.
    EXPECT_EQ(Player()->dir == DirAppearing, before < 500.0f) << before;
    bool playerDrawn = false;
    // The player is drawn at its place only in frames that began with it already appearing, one
    // frame after the timer drops below 500 ms.
    for (const DrawCall& d : platform.DrawsOf("sprites.bmp")) playerDrawn |= d.destX == px && d.destY == py;
    EXPECT_EQ(playerDrawn, appearing) << before;
  }
  // 2500 / 16 = 156.25, so 157 frames, the opening one included.
  EXPECT_EQ(frames, 157);  // 2500 ms at 16 ms a frame
  EXPECT_EQ(teleports, 1);
  EXPECT_GT(bannerFrames, 60);
  EXPECT_EQ(GameState, StatePlaying);
}

TEST_F(StateMachineTest, PlayShowsTheHudTheTutorialAndTheDoorTextOnlyWhileTheDoorIsOpen) {
  PlayAt(1, 1);
  HelpTextsOn = true;
  Frame();
  const DrawCall& map = platform.draws.at(0);
  EXPECT_EQ(map.sourceName, "bg1.bmp");
  EXPECT_EQ(SheetDraws(0, 375).at(0).destY, 576);
  // Counts glyphs from the sheet's letter row on row y and from column x on; the tutorial text and
  // the door text each have their own place.
  auto textAt = [this](int x, int y) {
    int glyphs = 0;
    for (const DrawCall& d : platform.draws) glyphs += d.sourceY == 362 && d.destY == y && d.destX >= x;
    return glyphs;
  };
  EXPECT_GT(textAt(30, 20), 30);
  EXPECT_EQ(textAt(300, 295), 0);
  DoorOpen = true;
  Frame();
  EXPECT_EQ(textAt(300, 295), 15);  // "Find the Exit Door" without its spaces
  // With language 3 neither the tutorial text nor the door text is drawn.
  Language = 3;
  Frame();
  EXPECT_EQ(textAt(300, 295), 0);
  EXPECT_EQ(textAt(30, 20), 0);
}

TEST_F(StateMachineTest, CountDownTurnsTwoSecondsIntoTenPointsAFrame) {
  PlayAt(1, 3);
  // 5.5 s gives 25 points at the door (5 whole seconds x 5). Each later frame takes 2 s for 10
  // points and a gold sound: 5.5 to 3.5 to 1.5 to 0, three frames for 30 points. The fourth frame
  // goes to the outro and adds nothing.
  StageTime = 5.5f;
  OpenDoorUnderPlayer();
  Frame();
  ASSERT_EQ(GameState, StateStageCleared);
  const int afterDoor = Score;
  EXPECT_EQ(afterDoor, 25);  // 5 points per whole second
  platform.sounds.clear();
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(Score, afterDoor + 30);
  EXPECT_EQ(StageTime, 0.0f);
  EXPECT_EQ(Played(SfxGold), 3);
  EXPECT_EQ(SheetDraws(209, 132).at(0).destY, 285);
  Frame();
  EXPECT_EQ(GameState, StateStageOutro);
  EXPECT_EQ(Score, afterDoor + 30);
}

TEST_F(StateMachineTest, AHugeStageTimeHoldsTheScoreAtItsMaximumAndTheCountDownEnds) {
  PlayAt(1, 3);
  // At 3e9 the float's step is 256, so subtracting 2 s leaves it unchanged. 3e9 x 5 points would
  // also overflow an int32, so the score is held at its maximum. The count-down must still end
  // within 10 frames.
  StageTime = 3e9f;  // far past where a step of 2 s still lowers the float
  OpenDoorUnderPlayer();
  Frame();
  ASSERT_EQ(GameState, StateStageCleared);
  EXPECT_EQ(Score, std::numeric_limits<int32_t>::max());
  RunUntil([] { return GameState != StateStageCleared; }, 0, 10);
  EXPECT_EQ(GameState, StateStageOutro);
  EXPECT_EQ(Score, std::numeric_limits<int32_t>::max());
}

TEST_F(StateMachineTest, TheDoorsPlayerLeavesBelowOneSecondAndTheCurtainStartsAtZero) {
  PlayAt(1, 3);
  // 1000 s of count-down lasts 500 frames, far longer than the player's leaving timer.
  StageTime = 1000.0f;  // a long count-down: the timer runs out first
  OpenDoorUnderPlayer();
  Frame();
  // The door frame starts a 2500 ms timer, and the player is removed once it falls below 1000:
  // after 94 frames it is 996.
  const int leaveFrames = RunUntil([this] { return Player() == nullptr; });
  EXPECT_EQ(leaveFrames, 94);  // 2500 - 94 x 16 = 996
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainIdle);
  RunUntil([] { return PanelCurtain.CurtainPhase == CurtainClosing; });
  EXPECT_EQ(StageEndTimer, -1.0f);
  EXPECT_EQ(GameState, StateStageCleared);
  Frame();
  // The curtain begins closing with the stage-end timer at -1, but stays at position 0 while the
  // count-down still runs.
  EXPECT_EQ(PanelCurtain.CurtainPosition, 0);  // it moves only once the count-down is over
}

TEST_F(StateMachineTest, SkipKeysEndTheStageWithoutCountDownAndOneWideRing) {
  PlayAt(1, 3);
  Frame(SkipKeys);
  ASSERT_EQ(GameState, StateStageOutro);
  Frame();
  // The ring is drawn once at radius 250 around the player before the player leaves.
  const auto ring = SheetDraws(1, 277);
  ASSERT_EQ(ring.size(), 14u);
  EXPECT_NEAR(ring[0].destY, StageFloorY + 250.0f, 1.0f);
  EXPECT_EQ(Player(), nullptr);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainClosing);
  // The curtain has closed by 6 in the outro's first frame.
  EXPECT_EQ(PanelCurtain.CurtainPosition, 6);
}

TEST_F(StateMachineTest, OutroCurtainLeadsToTheNextStageWithTheNextTune) {
  PlayAt(1, 3);
  Frame(SkipKeys);
  const int frames = RunUntil([] { return GameState != StateStageOutro; });
  EXPECT_EQ(frames, 1 + 50 + 125 + 1 - 1);  // the curtain starts in the outro's first frame
  EXPECT_EQ(GameState, StateStageIntro);
  EXPECT_EQ(Stage, 4);
  EXPECT_EQ(LastStage, 4);
  EXPECT_EQ(MusicTrack, 1);
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainOpening);
  // The next stage's full table time: stage 4 of episode 1 is 103 s.
  EXPECT_EQ(StageTime, float(TableTime(1, 4)));
}

TEST_F(StateMachineTest, EpisodeEndHopsOnTheDoorWithoutHudAndMovesToTheNextEpisode) {
  WriteEpisode(2);
  EpisodeProgress[0] = 20;
  PlayAt(1, 20);
  StageTime = 30.5f;
  OpenDoorUnderPlayer();
  Frame();
  ASSERT_EQ(GameState, StateEpisodeCleared);
  // 30.5 s gives 150 points at the door (30 whole seconds x 5), and the episode end takes no
  // count-down.
  EXPECT_EQ(Score, 150);
  EXPECT_EQ(EpisodeProgress[0], 21);
  EXPECT_EQ(StageEndTimer, 7500.0f);
  EXPECT_EQ(Player()->dir, 8);
  EXPECT_EQ(FindObject(ObjExitDoor, 1), nullptr);
  Frame();
  EXPECT_TRUE(SheetDraws(0, 375).empty());
  const auto banner = SheetDraws(177, 451);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(std::make_pair(banner[0].destX, banner[0].destY), std::make_pair(253, 286));
  EXPECT_LT(Player()->vy, 0.0f);  // it hops
  const int frames = RunUntil([] { return GameState != StateEpisodeCleared; });
  // The timer needs 469 frames (7500 / 16 rounded up). The frame run after the door is one of
  // them, leaving 468.
  EXPECT_EQ(frames, 468);  // 7500 ms at 16 ms a frame, after the two above
  EXPECT_EQ(GameState, StateStageIntro);
  EXPECT_EQ(Episode, 2);
  EXPECT_EQ(Stage, 1);
  EXPECT_EQ(LastEpisode, 2);
  EXPECT_EQ(LastStage, 1);
  EXPECT_EQ(StageTime, float(TableTime(2, 1)));
  EXPECT_EQ(PanelCurtain.CurtainPhase, CurtainClosing);
  // The curtain closes, holds and opens over the new stage; its intro waits for it.
  RunUntil([] { return IsCurtainOpen(); });
  EXPECT_EQ(GameState, StateStageIntro);
  // The new stage's intro does not start until the curtain has closed, held and opened; the frame
  // that opens it runs the first 16 ms.
  EXPECT_EQ(IntroTimer, 2500.0f - 16.0f);
}

TEST_F(StateMachineTest, AfterTheFifthEpisodeComesTheFirst) {
  WriteEpisode(1);
  PlayAt(5, 20);
  Frame(SkipKeys);
  ASSERT_EQ(GameState, StateEpisodeCleared);
  RunUntil([] { return GameState != StateEpisodeCleared; });
  EXPECT_EQ(Episode, 1);
  EXPECT_EQ(Stage, 1);
  EXPECT_EQ(StageTime, float(TableTime(1, 1)));
  // Episode 1's background is the last picture loaded, so the move back to it reloads the
  // episode's pictures.
  EXPECT_EQ(platform.pictureLoads.back().name, "bg1.bmp");
}

TEST_F(StateMachineTest, CompleteEpisodeWithoutADoorDoesNothing) {
  PlayAt(1, 20);
  RemoveObject(FindObject(ObjExitDoor, 1));
  // Without an exit door the episode end does not start: the state and the score stay as they
  // were.
  CompleteEpisode();
  EXPECT_EQ(GameState, StatePlaying);
  EXPECT_EQ(Score, 0);
}

TEST_F(StateMachineTest, ALostLifeRestartsTheSameStageWithFullTimeAndNoCurtain) {
  PlayAt(1, 7);
  // Take the gold, then die.
  RunUntil([] { return DoorOpen; }, InputRight);
  ASSERT_EQ(FindObject(ObjGold, 1), nullptr);
  StageTime = 0.001f;
  Frame();
  ASSERT_EQ(GameState, StatePlayerDying);
  Frame();
  EXPECT_EQ(SheetDraws(209, 101).at(0).destY, 285);
  const int frames = RunUntil([] { return GameState != StatePlayerDying; });
  // 157 frames in all, the dying frame run above included.
  EXPECT_EQ(frames, 156);  // 2500 ms at 16 ms a frame: 157 frames
  EXPECT_EQ(GameState, StateStageIntro);
  EXPECT_EQ(Stage, 7);
  EXPECT_EQ(Lives, 4);
  EXPECT_EQ(StageTime, float(TableTime(1, 7)));
  EXPECT_NE(FindObject(ObjGold, 1), nullptr);
  EXPECT_FALSE(DoorOpen);
  // A lost life reloads the stage, so its gold is back and its door shut. The curtain stays open,
  // so the intro starts on the next frame.
  EXPECT_TRUE(IsCurtainOpen());
  Frame();
  EXPECT_EQ(IntroTimer, 2500.0f - 16.0f);
}

TEST_F(StateMachineTest, GameOverShowsItsBannerForFourSecondsThenTheTitle) {
  PlayAt(1, 3);
  Lives = 1;
  KillPlayer();
  RunUntil([] { return GameState != StatePlayerDying; });
  ASSERT_EQ(GameState, StateGameOver);
  EXPECT_EQ(Lives, 0);
  Frame();
  EXPECT_EQ(SheetDraws(209, 166).at(0).destY, 285);
  const int frames = RunUntil([] { return GameState != StateGameOver; });
  // 4000 / 16 = 250 frames, one of them already run at the banner check.
  EXPECT_EQ(frames, 249);  // 4000 ms: 250 frames, one already run
  EXPECT_EQ(GameState, StateTitleMenu);
  EXPECT_EQ(MusicTrack, 0);
}

TEST_F(StateMachineTest, FirstStageKeepsTheTitleTune) {
  MusicTrack = 0;
  StartAt(1, 1);
  // Starting the first stage sends no music start, so the title tune goes on playing.
  for (const SoundCall& s : platform.sounds) EXPECT_NE(s.op, SoundOp::StartMusicTrack);
  EXPECT_EQ(Lives, 5);
  EXPECT_FALSE(Paused);
}

TEST_F(StateMachineTest, NothingHappensBeforeTheFirstScreenOrWhenQuitting) {
  for (int state : {StateNone, StateQuit}) {
    GameState = state;
    // In these two states even Escape and Enter change nothing, and nothing is drawn.
    Frame(InputEscape | InputEnter);
    EXPECT_EQ(GameState, state);
    EXPECT_TRUE(platform.draws.empty());
  }
  // The input is still read once on each of the two frames.
  EXPECT_EQ(platform.inputReads, 2);
}

}  // namespace
