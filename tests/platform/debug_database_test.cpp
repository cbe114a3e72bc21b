/*
 * Exercises a process-wide store of text settings through its static calls. Text goes in through
 * SetEntry or the loaders and comes out as a string, integer or boolean, with a default given by
 * the caller. Changes move a count and call listeners. The store outlives a single test, so the
 * fixture resets it around each one, and the threaded test, which has no fixture, resets it
 * itself.
 */
#include "platform/oxucore/debug_database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using oxucore::debug::DebugDatabase;

class DebugDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override { DebugDatabase::Reset(); }
    void TearDown() override { DebugDatabase::Reset(); }
};

TEST_F(DebugDatabaseTest, MissingEntriesAnswerTheDefault) {
    EXPECT_FALSE(DebugDatabase::HasEntry("Vyr.UseFileSystemDisplayName"));
    EXPECT_EQ(DebugDatabase::GetEntry("Vyr.UseFileSystemDisplayName", "true"), "true");
    EXPECT_EQ(DebugDatabase::GetIntegerEntry("oxumediabrowser.threads.ContentLowPriority", -1), -1);
    // Asked with both defaults, so a fixed answer for a missing entry would fail one of the two.
    EXPECT_TRUE(DebugDatabase::GetBooleanEntry("P2.EnableMissingMediaCheck", true));
    EXPECT_FALSE(DebugDatabase::GetBooleanEntry("P2.EnableMissingMediaCheck", false));
}

// The default -7 equals none of the numbers parsed here, so it marks a rejected text. Blanks
// around a number are accepted, but the rest must be one whole decimal number: "4x" does not give
// 4, and the twenty nines, beyond the int64_t range, give the default and not a clamped value.
TEST_F(DebugDatabaseTest, IntegerEntries) {
    struct Case {
        const char* text;
        int64_t expected;
    } cases[] = {
        {"4", 4},
        {"-1", -1},
        {" 12 ", 12},
        {"0", 0},
        {"", -7},
        {"4x", -7},
        {"x4", -7},
        {"0x10", -7},
        {"1.5", -7},
        {"+-3", -7},
        {"99999999999999999999", -7},
    };
    for (const auto& c : cases) {
        DebugDatabase::SetEntry("n", c.text);
        EXPECT_EQ(DebugDatabase::GetIntegerEntry("n", -7), c.expected) << "text: " << c.text;
    }
}

TEST_F(DebugDatabaseTest, BooleanIsTrueOnlyForExactTrue) {
    // The default is true here, so a false answer shows that a stored text other than "true"
    // counts as false and does not fall back to the default, as an unparsable integer does.
    for (const char* text : {"false", "TRUE", "True", "1", "yes", ""}) {
        DebugDatabase::SetEntry("flag", text);
        EXPECT_FALSE(DebugDatabase::GetBooleanEntry("flag", true)) << "text: " << text;
    }
    DebugDatabase::SetEntry("flag", "true");
    EXPECT_TRUE(DebugDatabase::GetBooleanEntry("flag", false));
}

TEST_F(DebugDatabaseTest, ChangesMoveTheCountAndCallListeners) {
    int calls = 0;
    std::string seen;
    // The listener holds references to locals of this test, so it has to be removed before they
    // go.
    const auto id = DebugDatabase::AddChangeListener([&] {
        ++calls;
        seen = DebugDatabase::GetEntry("k", "none");  // reading inside a listener must not deadlock
    });
    const auto before = DebugDatabase::ChangeCount();
    DebugDatabase::SetEntry("k", "v");
    EXPECT_GT(DebugDatabase::ChangeCount(), before);
    // Checked straight after SetEntry: the listener has run by the time the call returns, and it
    // already read the new value.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "v");
    DebugDatabase::RemoveEntry("k");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seen, "none");
    DebugDatabase::RemoveEntry("k");  // nothing to remove: no change
    EXPECT_EQ(calls, 2);
    DebugDatabase::RemoveChangeListener(id);
    // A real change from no entry to "w", so an unmoved call count shows that the listener is
    // gone.
    DebugDatabase::SetEntry("k", "w");
    EXPECT_EQ(calls, 2);
}

TEST_F(DebugDatabaseTest, ResetClearsEntriesButNeverWindsTheCountBack) {
    DebugDatabase::SetEntry("Vyr.UseFileSystemDisplayName", "false");
    // A caller may keep a value together with the count it was read at. If Reset brought back an
    // earlier count, such a stale value would look current.
    const auto cached = DebugDatabase::ChangeCount();
    DebugDatabase::Reset();
    EXPECT_NE(DebugDatabase::ChangeCount(), cached);
    EXPECT_FALSE(DebugDatabase::HasEntry("Vyr.UseFileSystemDisplayName"));
}

