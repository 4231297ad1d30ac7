// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "protocol/line_reader.h"

#include <utility>

namespace tavrin::protocol {

// Gathers bytes in line_ until a '\n' or the limit, then moves the result to ready_ and stops, so
// one Take finishes at most one line. While skipping_ is set, bytes are dropped up to the next
// '\n'. Finish turns what is left into a last line.
std::string_view TLineReader::Take(std::string_view bytes) {
  while (!ready_ && !bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const bool ends = end != std::string_view::npos;
    const std::string_view piece = bytes.substr(0, end);
    bytes.remove_prefix(ends ? end + 1 : bytes.size());
    if (skipping_) {
      skipping_ = !ends;
      continue;
    }
    // One byte over the limit is kept for the '\r' of a "\r\n" line end.
    const std::size_t room = maxLength_ + 1 - line_.size();
    const bool over = piece.size() > room;
    line_.append(piece.substr(0, room));
    if (ends) {
      if (!line_.empty() && line_.back() == '\r') line_.pop_back();
      Finished(over || line_.size() > maxLength_);
    } else if (over || (line_.size() == maxLength_ + 1 && line_.back() != '\r')) {
      // With a limit of 4, "abcd\r" still waits for a '\n', while "abcde" is refused here.
      skipping_ = true;
      Finished(true);
    }
  }
  return bytes;
}

void TLineReader::Finish() {
  if (!ready_ && !skipping_ && !line_.empty()) {
    if (line_.back() == '\r') line_.pop_back();
    Finished(line_.size() > maxLength_);
  }
  skipping_ = false;
}

std::optional<TLine> TLineReader::Next() { return std::exchange(ready_, std::nullopt); }

void TLineReader::Finished(bool tooLong) {
  // line_ holds at least maxLength_ bytes here, so this never pads.
  if (tooLong) line_.resize(maxLength_);
  ready_ = TLine{std::move(line_), tooLong};
  // The room computed in Take relies on an empty line_.
  line_ = std::string();
}

}  // namespace tavrin::protocol
