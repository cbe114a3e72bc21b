/*
 * Checks the two ways a finished listing is written out, as JSON for programs and as a text table
 * for people. The tests start from one hand-made summary, change the part they are about and
 * format it, so no provider or disk is involved. JSON is mostly parsed back and compared by value;
 * the raw text is searched where parsing would hide what matters.
 */
#include "tools/vyr-browse/listing_summary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/provider.h"
#include "platform/oxucore/strings.h"

namespace {

// Builds a fresh summary for each test, which may then change it freely. It holds deliberate
// mismatches: a label for "Bundle", which is no shown column, an item "b" with a "Directory" field
// that is not shown and without any of the shown ones, and text with quotes, a backslash and a tab
// that JSON must escape.
vyrbrowse::ListingSummary Summary() {
    vyrbrowse::ListingSummary summary;
    summary.path = u"/media/card";
    summary.claims = {{u"com.vornic.Stravo.ProviderP2", u"P2", 100},
                      {u"com.vornic.Stravo.MacProviderDirectory", u"Folder", 30}};
    summary.provider = u"com.vornic.Stravo.MacProviderDirectory";
    summary.columns = {u"Name", u"Size", u"ExtraPath"};
    summary.labels = {{u"Size", u"Data Size"}, {u"Bundle", u"Bundle"}};
    summary.contents = {
        {u"a \"quoted\".mov",
         {{u"Name", UTF16String(u"a \"quoted\".mov")},
          {u"Size", Vyr::Provider::ByteSize_t(42)},
          {u"ExtraPath", array_t{UTF16String(u"/x\\y"), UTF16String(u"caf\u00e9\t")}}}},
        {u"b", {{u"Directory", true}}},
    };
    summary.thumbnails = {{u"b", "/tmp/thumbs/b.png"}};
    return summary;
}

TEST(ListingJSON, ADocumentThatParsesAndHoldsEveryPart) {
    nlohmann::json doc = nlohmann::json::parse(vyrbrowse::FormatListingJSON(Summary()));
    EXPECT_EQ(doc["path"], "/media/card");
    EXPECT_EQ(doc["provider"], "com.vornic.Stravo.MacProviderDirectory");
    ASSERT_EQ(doc["providers"].size(), 2u);
    EXPECT_EQ(doc["providers"][0]["identification"], "com.vornic.Stravo.ProviderP2");
    EXPECT_EQ(doc["providers"][0]["name"], "P2");
    EXPECT_EQ(doc["providers"][0]["score"], 100);
    EXPECT_EQ(doc["columns"], nlohmann::json::parse(R"(["Name", "Size", "ExtraPath"])"));
    EXPECT_EQ(doc["labels"], nlohmann::json::parse(R"({"Size": "Data Size"})"))
        << "the labels of the shown columns only";
    ASSERT_EQ(doc["items"].size(), 2u);
    const nlohmann::json& a = doc["items"][0];
    EXPECT_EQ(a["key"], "a \"quoted\".mov");
    EXPECT_EQ(a["fields"]["Name"], "a \"quoted\".mov");
    // A byte size is written as a JSON number, not as the text "42".
    EXPECT_EQ(a["fields"]["Size"], 42);
    EXPECT_EQ(a["fields"]["ExtraPath"], nlohmann::json::parse(R"(["/x\\y", "caf\u00e9\t"])"));
    EXPECT_FALSE(a.contains("thumbnail"));
    const nlohmann::json& b = doc["items"][1];
    EXPECT_TRUE(b["fields"]["Name"].is_null()) << "a shown column the item lacks is null";
    EXPECT_FALSE(b["fields"].contains("Directory")) << "only shown columns are written";
    EXPECT_EQ(b["thumbnail"], "/tmp/thumbs/b.png");
}

TEST(ListingJSON, FieldsComeInColumnOrder) {
    std::string json = vyrbrowse::FormatListingJSON(Summary());
    // The raw text is searched because nlohmann::json sorts the keys of an object, so a parsed
    // document no longer tells their order. The search starts at the first "fields", since the
    // same names also occur in the lists of columns and labels.
    size_t item = json.find("\"fields\"");
    EXPECT_LT(json.find("\"Name\"", item), json.find("\"Size\"", item));
    EXPECT_LT(json.find("\"Size\"", item), json.find("\"ExtraPath\"", item));
}

TEST(ListingJSON, AnEmptyListingParses) {
    vyrbrowse::ListingSummary summary = Summary();
    summary.contents.clear();
    nlohmann::json doc = nlohmann::json::parse(vyrbrowse::FormatListingJSON(summary));
    EXPECT_TRUE(doc["items"].is_array());
    EXPECT_TRUE(doc["items"].empty());
}

TEST(ListingJSON, ANameThatWasNotUTF8KeepsItsBytesAsSurrogateEscapes) {
    vyrbrowse::ListingSummary summary = Summary();
    UTF16String name = oxucore::string::UTF8to16("bad\xff\x01");
    summary.contents = {{name, {{u"Name", name}}}};
    std::string json = vyrbrowse::FormatListingJSON(summary);
    EXPECT_NE(json.find("{\"key\": \"bad\\udcff\\u0001\""), std::string::npos) << json;
    EXPECT_EQ(json.find('\xff'), std::string::npos) << "the text stays valid UTF-8";
}

TEST(ListingText, ShowsTheClaimantsTheListingOneMarkedAndTheCount) {
    std::string text = vyrbrowse::FormatListingText(Summary());
    // Everything before the first blank line is compared exactly: scores are aligned to the right,
    // identifications are padded to the longest one, and the star marks the claimant whose
    // identification equals the summary's provider.
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "path: /media/card\n"
              "providers (score, identification, name; * lists):\n"
              "      100  com.vornic.Stravo.ProviderP2            P2\n"
              "  *    30  com.vornic.Stravo.MacProviderDirectory  Folder");
    // "Size" is headed by its label, while "ExtraPath" has none and is headed by its own name. The
    // newline right after it shows that the last column is not padded.
    EXPECT_NE(text.find("  Data Size  ExtraPath\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n2 items\nthumbnails written: 1\n"), std::string::npos) << text;
}

TEST(ListingText, AnEmptyListingNamesTheHiddenEntriesItLeftOut) {
    struct Case {
        size_t hidden;
        const char* line;
    };
    for (const Case& c : {Case{0, "\n0 items\n"}, Case{1, "\n0 items (1 hidden entry left out)\n"},
                          Case{3, "\n0 items (3 hidden entries left out)\n"}}) {
        vyrbrowse::ListingSummary summary = Summary();
        summary.contents.clear();
        // With a thumbnail left in, the line that counts them would follow the item count, and the
        // comparison up to the end of the text would fail.
        summary.thumbnails.clear();
        summary.hiddenLeftOut = c.hidden;
        const std::string text = vyrbrowse::FormatListingText(summary);
        EXPECT_EQ(text.substr(text.rfind("\n0 items")), c.line);
    }
}

}  // namespace
