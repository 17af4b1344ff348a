// The sound library refuses an XM whose sizes reach past the end of its bytes before DUMB sees it: the
// classic edition then has no music, as for a missing module.
#include <bass.h>

#include "tests/platform/layer_fixture.h"
#include "tests/support/peak_memory.h"
#include "tests/support/small_xm.h"

namespace {

class BassModuleBoundsTest : public LayerTest {
 protected:
  void TearDown() override {
    BASS_Free();
    LayerTest::TearDown();
  }
};

TEST_F(BassModuleBoundsTest, AnXmWhoseSampleRunsPastTheEndIsNoMusicAndTakesNoMemory) {
  ASSERT_TRUE(BASS_Init(-1, 44100, 4, nullptr));
  SmallXm xm = XmWithOneSample();
  EXPECT_NE(BASS_MusicLoad(TRUE, xm.bytes.data(), 0, DWORD(xm.bytes.size()), BASS_MUSIC_LOOP), 0u);
  // DUMB would take and fill what the length asks before it found the end.
  const long before = PeakResidentKilobytes();
  PutXmField(xm.bytes, xm.sampleLength, 64u << 20, 4);
  EXPECT_EQ(BASS_MusicLoad(TRUE, xm.bytes.data(), 0, DWORD(xm.bytes.size()), BASS_MUSIC_LOOP), 0u);
  ASSERT_GE(before, 0);
  EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024);
}

}  // namespace
