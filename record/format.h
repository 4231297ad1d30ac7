// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The three record formats side by side: which one some bytes are (a file
// or the clipboard), and reading or writing any of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "record/record.h"

namespace tavrin {

enum class TRecordFormat : std::uint8_t { Unknown, Sgf, Psq, MoveList };

// From the bytes alone, past a UTF-8 byte order mark and blanks: SGF opens
// with '(', a .psq file with its "Piskvorky" header, a move list has only
// cell names, blanks and commas. Anything else is Unknown.
TRecordFormat DetectFormat(std::string_view bytes);

// Reads bytes of the format DetectFormat finds (NotARecord for Unknown).
TReadResult ReadRecord(std::string_view bytes, const TReadOptions& options = {});

// Writes a record CheckRecord passed in `format` (empty for Unknown).
std::string WriteRecord(const TRecord& record, TRecordFormat format);

}  // namespace tavrin
