#pragma once
// Generated hostile XML for the card-XML tests: deep nesting, long sibling
// runs and document type declarations whose entities expand the document.

#include <cstddef>
#include <string>
#include <string_view>

namespace vyrtest {

// `count` copies of `text`.
std::string Repeat(std::string_view text, std::size_t count);

// `depth` elements named `name`, each inside the one before: <a><a></a></a>.
std::string NestedElements(std::size_t depth, std::string_view name = "a");

// `document` (which begins with its root element) after a document type
// declaration, named after that root, whose internal subset declares the
// general entity `entity` with `value` as its replacement text.
std::string WithInternalEntity(std::string_view entity, std::string_view value,
                               std::string_view document);

}  // namespace vyrtest
