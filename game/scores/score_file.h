// The main edition's local score file "scores.txt": the table as "name score" lines, every byte
// substituted and followed by one check byte.
#pragma once

extern const char* const ScoreFileName;  // relative to the program's folder

// Nothing is written, and nothing reported, when the file cannot be replaced.
void SaveScoreFile();

// A missing, empty, over-long (above 512 bytes) or damaged file leaves the table unchanged.
void LoadScoreFile();
