// Start-up time: from just before the process is spawned to its first frame,
// for the application and for a bare Qt Quick window built the same way,
// alternated run by run. Prints the medians and their ratio.
//   startup_bench PROBE_DIR [RUNS]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// Milliseconds from spawn to the first frame, or a negative value on failure.
double timeOneStart(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const long long start = monotonicNow();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return -1;
    return static_cast<double>(std::atoll(text.c_str()) - start) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROBE_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const std::string app = dir + "/startup_app";
    const std::string bare = dir + "/startup_bare";

    // One unmeasured start of each warms the file cache and the font cache.
    timeOneStart(app);
    timeOneStart(bare);

    std::vector<double> appTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < runs; ++i) {
        const double a = timeOneStart(app);
        const double b = timeOneStart(bare);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a probe failed to start or to draw\n");
            return 1;
        }
        appTimes.push_back(a);
        bareTimes.push_back(b);
        std::printf("run %2d: application %7.1f ms, bare window %7.1f ms\n", i + 1, a, b);
    }
    const double appMedian = median(appTimes);
    const double bareMedian = median(bareTimes);
    std::printf("median of %d: application %.1f ms, bare window %.1f ms, ratio %.2f\n", runs, appMedian,
                bareMedian, appMedian / bareMedian);
    return 0;
}
