/*
 * Pins down the behaviour a provider inherits when it overrides little or nothing, mostly through
 * a FakeProvider. Path questions are driven by tables of cases, and monitoring requests are
 * checked against the calls a recorder collected. Access checks run against a scripted file system
 * and a temporary folder. The later tests cover the state a provider holds, namely its managed
 * path set and its two notification callbacks, including use from a second thread and from inside
 * a callback. The last test checks a small byte count value and how it compares once wrapped in
 * any_value_t.
 */
#include "framework/provider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fake_provider.h"
#include "tests/support/recording_directory_change_monitor.h"
#include "tests/support/scripted_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

using oxucore::string::UTF8to16;
using vyrtest::FakeProvider;
using vyrtest::MonitorCall;
using vyrtest::RecordingDirectoryChangeMonitor;
using vyrtest::TempDir;

TEST(ProviderDefaultsTest, AnswersOfTheSlotsWithADefault) {
    FakeProvider provider;
    // The qualified name switches off virtual dispatch, so the base class answer is tested even
    // where a derived class overrides the method. The cloud storage check below does the same.
    EXPECT_TRUE(provider.Vyr::Provider::GetProviderLibraryItems().empty());
    EXPECT_TRUE(provider.GetHasPossibleDirectoryContent("", {}));
    EXPECT_TRUE(provider.GetHasPossibleDirectoryContent("/no/such/place", any_value_t(1)));
    EXPECT_FALSE(provider.IsDefaultDirectoryAssetProvider());
    EXPECT_FALSE(provider.IsProjectBasedProvider());
    EXPECT_FALSE(provider.IsRestrictedToMediaOnlyViews());
    EXPECT_FALSE(provider.Vyr::Provider::IsCloudStorageProvider());
    EXPECT_FALSE(provider.IsUserLoggedIn());
    // Login has no effect on the default answer: the provider still reports that no user is logged
    // in afterwards.
    provider.Login();
    EXPECT_FALSE(provider.IsUserLoggedIn());
}

TEST(ProviderDefaultsTest, ShouldMonitorPathSparesOnlyTheListRoots) {
    struct Case {
        const char16_t* path;
        bool monitored;
    };
    // A path is spared only when the whole text equals a root, case included. So "favorites:" is
    // spared, while "favorites:/x" and "Favorites:" are monitored, and so is the empty path.
    const Case cases[] = {
        {u"volumes:", false},     {u"ubservers:", false},  {u"networkvolumes:", false},
        {u"favorites:", false},   {u"cloudsync:", false},  {u"favorites:/x", true},
        {u"volumes:x", true},     {u"Favorites:", true},   {u"localcapsules:", true},
        {u"nimlibraries:", true}, {u"googledrive:", true}, {u"", true},
        {u"/home/user", true},
    };
    FakeProvider provider;
    for (const auto& c : cases) {
        SCOPED_TRACE(oxucore::string::UTF16to8(c.path));
        EXPECT_EQ(provider.ShouldMonitorPath(c.path), c.monitored);
    }
}

TEST(ProviderDefaultsTest, MonitorAndStopGoToTheMonitorOnlyForMonitoredPaths) {
    // The recorder is not passed to the provider, so it has to exist before the first monitoring
    // call in order to catch it.
    RecordingDirectoryChangeMonitor recorder;
    FakeProvider provider;
    provider.MonitorPath(u"/media/card", any_value_t(std::string("ignored")));
    provider.MonitorPath(u"favorites:", {});
    provider.StopMonitoringPath(u"volumes:", {});
    provider.StopMonitoringPath(u"/media/card", {});
    // Four requests leave two records: the "favorites:" and "volumes:" ones are dropped before
    // they reach the monitor. The string given as the second argument of MonitorPath leaves no
    // trace in the record.
    const std::vector<MonitorCall> expected = {MonitorCall::Monitor(u"/media/card", false, false),
                                               MonitorCall::Stop(u"/media/card", false)};
    EXPECT_EQ(recorder.Calls(), expected);
}

// A provider that watches only what it chooses: the monitoring defaults ask
// the virtual ShouldMonitorPath, so its answer decides.
class SelectiveProvider : public FakeProvider {
  public:
    bool ShouldMonitorPath(const UTF16String& path) const override {
        return path == u"nimlibraries:lib1";
    }
};

