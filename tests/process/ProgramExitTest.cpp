// A program that ends while a tool still runs (an analysis started just
// before the window closed): the run's I/O thread reads the tools' manifest
// and parses the tool's output, so it must be gone before the program's
// static objects are destroyed.
#include "process/ProcessRunner.h"

#include "support/HelperTest.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace TestSupport;

namespace {

// Made after the run starts, so destroyed before every static object made
// earlier: the first moment of static destruction. Whether the run's thread
// still holds the line handler it was given then is what it reports, by the
// program's exit status.
struct ExitWitness
{
    std::weak_ptr<std::atomic_bool> handlerHeld;
    ~ExitWitness()
    {
        if (!handlerHeld.expired()) {
            std::fputs("a run's I/O thread outlived the application object\n", stderr);
            std::_Exit(3);
        }
    }
};

// Run in a process of its own by the test below: starts a tool that would
// run for half a minute, and leaves at once.
TEST(ProgramExitHelper, DISABLED_StartsASlowToolAndLeaves)
{
    static QTemporaryDir dir;
    const QString tool = writeScript(dir, "tool.sh", "echo started\nsleep 30\n");
    auto started = std::make_shared<std::atomic_bool>(false);
    ProcessRunner runner;
    runner.run(tool, {}, {}, [started](const QString &line, bool) {
        if (line == "started")
            started->store(true);
    });
    static ExitWitness witness{started};
    ASSERT_TRUE(waitUntil([&] { return started->load(); }));
    std::printf("running\n");
    std::fflush(stdout);
}

TEST(ProgramExit, AToolStillRunningEndsWithItsThreadBeforeStaticObjectsGo)
{
    HelperTest program(QStringLiteral("ProgramExitHelper.*"));
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(program.waitForLine(QStringLiteral("running"))) << program.lines().join('\n').toStdString();
    EXPECT_TRUE(program.finish()) << "the program's exit status tells; see its standard error";
}

} // namespace
