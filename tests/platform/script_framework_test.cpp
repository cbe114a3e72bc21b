// The scripting framework stand-in: definitions built by their registrar
// before first use, members called by name with checked arguments, promises
// that settle once, and events queued in the target's context.

#include <gtest/gtest.h>

#include "platform/oxuscripting/definition_registrar.h"
#include "platform/oxuscripting/native_promise.h"
#include "platform/oxuscripting/property_type.h"
#include "platform/oxuscripting/script_context.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuscripting/script_engine.h"
#include "platform/oxuscripting/script_error.h"
#include "platform/oxuscripting/script_events.h"
#include "platform/oxuscripting/script_utils.h"
#include "tests/support/platform_test.h"

namespace {

using namespace oxuscripting;

// Runs of BuildCounter in the whole process. It is not set back between tests, so a test compares
// it with a value taken at its own start.
int gBuilds = 0;
int gLiveCounters = 0;

// Native class behind the script name "Counter". The constructor and destructor keep gLiveCounters
// equal to the number of living objects, which lets a test see the moment of destruction.
class Counter : public ScriptObject {
  public:
    Counter() { ++gLiveCounters; }
    ~Counter() override { --gLiveCounters; }

    UTF16String GetLabel() const { return label_; }
    bool Rename(UTF16String label) {
        label_ = label;
        return true;
    }
    // Appends the parts in order and returns how many there were, as a double because the
    // definition declares the result a "number".
    double Join(std::vector<UTF16String> parts) {
        for (const UTF16String& part : parts) label_ += part;
        return double(parts.size());
    }