TEST(ProviderDefaultsTest, MonitoringFollowsAnOverriddenDecision) {
    RecordingDirectoryChangeMonitor recorder;
    SelectiveProvider provider;
    provider.MonitorPath(u"/media/card", {});
    provider.MonitorPath(u"nimlibraries:lib1", {});
    provider.StopMonitoringPath(u"nimlibraries:lib1", {});
    // "/media/card" is missing here although the default decision would have let it through, which
    // shows that the override is consulted.
    const std::vector<MonitorCall> expected = {MonitorCall::Monitor(u"nimlibraries:lib1"),
                                               MonitorCall::Stop(u"nimlibraries:lib1")};
    EXPECT_EQ(recorder.Calls(), expected);
}

// Gives each test its own directory tree, since the framework builds a new fixture object per
// test. The names are chosen to trip up plain text comparison: "ab" begins with "a", and "x..y"
// contains two dots without being a step to the parent.
class DescendantTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_.MakeDir("a/b/c");
        dir_.MakeDir("a/x..y");
        dir_.MakeDir("ab");
        dir_.MakeDir("cache/x/lib/sub");
        dir_.MakeDir("cache/lib1/sub");
        dir_.MakeDir("cache/lib10");
    }
    // Replaces "T" at the front of a case's path by the temporary folder.
    UTF16String Path(const std::string& text) const {
        // "T/a/b" loses its first two characters and becomes "a/b" under the temporary folder.
        // Texts without the marker, such as "/no/a", "nimlibraries:lib1" or the empty string, pass
        // through unchanged.
        return UTF8to16(text.starts_with("T/") ? dir_ / text.substr(2) : text);
    }
    TempDir dir_;
};

TEST_F(DescendantTest, CurrentOrDescendentDirectory) {
    struct Case {
        const char* name;
        const char* directory;
        const char* candidate;
        bool inside;
    };
    // Equal texts count as inside even when nothing exists on disk, but a missing candidate below
    // an existing directory does not. Containment goes by whole path components: "T/ab" shares the
    // leading text of "T/a" and is still outside it.
    const Case cases[] = {
        {"EqualTextsMissingOnDisk", "/no/a", "/no/a", true},
        {"TwoEmptyPaths", "", "", true},
        {"DeeperExistingCandidate", "T/a", "T/a/b/c", true},
        {"ParentIsNotInsideChild", "T/a/b", "T/a", false},
        {"SiblingsOnDisk", "T/a/b", "T/ab", false},
        {"TrailingSlashOnDirectory", "T/a/", "T/a/b", true},
        {"RegressionDotsInsideANameAreNotAParentStep", "T/a", "T/a/x..y", true},
        {"RegressionPrefixOfANameIsNotContainment", "T/a", "T/ab", false},
        {"OneMissingWithoutRootKey", "T/a", "T/a/missing", false},
        // The cloud-library rule is the library providers' own answer
        // (tests/providers/projects/nimlibraries/cloud_library_paths_test.cpp).
        {"CloudLibraryPathIsTheLibraryProvidersToAnswer", "nimlibraries:lib1", "T/cache/lib1/sub",
         false},
    };
    FakeProvider provider;
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, because every row fails at the same source
        // line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(provider.IsCurrentOrDescendentDirectory(Path(c.directory), Path(c.candidate)),
                  c.inside);
    }
}

