// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/sgf.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "record/text.h"

namespace tavrin {

namespace {

using record_text::IsBlank;
using record_text::Trim;
using record_text::WholeNumber;

// The player kinds in the private properties BK and WK, which other
// readers skip.
constexpr std::array<std::pair<TPlayerKind, std::string_view>, 3> KindNames = {{
    {TPlayerKind::Person, "person"},
    {TPlayerKind::Level, "level"},
    {TPlayerKind::Engine, "engine"},
}};

// Bytes outside A to Z pass through unchanged, so UTF-8 text is not damaged and the result does
// not hang on the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// A value that reads as a whole number is settled by RuleOfCode alone; words are tried after that,
// in lower case. "gomoku" is caught here as a second name for freestyle. No rule found comes back
// as nothing, which Property turns into BadRule.
std::optional<TRule> RuleOfSgf(std::string_view value) {
  value = Trim(value);
  if (const std::optional<int> code = WholeNumber(value)) return RuleOfCode(*code);
  const std::string word = Lower(value);
  if (word == "gomoku") return TRule::Freestyle;
  return RuleOfName(word);
}

// RE: B+… and W+… (R resignation; T time and F forfeit, both faults), 0 or
// Draw; anything else leaves the result open.
TRecordResult ResultOfSgf(std::string_view value) {
  const std::string text = Lower(Trim(value));
  if (text == "0" || text == "draw" || text == "d" || text == "jigo") return {TWinner::Draw};
  // The size test comes first because it makes text[0], text[1] and substr(2) valid. "B+" alone
  // passes, with an empty rest: a winner without a reason.
  if (text.size() < 2 || text[1] != '+' || (text[0] != 'b' && text[0] != 'w')) return {};
  TRecordResult result{text[0] == 'b' ? TWinner::Black : TWinner::White};
  // A rest that matches neither list, such as the 3.5 of "B+3.5", keeps the winner and leaves the
  // reason Unknown.
  const std::string how = text.substr(2);
  if (how == "r" || how == "resign") result.Reason = TEndReason::Resignation;
  if (how == "t" || how == "time" || how == "f" || how == "forfeit") result.Reason = TEndReason::Fault;
  return result;
}

// TE, the end in words as tournament managers write it ("Black win by five
// connection", "Black play forbidden move - double three", "White win by
// opponent crash"), refines the reason.
void ReadReason(std::string_view value, TRecordResult& result) {
  // The first phrase that matches decides, and "board" comes last as the loosest. Text that
  // matches nothing leaves the result as it was, and Winner is read here but not changed.
  const std::string text = Lower(value);
  if (Contains(text, "forbidden")) {
    result.Reason = TEndReason::Forbidden;
    result.Forbidden = Contains(text, "double three") ? TForbidden::DoubleThree
                       : Contains(text, "double four") ? TForbidden::DoubleFour
                       : Contains(text, "overline")    ? TForbidden::Overline
                                                       : TForbidden::None;
  } else if (Contains(text, "five")) {
    result.Reason = TEndReason::Five;
  } else if (Contains(text, "resign") || (Contains(text, "adjudication") && result.Winner != TWinner::Draw)) {
    result.Reason = TEndReason::Resignation;
  } else if (Contains(text, "illegal") || Contains(text, "crash") || Contains(text, "time") ||
             Contains(text, "fault")) {
    result.Reason = TEndReason::Fault;
  } else if (Contains(text, "board")) {
    result.Reason = TEndReason::FullBoard;
  }
}

// Reads one game tree's main line from an SGF text, or skips a tree. The
// scan never recurses, so that no nesting of variations runs out of stack;
// it keeps the line number for faults.
class TSgfScanner {
 public:
  // The scanner keeps a view, so the text must outlive it.
  explicit TSgfScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  // The line of each move read, for the faults CheckRecord finds.
  const std::vector<int>& MoveLines() const { return moveLines_; }
  // Needs !AtEnd(): there is no bounds check here, which is why the loops below test the end
  // first.
  char Peek() const { return text_[at_]; }
  int Line() const { return line_; }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) Advance();
  }

