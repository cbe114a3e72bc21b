#pragma once
// Readable parameters for tables of cases: GoogleTest prints a parameter
// through a PrintTo that argument-dependent lookup finds, and otherwise as
// raw bytes. A test file whose case rows carry a `name` brings this one into
// the namespace of its rows:
//
//   namespace {
//   using vyrtest::PrintTo;
//   struct Case { const char* name; ... };
//   }

#include <ostream>
#include <string_view>

namespace vyrtest {

template <class Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace vyrtest
