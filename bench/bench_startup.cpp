// Start-up of the window next to the floor: the time from starting the
// program to its window mapped and first painted, and the memory it holds
// once idle, for the built `tarvelle` and for a minimal Qt window (one
// label, bench/minimal_window) in the same run, rounds interleaved, on a
// private Xvfb display with a private session bus. Tarvelle starts on a data
// folder of its own, the notice already accepted, with an empty queue.
//
//   build/bench/bench_startup [rounds, default 7] [idle seconds before the memory is read, default 3]
//                             [--before PATH]  (another build of tarvelle, started in the same rounds)

#include "settings/AppSettings.h"

#include "Median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

struct Start
{
    double mappedMs = 0;
    double paintedMs = 0;
    // The GUI thread's time on a processor until then: what the start costs
    // without the waits for a processor that a loaded machine adds.
    double paintedCpuMs = 0;
    double idleMegabytes = 0;
};

// The resident memory of `pid` in MB (VmRSS).
double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Milliseconds the main thread of `pid` has run on a processor.
double mainThreadCpuMs(qint64 pid)
{
    QFile schedstat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!schedstat.open(QIODevice::ReadOnly))
        return 0;
    return schedstat.readAll().split(' ').first().toDouble() / 1e6;
}

// An X display of the benchmark's own and a session bus of its own.
class PrivateDesktop
{
public:
    bool start()
    {
        for (int number = 91; number < 140 && !m_connection; ++number) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            m_display = QStringLiteral(":%1").arg(number);
            m_xvfb.start(QStringLiteral("Xvfb"), {m_display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                  QStringLiteral("1600x1000x24"), QStringLiteral("-br"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_xvfb.waitForStarted())
                return false;
            for (int attempt = 0; attempt < 100 && !m_connection; ++attempt) {
                QThread::msleep(50);
                xcb_connection_t *connection = xcb_connect(qPrintable(m_display), nullptr);
                if (!xcb_connection_has_error(connection))
                    m_connection = connection;
                else
                    xcb_disconnect(connection);
            }
            if (!m_connection) {
                m_xvfb.kill();
                m_xvfb.waitForFinished();
            }
        }
        if (!m_connection)
            return false;
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForReadyRead(5000))
            return false;
        m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
        // Every top-level window mapped on the screen is told here.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return !m_busAddress.isEmpty();
    }

    ~PrivateDesktop()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        for (QProcess *process : {&m_bus, &m_xvfb}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished();
        }
    }

    xcb_connection_t *connection() const { return m_connection; }
    QString display() const { return m_display; }
    QString busAddress() const { return m_busAddress; }

    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    // The next top-level window mapped within `timeoutMs`.
    std::optional<xcb_window_t> waitForMap(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    continue;
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                if (!map->override_redirect)
                    return map->window;
            }
            pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&descriptor, 1, 5);
        }
        return std::nullopt;
    }

    // True once a patch near the window's top left corner is no longer the
    // black of the screen behind it: the program has painted.
    bool hasPainted(xcb_window_t window)
    {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            m_connection, xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 2, 2, 4, 4, ~0u), nullptr);
        if (!reply)
            return false;
        const uint8_t *data = xcb_get_image_data(reply);
        const bool painted = std::any_of(data, data + xcb_get_image_data_length(reply), [](uint8_t b) { return b != 0; });
        std::free(reply);
        return painted;
    }

    void drainEvents()
    {
        xcb_flush(m_connection);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

private:
    QProcess m_xvfb;
    QProcess m_bus;
    QString m_display;
    QString m_busAddress;
    xcb_connection_t *m_connection = nullptr;
};

