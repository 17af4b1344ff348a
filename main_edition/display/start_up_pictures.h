// The main edition's start-up pictures: loaded once before the first screen, deleted at shut-down.
#pragma once

// RestoreSurfaces, reporting its failure.
bool LoadSurfaces();

// The episode pictures, "pres.bmp" and "sprites.bmp"; false (after its box) when either of the last two
// cannot be loaded.
bool RestoreSurfaces();

// Where an edition that reloads pictures during play puts the current screen back; the main edition
// loads them only before the first screen exists, so there is nothing to put back.
void OnSurfacesRestored();

// Deletes the game's picture globals and clears them.
void DeleteAllPictures();
