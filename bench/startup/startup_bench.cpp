// Start-up as a person sees it: from just before a program is spawned to its
// top-level window being mapped (shown) and to the first drawing into that
// window (its first paint), both seen as X events by this separate client,
// and the resident memory of the program once its first frame has settled.
// The programs are started in turn, round after round, so that they share
// whatever else the machine is doing; each figure is the median of its runs.
//
//   startup_bench [--runs N] [--settle MS] [--check] [--reference NAME]
//                 [--ratio R] [--peer NAME]... [--memory-limit MIB] NAME=COMMAND...
//
// COMMAND is a program and its arguments, split at blanks. A NAME with a
// leading '+' is a subject. Its goals: a first paint at most R times the
// reference's (default bare-quick-window, 1.25), earlier than each peer's
// (default speedcrunch and galculator), and resident memory within the limit
// (default 48 MiB); with --check a missed goal fails the run. A goal whose
// program is not in the run is left out.
//
// The first paint is the first Damage event of the window after its map:
// the X server reports every drawing into a window, however the client
// draws (shared memory, PutImage, GLX), so the same watch serves Qt, GTK and
// OpenGL programs alike, and none of them needs to cooperate.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double millisecondsBetween(long long start, long long end)
{
    return static_cast<double>(end - start) / 1e6;
}

struct Program
{
    std::string name;
    std::vector<std::string> argv;
    bool subject = false;
};

struct Run
{
    double shownMs = 0;
    double paintedMs = 0;
    double residentMiB = 0;
};

struct Results
{
    std::vector<double> shown;
    std::vector<double> painted;
    std::vector<double> resident;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::optional<double> residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // given in kB
    }
    return std::nullopt;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Watches the root window for new top-level windows; a Damage object on each
// reports its drawing.
class Watcher
{
public:
    Watcher() = default;
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    ~Watcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool connect()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        m_damageEvent = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    // Spawns the program, waits for its window's map and first paint, then
    // for the frame to settle, and stops it.
    std::optional<Run> measure(const Program& program, int settleMs, std::string& error)
    {
        drain();
        m_windows.clear();

        std::vector<char*> argv;
        for (const std::string& arg : program.argv)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

        const long long start = monotonicNow();
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            error = "cannot start " + program.argv[0] + ": " + std::strerror(spawned);
            return std::nullopt;
        }

        long long shown = 0;
        long long painted = 0;
        xcb_window_t window = XCB_NONE;
        const long long deadline = start + 20'000'000'000LL;
        while (painted == 0) {
            if (monotonicNow() > deadline) {
                error = program.name + ": no window painted within 20 s";
                stop(pid);
                return std::nullopt;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                error = program.name + ": exited before its first paint";
                return std::nullopt;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const long long at = monotonicNow();
                const std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                    if (created->parent != m_root || created->override_redirect)
                        continue;
                    const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
                    xcb_damage_create(m_connection, damage, created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_connection);
                    m_windows[created->window] = damage;
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (window == XCB_NONE && !mapped->override_redirect && m_windows.count(mapped->window)) {
                        window = mapped->window;
                        shown = at;
                    }
                } else if (type == m_damageEvent) {
                    const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    // A non-empty report comes once until the damage is repaired.
                    xcb_damage_subtract(m_connection, damaged->damage, XCB_NONE, XCB_NONE);
                    xcb_flush(m_connection);
                    if (window != XCB_NONE && damaged->drawable == window && painted == 0)
                        painted = at;
                }
            }
            if (xcb_connection_has_error(m_connection)) {
                error = "lost the X connection";
                stop(pid);
                return std::nullopt;
            }
        }

        usleep(static_cast<useconds_t>(settleMs) * 1000);
        const std::optional<double> resident = residentMiB(pid);
        stop(pid);
        for (const auto& [created, damage] : m_windows)
            xcb_damage_destroy(m_connection, damage);
        xcb_flush(m_connection);
        if (!resident) {
            error = program.name + ": no resident memory figure";
            return std::nullopt;
        }
        return Run{millisecondsBetween(start, shown), millisecondsBetween(start, painted), *resident};
    }

private:
    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> m_windows;
};

