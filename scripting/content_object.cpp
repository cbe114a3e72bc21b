/*
 * Defines the script object that describes one listing entry and makes it known to the scripting
 * framework through a static registrar. The registrar is given a build step that ties script
 * property names to getters, so a script reads what native code stored through the setters. Most
 * getters return a stored member as it is; the media types are worked out on each call by matching
 * the stored extension against the host's importable-type sets. Those sets are shared by all
 * objects of the class, and each has its own lock.
 */
#include "scripting/content_object.h"

#include <mutex>

#include "platform/lorbase/importable_file_types.h"
#include "scripting/script_definition_builder.h"
#include "scripting/script_definition_constants.h"

namespace Vyr::Scripting {

const UTF8String MEDIATYPE_CONTENTOBJECT_VIDEO = "ContentObject.Video";
const UTF8String MEDIATYPE_CONTENTOBJECT_AUDIO = "ContentObject.Audio";
const UTF8String MEDIATYPE_CONTENTOBJECT_IMAGE = "ContentObject.Image";
const UTF8String MEDIATYPE_CONTENTOBJECT_OTHER = "ContentObject.Other";

namespace {

using ExtensionSet = LB::ImportableFileTypeUtils::ExtensionSet;

// The host's sets of one importable type, kept once filled. The getters may
// run on several script threads at once, so filling takes a lock.
class KnownExtensions {
  public:
    // Only records the type. The host is first asked in Contains, not while the object is being
    // built.
    explicit KnownExtensions(int32_t type) : type_(type) {}

    // The lookup is an exact match, so the caller must upper-case first: "mov" would miss an entry
    // "MOV". The lock covers the lookup as well as the filling, because another thread could be
    // assigning the set at that moment.
    bool Contains(const UTF16String& upperCaseExtension) {
        std::lock_guard lock(mutex_);
        if (extensions_.empty())
            extensions_ = LB::ImportableFileTypeUtils::GetImportableFileExtensions(type_);
        return extensions_.count(upperCaseExtension) != 0;
    }

  private:
    const int32_t type_;
    std::mutex mutex_;
    ExtensionSet extensions_;
};

// Stands below the media type strings so that they are constructed before it; the build step
// copies from them whenever the framework chooses to run it.
const oxuscripting::factory::ScriptObjectDefinitionRegistrar gContentObjectRegistrar(
    RegisterContentObjectDefinition);

}  // namespace

ContentObject::ContentObject() = default;
ContentObject::~ContentObject() = default;

std::string ContentObject::GetScriptClassName() const {
    return "ContentObject";
}

// The function-local statics are initialised once, on the first call from any object, and the
// language makes that step thread-safe. An extension found in no set gives an empty array.
array_t ContentObject::GetExtensionMediaTypes() const {
    static KnownExtensions images(LB::kImportableFileType_Image);
    static KnownExtensions audio(LB::kImportableFileType_Audio);
    static KnownExtensions video(LB::kImportableFileType_Video);
    const UTF16String extension = oxucore::string::UpperCase(fileExtension_);
    // Every set is asked on every call, in the host's order, whatever the
    // earlier ones answered.
    const bool isImage = images.Contains(extension);
    const bool isAudio = audio.Contains(extension);
    const bool isVideo = video.Contains(extension);
    array_t types;
    // Scripts see this order, which differs from the asking order above: a stored "mov" that is in
    // both the audio and the video set answers ContentObject.Audio, then ContentObject.Video.
    if (isAudio) types.emplace_back(MEDIATYPE_CONTENTOBJECT_AUDIO);
    if (isVideo) types.emplace_back(MEDIATYPE_CONTENTOBJECT_VIDEO);
    if (isImage) types.emplace_back(MEDIATYPE_CONTENTOBJECT_IMAGE);
    return types;
}

// Only getters are handed over, which leaves the setters to native code.
void ContentObject::InitializeScriptDefinition(oxuscripting::ScriptObjectDefinition& definition) {
    definition.AddOrModifyNamespace(kScriptNamespace, kScriptNamespaceFlag);
    definition.AddProperty("displayName", "string", "Get the display Name", kScriptMemberFlag,
                           &ContentObject::GetDisplayName);
    definition.AddProperty("sourcePath", "string", "Get the actual Path", kScriptMemberFlag,
                           &ContentObject::GetSourcePath);
    definition.AddProperty("isDirectory", "boolean", "true if it is a directory", kScriptMemberFlag,
                           &ContentObject::GetIsDirectory);
    definition.AddProperty("isBundle", "boolean", "true if it is Mac bundle", kScriptMemberFlag,
                           &ContentObject::GetIsBundle);
    definition.AddProperty("fileExtension", "string", "Get the file extension", kScriptMemberFlag,
                           &ContentObject::GetFileExtension);
    definition.AddProperty("creationDate", "string", "Get the file creation date",
                           kScriptMemberFlag, &ContentObject::GetCreationDate);
    definition.AddProperty("extensionMediaTypes", "Array",
                           "Get the media types associated with this extension (audio/video/image)",
                           kScriptMemberFlag, &ContentObject::GetExtensionMediaTypes);
    // These are the same strings GetExtensionMediaTypes puts in its array, so a script can compare
    // an entry with a constant.
    definition.AddConstant("MEDIATYPE_CONTENTOBJECT_VIDEO", MEDIATYPE_CONTENTOBJECT_VIDEO,
                           "video media type", kScriptConstantFlag);
    definition.AddConstant("MEDIATYPE_CONTENTOBJECT_AUDIO", MEDIATYPE_CONTENTOBJECT_AUDIO,
                           "audio media type", kScriptConstantFlag);
    definition.AddConstant("MEDIATYPE_CONTENTOBJECT_IMAGE", MEDIATYPE_CONTENTOBJECT_IMAGE,
                           "image media type", kScriptConstantFlag);
    definition.AddConstant("MEDIATYPE_CONTENTOBJECT_OTHER", MEDIATYPE_CONTENTOBJECT_OTHER,
                           "other media type", kScriptConstantFlag);
}

// Reply delivery passes this class name to CreateScriptObject, so the two strings must change
// together, along with GetScriptClassName.
void RegisterContentObjectDefinition(
    oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator) {
    BuildScriptDefinition<ContentObject>(
        initiator, "ContentObject", "The Content object provides information about media asset.",
        ContentObject::InitializeScriptDefinition);
}

}  // namespace Vyr::Scripting
