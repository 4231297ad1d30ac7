// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Records in the window: opening one and stepping through it, saving,
// copying and pasting the game on the board and reading it back, bad files
// that leave the board alone, and the game kept across a restart.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "record/format.h"
#include "record/record.h"
#include "record/sgf.h"
#include "ui/RecordFiles.h"
#include "ui/Translations.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

const QString DataFolderOfRecords = QStringLiteral(TAVRIN_RECORD_DATA);

QString RecordData(const char* name) { return DataFolderOfRecords + QLatin1Char('/') + QString::fromLatin1(name); }

// A file that cannot be opened gives the same result as an empty one, so callers notice it only
// through a later check.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The view borrows the bytes. With a temporary, as in View(Bytes(path)), it may be used only
// within the same full expression.
std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

// Replaces what the file held and reports a short write as failure. The folder must exist already,
// as opening a file does not create it.
bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The history also holds moves that were undone and can be redone. Only the first Played() of them
// are on the board, so comparisons between windows use this prefix.
std::vector<TMove> Played(const TMainForm& form) {
  const auto& moves = form.History.Moves();
  return {moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(form.History.Played())};
}

int Stones(const TMainForm& form) {
  return CountStones(form.Game.Board, CellBlack) + CountStones(form.Game.Board, CellWhite);
}

// Its own data folder while it lives, as if it were $XDG_DATA_HOME.
class TDataFolder {
 public:
  // dir_ is a member and therefore exists before this body runs. The variable is set for the whole
  // process, so a window must be created after this object to use the folder.
  TDataFolder() { qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit()); }
  // Nothing can be created below /dev/null, so windows opened later cannot leave a game behind for
  // other tests. The earlier value of the variable is not restored.
  ~TDataFolder() { qputenv("XDG_DATA_HOME", "/dev/null/tavrin-tests"); }
  QString Kept() const { return dir_.filePath(QStringLiteral("tavrin/current.sgf")); }

 private:
  QTemporaryDir dir_;
};

}  // namespace

