// The main edition's road to the online score service: the fixed host, the fetch at start-up and the
// submit of a new best score, over the engine's web download, falling back to the local score file.
#pragma once

#include <cstdint>

// A host under the reserved test domain: no one else's service is ever contacted.
extern const char* const ScoreServiceHost;

// Fills the score table from the service and saves it locally, or reads the local score file when the
// machine is offline, the download fails, or the reply is an error page, cut off or no score table.
void FetchOnlineScores();
