// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Measures the real program under an X server (DISPLAY), beside a reference
// program started the same way: launch to first paint, its memory one second
// after it, and (for the game) a click to both stones drawn.
//
// Memory: the anonymous memory (heap, stacks, private copies: what the
// program itself costs a desktop), beside the proportional set size and the
// resident set, which also count the pages of libraries and fonts that other
// programs map too.
//
// First paint: the time from just before the program is started until its
// top-level window shows the pixels that then stay unchanged for the settle
// time; the moment those pixels first appeared is reported. The probe learns
// of every change from the X server's damage reports and then reads only the
// window's rectangle through shared memory, so that it neither polls nor
// keeps the server busy while the program starts.
//
// Usage: tavrin-measure [--runs N] [--settle MS] [--reference PROGRAM] TAVRIN
// With a reference, one warm-up start of each comes first and is not
// counted; then the two are started in turn, N times each.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/screen_board.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr screen::Rgb BoardColour{200, 200, 0};

double MsBetween(Clock::time_point from, Clock::time_point to) { return Ms(to - from).count(); }

// Windows come and go between starts; requests on a window that has just
// gone fail harmlessly and are ignored.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// One value from /proc/PID/FILE, in KiB ("VmRSS:" in status, "Pss:" or
// "Anonymous:" in smaps_rollup), or -1.
long ProcKiB(pid_t pid, const char* file, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string word;
  while (in >> word) {
    if (word == key) {
      long value = -1;
      in >> value;
      return value;
    }
    in.ignore(1 << 12, '\n');
  }
  return -1;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Watches the top-level windows of the display, and one of them closely.
class TProbe {
 public:
  explicit TProbe(Display* dpy) : dpy_(dpy), root_(DefaultRootWindow(dpy)) {
    int error = 0;
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) Fail("the X server lacks DAMAGE");
    if (!XShmQueryExtension(dpy_)) Fail("the X server lacks MIT-SHM");
    pidAtom_ = XInternAtom(dpy_, "_NET_WM_PID", False);
    XSelectInput(dpy_, root_, SubstructureNotifyMask);
    XSync(dpy_, False);
  }
  ~TProbe() { DropImage(); }

  // Forgets every window and event of earlier starts; the next window of
  // `pid` to be mapped is the one watched.
  void Expect(pid_t pid) {
    pid_ = pid;
    target_ = None;
    XSync(dpy_, False);
    while (XPending(dpy_)) Handle();
  }

  // Handles events until the watched window's pixels have been read anew
  // after a change report (true), or until `deadline` (false).
  bool NextPicture(Clock::time_point deadline) {
    for (;;) {
      while (XPending(dpy_))
        if (Handle()) return true;
      const double left = MsBetween(Clock::now(), deadline);
      if (left <= 0) return false;
      pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left) + 1);
    }
  }

  bool Watching() const { return target_ != None; }
  // When the report that led to the latest picture arrived.
  Clock::time_point PictureTime() const { return pictureTime_; }
  const std::vector<std::uint32_t>& Picture() const { return picture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The latest picture in the form the board reader takes.
  screen::Image PictureImage() const {
    screen::Image image;
    image.width = width_;
    image.height = height_;
    image.pixels.reserve(picture_.size());
    for (std::uint32_t p : picture_)
      image.pixels.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                              static_cast<std::uint8_t>(p)});
    return image;
  }

  // Screen position of the watched window's pixel (0, 0).
  screen::Origin WindowOrigin() const {
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(dpy_, target_, root_, 0, 0, &x, &y, &child);
    return {x, y};
  }

  Display* Dpy() const { return dpy_; }

 private:
  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(2);
  }

  // Returns true when the watched window has a fresh picture.
  bool Handle() {
    XEvent event;
    XNextEvent(dpy_, &event);
    const Clock::time_point arrived = Clock::now();
    if (event.type == damageEvent_ + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      // Reports come again only once the damage is taken away.
      XDamageSubtract(dpy_, damage.damage, None, None);
      if (damage.drawable != target_) return false;
      pictureTime_ = arrived;
      return Grab();
    }
    switch (event.type) {
      case CreateNotify:
        // Watched from birth, so that no paint after mapping goes unseen.
        if (event.xcreatewindow.parent == root_ && !event.xcreatewindow.override_redirect)
          damages_[event.xcreatewindow.window] =
              XDamageCreate(dpy_, event.xcreatewindow.window, XDamageReportNonEmpty);
        break;
      case DestroyNotify:
        damages_.erase(event.xdestroywindow.window);  // the server freed its damage
        if (event.xdestroywindow.window == target_) target_ = None;
        break;
      case MapNotify:
        if (target_ == None && damages_.count(event.xmap.window) && Owned(event.xmap.window)) {
          target_ = event.xmap.window;
          picture_.clear();
        }
        break;
      default:
        break;
    }
    return false;
  }

  // A window of the started program: its _NET_WM_PID, or none at all (a
  // plain Xlib program need not set one).
  bool Owned(Window w) {
    if (pid_ < 0) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy_, w, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) != Success)
      return false;
    const bool none = type == None;
    const bool mine = data && format == 32 && count == 1 &&
                      static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
    if (data) XFree(data);
    return none || mine;
  }

  // Reads the watched window's rectangle into picture_.
  bool Grab() {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy_, target_, &attributes) || attributes.map_state != IsViewable)
      return false;
    if (!image_ || image_->width != attributes.width || image_->height != attributes.height ||
        image_->depth != attributes.depth)
      MakeImage(attributes);
    if (!XShmGetImage(dpy_, target_, image_, 0, 0, AllPlanes)) return false;
    width_ = image_->width;
    height_ = image_->height;
    picture_.resize(static_cast<std::size_t>(width_) * height_);
    for (int row = 0; row < height_; ++row)
      std::memcpy(&picture_[static_cast<std::size_t>(row) * width_],
                  image_->data + static_cast<std::ptrdiff_t>(row) * image_->bytes_per_line,
                  static_cast<std::size_t>(width_) * 4);
    return true;
  }

  void MakeImage(const XWindowAttributes& attributes) {
    DropImage();
    image_ = XShmCreateImage(dpy_, attributes.visual, static_cast<unsigned>(attributes.depth),
                             ZPixmap, nullptr, &shm_, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height));
    if (!image_) Fail("cannot make a shared-memory image");
    if (image_->bits_per_pixel != 32) Fail("the window is not in 32-bit pixels");
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * image_->height,
                        IPC_CREAT | 0600);
    if (shm_.shmid < 0) Fail("cannot get shared memory");
    shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    XShmAttach(dpy_, &shm_);
    XSync(dpy_, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
  }

  void DropImage() {
    if (!image_) return;
    XShmDetach(dpy_, &shm_);
    XSync(dpy_, False);
    image_->data = nullptr;
    XDestroyImage(image_);
    shmdt(shm_.shmaddr);
    image_ = nullptr;
  }

  Display* dpy_;
  Window root_;
  int damageEvent_ = 0;
  Atom pidAtom_ = None;
  std::map<Window, Damage> damages_;
  pid_t pid_ = -1;
  Window target_ = None;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
  Clock::time_point pictureTime_;
  std::vector<std::uint32_t> picture_;
  int width_ = 0, height_ = 0;
};