std::vector<std::string> splitBlanks(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

int usage(const char* self)
{
    std::fprintf(
        stderr,
        "usage: %s [--runs N] [--settle MS] [--check] [--reference NAME] [--ratio R] [--peer NAME]... "
        "[--memory-limit MIB] NAME=COMMAND...\n",
        self);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 12;
    int settleMs = 1000;
    bool check = false;
    std::string reference = "bare-quick-window";
    double ratioLimit = 1.25;
    std::vector<std::string> peers;
    double memoryLimit = 48;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            usage(argv[0]);
            return 0;
        }
        if (arg == "--runs" && hasValue) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--settle" && hasValue) {
            settleMs = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--reference" && hasValue) {
            reference = argv[++i];
        } else if (arg == "--ratio" && hasValue) {
            ratioLimit = std::atof(argv[++i]);
        } else if (arg == "--peer" && hasValue) {
            peers.emplace_back(argv[++i]);
        } else if (arg == "--memory-limit" && hasValue) {
            memoryLimit = std::atof(argv[++i]);
        } else if (arg == "--check") {
            check = true;
        } else if (const std::size_t eq = arg.find('='); eq != std::string::npos && eq > 0) {
            Program program;
            program.subject = arg[0] == '+';
            const std::size_t from = program.subject ? 1 : 0;
            program.name = arg.substr(from, eq - from);
            program.argv = splitBlanks(arg.substr(eq + 1));
            if (program.name.empty() || program.argv.empty())
                return usage(argv[0]);
            programs.push_back(program);
        } else {
            return usage(argv[0]);
        }
    }
    if (programs.empty())
        return usage(argv[0]);
    if (peers.empty())
        peers = {"speedcrunch", "galculator"};

    Watcher watcher;
    if (!watcher.connect()) {
        std::fprintf(stderr, "needs an X server with the DAMAGE extension (DISPLAY)\n");
        return 1;
    }

    std::string error;
    // One unmeasured start of each fills the file and font caches.
    for (const Program& program : programs) {
        if (!watcher.measure(program, 0, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }

    std::vector<Results> results(programs.size());
    for (int round = 0; round < runs; ++round) {
        std::printf("run %2d:", round + 1);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::optional<Run> run = watcher.measure(programs[p], settleMs, error);
            if (!run) {
                std::fprintf(stderr, "\n%s\n", error.c_str());
                return 1;
            }
            results[p].shown.push_back(run->shownMs);
            results[p].painted.push_back(run->paintedMs);
            results[p].resident.push_back(run->residentMiB);
            std::printf("  %s %.0f/%.0f ms %.0f MiB", programs[p].name.c_str(), run->shownMs, run->paintedMs,
                        run->residentMiB);
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::printf("\nmedians of %d runs (ms from spawn; resident memory %d ms after the first paint)\n", runs,
                settleMs);
    std::printf("%-22s %12s %12s %12s\n", "program", "shown", "first paint", "resident");
    std::map<std::string, double> paintOf;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double painted = median(results[p].painted);
        paintOf[programs[p].name] = painted;
        std::printf("%-22s %9.1f ms %9.1f ms %8.1f MiB\n", programs[p].name.c_str(), median(results[p].shown),
                    painted, median(results[p].resident));
    }

    int missed = 0;
    const auto ref = paintOf.find(reference);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        if (!programs[p].subject)
            continue;
        const double painted = median(results[p].painted);
        const double resident = median(results[p].resident);
        if (ref != paintOf.end()) {
            const double ratio = painted / ref->second;
            const bool met = ratio <= ratioLimit;
            std::printf("%s: first paint %.2f times %s's (goal: at most %.2f): %s\n",
                        programs[p].name.c_str(), ratio, reference.c_str(), ratioLimit,
                        met ? "met" : "MISSED");
            missed += met ? 0 : 1;
        }
        for (const std::string& peer : peers) {
            const auto other = paintOf.find(peer);
            if (other == paintOf.end())
                continue;
            const bool met = painted < other->second;
            std::printf("%s: first paint %.1f ms against %s's %.1f ms (goal: earlier): %s\n",
                        programs[p].name.c_str(), painted, peer.c_str(), other->second,
                        met ? "met" : "MISSED");
            missed += met ? 0 : 1;
        }
        const bool met = resident <= memoryLimit;
        std::printf("%s: resident memory %.1f MiB (goal: at most %.0f MiB): %s\n", programs[p].name.c_str(),
                    resident, memoryLimit, met ? "met" : "MISSED");
        missed += met ? 0 : 1;
    }
    return check && missed > 0 ? 1 : 0;
}