// The tests share no window: each one builds its own and drives it through menu actions, keys or
// direct calls. Most compare Played() before and after a trip through a file, the clipboard or a
// restart, since equal move lists mean equal order and colours as well as equal stones.
class TRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void menuHoldsTheRecordItemsAfterTheOthers() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    const QList<QAction*> game = form->NGame->actions();
    QCOMPARE(game.size(), 13);
    // The positions are fixed: the rule menu at 6, a separator at 7 and the five record items from
    // 8 to 12, which makes 13 entries.
    QCOMPARE(game[6], form->NRule->menuAction());
    QVERIFY(game[7]->isSeparator());
    QCOMPARE(game.mid(8), (QList<QAction*>{form->NOpenRecord, form->NSaveRecord, form->NCopyRecord, form->NPasteRecord,
                                           form->NLibrary}));
    QCOMPARE(form->NOpenRecord->text(), QStringLiteral("打开棋谱…"));
    QCOMPARE(form->NOpenRecord->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(form->NSaveRecord->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(form->NCopyRecord->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(form->NPasteRecord->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
  }

  void anOpenedRecordLiesAtItsEndWithItsHistory() {
    TSeededRandom random(1);
    auto form = ActiveForm(random);
    const QString path = RecordData("c-gomoku-cli-renju.sgf");
    // The expected moves come from reading the same file directly, so the test holds no copy of
    // the game.
    const TReadResult read = ReadSgf(View(Bytes(path)));
    QVERIFY(read.Ok());
    const int moves = static_cast<int>(read.Record.Moves.size());

    QVERIFY(form->OpenRecordFile(path));
    QVERIFY(Settle());
    // The first game of the file: black's five under renju on 15 lines.
    QCOMPARE(form->Game.Rules, (TGameRules{TRule::Renju, 15}));
    QCOMPARE(form->Rule(), TRule::Renju);
    QVERIFY(form->RuleItems[2]->isChecked());
    QCOMPARE(form->Game.Board, BoardOf(read.Record));
    QVERIFY(form->Game.GameOver);
    QVERIFY(form->ShanShuoTimer.isActive());
    QCOMPARE(form->Match.HumanSide(), CellWhite);  // white was to move after the end

    // Home, End, undo and redo by their keys.
    QTest::keyClick(form.get(), Qt::Key_Home);
    QCOMPARE(Stones(*form), 1);  // black's first stone stays: the human plays white
    QVERIFY(!form->Game.GameOver);
    // With only black's opening stone left there is no move of the human's to take back, so undo
    // changes nothing; redo then brings back white's move and black's answer, giving 3 stones.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Stones(*form), 1);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Stones(*form), 3);
    QTest::keyClick(form.get(), Qt::Key_End);
    QCOMPARE(Stones(*form), moves);
    QVERIFY(form->Game.GameOver);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Undo takes back black's winning stone and white's move before it, so the human is to move
    // again and the game is open.
    QCOMPARE(Stones(*form), moves - 2);
    QVERIFY(!form->Game.GameOver);

    // A stone from there continues the game: the level answers it (black
    // may well complete its five, with its message).
    TBoxCatcher catcher;
    // Walks along the row Y = 0 to its first empty square. It relies on that row having one, as
    // the loop has no bound of its own.
    Point empty{0, 0};
    while (form->Game.Board[empty.X][empty.Y] != CellEmpty) ++empty.X;
    form->CellPressed(empty);
    QVERIFY(Settle());
    QTRY_COMPARE_WITH_TIMEOUT(Stones(*form), moves, GuardMs);
    QCOMPARE(form->Game.Board[empty.X][empty.Y], CellWhite);
    // The two undone moves must be dropped by the new one: moves - 2 plus the stone and its answer
    // gives `moves` again. Had they been kept, the history would be two longer.
    QCOMPARE(form->History.Moves().size(), static_cast<std::size_t>(moves));
  }

  void savedCopiedAndPastedGamesReadBackTheSame() {
    QTemporaryDir dir;
    TSeededRandom random(7);
    auto form = ShownForm(random);
    for (const Point cell : {Point{9, 9}, Point{12, 8}, Point{4, 15}}) {
      // Skips a square the computer has already taken. The count of six below holds only if all
      // three squares were free, so a skipped press shows up there.
      if (form->Game.Board[cell.X][cell.Y] == CellEmpty) form->CellPressed(cell);
      QVERIFY(Settle());
      QTRY_VERIFY_WITH_TIMEOUT(!form->Thinking(), GuardMs);
    }
    const std::vector<TMove> game = Played(*form);
    QCOMPARE(game.size(), 6u);

    const struct {
      const char* Name;
      TRecordFormat Format;
    } files[] = {{"game.sgf", TRecordFormat::Sgf}, {"game.psq", TRecordFormat::Psq}, {"game.txt", TRecordFormat::MoveList}};
    for (const auto& file : files) {
      const QString path = dir.filePath(QString::fromLatin1(file.Name));
      QVERIFY(form->SaveRecordFile(path, file.Format));
      // The format is recognised from the content alone; the file name is not passed in.
      QCOMPARE(DetectFormat(View(Bytes(path))), file.Format);
      // Another window with another seed: its game can match only by coming from the file.
      TSeededRandom otherRandom(8);
      auto other = ShownForm(otherRandom);
      QVERIFY2(other->OpenRecordFile(path), file.Name);
      QCOMPARE(Played(*other), game);
      QCOMPARE(other->Game.Rules, TGameRules{});
      // Six moves with black first leave black to move, and the side to move becomes the human's.
      QCOMPARE(other->Match.HumanSide(), CellBlack);
    }

    form->CopyRecordClick();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Takes a copy of the text. The clipboard owns the mime data, and the setText call below
    // replaces it.
    const QString text = data->text();
    // J11 is the first press, {9, 9}: the tenth letter for column 9, and 20 - 9 = 11 because rows
    // are counted from the bottom of the 20 lines.
    QVERIFY2(text.startsWith(QStringLiteral("J11 ")), qPrintable(text));  // the moves first, as the board names them
    QCOMPARE(text.section(QStringLiteral("\n"), 0, 0).split(QLatin1Char(' ')).size(), 6);
    QVERIFY(text.contains(QStringLiteral("(;FF[4]GM[4]")));
    TSeededRandom otherRandom(9);
    auto other = ShownForm(otherRandom);
    QVERIFY(other->PasteRecordClick());
    QCOMPARE(Played(*other), game);
    // The text alone, as a chat hands it on, reads the same.
    QGuiApplication::clipboard()->setText(text);
    auto third = ShownForm(otherRandom);
    QVERIFY(third->PasteRecordClick());
    QCOMPARE(Played(*third), game);
    // Lower-case names without any record around them are enough. Three moves leave white to move,
    // so the human gets white.
    QGuiApplication::clipboard()->setText(QStringLiteral("h8 i9 j10"));
    QVERIFY(third->PasteRecordClick());
    QCOMPARE(third->History.Played(), 3u);
    QCOMPARE(third->Match.HumanSide(), CellWhite);
  }

  void aRecordWithoutItsRuleTakesOneOfTheTournamentRules() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fifteen.psq"));
    // The header gives 15 lines but no rule, and both standard and renju are played on that size.
    QVERIFY(Write(path, "Piskvorky 15x15, 11:11, 0\n8,8,0\n9,9,0\n8,9,0\n-1\n"));
    // Freestyle plays: the player is asked, and may decline.
    TSeededRandom random(3);
    auto form = ShownForm(random);
    // Declining has to come first: accepting switches the window to renju, after which the
    // question is no longer asked. That the second round asks again also shows that declining left
    // the rule alone.
    for (const char* choice : {"cancel", "renju"}) {
      QStringList buttons;
      TBoxCatcher catcher([&](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) buttons << button->text();
        // Presses the renju button by its caption, or the declining one by its role, which does
        // not depend on its wording.
        for (QAbstractButton* button : box.buttons())
          if (qstrcmp(choice, "renju") == 0 ? button->text() == RuleCaption(TRule::Renju)
                                            : box.buttonRole(button) == QMessageBox::RejectRole)
            button->click();
      });
      const bool opened = form->OpenRecordFile(path);
      QVERIFY(Settle());
      QCOMPARE(catcher.Seen().size(), 1u);
      QVERIFY(buttons.contains(RuleCaption(TRule::Standard)));
      QVERIFY(buttons.contains(RuleCaption(TRule::Renju)));
      QCOMPARE(opened, qstrcmp(choice, "renju") == 0);
    }
    QCOMPARE(form->Game.Rules, (TGameRules{TRule::Renju, 15}));
    QCOMPARE(form->History.Played(), 3u);
    // Renju plays now: the next such record takes it without asking.
    TBoxCatcher none;
    // The catcher above must exist before this call, or a question box would go unnoticed.
    QVERIFY(form->OpenRecordFile(path));
    QVERIFY(none.Seen().empty());
    // A new game goes back to the rule's usual board.
    form->NUser->trigger();
    QCOMPARE(form->Game.Rules, (TGameRules{TRule::Renju, 15}));
  }

  void badFilesAreNamedAndLeaveTheBoardAlone() {
    QTemporaryDir dir;
    TSeededRandom random(5);
    auto form = ShownForm(random);
    form->CellPressed({9, 9});
    QVERIFY(Settle());
    QTRY_VERIFY_WITH_TIMEOUT(!form->Thinking(), GuardMs);
    const std::vector<TMove> game = Played(*form);
    const BoardGrid board = form->Game.Board;

    // A fixed seed, and a generator whose output the C++ standard defines, give the same noise on
    // every run.
    std::mt19937 bytesOf(35);
    QByteArray noise(2000, '\0');
    for (char& c : noise) c = static_cast<char>(bytesOf() & 0xFF);
    // Black's row aa to ea is complete with the ninth move. The text is left unclosed so that a
    // case can append a tenth move, which comes after the end.
    const QByteArray five = "(;FF[4]GM[4]SZ[15]RU[1];B[aa];W[ao];B[ba];W[bo];B[ca];W[co];B[da];W[do];B[ea]";
    // The places follow from the moves. In off.sgf the s of move 2 is index 18, past the last
    // index 14; in off.psq coordinates start at 1, so 21 is outside 20 lines. In forbidden.sgf the
    // ninth move, hh, joins fh and gh in the row with hf and hg in the column, a double three.
    const struct {
      const char* Name;
      QByteArray Bytes;
      TRecordError Error;  // None: anything but a record
      const char* Where;   // words of the place, when it has one
    } cases[] = {
        {"empty.sgf", "", TRecordError::Empty, nullptr},
        {"letter.txt", "Dear friend, here is our game.", TRecordError::NotARecord, nullptr},
        {"cut.sgf", "(;FF[4]GM[4]SZ[15]RU[1];B[hh];W[ii", TRecordError::Truncated, nullptr},
        {"nine.sgf", "(;FF[4]GM[4]SZ[9];B[ee])", TRecordError::BadSize, "第 1 行"},
        {"swap.sgf", "(;FF[4]GM[4]SZ[15]RU[2];B[hh])", TRecordError::BadRule, "第 1 行"},
        {"off.sgf", "(;FF[4]GM[4]SZ[15]RU[1];B[hh];W[hs])", TRecordError::OffBoard, "第 2 步"},
        {"taken.sgf", "(;FF[4]GM[4]SZ[15]RU[1];B[hh]\n;W[ii];B[ii])", TRecordError::Taken, "第 3 步"},
        {"after.sgf", five + ";W[ho])", TRecordError::AfterEnd, "第 10 步"},
        {"forbidden.sgf", "(;FF[4]GM[4]SZ[15]RU[4];B[fh];W[aa];B[hf];W[ac];B[gh];W[ae];B[hg];W[ag];B[hh];W[ai])",
         TRecordError::ForbiddenMove, "第 9 步"},
        {"off.psq", "Piskvorky 20x20, 11:11, 0\n10,10,0\n21,3,0\n-1\n", TRecordError::OffBoard, "第 2 步"},
        {"noise.bin", noise, TRecordError::None, nullptr},
    };
    // Expects one message box naming the file, the fault and, where given, the place, with moves,
    // board and rules as before. A failed check leaves only this lambda, so the loop goes on to
    // the next case, though the test still counts as failed.
    auto expectRefused = [&](const QString& path, const QString& what, const char* where) {
      TBoxCatcher catcher;
      QVERIFY(!form->OpenRecordFile(path));
      QVERIFY(Settle());
      QCOMPARE(catcher.Seen().size(), 1u);
      const QString text = catcher.Seen().front().Text;
      QVERIFY2(text.contains(QFileInfo(path).fileName()), qPrintable(text));
      QVERIFY2(text.contains(what), qPrintable(text));
      if (where) QVERIFY2(text.contains(QString::fromUtf8(where)), qPrintable(text));
      QCOMPARE(Played(*form), game);
      QCOMPARE(form->Game.Board, board);
      QCOMPARE(form->Game.Rules, TGameRules{});
    };
    for (const auto& c : cases) {
      const QString path = dir.filePath(QString::fromLatin1(c.Name));
      QVERIFY(Write(path, c.Bytes));
      // For None no particular fault is demanded: the box, the file name and the untouched game
      // are what count.
      expectRefused(path, c.Error == TRecordError::None ? QString() : RecordFaultText({c.Error}), c.Where);
    }
    // A huge file is refused by its size, never read whole.
    const QString huge = dir.filePath(QStringLiteral("huge.sgf"));
    {
      QFile file(huge);
      // Growing the file to 100 MiB, 104857600 bytes, avoids building that much data here. The
      // surrounding block closes it before the window tries to open it.
      QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64{100} << 20));
    }
    expectRefused(huge, RecordFaultText({TRecordError::TooLarge}), nullptr);
    expectRefused(dir.filePath(QStringLiteral("missing.sgf")), QString(), nullptr);
    expectRefused(dir.path(), QString(), nullptr);  // a folder
  }

  void theGameOnTheBoardIsBackAfterARestart() {
    // Declared before the windows, so it outlives them. Each block below is one run of the
    // program: its closing brace destroys the window, and the next block starts a new one on the
    // same folder. `game` carries the expected moves across.
    TDataFolder data;
    TSeededRandom random(11);
    std::vector<TMove> game;
    {
      auto form = ShownForm(random);
      form->CellPressed({9, 9});
      form->CellPressed({6, 12});
      QVERIFY(Settle());
      QTRY_VERIFY_WITH_TIMEOUT(!form->Thinking(), GuardMs);
      game = Played(*form);
      // The file is there while the window is still open, so keeping the game does not depend on
      // an orderly close.
      QVERIFY(QFile::exists(data.Kept()));
    }
    {
      auto form = ShownForm(random);
      QCOMPARE(Played(*form), game);
      QCOMPARE(form->Match.HumanSide(), CellBlack);
      QCOMPARE(form->Match.SideToMove(), CellBlack);
      // Its history came back too.
      QVERIFY(form->Match.Undo());
      // One undo removes two moves, the human's and the reply to it.
      QCOMPARE(form->History.Played(), game.size() - 2);
      // Freestyle's computer-first game: white opens, the human plays black.
      form->NComputer->trigger();
      QVERIFY(Settle());
      QTRY_VERIFY_WITH_TIMEOUT(!form->Thinking(), GuardMs);
      Point empty{0, 0};
      while (form->Game.Board[empty.X][empty.Y] != CellEmpty) ++empty.X;
      form->CellPressed(empty);
      QVERIFY(Settle());
      QTRY_VERIFY_WITH_TIMEOUT(!form->Thinking(), GuardMs);
      game = Played(*form);
      QCOMPARE(game.front().Code, CellWhite);
    }
    {
      auto form = ShownForm(random);
      QCOMPARE(Played(*form), game);
      // Who opened has to survive the restart too: here white did while the human plays black,
      // unlike in the first run.
      QCOMPARE(form->Match.FirstSide(), CellWhite);
      QCOMPARE(form->Match.HumanSide(), CellBlack);
      // A new game forgets it.
      form->NUser->trigger();
      // The kept file goes as soon as the new game starts, so the next run begins empty.
      QVERIFY(!QFile::exists(data.Kept()));
    }
    {
      // A freestyle record in which the human plays white, black opening.
      auto form = ShownForm(random);
      QCOMPARE(form->History.Played(), 0u);
      QGuiApplication::clipboard()->setText(QStringLiteral("j10 k11 j11"));
      QVERIFY(form->PasteRecordClick());
      QCOMPARE(form->Match.HumanSide(), CellWhite);
      game = Played(*form);
    }
    {
      auto form = ShownForm(random);
      QCOMPARE(Played(*form), game);
      // The opposite pairing to the one restored above: black opened and the human has white.
      QCOMPARE(form->Match.FirstSide(), CellBlack);
      QCOMPARE(form->Match.HumanSide(), CellWhite);
      form->NUser->trigger();
    }
    {
      auto form = ShownForm(random);
      QCOMPARE(form->History.Played(), 0u);
      // A game that has ended is not kept.
      QVERIFY(form->OpenRecordFile(RecordData("c-gomoku-cli-standard.sgf")));
      QVERIFY(form->Game.GameOver);
      QVERIFY(!QFile::exists(data.Kept()));
      QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
      QVERIFY(!form->Game.GameOver);
      // Undoing the winning move opens the game again, and it is kept from that moment without a
      // further move.
      QVERIFY(QFile::exists(data.Kept()));
    }
    {
      // An undone game comes back open, under its rule.
      auto form = ShownForm(random);
      QCOMPARE(form->Game.Rules, (TGameRules{TRule::Standard, 15}));
      QVERIFY(!form->Game.GameOver);
      QVERIFY(form->History.Played() > 0);
    }
    // A kept file that is no record is forgotten without a word.
    QVERIFY(Write(data.Kept(), "no game"));
    // In place before the window is built, so that a box shown during its start would be caught.
    TBoxCatcher catcher;
    auto form = ShownForm(random);
    QVERIFY(Settle());
    QVERIFY(catcher.Seen().empty());
    QCOMPARE(form->History.Played(), 0u);
    QVERIFY(!QFile::exists(data.Kept()));
  }
};

QTEST_MAIN(TRecordsTest)
#include "tst_records.moc"