TEST_F(DebugDatabaseTest, LoadsKeyValueLines) {
    // The result counts the rejected lines: the one without an equals sign and the one without a
    // key make 2. The "#" line and the blank line are not counted.
    const int bad = DebugDatabase::LoadFromText(
        "# settings\n"
        "oxumediabrowser.threads.ContentLowPriority = 3\r\n"
        "\n"
        "Vyr.UseFileSystemDisplayName=false\n"
        "no equals sign here\n"
        "=no key\n"
        "url=a=b\n"
        "empty=\n"
        "oxumediabrowser.threads.ContentLowPriority=5");
    EXPECT_EQ(bad, 2);
    // The key occurs twice, with 3 and then 5, and the later line wins, although it has no line
    // end.
    EXPECT_EQ(DebugDatabase::GetIntegerEntry("oxumediabrowser.threads.ContentLowPriority", -1), 5);
    EXPECT_FALSE(DebugDatabase::GetBooleanEntry("Vyr.UseFileSystemDisplayName", true));
    // Only the first equals sign splits a line; later ones belong to the value.
    EXPECT_EQ(DebugDatabase::GetEntry("url", ""), "a=b");
    EXPECT_TRUE(DebugDatabase::HasEntry("empty"));
    EXPECT_EQ(DebugDatabase::GetEntry("empty", "d"), "");
}

TEST_F(DebugDatabaseTest, LoadsFromFileAndRejectsWhatIsNoSmallRegularFile) {
    vyrtest::TempDir dir;
    int bad = -1;
    // A bad line does not fail the load. The count starts at -1 so that the 1 must come from the
    // call.
    ASSERT_TRUE(DebugDatabase::LoadFromFile(dir.WriteFile("s.txt", "a=1\nbad\n"), &bad));
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(DebugDatabase::GetEntry("a", ""), "1");

    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(DebugDatabase::LoadFromFile(fifo));  // must not block waiting for a writer
    EXPECT_FALSE(DebugDatabase::LoadFromFile(dir.path()));
    EXPECT_FALSE(DebugDatabase::LoadFromFile(dir / "missing"));
    // The explicit length keeps the zero byte inside the string; without it the path would be just
    // "a".
    EXPECT_FALSE(DebugDatabase::LoadFromFile(std::string("a\0b", 3)));
    EXPECT_FALSE(DebugDatabase::LoadFromFile(
        dir.WriteFile("big", std::string(DebugDatabase::kMaxFileSize + 1, 'x'))));
    // The failed loads left the entry from the first file in place.
    EXPECT_EQ(DebugDatabase::GetEntry("a", ""), "1");
}

}  // namespace

namespace {

// Readers on several threads while one thread changes the entry: every read
// sees either the default or a whole value, and the count only grows.
TEST(DebugDatabaseConcurrencyTest, ReadersSeeWholeValuesWhileAWriterChangesThem) {
    DebugDatabase::Reset();
    std::atomic<bool> stop{false};
    std::atomic<int> notified{0};
    DebugDatabase::AddChangeListener([&] { ++notified; });
    std::vector<std::thread> readers;
    std::atomic<bool> bad{false};
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            // Each reader keeps its own last count, since order is only meaningful between reads
            // of one thread.
            uint64_t last = 0;
            while (!stop) {
                const auto count = DebugDatabase::ChangeCount();
                if (count < last) bad = true;
                last = count;
                const auto n = DebugDatabase::GetIntegerEntry(
                    "oxumediabrowser.threads.ContentLowPriority", -1);
                // Before the first write a reader gets the default -1, afterwards a number from 0
                // to 999.
                if (n != -1 && (n < 0 || n >= 1000)) bad = true;
            }
        });
    for (int i = 0; i < 1000; ++i)
        DebugDatabase::SetEntry("oxumediabrowser.threads.ContentLowPriority", std::to_string(i));
    stop = true;
    // The readers use locals by reference, so they must end before the flag is judged and the
    // function returns.
    for (auto& r : readers) r.join();
    EXPECT_FALSE(bad);
    // Each write stores a different text from the one before, so 1000 writes make 1000
    // notifications.
    EXPECT_EQ(notified, 1000);
    DebugDatabase::Reset();
}

}  // namespace
