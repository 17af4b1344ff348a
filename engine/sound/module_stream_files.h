// How the sound players reach module files: DUMB's file layer over the layer's fopen (Windows paths,
// either separator, names matched without regard to case), and the loader chain IT, XM, S3M, MOD.
#pragma once

struct DUH;

// The first of the IT, XM, S3M and MOD loaders that accepts the file, read through CrtFopen, without
// the run through the song (a load takes time in proportion to the bytes only); none when
// no loader does, for headers that would make DUMB divide by a zero tempo, and for sizes that reach
// past the end of the file.
DUH* LoadModuleFile(const char* path);
