// Fetch and submit over KWebDownload. Reply bytes only ever reach the decoder, never a format or a path.
#include "main_edition/online/online_score_service.h"

#include <cstdio>
#include <memory>

#include "engine/web/web_download.h"
#include "game/core/main_edition_ops.h"
#include "game/online/online_scores.h"
#include "game/scores/score_codec.h"
#include "game/scores/score_file.h"

const char* const ScoreServiceHost = "scores.quarvel.test";

namespace {
constexpr size_t AddressSize = 400;

void FormatScriptAddress(char* address, size_t size, const char* query) {
  std::snprintf(address, size, "http://%s%s%s", ScoreServiceHost, ScoreScriptPath, query);
}
}  // namespace

void FetchOnlineScores() {
  char address[AddressSize] = {};
  FormatScriptAddress(address, sizeof address, "");
  auto download = std::make_unique<KWebDownload>();
  const char* reply = download->FetchIfOnline(address, 1);
  // An error page, a reply cut off or one that is no table would wipe the saved table: only a whole
  // answer that reads as a table replaces it.
  bool read = reply != nullptr && download->IsWholeReply() && ReadScoreReply(reply, download->GetDataSize());
  download.reset();
  if (read) SaveScoreFile();
  else LoadScoreFile();
}

void SubmitOnlineScore(const char* name, int32_t score) {
  char message[AddressSize] = {};
  char query[AddressSize] = {};
  char address[AddressSize] = {};
  if (BuildScoreMessage(name, score, message, sizeof message)) {
    std::snprintf(query, sizeof query, "?msg=%s", message);
    FormatScriptAddress(address, sizeof address, query);
    KWebDownload download;
    download.FetchIfOnline(address, 1);  // the reply and any failure are ignored
  }
  SaveScoreFile();
}