TEST(ProviderDefaultsTest, AccessPermission) {
    TempDir dir;
    const std::string readable = dir.WriteFile("readable.mov", "x");
    const std::string locked = dir.WriteFile("locked.mov", "x");
    vyrtest::ScriptedFileSystem disk;
    // The file really exists; only the scripted answer makes it unreadable. The row therefore does
    // not depend on permission bits, which a test run as root would bypass.
    disk.DenyReadAccess(locked);

    struct Case {
        const char* name;
        std::string path;
        bool cloudStorage;
        bool allowed;
    };
    // Only the exact text "volumes:" is granted without a matching file; "volumes:x" is looked up
    // like any other path and is not found. The missing file appears twice, with the cloud storage
    // flag as the only difference, so the flag alone turns the refusal into a grant.
    const Case cases[] = {
        {"VolumesRoot", "volumes:", false, true},
        {"LongerVolumesPathGoesToDisk", "volumes:x", false, false},
        {"ReadableFile", readable, false, true},
        {"ReadableFolder", dir.path(), false, true},
        {"UnreadableFile", locked, false, false},
        {"MissingFile", dir / "missing", false, false},
        {"EmptyPath", "", false, false},
        {"CloudStorageProviderAllowsAnything", dir / "missing", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new provider per row keeps the cloud storage flag of one case from reaching the next.
        FakeProvider provider;
        provider.cloudStorage = c.cloudStorage;
        EXPECT_EQ(provider.PathHasAccessPermission(c.path), c.allowed);
    }
}

TEST(ProviderDefaultsTest, AccessToTheVolumesRootNeverAsksTheDisk) {
    vyrtest::ScriptedFileSystem disk;
    FakeProvider provider;
    EXPECT_TRUE(provider.PathHasAccessPermission("volumes:"));
    // A true result alone could also come from a disk lookup; the zero call count shows that the
    // text decided it.
    EXPECT_EQ(disk.CallCount(), 0);
}

TEST(ProviderManagedPathsTest, SetSemanticsAndFrontInsertion) {
    FakeProvider provider;
    provider.AddProviderManagedPaths({u"/b", u"/a", u"/b"});
    provider.AddProviderManagedPaths({u"/a"});
    provider.RemoveProviderManagedPaths({u"/absent"});
    // The list starts with an entry of its own to show that the getter inserts in front of
    // existing content and does not replace it.
    std::vector<UTF16String> out = {u"/held"};
    provider.GetProviderManagedPaths(out);
    // The repeated "/b" and the second "/a" collapse into single entries, and removing an absent
    // path changes nothing.
    EXPECT_EQ(out, (std::vector<UTF16String>{u"/a", u"/b", u"/held"}));

    provider.RemoveProviderManagedPaths({u"/a", u"/a"});
    // Needed because the getter keeps what the list already holds; without it the earlier results
    // would follow the new ones.
    out.clear();
    provider.GetProviderManagedPaths(out);
    EXPECT_EQ(out, std::vector<UTF16String>{u"/b"});
}

TEST(ProviderManagedPathsTest, OrderedByCodeUnits) {
    FakeProvider provider;
    // Added out of order, so the expected sequence can only come from the provider's own sorting.
    provider.AddProviderManagedPaths({u"/\u00e9", u"/b", u"/B", u"/\U0001F600", u"/\uFFFD"});
    std::vector<UTF16String> out;
    provider.GetProviderManagedPaths(out);
    // A surrogate pair (0xD83D...) sorts below U+FFFD in code-unit order.
    EXPECT_EQ(out,
              (std::vector<UTF16String>{u"/B", u"/b", u"/\u00e9", u"/\U0001F600", u"/\uFFFD"}));
}

// The favourites change on the UI thread while a listing reads them on a
// worker; each reader must see a whole set, never one being changed.
TEST(ProviderManagedPathsConcurrencyTest, ReadersSeeWholeSetsWhileAnotherThreadChangesThem) {
    FakeProvider provider;
    // Listed in sorted order without duplicates, so the getter's output can be compared with it
    // directly.
    const std::vector<UTF16String> batch = {u"/f/1", u"/f/2", u"/f/3", u"/f/4"};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            // Each call adds or removes all four paths, so the set has just two legitimate states:
            // empty or the full batch.
            provider.AddProviderManagedPaths(batch);
            provider.RemoveProviderManagedPaths(batch);
        }
        done = true;
    });
    size_t torn = 0;
    while (!done) {
        // A fresh list per pass, since results are inserted into whatever the list holds and
        // leftovers would look like a torn read.
        std::vector<UTF16String> out;
        provider.GetProviderManagedPaths(out);
        // Seeing, say, only "/f/1" and "/f/2" would mean that the reader got in halfway through a
        // change.
        if (!out.empty() && out != batch) ++torn;
    }
    // The flag is set before the thread has finished, so the join is still required: destroying a
    // joinable std::thread terminates the program.
    writer.join();
    EXPECT_EQ(torn, 0u);
}

