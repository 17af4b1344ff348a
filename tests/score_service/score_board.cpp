// The stand-in service's table, its fetch reply and its decoding of submit messages.
#include "tests/score_service/score_board.h"

#include <algorithm>

#include "game/scores/score_codec.h"

namespace {
// The table never keeps more than this many rows, because Submit trims it after each insert.
constexpr size_t ServiceRowLimit = 7;
}

ScoreBoard::ScoreBoard(std::vector<ServiceRow> rows) : rows_(std::move(rows)) {}

// For example, the rows ANNA 900 and BOB 100 give "2 ANNA 900 BOB 100", and an empty table gives
// "0".
std::string PlainReplyOf(const std::vector<ServiceRow>& rows) {
  std::string plain = std::to_string(rows.size());
  for (const ServiceRow& row : rows) plain += " " + row.name + " " + std::to_string(row.score);
  return plain;
}

std::string ScoreBoard::FetchReply() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string plain = plainReply_ ? *plainReply_ : PlainReplyOf(rows_);
  // The output buffer is two bytes longer than the plain text. It is then cut to the length
  // EncodeScoreReply returns.
  std::string reply(plain.size() + 2, '\0');
  reply.resize(EncodeScoreReply(plain.data(), plain.size(), reply.data(), reply.size()));
  return reply;
}

std::optional<ServiceRow> ScoreBoard::Submit(const std::string& message) {
  char name[ScoreMessageTextSize];
  int32_t score = 0;
  // The message is decoded before the lock is taken, so a refused message never touches either
  // list.
  if (!DecodeScoreMessage(message.c_str(), name, sizeof name, score)) return std::nullopt;
  ServiceRow row{name, score};
  std::lock_guard<std::mutex> lock(mutex_);
  submitted_.push_back(row);
  // The row goes before the first row with a strictly lower score, so it lands after any equal
  // scores. For example, adding 500 to 900, 100 gives 900, 500, 100. An eighth row is then cut
  // off, but it stays in submitted_.
  auto place = std::find_if(rows_.begin(), rows_.end(),
                            [&](const ServiceRow& other) { return other.score < score; });
  rows_.insert(place, row);
  if (rows_.size() > ServiceRowLimit) rows_.resize(ServiceRowLimit);
  return row;
}

std::vector<ServiceRow> ScoreBoard::Rows() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rows_;
}

std::vector<ServiceRow> ScoreBoard::Submitted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return submitted_;
}
