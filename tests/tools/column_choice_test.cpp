/*
 * Checks which columns a listing shows and in what order, given the user's choice and what a
 * provider offers. Choice builds the options directly, without the command-line parser, and
 * ChooseColumns joins them with the provider's columns.
 */
#include "tools/vyr-browse/column_choice.h"

#include <gtest/gtest.h>

using vyrbrowse::BrowseOptions;
using vyrbrowse::ChooseColumns;
using vyrbrowse::ColumnChoice;
using vyrbrowse::ProviderColumns;

namespace {

// In order: all fields, the default columns, and the labels. The defaults run against the field
// order, so a test can tell which list an order came from.
const ProviderColumns kProvider{{u"Name", u"Size", u"Kind", u"Accessed"},
                                {u"Kind", u"Size"},
                                {{u"Size", u"Data Size"}, {u"Kind", u"Kind"}}};

BrowseOptions Choice(ColumnChoice choice, std::vector<std::string> columns = {}) {
    BrowseOptions options;
    options.columnChoice = choice;
    options.columns = std::move(columns);
    return options;
}

TEST(ChooseColumns, NameComesFirstThenTheChoiceWithoutRepeats) {
    struct Case {
        BrowseOptions options;
        std::vector<UTF16String> expected;
    };
    // For kAll the defaults follow Name in their own order, and the remaining fields come last:
    // Kind, Size, then Accessed.
    const Case cases[] = {
        {Choice(ColumnChoice::kDefault), {u"Name", u"Kind", u"Size"}},
        {Choice(ColumnChoice::kAll), {u"Name", u"Kind", u"Size", u"Accessed"}},
        {Choice(ColumnChoice::kListed, {"Size"}), {u"Name", u"Size"}},
        {Choice(ColumnChoice::kListed, {"Accessed", "Name", "Kind"}),
         {u"Name", u"Accessed", u"Kind"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseColumns(c.options, kProvider), c.expected);
}

// Path is only among the defaults here, yet it can be asked for by name.
TEST(ChooseColumns, ADefaultColumnMissingFromTheFieldListIsStillKnown) {
    ProviderColumns provider{{u"Name"}, {u"Path"}, {}};
    EXPECT_EQ(ChooseColumns(Choice(ColumnChoice::kListed, {"Path"}), provider),
              (std::vector<UTF16String>{u"Name", u"Path"}));
}

// A label is shown only where it differs from the name: Size has "Data Size" after it, Kind does
// not.
TEST(ChooseColumns, AnUnknownColumnIsABadOptionNamingTheColumnsThereAre) {
    try {
        ChooseColumns(Choice(ColumnChoice::kListed, {"Size", "Colour"}), kProvider);
        FAIL() << "no error";
    } catch (const vyrbrowse::UsageError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "--columns: the provider has no column \"Colour\"; it has: Name, Kind, Size "
                  "(Data Size), Accessed");
    }
}

}  // namespace
