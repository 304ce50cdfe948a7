// The orchestrator of Kelmoran's benchmarks: runs the probes on the X server at DISPLAY, one at
// a time, and prints the figures as a table beside their targets. It never fails on a time:
// its exit status says only whether every measurement could be taken.
//
// usage: kelmoran_bench KELMORAN_PROBE PEER_PROBE BARE_PROBE [START-UP RUNS] [PRESSES]
//                       [IDLE SECONDS]
#include "Child.h"
#include "FrameFile.h"
#include "ProcessActivity.h"
#include "Statistics.h"
#include "Table.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Values = std::map<std::string, std::string>;

// A missing key gives NAN, which passes through the later divisions and subtractions and is
// printed as such, so a figure that was never reported cannot be mistaken for a measured zero.
double number(const Values& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? NAN : std::atof(found->second.c_str());
}

std::string text(const Values& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? "?" : found->second;
}

std::string cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    // The line reads "model name", a tab, a colon, a space and the name; the offset of 2 skips the
    // colon and the space.
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0)
            return line.substr(line.find(':') + 2);
    return "unknown processor";
}

// One start-up of a probe: its values, with "ok" set when it reported a first frame and ended
// by itself. With a frame file named, the probe keeps its first frame's pixels there.
Values startUp(const std::string& probe, const std::string& frameFile = "") {
    std::vector<std::string> arguments{"startup"};
    if (!frameFile.empty())
        arguments.push_back(frameFile);
    Child child(probe, arguments);
    Values values = child.valuesUntilEnd(30s);
    // "ok" is added here and does not come from the probe, so callers have one key to test. A
    // probe that reported a frame but exited with another status than 0 does not get it.
    if (child.wait(10s) == 0 && values.count("first_frame_ns"))
        values["ok"] = "1";
    return values;
}

// The start-ups of one probe.
struct StartUpTimes {
    std::string probe;
    std::string frameFile; // where its last run keeps its first frame; empty for none
    // Holds the counted runs that succeeded, so its size can be smaller than the number of runs
    // asked for; the table prints that size.
    std::vector<double> ms;
    Values last;
};

// The failures of all three probes share one count, as a single failed run already makes the
// result incomplete.
struct StartUps {
    StartUpTimes kelmoran, peer, bare;
    int failed = 0;
};

StartUps measureStartUps(const std::string& kelmoran, const std::string& peer,
                         const std::string& bare, const std::string& frameFolder, int runs) {
    StartUps result;
    result.kelmoran = {kelmoran, frameFolder + "/kelmoran.ppm", {}, {}};
    result.peer = {peer, frameFolder + "/peer.ppm", {}, {}};
    result.bare = {bare, "", {}, {}};
    // One warm-up run of each fills the file and font caches; it is not counted.
    for (StartUpTimes* times : {&result.kelmoran, &result.peer, &result.bare})
        startUp(times->probe);
    // The probes take turns within each round, so a slow change in the machine's load falls on all
    // three alike instead of on the one that happened to run then.
    for (int run = 0; run < runs; ++run) {
        for (StartUpTimes* times : {&result.kelmoran, &result.peer, &result.bare}) {
            // Only the last round writes frames: with 20 runs that is run 19. The bare probe has
            // no file name and so gets no extra argument even then.
            const bool lastRun = run == runs - 1;
            const Values values = startUp(times->probe, lastRun ? times->frameFile : "");
            // A failed run leaves no time behind, which would distort the median, and the
            // remaining runs still go ahead.
            if (!values.count("ok")) {
                ++result.failed;
                continue;
            }
            times->ms.push_back(number(values, "first_frame_ns") / 1e6);
            times->last = values;
        }
    }
    return result;
}

// How many pixels of Kelmoran's first frame differ from the peer's: "0" when they are the same
// picture, or what kept them from being compared.
std::string frameDifference(const StartUps& startUps) {
    const std::optional<FrameFile> kelmoran = FrameFile::read(startUps.kelmoran.frameFile);
    const std::optional<FrameFile> peer = FrameFile::read(startUps.peer.frameFile);
    if (!kelmoran || !peer)
        return "not read back";
    const std::optional<long> differing = differingPixels(*kelmoran, *peer);
    if (!differing)
        return "sizes differ";
    return std::to_string(*differing) + " of " +
           std::to_string(long(kelmoran->width) * kelmoran->height);
}

// Share 0 gives rank 0, which percentile() raises to 1, the smallest value; share 1 gives the rank
// of the largest. An empty sample gives NAN for both.
std::string range(const std::vector<double>& ms) {
    return fixed(percentile(ms, 0), 1) + " to " + fixed(percentile(ms, 1), 1);
}

