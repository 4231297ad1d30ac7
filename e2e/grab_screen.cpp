// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Writes the whole screen of $DISPLAY as a binary PPM, as
// `import -window root -depth 8 ppm:SHOT.ppm` does, in a fraction of its
// time: the tests poll the screen, and every poll costs what runs beside.
// Usage: grab_screen SHOT.ppm
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The 8-bit value of the colour channel under `mask` in `pixel`.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SHOT.ppm\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  // Through shared memory: the X server writes the pixels straight into our
  // segment instead of sending megabytes through its socket.
  XShmSegmentInfo shm{};
  XImage* image = nullptr;
  if (XShmQueryExtension(display)) {
    image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                            nullptr, &shm, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height));
  }
  if (image) {
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
                       IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    shmctl(shm.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    if (shm.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(display, &shm) ||
        !XShmGetImage(display, root, image, 0, 0, AllPlanes)) {
      image->data = nullptr;
      XDestroyImage(image);
      image = nullptr;
    }
  }
  if (!image)  // no shared memory with this server: the slow way
    image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(image->width) * image->height * 3);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      rgb.push_back(Channel(pixel, image->red_mask));
      rgb.push_back(Channel(pixel, image->green_mask));
      rgb.push_back(Channel(pixel, image->blue_mask));
    }
  }
  const std::string header =
      "P6\n" + std::to_string(image->width) + " " + std::to_string(image->height) + "\n255\n";
  if (shm.shmaddr && shm.shmaddr != reinterpret_cast<char*>(-1)) {
    XShmDetach(display, &shm);
    shmdt(shm.shmaddr);
    image->data = nullptr;
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  // Written whole under another name first, so that a reader never sees half.
  const std::string path = argv[1];
  const std::string part = path + ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  const bool written = out && std::fwrite(header.data(), 1, header.size(), out) == header.size() &&
                       std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
  if (out && std::fclose(out) != 0) return 1;
  if (!written || std::rename(part.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
