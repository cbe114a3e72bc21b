/*
 * Asks one provider for its score, passing the path as UTF-8 and its DirectoryContents built from
 * UTF-16.
 */
#include "tests/support/provider_score.h"

#include "framework/directory_contents.h"

namespace vyrtest {

int Score(const Vyr::Provider& provider, const std::string& path) {
    Vyr::DirectoryContents contents(oxucore::string::UTF8to16(path));
    return provider.CanProvideFor(path, any_value_t(), contents, {});
}

}  // namespace vyrtest
