// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/hash_table.h"

#include <new>

namespace tavrin {

void THashTable::Resize(std::size_t bytes) {
  std::size_t entries = 1;
  while (entries * 2 * sizeof(THashEntry) <= bytes) entries *= 2;
  mask_ = entries - 1;
  Clear();
}

// A table of zero bytes (no entry of any generation) from the system's
// zeroed pages: nothing is written now, so even a large table costs no time
// and takes memory only as the search reaches it.
void THashTable::Clear() {
  table_.reset();  // the old table goes before the new one comes
  table_.reset(static_cast<THashEntry*>(std::calloc(mask_ + 1, sizeof(THashEntry))));
  if (!table_) throw std::bad_alloc();
  generation_ = 0;
}

}  // namespace tavrin
