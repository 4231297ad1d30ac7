// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/GameRecord.h"

#include <utility>

namespace tavrin {

// Turns a match into a record, and a record into the plan a match is laid out from. The opener
// becomes the record's black whatever its colour on the board, so a white opening survives only
// through the comment that PlanOfRecord looks for.
TRecord RecordOfGame(const TMatch& match, const TRecordPlayer& computer, std::string date) {
  TRecord record;
  record.Rule = match.Rules().Rule;
  record.Size = match.Rules().Size;
  const TMoveHistory& history = match.History();
  // Moves in the history beyond Played() are left out.
  for (std::size_t i = 0; i < history.Played(); ++i) record.Moves.push_back({history.Moves()[i].Cell, {}});
  const TRecordPlayer person{TPlayerKind::Person, {}};
  if (match.Automatic()) {
    record.Black = record.White = computer;
  } else {
    const bool humanOpened = match.HumanSide() == match.FirstSide();
    record.Black = humanOpened ? person : computer;
    record.White = humanOpened ? computer : person;
  }
  record.Date = std::move(date);
  CheckRecord(record);
  return record;
}

TLoadPlan PlanOfRecord(const TRecord& record, bool kept) {
  TLoadPlan plan;
  plan.Rules = {record.Rule.value_or(TRule::Freestyle), record.Size};
  for (const TRecordMove& move : record.Moves) plan.Moves.push_back(move.Cell);
  if (!kept) return plan;
  const bool blackPerson = record.Black.Kind == TPlayerKind::Person;
  const bool whitePerson = record.White.Kind == TPlayerKind::Person;
  // Two persons or two computers leave no single human side to restore.
  if (blackPerson == whitePerson) return plan;
  if (record.Comment == WhiteOpenedComment) plan.First = CellWhite;
  const CellCode second = plan.First == CellBlack ? CellWhite : CellBlack;
  // The record's black is the opener: with First white, a person recorded as black gets white.
  plan.Human = blackPerson ? plan.First : second;
  return plan;
}

}  // namespace tavrin
