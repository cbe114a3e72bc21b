#pragma once
// A fake provider whose every answer the registry asks about can be chosen
// per test: scores per path, a throwing score, project-based, default asset,
// cloud-storage log-in, possible content and access. Set before use.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "tests/support/fake_provider.h"

namespace vyrtest {

class ScriptedProvider : public FakeProvider {
  public:
    using FakeProvider::FakeProvider;

    // Scores by path; paths not named score `score`.
    std::map<std::string, int> scores;
    bool throwWhenScoring = false;
    // Runs on every score, before the answer (to abort a request, say).
    std::function<void()> onScore;
    bool projectBased = false;
    bool defaultDirectoryAsset = false;
    bool loggedIn = true;
    bool possibleContent = true;
    // Paths PathHasAccessPermission refuses.
    std::set<std::string> deniedPaths;
    mutable int logins = 0;

    int CanProvideFor(const Path_t& path, const any_value_t& state,
                      Vyr::DirectoryContents& contents,
                      const boost::function<bool()>& abort) const override;
    bool IsProjectBasedProvider() const override { return projectBased; }
    bool IsDefaultDirectoryAssetProvider() const override { return defaultDirectoryAsset; }
    bool IsUserLoggedIn() const override { return loggedIn; }
    void Login() const override { ++logins; }
    bool GetHasPossibleDirectoryContent(const Path_t&, const any_value_t&) const override {
        return possibleContent;
    }
    bool PathHasAccessPermission(const Path_t& path) const override {
        return !deniedPaths.count(path);
    }
};

}  // namespace vyrtest
