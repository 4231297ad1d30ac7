// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/record.h"

#include <algorithm>

#include "record/text.h"

namespace tavrin {

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view Mark = "\xEF\xBB\xBF";
  if (bytes.substr(0, Mark.size()) == Mark) bytes.remove_prefix(Mark.size());
  return bytes;
}

TRecordFault ScreenInput(std::string_view bytes) {
  if (bytes.size() > MaxRecordBytes) return {TRecordError::TooLarge};
  if (std::all_of(bytes.begin(), bytes.end(), record_text::IsBlank)) return {TRecordError::Empty};
  return {};
}

BoardGrid BoardOf(const TRecord& record, std::size_t moves) {
  BoardGrid board{};
  moves = std::min(moves, record.Moves.size());
  for (std::size_t i = 0; i < moves; ++i) {
    const Point cell = record.Moves[i].Cell;
    if (OnBoardOfSize(cell, record.Size)) board[cell.X][cell.Y] = ColourOfMove(i);
  }
  return board;
}

TRecordFault CheckRecord(TRecord& record) {
  if (!IsBoardSize(record.Size)) return {TRecordError::BadSize};
  const std::size_t cells = static_cast<std::size_t>(record.Size) * static_cast<std::size_t>(record.Size);
  if (record.Moves.size() > cells) return {TRecordError::TooManyMoves, 0, static_cast<int>(cells) + 1};
  // A reason without a result is none.
  if (record.Result.Winner == TWinner::Unknown) record.Result = {};
  if (record.Result.Reason != TEndReason::Forbidden) record.Result.Forbidden = TForbidden::None;

  BoardGrid board{};
  std::optional<TRecordResult> end;  // what the stones say, once they end the game
  int endMove = 0;
  for (std::size_t i = 0; i < record.Moves.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const Point cell = record.Moves[i].Cell;
    const CellCode colour = ColourOfMove(i);
    if (!OnBoardOfSize(cell, record.Size)) return {TRecordError::OffBoard, 0, number};
    if (board[cell.X][cell.Y] != CellEmpty) return {TRecordError::Taken, 0, number};
    if (end) return {TRecordError::AfterEnd, 0, number};
    if (record.Rule) {
      const TMoveOutcome outcome = JudgeMove(board, record.Size, *record.Rule, cell, colour);
      if (outcome.Result == TMoveResult::Win) {
        end = TRecordResult{colour == CellBlack ? TWinner::Black : TWinner::White, TEndReason::Five};
        endMove = number;
      } else if (outcome.Result == TMoveResult::Forbidden) {
        // Black's forbidden stone stays on the board as the game's last
        // move: the game ends there and white wins.
        if (i + 1 != record.Moves.size()) return {TRecordError::ForbiddenMove, 0, number};
        end = TRecordResult{TWinner::White, TEndReason::Forbidden, outcome.Forbidden};
        endMove = number;
      }
    }
    board[cell.X][cell.Y] = colour;
  }
  if (!record.Rule) return {};
  if (!end && !HasEmptyCellOfSize(board, record.Size)) {
    end = TRecordResult{TWinner::Draw, TEndReason::FullBoard};
    endMove = static_cast<int>(record.Moves.size());
  }

  TRecordResult& stated = record.Result;
  if (end) {
    if (stated.Winner != TWinner::Unknown && stated.Winner != end->Winner)
      return {TRecordError::ResultMismatch, 0, endMove};
    stated = *end;
    return {};
  }
  // A five the stones do not hold. A forbidden move may be stated without
  // its stone (tournament managers end the game before placing it), but
  // only as black's loss.
  if (stated.Reason == TEndReason::Five || stated.Reason == TEndReason::FullBoard ||
      (stated.Reason == TEndReason::Forbidden && stated.Winner != TWinner::White))
    return {TRecordError::ResultMismatch};
  return {};
}

}  // namespace tavrin