  // The game tree at '(' for `record`; on a fault the fault.
  TRecordFault ReadTree(TRecord& record, bool& dropped) {
    // The first loop follows the main line down to the first ')'; the second runs on to the tree's
    // own ')'. For "(;B[hh](;W[hg])(;W[ih]))" depth goes 1, 2 at the first variation and 1 at its
    // end, where reading stops. The second variation then sets dropped and takes depth to 2 and
    // back to 1, and the last ')' brings it to 0.
    Advance();  // '('
    int depth = 1;
    bool anyNode = false;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return {TRecordError::Truncated, line_};
      const char c = Peek();
      if (c == ';') {
        Advance();
        anyNode = true;
        if (TRecordFault fault = ReadNode(record); fault.Error != TRecordError::None) return fault;
      } else if (c == '(' && anyNode) {
        // Only the first variation of a node is reached here: the others
        // follow the first one's ')' and are skipped below. A game tree
        // opens with a node.
        Advance();
        ++depth;
        SkipBlanks();
        if (AtEnd()) return {TRecordError::Truncated, line_};
        // The ';' is checked but left in place, since the next turn of the loop consumes it and
        // reads the node.
        if (Peek() != ';') return {TRecordError::Syntax, line_};
      } else if (c == ')' && anyNode) {
        Advance();
        --depth;
        break;
      } else {
        return {TRecordError::Syntax, line_};
      }
    }
    // Without variations depth is 0 by now and nothing is skipped. The moves passed over here do
    // not reach the record.
    while (depth > 0) {
      SkipBlanks();
      if (AtEnd()) return {TRecordError::Truncated, line_};
      if (Peek() == '[') {
        // Values are stepped over whole, since a parenthesis inside a comment must not change
        // depth.
        if (!SkipValue()) return {TRecordError::Truncated, line_};
        continue;
      }
      if (Peek() == '(') {
        dropped = true;
        ++depth;
      } else if (Peek() == ')') {
        --depth;
      }
      Advance();
    }
    return {};
  }

  // Skips a game tree at '('; false when the text ends inside it.
  bool SkipTree() {
    // Must start at '('. The test stands at the end of the loop because depth is still 0 before
    // that first parenthesis is counted.
    int depth = 0;
    do {
      if (AtEnd()) return false;
      if (Peek() == '[') {
        if (!SkipValue()) return false;
        continue;
      }
      if (Peek() == '(') ++depth;
      if (Peek() == ')') --depth;
      Advance();
    } while (depth > 0);
    return true;
  }

 private:
  // Every step through the text goes through here, which keeps line_ true. A "\r\n" counts once,
  // by its '\n'. The caller must have checked AtEnd().
  void Advance() {
    if (text_[at_] == '\n') ++line_;
    ++at_;
  }

  // A value at '[', its escapes undone: "\x" is x, a backslash before a line
  // break removes both. False when the text ends inside it.
  bool ReadValue(std::string& value) {
    // ReadNode passes the same string for value after value, so what the last one left has to go.
    value.clear();
    Advance();  // '['
    while (!AtEnd()) {
      char c = Peek();
      Advance();
      if (c == ']') return true;
      if (c == '\\') {
        // A backslash as the last byte has nothing to escape: the value is cut short.
        if (AtEnd()) return false;
        c = Peek();
        Advance();
        if (c == '\r' && !AtEnd() && Peek() == '\n') {
          Advance();
          continue;
        }
        if (c == '\n' || c == '\r') continue;
      }
      // An escaped character arrives here past the test for ']', so "a\]b]" gives "a]b". Line
      // breaks without a backslash are kept as written.
      value += c;
    }
    return false;
  }

  // Follows the same escape rule as ReadValue without keeping the text: the byte after a backslash
  // is passed over, so "\]" does not close the value.
  bool SkipValue() {
    Advance();  // '['
    while (!AtEnd()) {
      const char c = Peek();
      Advance();
      if (c == ']') return true;
      if (c == '\\' && !AtEnd()) Advance();
    }
    return false;
  }

  // Starts just past the ';' and takes properties until something other than an identifier comes.
  // That character is left for ReadTree, which decides whether it is a new node, a branch, the end
  // or a syntax fault.
  TRecordFault ReadNode(TRecord& record) {
    bool moved = false;
    // Held back until the node ends, because C may stand before the move it belongs to: in
    // ";C[good]B[hh]" the text goes to the move.
    std::optional<std::string> comment;
    std::string value;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return {TRecordError::Truncated, line_};
      // Taken before the values are read, so that a fault in a value running over several lines
      // names the line where the property starts.
      const int identLine = line_;
      // Older files write identifiers with lower-case letters among the
      // upper-case ones (CoPyright); only the upper-case ones count.
      std::string ident;
      while (!AtEnd() && ((Peek() >= 'A' && Peek() <= 'Z') || (Peek() >= 'a' && Peek() <= 'z'))) {
        if (Peek() >= 'A' && Peek() <= 'Z') ident += Peek();
        Advance();
      }
      // A name of lower-case letters alone also ends the node here; the '[' after it is then a
      // syntax fault in ReadTree.
      if (ident.empty()) break;
      SkipBlanks();
      if (AtEnd()) return {TRecordError::Truncated, line_};
      if (Peek() != '[') return {TRecordError::Syntax, line_};
      // One identifier may carry several values, as in AB[aa][bb]; Property is called for each and
      // told which is the first.
      for (bool first = true; !AtEnd() && Peek() == '['; first = false) {
        if (!ReadValue(value)) return {TRecordError::Truncated, identLine};
        const TRecordFault fault = Property(record, ident, value, first, moved, comment, identLine);
        if (fault.Error != TRecordError::None) return fault;
        SkipBlanks();
      }
    }
    if (comment) {
      // When moved is set there is at least one move, so back() is valid. A comment in a node
      // without a move joins the last move before it, or the whole game when none has been played;
      // several are parted by line breaks.
      std::string& into = moved || !record.Moves.empty() ? record.Moves.back().Comment : record.Comment;
      if (!into.empty()) into += '\n';
      into += *comment;
    }
    return {};
  }

  // Moves and setup stones are handled before the test of first, so a second value is not lost
  // there: B[hh][ii] at the start plays black's stone, then fails as OutOfTurn with Move 2. The
  // other properties take their first value, and names not known here are accepted without effect.
  TRecordFault Property(TRecord& record, const std::string& ident, const std::string& value, bool first,
                        bool& moved, std::optional<std::string>& comment, int line) {
    if (ident == "B" || ident == "W") {
      const int number = static_cast<int>(record.Moves.size()) + 1;
      if ((ident == "B") != (ColourOfMove(record.Moves.size()) == CellBlack))
        return {TRecordError::OutOfTurn, line, number};
      // Checks the form alone: "hh" is column 7, row 7, while an empty value is a BadMove. Letters
      // beyond the board pass here and are left to CheckRecord.
      if (value.size() != 2 || value[0] < 'a' || value[0] > 'z' || value[1] < 'a' || value[1] > 'z')
        return {TRecordError::BadMove, line, number};
      // Bounded by the largest board, since SZ may still follow and change the size.
      if (record.Moves.size() >= static_cast<std::size_t>(MaxBoardSize * MaxBoardSize))
        return {TRecordError::TooManyMoves, line, number};
      record.Moves.push_back({{value[0] - 'a', value[1] - 'a'}, {}});
      // Grows in step with record.Moves, so that entry n holds the line of move n + 1; ReadSgf
      // relies on this.
      moveLines_.push_back(line);
      moved = true;
      return {};
    }
    if (ident == "AB" || ident == "AW" || ident == "AE") return {TRecordError::SetupStones, line};
    if (!first) return {};
    if (ident == "C") {
      comment = value;
    } else if (ident == "GM") {
      // Tested where GM is given; a file without it is read as this game.
      if (Trim(value) != "4") return {TRecordError::NotARecord, line};
    } else if (ident == "SZ") {
      // SZ[15] or a square SZ[15:15].
      const std::string_view size = Trim(value);
      const std::size_t colon = size.find(':');
      const std::optional<int> width = WholeNumber(size.substr(0, colon));
      // The second number must equal the first, so 15:19 is a BadSize. The test of width stands
      // first because the later ones need its value.
      if (!width || (colon != std::string_view::npos && WholeNumber(size.substr(colon + 1)) != width) ||
          !IsBoardSize(*width))
        return {TRecordError::BadSize, line};
      record.Size = *width;
    } else if (ident == "RU") {
      const std::optional<TRule> rule = RuleOfSgf(value);
      if (!rule) return {TRecordError::BadRule, line};
      record.Rule = rule;
    } else if (ident == "PB" || ident == "PW") {
      (ident == "PB" ? record.Black : record.White).Name = value;
    } else if (ident == "BK" || ident == "WK") {
      for (const auto& [kind, name] : KindNames)
        if (Lower(Trim(value)) == name) (ident == "BK" ? record.Black : record.White).Kind = kind;
    } else if (ident == "DT") {
      record.Date = value;
    } else if (ident == "RE") {
      const TRecordResult before = record.Result;  // a TE before RE
      record.Result = ResultOfSgf(value);
      // An RE without a reason keeps the one TE gave: "five" in TE and then RE[B+] stays Five.
      // RE[B+R] replaces it.
      if (record.Result.Reason == TEndReason::Unknown) {
        record.Result.Reason = before.Reason;
        record.Result.Forbidden = before.Forbidden;
      }
    } else if (ident == "TE" && record.Moves.empty()) {
      // At the root, the end in words; on a move node TE is a mark.
      ReadReason(value, record.Result);
    }
    return {};
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::vector<int> moveLines_;
};