std::optional<Start> measure(PrivateDesktop &desktop, const QString &program, const QProcessEnvironment &environment,
                             int idleSeconds)
{
    desktop.drainEvents();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Start start;
    const std::optional<xcb_window_t> window = desktop.waitForMap(20000);
    if (window) {
        start.mappedMs = clock.nsecsElapsed() / 1e6;
        while (!desktop.hasPainted(*window) && clock.elapsed() < 20000)
            QThread::usleep(200);
        start.paintedMs = clock.nsecsElapsed() / 1e6;
        start.paintedCpuMs = mainThreadCpuMs(process.processId());
        QThread::sleep(idleSeconds);
        start.idleMegabytes = residentMegabytes(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!window) {
        std::fprintf(stderr, "%s: no window mapped\n", qPrintable(program));
        return std::nullopt;
    }
    return start;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString before;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--before")); at >= 0 && at + 1 < arguments.size()) {
        before = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    const int rounds = arguments.size() > 0 ? std::max(1, arguments.at(0).toInt()) : 7;
    const int idleSeconds = arguments.size() > 1 ? std::max(0, arguments.at(1).toInt()) : 3;
    const QString benchFolder = QCoreApplication::applicationDirPath();
    const QString tarvelle = QDir(benchFolder).filePath(QStringLiteral("../bin/tarvelle"));
    const QString minimal = QDir(benchFolder).filePath(QStringLiteral("bench_minimal_window"));
    for (const QString &program : {tarvelle, minimal, before.isEmpty() ? minimal : before}) {
        if (!QFileInfo(program).isExecutable()) {
            std::fprintf(stderr, "%s is not built\n", qPrintable(program));
            return 1;
        }
    }

    PrivateDesktop desktop;
    if (!desktop.start()) {
        std::fprintf(stderr, "no Xvfb display or session bus\n");
        return 1;
    }
    QTemporaryDir home;
    for (const char *folder : {".config", ".local/share", ".cache", "runtime", "Downloads"})
        QDir(home.path()).mkpath(QString::fromUtf8(folder));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AppSettings(home.filePath(QStringLiteral(".config/tarvelle/settings.json"))).setLegalAccepted(true);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QString::fromUtf8(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("DISPLAY"), desktop.display());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop.busAddress());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    struct Program
    {
        const char *name;
        QString path;
        QList<Start> starts;
    };
    QList<Program> programs{{"tarvelle", tarvelle, {}}, {"minimal Qt window", minimal, {}}};
    if (!before.isEmpty())
        programs.append({"tarvelle (before)", before, {}});
    // A first start of each fills the page cache and the data folder; not counted.
    for (Program &program : programs)
        measure(desktop, program.path, environment, 0);
    for (int round = 0; round < rounds; ++round) {
        // Which goes first alternates, so neither always follows the other.
        for (int i = 0; i < programs.size(); ++i) {
            Program &program = programs[(round + i) % programs.size()];
            const std::optional<Start> start = measure(desktop, program.path, environment, idleSeconds);
            if (!start)
                return 1;
            program.starts.append(*start);
            std::printf("round %d  %-18s mapped %7.1f ms  painted %7.1f ms (GUI thread %6.1f ms)  idle %6.1f MB\n",
                        round + 1, program.name, start->mappedMs, start->paintedMs, start->paintedCpuMs,
                        start->idleMegabytes);
            std::fflush(stdout);
        }
    }

    const auto medianOf = [](const Program &program, double Start::*field) {
        QList<double> values;
        for (const Start &start : program.starts)
            values.append(start.*field);
        return median(values);
    };
    std::printf("\nmedian of %d rounds      mapped      painted   GUI thread to paint   idle memory\n", rounds);
    for (const Program &program : programs) {
        std::printf("%-20s %9.1f ms %9.1f ms %9.1f ms %14.1f MB\n", program.name, medianOf(program, &Start::mappedMs),
                    medianOf(program, &Start::paintedMs), medianOf(program, &Start::paintedCpuMs),
                    medianOf(program, &Start::idleMegabytes));
    }
    for (const Program &program : programs) {
        if (&program == &programs[1])
            continue;
        const auto ratio = [&](double Start::*field) { return medianOf(program, field) / medianOf(programs[1], field); };
        std::printf("%-20s %9.2fx   %9.2fx   %9.2fx %15.2fx   to the minimal window\n", program.name,
                    ratio(&Start::mappedMs), ratio(&Start::paintedMs), ratio(&Start::paintedCpuMs),
                    ratio(&Start::idleMegabytes));
    }
    return 0;
}
