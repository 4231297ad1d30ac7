#!/usr/bin/env bash
# Builds Tavrin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target pbrain-tavrin
echo "pbrain-tavrin: the engine is waiting for gomoku protocol commands on stdin (START 20, BEGIN, TURN x,y, ..., END)." >&2
exec build/engine/pbrain-tavrin