// Undone by ReadValue: "a]b" is written as "a\]b". Working on bytes is enough in UTF-8, where no
// part of a longer character equals ']' or a backslash.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == ']' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// Unknown has no entry and gives an empty name, so WriteSgf leaves the property out for it.
std::string_view KindName(TPlayerKind kind) {
  for (const auto& [k, name] : KindNames)
    if (k == kind) return name;
  return {};
}

// Anything but Black becomes "White", so the word means something just for a game with a winner.
std::string ColourWord(TWinner winner) { return winner == TWinner::Black ? "Black" : "White"; }

// The end in words for TE, in the phrases ReadReason knows.
std::string ReasonText(const TRecordResult& result) {
  const std::string winner = ColourWord(result.Winner);
  const std::string loser = ColourWord(result.Winner == TWinner::Black ? TWinner::White : TWinner::Black);
  switch (result.Reason) {
    case TEndReason::Unknown: return {};
    case TEndReason::Five: return winner + " win by five connection";
    case TEndReason::Forbidden: {
      // These phrases must stay in step with those ReadReason searches for, or the kind is lost
      // when the file is read back.
      const std::string_view kind = result.Forbidden == TForbidden::DoubleThree  ? " - double three"
                                    : result.Forbidden == TForbidden::DoubleFour ? " - double four"
                                    : result.Forbidden == TForbidden::Overline   ? " - overline"
                                                                                 : "";
      return "Black play forbidden move" + std::string(kind);
    }
    case TEndReason::Resignation: return winner + " win by " + loser + " resignation";
    case TEndReason::Fault: return winner + " win by opponent fault";
    case TEndReason::FullBoard: return "Draw by full board";
  }
  return {};
}

}  // namespace