struct TFigures {
  std::string name;
  std::vector<double> paint, anon, pss, rss, click;
};

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The board's cells in the latest picture, and its stone counts.
struct TStones {
  std::vector<std::string> rows;
  int black = 0, white = 0;
  bool At(int x, int y, char c) const { return rows[y][x] == c; }
};

TStones ReadStones(const TProbe& probe, screen::Origin board) {
  TStones s;
  s.rows = screen::ReadCells(probe.PictureImage(), board, BoardColour);
  for (const std::string& row : s.rows) {
    s.black += static_cast<int>(std::count(row.begin(), row.end(), 'X'));
    s.white += static_cast<int>(std::count(row.begin(), row.end(), 'O'));
  }
  return s;
}

// How long the probe waits for a window, the board or an answer before it
// gives up: a guard against a hang, far beyond any figure it measures, so
// that a busy machine gives slow figures rather than none.
constexpr auto Patience = std::chrono::seconds(60);

// Clicks five empty cells of the board and times each one until the black
// stone and the computer's white answer both show.
void TimeClicks(TProbe& probe, screen::Origin board, std::vector<double>& click) {
  Display* dpy = probe.Dpy();
  const screen::Origin window = probe.WindowOrigin();
  const int cells[][2] = {{1, 1}, {18, 1}, {1, 18}, {18, 18}, {1, 10}};
  TStones before = ReadStones(probe, board);
  for (const auto& c : cells) {
    if (!before.At(c[0], c[1], '.')) continue;
    const Clock::time_point pressed = Clock::now();
    XTestFakeMotionEvent(dpy, -1, window.x + screen::CellCentreX(board, c[0]),
                         window.y + screen::CellCentreY(board, c[1]), 0);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XFlush(dpy);
    bool answered = false;
    TStones after;
    while (!answered && probe.NextPicture(pressed + Patience)) {
      after = ReadStones(probe, board);
      answered = after.At(c[0], c[1], 'X') && after.white == before.white + 1;
    }
    if (!answered) {
      std::fprintf(stderr, "no answer to a click within %lld s\n", static_cast<long long>(Patience.count()));
      return;
    }
    click.push_back(MsBetween(pressed, probe.PictureTime()));
    before = after;
  }
}

