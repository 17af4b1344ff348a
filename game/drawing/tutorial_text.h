// The tutorial lines of the first two stages, in the three languages.
#pragma once

// Draws the current stage's tutorial line, if it has one; the caller checks HelpTextsOn.
void DrawTutorialText();