TReadResult ReadSgf(std::string_view text, const TReadOptions& options) {
  TReadResult read;
  // Done before the screening and the test for '(', both of which need the real start of the text.
  text = WithoutByteOrderMark(text);
  if (read.Fault = ScreenInput(text); !read.Ok()) return read;
  TSgfScanner scanner(text);
  scanner.SkipBlanks();
  if (scanner.AtEnd() || scanner.Peek() != '(') {
    read.Fault = {TRecordError::NotARecord, scanner.Line()};
    return read;
  }
  bool found = false;
  // One tree a turn, with Games as the index of the current one. For Game 1 the first tree is
  // skipped and the second read; later trees are still walked to complete the count. Text after
  // the last tree that does not open with '(' ends the loop without a fault.
  while (!scanner.AtEnd() && scanner.Peek() == '(') {
    if (read.Games == options.Game) {
      read.Record.Size = MinBoardSize;  // the usual board of files that name none
      read.Fault = scanner.ReadTree(read.Record, read.DroppedVariations);
      if (!read.Ok()) return read;
      found = true;
    } else if (!scanner.SkipTree()) {
      // A later game cut short is no game; one before the asked game is.
      if (found) break;
      read.Fault = {TRecordError::Truncated, scanner.Line()};
      return read;
    }
    ++read.Games;
    scanner.SkipBlanks();
  }
  if (!found) {
    read.Fault = {TRecordError::NoSuchGame};
    return read;
  }
  // The file's own rule wins. This has to come before CheckRecord, which without a rule checks no
  // more than the stones' places.
  if (!read.Record.Rule) read.Record.Rule = options.Rule;
  read.Fault = CheckRecord(read.Record);
  const std::vector<int>& lines = scanner.MoveLines();
  // CheckRecord knows the move but not the text, so the line is filled in here: a fault at move 3
  // takes lines[2].
  if (read.Fault.Move > 0 && read.Fault.Move <= static_cast<int>(lines.size()))
    read.Fault.Line = lines[static_cast<std::size_t>(read.Fault.Move) - 1];
  return read;
}

