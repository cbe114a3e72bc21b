#pragma once
// Vyr::Scripting::ContentObject: the script object that stands for one entry
// of a listing handed to a script (a volume, a folder or an importable media
// file). Scripts only read it; reply delivery makes it through the scripting
// framework (CreateScriptObject with "ContentObject") and fills it with the
// setters before any script sees it.
//
// The getters may run on any thread the scripting framework calls them on.

#include <string>

#include "framework/export.h"
#include "platform/oxucore/strings.h"
#include "platform/oxuscripting/definition_registrar.h"
#include "platform/oxuscripting/script_object.h"
#include "platform/oxuscripting/script_object_definition.h"
#include "platform/value/any_value.h"

namespace Vyr::Scripting {

// The media types extensionMediaTypes answers; OTHER is offered to scripts
// but never answered.
VYR_EXPORT extern const UTF8String MEDIATYPE_CONTENTOBJECT_VIDEO;  // "ContentObject.Video"
VYR_EXPORT extern const UTF8String MEDIATYPE_CONTENTOBJECT_AUDIO;  // "ContentObject.Audio"
VYR_EXPORT extern const UTF8String MEDIATYPE_CONTENTOBJECT_IMAGE;  // "ContentObject.Image"
VYR_EXPORT extern const UTF8String MEDIATYPE_CONTENTOBJECT_OTHER;  // "ContentObject.Other"

class VYR_EXPORT ContentObject : public oxuscripting::ScriptObject {
  public:
    ContentObject();
    ~ContentObject() override;

    std::string GetScriptClassName() const override;

    // The namespace, the seven read-only properties and the four constants.
    static void InitializeScriptDefinition(oxuscripting::ScriptObjectDefinition& definition);

    UTF16String GetDisplayName() const { return displayName_; }
    UTF16String GetSourcePath() const { return sourcePath_; }
    bool GetIsDirectory() const { return isDirectory_; }
    bool GetIsBundle() const { return isBundle_; }
    // In the path's own letter case, without the separator; empty for folders.
    UTF16String GetFileExtension() const { return fileExtension_; }
    UTF16String GetCreationDate() const { return creationDate_; }
    // The media types (8-bit strings) the host imports the extension as:
    // audio, then video, then image. The host's sets are asked once each,
    // again only while a set is empty.
    array_t GetExtensionMediaTypes() const;

    void SetDisplayName(const UTF16String& name) { displayName_ = name; }
    void SetSourcePath(const UTF16String& path) { sourcePath_ = path; }
    void SetIsDirectory(bool isDirectory) { isDirectory_ = isDirectory; }
    void SetIsBundle(bool isBundle) { isBundle_ = isBundle; }
    void SetFileExtension(const UTF16String& extension) { fileExtension_ = extension; }
    void SetCreationDate(const UTF16String& date) { creationDate_ = date; }

  private:
    UTF16String displayName_;
    UTF16String sourcePath_;
    bool isDirectory_ = false;
    bool isBundle_ = false;
    UTF16String fileExtension_;
    UTF16String creationDate_;
};

// The build step of ContentObject's definition initiator.
VYR_EXPORT void RegisterContentObjectDefinition(
    oxuscripting::factory::ScriptObjectDefinitionInitiator& initiator);

}  // namespace Vyr::Scripting
