#pragma once

#include "FrameWatch.h"
#include "Report.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <string>

// What a start-up probe does at its first frame: reports the time and the figures of the run,
// keeps the frame's pixels as a PPM file when the bench asked for them (so that two probes'
// frames can be compared pixel by pixel), and ends the program.
inline void reportFirstFrame(FrameWatch& watch, const QImage& shown, BenchClock::time_point at,
                             const std::string& frameFile) {
    report("first_frame_ns", nanosecondsSinceSpawn(at));
    report("frames", watch.frames());
    report("window", std::to_string(shown.width()) + "x" + std::to_string(shown.height()));
    report("peak_rss_kib", peakResidentKiB());
    report("qt", qVersion());
    if (!frameFile.empty())
        report("frame_saved", shown.save(QString::fromStdString(frameFile), "PPM") ? 1 : 0);
    QCoreApplication::instance()->removeEventFilter(&watch);
    QCoreApplication::exit(0);
}
