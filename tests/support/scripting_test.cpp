/*
 * Drives script objects by member name and turns the answers into plain C++ values for assertions.
 * Listing calls go through CallForPromise, and Objects or DisplayNames reads the promise once it
 * has settled. Wrong types are reported as non-fatal gtest failures with an empty, false or null
 * fallback, so the test body runs on after them.
 */
#include "tests/support/scripting_test.h"

#include <gtest/gtest.h>

#include "platform/oxucore/strings.h"
#include "platform/oxuscripting/script_engine.h"
#include "platform/oxuscripting/script_utils.h"

namespace vyrtest {

using oxuscripting::NativePromiseRef;
using oxuscripting::ScriptObjectRef;

ScriptObjectRef ScriptingTest::MakeContentProvider() {
    ScriptObjectRef provider =
        oxuscripting::utils::CreateScriptObject(context->GetHdl(), "ContentProvider");
    EXPECT_TRUE(provider) << "ContentProvider is not defined";
    return provider;
}

any_value_t ScriptingTest::Call(const ScriptObjectRef& object, const std::string& method,
                                const array_t& arguments) {
    return oxuscripting::CallScriptMethod(object, method, arguments);
}

NativePromiseRef ScriptingTest::CallForPromise(const ScriptObjectRef& object,
                                               const std::string& method,
                                               const array_t& arguments) {
    const any_value_t result = Call(object, method, arguments);
    const auto* promise = result.get_if<NativePromiseRef>();
    EXPECT_TRUE(promise && *promise) << method << " answered " << result.type_name();
    // A null result can be handed to Objects, which reports it as a further failure instead of
    // dereferencing it.
    return promise ? *promise : nullptr;
}

std::vector<ScriptObjectRef> ScriptingTest::Objects(const NativePromiseRef& promise) {
    std::vector<ScriptObjectRef> objects;
    // Nothing here waits: the test must have run the work that settles the promise before calling.
    if (!promise || !promise->IsSettled()) {
        ADD_FAILURE() << "the promise is not settled";
        return objects;
    }
    EXPECT_EQ(promise->GetResultType().typeName, "Array");
    // Kept in a local because items points into it until the loop below is done.
    const any_value_t result = promise->GetResult();
    const auto* items = result.get_if<array_t>();
    if (!items) {
        ADD_FAILURE() << "resolved with " << result.type_name();
        return objects;
    }
    for (const any_value_t& item : *items) {
        const auto* object = item.get_if<ScriptObjectRef>();
        EXPECT_TRUE(object && *object);
        // An item of another type is dropped, while a null reference fails the test but is still
        // added, so callers can meet null entries.
        if (object) objects.push_back(*object);
    }
    return objects;
}

std::string ScriptingTest::Text(const ScriptObjectRef& object, const std::string& name) {
    const any_value_t value = oxuscripting::GetScriptProperty(object, name);
    if (const auto* text = value.get_if<UTF16String>()) return oxucore::string::UTF16to8(*text);
    if (const auto* text = value.get_if<std::string>()) return *text;
    ADD_FAILURE() << name << " is " << value.type_name();
    return {};
}

bool ScriptingTest::Flag(const ScriptObjectRef& object, const std::string& name) {
    const any_value_t value = oxuscripting::GetScriptProperty(object, name);
    const auto* flag = value.get_if<bool>();
    EXPECT_TRUE(flag) << name << " is " << value.type_name();
    return flag && *flag;
}

std::vector<std::string> ScriptingTest::DisplayNames(const NativePromiseRef& promise) {
    std::vector<std::string> names;
    for (const ScriptObjectRef& object : Objects(promise))
        names.push_back(Text(object, "displayName"));
    return names;
}

any_value_t ScriptingTest::Strings(const std::vector<std::u16string>& texts) {
    array_t items;
    for (const auto& text : texts) items.emplace_back(text);
    // The whole array becomes one value, so it is passed as a single argument rather than one per
    // text.
    return any_value_t(items);
}

}  // namespace vyrtest
