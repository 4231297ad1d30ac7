// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The project's home page and mail address, as the About dialog links to
// them. ui/CMakeLists.txt (for the metainfo) and debian/ name them too: keep
// them the same there.
#pragma once

namespace tavrin {

inline constexpr char HomePageUrl[] = "https://tavrin.example.org/";
inline constexpr char MailAddress[] = "tavrin@example.org";

}  // namespace tavrin
