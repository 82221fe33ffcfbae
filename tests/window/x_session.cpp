/*
 * Runs programs under test as child processes and gives them a private Xvfb server, whose windows
 * are then searched, photographed and closed through Xlib. A test builds the session first and
 * passes its display name to the child in the extra environment. From then on the two sides meet
 * only at the X server: a window is found by its title, and its handle goes to the calls that
 * grab, inspect or close it. Waiting is done by polling against a steady-clock deadline.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace window_test {

namespace {

using Clock = std::chrono::steady_clock;

// The pointers lead into `strings`, which must outlive the result and stay unchanged. The closing
// null marks the end of the list for execve.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// The environment without any display of its own, plus `extra`, which replaces what it names.
std::vector<std::string> environment_with(const std::vector<std::string>& extra) {
  // The compared length takes in the '=', so "HOME=/tmp" compares five characters and leaves
  // "HOMEPAGE=x" alone. An entry of `extra` must contain '=': without one the length wraps to 0
  // and matches everything.
  const auto replaced = [&extra](const char* entry) {
    return std::any_of(extra.begin(), extra.end(), [entry](const std::string& e) {
      return std::strncmp(entry, e.c_str(), e.find('=') + 1) == 0;
    });
  };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
        std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 && !replaced(*e))
      env.emplace_back(*e);
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
             const std::filesystem::path& output, const std::filesystem::path& directory) {
  // Built before the fork, so the child has only system calls left to make before execve.
  std::vector<std::string> args = argv, env = environment_with(extra_env);
  std::vector<char*> c_args = c_strings(args), c_env = c_strings(env);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    // Comes after the output is opened, so a relative output path still counts from the parent's
    // directory. A relative program path counts from the new one, and execve does not search PATH.
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
    execve(c_args[0], c_args.data(), c_env.data());
    // Reached only if execve fails. _exit leaves without running the exit handlers and stream
    // flushes copied from the parent.
    _exit(127);
  }
}

Child::~Child() {
  // Once reaped, the process number may belong to another process, so it must not be signalled.
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> Child::wait_exit(std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    // With WNOHANG the call returns 0 while the child runs. It comes before the deadline check, so
    // a zero timeout still looks once.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped_ = true;
      // A death by signal is told apart as in a shell: SIGKILL, number 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

XSession::XSession() {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("fork failed");
  if (server_ == 0) {
    close(pipe_fds[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string fd = std::to_string(pipe_fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  // The parent must drop its own write end, or the read below would never see the end of the pipe
  // if Xvfb dies without writing a number.
  close(pipe_fds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  char c;
  while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(pipe_fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  name_ = ":" + number;
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
  // Windows come and go while the tests look at them (SDL makes and drops windows of its
  // own): a request about one already gone fails that request, not the whole test program,
  // which is what Xlib's own handler would do.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

XSession::~XSession() {
  // The connection goes before the server: Xlib ends the whole process when it finds its
  // connection broken.
  if (display_) XCloseDisplay(display_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

std::string XSession::run(const std::string& command) const {
  // The shell applies this assignment to the first simple command only, not to later ones in a
  // pipeline or list.
  const std::string line = "DISPLAY=" + name_ + " " + command;
  std::FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
  return out;
}

std::optional<Window> XSession::find_window(const std::string& title, std::chrono::milliseconds timeout) const {
  const auto end = Clock::now() + timeout;
  do {
    // XQueryTree lists only direct children of the root, so a window placed inside a window
    // manager's frame would not be found.
    Window root_return, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root_return, &parent, &children, &count);
    std::optional<Window> found;
    for (unsigned k = 0; k < count && !found; ++k) {
      char* name = nullptr;
      XWindowAttributes attributes;
      if (XFetchName(display_, children[k], &name) && name && title == name &&
          XGetWindowAttributes(display_, children[k], &attributes) && attributes.map_state == IsViewable)
        found = children[k];
      if (name) XFree(name);
    }
    if (children) XFree(children);
    if (found) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (Clock::now() < end);
  return std::nullopt;
}

Image XSession::grab(Window window) const {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return {};
  XImage* shot = XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!shot) return {};  // the window changed size or went meanwhile: an empty picture
  Image image{attributes.width, attributes.height, {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(XGetPixel(shot, x, y) & 0xFFFFFF);
  XDestroyImage(shot);
  return image;
}

Image XSession::grab_until(Window window, const std::function<bool(const Image&)>& ready,
                           std::chrono::milliseconds timeout) const {
  const auto end = Clock::now() + timeout;
  Image image = grab(window);
  // `ready` must cope with an empty picture, since a grab can fail. The caller has to check the
  // result again, because a timeout returns a picture too.
  while (!ready(image) && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    image = grab(window);
  }
  return image;
}

void XSession::request_close(Window window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  // Format 32 makes Xlib read the data as longs, the member filled below.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(display_, window, False, NoEventMask, &event);
  // XSendEvent only queues the request and no reply is awaited here, so without the flush it could
  // stay in the buffer.
  XFlush(display_);
}

std::pair<std::string, std::string> XSession::wm_class(Window window) const {
  XClassHint hint{};
  if (!XGetClassHint(display_, window, &hint)) return {};
  std::pair<std::string, std::string> names{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
  XFree(hint.res_name);
  XFree(hint.res_class);
  return names;
}

Image XSession::icon(Window window) const {
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  Image icon;
  if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_ICON", False), 0, 1 << 20, False,
                         XA_CARDINAL, &type, &format, &count, &left, &data) != Success || !data)
    return icon;
  // Format 32 comes as longs: width, height, then 0xAARRGGBB pixels row by row.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  // The read above stops at 1 << 20 items, so a 1024 by 1024 icon, needing 1048578, fails this
  // test and the result stays empty. A 16 by 16 one needs 258. Further icons in the property are
  // ignored.
  if (count >= 2 && count >= 2 + values[0] * values[1]) {
    icon.width = static_cast<int>(values[0]);
    icon.height = static_cast<int>(values[1]);
    icon.pixels.assign(values + 2, values + 2 + values[0] * values[1]);
  }
  XFree(data);
  return icon;
}

}  // namespace window_test
