// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The two addresses the About dialog links to. Change them here only.
#pragma once

namespace tavrin {

inline constexpr char HomePageUrl[] = "https://tavrin.example.org/";
inline constexpr char MailAddress[] = "tavrin@example.org";

}  // namespace tavrin