TEST(ProviderCallbacksTest, NotificationsReachTheStoredCallbacks) {
    FakeProvider provider;
    provider.NotifyGetContentProgress(u"/p", 0.5);  // none stored: nothing happens
    provider.NotifyGetContentUnavailable(u"/p");

    std::vector<std::pair<UTF16String, double>> progress;
    std::vector<UTF16String> unavailable;
    provider.SetGetContentProgressCallback(std::make_shared<FakeProvider::ProgressCallback>(
        [&](const UTF16String& path, const double& value) { progress.emplace_back(path, value); }));
    provider.SetGetContentUnavailableCallback(std::make_shared<FakeProvider::UnavailableCallback>(
        [&](const UTF16String& path) { unavailable.push_back(path); }));
    provider.NotifyGetContentProgress(u"/p", 0.25);
    provider.NotifyGetContentUnavailable(u"/q");
    EXPECT_EQ(progress, (std::vector<std::pair<UTF16String, double>>{{u"/p", 0.25}}));
    EXPECT_EQ(unavailable, std::vector<UTF16String>{u"/q"});

    // A null pointer removes the callback, so the notification that follows leaves the single
    // earlier entry alone.
    provider.SetGetContentProgressCallback(nullptr);
    provider.NotifyGetContentProgress(u"/p", 1.0);
    EXPECT_EQ(progress.size(), 1u);
}

TEST(ProviderCallbacksTest, ACallbackMayNotifyTheSameProviderAgain) {
    FakeProvider provider;
    int calls = 0;
    provider.SetGetContentProgressCallback(std::make_shared<FakeProvider::ProgressCallback>(
        [&](const UTF16String& path, const double&) {
            // The nested notification runs while the outer one is still on the stack, so it must
            // get past whatever the outer one holds. The count goes to 1 here and to 2 in the
            // second callback.
            if (++calls == 1) provider.NotifyGetContentUnavailable(path);
        }));
    provider.SetGetContentUnavailableCallback(
        std::make_shared<FakeProvider::UnavailableCallback>([&](const UTF16String&) { ++calls; }));
    provider.NotifyGetContentProgress(u"/p", 0.5);
    EXPECT_EQ(calls, 2);
}

TEST(ProviderCallbacksConcurrencyTest, EmptyStoredFunctionThrowsAndReleasesTheLock) {
    FakeProvider provider;
    // The pointer is set but the function inside it is empty. Unlike a null pointer, which is
    // skipped quietly, this is called and throws std::bad_function_call.
    provider.SetGetContentProgressCallback(std::make_shared<FakeProvider::ProgressCallback>());
    provider.SetGetContentUnavailableCallback(
        std::make_shared<FakeProvider::UnavailableCallback>());
    EXPECT_THROW(provider.NotifyGetContentProgress(u"/p", 0.5), std::bad_function_call);
    EXPECT_THROW(provider.NotifyGetContentUnavailable(u"/p"), std::bad_function_call);

    // Another thread can take the lock again: it was released on the way out.
    auto other =
        std::async(std::launch::async, [&] { provider.SetGetContentProgressCallback(nullptr); });
    // The check uses a second thread because a thread that already owned a recursive lock could
    // take it again and hide the problem. The explicit launch policy matters too: a deferred task
    // would not start on its own, and the wait would not report ready.
    EXPECT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST(ProviderByteSizeTest, ComparesCountsAndTravelsInValues) {
    using ByteSize = Vyr::Provider::ByteSize_t;
    EXPECT_TRUE(ByteSize(5) == ByteSize(5));
    EXPECT_TRUE(ByteSize() != ByteSize(1));
    EXPECT_EQ(ByteSize().byteCount, 0u);
    // The largest 64-bit value survives unchanged, so the count is neither narrowed nor made
    // signed.
    EXPECT_EQ(ByteSize(UINT64_MAX).byteCount, UINT64_MAX);

    const any_value_t value = ByteSize(42);
    EXPECT_EQ(value.type_name(), "ByteSize_t:Provider:Vyr");
    EXPECT_EQ(value, any_value_t(ByteSize(42)));
    EXPECT_FALSE(value == any_value_t(ByteSize(43)));
    // Equality of wrapped values includes the type: a plain 42 differs from a byte size of 42.
    EXPECT_FALSE(value == any_value_t(uint64_t(42)));
}

}  // namespace
