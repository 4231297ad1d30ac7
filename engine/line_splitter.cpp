// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "engine/line_splitter.h"

namespace tavrin {

bool TLineSplitter::Feed(std::string_view bytes, const LineHandler& onLine) {
  while (!stopped_ && !bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    // One byte over the limit is kept for the '\r' of a "\r\n" line end.
    if (!tooLong_) {
      // With a limit of 5, "hello\r" still fits at 6 bytes; a seventh byte drops the whole line.
      if (line_.size() + piece.size() > maxLength_ + 1) {
        tooLong_ = true;
        line_.clear();
        line_.shrink_to_fit();
      } else {
        line_.append(piece);
      }
    }
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
    if (!Deliver(onLine)) stopped_ = true;
  }
  return !stopped_;
}

bool TLineSplitter::Finish(const LineHandler& onLine) {
  if (stopped_) return false;
  // A skipped line leaves line_ empty, so tooLong_ is tested too; a stream ending in '\n' adds no
  // empty line.
  if ((tooLong_ || !line_.empty()) && !Deliver(onLine)) stopped_ = true;
  return !stopped_;
}

bool TLineSplitter::Deliver(const LineHandler& onLine) {
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  // A line one byte over the limit with no '\r' to drop gets through Feed and is caught here.
  const bool tooLong = tooLong_ || line_.size() > maxLength_;
  const bool goOn = tooLong ? onLine({}, true) : onLine(line_, false);
  // The handler's view points into line_, so it must not be used after the handler returns.
  line_.clear();
  if (tooLong) line_.shrink_to_fit();
  tooLong_ = false;
  return goOn;
}

}  // namespace tavrin
