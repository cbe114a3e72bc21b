#pragma once
// The host's debug-settings database: named text entries that configure the
// library at run time (worker widths, display-name choice, card checks).
//
// One process-wide database, reached through static calls, safe from any
// thread; nothing blocks except on the database's own short lock. Every
// change (SetEntry, RemoveEntry, a load, Reset) moves ChangeCount, which never
// goes back, so a caller may keep a value read earlier until the count moves.
// Change listeners run on the thread that made the change, after the change,
// outside the database lock (a listener may read the database).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace oxucore::debug {

class DebugDatabase {
  public:
    using ListenerId = uint64_t;

    static bool HasEntry(std::string_view key);
    // The entry's text, or `defaultText` when there is no entry under `key`.
    static std::string GetEntry(std::string_view key, std::string_view defaultText);
    // The entry parsed as a whole base-10 integer (surrounding blanks allowed);
    // `defaultValue` when there is no entry or its text is no such integer or
    // does not fit.
    static int64_t GetIntegerEntry(std::string_view key, int64_t defaultValue);
    // True exactly when the entry's text (or, without an entry, the default
    // written as "true"/"false") is "true"; any other text, "TRUE" included,
    // is false.
    static bool GetBooleanEntry(std::string_view key, bool defaultValue);

    static void SetEntry(std::string_view key, std::string_view value);
    static void RemoveEntry(std::string_view key);

    // Reads `key=value` lines from a file and sets each entry (later lines
    // win). Blank lines and lines whose first non-blank character is '#' are
    // skipped; blanks around key and value are dropped. A line without '=' or
    // with an empty key is skipped and counted in `badLines`. Answers false,
    // changing nothing, when the file cannot be read as a regular file or is
    // larger than kMaxFileSize.
    static bool LoadFromFile(const std::string& path, int* badLines = nullptr);
    // The same for text already in memory.
    static int LoadFromText(std::string_view text);
    static constexpr uint64_t kMaxFileSize = 1 << 20;

    static uint64_t ChangeCount();
    static ListenerId AddChangeListener(std::function<void()> listener);
    static void RemoveChangeListener(ListenerId id);

    // Tests: removes every entry and listener; the change count still moves on.
    // Defined in the testing library (platform/testing/), not in the shipped one.
    static void Reset();
};

}  // namespace oxucore::debug
