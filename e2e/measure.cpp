// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Measures the real program under an X server (DISPLAY): launch to the first
// painted board, resident memory after start, and a click to both stones
// drawn, and a Return on the keyboard cursor's cell to both stones drawn.
// Starts the program RUNS times and prints the medians.
// Usage: tavrin-measure TAVRIN [RUNS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "screen_board.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr screen::Rgb BoardColour{200, 200, 0};

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The screen area (x, y, w, h) as an image.
screen::Image Grab(Display* dpy, int x, int y, int w, int h) {
  screen::Image image;
  XImage* xi = XGetImage(dpy, DefaultRootWindow(dpy), x, y, static_cast<unsigned>(w),
                         static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (!xi) return image;
  if (xi->bits_per_pixel != 32 || xi->red_mask != 0xff0000 || xi->blue_mask != 0xff) {
    std::fprintf(stderr, "the screen is not 24-bit colour in 32-bit pixels\n");
    std::exit(2);
  }
  image.width = w;
  image.height = h;
  image.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    // 24-bit TrueColor in 32-bit pixels, as Xvfb -screen WxHx24 serves it.
    const auto* line = reinterpret_cast<const std::uint32_t*>(xi->data + row * xi->bytes_per_line);
    for (int col = 0; col < w; ++col) {
      const std::uint32_t p = line[col];
      image.pixels[static_cast<std::size_t>(row) * w + col] = {
          static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p)};
    }
  }
  XDestroyImage(xi);
  return image;
}

struct Stones {
  int black = 0;
  int white = 0;
  bool at(int x, int y, char c) const { return rows[y][x] == c; }
  std::array<std::string, 20> rows;
};

Stones ReadStones(Display* dpy, screen::Origin origin) {
  const screen::Image board = Grab(dpy, origin.x, origin.y, 550, 550);
  Stones s;
  s.rows = screen::ReadCells(board, {0, 0}, BoardColour);
  for (const std::string& row : s.rows) {
    s.black += static_cast<int>(std::count(row.begin(), row.end(), 'X'));
    s.white += static_cast<int>(std::count(row.begin(), row.end(), 'O'));
  }
  return s;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = -1;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      break;
    }
    status.ignore(1 << 12, '\n');
  }
  return value;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TAVRIN [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  const int screenW = DisplayWidth(dpy, DefaultScreen(dpy));
  const int screenH = DisplayHeight(dpy, DefaultScreen(dpy));

  std::vector<double> launch, memory, click, keys;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execl(argv[1], argv[1], static_cast<char*>(nullptr));
      _exit(127);
    }

    std::optional<screen::Origin> origin;
    while (!origin && MsSince(start) < 10000) {
      origin = screen::FindBoard(Grab(dpy, 0, 0, screenW, screenH), BoardColour);
    }
    if (!origin) {
      std::fprintf(stderr, "run %d: no board within 10 s\n", run + 1);
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return 1;
    }
    launch.push_back(MsSince(start));

    std::this_thread::sleep_for(std::chrono::seconds(1));
    memory.push_back(ResidentKiB(pid) / 1024.0);

    // Clicks on corner cells, each answered by one white stone.
    const int cells[][2] = {{1, 1}, {18, 1}, {1, 18}, {18, 18}, {1, 10}};
    Stones before = ReadStones(dpy, *origin);
    for (const auto& c : cells) {
      if (!before.at(c[0], c[1], '.')) continue;
      const Clock::time_point pressed = Clock::now();
      XTestFakeMotionEvent(dpy, -1, screen::CellCentreX(*origin, c[0]),
                           screen::CellCentreY(*origin, c[1]), 0);
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
      XFlush(dpy);
      Stones after;
      do {
        after = ReadStones(dpy, *origin);
      } while (!(after.at(c[0], c[1], 'X') && after.white == before.white + 1) &&
               MsSince(pressed) < 5000);
      if (MsSince(pressed) >= 5000) {
        std::fprintf(stderr, "run %d: no answer to a click within 5 s\n", run + 1);
        break;
      }
      click.push_back(MsSince(pressed));
      before = after;
    }

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Keys, in a fresh start of the program (the computer may well have won
    // the clicked game): the first arrow shows the cursor on (9, 9), each
    // later one moves it a cell to the right; Return plays the cursor's cell,
    // on every second cell, when it is empty.
    auto Tap = [&](KeySym sym) {
      const KeyCode code = XKeysymToKeycode(dpy, sym);
      XTestFakeKeyEvent(dpy, code, True, 0);
      XTestFakeKeyEvent(dpy, code, False, 0);
      XFlush(dpy);
    };
    auto Pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    const pid_t keyPid = fork();
    if (keyPid == 0) {
      execl(argv[1], argv[1], static_cast<char*>(nullptr));
      _exit(127);
    }
    const Clock::time_point keyStart = Clock::now();
    std::optional<screen::Origin> keyOrigin;
    while (!keyOrigin && MsSince(keyStart) < 10000)
      keyOrigin = screen::FindBoard(Grab(dpy, 0, 0, screenW, screenH), BoardColour);
    if (keyOrigin) {
      origin = keyOrigin;
      Pause(300);
      // A press on the client pixel (0, 0), off the board, gives the window
      // the keyboard focus and plays nothing.
      XTestFakeMotionEvent(dpy, -1, origin->x, origin->y, 0);
      XTestFakeButtonEvent(dpy, 1, True, 0);
      XTestFakeButtonEvent(dpy, 1, False, 0);
      XFlush(dpy);
      Pause(100);
      before = ReadStones(dpy, *origin);
      Tap(XK_Right);
      Pause(50);
      for (int x = 9, played = 0; x < 19 && played < 4; x += 2) {
        if (x > 9) {
          Tap(XK_Right);
          Tap(XK_Right);
          Pause(50);
        }
        if (!before.at(x, 9, '.')) continue;
        const Clock::time_point pressed = Clock::now();
        Tap(XK_Return);
        Stones after;
        do {
          after = ReadStones(dpy, *origin);
        } while (!(after.at(x, 9, 'X') && after.white == before.white + 1) && MsSince(pressed) < 5000);
        if (MsSince(pressed) >= 5000) {
          std::fprintf(stderr, "run %d: no answer to Return within 5 s\n", run + 1);
          break;
        }
        keys.push_back(MsSince(pressed));
        before = after;
        ++played;
      }
    }

    kill(keyPid, SIGTERM);
    waitpid(keyPid, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  XCloseDisplay(dpy);

  std::printf("runs: %d\n", runs);
  std::printf("launch to first painted board: median %.1f ms (min %.1f, max %.1f)\n", Median(launch),
              *std::min_element(launch.begin(), launch.end()),
              *std::max_element(launch.begin(), launch.end()));
  std::printf("resident memory 1 s after start: median %.1f MiB\n", Median(memory));
  if (!click.empty())
    std::printf("click to both stones drawn: median %.2f ms over %zu clicks (max %.2f)\n",
                Median(click), click.size(), *std::max_element(click.begin(), click.end()));
  if (!keys.empty())
    std::printf("Return to both stones drawn: median %.2f ms over %zu key presses (max %.2f)\n",
                Median(keys), keys.size(), *std::max_element(keys.begin(), keys.end()));
  return 0;
}