  private:
    UTF16String label_ = u"start";
};

// Adds nothing to its base: it gives QueueEvent an event class to create by name, and a type that
// dynamic_cast can recognise.
class Tick : public ScriptEventObject {};

// Builder that the registrar keeps until the class is needed. It fills a definition, hands it to
// ScriptDefinitions and marks the initiator done. Members keep the order in which they are added
// here: label, rename, join, LIMIT.
void BuildCounter(factory::ScriptObjectDefinitionInitiator& initiator) {
    ++gBuilds;
    auto definition = std::make_shared<ScriptObjectDefinition>("Counter", "counts");
    definition->BindToClass<Counter>();
    definition->AddOrModifyNamespace("Test.Space", 0x10000);
    definition->AddProperty("label", "string", "the label", 0x80000, &Counter::GetLabel);
    definition->AddMethod("rename", {{"label", "string"}}, "boolean", "renames", 0x80000,
                          &Counter::Rename);
    definition->AddMethod("join", {{"parts", "Array"}}, "number", "appends", 0x80000,
                          &Counter::Join);
    // Held as an 8-bit string, which is a different value type from the UTF16String of label; a
    // comparison must use the same type.
    definition->AddConstant("LIMIT", any_value_t(std::string("ten")), "the limit", 1);
    // Takes in the components that were registered under this class's type name by the time the
    // builder runs, so a host has to add its own before the first use of Counter.
    for (const auto& component :
         ScriptDefinitions::Get().GetScriptComponentGroupDefinitions(typeid(Counter).name()))
        definition->AddComponent(component);
    definition->AddObjectFlag(0x400);
    ScriptDefinitions::Get().AddObjectDefinition(definition);
    initiator.MarkDone();
}

void BuildTick(factory::ScriptObjectDefinitionInitiator& initiator) {
    auto definition = std::make_shared<ScriptObjectDefinition>("Tick", "a tick");
    definition->BindToClass<Tick>();
    ScriptDefinitions::Get().AddObjectDefinition(definition);
    initiator.MarkDone();
}

// Constructed during static initialisation, so both builders are known before a test body can look
// up either class.
const factory::ScriptObjectDefinitionRegistrar gCounterRegistrar(BuildCounter);
const factory::ScriptObjectDefinitionRegistrar gTickRegistrar(BuildTick);

// Gives each test its own context. The tests pass on its handle, and this member is the strong
// reference that keeps the context alive.
class ScriptFrameworkTest : public vyrtest::PlatformTest {
  protected:
    std::shared_ptr<ScriptContext> context = ScriptContext::Create();
};

TEST_F(ScriptFrameworkTest, DefinitionIsBuiltOnceBeforeFirstUseAndAgainAfterReset) {
    // The exact counts below need a definition that is not yet built when the test starts,
    // whichever tests ran earlier.
    const int before = gBuilds;
    const auto definition = ScriptDefinitions::Get().FindObjectDefinition("Counter");
    ASSERT_TRUE(definition);
    // A second lookup must find the finished definition, so the count rises by one and not two.
    ScriptDefinitions::Get().FindObjectDefinition("Counter");
    EXPECT_EQ(gBuilds, before + 1);
    EXPECT_TRUE(gCounterRegistrar.GetInitiator().IsDone());
    EXPECT_EQ(definition->GetNamespace(), "Test.Space");
    EXPECT_EQ(definition->GetNamespaceFlags(), 0x10000u);
    EXPECT_EQ(definition->GetObjectFlags(), 0x400u);
    EXPECT_EQ(definition->GetBoundTypeName(), typeid(Counter).name());
    // The four members BuildCounter adds itself, with no host component among them; index 1 is
    // rename.
    ASSERT_EQ(definition->GetMembers().size(), 4u);
    EXPECT_EQ(definition->GetMembers()[1].parameters[0].name, "label");

    // Reset drops the definitions and clears the done mark but keeps the registrars, so the next
    // lookup builds the class again.
    ScriptDefinitions::Get().Reset();
    EXPECT_FALSE(gCounterRegistrar.GetInitiator().IsDone());
    EXPECT_TRUE(ScriptDefinitions::Get().FindObjectDefinition("Counter"));
    EXPECT_EQ(gBuilds, before + 2);
}

TEST_F(ScriptFrameworkTest, ComponentsOfTheHostJoinTheClassWhenItIsBuilt) {
    ScriptComponentDefinition component{"extra", {}};
    MemberDefinition extra;
    extra.kind = MemberKind::kConstant;
    extra.name = "EXTRA";
    extra.value = any_value_t(true);
    component.members.push_back(extra);
    // Must come before anything looks up Counter, since the builder copies the components in while
    // it runs. The constant read below is what sets off that build.
    ScriptDefinitions::Get().AddScriptComponentGroupDefinition(typeid(Counter).name(), component);
    EXPECT_EQ(GetScriptConstant("Counter", "EXTRA"), any_value_t(true));
}

TEST_F(ScriptFrameworkTest, MembersAreReachedByName) {
    ScriptObjectRef counter = utils::CreateScriptObject(context->GetHdl(), "Counter");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetScriptClassName(), "Counter");
    // The object hands out a weak handle, so it has to be locked for the comparison.
    EXPECT_EQ(counter->GetContextHdl().lock(), context);
    EXPECT_EQ(GetScriptProperty(counter, "label"), any_value_t(UTF16String(u"start")));
    EXPECT_EQ(CallScriptMethod(counter, "rename", {any_value_t(UTF16String(u"x"))}),
              any_value_t(true));
    // The label is "x" after the rename; join appends "y" and "z", returns 2.0 for the two parts
    // and leaves "xyz".
    EXPECT_EQ(
        CallScriptMethod(
            counter, "join",
            {any_value_t(array_t{any_value_t(UTF16String(u"y")), any_value_t(UTF16String(u"z"))})}),
        any_value_t(2.0));
    EXPECT_EQ(GetScriptProperty(counter, "label"), any_value_t(UTF16String(u"xyz")));
    EXPECT_EQ(GetScriptConstant("Counter", "LIMIT"), any_value_t(std::string("ten")));
}

TEST_F(ScriptFrameworkTest, WrongCallsRaiseScriptErrorsBeforeNativeCodeRuns) {
    ScriptObjectRef counter = utils::CreateScriptObject(context->GetHdl(), "Counter");
    // Each call breaks one rule: the name must exist, the member must be of the kind asked for,
    // and the arguments must match in number and type. Nothing is converted, so even an 8-bit
    // string is refused where a UTF-16 one is declared.
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"unknown method", [&] { CallScriptMethod(counter, "nothing", {}); }},
        {"property called", [&] { CallScriptMethod(counter, "label", {}); }},
        {"method read", [&] { GetScriptProperty(counter, "rename"); }},
        {"missing argument", [&] { CallScriptMethod(counter, "rename", {}); }},
        {"number for string", [&] { CallScriptMethod(counter, "rename", {any_value_t(3.0)}); }},
        {"8-bit for string",
         [&] { CallScriptMethod(counter, "rename", {any_value_t(std::string("x"))}); }},
        {"string for array",
         [&] { CallScriptMethod(counter, "join", {any_value_t(UTF16String(u"x"))}); }},
        {"number in array",
         [&] { CallScriptMethod(counter, "join", {any_value_t(array_t{any_value_t(1.0)})}); }},
        {"null object", [&] { CallScriptMethod(nullptr, "rename", {}); }},
        {"unknown constant", [&] { GetScriptConstant("Counter", "NONE"); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.call(), ScriptError) << c.name;
    // The same object served the failed calls on Counter, so the untouched label shows that
    // neither Rename nor Join changed it.
    EXPECT_EQ(GetScriptProperty(counter, "label"), any_value_t(UTF16String(u"start")));
}

