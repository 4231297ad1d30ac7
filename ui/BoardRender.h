// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Composes the picture of the whole board from the game state.
#pragma once

#include <QColor>
#include <QImage>

class QPainter;

#include <vector>

#include "game/game_state.h"
#include "game/move_history.h"

class QPainter;

namespace tavrin {

// Geometry of the board picture, in logical pixels of the window's client area.
inline constexpr int BoardPixels = 550;  // the picture and the client area are square
inline constexpr int GridOrigin = 25;    // first grid line, on both axes
inline constexpr int CellPixels = 25;    // distance between grid lines
inline constexpr int GridLineWidth = 2;
inline constexpr double StoneRadius = 11.5;  // a disc about 23 pixels across

// The middle of the square of cell (x, y), where its stone is centred.
constexpr double StoneCentre(int k) { return CellPixels * k + 37.5; }

// The column (or row) of the square under logical pixel `pixel`; off the
// board when outside 0..19. Truncates toward zero, so that the 24 pixels
// left of and above the grid still belong to column and row 0.
constexpr int CellAtPixel(int pixel) { return (pixel - GridOrigin) / CellPixels; }

// Paints the whole board, 550 x 550 logical pixels from (0, 0), with the
// painter it is given: the board colour, black grid lines and one disc for
// every stone; empty cells show the board colour. The painter's device may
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

// A small red dot in the middle of each of `stones`. Paint it after the board.
void PaintLastMoveMarks(QPainter& painter, const std::vector<Point>& stones);

// The coordinates in the margins, in the grid's black: the column letters
// A-T under the grid and the row numbers 1-20 left of it, counted from the
// bottom, as cells are named for screen readers.
void PaintCoordinates(QPainter& painter);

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
void PaintHint(QPainter& painter, Point cell, const QColor& board);

// The keyboard cursor: a frame drawn over the two-pixel grid lines around the
// square of `cell`, so that it never covers a stone's disc. Paint it after
// the board.
void PaintCursor(QPainter& painter, Point cell);

}  // namespace tavrin
