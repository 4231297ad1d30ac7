// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Composes the picture of the whole board from the game state.
#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "game/game_state.h"
#include "game/move_history.h"

class QPainter;

namespace tavrin {

// Geometry of the board picture, in logical pixels of the window's client area.
inline constexpr int BoardPixels = 550;  // the picture and the client area are square
inline constexpr int GridOrigin = 25;    // first grid line of the 20-line board, on both axes
inline constexpr int CellPixels = 25;    // distance between its grid lines
inline constexpr int GridLineWidth = 2;
inline constexpr double StoneRadius = 11.5;  // a disc about 23 pixels across

// Where the squares of a board of `Size` lines lie in the picture: the grid
// of Size + 1 lines, Cell pixels apart from Origin on both axes, as large as
// leaves margins of about 20 pixels or more for the coordinates, and
// centred, the first line on an odd pixel. A line covers the pixels Origin +
// Cell k - 1 and Origin + Cell k; with an odd Origin and an even Cell (34
// pixels from 21, on 15 lines) every line also covers whole device pixels
// at 1.5 times. On 20 lines the grid is today's: 25 pixels apart from 25. A
// stone fills the inside of its square, between the two-pixel lines.
struct TBoardGeometry {
  int Size = BoardSize;
  int Cell = CellPixels;
  int Origin = GridOrigin;

  // The middle of the square of column (or row) k, where its stone is centred.
  constexpr double StoneCentre(int k) const { return Origin + Cell * k + Cell / 2.0; }
  constexpr double StoneRadius() const { return (Cell - GridLineWidth) / 2.0; }
  // How much larger than on 20 lines the marks over the board are drawn.
  constexpr double Scale() const { return Cell / double(CellPixels); }
  // The column (or row) of the square under logical pixel `pixel`; off the
  // board when outside 0..Size-1. Truncates toward zero, so that the pixels
  // left of and above the grid, up to a square's width, still belong to
  // column and row 0.
  constexpr int CellAt(int pixel) const { return (pixel - Origin) / Cell; }
};

constexpr TBoardGeometry GeometryOf(int size) {
  const int cell = (BoardPixels - 40) / size;
  return {size, cell, ((BoardPixels - cell * size) / 2) | 1};
}

static_assert(GeometryOf(BoardSize).Cell == CellPixels && GeometryOf(BoardSize).Origin == GridOrigin);

// The middle of the square of cell (x, y) on 20 lines, where its stone is centred.
constexpr double StoneCentre(int k) { return GeometryOf(BoardSize).StoneCentre(k); }

// The column (or row) of the square under logical pixel `pixel` on 20
// lines; off the board when outside 0..19. Truncates toward zero, so that
// the 24 pixels left of and above the grid still belong to column and row 0.
constexpr int CellAtPixel(int pixel) { return GeometryOf(BoardSize).CellAt(pixel); }

// The board's star points: none on 20 lines, as the board has always been
// drawn; on a smaller board the four points three lines in from each corner
// and, on an odd size, the centre (D4, D12, H8, L4 and L12 on 15 lines).
std::vector<Point> StarPoints(int size);

// A star point's radius on 20 lines (times TBoardGeometry::Scale).
inline constexpr double StarRadius = 3;

// Paints the whole board, 550 x 550 logical pixels from (0, 0), with the
// painter it is given: the board colour, black grid lines for the game's
// size, the star points and one disc for every stone; empty cells show the
// board colour. The painter's device may
// have any device pixel ratio. Leaves the painter's state as it found it.
void PaintBoard(QPainter& painter, const TGameState& game);

// The same board in a fresh picture of 550 x 550 logical pixels at the given
// device pixel ratio, painted by PaintBoard.
QImage RenderBoard(const TGameState& game, qreal devicePixelRatio);

// The keyboard cursor's colour: magenta, which none of the board colours,
// the grid or the stones come near.
inline const QColor CursorColour(255, 0, 255);

// The last-move mark's colour: red, far from the three boards, both stones,
// the grid, the cursor's magenta and the hint's cyan.
inline const QColor LastMoveColour(220, 0, 0);
inline constexpr double LastMoveRadius = 3.5;

// The latest stone of each colour that stands on the board: the computer's
// reply and the move before it. A stone hidden by the blink has none.
std::vector<Point> LastStones(const TGameState& game, const TMoveHistory& history);

// A small red dot in the middle of each of `stones` on a board of `size`
// lines. Paint it after the board.
void PaintLastMoveMarks(QPainter& painter, const std::vector<Point>& stones, int size);

// A stone of the moves played with its move number, counted from 1.
struct TNumberedStone {
  Point Cell;
  int Number = 0;
  CellCode Code = CellEmpty;
  friend bool operator==(const TNumberedStone&, const TNumberedStone&) = default;
};

// Every stone of the moves played that stands on the board, in the order
// played, with its number; a stone hidden by the blink has none.
std::vector<TNumberedStone> NumberedStones(const TGameState& game, const TMoveHistory& history);

// A move number's colour on a stone: white on black, black on white.
QColor NumberColourOn(CellCode stone);

// Each stone's number in the middle of its disc on a board of `size` lines,
// in the colour that contrasts with the stone, as large as fits the disc
// (up to three digits, 400 on 20 lines). Paint it after the board.
void PaintMoveNumbers(QPainter& painter, const std::vector<TNumberedStone>& stones, int size);

// The coordinates in the margins, in the grid's black: the column letters
// (A-T on 20 lines, A-O on 15) under the grid and the row numbers left of
// it, counted from the bottom, as cells are named for screen readers.
void PaintCoordinates(QPainter& painter, int size);

// The forbidden points' mark: a small cross in the last-move red, on empty
// squares only, so that it never meets the dot on a stone.
inline const QColor ForbiddenColour(220, 0, 0);

// A red cross in the middle of each of `points` on a board of `size` lines
// and colour `board`, over the star point there. Paint it after the board.
void PaintForbiddenPoints(QPainter& painter, const std::vector<Point>& points, int size, const QColor& board);

// The hint's colours: a deep blue on the light boards, cyan on the dark
// one; both far from the stones, the grid, the cursor's magenta and the
// last move's red.
inline const QColor DarkHintColour(0, 0, 160);
inline const QColor LightHintColour(0, 255, 255);
inline constexpr double HintRingWidth = 4;

// The contrast ratio of two colours, from 1 (the same lightness) to 21
// (black on white), as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

// The hint's colour on a board of colour `board`: whichever of the two
// stands out more.
QColor HintColourOn(const QColor& board);

// The hint: a ring in the middle of the (empty) square of `cell`, where a
// stone would stand, in the colour that stands out on `board`. Paint it
// after the board.
void PaintHint(QPainter& painter, Point cell, const QColor& board, int size);

// The keyboard cursor: a frame drawn over the two-pixel grid lines around the
// square of `cell`, so that it never covers a stone's disc. Paint it after
// the board.
void PaintCursor(QPainter& painter, Point cell, int size);

}  // namespace tavrin