// One start of `program`: its first paint, its memory one second later and,
// for the game (`game`), the clicks once its window shows the board. Returns
// false when no window settled within the probe's patience.
bool MeasureStart(TProbe& probe, const std::string& program, double settleMs, TFigures* figures, bool game) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* const args[] = {const_cast<char*>(program.c_str()), nullptr};

  probe.Expect(-1);
  const Clock::time_point start = Clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return false;
  }
  probe.Expect(pid);

  // The latest change of the window's pixels; done once none follows for the
  // settle time.
  const Clock::time_point deadline = start + Patience;
  std::optional<Clock::time_point> changed;
  std::vector<std::uint32_t> shown;
  const auto settle = std::chrono::duration_cast<Clock::duration>(Ms(settleMs));
  for (;;) {
    const Clock::time_point until = changed ? std::min(*changed + settle, deadline) : deadline;
    if (!probe.NextPicture(until)) break;
    if (probe.Picture() != shown) {
      shown = probe.Picture();
      changed = probe.PictureTime();
    }
  }
  bool ok = changed && Clock::now() < deadline;
  if (ok && figures) {
    figures->paint.push_back(MsBetween(start, *changed));
    std::this_thread::sleep_until(*changed + std::chrono::seconds(1));
    figures->anon.push_back(ProcKiB(pid, "smaps_rollup", "Anonymous:") / 1024.0);
    figures->pss.push_back(ProcKiB(pid, "smaps_rollup", "Pss:") / 1024.0);
    figures->rss.push_back(ProcKiB(pid, "status", "VmRSS:") / 1024.0);
    // On a busy machine the window may pause long enough to seem settled
    // before the board is drawn: the clicks wait for the board.
    std::optional<screen::Origin> board = screen::FindBoard(probe.PictureImage(), BoardColour);
    const Clock::time_point boardDeadline = Clock::now() + Patience;
    while (game && !board && probe.NextPicture(boardDeadline))
      board = screen::FindBoard(probe.PictureImage(), BoardColour);
    if (board) TimeClicks(probe, *board, figures->click);
  }
  if (!ok) std::fprintf(stderr, "%s: no settled window in time\n", program.c_str());

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return ok;
}

void PrintFigures(const TFigures& f) {
  std::printf(
      "%-16s first paint median %6.1f ms (min %.1f, max %.1f)   anonymous %5.2f MiB   PSS %5.1f MiB   "
      "RSS %5.1f MiB\n",
      f.name.c_str(), Median(f.paint), *std::min_element(f.paint.begin(), f.paint.end()),
      *std::max_element(f.paint.begin(), f.paint.end()), Median(f.anon), Median(f.pss), Median(f.rss));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9;
  double settleMs = 50;
  std::string reference, game;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--settle" && i + 1 < argc)
      settleMs = std::max(1.0, std::atof(argv[++i]));
    else if (arg == "--reference" && i + 1 < argc)
      reference = argv[++i];
    else if (game.empty() && !arg.starts_with("--"))
      game = arg;
    else
      game.clear(), i = argc;
  }
  if (game.empty()) {
    std::fprintf(stderr, "usage: %s [--runs N] [--settle MS] [--reference PROGRAM] TAVRIN\n", argv[0]);
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);
  auto probe = std::make_unique<TProbe>(dpy);

  TFigures gameFigures{BaseName(game), {}, {}, {}, {}, {}};
  TFigures referenceFigures{BaseName(reference), {}, {}, {}, {}, {}};
  // Warm-up: the first start after a build or an idle spell reads from disk.
  if (!MeasureStart(*probe, game, settleMs, nullptr, true)) return 1;
  if (!reference.empty() && !MeasureStart(*probe, reference, settleMs, nullptr, false)) return 1;
  for (int run = 0; run < runs; ++run) {
    // Turn about, so that neither always follows the other.
    const bool gameFirst = run % 2 == 0;
    if (gameFirst && !MeasureStart(*probe, game, settleMs, &gameFigures, true)) return 1;
    if (!reference.empty() && !MeasureStart(*probe, reference, settleMs, &referenceFigures, false)) return 1;
    if (!gameFirst && !MeasureStart(*probe, game, settleMs, &gameFigures, true)) return 1;
  }
  probe.reset();
  XCloseDisplay(dpy);

  std::printf("%d starts each%s, settle %.0f ms, memory 1 s after first paint\n", runs,
              reference.empty() ? "" : ", interleaved after one uncounted warm-up start", settleMs);
  PrintFigures(gameFigures);
  if (!reference.empty()) {
    PrintFigures(referenceFigures);
    std::printf("ratio %s / %s: first paint %.3f   anonymous %.3f   PSS %.3f   RSS %.3f\n",
                gameFigures.name.c_str(), referenceFigures.name.c_str(),
                Median(gameFigures.paint) / Median(referenceFigures.paint),
                Median(gameFigures.anon) / Median(referenceFigures.anon),
                Median(gameFigures.pss) / Median(referenceFigures.pss),
                Median(gameFigures.rss) / Median(referenceFigures.rss));
    // Each run's two starts lie close together in time, so the ratio within a
    // run is spared most of the drift of a busy machine.
    std::vector<double> paired;
    for (std::size_t i = 0; i < gameFigures.paint.size(); ++i)
      paired.push_back(gameFigures.paint[i] / referenceFigures.paint[i]);
    std::printf("first paint ratio within each run: median %.3f\n", Median(paired));
  }
  const std::vector<double>& click = gameFigures.click;
  if (!click.empty())
    std::printf("click to both stones drawn: median %.2f ms over %zu clicks (max %.2f)\n", Median(click),
                click.size(), *std::max_element(click.begin(), click.end()));
  return 0;
}
