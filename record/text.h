// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The small pieces of text reading the record formats share.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tavrin::record_text {

// Blanks in the ASCII sense, whatever the locale: a record's bytes are
// UTF-8 and read alike everywhere.
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number between blanks, with a minus sign or not. `tooLarge`, when
// given, is set for digits beyond int.
inline std::optional<int> WholeNumber(std::string_view text, bool* tooLarge = nullptr) {
  text = Trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range && tooLarge) *tooLarge = true;
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace tavrin::record_text
