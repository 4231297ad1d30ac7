// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/format.h"

#include "record/move_list.h"
#include "record/psq.h"
#include "record/sgf.h"
#include "record/text.h"

namespace tavrin {

namespace {

// Tells which record format some bytes hold and hands them to that format's reader, or hands a
// record to the chosen writer. Detection looks past a byte order mark and leading blanks, but the
// readers get the bytes untouched, so the lines they count for faults stay those of the input.
std::string_view Content(std::string_view bytes) {
  bytes = WithoutByteOrderMark(bytes);
  while (!bytes.empty() && record_text::IsBlank(bytes.front())) bytes.remove_prefix(1);
  return bytes;
}

}  // namespace

TRecordFormat DetectFormat(std::string_view bytes) {
  const std::string_view content = Content(bytes);
  if (content.empty()) return TRecordFormat::Unknown;
  if (content.front() == '(') return TRecordFormat::Sgf;
  // Tested before the move list: "Piskvorky 20x20" alone has only letters, digits and blanks, so
  // LooksLikeMoveList would accept it too.
  if (content.substr(0, 9) == "Piskvorky") return TRecordFormat::Psq;
  if (LooksLikeMoveList(content)) return TRecordFormat::MoveList;
  return TRecordFormat::Unknown;
}

TReadResult ReadRecord(std::string_view bytes, const TReadOptions& options) {
  TReadResult read;
  // Screening comes before detection, which would call an empty input Unknown and so report
  // NotARecord instead of Empty.
  if (read.Fault = ScreenInput(WithoutByteOrderMark(bytes)); !read.Ok()) return read;
  switch (DetectFormat(bytes)) {
    case TRecordFormat::Sgf: return ReadSgf(bytes, options);
    case TRecordFormat::Psq: return ReadPsq(bytes, options);
    case TRecordFormat::MoveList: return ReadMoveList(bytes, options);
    case TRecordFormat::Unknown: break;
  }
  read.Fault = {TRecordError::NotARecord, 1};
  return read;
}

std::string WriteRecord(const TRecord& record, TRecordFormat format) {
  switch (format) {
    case TRecordFormat::Sgf: return WriteSgf(record);
    case TRecordFormat::Psq: return WritePsq(record);
    case TRecordFormat::MoveList: return WriteMoveList(record);
    case TRecordFormat::Unknown: break;
  }
  return {};
}

}  // namespace tavrin