// The defaults mean "not measured": main() takes empty values as a failed idle run, and -1
// wake-ups cannot be confused with a process that really slept throughout.
struct Idle {
    Values values;
    double cpuMs = NAN;
    long long wakeUps = -1;
    std::string wakeUpsByThread;
};

// The probe says "ready" once it has settled, is left alone between two snapshots, and is then
// asked for its own figures. Any other first line, or none within the time limit, returns the
// defaults.
Idle measureIdle(const std::string& kelmoran, int seconds) {
    Idle idle;
    Child child(kelmoran, {"idle"});
    const auto ready = child.nextValue(60s);
    if (!ready || ready->first != "ready")
        return idle;
    const ProcessActivity before = activityOf(child.pid());
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // Must come before the "report" line is written: reading that line wakes the probe, and the
    // wake-up would count as idle activity.
    const ProcessActivity after = activityOf(child.pid());
    child.writeLine("report");
    idle.values = child.valuesUntilEnd(30s);
    child.wait(10s);

    long long runNs = 0;
    idle.wakeUps = 0;
    // A thread that started during the wait has no earlier entry and is counted from zero. One
    // that ended during it is absent from the second snapshot and adds nothing.
    for (const auto& [tid, now] : after) {
        const auto then = before.find(tid);
        const ThreadActivity start = then == before.end() ? ThreadActivity{} : then->second;
        // Both kinds of switch are added: voluntary going from 12 to 15 and involuntary from 3 to
        // 4 make 4.
        const long long wakeUps = now.voluntarySwitches - start.voluntarySwitches +
                                  now.involuntarySwitches - start.involuntarySwitches;
        runNs += now.runNs - start.runNs;
        idle.wakeUps += wakeUps;
        // Only threads that did something are named, giving a list such as "main 3, reader 1".
        if (wakeUps)
            idle.wakeUpsByThread += (idle.wakeUpsByThread.empty() ? "" : ", ") + now.name + " " +
                                    std::to_string(wakeUps);
    }
    idle.cpuMs = double(runNs) / 1e6;
    return idle;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || !std::getenv("DISPLAY")) {
        std::fprintf(stderr,
                     "usage: DISPLAY=:N %s KELMORAN_PROBE PEER_PROBE BARE_PROBE [START-UP RUNS] "
                     "[PRESSES] [IDLE SECONDS]\n",
                     argv[0]);
        return 2;
    }
    const std::string kelmoran = argv[1];
    const std::string peer = argv[2];
    const std::string bare = argv[3];
    // At least one run is made, even for 0 or text that is no number, since the frames to compare
    // come from the last run.
    const int runs = std::max(argc > 4 ? std::atoi(argv[4]) : 20, 1);
    const int presses = argc > 5 ? std::atoi(argv[5]) : 1000;
    const int idleSeconds = argc > 6 ? std::atoi(argv[6]) : 10;

    const char* tmp = std::getenv("TMPDIR");
    std::string frameFolder = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelmoran-frames.XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so from here on frameFolder holds the
    // real name.
    if (!mkdtemp(frameFolder.data())) {
        std::perror("kelmoran_bench: a folder for the frames");
        return 1;
    }
    std::fprintf(stderr, "start-up: %d alternating runs of each...\n", runs);
    const StartUps startUps = measureStartUps(kelmoran, peer, bare, frameFolder, runs);
    // Has to run before the two frame files are removed; rmdir in turn succeeds only once the
    // folder is empty.
    const std::string differing = frameDifference(startUps);
    std::remove(startUps.kelmoran.frameFile.c_str());
    std::remove(startUps.peer.frameFile.c_str());
    rmdir(frameFolder.c_str());
    std::fprintf(stderr, "presses: %d...\n", presses);
    Values press;
    {
        // The block ends this child's life before the idle run starts, so the two probes do not
        // share the processor.
        Child child(kelmoran, {"presses", std::to_string(presses)});
        press = child.valuesUntilEnd(600s);
        // Figures from a run that ended badly are dropped as a whole; the rows then show "?" or
        // NAN, and the exit status turns to 1.
        if (child.wait(10s) != 0)
            press.clear();
    }
    std::fprintf(stderr, "idle: %d s with all three windows open...\n", idleSeconds);
    const Idle idle = measureIdle(kelmoran, idleSeconds);

    utsname system{};
    uname(&system);
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
    std::printf("Kelmoran benchmarks, %s: %s, %u logical processors, Linux %s, Qt %s, "
                "X server at %s\n\n",
                date, cpuModel().c_str(), std::thread::hardware_concurrency(), system.release,
                text(startUps.kelmoran.last, "qt").c_str(), std::getenv("DISPLAY"));

    // These are NAN when no run of that probe succeeded, and so are the ratios made from them.
    const double kelmoranStart = median(startUps.kelmoran.ms);
    const double peerStart = median(startUps.peer.ms);
    const double bareStart = median(startUps.bare.ms);
    const double pressCount = number(press, "presses");
    // The probe reports nanoseconds: 8250000 becomes "8.25".
    const auto ms = [&press](const char* key) { return fixed(number(press, key) / 1e6, 2); };
    // From KiB to MiB: 51200 becomes 50.
    const double kelmoranPeak = number(idle.values, "peak_rss_kib") / 1024;
    const double barePeak = number(startUps.bare.last, "peak_rss_kib") / 1024;

    row("measure", "Kelmoran", "bare Qt window", "target");
    // The row of dashes is what makes Markdown take the row above it as the table's header.
    row("---", "---", "---", "---");
    row("start-up to first frame on screen, median of " +
            std::to_string(startUps.kelmoran.ms.size()) + " / " +
            std::to_string(startUps.bare.ms.size()) + " runs (ms)",
        fixed(kelmoranStart, 1), fixed(bareStart, 1), "");
    row("start-up, fastest and slowest run (ms)", range(startUps.kelmoran.ms),
        range(startUps.bare.ms), "");
    // A ratio of the two medians, not a median of ratios: 230 ms against 200 ms gives 1.15. The
    // target is only printed beside it, not compared.
    row("start-up ratio Kelmoran / bare", fixed(kelmoranStart / bareStart, 2), "", "1.15 or less");
    row("start-up of the same main window written directly on Qt Widgets, median of " +
            std::to_string(startUps.peer.ms.size()) + " runs; fastest and slowest (ms)",
        fixed(peerStart, 1) + "; " + range(startUps.peer.ms), "", "");
    row("start-up ratio Kelmoran / the same window on Qt Widgets",
        fixed(kelmoranStart / peerStart, 2), "", "0.95 or less");
    row("first frame: pixels that differ from the Qt Widgets window's", differing, "", "0");
    row("window size (pixels)", text(startUps.kelmoran.last, "window"),
        text(startUps.bare.last, "window"), "the same");
    row("press to the frame that shows state 1, median / 99th percentile / slowest of " +
            fixed(pressCount, 0) + " (ms)",
        ms("press_median_ns") + " / " + ms("press_p99_ns") + " / " + ms("press_max_ns"), "",
        "99th percentile under 16");
    row("release to the frame that shows state 0, median / 99th percentile / slowest (ms)",
        ms("release_median_ns") + " / " + ms("release_p99_ns") + " / " + ms("release_max_ns"), "",
        "99th percentile under 16");
    row("frames in which exactly one of the two pictures had changed",
        text(press, "half_changed_frames") + " of " + text(press, "frames") + " frames", "", "0");
    row("peak resident memory (MiB): Kelmoran with all three windows open, the bare window",
        fixed(kelmoranPeak, 1), fixed(barePeak, 1), "");
    // Subtracting the bare window's peak leaves what the program adds to the cost of Qt and an
    // empty window.
    row("peak resident memory above the bare window (MiB)", fixed(kelmoranPeak - barePeak, 1), "",
        "10 or less");
    row("idle " + std::to_string(idleSeconds) + " s, three windows open: CPU time (ms)",
        fixed(idle.cpuMs, 2), "", "none");
    row("idle: wake-ups, all threads",
        std::to_string(idle.wakeUps) +
            (idle.wakeUpsByThread.empty() ? "" : " (" + idle.wakeUpsByThread + ")"),
        "", "none");
    row("idle: timer events delivered / timers registered",
        text(idle.values, "idle_timer_events") + " / " + text(idle.values, "registered_timers") +
            " (" + text(idle.values, "registered_timer_list") + ")",
        "", "none");

    // The times themselves play no part here. The table is printed either way, so an incomplete
    // run still shows the figures it did get.
    const bool complete = startUps.failed == 0 && !press.empty() && !idle.values.empty();
    if (!complete)
        std::printf("\nIncomplete: %d start-up runs failed; presses %s; idle %s.\n",
                    startUps.failed, press.empty() ? "failed" : "measured",
                    idle.values.empty() ? "failed" : "measured");
    return complete ? 0 : 1;
}
