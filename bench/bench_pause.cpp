// Pause and resume against the local media server, sending slowly enough for
// a download to be caught mid-way, with the shipped yt-dlp:
//
//  1. pause to process gone: from pause() until the coordinator has seen the
//     tool's process group end (the job holds no slot from the first moment);
//  2. resume to first byte: from resume() until the job's first progress
//     beyond what it had (yt-dlp started afresh, asked for the rest with a
//     Range and reported it);
//  3. the GUI thread's time inside pause() and resume() themselves.
//
// usage: bench_pause [--rounds N] (default 7); bootstrap the build tree first.
#include "engine/DownloadCoordinator.h"
#include "engine/DownloadQueue.h"
#include "support/CoordinatorFixture.h"
#include "support/LocalMediaServer.h"
#include "support/TestSupport.h"

#include "Median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace TestSupport;

namespace {

void report(const char *label, const QList<double> &values)
{
    if (values.isEmpty()) {
        std::printf("  %-28s no measurement\n", label);
        return;
    }
    std::printf("  %-28s median %8.2f ms   min %8.2f   max %8.2f   (%lld rounds)\n", label, median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                static_cast<long long>(values.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 7;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf("--rounds"); at >= 0)
        rounds = std::max(1, arguments.value(at + 1).toInt());

    // 256 KB/s: the 2 s clip takes several seconds, long enough to pause
    // and resume in each round.
    LocalMediaServer server(LocalMediaServer::Options{256 * 1024});
    if (!server.isReady()) {
        std::fprintf(stderr, "no server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QTemporaryDir output;
    CoordinatorFixture fixture(QDir(buildToolsDirectory()).absoluteFilePath(".."));
    fixture.settings->setDefaultOutputDirectory(output.path());

    QList<double> toGone, toFirstByte, pauseCall, resumeCall;
    for (int round = 0; round < rounds; ++round) {
        fixture.coordinator->addURLs(server.url(LocalMediaServer::kVideoPath + QStringLiteral("?round=%1").arg(round)));
        const DownloadJobPtr job = fixture.coordinator->queue().jobs().last();
        if (!waitUntil([&] { return job->downloadedBytes() > 0; }, 60s)) {
            std::fprintf(stderr, "round %d: no progress\n", round);
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        fixture.coordinator->pause(job);
        pauseCall << clock.nsecsElapsed() / 1e6;
        if (!waitUntil([&] { return fixture.coordinator->runningCount() == 0; }, 10s)) {
            std::fprintf(stderr, "round %d: the process did not end\n", round);
            return 1;
        }
        toGone << clock.nsecsElapsed() / 1e6;

        const qint64 had = job->downloadedBytes();
        clock.restart();
        fixture.coordinator->resume(job);
        resumeCall << clock.nsecsElapsed() / 1e6;
        if (waitUntil([&] { return job->downloadedBytes() > had || job->status() == DownloadStatus::completed; }, 60s))
            toFirstByte << clock.nsecsElapsed() / 1e6;
        fixture.waitForEnd(job, 120s);
        if (job->status() != DownloadStatus::completed)
            std::fprintf(stderr, "round %d: ended %s\n", round, qPrintable(DownloadStatuses::rawValue(job->status())));
    }

    std::printf("Pause and resume, shipped yt-dlp, local server at 256 KB/s\n");
    report("pause to process gone", toGone);
    report("resume to first byte", toFirstByte);
    report("pause() on the GUI thread", pauseCall);
    report("resume() on the GUI thread", resumeCall);
    return 0;
}
