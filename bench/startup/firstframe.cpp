// Starts a program and measures, from outside, what a user would: the time until its first
// frame shows on the display (a pixel at the screen's centre turns the background yellow),
// its peak resident memory, the shared libraries it loaded, and the CPU time it uses while idle.
// Beside the wall-clock time, the CPU time its threads ran until that frame, which a busy machine
// stretches far less.
//   firstframe IDLE_SECONDS PROGRAM [ARGS...]  -> one line: ms kib libraries idle_ticks cpu_ms
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

std::uint32_t centrePixel(xcb_connection_t *connection, xcb_screen_t *screen)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
        screen->width_in_pixels / 2 + 200, screen->height_in_pixels / 2 + 200, 1, 1, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    std::uint32_t pixel = 0;
    const std::uint8_t *data = xcb_get_image_data(reply);
    pixel = data[0] | data[1] << 8 | data[2] << 16;
    std::free(reply);
    return pixel;
}

long statusField(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15)
            stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// How long the process's threads have run on a CPU, from the scheduler's statistics.
double cpuMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double nanoseconds = 0;
    if (DIR *folder = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(folder)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
            double running = 0;
            if (schedstat >> running)
                nanoseconds += running;
        }
        closedir(folder);
    }
    return nanoseconds / 1e6;
}

int sharedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    return int(libraries.size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: firstframe IDLE_SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int idleSeconds = std::atoi(argv[1]);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 2;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t yellow = 0xF3DC0C;
    if (centrePixel(connection, screen) == yellow) {
        std::fprintf(stderr, "the screen is already yellow\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    while (centrePixel(connection, screen) != yellow) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return 3;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double ms
        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
    const double cpuMs = cpuMilliseconds(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let start-up work finish
    const long before = cpuTicks(child);
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const long idle = cpuTicks(child) - before;
    const long peak = statusField(child, "VmHWM");
    const int libraries = sharedLibraries(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    // Let the window disappear before the next start is timed.
    while (centrePixel(connection, screen) == yellow)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::printf("%.1f %ld %d %ld %.1f\n", ms, peak, libraries, idle, cpuMs);
    xcb_disconnect(connection);
    return 0;
}
