// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Cuts a byte stream into lines while keeping at most a fixed number of bytes
// of any one line, so that whatever arrives, memory stays bounded. A line
// that passes the limit is reported as too long as soon as it does, once,
// and the rest of it is skipped to its line end: a flood without a line end
// is found at once, not when it stops.
//
// The caller pulls: Take some bytes, then Next for the line they finished,
// and repeat with what Take left. The reader is never inside a call of the
// caller's, so the caller may replace it between two lines.
//
//   for (std::string_view rest = chunk; !rest.empty();) {
//     rest = reader.Take(rest);
//     if (const std::optional<TLine> line = reader.Next()) Handle(*line);
//   }
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/protocol.h"

namespace tavrin::protocol {

struct TLine {
  // The line without its line end ('\n' or "\r\n"); for a line that is too
  // long, its first bytes up to the limit.
  std::string Text;
  bool TooLong = false;
};

class TLineReader {
 public:
  // Lines of up to `maxLength` bytes, without their line end, are kept.
  explicit TLineReader(std::size_t maxLength = MaxLineBytes) : maxLength_(maxLength) {}

  // Reads `bytes` up to the end of the first line that ends in them (or up
  // to where a line passes the limit) and returns the bytes after it, not
  // read yet. Takes nothing while a finished line waits for Next.
  std::string_view Take(std::string_view bytes);
  // Ends the stream: an unfinished last line becomes a line.
  void Finish();
  // The line finished by Take or Finish, once; nothing when none is.
  std::optional<TLine> Next();

 private:
  void Finished(bool tooLong);

  std::size_t maxLength_;
  std::string line_;       // the kept part of the current line
  bool skipping_ = false;  // the current line was too long: read to its end
  std::optional<TLine> ready_;
};

}  // namespace tavrin::protocol
