#pragma once
// Side-by-side timing of one job done two ways: through the project ("project") and by the
// bare library doing the same ("bare"). The two run in turn, A B A B ..., so that a drift
// in the machine's speed touches both alike; each side's median and minimum are printed
// with the ratio of the medians and the target it must stay within.
//
// Memory: with a memory target each run happens in a child process forked for it, whose peak
// resident size the parent reads when it ends; both children start from the same parent,
// so the peaks compare the work alone plus the same starting size. A child does its job once
// untimed first: a fresh process pays first-call costs (symbol binding, one-time set-ups)
// that a running program has long paid; the second run, timed, reuses the first one's
// freed memory, so the peak stays that of one run.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figures
{
    std::vector<double> seconds;
    std::vector<double> peakMiB; // only when measured
    std::vector<double> startMiB; // resident at the start of each run, as forked
    std::vector<double> grownMiB; // peak less start: what the run itself added
};

inline double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double minimumOf(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

/// Resident MiB of this process now.
inline double residentMiB()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    double kib = 0;
    char line[256];
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %lf", &kib) == 1)
            break;
    }
    if (status)
        std::fclose(status);
    return kib / 1024.0;
}

struct ChildRun
{
    double seconds;
    double peakMiB;
    double startMiB;
};

/// Runs job in a child process, once untimed and once timed; returns the timed run's wall
/// seconds, the child's peak resident MiB and its resident MiB as it started. The child reports its own time and start through a pipe, so
/// the fork and exit are not counted.
inline ChildRun inChild(const std::function<void()> &job)
{
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        close(fds[0]);
        double sent[2] = {0, residentMiB()};
        job();
        const auto start = std::chrono::steady_clock::now();
        job();
        sent[0] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (write(fds[1], sent, sizeof sent) != sizeof sent)
            _exit(3);
        _exit(0);
    }
    close(fds[1]);
    double received[2] = {0, 0};
    const bool got = read(fds[0], received, sizeof received) == sizeof received;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a measured run failed\n");
        std::exit(1);
    }
    return {received[0], double(usage.ru_maxrss) / 1024.0, received[1]};
}

inline double timed(const std::function<void()> &job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Pair
{
    std::string title;
    std::function<void()> project;
    std::function<void()> bare;
    double timeTarget = 0;   // highest project/bare ratio of the medians allowed; 0: none
    double memoryTarget = 0; // the same for peak memory; 0: memory not measured
    int runs = 7;
};

/// Runs the pair, prints its figures and returns whether every ratio kept its target.
inline bool run(const Pair &pair)
{
    Figures project;
    Figures bare;
    const bool memory = pair.memoryTarget > 0;
    for (int i = 0; i < pair.runs; ++i) {
        for (auto [job, figures] : {std::pair{&pair.project, &project}, std::pair{&pair.bare, &bare}}) {
            if (memory) {
                const ChildRun child = inChild(*job);
                figures->seconds.push_back(child.seconds);
                figures->peakMiB.push_back(child.peakMiB);
                figures->startMiB.push_back(child.startMiB);
                figures->grownMiB.push_back(child.peakMiB - child.startMiB);
            } else {
                figures->seconds.push_back(timed(*job));
            }
        }
    }
    const double ratio = medianOf(project.seconds) / medianOf(bare.seconds);
    bool kept = pair.timeTarget <= 0 || ratio <= pair.timeTarget;
    std::printf("%s\n", pair.title.c_str());
    std::printf("  project: median %.3f s, min %.3f s", medianOf(project.seconds), minimumOf(project.seconds));
    if (memory)
        std::printf(", peak %.1f MiB", medianOf(project.peakMiB));
    std::printf("\n  bare:    median %.3f s, min %.3f s", medianOf(bare.seconds), minimumOf(bare.seconds));
    if (memory)
        std::printf(", peak %.1f MiB", medianOf(bare.peakMiB));
    std::printf("\n  time ratio %.2f", ratio);
    if (pair.timeTarget > 0)
        std::printf(" (target <= %.2f: %s)", pair.timeTarget, ratio <= pair.timeTarget ? "kept" : "MISSED");
    if (memory) {
        const double m = medianOf(project.peakMiB) / medianOf(bare.peakMiB);
        std::printf(", memory ratio %.2f (target <= %.2f: %s)", m, pair.memoryTarget,
                    m <= pair.memoryTarget ? "kept" : "MISSED");
        kept = kept && m <= pair.memoryTarget;
        std::printf("\n  grown from each run's start: project +%.1f MiB (from %.1f), bare +%.1f MiB (from %.1f)",
                    medianOf(project.grownMiB), medianOf(project.startMiB), medianOf(bare.grownMiB),
                    medianOf(bare.startMiB));
    }
    std::printf("\n");
    std::fflush(stdout);
    return kept;
}

} // namespace bench
