/*
 * Tracks the worst wall-clock and CPU gap between beats. Start sets the first reference point, and
 * every Beat compares against the last one before replacing it.
 */
#include "StallMeter.h"

#include <algorithm>
#include <ctime>

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The maxima are left alone, so a second Start keeps earlier peaks.
void TStallMeter::Start() {
    FClock.start();
    FLastBeat = 0;
    FLastCpu = ThreadCpuMs();
}

void TStallMeter::Beat() {
    const qint64 now = FClock.nsecsElapsed();
    const double cpu = ThreadCpuMs();
    FMaxGapMs = std::max(FMaxGapMs, static_cast<double>(now - FLastBeat) / 1e6);
    FMaxCpuMs = std::max(FMaxCpuMs, cpu - FLastCpu);
    FLastBeat = now;
    FLastCpu = cpu;
}
