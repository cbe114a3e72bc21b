// ContentObject as scripts see it: its definition in the library's
// namespace, its read-only properties read by name, and the media types of
// its extension.

#include "scripting/content_object.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/oxuscripting/script_context.h"
#include "platform/oxuscripting/script_definitions.h"
#include "platform/oxuscripting/script_engine.h"
#include "platform/oxuscripting/script_error.h"
#include "platform/oxuscripting/script_utils.h"
#include "tests/support/platform_test.h"

namespace {

using namespace oxuscripting;
using Vyr::Scripting::ContentObject;

class ContentObjectTest : public vyrtest::PlatformTest {
  protected:
    // Creates the object by its script name through the engine, as a script would, and not with
    // its constructor. The cast gives null if the engine returned nothing or another type, which
    // callers can assert on. The returned pointer holds its own reference, so the object outlives
    // the local one.
    boost::intrusive_ptr<ContentObject> Make(const UTF16String& extension = {}) {
        ScriptObjectRef object = utils::CreateScriptObject(context->GetHdl(), "ContentObject");
        boost::intrusive_ptr<ContentObject> content(dynamic_cast<ContentObject*>(object.get()));
        if (content) content->SetFileExtension(extension);
        return content;
    }

    // Supplies the handle that Make needs, so it has to exist before an object is created.
    std::shared_ptr<ScriptContext> context = ScriptContext::Create();
};

// Members are compared by index, so their order is part of what is checked: seven properties
// first, then four constants, eleven in all. Adding or reordering a member means changing this
// table.
TEST_F(ContentObjectTest, DefinitionOffersSevenReadOnlyPropertiesThenFourConstants) {
    const auto definition = ScriptDefinitions::Get().FindObjectDefinition("ContentObject");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->GetDescription(),
              "The Content object provides information about media asset.");
    EXPECT_EQ(definition->GetNamespace(), "Orvanta.Hulkin");
    EXPECT_EQ(definition->GetNamespaceFlags(), 0x10000u);
    // Ties the script name to the C++ class behind it.
    EXPECT_EQ(definition->GetBoundTypeName(), typeid(ContentObject).name());
    const struct {
        MemberKind kind;
        const char* name;
        const char* type;
        uint32_t flags;
    } expected[] = {
        {MemberKind::kProperty, "displayName", "string", 0x80000},
        {MemberKind::kProperty, "sourcePath", "string", 0x80000},
        {MemberKind::kProperty, "isDirectory", "boolean", 0x80000},
        {MemberKind::kProperty, "isBundle", "boolean", 0x80000},
        {MemberKind::kProperty, "fileExtension", "string", 0x80000},
        {MemberKind::kProperty, "creationDate", "string", 0x80000},
        {MemberKind::kProperty, "extensionMediaTypes", "Array", 0x80000},
        {MemberKind::kConstant, "MEDIATYPE_CONTENTOBJECT_VIDEO", "string", 1},
        {MemberKind::kConstant, "MEDIATYPE_CONTENTOBJECT_AUDIO", "string", 1},
        {MemberKind::kConstant, "MEDIATYPE_CONTENTOBJECT_IMAGE", "string", 1},
        {MemberKind::kConstant, "MEDIATYPE_CONTENTOBJECT_OTHER", "string", 1},
    };
    const auto& members = definition->GetMembers();
    // Ends the test on a wrong count, since the loop and the fixed indexes 0 and 10 below rely on
    // eleven members.
    ASSERT_EQ(members.size(), std::size(expected));
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].kind, expected[i].kind) << i;
        EXPECT_EQ(members[i].name, expected[i].name) << i;
        EXPECT_EQ(members[i].typeName, expected[i].type) << i;
        EXPECT_EQ(members[i].flags, expected[i].flags) << i;
    }
    // Constants are expected as narrow strings, while the string properties in the next test are
    // expected as UTF-16.
    EXPECT_EQ(GetScriptConstant("ContentObject", "MEDIATYPE_CONTENTOBJECT_OTHER"),
              any_value_t(std::string("ContentObject.Other")));
    EXPECT_EQ(members[0].description, "Get the display Name");
    EXPECT_EQ(members[10].description, "other media type");
}

