// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Cuts a byte stream into lines while keeping at most a fixed number of bytes
// of any one line, so that whatever arrives, memory stays bounded. A line
// longer than the limit is skipped to its end and reported once as too long.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavrin {

class TLineSplitter {
 public:
  // Gets each line without its line end ('\n' or "\r\n"), or an empty view
  // with `tooLong` set for a line that was skipped. Returning false stops
  // the splitter: no further line is delivered.
  using LineHandler = std::function<bool(std::string_view line, bool tooLong)>;

  // Lines of up to `maxLength` bytes, without their line end, are kept.
  explicit TLineSplitter(std::size_t maxLength) : maxLength_(maxLength) {}

  // Takes the next bytes of the stream. Returns false once a handler
  // returned false, now or before.
  bool Feed(std::string_view bytes, const LineHandler& onLine);
  // Ends the stream: an unfinished last line is delivered as a line.
  bool Finish(const LineHandler& onLine);

 private:
  bool Deliver(const LineHandler& onLine);

  std::size_t maxLength_;
  std::string line_;      // the kept part of the current line
  bool tooLong_ = false;  // the current line has passed the limit
  bool stopped_ = false;
};

}  // namespace tavrin
