// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// libFuzzer target for the three record readers, one target for all so that
// one run a minute covers them. The first byte chooses the reader (the
// detector, SGF, .psq, the move list) and what the caller knows (the rule
// for a file that names none, the size of a move list, the game of an SGF
// collection); the other bytes are the input. After each read the target
// checks what must hold whatever arrives, and aborts on the first breach:
// - a fault names an error, a line within the input and a move within the
//   board's cells;
// - a record has a size Tavrin plays, no more moves than cells, and passes
//   CheckRecord again unchanged;
// - written as SGF it reads back the same record, written as a .psq file
//   and (when it has moves) as a move list it gives back the same moves.
// Crashes, leaks, hangs and memory beyond the limit are libFuzzer's and the
// sanitizers' to find.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "record/format.h"
#include "record/move_list.h"
#include "record/psq.h"
#include "record/record.h"
#include "record/sgf.h"

namespace {

using namespace tavrin;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "record_fuzz: %s\n", what);
  std::abort();
}

bool SameCells(const TRecord& a, const TRecord& b) {
  return a.Size == b.Size && std::equal(a.Moves.begin(), a.Moves.end(), b.Moves.begin(), b.Moves.end(),
                                        [](const TRecordMove& x, const TRecordMove& y) { return x.Cell == y.Cell; });
}

void CheckRoundTrips(const TRecord& record) {
  TReadOptions same;
  same.Rule = record.Rule;
  same.Size = record.Size;
  const TReadResult sgf = ReadSgf(WriteSgf(record), same);
  if (!sgf.Ok()) Fail("the SGF written does not read");
  if (!(sgf.Record == record)) Fail("the SGF written reads as another record");
  // A game without moves is an empty list, which is no input.
  const TReadResult list = ReadMoveList(WriteMoveList(record), same);
  if (!record.Moves.empty() && (!list.Ok() || !SameCells(list.Record, record)))
    Fail("the move list written reads as other moves");
  // A .psq file of 20 lines is freestyle whatever the record's rule was.
  if (record.Size != BoardSize || record.Rule == TRule::Freestyle) {
    const TReadResult psq = ReadPsq(WritePsq(record), same);
    if (!psq.Ok() || !SameCells(psq.Record, record) || psq.Record.Rule != record.Rule)
      Fail("the .psq file written reads as other moves");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  TReadOptions options;
  constexpr std::optional<TRule> Rules[] = {std::nullopt, TRule::Freestyle, TRule::Standard, TRule::Renju};
  options.Rule = Rules[(choice >> 2) & 3];
  options.Size = MinBoardSize + (choice >> 4) % (MaxBoardSize - MinBoardSize + 1);
  options.Game = choice >> 7;
  TReadResult read;
  switch (choice & 3) {
    case 0: read = ReadRecord(input, options); break;
    case 1: read = ReadSgf(input, options); break;
    case 2: read = ReadPsq(input, options); break;
    default: read = ReadMoveList(input, options); break;
  }

  if (!read.Ok()) {
    const TRecordFault& fault = read.Fault;
    const long lines = std::count(input.begin(), input.end(), '\n') + 1;
    if (fault.Line < 0 || fault.Line > lines) Fail("a fault's line beyond the input");
    if (fault.Move < 0 || fault.Move > MaxBoardSize * MaxBoardSize + 1) Fail("a fault's move beyond the cells");
    return 0;
  }
  const TRecord& record = read.Record;
  if (!IsBoardSize(record.Size)) Fail("a record of a size Tavrin does not play");
  if (record.Moves.size() > static_cast<std::size_t>(record.Size * record.Size)) Fail("more moves than cells");
  TRecord again = record;
  if (CheckRecord(again).Error != TRecordError::None || !(again == record)) Fail("a record read fails its check");
  CheckRoundTrips(record);
  return 0;
}
