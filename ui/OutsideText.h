// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Text that comes from outside the program (an engine's words and name, the
// path of its program) as the window shows it. Such text is never markup:
// every widget that shows it does so with Qt::PlainText, and it is cut so
// that no box grows past the screen.
#pragma once

#include <QString>

namespace tavrin {

// The most characters (grapheme clusters) of an outside text shown; a longer
// one is cut, with an ellipsis.
inline constexpr int MaxOutsideChars = 300;
// The longest run of characters within which a line could not break; a
// longer run gets a break opportunity (a zero-width space) after every this
// many, so that a box can wrap it to its width.
inline constexpr int MaxUnbrokenChars = 40;

// `text` on one line (line breaks and other control characters become
// spaces), cut to MaxOutsideChars with an ellipsis, and breakable at least
// every MaxUnbrokenChars characters.
QString OutsideText(const QString& text);

// The same as a menu item's caption, where an & would otherwise mark a
// mnemonic: it shows as itself.
QString OutsideCaption(const QString& text);

}  // namespace tavrin
