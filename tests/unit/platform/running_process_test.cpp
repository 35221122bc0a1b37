/*
 * Checks RunningProcess, which starts a program and lets its owner poll for the end without
 * waiting. A poll gives nothing while the program runs, then how it ended together with what it
 * wrote to standard output. Destroying the object must also end a program that is still running,
 * even one that ignores a polite request.
 */
#include "child_process.h"
#include "platform/posix/process_output.h"
#include "temp_library.h"

#include <optional>

namespace {

class ProcessPolling : public TempLibrary {
protected:
    struct Polled {
        std::optional<ProcessOutput> output;  // nothing when the program had not ended within the limit
        int runningPolls = 0;
    };

    // Polls once a frame, as the frame loop does, until the program has ended or a generous limit has passed.
    static Polled pollUntilEnded(RunningProcess& process)
    {
        Polled polled;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The poll comes before the time check, so a result is kept even if it arrives just past
        // the limit, and only polls that found the program running are counted.
        while (!(polled.output = process.poll()) && std::chrono::steady_clock::now() < limit) {
            ++polled.runningPolls;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return polled;
    }

    static Polled run(const std::string& script)
    {
        // The command is a list of arguments, so the whole script reaches sh as one, whatever
        // spaces or quotes it holds.
        RunningProcess process({"sh", "-c", script});
        return pollUntilEnded(process);
    }
};

TEST_F(ProcessPolling, ARunningProgramGivesNothingThenHowItEndedAndItsOutput)
{
    struct Case {
        const char* script;
        bool exitedNormally;
        int exitCode;
        const char* output;
    };
    // Standard error stays out of the output. A program ended by a signal has no exit status and
    // reports -1, but what it wrote before is kept.
    const Case cases[] = {
        {"sleep 0.3; echo /tmp/x.png", true, 0, "/tmp/x.png\n"},
        {"sleep 0.3; echo partial; exit 3", true, 3, "partial\n"},
        {"echo err >&2; echo out", true, 0, "out\n"},
        {"echo before; kill -9 $$", false, -1, "before\n"},
    };
    for (const Case& c : cases) {
        const Polled polled = run(c.script);
        ASSERT_TRUE(polled.output) << c.script;
        EXPECT_EQ(polled.output->exitedNormally, c.exitedNormally) << c.script;
        EXPECT_EQ(polled.output->exitCode, c.exitCode) << c.script;
        EXPECT_EQ(polled.output->standardOutput, c.output) << c.script;
    }
    EXPECT_GT(run("sleep 0.3").runningPolls, 0);
}

TEST_F(ProcessPolling, AProgramThatCannotStartHasEndedAtOnce)
{
    RunningProcess process({"mapownik-no-such-program"});
    // The very first poll must have the answer: a failed start looks like a program that ended
    // abnormally, not like one still running.
    const std::optional<ProcessOutput> output = process.poll();
    ASSERT_TRUE(output);
    EXPECT_FALSE(output->exitedNormally);
    EXPECT_EQ(output->standardOutput, "");
}

// A program blocks once the pipe holds 64 KiB nobody reads; it could never end if the output were read
// only after its end.
TEST_F(ProcessPolling, OutputLargerThanThePipeIsReadWhileTheProgramRuns)
{
    // 300000 bytes are more than four full pipes of 65536. tr turns the NULs into a visible letter
    // for the comparison.
    const Polled polled = run("head -c 300000 /dev/zero | tr '\\000' x");
    ASSERT_TRUE(polled.output) << "the program never ended";
    EXPECT_EQ(polled.output->standardOutput, std::string(300000, 'x'));
}

TEST_F(ProcessPolling, AProgramStillRunningEndsWithItsOwner)
{
    struct Case {
        const char* what;
        std::string script;
    };
    const std::string pidFile = data.path("pid.txt");
    // The first program ends on TERM. The second ignores it, so it goes away only if something
    // stronger follows.
    const Case cases[] = {
        {"ends when asked", "echo $$ > '" + pidFile + "'; exec sleep 30"},
        {"ignores the request to end", "trap '' TERM; echo $$ > '" + pidFile + "'; while :; do sleep 0.05; done"},
    };
    for (const Case& c : cases) {
        // An id left from the previous case would be read at once, before the new program has
        // written its own.
        std::filesystem::remove(pidFile);
        pid_t pid = 0;
        {
            RunningProcess process({"sh", "-c", c.script});
            pid = waitForProcessId(pidFile);
            ASSERT_NE(pid, 0) << c.what;
            EXPECT_FALSE(process.poll()) << c.what;
        }
        // The object was destroyed at the end of the block above, so the process must be gone by
        // the time its destructor has returned.
        EXPECT_TRUE(processGone(pid)) << c.what;
    }
}

}  // namespace
