// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one program on the X display and watches it from outside, as a user
// would see it: how long from the process's start until its first top-level
// window is mapped; optionally how long until its music is heard (the first
// sound in SDL's disk-driver file); then asks the window to close the way a
// window manager does (WM_DELETE_WINDOW) and times how long until the window
// is gone and until the process has ended. Prints one line of key=value
// pairs, times in milliseconds:
//
//   map=… paint=… music=… threads=… gone=… exit=… peak_kib=…
//
// paint is the time from the start until the window's middle first shows
// something drawn (on a display whose root is black, xvfb's -br: a mapped
// window that has not painted yet shows black there);
// music is counted from the window's map (absent without --disk); threads
// is the process's thread count once it has settled; peak_kib is the peak
// resident memory of the whole run.
//
// Usage: startup_probe [--disk FILE] [--settle MS] -- PROGRAM [ARGS...]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
  std::exit(2);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  if (!r) Fail(std::string("no atom ") + name);
  const xcb_atom_t atom = r->atom;
  std::free(r);
  return atom;
}

// The pid a window says it belongs to (_NET_WM_PID), or 0.
pid_t WindowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t pidAtom) {
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  pid_t pid = 0;
  if (r && xcb_get_property_value_length(r) >= 4) pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(r)));
  std::free(r);
  return pid;
}

int ThreadCount(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  return -1;
}

// Reads a growing file from where it was last read, and tells when the first
// byte that is not silence (zero) has arrived.
class SoundWatch {
 public:
  explicit SoundWatch(std::string path) : path_(std::move(path)) {}
  bool Heard() {
    if (heard_) return true;
    if (fd_ < 0) fd_ = open(path_.c_str(), O_RDONLY);
    if (fd_ < 0) return false;
    char buf[65536];
    ssize_t n;
    while ((n = read(fd_, buf, sizeof buf)) > 0)
      for (ssize_t i = 0; i < n; ++i)
        if (buf[i] != 0) return heard_ = true;
    return false;
  }
  ~SoundWatch() {
    if (fd_ >= 0) close(fd_);
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool heard_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> disk;
  int settleMs = 400;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--disk" && i + 1 < argc) {
      disk = argv[++i];
    } else if (a == "--settle" && i + 1 < argc) {
      settleMs = std::atoi(argv[++i]);
    } else if (a == "--") {
      ++i;
      break;
    } else {
      Fail("usage: startup_probe [--disk FILE] [--settle MS] -- PROGRAM [ARGS...]");
    }
  }
  if (i >= argc) Fail("no program given");

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) Fail("cannot open the X display");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t wmProtocols = Atom(c, "WM_PROTOCOLS");
  const xcb_atom_t wmDelete = Atom(c, "WM_DELETE_WINDOW");
  const xcb_atom_t netWmPid = Atom(c, "_NET_WM_PID");
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) Fail("fork failed");
  if (child == 0) {
    execvp(argv[i], argv + i);
    std::perror("startup_probe: exec");
    _exit(127);
  }
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (pidfd < 0) Fail("pidfd_open failed");

  // Everything below waits on the X connection and the process together.
  const int xfd = xcb_get_file_descriptor(c);
  bool exited = false;
  int status = 0;
  rusage usage{};
  const auto reap = [&] {
    if (!exited && wait4(child, &status, WNOHANG, &usage) == child) exited = true;
  };
  // Waits up to `ms` for an X event or the process's end; returns the event.
  const auto next = [&](int ms) -> xcb_generic_event_t* {
    if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return e;
    pollfd fds[2] = {{xfd, POLLIN, 0}, {pidfd, POLLIN, 0}};
    poll(fds, 2, ms);
    reap();
    return xcb_poll_for_event(c);
  };

  xcb_window_t window = 0;
  Clock::time_point mapped;
  while (!window) {
    if (MsSince(start, Clock::now()) > 20000) Fail("no window within 20 s");
    xcb_generic_event_t* e = next(100);
    if (exited) Fail("the program ended before it showed a window");
    if (!e) continue;
    if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
      if (!m->override_redirect && WindowPid(c, m->window, netWmPid) == child) {
        mapped = Clock::now();
        window = m->window;
      }
    }
    std::free(e);
  }
  const double mapMs = MsSince(start, mapped);

  // The first painted frame: the middle of the window no longer black.
  std::optional<double> paintMs;
  {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const int w = g ? g->width : 0;
    const int h = g ? g->height : 0;
    std::free(g);
    while (w > 16 && h > 16 && MsSince(mapped, Clock::now()) < 5000) {
      xcb_get_image_reply_t* img = xcb_get_image_reply(
          c,
          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(w / 2 - 4),
                        static_cast<int16_t>(h / 2 - 4), 8, 8, ~0u),
          nullptr);
      bool drawn = false;
      if (img) {
        const uint8_t* data = xcb_get_image_data(img);
        const int length = xcb_get_image_data_length(img);
        for (int i = 0; i < length && !drawn; ++i) drawn = data[i] != 0;
        std::free(img);
      }
      if (drawn) {
        paintMs = MsSince(start, Clock::now());
        break;
      }
      usleep(500);
    }
  }

  std::optional<double> musicMs;
  if (disk) {
    SoundWatch watch(*disk);
    while (MsSince(mapped, Clock::now()) < 5000) {
      if (watch.Heard()) {
        musicMs = MsSince(mapped, Clock::now());
        break;
      }
      usleep(1000);
    }
  }
  // Settled: the start-up's own work (and any music open) is over.
  while (MsSince(mapped, Clock::now()) < settleMs) std::free(next(10));
  const int threads = ThreadCount(child);

  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = window;
  close.type = wmProtocols;
  close.data.data32[0] = wmDelete;
  close.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
  xcb_flush(c);
  const Clock::time_point asked = Clock::now();

  std::optional<double> goneMs;
  while (!exited || !goneMs) {
    if (MsSince(asked, Clock::now()) > 10000) {
      kill(child, SIGKILL);
      Fail("the program did not end within 10 s of the close");
    }
    xcb_generic_event_t* e = next(100);
    if (e) {
      const int type = e->response_type & 0x7f;
      if ((type == XCB_UNMAP_NOTIFY && reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window == window) ||
          (type == XCB_DESTROY_NOTIFY && reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == window))
        if (!goneMs) goneMs = MsSince(asked, Clock::now());
      std::free(e);
    }
    if (exited && !goneMs) goneMs = MsSince(asked, Clock::now());  // gone with its connection
  }
  const double exitMs = MsSince(asked, Clock::now());

  std::printf("map=%.1f", mapMs);
  if (paintMs) std::printf(" paint=%.1f", *paintMs);
  if (disk) {
    if (musicMs) {
      std::printf(" music=%.1f", *musicMs);
    } else {
      std::printf(" music=none");
    }
  }
  std::printf(" threads=%d gone=%.1f exit=%.1f peak_kib=%ld status=%d\n", threads, *goneMs, exitMs, usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  xcb_disconnect(c);
  return 0;
}