TEST_F(ContentObjectTest, PropertiesReadWhatTheSettersStored) {
    auto content = Make();
    ASSERT_TRUE(content);
    // A second reference to the same object, so values stored through the C++ setters can be read
    // back by property name.
    const ScriptObjectRef object = content;
    // Read before any setter has run: a new object answers an empty string and false, not an
    // error.
    EXPECT_EQ(GetScriptProperty(object, "displayName"), any_value_t(UTF16String()));
    EXPECT_EQ(GetScriptProperty(object, "isDirectory"), any_value_t(false));
    content->SetDisplayName(u"Clip");
    content->SetSourcePath(u"/m/Clip.MOV");
    content->SetIsDirectory(true);
    content->SetIsBundle(true);
    content->SetFileExtension(u"MOV");
    content->SetCreationDate(u"2024-05-01");
    EXPECT_EQ(GetScriptProperty(object, "displayName"), any_value_t(UTF16String(u"Clip")));
    EXPECT_EQ(GetScriptProperty(object, "sourcePath"), any_value_t(UTF16String(u"/m/Clip.MOV")));
    EXPECT_EQ(GetScriptProperty(object, "isDirectory"), any_value_t(true));
    EXPECT_EQ(GetScriptProperty(object, "isBundle"), any_value_t(true));
    EXPECT_EQ(GetScriptProperty(object, "fileExtension"), any_value_t(UTF16String(u"MOV")));
    EXPECT_EQ(GetScriptProperty(object, "creationDate"), any_value_t(UTF16String(u"2024-05-01")));
    // A property is not callable, so using its name as a method must raise a script error.
    EXPECT_THROW(CallScriptMethod(object, "displayName", {}), ScriptError);
}

// The list is always in the order audio, video, image. An extension known for both sound and
// picture, such as "mov", gives {audio, video}, and an unknown one gives an empty list, not the
// "Other" constant.
TEST_F(ContentObjectTest, MediaTypesFollowTheHostsSetsInAudioVideoImageOrder) {
    const any_value_t audio(std::string("ContentObject.Audio"));
    const any_value_t video(std::string("ContentObject.Video"));
    const any_value_t image(std::string("ContentObject.Image"));
    const struct {
        const char16_t* extension;
        array_t types;
    } cases[] = {
        {u"", {}},                 // a folder
        {u"mov", {audio, video}},  // both audio and video, in that order
        {u"MOV", {audio, video}},
        {u"wav", {audio}},
        {u"m4v", {video}},
        {u"Jpg", {image}},
        {u"xyz", {}},
        {u".mov", {}},  // the separator is not part of the extension
    };
    for (const auto& c : cases) {
        auto content = Make(c.extension);
        // The lookup ignores letter case, so "MOV" and "mov" give equal lists, while the check
        // below shows that the stored extension is not changed by it.
        EXPECT_EQ(GetScriptProperty(content, "extensionMediaTypes"), any_value_t(c.types))
            << oxucore::string::UTF16to8(c.extension);
        EXPECT_EQ(content->GetFileExtension(), c.extension) << "keeps its letter case";
    }
}

// Four threads with 200 lookups each make 800 calls that may overlap, including the first one.
TEST_F(ContentObjectTest, ConcurrencyMediaTypesFromSeveralThreadsAgree) {
    std::vector<std::thread> threads;
    // Sized before any thread starts, and each thread writes only its own slot, so the vector
    // needs no lock. The index is captured by value because the loop variable goes on changing.
    std::vector<array_t> answers(4);
    for (size_t t = 0; t < answers.size(); ++t)
        threads.emplace_back([&, t] {
            auto content = Make(u"mp4");
            for (int i = 0; i < 200; ++i) answers[t] = content->GetExtensionMediaTypes();
        });
    // All threads must have finished before their slots are read.
    for (auto& thread : threads) thread.join();
    // "mp4" counts as both audio and video, hence two entries.
    for (const array_t& answer : answers) EXPECT_EQ(answer.size(), 2u);
}

}  // namespace
