#pragma once

#include <QElapsedTimer>

// CPU time of the calling thread: tells our own work apart from time the scheduler gave to
// other processes on a busy machine.
double ThreadCpuMs();

// Measures a thread's stalls by heartbeats: the longest wall-clock gap between two beats and
// the most CPU time the thread was charged between two beats.
class TStallMeter {
public:
    // Measures from now on; the thread calling Beat must be the one calling Start.
    void Start();
    void Beat();
    double MaxGapMs() const { return FMaxGapMs; }
    double MaxCpuMs() const { return FMaxCpuMs; }

private:
    QElapsedTimer FClock;
    qint64 FLastBeat = 0;
    double FLastCpu = 0;
    double FMaxGapMs = 0;
    double FMaxCpuMs = 0;
};
