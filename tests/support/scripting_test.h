#pragma once
// The fixture for tests of the script objects: the registry fixture (manual
// executor, scripted providers) with a script context, and the calls a
// script makes, through the scripting framework by member name.

#include <memory>
#include <string>
#include <vector>

#include "platform/oxuscripting/native_promise.h"
#include "platform/oxuscripting/script_context.h"
#include "platform/oxuscripting/script_object.h"
#include "platform/value/any_value.h"
#include "tests/support/registry_test.h"

namespace vyrtest {

class ScriptingTest : public RegistryTest {
  protected:
    // A new ContentProvider in the test's context.
    oxuscripting::ScriptObjectRef MakeContentProvider();
    // A script's call of `method` with `arguments` on `object`.
    static any_value_t Call(const oxuscripting::ScriptObjectRef& object, const std::string& method,
                            const array_t& arguments = {});
    // The same for the listing methods, answering the promise they return.
    static oxuscripting::NativePromiseRef CallForPromise(
        const oxuscripting::ScriptObjectRef& object, const std::string& method,
        const array_t& arguments = {});

    // The objects a settled promise was resolved with; the test fails when it
    // is not settled with an array of objects.
    static std::vector<oxuscripting::ScriptObjectRef> Objects(
        const oxuscripting::NativePromiseRef& promise);
    // A property of a script object as a script reads it, as UTF-8 text when
    // it is a string.
    static std::string Text(const oxuscripting::ScriptObjectRef& object, const std::string& name);
    static bool Flag(const oxuscripting::ScriptObjectRef& object, const std::string& name);
    // The displayName of every object of a settled promise, in order.
    static std::vector<std::string> DisplayNames(const oxuscripting::NativePromiseRef& promise);

    static any_value_t Str(const std::u16string& text) { return any_value_t(text); }
    static any_value_t Strings(const std::vector<std::u16string>& texts);

    std::shared_ptr<oxuscripting::ScriptContext> context = oxuscripting::ScriptContext::Create();
};

}  // namespace vyrtest
