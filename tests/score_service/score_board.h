// The stand-in score service's table: the rows it answers a fetch with, best first, and the submits
// it has accepted, decoded with the game's own codec.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct ServiceRow {
  std::string name;
  int32_t score;
  bool operator==(const ServiceRow& other) const {
    return name == other.name && score == other.score;
  }
};

class ScoreBoard {
 public:
  explicit ScoreBoard(std::vector<ServiceRow> rows = {});

  // Answer every fetch with this plain text instead of the table (for malformed-reply tests).
  void SetPlainReply(std::string plain) { plainReply_ = std::move(plain); }

  // The fetch reply in transport form.
  std::string FetchReply() const;

  // Decodes a submit message and puts its row into the table; nullopt for a message that does not
  // decode (wrong check character, no '@', no number).
  std::optional<ServiceRow> Submit(const std::string& message);

  std::vector<ServiceRow> Rows() const;
  std::vector<ServiceRow> Submitted() const;

 private:
  mutable std::mutex mutex_;
  std::vector<ServiceRow> rows_;
  std::vector<ServiceRow> submitted_;
  std::optional<std::string> plainReply_;
};

// The plain reply of a table: the count, then " name score" for each row.
std::string PlainReplyOf(const std::vector<ServiceRow>& rows);
