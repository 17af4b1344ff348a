// The ring of fourteen spiral sprites that turns around the player: flying in and shrinking onto it
// when a stage starts, growing out from it when a stage ends.
#pragma once

// Inwards reads IntroTimer and makes the player visible once the ring reaches it; outwards reads
// StageEndTimer. Nothing is drawn without a player.
void DrawSpiral(bool inwards);
