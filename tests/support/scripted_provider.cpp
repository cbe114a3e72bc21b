/*
 * Asks the base provider, then runs the test's hook, then throws if told to, and last looks up the
 * scripted score.
 */
#include "tests/support/scripted_provider.h"

#include <stdexcept>

namespace vyrtest {

int ScriptedProvider::CanProvideFor(const Path_t& path, const any_value_t& state,
                                    Vyr::DirectoryContents& contents,
                                    const boost::function<bool()>& abort) const {
    // Called even when scores names the path, so whatever the base does to contents still happens.
    const int fallback = FakeProvider::CanProvideFor(path, state, contents, abort);
    if (onScore) onScore();
    if (throwWhenScoring) throw std::runtime_error("scoring failed");
    auto found = scores.find(path);
    return found == scores.end() ? fallback : found->second;
}

}  // namespace vyrtest
