// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/move_list.h"

#include <cstddef>

#include "game/cell_name.h"
#include "record/text.h"

namespace tavrin {

namespace {

// Reads cell names, run together or spaced apart, into a record and writes a record's moves back
// as names. ReadMoveList starts a new name at each letter and notes the line of each move, because
// CheckRecord knows moves only by number. LooksLikeMoveList tests the characters alone, so text it
// accepts can still fail to read.
bool IsSeparator(char c) { return record_text::IsBlank(c) || c == ','; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The first character that is no separator must be a letter; text of separators alone gives false.
// "hello" passes here, and ReadMoveList then refuses it as Syntax.
bool LooksLikeMoveList(std::string_view text) {
  bool first = true;
  for (const char c : text) {
    if (IsSeparator(c)) continue;
    if (first && !IsLetter(c)) return false;
    first = false;
    if (!IsLetter(c) && !IsDigit(c)) return false;
  }
  return !first;
}

TReadResult ReadMoveList(std::string_view text, const TReadOptions& options) {
  TReadResult read;
  text = WithoutByteOrderMark(text);
  if (read.Fault = ScreenInput(text); !read.Ok()) return read;
  read.Games = 1;
  TRecord& record = read.Record;
  record.Size = options.Size;
  record.Rule = options.Rule;
  if (!IsBoardSize(record.Size)) {
    read.Fault = {TRecordError::BadSize};
    return read;
  }
  std::vector<int> lines;  // each move's line, for the faults CheckRecord finds
  int line = 1;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (IsSeparator(c)) {
      if (c == '\n') ++line;
      ++at;
      continue;
    }
    const int number = static_cast<int>(record.Moves.size()) + 1;
    // A letter and the digits after it: one cell's name.
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::string_view name = text.substr(at, end - at);
    if (!IsLetter(c) || name.size() == 1) {
      read.Fault = {TRecordError::Syntax, line, number};
      return read;
    }
    const std::optional<Point> cell = CellOfName(name, record.Size);
    if (!cell) {
      // A name of a cell of some board, though not of this one, is off it.
      const bool somewhere = name.size() <= 3 && name[1] != '0';
      // On a board too small for it "t20" is OffBoard, while "h100" or "h0" is BadMove.
      read.Fault = {somewhere ? TRecordError::OffBoard : TRecordError::BadMove, line, number};
      return read;
    }
    // Bounds the list by the largest board; on a smaller one CheckRecord finds the excess.
    if (record.Moves.size() >= static_cast<std::size_t>(MaxBoardSize * MaxBoardSize)) {
      read.Fault = {TRecordError::TooManyMoves, line, number};
      return read;
    }
    record.Moves.push_back({*cell, {}});
    lines.push_back(line);
    at = end;
  }
  read.Fault = CheckRecord(record);
  // A fault on move 3 takes lines[2]. Move 0 names no move, so the fault's line stays as
  // CheckRecord left it.
  if (!read.Ok() && read.Fault.Move > 0 && read.Fault.Move <= static_cast<int>(lines.size()))
    read.Fault.Line = lines[static_cast<std::size_t>(read.Fault.Move) - 1];
  return read;
}

std::string WriteMoveList(const TRecord& record) {
  std::string text;
  for (const TRecordMove& move : record.Moves) {
    if (!text.empty()) text += ' ';
    text += NameOfCell(move.Cell, record.Size);
  }
  return text;
}

}  // namespace tavrin