TEST_F(ScriptFrameworkTest, LastReferenceDestroysTheObject) {
    const int live = gLiveCounters;
    ScriptObjectRef counter = utils::CreateScriptObject(context->GetHdl(), "Counter");
    EXPECT_EQ(gLiveCounters, live + 1);
    // The returned reference is the sole owner; neither the context nor the framework holds
    // another.
    EXPECT_EQ(counter->RefCount(), 1u);
    // Destruction happens within this call and is not put off to a later collection, as the next
    // line relies on.
    counter.reset();
    EXPECT_EQ(gLiveCounters, live);
    // An unknown class gives a null reference here, whereas unknown members and constants throw.
    EXPECT_FALSE(utils::CreateScriptObject(context->GetHdl(), "NoSuchClass"));
}

TEST_F(ScriptFrameworkTest, PromiseSettlesOnceWithTheArrayInTransferForm) {
    auto promise = boost::make_shared<NativePromise>(context->GetHdl());
    EXPECT_FALSE(promise->IsSettled());
    ScriptObjectRef counter = utils::CreateScriptObject(context->GetHdl(), "Counter");
    using Objects = PropertyType<std::vector<ScriptObjectRef>>;
    // Validate turns the native vector into the array_t that travels to the script, and TypeInfo
    // names the container and its element type beside it.
    promise->Resolve(Objects::Validate({counter}), Objects::TypeInfo());
    // A second resolve is counted, so ResolveCount gives 2, but the result stays the array with
    // one counter and is not replaced by this empty one.
    promise->Resolve(Objects::Validate({}), Objects::TypeInfo());
    ASSERT_TRUE(promise->IsSettled());
    EXPECT_EQ(promise->ResolveCount(), 2u);
    EXPECT_EQ(promise->GetResultType(), (TransferTypeInfo{"Array", "ScriptObjectRef"}));
    EXPECT_EQ(promise->GetResult(), any_value_t(array_t{any_value_t(counter)}));
    // A null element is refused during validation, before a promise could receive it.
    EXPECT_THROW(Objects::Validate({nullptr}), ScriptError);
}

TEST_F(ScriptFrameworkTest, EventsQueueInTheTargetsContextWithTheirType) {
    ScriptObjectRef counter = utils::CreateScriptObject(context->GetHdl(), "Counter");
    int initialised = 0;
    // The callback runs before QueueEvent returns and receives the new event. The cast adds 1 only
    // if the object really is a Tick, so the count proves both the call and the type.
    EXPECT_TRUE(events::QueueEvent(
        counter, "Tick", "Counter.Ticked",
        [&](ScriptEventObject& event) { initialised += dynamic_cast<Tick*>(&event) != nullptr; }));
    // Counter is a known class but does not derive from ScriptEventObject. The call must leave
    // nothing behind, as the queue is expected to hold a single event below.
    EXPECT_FALSE(events::QueueEvent(counter, "Counter", "Counter.Ticked", {}))
        << "not an event class";
    EXPECT_EQ(initialised, 1);
    // Taking the events empties the context's queue, which the count of 0 further down confirms.
    auto queued = context->TakeQueuedEvents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].target, counter);
    // BuildTick declares no such property; the value is the event name that was given to
    // QueueEvent.
    EXPECT_EQ(GetScriptProperty(queued[0].event, "type"),
              any_value_t(std::string("Counter.Ticked")));
    EXPECT_EQ(context->QueuedEventCount(), 0u);

    // Drops the last strong reference to the context. The counter lives on with a handle that no
    // longer locks, and queueing must then fail quietly.
    context.reset();
    EXPECT_FALSE(events::QueueEvent(counter, "Tick", "Counter.Ticked", {}))
        << "the context is gone";
}

}  // namespace