std::string WriteSgf(const TRecord& record) {
  std::string sgf = "(;FF[4]GM[4]CA[UTF-8]AP[Tavrin]SZ[" + std::to_string(record.Size) + "]";
  if (record.Rule) sgf += "RU[" + std::to_string(RuleCode(*record.Rule)) + "]";
  const auto property = [&](std::string_view ident, std::string_view value) {
    sgf.append(ident).append("[").append(Escaped(value)).append("]");
  };
  // An empty name and an unknown kind are left out; reading the file back gives those same
  // defaults.
  const auto player = [&](std::string_view name, std::string_view kind, const TRecordPlayer& p) {
    if (!p.Name.empty()) property(name, p.Name);
    if (p.Kind != TPlayerKind::Unknown) property(kind, KindName(p.Kind));
  };
  player("PB", "BK", record.Black);
  player("PW", "WK", record.White);
  if (!record.Date.empty()) property("DT", record.Date);
  const TRecordResult& result = record.Result;
  if (result.Winner == TWinner::Draw) {
    sgf += "RE[0]";
  } else if (result.Winner != TWinner::Unknown) {
    sgf += result.Winner == TWinner::Black ? "RE[B+" : "RE[W+";
    if (result.Reason == TEndReason::Resignation) sgf += "R";
    // RE has no letter of its own for a forbidden move, so F stands for it, and the TE that
    // follows gives the exact reason and kind.
    if (result.Reason == TEndReason::Fault || result.Reason == TEndReason::Forbidden) sgf += "F";
    sgf += "]";
  }
  // Must follow RE and come before the first move: an RE[W+F] read later would turn Forbidden back
  // into Fault, and Property ignores TE once a move is there.
  if (result.Winner != TWinner::Unknown && result.Reason != TEndReason::Unknown)
    property("TE", ReasonText(result));
  if (!record.Comment.empty()) property("C", record.Comment);
  for (std::size_t i = 0; i < record.Moves.size(); ++i) {
    // Breaks the line before the moves 1, 11, 21 and so on; between nodes the reader skips it as a
    // blank.
    if (i % 10 == 0) sgf += '\n';
    const TRecordMove& move = record.Moves[i];
    sgf += ColourOfMove(i) == CellBlack ? ";B[" : ";W[";
    // The reverse of the reader's sum: column 7, row 7 is "hh".
    sgf += static_cast<char>('a' + move.Cell.X);
    sgf += static_cast<char>('a' + move.Cell.Y);
    sgf += ']';
    if (!move.Comment.empty()) property("C", move.Comment);
  }
  return sgf + ")\n";
}

}  // namespace tavrin
